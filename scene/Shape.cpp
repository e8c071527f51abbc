/*
 * Keeps one object's mesh, transform and box, and answers drags and picks on it. Rotations and
 * scales start as pending fields; applyPendingTransform folds them into the baked matrix and
 * resets them, and modelMatrix joins both with the position, placement and parent matrices.
 * Setting a position or dragging does not refresh the box, so updateBoundingBox has to run before
 * the box is read. Picks walk the mesh under the model matrix and leave a pick point, from which
 * the drag methods measure the cursor's way.
 */
#include "Shape.h"

#include "GeometryFunctions.h"
#include "GroupObject.h"
#include "ObjectContainer.h"
#include "ParallelChunks.h"
#include "VertexKey.h"

#include <QDebug>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <type_traits>

namespace {

std::atomic<int> g_shapeIdCounter{0};

}  // namespace

// The counter is atomic, so shapes made on several threads get different ids. It is raised before
// it is read: the first id is 1, and 0 stays the field's unset value.
int Shape::takeNextId()
{
    return ++g_shapeIdCounter;
}

namespace {

// Per-corner positions of a mesh: the stored list of a flat mesh itself, or
// an indexed mesh expanded into `scratch`.
const std::vector<QVector3D> &cornersOf(const ModelVUR3D &mesh, std::vector<QVector3D> &scratch)
{
    // The reference returned points into the mesh or into scratch, so both must outlive its use
    // and the mesh's list must not change meanwhile.
    if (mesh.indexedMode() == 0)
        return mesh.flatVertices();
    scratch = mesh.vertices();
    return scratch;
}

}  // namespace

Shape::Shape() : m_id(takeNextId()) {}

// A copy carries the same id as its source and shares its tool objects; call assignFreshId where
// the two must be told apart.
Shape::Shape(const Shape &other) = default;
Shape &Shape::operator=(const Shape &other) = default;
Shape::~Shape() = default;

void Shape::assignFreshId()
{
    m_id = takeNextId();
}

// ---------------------------------------------------------------- transform

QMatrix4x4 Shape::modelMatrix() const
{
    QMatrix4x4 t;
    t.translate(m_position);
    QMatrix4x4 s;
    s.scale(m_scaleFactorX, m_scaleFactorY, m_scaleFactorZ);
    QMatrix4x4 r;
    r.rotate(m_rotation);
    QMatrix4x4 p;
    p.translate(m_pivot);
    return m_parentMatrix * m_placementMatrix * t * s * r * m_bakedTransform * p;
}

std::array<double, 16> Shape::modelMatrixGl() const
{
    return matrixToGlDoubles(modelMatrix());
}

// The part of modelMatrix that turns and scales, without pivot, position, placement or parent.
QMatrix4x4 Shape::orientationMatrix() const
{
    QMatrix4x4 s;
    s.scale(m_scaleFactorX, m_scaleFactorY, m_scaleFactorZ);
    QMatrix4x4 r;
    r.rotate(m_rotation);
    return s * r * m_bakedTransform;
}

void Shape::rebuildRotation()
{
    m_rotation = m_rotationX * m_rotationY * m_rotationZ;
}

// Folds the pending rotation and scale into the baked matrix, then sets them back to none;
// otherwise modelMatrix would apply them a second time. The display angles and the rotation record
// are left alone, while the pick point and the moving flag are cleared.
void Shape::applyPendingTransform()
{
    QMatrix4x4 r;
    r.rotate(m_rotation);
    QMatrix4x4 s;
    s.scale(m_scaleFactorX, m_scaleFactorY, m_scaleFactorZ);
    m_bakedTransform = r * s * m_bakedTransform;
    m_scaleFactorX = m_scaleFactorY = m_scaleFactorZ = 1;
    m_angleX = m_angleY = m_angleZ = 0;
    m_rotationX = QQuaternion::fromAxisAndAngle(1, 0, 0, 0);
    m_rotationY = QQuaternion::fromAxisAndAngle(0, 1, 0, 0);
    m_rotationZ = QQuaternion::fromAxisAndAngle(0, 0, 1, 0);
    rebuildRotation();
    m_pickPoint = QVector3D();
    m_moving = false;
}

