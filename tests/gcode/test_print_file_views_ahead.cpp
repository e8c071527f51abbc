// A large print file opened by a user (Import, then Open) who leaves the
// window alone while it opens: what its page needs the first time it shows (the information
// panels, the toolpath view's framebuffer and every drawing the software
// rasteriser builds at its first draw) and the dashboard are made while the
// file is parsed, so that the page shows at once when the parse ends. They
// were made only then, in one stretch of the window's thread of up to two
// seconds on a busy machine, with no frame between, and the dashboard only
// after the frame that showed the first DASHBOARD tab.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "bench/gcode/SyntheticGcode.h"
#include "preview/openGLGCodeWidget.h"
#include "printer/VidIdodUzeziR.h"
#include "view/FrameMultisampler.h"
#include "tests/support/RealClick.h"
#include "tests/support/StartAnswered.h"

#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

// Above the size parsed on the window's own thread: parsed on a worker.
constexpr qint64 kFileBytes = 3 * 1000 * 1000;
// Parsed on the window's thread, and drawn whole in one frame.
constexpr qint64 kSmallFileBytes = 20 * 1000;
// The longest the test holds the parse for the views to be made.
constexpr int kHoldMs = 30000;

} // namespace

class PrintFileViewsAheadTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    // Clicks through the X server, as the user's.
    RealClick click;

    bool pageMadeAhead() const
    {
        return w->glwVisualizer->programsDrawn() && w->dashboard.existing() && w->printInfoPanels[0]
            && w->printInfoPanels[2];
    }

    // Import, then Open, clicked through the X server, the file dialog
    // answered with `path`.
    void openByClicks(const QString &path)
    {
        w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        QVERIFY(click.onCentreOf(w->btn_ImportFile));
        QTRY_VERIFY_WITH_TIMEOUT(w->btn_OpenRecently->isVisible(), 10000);
        QTest::qWait(100);
        QVERIFY(click.onCentreOf(w->btn_OpenRecently));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(click.connected());
        answerStartQuestionsBefore();
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        w->noticeAnswer = [](int, int) { return 0; };
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(w->startupCompleted, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(w->firstFrameShown, 30000);
        w->activateWindow();
        QTest::qWait(200);
    }

    // A small file opens before its view's multisampled target is made
    // beside the window: its picture, drawn plain, is drawn again smoothed
    // once the target is there (it stayed plain until the view changed).
    void smallFileSmoothedOnceTheTargetIsMade()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("small.gcode"));
        QVERIFY(writeSyntheticGcode(path, kSmallFileBytes) > 0);
        openGLGCodeWidget *view = w->glwVisualizer;
        QVERIFY(!view->isValid());
        openByClicks(path);
        QTRY_VERIFY_WITH_TIMEOUT(w->printFileShown, 60000);
        FrameMultisampler *sampler = FrameMultisampler::of(view);
        QVERIFY(sampler);
        // Drawn again into the target once it is made: a picture drawn
        // plain stayed so until the view changed.
        QTRY_VERIFY_WITH_TIMEOUT(view->toolpathsComplete() && sampler->multisampling() && !sampler->storageWorker(),
                                 30000);
        QVERIFY(sampler->lastFrameSmoothed());
    }

    void madeWhileTheFileIsParsed()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("large.gcode"));
        QVERIFY(writeSyntheticGcode(path, kFileBytes) > 0);
        openGLGCodeWidget *view = w->glwVisualizer;
        QVERIFY(!view->isValid());
        QVERIFY(!w->dashboard.existing());

        // The parse of a file hundreds of MB large takes this long: held
        // until the page is made, or the hold's bound.
        std::atomic<bool> release {false};
        w->printFileParseStarts = [&release] {
            QElapsedTimer held;
            held.start();
            while (!release && held.elapsed() < kHoldMs)
                QThread::msleep(5);
        };
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            if (pageMadeAhead())
                release = true;
        });
        look.start(50);
        // What the view holds the moment its page is first shown.
        bool madeWhenShown = false;
        int shownTimes = 0;
        const QMetaObject::Connection shown =
            connect(w->showObject, &QStackedWidget::currentChanged, this, [&](int) {
                if (w->showObject->currentWidget() == w->GLView && shownTimes++ == 0)
                    madeWhenShown = pageMadeAhead();
            });

        openByClicks(path);
        QTRY_VERIFY_WITH_TIMEOUT(w->printFileShown, kHoldMs + 60000);
        disconnect(shown);
        look.stop();
        w->printFileParseStarts = nullptr;

        QVERIFY(w->printFileShown);
        QCOMPARE(shownTimes, 1);
        QVERIFY2(madeWhenShown, "the page was made when it showed, not while the file was parsed");
        QVERIFY(release);
        QTRY_VERIFY_WITH_TIMEOUT(view->toolpathsComplete(), 60000);
    }
};

QTEST_MAIN(PrintFileViewsAheadTest)
#include "test_print_file_views_ahead.moc"
