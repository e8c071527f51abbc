// The property pages of the one selected object: filling them from the
// object, and the position, size and rotation fields that edit it.

#include "app/RedEzuzaru.h"

#include "app/Units.h"
#include "app/core/ProcessState.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "scene/GroupObject.h"
#include "scene/Shape.h"
#include "tools/frame_object_list.h"
#include "view/openGLWidget.h"

#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Shows a value without emitting valueChanged. Otherwise filling a field would run the slot wired
// to it in connectObjectSignals and edit the object that is merely being displayed.
void setQuietly(PluginDoubleSliderWidget *field, double value)
{
    const QSignalBlocker blocker(field);
    field->setValue(value);
}

} // namespace

// Null for an empty selection as well as for several objects, which turns the move, size and
// rotation slots into no-ops in both cases.
Shape *RedEzuzaru::singleSelectedObject()
{
    const std::vector<Shape *> selected = objectPreview->container().selectedObjects();
    return selected.size() == 1 ? selected.front() : nullptr;
}

void RedEzuzaru::finishObjectEdit(Shape *shape)
{
    // The box is renewed first, since the bounds check has to judge the edited shape.
    shape->updateBoundingBox();
    objectPreview->refreshView();
    checkIfObjectIsOutofBounds();
}

// Fills and shows the pages for a shape, or hides them when show is false or the shape is null.
// Ranges are set before values, the object may be moved to the centre on the way, and the sizes
// stored here become the base for later scaling in resizeAxis.
void RedEzuzaru::setProperty(Shape *shape, bool show)
{
    const QString code = currentModelCode();
    const bool large = code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"));
    if (show && shape) {
        if (objectList)
            objectList->rebuildList(dualNozzleMode || isSyncPrinting);
        if (printingMode == 4) {
            // A new range can clamp the old value and emit a change, which would resize the
            // object.
            const QSignalBlocker quietX(widget_ScaleX_Slider), quietY(widget_ScaleY_Slider);
            if (code.contains(QLatin1String("vo1VE7D0"))) {
                widget_ScaleX_Slider->setRange(0.1, 350);
                widget_ScaleY_Slider->setRange(0.1, 450);
            } else if (code.contains(QLatin1String("de1ZE1Z0"))) {
                widget_ScaleX_Slider->setRange(0.1, 450);
                widget_ScaleY_Slider->setRange(0.1, 470);
            }
        }
        savedInitialPosition = shape->initialPosition();
        QVector3D p = shownPosition(shape->position());
        const float sX = float(shape->sizeX()), sY = float(shape->sizeY()), sZ = float(shape->sizeZ());
        // Offset from the object's origin to the centre of its box. The fields hold the origin
        // while the plate limits apply to the box, so the ranges below subtract it.
        const QVector3D d = shape->bounds().center() - shape->position();
        // How far the box centre may stray from the plate's middle: a half width of 100 and a size
        // of 40 leave 80. Zero or less means that the object has no room on that axis.
        const float hx = objectPreview->plateHalfWidth() - sX / 2;
        const float hy = objectPreview->plateHalfDepth() - sY / 2;
        const float hz = objectPreview->plateHeight() - sZ / 2;

        PluginDoubleSliderWidget *mm[3] = {widget_MoveX_Slider, widget_MoveY_Slider, widget_MoveZ_Slider};
        PluginDoubleSliderWidget *inch[3] = {widget_MoveX_Slider_inch, widget_MoveY_Slider_inch,
                                             widget_MoveZ_Slider_inch};
        // Position ranges for a unit: `k` converts millimetres to it. An
        // object at least as wide (deep) as the plate has one place on that
        // axis, the centre it is moved to below; the margin formula would
        // turn its range inside out and pin the field to a place the object
        // is not.
        auto moveRanges = [&](PluginDoubleSliderWidget *const fields[3], double k) {
            // With 80 of room and an offset of 5, the origin may run from -85 to 75.
            double xLow = -hx - d.x(), xHigh = hx - d.x();
            if (code.contains(QLatin1String("zu1DA3V0")) && dualNozzleMode && g_singleNozzleInUse) {
                // One zone loses 50 mm at its right end, the other at its left: the range -85..75
                // becomes -85..25 for selector 0 and -35..75 for selector 1.
                if (dualZoneSelector == 0)
                    xHigh = hx - d.x() - 50;
                else if (dualZoneSelector == 1)
                    xLow = 50 - (hx + d.x());
            }
            // Comes after the zone limits because it must override them.
            if (hx <= 0)
                xLow = xHigh = -d.x();
            fields[0]->setRange(xLow * k, xHigh * k);
            if (hy <= 0)
                fields[1]->setRange(-d.y() * k, -d.y() * k);
            else
                fields[1]->setRange((-hy - d.y()) * k, (hy - d.y()) * k);
            // The lower limit lets the object sink until its top is 0.2 mm above the plate; the
            // upper one stops its top at the plate height. For a size of 20 with the origin at the
            // bottom, the offset is 10 and the lowest position is -19.8.
            fields[2]->setRange((0.2 - (sZ / 2 + d.z())) * k, (hz - d.z()) * k);
            for (int i = 0; i < 3; ++i)
                fields[i]->setSingleStep(1);
        };
        {
            // All three are blocked before the ranges change, as clamping the previous object's
            // value would otherwise move this one.
            const QSignalBlocker bx(mm[0]), by(mm[1]), bz(mm[2]);
            moveRanges(mm, 1.0);
            for (int i = 0; i < 3; ++i)
                mm[i]->setValue(p[i]);
        }
        for (int i = 0; i < 3; ++i)
            setQuietly(inch[i], p[i] / 25.4);

        // An object at least as wide or as deep as the plate is centred on
        // that axis: its box centre goes to 0, which is its position only
        // when its origin is the box centre.
        for (QWidget *b : {btn_x, btn_y, btn_z})
            b->hide();
        if (hx <= 0 && hy > 0) {
            btn_x->show();
            // These slots look up the single selected object themselves and do not take the shape,
            // so the centring works only if the shape is that selection.
            moveObjectAxisX(-d.x());
            moveObjectAxisY(p.y());
        } else if (hy <= 0 && hx > 0) {
            btn_y->show();
            moveObjectAxisY(-d.y());
            moveObjectAxisX(p.x());
        } else if (hx <= 0 && hy <= 0) {
            btn_x->show();
            btn_y->show();
            moveObjectAxisX(-d.x());
            moveObjectAxisY(-d.y());
        }
        if (hx <= 0 || hy <= 0) {
            // The centring changed the position, so the copy read earlier is stale and the fields
            // are filled again.
            p = shownPosition(shape->position());
            for (int i = 0; i < 3; ++i) {
                setQuietly(mm[i], p[i]);
                setQuietly(inch[i], p[i] / 25.4);
            }
        }
        // An object that is too tall only gets its button; its height position is not changed.
        if (hz <= 0)
            btn_z->show();

        if (inchMode == 1) {
            const QSignalBlocker bx(inch[0]), by(inch[1]), bz(inch[2]);
            moveRanges(inch, kMmToInch);
        }
        for (PluginDoubleSliderWidget *r : {widget_RotateX_Slider, widget_RotateY_Slider, widget_RotateZ_Slider}) {
            const QSignalBlocker blocker(r);
            // No decimals, because rotateAxis works in whole degrees.
            r->setDecimals(0);
            r->setScaleFactor(1);
            r->setRange(0, 360);
            r->setSingleStep(1);
        }
        for (int i = 0; i < 3; ++i)
            setQuietly(mm[i], p[i]);

        const double sizes[3] = {sX, sY, sZ};
        PluginDoubleSliderWidget *sizeMm[3] = {widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider};
        PluginDoubleSliderWidget *sizeInch[3] = {widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch,
                                                 widget_ScaleZ_Slider_inch};
        for (int i = 0; i < 3; ++i) {
            setQuietly(sizeMm[i], sizes[i]);
            // resizeAxis divides by these to get its ratio. Left over from another object, they
            // would scale the other two axes by the wrong factor.
            lastSizeMm[i] = sizes[i];
            lastSizeInch[i] = sizes[i] / 25.4;
            setQuietly(sizeInch[i], lastSizeInch[i]);
        }
        setQuietly(widget_RotateX_Slider, shape->displayAngleX());
        setQuietly(widget_RotateY_Slider, shape->displayAngleY());
        setQuietly(widget_RotateZ_Slider, shape->displayAngleZ());
        lne_ScalePercentage->clear();

        // While one of these modes runs, the object can be neither edited, deleted nor cloned
        // through the page and its buttons.
        if (exportBusy || smartLandingActive || strengthAnalysisActive || lampShadeActive || decompositionActive) {
            widget_Properties->hide();
            btn_DeleteFile->setEnabled(false);
            btn_CloneFile->setEnabled(false);
        } else {
            // The same resting places as in the hide and show slots of the side panel, read here
            // from whether btn_show is visible.
            const int y = large ? (btn_show->isVisible() ? 97 : 65) : (btn_show->isVisible() ? 42 : 10);
            widget_Properties->move(10, y);
            if (!smartToolsHidden)
                setSizeFieldsHotKeyMode(false, false);
            widget_Properties->show();
            btn_DeleteFile->setEnabled(true);
            // A clone in progress can lead here through its paste; the button must stay off until
            // it ends.
            btn_CloneFile->setEnabled(!cloneInProgress);
            // Objects without an import format, and AMF ones, do not get the smart tools.
            smartToolsHidden = shape->importFormat().isEmpty() || shape->importFormat() == QLatin1String("AMF");
            const bool toolsPage = stackedWidget_Properties->currentIndex() == 3;
            if (smartToolsHidden) {
                // Page 3 holds the tools, so an object without them is taken back to page 0, and
                // the move buttons are swapped to match.
                if (toolsPage) {
                    stackedWidget_Properties->setCurrentIndex(0);
                    btn_move_2->show();
                    btn_move->hide();
                }
                btn_son->hide();
                btn_son_2->hide();
            } else if (toolsPage) {
                btn_son_2->show();
                btn_son->hide();
                btn_smartlanding->show();
            } else {
                btn_son->show();
                btn_son_2->hide();
                // The casts give the braced list a single element type, which the loop needs.
                for (QWidget *b : {static_cast<QWidget *>(btn_smartlanding), static_cast<QWidget *>(btn_lampShade),
                                   static_cast<QWidget *>(btn_strength_analysis)})
                    b->hide();
            }
        }
    } else {
        widget_Properties->hide();
        btn_DeleteFile->setEnabled(false);
        btn_CloneFile->setEnabled(false);
        checkIfObjectIsOutofBounds();
    }
    const QString unitText = objectPreview->container().unitText;
    // Runs for both branches: the unit kept with the plate wins, and the window switches if its
    // own mode differs.
    if ((unitText == QLatin1String("inch") && inchMode == 0) || (unitText == QLatin1String("mm") && inchMode == 1))
        on_btn_SwitchUnit_clicked();
    toolbarChecker();
}

