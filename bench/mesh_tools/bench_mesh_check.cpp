// The mesh check of a 1.4-million-triangle sphere through the mesh-tools
// library, beside indexing the same corners in the same run. Reports both
// and their ratio (goal: the check within 3 times the indexing).

#include "../common/SphereStl.h"
#include "engines/VEZAdav_64/VEZAdav_64.h"
#include "slicing/core/PolygonDataConstruct.h"

#include <QElapsedTimer>

#include <cstdio>
#include <vector>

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

    timer.restart();
    float *in = soup.data();
    int count = int(soup.size() / 9);
    float *out = nullptr;
    int outCount = 0, progress = 0;
    const bool defects = meshPreprocessorFromData(&in, &count, &out, &outCount, &progress);
    const double check = double(timer.nsecsElapsed()) / 1e6;
    freeAllArray();

    std::printf("mesh check of %d triangles: %.1f ms (defects %d)\n", count, check, int(defects));
    std::printf("indexing the same corners: %.1f ms\n", indexing);
    std::printf("ratio check / indexing: %.2f (goal at most 3)\n", check / indexing);
    return 0;
}
