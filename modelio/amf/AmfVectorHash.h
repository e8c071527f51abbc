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
#include <vector>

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

// Distinct values in order of first insertion, found through an open-
// addressing table of indices (cache-friendly for millions of look-ups).
template <typename T>
class IndexTable
{
public:
    explicit IndexTable(std::size_t expected)
    {
        m_values.reserve(expected);
        rehash(expected * 2 + 16);
    }

    // Index of the value; appended when new, which sets added.
    int insert(const T &value, bool *added = nullptr)
    {
        std::size_t i = VectorHash()(value) & m_mask;
        for (int slot; (slot = m_slots[i]) != -1; i = (i + 1) & m_mask) {
            if (VectorEqual()(m_values[std::size_t(slot)], value)) {
                if (added)
                    *added = false;
                return slot;
            }
        }
        if (added)
            *added = true;
        m_values.push_back(value);
        const int index = int(m_values.size()) - 1;
        m_slots[i] = index;
        if (m_values.size() * 2 > m_slots.size())
            rehash(m_slots.size() * 2);
        return index;
    }

    std::vector<T> &values() { return m_values; }

private:
    void rehash(std::size_t minimum)
    {
        std::size_t capacity = 16;
        while (capacity < minimum)
            capacity <<= 1;
        m_slots.assign(capacity, -1);
        m_mask = capacity - 1;
        for (std::size_t v = 0; v < m_values.size(); ++v) {
            std::size_t i = VectorHash()(m_values[v]) & m_mask;
            while (m_slots[i] != -1)
                i = (i + 1) & m_mask;
            m_slots[i] = int(v);
        }
    }

    std::vector<T> m_values;
    std::vector<int> m_slots;
    std::size_t m_mask = 0;
};

}  // namespace amfhash