// ------------------------------------------------------------------ position

void RedEzuzaru::moveObjectAxisX(double valueX)
{
    if (Shape *s = singleSelectedObject()) {
        s->setPositionX(float(valueX));
        finishObjectEdit(s);
    }
}

void RedEzuzaru::moveObjectAxisY(double valueY)
{
    if (Shape *s = singleSelectedObject()) {
        s->setPositionY(float(valueY));
        finishObjectEdit(s);
    }
}

void RedEzuzaru::moveObjectAxisZ(double valueZ)
{
    if (Shape *s = singleSelectedObject()) {
        s->setPositionZ(float(valueZ));
        finishObjectEdit(s);
    }
}

// kMmToInch turns millimetres into inches when multiplied, so dividing leads back to the unit that
// the object is kept in.
void RedEzuzaru::moveObjectAxisX_inch(double valueX) { moveObjectAxisX(valueX / kMmToInch); }
void RedEzuzaru::moveObjectAxisY_inch(double valueY) { moveObjectAxisY(valueY / kMmToInch); }
void RedEzuzaru::moveObjectAxisZ_inch(double valueZ) { moveObjectAxisZ(valueZ / kMmToInch); }

// ------------------------------------------------------------------ size

// One size slot. `axis` 0..2; `inch` picks the field set. With uniform
// scaling the two other fields are driven first; a value that would push
// one past its maximum is refused and the edited field returns.
void RedEzuzaru::resizeAxis(int axis, double value, bool inch)
{
    Shape *s = singleSelectedObject();
    // During a unit switch the fields change their numbers but the object keeps its size.
    if (!s || unitSwitching)
        return;
    PluginDoubleSliderWidget *fields[3] =
        {inch ? widget_ScaleX_Slider_inch : widget_ScaleX_Slider, inch ? widget_ScaleY_Slider_inch : widget_ScaleY_Slider,
         inch ? widget_ScaleZ_Slider_inch : widget_ScaleZ_Slider};
    double *last = inch ? lastSizeInch : lastSizeMm;
    // Upper limits for X, Y and Z in millimetres; inch values are not cut here.
    const double caps[3] = {1000, 700, 700};
    const double capped = inch ? value : std::min(value, caps[axis]);
    // An axis that is being driven by another one must not drive the rest in turn, or the three
    // fields would keep setting each other.
    if (uniformScale[axis] && !scalePropagating[axis]) {
        // A uniform change from Z is ignored below 1 mm or 0.1 inch.
        if (axis == 2 && value < (inch ? 0.1 : 1))
            return;
        // X going from 40 to 60 gives 1.5, so a Y of 20 becomes 30 and a Z of 10 becomes 15.
        const double ratio = capped / last[axis];
        // The two remaining axes: 1 and 2 for X, 0 and 2 for Y, 0 and 1 for Z.
        const int others[2] = {axis == 0 ? 1 : 0, axis == 2 ? 1 : 2};
        const double next[2] = {ratio * fields[others[0]]->value(), ratio * fields[others[1]]->value()};
        if (axis != 2 && (next[0] > fields[others[0]]->maximum() || next[1] > fields[others[1]]->maximum())) {
            // Not blocked, so this slot can run again with the last accepted size, which is a
            // ratio of 1.
            fields[axis]->setValue(last[axis]);
            // A field set from code shows its new number after this slot
            // returns; the refused value is taken back once more then.
            PluginDoubleSliderWidget *field = fields[axis];
            const double previous = last[axis];
            // The old value is captured as a copy because the stored one may change before the
            // timer fires. With the field as context, the call is dropped if the field is
            // destroyed.
            QTimer::singleShot(0, field, [field, previous] { setQuietly(field, previous); });
            return;
        }
        scalePropagating[others[0]] = scalePropagating[others[1]] = true;
        // Each of these emits its own change, and the nested call resizes that axis. The flags
        // must therefore be up before and may drop only after both.
        fields[others[0]]->setValue(next[0]);
        fields[others[1]]->setValue(next[1]);
        scalePropagating[others[0]] = scalePropagating[others[1]] = false;
    }
    const float applied = float(inch ? capped * 25.4 : capped);
    if (axis == 0)
        s->setSizeX(applied);
    else if (axis == 1)
        s->setSizeY(applied);
    else
        s->setSizeZ(applied);
    finishObjectEdit(s);
    // Both units are stored, so that the next ratio has a base whichever field set is edited.
    if (inch) {
        lastSizeInch[axis] = value;
        lastSizeMm[axis] = value * 25.4;
    } else {
        lastSizeMm[axis] = value;
        lastSizeInch[axis] = value / 25.4;
    }
}

