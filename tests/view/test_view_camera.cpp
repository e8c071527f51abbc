// Orbit camera, ray and plane, and the build-volume geometry: the numbers the
// view draws and picks with, checked without a GL context.

#include "scene/Polygon3D.h"
#include "view/OrbitCamera.h"
#include "view/PlateGeometry.h"
#include "view/RayPlane.h"

#include <QTest>
#include <cmath>

namespace {

bool near(const QVector3D &a, const QVector3D &b, float tolerance = 0.01f)
{
    return (a - b).length() <= tolerance;
}

} // namespace

class TestViewCamera : public QObject
{
    Q_OBJECT

private slots:
    void freshCameraLooksFromTheFront();
    void rotationWrapsAndClamps_data();
    void rotationWrapsAndClamps();
    void zoomStaysWithinItsBounds();
    void panScalesWithDepth();
    void viewpointCopiesBetweenCameras();
    void rayPlaneIntersection();
    void polygonNormal();
    void gridLineCounts();
    void exceededFacesFollowTheZoneLayout();
    void cleaningWallsPlacement();
    void nozzleClipPlaneAndSyncZones();
};

void TestViewCamera::freshCameraLooksFromTheFront()
{
    OrbitCamera camera;
    QCOMPARE(camera.target, QVector3D(0, 0, 50));
    QCOMPARE(camera.distance, 350.0);
    QCOMPARE(camera.azimuth, -M_PI / 2);
    QCOMPARE(camera.polarAngle, 1.2566370614359172);
    QCOMPARE(camera.fieldOfView, 0.2617993877991494);
    QVERIFY2(near(camera.eyePosition(), QVector3D(0, -332.87f, 158.16f)), "eye of a fresh camera");
    QVERIFY(near(camera.viewDirection(), (camera.target - camera.eyePosition()).normalized(), 1e-5f));

    camera.target = QVector3D(0, 0, 0);  // what the view does when GL is set up
    QVERIFY(near(camera.eyePosition(), QVector3D(0, -332.87f, 108.16f)));
}

void TestViewCamera::rotationWrapsAndClamps_data()
{
    QTest::addColumn<double>("startAzimuth");
    QTest::addColumn<double>("startPolar");
    QTest::addColumn<double>("dAzimuth");
    QTest::addColumn<double>("dPolar");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("polar");
    QTest::newRow("azimuth past pi wraps") << 3.0 << 1.0 << 0.5 << 0.0 << 3.5 - 2 * M_PI << 1.0;
    QTest::newRow("azimuth past -pi wraps") << -3.0 << 1.0 << -0.5 << 0.0 << -3.5 + 2 * M_PI << 1.0;
    QTest::newRow("over the top") << 0.0 << 0.2 << 0.0 << 0.5 << 0.0 << 1e-5;
    QTest::newRow("under the plate") << 0.0 << 3.0 << 0.0 << -0.5 << 0.0 << 3.141582653589793;
    QTest::newRow("exactly zero stays") << 0.0 << 0.5 << 0.0 << 0.5 << 0.0 << 0.0;
}

void TestViewCamera::rotationWrapsAndClamps()
{
    QFETCH(double, startAzimuth);
    QFETCH(double, startPolar);
    QFETCH(double, dAzimuth);
    QFETCH(double, dPolar);
    OrbitCamera camera;
    camera.azimuth = startAzimuth;
    camera.polarAngle = startPolar;
    camera.beginDrag();
    camera.rotateFromDrag(dAzimuth, dPolar);
    QFETCH(double, azimuth);
    QFETCH(double, polar);
    QVERIFY2(std::fabs(camera.azimuth - azimuth) < 1e-9, qPrintable(QString::number(camera.azimuth)));
    QVERIFY2(std::fabs(camera.polarAngle - polar) < 1e-12, qPrintable(QString::number(camera.polarAngle, 'g', 17)));
}

