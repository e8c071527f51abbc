// The window's working states: preparing (the 3D view), previewing (the
// toolpaths of a sliced result) and the advanced model tools, with the
// preview-mode switchers that float over both views.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "dialogs/PreviewModeFunction.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "preview/objectInfoPro.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "tools/LampShade.h"
#include "view/openGLWidget.h"

#include <QDebug>
#include <QLayout>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Moves the window between editing models, viewing the toolpaths of a slice and working in one of
// the advanced tools. connectStateSignals wires the 3D view, the two floating mode switchers and
// the sliders to the methods here: a chosen mode arrives in TurnToPreviewModeByType, an edit in
// UIGoBackToObjectInfo, a selection in slot_ChangeAMStatus. The shared flag isSliced decides
// whether a mode request turns pages or merely restyles the export button. AMPrepare and AMReturn
// enclose the use of an advanced tool, the first clearing room for it and the second putting the
// normal layout back.
QString prepareButtonStyle(const QString &padding, const QString &frame)
{
    // The part shared by all four button states. Passing both texts to one arg call fills them in
    // a single pass, so a percent sign inside them would not be taken for a marker.
    const QString common = QStringLiteral("background-repeat:no-repeat;background-origin:content;"
                                          "background-position:left center;%1text-align:right;%2")
                               .arg(padding, frame);
    // arg replaces every occurrence of the lowest-numbered marker, so one argument fills the %1 of
    // all four states.
    return QStringLiteral(
               "QPushButton{color:#ffffff;background-image:url(:/REDEzuzaru/Resource/icon_prepare.png);%1"
               "background-color:rgb(100,100,100);}"
               "QPushButton:hover{color:#ffffff;background-image:url(:/REDEzuzaru/Resource/"
               "btn-prepare-icon-hover.png);%1background-color:rgb(105, 203, 227);}"
               "QPushButton:pressed{color:#ffffff;background-image:url(:/REDEzuzaru/Resource/icon_prepare.png);%1"
               "background-color:rgb(92,188,202);}"
               "QPushButton:disabled{color:rgb(153, 153, 153);background-image:url(:/REDEzuzaru/Resource/"
               "btn-prepare-icon-disable.png);%1background-color:rgb(190,190,190);}")
        .arg(common);
}

} // namespace

QString RedEzuzaru::prepareButtonPlainStyle()
{
    return prepareButtonStyle(QStringLiteral("padding-left:15px;padding-right:10px;"), QStringLiteral("border:1px;"));
}

// The look that draws attention to the export button when the toolpath view is asked for without a
// slice. The padding is 5 pixels less on each side than in the plain look, to make room for the
// 5-pixel border: 5 + 10 = 15 on the left and 5 + 5 = 10 on the right, so icon and text keep their
// place.
QString RedEzuzaru::prepareButtonPromptStyle()
{
    const QString cyan = QStringLiteral("rgba(105, 204, 227, 255)");
    // On each side roughly the inner quarter of the border is white and the rest cyan. The top and
    // right gradients run from the inside outwards, the left and bottom ones from the outside
    // inwards, hence the mirrored stops near 0.27 and 0.74. The two stops close together make a
    // sharp edge instead of a blend.
    const QString frame =
        QStringLiteral(
            "border-width:5px;border-style:solid;"
            "border-top-color:qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(255, 255, 255, 255), "
            "stop:0.26601 rgba(255, 255, 255, 255), stop:0.270936 %1, stop:1 %1);"
            "border-right-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, "
            "255), stop:0.275862 rgba(255, 255, 255, 255), stop:0.280788 %1, stop:1 %1);"
            "border-left-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:0.738916 %1, "
            "stop:0.743842 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 255));"
            "border-bottom-color:qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 %1, stop:0.738916 %1, "
            "stop:0.743842 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 255));")
            .arg(cyan);
    return prepareButtonStyle(QStringLiteral("padding-left:10px;padding-right:5px;"), frame);
}

