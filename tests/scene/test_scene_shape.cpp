// Scene object: transforms, sizes, bounds, drags, mesh data, copies, picks,
// and the group object.
#include "SceneFixtures.h"
#include "scene/FixedFunctionMatrix.h"
#include "scene/FuncsMaker.h"
#include "scene/GeometryFunctions.h"
#include "scene/GroupObject.h"
#include "scene/ObjectContainer.h"

#include <QtTest>
#include <cmath>

namespace {

// Compares by the length of the difference, so eps bounds the error of all three coordinates
// together.
bool near(const QVector3D &a, const QVector3D &b, float eps = 1e-3f)
{
    return (a - b).length() < eps;
}

// Compares the sixteen elements one by one with a fixed bound, for matrices that reach the same
// value by different steps.
bool near(const QMatrix4x4 &a, const QMatrix4x4 &b)
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.constData()[i] - b.constData()[i]) > 1e-5f)
            return false;
    return true;
}

}  // namespace

// Exercises one scene object, then the group object that holds others. A box made alone is owned
// by the test through a unique_ptr, while boxes given to an ObjectContainer are left to it and are
// not deleted here. Sizes are read from the bounding box, so a test that resizes or turns an
// object calls updateBoundingBox before it looks at them.
class ShapeTest : public QObject
{
    Q_OBJECT

private slots:
    void newObjectDefaults()
    {
        Shape first;
        Shape s;
        // Ids come from a running count, so two objects made one after the other differ by one.
        QCOMPARE(s.id(), first.id() + 1);
        QCOMPARE(s.shapeType(), 0);
        QVERIFY(s.isDissolved() && s.isVisible());
        QCOMPARE(s.color(), QColor(Qt::white));
        QCOMPARE(s.bounds().minCorner(), QVector3D(-1, -1, -1));
        QCOMPARE(s.sizeX(), 0.0);
        s.updateBoundingBox();  // no vertices
        // A box that was measured and found empty sits at the origin, unlike the box at -1 of an
        // object that was not measured yet.
        QCOMPARE(s.bounds().minCorner(), QVector3D());
        QCOMPARE(s.bounds().maxCorner(), QVector3D());
    }

    void sizesAndLimits()
    {
        std::unique_ptr<Shape> s(makeBox(QVector3D(800, 300, 900)));
        // A size of 0 means leave this axis alone, so the object keeps its 800.
        s->setSizeX(0);
        s->updateBoundingBox();
        QCOMPARE(s->sizeX(), 800.0);
        // Limits each axis by itself: 800 and 900 come down to 700, while 300 stays, so the
        // proportions can change.
        s->limitSize();
        s->updateBoundingBox();
        QVERIFY(std::fabs(s->sizeX() - 700) < 1e-3 && std::fabs(s->sizeY() - 300) < 1e-3
                && std::fabs(s->sizeZ() - 700) < 1e-3);
        // Only y is asked for. The zeros leave x at its limited 700.
        s->setSize(0, 50, 0);
        s->updateBoundingBox();
        QVERIFY(std::fabs(s->sizeY() - 50) < 1e-3 && std::fabs(s->sizeX() - 700) < 1e-3);
        s->setScale(2, 2, 2);
        // Takes away the sizing done earlier as well as the last scale, which leaves the identity.
        s->resetScale();
        QCOMPARE(s->bakedTransform(), QMatrix4x4());

        // A flat box cannot be sized: the request is refused.
        std::unique_ptr<Shape> flat(makeBox(QVector3D(10, 10, 0)));
        flat->setSizeZ(5);
        flat->updateBoundingBox();
        QCOMPARE(flat->sizeZ(), 0.0);
        // Scaling a depth of 0 to 5 would need the factor 5 / 0. Element (2, 2) is where such a
        // factor would show up as infinite.
        QVERIFY(std::isfinite(flat->bakedTransform()(2, 2)));
    }

    void rotationsAndReset()
    {
        std::unique_ptr<Shape> s(makeBox(QVector3D(20, 10, 4)));
        // Doubling x makes the box 40 by 10. The quarter turn then swaps the two extents to 10 by
        // 40, which holds only if the scale acts before the rotation.
        s->setScale(2, 1, 1);
        const QMatrix4x4 before = s->bakedTransform();
        s->rotateZ(90);
        s->updateBoundingBox();
        QVERIFY(std::fabs(s->sizeX() - 10) < 1e-3 && std::fabs(s->sizeY() - 40) < 1e-3);
        // Only the rotation goes, the scale of 2 stays, so the matrix must match the one saved
        // before the turn.
        s->resetRotation();
        QVERIFY(near(s->bakedTransform(), before));
        QCOMPARE(s->displayAngleZ(), 0.0f);
        s->rotateZ(30);
        s->rotateZ(30);
        // Turns add up from the 0 that the reset left: 30 + 30.
        QCOMPARE(s->displayAngleZ(), 60.0f);
    }

