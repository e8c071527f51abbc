// How long a click waits for the screen while the window opens a large
// G-code on two cores that another program keeps busy: the window starts as
// the program starts with a slicer's G-code named on its command line (the
// one prusa-slicer writes for a 200 x 200 x 70 mm box of gyroid infill,
// about 200 MB), on two cores (the last two this benchmark may use, when it
// may use more) shared with a neighbour: this benchmark run again as
// "--spin", one thread spinning on each of the two cores at the window's own
// priority (nice 0), as another program the user runs beside it does. While
// the file opens and its toolpaths grow, the DASHBOARD and PRINT tabs are
// clicked in turn on the window's real tab bar, about once a second (each
// click once the one before has shown and stayed a second), each click made
// through the X server as a user makes it; each is timed, as the user sees
// it, from the moment the X server has it to the first frame on the screen
// that shows the tab bar as it is after the click, read back from the X
// display. Prints every click, the worst against the goal (0.5 s), the
// event loop's longest delay, the time to the complete toolpath picture and
// the window's peak resident memory against the file's size (goal at most
// 6x), each with the cores and the load beside it; exits non-zero when a
// goal is missed or the picture is never complete.
// Arguments: a G-code file, or the size in MB of a synthetic G-code it
// writes (also 200 MB when prusa-slicer is missing).
#include "../common/BenchHome.h"
#include "../common/EventLoopLatency.h"
#include "../common/Goal.h"
#include "../common/InProcessWindow.h"
#include "../common/MachineLoad.h"
#include "../common/ProcessMemory.h"
#include "../common/SlicerGcode.h"
#include "../common/WindowPixels.h"
#include "../gcode/SyntheticGcode.h"
#include "tests/support/RealClick.h"

#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "preview/openGLGCodeWidget.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

constexpr double kClickGoal = 0.5;       // seconds from a click to its frame
constexpr double kPeakGoal = 6;          // peak resident memory / the file's size
constexpr double kFirstClickAfter = 1.0; // seconds after the window's first showing
constexpr double kStayOnPreview = 1.0;   // the toolpaths grow meanwhile
constexpr double kStayOnDashboard = 1.0;
constexpr double kClickGiveUp = 60.0;    // a click not shown by then counts as this long
constexpr int kMaxClicks = 2000;
constexpr int kMinClicks = 4;
constexpr int kGrabEveryMs = 5;
constexpr int kGiveUpMs = 20 * 60 * 1000;
constexpr int kNeighbourNice = 0;        // another program of the user's

// Keeps the process (and what it starts) on two of the cores it may use.
void keepToTwoCores()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) <= 2)
        return;
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = CPU_SETSIZE - 1, kept = 0; cpu >= 0 && kept < 2; --cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &two);
            ++kept;
        }
    sched_setaffinity(0, sizeof two, &two);
}

// The busy neighbour: one spinning thread a core, at the priority it is given,
// until the benchmark ends it (or itself ends).
[[noreturn]] void spin()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setpriority(PRIO_PROCESS, 0, kNeighbourNice);
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<std::thread> spinners;
    for (int i = 0; i < CPU_COUNT(&allowed); ++i)
        spinners.emplace_back([] {
            volatile unsigned long n = 0;
            for (;;)
                n = n + 1;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(kGiveUpMs + 60000));
    std::_Exit(0);
}

// One click and what the screen showed after it.
struct Click
{
    int target = 0;          // the tab clicked: 0 PRINT, 1 DASHBOARD
    double madeAt = 0;       // on the run's clock
    double handledAt = -1;   // when the window's event loop took it
    quint64 before = 0;      // the tab bar's picture when it was made
    // Every change of the tab bar's picture after it: when, and the picture.
    std::vector<std::pair<double, quint64>> changes;
    // The first frame with the picture the bar settled on; -1: none.
    double shownAt() const
    {
        if (changes.empty())
            return -1;
        const quint64 settled = changes.back().second;
        for (const auto &change : changes)
            if (change.second == settled)
                return change.first;
        return -1;
    }
};

// The user: clicks the tab not shown every so often while the file opens,
// from a thread of its own, so that a click is made when it is due however
// busy the window's thread is (it then waits for that thread, as a click
// from the X server does), and watches the screen over the tab bar.
class ClickingUser
{
public:
    ClickingUser(RedEzuzaru *window, const QElapsedTimer &clock) : m_window(window), m_clock(clock) {}
    ~ClickingUser() { stop(); }

