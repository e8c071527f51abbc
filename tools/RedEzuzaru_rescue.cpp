// Bringing objects back into the printable zone: objects lying wholly off
// the plate are placed again or landed, and "Fit" stretches the selected
// object to the zone.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <cmath>

// Objects are judged by their bounding boxes against a zone centred on the origin, hence the half
// sizes, and the ones found outside are selected one at a time, because placing and landing work
// on the selection. Fitting sets each axis to the build area separately, so the object's
// proportions are not kept. Both methods change the selection or the object directly and leave the
// moving to the view.
void RedEzuzaru::checkNothingInWorkPlane()
{
    const float hx = currentPrinter.PrintAreaWidth.toFloat() * 0.5f;
    const float hy = currentPrinter.PrintAreaDepth.toFloat() * 0.5f;
    const float hz = currentPrinter.PrintAreaHeight.toFloat() * 0.5f;
    ObjectContainer &plate = objectPreview->container();
    for (Shape *s : plate.objects()) {
        isNothingInWorkPlane = needsLanding = false;
        const QVector3D mn = s->bounds().minCorner(), mx = s->bounds().maxCorner();
        // The far edge must lie beyond the border by more than the object's size: with hx 100 and
        // a width of 20, a box from 105 to 125 counts (25 > 20), one from 95 to 115 does not.
        if ((mx.x() > hx && mx.x() - hx > s->sizeX()) || (mn.x() < -hx && -hx - mn.x() > s->sizeX())
            || (mx.y() > hy && mx.y() - hy > s->sizeY()) || (mn.y() < -hy && -hy - mn.y() > s->sizeY()))
            isNothingInWorkPlane = true;
        if ((mn.z() > hz && mn.z() - hz > s->sizeZ()) || (mn.z() < -hz && std::fabs(mn.z()) > s->sizeZ()))
            needsLanding = true;
        if (!isNothingInWorkPlane && !needsLanding)
            continue;
        plate.deselectAll();
        s->setSelected(true);
        if (isNothingInWorkPlane)
            objectPreview->autoPlaceObjects();
        if (needsLanding)
            objectPreview->landSelectedObject();
        plate.deselectAll();
    }
}

void RedEzuzaru::on_btn_FitObjectToMax_clicked()
{
    Shape *s = singleSelectedObject();
    if (!s)
        return;
    const QString code = currentModelCode();
    const bool usable = code.startsWith(QLatin1String("zu1DA3V0")) || code.startsWith(QLatin1String("de1ZE1Z0"))
                        || (code.startsWith(QLatin1String("vo1VE7D0")) && printingMode == 4);
    s->setSizeX(usable ? buildAreaSize[3] : buildAreaSize[0]);
    s->setSizeY(buildAreaSize[1]);
    s->setSizeZ(buildAreaSize[2]);
    s->updateBoundingBox();
    transferObject(s);
    landAndCheckIfEnabled();
    objectPreview->centerObject();
    objectPreview->refreshView();
    // Centring comes after the landing step, so the bounds are checked again, also with autoLand
    // off.
    checkIfObjectIsOutofBounds();
}