// The view, both switchers and all the sliders must exist before this runs, and it is to run once:
// a repeated connect would make each slot run twice.
void RedEzuzaru::connectStateSignals()
{
    // Set through the class and not through an instance, so the one view serves both switchers.
    PreviewModeFunction::setSceneView(objectPreview);
    widget_PreviewAllMode_STL->setObjectViewActive(true);

    connect(objectPreview, &openGLWidget::signal_startSmartLanding, this, &RedEzuzaru::slot_SLNotIdle);
    connect(objectPreview, &openGLWidget::signal_finishSmartLanding, this, &RedEzuzaru::slot_SLSetIdle);
    connect(objectPreview, &openGLWidget::signal_updateProgress, this, &RedEzuzaru::slot_SetProgressPercentage);
    connect(objectPreview, &openGLWidget::signal_ChangeAMStatus, this, &RedEzuzaru::slot_ChangeAMStatus);
    connect(this, &RedEzuzaru::signal_ShowFullScreenMask, this, &RedEzuzaru::slot_ShowFullScreenMask);
    connect(this, &RedEzuzaru::signal_HideFullScreenMask, this, &RedEzuzaru::slot_HideFullScreenMask);
    connect(objectPreview, &openGLWidget::errorMessageToCloseApp, this, &RedEzuzaru::OpenGlNotSupport);
    // This goes one way only. The switcher over the 3D view keeps the record of the previous mode,
    // and reapplyPreviewMode asks that one.
    connect(widget_PreviewAllMode_GL, &PreviewModeFunction::SyncPreviousMode, widget_PreviewAllMode_STL,
            &PreviewModeFunction::RecordPreviousMode);
    for (PreviewModeFunction *switcher : {widget_PreviewAllMode_STL, widget_PreviewAllMode_GL}) {
        connect(switcher, &PreviewModeFunction::SendSignalFromPreviewMode, this,
                &RedEzuzaru::TurnToPreviewModeByType);
        connect(switcher, &PreviewModeFunction::CheckSliceStatus, this, &RedEzuzaru::CheckPrepareStatus);
        // Only the switcher over the 3D view restyles the export button, which matters only before
        // slicing.
        if (switcher == widget_PreviewAllMode_STL)
            connect(switcher, &PreviewModeFunction::Signal_PrepareEffect, this, &RedEzuzaru::TriggerPrepareEffect);
    }
    connect(objectPreview, &openGLWidget::Signal_ToChangeUIObjectInfo, this, &RedEzuzaru::UIGoBackToObjectInfo);
    connect(objectPreview, &openGLWidget::Signal_ToChangeUIObjectInfo_ForSmartLanding, this,
            &RedEzuzaru::ReceiveSignalFromSmartLanding);
    connect(this, &RedEzuzaru::signal_IsAllObejectSTL, widget_PreviewAllMode_STL,
            &PreviewModeFunction::ControlTextureModeDisplay);

    // The object-editing sliders: an edit drops a shown slice, a released
    // scale or rotate slider lands the object, Home and End scale uniformly.
    connect(objectPreview, &openGLWidget::NewWorkSpace, this, &RedEzuzaru::NewWorkSpace);
    connect(objectPreview, &openGLWidget::transferObject, this, &RedEzuzaru::transferObject);
    // The lists hold both unit sets, so an edit has the same effect whichever set is in use. Each
    // list refers to an array that lives until the end of this method; the loops below copy the
    // lists but not the arrays.
    const std::initializer_list<PluginDoubleSliderWidget *> moves = {
        widget_MoveX_Slider, widget_MoveY_Slider, widget_MoveZ_Slider,
        widget_MoveX_Slider_inch, widget_MoveY_Slider_inch, widget_MoveZ_Slider_inch};
    const std::initializer_list<PluginDoubleSliderWidget *> scales = {
        widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider,
        widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch, widget_ScaleZ_Slider_inch};
    const std::initializer_list<PluginDoubleSliderWidget *> rotations = {
        widget_RotateX_Slider, widget_RotateY_Slider, widget_RotateZ_Slider};
    for (auto group : {moves, scales, rotations})
        for (PluginDoubleSliderWidget *slider : group)
            connect(slider, &PluginDoubleSliderWidget::ValueChanged_For_PreviewMode, this,
                    &RedEzuzaru::UIGoBackToObjectInfo);
    // Scaling and turning can change where the lowest point of an object lies, so these end in
    // DoAutoLand. It waits for the release and does not run at every step of a drag. The move
    // sliders are left out.
    for (auto group : {scales, rotations})
        for (PluginDoubleSliderWidget *slider : group)
            connect(slider, &PluginDoubleSliderWidget::sliderReleased, this, &RedEzuzaru::DoAutoLand);
    for (PluginDoubleSliderWidget *slider : scales)
        connect(slider, &PluginDoubleSliderWidget::HotKeys_Signal, this, &RedEzuzaru::HotkeyForHomeEndEffect);
}

