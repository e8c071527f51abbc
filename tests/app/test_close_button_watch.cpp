// The window's close button clicked through the X server while the window's
// thread runs flushes of events that hold the user's input back, as the
// switch of the window's side does while a file opens: the click was held
// with the rest, and the program closed only once the flushes were over,
// seconds later. The close now passes such a flush, while the clicks made
// after it stay held; a click made before it is still taken first, and
// both are taken once the flushes are over, without waiting for the hand to
// move again (held input was looked at again only when the display sent
// more).
// A start of the program made once the close is taken opens: the closing
// program lets it in at once, and no longer when the flushes are over.
// The close is once per process: each row runs in a process of its own.
#include "app/CloseButtonWatch.h"
#include "app/InputLateness.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramInstance.h"
#include "platform/SingleInstanceGuard.h"
#include "printer/PacedWait.h"
#include "../support/RealClick.h"
#include "../support/StartAnswered.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

constexpr int kPrint = 0;
constexpr int kDashboard = 1;
// Far beyond the moment the close is taken: a close never taken fails.
constexpr int kFlushingMs = 5000;
// By then the close is taken, unless it waits its turn.
constexpr int kCloseTakenByMs = 2000;
// Between two clicks of a hand.
constexpr int kHandMovesMs = 300;
// A new start shows its window in this, on a busy machine.
constexpr int kNewStartShowsMs = 60000;

QPoint middleOnScreen(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

class CloseButtonWatchTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    RealClick click;
    std::unique_ptr<voz::InputLateness> lateness;
    std::unique_ptr<voz::CloseButtonWatch> watch;
    // The program's own lock, as its entry point holds it.
    std::unique_ptr<voz::ProgramInstance> instance;

    QPoint tabOnScreen(int tab) const
    {
        const QTabBar *tabs = w->tabSwitchWidget->tabBar();
        return tabs->mapToGlobal(tabs->tabRect(tab).center());
    }

    // Flushes that hold input, one after another, until the close or the
    // time is up.
    voz::WaitEnd flushHoldingInput(int forMs)
    {
        QElapsedTimer flushing;
        flushing.start();
        while (flushing.elapsed() < forMs) {
            if (voz::flushEventsHoldingInput() == voz::WaitEnd::Closing)
                return voz::WaitEnd::Closing;
            QThread::msleep(10);
        }
        return voz::WaitEnd::Done;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(click.connected());
        answerStartQuestionsBefore();
        instance = std::make_unique<voz::ProgramInstance>();
        QVERIFY(!instance->anotherInstanceRuns());
        lateness = std::make_unique<voz::InputLateness>();
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        // As the program's entry point watches it.
        watch = std::make_unique<voz::CloseButtonWatch>(
            voz::CloseButtonWatch::Target {w, w->btn_WindowClose, [this] { return w->windowPlacement(); },
                                           [this](qint64 requestAgeMs) { w->closeProgram(requestAgeMs); }},
            *lateness);
        QVERIFY(watch->watching());
        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(w->startupCompleted, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(w->firstFrameShown, 30000);
        w->activateWindow();
        QTest::qWait(300);
        QCOMPARE(w->tabSwitchWidget->currentIndex(), kPrint);
    }

    // The program started as the user starts it, beside this closing one:
    // it shows its window, and does not end at once as a second start does.
    void newStartOpens()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VOZ_FRAME_REPORT"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VOZ_APP_DIR "/VOZazaro"), QStringList());
        QVERIFY(program.waitForStarted());
        QByteArray output;
        QElapsedTimer showing;
        showing.start();
        while (!output.contains("voz-frame: window") && program.state() == QProcess::Running
               && showing.elapsed() < kNewStartShowsMs) {
            program.waitForReadyRead(100);
            output += program.readAll();
        }
        const bool shown = output.contains("voz-frame: window");
        const bool ended = program.state() != QProcess::Running;
        program.kill();
        program.waitForFinished();
        QVERIFY2(!ended, qPrintable(QStringLiteral("the start made after the close ended at once with status %1")
                                        .arg(program.exitCode())));
        QVERIFY2(shown, "the start made after the close showed no window");
    }

    void closeDuringFlushesHoldingInput_data()
    {
        QTest::addColumn<bool>("tabClickedFirst");
        QTest::newRow("close_first") << false;
        QTest::newRow("tab_first") << true;
    }

    void closeDuringFlushesHoldingInput()
    {
        QFETCH(bool, tabClickedFirst);
        // The lock is held: a start now would end at once.
        QVERIFY(voz::platform::SingleInstanceGuard(voz::singleInstanceKey()).anotherInstanceRuns());
        const QPoint close = middleOnScreen(w->btn_WindowClose);
        const QPoint dashboard = tabOnScreen(kDashboard);
        // As a hand moves from one to the other.
        for (const QPoint &at : tabClickedFirst ? QList<QPoint>{dashboard, close} : QList<QPoint>{close, dashboard}) {
            QVERIFY(click.at(at.x(), at.y()));
            QThread::msleep(kHandMovesMs);
        }

        const voz::WaitEnd end = flushHoldingInput(tabClickedFirst ? kCloseTakenByMs : kFlushingMs);
        if (!tabClickedFirst) {
            QVERIFY2(end == voz::WaitEnd::Closing, "the close button's click waited behind the flushes");
            QVERIFY(voz::programCloseBegun());
            // The click made after it was held, and never ran.
            QCOMPARE(w->tabSwitchWidget->currentIndex(), kPrint);
            newStartOpens();
            return;
        }
        // The click made before the close is taken first, in its order.
        QVERIFY2(end == voz::WaitEnd::Done, "the close was taken ahead of a click made before it");
        QVERIFY(!voz::programCloseBegun());
        QElapsedTimer taking;
        taking.start();
        while (!voz::programCloseBegun() && taking.elapsed() < kFlushingMs) {
            if (voz::processPendingEvents() == voz::WaitEnd::Closing)
                break;
            QThread::msleep(10);
        }
        QVERIFY(voz::programCloseBegun());
        QCOMPARE(w->tabSwitchWidget->currentIndex(), kDashboard);
    }
};

QTEST_MAIN(CloseButtonWatchTest)
#include "test_close_button_watch.moc"
