// G-code made by other slicers, opened as a user opens it: named on the
// command line, and chosen in the add-file dialog. Their own structure
// comments colour the tubes as the side panel's legend says, the same on
// both roads, from the first frame of tubes on, which is the only one the
// open draws; and the preview shows one layer control, not two. A large
// generated file's preview matches the images it drew before.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "bench/gcode/SyntheticGcode.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/PluginSliderWidget.h"
#include "preview/TubeBuffer.h"
#include "preview/openGLGCodeWidget.h"
#include "tests/support/ToolpathFrames.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace {

const QString kFixtures = QStringLiteral(VOZ_SOURCE_DIR "/tests/gcode/fixtures/");

// Compares a drawn preview with its reference image in the fixtures (written
// there instead when VOZ_WRITE_PREVIEW_REFERENCES is set). The software
// rasteriser may round an edge or a shade differently: a pixel may differ by a
// few levels, and a few edge pixels by more, nothing else.
void compareWithReference(const QImage &drawn, const QString &name)
{
    const QString path = kFixtures + name;
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("VOZ_WRITE_PREVIEW_REFERENCES")) {
        QVERIFY(image.save(path));
        return;
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(path));
    QCOMPARE(image.size(), reference.size());
    int shaded = 0, edges = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int gap = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                      std::abs(qBlue(a[x]) - qBlue(b[x]))});
            shaded += gap > 0 && gap <= 3;
            edges += gap > 3;
        }
    }
    image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + name);
    const int pixels = image.width() * image.height();
    QVERIFY2(edges <= pixels / 2000, qPrintable(QStringLiteral("%1: %2 pixels differ by more than 3 levels, %3 by up "
                                                               "to 3")
                                                    .arg(name)
                                                    .arg(edges)
                                                    .arg(shaded)));
}

// The preview's picture once every tube is in it: a large print's is drawn
// a part a frame, and each grab draws the next part.
QImage completePicture(openGLGCodeWidget *view)
{
    QImage image = view->grabFramebuffer();
    while (!view->toolpathsComplete())
        image = view->grabFramebuffer();
    return image;
}

} // namespace

class OtherSlicerGcodeTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    std::unique_ptr<ToolpathFrames> startupFrames;

    // The tubes are the dearest thing the preview draws: opening a file shows
    // them once, and that first frame already has the structure colours.
    void checkDrawnOnce(const ToolpathFrames &frames, const QString &screenshot)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!frames.first.isNull(), 20000);
        QTest::qWait(300);
        frames.first.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + screenshot);
        checkStructureColours(frames.first);
        QCOMPARE(frames.pictures(), 1);
    }

    // Draws the preview, keeps it as a screenshot and checks the tubes: the
    // walls in the shell colour, the infill in the infill colour, nothing in
    // the plain nozzle blue; the legend shown, and one layer control.
    void checkPreview(const QString &screenshot)
    {
        QTRY_VERIFY(w->glwVisualizer->isVisible());
        QTest::qWait(200);
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + screenshot);
        checkStructureColours(w->glwVisualizer->grabFramebuffer());
        GcodeAdvancedView *panel = w->widget_AdvancedGcodeView_GL;
        QVERIFY(panel->isVisible());
        QVERIFY(panel->findChild<QCheckBox *>(QStringLiteral("checkBox_Shell"))->isVisible());
        QVERIFY2(!w->widget_Slider_2->isVisible(), "two layer controls over each other");
    }

    static void checkStructureColours(const QImage &image)
    {
        const StructureColourCount n = countStructureColours(image);
        QVERIFY2(n.shell > 250 && n.infill > 300 && n.blue < 20,
                 qPrintable(QStringLiteral("shell %1, infill %2, blue %3").arg(n.shell).arg(n.infill).arg(n.blue)));
    }

