// How long a click waits for the page it asks for while the program opens a
// large G-code on two cores that another program keeps busy. The program is
// the one a user starts, as `./build.sh run` builds it (without the test
// hooks), started with a slicer's G-code named on its command line (the one
// prusa-slicer writes for a 200 x 200 x 70 mm box of gyroid infill, about
// 200 MB), on two cores (the last two this benchmark may use, when it may
// use more) shared with a neighbour: this benchmark run again as "--spin",
// one thread spinning on each of the two cores at the program's own
// priority (nice 0), as another program the user runs beside it does.
// From the window's first showing until the open has ended (the toolpath
// picture complete and the program idle), the DASHBOARD and PRINT tabs are
// clicked in turn on the window's tab bar, about once a second (each click
// once the one before has shown and stayed a second, or two seconds after
// its first frame), each through the X server as a user makes it. Each is
// timed, as the user sees it, from the moment the X server has it to the
// first frame on the screen that shows the whole page the click asks for,
// read back from the X display: the tab bar with its tab chosen and, below
// it, the side column that tab shows: for DASHBOARD the dashboard as it
// looks once made, for PRINT the print column, whatever the open has put in
// it by then (neither the dashboard nor what the column showed before the
// click). The looks are learnt once the open has ended, from a click on
// each tab with the program idle; the window's places are those of the
// window the program's own form makes on this screen (this benchmark run
// again as "--probe"). Prints every click, the worst against the goal
// (0.5 s), the time to the end of the open and the program's peak resident
// memory against the file's size (goal at most 6x), each with the cores and
// the load beside it; exits non-zero when a goal is missed, the program is
// not found, or the open does not end.
// Arguments: a G-code file, or the size in MB of a synthetic G-code it
// writes (also 200 MB when prusa-slicer is missing). The program is
// VOZ_USER_PROGRAM from the environment, else the one in build-run.
#include "../common/BenchHome.h"
#include "../common/ChildRun.h"
#include "../common/Goal.h"
#include "../common/MachineLoad.h"
#include "../common/SlicerGcode.h"
#include "../common/WindowPixels.h"
#include "../gcode/SyntheticGcode.h"
#include "tests/support/RealClick.h"

#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kClickGoal = 0.5;       // seconds from a click to its whole page
constexpr double kPeakGoal = 6;          // peak resident memory / the file's size
constexpr double kFirstClickAfter = 1.0; // seconds after the window's first showing
constexpr double kStay = 1.0;            // a page stays this long unchanged before the next click
constexpr double kStayAtMost = 2.0;      // or this long after the click's first frame
constexpr double kClickGiveUp = 60.0;    // a click that changes nothing by then counts as this long
constexpr double kQuietToEnd = 3.0;      // the open has ended: the picture unchanged and the program idle this long
constexpr double kIdleCpuShare = 0.2;    // idle: at most this share of one core meanwhile
constexpr double kReferenceStay = 2.0;   // a look is learnt once it has stayed this long
constexpr int kMinClicks = 4;
constexpr int kGrabEveryMs = 10;
constexpr int kViewEveryMs = 250;
constexpr double kGiveUpSeconds = 20 * 60;
constexpr int kNeighbourNice = 0;        // another program of the user's
constexpr int kPrint = 0, kDashboard = 1;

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
    std::this_thread::sleep_for(std::chrono::seconds(int(kGiveUpSeconds) + 60));
    std::_Exit(0);
}

// Where the window's parts are on this screen: the window, the two tabs, the
// tab bar across the side column, the column's page below it and the 3D view.
struct Layout
{
    QRect window, tabBar, page, view;
    QPoint tabs[2];
    bool complete() const { return !window.isEmpty() && !tabBar.isEmpty() && !page.isEmpty() && !view.isEmpty(); }
};