// Answers a switcher that asks whether toolpaths can be shown. The current page of the panel
// decides: page 0 reports not ready, page 1 clears the marks of one switcher and reports ready to
// the other, and any other page changes nothing.
void RedEzuzaru::CheckPrepareStatus()
{
    if (panel->currentIndex() == 0) {
        widget_PreviewAllMode_STL->setPreviewReady(false);
    } else if (panel->currentIndex() == 1) {
        widget_PreviewAllMode_STL->setModeFlags(false, false, false, false, false);
        widget_PreviewAllMode_GL->setPreviewReady(true);
    }
}

// Clears the window for an advanced tool. The flag of the tool must be set before the call,
// because it selects the tool bar shown below.
void RedEzuzaru::AMPrepare()
{
    // AMReturn tests the same two flags to bring the banner back, so they are left untouched here.
    // A banner that was dismissed stays away after the tool is closed.
    if (bannerShown && !bannerDismissed) {
        bannerTimer->stop();
        for (QWidget *banner : {btn_SmartBanner, btn_SmartBanner_2, btn_SmartBannerClose, btn_SmartBannerClose_2})
            banner->hide();
    }
    btn_SwitchUnit->hide();
    // The sizes are taken while the panel is still visible. Once it is hidden the layout may give
    // its room to the view, and adding the panel's width would then count it twice.
    const int h = widgetPrinterDetails->height();
    const int w = widgetPrinterDetails->width();
    const int p = panel->width();
    // The label spans the view and the space the panel gives up: 1000 and 300 make it 1300 wide,
    // and the right-hand label goes to 1290.
    lbl_outOfBoundary->setGeometry(0, h - 50, w + p, 50);
    lbl_outOfBoundary_right->move(p + w - 10, 0);
    widget_Properties->hide();
    panel->hide();
    stackedWidget_ToolBar->resize(width(), 40);
    page_WeaknessSimulationToolBar->resize(width(), 40);
    // Should several flags be set, the last test wins. With none set, page stays -1 and the tool
    // bar keeps its current page.
    int page = -1;
    if (smartLandingActive)
        page = 1;
    if (strengthAnalysisActive)
        page = 2;
    if (lampShadeActive)
        page = 3;
    if (decompositionActive)
        page = 4;
    if (page >= 0)
        stackedWidget_ToolBar->setCurrentIndex(page);
    widget_switchMode->hide();
}