// The angle passed in is a pending field that applyPendingTransform sets back to 0, while the
// display angle keeps the sum. Two calls with 30 degrees thus bake 30 each time and show 60.
void Shape::rotateAbout(const QVector3D &axis, float degrees, float &angle, float &displayAngle,
                        QQuaternion &axisRotation)
{
    displayAngle += degrees;
    angle += degrees;
    axisRotation = QQuaternion::fromAxisAndAngle(axis, angle);
    rebuildRotation();
    QMatrix4x4 step;
    step.rotate(degrees, axis);
    // The step goes on the left because it turns about the fixed axes, after the turns already
    // recorded.
    m_rotationRecord = step * m_rotationRecord;
    applyPendingTransform();
}

void Shape::rotateX(float d)
{
    rotateAbout(QVector3D(1, 0, 0), d, m_angleX, m_displayAngleX, m_rotationX);
}

void Shape::rotateY(float d)
{
    rotateAbout(QVector3D(0, 1, 0), d, m_angleY, m_displayAngleY, m_rotationY);
}

void Shape::rotateZ(float d)
{
    rotateAbout(QVector3D(0, 0, 1), d, m_angleZ, m_displayAngleZ, m_rotationZ);
}

// Replaces the pending angle instead of adding to it, and bakes nothing: the turn acts through
// modelMatrix until applyPendingTransform folds it in. The rotation record does not change.
void Shape::setAngleX(float d)
{
    m_angleX = m_displayAngleX = d;
    m_rotationX = QQuaternion::fromAxisAndAngle(1, 0, 0, d);
    rebuildRotation();
}

void Shape::setAngleY(float d)
{
    m_angleY = m_displayAngleY = d;
    m_rotationY = QQuaternion::fromAxisAndAngle(0, 1, 0, d);
    rebuildRotation();
}

void Shape::setAngleZ(float d)
{
    m_angleZ = m_displayAngleZ = d;
    m_rotationZ = QQuaternion::fromAxisAndAngle(0, 0, 1, d);
    rebuildRotation();
}

void Shape::setScaleFactors(const QVector3D &f)
{
    m_scaleFactorX = f.x();
    m_scaleFactorY = f.y();
    m_scaleFactorZ = f.z();
}

void Shape::setDisplayAngles(float x, float y, float z)
{
    m_displayAngleX = x;
    m_displayAngleY = y;
    m_displayAngleZ = z;
}

// A flat box (edge of length 0) cannot be scaled to a size: the factor would
// be unbounded, so such a request is refused like a size of 0.
float Shape::scaleFactorFor(int axis, float size) const
{
    const float edge = std::fabs(m_bounds.minCorner()[axis] - m_bounds.maxCorner()[axis]);
    // Written as a negation so that an edge that is not a number is refused too. Otherwise a size
    // of 40 on an edge of 20 gives the factor 2. The edge comes from the stored box, which must be
    // up to date.
    if (size == 0.0f || !(edge > 0.0f))
        return 1.0f;
    return size / edge;
}

void Shape::setSizeX(float w)
{
    if (w == 0.0f)
        return;
    m_scaleFactorX = scaleFactorFor(0, w);
    applyScaleKeepingBoxCentre();
}

void Shape::setSizeY(float d)
{
    if (d == 0.0f)
        return;
    m_scaleFactorY = scaleFactorFor(1, d);
    applyScaleKeepingBoxCentre();
}

void Shape::setSizeZ(float h)
{
    if (h == 0.0f)
        return;
    m_scaleFactorZ = scaleFactorFor(2, h);
    applyScaleKeepingBoxCentre();
}

// The factors act on top of the scale already baked: calling this twice with 2, 2, 2 makes the
// object four times as large. Neither the box nor the sizes are refreshed.
void Shape::setScale(float x, float y, float z)
{
    m_scaleFactorX = x;
    m_scaleFactorY = y;
    m_scaleFactorZ = z;
    applyPendingTransform();
}

void Shape::setSize(float x, float y, float z)
{
    // All three factors are taken from the old box before any is applied. A size of 0 gives the
    // factor 1, so that side stays as it is.
    m_scaleFactorX = scaleFactorFor(0, x);
    m_scaleFactorY = scaleFactorFor(1, y);
    m_scaleFactorZ = scaleFactorFor(2, z);
    applyScaleKeepingBoxCentre();
}