    void landAndCentre()
    {
        std::unique_ptr<Shape> s(makeBox(QVector3D(10, 10, 10), QVector3D(30, -40, 25)));
        // The box spans z from 20 to 30, so landing lowers it by 20.
        s->landOnPlate();
        s->updateBoundingBox();
        QVERIFY(std::fabs(s->bounds().minCorner().z()) < 1e-4f);
        s->centerOnPlate();
        // The bounds are read with no refresh in between, so centerOnPlate has to leave them up to
        // date.
        QVERIFY(std::fabs(s->bounds().center().x()) < 1e-4f && std::fabs(s->bounds().center().y()) < 1e-4f);
    }

    // The limits are exclusive: a target of exactly 600 in x or -400 in y is already refused.
    void dragLimits_data()
    {
        QTest::addColumn<float>("toX");
        QTest::addColumn<float>("toY");
        QTest::addColumn<bool>("moves");
        QTest::newRow("inside") << 100.0f << 50.0f << true;
        QTest::newRow("x at 600") << 600.0f << 0.0f << false;
        QTest::newRow("y at -400") << 0.0f << -400.0f << false;
    }
    void dragLimits()
    {
        QFETCH(float, toX);
        QFETCH(float, toY);
        QFETCH(bool, moves);
        std::unique_ptr<Shape> s(makeBox(QVector3D(10, 10, 10), QVector3D(0, 0, 5)));
        // The pick has to come first, because it records the grabbed point and the start position
        // that the drag is measured from.
        s->pick(downRay(0, 0));
        QVERIFY(s->isPicked());
        s->dragHorizontally(downRay(toX, toY));
        // Holds for the refused rows too: the object counts as being dragged even when its
        // position does not change.
        QVERIFY(s->isMoving());
        QCOMPARE(s->position(), moves ? QVector3D(toX, toY, 5) : QVector3D(0, 0, 5));
    }

    void verticalDragLimit()
    {
        std::unique_ptr<Shape> s(makeBox(QVector3D(10, 10, 10), QVector3D(0, 0, 5)));
        s->pick(downRay(0, 0));  // grabs the top face at z = 10
        Ray side;
        side.origin = QVector3D(0, -100, 200);
        side.direction = QVector3D(0, 1, 0);
        // The grabbed point is at z = 10 and the ray meets its vertical line at z = 200, a rise of
        // 190, so the position goes from 5 to 195.
        s->dragVertically(side);
        QCOMPARE(s->position(), QVector3D(0, 0, 195));
        // From the grab at 10 this is a rise of 595, which would put the position at exactly 600.
        // The refused move keeps the last accepted height and does not go back to the start.
        side.origin = QVector3D(0, -100, 605);
        s->dragVertically(side);
        QCOMPARE(s->position(), QVector3D(0, 0, 195));  // z = 600 is refused
    }

    void missStillRecordsDragStart()
    {
        std::unique_ptr<Shape> s(makeBox(QVector3D(10, 10, 10), QVector3D(7, 0, 5)));
        // The box covers x from 2 to 12, so this ray passes it by. The start position is still
        // needed, since an object can be moved along without being hit itself.
        s->pick(downRay(100, 100));
        QVERIFY(!s->isPicked());
        QCOMPARE(s->dragStartPosition(), QVector3D(7, 0, 5));
    }

    void pickDistanceIsNearestHit()
    {
        std::unique_ptr<Shape> s(makeBox(QVector3D(10, 10, 10), QVector3D(0, 0, 5)));
        QVERIFY(s->hitTest(downRay(1, 1, 100)));
        // The ray starts at z = 100 and passes through the top face at 10 and the bottom face at
        // 0. The nearer one counts: 100 - 10 = 90.
        QVERIFY(std::fabs(s->pickDistance() - 90) < 1e-3f);
        QVERIFY(near(s->pickPoint(), QVector3D(1, 1, 10)));
    }

    void rectanglePick()
    {
        std::unique_ptr<Shape> big(makeBox(QVector3D(200, 200, 2), QVector3D(0, 0, 1)));
        const Ray view = topView();
        big->pickByRect(QRectF(250, 50, 100, 100), view);  // covers the corner (100, 100)
        QVERIFY(big->isPicked());
        // Inside the projected box but away from every corner.
        big->pickByRect(QRectF(190, 190, 20, 20), view);
        // The pick looks for a projected corner inside the rectangle and not for an overlap of
        // areas. A call without a match also clears the pick left by the one before.
        QVERIFY(!big->isPicked());
        big->pickByRect(QRectF(350, 350, 20, 20), view);
        QVERIFY(!big->isPicked());
    }

