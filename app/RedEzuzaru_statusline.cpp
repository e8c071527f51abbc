// The status line, the tool-bar rule and the small slots that drive the
// shared overlays and panels.

#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"
#include "app/StatusLineText.h"
#include "app/Units.h"

#include "app/ProgressSliderStyles.h"
#include "app/core/ProcessState.h"
#include "app/overlays/TransparentMask.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "preview/PrintInformationPanels.h"
#include "preview/objectInfoPro.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <QDebug>

#include <cmath>

namespace {

// Built once during static initialisation, so busyProgressSliderStyle() must not depend on a
// running QApplication. The idle style is fetched anew at each use instead.
const QString kBusySliderStyle = busyProgressSliderStyle();

QString idleSliderStyle()
{
    return idleProgressSliderStyle();
}

} // namespace

// The type is an index into the table below. A number outside 0 to 5 leaves the text and the
// slider alone but is still stored in progressStatus, so readers of that field can meet values
// that have no row here.
void RedEzuzaru::setProgressStatus(int type)
{
    enum SliderChange { Idle, Busy };
    struct Status
    {
        const char *text;
        SliderChange slider;
    };
    // Row order is the status number, so a new row goes at the end and the range check below grows
    // with it. toolbarChecker sets number 4 by hand with the same text, so the two must stay in
    // step. QT_TRANSLATE_NOOP only marks the text for translation; the untranslated source is what
    // reaches showStatusLine.
    static const Status statuses[] = {
        {QT_TRANSLATE_NOOP("RedEzuzaru", "Ready to slice"), Idle},
        {QT_TRANSLATE_NOOP("RedEzuzaru", "Loading model..."), Busy},
        {QT_TRANSLATE_NOOP("RedEzuzaru", "Saving model..."), Busy},
        {QT_TRANSLATE_NOOP("RedEzuzaru", "Model repair.."), Busy},
        {QT_TRANSLATE_NOOP("RedEzuzaru", "Please load a model..."), Idle},
        {QT_TRANSLATE_NOOP("RedEzuzaru", "Infilling..."), Idle},
    };
    if (type >= 0 && type <= 5) {
        showStatusLine(lbl_busyProgress, statuses[type].text);
        // While preferences are being applied the text still changes but the slider keeps its
        // value and style.
        if (!applyingPreferences) {
            if (statuses[type].slider == Idle) {
                Slider_progressbar->setValue(0);
                Slider_progressbar->setStyleSheet(idleSliderStyle());
            } else {
                // Only the style changes here: the value stays, so a percentage already set by
                // slot_SetProgressPercentage is not thrown back to 0.
                Slider_progressbar->setStyleSheet(kBusySliderStyle);
            }
        }
    }
    progressStatus = type;
}

voz::WaitEnd RedEzuzaru::slot_SetProgressPercentage(int progress)
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "slot_SetProgressPercentage : " << progress;
    Slider_progressbar->setValue(progress);
    Slider_progressbar->setStyleSheet(kBusySliderStyle);
    return voz::processPendingEvents();
}

// The cases are tested in order: empty plate, export, save, then normal editing. An export or save
// that is under way therefore counts only when objects are present, except that the empty case
// still consults exportBusy for the window commands.
void RedEzuzaru::toolbarChecker()
{
    ObjectContainer &container = objectPreview->container();
    const bool hasObjects = !container.objects().empty();
    const QString code = currentModelCode();
    auto enable = [](std::initializer_list<QWidget *> widgets, bool on) {
        for (QWidget *widget : widgets)
            widget->setEnabled(on);
    };
    const std::initializer_list<QWidget *> windowCommands = {btn_AddFile, btn_ImportFile, btn_Setting,
                                                             btn_About,   btn_History,    btn_Hotkeys};

    if (!hasObjects) {
        if (container.visibleShapeCount() == 0)
            btn_Export->setEnabled(false);
        enable({btn_SaveFile, btn_SaveFile_2, btn_DeleteFile, btn_DeleteFile_2, btn_CloneFile}, false);
        showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Please load a model..."));
        if (!applyingPreferences) {
            Slider_progressbar->setValue(0);
            Slider_progressbar->setStyleSheet(idleSliderStyle());
        }
        // Number 4 is the "Please load a model..." row of setProgressStatus.
        progressStatus = 4;
        enable(windowCommands, !exportBusy);
    } else if (exportBusy) {
        enable({btn_Export, btn_SaveFile, btn_AddFile, btn_ImportFile, btn_Setting, btn_About, btn_History,
                btn_CloneFile, btn_Hotkeys},
               false);
    } else if (saveUnderWay) {
        // A save keeps the plate as it is until it has ended.
        enable({btn_Export, btn_SaveFile, btn_SaveFile_2, btn_AddFile, btn_ImportFile, btn_DeleteFile, btn_CloneFile},
               false);
    } else {
        // Provisional: when an object lies outside the plate, the last branch below disables the
        // button again.
        if (container.visibleShapeCount() > 0)
            btn_Export->setEnabled(true);
        if (code.contains(QLatin1String("zu1DA3V0")) && dualNozzleMode && cleaningWallEnabled)
            checkCleaningWallOverlap();
        int printFileObjects = 0;
        static const QStringList printFileFormats = {"3CP", "GCODE", "3W", "QRT"};
        // The format is compared exactly, capitals included. A single print file is enough to
        // block saving: with two models and one GCODE object the count is 1 and both save buttons
        // go off.
        for (Shape *shape : container.expandedObjects())
            if (printFileFormats.contains(shape->importFormat()))
                ++printFileObjects;
        enable({btn_SaveFile, btn_SaveFile_2}, printFileObjects == 0 && !printFileLoaded);
        enable(windowCommands, true);
        if (allObjectsInside) {
            if (container.visibleShapeCount() > 0)
                btn_Export->setEnabled(true);
            const bool modeModel = code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"));
            // At most one overlap check runs here. The dual-nozzle wall comes first; the two check
            // boxes matter only in printing mode 4, and the first box wins if both are ticked.
            if ((modeModel || code.contains(QLatin1String("zu1DA3V0"))) && dualNozzleMode && cleaningWallEnabled)
                checkCleaningWallOverlap();
            else if (modeModel && chk_cleaningWall_1->isChecked() && printingMode == 4)
                checkCleaningWallOverlap_N1();
            else if (modeModel && chk_cleaningWall_2->isChecked() && printingMode == 4)
                checkCleaningWallOverlap_N2();
        } else {
            btn_Export->setEnabled(false);
        }
    }

    if (container.expandedObjects().empty())
        widget_Properties->hide();
    // renderPreview clears this flag just before it calls toolbarChecker, which is when the window
    // buttons come on.
    if (!loginSetupRunning)
        enable({btn_WindowShowmax, btn_WindowShowmix, btn_WindowClose}, true);
}

