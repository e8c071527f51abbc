#include "MeshFile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

MeshBounds MeshFile::bounds(const double *vertices, qint64 triangleCount)
{
    MeshBounds box;
    for (qint64 i = 0; i < triangleCount * 3; ++i) {
        const double *point = vertices + i * 3;
        for (int axis = 0; axis < 3; ++axis) {
            if (!box.valid || point[axis] < box.min[axis])
                box.min[axis] = point[axis];
            if (!box.valid || point[axis] > box.max[axis])
                box.max[axis] = point[axis];
        }
        box.valid = true;
    }
    return box;
}

bool MeshFile::writeStl(const QString &path, const double *vertices, qint64 triangleCount, double centreX,
                        double centreY)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    char header[84] = {};
    const quint32 count = quint32(triangleCount);
    std::memcpy(header + 80, &count, 4);   // STL is little-endian, as is this platform
    if (file.write(header, sizeof header) != qint64(sizeof header))
        return false;
    constexpr qint64 kRecord = 50;   // normal, three corners, attribute
    constexpr qint64 kChunk = 65536;
    std::vector<char> buffer(size_t(kChunk * kRecord));
    for (qint64 first = 0; first < triangleCount; first += kChunk) {
        const qint64 n = std::min(kChunk, triangleCount - first);
        char *out = buffer.data();
        for (qint64 t = first; t < first + n; ++t, out += kRecord) {
            float record[12] = {};   // the slicer recomputes normals
            const double *corner = vertices + t * 9;
            for (int c = 0; c < 3; ++c) {
                // A half turn keeps the triangles' winding.
                record[3 + c * 3] = float(centreX - corner[c * 3]);
                record[4 + c * 3] = float(centreY - corner[c * 3 + 1]);
                record[5 + c * 3] = float(corner[c * 3 + 2]);
            }
            std::memcpy(out, record, sizeof record);
            out[48] = out[49] = 0;
        }
        if (file.write(buffer.data(), n * kRecord) != n * kRecord)
            return false;
    }
    return true;
}
