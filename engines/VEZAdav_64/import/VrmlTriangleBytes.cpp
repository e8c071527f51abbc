// The scene as it travels from the VRML reader program to the mesh-tools
// library: counts as 64-bit numbers, then the arrays as they lie in memory
// (reader and library are built together for one machine).
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <cstdint>
#include <cstring>

namespace vezadav {
namespace {

template <typename T>
void put(std::string &out, const T *values, std::size_t count)
{
    out.append(reinterpret_cast<const char *>(values), count * sizeof(T));
}

void putCount(std::string &out, std::size_t count)
{
    const std::uint64_t n = count;
    put(out, &n, 1);
}

class Cursor
{
public:
    explicit Cursor(const std::string &bytes) : m_bytes(bytes) {}

    bool count(std::size_t &n)
    {
        std::uint64_t value = 0;
        if (!take(&value, 1) || value > m_bytes.size())
            return false;
        n = std::size_t(value);
        return true;
    }

    template <typename T>
    bool array(std::vector<T> &out, std::size_t n)
    {
        if (n > (m_bytes.size() - m_at) / sizeof(T))
            return false;
        out.resize(n);
        return take(out.data(), n);
    }

    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    template <typename T>
    bool take(T *to, std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes > m_bytes.size() - m_at)
            return false;
        if (bytes)
            std::memcpy(to, m_bytes.data() + m_at, bytes);
        m_at += bytes;
        return true;
    }

    const std::string &m_bytes;
    std::size_t m_at = 0;
};

} // namespace

std::string encodeTriangles(const VrmlTriangles &scene)
{
    std::string out;
    putCount(out, scene.textureIndices.size());
    put(out, scene.vertices.data(), scene.vertices.size());
    put(out, scene.colours.data(), scene.colours.size());
    put(out, scene.texCoords.data(), scene.texCoords.size());
    put(out, scene.textureIndices.data(), scene.textureIndices.size());
    putCount(out, scene.textureNames.size());
    for (const std::string &name : scene.textureNames) {
        putCount(out, name.size());
        put(out, name.data(), name.size());
    }
    return out;
}

bool decodeTriangles(const std::string &bytes, VrmlTriangles &scene)
{
    scene = VrmlTriangles();
    Cursor in(bytes);
    std::size_t triangles = 0, names = 0;
    bool whole = in.count(triangles) && in.array(scene.vertices, 9 * triangles)
                 && in.array(scene.colours, 9 * triangles) && in.array(scene.texCoords, 6 * triangles)
                 && in.array(scene.textureIndices, triangles) && in.count(names);
    for (std::size_t i = 0; whole && i < names; ++i) {
        std::size_t length = 0;
        std::vector<char> name;
        whole = in.count(length) && in.array(name, length);
        if (whole)
            scene.textureNames.emplace_back(name.begin(), name.end());
    }
    for (const int index : scene.textureIndices)
        whole = whole && index >= -1 && index < int(scene.textureNames.size());
    if (!whole || !in.atEnd()) {
        scene = VrmlTriangles();
        return false;
    }
    return true;
}

} // namespace vezadav
