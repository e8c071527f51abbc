// The slicing engine's entry points. Slicing is done by the command-line
// slicer in a child process, in a private temporary folder; the engine keeps
// the G-code of its last successful run until the next run.

#include "VURSliC.h"

#include "AmfFile.h"
#include "EngineLine.h"
#include "GcodeAssembler.h"
#include "MeshFile.h"
#include "NozzlePlan.h"
#include "PrusaConfig.h"
#include "SlicerProcess.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

QMutex g_resultLock;
QByteArray g_gcode;        // guarded by g_resultLock
QString g_outputPath;      // guarded by g_resultLock
std::atomic<bool> g_stop {false};

void logLine(const QString &text)
{
    std::fprintf(stderr, "VURSliC: %s\n", qPrintable(text));
}

void setProgress(int *progress, int value)
{
    if (progress)
        *progress = value;
}

// Objects to slice: every mesh, or the models only when the host passed
// model and smart-infill mesh pairs (one material id per pair).
QVector<int> slicedObjects(const EngineLine &line, int objectCount)
{
    const int ids = NozzlePlan::materialIds(line).size();
    const bool pairs = !line.merge && objectCount >= 2 && ids * 2 == objectCount;
    QVector<int> objects;
    for (int i = 0; i < objectCount; i += pairs ? 2 : 1)
        objects << i;
    return objects;
}

int sliceMeshes(const QString &lineText, const double *vertices, const int *triangleCounts, int objectCount,
                int *progress)
{
    g_stop = false;
    setProgress(progress, 0);
    {
        QMutexLocker locker(&g_resultLock);
        g_gcode.clear();
    }
    const EngineLine line = EngineLine::parse(lineText);
    if (!vertices || !triangleCounts || objectCount <= 0) {
        logLine(QStringLiteral("no meshes to slice"));
        return 1;
    }
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/vurslic-XXXXXX"));
    if (!work.isValid()) {
        logLine(QStringLiteral("no temporary folder"));
        return 1;
    }

    // Offsets of each object's triangles, and the bounds of what is sliced.
    QVector<qint64> firstTriangle(objectCount + 1, 0);
    for (int i = 0; i < objectCount; ++i)
        firstTriangle[i + 1] = firstTriangle[i] + std::max(0, triangleCounts[i]);
    const QVector<int> objects = slicedObjects(line, objectCount);
    MeshBounds bounds;
    for (int object : objects) {
        const MeshBounds one = MeshFile::bounds(vertices + firstTriangle[object] * 9,
                                                firstTriangle[object + 1] - firstTriangle[object]);
        if (!one.valid)
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            bounds.min[axis] = bounds.valid ? std::min(bounds.min[axis], one.min[axis]) : one.min[axis];
            bounds.max[axis] = bounds.valid ? std::max(bounds.max[axis], one.max[axis]) : one.max[axis];
        }
        bounds.valid = true;
    }
    if (!bounds.valid) {
        logLine(QStringLiteral("the meshes hold no triangles"));
        return 1;
    }
    // Every object is printed where the host's plate shows it, on the bed or not.
    double centreX = 0, centreY = 0;
    PrusaConfig::printCentre(line, centreX, centreY);

    // A print that uses the second nozzle goes to the slicer as one model
    // file whose objects name their nozzles; any other keeps one mesh file
    // per object.
    const NozzlePlan plan = NozzlePlan::fromLine(line, objects.size());
    const bool twoNozzles = plan.usesSecondNozzle();
    const PrusaConfig config = PrusaConfig::fromLine(line, twoNozzles ? plan : NozzlePlan());
    const QString configPath = work.filePath(QStringLiteral("config.ini"));
    const QString gcodePath = work.filePath(QStringLiteral("out.gcode"));
    QFile configFile(configPath);
    if (!configFile.open(QIODevice::WriteOnly) || configFile.write(config.ini.toUtf8()) < 0) {
        logLine(QStringLiteral("cannot write the slicer configuration"));
        return 1;
    }
    configFile.close();
    QStringList arguments = {QStringLiteral("--datadir"), work.filePath(QStringLiteral("data")),
                             QStringLiteral("--load"), configPath, QStringLiteral("--export-gcode"),
                             QStringLiteral("--output"), gcodePath, QStringLiteral("--loglevel"),
                             QStringLiteral("1"), QStringLiteral("--dont-arrange")};
    if (twoNozzles) {
        QVector<AmfObject> models;
        for (int i = 0; i < objects.size(); ++i) {
            const int object = objects[i];
            models.append({vertices + firstTriangle[object] * 9, firstTriangle[object + 1] - firstTriangle[object],
                           plan.extruders[i], config.objectSettings.value(i)});
        }
        const QString amf = work.filePath(QStringLiteral("objects.amf"));
        if (!AmfFile::write(amf, models, centreX, centreY)) {
            logLine(QStringLiteral("cannot write the model file"));
            return 1;
        }
        arguments << amf;
    }
    // Separate objects would be re-placed by the slicer; merged, every one keeps its plate position.
    if (!twoNozzles && objects.size() > 1)
        arguments << QStringLiteral("--merge");
    for (int object : twoNozzles ? QVector<int>() : objects) {
        const QString stl = work.filePath(QStringLiteral("object%1.stl").arg(object));
        if (!MeshFile::writeStl(stl, vertices + firstTriangle[object] * 9,
                                firstTriangle[object + 1] - firstTriangle[object], centreX, centreY)) {
            logLine(QStringLiteral("cannot write the model file"));
            return 1;
        }
        arguments << stl;
    }
    setProgress(progress, 5);

    const QString program = SlicerProcess::programPath();
    QString childOutput;
    const auto result = SlicerProcess::run(
        program, arguments, g_stop, [progress](int percent) { setProgress(progress, 5 + percent * 85 / 100); },
        &childOutput);
    switch (result) {
    case SlicerProcess::Result::NotStarted:
        logLine(QStringLiteral("the slicer program %1 is missing or cannot start").arg(program));
        return 3;
    case SlicerProcess::Result::Stopped:
        logLine(QStringLiteral("slice stopped"));
        return 2;
    case SlicerProcess::Result::Failed:
        logLine(QStringLiteral("the slicer failed: %1").arg(childOutput.right(2000)));
        return 1;
    case SlicerProcess::Result::Finished:
        break;
    }
    QFile gcodeFile(gcodePath);
    if (!gcodeFile.open(QIODevice::ReadOnly) || gcodeFile.size() == 0) {
        logLine(QStringLiteral("the slicer wrote no G-code"));
        return 1;
    }
    const QByteArray gcode = GcodeAssembler::assemble(gcodeFile.readAll(), line, config.unmapped, bounds, twoNozzles);
    if (g_stop)
        return 2;
    {
        QMutexLocker locker(&g_resultLock);
        g_gcode = gcode;
        g_outputPath = line.outputPath;
    }
    setProgress(progress, 100);
    return 0;
}

} // namespace

