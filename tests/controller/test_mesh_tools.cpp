// The mesh-tools library's geometry on generated meshes, called directly.

#include "engines/VEZAdav_64/VEZAdav_64.h"
#include "tests/modelio/OcctBoxFiles.h"

#include <QFile>
#include <QLibrary>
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

struct Bounds
{
    float low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
};

Bounds boundsOf(const float *v, int facets)
{
    Bounds b;
    for (int i = 0; i < facets * 3; ++i)
        for (int k = 0; k < 3; ++k) {
            const float x = v[i * 3 + k];
            if (i == 0 || x < b.low[k])
                b.low[k] = x;
            if (i == 0 || x > b.high[k])
                b.high[k] = x;
        }
    return b;
}

enum class LevelSetTool { Hollow, Cellular, LampShade };

// Runs one level-set tool; the result soup and its facet count.
int runLevelSetTool(LevelSetTool tool, const Soup &model, float parameter, float **result, int *progress)
{
    int count = -1;
    *result = reinterpret_cast<float *>(&count); // must be replaced
    const int facets = int(model.size() / 9);
    const float *in = model.empty() ? nullptr : model.data();
    switch (tool) {
    case LevelSetTool::Hollow: hollowFromData(parameter, in, facets, result, &count, progress); break;
    case LevelSetTool::Cellular: cellularInfillFromData(4.0f, parameter, in, facets, result, &count, progress); break;
    case LevelSetTool::LampShade: {
        float *colours = nullptr, *uvs = nullptr;
        int *materials = nullptr;
        lampshadeFromData(parameter, in, nullptr, nullptr, nullptr, facets, result, &colours, &uvs, &materials, &count,
                          progress);
        if (count > 0 && (!colours || !uvs || !materials))
            return -2;
        break;
    }
    }
    return count;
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

Q_DECLARE_METATYPE(LevelSetTool)
Q_DECLARE_METATYPE(Soup)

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

    // Hollowing, cellular infill and lamp shades: what the result encloses
    // (with the model for a hollow, alone otherwise) and where it lies.
    void levelSetTools_data()
    {
        QTest::addColumn<LevelSetTool>("tool");
        QTest::addColumn<Soup>("model");
        QTest::addColumn<float>("parameter");
        QTest::addColumn<double>("volume");    // expected enclosed volume, mm3
        QTest::addColumn<double>("tolerance"); // relative
        QTest::addColumn<QVector<float>>("box"); // expected result box, +-1 mm
        const auto H = LevelSetTool::Hollow, C = LevelSetTool::Cellular, L = LevelSetTool::LampShade;
        QTest::newRow("hollow 40 mm cube, 4 mm wall")
            << H << box(0, 0, 0, 40, 40, 40) << 4.0f << 40.0 * 40 * 40 - 32.0 * 32 * 32 << 0.03
            << QVector<float> {4, 4, 4, 36, 36, 36};
        QTest::newRow("hollow far from the origin")
            << H << box(1000, -2000, 500, 1040, -1960, 540) << 4.0f << 40.0 * 40 * 40 - 32.0 * 32 * 32 << 0.03
            << QVector<float> {1004, -1996, 504, 1036, -1964, 536};
        QTest::newRow("hollow flat box, 2 mm wall")
            << H << box(0, 0, 0, 80, 60, 30) << 2.0f << 80.0 * 60 * 30 - 76.0 * 56 * 26 << 0.03
            << QVector<float> {2, 2, 2, 78, 58, 28};
        // Coarse voxels keep the work bounded; the flat walls stay exact enough.
        QTest::newRow("hollow 1.5 m cube")
            << H << box(0, 0, 0, 1500, 1500, 1500) << 4.0f << 1500.0 * 1500 * 1500 - 1492.0 * 1492 * 1492 << 0.05
            << QVector<float> {4, 4, 4, 1496, 1496, 1496};
        QTest::newRow("lamp shade 40 mm cube, 4 mm")
            << L << box(0, 0, 0, 40, 40, 40) << 4.0f << (40.0 * 40 - 32.0 * 32) * 32 << 0.03
            << QVector<float> {0, 0, 4, 40, 40, 36};
        QTest::newRow("lamp shade tall box, 2 mm")
            << L << box(10, 10, 0, 40, 40, 60) << 2.0f << (30.0 * 30 - 26.0 * 26) * 56 << 0.03
            << QVector<float> {10, 10, 2, 40, 40, 58};
        // The lattice: inside the interior eroded by the 4 mm shell.
        QTest::newRow("cellular 40 mm cube, 20 %")
            << C << box(0, 0, 0, 40, 40, 40) << 20.0f << 0.2 * 32 * 32 * 32 << 0.5
            << QVector<float> {4, 4, 4, 36, 36, 36};
        QTest::newRow("cellular far from the origin, 50 %")
            << C << box(-500, 300, 0, -460, 340, 40) << 50.0f << 0.5 * 32 * 32 * 32 << 0.5
            << QVector<float> {-496, 304, 4, -464, 336, 36};
    }
    void levelSetTools()
    {
        QFETCH(LevelSetTool, tool);
        QFETCH(Soup, model);
        QFETCH(float, parameter);
        QFETCH(double, volume);
        QFETCH(double, tolerance);
        QFETCH(QVector<float>, box);
        float *result = nullptr;
        int progress = -1;
        const int count = runLevelSetTool(tool, model, parameter, &result, &progress);
        QCOMPARE(progress, 100);
        QVERIFY(count > 0);
        QVERIFY(closedAndOriented(result, count));
        const double enclosed = signedVolume(result, count) + (tool == LevelSetTool::Hollow ? signedVolume(model.data(), 12) : 0);
        QVERIFY2(std::fabs(enclosed - volume) <= tolerance * volume,
                 qPrintable(QString("encloses %1, expected %2").arg(enclosed).arg(volume)));
        const Bounds b = boundsOf(result, count);
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(std::fabs(b.low[k] - box[k]) <= 1 && std::fabs(b.high[k] - box[k + 3]) <= 1,
                     qPrintable(QString("axis %1: %2 to %3").arg(k).arg(b.low[k]).arg(b.high[k])));
        }
        // The same input gives the same result.
        float *again = nullptr;
        QCOMPARE(runLevelSetTool(tool, model, parameter, &again, nullptr), count);
        QVERIFY(std::equal(result, result + count * 9, again));
    }

    void cellularBarsThickenWithDensity()
    {
        const Soup cube = box(0, 0, 0, 40, 40, 40);
        double previous = 0;
        for (float density : {0.0f, 10.0f, 30.0f, 90.0f}) {
            float *result = nullptr;
            const int count = runLevelSetTool(LevelSetTool::Cellular, cube, density, &result, nullptr);
            QVERIFY(count > 0);
            const double volume = signedVolume(result, count);
            QVERIFY2(volume > previous, qPrintable(QString("%1 %: %2").arg(density).arg(volume)));
            previous = volume;
        }
        QVERIFY(previous < 32.0 * 32 * 32);
    }

    // Input that leaves nothing or cannot be worked on gives an empty result,
    // never a stale pointer or an escaping exception.
    void levelSetToolsFailEmpty_data()
    {
        QTest::addColumn<LevelSetTool>("tool");
        QTest::addColumn<Soup>("model");
        QTest::addColumn<float>("parameter");
        Soup notANumber = box(0, 0, 0, 40, 40, 40);
        notANumber[4] = std::nanf("");
        Soup infinite = box(0, 0, 0, 40, 40, 40);
        infinite[7] = INFINITY;
        const Soup slab = box(0, 0, 0, 40, 40, 2), cube = box(0, 0, 0, 40, 40, 40);
        for (LevelSetTool tool : {LevelSetTool::Hollow, LevelSetTool::Cellular, LevelSetTool::LampShade}) {
            const QByteArray name = tool == LevelSetTool::Hollow ? "hollow" : tool == LevelSetTool::Cellular ? "cellular" : "lamp shade";
            QTest::newRow(name + ", no facets") << tool << Soup() << 4.0f;
            QTest::newRow(name + ", NaN corner") << tool << notANumber << 4.0f;
            QTest::newRow(name + ", infinite corner") << tool << infinite << 4.0f;
            QTest::newRow(name + ", a single point") << tool << Soup(9 * 12, 5.0f) << 4.0f;
        }
        QTest::newRow("hollow, slab thinner than two walls") << LevelSetTool::Hollow << slab << 4.0f;
        QTest::newRow("hollow, no wall") << LevelSetTool::Hollow << cube << 0.0f;
        QTest::newRow("hollow, NaN wall") << LevelSetTool::Hollow << cube << std::nanf("");
        QTest::newRow("lamp shade, no thickness") << LevelSetTool::LampShade << cube << -1.0f;
        QTest::newRow("cellular, slab thinner than two shells") << LevelSetTool::Cellular << slab << 20.0f;
    }
    void levelSetToolsFailEmpty()
    {
        QFETCH(LevelSetTool, tool);
        QFETCH(Soup, model);
        QFETCH(float, parameter);
        float *result = nullptr;
        int progress = -1;
        QCOMPARE(runLevelSetTool(tool, model, parameter, &result, &progress), 0);
        QVERIFY(!result);
        QCOMPARE(progress, 100);
    }

    // The level-set runs live in a library beside the mesh tools: a copy of
    // the mesh tools without it still answers every run, empty, and never
    // stops the caller.
    void missingLevelSetLibraryGivesEmptyResults()
    {
        QTemporaryDir alone;
        const QString copy = alone.filePath(QStringLiteral(VEZADAV_LIBRARY_FILE_NAME));
        QVERIFY(QFile::copy(QStringLiteral(VOZ_APP_DIR "/" VEZADAV_LIBRARY_FILE_NAME), copy));
        QLibrary library(copy);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        using Hollow = void (*)(float, const float *, int, float **, int *, int *);
        const auto hollow = reinterpret_cast<Hollow>(library.resolve("hollowFromData"));
        QVERIFY(hollow);
        const Soup cube = box(0, 0, 0, 40, 40, 40);
        float *result = reinterpret_cast<float *>(&alone);
        int count = -1, progress = -1;
        hollow(4.0f, cube.data(), int(cube.size() / 9), &result, &count, &progress);
        QVERIFY(!result);
        QCOMPARE(count, 0);
        QCOMPARE(progress, 100);
    }

    // STEP and IGES are read in a library beside the mesh tools, loaded on
    // the first import: found there, a STEP box comes in; without it the
    // import fails and hands nothing over.
    void importRunsInTheLibraryBesideTheMeshTools()
    {
        QTemporaryDir alone;
        const QString step = alone.filePath(QStringLiteral("box.step"));
        QVERIFY(writeBoxStep(step, 20));
        const QByteArray path = QFile::encodeName(step);
        float *vertices = nullptr;
        int count = 0;
        QCOMPARE(importFileStep(path.constData(), &vertices, &count), 0);
        QVERIFY(vertices && count >= 12);
        QVERIFY(std::fabs(signedVolume(vertices, count) - 8000) < 1);

        const QString copy = alone.filePath(QStringLiteral(VEZADAV_LIBRARY_FILE_NAME));
        QVERIFY(QFile::copy(QStringLiteral(VOZ_APP_DIR "/" VEZADAV_LIBRARY_FILE_NAME), copy));
        QLibrary library(copy);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        using Import = int (*)(const char *, float **, int *);
        const auto importAlone = reinterpret_cast<Import>(library.resolve("importFileStep"));
        QVERIFY(importAlone);
        vertices = reinterpret_cast<float *>(&alone);
        count = -1;
        QCOMPARE(importAlone(path.constData(), &vertices, &count), -1);
        QVERIFY(!vertices);
        QCOMPARE(count, 0);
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
