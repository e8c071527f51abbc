// The main window's object commands (centre, clone, delete, land), the side
// panel and its pages around the view, the hot keys of the window and of
// the view, and the wiring of the view, the object list and the fields.

#include "app/RedEzuzaru.h"

#include "app/core/EventLoopWait.h"
#include "app/core/WaitBound.h"

#include "app/core/ProcessState.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "preview/objectInfoPro.h"
#include "scene/Shape.h"
#include "tools/frame_object_list.h"
#include "view/openGLWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QThread>

namespace {

// Worn by both support radio buttons while the support checkbox is on;
// on_chk_support_generation_settings_clicked swaps it for the disabled look below.
const char *const RadioEnabledStyle =
    "QRadioButton{color: rgb(51, 51, 51);background-color: Transparent;}QRadioButton:indicator {width: 20px;height: "
    "20px;}QRadioButton::indicator::unchecked {image: "
    "url(:/REDEzuzaru/Resource/radiobtn_normal_small.png);}QRadioButton::indicator:unchecked:pressed {iimage: "
    "url(:/REDEzuzaru/Resource/radiobtn_normal_small.png);}QRadioButton::indicator::checked {image: "
    "url(:/REDEzuzaru/Resource/radiobtn_selected_small.png);}";
const char *const RadioDisabledStyle =
    "QRadioButton{color: rgba(51, 51, 51, 30);background-color: Transparent;}QRadioButton:indicator {width: "
    "20px;height: 20px;}QRadioButton::indicator::unchecked {image: "
    "url(:/REDEzuzaru/Resource/radiobtn_normal_small_disable.png);}QRadioButton::indicator:unchecked:pressed "
    "{iimage: url(:/REDEzuzaru/Resource/radiobtn_normal_small.png);}QRadioButton::indicator::checked {image: "
    "url(:/REDEzuzaru/Resource/radiobtn_selected_small.png);}";

// A matching prefix gives widget_Properties a lower resting place: y 97 instead of 42 with the
// panel hidden, 65 instead of 10 with it shown. setProperty holds the same four numbers behind its
// own test of these codes, so change both together.
bool largeModel(const QString &code)
{
    return code.startsWith(QLatin1String("vo1VE7D0")) || code.startsWith(QLatin1String("de1ZE1Z0"));
}

} // namespace

// ------------------------------------------------------------------ commands

void RedEzuzaru::on_btn_Center_clicked()
{
    // The move comes first so that the bounds check judges the new place. Alt+C in runHotKeys
    // repeats these three steps.
    objectPreview->centerObject();
    checkIfObjectIsOutofBounds();
    objectPreview->refreshView();
}

void RedEzuzaru::on_btn_Land_clicked()
{
    objectPreview->landSelectedObject();
    checkIfObjectIsOutofBounds();
}

void RedEzuzaru::on_btn_DeleteFile_clicked()
{
    if (widget_OpenRecently->isVisible())
        widget_OpenRecently->hide();
    if (widget_OpenRecently_GcodeV->isVisible())
        widget_OpenRecently_GcodeV->hide();
    // The delete has to precede the checks below, which look at what is left on the plate.
    objectPreview->objDelete();
    widget_Properties->hide();
    checkIfObjectIsOutofBounds();
    toolbarChecker();
    // Set after toolbarChecker, so the button ends up off whatever that call decided about it.
    // setProperty turns it on again when it shows another shape.
    btn_DeleteFile->setEnabled(false);
    // The preview-mode switcher follows what is left: an empty plate has none.
    checkAllObjectsStl();
    UIGoBackToObjectInfo();
}

void RedEzuzaru::on_btn_CloneFile_clicked()
{
    if (widget_OpenRecently->isVisible())
        widget_OpenRecently->hide();
    if (widget_OpenRecently_GcodeV->isVisible())
        widget_OpenRecently_GcodeV->hide();
    // The wait in the loop below lets events run, so setProperty can be called in the middle of a
    // clone. It leaves the clone button off as long as this flag is set.
    cloneInProgress = true;
    // Ctrl+D, Ctrl+C and Ctrl+V also test this button, so switching it off keeps a second clone,
    // or a copy that would replace the clipboard, out of the wait.
    btn_CloneFile->setEnabled(false);
    ObjectContainer &plate = objectPreview->container();
    // The loop pastes until the plate holds more than this. From 3 objects, reaching 4 ends it;
    // still having 3 after a paste means that nothing was added and breaks out; a drop to 2 during
    // the wait leads to another paste.
    const std::size_t before = plate.expandedObjects().size();
    objectPreview->objCopy();
    while (plate.expandedObjects().size() <= before) {
        const std::size_t count = plate.expandedObjects().size();
        objectPreview->objPaste();
        // The paste's own queued work runs meanwhile. A close stops the
        // clone: the plate goes with the close.
        const voz::WaitBound settle(10);
        // The condition is never true, so it cannot end the wait early: the bound does, or a
        // close.
        if (voz::waitUntil([] { return false; }, &settle, 1) == voz::WaitEnd::Closing) {
            cloneInProgress = false;
            return;
        }
        if (plate.expandedObjects().size() == count)
            break;  // an empty clipboard adds nothing
    }
    objectPreview->refreshView();
    checkIfObjectIsOutofBounds();
    // The button stays off after a clone. Once the flag below is cleared, the next setProperty
    // call for a shape can enable it.
    btn_CloneFile->setEnabled(false);
    cloneInProgress = false;
}

