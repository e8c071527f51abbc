// The plate's records as the triangle buffers the slicing worker and the
// model tools take: the whole plate, and in synchronous printing each
// nozzle's objects.

#include "app/RedEzuzaru.h"

#include "app/core/ModelToolBuffers.h"
#include "records/TexturedShapeData.h"

namespace {

int fillTriangleBuffer(const QVector<TexturedShapeData *> &records, std::vector<float> &buffer)
{
    // Sized once: grown corner by corner, a large plate's buffer was moved
    // over and over on its way to tens of megabytes.
    std::size_t corners = 0;
    for (const TexturedShapeData *record : records)
        corners += record->positions.size() / 3 * 3;
    buffer.clear();
    buffer.reserve(corners * 3);
    for (const TexturedShapeData *record : records) {
        const std::size_t whole = record->positions.size() / 3 * 3;
        for (std::size_t i = 0; i < whole; ++i) {
            const QVector3D &p = record->positions[i];
            buffer.push_back(p.x());
            buffer.push_back(p.y());
            buffer.push_back(p.z());
        }
    }
    return int(buffer.size() / 9);
}

} // namespace

void RedEzuzaru::convertVertexArray(bool wholePlate)
{
    Q_UNUSED(wholePlate)
    ModelToolBuffers &b = modelToolBuffers;
    b.triangleCount = fillTriangleBuffer(texturedModels, b.triangleBuffer);
    if (printingMode == 4) {
        b.nozzle1Count = fillTriangleBuffer(shapeDataListNozzle1, b.nozzle1Buffer);
        b.nozzle2Count = fillTriangleBuffer(shapeDataListNozzle2, b.nozzle2Buffer);
    }
}