void TestViewCamera::zoomStaysWithinItsBounds()
{
    OrbitCamera camera;
    camera.distance = 12;
    camera.fieldOfView = 1.0;
    camera.beginDrag();
    camera.zoomFromDrag(0.5);
    QCOMPARE(camera.distance, camera.minDistance);
    QCOMPARE(camera.fieldOfView, M_PI / 12);

    camera.distance = 1500;
    camera.beginDrag();
    camera.zoomFromDrag(1.1);
    QCOMPARE(camera.distance, 1575.0);

    // One wheel step in, then one out, returns to the start.
    camera.reset();
    camera.beginDrag();
    camera.zoomFromDrag(1 / 1.1);
    camera.beginDrag();
    camera.zoomFromDrag(1.1);
    QVERIFY(std::fabs(camera.distance - 350) < 1e-9);
}

void TestViewCamera::panScalesWithDepth()
{
    OrbitCamera a;
    a.beginDrag();
    a.panFromDrag(0.1, 0, -1);  // negative depth: the current distance
    const double s = std::tan(M_PI / 12) * 350;
    // From the front, screen right is +X.
    QVERIFY2(near(a.target, QVector3D(float(2 * s * 0.1), 0, 50), 1e-3f), "pan right by the current distance");

    OrbitCamera b;
    b.beginDrag();
    b.panFromDrag(0, 0.5, 0.2);  // a tiny depth counts as 1
    const double s1 = std::tan(M_PI / 12);
    QVERIFY(b.target.z() < 50);  // positive dy moves the target down
    QVERIFY(std::fabs((b.target - QVector3D(0, 0, 50)).length() - 2 * s1 * 0.5) < 1e-4);
}

void TestViewCamera::viewpointCopiesBetweenCameras()
{
    OrbitCamera preview;
    preview.setTargets(QVector3D(1, 2, 3), QVector3D(4, 5, 6));
    preview.setState(1, 200, 0.3, 0.7, 0.2, 90);
    OrbitCamera view;
    QVector3D t, h;
    preview.getTargets(t, h);
    view.setTargets(t, h);
    double v[6];
    preview.getState(v[0], v[1], v[2], v[3], v[4], v[5]);
    view.setState(v[0], v[1], v[2], v[3], v[4], v[5]);
    QCOMPARE(view.eyePosition(), preview.eyePosition());
    QCOMPARE(view.homeTarget, QVector3D(4, 5, 6));
    QCOMPARE(view.minDistance, 1.0);
}

void TestViewCamera::rayPlaneIntersection()
{
    const Plane plate(QVector3D(0, 0, 0), QVector3D(0, 0, 1));
    QVector3D hit;
    QVERIFY(intersectRayPlane(plate, Ray3D(QVector3D(1, 2, 10), QVector3D(1, 2, 5), false), hit));
    QCOMPARE(hit, QVector3D(1, 2, 0));
    // A plane behind the origin still counts.
    QVERIFY(intersectRayPlane(plate, Ray3D(QVector3D(0, 0, 10), QVector3D(0, 0, 1), true), hit));
    QCOMPARE(hit, QVector3D(0, 0, 0));
    hit = QVector3D(9, 9, 9);
    QVERIFY(!intersectRayPlane(plate, Ray3D(QVector3D(0, 0, 10), QVector3D(1, 0, 0), true), hit));
    QCOMPARE(hit, QVector3D(0, 0, 0));
}

void TestViewCamera::polygonNormal()
{
    Polygon3D two;
    two.points = {QVector3D(0, 0, 0), QVector3D(1, 0, 0)};
    QCOMPARE(two.normal(), QVector3D(0, 0, 0));
    QCOMPARE(Polygon3D(QVector3D(0, 0, 0), QVector3D(2, 0, 0), QVector3D(0, 3, 0)).normal(), QVector3D(0, 0, 1));
}

