#pragma once
// The camera of the build-plate view and the toolpath preview: an eye that
// circles a target point at a distance, described by two angles. Mouse drags
// rotate, pan and zoom relative to the state at the start of the drag.
#include <QVector3D>

class OrbitCamera
{
public:
    OrbitCamera();

    void setDefaults();
    void reset();

    QVector3D eyePosition() const;
    QVector3D viewDirection() const;

    void beginDrag();
    void rotateFromDrag(double dAzimuth, double dPolar);
    // dx and dy are already divided by the widget size; a negative depth
    // means "use the current distance".
    void panFromDrag(double dx, double dy, double depth);
    void zoomFromDrag(double factor);

    void getTargets(QVector3D &targetOut, QVector3D &homeTargetOut) const;
    void setTargets(const QVector3D &target, const QVector3D &homeTarget);
    void getState(double &minDistance, double &homeDistance, double &azimuth, double &polarAngle,
                  double &fieldOfView, double &distance) const;
    void setState(double minDistance, double homeDistance, double azimuth, double polarAngle, double fieldOfView,
                  double distance);

    QVector3D target{0, 0, 50};
    QVector3D homeTarget{0, 0, 50};
    double distance = 350;
    double minDistance = 10;
    double homeDistance = 350;
    double azimuth = 0;
    double polarAngle = 0;
    double fieldOfView = 0;
    QVector3D dragStartTarget{0, 0, 0};
    double dragStartAzimuth = 0;
    double dragStartPolarAngle = 0;
    double dragStartDistance = 0;
};
