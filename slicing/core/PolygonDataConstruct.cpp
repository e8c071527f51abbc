/*
 * Turns a loose corner list into unique positions plus index triples, and turns those back into a
 * flat facet array. The logging entry point forwards to the static one, which leaves the welding
 * to weldTriangleList and hands over the finished arrays.
 */
#include "slicing/core/PolygonDataConstruct.h"

#include "scene/VertexKey.h"

#include <QDebug>

#include <new>

int PolygonDataConstruct::indexVertices(const std::vector<QVector3D> &vertexData, float *&position, int &numP,
                                        int *&triangleIndex, int &numT)
{
    // The scene's welding: the same exact-coordinate key and hash serve every
    // vertex-keyed map of the program.
    float *newPositions = nullptr;
    // The later assignment to the caller's int pointer compiles only where std::int32_t is int.
    std::int32_t *newTriangles = nullptr;
    int positions = 0, triangles = 0;
    try {
        weldTriangleList(vertexData, &newPositions, &newTriangles, positions, triangles);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    // The outputs are set only after welding has returned, so a std::bad_alloc leaves the caller's
    // pointers and counts untouched.
    position = newPositions;
    triangleIndex = newTriangles;
    numP = positions;
    numT = triangles;
    return 1;
}

int PolygonDataConstruct::convertVertexArrayToTriangelIndex(const std::vector<QVector3D> &vertexData,
                                                            float *&position, int &numP, int *&triangleIndex,
                                                            int &numT)
{
    qDebug() << "convertVertexArrayToTriangelIndex begin!!";
    const int result = indexVertices(vertexData, position, numP, triangleIndex, numT);
    qDebug() << (result ? "position and triangle memory alloc success!!" : "position and triangle memory alloc fail...");
    return result;
}

std::vector<float> PolygonDataConstruct::expand(const float *position, const int *triangleIndex, int numT)
{
    std::vector<float> facets;
    facets.reserve(std::size_t(numT) * 9);
    for (int t = 0; t < numT * 3; ++t) {
        // Index 2, for example, reads floats 6, 7 and 8.
        const float *p = position + std::size_t(triangleIndex[t]) * 3;
        facets.insert(facets.end(), {p[0], p[1], p[2]});
    }
    return facets;
}