// The window the program's form makes, in this process, on the same screen:
// its places, printed as "layout NAME X Y W H" lines.
[[noreturn]] void probe()
{
    bench::BenchHome::answerFirstStart();
    PrinterConnection facade;
    facade.initializePlugin();
    RedEzuzaru *window = facade.mainWindow();
    facade.texturedModelDataAvailable();
    const bool shown = window && QTest::qWaitFor([window] {
        return window->windowHandle() && window->windowHandle()->isExposed();
    }, 120000);
    if (!shown)
        std::_Exit(1);
    QTest::qWait(500);
    QTabWidget *bar = window->tabSwitchWidget_Print->isVisible() ? window->tabSwitchWidget_Print
                                                                 : window->tabSwitchWidget;
    const QTabBar *tabs = bar->tabBar();
    const QRect tabsRect(tabs->mapToGlobal(QPoint(0, 0)), tabs->size());
    const QRect column(window->panel->mapToGlobal(QPoint(0, 0)), window->panel->size());
    const QRect view(window->showObject->mapToGlobal(QPoint(0, 0)), window->showObject->size());
    const QRect whole(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect tabBar(column.left(), tabsRect.top(), column.width(), tabsRect.height());
    const QRect page(column.left(), tabBar.bottom() + 1, column.width(), column.bottom() - tabBar.bottom());
    const auto print = [](const char *name, const QRect &r) {
        std::printf("layout %s %d %d %d %d\n", name, r.x(), r.y(), r.width(), r.height());
    };
    print("window", whole);
    print("tabbar", tabBar);
    print("page", page);
    print("view", view);
    for (int tab = 0; tab < 2; ++tab) {
        const QPoint at = tabs->mapToGlobal(tabs->tabRect(tab).center());
        std::printf("layout tab%d %d %d 0 0\n", tab, at.x(), at.y());
    }
    std::fflush(stdout);
    std::_Exit(0);
}

Layout probedLayout()
{
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe")});
    run.waitForFinished(180000);
    Layout layout;
    for (const QByteArray &line : run.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 6 || words[0] != "layout")
            continue;
        const QRect r(words[2].toInt(), words[3].toInt(), words[4].toInt(), words[5].toInt());
        if (words[1] == "window")
            layout.window = r;
        else if (words[1] == "tabbar")
            layout.tabBar = r;
        else if (words[1] == "page")
            layout.page = r;
        else if (words[1] == "view")
            layout.view = r;
        else if (words[1] == "tab0")
            layout.tabs[kPrint] = r.topLeft();
        else if (words[1] == "tab1")
            layout.tabs[kDashboard] = r.topLeft();
    }
    return layout;
}

QString userProgram()
{
    const QString given = qEnvironmentVariable("VOZ_USER_PROGRAM");
    return given.isEmpty() ? QStringLiteral(VOZ_USER_PROGRAM) : given;
}

