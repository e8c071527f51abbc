// Writes and reads a model of one million faces as OBJ and as binary PLY
// through the model-file worker: MB/s and peak memory of each step.
#include "../common/ProcessMemory.h"
#include "modelio/FileSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int FaceCount = 1000000;

// A grid of quads split into triangles, with corner colours: shared corners
// give the OBJ writer real de-duplication work.
ModelDataRecord grid()
{
    const int side = 708;  // 2 * 707 * 707 = 999698 triangles, topped up below
    ModelDataRecord r;
    r.triangleCount = FaceCount;
    r.vertices.reserve(3 * FaceCount);
    r.normals.reserve(3 * FaceCount);
    r.colors.reserve(3 * FaceCount);
    int t = 0;
    for (int y = 0; t < FaceCount; y = (y + 1) % (side - 1)) {
        for (int x = 0; x + 1 < side && t < FaceCount; ++x) {
            const QVector3D a(x, y, 0), b(x + 1, y, 0.5f), c(x, y + 1, 1), d(x + 1, y + 1, 0.25f);
            for (const QVector3D &p : {a, b, c, b, d, c}) {
                if (t >= FaceCount)
                    break;
                r.vertices.append(p);
                r.normals.append(QVector3D(0, 0, 1));
                r.colors.append(QVector4D((x % 5) / 4.f, (y % 3) / 2.f, 0.5f, 1));
                if (r.vertices.size() % 3 == 0)
                    ++t;
            }
        }
    }
    r.triangleCount = r.vertices.size() / 3;
    r.faceRanges = {{-1, 0, r.triangleCount - 1}};
    return r;
}

void step(const char *what, const QString &path, int type, int mode, ModelDataList &models)
{
    bench::resetPeakRss();
    const long before = bench::currentRssKiB();
    QElapsedTimer timer;
    timer.start();
    FileSupport worker;
    worker.filePath = path;
    worker.fileType = type;
    worker.mode = mode;
    worker.outputModels = &models;
    worker.run();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double mb = QFileInfo(worker.filePath).size() / 1e6;
    std::printf("%-10s result %6d  %8.1f MB  %7.2f s  %8.1f MB/s  peak %7.1f MB (+%.1f MB)\n", what, worker.result,
                mb, seconds, mb / seconds, bench::peakRssKiB() / 1024.0, (bench::peakRssKiB() - before) / 1024.0);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    ModelDataList source{grid()};
    std::printf("model: %d faces\n", source.front().triangleCount);
    step("write OBJ", dir.filePath("grid.obj"), FILE_OBJ, 1, source);
    step("write PLY", dir.filePath("grid.ply"), FILE_PLY, 1, source);
    source.clear();
    ModelDataList obj, ply;
    step("read OBJ", dir.filePath("grid.obj"), FILE_OBJ, 0, obj);
    obj.clear();
    step("read PLY", dir.filePath("grid.ply"), FILE_PLY, 0, ply);
    return 0;
}
