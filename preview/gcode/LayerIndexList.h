#pragma once

#include <QVector>
#include <QtGlobal>

// Quad indices of one G-code type in one layer, into the vertex arrays of the
// ModelStripMesh that owns the list; every four indices are one quad.
struct LayerIndexList
{
    QVector<quint32> indices;
    qint32 layer = 0;   // 0-based, never negative
};
