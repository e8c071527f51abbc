// The mesh-tools library's geometry on generated meshes, called directly.

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

using Soup = std::vector<float>;

// An outward-facing box as 12 facets.
Soup box(float x0, float y0, float z0, float x1, float y1, float z1)
{
    const float c[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                           {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    Soup soup;
    for (const auto &f : faces)
        for (int k : f)
            soup.insert(soup.end(), {c[k][0], c[k][1], c[k][2]});
    return soup;
}

double signedVolume(const float *v, int facets)
{
    double volume = 0;
    for (int f = 0; f < facets; ++f) {
        const float *a = v + f * 9, *b = a + 3, *c = a + 6;
        volume += double(a[0]) * (double(b[1]) * c[2] - double(b[2]) * c[1])
            - double(a[1]) * (double(b[0]) * c[2] - double(b[2]) * c[0])
            + double(a[2]) * (double(b[0]) * c[1] - double(b[1]) * c[0]);
    }
    return volume / 6;
}

// Closed and consistently oriented: every directed edge has its reverse once.
bool closedAndOriented(const float *v, int facets)
{
    using Point = std::array<float, 3>;
    std::map<std::pair<Point, Point>, int> edges;
    for (int f = 0; f < facets; ++f)
        for (int k = 0; k < 3; ++k) {
            const float *a = v + f * 9 + k * 3, *b = v + f * 9 + ((k + 1) % 3) * 3;
            ++edges[{Point {a[0], a[1], a[2]}, Point {b[0], b[1], b[2]}}];
        }
    for (const auto &e : edges) {
        const auto reverse = edges.find({e.first.second, e.first.first});
        if (e.second != 1 || reverse == edges.end() || reverse->second != 1)
            return false;
    }
    return !edges.empty();
}

double zExtentAfter(const Soup &soup, const double rotation[3])
{
    const double ax = rotation[0] * M_PI / 180, ay = rotation[1] * M_PI / 180, az = rotation[2] * M_PI / 180;
    double low = 1e300, high = -1e300;
    for (std::size_t i = 0; i < soup.size(); i += 3) {
        double x = soup[i], y = soup[i + 1], z = soup[i + 2];
        double y1 = y * std::cos(ax) - z * std::sin(ax), z1 = y * std::sin(ax) + z * std::cos(ax);
        y = y1;
        z = z1;
        double x2 = x * std::cos(ay) + z * std::sin(ay), z2 = -x * std::sin(ay) + z * std::cos(ay);
        x = x2;
        z = z2;
        (void)az;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    return high - low;
}

} // namespace

class MeshToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { freeAllArray(); }

    void checkAndRepair_data()
    {
        QTest::addColumn<bool>("dropFacet");
        QTest::addColumn<bool>("flipFacet");
        QTest::addColumn<bool>("defects");
        QTest::newRow("clean") << false << false << false;
        QTest::newRow("hole") << true << false << true;
        QTest::newRow("flipped") << false << true << true;
        QTest::newRow("hole and flipped") << true << true << true;
    }
    void checkAndRepair()
    {
        QFETCH(bool, dropFacet);
        QFETCH(bool, flipFacet);
        QFETCH(bool, defects);
        Soup soup = box(0, 0, 0, 20, 20, 20);
        if (flipFacet)
            for (int k = 0; k < 3; ++k)
                std::swap(soup[4 * 9 + 3 + k], soup[4 * 9 + 6 + k]);
        if (dropFacet)
            soup.erase(soup.begin() + 9, soup.begin() + 18);
        float *in = soup.data();
        int count = int(soup.size() / 9);
        float *out = nullptr;
        int outCount = 0, progress = -1;
        QCOMPARE(meshPreprocessorFromData(&in, &count, &out, &outCount, &progress), defects);
        QCOMPARE(progress, 100);
        QVERIFY(out);

        float *repaired = nullptr;
        int repairedCount = 0;
        modelRepairFromData(&in, &count, &repaired, &repairedCount, &progress);
        QVERIFY(repaired);
        QVERIFY(closedAndOriented(repaired, repairedCount));
        QVERIFY(std::fabs(signedVolume(repaired, repairedCount) - 8000) < 80);
        float *again = repaired;
        QCOMPARE(meshPreprocessorFromData(&again, &repairedCount, &out, &outCount, nullptr), false);
    }

    void uniformDecompositionGivesClosedParts()
    {
        Soup bar = box(0, 0, 0, 80, 20, 20);
        float *parts = nullptr, *colours = nullptr, *uvs = nullptr;
        int *materials = nullptr, *partCounts = nullptr;
        int partCount = 0, progress = 0;
        decompositionUniformFromData(4, 150, 150, bar.data(), nullptr, nullptr, nullptr, 12, &parts, &colours, &uvs,
                                     &materials, &partCounts, &partCount, &progress);
        QCOMPARE(partCount, 4);
        QCOMPARE(progress, 100);
        const float *part = parts;
        for (int i = 0; i < partCount; ++i) {
            QVERIFY(closedAndOriented(part, partCounts[i]));
            QVERIFY(std::fabs(signedVolume(part, partCounts[i]) - 8000) < 80);
            part += partCounts[i] * 9;
        }
        float *points = nullptr;
        int *pointCounts = nullptr;
        int contours = 0;
        QCOMPARE(decompositionUniformPreview(4, bar.data(), 12, &points, &pointCounts, &contours, nullptr), 4);
        QVERIFY(contours >= 3);
    }

    void traitDecompositionCutsAtTheNeck()
    {
        // Two 20 mm blocks joined by a 6 mm neck along x.
        Soup dumbbell = box(0, 0, 0, 20, 20, 20);
        const Soup neck = box(20, 7, 7, 40, 13, 13), other = box(40, 0, 0, 60, 20, 20);
        dumbbell.insert(dumbbell.end(), neck.begin(), neck.end());
        dumbbell.insert(dumbbell.end(), other.begin(), other.end());
        float *points = nullptr;
        int *pointCounts = nullptr;
        int contours = 0;
        const int parts = decompositionAutoPreview(5, dumbbell.data(), 36, &points, &pointCounts, &contours, nullptr);
        QCOMPARE(parts, 2);
        QVERIFY(points[0] > 20 && points[0] < 40);
    }

    void strengthLaysTheBarFlat()
    {
        const Soup bar = box(0, 0, 0, 10, 10, 60);
        double rotation[3] = {0, 0, 0};
        orientationOptimization(bar.data(), 12, rotation, 2);
        QVERIFY(std::fabs(zExtentAfter(bar, rotation) - 10) < 1e-3);
        // A cube already on a bottom stays as it is for every goal.
        const Soup cube = box(0, 0, 0, 10, 10, 10);
        for (int goal : {0, 1, 2}) {
            double r[3] = {1, 1, 1};
            orientationOptimization(cube.data(), 12, r, goal);
            QVERIFY(std::fabs(zExtentAfter(cube, r) - 10) < 1e-3);
        }
    }

    void weakestLevelIsAtTheNeck()
    {
        Soup dumbbell = box(0, 0, 0, 20, 20, 20);
        const Soup neck = box(7, 7, 20, 13, 13, 40), other = box(0, 0, 40, 20, 20, 60);
        dumbbell.insert(dumbbell.end(), neck.begin(), neck.end());
        dumbbell.insert(dumbbell.end(), other.begin(), other.end());
        float *points = nullptr, *levels = nullptr;
        int *counts = nullptr;
        int contours = 0, further = 0;
        weaknessDetect(dumbbell.data(), 36, &points, &levels, &counts, &contours, &further);
        QVERIFY(contours > 0);
        float top = 0;
        for (int i = 0; i < contours; ++i)
            top = std::max(top, levels[i]);
        QCOMPARE(top, 6.0f);
        int offset = 0;
        for (int i = 0; i < contours; ++i) {
            const float z = points[offset * 3 + 2];
            QCOMPARE(levels[i] == top, z > 20 && z < 40);
            offset += counts[i];
        }
    }

    void objExportReportsItsWrite()
    {
        QTemporaryDir dir;
        const Soup cube = box(0, 0, 0, 10, 10, 10);
        const std::vector<double> corners(cube.begin(), cube.end());
        const std::vector<double> colours(corners.size(), 0.5);
        std::vector<double> uvs(12 * 3 * 2, -1.0);
        const std::vector<int> materials(12, 0);
        const QByteArray path = (dir.path() + "/plate.obj").toLocal8Bit();
        QCOMPARE(saveasObjFromDataDoublePrecision(path, corners.data(), colours.data(), uvs.data(), materials.data(),
                                                  12),
                 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QCOMPARE(text.count("\nv "), 36);
        QCOMPARE(text.count("\nf "), 12);
        const QByteArray nowhere = (dir.path() + "/missing/plate.obj").toLocal8Bit();
        QCOMPARE(saveasObjFromDataDoublePrecision(nowhere, corners.data(), nullptr, nullptr, nullptr, 12), -1);
        QCOMPARE(saveasObjFromDataDoublePrecision(path, corners.data(), nullptr, nullptr, nullptr, 0), -1);
    }
};

QTEST_GUILESS_MAIN(MeshToolsTest)
#include "test_mesh_tools.moc"
