// AMF files at one million triangles: writing through the worker's bridge
// against compressing the same document alone, reading against parsing it
// alone, the worker's whole read of the archive into records with its peak
// memory against the mesh data (the size of the same mesh as binary STL),
// and compacting a grid lying in one plane x = const against a grid with
// distinct x. Each ratio is printed with its limit. (The open of an AMF file
// against prusa-slicer's is bench_open_model's: both programs from the
// command line to the drawn model.)
#include "../common/ProcessMemory.h"
#include "modelio/amf/AMFFileFactoryReader.h"
#include "modelio/amf/AmfFileBridge.h"
#include "modelio/amf/AmfModel.h"

#include <JlCompress.h>
#include <rapidxml/rapidxml.hpp>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int TriangleCount = 1000000;

// A grid of quads, corners coloured by column, split into triangles.
ModelDataRecord gridRecord()
{
    const int side = 708;
    ModelDataRecord r;
    r.triangleCount = TriangleCount;
    r.vertices.reserve(3 * TriangleCount);
    r.colors.reserve(3 * TriangleCount);
    for (int t = 0, y = 0; t < TriangleCount; y = (y + 1) % (side - 1)) {
        for (int x = 0; x + 1 < side && t < TriangleCount; ++x) {
            const QVector3D a(x, y, 0), b(x + 1, y, 0.5f), c(x, y + 1, 1), d(x + 1, y + 1, 0.25f);
            const QVector4D colour((x % 5) / 4.f, (y % 3) / 2.f, 0.5f, 1);
            for (const QVector3D &p : {a, b, c, b, d, c}) {
                if (r.vertices.size() == 3 * TriangleCount)
                    break;
                r.vertices.append(p);
                r.colors.append(colour);
            }
            t = r.vertices.size() / 3;
        }
    }
    return r;
}

double seconds(QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// Prints one figure against its limit; false when the limit is missed.
bool line(const char *what, double measured, double reference, double limit)
{
    const double ratio = measured / reference;
    std::printf("%-44s %8.3f s  vs %8.3f s  ratio %5.2f (limit %.0f) %s\n", what, measured, reference, ratio, limit,
                ratio <= limit ? "met" : "not met");
    return ratio <= limit;
}

// n x n vertices on one plane; distinct x when flat is false.
double compactGrid(int n, bool flat)
{
    AmfModel m;
    m.setIndexMode(1);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.addVertex(flat ? QVector3D(5, float(i), float(j)) : QVector3D(float(i * n + j), float(i), float(j)));
    QElapsedTimer t;
    t.start();
    m.compactAttributes(true, false, true);
    return seconds(t);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString target = dir.filePath("part.amf");

    AmfFileBridge writer;
    writer.setModels({gridRecord()});
    QString error;
    QElapsedTimer t;
    t.start();
    if (writer.writeFile(target, error) != 1) {
        std::fprintf(stderr, "writing failed\n");
        return 1;
    }
    const double write = seconds(t);
    if (!JlCompress::extractFile(target, QStringLiteral("part_Compressed.amf"), dir.filePath("doc.amf")).size())
        return 1;
    t.restart();
    JlCompress::compressFile(dir.filePath("again.zip"), dir.filePath("doc.amf"));
    const double compress = seconds(t);
    bool allMet = line("write 1M triangles / compress the document", write, compress, 3);

    QFile doc(dir.filePath("doc.amf"));
    doc.open(QIODevice::ReadOnly);
    const QByteArray bytes = doc.readAll();
    std::vector<char> buffer(bytes.constData(), bytes.constData() + bytes.size() + 1);
    t.restart();
    {
        rapidxml::xml_document<char> parsed;
        parsed.parse<rapidxml::parse_default>(buffer.data());
    }
    const double parse = seconds(t);
    t.restart();
    AMFFileFactory::AMFReader reader;
    if (!reader.read(dir.filePath("doc.amf")) || reader.models().size() != 1)
        return 1;
    const double read = seconds(t);
    allMet = line("read 1M triangles / parse the document", read, parse, 3) && allMet;

    // The worker's read as the window runs it: archive to records.
    long before = bench::currentRssKiB();
    bench::resetPeakRss();
    t.restart();
    AmfFileBridge worker;
    if (worker.readFile(target, error) != 1 || worker.models.size() != 1)
        return 1;
    const double workerRead = seconds(t);
    const double peakMB = (bench::peakRssKiB() - before) / 1024.0;
    const double meshMB = (84 + 50.0 * TriangleCount) / (1024.0 * 1024.0);
    std::printf("%-44s %8.3f s, peak %+.1f MiB = %.2f x the mesh data (%.1f MiB as binary STL; goal <= 5): %s\n",
                "worker reads the archive into records", workerRead, peakMB, peakMB / meshMB, meshMB,
                peakMB / meshMB <= 5 ? "met" : "not met");
    allMet = peakMB / meshMB <= 5 && allMet;
    const double flat = compactGrid(708, true);
    const double distinct = compactGrid(708, false);
    allMet = line("compact 500k vertices at x = const / distinct", flat, distinct, 2) && allMet;
    std::printf("document %.1f MB, archive %.1f MB\n", bytes.size() / 1e6, QFile(target).size() / 1e6);
    return allMet ? 0 : 1;
}
