// Binary STL output of STLReader: header "VURMesh" padded with zeros, the
// facet count, then normal, three corners and a zero attribute per facet.
#include "STLReader.h"
#include "platform/WholeFileCommit.h"

#include <QSaveFile>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <iostream>

namespace {

void putFloat(char *out, float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, 4);
    qToLittleEndian(bits, out);
}

}  // namespace

int STLReader::writeBinarySTL(std::wstring path, int count, const float *vertices, const float *normals)
{
    // QSaveFile: a file that could not be written whole never replaces the
    // target, and a full disk is reported instead of leaving a short file.
    QSaveFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        writeFailure = FileWriteFailure::of(file);
        std::cerr << "save stl faillllllllllllllllllll" << std::endl;
        return -1;
    }
    char header[84] = {};
    std::memcpy(header, "VURMesh", 7);
    qToLittleEndian(qint32(count), header + 80);
    QByteArray buffer;
    buffer.reserve(1 << 20);
    buffer.append(header, 84);
    if (processRate)
        processRate->store(int(processRateStart), std::memory_order_relaxed);
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        reportProgress(std::size_t(i), std::size_t(count));
        char facet[50] = {};
        for (int k = 0; k < 3; ++k)
            putFloat(facet + 4 * k, normals[3 * i + k]);
        for (int k = 0; k < 9; ++k)
            putFloat(facet + 12 + 4 * k, vertices[9 * i + k]);
        buffer.append(facet, 50);
        if (buffer.size() >= (1 << 20)) {
            ok = file.write(buffer) == buffer.size();
            buffer.clear();
        }
    }
    ok = ok && file.write(buffer) == buffer.size() && commitWholeFile(file);
    if (!ok) {
        writeFailure = FileWriteFailure::of(file);
        std::cerr << "save stl faillllllllllllllllllll" << std::endl;
        return -1;
    }
    return 0;
}