#ifdef VURSLIC_COLOUR_BUILD
// Colour build: the geometry is sliced as it is; colour, texture and ink data
// have no counterpart in the command-line slicer and are left aside.
VURSLIC_API int QWfnVUR3rW(const char16_t *line, const double *vertices, const float *, const float *,
                           const int *, const int *triangleCounts, int objectCount, const char *const *, int,
                           int *progress)
{
    return sliceMeshes(line ? QString::fromUtf16(line) : QString(), vertices, triangleCounts, objectCount,
                       progress);
}
#else
VURSLIC_API int QWfnVUR3rW(const char16_t *line, const double *vertices, const int *triangleCounts,
                           int objectCount, int *progress)
{
    return sliceMeshes(line ? QString::fromUtf16(line) : QString(), vertices, triangleCounts, objectCount,
                       progress);
}
#endif

VURSLIC_API int QWwrite_gcode(int *progress)
{
    QMutexLocker locker(&g_resultLock);
    if (g_gcode.isEmpty() || g_outputPath.isEmpty())
        return 1;
    QFile file(g_outputPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(g_gcode) != g_gcode.size()) {
        logLine(QStringLiteral("cannot write %1").arg(g_outputPath));
        return 1;
    }
    setProgress(progress, 100);
    return 0;
}

VURSLIC_API unsigned QWGcode_size()
{
    QMutexLocker locker(&g_resultLock);
    return unsigned(g_gcode.size());
}

VURSLIC_API void QWGet_gcode(char **buffer)
{
    QMutexLocker locker(&g_resultLock);
    if (buffer && *buffer)
        std::memcpy(*buffer, g_gcode.constData(), size_t(g_gcode.size()));
}

VURSLIC_API void QWstop_slice()
{
    g_stop = true;
}
