// The mesh check of a 1.4-million-triangle sphere through the mesh-tools
// library, beside indexing the same corners in the same run. Reports both
// and their ratio (goal: the check within 3 times the indexing). The
// sphere's poles hold degenerate facets; a closed torus of as many facets,
// clean, has every one of its edges matched as well.

#include "../common/SphereStl.h"
#include "engines/VEZAdav_64/VEZAdav_64.h"
#include "slicing/core/PolygonDataConstruct.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A closed torus welded from a grid of `around` x `across` points.
std::vector<float> torusSoup(int around, int across)
{
    std::vector<float> grid;
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < across; ++j) {
            const double u = 2 * M_PI * i / around, v = 2 * M_PI * j / across, r = 60 + 20 * std::cos(v);
            grid.insert(grid.end(), {float(r * std::cos(u)), float(r * std::sin(u)), float(20 * std::sin(v))});
        }
    std::vector<float> soup;
    soup.reserve(std::size_t(around) * across * 18);
    const auto corner = [&](int i, int j) {
        const float *p = grid.data() + 3 * (std::size_t(i % around) * across + std::size_t(j % across));
        soup.insert(soup.end(), p, p + 3);
    };
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < across; ++j) {
            corner(i, j), corner(i + 1, j), corner(i + 1, j + 1);
            corner(i, j), corner(i + 1, j + 1), corner(i, j + 1);
        }
    return soup;
}

// Milliseconds of the check, best of three, and its answer.
double timeCheck(std::vector<float> &soup, bool &defects)
{
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        float *in = soup.data();
        int count = int(soup.size() / 9);
        float *out = nullptr;
        int outCount = 0, progress = 0;
        defects = meshPreprocessorFromData(&in, &count, &out, &outCount, &progress);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        freeAllArray();
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

} // namespace

int main()
{
    using namespace bench;
    std::vector<QVector3D> corners;
    corners.reserve(std::size_t(2) * SphereSegments * (SphereRings - 1) * 3);
    for (int ring = 0; ring < SphereRings - 1; ++ring)
        for (int s = 0; s < SphereSegments; ++s) {
            const QVector3D a = spherePoint(ring, s), b = spherePoint(ring, (s + 1) % SphereSegments),
                            c = spherePoint(ring + 1, (s + 1) % SphereSegments), d = spherePoint(ring + 1, s);
            for (const QVector3D &p : {a, d, c, a, c, b})
                corners.push_back(p);
        }
    std::vector<float> soup;
    soup.reserve(corners.size() * 3);
    for (const QVector3D &p : corners)
        soup.insert(soup.end(), {p.x(), p.y(), p.z()});

    QElapsedTimer timer;
    timer.start();
    float *position = nullptr;
    int *triangles = nullptr;
    int numP = 0, numT = 0;
    PolygonDataConstruct::indexVertices(corners, position, numP, triangles, numT);
    const double indexing = double(timer.nsecsElapsed()) / 1e6;
    delete[] position;
    delete[] triangles;

    bool defects = false;
    const double check = timeCheck(soup, defects);
    const int count = int(soup.size() / 9);
    std::vector<float> torus = torusSoup(1000, 700);
    bool torusDefects = true;
    const double torusCheck = timeCheck(torus, torusDefects);

    std::printf("mesh check of %d triangles: %.1f ms (defects %d)\n", count, check, int(defects));
    std::printf("indexing the same corners: %.1f ms\n", indexing);
    std::printf("ratio check / indexing: %.2f (goal at most 3)\n", check / indexing);
    std::printf("mesh check of a closed torus of %zu triangles: %.1f ms (defects %d)\n", torus.size() / 9,
                torusCheck, int(torusDefects));
    return 0;
}
