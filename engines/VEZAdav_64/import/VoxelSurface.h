#pragma once
// The closed surface of a voxel grid: one square, as two triangles, wherever
// a filled voxel meets an empty one or the edge of the grid, facing out of
// the filled voxel.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vezadav::fav {

struct VoxelGrid {
    std::size_t size[3] = {0, 0, 0};  // voxels along x, y and z
    double origin[3] = {0, 0, 0};     // millimetres of the grid's first corner
    double unit[3] = {1, 1, 1};       // millimetres of one voxel's side
    // Value per voxel, x fastest, then y, then z; 0 is empty.
    const std::uint16_t *values = nullptr;

    std::size_t index(std::size_t x, std::size_t y, std::size_t z) const
    {
        return (z * size[1] + y) * size[0] + x;
    }
};

// The number of squares the surface has.
std::size_t countSurfaceSquares(const VoxelGrid &grid);

// Appends the surface's triangles (nine floats each: three corners) to
// `vertices` and, when `colours` is given, the red, green and blue of each
// corner, in the same layout, from `colourOf` (voxel index -> 0xRRGGBB).
void appendSurface(const VoxelGrid &grid, std::vector<float> &vertices, std::vector<float> *colours,
                   const std::function<std::uint32_t(std::size_t)> &colourOf);

} // namespace vezadav::fav
