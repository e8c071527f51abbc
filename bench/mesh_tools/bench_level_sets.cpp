// Hollowing, cellular infill and lamp shade of the 1.4-million-triangle
// sphere (radius 60 mm) and of a 1.5 m box through the mesh-tools library:
// time, result size and the process's peak memory after each run.

#include "../common/SphereStl.h"
#include "engines/VEZAdav_64/VEZAdav_64.h"

#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

std::vector<float> sphereSoup()
{
    using namespace bench;
    std::vector<float> soup;
    soup.reserve(std::size_t(2) * SphereSegments * (SphereRings - 1) * 9);
    for (int ring = 0; ring < SphereRings - 1; ++ring)
        for (int s = 0; s < SphereSegments; ++s) {
            const QVector3D a = spherePoint(ring, s), b = spherePoint(ring, (s + 1) % SphereSegments),
                            c = spherePoint(ring + 1, (s + 1) % SphereSegments), d = spherePoint(ring + 1, s);
            for (const QVector3D &p : {a, d, c, a, c, b})
                soup.insert(soup.end(), {p.x(), p.y(), p.z()});
        }
    return soup;
}

std::vector<float> boxSoup(float size)
{
    const float c[8][3] = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0},
                           {0, 0, size}, {size, 0, size}, {size, size, size}, {0, size, size}};
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    std::vector<float> soup;
    for (const auto &f : faces)
        for (int k : f)
            soup.insert(soup.end(), {c[k][0], c[k][1], c[k][2]});
    return soup;
}

long peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void measure(const char *name, const std::function<int()> &run)
{
    QElapsedTimer timer;
    timer.start();
    const int facets = run();
    std::printf("%-34s %8.0f ms  %8d facets  peak %5ld MB\n", name, double(timer.nsecsElapsed()) / 1e6, facets,
                peakMegabytes());
    freeAllArray();
}

} // namespace

int main()
{
    for (const auto &model : {std::make_pair("sphere, 1.4 M triangles", sphereSoup()),
                              std::make_pair("1.5 m box", boxSoup(1500))}) {
        const std::vector<float> &soup = model.second;
        const int count = int(soup.size() / 9);
        std::printf("%s (peak before: %ld MB)\n", model.first, peakMegabytes());
        measure("  hollow, 4 mm wall", [&] {
            float *out = nullptr;
            int n = 0, progress = 0;
            hollowFromData(4.0f, soup.data(), count, &out, &n, &progress);
            return n;
        });
        measure("  cellular infill, 20 %", [&] {
            float *out = nullptr;
            int n = 0, progress = 0;
            cellularInfillFromData(4.0f, 20.0f, soup.data(), count, &out, &n, &progress);
            return n;
        });
        measure("  lamp shade, 4 mm", [&] {
            float *out = nullptr, *colours = nullptr, *uvs = nullptr;
            int *materials = nullptr;
            int n = 0, progress = 0;
            lampshadeFromData(4.0f, soup.data(), nullptr, nullptr, nullptr, count, &out, &colours, &uvs, &materials,
                              &n, &progress);
            return n;
        });
    }
    return 0;
}
