// Opens a generated binary STL of 1.4 million triangles in the main window
// as a user does (the road a file named on the command line takes) and
// compares it with the loader front reading the same file in this run:
// time from the open to the object on the plate (the GL upload of the first
// frame is reported apart) and peak memory against the file's size.
// Targets: within 5x of the loader front's read, peak memory up to and
// including the first frame within 5x the file; either one missed makes the
// exit status non-zero.
// Both times are the best of three, as on a machine whose memory costs vary
// from one moment to the next a single run says little; the first open is
// reported too.
#include "../common/BenchHome.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "dialogs/FeedBack.h"
#include "files/core/MeshToolsPreload.h"
#include "files/core/ModelOpenFlow.h"
#include "modelio/STLfile.h"
#include "scene/ObjectContainer.h"
#include "view/openGLWidget.h"
#include "../common/ChildRun.h"
#include "../common/ProcessMemory.h"
#include "../common/SettledWindow.h"
#include "../common/SphereStl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    const bench::BenchHome home;
    QApplication app(argc, argv);
    const QString path = home.path() + QStringLiteral("/sphere.stl");
    if (!bench::writeSphereStl(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    const double fileMiB = QFileInfo(path).size() / 1048576.0;

    QElapsedTimer timer;
    qint64 readNs = -1;
    for (int run = 0; run < 3; ++run) {  // best of three, from the page cache
        timer.start();
        STLfile reference;
        reference.loadFile(path);
        const qint64 ns = timer.nsecsElapsed();
        readNs = readNs < 0 ? ns : std::min(readNs, ns);
    }

    PrinterConnection facade;
    RedEzuzaru *window = bench::startSettledWindow(facade);
    if (!window)
        return 1;

    const long baseKiB = bench::currentRssKiB();
    bench::resetPeakRss();
    timer.start();
    window->OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
    const qint64 firstOpenNs = timer.nsecsElapsed();
    const long peakKiB = bench::peakRssKiB() - baseKiB;
    if (window->objectPreview->container().objects().size() != 1) {
        std::fprintf(stderr, "the model did not reach the plate\n");
        return 1;
    }
    timer.start();
    window->objectPreview->grabFramebuffer();
    const qint64 frameNs = timer.nsecsElapsed();
    const long framePeakKiB = bench::peakRssKiB() - baseKiB;  // software GL keeps its buffers in the process

    qint64 openNs = firstOpenNs;
    for (int run = 1; run < 3; ++run) {
        // An emptied plate, and the work the last open left to the event
        // loop (its recent-file record) done before the next one starts.
        window->objectPreview->makeCurrent();
        window->objectPreview->removeAllObjects();
        window->objectPreview->doneCurrent();
        window->modelOpenFlow().modelRecords.clear();
        QTest::qWait(300);
        timer.start();
        window->OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
        openNs = std::min(openNs, timer.nsecsElapsed());
        if (window->objectPreview->container().objects().size() != 1) {
            std::fprintf(stderr, "the model did not reach the plate again\n");
            return 1;
        }
    }

    // Yardstick of the open to drawn: prusa-slicer reading the same file
    // and reporting on it (best of three), where it is installed.
    double prusaSeconds = -1;
    const QString prusa = QStandardPaths::findExecutable(QStringLiteral("prusa-slicer"));
    for (int run = 0; !prusa.isEmpty() && run < 3; ++run) {
        const bench::ChildRun info = bench::runChild(prusa, {QStringLiteral("--info"), path});
        if (info.finished && (prusaSeconds < 0 || info.seconds < prusaSeconds))
            prusaSeconds = info.seconds;
    }

    const double ratio = double(openNs) / double(readNs);
    const double openMemoryRatio = peakKiB / 1024.0 / fileMiB;
    const double frameMemoryRatio = framePeakKiB / 1024.0 / fileMiB;
    const bool openMet = ratio <= 5;
    const bool memoryMet = frameMemoryRatio <= 5;
    auto verdict = [](bool met) { return met ? "met" : "not met"; };
    std::printf("file: %.1f MiB, %d triangles\n", fileMiB, 2 * bench::SphereSegments * (bench::SphereRings - 1));
    std::printf("loader front read: %.0f ms (best of three)\n", readNs / 1e6);
    std::printf("open in the window, to the object on the plate: %.0f ms (%.1fx the read; target 5x: %s); "
                "first open %.0f ms (%.1fx)\n",
                openNs / 1e6, ratio, verdict(openMet), firstOpenNs / 1e6, double(firstOpenNs) / double(readNs));
    std::printf("first frame (GL upload and draw): %.0f ms\n", frameNs / 1e6);
    std::printf("peak memory of the open: %.0f MiB (%.1fx the file)\n", peakKiB / 1024.0, openMemoryRatio);
    std::printf("peak memory with the first frame: %.0f MiB (%.1fx the file; target 5x: %s)\n",
                framePeakKiB / 1024.0, frameMemoryRatio, verdict(memoryMet));
    const double drawnSeconds = (firstOpenNs + frameNs) / 1e9;
    bool drawnMet = true;
    if (prusaSeconds > 0) {
        drawnMet = drawnSeconds <= prusaSeconds;
        std::printf("open to drawn: %.0f ms / prusa-slicer --info %.0f ms = %.2fx (goal <= 1.00x): %s\n",
                    drawnSeconds * 1e3, prusaSeconds * 1e3, drawnSeconds / prusaSeconds, verdict(drawnMet));
    } else {
        std::printf("open to drawn: %.0f ms; prusa-slicer is not installed, no yardstick\n", drawnSeconds * 1e3);
    }
    return openMet && memoryMet && drawnMet ? 0 : 1;
}
