// Colour packages without a window: unpacking (hostile archives refused,
// nothing written outside the target, layer images left out), the choice of
// the ink part of a two-part package, the working folders of each slicing
// pass per printer kind, and the colour conversion of textures.
#include "files/core/ColourPackageAssembly.h"
#include "files/core/PackagePartChoice.h"
#include "files/core/RunningArchive.h"
#include "platform/ZipArchiver.h"
#include "slicing/run/ColourProof.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

namespace {

// Runs the package code on archives and folders built afresh for each case and compares what is
// left on disk with a sorted list of names. The zip cases write an archive member by member, may
// then falsify its declared sizes or cut it short, unpack it and list the result. The folder cases
// lay out small stand-alone inputs, run the assembly and list its output the same way. Cases with
// several rows take them from the slot of the same name ending in _data. Each case that writes
// files uses its own temporary folder, so the cases can run in any order.
struct Member
{
    QByteArray name;
    QByteArray data;
    // Defaulted so that {name, data} alone makes a regular file; folder and link members have to
    // name their type.
    int type = AE_IFREG;
    QByteArray linkTarget;
};

// A zip archive written member by member, names as given.
bool writeZip(const QString &path, const QList<Member> &members)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    if (archive_write_open_filename(a, QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return false;
    for (const Member &m : members) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, m.name.constData());
        archive_entry_set_filetype(e, m.type);
        archive_entry_set_perm(e, 0644);
        // Only a link has its target read, and only a regular file carries data, so the size of
        // the other kinds is set to 0 whatever the member's data holds.
        if (m.type == AE_IFLNK)
            archive_entry_set_symlink(e, m.linkTarget.constData());
        archive_entry_set_size(e, m.type == AE_IFREG ? m.data.size() : 0);
        archive_write_header(a, e);
        if (m.type == AE_IFREG)
            archive_write_data(a, m.data.constData(), size_t(m.data.size()));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    return true;
}

// Rewrites the uncompressed size of every central-directory record.
void declareSize(const QString &path, quint32 size)
{
    // QVERIFY leaves only this helper when it fails: the test is marked failed, but its caller
    // runs on with the archive unchanged. The records are found by signature alone, so member data
    // must not contain those four bytes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // In a central-directory record the uncompressed size is a little-endian 32-bit field 24 bytes
    // after the signature. A size of 16 is written as 10 00 00 00, and 0xFFFFFF00 as 00 FF FF FF.
    for (int at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4))
        for (int k = 0; k < 4; ++k)
            bytes[at + 24 + k] = char((size >> (8 * k)) & 0xff);
    // The local header in front of each member holds the same field at offset 22. Both are
    // changed, so a reader meets the false size whichever of the two it goes by.
    for (int at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4))
        for (int k = 0; k < 4; ++k)
            bytes[at + 22 + k] = char((size >> (8 * k)) & 0xff);
    f.seek(0);
    f.write(bytes);
}

