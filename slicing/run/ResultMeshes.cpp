/*
 * Rebuilds the triangles of loaded records from raw float buffers, then has each record index its
 * new triangles.
 */
#include "slicing/run/ResultMeshes.h"

#include <algorithm>

void applyResultMeshes(const QVector<TexturedShapeData *> &records, const QVector<const float *> &buffers,
                       const QVector<int> &counts)
{
    const int n = std::min({records.size(), buffers.size(), counts.size()});
    for (int i = 0; i < n; ++i) {
        TexturedShapeData &record = *records.at(i);
        const float *b = buffers.at(i);
        // A null buffer or a negative count gives an empty mesh; the record's old triangles are
        // still cleared.
        const int triangles = b ? std::max(counts.at(i), 0) : 0;
        record.positions.clear();
        record.normals.clear();
        record.positions.reserve(std::size_t(triangles) * 3);
        record.normals.reserve(std::size_t(triangles) * 3);
        for (int j = 0; j < triangles; ++j) {
            const float *t = b + std::size_t(j) * 9;
            const QVector3D a(t[0], t[1], t[2]), c1(t[3], t[4], t[5]), c2(t[6], t[7], t[8]);
            // Edges are brought to unit length first, so triangle size does not scale the product.
            // Coinciding corners give a zero normal.
            const QVector3D normal =
                QVector3D::crossProduct((c1 - a).normalized(), (c2 - a).normalized()).normalized();
            for (const QVector3D &corner : {a, c1, c2}) {
                record.positions.push_back(corner);
                record.normals.push_back(normal);
            }
        }
        // The bounds are inclusive: 12 triangles give 0 to 11, and none gives 0 to -1.
        record.faceRanges.assign(1, FaceRange{0, triangles - 1, -1});
        record.indexTrianglesInOrder();
    }
}
