// The mesh-tools library's exact mesh check beside admesh's, which the
// repair still runs: for each mesh both must find the same defects and keep
// the same facets in the same order, to the bit.

#include "engines/VEZAdav_64/ExactEdgeCheck.h"
#include "engines/VEZAdav_64/VEZAdav_64.h"

#include <admesh/stl.h>

#include <QtTest>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using Soup = std::vector<float>;
Q_DECLARE_METATYPE(Soup)

namespace {

using Point = std::array<float, 3>;

struct CheckResult
{
    bool defects = false;
    Soup kept;
};

// admesh's exact facet check on a copy of the soup, read the way the check
// of the mesh-tools library reads it.
CheckResult admeshCheck(const Soup &soup)
{
    const int facetCount = int(soup.size() / 9);
    stl_file stl;
    std::memset(&stl, 0, sizeof stl);
    stl_initialize(&stl);
    stl.stats.type = inmemory;
    stl.stats.number_of_facets = facetCount;
    stl.stats.original_num_facets = facetCount;
    stl_allocate(&stl);
    for (int f = 0; f < facetCount; ++f)
        for (int k = 0; k < 3; ++k)
            std::memcpy(&stl.facet_start[f].vertex[k], &soup[std::size_t(f) * 9 + 3 * k], sizeof(stl_vertex));
    stl_check_facets_exact(&stl);
    CheckResult result;
    result.defects = stl.error || stl.stats.degenerate_facets > 0;
    for (int f = 0; f < stl.stats.number_of_facets; ++f) {
        for (int k = 0; k < 3; ++k) {
            const stl_neighbors &n = stl.neighbors_start[f];
            result.defects = result.defects || n.neighbor[k] < 0 || n.which_vertex_not[k] > 2;
            const float *corner = &stl.facet_start[f].vertex[k].x;
            result.kept.insert(result.kept.end(), corner, corner + 3);
        }
    }
    stl_close(&stl);
    return result;
}

CheckResult libraryCheck(const Soup &soup)
{
    float *in = const_cast<float *>(soup.data());
    int count = int(soup.size() / 9);
    float *out = nullptr;
    int outCount = -1, progress = -1;
    CheckResult result;
    result.defects = meshPreprocessorFromData(&in, &count, &out, &outCount, &progress);
    if (outCount > 0 && out)
        result.kept.assign(out, out + std::size_t(outCount) * 9);
    freeAllArray();
    return result;
}

// The check's own functions, compiled into this test keeping few hash bits:
// most unequal edges collide.
CheckResult collidingHashCheck(const Soup &soup)
{
    const std::size_t count = soup.size() / 9;
    const std::size_t firstDegenerate = vezadav::firstDegenerateFacet(soup.data(), count);
    CheckResult result;
    result.defects = firstDegenerate < count || vezadav::hasEdgeDefects(soup.data(), count);
    result.kept.resize(soup.size());
    result.kept.resize(9 * vezadav::copyWithoutDegenerateFacets(soup.data(), count, firstDegenerate,
                                                                 result.kept.data()));
    return result;
}

bool sameResult(const CheckResult &a, const CheckResult &b)
{
    return a.defects == b.defects && a.kept.size() == b.kept.size()
        && std::memcmp(a.kept.data(), b.kept.data(), a.kept.size() * sizeof(float)) == 0;
}

void addFacet(Soup &soup, const Point &a, const Point &b, const Point &c)
{
    for (const Point *p : {&a, &b, &c})
        soup.insert(soup.end(), p->begin(), p->end());
}

// An outward-facing cube as 12 facets.
Soup cube(const Point &at = {0, 0, 0}, float size = 10)
{
    const float x = at[0], y = at[1], z = at[2], s = size;
    const Point c[8] = {{x, y, z},         {x + s, y, z},         {x + s, y + s, z},     {x, y + s, z},
                        {x, y, z + s},     {x + s, y, z + s},     {x + s, y + s, z + s}, {x, y + s, z + s}};
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    Soup soup;
    for (const auto &f : faces)
        addFacet(soup, c[f[0]], c[f[1]], c[f[2]]);
    return soup;
}

void flipFacet(Soup &soup, std::size_t facet)
{
    for (int k = 0; k < 3; ++k)
        std::swap(soup[facet * 9 + 3 + k], soup[facet * 9 + 6 + k]);
}

// A facet whose second corner repeats its first (or its third, its first).
Soup degenerateFacet(float at, bool lastRepeatsFirst = false)
{
    Soup soup;
    if (lastRepeatsFirst)
        addFacet(soup, {at, 1, 2}, {at + 1, 2, 3}, {at, 1, 2});
    else
        addFacet(soup, {at, 1, 2}, {at, 1, 2}, {at + 1, 2, 3});
    return soup;
}

Soup insertAt(Soup soup, std::size_t facet, const Soup &facets)
{
    soup.insert(soup.begin() + std::ptrdiff_t(facet * 9), facets.begin(), facets.end());
    return soup;
}

Soup joined(Soup a, const Soup &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Closed tetrahedra around the edge from (0,0,0) to (0,0,1), each with one
// facet running the edge up and one running it down. `order` names those
// facets in the order they come: a capital letter for a tetrahedron's facet
// running up, the small one for its facet running down; the tetrahedra's
// other facets follow. With `fin`, a lone facet on the edge comes last.
Soup tetrahedraOnEdge(const QByteArray &order, bool fin = false)
{
    const Point low {0, 0, 0}, high {0, 0, 1};
    const auto apex = [](int tetrahedron, int which) {
        const float angle = float(tetrahedron) * 1.9f + float(which) * 0.8f;
        return Point {std::cos(angle), std::sin(angle), 0.5f};
    };
    Soup soup, rest;
    for (char c : order) {
        const int t = QChar(c).toLower().toLatin1() - 'a';
        const Point p = apex(t, 0), q = apex(t, 1);
        if (QChar(c).isUpper()) {
            addFacet(soup, low, high, p);
            addFacet(rest, low, p, q);
        } else {
            addFacet(soup, high, low, q);
            addFacet(rest, high, q, p);
        }
    }
    if (fin)
        addFacet(rest, low, high, {0, 2, 0.5f});
    return joined(soup, rest);
}

// A closed torus welded from a grid: every corner shared by its facets
// bytewise. Randomly perturbed: facets flipped, removed, made degenerate,
// duplicated, corners nudged by one step or given a negative zero, and
// facets shuffled.
Soup weldedTorus(int around, int across)
{
    std::vector<Point> grid;
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < across; ++j) {
            const double u = 2 * M_PI * i / around, v = 2 * M_PI * j / across;
            const double r = 20 + 6 * std::cos(v);
            grid.push_back({float(r * std::cos(u)), float(r * std::sin(u)), float(6 * std::sin(v))});
        }
    const auto at = [&](int i, int j) { return grid[std::size_t((i % around) * across + j % across)]; };
    Soup soup;
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < across; ++j) {
            addFacet(soup, at(i, j), at(i + 1, j), at(i + 1, j + 1));
            addFacet(soup, at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return soup;
}

Soup perturbed(Soup soup, unsigned seed, int changes)
{
    std::mt19937 random(seed);
    const auto facetCount = [&] { return soup.size() / 9; };
    const auto anyFacet = [&] { return std::uniform_int_distribution<std::size_t>(0, facetCount() - 1)(random); };
    for (int c = 0; c < changes && facetCount() > 1; ++c) {
        const std::size_t f = anyFacet();
        float *facet = soup.data() + f * 9;
        switch (random() % 7) {
        case 0:
            flipFacet(soup, f);
            break;
        case 1:
            soup.erase(soup.begin() + std::ptrdiff_t(f * 9), soup.begin() + std::ptrdiff_t(f * 9 + 9));
            break;
        case 2:
            std::memcpy(facet + 3 * (random() % 3), facet + 3 * (random() % 3), 3 * sizeof(float));
            break;
        case 3:
            soup.insert(soup.end(), facet, facet + 9);
            break;
        case 4: {
            float &x = facet[random() % 9];
            x = std::nextafter(x, std::numeric_limits<float>::infinity());
            break;
        }
        case 5:
            facet[random() % 9] = -0.0f;
            break;
        default: {
            const std::size_t g = anyFacet();
            for (int k = 0; k < 9; ++k)
                std::swap(soup[f * 9 + std::size_t(k)], soup[g * 9 + std::size_t(k)]);
        }
        }
    }
    return soup;
}

// Small meshes, each with the answer admesh gives: rows for a data function
// with the columns "soup" and "defects".
void addSmallMeshRows()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Soup flipped = cube();
    flipFacet(flipped, 5);
    Soup open = cube();
    open.erase(open.begin() + 27, open.begin() + 36);
    Soup twoFlipped = cube();
    flipFacet(twoFlipped, 0);
    flipFacet(twoFlipped, 1);

    QTest::newRow("closed cube") << cube() << false;
    QTest::newRow("one facet flipped") << flipped << true;
    QTest::newRow("two neighbours flipped") << twoFlipped << true;
    QTest::newRow("open edge") << open << true;
    Soup single;
    addFacet(single, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    QTest::newRow("a single facet") << single << true;

    QTest::newRow("degenerate first") << insertAt(cube(), 0, degenerateFacet(50)) << true;
    QTest::newRow("degenerate in the middle") << insertAt(cube(), 6, degenerateFacet(50, true)) << true;
    QTest::newRow("degenerate last") << joined(cube(), degenerateFacet(50)) << true;
    QTest::newRow("three degenerate in a row first")
        << insertAt(cube(), 0, joined(joined(degenerateFacet(50), degenerateFacet(60)), degenerateFacet(70)))
        << true;
    QTest::newRow("degenerate in the middle and the last two")
        << joined(insertAt(cube(), 4, degenerateFacet(40)), joined(degenerateFacet(50), degenerateFacet(60)))
        << true;
    QTest::newRow("degenerate first and last")
        << joined(insertAt(flipped, 0, degenerateFacet(40)), degenerateFacet(50, true)) << true;
    QTest::newRow("only degenerate facets") << joined(degenerateFacet(1), degenerateFacet(2)) << true;

    // An edge of three or four facets: the first pairs with the second,
    // the third with the fourth, whatever lies between.
    QTest::newRow("closed tetrahedron") << tetrahedraOnEdge("Aa") << false;
    QTest::newRow("edge of three facets") << tetrahedraOnEdge("Aa", true) << true;
    QTest::newRow("edge of four, each tetrahedron its own pair") << tetrahedraOnEdge("AaBb") << false;
    QTest::newRow("edge of four, pairs across the tetrahedra") << tetrahedraOnEdge("AbBa") << false;
    QTest::newRow("edge of four, first pair runs it alike") << tetrahedraOnEdge("ABab") << true;
    QTest::newRow("edge of six, second pair runs it alike") << tetrahedraOnEdge("AaBCbc") << true;
    QTest::newRow("edge of five facets") << tetrahedraOnEdge("AaBb", true) << true;
    QTest::newRow("two cubes sharing an edge") << joined(cube(), cube({10, 10, 0})) << false;
    QTest::newRow("cube and its twin flipped") << joined(cube(), twoFlipped) << true;

    // Corners are compared as bytes.
    Soup negativeZero = cube();
    negativeZero[0] = -0.0f; // the first facet's corner at the origin
    QTest::newRow("negative zero against zero") << negativeZero << true;
    Soup allNegativeZero = cube();
    for (float &v : allNegativeZero)
        if (v == 0)
            v = -0.0f;
    QTest::newRow("negative zero throughout") << allNegativeZero << false;
    Soup zeroAndNegativeZero;
    addFacet(zeroAndNegativeZero, {0, 0, 0}, {-0.0f, 0, 0}, {1, 1, 1});
    QTest::newRow("corners differing only in the sign of zero") << zeroAndNegativeZero << true;
    Soup nanCorner = cube();
    for (float &v : nanCorner)
        if (v == 10)
            v = nan;
    // A NaN difference points no axis, so both neighbours count as
    // running the edge backwards.
    QTest::newRow("NaN corners shared bytewise") << nanCorner << true;
    Soup oneNan = cube();
    oneNan[1] = nan;
    QTest::newRow("a NaN corner") << oneNan << true;
    Soup nanDegenerate;
    addFacet(nanDegenerate, {nan, 0, 0}, {nan, 0, 0}, {1, 1, 1});
    QTest::newRow("two NaN corners the same bytes") << nanDegenerate << true;
}

// Welded tori, damaged at random with fixed seeds, from untouched to much
// changed; the large one is split across threads and buckets.
std::vector<Soup> randomMeshes(bool large)
{
    const Soup torus = large ? weldedTorus(400, 200) : weldedTorus(24, 12);
    std::vector<Soup> meshes;
    for (unsigned seed = 1; seed <= (large ? 6u : 60u); ++seed)
        meshes.push_back(perturbed(torus, seed, int(seed - 1) % 6 * (large ? 40 : 3)));
    return meshes;
}

} // namespace


class MeshCheckAgainstAdmeshTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { freeAllArray(); }

