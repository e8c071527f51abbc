#include "slicing/core/PolygonDataConstruct.h"

#include <QDebug>

#include <array>
#include <functional>
#include <new>
#include <unordered_map>

namespace {

using Key = std::array<float, 3>;

struct KeyHash
{
    std::size_t operator()(const Key &k) const
    {
        // +0.0f folds -0.0 onto 0.0, so equal floats hash alike.
        std::size_t h = 0;
        for (float v : k)
            h = h * 1000003u ^ std::hash<float>()(v + 0.0f);
        return h;
    }
};

struct KeyEqual
{
    bool operator()(const Key &a, const Key &b) const { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }
};

} // namespace

int PolygonDataConstruct::indexVertices(const std::vector<QVector3D> &vertexData, float *&position, int &numP,
                                        int *&triangleIndex, int &numT)
{
    std::unordered_map<Key, int, KeyHash, KeyEqual> indexOf;
    std::vector<float> positions;
    std::vector<int> triangles;
    const std::size_t whole = vertexData.size() / 3 * 3;
    indexOf.reserve(whole / 2 + 1);
    triangles.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        const QVector3D &v = vertexData[i];
        const Key key {v.x(), v.y(), v.z()};
        auto found = indexOf.find(key);
        if (found == indexOf.end()) {
            found = indexOf.emplace(key, int(positions.size() / 3)).first;
            positions.insert(positions.end(), key.begin(), key.end());
        }
        triangles.push_back(found->second);
    }
    float *newPositions = new (std::nothrow) float[positions.size() + 1];
    int *newTriangles = new (std::nothrow) int[triangles.size() + 1];
    if (!newPositions || !newTriangles) {
        delete[] newPositions;
        delete[] newTriangles;
        return 0;
    }
    std::copy(positions.begin(), positions.end(), newPositions);
    std::copy(triangles.begin(), triangles.end(), newTriangles);
    position = newPositions;
    triangleIndex = newTriangles;
    numP = int(positions.size() / 3);
    numT = int(triangles.size() / 3);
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
        const float *p = position + std::size_t(triangleIndex[t]) * 3;
        facets.insert(facets.end(), {p[0], p[1], p[2]});
    }
    return facets;
}
