// Loads a generated binary STL of 1.4 million triangles through the loader
// front and through the model-file worker (the read of the window's open)
// and compares them with reading the same file raw: time, triangles per
// second and peak memory of each.
#include "modelio/FileSupport.h"
#include "platform/LargeBuffers.h"
#include "modelio/STLfile.h"
#include "../common/ProcessMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr quint32 TriangleCount = 1400000;

using bench::currentRssKiB;
using bench::peakRssKiB;
using bench::resetPeakRss;

void writeBinaryStl(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray header(80, ' ');
    header.replace(0, 9, "benchmark");
    f.write(header);
    char count[4];
    qToLittleEndian<quint32>(TriangleCount, count);
    f.write(count, 4);
    QByteArray block;
    block.reserve(50 * 4096);
    // A grid of small tilted triangles, so corners and normals vary.
    for (quint32 i = 0; i < TriangleCount; ++i) {
        const float x = float(i % 1000) * 0.2f, y = float(i / 1000) * 0.2f, z = float(i % 7) * 0.1f;
        const float v[12] = {0, 0, 1, x, y, z, x + 0.2f, y, z, x, y + 0.2f, z + 0.05f};
        for (float c : v) {
            char b[4];
            qToLittleEndian<float>(c, b);
            block.append(b, 4);
        }
        block.append(2, '\0');
        if (block.size() >= 50 * 4096) {
            f.write(block);
            block.clear();
        }
    }
    f.write(block);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path() + "/bench.stl";
    writeBinaryStl(path);

    // Raw read: the whole file into memory, nothing parsed. Best of three,
    // so both sides read from the page cache.
    qint64 rawNs = -1;
    long rawPeak = 0;
    for (int run = 0; run < 3; ++run) {
        const long base = currentRssKiB();
        resetPeakRss();
        QElapsedTimer t;
        t.start();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        const qint64 ns = t.nsecsElapsed();
        if (all.size() != 84 + 50 * qint64(TriangleCount))
            return 1;
        rawPeak = peakRssKiB() - base;
        if (rawNs < 0 || ns < rawNs)
            rawNs = ns;
    }

    // The same raw read into a buffer that gets huge pages, as the loader's
    // own buffers do: the fair baseline for the page-fault cost.
    qint64 rawHugeNs = -1;
    for (int run = 0; run < 3; ++run) {
        const qint64 bytes = 84 + 50 * qint64(TriangleCount);
        QElapsedTimer t;
        t.start();
        char *buffer = static_cast<char *>(std::malloc(std::size_t(bytes)));
        adviseHugePages(buffer, std::size_t(bytes));
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const qint64 got = f.read(buffer, bytes);
        const qint64 ns = t.nsecsElapsed();
        std::free(buffer);
        if (got != bytes)
            return 1;
        if (rawHugeNs < 0 || ns < rawHugeNs)
            rawHugeNs = ns;
    }

    qint64 loadNs = -1;
    long loadPeak = 0;
    std::size_t vertices = 0;
    for (int run = 0; run < 3; ++run) {
        const long base = currentRssKiB();
        resetPeakRss();
        QElapsedTimer t;
        t.start();
        STLfile loader;
        loader.loadFile(path);
        const qint64 ns = t.nsecsElapsed();
        loadPeak = peakRssKiB() - base;
        vertices = loader.meshData().vertices.size();
        if (loadNs < 0 || ns < loadNs)
            loadNs = ns;
    }
    if (vertices != std::size_t(TriangleCount) * 3) {
        std::fprintf(stderr, "loader returned %zu vertices\n", vertices);
        return 1;
    }

    // The model-file worker as the window's open runs it: one record of
    // corners and per-corner normals, one colour for the whole mesh.
    qint64 workerNs = -1;
    long workerPeak = 0;
    for (int run = 0; run < 3; ++run) {
        const long base = currentRssKiB();
        resetPeakRss();
        QElapsedTimer t;
        t.start();
        ModelDataList records;
        FileSupport worker;
        worker.filePath = path;
        worker.fileType = FILE_STL;
        worker.outputModels = &records;
        worker.singleColorRecords = true;
        worker.run();
        const qint64 ns = t.nsecsElapsed();
        workerPeak = peakRssKiB() - base;
        if (!worker.success || records.size() != 1 || records[0].vertices.size() != int(TriangleCount) * 3) {
            std::fprintf(stderr, "the model-file worker did not read the file\n");
            return 1;
        }
        if (workerNs < 0 || ns < workerNs)
            workerNs = ns;
    }

    const double rawS = double(rawNs) / 1e9, loadS = double(loadNs) / 1e9;
    const double workerS = double(workerNs) / 1e9;
    const double rawHugeS = double(rawHugeNs) / 1e9;
    std::printf("binary STL, %u triangles (%.1f MB)\n", TriangleCount, (84 + 50.0 * TriangleCount) / 1e6);
    std::printf("  raw read        : %8.1f ms  peak +%ld KiB\n", rawS * 1e3, rawPeak);
    std::printf("  raw read (huge) : %8.1f ms\n", rawHugeS * 1e3);
    std::printf("  STLfile load    : %8.1f ms  peak +%ld KiB  %.2f M triangles/s\n", loadS * 1e3, loadPeak,
                TriangleCount / loadS / 1e6);
    std::printf("  load / raw read : %8.2f x, against the huge-page read %.2f x (target: within 3x)\n",
                loadS / rawS, loadS / rawHugeS);
    std::printf("  worker read     : %8.1f ms  peak +%ld KiB  %.2f M triangles/s (%.2f x the loader front)\n",
                workerS * 1e3, workerPeak, TriangleCount / workerS / 1e6, workerS / loadS);
    return 0;
}