// The counterpart of AMPrepare: tool bar 0, the panel and the labels return to their normal
// places.
void RedEzuzaru::AMReturn()
{
    if (bannerShown && !bannerDismissed) {
        bannerTimer->start();
        for (QWidget *banner : {btn_SmartBanner, btn_SmartBanner_2, btn_SmartBannerClose, btn_SmartBannerClose_2})
            banner->show();
    }
    btn_SwitchUnit->show();
    panel->show();
    stackedWidget_ToolBar->setCurrentIndex(0);
    const int h = widgetPrinterDetails->height();
    const int w = widgetPrinterDetails->width();
    lbl_outOfBoundary->setGeometry(0, h - 50, w, 50);
    // These are the offsets used in expand, so the label stands where it would after the list was
    // last expanded or collapsed.
    lbl_outOfBoundary_right->move(objectListExpanded ? w - 225 : w - 58, 0);
    // Only models with one of these two codes get the printing-mode bar back. AMPrepare hides it
    // for all models, so for any other it simply stays hidden.
    const QString code = currentModelCode();
    if (code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0")))
        widget_switchMode->show();
}

// Brings the controls of the active tool in line with the selection. selectedShape is read only
// when objSelected is true; without a selection it may hold anything.
void RedEzuzaru::slot_ChangeAMStatus(bool objSelected, Shape *&selectedShape)
{
    const std::vector<Shape *> objects = objectPreview->container().expandedObjects();
    if (objSelected) {
        Shape *shape = selectedShape;
        amSelectedShape = shape;
        setProperty(shape, true);
        if (strengthAnalysisActive) {
            // The two buttons exclude each other: an object can be optimized or reset, depending
            // on whether it has been optimized already.
            btn_StrengthOptimize->setEnabled(!shape->strengthOptimized);
            btn_StrengthReset->setEnabled(shape->strengthOptimized);
        }
        if (lampShadeActive) {
            // Every object is visited, so the X-ray look also leaves the one selected before. The
            // comparison is by id and not by pointer.
            for (Shape *object : objects)
                object->setXrayFlag(object->id() == shape->id());
            if (!shape->lampShadeApplied) {
                // This comes before lampShade is read below. lampShade may still be null
                // afterwards; the maximum is then 0, and each later use of the pointer is guarded
                // by a maximum above 0.
                shape->enterLampShade();
                // No preview contour, or one too narrow for a wall, gives no
                // thickness to offer: nothing to run.
                const int maximum = shape->lampShade ? std::max(0, shape->lampShade->computeMaxThickness()) : 0;
                {
                    // Setting the slider up previews nothing by itself.
                    const QSignalBlocker quiet(slider_LampShadeThickness);
                    if (maximum > 0) {
                        // The lower limit never exceeds the upper: a maximum of 20 gives 4 to 20,
                        // a maximum of 3 gives 3 to 3. The range is set first because setValue
                        // clamps to the range in force.
                        slider_LampShadeThickness->setRange(std::min(4, maximum), maximum);
                        slider_LampShadeThickness->setValue(shape->lampShade->thickness);
                    } else {
                        slider_LampShadeThickness->setMaximum(0);
                    }
                }
                // The blocker has also held back the slider's rangeChanged signal, so its slot is
                // called by hand.
                on_slider_LampShadeThickness_rangeChanged(slider_LampShadeThickness->minimum(),
                                                          slider_LampShadeThickness->maximum());
                // Read back after clamping, so it can differ from the tool's thickness: a
                // thickness of 2 in a range from 4 to 20 becomes 4 and needs a new preview.
                const int value = slider_LampShadeThickness->value();
                // The maximum was measured on the preview at the tool's own
                // thickness; only another value needs a preview of its own.
                if (maximum <= 0)
                    emit signal_IsShowLampShadePreview(false);
                else if (value != shape->lampShade->thickness)
                    emit signal_IsShowLampShadePreview(shape->previewLampShade(value));
                else
                    emit signal_IsShowLampShadePreview(true);
                slider_LampShadeThickness->setEnabled(maximum > 0);
                btn_LampShadeSingleApply->setEnabled(maximum > 0);
                btn_LampShadeSingleReset->setEnabled(false);
            } else {
                slider_LampShadeThickness->setEnabled(false);
                btn_LampShadeSingleApply->setEnabled(false);
                // An applied lamp shade can be taken back until it is confirmed; after that none
                // of the three controls is available.
                btn_LampShadeSingleReset->setEnabled(!shape->lampShadeConfirmed);
            }
        }
        if (decompositionActive) {
            // Unlike with the lamp shade, the X-ray look ends once the decomposition has been
            // applied.
            for (Shape *object : objects)
                object->setXrayFlag(object->id() == shape->id() && !shape->decompositionApplied);
            if (!shape->decompositionApplied) {
                shape->enterDecomposition();
                // With even division the argument is twice the slider value, so a slider at 3
                // passes 6. Otherwise -1 is passed and the slider is disabled below, as its value
                // has no part in it.
                shape->previewDecomposition(rb_DecompositionEvenly->isChecked() ? 2 * slider_Decomposition->value()
                                                                                : -1);
                btn_DecompositionApply->setEnabled(true);
                btn_DecompositionReset->setEnabled(false);
                slider_Decomposition->setEnabled(rb_DecompositionEvenly->isChecked());
            } else {
                slider_Decomposition->setEnabled(false);
                btn_DecompositionApply->setEnabled(false);
                btn_DecompositionReset->setEnabled(!shape->decompositionConfirmed);
            }
        }
        return;
    }
    // Dropped at once, so that no later action works on an object that is no longer selected.
    amSelectedShape = nullptr;
    if (strengthAnalysisActive)
        btn_StrengthOptimize->setEnabled(false);
    if (lampShadeActive) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "Nothing was selected";
        for (QWidget *widget : {static_cast<QWidget *>(slider_LampShadeThickness),
                                static_cast<QWidget *>(btn_LampShadeSingleApply),
                                static_cast<QWidget *>(btn_LampShadeSingleReset)})
            widget->setEnabled(false);
        // With nothing selected no object may keep the X-ray look from the last selection.
        for (Shape *object : objects)
            object->setXrayFlag(false);
    }
    if (decompositionActive) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "Nothing was selected";
        for (QWidget *widget : {static_cast<QWidget *>(slider_Decomposition),
                                static_cast<QWidget *>(btn_DecompositionApply),
                                static_cast<QWidget *>(btn_DecompositionReset)})
            widget->setEnabled(false);
        for (Shape *object : objects)
            object->setXrayFlag(false);
    }
}

