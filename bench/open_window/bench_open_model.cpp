// A model of 1.4 million triangles (a 70 mm sphere) as binary STL, and the
// 3MF package and zipped AMF that prusa-slicer's command line exports of it
// (made before the runs), each named on both programs' command line as a
// user opens a file with them, up to the first frame that shows the whole
// model: ours as its test build reports it, prusa-slicer's read back from
// the screen (the first grab of its main window with the model in it, which
// it draws whole in each frame); both windows are grabbed alike all along. Three starts per
// format and program, medians kept. Per format it prints:
// - command line to the drawn model, ours against prusa-slicer's window
//   started the same way (goal: no slower), and of ours the open: from the
//   window's first frame to the model's, for STL against the STL reader
//   alone in this process (goal: within 5x);
// - beside them, without a goal, "prusa-slicer --info" on the file (reads
//   the model and prints its facts, no window), against our command line to
//   the drawn model;
// - our process's peak resident memory up to the model's frame against the
//   mesh data, 36 bytes a triangle (goal: at most 5x), split into the
//   window's own before the model and the open's; prusa-slicer's beside.
// Each figure with the cores and the load it was measured beside. Exits
// non-zero when a goal is missed; without prusa-slicer only the STL runs,
// and its yardsticks are left out.
#include "../common/BenchHome.h"
#include "../common/Goal.h"
#include "../common/MachineLoad.h"
#include "../common/SphereStl.h"
#include "../common/UserRun.h"
#include "modelio/STLfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 3;
constexpr double TimeoutSeconds = 240;
constexpr double Radius = 35;

// The sphere of the other benchmarks without its degenerate triangles at the
// poles (two corners on the pole), which the program offers to repair before
// the model shows.
constexpr int IndexedTriangles = 2 * bench::SphereSegments * (bench::SphereRings - 2);

// A corner of the sphere, the south pole's exactly on the pole (sin(pi) is
// not quite 0): else the triangles around it do not share their edges, and
// the program asks to repair the model before it shows.
QVector3D corner(int ring, int segment)
{
    return ring == bench::SphereRings - 1 ? QVector3D(0, 0, float(-Radius))
                                          : bench::spherePoint(ring, segment, Radius);
}

int vertexIndex(int ring, int segment)
{
    return ring * bench::SphereSegments + segment % bench::SphereSegments;
}

// The sphere's quads, two triangles each, in the order of the STL file.
template <typename Take>
void forEachTriangle(Take take)
{
    for (int r = 0; r < bench::SphereRings - 1; ++r)
        for (int s = 0; s < bench::SphereSegments; ++s) {
            const int a = vertexIndex(r, s), b = vertexIndex(r + 1, s), c = vertexIndex(r + 1, s + 1),
                      d = vertexIndex(r, s + 1);
            if (r != bench::SphereRings - 2)
                take(a, b, c);
            if (r != 0)
                take(a, c, d);
        }
}

bool writeStl(const QString &path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    std::vector<QVector3D> points;
    for (int r = 0; r < bench::SphereRings; ++r)
        for (int s = 0; s < bench::SphereSegments; ++s)
            points.push_back(corner(r, s));
    QByteArray data(80, ' ');
    const quint32 count = IndexedTriangles;
    data.append(reinterpret_cast<const char *>(&count), 4);
    forEachTriangle([&](int a, int b, int c) { bench::appendTriangle(data, points[a], points[b], points[c]); });
    return out.write(data) == data.size();
}

// The sphere covers a share of prusa-slicer's window in its object colour
// (green while selected, as an object it has just loaded is); its window
// without a model has two small dots of these colours.
constexpr double ModelShare = 0.004;

struct Opened
{
    double window = -1;  // seconds to our window's first frame
    double windowPeakMiB = 0;  // the process's peak up to then, before any model
    bench::FrameRun model;
};

// With BENCH_PICTURES naming a folder, the screen at each program's frame
// is kept there as NAME.png.
void keepPicture(const bench::FrameRun &run, const QString &name)
{
    const QString pictures = qEnvironmentVariable("BENCH_PICTURES");
    if (!pictures.isEmpty() && !run.picture.isNull())
        run.picture.save(pictures + QLatin1Char('/') + name + QStringLiteral(".png"));
}

Opened ours(const QString &path, const bench::WindowPixels &pixels)
{
    Opened opened;
    const auto child = bench::startProgram({path});
    opened.window = child->waitFor("voz-frame: window", TimeoutSeconds);
    opened.windowPeakMiB = child->peakKiB() / 1024.0;
    if (opened.window >= 0)
        opened.model = bench::waitForReportedFrame(*child, pixels, "model", TimeoutSeconds, 0,
                                                   qEnvironmentVariableIsSet("BENCH_PICTURES"));
    keepPicture(opened.model, QStringLiteral("ours_") + QFileInfo(path).suffix());
    return opened;
}

bench::FrameRun theirs(const bench::PeerSlicer &peer, const QString &path, const bench::WindowPixels &pixels)
{
    const auto child = peer.start({path});
    // Its main window's title holds its name and version (its splash has
    // no name). It draws a model whole in each frame: the first that shows
    // it is the one.
    const bench::FrameRun run = bench::waitForSettledFrame(
        *child, pixels, QRegularExpression(QStringLiteral("PrusaSlicer-[0-9]")),
        [](const bench::WindowPicture &p) { return p.greenOrYellow >= ModelShare; }, TimeoutSeconds,
        qEnvironmentVariableIsSet("BENCH_PICTURES"), 0);
    keepPicture(run, QStringLiteral("prusa-slicer_") + QFileInfo(path).suffix());
    return run;
}