private slots:
    void initTestCase()
    {
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        for (const char *key : {"UserShellColor", "UserInfillColor", "UserSupportsColor", "UserNozzle1Color"})
            settings.remove(QLatin1String(key));
        // A returning user: consent given and a printer chosen before, so
        // start-up runs through to the file named on the command line.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        settings.setValue("OfflinePrinter", "Vorevoz mini w+");
        facade.commandLineFiles << kFixtures + QStringLiteral("prusa_square.gcode");
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        w->noticeAnswer = [](int, int) { return 0; };
        startupFrames = std::make_unique<ToolpathFrames>(w->glwVisualizer);
        // Start-up as the program runs it: the window shown, then its last step.
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void namedOnTheCommandLine()
    {
        QTRY_VERIFY_WITH_TIMEOUT(w->printFileShown, 20000);
        QCOMPARE(w->lastLayerCount, 12);
        checkDrawnOnce(*startupFrames, QStringLiteral("other_slicer_first_frame_command_line.png"));
        startupFrames.reset();
        checkPreview(QStringLiteral("other_slicer_command_line_prusa.png"));
    }

    void chosenInTheDialog()
    {
        w->addFileDialogAnswer = [](const QString &, const QString &) {
            return kFixtures + QStringLiteral("cura_square.gcode");
        };
        w->on_btn_OpenRecently_clicked();
        QVERIFY(w->printFileShown);
        QCOMPARE(w->lbl_FileNameValue->text(), QStringLiteral("cura_square.gcode"));
        checkPreview(QStringLiteral("other_slicer_dialog_cura.png"));
    }

    // Opening a file from the dialog over a shown print.
    void toolpathsDrawnOnceInTheirColours()
    {
        ToolpathFrames frames(w->glwVisualizer);
        w->addFileDialogAnswer = [](const QString &, const QString &) {
            return kFixtures + QStringLiteral("prusa_square.gcode");
        };
        w->btn_OpenRecently->click();
        QVERIFY(w->printFileShown);
        checkDrawnOnce(frames, QStringLiteral("other_slicer_first_frame_dialog.png"));
    }

    // A generated file like the large ones users print, chosen in the dialog:
    // all layers, then a range of them with the infill hidden. Its tubes in
    // one GL buffer, and spread over several as the largest files' are (GL
    // sizes a buffer in an int), look the same.
    void largeFileLooksAsBefore_data()
    {
        QTest::addColumn<qint64>("bufferBytes");
        QTest::addColumn<bool>("split");
        QTest::newRow("one buffer") << (qint64(64) << 20) << false;
        QTest::newRow("a buffer every few layers") << (qint64(1) << 20) << true;
    }

    void largeFileLooksAsBefore()
    {
        QFETCH(qint64, bufferBytes);
        QFETCH(bool, split);
        const qint64 usual = TubeBuffer::bufferBytes();
        TubeBuffer::setBufferBytes(bufferBytes);
        const auto restore = qScopeGuard([usual] { TubeBuffer::setBufferBytes(usual); });
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("synthetic.gcode"));
        QVERIFY(writeSyntheticGcode(path, 3 * 1000 * 1000) > 0);
        w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        w->on_btn_OpenRecently_clicked();
        QVERIFY(w->printFileShown);
        openGLGCodeWidget *view = w->glwVisualizer;
        view->resetView();
        compareWithReference(completePicture(view), QStringLiteral("synthetic_preview_all.png"));
        const std::vector<std::unique_ptr<TubeBuffer>> &tubes = w->gcodeDrawers.first()->tubes();
        QCOMPARE(int(tubes.size()), 1);
        QCOMPARE(tubes.front()->bufferCount() > 1, split);

        GcodeAdvancedView *panel = w->widget_AdvancedGcodeView_GL;
        for (const auto &[box, layer] : {std::pair{panel->form()->spinBox_mainSpinBox_End, 20},
                                         std::pair{panel->form()->spinBox_mainSpinBox_Start, 12}}) {
            box->selectAll();
            QTest::keyClicks(box, QString::number(layer));
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCOMPARE(w->gcodeDrawers.first()->renderData.layerTo, 19);
        panel->form()->checkBox_Infill->click();
        compareWithReference(completePicture(view), QStringLiteral("synthetic_preview_range.png"));
        panel->form()->checkBox_Infill->click();
    }

    // A large print opened from the dialog: the window goes on answering
    // while the file is read and parsed and while its tubes are made and
    // drawn, a bounded part at a time (lowered here so that a file of a few
    // MB takes many frames, as a file of hundreds of MB does with the usual
    // bounds). A timer due every 20 ms stands for the user's input: it keeps
    // coming while the picture grows, never waits long, and the complete
    // picture has every layer's tubes: it is the picture drawn at once.
    void largeFileDrawnWhileTheWindowAnswers()
    {
        const qint64 usualSlice = TubeBuffer::slicePoints();
        const qint64 usualFrame = openGLGCodeWidget::frameTriangles();
        const auto restore = qScopeGuard([=] {
            TubeBuffer::setSlicePoints(usualSlice);
            openGLGCodeWidget::setFrameTriangles(usualFrame);
        });
        TubeBuffer::setSlicePoints(3000);
        openGLGCodeWidget::setFrameTriangles(20000);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("synthetic.gcode"));
        QVERIFY(writeSyntheticGcode(path, 4 * 1000 * 1000) > 0);
        openGLGCodeWidget *view = w->glwVisualizer;

        QElapsedTimer clock;
        clock.start();
        QTimer input;
        input.setTimerType(Qt::PreciseTimer);
        qint64 last = 0, longestGap = 0;
        int ticks = 0, ticksAtFirstTubes = -1;
        QObject::connect(&input, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longestGap = std::max(longestGap, now - last);
            last = now;
            ++ticks;
        });
        const int framesBefore = view->toolpathFrameCount();
        const QMetaObject::Connection shown = QObject::connect(view, &QOpenGLWidget::frameSwapped, [&] {
            if (ticksAtFirstTubes < 0 && view->toolpathFrameCount() > framesBefore)
                ticksAtFirstTubes = ticks;
        });
        const auto disconnect = qScopeGuard([shown] { QObject::disconnect(shown); });
        input.start(20);
        w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        w->on_btn_OpenRecently_clicked();
        QVERIFY(w->printFileShown);
        QTRY_VERIFY_WITH_TIMEOUT(view->toolpathsComplete(), 120000);
        input.stop();

        QVERIFY2(ticksAtFirstTubes >= 0, "no frame showed tubes before the picture was complete");
        QVERIFY2(ticks - ticksAtFirstTubes >= 5,
                 qPrintable(QStringLiteral("%1 ticks while the picture grew").arg(ticks - ticksAtFirstTubes)));
        QVERIFY2(longestGap < 3000, qPrintable(QStringLiteral("the window waited %1 ms").arg(longestGap)));
        // One picture of the tubes, grown over the frames, showing all layers.
        QCOMPARE(view->toolpathFrameCount(), framesBefore + 1);
        GcodeDrawer *drawer = w->gcodeDrawers.first();
        QCOMPARE(drawer->renderData.layerTo + 1, w->lastLayerCount);
        const QImage grown = view->grabFramebuffer();

        // The same picture drawn afresh with the usual bounds.
        TubeBuffer::setSlicePoints(usualSlice);
        openGLGCodeWidget::setFrameTriangles(usualFrame);
        drawer->visible = false;
        view->grabFramebuffer();
        drawer->visible = true;
        QCOMPARE(grown, completePicture(view));
    }
};

QTEST_MAIN(OtherSlicerGcodeTest)
#include "test_other_slicer_gcode.moc"