// Carries out a mode chosen on either switcher. The three model modes show the 3D view and
// PreviewMode shows the toolpaths; pages are turned only when a slice exists, as otherwise the
// model page stays in place.
void RedEzuzaru::TurnToPreviewModeByType(PreviewModeType previewModeType)
{
    // A mode chosen here ends the return to editing that UIGoBackToObjectInfo had noted.
    returningForObjectEdit = false;
    const int type = previewModeType;
    if (type == TextureMode || type == GeometryMode || type == XRayMode) {
        if (isSliced) {
            showObject->setCurrentIndex(0);
            stackedWidget_toolbar->setCurrentIndex(0);
            // Done once after the anchor was requested: the call places the switcher flush to the
            // list and clears the flag.
            if (switcherAnchorPending)
                positionPreviewModeSwitcher(objectListExpanded, true);
            btn_SwitchUnit->show();
        } else {
            // Undoes the prompt look that an earlier request for PreviewMode may have left on the
            // button.
            btn_Export->setStyleSheet(prepareButtonPlainStyle());
            btn_Export->setMinimumHeight(55);
        }
        widget_PreviewAllMode_GL->hide();
        widget_PreviewAllMode_STL->show();
        if (type == GeometryMode)
            widget_PreviewAllMode_STL->setGeometryButtonsVisible(true, false);
        widget_PreviewAllMode_STL->applyMode(previewModeType, true);
        // The marks of the switcher not in use are cleared, so the two never show different modes
        // as active.
        widget_PreviewAllMode_GL->setModeFlags(false, false, false, false, false);
    } else if (type == PreviewMode) {
        if (isSliced) {
            showObject->setCurrentIndex(1);
            stackedWidget_toolbar->setCurrentIndex(1);
            widget_PreviewAllMode_GL->show();
            widget_PreviewAllMode_GL->setGeometryButtonsVisible(false, false);
            widget_PreviewAllMode_STL->hide();
            widget_PreviewAllMode_STL->setModeFlags(false, false, false, false, false);
        } else {
            // There are no toolpaths to show yet, so the export button is highlighted and the page
            // stays as it is.
            btn_Export->setStyleSheet(prepareButtonPromptStyle());
            btn_Export->setMinimumHeight(55);
        }
        // Runs with and without a slice, and after the flags were cleared above, so that this
        // switcher knows the mode even while hidden.
        widget_PreviewAllMode_STL->applyMode(PreviewMode, true);
    }
}

// The highlight only concerns the wait for a slice; once there is one, the button is left alone.
void RedEzuzaru::TriggerPrepareEffect(bool isPreviewModeClicked)
{
    if (isSliced)
        return;
    btn_Export->setStyleSheet(isPreviewModeClicked ? prepareButtonPromptStyle() : prepareButtonPlainStyle());
    btn_Export->setMinimumHeight(55);
}

// Any edit of an object makes a shown slice obsolete, so the slice is cancelled first. The flag is
// set even when nothing is sliced and stays set until a mode is chosen or reapplied.
void RedEzuzaru::UIGoBackToObjectInfo()
{
    returningForObjectEdit = true;
    if (!isSliced)
        return;
    // The guard keeps an edit signalled during a running cancel from starting a second one.
    if (!cancelInProgress)
        on_btn_Cancel_clicked();
    // isSliced is read again because the cancel may have left the slice in place; the button then
    // keeps its look.
    if (!isSliced) {
        btn_Export->setStyleSheet(prepareButtonPlainStyle());
        btn_Export->setMinimumHeight(55);
    }
}

void RedEzuzaru::reapplyPreviewMode()
{
    returningForObjectEdit = false;
    const int mode = widget_PreviewAllMode_STL->previousMode();
    // Values outside 0 to 4 do not stand for a mode and are ignored, which also keeps the cast
    // within the enumeration.
    if (mode >= 0 && mode <= 4)
        widget_PreviewAllMode_STL->applyMode(PreviewModeType(mode), true);
}

