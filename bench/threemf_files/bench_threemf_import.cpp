// A one-million-triangle 3MF package read through the model-file worker
// against lib3mf reading the same package alone, in the same run. The ratio
// is printed with its limit.
#include "../common/ThreeMfPackage.h"
#include "modelio/FileSupport.h"

#include <Model/COM/NMR_DLLInterfaces.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace NMR;

namespace {

constexpr int Side = 708;  // (Side - 1)^2 * 2 is just over a million triangles

// Builds a height field of Side by Side points and joins neighbouring points into triangles that
// share their corners. The indices rest on the order in which the vertices are pushed: row by row,
// so point (x, y) sits at y * Side + x.
bool writeGrid(const QString &path)
{
    std::vector<MODELMESHVERTEX> vertices;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            vertices.push_back({{float(x), float(y), float((x * 7 + y * 3) % 11) * 0.1f}});
    std::vector<MODELMESHTRIANGLE> triangles;
    for (int y = 0; y + 1 < Side; ++y)
        for (int x = 0; x + 1 < Side; ++x) {
            // a and b are neighbours in one row, c and d the points beside them in the next; both
            // loops stop one short so that these exist. The square is cut along b-c and both
            // halves turn the same way. The first square has corners 0, 1, 708 and 709 and gives
            // (0, 1, 708) and (1, 709, 708).
            const DWORD a = DWORD(y * Side + x), b = a + 1, c = a + Side, d = c + 1;
            triangles.push_back({{a, b, c}});
            triangles.push_back({{b, d, c}});
        }
    const bool ok = bench::writeThreeMfPackage(path, vertices, triangles);
    std::printf("package: %zu triangles\n", triangles.size());
    return ok;
}

double libraryAlone(const QString &path)
{
    QElapsedTimer t;
    t.start();
    PLib3MFModel *model = nullptr;
    PLib3MFModelReader *reader = nullptr;
    lib3mf_createmodel(&model);
    lib3mf_model_queryreader(model, "3mf", &reader);
    lib3mf_reader_readfromfileutf8(reader, path.toUtf8().constData());
    // Read before the releases, so freeing the model is not part of the figure.
    const double s = double(t.nsecsElapsed()) / 1e9;
    lib3mf_release(reader);
    lib3mf_release(model);
    return s;
}

double throughWorker(const QString &path)
{
    QElapsedTimer t;
    t.start();
    ModelDataList models;
    FileSupport worker;
    worker.filePath = path;
    worker.fileType = FILE_3MF;
    worker.outputModels = &models;
    worker.run();
    // Taken as soon as run() returns, before the result is checked, to match what libraryAlone
    // times.
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (!worker.success || models.size() != 1)
        std::printf("worker failed: %d\n", worker.result);
    return s;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.3mf");
    if (!writeGrid(path))
        return 1;
    // Best of three each, interleaved, so a busy machine weighs on both.
    double alone = 1e9, worker = 1e9;
    for (int i = 0; i < 3; ++i) {
        alone = std::min(alone, libraryAlone(path));
        worker = std::min(worker, throughWorker(path));
    }
    // Compares the fastest run of each side; a ratio of exactly 2 still counts as met, and the
    // exit code follows the same test.
    const double ratio = worker / alone;
    std::printf("%-44s %8.3f s  vs %8.3f s  ratio %5.2f (limit 2) %s\n", "3MF import through the worker", worker,
                alone, ratio, ratio <= 2 ? "met" : "not met");
    return ratio <= 2 ? 0 : 1;
}
