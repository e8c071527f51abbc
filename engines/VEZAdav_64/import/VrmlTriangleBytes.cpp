// The scene as it travels from the VRML reader program to the mesh-tools
// library: counts as 64-bit numbers, the arrays as they lie in memory
// (reader and library are built together for one machine). The triangles
// come in parts as the reader makes them, so that neither side holds the
// scene twice.
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <cstdint>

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

// Names are short paths: a longer one is no stream of ours.
constexpr std::uint64_t MaxNameBytes = 1 << 16;

// Stands in the place of a part's triangle count: the scene was refused
// for a file that is none, whose path follows.
constexpr std::uint64_t NotAFileMark = ~std::uint64_t(0);

void putName(std::string &out, const std::string &name)
{
    putCount(out, name.size());
    put(out, name.data(), name.size());
}

} // namespace

std::string encodeTrianglePart(const VrmlTriangles &part)
{
    std::string out;
    const std::size_t n = part.triangleCount();
    if (n == 0)
        return out;
    putCount(out, n);
    put(out, part.vertices.data(), 9 * n);
    put(out, part.colours.data(), 9 * n);
    put(out, part.texCoords.data(), 6 * n);
    put(out, part.textureIndices.data(), n);
    return out;
}

std::string encodeSceneEnd(const std::vector<std::string> &textureNames)
{
    std::string out;
    putCount(out, 0);
    putCount(out, textureNames.size());
    for (const std::string &name : textureNames)
        putName(out, name);
    return out;
}

std::string encodeNotAFile(const std::string &path)
{
    std::string out;
    putCount(out, NotAFileMark);
    putName(out, path.size() <= MaxNameBytes ? path : std::string());
    return out;
}

VrmlStatus decodeTriangleStream(const std::function<bool(void *, std::size_t)> &readExact,
                                const VrmlLimits &limits, VrmlTriangles &scene, std::string *notAFile)
{
    auto count = [&](std::uint64_t &n) { return readExact(&n, sizeof n); };
    auto name = [&](std::string &text) {
        std::uint64_t length = 0;
        if (!count(length) || length > MaxNameBytes)
            return false;
        text.assign(length, '\0');
        return readExact(text.data(), length);
    };
    auto append = [&](auto &array, std::size_t values) {
        const std::size_t at = array.size();
        array.resize(at + values);
        return readExact(array.data() + at, values * sizeof(array[0]));
    };
    auto fail = [&](VrmlStatus status) {
        scene = VrmlTriangles();
        return status;
    };
    for (;;) {
        std::uint64_t n = 0;
        if (!count(n))
            return fail(VrmlStatus::Unreadable);
        if (n == 0)
            break;
        if (n == NotAFileMark) {
            std::string path;
            if (!name(path))
                return fail(VrmlStatus::Unreadable);
            if (notAFile)
                *notAFile = std::move(path);
            return fail(VrmlStatus::NotAFile);
        }
        if (n > limits.triangles || scene.triangleCount() + n > limits.triangles)
            return fail(VrmlStatus::TooLarge);
        if (!append(scene.vertices, 9 * n) || !append(scene.colours, 9 * n) || !append(scene.texCoords, 6 * n)
            || !append(scene.textureIndices, n))
            return fail(VrmlStatus::Unreadable);
    }
    std::uint64_t names = 0;
    if (!count(names) || names > scene.triangleCount())
        return fail(VrmlStatus::Unreadable);
    for (std::uint64_t i = 0; i < names; ++i) {
        std::string texture;
        if (!name(texture))
            return fail(VrmlStatus::Unreadable);
        scene.textureNames.push_back(std::move(texture));
    }
    for (const int index : scene.textureIndices)
        if (index < -1 || index >= int(scene.textureNames.size()))
            return fail(VrmlStatus::Unreadable);
    return VrmlStatus::Read;
}

} // namespace vezadav
