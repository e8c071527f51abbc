#include "MeshFile.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr qint64 kHeader = 84;   // 80 bytes of text, then the triangle count
constexpr qint64 kRecord = 50;   // normal, three corners, attribute
// The slicer reads a file as binary only when one of the first bytes after
// the header is above 127; otherwise it takes it for text.
constexpr qint64 kSniffed = 128;

// One triangle in machine coordinates with its unit normal: normal first,
// then the three corners, as a binary STL record holds them.
// A half turn about the print centre keeps the triangles' winding.
void machinePoints(const double *corner, double centreX, double centreY, double p[3][3])
{
    for (int c = 0; c < 3; ++c) {
        p[c][0] = centreX - corner[c * 3];
        p[c][1] = centreY - corner[c * 3 + 1];
        p[c][2] = corner[c * 3 + 2];
    }
}

void facetRecord(const double *corner, double centreX, double centreY, float record[12])
{
    double p[3][3];
    machinePoints(corner, centreX, centreY, p);
    const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double v[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int axis = 0; axis < 3; ++axis) {
        record[axis] = length > 0 ? float(n[axis] / length) : 0.0f;
        for (int c = 0; c < 3; ++c)
            record[3 + c * 3 + axis] = float(p[c][axis]);
    }
}

// Whether the slicer would take the binary file of this count and these
// first records for text.
bool looksLikeText(quint32 count, const char *records, qint64 bytes)
{
    char sniffed[kSniffed] = {};
    std::memcpy(sniffed, &count, 4);
    std::memcpy(sniffed + 4, records, size_t(std::min(bytes, kSniffed - 4)));
    return std::none_of(std::begin(sniffed), std::end(sniffed),
                        [](char byte) { return static_cast<unsigned char>(byte) > 127; });
}

// The same triangles as text: every float written exactly.
bool writeAsciiStl(QFile &file, const double *vertices, qint64 triangleCount, double centreX, double centreY)
{
    QByteArray text = "solid mesh\n";
    char line[160];
    for (qint64 t = 0; t < triangleCount; ++t) {
        float r[12];
        facetRecord(vertices + t * 9, centreX, centreY, r);
        std::snprintf(line, sizeof line, "facet normal %.9g %.9g %.9g\nouter loop\n", r[0], r[1], r[2]);
        text += line;
        for (int c = 0; c < 3; ++c) {
            std::snprintf(line, sizeof line, "vertex %.9g %.9g %.9g\n", r[3 + c * 3], r[4 + c * 3], r[5 + c * 3]);
            text += line;
        }
        text += "endloop\nendfacet\n";
    }
    text += "endsolid mesh\n";
    return file.write(text) == text.size();
}

} // namespace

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

void MeshFile::machineCorners(const double *corners, double centreX, double centreY, float out[9])
{
    double p[3][3];
    machinePoints(corners, centreX, centreY, p);
    for (int c = 0; c < 3; ++c)
        for (int axis = 0; axis < 3; ++axis)
            out[c * 3 + axis] = float(p[c][axis]);
}

bool MeshFile::writeStl(const QString &path, const double *vertices, qint64 triangleCount, double centreX,
                        double centreY)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    constexpr qint64 kChunk = 65536;
    std::vector<char> buffer(size_t(kChunk * kRecord));
    const quint32 count = quint32(triangleCount);
    for (qint64 first = 0; first == 0 || first < triangleCount; first += kChunk) {
        const qint64 n = std::max<qint64>(0, std::min(kChunk, triangleCount - first));
        char *out = buffer.data();
        for (qint64 t = first; t < first + n; ++t, out += kRecord) {
            float record[12];
            facetRecord(vertices + t * 9, centreX, centreY, record);
            std::memcpy(out, record, sizeof record);
            out[48] = out[49] = 0;
        }
        if (first == 0) {
            // Round coordinates with normals along the axes can leave every
            // sniffed byte low: such a mesh goes as text, which reads the same.
            if (n > 0 && looksLikeText(count, buffer.data(), n * kRecord))
                return writeAsciiStl(file, vertices, triangleCount, centreX, centreY);
            char header[kHeader] = {};
            std::memcpy(header + 80, &count, 4);   // STL is little-endian, as is this platform
            if (file.write(header, sizeof header) != qint64(sizeof header))
                return false;
        }
        if (file.write(buffer.data(), n * kRecord) != n * kRecord)
            return false;
    }
    return true;
}