    // Called on the GUI thread as it turns: the bar to click and where it is
    // on the screen, and whether the open still goes on.
    void publish(bool opening)
    {
        QTabWidget *bar = m_window->tabSwitchWidget_Print->isVisible() ? m_window->tabSwitchWidget_Print
                                                                         : m_window->tabSwitchWidget;
        const QTabBar *tabs = bar->tabBar();
        const std::lock_guard<std::mutex> hold(m_lock);
        m_barArea = QRect(tabs->mapToGlobal(QPoint(0, 0)), tabs->size());
        for (int tab = 0; tab < 2; ++tab)
            m_tabPoints[tab] = tabs->mapToGlobal(tabs->tabRect(tab).center());
        m_opening = opening;
    }

    // Called on the GUI thread when a tab bar takes a press from the X
    // server: the click awaited is taken.
    void pressTaken()
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        if (!m_clicks.empty() && m_clicks.back().handledAt < 0)
            m_clicks.back().handledAt = now();
    }

    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    void stop()
    {
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool finished() const { return m_finished; }

    std::vector<Click> clicks() const
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        return m_clicks;
    }

private:
    double now() const { return m_clock.nsecsElapsed() / 1e9; }

    void run()
    {
        const bench::WindowPixels pixels;
        RealClick mouse;
        double nextClick = now() + kFirstClickAfter;
        int waiting = -1;   // the click whose frame is awaited
        double settleUntil = 0;
        quint64 last = 0;
        while (!m_stopping) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kGrabEveryMs));
            QRect area;
            bool opening;
            {
                const std::lock_guard<std::mutex> hold(m_lock);
                area = m_barArea;
                opening = m_opening;
            }
            const bench::WindowPicture picture = pixels.grab(area);
            if (!picture.ok)
                continue;
            const double t = now();
            std::unique_lock<std::mutex> hold(m_lock);
            if (waiting >= 0) {
                Click &click = m_clicks[std::size_t(waiting)];
                if (picture.hash != last) {
                    click.changes.emplace_back(t, picture.hash);
                    last = picture.hash;
                    if (settleUntil == 0)
                        settleUntil = t + (click.target == 1 ? kStayOnDashboard : kStayOnPreview);
                }
                // The next click comes once this one has shown and stayed a
                // while, or has waited too long.
                if ((settleUntil > 0 && t >= settleUntil) || t - click.madeAt > kClickGiveUp) {
                    waiting = -1;
                    nextClick = t;
                }
                continue;
            }
            const int made = int(m_clicks.size());
            if (!opening && made >= kMinClicks && made % 2 == 0) {
                m_finished = true;
                return;
            }
            if (t < nextClick || made >= kMaxClicks)
                continue;
            Click click;
            click.target = made % 2 == 0 ? 1 : 0;
            click.madeAt = t;
            click.before = last = picture.hash;
            m_clicks.push_back(click);
            waiting = made;
            settleUntil = 0;
            const QPoint at = m_tabPoints[click.target];
            // The window's thread takes the lock to note the press: not held
            // while the X server takes the click.
            hold.unlock();
            mouse.at(at.x(), at.y());
        }
    }

    RedEzuzaru *m_window;
    const QElapsedTimer &m_clock;
    mutable std::mutex m_lock;
    QRect m_barArea;
    QPoint m_tabPoints[2];
    bool m_opening = true;
    std::vector<Click> m_clicks;
    std::atomic<bool> m_stopping {false};
    std::atomic<bool> m_finished {false};
    std::thread m_thread;
};