void RedEzuzaru::resizeObjectAxisX(double sizeX) { resizeAxis(0, sizeX, false); }
void RedEzuzaru::resizeObjectAxisY(double sizeY) { resizeAxis(1, sizeY, false); }
void RedEzuzaru::resizeObjectAxisZ(double sizeZ) { resizeAxis(2, sizeZ, false); }
void RedEzuzaru::resizeObjectAxisX_inch(double sizeX) { resizeAxis(0, sizeX, true); }
void RedEzuzaru::resizeObjectAxisY_inch(double sizeY) { resizeAxis(1, sizeY, true); }
void RedEzuzaru::resizeObjectAxisZ_inch(double sizeZ) { resizeAxis(2, sizeZ, true); }

// ------------------------------------------------------------------ rotation

// The field holds the absolute angle; the object turns by the difference to
// the angle it shows.
void RedEzuzaru::rotateAxis(int axis, double angle)
{
    Shape *s = singleSelectedObject();
    if (!s)
        return;
    // Fractions are cut off, not rounded: 45.9 turns to 45.
    const int a = std::min(int(angle), 360);
    if (axis == 0)
        s->rotateX(float(a) - s->displayAngleX());
    else if (axis == 1)
        s->rotateY(float(a) - s->displayAngleY());
    else
        s->rotateZ(float(a) - s->displayAngleZ());
    // Turning changes the extents, so the box is renewed before the size fields read them.
    // Otherwise these are the steps of finishObjectEdit.
    s->updateBoundingBox();
    showObjectSizes(s);
    objectPreview->refreshView();
    checkIfObjectIsOutofBounds();
}

void RedEzuzaru::rotateObjectAxisX(double angleX) { rotateAxis(0, angleX); }
void RedEzuzaru::rotateObjectAxisY(double angleY) { rotateAxis(1, angleY); }
void RedEzuzaru::rotateObjectAxisZ(double angleZ) { rotateAxis(2, angleZ); }

void RedEzuzaru::showObjectSizes(Shape *s)
{
    const double sizes[3] = {s->sizeX(), s->sizeY(), s->sizeZ()};
    PluginDoubleSliderWidget *fields[3] = {widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider};
    PluginDoubleSliderWidget *inchFields[3] = {widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch,
                                               widget_ScaleZ_Slider_inch};
    for (int i = 0; i < 3; ++i) {
        // Only the fields of the unit in use are written, and quietly, so that showing the new
        // extents does not scale the object.
        if (inchMode == 1)
            setQuietly(inchFields[i], sizes[i] * kMmToInch);
        else
            setQuietly(fields[i], sizes[i]);
    }
}
