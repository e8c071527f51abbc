// Speed and memory of the toolpath preview's G-code reading, on a 50 MB
// G-code file generated here. Prints MB/s of parsing to lines and layers
// (goal: 150 MB/s on the first load) and of what the window's preview does
// next, strips made of the lines and tubes built from them into GL buffers
// (goal: no slower than the parse), peak memory against the file size, and
// the time `wc -l` takes on the same file for scale. Exits non-zero when a
// goal of the first load is missed.
#include "SyntheticGcode.h"

#include "preview/GcodeDrawer.h"
#include "preview/TubeBuffer.h"
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeTextFeeder.h"
#include "preview/gcode/GcodeViewParse.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

constexpr double kParseGoalMBs = 150;

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;   // kilobytes on Linux
}

// Wall time with the user and system CPU time of the same span: on machines
// where fresh memory is expensive to map the system part shows it apart
// from the work of the code itself.
class StageClock
{
public:
    StageClock() { restart(); }
    void restart()
    {
        m_wall.start();
        m_start = usage();
    }
    void stop()
    {
        wall = m_wall.nsecsElapsed() / 1e9;
        const rusage now = usage();
        user = seconds(now.ru_utime) - seconds(m_start.ru_utime);
        system = seconds(now.ru_stime) - seconds(m_start.ru_stime);
    }
    void print(const char *stage, double megabytes, const char *note = "") const
    {
        std::printf("%-28s %7.3f s wall %8.1f MB/s | user %6.3f s %8.1f MB/s | sys %6.3f s %s\n", stage, wall,
                    megabytes / wall, user, megabytes / user, system, note);
    }
    double wall = 0, user = 0, system = 0;

private:
    static rusage usage()
    {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return u;
    }
    static double seconds(const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; }
    QElapsedTimer m_wall;
    rusage m_start{};
};

double currentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace

// One load of the file through the whole pipeline, with its figures.
bool runPipeline(const QString &path, double fileMB, bool reportMemory, bool &parseMet, bool &tubesMet)
{
    const double baseline = currentMegabytes();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    GcodeParser parser;
    StageClock parse;
    GcodeTextFeeder::feed(parser, file);
    parse.stop();
    const std::size_t points = parser.points().size();

    GcodeViewParse view;
    StageClock build;
    const int layers = view.buildLines(parser, 5.0, true);
    build.stop();
    const std::size_t lines = view.lines().size();
    const double parsePeak = peakMegabytes() - baseline;

    StageClock both;
    both.wall = parse.wall + build.wall;
    both.user = parse.user + build.user;
    both.system = parse.system + build.system;
    std::printf("%zu points, %zu lines, %d layers\n", points, lines, layers);
    parse.print("parse to points:", fileMB);
    build.print("points to lines and layers:", fileMB);
    both.print("parse to lines and layers:", fileMB);
    if (reportMemory) {
        // The first load is the one a user waits for.
        const double speed = fileMB / both.wall;
        parseMet = speed >= kParseGoalMBs;
        std::printf("first load, parse to lines and layers: %.1f MB/s = %.2f x the goal of %.0f MB/s: %s\n", speed,
                    speed / kParseGoalMBs, kParseGoalMBs, parseMet ? "met" : "not met");
    }

    // What the window's preview does next: its drawer makes strips of the
    // lines, and its first paint builds the tubes from them straight into GL
    // buffers.
    GcodeDrawer drawer;
    drawer.setViewParser(&view);
    StageClock stripClock;
    drawer.updateData();
    stripClock.stop();
    StageClock tubeClock;
    drawer.uploadPendingTubes();
    tubeClock.stop();
    qint64 vertices = 0;
    for (const auto &tubes : drawer.tubes())
        vertices += tubes->vertexCount();
    const double meshPeak = peakMegabytes() - baseline;
    drawer.clearRenderData();

    StageClock tubeTotal;
    tubeTotal.wall = stripClock.wall + tubeClock.wall;
    tubeTotal.user = stripClock.user + tubeClock.user;
    tubeTotal.system = stripClock.system + tubeClock.system;
    std::printf("%lld tube vertices\n", static_cast<long long>(vertices));
    stripClock.print("lines to strips:", fileMB);
    tubeClock.print("strips to GL tubes:", fileMB);
    tubeTotal.print("lines to GL tubes:", fileMB);
    if (reportMemory) {
        const double parseSpeed = fileMB / both.wall;
        const double tubeSpeed = fileMB / tubeTotal.wall;
        tubesMet = vertices > 0 && tubeSpeed >= parseSpeed;
        std::printf("first load, lines to GL tubes: %.1f MB/s = %.2f x the parse's %.1f MB/s (goal >= 1): %s\n",
                    tubeSpeed, tubeSpeed / parseSpeed, parseSpeed, tubesMet ? "met" : "not met");
    }
    if (!reportMemory)
        return true;
    std::printf("peak memory, parse stage:   %7.1f MB  = %.2f x file (target < 4x)\n", parsePeak, parsePeak / fileMB);
    std::printf("peak memory, with the tubes: %6.1f MB  = %.2f x file\n", meshPeak, meshPeak / fileMB);
    return true;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // A G-code file to run on (real slicer output), or a size in MB for a
    // generated one.
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("synthetic.gcode"));
    int writtenLayers = 0;
    if (!argument.isEmpty() && QFile::exists(argument)) {
        path = argument;
    } else {
        const qint64 target = (argument.isEmpty() ? 50 : argument.toLongLong()) * 1000 * 1000;
        writtenLayers = writeSyntheticGcode(path, target);
        if (writtenLayers < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const double fileMB = QFile(path).size() / 1e6;

    QElapsedTimer timer;
    timer.start();
    QProcess wc;
    wc.start(QStringLiteral("wc"), {QStringLiteral("-l"), path});
    wc.waitForFinished(-1);
    const double wcSeconds = timer.nsecsElapsed() / 1e9;
    const QByteArray lineCount = wc.readAllStandardOutput().split(' ').value(0);

    std::printf("file: %.1f MB, %s lines, %d layers written\n", fileMB, lineCount.constData(), writtenLayers);
    std::printf("%-28s %7.3f s wall %8.1f MB/s\n", "wc -l (same file):", wcSeconds, fileMB / wcSeconds);

    // The tubes go into GL buffers, as in the window: a context of its own.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::fprintf(stderr, "no OpenGL context\n");
        return 1;
    }

    std::printf("\n-- first load (fresh process memory) --\n");
    bool parseMet = false, tubesMet = false, unused = false;
    if (!runPipeline(path, fileMB, true, parseMet, tubesMet))
        return 1;
    // A long-running program reuses memory it already has; keep freed memory
    // mapped to show the code's own speed without first-touch page faults.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    std::printf("\n-- second load (memory already mapped: %s) --\n", "first load's memory kept by the allocator");
    runPipeline(path, fileMB, false, unused, unused);
    runPipeline(path, fileMB, false, unused, unused);
    return parseMet && tubesMet ? 0 : 1;
}