// CPU seconds a process has used so far (all its threads); -1 when gone.
double cpuSeconds(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime are
    // the 12th and 13th of them.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// What the screen showed: the tab bar and the page below it, each by its
// pixels' hash, from `at` on (seconds on the run's clock).
struct Frame
{
    double at;
    quint64 tabBar, page;
};

struct Click
{
    int target = kPrint;
    double madeAt = 0;
    std::size_t firstFrame = 0;  // into the frames: the first one after it
    std::size_t endFrame = 0;    // the first one of the next click
    bool last = false;           // no click came after it
};

// The user and the screen: clicks the tab not shown while the program opens
// the file, watches the tab bar, the page and the 3D view, and tells when
// the open has ended.
class Watch
{
public:
    Watch(const Layout &layout, bench::WatchedChild &program) : m_layout(layout), m_program(program)
    {
        m_clock.start();
    }

    // Runs the clicks until the open has ended and the looks are learnt;
    // false when it does not end in time or the program goes.
    bool run()
    {
        // The program's output is read meanwhile, so that it never waits to
        // write it.
        m_program.waitFor({}, kGiveUpSeconds, [this] { return !tick(); }, kGrabEveryMs);
        return m_phase == Phase::Done;
    }

    const std::vector<Frame> &frames() const { return m_frames; }
    const std::vector<Click> &clicks() const { return m_clicks; }
    double shownAt() const { return m_shownAt; }
    double endedAt() const { return m_endedAt; }
    double peakMiB() const { return m_peakMiB; }
    // The learnt looks: the tab bar with PRINT chosen, with DASHBOARD chosen,
    // and the dashboard page.
    quint64 printTabBar() const { return m_printTabBar; }
    quint64 dashboardTabBar() const { return m_dashboardTabBar; }
    quint64 dashboardPage() const { return m_dashboardPage; }

private:
    enum class Phase { Waiting, Clicking, LearnPrint, LearnDashboard, Done };

    double now() const { return m_clock.nsecsElapsed() / 1e9; }

    // One look at the screen; false once done (or the window is gone).
    bool tick()
    {
        const double t = now();
        if (m_phase == Phase::Waiting && m_pixels.windowOf(m_program.pid()) != m_layout.window)
            return true;
        const bench::WindowPicture bar = m_pixels.grab(m_layout.tabBar);
        const bench::WindowPicture page = m_pixels.grab(m_layout.page);
        if (!bar.ok || !page.ok)
            return false;
        if (m_phase == Phase::Waiting) {
            if (bar.blank)
                return true;
            m_shownAt = t;
            m_nextClick = t + kFirstClickAfter;
            m_phase = Phase::Clicking;
        }
        if (m_frames.empty() || bar.hash != m_frames.back().tabBar || page.hash != m_frames.back().page) {
            m_frames.push_back({t, bar.hash, page.hash});
            m_changedAt = t;
        }
        watchTheOpen(t);

        switch (m_phase) {
        case Phase::Clicking:
            if (!m_clicks.empty() && !clickDone(t))
                return true;
            if (m_endedAt >= 0 && int(m_clicks.size()) >= kMinClicks) {
                m_phase = Phase::LearnPrint;
                click(kPrint, t);
                return true;
            }
            if (t >= m_nextClick)
                click(m_clicks.size() % 2 == 0 ? kDashboard : kPrint, t);
            return true;
        case Phase::LearnPrint:
            if (!settled(t))
                return true;
            m_printTabBar = m_frames.back().tabBar;
            m_phase = Phase::LearnDashboard;
            click(kDashboard, t);
            return true;
        case Phase::LearnDashboard:
            if (!settled(t))
                return true;
            m_dashboardTabBar = m_frames.back().tabBar;
            m_dashboardPage = m_frames.back().page;
            m_phase = Phase::Done;
            return false;
        default:
            return true;
        }
    }

    // The open has ended once the 3D view has not changed and the program
    // has stayed idle for a while.
    void watchTheOpen(double t)
    {
        if (m_endedAt >= 0 || t < m_nextViewLook)
            return;
        m_nextViewLook = t + kViewEveryMs / 1000.0;
        const bench::WindowPicture view = m_pixels.grab(m_layout.view);
        if (view.ok && view.hash != m_view) {
            m_view = view.hash;
            m_viewChangedAt = t;
        }
        m_cpu.push_back({t, cpuSeconds(m_program.pid())});
        while (m_cpu.size() > 2 && m_cpu[1].first <= t - kQuietToEnd)
            m_cpu.pop_front();
        const bool idle = m_cpu.front().first <= t - kQuietToEnd
            && m_cpu.back().second - m_cpu.front().second <= kIdleCpuShare * (t - m_cpu.front().first);
        if (idle && t - m_viewChangedAt >= kQuietToEnd) {
            m_endedAt = m_viewChangedAt;
            m_peakMiB = m_program.peakKiB() / 1024.0;
        }
    }

    // The click under way has shown something and stayed, or waited too long.
    bool clickDone(double t) const
    {
        const Click &click = m_clicks.back();
        if (m_frames.size() == click.firstFrame)
            return t - click.madeAt > kClickGiveUp;
        const double firstShown = m_frames[click.firstFrame].at;
        return t - m_changedAt >= kStay || t - firstShown >= kStayAtMost;
    }

    // The click on the tab shown already changes nothing.
    bool settled(double t) const { return t - std::max(m_changedAt, m_clicks.back().madeAt) >= kReferenceStay; }

    void click(int target, double t)
    {
        if (!m_clicks.empty())
            m_clicks.back().endFrame = m_frames.size();
        Click click;
        click.target = target;
        click.madeAt = t;
        click.firstFrame = m_frames.size();
        click.last = m_phase != Phase::Clicking;
        m_clicks.push_back(click);
        m_mouse.at(m_layout.tabs[target].x(), m_layout.tabs[target].y());
        m_nextClick = t;
    }

    const Layout &m_layout;
    bench::WatchedChild &m_program;
    const bench::WindowPixels m_pixels;
    RealClick m_mouse;
    QElapsedTimer m_clock;
    Phase m_phase = Phase::Waiting;
    std::vector<Frame> m_frames;
    std::vector<Click> m_clicks;
    double m_shownAt = -1, m_nextClick = 0, m_changedAt = 0;
    double m_endedAt = -1, m_peakMiB = 0;
    quint64 m_view = 0;
    double m_viewChangedAt = 0, m_nextViewLook = 0;
    std::deque<std::pair<double, double>> m_cpu;
    quint64 m_printTabBar = 0, m_dashboardTabBar = 0, m_dashboardPage = 0;
};

// When a click's tab, and its whole page, first showed; -1: not before the
// next click.
struct Shown
{
    double tab = -1, page = -1;
};

// A click on PRINT shows its page once the page is neither the dashboard
// nor what it showed before the click (the dashboard side, whole or not).
Shown shownAfter(const Watch &watch, const Click &click)
{
    Shown shown;
    const quint64 tabBar = click.target == kDashboard ? watch.dashboardTabBar() : watch.printTabBar();
    const std::vector<Frame> &frames = watch.frames();
    const quint64 before = click.firstFrame > 0 ? frames[click.firstFrame - 1].page : 0;
    const std::size_t end = click.endFrame > click.firstFrame ? click.endFrame : frames.size();
    for (std::size_t i = click.firstFrame; i < end && shown.page < 0; ++i) {
        const Frame &frame = frames[i];
        if (frame.tabBar != tabBar)
            continue;
        if (shown.tab < 0)
            shown.tab = frame.at - click.madeAt;
        const bool whole = click.target == kDashboard ? frame.page == watch.dashboardPage()
                                                      : frame.page != watch.dashboardPage() && frame.page != before;
        if (whole)
            shown.page = frame.at - click.madeAt;
    }
    return shown;
}

// The open with the clicks, the program started as a user starts it with
// the file named on its command line; 0 when the goals are met.
int openAndClick(const QString &gcode, const bench::BenchHome &home)
{
    const QString program = userProgram();
    if (!QFileInfo(program).isExecutable()) {
        std::fprintf(stderr,
                     "the program %s is not there: `./build.sh bench` builds it as `./build.sh run` does (or name "
                     "one in VOZ_USER_PROGRAM)\n",
                     qPrintable(program));
        return 1;
    }
    const Layout layout = probedLayout();
    if (!layout.complete()) {
        std::fprintf(stderr, "the window's places could not be found\n");
        return 1;
    }
    bench::BenchHome::answerFirstStart();
    // Its software rasteriser starts with no code built before, as at a
    // user's first start.
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());

    QProcess neighbour;
    neighbour.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--spin")});
    neighbour.waitForStarted();
    bench::WatchedChild child(program, {gcode});
    if (!child.started()) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(program));
        return 1;
    }
    Watch watch(layout, child);
    const bool ended = watch.run();
    child.end();
    neighbour.kill();
    neighbour.waitForFinished();

    double worst = 0;
    int counted = 0, late = 0, duringOpen = 0;
    const std::vector<Click> &clicks = watch.clicks();
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const Click &click = clicks[i];
        if (click.last)
            break;
        const Shown shown = shownAfter(watch, click);
        const double next = i + 1 < clicks.size() ? clicks[i + 1].madeAt - click.madeAt : kClickGiveUp;
        const double page = shown.page >= 0 ? shown.page : next;
        worst = std::max(worst, page);
        ++counted;
        late += page > kClickGoal;
        duringOpen += watch.endedAt() < 0 || click.madeAt < watch.endedAt();
        std::printf("  click %2zu on %-9s at %6.2f s: its tab on the screen after %s, its whole page after %s\n",
                    i + 1, click.target == kDashboard ? "DASHBOARD" : "PRINT", click.madeAt - watch.shownAt(),
                    shown.tab < 0 ? "(never)" : qPrintable(QString::asprintf("%.3f s", shown.tab)),
                    shown.page >= 0 ? qPrintable(QString::asprintf("%.3f s", shown.page))
                                    : qPrintable(QString::asprintf("more than %.3f s (not before the next click)",
                                                                   page)));
    }
    std::printf("%d clicks (timed from the window's first showing), %d of them during the open; %d took more than "
                "%.1f s; the open ended (toolpath picture complete, program idle) %.2f s after the window showed "
                "[%s]\n",
                counted, duringOpen, late, kClickGoal, watch.endedAt() < 0 ? -1.0 : watch.endedAt() - watch.shownAt(),
                bench::machineLoad().constData());
    bool met = bench::judge("worst click to its whole page on two busy cores", worst, kClickGoal, " s");
    const double fileMiB = QFileInfo(gcode).size() / 1048576.0;
    std::printf("peak resident memory of the program %.0f MiB, the file %.0f MiB\n", watch.peakMiB(), fileMiB);
    met = bench::judge("peak resident memory / G-code file", watch.peakMiB() / fileMiB, kPeakGoal) && met;
    const bool enough = ended && duringOpen >= kMinClicks && watch.dashboardPage() != 0;
    if (!enough)
        std::printf("the open did not end in time, too few clicks came during it, or the pages' looks were not "
                    "learnt\n");
    std::fflush(stdout);
    return met && enough ? 0 : 1;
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
    if (arguments.value(1) == QLatin1String("--probe"))
        probe();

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
    std::printf("file: %s (%.1f MB, %s); program: %s; neighbour: this benchmark as --spin, one thread spinning on "
                "each of the cores at nice %d, the program's own priority [%s]\n",
                qPrintable(QFileInfo(gcode).fileName()), QFileInfo(gcode).size() / 1e6,
                QFileInfo(arguments.value(1)).isFile() ? "given"
                : arguments.size() < 2 && peer.available() ? "written by prusa-slicer" : "synthetic",
                qPrintable(userProgram()), kNeighbourNice, bench::machineLoad().constData());
    std::fflush(stdout);
    return openAndClick(gcode, home);
}
