#include "VertexKey.h"

#include "platform/HugePages.h"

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

int countDistinctVertices(const std::vector<QVector3D> &positions, const QVector3D &shift)
{
    // Open addressing over indices into the list itself: no allocation per
    // vertex, which on a model of millions of corners is most of the work.
    constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    const VertexKeyHash hash;
    auto keyOf = [&positions, &shift](std::uint32_t i) {
        const QVector3D p = positions[i] - shift;
        return VertexKey{p.x(), p.y(), p.z()};
    };
    std::size_t capacity = 1024;
    while (capacity < positions.size() / 2)
        capacity <<= 1;
    // The table of a large mesh runs to megabytes, all written at once:
    // under huge-page advice it faults in a few pages instead of thousands.
    auto emptyTable = [](std::size_t size) {
        std::vector<std::uint32_t> t;
        t.reserve(size);
        voz::platform::adviseHugePages(t.data(), size * sizeof(std::uint32_t));
        t.assign(size, std::uint32_t(Empty));
        return t;
    };
    std::vector<std::uint32_t> table = emptyTable(capacity);
    auto place = [&](std::vector<std::uint32_t> &into, std::uint32_t index, bool knownDistinct) {
        const VertexKey k = keyOf(index);
        const std::size_t mask = into.size() - 1;
        for (std::size_t s = hash(k) & mask;; s = (s + 1) & mask) {
            if (into[s] == Empty) {
                into[s] = index;
                return true;
            }
            if (!knownDistinct && keyOf(into[s]) == k)
                return false;
        }
    };
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (2 * (distinct + 1) > table.size()) {
            std::vector<std::uint32_t> larger = emptyTable(2 * table.size());
            for (std::uint32_t index : table)
                if (index != Empty)
                    place(larger, index, true);
            table.swap(larger);
        }
        if (place(table, std::uint32_t(i), false))
            ++distinct;
    }
    return int(distinct);
}