// The factors act about the object's origin, which need not be its box
// centre (a member left by a dissolved group keeps its old placement): the
// object is moved back so that resizing leaves the box centre where it was.
// The box is brought up to date on the way.
void Shape::applyScaleKeepingBoxCentre()
{
    // Must be read before applyPendingTransform, which sets the factors back to 1.
    const bool scaled = m_scaleFactorX != 1.0f || m_scaleFactorY != 1.0f || m_scaleFactorZ != 1.0f;
    const QVector3D before = m_bounds.center();
    applyPendingTransform();
    if (!scaled)
        return;
    updateBoundingBox();
    // For example, with no parent or placement, a box from x = 10 to 20 doubled about x = 0
    // becomes 20 to 40. Its centre goes from 15 to 30, so the drift of 15 is taken off and the box
    // ends at 5 to 25.
    const QVector3D drift = m_bounds.center() - before;
    bool invertible = false;
    const QMatrix4x4 frame = (m_parentMatrix * m_placementMatrix).inverted(&invertible);
    if (!invertible || drift.isNull())
        return;
    // The drift is measured in world space but the position lies inside parent and placement, so
    // it goes through their inverse, as a direction without translation. The box below is in world
    // space and takes the drift as it is.
    m_position -= frame.mapVector(drift);
    m_bounds.setMinMax(m_bounds.minCorner() - drift, m_bounds.maxCorner() - drift);
}

// Each side is limited by itself. With this class's setters, 1400 x 350 x 350 becomes 700 x 350 x
// 350, so the proportions change. It reads the stored sizes, which must be current.
void Shape::limitSize()
{
    const double sx = m_sizeX, sy = m_sizeY, sz = m_sizeZ;
    if (sx > 700)
        setSizeX(700);
    if (sy > 700)
        setSizeY(700);
    if (sz > 700)
        setSizeZ(700);
}

// Pending values are folded in first so that the baked matrix holds them. The inverse of the
// record, put on the left, then takes the recorded turns off again: after a single turn of 30
// degrees about z the two cancel out.
void Shape::resetRotation()
{
    applyPendingTransform();
    m_bakedTransform = m_rotationRecord.inverted() * m_bakedTransform;
    m_displayAngleX = m_displayAngleY = m_displayAngleZ = 0;
    m_rotationRecord.setToIdentity();
}

// The record holds turns but no scale, so putting it in place of the baked matrix drops the
// scaling and keeps the recorded turns. The box is not refreshed.
void Shape::resetScale()
{
    applyPendingTransform();
    m_bakedTransform = m_rotationRecord;
}

void Shape::resetPlacement()
{
    m_placementMatrix.setToIdentity();
    m_position = QVector3D();
}

// ---------------------------------------------------------------- bounds

void Shape::updateBoundingBox()
{
    QVector3D mn, mx;
    transformedBounds(QMatrix4x4(), mn, mx);
    m_bounds.setMinMax(mn, mx);
    updateSizes();
}

