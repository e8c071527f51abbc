// Print files in the main window as a user meets them: ".3w", ".gcode" and
// colour packages opened into the preview (damaged and hostile ones refused
// with the damaged-file page), the colour view of a package, and saving the
// shown print in each format.
#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "../modelio/ModelRecordFixtures.h"
#include "../panel_support/PanelPrinter.h"
#include "../support/FileDialogAnswer.h"
#include "tests/form/MainWindowFixture.h"
#include "../support/PrintedCube.h"
#include "../support/SlicingEngine.h"
#include "../support/UnexpectedNotices.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "dialogs/FeedBack.h"
#include "files/core/ModelOpenFlow.h"
#include "modelio/FileSupport.h"
#include "modelio/crypto/ProcessCrypto.h"
#include <QTimer>
#include <QMessageBox>
#include <QApplication>
#include "platform/ZipArchiver.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/openGLGCodeWidget.h"
#include "printer/PrinterInfo.h"
#include "scene/ObjectContainer.h"
#include "slicing/run/EngineCalls.h"
#include "slicing/run/PrintFileWriter.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

namespace {

const QString kColourPrinter = QStringLiteral("10.213.7.41"); // ts1CP0A000, four ink cartridges

// G-code of a cube of the given layers, 0.2 mm each.
QByteArray cubeGcode(int layers, double size = 20)
{
    QByteArray text = "; machine = ts1MW0A0\n; total_layers = " + QByteArray::number(layers) + "\nG21\n";
    double e = 0;
    for (int k = 1; k <= layers; ++k) {
        text += "G1 Z" + QByteArray::number(0.2 * k, 'f', 2) + " F600\n";
        const double c[5][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}, {0, 0}};
        for (const auto &p : c)
            text += "G1 X" + QByteArray::number(p[0] + 70) + " Y" + QByteArray::number(p[1] + 70) + " E"
                    + QByteArray::number(e += 0.5) + "\n";
    }
    return text;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An encrypted print file of the G-code.
QString writePrintFile(const QString &path, const QByteArray &gcode)
{
    const QString plain = path + ".plain";
    writeFile(plain, gcode);
    const int result = cryptoEncryptFile(QFile::encodeName(plain).constData(), QFile::encodeName(path).constData(),
                                         PrintFileWriter::PlainMode);
    QFile::remove(plain);
    return result == 0 ? path : QString();
}

// A package of the files of a folder.
QString pack(const QString &archive, const QString &folder)
{
    QFile::remove(archive);
    return voz::platform::zipAddFolder(archive, folder) == 0 ? archive : QString();
}

// The plate pictures stand an object on a light background: a good share of
// the picture is darker than the background's lightest grey.
bool showsAnObject(const QImage &picture)
{
    if (picture.isNull())
        return false;
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 170;
    return dark > picture.width() * picture.height() / 20;
}

QStringList namesUnder(const QString &folder, const QString &pattern)
{
    QStringList names;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    return names;
}

} // namespace

class PrintFilesWindowTest : public QObject
{
    Q_OBJECT

    SimulatorRig rig;
    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    QTemporaryDir dir;
    // The notice pages shown; a function takes off the list the pages it
    // expects, having set the answer they get.
    QList<QPair<int, int>> notices;
    int answer = 2;
    // Other notices and questions no function expects: each fails the
    // function that met it.
    UnexpectedNotices unexpected;
    QList<int> printFileErrors;
    QStringList saveFailures;

    // Whether the page saying that the file did not open came; taken off
    // the list.
    bool damagedPageShown() { return notices.removeAll(qMakePair(3, 1)) > 0; }

    // Opens the file through the add-file command, the file dialog answered
    // with it (the command's own entry, without the buttons), and checks
    // the page shown before: answered No.
    void openByCommand(const QString &path)
    {
        const QList<QPair<int, int>> expected = pageBeforeReplacing(*w, path);
        const int mark = notices.size();
        answer = 1;
        w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        w->on_btn_OpenRecently_clicked();
        w->addFileDialogAnswer = nullptr;
        answer = 2;
        QCOMPARE(notices.mid(mark), expected);
        notices.erase(notices.begin() + mark, notices.end());
    }

    QString colourPackage(const QString &name, const QMap<QString, QByteArray> &members)
    {
        const QString folder = dir.filePath(name + ".d");
        QDir(folder).removeRecursively();
        for (auto it = members.begin(); it != members.end(); ++it)
            writeFile(folder + "/" + it.key(), it.value());
        return pack(dir.filePath(name), folder);
    }

    // A two-part package: K01 of kLayers layers and Z01 of zLayers, each
    // with a layer picture that must never be unpacked.
    QString twoPartPackage(const QString &name, int kLayers, int zLayers)
    {
        const QString k = dir.filePath(name + "_k.d"), z = dir.filePath(name + "_z.d");
        const QString outer = dir.filePath(name + "_outer.d");
        if (writePrintFile(k + "/print.3w", cubeGcode(kLayers)).isEmpty()
            || writePrintFile(z + "/print.3w", cubeGcode(zLayers)).isEmpty())
            return QString();
        writeFile(k + "/0001.jbg", "layer");
        writeFile(z + "/0001.jbg", "layer");
        QDir().mkpath(outer);
        if (pack(outer + "/K01.3cp", k).isEmpty() || pack(outer + "/Z01.3cp", z).isEmpty())
            return QString();
        return pack(dir.filePath(name + ".3cp"), outer);
    }

    void open(const QString &path)
    {
        w->previewFromPrintFile = true;
        w->LoadThreeWFile(path);
    }

    // Import, then Open in the panel it shows, the file dialog answered
    // with the path; what the window showed is given up without saving.
    void openThroughAddFile(const QString &path)
    {
        const QList<QPair<int, int>> expected = pageBeforeReplacing(*w, path);
        const int mark = notices.size();
        answer = 1;
        const auto restore = qScopeGuard([this] { answer = 2; });
        QPushButton *import = w->btn_ImportFile_2->isVisible() ? w->btn_ImportFile_2 : w->btn_ImportFile;
        QPushButton *openButton = import == w->btn_ImportFile_2 ? w->btn_OpenRecentlyGcodeV : w->btn_OpenRecently;
        QVERIFY2(import->isVisible() || openButton->isVisible(), "neither Import button is in sight");
        // The panel with Open may be in sight already; Import would close it.
        if (!openButton->isVisible())
            QTest::mouseClick(import, Qt::LeftButton);
        QTRY_VERIFY(openButton->isVisible());
        FileDialogAnswer answer({path});
        QTest::mouseClick(openButton, Qt::LeftButton);
        QVERIFY(answer.answered() >= 1);
        QCOMPARE(answer.titles.first(), QStringLiteral("Add file"));
        QTRY_VERIFY(!w->modelOpenFlow().busy);
        QCOMPARE(notices.mid(mark), expected);
        notices.erase(notices.begin() + mark, notices.end());
        if (QStringList{"3w", "3cp", "gcode"}.contains(QFileInfo(path).suffix()))
            QCOMPARE(w->lbl_FileNameValue->text(), QFileInfo(path).fileName());
    }