// Lists files but no folders, so an empty folder goes unnoticed here; a folder that does not exist
// gives an empty list. Hidden and system entries are included so that stray dot files or dangling
// links show up. Sorting makes the list independent of the directory's own order.
QStringList filesUnder(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Makes missing parent folders and replaces the content of a file that is already there.
void touch(const QString &path, const QByteArray &data = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

// Lets QList<Member> be the type of a test data column, which needs its element type known to the
// meta-type system.
Q_DECLARE_METATYPE(Member)

class ColourPackagesTest : public QObject
{
    Q_OBJECT

private slots:
    void unpacksMembersButNotLayerImages()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath("p.3cp");
        // The one pattern *.jbg has to match LAYER.JBG as well, so case must not count.
        QVERIFY(writeZip(zip, {{"print.3w", "G1"}, {"0001.jbg", "L"}, {"sub/0.ply", "ply"}, {"LAYER.JBG", "L"}}));
        QCOMPARE(voz::platform::zipExtract(zip, dir.filePath("out"), {"*.jbg"}), 0);
        QCOMPARE(filesUnder(dir.filePath("out")), (QStringList{"print.3w", "sub/0.ply"}));
    }

    // Members marked as folders under a layer image's name, and members
    // inside such folders, are left out too: nothing of that name may stand
    // where the layer images go. Other folders are made.
    void layerImageNamesMakeNoFolders()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath("p.3cp");
        // The name comes in three forms: a folder without a trailing slash, one with a slash and
        // in capitals, and a parent that exists only in the path of its file.
        QVERIFY(writeZip(zip, {{"print.3w", "G1"}, {"L0001.jbg", "", AE_IFDIR}, {"L0002.JBG/", "", AE_IFDIR},
                               {"L0003.jbg/inner.txt", "x"}, {"empty/", "", AE_IFDIR}}));
        QCOMPARE(voz::platform::zipExtract(zip, dir.filePath("out"), {"*.jbg"}), 0);
        QStringList entries;
        // Folders are listed too, which filesUnder would not do: a wrongly made, empty L0001.jbg
        // has to show.
        QDirIterator it(dir.filePath("out"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << QDir(dir.filePath("out")).relativeFilePath(it.next());
        entries.sort();
        QCOMPARE(entries, (QStringList{"empty", "print.3w"}));
    }

    // A declared size of 0 means that the archive keeps its true sizes. The rows about a path or a
    // link expect 4, the one about size expects 5. In both path rows the good member comes first,
    // so a refusal that came only after unpacking it would leave print.3w behind.
    void refusesHostileArchives_data()
    {
        QTest::addColumn<QList<Member>>("members");
        QTest::addColumn<quint32>("declared");
        QTest::addColumn<int>("result");
        const Member good {"print.3w", "G1"};
        QTest::newRow("parent path") << QList<Member>{good, {"../../x", "evil"}} << 0u << 4;
        QTest::newRow("absolute path") << QList<Member>{good, {"/tmp/voz-absolute-entry", "evil"}} << 0u << 4;
        QTest::newRow("symlink") << QList<Member>{{"link", "", AE_IFLNK, "/etc"}, good} << 0u << 4;
        QTest::newRow("4 GB declared") << QList<Member>{good} << 0xFFFFFF00u << 5;
    }

    void refusesHostileArchives()
    {
        QFETCH(QList<Member>, members);
        QFETCH(quint32, declared);
        QFETCH(int, result);
        QTemporaryDir dir;
        const QString zip = dir.filePath("p.3cp");
        QVERIFY(writeZip(zip, members));
        if (declared)
            declareSize(zip, declared);
        // The target lies three folders deep so that an escape stays visible: from a/b/out,
        // "../../x" leads to a/x, still inside the temporary folder listed next.
        QCOMPARE(voz::platform::zipExtract(zip, dir.filePath("a/b/out")), result);
        // Nothing at all is written, inside or outside the target.
        QCOMPARE(filesUnder(dir.path()), QStringList{"p.3cp"});
        // The absolute path lies outside that folder, so it is checked on its own.
        QVERIFY(!QFile::exists("/tmp/voz-absolute-entry"));
    }

    void countsTheBytesActuallyUnpacked()
    {
        // Sizes that lie low are caught while unpacking: the file in
        // progress goes.
        QTemporaryDir dir;
        const QString zip = dir.filePath("p.3cp");
        QVERIFY(writeZip(zip, {{"big.bin", QByteArray(4 << 20, '\0')}}));
        declareSize(zip, 16);
        // The declared 16 bytes are below the limit of 1,048,576 passed here, but the member
        // unpacks to 4,194,304. Only counting during the unpacking can tell.
        QVERIFY(voz::platform::zipExtract(zip, dir.filePath("out"), {}, 1 << 20) != 0);
        QCOMPARE(filesUnder(dir.filePath("out")), QStringList());
    }

    void damagedArchiveEndsTheWorkerWait()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath("p.3cp");
        QVERIFY(writeZip(zip, {{"print.3w", QByteArray(5000, 'g')}}));
        QFile f(zip);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Cutting off the second half takes the central directory with it, as that stands at the
        // end of a zip file.
        f.resize(f.size() / 2);
        f.close();
        RunningArchive run(new ZipWorker(zip, dir.filePath("out"), true));
        QVERIFY(!run.wait());
        QVERIFY(run.result() != 0);
        // An archive that does not exist has to end the wait with false in the same way as a
        // damaged one.
        RunningArchive missing(new ZipWorker(dir.filePath("none.3cp"), dir.filePath("out"), true));
        QVERIFY(!missing.wait());
    }

    void choosesTheInkPart_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("cyan");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("part");
        QTest::newRow("no printer, nothing stored") << false << "" << "" << "" << "K01.3cp";
        // The ninth character of the serial decides, in either case and with more text allowed
        // after it: "12345678z1" gives Z01. The spaces around the model must not matter, and the
        // connected printer's serial goes before the stored K.
        QTest::newRow("cp printer, lower z") << true << " ts1CP0A0 " << "12345678z1" << "12345678K" << "Z01.3cp";
        QTest::newRow("cp printer, K") << true << "ts1CPSA0" << "12345678K" << "12345678Z" << "K01.3cp";
        QTest::newRow("other model uses stored") << true << "ts1JCXA0" << "12345678K" << "12345678Z" << "Z01.3cp";
        // Here the Z is the eighth character, in both serials, so neither counts and the part is
        // K01.
        QTest::newRow("short serial never Z") << true << "ts1CP0A0" << "1234567Z" << "1234567Z" << "K01.3cp";
        // The ninth character A is neither K nor Z, so the stored serial decides by its own ninth
        // character, z.
        QTest::newRow("untold serial falls back") << true << "vo1VE7D0" << "12345678A" << "abcdefghz" << "Z01.3cp";
        QTest::newRow("not connected ignores cyan") << false << "ts1CP0A0" << "12345678Z" << "" << "K01.3cp";
    }

    void choosesTheInkPart()
    {
        QFETCH(bool, connected);
        QFETCH(QString, model);
        QFETCH(QString, cyan);
        QFETCH(QString, stored);
        QFETCH(QString, part);
        QCOMPARE(choosePackagePart({connected, model, cyan, stored}), part);
    }

    void passFoldersPerPrinterKind_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("inkType");
        QTest::addColumn<QString>("snapshot");
        QTest::addColumn<QStringList>("firstPass");
        QTest::addColumn<QStringList>("secondPass");
        QStringList bmp;
        for (int i = 1; i <= 8; ++i)
            bmp << QStringLiteral("snapshot%1.bmp").arg(i);
        QStringList jpg;
        for (int i = 1; i <= 8; ++i)
            jpg << QStringLiteral("snapshot%1.jpg").arg(i);
        const QStringList model = {"0.ply", "a.jbg"};
        QTest::newRow("two ink types, bmp")
            << "ts1CP0A0" << "JB;VUR;" << ".bmp" << (model + bmp + QStringList{"snapshot_small.bmp", "snapshot_small.jpg"})
            << (model + bmp + QStringList{"snapshot_small.bmp", "snapshot_small.jpg"});
        QTest::newRow("jpg printer") << "ts1JCXA0" << "NA" << ".jpg" << (model + jpg + QStringList{"snapshot_small.jpg"})
                                     << (model + jpg + QStringList{"snapshot_small.jpg"});
    }

    void passFoldersPerPrinterKind()
    {
        QFETCH(QString, code);
        QFETCH(QString, inkType);
        QFETCH(QString, snapshot);
        QFETCH(QStringList, firstPass);
        QFETCH(QStringList, secondPass);
        QTemporaryDir dir;
        const QString data = dir.path();
        for (int i = 1; i <= 8; ++i)
            touch(data + QStringLiteral("/preview%1").arg(i) + snapshot);
        touch(data + "/preview_small" + snapshot);
        // Written after the loop, so in the jpg row these two replace the files just made. Their
        // different contents show which one becomes snapshot_small.jpg.
        touch(data + "/preview_small.jpg", "small");
        touch(data + "/preview1.jpg", "first");
        touch(data + "/tempOBJpath/tempPLYpath.VOZuveza.ply");
        ColourPackageAssembly a;
        a.dataFolder = data;
        a.slicingOutput = ".3cp";
        a.colorInkType = inkType;
        a.modelCode = code;
        a.snapshotFormat = snapshot;
        a.fullColor = true;
        a.passCount = 2;
        touch(data + "/a.jbg");
        // Has .jbg inside its name but not at its end, so the assembly must leave it where it is.
        touch(data + "/b.jbg.old");
        a.assemblePass();
        firstPass.sort();
        QCOMPARE(filesUnder(data + "/ColorTemp"), firstPass);
        QVERIFY(QFile::exists(data + "/b.jbg.old"));
        if (inkType.contains("JB;VUR;")) {
            QFile small(data + "/ColorTemp/snapshot_small.jpg");
            QVERIFY(small.open(QIODevice::ReadOnly));
            QCOMPARE(small.readAll(), QByteArray("small"));
        }
        // The second pass goes to ColorTempK. Its layer image is laid out again, but the previews
        // and the ply are not, so one set of them has to serve both passes.
        a.passIndex = 1;
        touch(data + "/a.jbg");
        a.assemblePass();
        secondPass.sort();
        QCOMPARE(filesUnder(data + "/ColorTempK"), secondPass);
        // The second pass must not add to or take from the first pass's folder.
        QCOMPARE(filesUnder(data + "/ColorTemp"), firstPass);
    }

    void plainPrinterGetsNoPackageWork()
    {
        QTemporaryDir dir;
        ColourPackageAssembly a;
        a.dataFolder = dir.path();
        a.slicingOutput = ".3w";
        a.modelCode = "ts1CP0A0";
        a.fullColor = true;
        a.assemblePass();
        // Folders are listed as well, so even an empty working folder would fail. The model code
        // and fullColor are those of a colour job; only the .3w output differs.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void texturePixels_data()
    {
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<bool>("kept");
        QTest::newRow("yellow") << QColor(255, 255, 0) << true;
        QTest::newRow("black") << QColor(0, 0, 0) << true;
        QTest::newRow("white") << QColor(255, 255, 255) << true;
        QTest::newRow("red") << QColor(255, 0, 0) << false;
        QTest::newRow("blue") << QColor(0, 0, 255) << false;
    }

    void texturePixels()
    {
        QFETCH(QColor, pixel);
        QFETCH(bool, kept);
        const QString profiles = QStringLiteral(VOZ_APP_DIR "/VEKdat/");
        const ColourProof proof(profiles + "VEKRGBBefore.dat", profiles + "VEKRGBAfter.dat");
        // Needed before the comparison: without profiles the colours stay as they are, and the
        // yellow, black and white rows would pass with nothing converted.
        QVERIFY(proof.valid());
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixelColor(0, 0, pixel);
        QColor halfAlpha = pixel;
        halfAlpha.setAlpha(100);
        image.setPixelColor(1, 0, halfAlpha);
        proof.convertImage(image);
        QCOMPARE(image.pixelColor(0, 0) == pixel, kept);
        // The half-transparent pixel must come out opaque and equal to its opaque neighbour, so
        // alpha has no part in the colour conversion.
        QCOMPARE(image.pixelColor(1, 0).alpha(), 255);
        QCOMPARE(image.pixelColor(1, 0), image.pixelColor(0, 0));
    }

    void missingProfileLeavesPixels()
    {
        const ColourProof proof("/nonexistent/a.dat", "/nonexistent/b.dat");
        QVERIFY(!proof.valid());
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setPixelColor(0, 0, QColor(255, 0, 0, 80));
        proof.convertImage(image);
        // Alpha is still raised from 80 to 255 when the colour is left alone.
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0, 255));
    }
};

// Runs without a GUI application, so no display is needed; QImage works that way, QPixmap would
// not.
QTEST_GUILESS_MAIN(ColourPackagesTest)
#include "test_colour_packages.moc"
