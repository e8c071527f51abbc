// A large G-code file opened from the command line, as a user opens one,
// up to the frame that shows its toolpath picture complete: our program (to
// its last complete toolpath picture before the preview falls quiet, as its
// test build reports its frames) against "prusa-slicer --gcodeviewer" on the
// same file (to the first grab of the picture with toolpaths its window
// settles on). Both windows are grabbed alike all along. The file is one
// prusa-slicer wrote: a 100 x 100 x 70 mm box with gyroid infill, about
// 50 MB, sliced by its command line before the runs. Each side started
// three times, the medians compared: goal no slower (1x).
// Memory: our process's peak resident memory up to that frame against the
// file's size (goal at most 6x), split into the window's own before the file
// and the open's; the viewer's is printed beside it.
// Exits non-zero when a goal is missed.
// Arguments: a G-code file, or a size in MB for a generated one (the
// synthetic file also serves when prusa-slicer is missing).
#include "../common/BenchHome.h"
#include "../common/Goal.h"
#include "../common/SlicerGcode.h"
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

} // namespace

int main(int argc, char **argv)
{
    const bench::BenchHome home;
    QGuiApplication app(argc, argv);
    bench::BenchHome::answerFirstStart();
    const bench::WindowPixels pixels;
    if (!pixels.connected()) {
        std::fprintf(stderr, "bench_gcode_open: no X display\n");
        return 1;
    }
    const bench::PeerSlicer peer(home);
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString path = argument.isEmpty() && peer.available()
        ? bench::slicerBoxGcode(peer, home.path(), QVector3D(100, 100, 70))
        : benchmarkGcodeFile(argument, home.path());
    if (path.isEmpty()) {
        std::fprintf(stderr, "bench_gcode_open: no G-code file\n");
        return 1;
    }
    const double fileMiB = QFileInfo(path).size() / 1048576.0;

    std::printf("bench_gcode_open: %.1f MiB of G-code, opened from the command line to the complete toolpath "
                "picture\n",
                fileMiB);
    std::vector<double> ourTimes, ourPeaks, windowPeaks, peerTimes, peerPeaks;
    for (int run = 0; run < Runs; ++run) {
        // With BENCH_PICTURES naming a folder, the last pictures taken for
        // drawn are kept there.
        const QString pictures = qEnvironmentVariable("BENCH_PICTURES");
        const auto child = bench::startProgram({path});
        // The process's peak at its window's first frame: what it holds
        // before the file, which the goal counts too.
        child->waitFor("voz-frame: window", TimeoutSeconds);
        windowPeaks.push_back(child->peakKiB() / 1024.0);
        const bench::FrameRun mine = bench::waitForReportedFrame(*child, pixels, "toolpath", TimeoutSeconds,
                                                                 QuietSeconds, !pictures.isEmpty());
        child->end();
        if (mine.seconds < 0) {
            std::printf("bench_gcode_open: our program showed no complete toolpath picture: not met\n");
            return 1;
        }
        if (!pictures.isEmpty())
            mine.picture.save(pictures + QStringLiteral("/ours.png"));
        ourTimes.push_back(mine.seconds);
        ourPeaks.push_back(mine.peakMiB);
        std::printf("  run %d: VOZazaro %.2f s, peak %.0f MiB", run + 1, mine.seconds, mine.peakMiB);
        if (peer.available()) {
            const auto viewer = peer.start({QStringLiteral("--gcodeviewer"), path});
            // Its main window is named after it and the file (its splash has
            // no name).
            const bench::FrameRun theirs = bench::waitForSettledFrame(
                *viewer, pixels, QRegularExpression(QStringLiteral("PrusaSlicer G-code Viewer")),
                [](const bench::WindowPicture &p) { return p.coloured >= ToolpathShare; }, TimeoutSeconds,
                !pictures.isEmpty());
            viewer->end();
            if (theirs.seconds > 0) {
                peerTimes.push_back(theirs.seconds);
                peerPeaks.push_back(theirs.peakMiB);
                std::printf("; prusa-slicer --gcodeviewer %.2f s, peak %.0f MiB", theirs.seconds, theirs.peakMiB);
                if (!pictures.isEmpty())
                    theirs.picture.save(pictures + QStringLiteral("/gcodeviewer.png"));
            } else {
                std::printf("; prusa-slicer --gcodeviewer showed no toolpaths");
            }
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    const double ourTime = bench::median(ourTimes), ourPeak = bench::median(ourPeaks);
    const double windowPeak = bench::median(windowPeaks);
    std::printf("bench_gcode_open: of the peak, the window before the file %.0f MiB (%.2fx the file), the file's "
                "open %.0f MiB (%.2fx)\n",
                windowPeak, windowPeak / fileMiB, ourPeak - windowPeak, (ourPeak - windowPeak) / fileMiB);
    bool met = bench::judge("bench_gcode_open: peak memory / G-code file", ourPeak / fileMiB, 6);
    if (peerTimes.size() == std::size_t(Runs)) {
        const double peerTime = bench::median(peerTimes), peerPeak = bench::median(peerPeaks);
        std::printf("bench_gcode_open: medians: VOZazaro %.2f s, %.0f MiB (%.2fx the file); "
                    "prusa-slicer --gcodeviewer %.2f s, %.0f MiB (%.2fx the file)\n",
                    ourTime, ourPeak, ourPeak / fileMiB, peerTime, peerPeak, peerPeak / fileMiB);
        met = bench::judge("bench_gcode_open: command line to the complete toolpath picture / prusa-slicer "
                           "--gcodeviewer",
                           ourTime / peerTime, 1)
            && met;
    } else {
        std::printf("bench_gcode_open: median %.2f s; prusa-slicer --gcodeviewer is not installed or showed no "
                    "toolpaths: no time yardstick\n", ourTime);
    }
    return met ? 0 : 1;
}
