#include "engines/VEZAdav_64/import/VoxelSurface.h"

namespace vezadav::fav {

namespace {

// Calls `square(voxel, axis, positive)` for every side of a filled voxel
// whose neighbour along `axis` (0 x, 1 y, 2 z) on that side is empty or
// outside the grid.
template <typename Square>
void forEachSquare(const VoxelGrid &grid, Square square)
{
    const std::size_t nx = grid.size[0], ny = grid.size[1], nz = grid.size[2];
    const std::size_t step[3] = {1, nx, nx * ny};
    for (std::size_t z = 0; z < nz; ++z)
        for (std::size_t y = 0; y < ny; ++y)
            for (std::size_t x = 0; x < nx; ++x) {
                const std::size_t i = grid.index(x, y, z);
                if (grid.values[i] == 0)
                    continue;
                const std::size_t at[3] = {x, y, z};
                for (int axis = 0; axis < 3; ++axis) {
                    if (at[axis] == 0 || grid.values[i - step[axis]] == 0)
                        square(i, at, axis, false);
                    if (at[axis] + 1 == grid.size[axis] || grid.values[i + step[axis]] == 0)
                        square(i, at, axis, true);
                }
            }
}

} // namespace

std::size_t countSurfaceSquares(const VoxelGrid &grid)
{
    std::size_t n = 0;
    forEachSquare(grid, [&n](std::size_t, const std::size_t *, int, bool) { ++n; });
    return n;
}

void appendSurface(const VoxelGrid &grid, std::vector<float> &vertices, std::vector<float> *colours,
                   const std::function<std::uint32_t(std::size_t)> &colourOf)
{
    forEachSquare(grid, [&](std::size_t voxel, const std::size_t *at, int axis, bool positive) {
        // The square lies across the two other axes u and v, taken in cyclic
        // order so that u x v points along +axis: its corners in the order
        // (u0 v0, u1 v0, u1 v1, u0 v1) turn counter-clockwise seen from
        // outside on the positive side; the negative side takes them the
        // other way round.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        double low[3], high[3];
        for (int k = 0; k < 3; ++k) {
            low[k] = grid.origin[k] + double(at[k]) * grid.unit[k];
            high[k] = grid.origin[k] + double(at[k] + 1) * grid.unit[k];
        }
        const double plane = positive ? high[axis] : low[axis];
        const int cornerU[4] = {0, 1, 1, 0}, cornerV[4] = {0, 0, 1, 1};
        float corner[4][3];
        for (int c = 0; c < 4; ++c) {
            const int k = positive ? c : (4 - c) % 4;
            corner[c][axis] = float(plane);
            corner[c][u] = float(cornerU[k] ? high[u] : low[u]);
            corner[c][v] = float(cornerV[k] ? high[v] : low[v]);
        }
        for (const int c : {0, 1, 2, 0, 2, 3})
            vertices.insert(vertices.end(), {corner[c][0], corner[c][1], corner[c][2]});
        if (colours) {
            const std::uint32_t rgb = colourOf(voxel);
            const float r = float((rgb >> 16) & 0xFF) / 255.0f, g = float((rgb >> 8) & 0xFF) / 255.0f,
                        b = float(rgb & 0xFF) / 255.0f;
            for (int k = 0; k < 6; ++k)
                colours->insert(colours->end(), {r, g, b});
        }
    });
}

} // namespace vezadav::fav
