#include "VertexKey.h"

#include <cstring>
#include <unordered_map>

std::uint64_t VertexKeyHash::coordinateHash(float f)
{
    std::uint32_t bits = 0;
    if (f != 0.0f)
        std::memcpy(&bits, &f, sizeof bits);
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xffu;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::uint64_t VertexKeyHash::operator()(const VertexKey &k) const
{
    return (coordinateHash(k.x) >> 1) ^ (coordinateHash(k.y) & 0x7FFFFFFFFFFFFFFFULL)
        ^ (coordinateHash(k.z) << 1);
}

namespace {

using WeldMap = std::unordered_map<VertexKey, std::int32_t, VertexKeyHash>;

WeldMap makeWeldMap(std::size_t expected)
{
    WeldMap map;
    map.max_load_factor(1.0f);
    map.reserve(expected);
    return map;
}

}  // namespace

void weldTriangleList(std::vector<QVector3D> triangles, float **vertices, std::int32_t **indices,
                      int &vertexCount, int &triangleCount)
{
    const std::size_t m = triangles.size() / 3;
    WeldMap map = makeWeldMap(m * 3 / 2 + 1);
    std::vector<QVector3D> distinct;
    std::vector<std::int32_t> tris;
    tris.reserve(m * 3);
    for (std::size_t i = 0; i < m * 3; ++i) {
        const QVector3D &p = triangles[i];
        auto ins = map.emplace(VertexKey{p.x(), p.y(), p.z()}, std::int32_t(distinct.size()));
        if (ins.second)
            distinct.push_back(p);
        tris.push_back(ins.first->second);
    }
    vertexCount = int(distinct.size());
    triangleCount = int(m);
    float *v = new float[distinct.size() * 3];
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        v[3 * i] = distinct[i].x();
        v[3 * i + 1] = distinct[i].y();
        v[3 * i + 2] = distinct[i].z();
    }
    std::int32_t *t = new std::int32_t[tris.size()];
    std::copy(tris.begin(), tris.end(), t);
    *vertices = v;
    *indices = t;
}

int countDistinctVertices(const std::vector<QVector3D> &positions)
{
    WeldMap map = makeWeldMap(positions.size() / 2 + 1);
    for (const QVector3D &p : positions)
        map.emplace(VertexKey{p.x(), p.y(), p.z()}, 0);
    return int(map.size());
}