// ------------------------------------------------------------------ side panel

void RedEzuzaru::on_btn_hide_clicked()
{
    // on_btn_show_clicked is the exact reverse of this slot. A widget that is moved here has to be
    // moved back there.
    panel->hide();
    btn_show->show();
    btn_show_2->show();
    widget_OpenRecently->move(370, 0);
    widget_Properties->move(10, largeModel(currentModelCode()) ? 97 : 42);
    // Keeps the height and shifts the switcher right by the panel's width. With the list at x 800,
    // a panel 370 wide and a switcher 100 wide, it goes to 1070; on_btn_show_clicked would put it
    // at 700 for the same list position.
    widget_PreviewAllMode_STL->move(frame_list_object->x() + panel->width() - widget_PreviewAllMode_STL->width(),
                                    widget_PreviewAllMode_STL->y());
}

void RedEzuzaru::on_btn_hide_2_clicked()
{
    panel->hide();
    btn_show->show();
    btn_show_2->show();
    widget_OpenRecently->move(370, 0);
    widget_OpenRecently_GcodeV->move(370, 0);
    widget_Properties->move(10, largeModel(currentModelCode()) ? 97 : 42);
    widget_PreviewAllMode_GL->move(glwVisualizer->width() + panel->width() - widget_PreviewAllMode_GL->width(),
                                   widget_PreviewAllMode_GL->y());
    // isVisible is true only if all parents are visible too. A button that was just shown
    // therefore still counts as absent when its page is not on display, and the view then takes
    // the upper position.
    widget_AdvancedGcodeView_GL->setGeometry(10, btn_show_2->isVisible() ? 46 : 0, 196, 520);
    widget_AdvancedGcodeView_STL->setGeometry(10, btn_show->isVisible() ? 52 : 6, 196, 37);
}

void RedEzuzaru::on_btn_hide_3_clicked()
{
    on_btn_hide_2_clicked();
}

// Undoes on_btn_hide_clicked: the recent list returns to the left edge and the property page to
// its higher place.
void RedEzuzaru::on_btn_show_clicked()
{
    panel->show();
    btn_show->hide();
    btn_show_2->hide();
    widget_OpenRecently->move(0, 0);
    widget_Properties->move(10, largeModel(currentModelCode()) ? 65 : 10);
    widget_PreviewAllMode_STL->move(frame_list_object->x() - widget_PreviewAllMode_STL->width(),
                                    widget_PreviewAllMode_STL->y());
}

void RedEzuzaru::on_btn_show_2_clicked()
{
    panel->show();
    btn_show->hide();
    btn_show_2->hide();
    widget_OpenRecently->move(0, 0);
    widget_OpenRecently_GcodeV->move(0, 0);
    widget_Properties->move(10, largeModel(currentModelCode()) ? 65 : 10);
    widget_PreviewAllMode_GL->move(glwVisualizer->width() - widget_PreviewAllMode_GL->width(),
                                   widget_PreviewAllMode_GL->y());
    // btn_show_2 was hidden a few lines up, so this gives y 0 here; the 46 applies on the hiding
    // side.
    widget_AdvancedGcodeView_GL->setGeometry(10, btn_show_2->isVisible() ? 46 : 0, 196, 520);
    widget_AdvancedGcodeView_STL->setGeometry(10, panel->isVisible() ? 6 : 52, 196, 37);
}

void RedEzuzaru::on_btn_headMaterialSetting1_clicked()
{
    // Page 0 of the panel is also the one on which Ctrl+P exports; on page 1 it prints.
    panel->setCurrentIndex(0);
    stackedWidget_print_dashboard->setCurrentIndex(0);
}

void RedEzuzaru::on_btn_headNozzleSetting_clicked()
{
    on_btn_headMaterialSetting1_clicked();
}

void RedEzuzaru::on_btn_SyncPrint_clicked()
{
    // Flips only the checkbox. The picture on the button and the grid follow in
    // on_chk_SyncPrint_toggled, which keeps the checkbox as the one holder of the state.
    chk_SyncPrint->setChecked(!chk_SyncPrint->isChecked());
}

