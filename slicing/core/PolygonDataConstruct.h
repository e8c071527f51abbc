#pragma once

#include <QVector3D>

#include <vector>

// Indexing of a vertex list (three corners a facet) into unique positions
// and triangle index triples, and the expansion back into a facet array.
// Two corners share a position exactly when x, y and z compare equal as
// floats, so 0.0 and -0.0 are one position. Linear time through a hash map.
class PolygonDataConstruct
{
public:
    // position: 3 floats a unique position in order of first use; triangleIndex:
    // 3 ints a triangle. Both are new[] arrays the caller releases with
    // delete[]. 1 on success; 0 when the arrays cannot be allocated, with
    // the outputs left as they were. Writes its progress to the debug log.
    int convertVertexArrayToTriangelIndex(const std::vector<QVector3D> &vertexData, float *&position, int &numP,
                                          int *&triangleIndex, int &numT);

    // The same without log lines.
    static int indexVertices(const std::vector<QVector3D> &vertexData, float *&position, int &numP,
                             int *&triangleIndex, int &numT);
    // 9 floats a triangle: each corner's position in turn.
    static std::vector<float> expand(const float *position, const int *triangleIndex, int numT);
};
