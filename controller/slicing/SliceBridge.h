#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class EngineLibrary;

namespace reruz {

// The slicing bridge: prepares a slice from the host's buffers and the
// slice-parameter file, builds the engine's argument line, runs the engine
// on the caller's thread and hands the G-code back. Holds no state: all of
// it lives in g_sliceInput and in the loaded engine, which stays loaded so
// its last G-code remains for the export calls. Results 0 or -1.
class SliceBridge
{
public:
    enum class Build { Normal, Colour };
    using ProgressCallback = void (*)(int);

    int sliceInitial(const double *vertices, const int *triangleCounts, int objectCount, int meshLayout,
                     const QString &parameterFilePath, const QString &text);
    int sliceInitial_color(const double *vertices, const int *triangleCounts, int objectCount,
                           const float *vertexColours, const float *textureCoords, const int *textureIndices,
                           int textureCount, int meshLayout, const char *const *texturePaths,
                           const QString &parameterFilePath, const QString &text);
    void sliceRelease();

    int slice(int *progress);
    int slice_color(int *progress);
    int sliceWithCallback(ProgressCallback callback);
    void stop_slice_normal();
    void stop_slice_color();

    int sliceExportMemory(int *progress, QString &out, int kind);
    int sliceExport(int *progress);
    int sliceExport_color(int *progress);
    QString sliceGetGcode();
    QString sliceGetGcodeColor();
    quint32 sliceGetGcodeSize();
    int sliceExportWithCallback(ProgressCallback callback);
    int sliceExportMemoryWithCallback(ProgressCallback callback, qint64 value);

    // The machine part of the line from an encrypted machine profile; "-1"
    // when the crypto library cannot decrypt at all.
    QString decodeMachineParameters(const QString &profilePath, const QString &printerModel,
                                    const QString &material, const QString &nozzleDiameter,
                                    const QString &quality);
    // The option text for the slice-parameter file.
    QString profileToEngineOptions(const QString &paramFilePath);
    // The whole argument line; null text when the machine part failed.
    QString buildArgumentLine();

    int runNormalEngine(QString line, int *progress);
    int runColorEngine(QString line, int *progress);

    // The engine build, loaded from the application folder and kept loaded; null when missing.
    static std::unique_ptr<EngineLibrary> loadEngine(Build build);
    static QString engineName(Build build);

private:
    QString getGcode(Build build);
    int exportPrintFile(Build build, int *progress);
    void stop(Build build);
};

} // namespace reruz
