// The build-volume check: the printable zone of the selected printer in its
// printing mode, the nozzles the objects use, the size-field ranges, every
// object's box against the zone's faces, the out-of-boundary verdict and the
// cleaning-wall checks that follow it.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "files/core/ModelOpenFlow.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "preview/openGLGCodeWidget.h"
#include "scene/Shape.h"
#include "tools/frame_object_list.h"
#include "view/openGLWidget.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// An overshoot up to this much still counts as touching the face.
constexpr double Tolerance = 0.000399;

// With a limit of 100, 100.0003 still counts as inside and 100.001 is beyond.
bool beyondAbove(double value, double limit)
{
    return value > limit && value - limit > Tolerance;
}

bool beyondBelow(double value, double limit)
{
    return value < limit && limit - value > Tolerance;
}

// Goes through text with six significant digits, so 123.45678 becomes 123.457 and float noise in
// the last digits drops out.
float roundedToSixDigits(float v)
{
    return QString::number(double(v), 'g', 6).toFloat();
}

// Cleaning-wall size and position limits the check gives a two-nozzle plate:
// one set up to 149.99 mm of object height, one above.
struct WallDefaults
{
    double size, maxX, maxY;
};

// Lowering a maximum also pulls the current position down: when the X limit goes from 161 to 145,
// a wall at 150 moves to 145.
void applyWallDefaults(QDoubleSpinBox *width, QDoubleSpinBox *depth, QDoubleSpinBox *x, QDoubleSpinBox *y,
                       const WallDefaults &d)
{
    width->setValue(d.size);
    depth->setValue(d.size);
    x->setMaximum(d.maxX);
    y->setMaximum(d.maxY);
}

// Flags gathered over all objects, so a single object past a face is enough to mark it. The second
// set is for objects with nozzle index 1 in the mode 4 layout, where two zones share the plate.
struct Faces
{
    bool farX = false, nearX = false, farY = false, nearY = false, top = false, bottom = false;
    bool farX2 = false, nearX2 = false, farY2 = false, nearY2 = false;
};

} // namespace

// Which nozzles the objects and their supports use, while per-object nozzle
// assignment is active. `gateOnSingle` limits the one-nozzle cases to a run
// that still believes in a single nozzle.
void RedEzuzaru::evaluateNozzleUsage(bool gateOnSingle, bool *mixedOut, int *firstOut)
{
    const std::vector<Shape *> objects = objectPreview->container().objects();
    const bool supportStructures = supportsEnabled || raftEnabled || brimEnabled;
    // An empty plate counts as nozzle 0 and takes the same path as objects that are all on it.
    const int first = objects.empty() ? 0 : objects.front()->nozzleIndex;
    bool mixed = false;
    for (Shape *s : objects)
        mixed = mixed || s->nozzleIndex != first;
    // Both results are written before the early returns below, so the caller gets them even when
    // dualNozzleMode is off.
    if (mixedOut)
        *mixedOut = mixed;
    if (firstOut)
        *firstOut = first;
    if (!dualNozzleMode) {
        nozzleUseSpin1->setValue(0);
        return;
    }
    if (mixed) {
        g_singleNozzleInUse = false;
        nozzleUseSpin1->setValue(2);
        if (supportStructures)
            cbb_SupportExtruder->setEnabled(true);
        return;
    }
    // The caller can arrive with the flag already cleared. In that case the nozzle boxes and
    // dualZoneSelector keep their values.
    if (gateOnSingle && !g_singleNozzleInUse) {
        if (supportStructures)
            cbb_SupportExtruder->setEnabled(true);
        return;
    }
    if (objects.empty() || first == 0) {
        // The objects need nozzle 0 alone, but support, raft or brim printed with the other one
        // brings both into use.
        if (supportStructures && cbb_SupportExtruder->currentIndex() == 1) {
            g_singleNozzleInUse = false;
            nozzleUseSpin1->setValue(2);
        } else {
            dualZoneSelector = 0;
            nozzleUseSpin2->setValue(0);
        }
    } else if (first == 1) {
        // The mirror case: objects on nozzle 1 with their support structures on nozzle 0.
        if (supportStructures && cbb_SupportExtruder->currentIndex() == 0) {
            g_singleNozzleInUse = false;
            nozzleUseSpin1->setValue(2);
        } else {
            dualZoneSelector = 1;
            nozzleUseSpin2->setValue(1);
        }
    }
    // The flag was cleared above if the supports brought in the second nozzle, and the 2 set there
    // must then stand.
    if (g_singleNozzleInUse)
        nozzleUseSpin1->setValue(1);
}

