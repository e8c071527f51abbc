// The property pages' buttons: the three resets, the percentage scale, the
// uniform-scaling toggle and the unit conversion of a model drawn in the
// other unit.

#include "app/RedEzuzaru.h"

#include "app/Units.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "scene/GroupObject.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <QSignalBlocker>

namespace {

// The resets change the selected object and then bring the input fields in line with it. The
// rotation and move resets write those fields with signals blocked, so that the write does not
// come back as another edit. The percentage scale works the other way round: it never touches the
// object itself and only writes the size fields with their signals live. The uniformScale flags
// are shared by the scale reset, the percentage scale and the toggle, and the first two hold them
// off while the size fields are filled.
const char *const UniformOnStyle =
    "background-color:transparent;border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-on.png);";
const char *const UniformOffStyle =
    "background-color:transparent;border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-off.png);";

} // namespace

// Landing moves the object, so the bounds are checked after it. With autoLand off neither step
// runs.
void RedEzuzaru::landAndCheckIfEnabled()
{
    if (!autoLand)
        return;
    objectPreview->landSelectedObject();
    checkIfObjectIsOutofBounds();
}

void RedEzuzaru::resetSelectedRotation()
{
    Shape *s = singleSelectedObject();
    if (!s)
        return;
    s->resetRotation();
    finishObjectEdit(s);
    for (PluginDoubleSliderWidget *r : {widget_RotateX_Slider, widget_RotateY_Slider, widget_RotateZ_Slider}) {
        const QSignalBlocker blocker(r);
        r->setValue(0);
    }
    landAndCheckIfEnabled();
}

void RedEzuzaru::on_btn_rotate_reset_clicked()
{
    resetSelectedRotation();
    chk_support_generation_settings->setChecked(false);
    // In Qt setChecked() emits toggled() but not clicked(), so the signal is sent by hand for the
    // slots that listen to a click.
    emit chk_support_generation_settings->clicked(false);
    landAndCheckIfEnabled();
}

void RedEzuzaru::on_btn_move_reset_clicked()
{
    const std::vector<Shape *> selected = objectPreview->container().selectedObjects();
    if (selected.empty())
        return;
    Shape *s = selected.back();
    s->resetPlacement();
    QVector3D target(0, 0, 0);
    // A temporary group goes to the origin, while a single object goes back to its saved initial
    // position, as shownPosition() gives it.
    if (s->isTemporaryGroup()) {
        s->updateBoundingBox();
    } else {
        target = shownPosition(savedInitialPosition);
    }
    moveObjectAxisX(target.x());
    moveObjectAxisY(target.y());
    moveObjectAxisZ(target.z());
    PluginDoubleSliderWidget *mm[3] = {widget_MoveX_Slider, widget_MoveY_Slider, widget_MoveZ_Slider};
    PluginDoubleSliderWidget *inch[3] = {widget_MoveX_Slider_inch, widget_MoveY_Slider_inch, widget_MoveZ_Slider_inch};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker a(mm[i]), b(inch[i]);
        mm[i]->setValue(target[i]);
        inch[i]->setValue(target[i] * kMmToInch);
    }
    landAndCheckIfEnabled();
}

void RedEzuzaru::on_btn_scale_reset_clicked()
{
    if (Shape *s = singleSelectedObject()) {
        // The flags stay off until showObjectSizes() has filled the fields, then go on whatever
        // they were before; the button already gets the matching picture here.
        for (bool &u : uniformScale)
            u = false;
        btn_Uniform->setStyleSheet(QLatin1String(UniformOnStyle));
        s->resetScale();
        finishObjectEdit(s);
        // For a temporary group the fields show the first member's sizes, or the group's own if it
        // has no member.
        Shape *source = s;
        if (s->isTemporaryGroup())
            if (Shape *first = static_cast<GroupObject *>(s)->firstMember())
                source = first;
        showObjectSizes(source);
        for (bool &u : uniformScale)
            u = true;
        lne_ScalePercentage->clear();
    }
    landAndCheckIfEnabled();
}

void RedEzuzaru::on_lne_ScalePercentage_textChanged(const QString &text)
{
    if (text == QLatin1String("0")) {
        lne_ScalePercentage->setText(QString());
        return;  // the emptied text runs this slot again
    }
    btn_scaleOK->setEnabled(!text.isEmpty() && !lne_ScalePercentage->text().isEmpty());
}

void RedEzuzaru::on_lne_ScalePercentage_returnPressed()
{
    on_btn_scaleOK_clicked();
}

void RedEzuzaru::on_btn_scaleOK_clicked()
{
    // A percentage has no unit, so the same factor serves the mm and the inch fields: 50 gives
    // 0.5, and a field at 80 becomes 40.
    const double factor = lne_ScalePercentage->text().toDouble() / 100.0;
    bool saved[3];
    // With the flags off, each axis is multiplied once; a write to one field must not carry over
    // to the other two. The saved values come back at the end.
    for (int i = 0; i < 3; ++i) {
        saved[i] = uniformScale[i];
        uniformScale[i] = false;
    }
    PluginDoubleSliderWidget *fields[3] = {
        inchMode == 1 ? widget_ScaleX_Slider_inch : widget_ScaleX_Slider,
        inchMode == 1 ? widget_ScaleY_Slider_inch : widget_ScaleY_Slider,
        inchMode == 1 ? widget_ScaleZ_Slider_inch : widget_ScaleZ_Slider};
    for (PluginDoubleSliderWidget *f : fields)
        f->setValue(f->value() * factor);
    for (int i = 0; i < 3; ++i)
        uniformScale[i] = saved[i];
}

void RedEzuzaru::on_btn_Uniform_clicked()
{
    // The first flag speaks for all three, which this slot sets alike.
    const bool on = !uniformScale[0];
    for (bool &u : uniformScale)
        u = on;
    btn_Uniform->setStyleSheet(QLatin1String(on ? UniformOnStyle : UniformOffStyle));
    setSizeFieldsHotKeyMode(uniformScale[0], true);
}

void RedEzuzaru::setSizeFieldsHotKeyMode(bool uniform, bool enabled)
{
    // Both unit sets get the mode, so it still holds after a change between mm and inch.
    for (PluginDoubleSliderWidget *f : {widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider,
                                        widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch,
                                        widget_ScaleZ_Slider_inch})
        f->setHotKeyMode(uniform, enabled);
}

void RedEzuzaru::on_btn_ScaleUp_clicked()
{
    if (singleSelectedObject())
        ConvertMMwithInch(true);
}

void RedEzuzaru::on_btn_ScaleDown_clicked()
{
    if (singleSelectedObject())
        ConvertMMwithInch(false);
}
