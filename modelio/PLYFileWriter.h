#pragma once
// Writes model records as one binary little-endian PLY file: float
// positions with RGBA byte colours, triangle faces and, when a material has a
// texture, per-corner texture coordinates and a texture number that indexes
// the "TextureFile" comments. Texture images are saved beside the file.
#include "FileWriteFailure.h"
#include "ModelDataRecord.h"
#include "ProgressCounter.h"

#include <QString>

class PLYFileWriter
{
public:
    // 0 written, -1 otherwise (nothing is left at the path on failure; why
    // the file could not be written in writeFailure).
    int outputPLYFile_Binary(const QString &path, const ModelDataList &records);

    ProgressCounter *processRate = nullptr;
    unsigned processRateStart = 0;
    unsigned processRateEnd = 100;
    QString *statusText = nullptr;
    FileWriteFailure writeFailure;
};

// Whether every per-corner array, material index and face range of the
// record lies within its arrays, so writers may index them freely.
bool recordIsConsistent(const ModelDataRecord &record, bool needsTexCoords);
