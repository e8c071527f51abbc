// The display unit (millimetres or inches) and the rescaling of a model that
// was drawn in the other unit.

#include "app/RedEzuzaru.h"

#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <QSettings>

#include <cmath>

namespace {

// The integer nearest to v, halves away from zero.
double nearest(double v)
{
    return std::round(v);
}

} // namespace

// The stored unit is shown after start: the switch is flipped once from the
// opposite of the stored value, which also stores it again.
void RedEzuzaru::loadUnitSetting()
{
    // A missing key reads as 0, the value the switch stores for inches, so a first start shows
    // inches.
    const int stored = QSettings(voz::settingsOrganisation(), voz::settingsApplication())
                           .value(QStringLiteral("Unit"), 0)
                           .toInt();
    // Any value other than 0 counts as 1. A stored 0 sets inchMode to 0, and the simulated click
    // flips it to 1, shows inches and stores 0 again; a stored 1 ends in millimetres in the same
    // way.
    const int mode = stored == 0 ? 0 : 1;
    const QString text = mode == 0 ? tr("mm") : tr("inch");
    btn_SwitchUnit->setText(text);
    btn_SwitchUnit_2->setText(text);
    btn_SwitchUnit->move(showObject->width() - (objectListExpanded ? 325 : 158), showObject->height() - 97);
    btn_SwitchUnit->show();
    // Must be set before the click below, which shows the opposite of whatever inchMode holds.
    inchMode = mode;
    on_btn_SwitchUnit_clicked();
}

// Also the slot for the view's own unit signal. It changes the two texts only and leaves inchMode
// and the stored unit alone.
void RedEzuzaru::updateDisplayUnitInch()
{
    btn_SwitchUnit->setText(tr("inch"));
    btn_SwitchUnit_2->setText(tr("inch"));
}

void RedEzuzaru::updateDisplayUnitMM()
{
    btn_SwitchUnit->setText(tr("mm"));
    btn_SwitchUnit_2->setText(tr("mm"));
}

void RedEzuzaru::ConvertMMwithInch(bool toMillimetres)
{
    const double *shown = inchMode == 0 ? lastSizeMm : lastSizeInch;
    const double X = shown[0], Y = shown[1], Z = shown[2];

    enum Axis { None, AxisX, AxisY, AxisZ };
    Axis largest = None, smallest = None;
    double rx = 1, ry = 1, rz = 1;
    // Ratios are taken against the largest axis, ties going to X, then Y: 50 x 100 x 25 gives
    // AxisY with rx 0.5, ry 1, rz 0.25. With uniform scaling off both axes stay None, so neither
    // the build volume nor the 0.1 minimum further down changes the size.
    if (uniformScale[0]) {
        largest = X >= Y && X >= Z ? AxisX : Y >= Z ? AxisY : AxisZ;
        const double along = largest == AxisX ? X : largest == AxisY ? Y : Z;
        rx = X / along;
        ry = Y / along;
        rz = Z / along;
        smallest = X <= Y && X <= Z ? AxisX : Y <= Z ? AxisY : AxisZ;
    }

    double vx = buildVolumeX;
    if (currentModelCode().contains(QLatin1String("zu1DA3V0")))
        vx = buildVolumeXAlt;
    const double vy = buildVolumeY, vz = buildVolumeZ;

    // The conversion starts from the millimetre sizes even while inches are shown; 2 becomes 50.8
    // when the model was drawn in inches.
    double x = lastSizeMm[0], y = lastSizeMm[1], z = lastSizeMm[2];
    if (toMillimetres) {
        x *= 25.4;
        y *= 25.4;
        z *= 25.4;
    } else {
        // Nothing shown in the current unit may end below 0.1.
        for (int i = 0; i < 3; ++i)
            if (shown[i] / 25.4 < 0.1)
                return;
        x /= 25.4;
        y /= 25.4;
        z /= 25.4;
    }

    // Only the largest axis is held to its limit here, and the others follow by ratio: 2540 x 1270
    // x 635 with a limit of 300 on X becomes 300 x 150 x 75.
    if (largest == AxisX && x >= vx) {
        x = vx;
        y = vx * ry;
        z = vx * rz;
    } else if (largest == AxisY && y >= vy) {
        y = vy;
        x = vy * rx;
        z = vy * rz;
    } else if (largest == AxisZ && z >= vz) {
        z = vz;
        // A tall volume can still give too wide a footprint: a height of 400 with rx 0.8 makes X
        // 320, over a limit of 300, hence the checks that follow.
        x = nearest(vz * rx);
        y = nearest(vz * ry);
        if (x > vx)
            fitSizeToBuildVolume(x, y, z, 0);
        if (y > vy)
            fitSizeToBuildVolume(x, y, z, 1);
    }

    if (x <= 0.1 || y <= 0.1 || z <= 0.1) {
        if (smallest == AxisX) {
            x = 0.1;
            y = 0.1 / ry;
            z = 0.1 / rz;
        } else if (smallest == AxisY) {
            x = 0.1 / rx;
            y = 0.1;
            z = 0.1 / rz;
        } else if (smallest == AxisZ) {
            x = 0.1 / rx;
            y = 0.1 / ry;
            z = 0.1;
        }
    }

    const std::vector<Shape *> selected = objectPreview->container().selectedObjects();
    if (selected.empty())
        return;
    // Only the last object of the selection is resized.
    Shape *shape = selected.back();
    shape->setSizeX(float(x));
    shape->setSizeY(float(y));
    shape->setSizeZ(float(z));
    shape->updateBoundingBox();
    objectPreview->centerObject();
    checkIfObjectIsOutofBounds();
    objectPreview->refreshView();
    // Landing comes after the first bounds check, so the check is repeated for the landed object.
    if (autoLand) {
        objectPreview->landSelectedObject();
        sceneChangedSinceSlice = true;
        checkIfObjectIsOutofBounds();
    } else {
        transferObject(shape);
    }
    objectPreview->refreshView();
    sceneChangedSinceSlice = true;
}