    void copiesKeepIdAndOwnTheirMesh()
    {
        std::unique_ptr<CloneableShape> s(makeBox(QVector3D(2, 2, 2)));
        CloneableShape copy(*s);
        QCOMPARE(copy.id(), s->id());
        QVERIFY(copy.hasId(s->id()));
        // Gives the copy a mesh of its own. The original must still have its 12 triangles of 3
        // corners, 36 entries.
        copy.setVertices({QVector3D(1, 1, 1), QVector3D(2, 2, 2), QVector3D(3, 3, 3)});
        QCOMPARE(s->vertices().size(), std::size_t(36));
        QCOMPARE(copy.vertexCount(), 3);
        // vertexCount counts distinct positions, so the 36 corners of a box count as 8, while
        // faceCount gives the 12 triangles.
        QCOMPARE(s->vertexCount(), 8);
        QCOMPARE(s->faceCount(), 12);
    }

    // Swapping two corners of a triangle undoes itself when repeated, so the second flip must
    // restore the exact list. A flip marks vertices and normals as changed, because both now
    // differ from what was handed on before.
    void flipWindingTwice()
    {
        std::unique_ptr<Shape> s(makeBox(QVector3D(2, 4, 6)));
        const auto before = s->vertices();
        s->flipWinding();
        QVERIFY(s->vertices() != before);
        QVERIFY(s->verticesDirty() && s->normalsDirty());
        s->flipWinding();
        QCOMPARE(s->vertices(), before);
    }

