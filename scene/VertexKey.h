#pragma once
// Exact-coordinate vertex key and its hash, used to weld flat triangle lists
// into distinct vertices and index triangles.
#include <QVector3D>
#include <cstdint>
#include <vector>

struct VertexKey
{
    float x = 0, y = 0, z = 0;
    // Floating-point equality: +0 equals -0, NaN equals nothing.
    bool operator==(const VertexKey &o) const { return x == o.x && y == o.y && z == o.z; }
};

struct VertexKeyHash
{
    // FNV-1a (64 bit) of one coordinate's little-endian bytes; both zeros hash alike.
    static std::uint64_t coordinateHash(float f);
    std::uint64_t operator()(const VertexKey &k) const;
};

// Welds a flat triangle list (three positions per triangle; a trailing
// incomplete triangle is ignored). The arrays are allocated with new[] and
// belong to the caller, which releases them with delete[].
void weldTriangleList(std::vector<QVector3D> triangles, float **vertices, std::int32_t **indices,
                      int &vertexCount, int &triangleCount);

// Number of distinct positions of a flat list, by the same exact equality;
// each position is taken less shift (as an object centred by it holds it).
// The count needs 12 bytes a position of scratch: a spare block of at least
// that size, which the count may overwrite, spares it a new one.
int countDistinctVertices(const std::vector<QVector3D> &positions, const QVector3D &shift = QVector3D());
int countDistinctVertices(const QVector3D *positions, std::size_t count, const QVector3D &shift = QVector3D(),
                          void *spare = nullptr, std::size_t spareBytes = 0);
// The distinct corners as an object centred on their box holds them.
int countDistinctCentredCorners(const QVector3D *positions, std::size_t count, void *spare = nullptr,
                                std::size_t spareBytes = 0);
