// Slices a 1.4-million-triangle sphere in the main window as a user does:
// the model file opened through the open command, PREPARE pressed, the
// window's own "Slicing - Complete" with the result shown. In the same run
// the same mesh, with the parameter file the window wrote, goes through the
// slicing bridge alone, and the command-line slicer runs on it directly.
// Targets: the window's slice within 1.3x the bridge's, and the window's
// peak resident memory during it within 2x the slicer's own peak; either one
// missed makes the exit status non-zero.
#include "../common/BenchHome.h"
#include "../common/ChildRun.h"
#include "../common/ProcessMemory.h"
#include "../common/SettledWindow.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "controller/core/EngineLibrary.h"
#include "controller/core/WorkingFolder.h"
#include "controller/crypto/VEKcrypt.h"
#include "controller/slicing/SliceBridge.h"
#include "dialogs/FeedBack.h"
#include "engines/VURSliC/EngineLine.h"
#include "engines/VURSliC/MeshFile.h"
#include "engines/VURSliC/PrusaConfig.h"
#include "engines/VURSliC/SlicerProcess.h"
#include "files/core/MeshToolsPreload.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "tests/slicing/SliceMeshes.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

struct BridgeRun
{
    double seconds = -1;
    int gcodeBytes = 0;
    int layers = 0;
};

// PREPARE's work done by the bridge alone: prepare, slice, G-code fetched.
BridgeRun bridgeSlice(const std::vector<double> &mesh, const int *counts, const QString &parameterFile)
{
    BridgeRun run;
    QElapsedTimer timer;
    timer.start();
    reruz::SliceBridge bridge;
    int progress = 0;
    QString gcode;
    if (bridge.sliceInitial(mesh.data(), counts, 1, 1, parameterFile, QString()) != 0 || bridge.slice(&progress) != 0
        || bridge.sliceExportMemory(&progress, gcode, 1) != 0)
        return run;
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.gcodeBytes = gcode.size();
    run.layers = gcode.count(QLatin1String(";LAYER_CHANGE"));
    return run;
}