void RedEzuzaru::on_chk_SyncPrint_toggled(bool checked)
{
    // When the checkbox's own signal leads here, it already has this value and Qt emits nothing
    // more. A direct call brings the box into line with the argument.
    chk_SyncPrint->setChecked(checked);
    btn_SyncPrint->setStyleSheet(checked ? QStringLiteral("border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-on2x.png);")
                                         : QStringLiteral("border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-off2x.png);"));
    objectPreview->gridVisibleValue(checked ? 1 : 0);
}

void RedEzuzaru::on_chk_support_generation_settings_clicked(bool checked)
{
    if (checked) {
        rb_material_saving->setStyleSheet(QLatin1String(RadioEnabledStyle));
        rb_high_quality_finish->setStyleSheet(QLatin1String(RadioEnabledStyle));
        rb_material_saving->setChecked(true);
        // The chosen option is locked and the other left open, so a click can only change the
        // choice.
        rb_material_saving->setEnabled(false);
        rb_high_quality_finish->setEnabled(true);
        // setChecked does not emit clicked, so the slot has to be called by hand for the choice to
        // take effect.
        on_rb_material_saving_clicked();
    } else {
        for (QRadioButton *r : {rb_material_saving, rb_high_quality_finish}) {
            r->setEnabled(false);
            // An auto-exclusive group does not let its checked button be unchecked, so exclusivity
            // is lifted for the moment in which both are cleared, then restored.
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
        resetSelectedRotation();
        rb_material_saving->setStyleSheet(QLatin1String(RadioDisabledStyle));
        rb_high_quality_finish->setStyleSheet(QLatin1String(RadioDisabledStyle));
    }
}

void RedEzuzaru::on_pushButton_3_clicked()
{
    // Grouping works on the selection, so everything visible has to be selected first. The ungroup
    // slot below relies on the same order.
    objectPreview->container().selectAllVisible();
    objectPreview->container().groupSelectedObjects();
}

void RedEzuzaru::on_pushButton_4_clicked()
{
    objectPreview->container().selectAllVisible();
    objectPreview->container().ungroupSelectedObjects();
}

// ------------------------------------------------------------------ hot keys

void RedEzuzaru::keyPressEvent(QKeyEvent *event)
{
    runHotKeys(event, false);
}

void RedEzuzaru::execHotKeysfromOpenGl(QKeyEvent *event)
{
    runHotKeys(event, true);
}

// Shared by the window and the view; fromView tells which of them received the key. The rows are
// independent tests that ignore extra modifiers: Ctrl+Shift+S also saves, and Ctrl+Alt+C can both
// copy and centre.
void RedEzuzaru::runHotKeys(QKeyEvent *event, bool fromView)
{
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    // Follows the button's state, so the key is dead whenever setProperty has switched deleting
    // off, for example while an export is busy.
    auto deleteRow = [&] {
        if (key == Qt::Key_Delete && btn_DeleteFile->isEnabled())
            on_btn_DeleteFile_clicked();
    };
    auto quitRow = [&] {
        if (ctrl && key == Qt::Key_Q)
            on_btn_WindowClose_clicked();
    };
    if (fromView) {
        deleteRow();
        quitRow();
    } else {
        quitRow();
        // The view learns of a held space bar through this field when the window has the focus.
        if (key == Qt::Key_Space)
            objectPreview->m_heldKey = Qt::Key_Space;
        deleteRow();
        // Passed on only for keys that reached the window; doing so for the view's own events
        // would send them back to where they came from. Key_Equal is included because on many
        // keyboards plus is that key with Shift.
        if (ctrl && (key == Qt::Key_Minus || key == Qt::Key_Plus || key == Qt::Key_Equal))
            objectPreview->forwardKeyPress(event);
    }
    if (ctrl && key == Qt::Key_N && btn_AddFile->isEnabled())
        on_btn_AddFile_clicked();
    if (ctrl && key == Qt::Key_I && btn_ImportFile->isEnabled()) {
        if (showObject->currentIndex() == 0)
            on_btn_ImportFile_clicked();
        if (showObject->currentIndex() == 1)
            on_btn_ImportFile_2_clicked();
    }
    if (ctrl && key == Qt::Key_S && btn_SaveFile->isEnabled())
        on_btn_SaveFile_clicked();
    if (ctrl && key == Qt::Key_D && btn_CloneFile->isEnabled())
        on_btn_CloneFile_clicked();
    // The panel page decides: page 1 prints and page 0 exports, each only while its own button is
    // enabled and the other one is not visible.
    if (ctrl && key == Qt::Key_P) {
        if (btn_Print->isEnabled() && !btn_Export->isVisible() && panel->currentIndex() == 1 && !btn_Print->isHidden())
            on_btn_Print_clicked();
        if (btn_Export->isEnabled() && !btn_Print->isVisible() && panel->currentIndex() == 0 && !btn_Export->isHidden())
            on_btn_Export_clicked();
    }
    if (ctrl && key == Qt::Key_A && objectList)
        objectList->on_btn_selectALL_clicked();
    // Copy and paste borrow the clone button's state, as cloning uses the same clipboard.
    if (ctrl && key == Qt::Key_C && btn_CloneFile->isEnabled())
        objectPreview->objCopy();
    if (ctrl && key == Qt::Key_V && btn_CloneFile->isEnabled())
        objectPreview->objPaste();
    // Read after the rows above, because Ctrl+A, a paste or a delete may just have changed the
    // selection.
    const bool selection = objectPreview->container().hasSelection();
    if (alt && key == Qt::Key_L && selection) {
        objectPreview->landSelectedObject();
        checkIfObjectIsOutofBounds();
    }
    if (alt && key == Qt::Key_C && selection) {
        objectPreview->centerObject();
        checkIfObjectIsOutofBounds();
        objectPreview->refreshView();
    }
    if (alt && key == Qt::Key_R && selection) {
        // From the view the object is also centred before the three resets; from the window it is
        // only reset.
        if (fromView) {
            objectPreview->centerObject();
            checkIfObjectIsOutofBounds();
            objectPreview->refreshView();
        }
        on_btn_move_reset_clicked();
        on_btn_scale_reset_clicked();
        on_btn_rotate_reset_clicked();
    }
}

// ------------------------------------------------------------------ wiring

void RedEzuzaru::connectObjectSignals()
{
    if (objectList) {
        objectList->setView(objectPreview);
        connect(objectList, &frame_object_list::hidePropertyWidget, this, &RedEzuzaru::hidePropertyWidget);
        connect(objectList, &frame_object_list::checkOutofBounds, this, &RedEzuzaru::checkIfObjectIsOutofBounds);
        connect(objectList, &frame_object_list::expand, this, &RedEzuzaru::expand);
    }
    connect(objectPreview, &openGLWidget::callUpdatePropertyPosition, this, &RedEzuzaru::updatePropertyPosition);
    connect(objectPreview, &openGLWidget::checkOutofBounds, this, &RedEzuzaru::checkIfObjectIsOutofBounds);
    // Entries 0 to 2 are the millimetre fields and 3 to 5 the inch fields, in the order X, Y, Z.
    // The slot tables must keep that order, since the loop pairs them by index: entry 4 joins the
    // inch Y field to moveObjectAxisY_inch.
    PluginDoubleSliderWidget *moves[6] = {widget_MoveX_Slider, widget_MoveY_Slider, widget_MoveZ_Slider,
                                          widget_MoveX_Slider_inch, widget_MoveY_Slider_inch, widget_MoveZ_Slider_inch};
    void (RedEzuzaru::*moveSlots[6])(double) = {
        &RedEzuzaru::moveObjectAxisX, &RedEzuzaru::moveObjectAxisY, &RedEzuzaru::moveObjectAxisZ,
        &RedEzuzaru::moveObjectAxisX_inch, &RedEzuzaru::moveObjectAxisY_inch, &RedEzuzaru::moveObjectAxisZ_inch};
    PluginDoubleSliderWidget *scales[6] = {widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider,
                                           widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch,
                                           widget_ScaleZ_Slider_inch};
    void (RedEzuzaru::*scaleSlots[6])(double) = {
        &RedEzuzaru::resizeObjectAxisX, &RedEzuzaru::resizeObjectAxisY, &RedEzuzaru::resizeObjectAxisZ,
        &RedEzuzaru::resizeObjectAxisX_inch, &RedEzuzaru::resizeObjectAxisY_inch, &RedEzuzaru::resizeObjectAxisZ_inch};
    for (int i = 0; i < 6; ++i) {
        // From here on a value set by code edits the object just as typing does. Code that only
        // displays a value has to block the signal, as setQuietly does.
        connect(moves[i], &PluginDoubleSliderWidget::valueChanged, this, moveSlots[i]);
        connect(scales[i], &PluginDoubleSliderWidget::valueChanged, this, scaleSlots[i]);
    }
    // Angles do not depend on the length unit, so there is one field per axis and no inch set.
    connect(widget_RotateX_Slider, &PluginDoubleSliderWidget::valueChanged, this, &RedEzuzaru::rotateObjectAxisX);
    connect(widget_RotateY_Slider, &PluginDoubleSliderWidget::valueChanged, this, &RedEzuzaru::rotateObjectAxisY);
    connect(widget_RotateZ_Slider, &PluginDoubleSliderWidget::valueChanged, this, &RedEzuzaru::rotateObjectAxisZ);
}
