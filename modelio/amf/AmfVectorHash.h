#pragma once
// Hashing and exact equality of vectors (and position-colour pairs) for the
// AMF look-ups that share equal values. Every component is hashed; the hash
// only speeds the look-up, list order follows first reference.
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <cstdint>
#include <cstring>
#include <utility>

namespace amfhash {

// -0 and +0 compare equal, so they hash alike.
inline std::size_t floatBits(float f)
{
    if (f == 0.0f)
        f = 0.0f;
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Float bit patterns of grid-like data differ mostly in their high bits; the
// finaliser spreads them over the whole word before buckets are picked.
inline std::size_t mix(std::size_t seed, std::size_t value)
{
    std::uint64_t h = (std::uint64_t(seed) << 32 | std::uint64_t(seed) >> 32) ^ value;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return std::size_t(h);
}

struct VectorHash
{
    std::size_t operator()(const QVector2D &v) const { return mix(floatBits(v.x()), floatBits(v.y())); }
    std::size_t operator()(const QVector3D &v) const
    {
        return mix(mix(floatBits(v.x()), floatBits(v.y())), floatBits(v.z()));
    }
    std::size_t operator()(const QVector4D &v) const
    {
        return mix(mix(mix(floatBits(v.x()), floatBits(v.y())), floatBits(v.z())), floatBits(v.w()));
    }
    std::size_t operator()(const std::pair<QVector3D, QVector4D> &p) const
    {
        return mix((*this)(p.first), (*this)(p.second));
    }
};

// Exact float comparison, component by component (Qt's operators allow a
// tolerance).
struct VectorEqual
{
    bool operator()(const QVector3D &a, const QVector3D &b) const
    {
        return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
    }
    bool operator()(const QVector4D &a, const QVector4D &b) const
    {
        return a.x() == b.x() && a.y() == b.y() && a.z() == b.z() && a.w() == b.w();
    }
    bool operator()(const std::pair<QVector3D, QVector4D> &a, const std::pair<QVector3D, QVector4D> &b) const
    {
        return (*this)(a.first, b.first) && (*this)(a.second, b.second);
    }
};

}  // namespace amfhash
