// Speed and memory of the toolpath preview's G-code reading, on a 50 MB
// G-code file generated here. Prints MB/s of parsing to lines and layers and
// of building the strip meshes, peak memory against the file size, and the
// time `wc -l` takes on the same file for scale.
#include "SyntheticGcode.h"

#include "preview/gcode/GCodeStripModelParser.h"
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeTextFeeder.h"
#include "preview/gcode/GcodeViewParse.h"
#include "preview/gcode/StripMeshData.h"

#include <QCoreApplication>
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
bool runPipeline(const QString &path, double fileMB, bool reportMemory)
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
        std::printf("first load, parse to lines and layers: %.1f MB/s = %.2f x the goal of %.0f MB/s: %s\n", speed,
                    speed / kParseGoalMBs, kParseGoalMBs, speed >= kParseGoalMBs ? "met" : "not met");
    }

    GCodeStripModelParser strips;
    StageClock stripClock;
    strips.parseLineStripLayer(view);
    stripClock.stop();
    StageClock meshClock;
    std::unique_ptr<StripMeshData> meshes[2];
    qint64 vertices = 0;
    for (int nozzle = 0; nozzle < 2; ++nozzle) {
        meshes[nozzle].reset(strips.getStripMeshData(nozzle, 4, 0.25f));
        if (meshes[nozzle])
            for (const ModelStripMesh *mesh : meshes[nozzle]->meshes)
                vertices += mesh->positions.size();
    }
    meshClock.stop();
    strips.clear();
    const double meshPeak = peakMegabytes() - baseline;
    const double meshMB = vertices * 2 * sizeof(QVector3D) / 1e6;

    StageClock meshTotal;
    meshTotal.wall = stripClock.wall + meshClock.wall;
    meshTotal.user = stripClock.user + meshClock.user;
    meshTotal.system = stripClock.system + meshClock.system;
    std::printf("%lld tube vertices\n", static_cast<long long>(vertices));
    stripClock.print("lines to strips:", fileMB);
    meshClock.print("strips to tube meshes:", fileMB);
    meshTotal.print("strip meshes built:", fileMB, "(target >= parse speed)");
    if (!reportMemory)
        return true;
    std::printf("peak memory, parse stage:   %7.1f MB  = %.2f x file (target < 4x)\n", parsePeak, parsePeak / fileMB);
    std::printf("peak memory, with meshes:   %7.1f MB  = %.2f x file (vertex and normal arrays alone %.1f MB)\n",
                meshPeak, meshPeak / fileMB, meshMB);
    return true;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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

    std::printf("\n-- first load (fresh process memory) --\n");
    if (!runPipeline(path, fileMB, true))
        return 1;
    // A long-running program reuses memory it already has; keep freed memory
    // mapped to show the code's own speed without first-touch page faults.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    std::printf("\n-- second load (memory already mapped: %s) --\n", "first load's memory kept by the allocator");
    runPipeline(path, fileMB, false);
    runPipeline(path, fileMB, false);
    return 0;
}