// The open with the clicks, in this process, as the program starts with the
// file named on its command line; 0 when the goal is met.
int openAndClick(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    PrinterConnection facade;
    RedEzuzaru *window = bench::openInProcess(facade, path);
    if (!window)
        return 2;

    const auto shown = [window] { return window->windowHandle() && window->windowHandle()->isExposed(); };
    bench::EventLoopLatency probe(20, shown);
    probe.start(clock);

    openGLGCodeWidget *preview = window->glwVisualizer;
    double complete = -1;
    QObject::connect(preview, &QOpenGLWidget::frameSwapped, [&] {
        if (complete < 0 && window->printFileShown && preview->shownToolpathPictures() > 0)
            complete = clock.nsecsElapsed() / 1e9;
    });

    ClickingUser user(window, clock);
    // The X server's presses on either tab bar, as the window takes them.
    struct PressWatch : QObject
    {
        ClickingUser *user;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress && event->spontaneous() && qobject_cast<QTabBar *>(watched))
                user->pressTaken();
            return false;
        }
    } pressWatch;
    pressWatch.user = &user;
    qApp->installEventFilter(&pressWatch);
    QTimer publisher;
    publisher.setInterval(20);
    QObject::connect(&publisher, &QTimer::timeout, [&] {
        if (shown())
            user.publish(complete < 0);
    });
    publisher.start();
    facade.texturedModelDataAvailable();
    if (!QTest::qWaitFor(shown, kGiveUpMs))
        return 2;
    user.publish(complete < 0);
    user.start();
    const bool done = QTest::qWaitFor([&] { return user.finished(); }, kGiveUpMs);
    user.stop();
    probe.stop();

    double worst = 0;
    int duringOpen = 0;
    const std::vector<Click> clicks = user.clicks();
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const Click &click = clicks[i];
        const double shownAt = click.shownAt();
        const double delay = shownAt < 0 ? kClickGiveUp : shownAt - click.madeAt;
        worst = std::max(worst, delay);
        duringOpen += complete < 0 || click.madeAt < complete;
        std::printf("  click %2zu on %-9s at %6.2f s: taken by the window after %.3f s, on the screen after %s\n",
                    i + 1, click.target == 1 ? "DASHBOARD" : "PRINT", click.madeAt,
                    click.handledAt < 0 ? -1.0 : click.handledAt - click.madeAt,
                    shownAt < 0 ? "(never)" : qPrintable(QString::asprintf("%.3f s", delay)));
    }
    std::printf("%d clicks, %d of them before the toolpath picture was complete; complete toolpath picture at "
                "%.2f s; longest event loop delay %.3f s (at %.1f s) [%s]\n",
                int(clicks.size()), duringOpen, complete, probe.longestDelay(), probe.longestEndedAt(),
                bench::machineLoad().constData());
    bool met = bench::judge("worst click to its frame on two busy cores", worst, kClickGoal, " s");
    const double peakMiB = bench::peakRssKiB() / 1024.0;
    const double fileMiB = QFileInfo(path).size() / 1048576.0;
    std::printf("peak resident memory of the window and the open %.0f MiB, the file %.0f MiB\n", peakMiB, fileMiB);
    met = bench::judge("peak resident memory / G-code file", peakMiB / fileMiB, kPeakGoal) && met;
    const bool enough = done && complete >= 0 && duringOpen >= kMinClicks;
    if (!enough)
        std::printf("the open did not end in time, or too few clicks came during it\n");
    std::fflush(stdout);
    // The window's own close would wait for its timers and workers; the
    // figures are out.
    std::_Exit(met && enough ? 0 : 1);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--spin") == 0)
        spin();
    const bench::BenchHome home;
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nqt.*=false"));
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--open"))
        return openAndClick(arguments.value(2));

    // Written before the run is kept to two cores.
    const bench::PeerSlicer peer(home);
    const QString gcode = arguments.size() < 2 && peer.available()
        ? bench::slicerBoxGcode(peer, home.path(), QVector3D(200, 200, 70))
        : benchmarkGcodeFile(arguments.value(1, QStringLiteral("200")), home.path());
    if (gcode.isEmpty()) {
        std::fprintf(stderr, "cannot write the G-code to open\n");
        return 1;
    }
    keepToTwoCores();
    cpu_set_t cores;
    sched_getaffinity(0, sizeof cores, &cores);
    QStringList coreNames;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &cores))
            coreNames << QString::number(cpu);
    std::printf("file: %s (%.1f MB, %s), on cores %s; neighbour: this benchmark as --spin, one thread spinning on "
                "each of the cores at nice %d, the window's own priority [%s]\n",
                qPrintable(QFileInfo(gcode).fileName()), QFileInfo(gcode).size() / 1e6,
                QFileInfo(arguments.value(1)).isFile() ? "given"
                : arguments.size() < 2 && peer.available() ? "written by prusa-slicer" : "synthetic",
                qPrintable(coreNames.join(QLatin1Char(','))), kNeighbourNice, bench::machineLoad().constData());
    std::fflush(stdout);

    QProcess neighbour;
    neighbour.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--spin")});
    neighbour.waitForStarted();
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), gcode});
    run.waitForFinished(kGiveUpMs + 60000);
    const bool met = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    if (run.state() != QProcess::NotRunning) {
        run.kill();
        run.waitForFinished();
    }
    neighbour.kill();
    neighbour.waitForFinished();
    return met ? 0 : 1;
}