void TestViewCamera::gridLineCounts()
{
    QCOMPARE(plate::linePositions(75, 10).size(), std::size_t(16));
    QCOMPARE(plate::linePositions(75, 10).back(), 75.0f);
    QCOMPARE(plate::linePositions(75, 1).size(), std::size_t(151));
    const std::vector<float> fineInch = plate::linePositions(75, 3.125f);
    QCOMPARE(fineInch.size(), std::size_t(49));
    QCOMPARE(fineInch.back(), 75.0f);
    // Ticks stop 10 mm short of the corners and end at the edge.
    const auto ticks = plate::rulerTicks(65, 70, 75, 65, 70, 75, 10);
    QCOMPARE(ticks.size(), std::size_t(4 * 14));
    QCOMPARE(ticks.front().from, QPointF(-65, 70));
    QCOMPARE(ticks.front().to, QPointF(-65, 75));
}

void TestViewCamera::exceededFacesFollowTheZoneLayout()
{
    using plate::Face;
    QVERIFY(!plate::exceededFace(Face::YMinus, 75, 75, 150, 7));
    QCOMPARE(plate::exceededFace(Face::XPlus, 75, 75, 150, 7)->at(0).x(), 75.0f);
    QCOMPARE(plate::exceededFace(Face::XPlus, 75, 75, 150, 4)->at(0).x(), 75.0f - 115);
    QCOMPARE(plate::exceededFace(Face::XMinus, 75, 75, 150, 4)->at(0).x(), 165.0f - 75);
    const auto front = plate::exceededFace(Face::YMinus, 600, 300, 600, 1);
    QCOMPARE(front->at(0), QVector3D(-400, -300, 0));
    QCOMPARE(front->at(2), QVector3D(-50, -300, 600));
    QVERIFY(!plate::exceededFace(Face::YPlus2, 75, 75, 150, 0));
    QCOMPARE(plate::exceededFace(Face::YMinus2, 75, 75, 150, 0)->at(1), QVector3D(75, -75, 0));
}

void TestViewCamera::cleaningWallsPlacement()
{
    QCOMPARE(*plate::cleaningWallOffset(false, 0, 50.0), QPointF(72.44, 109.93));
    QCOMPARE(*plate::cleaningWallOffset(false, 0, 49.9), QPointF(80.94, 118.43));
    QCOMPARE(*plate::cleaningWallOffset(false, 0, 50.1), QPointF(80.94, 118.43));
    QCOMPARE(*plate::cleaningWallOffset(false, 4, 50.0), QPointF(399.84, 209.93));
    QVERIFY(!plate::cleaningWallOffset(true, 4, 50.0));
    QVERIFY(!plate::cleaningWallOffset(true, 5, 50.0));
    QCOMPARE(*plate::cleaningWallOffset(true, 3, 50.0), QPointF(533.84, 209.93));
    QVERIFY(!plate::cleaningWallOffset(false, 9, 50.0));
}

void TestViewCamera::nozzleClipPlaneAndSyncZones()
{
    QCOMPARE(plate::nozzleClipPlane(1, 300, 0), QVector4D(0, 0, 0, 0));
    // Printer type 0 keeps x <= w/2 - 50; the others keep x >= 50 - w/2.
    const QVector4D left = plate::nozzleClipPlane(0, 300, 0);
    QCOMPARE(left, QVector4D(-1, 0, 0, 100));
    QVERIFY(QVector4D::dotProduct(left, QVector4D(99, 0, 0, 1)) > 0);
    QVERIFY(QVector4D::dotProduct(left, QVector4D(101, 0, 0, 1)) < 0);
    QCOMPARE(plate::nozzleClipPlane(0, 300, 1), QVector4D(1, 0, 0, 100));
    QCOMPARE(plate::syncZoneWidth(1115), 450.0);
    QCOMPARE(plate::syncZoneWidth(1114), 350.0);
}

QTEST_GUILESS_MAIN(TestViewCamera)
#include "test_view_camera.moc"
