// Smart landing of one object: the face a ray points at is turned to look
// straight down and the object is put back on the plate; the steps taken
// are kept so that they can be undone together.

#include "scene/GeometryFunctions.h"
#include "scene/Shape.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

bool Shape::rayCrossesTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &origin,
                               const QVector3D &direction)
{
    const QVector3D d = direction.normalized();
    const QVector3D nab = QVector3D::crossProduct(origin - a, b - a).normalized();
    const QVector3D nbc = QVector3D::crossProduct(origin - b, c - b).normalized();
    const QVector3D nca = QVector3D::crossProduct(origin - c, a - c).normalized();
    return QVector3D::dotProduct(nab, d) >= 0 && QVector3D::dotProduct(nbc, d) >= 0
        && QVector3D::dotProduct(nca, d) >= 0;
}

bool Shape::pickLandingFace(const QVector3D &origin, const QVector3D &direction)
{
    landingStep.setToIdentity();
    landingPoint = QVector3D();
    const QMatrix4x4 m = modelMatrix();
    const QVector3D d = direction.normalized();
    const std::vector<QVector3D> corners = mesh.vertices();
    float best = FLT_MAX;
    long chosen = -1;
    QVector3D chosenNormal;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const QVector3D t0 = transformPoint(corners[i], m);
        const QVector3D t1 = transformPoint(corners[i + 1], m);
        const QVector3D t2 = transformPoint(corners[i + 2], m);
        if (!rayCrossesTriangle(t0, t1, t2, origin, direction))
            continue;
        // A facet without area has no normal and no plane to land on.
        const QVector3D n = QVector3D::crossProduct(t1 - t0, t2 - t0).normalized();
        if (n.isNull())
            continue;
        const QVector3D p = intersectRayTrianglePlane(t0, t1, t2, origin, d);
        const float along = (p - origin).length();
        // A plane behind the origin, or along the ray, comes back as the origin.
        if (!(along > 0.0f))
            continue;
        if (best > along) {  // a tie keeps the earlier triangle
            best = along;
            landingPoint = p;
            chosen = long(i / 3);
            chosenNormal = n;
        }
    }
    if (chosen < 0)
        return false;

    const QVector3D n = chosenNormal;
    const std::vector<QVector3D> normalList = mesh.normals();
    const std::size_t first = std::size_t(chosen) * 3;
    landingNormal = first < normalList.size() ? normalList[first] : m.inverted().mapVector(n).normalized();
    // Straight up has no axis to turn about: half a turn about X.
    if (n.z() > 1.0f - 1e-6f) {
        landingRotation = QQuaternion::fromAxisAndAngle(1, 0, 0, 180);
        landingInverse = landingRotation;
    } else {
        const QVector3D down(0, 0, -1);
        const QVector3D axis = QVector3D::crossProduct(n, down).normalized();
        const double cosine = std::clamp(double(QVector3D::dotProduct(n, down)), -1.0, 1.0);
        const float angle = float(std::acos(cosine) / M_PI * 180.0);
        landingRotation = QQuaternion::fromAxisAndAngle(axis, angle);
        landingInverse = QQuaternion::fromAxisAndAngle(axis, -angle);
    }
    landingStep.setToIdentity();
    landingStep.rotate(landingRotation);
    return true;
}

void Shape::applySmartLandingStep()
{
    m_rotation = landingRotation;
    // The angles shown before the first step are the ones a revert brings
    // back; later steps find them already cleared.
    if (!smartLandingApplied) {
        savedAngleX = m_displayAngleX;
        savedAngleY = m_displayAngleY;
        savedAngleZ = m_displayAngleZ;
    }
    landingUndo.append(landingInverse);
    m_rotationRecord = landingStep * m_rotationRecord;
    m_displayAngleX = m_displayAngleY = m_displayAngleZ = 0;
    applyPendingTransform();
    updateBoundingBox();
    landOnPlate();
    smartLandingApplied = true;
}

void Shape::revertSmartLanding()
{
    if (!smartLandingApplied)
        return;
    for (int i = landingUndo.size() - 1; i >= 0; --i) {
        m_rotation = landingUndo[i];
        QMatrix4x4 step;
        step.rotate(landingUndo[i]);
        m_rotationRecord = step * m_rotationRecord;
        applyPendingTransform();
    }
    m_displayAngleX = savedAngleX;
    m_displayAngleY = savedAngleY;
    m_displayAngleZ = savedAngleZ;
    savedAngleX = savedAngleY = savedAngleZ = 0;
    landingUndo.clear();
    updateBoundingBox();
    landOnPlate();
    smartLandingApplied = false;
}
