#pragma once
// Writes model records as one Wavefront OBJ file (one group per record) with
// an MTL library and PNG textures beside it. Positions and texture
// coordinates are shared per record through quantised keys; faces outside
// every material that share one colour in numbers above 20 become colour
// materials; the rest keep their colours on the vertex lines.
#include "FileWriteFailure.h"
#include "ModelDataRecord.h"
#include "ProgressCounter.h"

#include <QString>

class OBJFileWriter
{
public:
    // 0 when the OBJ file was written; -1 when it cannot be created or
    // written (the cause in writeFailure), or a record's arrays do not hold
    // what its ranges name.
    int outputOBJFile(QString path, const ModelDataList &records);

    ProgressCounter *processRate = nullptr;
    unsigned processRateStart = 0;
    unsigned processRateEnd = 100;
    QString *statusText = nullptr;
    FileWriteFailure writeFailure;

    static constexpr quint64 keyScale = 1000000;
};
