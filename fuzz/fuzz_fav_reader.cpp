// Fuzz target: the mesh-tools library's FAV reader (XML, hexadecimal,
// base64 and zlib layers, colour maps, the voxel surface) on arbitrary
// documents. The first byte picks the memory limit, so that the refusal of
// a model too large for it is reached as well as whole surfaces.
#include "engines/VEZAdav_64/import/FavReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint64_t limit = (data[0] & 1) ? (std::uint64_t(1) << 12) : (std::uint64_t(64) << 20);
    vezadav::fav::FavSurfaces surfaces;
    const auto status = vezadav::fav::readFavBytes(reinterpret_cast<const char *>(data + 1), size - 1, limit, surfaces);
    // What the entry point hands over must be whole: nine floats per
    // counted triangle, and colours either none or one per corner value.
    std::size_t triangles = 0;
    for (const int n : surfaces.objectTriangles) {
        if (n <= 0)
            std::abort();
        triangles += std::size_t(n);
    }
    if (surfaces.vertices.size() != 9 * triangles
        || (!surfaces.colours.empty() && surfaces.colours.size() != surfaces.vertices.size()))
        std::abort();
    if (status != vezadav::fav::FavStatus::Ok && triangles != 0)
        std::abort();
    return 0;
}
