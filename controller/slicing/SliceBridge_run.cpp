// Running the slicing engine on the caller's thread, and stopping it from another.

#include "controller/core/EngineLibrary.h"
#include "controller/core/WorkingFolder.h"
#include "controller/log/LibraryLog.h"
#include "controller/slicing/SliceBridge.h"
#include "controller/slicing/SliceInput.h"
#include "engines/VURSliC/VURSliC.h"

#include <QDebug>
#include <QFile>

namespace reruz {

namespace {

bool markerFilePresent()
{
#ifdef RERUZ_TEST_HOOKS
    return QFile::exists(WorkingFolder::filePath(QStringLiteral("xpyljfxdt.wzq")));
#else
    return false;
#endif
}

// Shared start of every run: an empty line fails, a single-mesh line names material 0.
bool prepareLine(QString &line)
{
    if (line.isEmpty()) {
        qDebug("Parameter fail, slice file fail\n");
        return false;
    }
    if (!line.contains(QLatin1String("materialid")) && g_sliceInput.meshLayout == 1)
        line.prepend(QStringLiteral(" --materialid 0 "));
    return true;
}

} // namespace

QString SliceBridge::engineName(Build build)
{
    return build == Build::Normal ? QStringLiteral("VURSliC_64N") : QStringLiteral("VURSliC_64");
}

std::unique_ptr<EngineLibrary> SliceBridge::loadEngine(Build build)
{
    auto library = std::make_unique<EngineLibrary>(engineName(build), EngineLibrary::Residency::StayLoaded);
    if (!library->isLoaded()) {
        qDebug().noquote() << "hLibrary:" << library->errorString();
        return nullptr;
    }
    return library;
}

int SliceBridge::slice(int *progress)
{
    const QString line = buildArgumentLine();
    if (line.isNull())
        return -1;
    if (markerFilePresent())
        LibraryLog(true).writeEditorDump(line);
    return runNormalEngine(line, progress);
}

int SliceBridge::slice_color(int *progress)
{
    const QString line = buildArgumentLine();
    if (line.isNull())
        return -1;
    if (markerFilePresent()) {
        const LibraryLog dump(true);
        dump.writeEditorDump(line);
        if (line.contains(QLatin1String("--ink_type 90")))
            dump.writeDumpFile(line, QStringLiteral("VEKeditor_VUR.txt"));
        else if (line.contains(QLatin1String("--ink_type 75")))
            dump.writeDumpFile(line, QStringLiteral("VEKeditor_K.txt"));
    }
    return runColorEngine(line, progress);
}

int SliceBridge::sliceWithCallback(ProgressCallback)
{
    const QString line = buildArgumentLine();
    if (line.isNull() || !markerFilePresent())
        return -1;
    QFile file(WorkingFolder::filePath(QStringLiteral("c0k3P1102.txt")));
    if (file.exists() && file.open(QIODevice::Append))
        file.write((LibraryLog::currentTime().toString(Qt::ISODate) + QStringLiteral(" Log : ") + line
                    + QStringLiteral("\n\r"))
                       .toLatin1());
    return -1;
}

namespace {

// Loads the build, resolves its run entry point and calls it through call;
// the two builds differ only in the entry point's arguments.
template <typename Run, typename Call>
int runEngine(SliceBridge::Build build, QString line, const char *missingText, Call call)
{
    if (!prepareLine(line))
        return -1;
    const auto engine = SliceBridge::loadEngine(build);
    if (!engine) {
        LibraryLog::writeLog(QStringLiteral("slice fail. cannot found slice library"));
        return -1;
    }
    const auto run = reinterpret_cast<Run>(engine->resolve("QWfnVUR3rW"));
    if (!run) {
        LibraryLog::writeLog(QLatin1String(missingText));
        return -1;
    }
    LibraryLog::writeLog(QStringLiteral("do Slicing begin"));
    const int result = call(run, reinterpret_cast<const char16_t *>(line.utf16()));
    LibraryLog::writeLog(QStringLiteral("do Slicing finished"));
    if (result != 0) {
        LibraryLog::writeLog(QStringLiteral("pVURSlic failed"));
        return -1;
    }
    return 0;
}

} // namespace

int SliceBridge::runNormalEngine(QString line, int *progress)
{
    const SliceInput &in = g_sliceInput;
    return runEngine<VURSliCNormalRun>(Build::Normal, line, "QWfnVUR3rW not found...",
                                       [&](VURSliCNormalRun run, const char16_t *text) {
                                           return run(text, in.vertices, in.triangleCounts, in.objectCount, progress);
                                       });
}

int SliceBridge::runColorEngine(QString line, int *progress)
{
    const SliceInput &in = g_sliceInput;
    return runEngine<VURSliCColourRun>(Build::Colour, line, "fnVUR3r not found...",
                                       [&](VURSliCColourRun run, const char16_t *text) {
                                           return run(text, in.vertices, in.vertexColours, in.textureCoords,
                                                      in.textureIndices, in.triangleCounts, in.objectCount,
                                                      in.texturePaths, in.textureCount, progress);
                                       });
}

void SliceBridge::stop(Build build)
{
    const auto engine = loadEngine(build);
    if (!engine)
        return;
    const auto stopSlice = reinterpret_cast<VURSliCStopSlice>(engine->resolve("QWstop_slice"));
    if (!stopSlice) {
        LibraryLog::writeLog(QStringLiteral("QWstop_slice() not found!"));
        return;
    }
    LibraryLog::writeLog(QStringLiteral("QWstop_slice() begin..."));
    stopSlice();
    LibraryLog::writeLog(QStringLiteral("QWstop_slice() finished."));
}

void SliceBridge::stop_slice_normal()
{
    stop(Build::Normal);
}

void SliceBridge::stop_slice_color()
{
    stop(Build::Colour);
}

} // namespace reruz
