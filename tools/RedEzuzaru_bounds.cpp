// The build-volume check: the printable zone of the selected printer in its
// nozzle mode, the nozzles the objects use, the out-of-boundary verdict and
// the cleaning-wall checks that follow it.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "scene/Shape.h"
#include "tools/frame_object_list.h"
#include "view/openGLWidget.h"

#include <QSpinBox>

namespace {

constexpr float Tolerance = 0.000399f;

struct ZoneSize
{
    int width, depth, height;
    bool restricted; // per-object nozzle assignment is active
};

ZoneSize zoneFor(const QString &code, int mode, bool fullColour, const QString &nozzleType)
{
    const ZoneSize catalogue{currentPrinter.PrintAreaWidth.toInt(), currentPrinter.PrintAreaDepth.toInt(),
                             currentPrinter.PrintAreaHeight.toInt(), false};
    if ((code.contains(QLatin1String("ts1CP0A0")) || code.contains(QLatin1String("ts1CPSA0"))) && fullColour)
        return {185, 185, 150, false};
    if (code.contains(QLatin1String("ts1MWCA0")) && fullColour)
        return {130, 130, 130, false};
    if (code.contains(QLatin1String("vo1VE7D0"))) {
        if (mode >= 1 && mode <= 3)
            return {800, 450, 500, mode == 3};
        if (mode == 5)
            return {700, 400, 500, false};
        return catalogue;
    }
    if (code.contains(QLatin1String("de1ZE1Z0"))) {
        if (mode >= 1 && mode <= 3)
            return {1115, 470, 500, true};
        return catalogue;
    }
    if (code.contains(QLatin1String("ts1JCXA0")) && fullColour)
        return {215, 165, 180, false};
    if (code.contains(QLatin1String("zu1DA3V0")))
        return {catalogue.width, catalogue.depth, catalogue.height, nozzleType.contains(QLatin1String("Copper"))};
    return catalogue;
}

} // namespace

void RedEzuzaru::checkIfObjectIsOutofBounds()
{
    const QString code = currentModelCode();
    const ZoneSize zone = zoneFor(code, printingMode, fullColorEnabled, cbb_nozzleType->currentText());
    buildAreaSize[0] = zone.width;
    buildAreaSize[1] = zone.depth;
    buildAreaSize[2] = zone.height;
    buildAreaSize[3] = zone.width;
    const float hx = zone.width * 0.5f, hy = zone.depth * 0.5f, height = zone.height;
    objectPreview->setPlateSize(hx, hy, height);
    if (!code.contains(QLatin1String("zu1DA3V0")))
        objectPreview->setDualDisableZone(1, 0, 0, zone.width, zone.depth, zone.height, zoneWarning, dualZoneSelector);
    dualNozzleMode = zone.restricted;
    g_singleNozzleInUse = true;

    // Which nozzles the objects and their supports use.
    const std::vector<Shape *> objects = objectPreview->container().objects();
    if (!dualNozzleMode) {
        nozzleUseSpin1->setValue(0);
    } else {
        const bool supportStructures = supportsEnabled || raftEnabled || brimEnabled;
        const int first = objects.empty() ? 0 : objects.front()->nozzleIndex;
        bool mixed = false;
        for (Shape *s : objects)
            mixed = mixed || s->nozzleIndex != first;
        if (mixed) {
            g_singleNozzleInUse = false;
            nozzleUseSpin1->setValue(2);
            if (supportStructures)
                cbb_SupportExtruder->setEnabled(true);
        } else if (supportStructures && cbb_SupportExtruder->currentIndex() != first && first <= 1) {
            g_singleNozzleInUse = false;
            nozzleUseSpin1->setValue(2);
        } else if (first == 0 || first == 1) {
            dualZoneSelector = first;
            nozzleUseSpin2->setValue(first);
        }
        if (g_singleNozzleInUse)
            nozzleUseSpin1->setValue(1);
    }

    // Every object's box against the zone; touching up to the tolerance is inside.
    bool inside = true;
    bool farX = false, nearX = false, farY = false, nearY = false, top = false;
    for (Shape *s : objects) {
        QVector3D min, max;
        objectPreview->objectBounds(s, min, max);
        farX = farX || max.x() - hx > Tolerance;
        nearX = nearX || -hx - min.x() > Tolerance;
        farY = farY || max.y() - hy > Tolerance;
        nearY = nearY || -hy - min.y() > Tolerance;
        top = top || max.z() - height > Tolerance;
    }
    inside = !(farX || nearX || farY || nearY || top);
    objectPreview->setExceedXPlus(farX);
    objectPreview->setExceedXMinus(nearX);
    objectPreview->setExceedYPlus(farY);
    objectPreview->setExceedYMinus(nearY);
    objectPreview->setExceedTop(top);

    const bool hasObjects = !objectPreview->container().expandedObjects().empty();
    for (QLabel *label : {lbl_outOfBoundary, lbl_outOfBoundary_left, lbl_outOfBoundary_right, lbl_outOfBoundary_top})
        label->setVisible(!inside);
    if (inside) {
        btn_Export->setEnabled(hasObjects);
    } else {
        btn_Export->setEnabled(false);
        lbl_outOfBoundary->setText(tr("Out of Boundary - Please resize or move the object(s) on the print bed"));
    }

    if (dualNozzleMode && cleaningWallEnabled)
        checkCleaningWallOverlap();
    if (printingMode == 4) {
        if (chk_cleaningWall_1->isChecked())
            checkCleaningWallOverlap_N1();
        if (chk_cleaningWall_2->isChecked())
            checkCleaningWallOverlap_N2();
    }
    objectPreview->refreshView();
    if (objectList)
        objectList->rebuildList(dualNozzleMode || isSyncPrinting);
}
