// The frame report the benchmarks wait for names the frame on which the
// picture is complete, as a grab of the view gives it. With the time a paint
// may spend lowered, a model's frame and a print's toolpath picture take
// many paints, and the report comes with the last of them: the screen then
// shows what a paint drawing the same picture at once shows.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/testhooks/FrameReport.h"
#include "bench/gcode/SyntheticGcode.h"
#include "preview/GcodeDrawer.h"
#include "preview/TubeBuffer.h"
#include "preview/openGLGCodeWidget.h"
#include "scene/gl/DrawBacklogLimit.h"
#include "tests/view/BoxStl.h"
#include "view/openGLWidget.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class FrameReportTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    QTemporaryDir dir;
    QStringList events;
    // The screen over the view whose frame was reported, as it was then.
    QImage shownAtReport;

    QImage screenOver(QWidget &view) const
    {
        const QPoint at = view.mapTo(w, QPoint(0, 0));
        return view.screen()
            ->grabWindow(w->winId(), at.x(), at.y(), view.width(), view.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        // A returning user: consent given and a printer chosen before.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Vorevoz mini w+");
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        w->noticeAnswer = [](int, int) { return 0; };
        w->meshNoticeAnswer = [](int) { return 0; };
        w->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        voz::installFrameReport(
            *w,
            [this](const char *event) {
                events << QString::fromLatin1(event);
                if (events.last() == QLatin1String("model"))
                    shownAtReport = screenOver(*w->objectPreview);
                else if (events.last() == QLatin1String("toolpath"))
                    shownAtReport = screenOver(*w->glwVisualizer);
            },
            false);
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("window")), 20000);
    }

    void modelReportedWithItsWholeFrame()
    {
        const qint64 usualBatch = DrawBacklogLimit::defaultBatch();
        const int usualSlice = openGLWidget::frameSliceMs();
        const auto restore = qScopeGuard([=] {
            DrawBacklogLimit::setDefaultBatch(usualBatch);
            openGLWidget::setFrameSliceMs(usualSlice);
        });
        // A model's batches are an eighth of the default: 300 triangles, one
        // batch a paint.
        DrawBacklogLimit::setDefaultBatch(8 * 300);
        openGLWidget::setFrameSliceMs(0);
        openGLWidget &view = *w->objectPreview;
        int framesUnderWay = 0;
        const QMetaObject::Connection counting = connect(&view, &QOpenGLWidget::frameSwapped, this, [&] {
            if (!events.contains(QStringLiteral("model")))
                framesUnderWay += view.frameUnderWay();
        });
        const auto stopCounting = qScopeGuard([counting] { disconnect(counting); });

        const QString path = dir.filePath(QStringLiteral("grid box.stl"));
        QVERIFY(writeBinaryStl(path, gridBoxTriangles(QVector3D(-20, -15, 0), QVector3D(20, 15, 25), 24)));
        w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        if (!w->btn_OpenRecently->isVisible())
            w->btn_ImportFile->click();
        w->btn_OpenRecently->click();
        QCOMPARE(view.container().objects().size(), std::size_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("model")), 120000);
        QCOMPARE(events.count(QStringLiteral("model")), 1);

        // The same frame drawn in one paint.
        DrawBacklogLimit::setDefaultBatch(usualBatch);
        openGLWidget::setFrameSliceMs(600000);
        const int before = view.completedFrames();
        view.refreshView();
        QTRY_VERIFY_WITH_TIMEOUT(view.completedFrames() > before && !view.frameUnderWay(), 60000);
        const QImage whole = screenOver(view);
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        shownAtReport.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/frame_report_model.png"));
        QCOMPARE(shownAtReport, whole);
        QVERIFY2(framesUnderWay > 1, qPrintable(QStringLiteral("%1 frames under way").arg(framesUnderWay)));
    }

    void toolpathsReportedWithTheCompletePicture()
    {
        const qint64 usualSlice = TubeBuffer::slicePoints();
        const qint64 usualFrame = openGLGCodeWidget::frameTriangles();
        const auto restore = qScopeGuard([=] {
            TubeBuffer::setSlicePoints(usualSlice);
            openGLGCodeWidget::setFrameTriangles(usualFrame);
        });
        TubeBuffer::setSlicePoints(3000);
        openGLGCodeWidget::setFrameTriangles(20000);
        openGLGCodeWidget *view = w->glwVisualizer;
        const int picturesBefore = view->toolpathFrameCount();
        int partialFrames = 0;
        const QMetaObject::Connection counting = connect(view, &QOpenGLWidget::frameSwapped, this, [&] {
            if (!events.contains(QStringLiteral("toolpath")) && view->toolpathFrameCount() > picturesBefore
                && !view->toolpathsComplete())
                ++partialFrames;
        });
        const auto stopCounting = qScopeGuard([counting] { disconnect(counting); });

        const QString path = dir.filePath(QStringLiteral("synthetic.gcode"));
        QVERIFY(writeSyntheticGcode(path, 2 * 1000 * 1000) > 0);
        w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        // The model on the plate goes without being saved.
        w->noticeAnswer = [](int, int) { return 1; };
        w->btn_OpenRecently->click();
        QVERIFY(w->printFileShown);
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("toolpath")), 120000);
        QCOMPARE(events.count(QStringLiteral("toolpath")), 1);

        // The same picture drawn afresh with the usual bounds.
        TubeBuffer::setSlicePoints(usualSlice);
        openGLGCodeWidget::setFrameTriangles(usualFrame);
        GcodeDrawer *drawer = w->gcodeDrawers.first();
        const int shownBefore = view->shownToolpathPictures();
        drawer->visible = false;
        view->grabFramebuffer();
        drawer->visible = true;
        view->update();
        QTRY_VERIFY_WITH_TIMEOUT(view->shownToolpathPictures() > shownBefore, 60000);
        const QImage whole = screenOver(*view);
        shownAtReport.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/frame_report_toolpaths.png"));
        QCOMPARE(shownAtReport, whole);
        QVERIFY2(partialFrames > 0, "no frame showed the picture growing");
    }
};

QTEST_MAIN(FrameReportTest)
#include "test_frame_report.moc"
