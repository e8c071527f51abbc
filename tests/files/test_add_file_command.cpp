// The add-file command as a user takes it (Import, then Open..., the file
// dialog answered), with a printer of the simulator in a network of the
// test's own: a print file opened over a plate or over a shown slice and
// then printed, a model added while a print file is shown, a file that fails
// to open, and another slicer's G-code before the connected printer.
#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "../panel_support/PanelPrinter.h"
#include "../support/FileDialogAnswer.h"
#include "../support/SlicingEngine.h"
#include "../support/UnexpectedNotices.h"
#include "../view/BoxStl.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "dialogs/FeedBack.h"
#include "dialogs/PreviewModeFunction.h"
#include "files/core/ModelOpenFlow.h"
#include "modelio/crypto/ProcessCrypto.h"
#include "platform/ZipArchiver.h"
#include "preview/openGLGCodeWidget.h"
#include "printer/PrinterInfo.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "slicing/run/PrintFileWriter.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

namespace {

const QString kMiniW = QStringLiteral("10.213.7.51");  // ts1MW0C000, one nozzle, a PLA spool

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// G-code of a small square tower; the header names the printer and, when
// given, the material the file was sliced for.
QByteArray towerGcode(const QByteArray &material)
{
    QByteArray text = "; machine = ts1MW0C000\n";
    if (!material.isEmpty())
        text += "; filamentid = " + material + ",\n";
    text += "; total_layers = 10\nG21\n";
    double e = 0;
    for (int k = 1; k <= 10; ++k) {
        text += "G1 Z" + QByteArray::number(0.2 * k, 'f', 2) + " F600\n";
        for (const auto &p : {std::pair<int, int>{70, 70}, {80, 70}, {80, 80}, {70, 80}, {70, 70}})
            text += "G1 X" + QByteArray::number(p.first) + " Y" + QByteArray::number(p.second) + " E"
                    + QByteArray::number(e += 0.5) + "\n";
    }
    return text;
}

QString writePrintFile(const QString &path, const QByteArray &gcode)
{
    const QString plain = path + ".plain";
    writeFile(plain, gcode);
    const int result = cryptoEncryptFile(QFile::encodeName(plain).constData(), QFile::encodeName(path).constData(),
                                         PrintFileWriter::PlainMode);
    QFile::remove(plain);
    return result == 0 ? path : QString();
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

// A PLA spool (material code 50) whose serial carries the colour code "S",
// or the given serial; a print is taken up at once.
QByteArray plaSpool(const QByteArray &serial = QByteArray())
{
    return R"({"steps":[{"spools":[{)" + (serial.isEmpty() ? QByteArray() : R"("serial":")" + serial + R"(",)")
           + R"("materialCode":"50","remaining":150000}]}],"uploadHeatingPolls":0,"uploadPrintingPolls":2})";
}

StatusScript script(const QByteArray &json)
{
    StatusScript s;
    QString error;
    if (!StatusScript::fromJson(json, &s, &error))
        qWarning() << "bad script" << error;
    return s;
}

} // namespace

class AddFileCommandTest : public QObject
{
    Q_OBJECT

    SimulatorRig rig;
    SimulatedPrinter *mini = nullptr;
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

    // Import, then Open... on the side shown, and the dialog answered with
    // the file, as a user does.
    void addFile(const QString &path)
    {
        const bool printSide = !w->btn_ImportFile->isVisible();
        QPushButton *import = printSide ? w->btn_ImportFile_2 : w->btn_ImportFile;
        QVERIFY2(import->isVisible() && import->isEnabled(), "no Import button to press");
        QTest::mouseClick(import, Qt::LeftButton);
        QPushButton *open = printSide ? w->btn_OpenRecentlyGcodeV : w->btn_OpenRecently;
        QVERIFY2(open->isVisible(), "the Open button is not shown");
        FileDialogAnswer dialog({path});
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(dialog.answered(), 1);
    }

    // The network printer, chosen in the printer picker's list (again, when
    // it is chosen already); its spool's colour code is spoolColour.
    void chooseNetworkPrinter(const QString &spoolColour = QStringLiteral("S"))
    {
        startScheduledDiscovery(0);
        w->showPrinterList();
        int row = -1;
        for (int i = 0; i < w->printerEntries.size(); ++i)
            if (w->printerEntries.at(i).startsWith("1," + kMiniW + ","))
                row = i;
        QVERIFY2(row > 0, qPrintable(w->printerEntries.join(';')));
        // The printer's state is taken a moment after the choice: it is
        // taken when its spool's colour code is remembered.
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        settings.remove("MaterialColor1");
        w->cbb_SelectPrinter->setCurrentIndex(0);
        w->cbb_SelectPrinter->setCurrentIndex(row);
        QVERIFY(w->printerInfo->isConnected);
        QTRY_COMPARE(settings.value("MaterialColor1").toString(), spoolColour);
    }

