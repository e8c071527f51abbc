#pragma once
// The box of a large mesh under one matrix, kept for the positions it was
// taken from: while a model is loaded and placed, its box is asked for
// several times in a row (centring, landing, the plate's bounds checks,
// each deselection) with neither the mesh nor the matrix changed.
#include <QMatrix4x4>
#include <QVector3D>
#include <cstdint>
#include <cstring>
#include <mutex>

class TransformedBoundsCache
{
public:
    // What the box was taken from: the positions' stamp, where and how many
    // they are, and the whole matrix, bit for bit.
    struct Key
    {
        std::uint64_t stamp = 0;
        const void *data = nullptr;
        std::size_t size = 0;
        QMatrix4x4 matrix;

        bool operator==(const Key &o) const
        {
            return stamp == o.stamp && data == o.data && size == o.size
                   && std::memcmp(matrix.constData(), o.matrix.constData(), 16 * sizeof(float)) == 0;
        }
    };

    TransformedBoundsCache() = default;
    // A copy starts empty: it serves another shape.
    TransformedBoundsCache(const TransformedBoundsCache &) {}
    TransformedBoundsCache &operator=(const TransformedBoundsCache &)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_valid = false;
        return *this;
    }

    bool find(const Key &key, QVector3D &min, QVector3D &max) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_valid || !(m_key == key))
            return false;
        min = m_min;
        max = m_max;
        return true;
    }

    void keep(const Key &key, const QVector3D &min, const QVector3D &max)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_key = key;
        m_min = min;
        m_max = max;
        m_valid = true;
    }

private:
    mutable std::mutex m_mutex;
    bool m_valid = false;
    Key m_key;
    QVector3D m_min, m_max;
};
