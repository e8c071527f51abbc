// The main window's import of another slicer's G-code: "1.gcode" in the data
// folder and the process-wide lines, the temperature notice answered through
// the window's seam, and nothing changed when the notice is declined or the
// file cannot be read.

#include "app/core/ProcessState.h"
#include "tests/form/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// An unopenable file also comes back empty, so the comparisons against expected bytes fail in that
// case as well.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The file closes when the function returns, which puts the bytes on disk before the window
    // reads the path.
    QFile file(path);
    // A failed check here leaves only this helper; the calling test is marked failed but runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Holds 2.5 m of filament, 5400 seconds and a nozzle temperature of 260, which is high enough to
// raise the notice. The lines end in CR LF.
const QByteArray kCuraFile = ";FLAVOR:Marlin\r\n;TIME:5400\r\n;Filament used: 2.5m\r\n"
                             ";Generated with Cura_SteamEngine 4.8\r\n"
                             "M104 S260.0 ; hot\r\nM190 S60\r\nG28\r\nG1 X10 Y10 E1\r\n";

} // namespace

// The slots run in the order declared and share one window, the two files and GcodeTemporary, so
// each test sets up the state it depends on.
class GcodeImportWindowTest : public QObject
{
    Q_OBJECT

    QString source;
    QString printFile;

private slots:
    void initTestCase()
    {
        RedEzuzaru &window = sharedMainWindow();
        QVERIFY(!dataFolder.isEmpty());
        QVERIFY(QDir().mkpath(dataFolder));
        source = dataFolder + QStringLiteral("/temp.gcode");
        printFile = dataFolder + QStringLiteral("/1.gcode");
        // Stands in for the layer count of a loaded model; it comes back as the total_layers line.
        window.lastLayerCount = 120;
    }

    void acceptedNoticeWritesTheHeldFile()
    {
        RedEzuzaru &window = sharedMainWindow();
        writeFile(source, kCuraFile);
        int asked = 0;
        // An answer of 1 accepts the notice and 0 declines it. The lambda refers to a local
        // counter but stays on the shared window, so every test installs its own before importing.
        window.temperatureNoticeAnswer = [&asked] { ++asked; return 1; };
        QVERIFY(window.loadOpenGcode(source));
        QCOMPARE(asked, 1);

        const QByteArray written = readAll(printFile);
        // Splitting at LF leaves the CR on each line, hence the "\r" in the expected values.
        const QList<QByteArray> lines = written.split('\n');
        QCOMPARE(lines.at(0), QByteArray("; filename = 1.gcode\r"));
        QCOMPARE(lines.at(2), QByteArray("; print_time = 5400\r"));
        QCOMPARE(lines.at(3), QByteArray("; total_layers = 120\r"));
        // Metres become millimetres: 2.5 m gives 2500.
        QCOMPARE(lines.at(4), QByteArray("; total_filament = 2500\r"));
        // No printer connected: the code of the panel's nozzle, as a slice writes it.
        QCOMPARE(lines.at(6), QByteArray("; nozzle_type = 50\r"));
        QCOMPARE(lines.at(9), QByteArray("G21 ;metric values\r"));
        // Only the number changes, from 260.0 to 240; the comment behind it is kept.
        QVERIFY(lines.contains("M104 S240 ; hot\r"));
        QVERIFY(lines.contains("M191\r"));
        QVERIFY(!written.contains("S260"));
        // Joining with LF gives the file's exact bytes only because the held lines keep their CR.
        QCOMPARE(GcodeTemporary.toStringList().join('\n').toLatin1(), written);
        QCOMPARE(readAll(source), kCuraFile);  // the opened file is never changed
    }

    void declinedOrUnreadableChangesNothing()
    {
        RedEzuzaru &window = sharedMainWindow();
        writeFile(printFile, "previous\r\n");
        // The file and the held lines both start from known content, so a change to either one
        // shows.
        GcodeTemporary = GcodeLineStore::fromLines({QStringLiteral("previous")});
        writeFile(source, kCuraFile);
        window.temperatureNoticeAnswer = [] { return 0; };
        QVERIFY(!window.loadOpenGcode(source));
        QCOMPARE(readAll(printFile), QByteArray("previous\r\n"));
        QCOMPARE(GcodeTemporary.toStringList(), QStringList{QStringLiteral("previous")});

        int asked = 0;
        // This answer would accept, so the refusal can only come from the missing file, and the
        // count shows the notice is not reached.
        window.temperatureNoticeAnswer = [&asked] { ++asked; return 1; };
        QVERIFY(!window.loadOpenGcode(dataFolder + QStringLiteral("/no such file.gcode")));
        QCOMPARE(asked, 0);
        QCOMPARE(readAll(printFile), QByteArray("previous\r\n"));
        QCOMPARE(GcodeTemporary.toStringList(), QStringList{QStringLiteral("previous")});
    }

    void fileWithinLimitsAsksNothing()
    {
        RedEzuzaru &window = sharedMainWindow();
        writeFile(source, "M104 S200\r\nM109 S200\r\nG21\r\nG1 X1\r\n");
        int asked = 0;
        // Answering 0 means that a needless notice would also make the import fail.
        window.temperatureNoticeAnswer = [&asked] { ++asked; return 0; };
        // Calls by name through the meta-object, so the method must stay invokable with this
        // signature. The outer check covers only the call itself; the import's result lands in ok.
        QVERIFY(QMetaObject::invokeMethod(&window, "loadOpenGcode", Q_RETURN_ARG(bool, ok),
                                          Q_ARG(QString, source)));
        QVERIFY(ok);
        QCOMPARE(asked, 0);
        // M191 is inserted directly behind M109, before the next line of the source.
        QVERIFY(readAll(printFile).contains("M109 S200\r\nM191\r\nG21\r\n"));
    }

private:
    // Starts false, so a call that never delivers a result fails the test.
    bool ok = false;
};

// The class is declared in a .cpp file, so its moc output has to be included below for the test to
// link.
QTEST_MAIN(GcodeImportWindowTest)
#include "test_gcode_import_window.moc"