voz::WaitEnd RedEzuzaru::slot_ShowFullScreenMask()
{
    transparentMask->setMaskStyle(1);
    transparentMask->setParent(this);
    // Leaves the top 30 rows and a one-pixel border uncovered: in a window 1000 by 800 the mask is
    // 998 by 769, placed at (1, 30).
    transparentMask->resizeMask(width() - 2, height() - 31);
    transparentMask->move(1, 30);
    // Must precede show(), because Qt ignores a change of modality on a visible window.
    // Reparenting also comes earlier, since it hides the widget and resets its position.
    transparentMask->setModal(true);
    transparentMask->show();
    return voz::processPendingEvents();
}

voz::WaitEnd RedEzuzaru::slot_HideFullScreenMask()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "MaskHide()";
    transparentMask->hide();
    return voz::processPendingEvents();
}

void RedEzuzaru::slot_SLNotIdle() {}

void RedEzuzaru::slot_SLSetIdle()
{
    checkIfObjectIsOutofBounds();
}

// Nozzles work in pairs: 1 and 2 use panels 0 and 1, 3 and 4 use panels 2 and 3. Nozzle 3 shows
// page 2 and gives both panels of its pair the value 1; nozzle 4 shows page 3 and gives them 2.
// Other numbers are ignored.
void RedEzuzaru::switchInfo(int nozzle)
{
    if (nozzle < 1 || nozzle > 4)
        return;
    voz::ensurePrintInformationPanels(*this);
    stackedWidget_objectInfoPro->setCurrentIndex(nozzle - 1);
    const int first = nozzle <= 2 ? 0 : 2;
    const int value = nozzle % 2 == 1 ? 1 : 2;
    for (int i = first; i < first + 2; ++i)
        if (printInfoPanels[i])
            printInfoPanels[i]->switchNozzleInfo(value);
}

void RedEzuzaru::updatePropertyPosition(QVector3D position)
{
    if (widget_Properties->isHidden())
        return;
    const QVector3D shown = shownPosition(position);
    moveObjectAxisZ(shown.z());
    const double values[3] = {shown.x(), shown.y(), shown.z()};
    PluginDoubleSliderWidget *mm[3] = {widget_MoveX_Slider, widget_MoveY_Slider, widget_MoveZ_Slider};
    PluginDoubleSliderWidget *inch[3] = {widget_MoveX_Slider_inch, widget_MoveY_Slider_inch,
                                         widget_MoveZ_Slider_inch};
    for (int i = 0; i < 3; ++i) {
        // Without the blocker, writing the value would emit the slider's change signals as if the
        // user had moved it.
        const QSignalBlocker blocker(mm[i]);
        mm[i]->setValue(values[i]);
    }
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(inch[i]);
        // The inch sliders are kept in step whichever unit is on show; 50.8 mm becomes 2.
        inch[i]->setValue(values[i] / 25.4);
    }
    const std::vector<Shape *> selected = objectPreview->container().selectedObjects();
    // With several objects selected, only the last one is passed on.
    if (!selected.empty())
        transferObject(selected.back());
}

// Scales the caller's three sizes in place so that the chosen axis fills its limit and the
// proportions hold. With sizes 50, 21.1 and 30, axis 0 and a limit of 200, the result is 200, 84
// and 120. Only the chosen axis's limit is consulted, so another size may exceed its own. The size
// along the axis must not be zero, as it is the divisor.
void RedEzuzaru::fitSizeToBuildVolume(double &x, double &y, double &z, int axis)
{
    double *sizes[3] = {&x, &y, &z};
    if (axis < 0 || axis > 2)
        return;
    int limit = axis == 1 ? buildVolumeY : axis == 2 ? buildVolumeZ : buildVolumeX;
    if (axis == 0 && currentModelCode().contains(QLatin1String("zu1DA3V0")))
        limit = buildVolumeXAlt;
    // Kept as a copy, with the axis itself written last, so both other sizes are scaled by the
    // original length.
    const double along = *sizes[axis];
    for (int i = 0; i < 3; ++i)
        if (i != axis)
            *sizes[i] = std::floor(*sizes[i] / along * limit + 0.5);
    *sizes[axis] = limit;
}