// The world corners of the plate's one object, as the window hands them over.
std::vector<double> plateMesh(RedEzuzaru *window)
{
    const std::vector<QVector3D> corners = window->objectPreview->container().objects().front()->worldVertices();
    std::vector<double> mesh;
    mesh.reserve(corners.size() * 3);
    for (const QVector3D &p : corners)
        mesh.insert(mesh.end(), {double(p.x()), double(p.y()), double(p.z())});
    return mesh;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::BenchHome home;
    QApplication app(argc, argv);
    if (!QFile::exists(SlicerProcess::programPath())) {
        std::printf("bench_window_slice: %s missing, skipped\n", qPrintable(SlicerProcess::programPath()));
        return 0;
    }
    EngineLibrary::setApplicationFolderForTesting(QStringLiteral(VOZ_APP_DIR));
    reruz::VEKcrypt::setLibraryFolder(QStringLiteral(VOZ_APP_DIR));
    QDir().mkpath(WorkingFolder::path());

    const QString modelPath = home.filePath(QStringLiteral("sphere.stl"));
    {
        const std::vector<double> sphere = slice_meshes::sphere(0, 0, 35, 700, 1000);
        if (!MeshFile::writeStl(modelPath, sphere.data(), qint64(sphere.size() / 9), 0, 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(modelPath));
            return 1;
        }
    }

    PrinterConnection facade;
    QList<int> notices;
    RedEzuzaru *window = bench::startSettledWindow(facade, [&notices](RedEzuzaru &w) {
        w.maskNoticeAnswer = [&notices](int notice) {
            notices << notice;
            return 1;
        };
    });
    if (!window)
        return 1;

    // The file picked in the open dialog.
    window->addFileDialogAnswer = [&modelPath](const QString &, const QString &) { return modelPath; };
    window->on_btn_OpenRecently_clicked();
    window->addFileDialogAnswer = nullptr;
    if (!QTest::qWaitFor([&] { return window->objectPreview->container().objects().size() == 1; }, 60000)) {
        std::fprintf(stderr, "the model did not reach the plate\n");
        return 1;
    }
    QTest::qWait(300);  // the open's leftovers for the event loop done

    const long baseKiB = bench::currentRssKiB();
    bench::resetPeakRss();
    QElapsedTimer timer;
    timer.start();
    window->btn_Export->click();
    const double windowSeconds = timer.nsecsElapsed() / 1e9;
    const long windowPeakKiB = bench::peakRssKiB();
    rusage children {};
    getrusage(RUSAGE_CHILDREN, &children);
    if (!window->isSliced || window->lbl_busyProgress->text() != QLatin1String("Slicing - Complete")) {
        std::fprintf(stderr, "the window's slice did not complete (notices: %d)\n", int(notices.size()));
        return 1;
    }

    // The same mesh and parameters through the bridge alone and the slicer
    // directly, alternated with the best of each kept (the lower peak too:
    // the stricter target).
    const std::vector<double> mesh = plateMesh(window);
    const int counts[1] = {int(mesh.size() / 9)};
    const QString parameterFile = dataFolder + QStringLiteral("/slicePara.txt");
    reruz::SliceBridge bridge;
    bridge.sliceInitial(mesh.data(), counts, 1, 1, parameterFile, QString());
    const EngineLine line = EngineLine::parse(QStringLiteral(" --materialid 0 ") + bridge.buildArgumentLine());
    const PrusaConfig config = PrusaConfig::fromLine(line);
    const QString ini = home.filePath(QStringLiteral("config.ini"));
    QFile iniFile(ini);
    if (!iniFile.open(QIODevice::WriteOnly) || iniFile.write(config.ini.toUtf8()) < 0)
        return 1;
    iniFile.close();
    double centreX = 0, centreY = 0;
    PrusaConfig::printCentre(line, centreX, centreY);
    const QString stl = home.filePath(QStringLiteral("direct.stl"));
    if (!MeshFile::writeStl(stl, mesh.data(), counts[0], centreX, centreY))
        return 1;
    const QStringList arguments = {QStringLiteral("--datadir"), home.filePath(QStringLiteral("prusa")),
                                   QStringLiteral("--load"), ini, QStringLiteral("--export-gcode"),
                                   QStringLiteral("--output"), home.filePath(QStringLiteral("direct.gcode")),
                                   QStringLiteral("--loglevel"), QStringLiteral("1"),
                                   QStringLiteral("--dont-arrange"), stl};
    BridgeRun bestBridge;
    bench::ChildRun bestDirect;
    bestDirect.seconds = 1e9;
    for (int round = 0; round < 2; ++round) {
        const bench::ChildRun direct = bench::runChild(SlicerProcess::programPath(), arguments);
        const BridgeRun bridged = bridgeSlice(mesh, counts, parameterFile);
        if (!direct.finished || bridged.seconds < 0) {
            std::fprintf(stderr, "bench_window_slice: a slice outside the window failed\n");
            return 1;
        }
        bestDirect.seconds = std::min(bestDirect.seconds, direct.seconds);
        bestDirect.peakKiB = round == 0 ? direct.peakKiB : std::min(bestDirect.peakKiB, direct.peakKiB);
        if (bestBridge.seconds < 0 || bridged.seconds < bestBridge.seconds)
            bestBridge = bridged;
    }

    const double timeRatio = windowSeconds / bestBridge.seconds;
    const double memoryRatio = double(windowPeakKiB) / double(bestDirect.peakKiB);
    const bool timeMet = timeRatio <= 1.3;
    const bool memoryMet = memoryRatio <= 2;
    auto verdict = [](bool met) { return met ? "met" : "not met"; };
    std::printf("bench_window_slice: %d triangles, %d layers (the window's preview: %d), G-code %.1f MiB\n",
                counts[0], bestBridge.layers, window->lastLayerCount, bestBridge.gcodeBytes / 1048576.0);
    std::printf("  prusa-slicer directly : %.2f s, peak %.0f MiB\n", bestDirect.seconds, bestDirect.peakKiB / 1024.0);
    std::printf("  through the bridge    : %.2f s\n", bestBridge.seconds);
    std::printf("  in the window         : %.2f s (%.2fx the bridge; target 1.3x: %s)\n", windowSeconds, timeRatio,
                verdict(timeMet));
    std::printf("  window peak memory    : %.0f MiB, %.0f MiB over its %.0f MiB before PREPARE "
                "(%.2fx the slicer's peak; target 2x: %s); its slicer child peaked at %.0f MiB\n",
                windowPeakKiB / 1024.0, (windowPeakKiB - baseKiB) / 1024.0, baseKiB / 1024.0, memoryRatio,
                verdict(memoryMet), children.ru_maxrss / 1024.0);
    return timeMet && memoryMet ? 0 : 1;
}
