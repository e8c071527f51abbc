// How long the window keeps a user waiting while it opens a large file named
// on the command line: a 200 MB G-code (its toolpath preview) and a
// 5-million-triangle STL (the plate). Each file is opened by a fresh run of
// this program, started as the program starts with a file named on the
// command line; a timer on the GUI thread due every 20 ms measures the event
// loop's longest delay from the window's first showing until a while after
// the file is shown. Prints that delay against the goal (0.5 s), for the
// G-code the time from the start to the first frame with toolpaths and to
// the complete toolpath picture, and the process's peak memory against the
// file (G-code, goal 6x) or the mesh data (STL, 36 bytes a triangle, goal
// 5x). Exits non-zero when a delay goal is missed. Arguments: the G-code's
// size in MB (default 200) or a G-code file, then the STL's triangles in
// millions (default 5).
#include "../common/BenchHome.h"
#include "../common/EventLoopLatency.h"
#include "../common/InProcessWindow.h"
#include "../common/ProcessMemory.h"
#include "../common/SphereStl.h"
#include "../gcode/SyntheticGcode.h"

#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "preview/openGLGCodeWidget.h"
#include "scene/ObjectContainer.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdio>

namespace {

constexpr double kDelayGoal = 0.5;      // seconds
constexpr double kGcodePeakGoal = 6.0;  // peak memory / G-code file
constexpr double kModelPeakGoal = 5.0;  // peak memory / mesh data, 36 bytes a triangle
constexpr int kWatchAfterShownMs = 2000;
constexpr int kGiveUpMs = 20 * 60 * 1000;

// One open in this process, as the program starts with the file named on
// its command line. Prints one line of figures; 0 when the delay goal is met.
int openOne(const QString &path)
{
    const bool gcode = QFileInfo(path).suffix().toLower() == QLatin1String("gcode");
    const double fileMB = QFileInfo(path).size() / 1e6;
    // Memory in MiB on both sides of a ratio, as the process's figures come.
    const double fileMiB = QFileInfo(path).size() / 1048576.0;
    // A binary STL: an 84-byte header, then 50 bytes a triangle.
    const double meshMiB = 36.0 * double((QFileInfo(path).size() - 84) / 50) / 1048576.0;
    QElapsedTimer clock;
    clock.start();

    PrinterConnection facade;
    RedEzuzaru *window = bench::openInProcess(facade, path);
    if (!window)
        return 2;

    // Delays count from the window's first showing on.
    bench::EventLoopLatency probe(20, [window] {
        return window->windowHandle() && window->windowHandle()->isExposed();
    });
    probe.countDelaysOver(kDelayGoal);
    probe.start(clock);

    double firstToolpaths = -1, completeToolpaths = -1, shown = -1;
    openGLGCodeWidget *preview = window->glwVisualizer;
    QObject::connect(preview, &QOpenGLWidget::frameSwapped, [&] {
        const double now = clock.nsecsElapsed() / 1e9;
        if (!window->printFileShown || preview->toolpathFrameCount() == 0)
            return;
        if (firstToolpaths < 0)
            firstToolpaths = now;
        if (completeToolpaths < 0 && preview->shownToolpathPictures() > 0)
            completeToolpaths = shown = now;
    });
    QObject::connect(window->objectPreview, &QOpenGLWidget::frameSwapped, [&] {
        if (!gcode && shown < 0 && window->objectPreview->objectsShownWhole() > 0)
            shown = clock.nsecsElapsed() / 1e9;
    });

    facade.texturedModelDataAvailable();
    const bool done = QTest::qWaitFor([&] { return shown >= 0; }, kGiveUpMs);
    // What the open leaves to the event loop after it shows counts too.
    QTest::qWait(kWatchAfterShownMs);
    probe.stop();
    const double peakMiB = bench::peakRssKiB() / 1024.0;

    const bool delayMet = done && probe.longestDelay() <= kDelayGoal;
    std::printf("%s %.1f MB: %s\n", gcode ? "G-code" : "STL", fileMB,
                done ? "shown" : "NOT shown within the time allowed");
    std::printf("  longest input delay %.3f s (at %.1f s; goal <= %.1f s): %s; %d of %d ticks later than %.1f s\n",
                probe.longestDelay(), probe.longestEndedAt(), kDelayGoal, delayMet ? "met" : "not met",
                probe.delaysOverLimit(), probe.ticks(), kDelayGoal);
    if (gcode)
        std::printf("  from the start: first frame with toolpaths %.2f s, complete toolpath picture %.2f s\n",
                    firstToolpaths, completeToolpaths);
    else
        std::printf("  from the start: the model drawn whole on the plate %.2f s\n", shown);
    if (gcode)
        std::printf("  peak memory %.0f MiB = %.2fx the file (goal <= %.0fx): %s\n", peakMiB, peakMiB / fileMiB,
                    kGcodePeakGoal, peakMiB / fileMiB <= kGcodePeakGoal ? "met" : "not met");
    else
        std::printf("  peak memory %.0f MiB = %.2fx the file, %.2fx the mesh data (goal <= %.0fx): %s\n", peakMiB,
                    peakMiB / fileMiB, peakMiB / meshMiB, kModelPeakGoal,
                    peakMiB / meshMiB <= kModelPeakGoal ? "met" : "not met");
    std::fflush(stdout);
    // The window's own close would wait for its timers and workers; the
    // figures are out.
    std::_Exit(delayMet ? 0 : 1);
}

}  // namespace

int main(int argc, char **argv)
{
    const bench::BenchHome home;
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nqt.*=false"));
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--open"))
        return openOne(arguments.value(2));

    const QString gcode = benchmarkGcodeFile(arguments.value(1, QStringLiteral("200")), home.path());
    const double millions = arguments.value(2, QStringLiteral("5")).toDouble();
    // 2 x segments x (rings - 1) triangles, segments about twice the rings.
    const int rings = int(std::lround(std::sqrt(millions * 1e6 / 4))) + 1;
    const int segments = int(std::lround(millions * 1e6 / (2.0 * (rings - 1))));
    const QString stl = home.path() + QStringLiteral("/sphere.stl");
    if (gcode.isEmpty() || !bench::writeSphereStl(stl, segments, rings)) {
        std::fprintf(stderr, "cannot write the files to open\n");
        return 1;
    }
    std::printf("files: %s (%.1f MB), %s (%d triangles, %.1f MB)\n", qPrintable(QFileInfo(gcode).fileName()),
                QFileInfo(gcode).size() / 1e6, qPrintable(QFileInfo(stl).fileName()), 2 * segments * (rings - 1),
                QFileInfo(stl).size() / 1e6);
    std::fflush(stdout);
    bool met = true;
    for (const QString &file : {gcode, stl}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), file});
        run.waitForFinished(-1);
        met = met && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    }
    std::printf("longest input delay while opening: %s\n", met ? "goal met for both files" : "goal NOT met");
    return met ? 0 : 1;
}
