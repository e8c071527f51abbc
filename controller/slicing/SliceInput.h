#pragma once

#include <QJsonObject>
#include <QString>

namespace reruz {

// The prepared slice: what the host handed over and the few keys of the
// slice-parameter file the bridge needs itself. One process-wide record, no
// lock: the host runs one slice at a time from one worker thread. Pointer
// fields stay the host's memory; the library never frees, copies or checks them.
struct SliceInput
{
    const double *vertices = nullptr;      // 9 doubles per triangle, all objects in a row
    const int *triangleCounts = nullptr;   // one count per object
    int objectCount = 0;
    const float *vertexColours = nullptr;
    const float *textureCoords = nullptr;
    const int *textureIndices = nullptr;
    int textureCount = 0;
    const char *const *texturePaths = nullptr;
    int meshLayout = 0;                    // 1 one mesh per object; 3 model + smart-infill mesh pairs
    QString printerModel;
    QString nozzleDiameter;
    QString material;
    QString quality;
    QString fileSource;
    QString saveTo;
    QString executePath;
    bool support = false;
    bool raft = false;
    QString daemon;
    QString parameterFilePath;
    QString engineOutputPath;
    QString daemonOutputPath;
    bool colourModel = false;
};

extern SliceInput g_sliceInput;

// Reads the JSON object a file holds into object: true when it holds one.
// opened tells whether the file could be read at all.
bool readJsonObjectFile(const QString &path, QJsonObject &object, bool *opened = nullptr);

// Reads the bridge's own keys of the slice-parameter file into g_sliceInput.
// 0 when the file opens (whatever it holds), -1 when it does not.
int readSliceParameterFile(const QString &path);

} // namespace reruz
