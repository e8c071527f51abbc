// A large G-code file opened from the command line, as a user opens one,
// up to the frame that shows its toolpaths: our program (to its last
// toolpath frame before the preview falls quiet, as its test build reports
// its frames) against
// "prusa-slicer --gcodeviewer" on the same file (to the moment its window
// settles on a picture with toolpaths, read back from the screen). Each
// side started three times, the medians compared: goal no slower (1x).
// Memory: our process's peak resident memory up to that frame against the
// file's size (goal at most 6x); the viewer's is printed beside it.
// Exits non-zero when a goal is missed.
// Arguments: a G-code file, or a size in MB for a generated one (default 50).
#include "../common/BenchHome.h"
#include "../common/Goal.h"
#include "../common/UserRun.h"
#include "SyntheticGcode.h"

#include <QGuiApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr int Runs = 3;
constexpr double TimeoutSeconds = 300;
// The toolpaths are drawn for good once no frame redraws them for this long.
constexpr double QuietSeconds = 2;
// Toolpaths fill a good part of the window in strong colours; the window
// without them is grey with a few coloured controls.
constexpr double ToolpathShare = 0.02;

struct Opened
{
    double seconds = -1;
    double peakMiB = 0;
};

// Grabs the window of `child` the way the viewer's is watched, so both
// sides pay for the watching alike.
std::function<bool()> watchAlong(bench::WatchedChild &child, bench::SettlingWatch &watch)
{
    return [&child, &watch] {
        watch.tick(child.seconds(), [](const bench::WindowPicture &) { return false; });
        return false;
    };
}

Opened ours(const QString &path, const bench::WindowPixels &pixels, const QString &pictureFile)
{
    Opened opened;
    const auto child = bench::startProgram({path});
    bench::SettlingWatch watch(pixels, child->pid());
    const double seconds =
        child->waitForLast("voz-frame: toolpath", QuietSeconds, TimeoutSeconds, watchAlong(*child, watch));
    if (seconds < 0)
        return opened;
    opened.seconds = seconds;
    opened.peakMiB = child->peakKiB() / 1024.0;
    if (!pictureFile.isEmpty())
        watch.picture(true).image.save(pictureFile);
    return opened;
}

Opened viewer(const bench::PeerSlicer &peer, const QString &path, const bench::WindowPixels &pixels,
              const QString &pictureFile)
{
    Opened opened;
    const auto child = peer.start({QStringLiteral("--gcodeviewer"), path});
    // Its main window is named after it and the file (its splash has no name).
    bench::SettlingWatch watch(pixels, child->pid(), QRegularExpression(QStringLiteral("PrusaSlicer G-code Viewer")));
    const auto shows = [](const bench::WindowPicture &p) { return p.coloured >= ToolpathShare; };
    if (child->waitFor("", TimeoutSeconds, [&] { return watch.tick(child->seconds(), shows); }) < 0)
        return opened;
    opened.seconds = watch.shownAt();
    opened.peakMiB = child->peakKiB() / 1024.0;
    if (!pictureFile.isEmpty())
        watch.picture(true).image.save(pictureFile);
    return opened;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::BenchHome home;
    QGuiApplication app(argc, argv);
    bench::BenchHome::answerFirstStart();
    const QString path = benchmarkGcodeFile(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(), home.path());
    if (path.isEmpty())
        return 1;
    const double fileMiB = QFileInfo(path).size() / 1048576.0;
    const bench::WindowPixels pixels;
    if (!pixels.connected()) {
        std::fprintf(stderr, "bench_gcode_open: no X display\n");
        return 1;
    }
    const bench::PeerSlicer peer(home);

    std::printf("bench_gcode_open: %.1f MiB of G-code, opened from the command line to the drawn toolpaths\n",
                fileMiB);
    std::vector<double> ourTimes, ourPeaks, peerTimes, peerPeaks;
    for (int run = 0; run < Runs; ++run) {
        // With BENCH_PICTURES naming a folder, the last pictures taken for
        // drawn are kept there.
        const QString pictures = qEnvironmentVariable("BENCH_PICTURES");
        const Opened mine = ours(path, pixels, pictures.isEmpty() ? QString() : pictures + QStringLiteral("/ours.png"));
        if (mine.seconds < 0) {
            std::printf("bench_gcode_open: our program showed no toolpath frame: not met\n");
            return 1;
        }
        ourTimes.push_back(mine.seconds);
        ourPeaks.push_back(mine.peakMiB);
        std::printf("  run %d: VOZazaro %.2f s, peak %.0f MiB", run + 1, mine.seconds, mine.peakMiB);
        if (peer.available()) {
            const Opened theirs = viewer(peer, path, pixels,
                                         pictures.isEmpty() ? QString() : pictures + QStringLiteral("/gcodeviewer.png"));
            if (theirs.seconds > 0) {
                peerTimes.push_back(theirs.seconds);
                peerPeaks.push_back(theirs.peakMiB);
                std::printf("; prusa-slicer --gcodeviewer %.2f s, peak %.0f MiB", theirs.seconds, theirs.peakMiB);
            } else {
                std::printf("; prusa-slicer --gcodeviewer showed no toolpaths");
            }
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    const double ourTime = bench::median(ourTimes), ourPeak = bench::median(ourPeaks);
    bool met = bench::judge("bench_gcode_open: peak memory / G-code file", ourPeak / fileMiB, 6);
    if (peerTimes.size() == std::size_t(Runs)) {
        const double peerTime = bench::median(peerTimes), peerPeak = bench::median(peerPeaks);
        std::printf("bench_gcode_open: medians: VOZazaro %.2f s, %.0f MiB (%.2fx the file); "
                    "prusa-slicer --gcodeviewer %.2f s, %.0f MiB (%.2fx the file)\n",
                    ourTime, ourPeak, ourPeak / fileMiB, peerTime, peerPeak, peerPeak / fileMiB);
        met = bench::judge("bench_gcode_open: command line to drawn toolpaths / prusa-slicer --gcodeviewer",
                           ourTime / peerTime, 1) && met;
    } else {
        std::printf("bench_gcode_open: median %.2f s; prusa-slicer --gcodeviewer is not installed or showed no "
                    "toolpaths: no time yardstick\n", ourTime);
    }
    return met ? 0 : 1;
}
