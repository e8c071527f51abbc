// PREPARE as a user waits for it: our program started with a model on its
// command line, PREPARE clicked through the X server as a user clicks it,
// and the time from the click to the frame that leaves the sliced toolpaths
// on the screen: the last one that draws them before the preview falls
// quiet (as the test build reports its frames). The click comes either at
// once, as soon as PREPARE takes one after the model is drawn, or after a
// pause (UserPauseMs), as a user looks at the model first: a small plate is
// sliced while the window is idle, and the two meet no slice or one made
// already; a third click comes between them, as the slice runs. Against it, in the same run:
// - prusa-slicer alone, on the command line and input files the engine
//   stand-in gave it in the window's slice (a wrapper the stand-in is
//   pointed at keeps them): goal at most 1.2x;
// - the slicing bridge alone on the same mesh and the parameter file the
//   window wrote (once for the large model): goal at most 1.3x.
// Two models: a 70 mm sphere of 1.4 million triangles, clicked after the
// pause (too large to be sliced ahead, it slices alike either way), and a
// 20 mm cube (where what is not slicing shows), clicked all three ways. Three
// runs of each side, medians compared; the program's peak resident memory
// is printed beside, and the cores and load with each figure. Exits
// non-zero when a goal is missed. Arguments: the models to run ("sphere",
// "cube20"), by default both.
#include "../common/BenchHome.h"
#include "../common/Goal.h"
#include "../common/MachineLoad.h"
#include "tests/support/RealClick.h"
#include "../common/UserRun.h"
#include "controller/core/EngineLibrary.h"
#include "controller/core/WorkingFolder.h"
#include "controller/crypto/VEKcrypt.h"
#include "controller/slicing/SliceBridge.h"
#include "engines/VURSliC/MeshFile.h"
#include "modelio/STLfile.h"
#include "platform/DataFolder.h"
#include "tests/slicing/SliceMeshes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int Runs = 3;
constexpr double TimeoutSeconds = 600;
// The time a user takes between the model's appearing and the press.
constexpr int UserPauseMs = 1500;
// A click once the window has been quiet long enough for a small plate's
// slice to begin in the background, and before it ends.
constexpr int BackgroundSliceMs = 550;

struct Prepared
{
    double seconds = -1;  // press to the toolpath frame
    double peakMiB = 0;
};

Prepared prepareInWindow(const QString &model, int pauseMs)
{
    Prepared prepared;
    const auto child = bench::startProgram({model}, true);
    QByteArray where;
    if (child->waitForStart("voz-frame: prepare ", where, TimeoutSeconds) < 0)
        return prepared;
    const QList<QByteArray> words = where.split(' ');
    if (pauseMs > 0)
        child->waitFor({}, child->seconds() + pauseMs / 1000.0);
    RealClick click;
    const double pressed = child->seconds();
    if (words.size() != 4 || !click.at(words[2].toInt(), words[3].toInt()))
        return prepared;
    // The toolpaths are drawn for good once no frame redraws them for 2 s.
    const double shown = child->waitForLast("voz-frame: toolpath", 2, TimeoutSeconds);
    if (shown < 0)
        return prepared;
    prepared.seconds = shown - pressed;
    prepared.peakMiB = child->peakKiB() / 1024.0;
    // With BENCH_PICTURES naming a folder, the screen at the reported frame
    // is kept there.
    const QString pictures = qEnvironmentVariable("BENCH_PICTURES");
    if (!pictures.isEmpty()) {
        const bench::WindowPixels pixels;
        pixels.grab(pixels.windowOf(child->pid()), true).image.save(pictures + QStringLiteral("/prepared.png"));
    }
    return prepared;
}