// Gives the box of the mesh under m times the model matrix, found from every corner, not from a
// turned older box. An empty mesh gives a zero box at the origin.
void Shape::transformedBounds(const QMatrix4x4 &m, QVector3D &min, QVector3D &max) const
{
    const QMatrix4x4 full = m * modelMatrix();
    std::vector<QVector3D> scratch;
    const std::vector<QVector3D> &verts = cornersOf(mesh, scratch);
    min = max = QVector3D();
    if (verts.empty())
        return;
    // A large flat mesh's box is kept for its positions and the matrix.
    const bool kept = mesh.indexedMode() == 0 && verts.size() >= voz::kParallelPassMinimum;
    // Covers all that the result depends on, so a changed mesh or matrix misses the cache. Indexed
    // meshes are left out: their corners sit in scratch, whose address lasts only for this call.
    const TransformedBoundsCache::Key key{mesh.positionsStamp(), verts.data(), verts.size(), full};
    if (kept && m_transformedBounds.find(key, min, max))
        return;
    // transformPoint's arithmetic, term for term, with the matrix read once:
    // a large mesh's bounds are taken several times while it is loaded.
    const float *c = full.constData();  // column-major
    // Chunks of corners on several threads, their boxes joined in order:
    // minimum and maximum are exact, so the box is the one pass's.
    const std::size_t chunks = voz::parallelChunkCount(verts.size());
    // One slot per chunk, so no two threads write the same element.
    std::vector<std::array<float, 6>> boxes(chunks);
    const QVector3D *data = verts.data();
    // A matrix without projection gives w = 1 exactly, and a division by 1
    // changes no value: such a pass skips the three divisions.
    const bool affine = c[3] == 0.0f && c[7] == 0.0f && c[11] == 0.0f && c[15] == 1.0f;
    // The first argument is only a type: it settles at compile time whether the division is built
    // in, which keeps that test out of the loop over the corners.
    auto boxOf = [&](auto projective, std::size_t begin, std::size_t end) {
        auto point = [&](std::size_t i, float p[3]) {
            const float x = data[i].x(), y = data[i].y(), z = data[i].z();
            p[0] = x * c[0] + y * c[4] + z * c[8] + 1.0f * c[12];
            p[1] = x * c[1] + y * c[5] + z * c[9] + 1.0f * c[13];
            p[2] = x * c[2] + y * c[6] + z * c[10] + 1.0f * c[14];
            if constexpr (decltype(projective)::value) {
                const float w = x * c[3] + y * c[7] + z * c[11] + 1.0f * c[15];
                for (int a = 0; a < 3; ++a)
                    p[a] /= w;
            }
        };
        float lo[3], hi[3], p[3];
        // The box starts from the chunk's first corner, as starting from zero would always pull
        // the origin into it. This needs begin < end, which holds because the mesh is not empty
        // and chunks come from parallelChunkCount.
        point(begin, lo);
        std::copy(lo, lo + 3, hi);
        for (std::size_t i = begin + 1; i < end; ++i) {
            point(i, p);
            for (int a = 0; a < 3; ++a) {
                lo[a] = qMin(lo[a], p[a]);
                hi[a] = qMax(hi[a], p[a]);
            }
        }
        return std::array<float, 6>{lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]};
    };
    voz::forEachChunk(verts.size(), chunks, [&](std::size_t k, std::size_t begin, std::size_t end) {
        boxes[k] = affine ? boxOf(std::false_type(), begin, end) : boxOf(std::true_type(), begin, end);
    });
    std::array<float, 6> box = boxes[0];
    for (std::size_t k = 1; k < chunks; ++k)
        for (int a = 0; a < 3; ++a) {
            box[a] = qMin(box[a], boxes[k][a]);
            box[3 + a] = qMax(box[3 + a], boxes[k][3 + a]);
        }
    min = QVector3D(box[0], box[1], box[2]);
    max = QVector3D(box[3], box[4], box[5]);
    if (kept)
        m_transformedBounds.keep(key, min, max);
}

// Works from the old box without reading the mesh: its two extreme corners, taken relative to its
// centre, are carried through the model matrix and become the new box.
void Shape::updateBoundingBoxFromBox()
{
    qDebug() << "UPDATE USING EXISTING AABBOX";
    const QVector3D c = m_bounds.center();
    const QMatrix4x4 m = modelMatrix();
    m_bounds.setMinMax(transformPoint(m_bounds.minCorner() - c, m), transformPoint(m_bounds.maxCorner() - c, m));
    updateSizes();
}

double Shape::updateSizes()
{
    const QVector3D d = m_bounds.maxCorner() - m_bounds.minCorner();
    m_sizeX = std::fabs(d.x());
    m_sizeY = std::fabs(d.y());
    m_sizeZ = std::fabs(d.z());
    return m_sizeZ;
}

// Measured from the box itself, not from the stored sizes, so it also follows changes made through
// boundsRef.
QVector3D Shape::boundsSize() const
{
    const QVector3D d = m_bounds.minCorner() - m_bounds.maxCorner();
    return QVector3D(std::fabs(d.x()), std::fabs(d.y()), std::fabs(d.z()));
}

void Shape::landOnPlate()
{
    updateBoundingBox();
    // Centre minus half the height is the underside: a box from z = 5 to 25 has centre 15 and
    // height 20, so the position drops by 5. The box still shows the place before the move;
    // refresh it before reading it.
    setPositionZ(m_position.z() - (m_bounds.center().z() - float(m_sizeZ) / 2));
}