void RedEzuzaru::checkIfObjectIsOutofBounds()
{
    const QString code = currentModelCode();
    auto has = [&code](const char *model) { return code.contains(QLatin1String(model)); };
    const bool large = has("vo1VE7D0") || has("de1ZE1Z0");
    const bool previewPage = showObject->currentIndex() == 1;

    // The build zone of the model in its printing mode.
    allObjectsInside = true;
    // Elements 0 to 2 are width, depth and height. Element 3 is the usable width, which some modes
    // make narrower than the plate.
    buildAreaSize[0] = buildAreaSize[3] = currentPrinter.PrintAreaWidth.toInt();
    buildAreaSize[1] = currentPrinter.PrintAreaDepth.toInt();
    buildAreaSize[2] = currentPrinter.PrintAreaHeight.toInt();
    // Half sizes, because the zone is centred on the origin: a 300 mm width runs from -150 to 150.
    float hx = currentPrinter.PrintAreaWidth.toFloat() * 0.5f;
    float hy = currentPrinter.PrintAreaDepth.toFloat() * 0.5f;
    const float H = currentPrinter.PrintAreaHeight.toFloat();
    float S = 147.5f;
    objectPreview->gridVisibleValue(0);
    glwVisualizer->setBuildVolume(hx, hy, H);
    objectPreview->setPlateSize(hx, hy, H);
    dualNozzleMode = false;
    if (!has("zu1DA3V0"))
        objectPreview->setDualDisableZone(1, 0, 0, buildAreaSize[0], buildAreaSize[1], buildAreaSize[2], zoneWarning,
                                          dualZoneSelector);
    if (large)
        objectPreview->setSyncPrintingZone(1, 0, 0, buildAreaSize[0], buildAreaSize[1], buildAreaSize[2], zoneWarning, 3);

    // Sets the zone for the objects and leaves the G-code view alone. Branches that need another
    // volume there set it themselves.
    auto setZone = [&](int w, int d, int h, int usable, float halfW, float halfD) {
        buildAreaSize[0] = w;
        buildAreaSize[1] = d;
        buildAreaSize[2] = h;
        buildAreaSize[3] = usable;
        hx = halfW;
        hy = halfD;
        objectPreview->setPlateSize(hx, hy, H);
    };
    const int mode = printingMode;
    // The first matching branch wins, so the order of the tests matters. If none matches, the
    // printer's own area set above stays in force.
    if ((has("ts1CP0A0") || has("ts1CPSA0")) && fullColorEnabled) {
        setZone(185, 185, 150, 185, 92.5f, 92.5f);
        glwVisualizer->setBuildVolume(100, 100, 150);
    } else if (has("ts1MWCA0") && fullColorEnabled) {
        setZone(130, 130, 130, 130, 65, 65);
        glwVisualizer->setBuildVolume(65, 65, 130);
    } else if (large) {
        const bool vo = has("vo1VE7D0");
        if (vo && (mode == 1 || mode == 2 || mode == 3)) {
            setZone(800, 450, 500, 800, 400, 225);
            dualNozzleMode = mode == 3;
        } else if (vo && mode == 5) {
            setZone(700, 400, 500, 700, 350, 200);
        } else if (!vo && (mode == 1 || mode == 2)) {
            // The plate stays 1115 mm wide, but element 3 caps the width field: 1000 leaves out
            // 115 mm and 950 leaves out 165 mm, the same strips as m1 and m2 in the object check
            // below.
            setZone(1115, 470, 500, mode == 1 ? 1000 : 950, 557.5f, 235);
            dualNozzleMode = true;
        } else if (!vo && mode == 3) {
            // The objects get 850 mm, hence the half width of 425, while the G-code view keeps the
            // full 1115 mm as 557.5.
            setZone(1115, 470, 500, 850, 425, 235);
            S = 557.5f;
            glwVisualizer->setBuildVolume(557.5f, 235, H);
            dualNozzleMode = true;
        } else if (mode == 4) {
            // hx and hy stay at the printer's own halves here. The split into two zones is made
            // per object in the loop below.
            buildAreaSize[3] = vo ? 350 : 500;
            objectPreview->gridVisibleValue(1);
            objectPreview->setSyncPrintingZone(0, 0, 0, buildAreaSize[0], buildAreaSize[1], buildAreaSize[2], zoneWarning,
                                               vo ? 4 : 5);
        }
        // Starts from one nozzle on each run and lets evaluateNozzleUsage clear the flag when it
        // finds a second in use. The flag was just set, so no gate is needed.
        g_singleNozzleInUse = true;
        evaluateNozzleUsage(false, nullptr, nullptr);
        objectPreview->setPlateSize(hx, hy, H);
    } else if (has("ts1JCXA0") && fullColorEnabled) {
        setZone(215, 165, 180, 215, 107.5f, 82.5f);
        glwVisualizer->setBuildVolume(115, 90, 180);
    } else if (has("ts1SW0A0") && cbb_materialProfile1->currentText() == QLatin1String("Flexible")) {
        setZone(290, 290, 300, 290, 145, 145);
        glwVisualizer->setBuildVolume(145, 145, H);
    } else if (has("zu1DA3V0")) {
        const bool oldSingle = g_singleNozzleInUse;
        g_singleNozzleInUse = true;
        int keep = 0;
        // While a temporary group is on the plate, the earlier flag and selector are carried over
        // instead of being worked out afresh.
        for (Shape *s : objectPreview->container().objects())
            if (s->shapeType() == Shape::TemporaryGroup) {
                g_singleNozzleInUse = oldSingle;
                keep = dualZoneSelector;
            }
        // Any other nozzle type leaves dualNozzleMode off. The single-nozzle flag is cleared as
        // well, so the loop below checks against the plain zone with no reserved strip.
        if (cbb_nozzleType->currentText().contains(QLatin1String("Copper")))
            dualNozzleMode = true;
        else
            g_singleNozzleInUse = false;
        bool mixed = false;
        int first = 0;
        // Gated, because the flag may just have been restored to false for a temporary group.
        evaluateNozzleUsage(true, &mixed, &first);
        const bool allOnSecond = !mixed && first == 1 && !objectPreview->container().objects().empty();
        // The call above may have set the selector to 0. This puts back the group's value, or 0
        // without a group. A plate with all objects on the second nozzle keeps its 1.
        if (!mixed && g_singleNozzleInUse && !allOnSecond)
            dualZoneSelector = keep;
        if (previewPage) {
            buildAreaSize[0] = 290;
            // The preview page follows the nozzle mode of the file, not the objects. In mode 2 the
            // plate narrows to a half width of 97.5 while the G-code view stays at 145.
            if (fileNozzleMode == 0) {
                hx = S = 147.5f;
                hy = 150;
            } else if (fileNozzleMode == 1) {
                hx = S = 145;
                hy = 135;
            } else if (fileNozzleMode == 2) {
                hx = 97.5f;
                S = 145;
                hy = 135;
            }
            glwVisualizer->setBuildVolume(S, hy, H);
            if (chk_cleaningWall->isChecked())
                objectPreview->setPlateSize(hx, hy, H);
        } else {
            buildAreaSize[2] = 300;
            if (dualNozzleMode) {
                buildAreaSize[0] = 290;
                buildAreaSize[1] = 270;
                hy = 135;
                // Two-nozzle G-code is centred on the 290 mm bed whether one
                // nozzle prints or both; only the objects' zone narrows.
                S = 145;
                // With one nozzle the plate half is 145, but the loop takes a 50 mm strip off one
                // side: from -145 to 95 is the 240 set here.
                if (g_singleNozzleInUse) {
                    buildAreaSize[3] = 240;
                    hx = 145;
                } else {
                    // With both nozzles the zone is centred and needs no strip: 97.5 on each side
                    // makes 195.
                    buildAreaSize[3] = 195;
                    hx = 97.5f;
                }
            } else {
                buildAreaSize[0] = 295;
                buildAreaSize[1] = 300;
                buildAreaSize[3] = 295;
                hx = S = 147.5f;
                hy = 150;
            }
            objectPreview->setPlateSize(hx, hy, H);
            glwVisualizer->setBuildVolume(S, hy, H);
        }
    }

    // The size fields may not exceed the zone.
    if (mode != 4) {
        // These two models cap the width field at the usable width, which can be less than the
        // plate. Mode 4 skips the block, so the fields keep the ranges they had.
        const double maxima[3] = {double(has("zu1DA3V0") || has("de1ZE1Z0") ? buildAreaSize[3] : buildAreaSize[0]),
                                  double(buildAreaSize[1]), double(buildAreaSize[2])};
        PluginDoubleSliderWidget *mm[3] = {widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider};
        PluginDoubleSliderWidget *inch[3] = {widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch,
                                             widget_ScaleZ_Slider_inch};
        // A range that moves the slider past its old value must not resize
        // the selected object (a newly opened model is selected here).
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker quietMm(mm[i]), quietInch(inch[i]);
            mm[i]->setRange(0.1, maxima[i]);
            mm[i]->setSingleStep(1.0);
            // The same limit in inches: 254 mm becomes 10.
            inch[i]->setRange(0.01, maxima[i] / 25.4);
        }
    }

    // Every object's box against the zone's faces.
    objectPreview->setOutPrintingZone_sync(0);
    // Cleared right before the loop, so the overlay calls after it get this run's result.
    zoneWarning = false;
    Faces f;
    // m1 and m2 are strips at the plate's sides that a lone nozzle cannot use. split places the
    // two zones of mode 4: with a half width of 400 and a split of 450, nozzle 0 ends at -50 and
    // nozzle 1 begins at 50.
    float m1 = 50, m2 = 50, split = 450;
    int areaType = 1;
    if (has("de1ZE1Z0")) {
        m1 = 115;
        m2 = 165;
        split = 665;
        areaType = 2;
    }
    const bool syncLayout = large && mode == 4;
    const bool zuSingle = has("zu1DA3V0") && g_singleNozzleInUse;
    const bool deSingle = has("de1ZE1Z0") && g_singleNozzleInUse;
    const std::vector<Shape *> objects = objectPreview->container().objects();
    auto block = [this] { allObjectsInside = false; };
    auto zoneType = [this](int t) { objectPreview->setOutPrintingZone_sync(t); };
    for (Shape *s : objects) {
        // The box is brought up to date before its corners are read, as the whole check rests on
        // them.
        s->updateBoundingBox();
        const QVector3D mn = s->bounds().minCorner();
        const QVector3D mx = s->bounds().maxCorner();
        const float xh = previewPage && fileNozzleMode == 1 ? S : hx;
        const int n = s->nozzleIndex;

        // The branches choose which limit applies to the far X side. With xh 145 and m1 50, an
        // object on nozzle 0 is out beyond 95 although the plate goes on to 145.
        if (zuSingle && dualZoneSelector == 0) {
            if (beyondAbove(mx.x(), xh - m1)) {
                f.farX = true, zoneType(3), zoneWarning = true, block();
            }
        } else if (deSingle && dualZoneSelector == 0 && mode != 3 && mode != 4) {
            if (beyondAbove(mx.x(), xh - m1)) {
                f.farX = true, zoneType(4), zoneWarning = true, block();
            }
        } else if (syncLayout) {
            // In the two-zone layout nozzle 0 is stopped at its own zone's inner edge, and nozzle
            // 1 at the plate's outer edge.
            if (n == 0 && beyondAbove(mx.x(), xh - split))
                f.farX = true, zoneType(areaType), block();
            else if (n == 1 && beyondAbove(mx.x(), xh))
                f.farX2 = true, block();
        } else if (beyondAbove(mx.x(), xh)) {
            f.farX = true;
            // With the selector at 1 the reserved strip is on the near side, so here the plain
            // edge applies and just the reported type differs.
            zoneType(!large && zuSingle && dualZoneSelector == 1 ? 5 : 7);
            block();
        }

        // The mirror of the far side: with the selector at 1 the strip lies at the near edge, so
        // with m1 50 and xh 145 an object may not go below -95.
        if (zuSingle && dualZoneSelector == 1) {
            if (beyondBelow(mn.x(), m1 - xh)) {
                f.nearX = true, zoneType(5), zoneWarning = true, block();
            }
        } else if (deSingle && dualZoneSelector == 1 && mode != 3) {
            if (beyondBelow(mn.x(), m2 - xh)) {
                f.nearX = true, zoneType(4), zoneWarning = true, block();
            }
        } else if (syncLayout) {
            // Nozzle 0 now meets the outer edge and nozzle 1 the inner one, the reverse of the far
            // side.
            if (n == 0 && beyondBelow(mn.x(), -xh))
                f.nearX = true, block();
            else if (n == 1 && beyondBelow(mn.x(), split - xh))
                f.nearX2 = true, zoneType(areaType), block();
        } else if (beyondBelow(mn.x(), -xh)) {
            f.nearX = true;
            zoneType(!large && zuSingle && dualZoneSelector == 0 ? 6 : 7);
            block();
        }

        if (beyondAbove(mx.y(), hy)) {
            if (!syncLayout)
                f.farY = true, block();
            else if (n == 0)
                f.farY = true, zoneType(areaType), block();
            else if (n == 1)
                f.farY2 = true, zoneType(areaType), block();
        }
        // The inner branches choose the flag and type; block() after them serves all of them.
        if (beyondBelow(mn.y(), -hy)) {
            if (!syncLayout)
                f.nearY = true;
            else if (n == 1)
                f.nearY2 = true, zoneType(areaType);
            else
                f.nearY = true, zoneType(areaType);
            block();
        }
        if (beyondAbove(mx.z(), H))
            f.top = true, block();

        const float top = roundedToSixDigits(mx.z());
        const float height = roundedToSixDigits(s->boundsSize().z());
        // Top less height is the lowest point of the box: a top of 19.98 with a height of 20 gives
        // -0.02 and marks the bottom. This does not call block(), so the object still counts as
        // inside.
        if (top - height <= -0.01f) {
            f.bottom = true;
            emit getPrinterGuide(0, 0, 0, 0);
        } else {
            emit getPrinterGuide(2, 0, 0, 0);
        }
    }
    // The loop emits once per object, so an empty plate needs its own signal to bring receivers
    // back to the normal state.
    if (objects.empty())
        emit getPrinterGuide(2, 0, 0, 0);
    // The flags are passed on even when false, which clears faces marked by an earlier run.
    objectPreview->setExceedXPlus(f.farX);
    objectPreview->setExceedXMinus(f.nearX);
    objectPreview->setExceedYPlus(f.farY);
    objectPreview->setExceedYMinus(f.nearY);
    objectPreview->setExceedTop(f.top);
    objectPreview->setExceedBottom(f.bottom);
    objectPreview->setExceedXPlus_2(f.farX2);
    objectPreview->setExceedXMinus_2(f.nearX2);
    objectPreview->setExceedYPlus_2(f.farY2);
    objectPreview->setExceedYMinus_2(f.nearY2);
    objectPreview->setExceedTop_2(false);
    objectPreview->setExceedBottom_2(false);

    // Inside or not: the labels and PREPARE follow.
    const bool fileTaskRunning = exportBusy || modelOpenFlow().busy;
    const bool hasObjects = !objectPreview->container().expandedObjects().empty();
    QLabel *labels[4] = {lbl_outOfBoundary, lbl_outOfBoundary_left, lbl_outOfBoundary_right, lbl_outOfBoundary_top};
    if (allObjectsInside) {
        btn_Export->setEnabled(!fileTaskRunning && hasObjects);
        for (QLabel *label : labels)
            label->hide();
    } else {
        const int w = widgetPrinterDetails->width(), h = widgetPrinterDetails->height();
        lbl_outOfBoundary->setGeometry(0, h - 50, w, 50);
        // Leaves room for the object list: in a 1000 pixel wide view the label starts at 775 with
        // the list expanded and at 942 with it collapsed.
        lbl_outOfBoundary_right->move(objectListExpanded ? w - 225 : w - 58, 0);
        btn_Export->setEnabled(false);
        for (QLabel *label : labels)
            label->show();
        lbl_outOfBoundary->setText(tr("Out of Boundary - Please resize or move the object(s) on the print bed"));
    }

    // Cleaning walls, then both views and the object list. The wall checks
    // that follow set their own limits where they run.
    if (dualNozzleMode) {
        bool tall = false;
        // One object above the height is enough to switch the whole plate to the tall wall limits.
        for (Shape *s : objectPreview->container().expandedObjects())
            tall = tall || s->bounds().extent().z() > 149.99f;
        auto wallDefaults = [&](const WallDefaults &low, const WallDefaults &high) {
            applyWallDefaults(lne_wallWidth, lne_wallHeight, lne_wallPositionX, lne_wallPositionY, tall ? high : low);
        };
        // The first set is for low plates, the second for tall ones. Here a tall plate widens the
        // wall from 33 to 50 and lowers its X limit from 161 to 145.
        if (has("zu1DA3V0"))
            wallDefaults({33, 161, 237}, {50, 145, 220});
        else if (has("vo1VE7D0") && mode == 3)
            wallDefaults({33, 792, 427}, {50, 764, 410});
        else if (has("de1ZE1Z0") && mode == 3)
            wallDefaults({33, 807, 437}, {50, 789, 400});
        if (has("zu1DA3V0")) {
            // Has to follow the object loop, because the overlay is drawn with the zoneWarning
            // found there. With one nozzle the disabled strip is shown; with two, an enabled wall
            // is checked for overlap instead.
            if (g_singleNozzleInUse)
                objectPreview->setDualDisableZone(0, 0, 0, buildAreaSize[0], buildAreaSize[1], buildAreaSize[2],
                                                  zoneWarning, dualZoneSelector);
            else if (cleaningWallEnabled)
                checkCleaningWallOverlap();
        } else if (has("vo1VE7D0") && mode == 3) {
            if (cleaningWallEnabled)
                checkCleaningWallOverlap();
        } else if (has("de1ZE1Z0")) {
            // Mode 3 shows no disabled strip, matching the loop, where it is checked against the
            // plain zone, so the wall check can run there even with one nozzle.
            if (g_singleNozzleInUse && mode != 3)
                objectPreview->setDualDisableZone(2, 0, 0, buildAreaSize[0], buildAreaSize[1], buildAreaSize[2],
                                                  zoneWarning, dualZoneSelector);
            else if (cleaningWallEnabled)
                checkCleaningWallOverlap();
        }
    }
    // Kept outside the block above because the large models leave dualNozzleMode off in mode 4.
    // The two walls have their own checkboxes and are checked separately.
    if (mode == 4) {
        if (chk_cleaningWall_1->isChecked())
            checkCleaningWallOverlap_N1();
        if (chk_cleaningWall_2->isChecked())
            checkCleaningWallOverlap_N2();
    }
    // The views are redrawn after the wall checks, so changes made by those show in the same pass.
    objectPreview->refreshView();
    glwVisualizer->updateView();
    if (objectList)
        objectList->rebuildList(dualNozzleMode || isSyncPrinting);
    if (!hasObjects && objectPreview->container().visibleShapeCount() == 0)
        btn_Export->setEnabled(false);
}