// Places both switchers. sideChange tells that the list has just been given another width, which
// the layout may not have carried out yet; expanded is its new state and matters only in that
// case.
void RedEzuzaru::positionPreviewModeSwitcher(bool expanded, bool sideChange)
{
    const QRect current = widget_PreviewAllMode_STL->geometry();
    const int wd = current.width();
    int x = 0;
    if (sideChange && isSliced && switcherAnchorPending) {
        // Flush to the list as it now stands: a width the list was just
        // given moves it only when its layout runs.
        if (QLayout *layout = frame_list_object->parentWidget()->layout())
            layout->activate();
        x = frame_list_object->x() - wd;
        switcherAnchorPending = false;
    } else if (sideChange) {
        // The list's new width has not moved it yet.
        const int listX = frame_list_object->x();
        // 167 is the difference between the list widths 215 and 48. With a switcher 60 wide and
        // the list at 1000, expanding gives 1000 - 60 - 167 = 773, flush to the list once it
        // begins at 833. Collapsing from there gives 833 - 60 + 167 = 940.
        x = expanded ? listX - wd - 167 : listX - wd + 167;
    } else {
        const int listX = frame_list_object->x();
        // After an applied smart landing the switcher goes further left, once: list at 1000 and
        // width 60 give 910 instead of 940. The flag is cleared so that the next call places it
        // normally.
        x = smartLandingApplied ? listX + 30 - 2 * wd : listX - wd;
        smartLandingApplied = false;
    }
    widget_PreviewAllMode_STL->setGeometry(x, current.y(), wd, current.height());
    // The second switcher takes height, width and vertical position from the first, so that they
    // match when the views change.
    widget_PreviewAllMode_GL->setGeometry(glwVisualizer->width() - widget_PreviewAllMode_GL->width(), current.y(),
                                          wd, current.height());
}

// Updates the mode switcher after the set of objects has changed. The view is refreshed before the
// container is read.
void RedEzuzaru::checkAllObjectsStl()
{
    objectPreview->refreshViewAndSelection();
    objectPreview->refreshView();
    widget_PreviewAllMode_STL->setModeButtonsVisible(false, false, true, true, true);
    // True until an object of another format turns up; one is enough, so the loop stops there. An
    // empty scene leaves it true, but the signal is sent only if there are objects.
    allObjectsStl = true;
    const std::vector<Shape *> objects = objectPreview->container().expandedObjects();
    for (Shape *shape : objects)
        if (shape->importFormat() != QLatin1String("STL")) {
            allObjectsStl = false;
            break;
        }
    if (!objects.empty()) {
        emit signal_IsAllObejectSTL(allObjectsStl);
        widget_PreviewAllMode_STL->show();
        return;
    }
    // Without objects there is nothing to look at, so the switcher goes and its marks and open
    // palettes are reset. It starts clean when the next object brings it back.
    widget_PreviewAllMode_STL->hide();
    widget_PreviewAllMode_STL->setModeFlags(false, false, false, false, false);
    widget_PreviewAllMode_STL->setGeometryPaletteVisible(false);
    widget_PreviewAllMode_STL->setPaletteOpen(false);
    if (!isSliced) {
        btn_Export->setStyleSheet(prepareButtonPlainStyle());
        btn_Export->setMinimumHeight(55);
    }
}

void RedEzuzaru::ReceiveSignalFromSmartLanding(bool isMouseClicked)
{
    smartLandingClicked = isMouseClicked;
}

// Runs after a scale or rotate slider is released. The bounds are checked after landing because
// landing can change the object's position, and the scene is marked as changed whether or not it
// moved.
void RedEzuzaru::DoAutoLand()
{
    if (!autoLand)
        return;
    objectPreview->landSelectedObject();
    sceneChangedSinceSlice = true;
    checkIfObjectIsOutofBounds();
}

void RedEzuzaru::NewWorkSpace(bool type)
{
    if (type)
        on_btn_AddFile_clicked();
}

void RedEzuzaru::OpenGlNotSupport(QString errorMessage)
{
    feedBackDialog->preparePage(8, 2, errorMessage);
    // Centred over the main window: a window at 100 and 1200 wide puts a dialog 400 wide at 100 +
    // 400 = 500.
    feedBackDialog->move(x() + (width() - feedBackDialog->width()) / 2,
                         y() + (height() - feedBackDialog->height()) / 2);
    feedBackDialog->setModal(true);
    // exec returns only when the dialog is closed, so the message can be read before the window
    // shuts.
    feedBackDialog->exec();
    on_btn_WindowClose_clicked();
}