    // The slicing engine's stand-in, plain and colour: one short G-code
    // text per pass.
    static void installSliceEngine()
    {
        SliceEngineCalls &engine = sliceEngineCalls();
        engine.sliceInitial = [](auto &&...) { return 0; };
        engine.sliceInitialColor = [](auto &&...) { return 0; };
        const auto run = [](int *progress) {
            *progress = 100;
            return 0;
        };
        engine.slice = run;
        engine.sliceColor = run;
        engine.sliceExportMemory = [](int *progress, QString &text, int) {
            *progress = 100;
            text = QString::fromLatin1("; machine = %1\n; total_layers = 2\nG1 Z0.2 F600\nG1 X60 Y60\n"
                                       "G1 X80 Y60 E1\nG1 Z0.4\nG1 X80 Y80 E2\n")
                       .arg(currentModelCode());
            return 0;
        };
    }

    // New file, nothing saved (the page offering to save the plate, or
    // leaving a shown print, answered No): an empty plate.
    void newPlate()
    {
        const QList<QPair<int, int>> expected = pageBeforeReplacing(*w);
        const int mark = notices.size();
        answer = 1;
        (w->btn_AddFile_2->isVisible() ? w->btn_AddFile_2 : w->btn_AddFile)->click();
        answer = 2;
        QCOMPARE(notices.mid(mark), expected);
        notices.erase(notices.begin() + mark, notices.end());
        QVERIFY(w->objectPreview->container().expandedObjects().empty());
    }

    // A plate of the case's own: a 20 mm cube opened on an empty plate.
    void plateWithACube()
    {
        newPlate();
        openThroughAddFile(writeCube20(dir.path()));
        QCOMPARE(w->objectPreview->container().expandedObjects().size(), std::size_t(1));
    }

