// Flattens a 1.4-million-triangle plate into engine records, the way the
// prepare command does before a slice, and in the same run copies the same
// vertices into one flat float array. Reports both and their ratio
// (goal: records within 3 times the plain copy).

#include "scene/Shape.h"
#include "slicing/core/EngineModelData.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A wavy sheet of side by side quads: two triangles a quad, one normal per vertex.
std::unique_ptr<Shape> sheet(int quadsPerSide, float offsetX)
{
    std::vector<QVector3D> positions, normals;
    positions.reserve(std::size_t(quadsPerSide) * quadsPerSide * 6);
    normals.reserve(positions.capacity());
    auto at = [](int i, int j) { return QVector3D(i * 0.1f, j * 0.1f, 0.05f * float((i * 7 + j * 3) % 5)); };
    for (int i = 0; i < quadsPerSide; ++i) {
        for (int j = 0; j < quadsPerSide; ++j) {
            const QVector3D a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            for (const QVector3D &p : {a, b, c, a, c, d})
                positions.push_back(p);
            const QVector3D n1 = QVector3D::normal(a, b, c), n2 = QVector3D::normal(a, c, d);
            normals.insert(normals.end(), 3, n1);
            normals.insert(normals.end(), 3, n2);
        }
    }
    auto shape = std::make_unique<Shape>();
    shape->setShapeType(Shape::Model);
    shape->setVertices(positions);
    shape->modelDataRef().setNormals(normals);
    shape->setPosition(QVector3D(offsetX, 0, 0));
    shape->rotateZ(30);
    return shape;
}

double recordsMs(const std::vector<std::unique_ptr<Shape>> &plate, std::size_t *triangles)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<TexturedShapeData>> records;
    for (const auto &shape : plate)
        records.emplace_back(EngineModelData::buildRecord(shape.get(), true));
    const double ms = timer.nsecsElapsed() / 1e6;
    *triangles = 0;
    for (const auto &r : records)
        *triangles += r->triangleIndices.size();
    return ms;
}

double flatCopyMs(const std::vector<std::unique_ptr<Shape>> &plate, std::size_t *floats)
{
    std::size_t total = 0;
    for (const auto &shape : plate)
        total += shape->modelDataRef().vertices().size();
    QElapsedTimer timer;
    timer.start();
    std::vector<float> flat;
    flat.reserve(total * 3);
    for (const auto &shape : plate) {
        const std::vector<QVector3D> vertices = shape->modelDataRef().vertices();
        for (const QVector3D &v : vertices) {
            flat.push_back(v.x());
            flat.push_back(v.y());
            flat.push_back(v.z());
        }
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    *floats = flat.size();
    return ms;
}

} // namespace

int main()
{
    // Seven objects of 200,000 triangles each.
    std::vector<std::unique_ptr<Shape>> plate;
    for (int i = 0; i < 7; ++i)
        plate.push_back(sheet(316, 40.0f * i));

    double best[2] = {1e30, 1e30};
    std::size_t triangles = 0, floats = 0;
    for (int round = 0; round < 5; ++round) {
        best[0] = std::min(best[0], recordsMs(plate, &triangles));
        best[1] = std::min(best[1], flatCopyMs(plate, &floats));
    }
    const double ratio = best[0] / best[1];
    std::printf("plate: %zu triangles in %zu objects (%zu floats copied)\n", triangles, plate.size(), floats);
    std::printf("engine records: %.1f ms\nflat vertex copy: %.1f ms\nratio: %.2f (goal <= 3) %s\n", best[0],
                best[1], ratio, ratio <= 3 ? "met" : "not met");
    return ratio <= 3 ? 0 : 1;
}