// Runs the slicer from the wrapper's record of the window's last slice: the
// same arguments, input files from the record, output and data folder here.
double slicerAlone(const QString &record, const QString &work)
{
    QFile file(record + QStringLiteral("/arguments"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString kept = record + QLatin1Char('/') + QFileInfo(arguments[i]).fileName();
        if (i > 0 && arguments[i - 1] == QLatin1String("--output"))
            arguments[i] = work + QStringLiteral("/alone.gcode");
        else if (i > 0 && arguments[i - 1] == QLatin1String("--datadir"))
            arguments[i] = work + QStringLiteral("/alone-data");
        else if (arguments[i].startsWith(QLatin1Char('/')) && QFileInfo(kept).isFile())
            arguments[i] = kept;
    }
    const bench::ChildRun run = bench::runChild(QStringLiteral("/usr/bin/prusa-slicer"), arguments);
    return run.finished ? run.seconds : -1;
}

// The sliced mesh as the stand-in wrote it, back at the plate's centre, as
// the window hands it to the bridge: 9 doubles a triangle.
std::vector<double> recordedMesh(const QString &record)
{
    const QStringList written = QDir(record).entryList({QStringLiteral("object*.stl")}, QDir::Files);
    if (written.isEmpty())
        return {};
    STLfile reader;
    reader.loadFile(record + QLatin1Char('/') + written.first());
    const std::vector<QVector3D> &corners = reader.meshData().vertices;
    double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    double high[2] = {-low[0], -low[1]};
    for (const QVector3D &p : corners)
        for (int axis = 0; axis < 2; ++axis) {
            low[axis] = std::min(low[axis], double(p[axis]));
            high[axis] = std::max(high[axis], double(p[axis]));
        }
    std::vector<double> mesh;
    mesh.reserve(corners.size() * 3);
    for (const QVector3D &p : corners)
        mesh.insert(mesh.end(), {p.x() - (low[0] + high[0]) / 2, p.y() - (low[1] + high[1]) / 2, double(p.z())});
    return mesh;
}

// PREPARE's work done by the bridge alone: prepare, slice, G-code fetched.
double bridgeSlice(const std::vector<double> &mesh, const QString &parameterFile)
{
    const int counts[1] = {int(mesh.size() / 9)};
    QElapsedTimer timer;
    timer.start();
    reruz::SliceBridge bridge;
    int progress = 0;
    QString gcode;
    if (bridge.sliceInitial(mesh.data(), counts, 1, 1, parameterFile, QString()) != 0 || bridge.slice(&progress) != 0
        || bridge.sliceExportMemory(&progress, gcode, 1) != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// A wrapper the stand-in runs in place of the slicer: it keeps the command
// line and (hard links to) the input files, then runs the slicer.
// The test sphere with its top pole's corners exactly on the pole (sin(pi)
// is not quite 0): else the triangles around it do not share their edges,
// and the program asks to repair the model before it shows.
std::vector<double> soundSphere()
{
    std::vector<double> mesh = slice_meshes::sphere(0, 0, 35, 700, 1000);
    for (double &coordinate : mesh)
        if (std::abs(coordinate) < 1e-9)
            coordinate = 0;
    return mesh;
}

QString writeRecordingSlicer(const bench::BenchHome &home, const QString &record)
{
    const QString path = home.filePath(QStringLiteral("recording-slicer.sh"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(QStringLiteral("#!/bin/sh\n"
                                "record='%1'\n"
                                ": > \"$record/arguments\"\n"
                                "for a in \"$@\"; do\n"
                                "  printf '%s\\n' \"$a\" >> \"$record/arguments\"\n"
                                "  if [ -f \"$a\" ]; then\n"
                                "    ln -f \"$a\" \"$record/\" 2>/dev/null || cp \"$a\" \"$record/\"\n"
                                "  fi\n"
                                "done\n"
                                "exec /usr/bin/prusa-slicer \"$@\"\n")
                     .arg(record)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::BenchHome home;
    QGuiApplication app(argc, argv);
    bench::BenchHome::answerFirstStart();
    if (!QFileInfo(QStringLiteral("/usr/bin/prusa-slicer")).isExecutable()) {
        std::printf("bench_window_slice: /usr/bin/prusa-slicer missing, skipped\n");
        return 0;
    }
    EngineLibrary::setApplicationFolderForTesting(QStringLiteral(VOZ_APP_DIR));
    reruz::VEKcrypt::setLibraryFolder(QStringLiteral(VOZ_APP_DIR));
    QDir().mkpath(WorkingFolder::path());
    const QString record = home.filePath(QStringLiteral("slicer-record"));
    QDir().mkpath(record);
    const QString wrapper = writeRecordingSlicer(home, record);
    qputenv("VURSLIC_SLICER_PROGRAM", wrapper.toLocal8Bit());

    struct Model
    {
        const char *name;
        std::vector<double> mesh;
        int pauseMs;
        const char *click;
    };
    const std::vector<double> cube = slice_meshes::box(-10, -10, 20, 20, 20);
    const Model models[] = {{"sphere", soundSphere(), UserPauseMs, "clicked after a pause"},
                            {"cube20", cube, 0, "clicked at once"},
                            {"cube20", cube, BackgroundSliceMs, "clicked as it is sliced in the background"},
                            {"cube20", cube, UserPauseMs, "clicked after a pause"}};
    if (!RealClick().connected()) {
        std::fprintf(stderr, "bench_window_slice: no X display to click on\n");
        return 1;
    }
    bool allMet = true;
    // Arguments name the models to run (all by default).
    const QStringList chosen = app.arguments().mid(1);
    for (const Model &model : models) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(model.name)))
            continue;
        const QString path = home.filePath(QString::fromLatin1(model.name) + QStringLiteral(".stl"));
        if (!MeshFile::writeStl(path, model.mesh.data(), qint64(model.mesh.size() / 9), 0, 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::vector<double> window, peaks, alone, bridged;
        for (int run = 0; run < Runs; ++run) {
            QFile::remove(record + QStringLiteral("/arguments"));
            const Prepared prepared = prepareInWindow(path, model.pauseMs);
            if (prepared.seconds < 0)
                break;
            window.push_back(prepared.seconds);
            peaks.push_back(prepared.peakMiB);
            const double direct = slicerAlone(record, home.path());
            if (direct > 0)
                alone.push_back(direct);
        }
        const QByteArray name = QByteArray("bench_window_slice: ") + model.name + ", " + model.click;
        if (window.size() != std::size_t(Runs) || alone.size() != std::size_t(Runs)) {
            std::printf("%s: PREPARE showed no toolpaths, or the slicer alone failed on its record: not met\n",
                        name.constData());
            allMet = false;
            continue;
        }
        const std::vector<double> mesh = recordedMesh(record);
        // The bridge alone once where a slice is long, three times where it
        // is short.
        const int bridgeRuns = model.mesh.size() / 9 > 100000 ? 1 : Runs;
        const QString parameterFile = voz::platform::dataFolderPath() + QStringLiteral("/slicePara.txt");
        for (int run = 0; run < bridgeRuns && !mesh.empty(); ++run) {
            const double seconds = bridgeSlice(mesh, parameterFile);
            if (seconds > 0)
                bridged.push_back(seconds);
        }
        const double ours = bench::median(window), direct = bench::median(alone);
        std::printf("%s (%zu triangles): PREPARE to the drawn toolpaths %.2f s (runs %.2f, %.2f, %.2f s), "
                    "peak %.0f MiB; prusa-slicer alone %.2f s; the bridge alone %.2f s [%s]\n",
                    name.constData(), model.mesh.size() / 9, ours, window[0], window[1], window[2],
                    bench::median(peaks), direct, bench::median(bridged), bench::machineLoad().constData());
        allMet = bench::judge((name + ": PREPARE to preview / prusa-slicer alone").constData(), ours / direct, 1.2)
            && allMet;
        if (bridged.size() == std::size_t(bridgeRuns))
            allMet = bench::judge((name + ": PREPARE to preview / the bridge alone").constData(),
                                  ours / bench::median(bridged), 1.3)
                && allMet;
        else
            std::printf("%s: the bridge alone failed on the window's mesh and parameters\n", name.constData());
    }
    return allMet ? 0 : 1;
}
