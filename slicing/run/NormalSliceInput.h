#pragma once

// What the normal engine is given for a plain slice (no smart infill): the
// plate's triangles as 9 doubles each, the triangle count of every object
// and the mesh layout. Built the same way for PREPARE's run and for a slice
// made ahead of the press, so that the two can be told to be the same.

#include <QByteArray>
#include <QVector>

#include <vector>

struct TexturedShapeData;

struct NormalSliceInput
{
    std::vector<double> geometry;
    std::vector<int> counts;
    int kind = 1;

    // Objects without a whole triangle are left out, as the slicing worker
    // leaves them; with two nozzles the layout is the per-nozzle one.
    static NormalSliceInput ofRecords(const QVector<TexturedShapeData *> &models, bool dualNozzle);

    int triangleCount() const { return int(geometry.size() / 9); }
    // Names this input with that parameter file's bytes: two runs of the
    // same key give the engine the same work.
    QByteArray key(const QByteArray &parameters) const;
};
