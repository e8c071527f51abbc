// PREPARE: the last result's files out, the layer and material questions,
// the window locked into its slicing state, the plate flattened for the
// engines, the slicing run, the window unlocked, and the preview's panels
// arranged for a new result.

#include "app/RedEzuzaru.h"

#include "app/core/ProgramClose.h"
#include "printer/SideTabs.h"

#include "app/ProgressSliderStyles.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "dialogs/MaskDialog.h"
#include "files/core/ModelOpenFlow.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/PluginSliderWidget.h"
#include "preview/openGLGCodeWidget.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/core/EngineModelData.h"
#include "view/openGLWidget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>

namespace {

// Which nozzles a result uses: 0 both, 1 nozzle 1 only, 2 nozzle 2 only;
// previous when no rule applies.
int usedNozzlesOf(int onNozzle1, int visible, bool supportsOn, const QString &supportExtruder, int previous)
{
    const bool s2 = supportExtruder.contains(QLatin1Char('2')) && supportsOn;
    const bool s1 = supportExtruder.contains(QLatin1Char('1')) && supportsOn;
    const bool s0 = !supportsOn;
    if (onNozzle1 == 0 && (s2 || s0))
        return 2;
    if (onNozzle1 == visible && (s1 || s0))
        return 1;
    if ((onNozzle1 == 0 && s1) || (onNozzle1 == visible && s2) || (onNozzle1 > 0 && onNozzle1 < visible))
        return 0;
    return previous;
}

} // namespace

