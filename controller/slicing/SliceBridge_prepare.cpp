// Slice preparation: what the host hands over, and the bridge's own keys of
// the slice-parameter file.

#include "controller/core/PrinterModelTable.h"
#include "controller/log/LibraryLog.h"
#include "controller/slicing/SliceBridge.h"
#include "controller/slicing/SliceInput.h"

namespace reruz {

namespace {

void logPrepared()
{
    const SliceInput &in = g_sliceInput;
    // The text has no %3: the nozzle diameter is not logged.
    LibraryLog::writeLog(QStringLiteral("printerModel=%1,Material=%2,Quality=%4,Raft=%5,Support=%6,"
                                        "FileSource=%7,SaveTo=%8,ExecutePath=%9")
                             .arg(in.printerModel, in.material, in.quality)
                             .arg(int(in.raft))
                             .arg(int(in.support))
                             .arg(in.fileSource, in.saveTo, in.executePath));
}

// A printer whose catalogue entry lists the model and writes colour packages.
bool isColourModel(const QString &printerModel)
{
    for (const PrinterModelRecord &entry : PrinterModelTable::instance().models())
        if (entry.PrinterModels.contains(printerModel) && entry.SlicingOutput.contains(QLatin1String(".3cp")))
            return true;
    return false;
}

// The host fields both preparations store before the file is read.
void storeHostFields(const double *vertices, const int *triangleCounts, int objectCount, int meshLayout,
                     const QString &parameterFilePath)
{
    SliceInput &in = g_sliceInput;
    in.vertices = vertices;
    in.triangleCounts = triangleCounts;
    in.objectCount = objectCount;
    in.parameterFilePath = parameterFilePath;
    in.meshLayout = meshLayout;
}

} // namespace

int SliceBridge::sliceInitial(const double *vertices, const int *triangleCounts, int objectCount, int meshLayout,
                              const QString &parameterFilePath, const QString &)
{
    storeHostFields(vertices, triangleCounts, objectCount, meshLayout, parameterFilePath);
    const int read = readSliceParameterFile(parameterFilePath);
    g_sliceInput.colourModel = isColourModel(g_sliceInput.printerModel);
    logPrepared();
    return read == 0 ? 0 : -1;
}

int SliceBridge::sliceInitial_color(const double *vertices, const int *triangleCounts, int objectCount,
                                    const float *vertexColours, const float *textureCoords,
                                    const int *textureIndices, int textureCount, int meshLayout,
                                    const char *const *texturePaths, const QString &parameterFilePath,
                                    const QString &)
{
    storeHostFields(vertices, triangleCounts, objectCount, meshLayout, parameterFilePath);
    SliceInput &in = g_sliceInput;
    in.vertexColours = vertexColours;
    in.textureCoords = textureCoords;
    in.textureIndices = textureIndices;
    in.textureCount = textureCount;
    in.texturePaths = texturePaths;
    const int read = readSliceParameterFile(parameterFilePath);
    logPrepared();
    return read == 0 ? 0 : -1;
}

void SliceBridge::sliceRelease()
{
    SliceInput &in = g_sliceInput;
    for (QString *text : {&in.parameterFilePath, &in.printerModel, &in.material, &in.nozzleDiameter, &in.quality,
                          &in.daemon, &in.fileSource, &in.saveTo, &in.executePath})
        text->clear();
    in.support = false;
    in.raft = false;
    in.textureCount = 0;
    in.objectCount = 0;
}

} // namespace reruz
