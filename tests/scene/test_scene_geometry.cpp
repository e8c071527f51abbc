// Geometry functions, vertex key hash and welding, bounds and ray hits.
#include "scene/Collision.h"
#include "scene/GeometryFunctions.h"
#include "scene/Polygon3D.h"
#include "scene/Ray.h"
#include "scene/ShapeBounds.h"
#include "scene/VertexKey.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <tuple>

// Checks the free functions and small value types that scene geometry rests on: point transforms,
// planes, screen projection, vertex hashing and welding, boxes and ray hits. Tests that run over
// several inputs come in pairs: a slot whose name ends in _data fills a table, and Qt Test then
// calls the slot of the same name once per row, where QFETCH reads the columns by name. The
// declarations here register the vector types with Qt's meta-type system, so that they can serve
// as table columns. The slots share no members, so one can run without the others.
Q_DECLARE_METATYPE(QVector3D)
Q_DECLARE_METATYPE(QVector4D)
Q_DECLARE_METATYPE(std::vector<QVector3D>)
Q_DECLARE_METATYPE(std::vector<int>)

class GeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void transformPointDividesByW()
    {
        // The identity keeps w at 1, so the divide has nothing to change here.
        QCOMPARE(transformPoint(QVector3D(1, 2, 3), QMatrix4x4()), QVector3D(1, 2, 3));
        QMatrix4x4 persp;
        // A perspective matrix sets w to -z, so the point at z = -5 gets w = 5. With a 90 degree
        // field of view x = 1 and y = 2 pass through unscaled and become 0.2 and 0.4 only through
        // the divide.
        persp.perspective(90, 1, 1, 10);
        const QVector4D v = persp * QVector4D(1, 2, -5, 1);
        const QVector3D p = transformPoint(QVector3D(1, 2, -5), persp);
        QVERIFY(qFuzzyCompare(p, QVector3D(v.x() / v.w(), v.y() / v.w(), v.z() / v.w())));
    }

    void centerPointsAndMidpoint()
    {
        QVector3D mn, mx;
        // The box from (0, 0, 0) to (2, 4, 6) has its centre at (1, 2, 3), and that centre is
        // subtracted from both points. The box handed back through mn and mx is the one before the
        // shift.
        const auto out = centerPoints({QVector3D(0, 0, 0), QVector3D(2, 4, 6)}, mn, mx);
        QCOMPARE(out[0], QVector3D(-1, -2, -3));
        QCOMPARE(out[1], QVector3D(1, 2, 3));
        QCOMPARE(mn, QVector3D(0, 0, 0));
        QCOMPARE(mx, QVector3D(2, 4, 6));
        // Preloaded with a value the call has to overwrite: an empty list must reset the box to
        // zero and not leave what the caller had there.
        mn = mx = QVector3D(5, 5, 5);
        QVERIFY(centerPoints({}, mn, mx).empty());
        QCOMPARE(mn, QVector3D());
        QCOMPARE(midpoint(QVector3D(0, 0, 0), QVector3D(2, 4, 6)), QVector3D(1, 2, 3));
    }

    // Seven points make two whole triangles and one point over. Reversal swaps the first and third
    // corner of a triangle, so 0 1 2 becomes 2 1 0 and 3 4 5 becomes 5 4 3, while point 6 belongs
    // to no triangle and stays where it is.
    void reverseTrianglesLeavesTrailingGroup()
    {
        std::vector<QVector3D> pts;
        for (int i = 0; i < 7; ++i)
            pts.emplace_back(float(i), 0, 0);
        const auto r = reverseTriangles(pts);
        const float expect[7] = {2, 1, 0, 5, 4, 3, 6};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(r[std::size_t(i)].x(), expect[i]);
    }

    // A plane is (nx, ny, nz, d) with a unit normal and n · p + d = 0 for its points. In the
    // raised row the edges (1, 0, 0) and (0, 1, 0) give the normal (0, 0, 1), and z = 5 gives d =
    // -5. Collinear points have no normal, and the answer is then four zeros and not NaN from a
    // division by zero length.
    void planeFromPoints_data()
    {
        QTest::addColumn<QVector3D>("p0");
        QTest::addColumn<QVector3D>("p1");
        QTest::addColumn<QVector3D>("p2");
        QTest::addColumn<QVector4D>("plane");
        QTest::newRow("plate") << QVector3D(-1, -1, 0) << QVector3D(1, -1, 0) << QVector3D(1, 1, 0)
                               << QVector4D(0, 0, 1, 0);
        QTest::newRow("collinear") << QVector3D(0, 0, 0) << QVector3D(1, 1, 1) << QVector3D(2, 2, 2)
                                   << QVector4D(0, 0, 0, 0);
        QTest::newRow("raised") << QVector3D(0, 0, 5) << QVector3D(1, 0, 5) << QVector3D(0, 1, 5)
                                << QVector4D(0, 0, 1, -5);
    }
    void planeFromPoints()
    {
        QFETCH(QVector3D, p0);
        QFETCH(QVector3D, p1);
        QFETCH(QVector3D, p2);
        QFETCH(QVector4D, plane);
        // The leading :: is needed: inside this slot the bare name would find the slot itself and
        // not the function under test. The other slots named after their function do the same.
        QCOMPARE(::planeFromPoints(p0, p1, p2), plane);
    }

    // The light has w = 0, so it is a direction along z and not a place. Plane and light have the
    // dot product 1 * 1000 = 1000, which fills the diagonal, except that the z cell loses 1000 * 1
    // and ends at 0. The point (3, 4, 50) thus becomes (3000, 4000, 0) with w = 1000, and the
    // divide brings it to (3, 4, 0).
    void shadowMatrixFlattensOntoPlate()
    {
        const QMatrix4x4 m = shadowProjectionMatrix(QVector4D(0, 0, 1, 0), QVector4D(0, 0, 1000, 0));
        QCOMPARE(m(0, 0), 1000.0f);
        QCOMPARE(m(1, 1), 1000.0f);
        QCOMPARE(m(2, 2), 0.0f);
        QCOMPARE(m(3, 3), 1000.0f);
        QCOMPARE(transformPoint(QVector3D(3, 4, 50), m), QVector3D(3, 4, 0));
    }

    // A ray that points away from the plane or runs along it gives back its own origin, so a
    // result equal to the origin can mean that there was no hit. The last row shows that the
    // triangle only defines the plane: (50, 50, 0) lies far outside its edges and is still the
    // answer.
    void intersectRayTrianglePlane_data()
    {
        QTest::addColumn<QVector3D>("origin");
        QTest::addColumn<QVector3D>("direction");
        QTest::addColumn<QVector3D>("hit");
        QTest::newRow("down") << QVector3D(0, 0, 5) << QVector3D(0, 0, -1) << QVector3D(0, 0, 0);
        QTest::newRow("behind") << QVector3D(0, 0, 5) << QVector3D(0, 0, 1) << QVector3D(0, 0, 5);
        QTest::newRow("parallel") << QVector3D(0, 0, 5) << QVector3D(1, 0, 0) << QVector3D(0, 0, 5);
        QTest::newRow("outside edges") << QVector3D(50, 50, 2) << QVector3D(0, 0, -1) << QVector3D(50, 50, 0);
    }
    void intersectRayTrianglePlane()
    {
        QFETCH(QVector3D, origin);
        QFETCH(QVector3D, direction);
        QFETCH(QVector3D, hit);
        QCOMPARE(::intersectRayTrianglePlane(QVector3D(-1, -1, 0), QVector3D(1, -1, 0), QVector3D(0, 1, 0), origin,
                                             direction),
                 hit);
    }

    // Takes a point to window coordinates and back with the same matrices and viewport, then
    // checks the failure flag and the element order of the exported matrix.
    void projectionRoundTripAndGlOrder()
    {
        QMatrix4x4 proj, view;
        proj.perspective(45, 4.0f / 3.0f, 1, 3000);
        view.lookAt(QVector3D(0, -300, 150), QVector3D(0, 0, 0), QVector3D(0, 0, 1));
        const QRect vp(0, 0, 800, 600);
        bool ok = false;
        const QVector3D w = projectToScreen(QVector3D(10, 20, 30), proj, view, vp, &ok);
        QVERIFY(ok);
        const QVector3D back = unprojectFromScreen(w, proj, view, vp, &ok);
        QVERIFY(ok);
        // The bound is loose because window depth is a float: with the near plane at 1 and the eye
        // about 335 units away, depth is already close to its far limit, and one float step there
        // moves the point by some thousandths of a unit.
        QVERIFY((back - QVector3D(10, 20, 30)).length() < 0.05f);
        // The plate centre looked at straight on projects to the viewport centre.
        const QVector3D c = projectToScreen(QVector3D(0, 0, 0), proj, view, vp);
        QVERIFY(std::fabs(c.x() - 400) < 0.01f && std::fabs(c.y() - 300) < 0.01f);
        QMatrix4x4 singular;
        // A matrix of zeros has no inverse. The flag is still true from the round trip above, so a
        // false can only come from this call.
        singular.fill(0);
        unprojectFromScreen(w, singular, view, vp, &ok);
        QVERIFY(!ok);

        QMatrix4x4 m;
        m.translate(7, 8, 9);
        // OpenGL order is column by column, which puts the translation in elements 12 to 14 and
        // the 1 of the last row in element 15.
        const auto d = matrixToGlDoubles(m);
        QCOMPARE(d[12], 7.0);
        QCOMPARE(d[13], 8.0);
        QCOMPARE(d[14], 9.0);
        QCOMPARE(d[15], 1.0);
    }

    void rayUnprojectsCursor()
    {
        QMatrix4x4 proj, view;
        proj.perspective(45, 1, 1, 3000);
        view.lookAt(QVector3D(0, 0, 100), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
        // The cursor sits in the middle of the 100 by 100 viewport, so the ray must run straight
        // along the view direction.
        const Ray r(50, 50, view, proj, QRect(0, 0, 100, 100));
        QVERIFY((r.direction - QVector3D(0, 0, -1)).length() < 1e-4f);
        // The ray starts on the near plane and not at the eye: 100 - 1 = 99.
        QVERIFY(std::fabs(r.origin.z() - 99) < 1e-3f);
        QCOMPARE(r.origin, r.nearPoint);
    }

    // Pins exact hash values, so a change to the mixing steps shows up here even when equal keys
    // still hash alike.
    void vertexHashReferenceValues()
    {
        QCOMPARE(VertexKeyHash::coordinateHash(0.0f), Q_UINT64_C(0x4d25767f9dce13f5));
        VertexKeyHash h;
        QCOMPARE(h(VertexKey{0, 0, 0}), Q_UINT64_C(0xf1fd21bf68b53de5));
        // 0.0f and -0.0f compare equal but differ in their bits. Equal keys must have equal
        // hashes, or a hash table would keep the same corner twice.
        QCOMPARE(h(VertexKey{-0.0f, 0, 0}), Q_UINT64_C(0xf1fd21bf68b53de5));
        QCOMPARE(h(VertexKey{1, 2, 3}), Q_UINT64_C(0xf00bf93f69c92e93));
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Key equality follows float comparison, so a key holding NaN does not match even its own
        // copy.
        QVERIFY(!(VertexKey{nan, 0, 0} == VertexKey{nan, 0, 0}));
    }

    // Each row gives the corner list, the number of vertices left after welding and three indices
    // per triangle. Vertices are numbered in the order they first appear: in the shared edge row
    // a, b, c get 0, 1, 2, then b and c are found again and d becomes 3, giving 1, 3, 2 for the
    // second triangle.
    void weldTriangleList_data()
    {
        QTest::addColumn<std::vector<QVector3D>>("corners");
        QTest::addColumn<int>("vertices");
        QTest::addColumn<std::vector<int>>("indices");
        const QVector3D a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), d(1, 1, 0);
        QTest::newRow("empty") << std::vector<QVector3D>{} << 0 << std::vector<int>{};
        QTest::newRow("shared edge") << std::vector<QVector3D>{a, b, c, b, d, c} << 4
                                     << std::vector<int>{0, 1, 2, 1, 3, 2};
        QTest::newRow("signed zero") << std::vector<QVector3D>{QVector3D(0, -0.0f, 0), a, b} << 2
                                     << std::vector<int>{0, 0, 1};
        // The next float above 1 is a different coordinate. Welding has no tolerance, so the two
        // corners stay apart and three vertices remain.
        const float next = std::nextafter(1.0f, 2.0f);
        QTest::newRow("last bit") << std::vector<QVector3D>{b, QVector3D(next, 0, 0), c} << 3
                                  << std::vector<int>{0, 1, 2};
        // Three equal corners weld to one vertex, but the triangle itself is kept as 0, 0, 0.
        QTest::newRow("degenerate") << std::vector<QVector3D>{d, d, d} << 1 << std::vector<int>{0, 0, 0};
        // The fourth corner completes no triangle, so it adds neither a vertex nor an index.
        QTest::newRow("trailing corner") << std::vector<QVector3D>{a, b, c, d} << 3 << std::vector<int>{0, 1, 2};
    }
    void weldTriangleList()
    {
        QFETCH(std::vector<QVector3D>, corners);
        QFETCH(int, vertices);
        QFETCH(std::vector<int>, indices);
        float *v = nullptr;
        std::int32_t *t = nullptr;
        // Both counts start at -1, so the empty row passes only if the call writes 0 to them.
        int n = -1, m = -1;
        ::weldTriangleList(corners, &v, &t, n, m);
        QCOMPARE(n, vertices);
        QCOMPARE(m, int(indices.size() / 3));
        // With an empty row this loop does not run, so the index array is not read at all when
        // there are no triangles.
        for (std::size_t i = 0; i < indices.size(); ++i)
            QCOMPARE(t[i], indices[i]);
        if (n > 0)
            QCOMPARE(QVector3D(v[0], v[1], v[2]), corners[0]);
        // The call hands both arrays to its caller, which frees them with delete[]. On a null
        // pointer that does nothing, so the empty row needs no special case.
        delete[] v;
        delete[] t;
    }

    // Counts positions and not triangles: the trailing corner row gives 4 here, where welding the
    // same four corners gives 3 vertices.
    void countDistinctVertices_data()
    {
        QTest::addColumn<std::vector<QVector3D>>("positions");
        QTest::addColumn<int>("distinct");
        const QVector3D a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), d(1, 1, 0);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("empty") << std::vector<QVector3D>{} << 0;
        QTest::newRow("shared edge") << std::vector<QVector3D>{a, b, c, b, d, c} << 4;
        QTest::newRow("signed zero") << std::vector<QVector3D>{QVector3D(0, -0.0f, 0), a, b} << 2;
        QTest::newRow("last bit") << std::vector<QVector3D>{b, QVector3D(std::nextafter(1.0f, 2.0f), 0, 0), b} << 2;
        QTest::newRow("trailing corner") << std::vector<QVector3D>{a, b, c, d} << 4;
        // A NaN coordinate equals nothing, not even itself: each counts.
        QTest::newRow("nan") << std::vector<QVector3D>{QVector3D(nan, 0, 0), QVector3D(nan, 0, 0), a} << 3;
        // Enough points that the table grows several times while counting,
        // each seen three times in an order far from sorted.
        std::vector<QVector3D> grid;
        // 7 and 13 share no factor with 300, so within a pass both coordinates run through all of
        // 0 to 299 in a shuffled order. The three passes therefore visit the same 300 * 300 =
        // 90000 points.
        for (int pass = 0; pass < 3; ++pass)
            for (int i = 0; i < 300; ++i)
                for (int j = 0; j < 300; ++j)
                    grid.emplace_back(float((i * 7 + pass * 11) % 300), float((j * 13 + pass) % 300), 0.5f);
        QTest::newRow("growing grid") << grid << 90000;
        // Enough corners that the count runs on several threads, with
        // repeats far apart, zeros of both signs and NaN corners among them.
        std::vector<QVector3D> large;
        // The seed is fixed, but the standard leaves the distribution's exact output to the
        // library, so the expected count is worked out below and not written as a number.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> pick(0, 99999);
        for (int i = 0; i < 600000; ++i) {
            const int p = pick(random);
            const float zero = (i % 2) ? 0.0f : -0.0f;
            // p splits into x = p % 317 and y = p / 317, so different p give different points
            // until every fifth p has its x replaced by zero. NaN goes to the corners whose index
            // is a multiple of 50000, which makes 12 of them.
            large.emplace_back(p % 5 == 0 ? zero : float(p % 317), float(p / 317), i % 50000 == 0 ? nan : 0.25f);
        }
        std::set<std::tuple<float, float, float>> reference;
        int nanCorners = 0;
        for (const QVector3D &p : large) {
            // NaN has no place in the ordering a std::set relies on, so these corners are counted
            // aside and added to the set's size in the row.
            if (std::isnan(p.z()))
                ++nanCorners;
            else
                reference.emplace(p.x() == 0 ? 0.0f : p.x(), p.y(), p.z());
        }
        QTest::newRow("large, several threads") << large << int(reference.size()) + nanCorners;
    }
    void countDistinctVertices()
    {
        QFETCH(std::vector<QVector3D>, positions);
        QFETCH(int, distinct);
        QCOMPARE(::countDistinctVertices(positions), distinct);
        // A spare block of the scratch's size (12 bytes a corner without NaN)
        // is used in place of a new one (the count writes it); one byte
        // short, it is left untouched.
        const std::size_t scratchBytes =
            std::size_t(std::count_if(positions.begin(), positions.end(),
                                      [](const QVector3D &p) { return !std::isnan(p.x() + p.y() + p.z()); }))
            * sizeof(QVector3D);
        constexpr std::uint32_t Pattern = 0xABABABABu;
        // One word more than the scratch needs: the last word is a guard that must keep the
        // pattern and so shows a write past the end. 72 bytes make 18 words plus the guard.
        std::vector<std::uint32_t> spare(scratchBytes / sizeof(std::uint32_t) + 1, Pattern);
        QCOMPARE(::countDistinctVertices(positions.data(), positions.size(), QVector3D(), spare.data(), scratchBytes),
                 distinct);
        // Fewer pattern words than the block holds, guard left out, means that the call wrote to
        // at least one of them.
        if (distinct > 0)
            QVERIFY(std::count(spare.begin(), spare.end() - 1, Pattern) < std::ptrdiff_t(spare.size() - 1));
        QCOMPARE(spare.back(), Pattern);
        // The first call has written to the block, so it must be refilled before untouched can be
        // told from used.
        std::fill(spare.begin(), spare.end(), Pattern);
        // The size is unsigned: for an empty list, 0 - 1 would wrap round to a huge block size.
        if (scratchBytes > 0) {
            QCOMPARE(::countDistinctVertices(positions.data(), positions.size(), QVector3D(), spare.data(),
                                             scratchBytes - 1),
                     distinct);
            QCOMPARE(std::count(spare.begin(), spare.end(), Pattern), std::ptrdiff_t(spare.size()));
        }
    }

    void boundsCornersAndCenter()
    {
        ShapeBounds b;
        // A fresh box has its minimum corner at -1 and yet no extent, so it is not the same as a
        // box measured as empty at the origin.
        QCOMPARE(b.minCorner(), QVector3D(-1, -1, -1));
        QCOMPARE(b.extent(), QVector3D());
        b.setMinMax(QVector3D(0, 0, 0), QVector3D(2, 4, 6));
        // The corner order goes round the box and is not a binary count of x, y and z: index 3 is
        // (2, 0, 0), where a count would give (0, 4, 6), and the maximum corner is index 6, not 7.
        const auto c = b.corners();
        QCOMPARE(c[0], QVector3D(0, 0, 0));
        QCOMPARE(c[1], QVector3D(0, 0, 6));
        QCOMPARE(c[3], QVector3D(2, 0, 0));
        QCOMPARE(c[5], QVector3D(0, 4, 6));
        QCOMPARE(c[6], QVector3D(2, 4, 6));
        QCOMPARE(b.center(), QVector3D(1, 2, 3));
        QCOMPARE(b.extent(), QVector3D(2, 4, 6));
    }

    // intersectTriangle is given a point and decides whether it lies within the edges, which count
    // as inside. The slanted edge is x + y = 10, so (5, 5, 0) is on it and (6, 6, 0) is beyond. An
    // accepted point is kept with its distance from rayOrigin.
    void triangleAndQuadHits()
    {
        const QVector3D a(0, 0, 0), b(10, 0, 0), c(0, 10, 0);
        Collision col;
        col.rayOrigin = QVector3D(0, 0, 10);
        QVERIFY(col.intersectTriangle(a, b, c, QVector3D(5, 5, 0)));  // on the edge
        QVERIFY(col.intersectTriangle(a, b, c, a));                    // corner
        QVERIFY(!col.intersectTriangle(a, b, c, QVector3D(6, 6, 0)));
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QVERIFY(!col.intersectTriangle(a, b, c, QVector3D(nan, 1, 0)));
        // Zero-area triangle accepts every point.
        QVERIFY(col.intersectTriangle(a, a, a, QVector3D(99, 99, 0)));
        // Nearest accepted point wins; distance 0 still reads as no hit.
        Collision near;
        near.rayOrigin = QVector3D(1, 1, 0);
        QVERIFY(near.intersectTriangle(a, b, c, QVector3D(1, 1, 0)));
        // A miss leaves 0 as well, as the quad cases below show, so callers have to go by the
        // returned bool and not by the distance.
        QCOMPARE(near.hitDistance, 0.0f);
        // Both triangles of a quad see a point on the shared diagonal.
        const QVector3D q0(0, 0, 0), q1(4, 0, 0), q2(4, 4, 0), q3(0, 4, 0);
        Collision quad;
        quad.rayOrigin = QVector3D(0, 0, 3);
        QVERIFY(quad.intersectQuad(q0, q1, q2, q3, QVector3D(2, 2, 0)));
        // From (0, 0, 3) to (2, 2, 0) the squared distance is 4 + 4 + 9 = 17.
        QVERIFY(std::fabs(quad.hitDistance - std::sqrt(17.0f)) < 1e-5f);
        // Each half alone takes the hit: a point only the first triangle
        // (q0, q1, q2) holds, then one only the second (q2, q3, q0) holds; a
        // point beside the quad is none.
        for (const QVector3D &p : {QVector3D(3, 1, 0), QVector3D(1, 3, 0)}) {
            // A new record per point, because both points lie sqrt(9 + 1 + 9) = sqrt(19) away and
            // the hit kept from one could hide the other.
            Collision half;
            half.rayOrigin = QVector3D(0, 0, 3);
            QVERIFY2(half.intersectQuad(q0, q1, q2, q3, p), qPrintable(QString::number(p.x())));
            QCOMPARE(half.hitPoint, p);
            QVERIFY(std::fabs(half.hitDistance - std::sqrt(19.0f)) < 1e-5f);
        }
        Collision beside;
        QVERIFY(!beside.intersectQuad(q0, q1, q2, q3, QVector3D(5, 1, 0)));
        QCOMPARE(beside.hitDistance, 0.0f);
    }

    // The corners are in the box's own coordinates and the ray is in world coordinates. The matrix
    // moves the box to x from 99 to 101, so the first ray hits only if the matrix is applied.
    void boxHitUnderMatrix()
    {
        Collision col;
        QMatrix4x4 m;
        m.translate(100, 0, 0);
        QVERIFY(col.intersectBox(QVector3D(-1, -1, -1), QVector3D(1, 1, 1), QVector3D(100, 0, 50),
                                 QVector3D(0, 0, -1), m));
        Collision miss;
        QVERIFY(!miss.intersectBox(QVector3D(-1, -1, -1), QVector3D(1, 1, 1), QVector3D(0, 5, 50),
                                   QVector3D(0, 0, -1), m));
    }

    // The inside row crosses no side of the rectangle and the crossing row has no end within it,
    // so neither a test of the sides nor a test of the end points would be enough alone.
    void lineIntersectsRect_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<bool>("hits");
        QTest::newRow("inside") << QLineF(1, 1, 2, 2) << true;
        QTest::newRow("one end out") << QLineF(5, 5, 20, 5) << true;
        QTest::newRow("crossing") << QLineF(-5, 5, 20, 5) << true;
        QTest::newRow("outside") << QLineF(-5, -5, 20, -5) << false;
    }
    void lineIntersectsRect()
    {
        QFETCH(QLineF, line);
        QFETCH(bool, hits);
        QCOMPARE(::lineIntersectsRect(QRectF(0, 0, 10, 10), line), hits);
    }

    // The edges (2, 0, 0) and (0, 2, 0) have the cross product (0, 0, 4), scaled to unit length.
    // Fewer than three points, or points on one line, give a zero vector and not NaN.
    void polygonNormal()
    {
        QCOMPARE(Polygon3D(QVector3D(0, 0, 0), QVector3D(2, 0, 0), QVector3D(0, 2, 0)).normal(), QVector3D(0, 0, 1));
        Polygon3D two;
        two.points = {QVector3D(0, 0, 0), QVector3D(1, 0, 0)};
        QCOMPARE(two.normal(), QVector3D());
        QCOMPARE(Polygon3D(QVector3D(), QVector3D(1, 1, 1), QVector3D(2, 2, 2)).normal(), QVector3D());
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc include that follows is
// required because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(GeometryTest)
#include "test_scene_geometry.moc"