// Seconds of the fastest of three runs of `read`, from the page cache.
template <typename Read>
double bestOfThree(Read read)
{
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!read())
            return -1;
        const double seconds = timer.nsecsElapsed() / 1e9;
        best = best < 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    // Each line as it is printed, also into a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::BenchHome home;
    QGuiApplication app(argc, argv);
    bench::BenchHome::answerFirstStart();
    const bench::WindowPixels pixels;
    if (!pixels.connected()) {
        std::fprintf(stderr, "bench_open_model: no X display\n");
        return 1;
    }
    const QString stl = home.filePath(QStringLiteral("sphere.stl"));
    if (!writeStl(stl)) {
        std::fprintf(stderr, "bench_open_model: cannot write the model\n");
        return 1;
    }
    // The files a user of prusa-slicer has of the model.
    const bench::PeerSlicer peer(home);
    QStringList files {stl};
    if (peer.available()) {
        for (const QString format : {QStringLiteral("3mf"), QStringLiteral("amf")}) {
            const QString exported = peer.exportModel(stl, format, home.path());
            if (exported.isEmpty()) {
                std::fprintf(stderr, "bench_open_model: prusa-slicer wrote no %s file\n", qPrintable(format));
                return 1;
            }
            files << exported;
        }
    }
    const double stlRead = bestOfThree([&stl] {
        STLfile reader;
        reader.loadFile(stl);
        return !reader.meshData().vertices.empty();
    });

    bool allMet = true;
    const double meshMiB = 36.0 * IndexedTriangles / 1048576.0;
    for (const QString &path : qAsConst(files)) {
        const QString format = QFileInfo(path).suffix().toUpper();
        const QByteArray name = "bench_open_model: " + format.toLatin1();
        std::vector<double> drawn, opens, peaks, windowPeaks, peerDrawn, peerPeaks, peerInfo;
        for (int run = 0; run < Runs; ++run) {
            const Opened mine = ours(path, pixels);
            if (mine.model.seconds < 0)
                break;
            drawn.push_back(mine.model.seconds);
            opens.push_back(mine.model.seconds - mine.window);
            peaks.push_back(mine.model.peakMiB);
            windowPeaks.push_back(mine.windowPeakMiB);
            if (!peer.available())
                continue;
            const bench::FrameRun other = theirs(peer, path, pixels);
            if (other.seconds < 0)
                break;
            peerDrawn.push_back(other.seconds);
            peerPeaks.push_back(other.peakMiB);
            const bench::ChildRun info = peer.run({QStringLiteral("--info"), path});
            if (info.finished)
                peerInfo.push_back(info.seconds);
        }
        if (drawn.size() != std::size_t(Runs) || (peer.available() && peerDrawn.size() != std::size_t(Runs))) {
            // A run stops at the first program that showed no model.
            std::printf("%s: %s drew no model: not met\n", name.constData(),
                        !peer.available() || drawn.size() == peerDrawn.size() ? "VOZazaro" : "prusa-slicer");
            allMet = false;
            continue;
        }
        const double ourTime = bench::median(drawn), open = bench::median(opens), peak = bench::median(peaks);
        std::printf("%s (%.1f MiB file, %d triangles, mesh data %.1f MiB): VOZazaro, command line to the drawn "
                    "model %.2f s (runs %.2f, %.2f, %.2f s), of which the open after the window's first frame "
                    "%.2f s; peak %.0f MiB [%s]\n",
                    name.constData(), QFileInfo(path).size() / 1048576.0, IndexedTriangles, meshMiB, ourTime,
                    drawn[0], drawn[1], drawn[2], open, peak, bench::machineLoad().constData());
        // What the goal leaves the model once the window itself is counted.
        const double windowPeak = bench::median(windowPeaks);
        std::printf("%s: of the peak, the window before the model %.0f MiB (%.2fx the mesh data), the model's "
                    "open %.0f MiB (%.2fx)\n",
                    name.constData(), windowPeak, windowPeak / meshMiB, peak - windowPeak,
                    (peak - windowPeak) / meshMiB);
        allMet = bench::judge(name + ": peak memory / mesh data", peak / meshMiB, 5) && allMet;
        if (path == stl && stlRead > 0) {
            std::printf("%s: the STL reader alone %.2f s\n", name.constData(), stlRead);
            allMet = bench::judge(name + ": open to the drawn model / the reader", open / stlRead, 5) && allMet;
        }
        if (peer.available()) {
            const double peerTime = bench::median(peerDrawn);
            std::printf("%s: prusa-slicer's window, command line to the drawn model %.2f s (runs %.2f, %.2f, %.2f s), "
                        "peak %.0f MiB [%s]\n",
                        name.constData(), peerTime, peerDrawn[0], peerDrawn[1], peerDrawn[2],
                        bench::median(peerPeaks), bench::machineLoad().constData());
            allMet = bench::judge(name + ": command line to the drawn model / prusa-slicer's window", ourTime / peerTime,
                                  1)
                && allMet;
            if (peerInfo.size() == std::size_t(Runs))
                std::printf("%s: prusa-slicer --info (reads the model, no window) %.2f s (runs %.2f, %.2f, %.2f s); "
                            "our command line to the drawn model / prusa-slicer --info: %.2fx (no goal) [%s]\n",
                            name.constData(), bench::median(peerInfo), peerInfo[0], peerInfo[1], peerInfo[2],
                            ourTime / bench::median(peerInfo), bench::machineLoad().constData());
            else
                std::printf("%s: prusa-slicer --info failed on the file\n", name.constData());
        }
    }
    return allMet ? 0 : 1;
}