// Uses the box as it stands, so that must be current on entry. It is refreshed only after the
// move.
void Shape::centerOnPlate()
{
    const QVector3D c = m_bounds.center();
    setPositionX(m_position.x() - c.x());
    setPositionY(m_position.y() - c.y());
    updateBoundingBox();
}

// Moves the mesh's middle to its own origin and puts the offset into the position, replacing the
// old one. A mesh from x = 10 to 30 gets local corners -10 and 10 and position 20.
void Shape::centerOnMesh()
{
    QVector3D mn, mx;
    mesh.centerVertices(&mn, &mx);
    const QVector3D c = (mn + mx) / 2.0f;
    m_localMin = mn - c;
    m_localMax = mx - c;
    m_position = c;
    m_verticesDirty = true;
    updateBoundingBox();
}

// ---------------------------------------------------------------- dragging

void Shape::beginDrag()
{
    m_moving = true;
    // The first drag takes its start from the pick point, unless startDragFrom has set one. Later
    // calls keep the start, so each drag step is measured from the same place.
    if (m_dragStartPending) {
        m_dragStartPoint = m_pickPoint;
        m_dragStartPosition = m_position;
    }
    m_dragStartPending = false;
}

void Shape::dragHorizontally(const Ray &ray)
{
    beginDrag();
    const float z = m_dragStartPoint.z();
    // Three points are enough to span the level plane through the start point; their distance from
    // the middle does not limit the drag.
    const QVector3D hit = intersectRayTrianglePlane(QVector3D(200, 200, z), QVector3D(200, -200, z),
                                                    QVector3D(-200, -200, z), ray.origin, ray.direction);
    if (hit == ray.origin)
        return;
    const QVector3D delta = hit - m_dragStartPoint;
    const QVector3D p = m_dragStartPosition + delta;
    // A move past these limits is refused whole, not cut to the edge, so the object stays at its
    // last accepted position.
    if (p.x() >= 600 || p.x() <= -600 || p.y() >= 400 || p.y() <= -400)
        return;
    m_position = p;
    m_pickPoint = m_dragStartPoint + delta;
}

void Shape::startDragFrom(const QVector3D &point)
{
    m_pickPoint = point;
    m_dragStartPoint = point;
    m_dragStartPosition = m_position;
    m_dragStartPending = false;
}

void Shape::dragVertically(const Ray &ray)
{
    beginDrag();
    // The normal is level and points from the start point towards the ray's origin, giving an
    // upright plane that faces the viewer. With the origin straight above or below the start point
    // it is zero, and the test on denom ends the drag step.
    const QVector3D n =
        (QVector3D(ray.origin.x(), ray.origin.y(), m_dragStartPoint.z()) - m_dragStartPoint).normalized();
    const float denom = QVector3D::dotProduct(n, ray.direction);
    if (denom == 0.0f)
        return;
    // With start (0, 0, 10), origin (0, -100, 90) and direction (0, 0.8, -0.6), the normal is (0,
    // -1, 0) and t is 125. The hit is (0, 0, 15), so the object rises by 5.
    const float t = QVector3D::dotProduct(n, m_dragStartPoint - ray.origin) / denom;
    const QVector3D hit = ray.origin + t * ray.direction;
    if (hit == ray.origin)
        return;
    const QVector3D v(0, 0, (hit - m_dragStartPoint).z());
    const QVector3D p = m_dragStartPosition + v;
    if (p.z() <= -600 || p.z() >= 600)
        return;
    m_position = p;
    m_pickPoint = m_dragStartPoint + v;
}

// ---------------------------------------------------------------- mesh

void Shape::setModelData(ModelVUR3D m)
{
    mesh = std::move(m);
    m_color = mesh.color();
    m_objectIndex = mesh.objectIndex();
    if (mesh.indexedMode() == 1) {
        m_vertexCount = int(mesh.positionCount());
        m_faceCount = int(mesh.faceCount());
    } else if (mesh.indexedMode() == 0) {
        // As setVertices with the mesh's own list, without copying it.
        m_verticesDirty = true;
        // -1 means not counted yet; vertexCount does the work on first request and keeps the
        // result.
        m_vertexCount = -1;
        m_faceCount = int(mesh.flatVertices().size() / 3);
    }
    m_name = mesh.name();
}

