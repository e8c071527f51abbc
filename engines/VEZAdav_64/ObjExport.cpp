// OBJ export of a double-precision soup, with per-corner colours, texture
// coordinates and the material of every facet.

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include <cstdio>
#include <memory>

extern "C" {

int saveasObjFromDataDoublePrecision(const char *path, const double *vertices, const double *colours,
                                     const double *uvs, const int *materials, int facetCount)
{
    if (!path || !*path || !vertices || facetCount <= 0)
        return -1;
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(path, "w"), &std::fclose);
    if (!file)
        return -1;
    FILE *out = file.get();
    bool ok = std::fprintf(out, "# mesh-tools OBJ export\nmtllib output.mtl\n") > 0;
    const long corners = long(facetCount) * 3;
    for (long c = 0; c < corners && ok; ++c) {
        const double *p = vertices + c * 3;
        if (colours) {
            const double *rgb = colours + c * 3;
            ok = std::fprintf(out, "v %.9g %.9g %.9g %.6g %.6g %.6g\n", p[0], p[1], p[2], rgb[0], rgb[1], rgb[2]) > 0;
        } else {
            ok = std::fprintf(out, "v %.9g %.9g %.9g\n", p[0], p[1], p[2]) > 0;
        }
    }
    // Texture coordinates: one a corner; (-1, -1) marks a corner without one.
    for (long c = 0; c < corners && ok && uvs; ++c)
        ok = std::fprintf(out, "vt %.9g %.9g\n", uvs[c * 2], uvs[c * 2 + 1]) > 0;
    int current = -2;
    for (int f = 0; f < facetCount && ok; ++f) {
        const int material = materials ? materials[f] : -1;
        if (material != current) {
            current = material;
            ok = (material >= 0 ? std::fprintf(out, "usemtl material_%d\n", material)
                                : std::fprintf(out, "usemtl default\n"))
                > 0;
        }
        const long a = long(f) * 3 + 1;
        const bool mapped = uvs && uvs[(a - 1) * 2] != -1.0;
        if (ok)
            ok = (mapped ? std::fprintf(out, "f %ld/%ld %ld/%ld %ld/%ld\n", a, a, a + 1, a + 1, a + 2, a + 2)
                         : std::fprintf(out, "f %ld %ld %ld\n", a, a + 1, a + 2))
                > 0;
    }
    if (std::fflush(out) != 0)
        ok = false;
    const bool closed = std::fclose(file.release()) == 0;
    if (!ok || !closed) {
        std::remove(path);
        return -1;
    }
    return 0;
}

} // extern "C"
