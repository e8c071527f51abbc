#include "view/OrbitCamera.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kHomeAzimuth = -M_PI / 2;
constexpr double kHomePolarAngle = 0.4 * M_PI;
constexpr double kDefaultFieldOfView = M_PI / 12;
constexpr double kPolarMargin = 1e-5;
constexpr double kMaxZoomOut = 4.5;
} // namespace

OrbitCamera::OrbitCamera()
{
    setDefaults();
    reset();
}

void OrbitCamera::setDefaults()
{
    target = QVector3D(0, 0, 50);
    homeTarget = QVector3D(0, 0, 50);
    minDistance = 10;
    homeDistance = 350;
    fieldOfView = kDefaultFieldOfView;
    azimuth = 0;
    polarAngle = 0;
    dragStartTarget = QVector3D(0, 0, 0);
}

void OrbitCamera::reset()
{
    target = homeTarget;
    azimuth = kHomeAzimuth;
    polarAngle = kHomePolarAngle;
    distance = homeDistance;
}

QVector3D OrbitCamera::eyePosition() const
{
    // Each offset is formed in double and added to the float target.
    const float ox = float(distance * std::cos(azimuth) * std::sin(polarAngle));
    const float oy = float(distance * std::sin(azimuth) * std::sin(polarAngle));
    const float oz = float(distance * std::cos(polarAngle));
    return QVector3D(target.x() + ox, target.y() + oy, target.z() + oz);
}

QVector3D OrbitCamera::viewDirection() const
{
    return QVector3D(float(-std::cos(azimuth) * std::sin(polarAngle)), float(-std::sin(azimuth) * std::sin(polarAngle)),
                     float(-std::cos(polarAngle)));
}

void OrbitCamera::beginDrag()
{
    dragStartTarget = target;
    dragStartDistance = distance;
    dragStartPolarAngle = polarAngle;
    dragStartAzimuth = azimuth;
}

void OrbitCamera::rotateFromDrag(double dAzimuth, double dPolar)
{
    azimuth = dragStartAzimuth + dAzimuth;
    while (azimuth > M_PI)
        azimuth -= 2 * M_PI;
    while (azimuth < -M_PI)
        azimuth += 2 * M_PI;
    polarAngle = dragStartPolarAngle - dPolar;
    // Keep the eye off the poles, where the up vector would flip.
    if (polarAngle > M_PI)
        polarAngle = M_PI - kPolarMargin;
    if (polarAngle < 0)
        polarAngle = kPolarMargin;
}

void OrbitCamera::panFromDrag(double dx, double dy, double depth)
{
    if (depth < 0)
        depth = distance;
    const double s = std::tan(fieldOfView) * std::max(depth, 1.0);
    const QVector3D forward = target - eyePosition();
    const QVector3D right = QVector3D::crossProduct(forward, QVector3D(0, 0, 1)).normalized();
    const QVector3D up = QVector3D::crossProduct(right, forward).normalized();
    target = dragStartTarget + right * float(2 * s * dx) + up * float(-2 * s * dy);
}

void OrbitCamera::zoomFromDrag(double factor)
{
    distance = factor * dragStartDistance;
    if (distance < minDistance)
        distance = minDistance;
    fieldOfView = kDefaultFieldOfView;
    if (distance > kMaxZoomOut * homeDistance)
        distance = kMaxZoomOut * homeDistance;
}

void OrbitCamera::getTargets(QVector3D &targetOut, QVector3D &homeTargetOut) const
{
    targetOut = target;
    homeTargetOut = homeTarget;
}

void OrbitCamera::setTargets(const QVector3D &t, const QVector3D &home)
{
    target = t;
    homeTarget = home;
}

void OrbitCamera::getState(double &minD, double &homeD, double &az, double &polar, double &fov, double &d) const
{
    minD = minDistance;
    homeD = homeDistance;
    az = azimuth;
    polar = polarAngle;
    fov = fieldOfView;
    d = distance;
}

void OrbitCamera::setState(double minD, double homeD, double az, double polar, double fov, double d)
{
    minDistance = minD;
    homeDistance = homeD;
    azimuth = az;
    polarAngle = polar;
    fieldOfView = fov;
    distance = d;
}
