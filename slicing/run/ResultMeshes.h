#pragma once

// Model-tool output written back into the records of a model being loaded:
// record i takes buffer i (9 floats a triangle) with count i, as plain
// triangles with face normals and one face range without material. Colours,
// texture coordinates, materials, place, name and id stay. Stops at the
// shorter of the record and buffer lists.

#include "records/TexturedShapeData.h"

#include <QVector>

void applyResultMeshes(const QVector<TexturedShapeData *> &records, const QVector<const float *> &buffers,
                       const QVector<int> &counts);
