// Slices a 1.4-million-triangle model through the slicing bridge and, in the
// same run, directly with the command-line slicer on the same model file and
// configuration, and reports the bridge's overhead (goal: under 10 %).

#include "controller/core/EngineLibrary.h"
#include "controller/core/WorkingFolder.h"
#include "controller/crypto/VEKcrypt.h"
#include "controller/slicing/SliceBridge.h"
#include "controller/slicing/SliceInput.h"
#include "engines/VURSliC/EngineLine.h"
#include "engines/VURSliC/MeshFile.h"
#include "engines/VURSliC/PrusaConfig.h"
#include "engines/VURSliC/SlicerProcess.h"
#include "tests/slicing/SliceMeshes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Runs one whole slice on a bridge of its own: sliceInitial, slice, then sliceExportMemory, each
// reporting success as 0. Any other result returns -1 and leaves layers as it was. The bridge is
// built before the timer starts, so its construction is not in the seconds returned.
double bridgeSlice(const std::vector<double> &mesh, const int *counts, const QString &parameterFile, int *layers)
{
    reruz::SliceBridge bridge;
    QElapsedTimer timer;
    timer.start();
    if (bridge.sliceInitial(mesh.data(), counts, 1, 1, parameterFile, QString()) != 0)
        return -1;
    int progress = 0;
    if (bridge.slice(&progress) != 0)
        return -1;
    QString gcode;
    int writeProgress = 0;
    if (bridge.sliceExportMemory(&writeProgress, gcode, 1) != 0)
        return -1;
    // The clock is read before the layer marks are counted, so searching the whole G-code text is
    // not charged to the bridge.
    const double seconds = timer.nsecsElapsed() / 1e9;
    *layers = gcode.count(QLatin1String(";LAYER_CHANGE"));
    return seconds;
}

// Times one run of the slicer program by itself; every result other than Finished becomes -1,
// which main recognises by its sign.
double directSlice(const QStringList &arguments)
{
    std::atomic<bool> never {false};
    QElapsedTimer timer;
    timer.start();
    const auto result = SlicerProcess::run(SlicerProcess::programPath(), arguments, never, nullptr, nullptr);
    return result == SlicerProcess::Result::Finished ? timer.nsecsElapsed() / 1e9 : -1;
}

} // namespace

// A missing slicer counts as skipped and exits 0; a file that cannot be written, a failed slice or
// an overhead of 10 % or more exits 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!QFile::exists(SlicerProcess::programPath())) {
        std::printf("bench_slice_bridge: %s missing, skipped\n", qPrintable(SlicerProcess::programPath()));
        return 0;
    }
    QTemporaryDir work;
    // Set before the working folder is asked for and before a bridge exists, so data placed by
    // this variable lands in the temporary folder, which is removed when work goes out of scope.
    qputenv("XDG_DATA_HOME", work.filePath(QStringLiteral("xdg")).toLocal8Bit());
    EngineLibrary::setApplicationFolderForTesting(QStringLiteral(VOZ_APP_DIR));
    reruz::VEKcrypt::setLibraryFolder(QStringLiteral(VOZ_APP_DIR));
    QDir().mkpath(WorkingFolder::path());

    const std::vector<double> mesh = slice_meshes::sphere(75, 75, 35, 700, 1000);
    // A triangle takes nine doubles, three corners of three coordinates: 1.4 million triangles are
    // 12.6 million doubles.
    const int counts[1] = {int(mesh.size() / 9)};
    const QString parameterFile = work.filePath(QStringLiteral("slicePara.txt"));
    QFile parameters(parameterFile);
    if (!parameters.open(QIODevice::WriteOnly))
        return 1;
    parameters.write(QStringLiteral(R"({"PrinterModel":"ts1MX0A000","Material":"PLA","NozzleDiameter":"0.4",
        "Quality":"Standard","LayerHeight":"0.2","Infill3DDensity":"0.15","SaveTo":"%1","FileSource":"ball.stl"})")
                         .arg(work.filePath(QStringLiteral("1.3w")))
                         .toUtf8());
    // Closing flushes the buffered text; the bridge gets only the file's path, so the content has
    // to be on disk first.
    parameters.close();

    // The direct run gets exactly what the engine would hand the slicer.
    reruz::SliceBridge bridge;
    // This bridge is only set up to give its argument line; it never slices and is outside both
    // timings.
    bridge.sliceInitial(mesh.data(), counts, 1, 1, parameterFile, QString());
    const EngineLine line = EngineLine::parse(QStringLiteral(" --materialid 0 ") + bridge.buildArgumentLine());
    const PrusaConfig config = PrusaConfig::fromLine(line);
    QFile ini(work.filePath(QStringLiteral("config.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write(config.ini.toUtf8()) < 0)
        return 1;
    // The slicer reads this file from another process, so it must be flushed before the first
    // round.
    ini.close();
    const QString stl = work.filePath(QStringLiteral("ball.stl"));
    double centreX = 0, centreY = 0;
    // The centre comes from the same parsed line as the configuration and goes into the STL's
    // coordinates, because --dont-arrange makes the slicer keep the model where the file puts it.
    PrusaConfig::printCentre(line, centreX, centreY);
    if (!MeshFile::writeStl(stl, mesh.data(), counts[0], centreX, centreY))
        return 1;
    // A data folder of its own keeps the user's slicer profiles out of the direct run.
    const QStringList arguments = {QStringLiteral("--datadir"), work.filePath(QStringLiteral("data")),
                                   QStringLiteral("--load"), ini.fileName(), QStringLiteral("--export-gcode"),
                                   QStringLiteral("--output"), work.filePath(QStringLiteral("direct.gcode")),
                                   QStringLiteral("--loglevel"), QStringLiteral("1"),
                                   QStringLiteral("--dont-arrange"), stl};

    // Alternate the two and keep the best of each, so machine noise hits both alike.
    double bestBridge = 1e9, bestDirect = 1e9;
    int layers = 0;
    for (int round = 0; round < 2; ++round) {
        const double direct = directSlice(arguments);
        const double bridged = bridgeSlice(mesh, counts, parameterFile, &layers);
        // Checked before the minimum is taken, since a -1 would win as the best time.
        if (direct < 0 || bridged < 0) {
            std::printf("bench_slice_bridge: a slice failed\n");
            return 1;
        }
        bestDirect = std::min(bestDirect, direct);
        bestBridge = std::min(bestBridge, bridged);
    }
    // Relative to the direct time: 20.0 s direct and 21.0 s bridged give 5.0 %, met; 22.0 s gives
    // 10.0 %, not met. A faster bridge gives a negative figure, which also meets the goal.
    const double overhead = (bestBridge - bestDirect) / bestDirect * 100.0;
    std::printf("bench_slice_bridge: %d triangles, %d layers\n", counts[0], layers);
    std::printf("  direct prusa-slicer : %.2f s\n", bestDirect);
    std::printf("  through the bridge  : %.2f s\n", bestBridge);
    std::printf("  bridge overhead     : %.1f %% (goal < 10 %%) %s\n", overhead, overhead < 10 ? "met" : "not met");
    return overhead < 10 ? 0 : 1;
}