    // PREPARE of a 20 mm cube opened on the chosen printer, the colour
    // switch as asked, after New file (nothing saved).
    void prepareBlock(bool colour)
    {
        newPlate();
        QVERIFY(setColourSwitch(*w, colour));
        openThroughAddFile(writeCube20(dir.path()));
        QCOMPARE(w->objectPreview->container().expandedObjects().size(), std::size_t(1));
        QCOMPARE(w->fullColorEnabled, colour);
        QVERIFY(w->btn_Export->isVisible());
        QTest::mouseClick(w->btn_Export, Qt::LeftButton);
        QCOMPARE(notices, (QList<QPair<int, int>>{}));
        QVERIFY(w->isSliced);
    }

private slots:
    // A print file through both tools: decrypted to its G-code, and that
    // text, named as a print file, encrypted again into one that decrypts
    // to the same G-code. The suffix is matched in any case.
    void testToolsRoundTripAPrintFile()
    {
        // Runs one test tool and closes the message box it shows; gives the
        // box's title and text, or an empty pair when none came up.
        auto runTestTool = [this](auto tool) {
            QPair<QString, QString> shown;
            QObject context;
            QTimer poll;
            connect(&poll, &QTimer::timeout, &context, [&shown] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    shown = {box->windowTitle(), box->text()};
                    box->accept();
                }
            });
            poll.start(20);
            (w->*tool)();
            return shown;
        };
        QTemporaryDir dir;
        const QString desktop = dir.filePath(QStringLiteral("Desktop"));
        QVERIFY(QDir().mkpath(desktop));
        w->testToolOutputFolder = desktop;
        const QByteArray gcode = ";FLAVOR:test\r\n;LAYER:0\r\nG1 X1 Y2\r\n";
        const QString plain = dir.filePath(QStringLiteral("print.gcode"));
        QFile plainFile(plain);
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        plainFile.write(gcode);
        plainFile.close();
        const QString printFile = dir.filePath(QStringLiteral("print.3W"));
        QCOMPARE(cryptoEncryptFile(QFile::encodeName(plain).constData(), QFile::encodeName(printFile).constData(),
                                   0x464A7250u),
                 0);

        w->testToolFileAnswer = [printFile] { return printFile; };
        QCOMPARE(runTestTool(&RedEzuzaru::on_SWTest_Decrypt_clicked).first,
                 QStringLiteral("VOZazaro - 3w Decrypt Finish"));
        QFile decrypted(desktop + QStringLiteral("/En_outputFile.txt"));
        QVERIFY(decrypted.open(QIODevice::ReadOnly));
        QCOMPARE(decrypted.readAll(), gcode);
        decrypted.close();

        const QString text = dir.filePath(QStringLiteral("edited.3w"));
        QVERIFY(QFile::copy(decrypted.fileName(), text));
        w->testToolFileAnswer = [text] { return text; };
        const QPair<QString, QString> box = runTestTool(&RedEzuzaru::on_SWTest_Encrypt_clicked);
        QCOMPARE(box.first + QLatin1Char(' ') + box.second,
                 QStringLiteral("VOZazaro 9- 3w Encrypted Finish De_outputFile.3w in the Desktop."));
        const QString again = desktop + QStringLiteral("/De_outputFile.3w");
        const QString back = dir.filePath(QStringLiteral("back.gcode"));
        QCOMPARE(cryptoDecryptFile(QFile::encodeName(again).constData(), QFile::encodeName(back).constData(),
                                   nullptr),
                 0);
        QFile backFile(back);
        QVERIFY(backFile.open(QIODevice::ReadOnly));
        QCOMPARE(backFile.readAll(), gcode);

        // A print file that has gone is reported with its code.
        const QString gone = dir.filePath(QStringLiteral("gone.3w"));
        w->testToolFileAnswer = [gone] { return gone; };
        QCOMPARE(runTestTool(&RedEzuzaru::on_SWTest_Decrypt_clicked),
                 qMakePair(QStringLiteral("VOZazaro - 3w Decrypt Error"), QStringLiteral("Error: -1")));
        w->testToolFileAnswer = nullptr;
        w->testToolOutputFolder.clear();
    }

    void initTestCase()
    {
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        drawPlateViewPlain(*w);
        unexpected.install(*w);
        w->noticeAnswer = [this](int type, int kind) {
            notices.append({type, kind});
            return answer;
        };
        w->printFileErrorShown = [this](int message, int) { printFileErrors << message; };
        w->saveFailureShown = [this](const QString &text) { saveFailures << text; };
        // Start-up as the program runs it, with consent given and a printer
        // chosen before: it waits for nothing and wires the whole window,
        // the settings panel on its main page with PREPARE.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Vorevoz mini w");
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(selectCataloguePrinter(QStringLiteral("ts1MW0A0")));
        QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).remove("ColorInkSerialNumber");
    }

    void init()
    {
        notices.clear();
        unexpected.seen.clear();
        answer = 2;
    }

    // What the function did not take came unexpected.
    void cleanup()
    {
        unexpected.addUntaken(notices);
        QVERIFY2(unexpected.seen.isEmpty(), qPrintable(unexpected.text()));
    }

    void opensAThreeWFileAnyCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower") << "cube.3w";
        QTest::newRow("upper") << "CUBE.3W";
    }

    void opensAThreeWFileAnyCase()
    {
        QFETCH(QString, name);
        const QString file = writePrintFile(dir.filePath(name), cubeGcode(100));
        QVERIFY(!file.isEmpty());
        isSyncPrinting = true; // a single file still shows itself
        open(file);
        isSyncPrinting = false;
        QVERIFY(!damagedPageShown());
        QVERIFY(w->printFileShown);
        QCOMPARE(w->lastLayerCount, 100);
        QCOMPARE(w->gcodeDrawers.size(), 1);
        QCOMPARE(w->lbl_FileFormatValue->text(), QStringLiteral(".3w"));
        QCOMPARE(w->lbl_FileNameValue->text(), name);
        QVERIFY(!w->plainGcodeLoaded);
        QVERIFY(namesUnder(dataFolder, "*decrypted*").isEmpty());
        QVERIFY(QFile::exists(dataFolder + "/0.3w"));
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/print_file_3w.png"));
    }

    void damagedThreeWKeepsTheEarlierPreview()
    {
        const QString good = writePrintFile(dir.filePath("good.3w"), cubeGcode(30));
        open(good);
        QCOMPARE(w->lastLayerCount, 30);
        GcodeDrawer *before = w->gcodeDrawers.value(0);
        w->printFileShown = false;
        QByteArray bytes = readFile(good);
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
        writeFile(dir.filePath("flipped.3w"), bytes);
        open(dir.filePath("flipped.3w"));
        QVERIFY(damagedPageShown());
        QVERIFY(!w->printFileShown);
        QCOMPARE(w->gcodeDrawers.value(0), before);
        QCOMPARE(w->lastLayerCount, 30);
        QVERIFY(namesUnder(dataFolder, "*decrypted*").isEmpty());
    }

    void opensPlainGcode()
    {
        writeFile(dir.filePath("plain.gcode"), cubeGcode(12));
        open(dir.filePath("plain.gcode"));
        QVERIFY(!damagedPageShown());
        QVERIFY(w->plainGcodeLoaded);
        QCOMPARE(w->lastLayerCount, 12);
        QVERIFY(QFile::exists(dataFolder + "/0.gcode"));
        QVERIFY(QFile::exists(dataFolder + "/temp.gcode"));
    }

    // A print file of the two-nozzle printer is drawn on the bed it was
    // sliced for: its print centre lands in the middle of the plate, as the
    // printer prints it. One nozzle uses the whole 295 x 300 bed, centred on
    // (147.5, 150); a file for both nozzles the 290 x 270 bed both reach.
    void twoNozzlePrintFileIsDrawnOnItsBed_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QPointF>("centre");
        // Headers as the engine writes them for each case.
        QTest::newRow("one nozzle") << QByteArray("; materialid = 0\n; nozzle_type = 74\n") << QPointF(147.5, 150);
        QTest::newRow("both nozzles") << QByteArray("; materialid = 0,1,\n; nozzle_type = 140\n") << QPointF(145, 135);
        QTest::newRow("two-nozzle bed, the second nozzle printing")
            << QByteArray("; materialid = 1,\n; nozzle_type = 140\n") << QPointF(145, 135);
    }

    void twoNozzlePrintFileIsDrawnOnItsBed()
    {
        QFETCH(QByteArray, header);
        QFETCH(QPointF, centre);
        // The printer is one of the user's (a connected one: the catalogue
        // hides it otherwise).
        QVERIFY(selectCataloguePrinter(QStringLiteral("zu1DA3V0")));
        const PrinterModelList shown = w->printerModels;
        w->printerModels << currentPrinter;
        const auto restore = qScopeGuard([&] {
            w->printerModels = shown;
            selectCataloguePrinter(QStringLiteral("ts1MW0A0"));
        });
        QByteArray text = "; machine = zu1DA3V000\n" + header + "G21\n";
        for (int k = 1; k <= 3; ++k)
            text += "G1 Z" + QByteArray::number(0.2 * k) + " F600\nG1 X" + QByteArray::number(centre.x() - 10)
                    + " Y" + QByteArray::number(centre.y()) + "\nG1 X" + QByteArray::number(centre.x() + 10)
                    + " E" + QByteArray::number(k) + "\n";
        writeFile(dir.filePath("two_nozzle.gcode"), text);
        // Through the add-file command, whose bounds check of the plate
        // must leave the print on its own bed.
        openByCommand(dir.filePath("two_nozzle.gcode"));
        QVERIFY(!damagedPageShown());
        QCOMPARE(w->showObject->currentIndex(), 1);
        const QVector3D middle =
            w->glwVisualizer->gcodeModelTransform().map(QVector3D(float(centre.x()), float(centre.y()), 0));
        QVERIFY2(qAbs(middle.x()) < 0.01f && qAbs(middle.y()) < 0.01f,
                 qPrintable(QStringLiteral("print centre drawn at %1, %2").arg(middle.x()).arg(middle.y())));
    }

    // New File while an opened G-code is shown, answered Yes: the preview
    // is emptied and the window is back on the empty plate.
    void newFileReplacesAShownGcode()
    {
        writeFile(dir.filePath("shown.gcode"), cubeGcode(12));
        openByCommand(dir.filePath("shown.gcode"));
        QVERIFY(w->printFileShown);
        QCOMPARE(w->showObject->currentIndex(), 1);
        answer = 0;
        QTest::mouseClick(w->btn_AddFile, Qt::LeftButton);
        answer = 2;
        QCOMPARE(std::exchange(notices, {}), (QList<QPair<int, int>>{{2, 2}}));
        QVERIFY(!w->printFileShown);
        QCOMPARE(w->showObject->currentIndex(), 0);
        QCOMPARE(w->panel->currentIndex(), 0);
        QVERIFY(w->objectPreview->container().expandedObjects().empty());
        // Nothing is left for the preview to draw.
        for (GcodeDrawer *drawer : w->gcodeDrawers) {
            drawer->refreshRenderData();
            QCOMPARE(drawer->renderData.maxLayer, 0);
        }
        QVERIFY(!w->btn_Export->isHidden());
    }

    void synchronousPackageShowsTwoParts()
    {
        const QString folder = dir.filePath("sync.d");
        QVERIFY(!writePrintFile(folder + "/print.3w", cubeGcode(10)).isEmpty());
        QVERIFY(!writePrintFile(folder + "/print2.3w", cubeGcode(15)).isEmpty());
        open(pack(dir.filePath("sync.3CP"), folder));
        QVERIFY(!damagedPageShown());
        QVERIFY(isSyncPrinting);
        QCOMPARE(w->gcodeDrawers.size(), 2);
        QCOMPARE(w->gcodeDrawers.at(0)->name, QStringLiteral("m_codeDrawer_1"));
        QCOMPARE(w->gcodeDrawers.at(1)->name, QStringLiteral("m_codeDrawer_2"));
        QCOMPARE(w->modelOpenFlow().openedFileSuffix, QStringLiteral("3cp"));
        QVERIFY(QFile::exists(dataFolder + "/SyncTemp/print2.3w"));
        isSyncPrinting = false;
    }

    void twoPartPackagePicksKWithoutPrinter()
    {
        const QString package = twoPartPackage("two", 7, 9);
        QVERIFY(!package.isEmpty());
        open(package);
        QVERIFY(!damagedPageShown());
        QVERIFY(w->isMulti3CP);
        QCOMPARE(w->lastLayerCount, 7);
        QVERIFY(namesUnder(dataFolder + "/ColorTemp", "*.jbg").isEmpty());
        QVERIFY(!QFile::exists(dataFolder + "/ColorTemp/K01.3cp"));
        QVERIFY(!QFile::exists(dataFolder + "/ColorTemp/Z01.3cp"));
        QVERIFY(QFile::exists(dataFolder + "/Color3cp/K01.3cp"));
        QVERIFY(QFile::exists(dataFolder + "/Color3cp/Z01.3cp"));
    }

    // A package member marked as a folder under a layer image's name is left
    // out like the layer images: no folder of that name stands among the
    // unpacked files.
    void layerImageFolderInAPackageIsLeftOut()
    {
        const QString folder = dir.filePath("layerfolder.d");
        QVERIFY(!writePrintFile(folder + "/print.3w", cubeGcode(4)).isEmpty());
        writeFile(folder + "/L0001.jbgX", "x");
        const QString path = pack(dir.filePath("layerfolder.3cp"), folder);
        QVERIFY(!path.isEmpty());
        // A name that ends in "/" marks a folder member; same length in both headers.
        QByteArray bytes = readFile(path);
        QCOMPARE(bytes.count("L0001.jbgX"), 2);
        bytes.replace("L0001.jbgX", "L0001.jbg/");
        writeFile(path, bytes);
        open(path);
        QVERIFY(!damagedPageShown());
        QVERIFY(w->printFileShown);
        QVERIFY(QFile::exists(dataFolder + "/ColorTemp/print.3w"));
        QVERIFY2(!QFileInfo::exists(dataFolder + "/ColorTemp/L0001.jbg"), "a folder under a layer image's name");
    }

    void hostilePackagesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("parent") << QByteArray("../../xx");
        QTest::newRow("absolute") << QByteArray("/tmp/vzh");
        QTest::newRow("corrupt") << QByteArray();
    }

    void hostilePackagesAreRefused()
    {
        QFETCH(QByteArray, entry);
        const QString path = dir.filePath("hostile.3cp");
        if (entry.isEmpty()) {
            writeFile(path, "PK\x03\x04 this is no archive");
        } else {
            // libarchive writes the name as given.
            QFile::remove(path);
            const QString folder = dir.filePath("h.d");
            QVERIFY(!writePrintFile(folder + "/print.3w", cubeGcode(3)).isEmpty());
            QVERIFY(!pack(path, folder).isEmpty());
            QByteArray bytes = readFile(path);
            // Rename "print.3w" (8 bytes) in both headers to a hostile name
            // of the same length.
            bytes.replace("print.3w", entry);
            writeFile(path, bytes);
        }
        w->printFileShown = false;
        open(path);
        QVERIFY(damagedPageShown());
        QVERIFY(!w->printFileShown);
        QVERIFY(!QFile::exists("/tmp/vzh"));
        QVERIFY(!QFile::exists(QDir(dataFolder).absoluteFilePath("../xx")));
    }

    void colourViewKeepsTheOpenedModel()
    {
        // A package carrying a colour model puts it on the plate once.
        clearPlate(*w);
        const QByteArray ply = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                               "property float z\nproperty uchar red\nproperty uchar green\nproperty uchar blue\n"
                               "element face 1\nproperty list uchar int vertex_indices\nend_header\n"
                               "0 0 0 255 0 0\n10 0 0 255 0 0\n0 10 5 255 0 0\n3 0 1 2\n";
        const QString folder = dir.filePath("colour.d");
        QVERIFY(!writePrintFile(folder + "/print.3w", cubeGcode(5)).isEmpty());
        writeFile(folder + "/0.ply", ply);
        open(pack(dir.filePath("colour.3cp"), folder));
        QVERIFY(!damagedPageShown());
        QVERIFY(w->colorPrintFileShown);
        const std::size_t shown = w->objectPreview->container().expandedObjects().size();
        QVERIFY(shown >= 1);
        w->ColorMode_Switch();
        QCOMPARE(w->objectPreview->container().expandedObjects().size(), shown);
        QVERIFY(w->modelOpenFlow().plateReplacedByPreview);
        QCOMPARE(w->showObject->currentIndex(), 0);
        w->GcodeMode_Switch();
        QCOMPARE(w->showObject->currentIndex(), 1);
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/print_file_colour_view.png"));
    }

    void colourViewWithoutModelLeavesThePlateEmpty()
    {
        clearPlate(*w);
        w->modelOpenFlow().plateReplacedByPreview = false;
        w->printFileLoaded = false;
        QDir(dataFolder + "/ColorTemp").removeRecursively();
        w->ColorMode_Switch();
        QVERIFY(w->objectPreview->container().expandedObjects().empty());
        QVERIFY(w->modelOpenFlow().plateReplacedByPreview);
        QCOMPARE(w->showObject->currentIndex(), 0);
    }

    // The panel's colour-mode toggle goes with the print shown: an opened
    // colour package offers it and it shows the package's colour model on
    // the plate; a plain print file opened after a colour slice offers none.
    void colourPackageOffersItsColourView()
    {
        const auto back = qScopeGuard([this] {
            resetEngineCalls();
            selectCataloguePrinter(QStringLiteral("ts1MW0A0"));
        });
        QVERIFY(selectCataloguePrinter(QStringLiteral("ts1MWCA0")));
        w->initialDefault();
        const QByteArray ply = "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                               "property float z\nproperty uchar red\nproperty uchar green\nproperty uchar blue\n"
                               "element face 4\nproperty list uchar int vertex_indices\nend_header\n"
                               "0 0 0 255 0 0\n20 0 0 255 0 0\n0 20 0 255 0 0\n5 5 20 255 0 0\n"
                               "3 0 2 1\n3 0 1 3\n3 1 2 3\n3 2 0 3\n";
        const QString folder = dir.filePath("offered.d");
        QVERIFY(!writePrintFile(folder + "/print.3w", cubeGcode(6)).isEmpty());
        writeFile(folder + "/0.ply", ply);
        const QString package = pack(dir.filePath("offered.3cp"), folder);
        QVERIFY(!package.isEmpty());
        GcodeAdvancedView::Form *panel = w->widget_AdvancedGcodeView_GL->form();

        openThroughAddFile(package);
        QVERIFY(!damagedPageShown());
        QCOMPARE(w->showObject->currentIndex(), 1);
        QVERIFY(w->widget_AdvancedGcodeView_GL->isVisible());
        QVERIFY(panel->widget_ColorModeSwitch->isVisible());
        QTest::mouseClick(panel->pb_ColorModeSwitch, Qt::LeftButton);
        QCOMPARE(w->showObject->currentIndex(), 0);
        QVERIFY(w->widget_AdvancedGcodeView_STL->isVisible());
        QVERIFY(!w->widget_AdvancedGcodeView_GL->isVisible());
        QVERIFY(!w->objectPreview->container().expandedObjects().empty());
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/print_file_colour_package_toggled.png"));
        QTest::mouseClick(w->widget_AdvancedGcodeView_STL->form()->pb_ColorModeSwitch, Qt::LeftButton);
        QCOMPARE(w->showObject->currentIndex(), 1);

        // A colour slice, then a plain print file from the disk.
        installSliceEngine();
        prepareBlock(true);
        QVERIFY(panel->widget_ColorModeSwitch->isVisible());
        openThroughAddFile(writePrintFile(dir.filePath("after_colour.3w"), cubeGcode(6)));
        QVERIFY(!damagedPageShown());
        QCOMPARE(w->showObject->currentIndex(), 1);
        QVERIFY(w->widget_AdvancedGcodeView_GL->isVisible());
        QVERIFY(!panel->widget_ColorModeSwitch->isVisible());
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/print_file_plain_after_colour_slice.png"));
    }

    void materialColourTellsThePanel_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("known");
        QTest::newRow("table code") << "G" << QColor(0, 128, 0) << true;
        QTest::newRow("unknown code") << "?" << QColor(182, 182, 182) << false;
        QTest::newRow("empty") << "" << QColor(182, 182, 182) << false;
    }

    void materialColourTellsThePanel()
    {
        QFETCH(QString, code);
        QFETCH(QColor, colour);
        QFETCH(bool, known);
        const bool hadG = w->materialColorTable.contains(QStringLiteral("G"));
        w->materialColorTable.insert(QStringLiteral("G"), QColor(0, 128, 0));
        w->widget_AdvancedGcodeView_GL->setMaterialColorKnown(!known);
        const QColor got = w->materialColor(code);
        if (!hadG)
            w->materialColorTable.remove(QStringLiteral("G"));  // later cases see the table as it was
        QCOMPARE(got, colour);
        QCOMPARE(got.alpha(), 255);
        QCOMPARE(w->widget_AdvancedGcodeView_GL->isMaterialColorKnown(), known);
    }

    void savesTheShownPrint_data()
    {
        QTest::addColumn<bool>("gcodeSave");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("plainText");
        QTest::newRow("3w printer, 3w") << false << "out.3w" << "out.3w" << false;
        QTest::newRow("3W in capitals") << false << "OUT2.3W" << "OUT2.3W" << false;
        QTest::newRow("G-code allowed") << true << "out.gcode" << "out.gcode" << true;
        QTest::newRow("other suffix") << true << "X.txt" << "X.txt.gcode" << true;
    }

    void savesTheShownPrint()
    {
        QFETCH(bool, gcodeSave);
        QFETCH(QString, chosen);
        QFETCH(QString, destination);
        QFETCH(bool, plainText);
        open(writePrintFile(dir.filePath("saved.3w"), cubeGcode(8)));
        QVERIFY(w->printFileShown);
        const bool allowed = currentPrinter.GCodeSave;
        currentPrinter.GCodeSave = gcodeSave;
        QStringList offered;
        w->printSaveDialogAnswer = [&](const QStringList &filters, const QString &) {
            offered = filters;
            return dir.filePath(chosen);
        };
        const QString target = dir.filePath(destination);
        QFile::remove(target);
        w->modelSaveCompleted = true;
        w->on_btn_SaveFile_clicked();
        currentPrinter.GCodeSave = allowed;
        QVERIFY(!w->modelSaveCompleted);
        QCOMPARE(offered.contains(" G-code format (*.gcode)"), gcodeSave);
        QVERIFY2(QFile::exists(target), qPrintable(target));
        QCOMPARE(w->mOutputFile3W, target);
        QCOMPARE(w->lbl_FileNameValue->text(), destination);
        const QByteArray saved = readFile(target);
        QCOMPARE(saved.contains("G1 Z1.60"), plainText);
        if (!plainText) {
            // The saved print file opens again and shows the same print.
            open(target);
            QCOMPARE(w->lastLayerCount, 8);
        }
        QVERIFY(printFileErrors.isEmpty());
    }

    void failedSaveLeavesTheDestination()
    {
        open(writePrintFile(dir.filePath("keep.3w"), cubeGcode(4)));
        const QString label = w->lbl_FileNameValue->text();
        // A copy that cannot be made: the name leaves no room for the
        // temporary file beside it.
        const QString old = dir.filePath(QString(246, 'a') + ".3w");
        writeFile(old, "previous contents");
        w->printSaveDialogAnswer = [&](const QStringList &, const QString &) { return old; };
        saveFailures.clear();
        w->on_btn_Save_clicked();
        QCOMPARE(readFile(old), QByteArray("previous contents"));
        QCOMPARE(saveFailures.size(), 1);
        QCOMPARE(w->lbl_FileNameValue->text(), label);

        // A build that fails: the print file's place is taken by a folder.
        QFile::remove(dataFolder + "/0.3w");
        QDir().mkpath(dataFolder + "/0.3w");
        writeFile(dir.filePath("old2.3w"), "older contents");
        w->printSaveDialogAnswer = [&](const QStringList &, const QString &) { return dir.filePath("old2.3w"); };
        printFileErrors.clear();
        w->on_btn_Save_clicked();
        QDir(dataFolder + "/0.3w").removeRecursively();
        QCOMPARE(readFile(dir.filePath("old2.3w")), QByteArray("older contents"));
        QVERIFY(!printFileErrors.isEmpty());
        QCOMPARE(w->lbl_busyProgress_print->text(), QStringLiteral("Preparing..."));
        QVERIFY(w->btn_SaveFile_2->isEnabled());
    }

    void savesTexturedModels_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("questions");
        QTest::newRow("stl asks once") << "STL Files (*.stl)" << "two.stl" << 1;
        QTest::newRow("amf keeps textures") << "AMF Files (*.amf)" << "two.amf" << 0;
    }

    void savesTexturedModels()
    {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(int, questions);
        // Leave the shown print for the plate with two textured objects.
        w->printFileShown = false;
        clearPlate(*w);
        const QString model = fixtures::writeStripModel(dir.filePath("strip.obj"), FILE_OBJ, 25, 10, 7);
        w->OpenRODIzezIzavozirIzivoTFile(model, 0, -1);
        w->OpenRODIzezIzavozirIzivoTFile(model, 0, -1);
        QCOMPARE(w->objectPreview->container().expandedObjects().size(), std::size_t(2));
        QString proposed;
        w->modelSaveDialogAnswer = [&](QString &selected, const QString &name0) {
            proposed = name0;
            selected = filter;
            return dir.filePath(name);
        };
        answer = 0;  // the textures' loss accepted
        w->on_btn_SaveFile_clicked();
        answer = 2;
        QVERIFY(w->modelSaveCompleted);
        QCOMPARE(std::exchange(notices, {}), (QVector<QPair<int, int>>(questions, qMakePair(2, 2)).toList()));
        QCOMPARE(proposed, QStringLiteral("strip.obj"));
        QCOMPARE(w->modelOpenFlow().modelFormat, filter.left(3).toLower());
        ModelDataList back;
        FileSupport reader;
        reader.filePath = dir.filePath(name);
        reader.fileType = name.endsWith("stl") ? FILE_STL : FILE_AMF;
        reader.outputModels = &back;
        reader.run();
        QVERIFY(reader.success);
        int triangles = 0;
        bool textured = false;
        for (const ModelDataRecord &r : back) {
            triangles += r.triangleCount;
            for (const TexturedModelMaterial &m : r.materials)
                textured = textured || m.texture.hasTexture;
        }
        QCOMPARE(triangles, 50);
        QCOMPARE(textured, questions == 0);
    }

    // Save pressed while a print file is being opened over a slice is
    // refused and says why: the print file it would make is the one the open
    // replaces. The open goes on to its end, and the notice goes with it.
    void saveDuringAPrintFileOpenIsRefused()
    {
        installSliceEngine();
        const auto engineBack = qScopeGuard([] { resetEngineCalls(); });
        QVERIFY(selectCataloguePrinter(QStringLiteral("ts1MW0A0")));
        plateWithACube();
        QTest::mouseClick(w->btn_Export, Qt::LeftButton);  // PREPARE
        QVERIFY(w->isSliced);
        const QString file = writePrintFile(dir.filePath("opened_over_a_slice.3w"), cubeGcode(40));
        int saveDialogs = 0;
        w->printSaveDialogAnswer = [&saveDialogs](const QStringList &, const QString &) {
            ++saveDialogs;
            return QString();
        };
        const auto noAnswer = qScopeGuard([this] { w->printSaveDialogAnswer = nullptr; });
        const auto notice = [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); };
        QString said;
        bool pressed = false;
        QObject scope;
        QTimer user;
        connect(&user, &QTimer::timeout, &scope, [&] {
            if (pressed || w->lbl_busyProgress_print->text() != QLatin1String("Processing..."))
                return;
            pressed = true;
            QPushButton *save = w->btn_SaveFile_2->isVisible() ? w->btn_SaveFile_2 : w->btn_SaveFile;
            QVERIFY(save->isEnabled());
            QTest::mouseClick(save, Qt::LeftButton);
            if (QMessageBox *box = notice())
                said = box->text();
        });
        user.start(0);
        openThroughAddFile(file);
        user.stop();
        QVERIFY(pressed);
        QCOMPARE(said, QStringLiteral("A file is being opened. Wait until it has been opened."));
        QCOMPARE(saveDialogs, 0);
        QCOMPARE(w->lbl_FileNameValue->text(), QStringLiteral("opened_over_a_slice.3w"));
        QVERIFY2(!notice(), "the notice stayed after the open");
    }

    // The question whether the textures may go runs no loop of its own:
    // Save is back at once with the question up, and the save goes on with
    // the answer.
    void textureQuestionRunsNoLoop()
    {
        newPlate();
        openThroughAddFile(fixtures::writeStripModel(dir.filePath("strip.obj"), FILE_OBJ, 25, 10, 7));
        QCOMPARE(w->objectPreview->container().expandedObjects().size(), std::size_t(1));
        const QString saved = dir.filePath("asked.stl");
        QFile::remove(saved);
        w->modelSaveDialogAnswer = [&](QString &selected, const QString &) {
            selected = QStringLiteral("STL Files (*.stl)");
            return saved;
        };
        const auto answers = w->noticeAnswer;
        w->noticeAnswer = nullptr;
        const auto answeredAsBefore = qScopeGuard([&] { w->noticeAnswer = answers; });
        QVERIFY(w->btn_SaveFile->isEnabled());
        // A question that held Save in a loop of its own is closed after a
        // while: the test fails rather than waits.
        QTimer::singleShot(5000, w, [] {
            if (auto *held = qobject_cast<FeedBack *>(QApplication::activeModalWidget()))
                held->reject();
        });
        w->btn_SaveFile->click();
        auto *question = qobject_cast<FeedBack *>(QApplication::activeModalWidget());
        QVERIFY2(question && question->isVisible(), "Save did not come back with the question up");
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("btn_Yes")), Qt::LeftButton);
        QTRY_VERIFY(w->modelSaveCompleted);
        QVERIFY(QFileInfo(saved).size() > 84);
    }

    // Before any recent-file record is made a preset destination is written
    // without asking; otherwise, or with no preset, the dialog asks.
    void presetDestinationSave_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("recordPending");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        QTest::newRow("preset obj written") << "preset.obj" << true << false << true;
        QTest::newRow("preset in capitals") << "PRESET2.AMF" << true << false << true;
        QTest::newRow("unknown suffix refused") << "preset.xyz" << true << false << false;
        QTest::newRow("no preset asks") << "" << true << true << true;
        QTest::newRow("record made asks") << "preset3.obj" << false << true << true;
    }

    void presetDestinationSave()
    {
        QFETCH(QString, preset);
        QFETCH(bool, recordPending);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        plateWithACube();
        const QString target = preset.isEmpty() ? QString() : dir.filePath(preset);
        const QString chosen = dir.filePath(QStringLiteral("asked_%1.obj").arg(QTest::currentDataTag()).replace(' ', '_'));
        w->presetModelDestination = target;
        w->recordingRecentFile = recordPending;
        bool dialogShown = false;
        w->modelSaveDialogAnswer = [&](QString &selected, const QString &) {
            dialogShown = true;
            selected = QStringLiteral("OBJ Files (*.obj)");
            return chosen;
        };
        w->on_btn_SaveFile_clicked();
        w->presetModelDestination.clear();
        QCOMPARE(dialogShown, asked);
        QCOMPARE(w->modelSaveCompleted, written);
        const QString destination = asked ? chosen : target;
        QCOMPARE(QFile::exists(destination), written);
        const QList<QPair<int, int>> cannotSave{{4, 1}};
        QCOMPARE(std::exchange(notices, {}), (written ? QList<QPair<int, int>>() : cannotSave));
        // A written model is recorded, which ends the preset form.
        if (written)
            QVERIFY(!w->recordingRecentFile);
    }

    void saveFirstThatIsCancelledKeepsThePlate()
    {
        plateWithACube();
        w->modelSaveDialogAnswer = [](QString &, const QString &) { return QString(); };
        answer = 0;  // Yes: save first
        w->on_btn_AddFile_clicked();
        answer = 2;
        QCOMPARE(std::exchange(notices, {}), (QList<QPair<int, int>>{{1, 3}}));
        QVERIFY(!w->modelSaveCompleted);
        QVERIFY(!w->objectPreview->container().expandedObjects().empty());
    }

    void cancelledSaveChangesNothing()
    {
        const QString label = w->lbl_FileNameValue->text();
        w->printSaveDialogAnswer = [](const QStringList &, const QString &) { return QString(); };
        w->on_btn_Save_clicked();
        QCOMPARE(w->lbl_FileNameValue->text(), label);
    }

    // PREPARE, then SAVE or Ctrl+S as the user does, the file dialog
    // answered: the print file lands on disk in the printer's format, or as
    // G-code for a ".gcode" name in any letter case; a name of a format the
    // printer doesn't make gets ".gcode" and the G-code. The slice leaves the
    // print record's eight plate pictures, and a colour package holds them.
    void savesTheSlicedPrint_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("format");
        QTest::newRow("Vorevoz mini w+, Ctrl+S") << "ts1MW0C0" << true << "mini.3w" << "mini.3w" << "3w";
        QTest::newRow("Vorevoz Jr. WiFi Pro, SAVE, G-code") << "ts1JPWA0" << false << "jade.gcode" << "jade.gcode" << "gcode";
        QTest::newRow("Vorevoz Jr. WiFi Pro, G-code in capitals") << "ts1JPWA0" << true << "JADE2.GCODE" << "JADE2.GCODE"
                                                        << "gcode";
        QTest::newRow("Vorevoz mini w+, package name") << "ts1MW0C0" << true << "odd.3cp" << "odd.3cp.gcode" << "gcode";
        QTest::newRow("Vorevoz Super, Ctrl+S, package") << "ts1SW0A0" << true << "studio.3cp" << "studio.3cp" << "3cp";
    }

    void savesTheSlicedPrint()
    {
        QFETCH(QString, code);
        QFETCH(bool, byKey);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, format);
        VOZ_REQUIRE_SLICING_ENGINE();
        QVERIFY(selectCataloguePrinter(code));
        w->initialDefault();
        w->BasicMode->click();
        w->printSaveDialogAnswer = nullptr;
        w->modelSaveDialogAnswer = nullptr;
        printFileErrors.clear();
        // Back to an empty plate the user's way, from the plate or from a
        // shown print: New file, without saving what was there.
        newPlate();
        // Two blocks, so that no two of the eight eyes see the same plate.
        QVERIFY(placeBox(*w, QVector3D(20, 30, 15), QPointF(0, 0)));
        QVERIFY(placeBox(*w, QVector3D(8, 8, 25), QPointF(25, 12), 0, QStringLiteral("block.stl")));
        for (int i = 1; i <= 9; ++i)
            for (const char *suffix : {"jpg", "bmp"})
                QFile::remove(dataFolder + QStringLiteral("/preview%1.%2").arg(i).arg(QLatin1String(suffix)));
        QVERIFY(w->btn_Export->isVisible());
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        QVERIFY(GcodeTemporary.size() > 100);
        const QString sample = GcodeTemporary.line(GcodeTemporary.size() / 2).trimmed();

        const QString target = dir.filePath(written);
        QFile::remove(target);
        FileDialogAnswer answer({dir.filePath(typed)});
        if (byKey) {
            w->activateWindow();
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == w ? focus : w, Qt::Key_S, Qt::ControlModifier);
        } else {
            QVERIFY(w->btn_SaveFile_2->isVisible());
            w->btn_SaveFile_2->click();
        }
        // The dialog runs no loop of its own: the save goes on with its answer.
        QTRY_COMPARE(answer.answered(), 1);
        const QString printExtension = code == "ts1SW0A0" ? "3cp" : "3w";
        QCOMPARE(answer.titles.first(), "Save As (*" + printExtension + ")");
        // The dialog shows its filters without their leading blanks.
        QCOMPARE(answer.filters.first().contains("G-code format (*.gcode)"), currentPrinter.GCodeSave);
        QVERIFY2(QFile::exists(target), qPrintable(target));
        QCOMPARE(w->mOutputFile3W, target);
        QCOMPARE(printFileErrors, QList<int>());

        QString printFile = target;
        if (format == "3cp") {
            const QString unpacked = dir.filePath("studio.d");
            QDir(unpacked).removeRecursively();
            QCOMPARE(voz::platform::zipExtract(target, unpacked), int(voz::platform::ZipExtracted));
            QByteArrayList snapshots;
            for (int i = 1; i <= 8; ++i) {
                const QByteArray snapshot = readFile(unpacked + QStringLiteral("/snapshot%1.bmp").arg(i));
                QVERIFY2(snapshot.size() == 220 * 220 * 2,
                         qPrintable(QStringLiteral("snapshot%1 in %2").arg(i).arg(QDir(unpacked).entryList().join(' '))));
                QVERIFY2(!snapshots.contains(snapshot), qPrintable(QString::number(i)));
                snapshots << snapshot;
            }
            printFile = unpacked + "/print.3w";
        }
        QByteArray gcode = readFile(printFile);
        if (format != "gcode") {
            const QString plain = dir.filePath("decrypted.gcode");
            QFile::remove(plain);
            QCOMPARE(cryptoDecryptFile(QFile::encodeName(printFile).constData(), QFile::encodeName(plain).constData(),
                                       nullptr),
                     0);
            gcode = readFile(plain);
        }
        QVERIFY2(gcode.contains(sample.toUtf8()), qPrintable(sample));

        // The print record's pictures, which follow the shown preview (and
        // which a package saved before them took at once): eight views of
        // the block, each its own, and the record's picture one of them.
        QVERIFY(QTest::qWaitFor([&] { return w->screenshotsDone; }, 60000));
        QList<QImage> views;
        const bool picturesTaken = QFile::exists(dataFolder + QStringLiteral("/preview1.jpg"));
        QVERIFY(picturesTaken);
        for (int i = 1; picturesTaken && i <= 8; ++i) {
            const QImage view(dataFolder + QStringLiteral("/preview%1.jpg").arg(i));
            QVERIFY2(!view.isNull(), qPrintable(QString::number(i)));
            QVERIFY2(showsAnObject(view), qPrintable(QString::number(i)));
            for (const QImage &other : qAsConst(views))
                QVERIFY2(view != other, qPrintable(QString::number(i)));
            views << view;
        }
        QVERIFY(!QFile::exists(dataFolder + QStringLiteral("/preview9.jpg")));
        if (picturesTaken)
            QVERIFY(showsAnObject(QImage(w->printPicturePath)));
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        for (int i = 0; i < views.size(); ++i)
            views.at(i).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/print_record_view%1.png").arg(i + 1));

        w->btn_Cancel->click();
        QVERIFY(!w->printFileShown);
    }

    // The colour package of the printers that take both ink types, saved
    // as a user saves it: PREPARE with colour inkjet on, SAVE, a ".3cp"
    // name typed into the dialog. The package holds exactly the two ink
    // parts. With the switch turned off between the slice and the save the
    // package cannot be made: the save says so and writes nothing.
    void savesTheTwoInkColourPackage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("switchedOff");
        QTest::newRow("Vorevoz Color") << "ts1CP0A0" << false;
        QTest::newRow("ZaviDev200 xTCS (Color AiO)") << "ts1CPSA0" << false;
        QTest::newRow("ZaviDev200 xTCS (Color AiO), switched off") << "ts1CPSA0" << true;
    }

    void savesTheTwoInkColourPackage()
    {
        QFETCH(QString, code);
        QFETCH(bool, switchedOff);
        const auto back = qScopeGuard([this] {
            resetEngineCalls();
            selectCataloguePrinter(QStringLiteral("ts1MW0A0"));
        });
        QVERIFY(selectCataloguePrinter(code));
        QVERIFY(currentPrinter.ColorInkType.contains(QLatin1String("JB;VUR;")));
        w->initialDefault();
        w->printSaveDialogAnswer = nullptr;
        installSliceEngine();
        prepareBlock(true);
        QVERIFY(w->isMulti3CP);
        if (switchedOff)
            QVERIFY(setColourSwitch(*w, false));

        const QString target = dir.filePath(code + (switchedOff ? "_off.3cp" : ".3cp"));
        QFile::remove(target);
        printFileErrors.clear();
        FileDialogAnswer answer({target});
        QVERIFY(w->btn_SaveFile_2->isVisible());
        QTest::mouseClick(w->btn_SaveFile_2, Qt::LeftButton);
        // The dialog runs no loop of its own: the save goes on with its answer.
        QTRY_COMPARE(answer.answered(), 1);
        QCOMPARE(answer.titles.first(), QStringLiteral("Save As (*3cp)"));
        if (switchedOff) {
            QCOMPARE(printFileErrors, QList<int>{7});
            QVERIFY(!QFile::exists(target));
            return;
        }
        QCOMPARE(printFileErrors, QList<int>());
        const QString unpacked = dir.filePath(code + ".unpacked");
        QDir(unpacked).removeRecursively();
        QCOMPARE(voz::platform::zipExtract(target, unpacked), int(voz::platform::ZipExtracted));
        QStringList parts = QDir(unpacked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        parts.sort();
        QCOMPARE(parts, (QStringList{QStringLiteral("K01.3cp"), QStringLiteral("Z01.3cp")}));
        // Each part is a package of its own, with the print file inside.
        for (const QString &part : parts) {
            const QString inner = unpacked + "/" + part + ".d";
            QCOMPARE(voz::platform::zipExtract(unpacked + "/" + part, inner), int(voz::platform::ZipExtracted));
            QVERIFY2(QFile::exists(inner + "/print.3w"), qPrintable(QDir(inner).entryList().join(' ')));
        }
    }

    void backToTheSavingPrinter() { QVERIFY(selectCataloguePrinter(QStringLiteral("ts1MW0A0"))); }

    // Last: it connects a colour printer, which the saving cases must not see.
    // Its cyan cartridge's ninth serial character "z" picks the Z01 part.
    void twoPartPackagePicksZForAColourPrinter()
    {
        QVERIFY(PrivateTestNetwork::isSealed());
        QVERIFY(PrivateTestNetwork::addAddress(kColourPrinter));
        qputenv("RERUZ_TIMING_SCALE", "0.2");
        PrinterIdentity colour;
        colour.address = kColourPrinter;
        colour.discoveryTag = QStringLiteral("8RC1XP");
        colour.modelCode = QStringLiteral("ts1CP0A000");
        colour.serialNumber = QStringLiteral("3DP01PEU0000041");
        colour.moduleFirmware = QStringLiteral("1.0.7");
        StatusScript script;
        QString error;
        QVERIFY2(StatusScript::fromJson(R"({"steps":[{"inks":{"K":{"serial":"SIMINKK0k000","remaining":60},)"
                                        R"("C":{"serial":"SIMINKC0z000","remaining":50},)"
                                        R"("M":{"serial":"SIMINKM0z000","remaining":50},)"
                                        R"("Y":{"serial":"SIMINKY0z000","remaining":50}}}]})",
                                        &script, &error),
                 qPrintable(error));
        rig.addNetworkPrinter(colour, script);
        QVERIFY(rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));

        // Discovery passes until the printer is listed: a pass whose reply
        // comes late, or one the program's own timed discovery is running,
        // lists nothing new.
        int row = -1;
        const bool listed = QTest::qWaitFor([&] {
            startScheduledDiscovery(0);
            w->showPrinterList();
            for (int i = 0; i < w->printerEntries.size(); ++i)
                if (w->printerEntries.at(i).startsWith("1," + kColourPrinter + ","))
                    row = i;
            return row > 0;
        }, 15000);
        QVERIFY2(listed, qPrintable(w->printerEntries.join(';')));
        w->cbb_SelectPrinter->setCurrentIndex(row);
        QVERIFY(w->printerInfo->isConnected);
        startScheduledListener(0);
        w->printerInfo->updatePrinterInfo();
        QCOMPARE(w->printerInfo->inkCartridges.serialNumberC, QStringLiteral("SIMINKC0z000"));
        QVERIFY(QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"))
                    .value("ColorInkSerialNumber")
                    .toString()
                    .isEmpty());

        const QString package = twoPartPackage("kz", 7, 9);
        QVERIFY(!package.isEmpty());
        // The package carries no colour model, so the colour printer's ink
        // notice comes up on the print side; it is answered here.
        QList<int> inkNotices;
        const auto unexpectedInk = std::exchange(w->inkNoticeAnswer, [&](int notice, const QStringList &) {
            inkNotices << notice;
            return 0;
        });
        open(package);
        w->inkNoticeAnswer = unexpectedInk;
        QCOMPARE(inkNotices, QList<int>{7});
        QVERIFY(!damagedPageShown());
        QVERIFY(w->isMulti3CP);
        QCOMPARE(w->lastLayerCount, 9);
        QVERIFY(namesUnder(dataFolder + "/ColorTemp", "*.jbg").isEmpty());
        QVERIFY(!QFile::exists(dataFolder + "/ColorTemp/K01.3cp"));
        QVERIFY(!QFile::exists(dataFolder + "/ColorTemp/Z01.3cp"));
    }
};

// Simulated printers are reached inside a network of the test's own.
PRIVATE_NETWORK_GUI_TEST_MAIN(PrintFilesWindowTest)
#include "test_print_files_window.moc"
