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

// The fastest of three runs of `run` and the memory the last run added at
// its peak. A run calls the stop it gets once it has read the file, before it
// frees or inspects what it made, and says whether it read the file.
struct Timing
{
    qint64 ns = -1;
    long peakKiB = 0;
    bool ok = true;
};

class Stop
{
public:
    explicit Stop(long base) : m_base(base) { m_timer.start(); }
    void operator()()
    {
        ns = m_timer.nsecsElapsed();
        peakKiB = peakRssKiB() - m_base;
    }
    qint64 ns = -1;
    long peakKiB = 0;

private:
    long m_base;
    QElapsedTimer m_timer;
};

template <typename Run>
Timing bestOfThree(Run run)
{
    Timing timing;
    for (int i = 0; i < 3 && timing.ok; ++i) {
        const long base = currentRssKiB();
        resetPeakRss();
        Stop stop(base);
        timing.ok = run(stop);
        timing.peakKiB = stop.peakKiB;
        if (timing.ns < 0 || stop.ns < timing.ns)
            timing.ns = stop.ns;
    }
    return timing;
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
    const Timing raw = bestOfThree([&](Stop &stop) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        stop();
        return all.size() == 84 + 50 * qint64(TriangleCount);
    });

    // The same raw read into a buffer that gets huge pages, as the loader's
    // own buffers do: the fair baseline for the page-fault cost.
    const Timing rawHuge = bestOfThree([&](Stop &stop) {
        const qint64 bytes = 84 + 50 * qint64(TriangleCount);
        char *buffer = static_cast<char *>(std::malloc(std::size_t(bytes)));
        adviseHugePages(buffer, std::size_t(bytes));
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const qint64 got = f.read(buffer, bytes);
        stop();
        std::free(buffer);
        return got == bytes;
    });

    const Timing load = bestOfThree([&](Stop &stop) {
        STLfile loader;
        loader.loadFile(path);
        stop();
        const std::size_t vertices = loader.meshData().vertices.size();
        if (vertices != std::size_t(TriangleCount) * 3)
            std::fprintf(stderr, "loader returned %zu vertices\n", vertices);
        return vertices == std::size_t(TriangleCount) * 3;
    });

    // The model-file worker as the window's open runs it: one record of
    // corners and per-corner normals, one colour for the whole mesh.
    const Timing workerRead = bestOfThree([&](Stop &stop) {
        ModelDataList records;
        FileSupport worker;
        worker.filePath = path;
        worker.fileType = FILE_STL;
        worker.outputModels = &records;
        worker.singleColorRecords = true;
        worker.run();
        stop();
        if (!worker.success || records.size() != 1 || records[0].vertices.size() != int(TriangleCount) * 3) {
            std::fprintf(stderr, "the model-file worker did not read the file\n");
            return false;
        }
        return true;
    });
    if (!raw.ok || !rawHuge.ok || !load.ok || !workerRead.ok)
        return 1;
    const qint64 rawNs = raw.ns, rawHugeNs = rawHuge.ns, loadNs = load.ns, workerNs = workerRead.ns;
    const long rawPeak = raw.peakKiB, loadPeak = load.peakKiB, workerPeak = workerRead.peakKiB;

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