    void colourAndModelData()
    {
        ModelVUR3D m;
        m.setVertices({QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0)});
        m.setColor(Qt::blue);
        m.setName("part");
        m.setObjectIndex(4);
        Shape s;
        // The object takes over colour, name and object index along with the geometry, so none of
        // them is set on it directly.
        s.setModelData(m);
        QCOMPARE(s.color(), QColor(Qt::blue));
        QCOMPARE(s.name(), QString("part"));
        QCOMPARE(s.objectIndex(), 4);
        QCOMPARE(s.faceCount(), 1);
        s.setColor(Qt::red);
        // Recolouring the object afterwards gives one colour for each of the three corners.
        QCOMPARE(s.vertexColors().size(), std::size_t(3));
        QCOMPARE(s.vertexColors()[0], QVector4D(1, 0, 0, 1));
    }

    void factoryCentresTheMesh()
    {
        ModelVUR3D m;
        m.setVertices({QVector3D(10, 20, 0), QVector3D(30, 40, 10), QVector3D(10, 40, 0)});
        m.setColor(Qt::green);
        m.setName("file name");
        std::unique_ptr<Shape> s(FuncsMaker::createShape(m));
        QCOMPARE(s->shapeType(), int(Shape::Model));
        // The mesh spans (10, 20, 0) to (30, 40, 10). Its centre (20, 30, 5) becomes the position
        // and is subtracted from the corners, so (10, 20, 0) turns into (-10, -10, -5) and the
        // object stays in the same place in the world, as the bounds below confirm.
        QCOMPARE(s->position(), QVector3D(20, 30, 5));
        QCOMPARE(s->vertices()[0], QVector3D(-10, -10, -5));
        QCOMPARE(s->vertices()[1], QVector3D(10, 10, 5));
        QCOMPARE(std::fabs(s->localMax().z()), 5.0f);
        // The mesh has one colour and no list, so none is made and the object answers with the
        // single colour.
        QVERIFY(s->vertexColors().empty());
        QCOMPARE(s->color(), QColor(Qt::green));
        QCOMPARE(s->bounds().minCorner(), QVector3D(10, 20, 0));

        ModelVUR3D ind;
        ind.setIndexedMode(1);
        ind.setFaceMode(true);
        // The elements of a braced list are evaluated from left to right, so the three vertices
        // are added in the order in which the face names them.
        for (int f = 0; f < 2; ++f)
            ind.addFace({ind.addVertex(QVector3D(float(f), 0, 0)), ind.addVertex(QVector3D(0, 1, 0)),
                         ind.addVertex(QVector3D(0, 0, 1))});
        std::unique_ptr<Shape> si(FuncsMaker::createShape(ind));
        // The object hands out corners and not indices: two faces of three.
        QCOMPARE(si->vertices().size(), std::size_t(6));
    }

    void sharedToolOwnership()
    {
        // Copies share the tool; it lives while any of them refers to it.
        auto s = std::make_unique<Shape>();
        std::weak_ptr<LampShade> watch;
        {
            // The pointer holds a Probe under another type. The deleter casts it back, so that the
            // delete matches the new, and nothing here reads through the pointer.
            struct Probe {};
            s->lampShade = std::shared_ptr<LampShade>(reinterpret_cast<LampShade *>(new Probe),
                                                      [](LampShade *p) { delete reinterpret_cast<Probe *>(p); });
            // The weak pointer watches without owning, so expired turns true exactly when the last
            // copy lets go of the tool.
            watch = s->lampShade;
        }
        auto copy = std::make_unique<Shape>(*s);
        // The copy still refers to the tool, so it has to outlive the object it was first given
        // to.
        s.reset();
        QVERIFY(!watch.expired());
        copy.reset();
        QVERIFY(watch.expired());
    }

    // ---- smart landing

    void landingFaceOfABox_data()
    {
        QTest::addColumn<QVector3D>("origin");
        QTest::addColumn<QVector3D>("direction");
        QTest::addColumn<QQuaternion>("rotation");
        QTest::addColumn<float>("hitZ");
        QTest::addColumn<bool>("withPointFacet");
        // The landing rotation turns the face that was hit downwards: half a turn about x for the
        // top face, none for the bottom face, which already points down. The box is 10 high around
        // z = 20, so the hits lie at 25 and 15.
        for (bool point : {false, true}) {
            const char *suffix = point ? " beside a facet without area" : "";
            QTest::addRow("top face%s", suffix) << QVector3D(1, -2, 500) << QVector3D(0, 0, -1)
                                                << QQuaternion::fromAxisAndAngle(1, 0, 0, 180) << 25.0f << point;
            QTest::addRow("bottom face%s", suffix)
                << QVector3D(1, -2, -500) << QVector3D(0, 0, 1) << QQuaternion() << 15.0f << point;
        }
    }

    void landingFaceOfABox()
    {
        QFETCH(QVector3D, origin);
        QFETCH(QVector3D, direction);
        QFETCH(QQuaternion, rotation);
        QFETCH(float, hitZ);
        QFETCH(bool, withPointFacet);
        std::unique_ptr<Shape> box(makeBox({10, 10, 10}, {0, 0, 20}));
        // Collision's triangle test accepts every point for a triangle without area, so a facet
        // like this at the head of the list could claim the ray if it were not passed over.
        if (withPointFacet) {
            // Three equal corners, first in the list: never the face landed.
            std::vector<QVector3D> corners(3, QVector3D(1, 1, 1));
            const std::vector<QVector3D> boxCorners = box->vertices();
            corners.insert(corners.end(), boxCorners.begin(), boxCorners.end());
            box->setVertices(corners);
        }
        QVERIFY(box->pickLandingFace(origin, direction));
        // qFuzzyCompare works relative to the size of its operands and is of no use near 0. Adding
        // 1 to each component moves zeros, and the tiny rest that half a turn can leave in w, up
        // to where the comparison works.
        QVERIFY(qFuzzyCompare(box->landingRotation.toVector4D() + QVector4D(1, 1, 1, 1),
                              rotation.toVector4D() + QVector4D(1, 1, 1, 1)));
        QVERIFY(std::fabs(box->landingPoint.z() - hitZ) < 1e-3f);
        // A miss keeps what the last hit found.
        QVERIFY(!box->pickLandingFace(QVector3D(100, 100, 500), QVector3D(0, 0, -1)));
        QVERIFY(qFuzzyCompare(box->landingRotation.toVector4D() + QVector4D(1, 1, 1, 1),
                              rotation.toVector4D() + QVector4D(1, 1, 1, 1)));
    }

    // The same triangle is stored twice, so both hits are equally far away, and only the stored
    // normals tell which one was taken. A later triangle has to be strictly nearer to replace an
    // earlier one.
    void landingTieKeepsTheEarlierTriangle()
    {
        Shape s;
        const std::vector<QVector3D> tri = {{-5, -5, 0}, {5, -5, 0}, {0, 5, 0}};
        std::vector<QVector3D> corners = tri;
        corners.insert(corners.end(), tri.begin(), tri.end());
        s.setVertices(corners);
        std::vector<QVector3D> normals(3, QVector3D(0, 0, 1));
        normals.insert(normals.end(), 3, QVector3D(0, 1, 0));
        s.setNormals(normals);
        QVERIFY(s.pickLandingFace(QVector3D(0, 0, 50), QVector3D(0, 0, -1)));
        QCOMPARE(s.landingNormal, QVector3D(0, 0, 1));
    }

    void landingStepsRevertExactly()
    {
        std::unique_ptr<Shape> box(makeBox({10, 20, 30}, {5, 5, 15}));
        box->rotateZ(30);
        // The displayed angles are set apart from the real turn of 30 about z, so the test can
        // tell whether both are restored.
        box->setDisplayAngles(10, 20, 30);
        box->updateBoundingBox();
        const std::vector<QVector3D> before = box->worldVertices();
        const QMatrix4x4 recordBefore = box->rotationRecord();

        // Reverting before any step changes nothing.
        box->revertSmartLanding();
        QCOMPARE(box->displayAngleX(), 10.0f);

        const QVector3D rays[3] = {{0.3f, 0.2f, 1}, {1, 0.1f, -0.2f}, {-0.1f, 1, 0.3f}};
        int steps = 0;
        for (const QVector3D &d : rays) {
            const QVector3D centre = box->bounds().center();
            // Starting 200 units before the centre and aiming through it, the ray begins outside
            // the box, whose diagonal is about 37, and has to hit it. A step uses the face from
            // the pick just made, so it is applied only after a hit.
            if (box->pickLandingFace(centre - 200 * d.normalized(), d)) {
                box->applySmartLandingStep();
                ++steps;
                float lowest = 1e9f;
                for (const QVector3D &v : box->worldVertices())
                    lowest = std::min(lowest, v.z());
                QVERIFY2(std::fabs(lowest) < 1e-3f, qPrintable(QString::number(lowest)));
                // The next pass takes its centre from the bounds, which the step has changed.
                box->updateBoundingBox();
            }
        }
        QCOMPARE(steps, 3);
        // One undo entry is kept for each step, in the order applied.
        QCOMPARE(box->landingUndo.size(), 3);
        // A step clears the displayed angles, so the object reads as not turned until the revert
        // brings 10, 20 and 30 back.
        QCOMPARE(box->displayAngleX(), 0.0f);
        // One call takes back all three steps and not just the last.
        box->revertSmartLanding();
        QCOMPARE(box->displayAngleX(), 10.0f);
        QCOMPARE(box->displayAngleY(), 20.0f);
        QCOMPARE(box->displayAngleZ(), 30.0f);
        QVERIFY(!box->smartLandingApplied);
        const std::vector<QVector3D> after = box->worldVertices();
        QCOMPARE(after.size(), before.size());
        // Same orientation: the same edge vectors (the object is landed again).
        for (std::size_t i = 1; i < after.size(); ++i)
            QVERIFY2(((after[i] - after[0]) - (before[i] - before[0])).length() < 1e-3f, qPrintable(QString::number(i)));
        for (int i = 0; i < 16; ++i)
            QVERIFY(std::fabs(box->rotationRecord().constData()[i] - recordBefore.constData()[i]) < 1e-4f);
    }

    // ---- groups

    void temporaryGroupPassesEditsOn()
    {
        ObjectContainer c;
        Shape *a = makeBox(QVector3D(10, 10, 10), QVector3D(-20, 0, 5));
        Shape *b = makeBox(QVector3D(20, 20, 20), QVector3D(20, 0, 10));
        c.addObjects({a, b});
        c.selectAllVisible();
        // The container hands out a plain Shape pointer, and the cast confirms that it really is a
        // group. The group stays with the container.
        auto *g = dynamic_cast<GroupObject *>(c.temporaryGroup());
        QVERIFY(g);
        // Both members move by the same 10 and keep their distance of 40, so the edit is applied
        // as a shift and not as a common position.
        g->setPositionX(10);
        QCOMPARE(a->position().x(), -10.0f);
        QCOMPARE(b->position().x(), 30.0f);
        // A single axis is set on each member by itself: a grows by 4 and b by 2, and both end at
        // 40.
        g->setSizeX(40);
        g->updateBoundingBox();
        QVERIFY(std::fabs(a->sizeX() - 40) < 1e-3 && std::fabs(b->sizeX() - 40) < 1e-3);
        // Here the factor is shared: a goes from 10 to 80 in y, and the same factor of 8 takes b
        // from 20 to 160.
        g->setSize(80, 80, 80);  // first member becomes 80, the other scales alike
        g->updateBoundingBox();
        QVERIFY(std::fabs(a->sizeY() - 80) < 1e-3 && std::fabs(b->sizeY() - 160) < 1e-3);
        // With one member lifted well above the other, landing the group as one block would leave
        // it in the air. Both must touch the plate.
        a->setPositionZ(100);
        g->landOnPlate();
        QVERIFY(std::fabs(a->bounds().minCorner().z()) < 1e-3f);
        QVERIFY(std::fabs(b->bounds().minCorner().z()) < 1e-3f);
    }

    void userGroupDissolvesInPlace()
    {
        ObjectContainer c;
        Shape *a = makeBox(QVector3D(10, 10, 10), QVector3D(-20, 0, 5));
        Shape *b = makeBox(QVector3D(10, 10, 10), QVector3D(20, 0, 5));
        c.addObjects({a, b});
        c.selectAllVisible();
        c.groupSelectedObjects();
        // Grouping leaves the new group selected, so it is the first entry of the selection.
        Shape *g = c.selectedObjects().front();
        QVERIFY(g->isUserGroup());
        g->setPositionX(15);
        g->rotateZ(90);
        g->updateBoundingBox();
        // While grouped, a member's matrix is relative to the group, so its place in the world is
        // the group's matrix times its own. The expected corners are taken now, because ungrouping
        // removes the group.
        const QMatrix4x4 combined = g->modelMatrix() * a->modelMatrix();
        std::vector<QVector3D> expect;
        for (const QVector3D &v : a->vertices())
            expect.push_back(combined.map(v));
        // Each member has to take over the combined matrix, or it would jump back to where its own
        // matrix alone puts it.
        c.ungroupSelectedObjects();
        QCOMPARE(c.objects().size(), std::size_t(2));
        QVERIFY(a->isSelected() && b->isSelected());
        const auto after = a->worldVertices();
        for (std::size_t i = 0; i < after.size(); ++i)
            QVERIFY(near(after[i], expect[i]));
        // The fourth column of the matrix is its translation, which becomes the member's position.
        QVERIFY(near(a->position(), combined.column(3).toVector3D()));
    }

    void groupQueriesAndClone()
    {
        ObjectContainer c;
        Shape *a = makeBox(QVector3D(2, 2, 2));
        Shape *b = makeBox(QVector3D(2, 2, 2), QVector3D(10, 0, 0));
        Shape *d = makeBox(QVector3D(2, 2, 2), QVector3D(20, 0, 0));
        a->setXrayMode(true);
        b->setXrayMode(true);
        c.addObjects({a, b, d});
        a->setSelected(true);
        b->setSelected(true);
        c.groupTemporarySelectedObjects();
        Shape *inner = c.temporaryGroup();
        // The group reports the mode only when all its members have it: a and b do, and adding d,
        // which does not, turns the answer to false.
        QVERIFY(inner->isXrayMode());
        // Turns the temporary group into a lasting one, which stays selected. Selecting d as well
        // then puts both into a second, outer group.
        c.groupSelectedObjects();
        d->setSelected(true);
        c.groupTemporarySelectedObjects();
        QVERIFY(!c.temporaryGroup()->isXrayMode());
        c.groupSelectedObjects();
        Shape *outer = c.selectedObjects().front();
        QVERIFY(outer->hasId(a->id()));  // two groups deep
        // Leaves are counted through the inner group: a, b and d, where the outer group itself has
        // just two members.
        QCOMPARE(outer->leafShapes().size(), std::size_t(3));

        std::unique_ptr<Shape> copy(outer->clone());
        auto *gc = dynamic_cast<GroupObject *>(copy.get());
        QVERIFY(gc);
        QCOMPARE(gc->members().size(), std::size_t(2));
        // Members of the clone must be new objects. Sharing them would have the clone and the
        // original group both delete the same ones.
        for (Shape *m : gc->members())
            QVERIFY(m != inner && m != d);
    }

    void deletingGroupDeletesMembers()
    {
        // The counter is static and shared by all watched shapes of the run, so it is set to 0
        // before any is made here.
        WatchedShape::alive = 0;
        auto *c = new ObjectContainer;
        c->addObjects({makeBox<WatchedShape>(QVector3D(1, 1, 1)), makeBox<WatchedShape>(QVector3D(1, 1, 1))});
        c->selectAllVisible();
        c->groupSelectedObjects();
        // Taking the selection hands the group over to the caller. The container must then neither
        // delete the group nor its members, which stay with the group.
        Shape *g = c->takeSelectedObjects().front();
        delete c;
        QCOMPARE(WatchedShape::alive, 2);  // taken out of the container, the group keeps them
        delete g;
        QCOMPARE(WatchedShape::alive, 0);
    }

    void groupDrawsMembersThroughItsMatrix()
    {
        QStringList log;
        std::array<double, 16> pushed{};
        // The handlers note the order of calls and keep the pushed matrix, so the drawing can be
        // followed without an OpenGL context.
        FixedFunctionMatrix::install(
            [&](const std::array<double, 16> &m) {
                pushed = m;
                log.append(QStringLiteral("push"));
            },
            [&] { log.append(QStringLiteral("pop")); });
        WatchedShape::log = &log;
        ObjectContainer c;
        auto *a = makeBox<WatchedShape>(QVector3D(1, 1, 1));
        auto *b = makeBox<WatchedShape>(QVector3D(1, 1, 1), QVector3D(5, 0, 0));
        auto *hidden = makeBox<WatchedShape>(QVector3D(1, 1, 1), QVector3D(9, 0, 0));
        hidden->setXrayMode(true);
        c.addObjects({a, b, hidden});
        c.selectAllVisible();
        c.groupSelectedObjects();
        Shape *g = c.selectedObjects().front();
        g->setPosition(g->position() + QVector3D(10, 0, 0));
        g->drawFixedFunction();
        // The log pointer and both handlers refer to local variables, so they are withdrawn before
        // the checks, where a failing QCOMPARE would leave the function early and let them dangle.
        WatchedShape::log = nullptr;
        FixedFunctionMatrix::install(nullptr, nullptr);

        // One push before the first member and one pop after the last. The member in X-ray mode is
        // left out of this pass, so its id does not appear.
        QCOMPARE(log, QStringList({"push", QStringLiteral("draw %1").arg(a->id()),
                                   QStringLiteral("draw %1").arg(b->id()), "pop"}));
        QCOMPARE(pushed, g->modelMatrixGl());
        QVERIFY(std::fabs(pushed[12]) > 1);  // the group's translation is in it
    }

    // Normals, the box under the model matrix and the centring of meshes
    // large enough to be split among threads: the values are the ones a
    // plain pass over every corner gives, whatever the chunk boundaries.
    void largeMeshPassesMatchOnePass_data()
    {
        QTest::addColumn<int>("triangles");
        QTest::newRow("small, one thread") << 1000;
        // 21846 triangles have 65538 corners, just above 65536. In the next row 100003 is prime,
        // so the triangles cannot be shared out evenly.
        QTest::newRow("just past the split") << 21846;
        QTest::newRow("uneven chunks") << 100003;
        QTest::newRow("large") << 400000;
    }

    void largeMeshPassesMatchOnePass()
    {
        QFETCH(int, triangles);
        std::vector<QVector3D> corners;
        corners.reserve(std::size_t(3 * triangles));
        quint32 seed = 12345;
        auto next = [&seed] {
            // Unsigned arithmetic wraps round, which the generator counts on. The top 24 bits fit
            // a float exactly and are scaled to the range from -100 to 100.
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1 << 24) * 200.0f - 100.0f;
        };
        // The order in which the three arguments are evaluated is up to the compiler, but the
        // expected values are all worked out from the stored corners, so it has no effect on the
        // result.
        for (int i = 0; i < 3 * triangles; ++i)
            corners.emplace_back(next(), next(), next());
        // Extremes at the first, last and a middle corner, where a chunk
        // boundary or the joining of chunk boxes would lose them.
        corners.front().setX(-500);
        corners.back().setY(700);
        corners[corners.size() / 2 + 1].setZ(-900);

        ModelVUR3D mesh;
        mesh.setVertices(corners);
        mesh.recomputeNormals();
        const std::vector<QVector3D> normals = mesh.normals();
        QCOMPARE(normals.size(), corners.size());
        for (std::size_t t = 0; t < corners.size(); t += 3) {
            // The comparison below is exact, so the expected normal has to come from the same
            // arithmetic and not merely from an equivalent formula.
            const QVector3D n = QVector3D::normal(corners[t], corners[t + 1], corners[t + 2]).normalized();
            for (std::size_t k = 0; k < 3; ++k)
                if (normals[t + k] != n)
                    QFAIL(qPrintable(QStringLiteral("normal of corner %1").arg(t + k)));
        }

        QVector3D lo = corners.front(), hi = corners.front();
        for (const QVector3D &p : corners)
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], p[a]);
                hi[a] = std::max(hi[a], p[a]);
            }
        QVector3D mn, mx;
        QCOMPARE(boxCentre(corners, mn, mx), (lo + hi) * 0.5f);
        QCOMPARE(mn, lo);
        QCOMPARE(mx, hi);
        // The corners are shifted by the centre just checked, and the loop demands exact equality,
        // so each one must be moved once and by the same value.
        mesh.centerVertices();
        const std::vector<QVector3D> &centred = mesh.flatVertices();
        const QVector3D centre = (lo + hi) * 0.5f;
        for (std::size_t i = 0; i < corners.size(); ++i)
            if (centred[i] != corners[i] - centre)
                QFAIL(qPrintable(QStringLiteral("centred corner %1").arg(i)));

        Shape shape;
        shape.setVertices(corners);
        shape.setPosition(QVector3D(3, -4, 5));
        shape.setScaleFactors(QVector3D(1.5f, 0.5f, 2));
        shape.setAngleZ(30);
        const QMatrix4x4 m = shape.modelMatrix();
        // The expected box is that of the transformed corners. Transforming the eight corners of
        // the untransformed box would give a larger one, because of the turn of 30 degrees.
        QVector3D tlo = transformPoint(corners.front(), m), thi = tlo;
        for (const QVector3D &p : corners) {
            const QVector3D q = transformPoint(p, m);
            for (int a = 0; a < 3; ++a) {
                tlo[a] = std::min(tlo[a], q[a]);
                thi[a] = std::max(thi[a], q[a]);
            }
        }
        shape.updateBoundingBox();
        QCOMPARE(shape.bounds().minCorner(), tlo);
        QCOMPARE(shape.bounds().maxCorner(), thi);
    }

    // A large mesh's box is kept between asks, but never outlives a change
    // of its corners (in place, by a copy into the same buffer, by new
    // corners) or of the object's matrix.
    void keptBoxFollowsEveryChange()
    {
        std::vector<QVector3D> corners;
        for (int i = 0; i < 90000; ++i)
            corners.emplace_back(float(i % 300), float(i / 300), float(i % 7));
        // Works the box out from every corner on each call and keeps nothing, so it can serve as
        // the measure for the kept one.
        auto freshBox = [](const Shape &s, QVector3D &lo, QVector3D &hi) {
            const QMatrix4x4 m = s.modelMatrix();
            const std::vector<QVector3D> v = s.modelData().flatVertices();
            lo = hi = transformPoint(v.front(), m);
            for (const QVector3D &p : v) {
                const QVector3D q = transformPoint(p, m);
                for (int a = 0; a < 3; ++a) {
                    lo[a] = std::min(lo[a], q[a]);
                    hi[a] = std::max(hi[a], q[a]);
                }
            }
        };
        Shape shape;
        shape.setVertices(corners);
        auto check = [&](const char *step) {
            QVector3D lo, hi, mn, mx;
            freshBox(shape, lo, hi);
            // The first request after a change has to notice it, and the second may be answered
            // from what was kept. QFAIL leaves only this lambda, so later steps still run after a
            // failure.
            shape.transformedBounds(QMatrix4x4(), mn, mx);
            if (mn != lo || mx != hi)
                QFAIL(step);
            shape.transformedBounds(QMatrix4x4(), mn, mx);  // asked again, unchanged
            if (mn != lo || mx != hi)
                QFAIL(step);
        };
        check("first ask");
        shape.setPosition(QVector3D(5, 6, 7));
        check("moved");
        QMatrix4x4 stretch;
        stretch.scale(2, 3, 4);
        // The change goes through the mesh reference and not through a setter of the object, so
        // the object is not told about it and must find out when it is asked.
        shape.modelDataRef().applyMatrix(stretch);
        check("corners changed in place");
        ModelVUR3D other;
        std::vector<QVector3D> shifted = corners;
        for (QVector3D &p : shifted)
            p += QVector3D(-50, 0, 9);
        other.setVertices(shifted);
        // A vector assigned from one of equal length reuses its memory, so address and corner
        // count both stay the same while the contents change. The comparison of addresses confirms
        // that this is the case being tested, in which a kept box cannot be judged by pointer and
        // size.
        const void *buffer = shape.modelDataRef().flatVertices().data();
        shape.modelDataRef() = other;
        QCOMPARE(static_cast<const void *>(shape.modelDataRef().flatVertices().data()), buffer);
        check("copied into the same buffer");
        shape.centerOnMesh();
        check("centred");
        // The copy begins with the same mesh and is then moved. Its box must follow its own
        // matrix, and asking for it must not disturb the box of the original, which the last check
        // asks for again.
        Shape copy(shape);
        copy.setPosition(QVector3D(-1, -2, -3));
        QVector3D lo, hi, mn, mx;
        freshBox(copy, lo, hi);
        copy.transformedBounds(QMatrix4x4(), mn, mx);
        QCOMPARE(mn, lo);
        QCOMPARE(mx, hi);
        check("after a copy moved");
    }
};

QTEST_GUILESS_MAIN(ShapeTest)
#include "test_scene_shape.moc"