int Shape::vertexCount() const
{
    if (m_vertexCount < 0)
        m_vertexCount = countDistinctVertices(mesh.flatVertices());
    return m_vertexCount;
}

void Shape::setVertices(std::vector<QVector3D> list)
{
    m_verticesDirty = true;
    if (mesh.indexedMode() != 0)
        return;
    m_vertexCount = -1;
    // Must come before the list is moved into the mesh, which may leave it empty. Three corners
    // make a face.
    m_faceCount = int(list.size() / 3);
    mesh.setVertices(std::move(list));
}

void Shape::setNormals(std::vector<QVector3D> list)
{
    m_normalsDirty = true;
    if (mesh.indexedMode() == 0)
        mesh.setNormals(std::move(list));
}

void Shape::setVertexColors(std::vector<QVector4D> list)
{
    m_colorsDirty = true;
    if (mesh.indexedMode() == 0)
        mesh.setColors(std::move(list));
}

void Shape::setCornerColor(const QVector4D &color)
{
    m_colorsDirty = true;
    if (mesh.indexedMode() == 0)
        mesh.setCornerColor(color);
}

void Shape::fillVertexColors()
{
    // Every corner takes the one colour: the mesh keeps it once rather than
    // a list as long as its corners.
    setCornerColor(colorToVector4D(m_color));
}

// Colours the mesh already has are kept and only marked as changed; the single colour is filled in
// just where there are none.
void Shape::ensureVertexColors()
{
    if (!mesh.hasCornerColors())
        fillVertexColors();
    else
        m_colorsDirty = true;
}

void Shape::recomputeNormals()
{
    m_normalsDirty = true;
    mesh.recomputeNormals(modelMatrix());
    qDebug() << "RECOMPUTE";
}

void Shape::flipWinding()
{
    if (mesh.indexedMode() == 0) {
        // The normals follow from the order of the corners, so they are computed again after each
        // triangle is reversed.
        setVertices(reverseTriangles(mesh.vertices()));
        recomputeNormals();
    } else {
        mesh.flipFaceWinding();
        m_verticesDirty = m_normalsDirty = m_texCoordsDirty = true;
    }
}

void Shape::setColor(const QColor &c)
{
    // Has to come first, because fillVertexColors reads the colour stored here.
    setDisplayColor(c);
    if (mesh.indexedMode() != 0) {
        mesh.setSingleColor(colorToVector4D(c));
        m_colorsDirty = true;
    } else {
        fillVertexColors();
    }
}

void Shape::setDisplayColor(const QColor &c)
{
    m_color = c;
    mesh.setColor(c);
}

void Shape::setSelected(bool on)
{
    m_selected = on;
    m_bounds.setSelected(on);
}

void Shape::setVisible(bool on)
{
    m_visible = on;
    qDebug() << "setVisible: " << on;
}

std::vector<Shape *> Shape::leafShapes()
{
    return {this};
}

// The inverse cancels the parent matrix at the front of modelMatrix, leaving the placement and the
// shape's own transform.
std::vector<QVector3D> Shape::verticesInParentSpace() const
{
    return transformPoints(m_parentMatrix.inverted() * modelMatrix(), mesh.vertices());
}

std::vector<QVector3D> Shape::worldVertices(const QMatrix4x4 &frame) const
{
    return transformPoints(frame * modelMatrix(), mesh.vertices());
}

std::vector<QVector3D> Shape::worldNormals(const QMatrix4x4 &frame) const
{
    return transformNormals(frame * modelMatrix(), mesh.normals());
}

// ---------------------------------------------------------------- picking

bool Shape::meshHitUnder(const QMatrix4x4 &m, const QVector3D &origin, const QVector3D &direction)
{
    std::vector<QVector3D> scratch;
    const std::vector<QVector3D> &verts = cornersOf(mesh, scratch);
    bool hit = false;
    // Adding to i instead of subtracting from the size avoids unsigned wrap-around on an empty
    // list, and skips a last triangle with corners missing.
    for (std::size_t i = 0; i + 2 < verts.size(); i += 3) {
        const QVector3D t0 = transformPoint(verts[i], m);
        const QVector3D t1 = transformPoint(verts[i + 1], m);
        const QVector3D t2 = transformPoint(verts[i + 2], m);
        const QVector3D p = intersectRayTrianglePlane(t0, t1, t2, origin, direction);
        if (!intersectTriangle(t0, t1, t2, p))
            continue;
        hit = true;
        const float d = (p - origin).length();
        if (m_pickDistance == 0.0f || d < m_pickDistance) {
            m_pickDistance = d;
            m_pickPoint = p;
        }
    }
    return hit;
}