void RedEzuzaru::on_btn_Export_clicked()
{
    // The slice takes the chosen printer's settings: a printer's set-up
    // still under way is waited for.
    if (holdPrepareForPrinterSetUp())
        return;
    for (const char *name : {"0.3w", "1.3w", "header.3w", "headerDe.3w", "0.gcode", "1.gcode"})
        QFile::remove(dataFolder + QLatin1Char('/') + QLatin1String(name));

    const double layerHeight = basicMode ? cbb_LayerHeight->currentText().toDouble() : lne_LayerHeight->text().toDouble();
    for (Shape *object : objectPreview->container().expandedObjects()) {
        if (object->sizeZ() < layerHeight) {
            if (runMaskNotice(maskDialog, 12, -10, 27) != 1)
                return;
            break;
        }
    }

    QElapsedTimer started;
    started.start();
    BeforePrint_ScrollArea->horizontalScrollBar()->setValue(0);
    BeforePrint_ScrollArea->verticalScrollBar()->setValue(0);

    const QString material1 = cbb_materialProfile1->currentText();
    const QString material2 = cbb_materialProfile2->currentText();
    if (dualNozzleMode && !g_singleNozzleInUse && material1 != material2 && material1 != QLatin1String("Water_Soluble")
        && material2 != QLatin1String("Water_Soluble")) {
        if (runMaskNotice(maskDialog, 11, -10, 27) != 1)
            return;
    }

    // Slicing state.
    modelOpenFlow().plateReplacedByPreview = false;
    objectPreview->setContextMenuEnabled(false);
    prepareRunning = true;
    widget_Properties->hide();
    fullColorPrint = fullColorEnabled;
    preCheckMessageKey.clear();  // a refused PRINT's message belongs to the old result
    objectPreview->setSelectionEnabled(false);
    for (QLabel *label : {lbl_FileNameValue, lbl_FileNameValue_Pro, lbl_FileFormatValue, lbl_FileFormatValue_Pro})
        label->setText(QStringLiteral("--"));
    tabSwitchWidget->setEnabled(false);
    maskDialog->showNotice(2);
    maskDialog->move(-10, 180);
    maskDialog->show();
    chk_SingleLayer_2->setChecked(false);
    btn_Export->setEnabled(false);
    btn_Export->hide();
    btn_hide->setEnabled(false);
    btn_CancelSlice->show();
    btn_CloneFile->setEnabled(false);
    btn_DeleteFile->setEnabled(false);
    Slider_progressbar->setValue(0);
    Slider_progressbar->setStyleSheet(idleProgressSliderStyle());
    // The press is shown before the plate is flattened for the engines only
    // where that takes a while (a large plate, whose slice is long anyway):
    // a small plate's slicing run starts first, and the press shows while it
    // runs.
    if (objectPreview->totalTriangles() > EngineModelData::kLongFlatteningTriangles) {
        if (voz::processPendingEvents() == voz::WaitEnd::Closing || closing)
            return;
    }
    btn_Print->setEnabled(true);
    rd_GcodeMode->setChecked(true);
    rd_GcodeMode_2->setChecked(true);
    widget_Slider_2->setSingleLayerMode(false);
    if (advancedGcodeView)
        widget_AdvancedGcodeView_GL->setSingleLayerMode(false);
    exportBusy = true;
    stackedWidget_print_dashboard->setCurrentIndex(1);
    showPrintSideTabs(tabSwitchWidget, tabSwitchWidget_Print);
    isMulti3CP = false;
    toolbarChecker();
    objectPreview->deselectAll();
    prepareLock = true;

    auto unlock = [this]() {
        prepareLock = false;
        prepareRunning = false;
        btn_Export->show();
        btn_CancelSlice->setEnabled(true);
        btn_CancelSlice->hide();
        tabSwitchWidget->setEnabled(true);
        objectPreview->setSelectionEnabled(true);
        objectPreview->setNavigationEnabled(true);
        const QString code = currentModelCode();
        const bool syncPlate = (code.startsWith(QLatin1String("vo1VE7D0")) || code.startsWith(QLatin1String("de1ZE1Z0")))
                               && chk_SyncPrint->isChecked();
        objectPreview->gridVisibleValue(syncPlate ? 1 : 0);
        exportBusy = false;
        toolbarChecker();
        objectPreview->setContextMenuEnabled(true);
    };

    // A smart infill or a flattening the user cancelled: the plate is as
    // before PREPARE.
    auto cancelled = [this, &unlock] {
        modelToolBuffers.clearResultLists();
        setProgressStatus(0);
        modelToolBuffers.cancelRequested = false;
        maskDialog->hide();
        unlock();
        Slider_progressbar->setStyleSheet(idleProgressSliderStyle());
        Slider_progressbar->setValue(0);
    };
    const int smartInfill = prepareSmartInfillIfNeeded();
    if (closing)
        return;
    if (smartInfill == -1) {
        cancelled();
        return;
    }
    // Only a Cancel during the flattening counts below; the slice's own
    // run starts afresh too.
    modelToolBuffers.cancelRequested = false;
    if (prepareTexturedShapeData() == voz::WaitEnd::Closing)
        return;
    if (modelToolBuffers.cancelRequested) {
        freeTexturedModel();
        cancelled();
        return;
    }

    slicePassIndex = 0;
    slicePassCount = 1;
    if (smartInfillNozzle1) {
        Slider_progressbar->setValue(100);
        Slider_progressbar->setStyleSheet(busyProgressSliderStyle());
    } else {
        Slider_progressbar->setValue(0);
        Slider_progressbar->setStyleSheet(idleProgressSliderStyle());
    }
    const QString code = currentModelCode();
    if (fullColorEnabled && (code.contains(QLatin1String("ts1CP0A0")) || code.contains(QLatin1String("ts1CPSA0")))) {
        isMulti3CP = true;
        slicePassCount = 2;
    }

    lbl_FilamentCurrentUsageTitle->show();
    lbl_CurrentCartridge1Value->show();
    widget_AdvancedGcodeView_STL->hide();
    if (advancedGcodeView)
        widgetSwitchMode_3->hide();
    dropPreviewDrawers();
    // The events processed while the result is loaded and the window
    // finishes would draw its tubes before the side panel has coloured them
    // and set their layer range: they are drawn once, when the panel is set.
    glwVisualizer->setToolpathsHeld(true);
    auto releaseToolpaths = qScopeGuard([this] { glwVisualizer->setToolpathsHeld(false); });

    doSlice();
    if (closing)
        return;

    const bool timing = QFile::exists(dataFolder + QStringLiteral("/dqadqadqa.time"));
    lastSliceMilliseconds = started.elapsed();
    if (timing)
        QMessageBox::warning(this, QString(), QString::number(started.elapsed()), QMessageBox::Ok);
    if (!currentPrinter.GCodeSave)
        DeleteRealonlyFile(dataFolder + QStringLiteral("/1.3w"));
    unlock();

    if (isSliced) {
        // Counted by mesh, as the visible count is: a group's members each
        // print with the group's nozzle.
        int onNozzle1 = 0;
        for (const EngineModelData::PlateMesh &mesh :
             EngineModelData::plateMeshes(objectPreview->container().expandedObjects()))
            if (mesh.owner->nozzleIndex == 0)
                ++onNozzle1;
        usedNozzles = usedNozzlesOf(onNozzle1, objectPreview->container().visibleShapeCount(), supportsEnabled,
                                    cbb_SupportExtruder->currentText(), usedNozzles);
        showAdvancedPreviewOfSlice(usedNozzles);
        releaseToolpaths.dismiss();
        glwVisualizer->setToolpathsHeld(false);
        glwVisualizer->updateView();

        inSlicePreview = true;
        const QRect switcher = widget_PreviewAllMode_STL->geometry();
        const int x = sidePanelShift ? frame_list_object->x() - switcher.width()
                                     : frame_list_object->x() + 167 - switcher.width();
        sidePanelShift = false;
        widget_PreviewAllMode_STL->setGeometry(x, switcher.y(), switcher.width(), switcher.height());
        widget_PreviewAllMode_GL->setGeometry(glwVisualizer->width() - widget_PreviewAllMode_GL->width(), switcher.y(),
                                              switcher.width(), switcher.height());
        sidePanelShift = true;
        // Whatever this placed, the 3D view's switcher is put flush to the
        // object list when the view or the list next changes.
        switcherAnchorPending = true;
        widget_PreviewAllMode_GL->setModeButtonsVisible(false, false, true, true, true);
        widget_PreviewAllMode_GL->setAdvancedGcodeFlag(colorInkjetPrint);
        widget_PreviewAllMode_GL->setPreviewReady(true);
        widget_PreviewAllMode_GL->setPaletteOpen(false);
        widget_PreviewAllMode_GL->highlightModeButton(PreviewMode);
        widget_PreviewAllMode_GL->show();
        widget_PreviewAllMode_STL->setPreviewReady(true);
        widget_PreviewAllMode_STL->setPaletteOpen(false);
        widget_PreviewAllMode_STL->hide();
    }
    if (timing)
        QMessageBox::warning(this, QString(), QString::number(started.elapsed()), QMessageBox::Ok);
}