    void sameAnswerAsAdmesh_data()
    {
        QTest::addColumn<Soup>("soup");
        QTest::addColumn<bool>("defects"); // what both must find
        addSmallMeshRows();
    }
    void sameAnswerAsAdmesh()
    {
        QFETCH(Soup, soup);
        QFETCH(bool, defects);
        const CheckResult theirs = admeshCheck(soup);
        QCOMPARE(theirs.defects, defects);
        QVERIFY(sameResult(libraryCheck(soup), theirs));
    }

    void randomMeshesGiveAdmeshsAnswer_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("small tori") << false;
        QTest::newRow("large tori") << true;
    }
    void randomMeshesGiveAdmeshsAnswer()
    {
        QFETCH(bool, large);
        int clean = 0, seed = 0;
        for (const Soup &mesh : randomMeshes(large)) {
            ++seed;
            const CheckResult theirs = admeshCheck(mesh);
            QVERIFY2(sameResult(libraryCheck(mesh), theirs), qPrintable(QStringLiteral("seed %1").arg(seed)));
            clean += !theirs.defects;
        }
        QVERIFY(clean > 0); // the untouched and the only shuffled ones
    }

    // Unequal edges sharing a hash never pair: the same answers with nearly
    // every edge of a mesh colliding.
    void collidingHashesGiveAdmeshsAnswer_data() { sameAnswerAsAdmesh_data(); }
    void collidingHashesGiveAdmeshsAnswer()
    {
        QFETCH(Soup, soup);
        QVERIFY(sameResult(collidingHashCheck(soup), admeshCheck(soup)));
    }
    // Two facets on one edge leave four edges unmatched; among thousands of
    // such hinges some have those four colliding two and two, each pair
    // running opposite ways, which only the keys reveal as unmatched.
    void collidingHashesOnHinges()
    {
        std::mt19937 random(16);
        std::uniform_real_distribution<float> coordinate(-100, 100);
        const auto anyPoint = [&] { return Point {coordinate(random), coordinate(random), coordinate(random)}; };
        for (int hinge = 0; hinge < 3000; ++hinge) {
            const Point a = anyPoint(), b = anyPoint();
            Soup soup;
            addFacet(soup, a, b, anyPoint());
            addFacet(soup, b, a, anyPoint());
            QVERIFY2(sameResult(collidingHashCheck(soup), admeshCheck(soup)),
                     qPrintable(QStringLiteral("hinge %1").arg(hinge)));
        }
    }

    void collidingHashesOnRandomMeshes()
    {
        int seed = 0;
        for (const Soup &mesh : randomMeshes(false)) {
            ++seed;
            QVERIFY2(sameResult(collidingHashCheck(mesh), admeshCheck(mesh)),
                     qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }
};

QTEST_GUILESS_MAIN(MeshCheckAgainstAdmeshTest)
#include "test_mesh_check_against_admesh.moc"