    QString status() const { return w->lbl_busyProgress->text(); }

    // The colour each object's corners are drawn in (one per object here).
    QList<QColor> shownColours() const
    {
        QList<QColor> colours;
        for (Shape *shape : w->objectPreview->container().expandedObjects()) {
            const ModelVUR3D &mesh = shape->modelDataRef();
            const QVector4D c = mesh.hasCornerColor() ? mesh.cornerColor() : mesh.flatColors().front();
            colours << QColor(qRound(c.x() * 255), qRound(c.y() * 255), qRound(c.z() * 255));
        }
        return colours;
    }

    // A cube in AMF, its volume in a red material or in none.
    QString amfCube(const QString &name, bool red)
    {
        QByteArray vertices, triangles;
        for (int i = 0; i < 8; ++i)
            vertices += QByteArray("<vertex><coordinates><x>") + (i & 1 ? "15" : "-15") + "</x><y>"
                        + (i & 2 ? "15" : "-15") + "</y><z>" + (i & 4 ? "30" : "0") + "</z></coordinates></vertex>";
        const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                  {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        for (const auto &f : faces)
            triangles += "<triangle><v1>" + QByteArray::number(f[0]) + "</v1><v2>" + QByteArray::number(f[1])
                         + "</v2><v3>" + QByteArray::number(f[2]) + "</v3></triangle>";
        const QString path = dir.filePath(name);
        writeFile(path, "<?xml version=\"1.0\"?><amf unit=\"millimeter\"><object id=\"0\"><mesh><vertices>" + vertices
                            + "</vertices><volume" + (red ? " materialid=\"2\"" : "") + ">" + triangles
                            + "</volume></mesh></object>"
                            + (red ? "<material id=\"2\"><color><r>1</r><g>0</g><b>0</b></color></material>" : "")
                            + "</amf>");
        return path;
    }

    // The same tetrahedron as a file of every format that can carry no
    // colours, then a red AMF cube.
    QStringList modelsOfEveryFormat()
    {
        const QString stl = dir.filePath("plain.stl");
        writeBinaryStl(stl, boxTriangles(QVector3D(0, 0, 0), QVector3D(20, 20, 20)));
        const QString obj = dir.filePath("plain.obj");
        writeFile(obj, "v 0 0 0\nv 20 0 0\nv 0 20 0\nv 0 0 20\nf 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n");
        const QString ply = dir.filePath("plain.ply");
        writeFile(ply, "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                       "property float z\nelement face 4\nproperty list uchar int vertex_indices\nend_header\n"
                       "0 0 0\n20 0 0\n0 20 0\n0 0 20\n3 0 2 1\n3 0 1 3\n3 0 3 2\n3 1 2 3\n");
        return {stl, obj, ply, amfCube("plain.amf", false), amfCube("red.amf", true)};
    }
    std::size_t objectCount() const { return w->objectPreview->container().expandedObjects().size(); }

    // A new empty plate: New File, nothing saved (the page offering to
    // save the plate, or leaving a shown print, answered No).
    void newPlate()
    {
        const QList<QPair<int, int>> expected = pageBeforeReplacing(*w);
        const int mark = notices.size();
        answer = 1;
        QTest::mouseClick(w->btn_AddFile->isVisible() ? w->btn_AddFile : w->btn_AddFile_2, Qt::LeftButton);
        answer = 2;
        QCOMPARE(notices.mid(mark), expected);
        notices.erase(notices.begin() + mark, notices.end());
        QCOMPARE(objectCount(), std::size_t(0));
        QVERIFY(!w->printFileShown);
    }

    // PREPARE on a 20 mm block, and the slice's plate picture taken.
    void sliceABlock()
    {
        QVERIFY(placeBox(*w, QVector3D(20, 20, 20), QPointF(0, 0), 0, QStringLiteral("block.stl")));
        QVERIFY(w->btn_Export->isEnabled());
        QTest::mouseClick(w->btn_Export, Qt::LeftButton);
        QVERIFY(w->isSliced);
        QVERIFY(QTest::qWaitFor([this] { return w->screenshotsDone; }, 60000));
        QVERIFY(showsAnObject(QImage(w->printPicturePath)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PrivateTestNetwork::isSealed());
        QVERIFY(PrivateTestNetwork::addAddress(kMiniW));
        qputenv("RERUZ_TIMING_SCALE", "0.2");
        PrinterIdentity identity;
        identity.address = kMiniW;
        identity.discoveryTag = QStringLiteral("8RM3WP");
        identity.modelCode = QStringLiteral("ts1MW0C000");
        identity.moduleFirmware = QStringLiteral("1.0.1");
        mini = &rig.addNetworkPrinter(identity, script(plaSpool()));
        QVERIFY(rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));

        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        unexpected.install(*w);
        w->noticeAnswer = [this](int type, int kind) {
            notices.append({type, kind});
            return answer;
        };
        // Start-up as the program runs it, with consent given and a printer
        // chosen before: it waits for nothing and wires the whole window.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Vorevoz mini w+");
        w->resize(1400, 900);
        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        chooseNetworkPrinter();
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


    // Every model without colours of its own wears its extruder's filament
    // colour, whatever its format: the spool's (colour code "S") when the
    // models are opened, and the new spool's when the printer's state is
    // taken again. A model with colours of its own keeps them.
    void plainModelsOfEveryFormatWearTheFilamentColour()
    {
        const QColor salmon(250, 128, 114), blue(0, 0, 255), red(255, 0, 0);
        newPlate();
        for (const QString &model : modelsOfEveryFormat())
            addFile(model);
        QCOMPARE(shownColours(), (QList<QColor>{salmon, salmon, salmon, salmon, red}));
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/plain_models_in_filament_colour.png"));

        mini->setScript(script(plaSpool("RAP3BSIM01")));
        chooseNetworkPrinter(QStringLiteral("B"));
        QTRY_COMPARE(shownColours(), (QList<QColor>{blue, blue, blue, blue, red}));
        mini->setScript(script(plaSpool()));
        chooseNetworkPrinter();
    }

    // A print file opened over a sliced plate, then printed: the plate is
    // thrown away, and with it its picture, which the print's record must
    // not carry. Over the shown slice "Workspace will be reset." is answered
    // Yes; over the plate after BACK the offer to save it is answered No.
    void printedFileOverASlicedPlateLeavesItsPictureOut_data()
    {
        QTest::addColumn<bool>("backFirst");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("askedType");
        QTest::addColumn<int>("askedKind");
        QTest::newRow("over the shown slice") << false << 0 << 2 << 2;
        QTest::newRow("over the plate after BACK") << true << 1 << 1 << 3;
    }

    void printedFileOverASlicedPlateLeavesItsPictureOut()
    {
        QFETCH(bool, backFirst);
        QFETCH(int, answered);
        QFETCH(int, askedType);
        QFETCH(int, askedKind);
        VOZ_REQUIRE_SLICING_ENGINE();
        newPlate();
        sliceABlock();
        const QString platePicture = w->printPicturePath;
        if (backFirst) {
            QTest::mouseClick(w->btn_Cancel, Qt::LeftButton);
            QVERIFY(!w->printFileShown);
            QCOMPARE(objectCount(), std::size_t(1));
        }
        const QString file = writePrintFile(dir.filePath("tower.3w"), towerGcode("50"));
        QVERIFY(!file.isEmpty());
        answer = answered;
        addFile(file);
        answer = 2;
        QCOMPARE(std::exchange(notices, {}), (QList<QPair<int, int>>{{askedType, askedKind}}));
        QVERIFY(w->printFileShown);
        QCOMPARE(w->lbl_FileNameValue->text(), QStringLiteral("tower.3w"));
        QCOMPARE(objectCount(), std::size_t(0));
        // The print is shown as the prepare tab's preview, its switcher
        // offering the preview mode alone, and nothing left to delete.
        QCOMPARE(w->tabSwitchWidget->currentIndex(), 0);
        QVERIFY(w->widget_PreviewAllMode_GL->isVisible());
        QVERIFY(w->widget_PreviewAllMode_GL->isPreviewActive());
        for (PreviewModeFunction *switcher : {w->widget_PreviewAllMode_STL, w->widget_PreviewAllMode_GL}) {
            QVERIFY(!switcher->findChild<QPushButton *>("btn_PreviewModeSwitch")->isHidden());
            for (const char *other : {"btn_TextureModeSwitch", "btn_GeometryModeSwitch", "btn_XRayModeSwitch"})
                QVERIFY2(switcher->findChild<QPushButton *>(other)->isHidden(), other);
        }
        QVERIFY(!w->btn_DeleteFile->isEnabled());
        QVERIFY(!w->btn_DeleteFile_2->isEnabled());
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/print_file_over_a_plate.png"));

        QVERIFY2(w->btn_Print->isEnabled(), qPrintable(w->lbl_BeforePrintError1->text()));
        const int uploads = mini->uploads().size();
        QTest::mouseClick(w->btn_Print, Qt::LeftButton);
        QCOMPARE(mini->uploads().size(), uploads + 1);
        const QString record = dataFolder + "/RatePrinting/" + w->printRecordName;
        QCOMPARE(mini->printingUpload(), w->printRecordName + ".3w");
        QVERIFY(QFile::exists(record + ".txt"));
        // No picture was taken of this print: the record has none, not the
        // thrown-away block's either.
        QVERIFY2(!QFile::exists(record + ".jpg"), qPrintable(platePicture));
        startScheduledListener(0);  // the printer takes up the print
    }

    // A print file whose opening is cancelled at the offer to save the
    // plate: the plate, its mode switcher and its status stay as they were.
    void cancelledPrintFileLeavesThePlate()
    {
        newPlate();
        const QString model = dir.filePath("kept.stl");
        QVERIFY(writeBinaryStl(model, boxTriangles(QVector3D(0, 0, 0), QVector3D(20, 20, 20))));
        addFile(model);
        auto switcherButtons = [this] {
            QStringList shown;
            for (QPushButton *button : w->widget_PreviewAllMode_STL->findChildren<QPushButton *>())
                if (!button->isHidden())
                    shown << button->objectName();
            shown.sort();
            return shown;
        };
        const QStringList buttonsBefore = switcherButtons();
        QVERIFY(buttonsBefore.contains("btn_GeometryModeSwitch"));
        addFile(writePrintFile(dir.filePath("cancelled.3w"), towerGcode("50")));
        QCOMPARE(std::exchange(notices, {}), (QList<QPair<int, int>>{{1, 3}}));
        QVERIFY(!w->printFileShown);
        QCOMPARE(objectCount(), std::size_t(1));
        QCOMPARE(switcherButtons(), buttonsBefore);
        QCOMPARE(status(), QStringLiteral("Ready to slice"));
    }

    // A model added while an opened print file is shown: "Workspace will be
    // reset." answered Yes leaves the print as BACK does, and the model
    // stands alone on the plate, ready to be sliced, saved or deleted. A
    // colour package shown in the colour view over a plate sliced before
    // brings back neither its model nor that plate.
    void modelAddedOverAShownPrintFile_data()
    {
        QTest::addColumn<bool>("colourPackage");
        QTest::newRow("print file") << false;
        QTest::newRow("colour package in the colour view") << true;
    }

    void modelAddedOverAShownPrintFile()
    {
        QFETCH(bool, colourPackage);
        newPlate();
        if (colourPackage) {
            const QString folder = dir.filePath("package.d");
            QVERIFY(!writePrintFile(folder + "/print.3w", towerGcode("50")).isEmpty());
            writeFile(folder + "/0.ply", "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\n"
                                         "property float y\nproperty float z\nproperty uchar red\n"
                                         "property uchar green\nproperty uchar blue\nelement face 1\n"
                                         "property list uchar int vertex_indices\nend_header\n0 0 0 255 0 0\n"
                                         "10 0 0 255 0 0\n0 10 5 255 0 0\n3 0 1 2\n");
            const QString package = dir.filePath("colour.3cp");
            QFile::remove(package);
            QCOMPARE(voz::platform::zipAddFolder(package, folder), 0);
            // Over a plate that was sliced: its records are the slice's.
            VOZ_REQUIRE_SLICING_ENGINE();
            sliceABlock();
            QTest::mouseClick(w->btn_Cancel, Qt::LeftButton);
            answer = 1;  // not saved
            addFile(package);
            answer = 2;
            QCOMPARE(std::exchange(notices, {}), (QList<QPair<int, int>>{{1, 3}}));
            QCOMPARE(objectCount(), std::size_t(1));  // the package's model
            QVERIFY(w->colorPrintFileShown);
            w->rd_ColorMode->click();
            QVERIFY(w->modelOpenFlow().plateReplacedByPreview);
        } else {
            addFile(writePrintFile(dir.filePath("shown.3w"), towerGcode("50")));
            QCOMPARE(w->showObject->currentIndex(), 1);
        }
        QVERIFY(w->printFileShown);
        const QString model = dir.filePath("box.stl");
        QVERIFY(writeBinaryStl(model, boxTriangles(QVector3D(0, 0, 0), QVector3D(20, 20, 20))));
        answer = 0;
        addFile(model);
        answer = 2;
        QCOMPARE(std::exchange(notices, {}), (QList<QPair<int, int>>{{2, 2}}));
        QVERIFY(!w->printFileShown);
        QVERIFY(!w->printFileLoaded);
        QVERIFY(GcodeTemporary.isEmpty());
        for (QStackedWidget *page : {w->panel, w->showObject, w->stackedWidget_print_dashboard})
            QCOMPARE(page->currentIndex(), 0);
        QCOMPARE(objectCount(), std::size_t(1));
        QCOMPARE(w->objectPreview->container().expandedObjects().front()->name(), QStringLiteral("box.stl"));
        QVERIFY(w->btn_Export->isVisible() && w->btn_Export->isEnabled());
        QVERIFY(w->btn_SaveFile->isEnabled());
        QCOMPARE(status(), QStringLiteral("Ready to slice"));
    }

    // A file that does not open, the notice answered OK: the status line
    // still tells the plate's state.
    void failedOpenKeepsThePlatesStatus_data()
    {
        QTest::addColumn<bool>("modelOnPlate");
        QTest::addColumn<QString>("expected");
        QTest::newRow("models on the plate") << true << "Ready to slice";
        QTest::newRow("empty plate") << false << "Please load a model...";
    }

    void failedOpenKeepsThePlatesStatus()
    {
        QFETCH(bool, modelOnPlate);
        QFETCH(QString, expected);
        newPlate();
        if (modelOnPlate) {
            const QString model = dir.filePath("good.stl");
            QVERIFY(writeBinaryStl(model, boxTriangles(QVector3D(0, 0, 0), QVector3D(20, 20, 20))));
            addFile(model);
            QCOMPARE(objectCount(), std::size_t(1));
        }
        const QString damaged = dir.filePath("damaged.stl");
        writeFile(damaged, QByteArray("solid broken\nfacet normal 0 0 1\nouter loop\nvertex 0 0\n") + QByteArray(64, '\x7f'));
        addFile(damaged);
        QCOMPARE(std::exchange(notices, {}), (QList<QPair<int, int>>{{3, 1}}));
        QCOMPARE(objectCount(), std::size_t(modelOnPlate ? 1 : 0));
        QCOMPARE(status(), expected);
    }

    // A print of another printer is drawn on that printer's plate, also
    // once the command has checked the plate's bounds for the selected one.
    void printKeepsThePlateItWasSlicedFor()
    {
        newPlate();
        QByteArray text = towerGcode("50");
        text.replace("ts1MW0C000", "tsF1W0A000");  // a 200 mm bed; the Vorevoz mini w+'s is 150 mm
        const QString file = dir.filePath("zezo.gcode");
        writeFile(file, text);
        addFile(file);
        QVERIFY(w->printFileShown);
        QCOMPARE(w->glwVisualizer->plateWidthHalf(), 100.0f);
        QCOMPARE(w->glwVisualizer->plateDepthHalf(), 100.0f);
    }

    // Another slicer's G-code names no material: opened with the printer
    // connected, the print stays refused, and the notice says why in words.
    void otherSlicersGcodeNamesNoMaterial()
    {
        newPlate();
        const QString file = dir.filePath("other.gcode");
        QByteArray text = ";FLAVOR:Marlin\n;Generated with another slicer\nG28\nG21\n";
        for (int k = 1; k <= 5; ++k)
            text += "G1 Z" + QByteArray::number(0.2 * k, 'f', 2) + "\nG1 X70 Y70 E" + QByteArray::number(k)
                    + "\nG1 X80 Y70 E" + QByteArray::number(k + 0.5) + "\n";
        writeFile(file, text);
        addFile(file);
        QVERIFY(w->printFileShown);
        QVERIFY(w->printerInfo->isConnected);
        QCOMPARE(w->lbl_BeforePrintError1->text(),
                 QStringLiteral("You do not have proper printing material to print this file.(PLA is installed; "
                                "this file does not name the material it was sliced for)"));
        QVERIFY(!w->btn_Print->isEnabled());
    }
};

// Simulated printers are reached inside a network of the test's own.
PRIVATE_NETWORK_GUI_TEST_MAIN(AddFileCommandTest)
#include "test_add_file_command.moc"
