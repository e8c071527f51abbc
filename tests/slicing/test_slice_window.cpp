// PREPARE as a user meets it in the main window: a real slice of a cube
// through the library and the engine, then the result, BACK, CANCEL, a
// failed slice and the layer question against fake library exports, the
// colour passes, the print files and the testers' tools.
#include "../panel_support/PanelPrinter.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "dialogs/SettingDialog.h"
#include "dialogs/SettingDialogForm.h"
#include "records/TexturedShapeData.h"
#include "scene/TextureMaterial.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/RecentFileRecord.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/gcode/GcodeTypeColors.h"
#include "preview/PluginSliderWidget.h"
#include "scene/ObjectContainer.h"
#include "scene/ShapeBounds.h"
#include "tools/frame_object_list.h"
#include "tools/object_list_item.h"
#include "scene/Shape.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/run/EngineCalls.h"
#include "slicing/run/CellularThread.h"
#include "slicing/run/SlicerThread.h"
#include "view/openGLWidget.h"
#include "tests/support/SlicingEngine.h"
#include "tests/support/PrintedCube.h"
#include "tests/support/ToolpathFrames.h"
#include "tests/view/BoxStl.h"
#include "tests/support/UnexpectedNotices.h"

#include <QApplication>
#include <QDir>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QFileInfo>
#include <QLabel>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QSettings>
#include <QTimer>
#include <QRegularExpression>
#include <QTextStream>
#include <QDoubleSpinBox>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include "preview/PluginDoubleSliderWidget.h"
#include "preview/openGLGCodeWidget.h"

namespace {

// Notes every status the line is given, as it is given: a short status can
// come and go between two timer ticks on a busy machine.
class StatusLineWatch : public QObject
{
public:
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "statusKey")
            seen << QString::fromUtf8(watched->property("statusKey").toByteArray());
        return false;
    }
};

// Counts the events of one type a widget receives while it lives.
class EventCount : public QObject
{
public:
    EventCount(QObject *watched, QEvent::Type type) : m_watched(watched), m_type(type)
    {
        watched->installEventFilter(this);
    }
    ~EventCount() override { m_watched->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QObject *m_watched;
    QEvent::Type m_type;
};

// The bed of the slice, from the engine's "; bed_shape = 0x0,WxO,WxD,0xD".
QSizeF bedOf(const QStringList &gcode)
{
    for (const QString &line : gcode) {
        if (!line.startsWith(QLatin1String("; bed_shape = ")))
            continue;
        QSizeF size;
        for (const QString &corner : line.mid(14).split(QLatin1Char(','))) {
            const QStringList xy = corner.split(QLatin1Char('x'));
            if (xy.size() == 2)
                size = size.expandedTo(QSizeF(xy[0].toDouble(), xy[1].toDouble()));
        }
        return size;
    }
    return {};
}

// Each object's box on the plate, seen from above.
QList<QRectF> plateBoxes(const std::vector<Shape *> &objects)
{
    QList<QRectF> boxes;
    for (Shape *shape : objects) {
        shape->updateBoundingBox();
        const ShapeBounds b = shape->bounds();
        boxes << QRectF(QPointF(b.minCorner().x(), b.minCorner().y()), QPointF(b.maxCorner().x(), b.maxCorner().y()));
    }
    return boxes;
}

// The corners of a binary PLY file as the colour export writes it (x, y, z
// as floats, then red, green, blue, alpha as bytes), and whether its faces
// carry texture coordinates.
struct PlyCorners
{
    QList<QColor> colours;
    bool hasTexCoords = false;
};

PlyCorners readPlyCorners(const QString &path)
{
    PlyCorners out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    int vertices = 0;
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        line = line.trimmed();
        if (line.startsWith("element vertex "))
            vertices = line.mid(15).toInt();
        out.hasTexCoords |= line.startsWith("property list") && line.endsWith(" texcoord");
        if (line == "end_header")
            break;
    }
    for (int i = 0; i < vertices; ++i) {
        const QByteArray corner = file.read(16);
        if (corner.size() < 16)
            break;
        out.colours << QColor(quint8(corner[12]), quint8(corner[13]), quint8(corner[14]), quint8(corner[15]));
    }
    return out;
}

// The model file the placed cubes are opened from: the print is named after it.
const QString kCubeFile = QStringLiteral("cube.stl");

} // namespace

class SliceWindowTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    // The mask notices shown and the answer each gets (1 YES); a function
    // takes off the list the notices it expects.
    QList<int> notices;
    int noticeAnswer = 0;
    // Notices no function expects: each fails the function that met it.
    UnexpectedNotices unexpected;
    QList<QPair<int, int>> printFileErrors;

    // PREPARE on a print that uses both nozzles: the two-materials
    // question is answered YES, nothing else may be asked.
    void prepareTwoNozzlePrint()
    {
        noticeAnswer = 1;
        w->btn_Export->click();
        notices.removeAll(11);
        QVERIFY2(notices.isEmpty(), qPrintable(QString::number(notices.value(0))));
        QVERIFY(w->isSliced);
    }

    void usePrinter(const QString &code)
    {
        QVERIFY(selectCataloguePrinter(code));
        w->initialDefault();
        w->BasicMode->click();
    }

    void cube(double size = 20)
    {
        clearPlate(*w);
        QVERIFY(placeBox(*w, QVector3D(float(size), float(size), float(size)), QPointF(0, 0), 0, kCubeFile));
    }

    // Fake exports: one G-code text per slice, and progress that rises in
    // steps while the GUI thread waits, unless stopped.
    QStringList fakeCalls;
    QString fakeGcode;
    std::atomic<bool> fakeStop {false};
    int recordsAtStop = -1;
    bool slowFake = false;
    bool endlessFake = false;  // the engine runs until it is told to stop

    void installFake()
    {
        fakeCalls.clear();
        fakeStop = false;
        SliceEngineCalls &c = sliceEngineCalls();
        auto initial = [this](const char *name) {
            return [this, name](auto &&...) {
                fakeCalls << QLatin1String(name);
                return 0;
            };
        };
        c.sliceInitial = initial("initial");
        c.sliceInitialColor = initial("initialColor");
        auto run = [this](const char *name) {
            return [this, name](int *progress) {
                fakeCalls << QLatin1String(name);
                for (int p = 0; p <= 100; p += 10) {
                    if (fakeStop)
                        break;
                    *progress = p;
                    if (slowFake)
                        QThread::msleep(60);  // long enough for a loaded machine to see the steps
                }
                for (QElapsedTimer running; endlessFake && !fakeStop;) {
                    if (!running.isValid())
                        running.start();
                    if (running.elapsed() > 30000)
                        return -1;
                    QThread::msleep(5);
                }
                if (fakeStop && slowFake)
                    QThread::msleep(100);  // an engine takes a moment to wind down
                return fakeStop ? -1 : 0;
            };
        };
        c.slice = run("slice");
        c.sliceColor = run("sliceColor");
        c.sliceExportMemory = [this](int *progress, QString &text, int) {
            *progress = 100;
            text = fakeGcode;
            return 0;
        };
        c.stopNormal = [this] {
            fakeCalls << QStringLiteral("stopNormal");
            recordsAtStop = w->texturedModels.size();
            fakeStop = true;
        };
        c.stopColor = [this] {
            fakeCalls << QStringLiteral("stopColor");
            fakeStop = true;
        };
    }


    // Opens a model file through the open command, as the user picks it.
    void openModel(const QString &path)
    {
        w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        w->on_btn_OpenRecently_clicked();
        w->addFileDialogAnswer = nullptr;
    }

    // A left click on the middle of the object's top, where the user sees it.
    void clickObject(Shape *shape)
    {
        openGLWidget *view = w->objectPreview;
        shape->updateBoundingBox();
        const ShapeBounds box = shape->bounds();
        const QVector3D top((box.minCorner().x() + box.maxCorner().x()) / 2,
                            (box.minCorner().y() + box.maxCorner().y()) / 2, box.maxCorner().z());
        const QVector4D clip = view->projectionMatrix() * view->viewMatrix() * QVector4D(top, 1);
        const QVector3D ndc = clip.toVector3D() / clip.w();
        const QPoint at(int((ndc.x() * 0.5f + 0.5f) * view->width()),
                        int(view->height() - (ndc.y() * 0.5f + 0.5f) * view->height()));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Types a number into a property field and presses Enter.
    static void typeInto(PluginDoubleSliderWidget *field, const QString &text)
    {
        QDoubleSpinBox *box = field->form()->doubleSpinBox_mainDoubleSpinBox;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Runs the preferences dialog and picks the language, as a user does.
    void switchLanguage(int language)
    {
        w->settingDialogRunner = [language](SettingDialog &dialog) {
            dialog.show();
            dialog.form()->cbB_Language->setCurrentIndex(language);
            QTest::mouseClick(dialog.form()->btn_Ok, Qt::LeftButton);
            return dialog.result();
        };
        QTest::mouseClick(w->btn_Setting, Qt::LeftButton);
        w->settingDialogRunner = nullptr;
        QCoreApplication::processEvents();
    }

    // Runs the preferences dialog and picks the basic or advanced slicing
    // mode, as a user does.
    void chooseSlicingMode(bool basic)
    {
        w->settingDialogRunner = [basic](SettingDialog &dialog) {
            dialog.show();
            dialog.form()->cbB_SlicingOption->setCurrentIndex(basic ? 0 : 1);
            QTest::mouseClick(dialog.form()->btn_Ok, Qt::LeftButton);
            return dialog.result();
        };
        QTest::mouseClick(w->btn_Setting, Qt::LeftButton);
        w->settingDialogRunner = nullptr;
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        unexpected.install(*w);
        w->maskNoticeAnswer = [this](int notice) {
            notices << notice;
            return noticeAnswer;
        };
        w->printFileErrorShown = [this](int message, int code) { printFileErrors.append({message, code}); };
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        fakeGcode = QStringLiteral("; machine = x\n; total_layers = 1\nG1 Z0.2\nG1 X10 Y10 E1\n");
    }

    void init()
    {
        notices.clear();
        noticeAnswer = 0;
        unexpected.seen.clear();
        printFileErrors.clear();
        slowFake = false;
        endlessFake = false;
        if (w->isSliced)
            w->on_btn_Cancel_clicked();
    }

    void cleanup()
    {
        QVERIFY2(unexpected.seen.isEmpty(), qPrintable(unexpected.text()));
        QVERIFY2(notices.isEmpty(), qPrintable(QStringLiteral("mask notice %1").arg(notices.value(0))));
        resetEngineCalls();
        // A function that stopped half-way leaves no exchange lists or
        // cancel request to the next one.
        modelToolBuffers.clearResultLists();
        modelToolBuffers.cancelRequested = false;
    }

    void cubeSlicesThroughTheEngineAndBackReturns()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        usePrinter(QStringLiteral("ts1MW0A0"));
        w->cbb_LayerHeight->setCurrentText(QStringLiteral("0.2"));
        QCOMPARE(w->cbb_LayerHeight->currentText().toDouble(), 0.2);
        // The 0.4 mm nozzle starts the first layer at 0.35 mm; at 0.2 mm
        // too the cube is its own 100 layers.
        QCOMPARE(w->lne_FirstLayerHeight->value(), 0.35);
        w->lne_FirstLayerHeight->setValue(0.2);
        // No raft or brim: the cube's own 100 layers.
        if (w->raftEnabled)
            w->btn_RaftEnable->click();
        if (w->brimEnabled)
            w->btn_BrimEnable->click();
        QVERIFY(!w->raftEnabled);
        cube();
        QList<int> progress;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&] {
            if (w->sliceWorker)
                progress << w->Slider_progressbar->value();
        });
        sampler.start(5);
        w->btn_Export->click();
        sampler.stop();
        QVERIFY(notices.isEmpty());
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Slicing - Complete"));
        QVERIFY(w->isSliced);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.first(), 1);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()) || progress.last() >= progress.first());
        QCOMPARE(w->lastLayerCount, 100);
        QCOMPARE(w->widget_Slider_2->maximum(), 100);
        QCOMPARE(w->widget_Slider_2->lowerValue(), 0);
        QCOMPARE(w->widget_Slider_2->upperValue(), 100);
        QCOMPARE(w->lbl_FileNameValue->text(), QStringLiteral("cube.3w"));
        QCOMPARE(w->lbl_FileFormatValue->text(), QStringLiteral(".3w"));
        QCOMPARE(w->showObject->currentIndex(), 1);
        QVERIFY(w->btn_Cancel->isEnabled());
        QVERIFY(!w->btn_Export->isHidden());
        QVERIFY(!QFile::exists(dataFolder + QStringLiteral("/1.3w")));
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/slice_result.png"));

        // Without the crypto library beside the program, the ".3cp" print
        // file reports its header, then its body, each with code 40.
        const PrinterModelRecord shown = currentPrinter;
        currentPrinter.SlicingOutput = QStringLiteral(".3cp");
        QCOMPARE(w->VURFileCreateK(), 40);
        QCOMPARE(printFileErrors, (QList<QPair<int, int>>{{4, 40}, {5, 40}}));
        currentPrinter = shown;

        // BACK: the plate takes the camera the preview had.
        w->glwVisualizer->setFocus();
        QTest::keyClick(w->glwVisualizer, Qt::Key_Left);
        double preview[6], plate[6];
        w->glwVisualizer->getCameraState(preview[0], preview[1], preview[2], preview[3], preview[4], preview[5]);
        w->btn_Cancel->click();
        w->objectPreview->camera().getState(plate[0], plate[1], plate[2], plate[3], plate[4], plate[5]);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(plate[i], preview[i]);
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Ready to slice"));
        QVERIFY(!w->isSliced);
        QCOMPARE(w->showObject->currentIndex(), 0);
        QVERIFY(GcodeTemporary.isEmpty());
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/slice_back.png"));
    }

    // PREPARE shows the sliced toolpaths once, already in the side panel's
    // structure colours: no frame shows them before the panel has coloured
    // them and set their layer range, and the print record's pictures come
    // after the coloured frame.
    void prepareDrawsTheToolpathsOnceInTheirColours()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("ts1MW0A0")));
        clearPlate(*w);
        QTemporaryDir folder;
        openModel(writeCube20(folder.path()));
        QCOMPARE(int(w->objectPreview->container().expandedObjects().size()), 1);
        ToolpathFrames frames(w->glwVisualizer);
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        // The pictures are taken after the preview's frame and the events
        // that follow it: a second drawing of the tubes would be shown by then.
        QVERIFY(QTest::qWaitFor([&] { return w->screenshotsDone; }, 60000));
        QTRY_VERIFY_WITH_TIMEOUT(w->glwVisualizer->toolpathsComplete(), 20000);
        QCoreApplication::processEvents();
        QVERIFY(!frames.first.isNull());
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        frames.first.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/slice_first_toolpath_frame.png"));
        // The walls and the top in the panel's shell and infill colours (the
        // skirt's supports colour is near the plain nozzle blue: not counted).
        const StructureColourCount n = countStructureColours(frames.first);
        QVERIFY2(n.shell > 1000 && n.infill > 300,
                 qPrintable(QStringLiteral("shell %1, infill %2").arg(n.shell).arg(n.infill)));
        QCOMPARE(frames.pictures(), 1);
    }

    // PREPARE as the user waits for it: the slicing run is under way before
    // the window paints the press; once the engine has ended, the window
    // paints no frames of its own until the result is ready, and the first
    // frame after it shows the small picture's toolpaths whole. The toolpath view, left at its
    // old size while the window changed size on the plate, takes the new one
    // while the engine runs, not when the result is shown.
    void prepareShowsItsResultInOneFrame()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        cube();
        installFake();
        slowFake = true;
        const QString usualGcode = fakeGcode;
        const auto restoreGcode = qScopeGuard([this, usualGcode] { fakeGcode = usualGcode; });
        // Made for the chosen printer, as the engine makes it.
        fakeGcode = QStringLiteral("; machine = ") + currentModelCode()
            + QStringLiteral("\nG1 Z0.2 F600\nG1 X10 Y10 E1\nG1 X20 Y10 E2\nG1 X20 Y20 E3\n"
                                   "G1 Z0.4\nG1 X10 Y20 E4\nG1 X10 Y10 E5\n");
        const QSize windowSize = w->size();
        const auto restoreSize = qScopeGuard([this, windowSize] { w->resize(windowSize); });
        w->resize(windowSize - QSize(60, 40));
        QTRY_COMPARE(w->size(), windowSize - QSize(60, 40));

        std::atomic<bool> engineEnded {false};
        SliceEngineCalls &c = sliceEngineCalls();
        const auto exportText = c.sliceExportMemory;
        c.sliceExportMemory = [&engineEnded, exportText](int *progress, QString &text, int kind) {
            const int result = exportText(progress, text, kind);
            engineEnded = true;
            return result;
        };
        bool clickReturned = false;
        int frames = 0, framesBeforeTheRun = 0, framesOnTheWay = 0, framesToTheResult = -1;
        const int shownBefore = w->glwVisualizer->shownToolpathPictures();
        bool shownWholeAtOnce = false;
        // Every composition of the window comes with a frame of each view on
        // the screen; the two are never shown together.
        const auto frameShown = [&] {
            ++frames;
            if (!w->sliceWorker && !engineEnded)
                ++framesBeforeTheRun;
            if (engineEnded && !w->sliceWorker && !clickReturned)
                ++framesOnTheWay;
            if (framesToTheResult < 0 && w->glwVisualizer->shownToolpathPictures() > shownBefore) {
                framesToTheResult = frames;
                shownWholeAtOnce = w->glwVisualizer->toolpathsComplete();
            }
        };
        int resizesWhileRunning = 0, resizesAfterTheEngine = 0;
        struct ResizeWatch : QObject
        {
            std::function<void()> seen;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Resize)
                    seen();
                return false;
            }
        } watch;
        watch.seen = [&] {
            if (w->sliceWorker)
                ++resizesWhileRunning;
            else if (engineEnded)
                ++resizesAfterTheEngine;
        };
        w->glwVisualizer->installEventFilter(&watch);
        const QMetaObject::Connection plateFrames =
            connect(w->objectPreview, &QOpenGLWidget::frameSwapped, this, frameShown);
        const QMetaObject::Connection previewFrames =
            connect(w->glwVisualizer, &QOpenGLWidget::frameSwapped, this, frameShown);
        const auto disconnectAll = qScopeGuard([&] {
            disconnect(plateFrames);
            disconnect(previewFrames);
            w->glwVisualizer->removeEventFilter(&watch);
        });

        w->btn_Export->click();
        clickReturned = true;
        const int framesInTheRun = frames;
        QVERIFY(w->isSliced);
        QTRY_VERIFY_WITH_TIMEOUT(framesToTheResult > 0, 20000);
        QCOMPARE(framesBeforeTheRun, 0);
        // The printer's status pass after the slice turns the event loop,
        // which may paint once while the pass runs; nothing else does.
        QVERIFY2(framesOnTheWay <= 1, qPrintable(QString::number(framesOnTheWay)));
        QCOMPARE(framesToTheResult - framesInTheRun, 1);
        QVERIFY(shownWholeAtOnce);
        QVERIFY(resizesWhileRunning >= 1);
        QCOMPARE(resizesAfterTheEngine, 0);
    }

    // After a real slice the information pages show the slice's settings
    // read from its header, in words and units: never a G-code comment, an
    // engine option line or a value another setting overwrote.
    void informationPagesShowTheSlicedSettings()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        usePrinter(QStringLiteral("ts1MW0C0"));
        cube();
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        auto headerValue = [](const QString &key) {
            for (const QString &line : GcodeTemporary.toStringList())
                if (line.startsWith(QStringLiteral("; ") + key + QStringLiteral(" = ")))
                    return line.mid(key.size() + 5).trimmed();
            return QString();
        };
        // The engine's own speed options ("keep_speed 1", "min_print_speed")
        // are no infill speed.
        QVERIFY2(w->lbl_InFillDefaultValue->text() != QLatin1String("1 mm/s"),
                 qPrintable(w->lbl_InFillDefaultValue->text()));
        const QString overlap = headerValue(QStringLiteral("infill_expand"));
        if (!overlap.isEmpty())
            QCOMPARE(w->lbl_InfillOverlapValue_Pro->text(), overlap + " mm");
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ °C$")).match(w->lbl_NozzleFirstLayerTemp->text()).hasMatch(),
                 qPrintable(w->lbl_NozzleFirstLayerTemp->text()));
        // No value on either page carries G-code or engine-option text.
        for (QWidget *page : {w->page_ObjectInfo, w->page_ObjectInfoPro}) {
            for (QLabel *label : page->findChildren<QLabel *>()) {
                if (!label->objectName().contains(QLatin1String("Value")))
                    continue;
                const QString text = label->text();
                QVERIFY2(!text.contains(QLatin1Char(';')) && !QRegularExpression(QStringLiteral("--[a-z]")).match(text).hasMatch(),
                         qPrintable(label->objectName() + ": " + text));
            }
        }
        w->tabSwitchWidget_Print->setCurrentIndex(0);
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/slice_information_pages.png"));
        w->page_ObjectInfoPro->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/slice_information_pro.png"));
    }

    // Preview colours the user picked in an earlier session come back: a
    // model opened and sliced after a restart shows them on the preview
    // panel's swatches and draws its tubes in them.
    void storedPreviewColoursColourTheSliceAfterARestart()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        {
            QSettings settings = voz::appSettings();
            settings.setValue(QStringLiteral("UserInfillColor"), QStringLiteral("10, 200, 30, 255"));
            settings.setValue(QStringLiteral("UserNozzle1Color"), QStringLiteral("200, 40, 120, 255"));
        }
        const auto forget = qScopeGuard([] {
            QSettings settings = voz::appSettings();
            settings.remove(QStringLiteral("UserInfillColor"));
            settings.remove(QStringLiteral("UserNozzle1Color"));
        });
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("ts1MW0C0")));
        clearPlate(*w);
        QTemporaryDir folder;
        openModel(writeCube20(folder.path()));
        QCOMPARE(int(w->objectPreview->container().expandedObjects().size()), 1);
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        GcodeAdvancedView *panel = w->widget_AdvancedGcodeView_GL;
        QVERIFY(panel->isVisible());
        // The swatches take their colours when the panel paints.
        QTRY_COMPARE(panel->form()->pb_Infill->styleSheet(),
                     QStringLiteral("background-color: #0ac81e; border-style:none;"));
        QTRY_COMPARE(panel->form()->pb_Nozzle1->styleSheet(),
                     QStringLiteral("background-color: #c82878; border-style:none;"));
        QCOMPARE(gcodeTypeColor(0, GCode_Infill), QVector4D(10 / 255.f, 200 / 255.f, 30 / 255.f, 1));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/slice_stored_preview_colours.png"));
    }

    // A professional model's slice starts with the engine's M108 line, as the
    // job record hands it to the engine.
    void professionalSliceStartsWithM108()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("ts1JPXA0")));
        clearPlate(*w);
        QTemporaryDir folder;
        openModel(writeCube20(folder.path()));
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        QVERIFY(notices.isEmpty());
        const QStringList gcode = GcodeTemporary.toStringList();
        const int firstLayer = gcode.indexOf(QRegularExpression(QStringLiteral("^;LAYER_CHANGE")));
        QVERIFY(firstLayer > 0);
        QVERIFY2(gcode.mid(0, firstLayer).contains(QStringLiteral("M108")), qPrintable(gcode.mid(0, 60).join('\n')));
        QFile record(dataFolder + QStringLiteral("/slicePara.txt"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(record.readAll()).object().value(QStringLiteral("OF_M108")).toString(),
                 QStringLiteral("M108\n"));
    }

    // cube20 opened through the open command lands in the middle of the
    // plate, a second one beside it; moved through the move page, on either
    // nozzle, the slice prints each cube where the plate shows it and the
    // preview draws it there.
    void openedCubesPrintWhereThePlateShowsThem_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("cubes");
        QTest::addColumn<QPointF>("moveTo");   // of the last cube; NaN: where it landed
        QTest::addColumn<int>("nozzle");       // of the last cube
        const double stay = qQNaN();
        QTest::newRow("one cube where it landed") << "ts1MW0A0" << 1 << QPointF(stay, stay) << 0;
        QTest::newRow("moved to X -40") << "ts1MW0A0" << 1 << QPointF(-40, stay) << 0;
        QTest::newRow("moved to X 30, Y -25") << "ts1MW0A0" << 1 << QPointF(30, -25) << 0;
        QTest::newRow("two cubes, the second moved to Y 40") << "ts1MW0A0" << 2 << QPointF(stay, 40) << 0;
        QTest::newRow("two nozzles, the second cube on nozzle 2") << "zu1DA3V0" << 2 << QPointF(stay, stay) << 1;
        QTest::newRow("two nozzles, one cube on nozzle 2 at X 50") << "zu1DA3V0" << 1 << QPointF(50, stay) << 1;
    }

    void openedCubesPrintWhereThePlateShowsThem()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QFETCH(QString, model);
        QFETCH(int, cubes);
        QFETCH(QPointF, moveTo);
        QFETCH(int, nozzle);
        usePrinter(model);
        if (w->raftEnabled)
            w->btn_RaftEnable->click();
        if (w->brimEnabled)
            w->btn_BrimEnable->click();
        clearPlate(*w);
        QTemporaryDir folder;
        const QString cube20 = writeCube20(folder.path());
        QVERIFY(!cube20.isEmpty());
        QVERIFY(w->autoPosition);
        for (int i = 0; i < cubes; ++i)
            openModel(cube20);
        const std::vector<Shape *> objects = w->objectPreview->container().expandedObjects();
        QCOMPARE(int(objects.size()), cubes);
        QList<QRectF> boxes = plateBoxes(objects);
        // One cube lands in the middle; two stand side by side.
        if (cubes == 1)
            QVERIFY2(qAbs(boxes[0].center().x()) < 0.01 && qAbs(boxes[0].center().y()) < 0.01,
                     qPrintable(QStringLiteral("landed at %1, %2").arg(boxes[0].center().x()).arg(boxes[0].center().y())));
        for (int i = 1; i < boxes.size(); ++i)
            QVERIFY2(!boxes[i].intersects(boxes[0]), "the second cube landed inside the first");

        Shape *last = objects.back();
        clickObject(last);
        QVERIFY(last->isSelected());
        w->btn_move->click();
        if (!qIsNaN(moveTo.x()))
            typeInto(w->widget_MoveX_Slider, QString::number(moveTo.x()));
        if (!qIsNaN(moveTo.y()))
            typeInto(w->widget_MoveY_Slider, QString::number(moveTo.y()));
        if (!qIsNaN(moveTo.x()))
            QCOMPARE(double(last->position().x()), moveTo.x());
        if (nozzle == 1)
            w->objectPreview->objSelectNozzle2();
        QCOMPARE(last->nozzleIndex, nozzle);
        w->objectPreview->deselectAll();

        boxes = plateBoxes(objects);
        prepareTwoNozzlePrint();
        if (QTest::currentTestFailed())
            return;

        // G-code point (x, y) prints at plate point (hw - x, hd - y), the
        // middle of the bed the slice was made for: two-nozzle prints use the
        // narrower bed both nozzles reach, centred on (145, 135).
        const QSizeF bed = bedOf(GcodeTemporary.toStringList());
        QVERIFY(!bed.isEmpty());
        const double hw = bed.width() / 2, hd = bed.height() / 2;
        const Extrusions printed = extrusionsOf(GcodeTemporary.toStringList());
        QVERIFY(!printed.object.isEmpty());
        QVERIFY2(printed.all.left() >= 0 && printed.all.top() >= 0 && printed.all.right() <= 2 * hw
                     && printed.all.bottom() <= 2 * hd,
                 "the print leaves the bed");
        const double slack = 0.1;
        // The preview shows this slice, and draws each point where it prints.
        QCOMPARE(w->showObject->currentIndex(), 1);
        QVERIFY(!w->gcodeDrawers.isEmpty());
        const QMatrix4x4 drawn = w->glwVisualizer->gcodeModelTransform();
        QVector<QRectF> reached(boxes.size());
        for (const QPointF &g : printed.object) {
            const QPointF onPlate(hw - g.x(), hd - g.y());
            const QPointF shown = drawn.map(QVector3D(float(g.x()), float(g.y()), 0)).toPointF();
            QVERIFY2(qAbs(shown.x() - onPlate.x()) < 0.01 && qAbs(shown.y() - onPlate.y()) < 0.01,
                     qPrintable(QStringLiteral("printed at plate %1, %2, drawn at %3, %4")
                                    .arg(onPlate.x()).arg(onPlate.y()).arg(shown.x()).arg(shown.y())));
            int in = -1;
            for (int i = 0; i < boxes.size() && in < 0; ++i)
                if (boxes[i].adjusted(-slack, -slack, slack, slack).contains(onPlate))
                    in = i;
            QVERIFY2(in >= 0, qPrintable(QStringLiteral("printed at plate %1, %2, outside every cube")
                                             .arg(onPlate.x()).arg(onPlate.y())));
            reached[in] |= QRectF(onPlate, QSizeF(1e-6, 1e-6));
        }
        for (int i = 0; i < boxes.size(); ++i) {
            const QRectF grown = boxes[i].adjusted(1.2, 1.2, -1.2, -1.2);
            QVERIFY2(reached[i].contains(grown),
                     qPrintable(QStringLiteral("cube %1 printed only over %2..%3, %4..%5")
                                    .arg(i).arg(reached[i].left()).arg(reached[i].right())
                                    .arg(reached[i].top()).arg(reached[i].bottom())));
        }
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/placement_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
        w->btn_Cancel->click();
    }

    // Right click on the selected object and a choice from its menu, as the
    // user picks the object's nozzle. False when the menu did not offer it.
    bool chooseFromObjectMenu(Shape *shape, const QString &entry)
    {
        clickObject(shape);
        if (!shape->isSelected())
            return false;
        openGLWidget *view = w->objectPreview;
        bool chosen = false;
        view->setMenuRunner([&chosen, entry](QMenu &menu, const QPoint &) {
            for (QAction *action : menu.actions())
                if (action->text() == entry && action->isEnabled()) {
                    action->trigger();
                    chosen = true;
                }
        });
        shape->updateBoundingBox();
        const ShapeBounds box = shape->bounds();
        const QVector3D top((box.minCorner().x() + box.maxCorner().x()) / 2,
                            (box.minCorner().y() + box.maxCorner().y()) / 2, box.maxCorner().z());
        const QVector4D clip = view->projectionMatrix() * view->viewMatrix() * QVector4D(top, 1);
        const QVector3D ndc = clip.toVector3D() / clip.w();
        const QPoint at(int((ndc.x() * 0.5f + 0.5f) * view->width()),
                        int(view->height() - (ndc.y() * 0.5f + 0.5f) * view->height()));
        QApplication::setActiveWindow(w);
        view->setFocus();
        if (!QTest::qWaitFor([view] { return view->hasFocus(); }))
            return false;
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
        view->setMenuRunner(nullptr);
        view->deselectAll();
        return chosen;
    }

    // Right click on an empty part of the plate and a choice from its menu.
    // False when the menu did not offer it.
    bool chooseFromPlateMenu(const QString &entry)
    {
        openGLWidget *view = w->objectPreview;
        bool chosen = false;
        view->setMenuRunner([&chosen, entry](QMenu &menu, const QPoint &) {
            for (QAction *action : menu.actions())
                if (action->text() == entry && action->isEnabled()) {
                    action->trigger();
                    chosen = true;
                }
        });
        // The near edge of the view: plate, never an object.
        const QPoint at(view->width() / 2, view->height() - 20);
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
        view->setMenuRunner(nullptr);
        return chosen;
    }

    // The nozzle switch of the object's row in the object list, clicked.
    // False when the list shows no switch for it.
    bool switchNozzleInObjectList(Shape *shape)
    {
        QListWidget *list = w->objectList->listWidget_objectList;
        object_list_item *row = nullptr;
        const bool listed = QTest::qWaitFor([&] {
            for (int i = 0; i < list->count() && !row; ++i) {
                auto *item = static_cast<object_list_item *>(list->itemWidget(list->item(i)));
                if (item && item->key() == QString::number(shape->id()))
                    row = item;
            }
            return row != nullptr;
        });
        if (!listed || !row->btn_extruderSwitch->isVisible() || !row->btn_extruderSwitch->isEnabled())
            return false;
        QTest::mouseClick(row->btn_extruderSwitch, Qt::LeftButton);
        w->objectPreview->deselectAll();
        return true;
    }

    // A two-nozzle printer chosen in the picker, cubes opened, a printing
    // mode pressed and nozzles picked with the objects' controls: PREPARE prints
    // each cube inside its own box with its nozzle's tool, and the header
    // names the nozzles, their heating and their filament as printed.
    void twoNozzlePrintsPutEachObjectOnItsNozzle_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("mode");           // printing-mode button; 0: none
        QTest::addColumn<QList<int>>("toNozzle2");   // cubes put on nozzle 2 with their control
        QTest::addColumn<QList<int>>("nozzles");     // of each cube, 0 or 1, when PREPARE is pressed
        // zu1DA3V0 takes the nozzle in the object list, the large models in
        // the object's menu.
        QTest::newRow("zu1DA3V0, the second cube on nozzle 2") << "zu1DA3V0" << 0 << QList<int>{1} << QList<int>{0, 1};
        QTest::newRow("zu1DA3V0, one cube on nozzle 2") << "zu1DA3V0" << 0 << QList<int>{0} << QList<int>{1};
        QTest::newRow("de1ZE1Z0 mode 3, the second cube on nozzle 2") << "de1ZE1Z0" << 3 << QList<int>{1}
                                                                     << QList<int>{0, 1};
        QTest::newRow("vo1VE7D0 mode 3, the first cube on nozzle 2") << "vo1VE7D0" << 3 << QList<int>{0}
                                                                    << QList<int>{1, 0};
        QTest::newRow("vo1VE7D0 mode 2, nozzle 2 only") << "vo1VE7D0" << 2 << QList<int>{} << QList<int>{1};
    }

    void twoNozzlePrintsPutEachObjectOnItsNozzle()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QFETCH(QString, model);
        QFETCH(int, mode);
        QFETCH(QList<int>, toNozzle2);
        QFETCH(QList<int>, nozzles);
        QVERIFY(choosePrinterInPicker(*w, model));
        // The model's own settings, whatever earlier cases left in the panel.
        w->initialDefault();
        w->BasicMode->click();
        clearPlate(*w);
        QTemporaryDir folder;
        const QString cube20 = writeCube20(folder.path());
        for (int i = 0; i < nozzles.size(); ++i)
            openModel(cube20);
        const std::vector<Shape *> objects = w->objectPreview->container().expandedObjects();
        QCOMPARE(int(objects.size()), nozzles.size());
        if (mode == 2)
            w->btn_mode2->click();
        else if (mode == 3)
            w->btn_mode3->click();
        for (int cube : toNozzle2) {
            if (model == QLatin1String("zu1DA3V0"))
                QVERIFY2(switchNozzleInObjectList(objects.at(size_t(cube))), "the object list offers no nozzle switch");
            else
                QVERIFY2(chooseFromObjectMenu(objects.at(size_t(cube)), QStringLiteral("&Extruder 2(Right)")),
                         "the object's menu offers no second nozzle");
        }
        for (size_t i = 0; i < objects.size(); ++i)
            QCOMPARE(objects[i]->nozzleIndex, nozzles.at(int(i)));
        // No brim, raft or supports: the objects' own extrusions only.
        for (auto toggle : {std::make_pair(&RedEzuzaru::brimEnabled, w->btn_BrimEnable),
                            std::make_pair(&RedEzuzaru::raftEnabled, w->btn_RaftEnable),
                            std::make_pair(&RedEzuzaru::supportsEnabled, w->btn_SupportsEnable)})
            if (w->*toggle.first)
                toggle.second->click();
        // The finest layers offered: the line widths earlier cases left suit them.
        w->cbb_LayerHeight->setCurrentIndex(0);
        QList<QRectF> boxes = plateBoxes(objects);

        prepareTwoNozzlePrint();
        if (QTest::currentTestFailed())
            return;
        QFile recordFile(dataFolder + QStringLiteral("/slicePara.txt"));
        QVERIFY(recordFile.open(QIODevice::ReadOnly));
        const QJsonObject record = QJsonDocument::fromJson(recordFile.readAll()).object();
        const QStringList centre = record.value(QStringLiteral("PrintCenter")).toString().split(QLatin1Char(','));
        QCOMPARE(centre.size(), 2);
        const QStringList gcode = GcodeTemporary.toStringList();

        // G-code (x, y) prints at plate (cx - x, cy - y).
        const QMap<int, QRectF> printed = extrusionsOf(gcode).objectByTool;
        const bool bothNozzles = nozzles.contains(0) && nozzles.contains(1);
        QCOMPARE(printed.keys(), (bothNozzles ? QList<int>{0, 1} : QList<int>{nozzles.first()}));
        for (int i = 0; i < boxes.size(); ++i) {
            const QRectF g = printed.value(nozzles.at(i));
            const QRectF onPlate(QPointF(centre[0].toDouble() - g.right(), centre[1].toDouble() - g.bottom()),
                                 QPointF(centre[0].toDouble() - g.left(), centre[1].toDouble() - g.top()));
            const QString where = QStringLiteral("cube %1 with T%2 printed over %3..%4, %5..%6 of %7..%8, %9..%10")
                                      .arg(i).arg(nozzles.at(i)).arg(onPlate.left()).arg(onPlate.right())
                                      .arg(onPlate.top()).arg(onPlate.bottom()).arg(boxes[i].left())
                                      .arg(boxes[i].right()).arg(boxes[i].top()).arg(boxes[i].bottom());
            QVERIFY2(boxes[i].adjusted(-0.1, -0.1, 0.1, 0.1).contains(onPlate), qPrintable(where));
            QVERIFY2(onPlate.contains(boxes[i].adjusted(1.2, 1.2, -1.2, -1.2)), qPrintable(where));
        }

        // The header: the nozzles the host named, the heating of the nozzles
        // that print, and each nozzle's filament.
        const int firstMove = gcode.indexOf(QRegularExpression(QStringLiteral("G1 X.*")));
        QVERIFY(firstMove > 0);
        const QStringList header = gcode.mid(0, firstMove);
        QVERIFY(header.contains(QStringLiteral("; materialid = ") + record.value(QStringLiteral("MaterialID")).toString()));
        const QString firstLayer2 = record.value(QStringLiteral("NozzleFirst_layer_temperature2")).toString();
        QVERIFY2(firstLayer2.toInt() > 0, "nozzle 2 left cold");
        QVERIFY2(header.contains(QStringLiteral("M109 S%1 T1").arg(firstLayer2)), qPrintable(header.filter("M109").join('|')));
        QCOMPARE(!header.filter(QRegularExpression(QStringLiteral("M109 .*T0"))).isEmpty(), bothNozzles);
        const QStringList filament = header.filter(QRegularExpression(QStringLiteral("^; extruder_filament = ")));
        QCOMPARE(filament.size(), 1);
        const QStringList perNozzle = filament.first().section(QLatin1Char('='), 1).trimmed().split(QLatin1Char(':'));
        QCOMPARE(perNozzle.size(), 2);
        QCOMPARE(perNozzle[0].toDouble() > 0, bothNozzles);
        QVERIFY(perNozzle[1].toDouble() > 0);
        QCOMPARE(w->usedNozzles, bothNozzles ? 0 : 2);
        // The page before printing gives nozzle 2's filament of this print.
        QVERIFY(w->lbl_UseCartridge2Value->isVisible());
        QVERIFY2(qAbs(w->lbl_UseCartridge2Value->text().chopped(1).toDouble() - perNozzle[1].toDouble() / 1000) < 0.001,
                 qPrintable(w->lbl_UseCartridge2Value->text()));
        // The preview coloured by nozzle, as the user checks the result.
        QTest::mouseClick(w->widget_AdvancedGcodeView_GL->form()->rb_Nozzle, Qt::LeftButton);
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/two_nozzles_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
        w->btn_Cancel->click();
    }

    // A multi-object AMF opened as a group and a cube beside it on the
    // two-nozzle printer, the nozzles picked in the object list: PREPARE
    // prints every member of the group with the group's nozzle and its
    // settings (only nozzle 2 gets infill), and the cube with its own.
    void groupMembersPrintWithTheirGroupsNozzle_data()
    {
        QTest::addColumn<int>("groupNozzle");
        QTest::addColumn<int>("cubeNozzle");
        QTest::newRow("group on nozzle 1, cube on nozzle 2") << 0 << 1;
        QTest::newRow("group on nozzle 2, cube on nozzle 1") << 1 << 0;
        QTest::newRow("group and cube on nozzle 1") << 0 << 0;
    }

    void groupMembersPrintWithTheirGroupsNozzle()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QFETCH(int, groupNozzle);
        QFETCH(int, cubeNozzle);
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("zu1DA3V0")));
        // The advanced form, where each nozzle's infill is a number.
        chooseSlicingMode(false);
        const auto basicAgain = qScopeGuard([this] { chooseSlicingMode(true); });
        clearPlate(*w);
        QTemporaryDir folder;
        openModel(writeCubesAmf(folder.path(), {QVector3D(0, 0, 0), QVector3D(35, 0, 0)}));
        openModel(writeCube20(folder.path()));
        const std::vector<Shape *> objects = w->objectPreview->container().expandedObjects();
        QCOMPARE(int(objects.size()), 2);
        Shape *group = objects[0];
        Shape *cube = objects[1];
        QVERIFY(group->isUserGroup());
        QCOMPARE(int(group->leafShapes().size()), 2);
        for (const auto &[shape, nozzle] : {std::make_pair(group, groupNozzle), std::make_pair(cube, cubeNozzle)})
            if (nozzle == 1)
                QVERIFY2(switchNozzleInObjectList(shape), "the object list offers no nozzle switch");
        QCOMPARE(group->nozzleIndex, groupNozzle);
        QCOMPARE(cube->nozzleIndex, cubeNozzle);
        for (auto toggle : {std::make_pair(&RedEzuzaru::brimEnabled, w->btn_BrimEnable),
                            std::make_pair(&RedEzuzaru::raftEnabled, w->btn_RaftEnable),
                            std::make_pair(&RedEzuzaru::supportsEnabled, w->btn_SupportsEnable)})
            if (w->*toggle.first)
                toggle.second->click();
        // Each nozzle's own infill: none on nozzle 1, some on nozzle 2.
        w->lne_InfillDensity->setValue(0);
        w->lne_InfillDensity2->setValue(20);

        // Each object as the plate shows it, with the nozzle it must print
        // with: the group's members at the ends of the group's box, as the
        // file lays them out.
        struct Printed { QRectF box; int nozzle; QSet<int> tools; bool infill = false; };
        const QRectF groupBox = plateBoxes({group}).first();
        QCOMPARE(groupBox.size(), QSizeF(55, 20));
        QVector<Printed> meshes = {{QRectF(groupBox.topLeft(), QSizeF(20, 20)), groupNozzle, {}},
                                         {QRectF(groupBox.topRight() - QPointF(20, 0), QSizeF(20, 20)), groupNozzle, {}},
                                         {plateBoxes({cube}).first(), cubeNozzle, {}}};
        for (int i = 0; i < meshes.size(); ++i)
            for (int j = i + 1; j < meshes.size(); ++j)
                QVERIFY2(!meshes[i].box.intersects(meshes[j].box), "two objects overlap on the plate");

        prepareTwoNozzlePrint();
        if (QTest::currentTestFailed())
            return;
        QFile recordFile(dataFolder + QStringLiteral("/slicePara.txt"));
        QVERIFY(recordFile.open(QIODevice::ReadOnly));
        const QJsonObject record = QJsonDocument::fromJson(recordFile.readAll()).object();
        const QStringList centre = record.value(QStringLiteral("PrintCenter")).toString().split(QLatin1Char(','));
        QCOMPARE(centre.size(), 2);

        // G-code (x, y) prints at plate (cx - x, cy - y).
        const Extrusions printed = extrusionsOf(GcodeTemporary.toStringList());
        QVERIFY(!printed.object.isEmpty());
        for (int k = 0; k < printed.object.size(); ++k) {
            const QPointF onPlate(centre[0].toDouble() - printed.object[k].x(),
                                  centre[1].toDouble() - printed.object[k].y());
            int in = -1;
            for (int i = 0; i < meshes.size() && in < 0; ++i)
                if (meshes[i].box.adjusted(-0.1, -0.1, 0.1, 0.1).contains(onPlate))
                    in = i;
            QVERIFY2(in >= 0, qPrintable(QStringLiteral("printed at plate %1, %2, outside every object")
                                             .arg(onPlate.x()).arg(onPlate.y())));
            meshes[in].tools.insert(printed.objectTools[k]);
            meshes[in].infill |= printed.objectTypes[k] == QLatin1String("Internal infill");
        }
        for (int i = 0; i < meshes.size(); ++i) {
            QList<int> tools = meshes[i].tools.values();
            std::sort(tools.begin(), tools.end());
            QStringList words;
            for (int tool : tools)
                words << QStringLiteral("T%1").arg(tool);
            QVERIFY2(tools == QList<int>{meshes[i].nozzle} && meshes[i].infill == (meshes[i].nozzle == 1),
                     qPrintable(QStringLiteral("object %1 of nozzle %2 printed with %3, %4 infill")
                                    .arg(i).arg(meshes[i].nozzle + 1).arg(words.join(QStringLiteral(", ")))
                                    .arg(meshes[i].infill ? QStringLiteral("with") : QStringLiteral("without"))));
        }
        // The page before printing names the nozzles that print.
        const bool bothNozzles = groupNozzle != cubeNozzle;
        QCOMPARE(w->usedNozzles, bothNozzles ? 0 : groupNozzle == 0 ? 1 : 2);
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/group_nozzles_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
        w->btn_Cancel->click();
    }

    // Synchronous printing on the large two-module printer: each head
    // slices its own objects, and a group (a multi-object AMF) goes whole to
    // the head it is on, the cube to the other.
    void synchronousPrintGivesAGroupToItsHead()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("de1ZE1Z0")));
        w->initialDefault();
        w->BasicMode->click();
        clearPlate(*w);
        QTemporaryDir folder;
        openModel(writeCubesAmf(folder.path(), {QVector3D(0, 0, 0), QVector3D(35, 0, 0)}));
        openModel(writeCube20(folder.path()));
        const std::vector<Shape *> objects = w->objectPreview->container().expandedObjects();
        QCOMPARE(int(objects.size()), 2);
        QVERIFY(objects[0]->isUserGroup());
        w->btn_mode4->click();
        QVERIFY(chooseFromObjectMenu(objects.at(1), QStringLiteral("&Extruder 2(Right)")));
        // Each head's objects into its part of the plate.
        QVERIFY(chooseFromPlateMenu(QStringLiteral("&Auto Placement")));
        QVERIFY(w->btn_Export->isEnabled());

        w->btn_Export->click();
        QVERIFY2(notices.isEmpty(), qPrintable(QString::number(notices.value(0))));
        QVERIFY(w->isSliced);
        // Head 1 prints the whole group (two cubes 15 mm apart), head 2 the cube.
        QRectF head1, head2;
        for (const QPointF &p : extrusionsOf(GcodeTemporary.toStringList()).object)
            head1 |= QRectF(p, QSizeF(1e-6, 1e-6));
        for (const QPointF &p : extrusionsOf(GcodeTemporary2.toStringList()).object)
            head2 |= QRectF(p, QSizeF(1e-6, 1e-6));
        const auto about = [](const QRectF &printed, const QSizeF &size) {
            return qAbs(printed.width() - size.width()) < 1.2 && qAbs(printed.height() - size.height()) < 1.2;
        };
        QVERIFY2(about(head1, QSizeF(55, 20)), qPrintable(QStringLiteral("head 1 printed %1 x %2")
                                                              .arg(head1.width()).arg(head1.height())));
        QVERIFY2(about(head2, QSizeF(20, 20)), qPrintable(QStringLiteral("head 2 printed %1 x %2")
                                                              .arg(head2.width()).arg(head2.height())));
        w->btn_Cancel->click();
    }

    // Mode 3 of the large two-module printer, chosen after another printer
    // and with no material picked since: the slice-parameter files name both
    // nozzles' diameters as the nozzle page shows them, and so does the
    // G-code, whether the panel is in its basic or its advanced form.
    void modeThreeNamesBothNozzleDiameters_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("basic");
        QTest::newRow("after a one-nozzle printer, advanced") << "ts1MW0A0" << false;
        QTest::newRow("after the other two-module printer, basic") << "vo1VE7D0" << true;
    }

    void modeThreeNamesBothNozzleDiameters()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QFETCH(QString, before);
        QFETCH(bool, basic);
        QVERIFY(choosePrinterInPicker(*w, before));
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("de1ZE1Z0")));
        chooseSlicingMode(basic);
        // Later tests take the basic form a first user has.
        const auto basicAgain = qScopeGuard([this] { chooseSlicingMode(true); });
        QCOMPARE(w->basicMode, basic);
        clearPlate(*w);
        QTemporaryDir folder;
        const QString cube20 = writeCube20(folder.path());
        openModel(cube20);
        openModel(cube20);
        const std::vector<Shape *> objects = w->objectPreview->container().expandedObjects();
        QCOMPARE(int(objects.size()), 2);
        w->btn_mode3->click();
        QVERIFY(chooseFromObjectMenu(objects.at(1), QStringLiteral("&Extruder 2(Right)")));
        // The nozzle page shows both diameters.
        QTest::mouseClick(w->btn_NozzleSetting, Qt::LeftButton);
        QVERIFY(w->cbb_nozzelDiameter2->isVisible());
        QCOMPARE(w->cbb_nozzelDiameter->currentText(), QStringLiteral("0.4"));
        QCOMPARE(w->cbb_nozzelDiameter2->currentText(), QStringLiteral("0.4"));
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/nozzle_page_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));

        prepareTwoNozzlePrint();
        if (QTest::currentTestFailed())
            return;
        auto recordValue = [](const QString &file, const char *key) {
            QFile record(dataFolder + QLatin1Char('/') + file);
            if (!record.open(QIODevice::ReadOnly))
                return QStringLiteral("(no %1)").arg(file);
            return QJsonDocument::fromJson(record.readAll()).object().value(QLatin1String(key)).toString();
        };
        QCOMPARE(recordValue(QStringLiteral("slicePara.txt"), "NozzleDiameter"), QStringLiteral("0.4,0.4"));
        QCOMPARE(recordValue(QStringLiteral("slicePara2.txt"), "NozzleDiameter"), QStringLiteral("0.4"));
        const QStringList gcode = GcodeTemporary.toStringList();
        QVERIFY2(gcode.contains(QStringLiteral("; nozzle_diameter = 0.4,0.4")),
                 qPrintable(gcode.filter(QStringLiteral("nozzle_diameter")).join('|')));
        w->btn_Cancel->click();
    }

    // Layer heights and line widths the panel offers always slice, even
    // where the lines are narrower than the layers: the large two-module
    // printer's basic form with a material picked and the Normal print type
    // (0.4 mm layers, the material's 0.35 mm shell lines), and the advanced
    // form with the tallest layers and the narrowest lines. The slice keeps
    // the chosen layer height.
    void offeredLayersAndLineWidthsSlice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<QString>("material");    // picked for nozzle 1; empty: the panel's
        QTest::addColumn<double>("layer");        // typed into the advanced form; 0: none
        QTest::addColumn<double>("lineWidth");    // every line width of the advanced form; 0: none
        QTest::newRow("de1ZE1Z0 basic, PLA, Normal") << "de1ZE1Z0" << true << "PLA" << 0.0 << 0.0;
        QTest::newRow("ts1MW0A0 advanced, 0.4 mm layers, 0.2 mm lines") << "ts1MW0A0" << false << "" << 0.4 << 0.2;
    }

    void offeredLayersAndLineWidthsSlice()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QFETCH(QString, model);
        QFETCH(bool, basic);
        QFETCH(QString, material);
        QFETCH(double, layer);
        QFETCH(double, lineWidth);
        QVERIFY(choosePrinterInPicker(*w, model));
        chooseSlicingMode(basic);
        // Later tests take the basic form a first user has.
        const auto basicAgain = qScopeGuard([this] { chooseSlicingMode(true); });
        QCOMPARE(w->basicMode, basic);
        if (!material.isEmpty()) {
            QVERIFY(w->cbb_materialProfile1->findText(material) >= 0);
            w->cbb_materialProfile1->setCurrentText(material);
        }
        if (basic) {
            // The finer print type tried, then Normal settled on.
            w->cbb_PrintType1->setCurrentIndex(2);
            w->cbb_PrintType1->setCurrentIndex(1);
            QCOMPARE(w->cbb_PrintType1->currentText(), QStringLiteral("Normal"));
        } else {
            w->lne_LayerHeight->setValue(layer);
            w->lne_FirstLayerHeight->setValue(w->lne_FirstLayerHeight->maximum());
            for (QDoubleSpinBox *width : {w->lne_infillLineWidth, w->lne_shellLineWidth, w->lne_topBottomLineWidth})
                width->setValue(lineWidth);
            w->lne_initialLineWidthRatio->setValue(w->lne_initialLineWidthRatio->minimum());
        }
        // No raft: the cube's own layers only.
        if (w->raftEnabled)
            w->btn_RaftEnable->click();
        QVERIFY(!w->raftEnabled);
        clearPlate(*w);
        QTemporaryDir folder;
        openModel(writeCube20(folder.path()));

        noticeAnswer = 1;  // the two-nozzle printer's material question is answered YES
        w->btn_Export->click();
        notices.removeAll(11);
        QVERIFY2(notices.isEmpty(), qPrintable(QString::number(notices.value(0))));
        QVERIFY(w->isSliced);
        QFile recordFile(dataFolder + QStringLiteral("/slicePara.txt"));
        QVERIFY(recordFile.open(QIODevice::ReadOnly));
        const QJsonObject record = QJsonDocument::fromJson(recordFile.readAll()).object();
        const double layerHeight = record.value(QStringLiteral("LayerHeight")).toString().toDouble();
        const double firstLayer = record.value(QStringLiteral("FirstLayerHeight")).toString().toDouble();
        QCOMPARE(layerHeight, 0.4);
        // Lines narrower than the layer were what the panel wrote.
        QVERIFY(record.value(QStringLiteral("PerimeterExtrusionWidth")).toString().toDouble() < layerHeight);
        QVERIFY(firstLayer > 0);
        const int layers = 1 + qRound((20 - firstLayer) / layerHeight);
        QVERIFY2(qAbs(w->lastLayerCount - layers) <= 1, qPrintable(QString::number(w->lastLayerCount)));
        w->btn_Cancel->click();
    }

    // BACK from the preview shows the models lit, in their colour, not
    // black: an opened model and a plain mesh built by the view itself.
    void backDrawsTheModelInItsColour()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        clearPlate(*w);
        QTemporaryDir folder;
        openModel(writeCube20(folder.path()));
        QVERIFY(placeBox(*w, QVector3D(20, 20, 20), QPointF(-40, 0)));
        installFake();
        openGLWidget *view = w->objectPreview;
        const std::vector<Shape *> shapes = view->container().expandedObjects();
        QCOMPARE(int(shapes.size()), 2);
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        // The colours the view's framebuffer holds at the middle of each
        // object's top, just inside it.
        auto modelPixels = [&](const QString &name) {
            const QImage frame = view->grabFramebuffer();
            frame.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/back_model_%1.png").arg(name));
            QList<QColor> colours;
            for (Shape *shape : shapes) {
                shape->updateBoundingBox();
                const QVector3D top((shape->bounds().minCorner() + shape->bounds().maxCorner()).toVector2D() / 2,
                                    shape->bounds().maxCorner().z());
                const QVector4D clip = view->projectionMatrix() * view->viewMatrix() * QVector4D(top, 1);
                const QVector3D ndc = clip.toVector3D() / clip.w();
                const QPoint at(int((ndc.x() * 0.5f + 0.5f) * frame.width()),
                                int(frame.height() - (ndc.y() * 0.5f + 0.5f) * frame.height()) + 3);
                colours << frame.pixelColor(at);
            }
            return colours;
        };
        const QList<QColor> before = modelPixels(QStringLiteral("before"));
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        w->btn_Cancel->click();
        QCoreApplication::processEvents();
        const QList<QColor> after = modelPixels(QStringLiteral("after"));
        for (int i = 0; i < after.size(); ++i) {
            const QString seen = QStringLiteral("object %1 drawn %2 after BACK, %3 before")
                                     .arg(i)
                                     .arg(after.at(i).name(), before.at(i).name());
            QVERIFY2(after.at(i).value() > 60, qPrintable(seen));
            QVERIFY2(qAbs(after.at(i).value() - before.at(i).value()) < 40, qPrintable(seen));
        }
    }

    // A colour slice shown as its colour model through the preview panel's
    // toggle, then BACK: the plate's own objects come back, and the window
    // hears that the plate's objects were replaced.
    void backFromTheColourViewPutsThePlateBack()
    {
        usePrinter(QStringLiteral("ts1MWCA0"));
        QVERIFY(setColourSwitch(*w, true));
        cube();
        installFake();
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        QPushButton *toggle = w->widget_AdvancedGcodeView_GL->form()->pb_ColorModeSwitch;
        QVERIFY(toggle->isVisible());
        toggle->click();
        QCOMPARE(w->showObject->currentIndex(), 0);
        QVERIFY(w->btn_Cancel->isEnabled());
        openGLWidget *view = w->objectPreview;
        int emptied = 0;
        const QMetaObject::Connection noted =
            connect(view, &openGLWidget::transferObject, this, [&emptied](Shape *shown) { emptied += !shown; });
        QSignalSpy changed(view, &openGLWidget::Signal_ToChangeUIObjectInfo);
        w->btn_Cancel->click();
        disconnect(noted);
        QVERIFY(!w->isSliced);
        QVERIFY(!changed.isEmpty());
        QVERIFY(emptied > 0);
        QCOMPARE(int(view->container().expandedObjects().size()), 1);
        QVERIFY(setColourSwitch(*w, false));
    }

    // The 3D view's mode switcher beside the object list after each of two
    // PREPAREs, the list collapsed: back in the 3D view through the preview's
    // x-ray button after the window was resized during the preview, or the
    // list expanded or collapsed in a colour print's model view. Each time
    // the switcher stands flush against the list, as after the first.
    void switcherStandsFlushToTheListAfterEveryPrepare_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("x-ray after a resize") << "x-ray";
        QTest::newRow("list changed in the colour view") << "colour view";
    }

    void switcherStandsFlushToTheListAfterEveryPrepare()
    {
        QFETCH(QString, road);
        const bool colourView = road == QLatin1String("colour view");
        usePrinter(colourView ? QStringLiteral("ts1MWCA0") : QStringLiteral("ts1MW0A0"));
        if (colourView)
            QVERIFY(setColourSwitch(*w, true));
        cube();
        installFake();
        QWidget *collapse = w->objectList->findChild<QWidget *>(QStringLiteral("btn_collapased"));
        QWidget *expand = w->objectList->findChild<QWidget *>(QStringLiteral("btn_expand"));
        QVERIFY(collapse && expand);
        const QSize size = w->size();
        const auto restore = qScopeGuard([&] {
            if (w->isSliced)
                w->btn_Cancel->click();
            if (expand->isVisible())
                QTest::mouseClick(expand, Qt::LeftButton);
            w->resize(size);
            if (colourView)
                setColourSwitch(*w, false);
        });
        if (collapse->isVisible())
            QTest::mouseClick(collapse, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(expand->isVisible());
        const auto gap = [this] {
            QCoreApplication::processEvents();
            const int switcherRight =
                w->widget_PreviewAllMode_STL->mapTo(w, QPoint(w->widget_PreviewAllMode_STL->width(), 0)).x();
            return w->frame_list_object->mapTo(w, QPoint(0, 0)).x() - switcherRight;
        };
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        for (int prepare = 1; prepare <= 2; ++prepare) {
            QTest::mouseClick(w->btn_Export, Qt::LeftButton);
            QVERIFY(w->isSliced);
            QCOMPARE(w->showObject->currentIndex(), 1);
            if (colourView) {
                QPushButton *toggle = w->widget_AdvancedGcodeView_GL->form()->pb_ColorModeSwitch;
                QVERIFY(toggle->isVisible());
                QTest::mouseClick(toggle, Qt::LeftButton);
                QCOMPARE(w->showObject->currentIndex(), 0);
                QWidget *listButton = collapse->isVisible() ? collapse : expand;
                QVERIFY(listButton->isVisible());
                QTest::mouseClick(listButton, Qt::LeftButton);
            } else {
                w->resize(w->width() + (prepare == 1 ? 100 : -100), w->height());
                QCoreApplication::processEvents();
                QTest::mouseClick(w->widget_PreviewAllMode_GL->findChild<QPushButton *>(QStringLiteral("btn_XRayModeSwitch")),
                                  Qt::LeftButton);
                QCOMPARE(w->showObject->currentIndex(), 0);
                QVERIFY(w->widget_PreviewAllMode_STL->isVisible());
            }
            const int seen = gap();
            w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/switcher_after_prepare_%1_%2.png")
                               .arg(colourView ? QStringLiteral("colour_view") : QStringLiteral("x_ray"))
                               .arg(prepare));
            QVERIFY2(seen == 0, qPrintable(QStringLiteral("after PREPARE %1 the switcher ends %2 px before the list (over it when negative)")
                                               .arg(prepare).arg(seen)));
            QTest::mouseClick(w->btn_Cancel, Qt::LeftButton);
            QVERIFY(!w->isSliced);
            QCOMPARE(gap(), 0);
        }
    }

    void cancelShowsCancelingAndReturnsQuietly_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QString>("stop");
        QTest::newRow("normal engine") << "ts1MW0A0" << false << "stopNormal";
        QTest::newRow("colour engine") << "ts1MWCA0" << true << "stopColor";
    }

    void cancelShowsCancelingAndReturnsQuietly()
    {
        QFETCH(QString, model);
        QFETCH(bool, colour);
        QFETCH(QString, stop);
        usePrinter(model);
        QVERIFY(setColourSwitch(*w, colour));
        cube();
        installFake();
        slowFake = true;
        endlessFake = true;  // however loaded the machine, the cancel comes mid-run
        StatusLineWatch watch;
        bool clicked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (clicked || !w->sliceWorker || w->sliceWorker->slicingStatus < 10)
                return;
            clicked = true;
            watch.seen.clear();
            w->lbl_busyProgress->installEventFilter(&watch);
            w->btn_CancelSlice->click();
        });
        poll.start(5);
        w->btn_Export->click();
        w->lbl_busyProgress->removeEventFilter(&watch);
        QVERIFY2(watch.seen.contains(QStringLiteral("Canceling...")), qPrintable(watch.seen.join(QLatin1String(" | "))));
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Ready to slice"));
        QVERIFY(notices.isEmpty());
        QVERIFY(!w->isSliced);
        QVERIFY(fakeCalls.contains(stop));
        QCOMPARE(fakeCalls.contains(QStringLiteral("stopColor")), colour);
        QVERIFY(!w->btn_Export->isHidden());
        QVERIFY(w->btn_CancelSlice->isHidden());
        QVERIFY(setColourSwitch(*w, false));
        endlessFake = false;
    }

    // Cancel pressed while PREPARE flattens a large plate for the engines,
    // before any slice: the flattening stops, no engine is called and the
    // window is ready to slice again.
    void cancelDuringTheFlatteningSlicesNothing()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        clearPlate(*w);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("dense.stl"));
        // About a million triangles: flattened on a worker, for a while.
        QVERIFY(writeBinaryStl(path, gridBoxTriangles({0, 0, 0}, {30, 30, 30}, 300)));
        w->OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
        QTRY_COMPARE_WITH_TIMEOUT(w->objectPreview->container().objects().size(), std::size_t(1), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->modelOpenFlow().busy, 60000);
        installFake();
        StatusLineWatch watch;
        bool clicked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (clicked || !w->plateFlatteningStop)
                return;
            clicked = true;
            w->lbl_busyProgress->installEventFilter(&watch);
            QTest::mouseClick(w->btn_CancelSlice, Qt::LeftButton);
        });
        poll.start(0);
        QTest::mouseClick(w->btn_Export, Qt::LeftButton);
        poll.stop();
        w->lbl_busyProgress->removeEventFilter(&watch);
        QVERIFY(clicked);
        QVERIFY2(watch.seen.contains(QStringLiteral("Canceling...")), qPrintable(watch.seen.join(QLatin1String(" | "))));
        QVERIFY2(fakeCalls.isEmpty(), qPrintable(fakeCalls.join(QLatin1Char(' '))));
        QVERIFY(!w->isSliced);
        QVERIFY(w->texturedModels.isEmpty());
        QVERIFY(!modelToolBuffers.cancelRequested);
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Ready to slice"));
        QVERIFY(!w->btn_Export->isHidden());
        QVERIFY(w->btn_CancelSlice->isHidden());
        clearPlate(*w);
    }

    // While the engine runs, the window waits without churning: the bar is
    // restyled when its look changes, not on every look at the progress, and
    // neither the plate nor its pictures are drawn. On a large model every
    // such drawing takes seconds of the processor from the engine.
    void theWaitLeavesTheWindowAlone()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        cube();
        installFake();
        endlessFake = true;
        EventCount restyles(w->Slider_progressbar, QEvent::StyleChange);
        EventCount platePaints(w->objectPreview, QEvent::Paint);
        int pictures = 0;
        const QMetaObject::Connection picturesTaken =
            connect(w->objectPreview, &openGLWidget::screenShot_preview_done, this, [&] {
                if (w->picturesDrawnAtOnce)  // a print-record picture
                    ++pictures;
            });
        int paintsWhileRunning = -1, restylesWhileRunning = -1;
        QElapsedTimer settled;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!w->sliceWorker || w->sliceWorker->slicingStatus < 100)
                return;
            if (!settled.isValid()) {
                paintsWhileRunning = platePaints.count;
                restylesWhileRunning = restyles.count;
                settled.start();
            } else if (settled.elapsed() > 500) {
                paintsWhileRunning = platePaints.count - paintsWhileRunning;
                restylesWhileRunning = restyles.count - restylesWhileRunning;
                poll.stop();
                w->btn_CancelSlice->click();
            }
        });
        poll.start(5);
        w->btn_Export->click();
        endlessFake = false;
        disconnect(picturesTaken);
        QVERIFY(settled.isValid());
        QCOMPARE(paintsWhileRunning, 0);
        QCOMPARE(restylesWhileRunning, 0);
        QCOMPARE(pictures, 0);
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Ready to slice"));
    }

    // The print record's pictures are taken after the slice, once its
    // preview has been drawn: PREPARE shows the preview without waiting for
    // them, and none is drawn beside the engine. Then the thumbnail and the
    // eight views exist at their sizes, each showing the model in its
    // colour, and the record's picture is the last of them.
    void printPicturesFollowTheShownPreview()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("ts1MW0A0")));
        clearPlate(*w);
        QTemporaryDir folder;
        const QString cube20 = writeCube20(folder.path());
        QVERIFY(!cube20.isEmpty());
        openModel(cube20);
        QCOMPARE(int(w->objectPreview->container().expandedObjects().size()), 1);
        const QColor modelColour = w->objectPreview->container().expandedObjects().front()->color();
        // The recent-file picture of the opened model stands on grey, the
        // print pictures below on the light gradient.
        const auto backgroundGrey = [](const QImage &picture) {
            return qGray(picture.pixel(1, 1)) + qGray(picture.pixel(picture.width() - 2, picture.height() - 2));
        };
        QTRY_COMPARE(RecentFileRecord(dataFolder).paths().value(0), cube20);
        const QImage recentPicture(dataFolder + QStringLiteral("/OpenRecent/0/cube20.jpg"));
        QVERIFY(!recentPicture.isNull());
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        recentPicture.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/recent_file_picture.png"));
        QVERIFY2(std::abs(backgroundGrey(recentPicture) - 2 * 200) <= 12,
                 qPrintable(QString::number(backgroundGrey(recentPicture) / 2)));
        QStringList names = {QStringLiteral("preview_small.jpg")};
        for (int i = 1; i <= 8; ++i)
            names << QStringLiteral("preview%1.jpg").arg(i);
        for (const QString &name : names)
            QFile::remove(dataFolder + QLatin1Char('/') + name);

        // Drawn a few tubes a frame, the preview's picture grows over
        // several frames: the pictures wait for the one that shows it whole.
        const qint64 usualFrame = openGLGCodeWidget::frameTriangles();
        const auto restoreFrame = qScopeGuard([usualFrame] { openGLGCodeWidget::setFrameTriangles(usualFrame); });
        openGLGCodeWidget::setFrameTriangles(200);
        const int wholeBefore = w->glwVisualizer->shownToolpathPictures();
        int pictures = 0, picturesBesideTheEngine = 0, previewFrames = 0, previewFramesBeforePictures = -1;
        int wholePicturesBeforePictures = -1;
        const QMetaObject::Connection frames =
            connect(w->glwVisualizer, &QOpenGLWidget::frameSwapped, this, [&] { ++previewFrames; });
        const QMetaObject::Connection taken =
            connect(w->objectPreview, &openGLWidget::screenShot_preview_done, this, [&] {
                // The recent-file list's picture of the opened model may come
                // late; only the print record's pictures are drawn at once.
                if (!w->picturesDrawnAtOnce)
                    return;
                if (w->sliceWorker)
                    ++picturesBesideTheEngine;
                if (pictures++ == 0) {
                    previewFramesBeforePictures = previewFrames;
                    wholePicturesBeforePictures = w->glwVisualizer->shownToolpathPictures() - wholeBefore;
                }
            });
        const auto disconnectAll = qScopeGuard([&] {
            disconnect(frames);
            disconnect(taken);
        });
        w->btn_Export->click();
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Slicing - Complete"));
        QVERIFY(w->isSliced);
        QCOMPARE(w->showObject->currentIndex(), 1);
        QVERIFY(w->glwVisualizer->isVisible());
        // PREPARE is done and the preview up, with the pictures still to come.
        QCOMPARE(pictures, 0);
        QVERIFY(!w->screenshotsDone);
        QVERIFY(QTest::qWaitFor([&] { return w->screenshotsDone; }, 60000));
        QCOMPARE(pictures, 9);
        QCOMPARE(picturesBesideTheEngine, 0);
        QVERIFY2(previewFramesBeforePictures >= 1, qPrintable(QString::number(previewFramesBeforePictures)));
        QVERIFY2(wholePicturesBeforePictures >= 1, qPrintable(QString::number(wholePicturesBeforePictures)));
        openGLGCodeWidget::setFrameTriangles(usualFrame);

        // The model's colour, lit brighter or darker, over a fair part of
        // the picture: a blank picture or the background alone fails.
        const auto showsTheModel = [&](const QImage &picture) {
            const QColor background = picture.pixelColor(1, 1);
            const float model[3] = {float(modelColour.redF()), float(modelColour.greenF()), float(modelColour.blueF())};
            int ofModel = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    const float pixel[3] = {float(c.redF()), float(c.greenF()), float(c.blueF())};
                    float lowest = 10, highest = 0, apart = 0;
                    for (int k = 0; k < 3; ++k) {
                        const float ratio = (pixel[k] + 0.02f) / (model[k] + 0.02f);
                        lowest = std::min(lowest, ratio);
                        highest = std::max(highest, ratio);
                    }
                    apart = std::fabs(float(c.valueF() - background.valueF()));
                    if (highest - lowest < 0.1f && lowest > 0.35f && highest < 1.3f && apart > 0.1f)
                        ++ofModel;
                }
            return ofModel * 20 > picture.width() * picture.height();  // over 5 % of the picture
        };
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        for (const QString &name : names) {
            const QImage picture(dataFolder + QLatin1Char('/') + name);
            QVERIFY2(!picture.isNull(), qPrintable(name));
            const int size = name == QLatin1String("preview_small.jpg") ? 106 : 220;
            QCOMPARE(picture.size(), QSize(size, size));
            picture.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/print_picture_") + QFileInfo(name).baseName() + QStringLiteral(".png"));
            QVERIFY2(showsTheModel(picture), qPrintable(name));
            QVERIFY2(backgroundGrey(picture) >= 2 * 215, qPrintable(name + QLatin1Char(' ')
                                                                     + QString::number(backgroundGrey(picture) / 2)));
        }
        QVERIFY(w->printPicturePath.endsWith(QStringLiteral("/RatePrinting/") + w->printRecordName + QStringLiteral(".jpg")));
        const QImage recordPicture(w->printPicturePath);
        QCOMPARE(recordPicture.size(), QSize(220, 220));
        QVERIFY(showsTheModel(recordPicture));

        // BACK at once leaves the slice behind: its pictures are not taken.
        w->btn_Cancel->click();
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        QVERIFY(!w->screenshotsDone);
        pictures = 0;
        w->btn_Cancel->click();
        QVERIFY(w->screenshotsDone);
        int plateFrames = 0;
        const QMetaObject::Connection plateFrame =
            connect(w->objectPreview, &QOpenGLWidget::frameSwapped, this, [&] { ++plateFrames; });
        w->objectPreview->update();
        QVERIFY(QTest::qWaitFor([&] { return plateFrames > 0; }, 10000));
        disconnect(plateFrame);
        QCOMPARE(pictures, 0);
    }

    // CANCEL while a slot that runs inside the slice's wait holds it (the
    // plate pictures of a large model take seconds): the status says
    // "Canceling..." and the engine is told to stop at once, not when that
    // slot ends.
    void cancelIsTakenAtOnceWhileTheWaitIsHeld()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        cube();
        installFake();
        endlessFake = true;
        QString statusAfterClick;
        bool stopAfterClick = false, clicked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (clicked || !w->sliceWorker || w->sliceWorker->slicingStatus < 10)
                return;
            clicked = true;
            poll.stop();
            // A long slot inside the wait loop, which keeps events flowing.
            QElapsedTimer held;
            held.start();
            QTimer::singleShot(50, this, [&] { w->btn_CancelSlice->click(); });
            QTimer::singleShot(300, this, [&] {
                statusAfterClick = w->lbl_busyProgress->text();
                stopAfterClick = fakeCalls.contains(QStringLiteral("stopNormal"));
            });
            while (held.elapsed() < 1500)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        });
        poll.start(5);
        w->btn_Export->click();
        endlessFake = false;
        QVERIFY(clicked);
        QCOMPARE(statusAfterClick, QStringLiteral("Canceling..."));
        QVERIFY(stopAfterClick);
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Ready to slice"));
        QVERIFY(!w->isSliced);
        QVERIFY(notices.isEmpty());
    }

    // A CANCEL that comes before the engine has started still stops it: the
    // engine forgets a stop told before its run.
    void cancelBeforeTheEngineStartsStopsIt()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        cube();
        installFake();
        std::atomic<bool> preparing {false};
        SliceEngineCalls &c = sliceEngineCalls();
        c.sliceInitial = [&](auto &&...) {
            preparing = true;
            QThread::msleep(300);  // the library reads its files
            return 0;
        };
        c.slice = [&](int *progress) {
            fakeStop = false;  // the engine starts afresh
            *progress = 50;
            for (QElapsedTimer running; !fakeStop;) {
                if (!running.isValid())
                    running.start();
                if (running.elapsed() > 10000)
                    return 0;
                QThread::msleep(5);
            }
            return -1;
        };
        QElapsedTimer clock;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!preparing || clock.isValid())
                return;
            clock.start();
            w->btn_CancelSlice->click();
        });
        poll.start(5);
        w->btn_Export->click();
        QVERIFY(clock.isValid());
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QStringLiteral("the run ended %1 ms after CANCEL").arg(clock.elapsed())));
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Ready to slice"));
        QVERIFY(!w->isSliced);
    }

    void cellularInfillRunsObjectByObject_data()
    {
        QTest::addColumn<bool>("cancelDuringSecond");
        QTest::newRow("all three") << false;
        QTest::newRow("cancelled in the second") << true;
    }

    void cellularInfillRunsObjectByObject()
    {
        QFETCH(bool, cancelDuringSecond);
        usePrinter(QStringLiteral("ts1MW0A0"));
        clearPlate(*w);
        for (int i = 0; i < 3; ++i)
            QVERIFY(placeBox(*w, QVector3D(10, 10, 10), QPointF(-30 + 30 * i, 0)));
        w->cbb_InfillType->setCurrentText(QStringLiteral("Cellular"));
        QCOMPARE(w->cbb_InfillType->currentText(), QStringLiteral("Cellular"));
        // This window's panel is not filled from a profile: give the density
        // list its five levels.
        while (w->cbb_InfillDensity->count() < 5)
            w->cbb_InfillDensity->addItem(QString::number(w->cbb_InfillDensity->count()));
        w->cbb_InfillDensity->setCurrentIndex(4);
        w->chk_lightweight1->setChecked(false);
        w->btn_CancelSlice->setEnabled(true);
        // Called directly, the run leaves what PREPARE would tidy away.
        const auto tidy = qScopeGuard([this] {
            modelToolBuffers.clearResultLists();
            modelToolBuffers.cancelRequested = false;
            smartInfillNozzle1 = false;
            w->cbb_InfillType->setCurrentIndex(0);
        });

        // The stand-in tool works for a while, reporting progress, and hands
        // back one facet; it notes where the bar stood when each run began.
        static float facet[9] = {};
        QList<int> barAtStart;
        std::atomic<int> runs {0};
        QList<float> densities;
        QList<int> inputCounts;
        QVector<float> firstInput;
        meshToolCalls().cellularInfill = [&](float, float density, const float *in, int count, float **out,
                                             int *outCount, int *progress) {
            barAtStart << w->progressBase;
            densities << density;
            inputCounts << count;
            if (firstInput.isEmpty())
                firstInput = QVector<float>(in, in + 9 * count);
            ++runs;
            for (int p = 0; p <= 100; p += 20) {
                *progress = p;
                QThread::msleep(10);
            }
            // The run to be cancelled lasts until the cancel comes, however
            // loaded the machine, and takes a moment to wind down.
            if (cancelDuringSecond && runs == 2) {
                QElapsedTimer waited;
                waited.start();
                while (!modelToolBuffers.cancelRequested.load() && waited.elapsed() < 10000)
                    QThread::msleep(2);
                QThread::msleep(200);
            }
            *out = facet;
            *outCount = 1;
        };
        StatusLineWatch watch;
        bool clicked = false;
        bool cancelEnabledAfterClick = true;
        QString statusAfterClick;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (cancelDuringSecond && runs == 2 && !clicked && w->cellularThread) {
                clicked = true;
                w->lbl_busyProgress->setProperty("statusKey", QByteArray());  // any status given now is a change
                w->lbl_busyProgress->installEventFilter(&watch);
                w->btn_CancelSlice->click();
                // Taken at once, not at the run's next look at its worker.
                cancelEnabledAfterClick = w->btn_CancelSlice->isEnabled();
                statusAfterClick = w->lbl_busyProgress->text();
            }
        });
        poll.start(2);
        const int result = w->prepareSmartInfillIfNeeded();
        poll.stop();
        w->lbl_busyProgress->removeEventFilter(&watch);
        QVERIFY(smartInfillNozzle1);
        // The run takes the density the panel shows for the first nozzle.
        // Basic mode's fourth level is 20 %; advanced mode takes the typed percentage.
        QCOMPARE(densities.first(), w->basicMode ? 20.f : w->lne_InfillDensity->text().toFloat());
        QCOMPARE(inputCounts.first(), 12);
        // Welded and expanded again, the facets are the first object's corners in order.
        QVector<float> corners;
        for (const QVector3D &p : w->objectPreview->container().objects().front()->worldVertices())
            corners << p.x() << p.y() << p.z();
        QCOMPARE(firstInput, corners);
        if (cancelDuringSecond) {
            QCOMPARE(result, -1);
            QCOMPARE(runs.load(), 2);
            QVERIFY2(watch.seen.contains(QStringLiteral("Canceling...")), qPrintable(watch.seen.join(QLatin1String(" | "))));
            QVERIFY(!cancelEnabledAfterClick);
            QCOMPARE(statusAfterClick, QStringLiteral("Canceling..."));
            QCOMPARE(modelToolBuffers.resultCounts.size(), 4);
        } else {
            QCOMPARE(result, 0);
            QCOMPARE(barAtStart, (QList<int> {0, 33, 66}));
            QCOMPARE(w->Slider_progressbar->value(), 99);
            QCOMPARE(modelToolBuffers.resultCounts, (QVector<int> {12, 1, 12, 1, 12, 1}));
            QCOMPARE(modelToolBuffers.resultBuffers[1], static_cast<const float *>(facet));
        }
        QVERIFY(!w->cellularThread);
    }

    // PREPARE on the two-nozzle printer with lightweight on for nozzle 1:
    // its object is hollowed, never given cellular infill; the object of
    // nozzle 2, with neither, goes to the engine as it is, its input and an
    // empty result, and leaves the bar where the first object took it.
    void lightweightObjectIsHollowedThroughPrepare()
    {
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("zu1DA3V0")));
        w->initialDefault();
        w->BasicMode->click();
        QVERIFY(dualNozzleMode);
        clearPlate(*w);
        QVERIFY(placeBox(*w, QVector3D(10, 10, 10), QPointF(-30, 0), 0));
        QVERIFY(placeBox(*w, QVector3D(10, 10, 10), QPointF(30, 0), 1, kCubeFile));
        if (!w->chk_lightweight1->isChecked())
            w->btn_lightweight->click();
        QVERIFY(w->chk_lightweight1->isChecked());
        QVERIFY(!w->chk_lightweight2->isChecked());
        QVERIFY(w->cbb_InfillType2->currentText() != QStringLiteral("Cellular"));
        const auto lightweightOff = qScopeGuard([this] {
            if (w->chk_lightweight1->isChecked())
                w->btn_lightweight->click();
        });

        static float shell[9] = {};
        std::atomic<int> hollowRuns {0};
        std::atomic<int> cellularRuns {0};
        std::atomic<int> hollowInput {0};
        meshToolCalls().hollow = [&](float, const float *, int count, float **out, int *outCount, int *progress) {
            ++hollowRuns;
            hollowInput = count;
            *progress = 100;
            *out = shell;
            *outCount = 1;
        };
        meshToolCalls().cellularInfill = [&](float, float, const float *, int, float **, int *, int *) {
            ++cellularRuns;
        };
        installFake();
        // What the engine is handed: the exchange pair as the slice starts.
        QVector<int> counts;
        QVector<const float *> buffers;
        const auto plainSlice = sliceEngineCalls().slice;
        sliceEngineCalls().slice = [&, plainSlice](int *progress) {
            counts = modelToolBuffers.resultCounts;
            buffers = modelToolBuffers.resultBuffers;
            return plainSlice(progress);
        };
        noticeAnswer = 1;
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        QVERIFY(fakeCalls.contains(QStringLiteral("slice")));
        QCOMPARE(hollowRuns.load(), 1);
        QCOMPARE(hollowInput.load(), 12);
        QCOMPARE(cellularRuns.load(), 0);
        QCOMPARE(counts, (QVector<int>{12, 1, 12, 0}));
        QCOMPARE(buffers.size(), 4);
        QCOMPARE(buffers.at(1), static_cast<const float *>(shell));
        QVERIFY(buffers.at(0) && buffers.at(2));
        QVERIFY(!buffers.at(3));
        QCOMPARE(w->progressBase, 50);
        // The exchange pair goes with the run.
        QVERIFY(modelToolBuffers.resultCounts.isEmpty());
        w->on_btn_Cancel_clicked();
    }

    void emptyCellularResultStopsTheExport()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        cube(10);
        w->cbb_InfillType->setCurrentText(QStringLiteral("Cellular"));
        w->cbb_InfillDensity->setCurrentIndex(4);
        installFake();
        meshToolCalls().cellularInfill = [](float, float, const float *, int, float **, int *, int *) {};
        w->btn_Export->click();
        QVERIFY(fakeCalls.isEmpty()); // nothing was sliced
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Ready to slice"));
        QVERIFY(!w->isSliced);
        QVERIFY(modelToolBuffers.resultCounts.isEmpty());
        w->cbb_InfillType->setCurrentIndex(0);
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top))
                box->close();
    }

    // CANCEL pressed as an object's hollowing or cellular infill ends, so
    // that the run's last look at its worker takes the press, or the press
    // comes once the worker has ended: the whole PREPARE ends there, no
    // further object is processed and nothing is sliced.
    void cancelAsAnObjectsRunEndsEndsTheExport_data()
    {
        QTest::addColumn<bool>("lightweight");
        QTest::addColumn<bool>("afterTheWorker");
        QTest::newRow("cellular, in the last wait") << false << false;
        QTest::newRow("cellular, as the worker ends") << false << true;
        QTest::newRow("lightweight, in the last wait") << true << false;
        QTest::newRow("lightweight, as the worker ends") << true << true;
    }

    void cancelAsAnObjectsRunEndsEndsTheExport()
    {
        QFETCH(bool, lightweight);
        QFETCH(bool, afterTheWorker);
        usePrinter(QStringLiteral("ts1MW0A0"));
        clearPlate(*w);
        for (int i = 0; i < 3; ++i)
            QVERIFY(placeBox(*w, QVector3D(10, 10, 10), QPointF(-30 + 30 * i, 0)));
        w->cbb_InfillType->setCurrentText(QStringLiteral("Cellular"));
        w->cbb_InfillDensity->setCurrentIndex(4);
        if (w->chk_lightweight1->isChecked() != lightweight)
            w->btn_lightweight->click();
        QCOMPARE(w->chk_lightweight1->isChecked(), lightweight);
        const auto back = qScopeGuard([this] {
            w->cbb_InfillType->setCurrentIndex(0);
            if (w->chk_lightweight1->isChecked())
                w->btn_lightweight->click();
        });
        installFake();

        // The stand-in tool: the first object's run ends once CANCEL is
        // taken, or, as the worker ends, hands the press to the window.
        static float facet[9] = {};
        std::atomic<int> runs {0};
        const auto tool = [&](float **out, int *outCount, int *progress) {
            *progress = 100;
            *out = facet;
            *outCount = 1;
            if (++runs != 1)
                return;
            if (afterTheWorker) {
                QMetaObject::invokeMethod(w, [this] { QTest::mouseClick(w->btn_CancelSlice, Qt::LeftButton); },
                                          Qt::QueuedConnection);
                return;
            }
            QElapsedTimer waited;
            waited.start();
            while (!modelToolBuffers.cancelRequested.load() && waited.elapsed() < 10000)
                QThread::msleep(1);
        };
        meshToolCalls().cellularInfill = [&](float, float, const float *, int, float **out, int *outCount,
                                             int *progress) { tool(out, outCount, progress); };
        meshToolCalls().hollow = [&](float, const float *, int, float **out, int *outCount, int *progress) {
            tool(out, outCount, progress);
        };
        // In the last wait: the press is taken while the run waits for its
        // worker, which ends before the wait looks at it again.
        bool clicked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (afterTheWorker || clicked || runs.load() != 1 || !(w->cellularThread || w->hollowThread))
                return;
            clicked = true;
            QThread *worker = w->cellularThread ? w->cellularThread : w->hollowThread;
            QTest::mouseClick(w->btn_CancelSlice, Qt::LeftButton);
            QElapsedTimer held;
            held.start();
            const auto ended = [worker, this] {
                auto *cellular = qobject_cast<CellularThread *>(worker);
                return cellular ? cellular->finished.load() : worker->isFinished();
            };
            while (!ended() && held.elapsed() < 10000)
                QThread::msleep(1);
        });
        poll.start(2);
        w->btn_Export->click();
        poll.stop();
        QCOMPARE(runs.load(), 1);
        QVERIFY(fakeCalls.isEmpty());   // nothing was sliced
        QVERIFY(!w->isSliced);
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Ready to slice"));
        QVERIFY(modelToolBuffers.resultCounts.isEmpty());
        QVERIFY(!modelToolBuffers.cancelRequested.load());
        QVERIFY(!w->btn_Export->isHidden());
        QVERIFY(w->btn_CancelSlice->isHidden());
        QVERIFY(w->btn_CancelSlice->isEnabled());
        QVERIFY(notices.isEmpty());
    }

    void oneLineResultIsAFailedSlice()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        cube();
        installFake();
        const QString gcode = fakeGcode;
        fakeGcode = QStringLiteral("; only one line");
        w->btn_Export->click();
        fakeGcode = gcode;
        QCOMPARE(std::exchange(notices, {}), QList<int>{1});
        QVERIFY(!w->isSliced);
        QVERIFY(GcodeTemporary.isEmpty());
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("Ready to slice"));
        QVERIFY(w->btn_Export->isEnabled());
        QVERIFY(!w->btn_Export->isHidden());
    }

    // BACK from the sliced preview gives up what the preview drew: its
    // tubes' GL buffers (process memory under a software renderer) go with
    // the render data, not only at the next slice.
    void backReleasesThePreviewsTubes()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        cube();
        installFake();
        const QString gcode = fakeGcode;
        fakeGcode = QStringLiteral("; machine = ts1MW0A000\n; total_layers = 2\nG1 X65 Y65 Z0.2\n"
                                   "G1 X85 Y65 E1\nG1 X85 Y85 E2\nG1 Z0.4\nG1 X65 Y85 E3\n");
        w->btn_Export->click();
        fakeGcode = gcode;
        QVERIFY(w->isSliced);
        QVERIFY(!w->gcodeDrawers.isEmpty());
        w->glwVisualizer->grabFramebuffer();
        QVERIFY(!w->gcodeDrawers.first()->tubes().empty());
        w->btn_Cancel->click();
        QVERIFY(!w->isSliced);
        for (GcodeDrawer *drawer : qAsConst(w->gcodeDrawers)) {
            QVERIFY(drawer->tubes().empty());
            QVERIFY(!drawer->renderData.meshData.value(0));
        }
        // A repaint of the hidden preview brings nothing back.
        w->glwVisualizer->grabFramebuffer();
        for (GcodeDrawer *drawer : qAsConst(w->gcodeDrawers))
            QVERIFY(drawer->tubes().empty());
    }

    void thinObjectAsksAboutTheLayerHeight()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        w->cbb_LayerHeight->setCurrentText(QStringLiteral("0.2"));
        clearPlate(*w);
        QVERIFY(placeBox(*w, QVector3D(20, 20, 0.1f), QPointF(0, 0), 0, kCubeFile));
        installFake();
        const QString old = dataFolder + QStringLiteral("/0.3w");
        QFile(old).open(QIODevice::WriteOnly);
        noticeAnswer = 0;
        const int runs = w->sliceRuns;
        w->btn_Export->click();
        QCOMPARE(std::exchange(notices, {}), QList<int>{12});
        QCOMPARE(w->sliceRuns, runs);
        QVERIFY(fakeCalls.isEmpty());
        QVERIFY(!QFile::exists(old));
        QVERIFY(!w->prepareRunning);
    }

    void colourInkjetPasses_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("passes");
        QTest::newRow("two-part colour printer") << "ts1CPSA0" << 2;
        QTest::newRow("one-part colour printer") << "ts1MWCA0" << 1;
    }

    // The user's click on the colour switch takes PREPARE down the colour
    // path: the colour engine, its passes and the colour model of the
    // package; a second click takes it back to the plain engine.
    void colourInkjetPasses()
    {
        QFETCH(QString, model);
        QFETCH(int, passes);
        usePrinter(model);
        QVERIFY(setColourSwitch(*w, true));
        cube();
        for (const char *folder : {"/ColorTemp", "/ColorTempK", "/tempOBJpath"})
            QDir(dataFolder + QLatin1String(folder)).removeRecursively();
        installFake();
        slowFake = true;
        QList<int> values;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&] {
            if (slicePassIndex == 1 && w->sliceWorker)
                values << w->Slider_progressbar->value();
        });
        sampler.start(2);
        const int runs = w->sliceRuns;
        w->btn_Export->click();
        sampler.stop();
        QCOMPARE(w->sliceRuns - runs, passes);
        QCOMPARE(fakeCalls.count(QStringLiteral("sliceColor")), passes);
        QCOMPARE(w->isMulti3CP, passes == 2);
        QVERIFY(w->isSliced);
        QVERIFY(!fakeCalls.contains(QStringLiteral("slice")));
        if (passes == 2) {
            QVERIFY(!values.isEmpty());
            QCOMPARE(*std::min_element(values.begin(), values.end()), 51);
            QCOMPARE(GcodeTemporary2.size(), GcodeTemporary.size());
        }

        QVERIFY(setColourSwitch(*w, false));
        w->on_btn_Cancel_clicked();
        installFake();
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        QCOMPARE(fakeCalls.count(QStringLiteral("slice")), 1);
        QVERIFY(!fakeCalls.contains(QStringLiteral("sliceColor")));
        QVERIFY(!w->isMulti3CP);
    }

    // Each slice copies its settings into "RatePrinting" under the print
    // record's name as the slice finds it: "EM" as start-up leaves it for the
    // first, then the time of the plate pictures the first slice took.
    void printRecordCopiesAfterTwoSlices()
    {
        usePrinter(QStringLiteral("ts1MW0A0"));
        cube();
        installFake();
        const QString folder = dataFolder + QStringLiteral("/RatePrinting");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        w->printRecordName = QStringLiteral("EM");
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        const QString picturesTime = w->printRecordName;
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d_\\d\\d_\\d\\d$"))
                     .match(picturesTime)
                     .hasMatch(),
                 qPrintable(picturesTime));
        QCOMPARE(w->printPicturePath, folder + QLatin1Char('/') + picturesTime + QStringLiteral(".jpg"));
        w->on_btn_Cancel_clicked();
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        QStringList copies = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden);
        copies.sort();
        QStringList expected{QStringLiteral("EM.txt"), picturesTime + QStringLiteral(".txt")};
        expected.sort();
        QCOMPARE(copies, expected);
    }

    void plainGcodeTimeAndUsedNozzles()
    {
        w->printFileInfo.printTimeText.clear();
        w->plainGcodeLoaded = true;
        w->printTimeSeconds = 3725;
        w->setPrintTime();
        QCOMPARE(w->lbl_PrintTimeValue->text(), QStringLiteral("1h:7m:3s"));
        w->plainGcodeLoaded = false;
    }

    void testToolEncryptsARecordToHex()
    {
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("record.txt"));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("seventeen bytes!!");
        file.close();
        w->testToolOutputFolder = dir.path();
        w->testToolFileAnswer = [input] { return input; };
        w->on_SWTest_Encrypt_clicked();
        QFile out(dir.filePath(QStringLiteral("De_outputFile.txt")));
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray hex = out.readAll();
        QCOMPARE(hex.size(), 64);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(QString::fromLatin1(hex)).hasMatch());
        w->testToolFileAnswer = nullptr;
    }

    void usedNozzlesFollowThePlate_data()
    {
        QTest::addColumn<QList<int>>("nozzles");
        QTest::addColumn<int>("used");
        QTest::newRow("all on nozzle 1") << QList<int>{0, 0} << 1;
        QTest::newRow("all on nozzle 2") << QList<int>{1} << 2;
        QTest::newRow("both") << QList<int>{0, 1} << 0;
    }

    void usedNozzlesFollowThePlate()
    {
        QFETCH(QList<int>, nozzles);
        QFETCH(int, used);
        usePrinter(QStringLiteral("ts1MW0A0"));
        if (w->supportsEnabled)
            w->btn_SupportsEnable->click();
        clearPlate(*w);
        for (int i = 0; i < nozzles.size(); ++i)
            QVERIFY(placeBox(*w, QVector3D(10, 10, 10), QPointF(-30 + 30 * i, 0), nozzles.at(i), kCubeFile));
        installFake();
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        QCOMPARE(w->usedNozzles, used);
    }
    // Once the engine reports progress, a two-nozzle zu1DA3V0 plate shows
    // its disabled zone and takes the narrower wall limits; a de1ZE1Z0 in
    // modes 1 and 2 shows its own zone.
    void zonesAndWallLimitsDuringProgress_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("twoNozzles");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("zone");     // the zone shown, -1: not checked
        QTest::addColumn<int>("notZone");  // a zone that must not show, -1: none
        QTest::addColumn<bool>("narrowWalls");
        QTest::newRow("zu1DA3V0, two nozzles") << "zu1DA3V0" << true << 1 << 0 << -1 << true;
        QTest::newRow("zu1DA3V0, one nozzle") << "zu1DA3V0" << false << 1 << -1 << -1 << false;
        QTest::newRow("de1ZE1Z0, mode 2") << "de1ZE1Z0" << false << 2 << 2 << -1 << false;
        QTest::newRow("de1ZE1Z0, mode 3") << "de1ZE1Z0" << false << 3 << -1 << 2 << false;
    }

    void zonesAndWallLimitsDuringProgress()
    {
        QFETCH(QString, model);
        QFETCH(bool, twoNozzles);
        QFETCH(int, mode);
        QFETCH(int, zone);
        QFETCH(int, notZone);
        QFETCH(bool, narrowWalls);
        usePrinter(model);
        cube();
        installFake();
        slowFake = true;
        const bool savedDual = dualNozzleMode, savedSingle = g_singleNozzleInUse;
        const int savedMode = w->printingMode;
        dualNozzleMode = twoNozzles;
        g_singleNozzleInUse = true;
        w->printingMode = mode;
        w->chk_cleaningWall->setChecked(true);
        QVERIFY(w->cleaningWallEnabled);
        w->lne_wallPositionX->setMaximum(500);
        w->lne_wallPositionY->setMaximum(500);
        w->lne_wallPositionX->setValue(200);
        int zoneSeen = -2;
        double wallSeen = -1;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (zoneSeen != -2 || !w->sliceWorker || w->sliceWorker->slicingStatus < 10)
                return;
            QTimer::singleShot(0, &poll, [&] {  // after the wait loop's next pass
                zoneSeen = w->objectPreview->disableZoneCode();
                wallSeen = w->lne_wallPositionX->maximum();
            });
            zoneSeen = -3;
        });
        poll.start(5);
        w->btn_Export->click();
        dualNozzleMode = savedDual;
        g_singleNozzleInUse = savedSingle;
        w->printingMode = savedMode;
        w->chk_cleaningWall->setChecked(false);
        QVERIFY(w->isSliced);
        if (zone >= 0)
            QCOMPARE(zoneSeen, zone);
        if (notZone >= 0)
            QVERIFY(zoneSeen != notZone);
        if (narrowWalls)
            QCOMPARE(wallSeen, 161.0);
    }

    // The colour engine's PLY input: the texture question of a plate opened
    // from an STL or PLY file, and a write that fails. Yes gives the textured
    // faces their material's colour and leaves the mapping out of the file;
    // a file format that keeps textures writes them as they are.
    // (PREPARE hands the colour engine a textured plate as OBJ, so the
    // question is reached only with this call.)
    void colourPlyExportAnswers_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("textured");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<bool>("cannotSave");
        QTest::addColumn<bool>("presetSave");  // the model save writes into a preset file
        QTest::newRow("texture, No") << "stl" << true << 1 << true << true << false << false << false;
        QTest::newRow("texture, Yes") << "ply" << true << 0 << true << true << true << false << false;
        QTest::newRow("texture from OBJ") << "obj" << true << 1 << true << false << true << false << false;
        QTest::newRow("cannot save") << "stl" << false << 0 << false << false << true << true << false;
        QTest::newRow("cannot save, preset file") << "stl" << false << 0 << false << false << true << false << true;
    }

    void colourPlyExportAnswers()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, textured);
        QFETCH(int, answer);
        QFETCH(bool, folderExists);
        QFETCH(bool, asks);
        QFETCH(bool, exported);
        QFETCH(bool, cannotSave);
        QFETCH(bool, presetSave);
        QTemporaryDir dir;
        const QString preset = w->presetModelDestination;
        w->presetModelDestination = presetSave ? dir.filePath(QStringLiteral("plate.stl")) : QString();
        w->recordingRecentFile = true;
        w->modelSaveCompleted = !exported;
        const QString path = dir.filePath(folderExists ? QStringLiteral("plate.ply") : QStringLiteral("gone/plate.ply"));
        w->modelOpenFlow().openedFileSuffix = suffix;
        auto *record = new TexturedShapeData;
        record->positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
        record->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
        record->colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
        record->texCoords = {{0, 0}, {1, 0}, {0, 1}};
        record->faceRanges = {{0, 0, 0}};
        TextureMaterial material;
        material.hasTexture = textured;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        material.texture.setPath(QStringLiteral("wood.png"));
        material.texture.setImage(picture);
        record->materials = {material};
        // The notices answered on screen, as the user answers them.
        QList<int> seen;
        const auto previous = w->noticeAnswer;
        w->noticeAnswer = nullptr;
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            if (!w->feedBackDialog->isVisible())
                return;
            const int page = w->feedBackDialog->pageType();   // 2 the texture question, 4 "Cannot save"
            seen << page;
            const char *button = page == 2 && answer == 1 ? "btn_No" : "btn_Yes";
            QTest::mouseClick(w->feedBackDialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
        });
        answering.start(10);
        const bool result = w->exportColorModelPly(path, {record});
        answering.stop();
        w->noticeAnswer = previous;
        w->presetModelDestination = preset;
        delete record;
        QCOMPARE(seen.count(2), asks ? 1 : 0);
        QCOMPARE(result, exported);
        if (!exported) {
            QVERIFY(!QFileInfo::exists(path));
            QVERIFY(!seen.contains(4));
        }
        if (cannotSave || presetSave)
            QCOMPARE(w->modelSaveCompleted, presetSave);  // whether the workspace counts as saved
        if (!exported)
            QVERIFY(!seen.contains(4));
        if (exported && !cannotSave && !presetSave) {
            const PlyCorners ply = readPlyCorners(path);
            QCOMPARE(ply.colours.size(), 3);
            const bool filled = asks && answer == 0;
            QCOMPARE(ply.hasTexCoords, textured && !filled);
            // Yes: the textured material's own colour, white as the material
            // carries none of its own; otherwise the corners keep theirs.
            for (const QColor &colour : ply.colours)
                QCOMPARE(colour, filled ? QColor(Qt::white) : QColor(Qt::red));
        }
        if (cannotSave) {
            QVERIFY(seen.contains(4));
            QCOMPARE(w->feedBackDialog->findChild<QLabel *>(QStringLiteral("lbl_content"))->text(),
                     QStringLiteral("Cannot save with this file format stl"));
        }
    }

    // The print speed on the settings panel's General page follows a
    // language change made in the preferences, and keeps the user's choice.
    void speedPresetsFollowTheLanguage()
    {
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("ts1SW0A0")));
        chooseSlicingMode(true);
        QTest::mouseClick(w->btn_General, Qt::LeftButton);
        QVERIFY(w->cbb_Speed->isVisibleTo(w));
        QCOMPARE(w->cbb_Speed->currentText(), QStringLiteral("Standard"));
        w->cbb_Speed->setCurrentIndex(2);
        const auto items = [](QComboBox *combo) {
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            return texts;
        };
        for (int language : {3, 10, 0}) {   // Japanese, Russian, English
            switchLanguage(language);
            QStringList words;
            for (const char *key : {"SPEED_SLOW", "SPEED_NORMAL", "SPEED_FAST"})
                words << QCoreApplication::translate("RedEzuzaru", key);
            QCOMPARE(words.contains(QStringLiteral("Standard")), language == 0);
            for (QComboBox *speed : {w->cbb_Speed, w->cbb_Speed_2})
                QCOMPARE(items(speed), words);
            QCOMPARE(w->cbb_Speed->currentIndex(), 2);
        }
        w->panel->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/speed_after_language.png"));
    }

    // The OBJECT INFORMATION of a slice made the way a first user makes it
    // (the Vorevoz mini w+ from My Printers, basic settings, a raft, no supports)
    // shows the settings the print has, never a missing one; and in German,
    // Japanese and Russian its words are those languages' words. Last of the
    // tests: it wires the settings panel as the shown window has it.
    void objectInformationShowsTheSlicedSettings()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        {
            QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
            store.remove(QStringLiteral("recentlyPrinters"));
            store.setValue(QStringLiteral("recentlyPrinters/P0"), QStringLiteral("ts1MW0C000"));
        }
        w->connectSettingSignals();
        w->showPrinterList();
        const int row = w->printerEntries.indexOf(QStringLiteral("3,,Vorevoz mini w+,"));
        QVERIFY2(row > 0, qPrintable(w->printerEntries.join(QLatin1Char('|'))));
        w->cbb_SelectPrinter->setCurrentIndex(row);
        QVERIFY(currentModelCode().startsWith(QLatin1String("ts1MW0C0")));
        if (!w->raftEnabled)
            w->btn_RaftEnable->click();
        if (w->supportsEnabled)
            w->btn_SupportsEnable->click();
        QVERIFY(w->raftEnabled && !w->supportsEnabled && !w->brimEnabled);
        const QString raftGap = w->lne_RaftGapValue->text() + QStringLiteral(" mm");
        QCOMPARE(w->cbb_Shells->currentIndex(), 1);   // Normal
        cube();
        w->btn_Export->click();
        QVERIFY(w->isSliced);
        w->btn_ObjectInformation->click();
        QCOMPARE(w->panel->currentWidget(), w->page_ObjectInfo);
        QCOMPARE(w->lbl_RaftValue->text(), QStringLiteral("Yes"));
        QCOMPARE(w->lbl_RaftGapValue->text(), raftGap);
        QCOMPARE(w->lbl_ShellsValue->text(), QStringLiteral("Normal"));
        QCOMPARE(w->lbl_SupportsValue->text(), QStringLiteral("No"));
        QCOMPARE(w->lbl_BrimValue->text(), QStringLiteral("No"));
        QCOMPARE(w->lbl_SpeedValue->text(), QStringLiteral("Standard"));
        QCOMPARE(w->lbl_NozzleTypeValue->text(), QStringLiteral("Copper"));
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        for (int language : {6, 3, 10}) {
            switchLanguage(language);
            QCOMPARE(w->panel->currentWidget(), w->page_ObjectInfo);
            auto word = [](const char *key) { return QCoreApplication::translate("RedEzuzaru", key); };
            QCOMPARE(w->lbl_SpeedValue->text(), word("SPEED_NORMAL"));
            QCOMPARE(w->lbl_ShellsValue->text(), word("SHELLS_NORMAL"));
            QCOMPARE(w->lbl_SupportsValue->text(), word("B_NO"));
            QStringList english;
            for (QLabel *label : w->page_ObjectInfo->findChildren<QLabel *>()) {
                const QString text = label->text();
                if (label->objectName().contains(QLatin1String("Value")) && label->isVisibleTo(w->page_ObjectInfo)
                    && (text == QLatin1String("N/A") || text == QLatin1String("null")
                        || text == QLatin1String("Copper") || (language != 6 && text == QLatin1String("Standard"))))
                    english << label->objectName() + QStringLiteral(": ") + text;
            }
            if (w->lbl_NozzleSettingName->text() == QLatin1String("COPPER"))
                english << QStringLiteral("lbl_NozzleSettingName: COPPER");
            w->panel->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/object_information_%1.png").arg(language));
            QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
        }
        switchLanguage(0);
    }
};

QTEST_MAIN(SliceWindowTest)
#include "test_slice_window.moc"