bool Shape::intersectMesh(const QVector3D &origin, const QVector3D &direction)
{
    m_pickDistance = 0;
    const QMatrix4x4 m = modelMatrix();
    // A cheap test that spares the walk over the triangles. It relies on the local corners set by
    // centerOnMesh or the setters: if they are out of date, real hits are lost.
    if (!intersectBox(m_localMax, m_localMin, origin, direction, m))
        return false;
    return meshHitUnder(m, origin, direction);
}

// Places m in front of the model matrix and goes straight to the triangles, without the box test
// of intersectMesh.
bool Shape::hitTestWithMatrix(const QVector3D &origin, const QVector3D &direction, const QMatrix4x4 &m)
{
    m_pickDistance = 0;
    return meshHitUnder(m * modelMatrix(), origin, direction);
}

bool Shape::hitTest(const Ray &ray)
{
    if (isGroup())
        if (auto *g = dynamic_cast<GroupObject *>(this))
            return g->intersectMembers(ray.origin, ray.direction);
    return intersectMesh(ray.origin, ray.direction);
}

void Shape::pick(const Ray &ray)
{
    m_picked = hitTest(ray);
    // Set even on a miss, when the pick point is still the earlier one. After a hit the next drag
    // starts on the surface under the cursor, so the object does not jump.
    m_dragStartPoint = m_pickPoint;
    m_dragStartPosition = m_position;
}

namespace {

QPointF screenPointOf(const QVector3D &p, const Ray &view)
{
    const QVector3D w = projectToScreen(p, view.projectionMatrix, view.viewMatrix, view.viewport);
    // Flips y from counting up from the bottom to counting down from the top, as the selection
    // rectangle does: at height 600, 150 becomes 450.
    return QPointF(w.x(), view.viewport.height() - w.y());
}

}  // namespace

void Shape::pickByRect(const QRectF &rect, const Ray &view)
{
    updateBoundingBox();
    QPolygonF box;
    for (const QVector3D &c : m_bounds.corners())
        box << screenPointOf(c, view);
    box << box.first();
    // A coarse test on the projected box first; only objects that pass it have their corners or
    // members checked one by one.
    if (box.intersected(QPolygonF(rect)).isEmpty()) {
        m_picked = false;
        return;
    }
    if (isGroup())
        if (auto *g = dynamic_cast<GroupObject *>(this)) {
            m_picked = g->anyMemberInRect(rect, view);
            return;
        }
    m_picked = isMeshInRect(rect, view);
}

// Goes by corners alone and stops at the first one inside: a triangle that crosses the rectangle
// with all its corners outside does not count.
bool Shape::isMeshInRect(const QRectF &rect, const Ray &view) const
{
    const QMatrix4x4 m = modelMatrix();
    std::vector<QVector3D> scratch;
    for (const QVector3D &v : cornersOf(mesh, scratch))
        if (rect.contains(screenPointOf(transformPoint(v, m), view)))
            return true;
    return false;
}

// The container takes groups apart so that each object inside can get its own id, then builds them
// up again. The caller owns the shape returned, which is null when nothing could be taken.
Shape *Shape::cloneWithNewIds() const
{
    ObjectContainer work;
    work.addObject(clone());
    work.ungroupAllToHistory();
    for (Shape *s : work.objects())
        s->assignFreshId();
    work.regroupFromHistory();
    if (!work.objects().empty()) {
        work.dissolveTemporaryGroup();
        // Visible objects are selected and grouped so that several of them can leave the container
        // as one shape.
        for (Shape *s : work.objects())
            if (s->isVisible())
                s->setSelected(true);
        work.groupTemporarySelectedObjects();
    }
    const std::vector<Shape *> taken = work.takeSelectedObjects();
    // Only the last shape taken is returned, so the others are deleted here. Writing i + 1 keeps
    // the test right for an empty list.
    for (std::size_t i = 0; i + 1 < taken.size(); ++i)
        delete taken[i];
    return taken.empty() ? nullptr : taken.back();
}
