// The window's slicing states: CANCEL of a running slice, the finish state
// after a slice, BACK from a result to the plate, and the preview's release
// and render-test buttons.

#include "app/RedEzuzaru.h"
#include "app/StatusLineText.h"

#include "app/ProgressSliderStyles.h"
#include "app/core/ProcessState.h"
#include "files/core/ModelOpenFlow.h"
#include "modelio/STLfile.h"
#include "preview/GCodeRenderControlTest.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/PluginSliderWidget.h"
#include "preview/openGLGCodeWidget.h"
#include "printer/PrinterInfo.h"
#include "scene/ObjectContainer.h"
#include "slicing/run/CellularThread.h"
#include "slicing/run/SlicerThread.h"
#include "tools/frame_object_list.h"
#include "view/openGLWidget.h"

#include "app/core/ModelToolBuffers.h"

#include <QFileInfo>

void RedEzuzaru::on_btn_CancelSlice_clicked()
{
    // During a model's read the button cancels the read.
    if (modelOpenFlow().reading()) {
        modelOpenFlow().cancelRead();
        showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Canceling..."));
        btn_CancelSlice->setEnabled(false);
        return;
    }
    // Before the slice, while the plate is flattened for the engines.
    if (plateFlatteningStop) {
        plateFlatteningStop->store(true);
        modelToolBuffers.cancelRequested = true;
        showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Canceling..."));
        btn_CancelSlice->setEnabled(false);
        return;
    }
    if (sliceWorker && !sliceWorker->done.load(std::memory_order_acquire)) {
        modelToolBuffers.cancelRequested = true;
        sliceWorker->stop.store(true, std::memory_order_release);
        // Taken at once: the run's wait loop may be held up by a slot that
        // runs inside it (the plate pictures of a large model take seconds).
        stopSliceEngine();
        showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Canceling..."));
        btn_CancelSlice->setEnabled(false);
    }
    // During the hollowing and smart infill before the slice: the object's
    // run ends as it can (a cellular worker not yet under way skips its
    // work), and no further object's starts. Taken while a worker of the run
    // exists, finished or not: the run looks at the request once its worker
    // has ended too.
    if (hollowThread || cellularThread) {
        modelToolBuffers.cancelRequested = true;
        if (auto *cellular = qobject_cast<CellularThread *>(cellularThread))
            cellular->cancelRequested = true;
        // Shown at once, as for a slice: the run's wait looks at the
        // request only between its progress looks, and a second press
        // meanwhile would find nothing more to cancel.
        showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Canceling..."));
        btn_CancelSlice->setEnabled(false);
    }
    inSlicePreview = false;
    widget_PreviewAllMode_GL->setPreviewReady(false);
    widget_PreviewAllMode_STL->setPreviewReady(false);
}

void RedEzuzaru::hideBeforePrintWarnings()
{
    for (QWidget *widget : {static_cast<QWidget *>(widgetPrintBed), static_cast<QWidget *>(line_PrintBed),
                            static_cast<QWidget *>(BeforePrintErrorWidget), static_cast<QWidget *>(line_warning),
                            static_cast<QWidget *>(lbl_TemperatureWarring),
                            static_cast<QWidget *>(lbl_WarningAutoLeveling)})
        widget->hide();
}

void RedEzuzaru::setSliceFinishUI()
{
    showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Slicing - Complete"));
    btn_Export->setEnabled(true);
    btn_hide->setEnabled(true);
    Slider_progressbar->setValue(100);
    Slider_progressbar->setStyleSheet(completeProgressSliderStyle());

    runModelSetupStatusPass();

    hideBeforePrintWarnings();
    cbb_SelectPrinter_BeforPrint->setToolTip(QString());
    lbl_ConnectedPrinterWarning->hide();
    lbl_PrintProgressValue->setText(QStringLiteral("0%"));
    Slider_progressbar_Print->setValue(0);
    Slider_progressbar_Print->setStyleSheet(idleProgressSliderStyle());
    btn_Save->hide();
    btn_Save_2->show();
    btn_Print->show();
    btn_CancelPrint->hide();

    // The model file's complete base name with the print file's extension.
    const QString fileName = modelOpenFlow().modelFileName;
    if (!fileName.isEmpty()) {
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        const QString base = dot < 0 ? fileName : fileName.left(dot);
        const QString extension = currentPrinter.SlicingOutput.contains(QLatin1String(".3cp"))
                                      ? QStringLiteral(".3cp")
                                      : QStringLiteral(".3w");
        lbl_FileNameValue->setText(base + extension);
        lbl_FileNameValue_Pro->setText(base + extension);
        lbl_FileFormatValue->setText(extension);
        lbl_FileFormatValue_Pro->setText(extension);
        printFileInfo.fileName = lbl_FileNameValue_Pro->text();
        printFileInfo.fileFormat = lbl_FileFormatValue_Pro->text();
    }
}

void RedEzuzaru::on_btn_Cancel_clicked()
{
    if (printTransferKeepsThePage())
        return;
    ++backSlotRuns;
    // The slice is left behind, and the plate may be rebuilt or changed:
    // pictures still to come would not show what was sliced.
    dropPrintPictures();
    cancelInProgress = true;
    objectPreview->setSelectionEnabled(true);
    returnToPreview = false;

    ModelOpenFlow &flow = modelOpenFlow();
    if (flow.plateReplacedByPreview || rd_ColorMode->isVisible()) {
        restoringObjects = true;
        objectPreview->container().deleteAllObjects();
        // Nothing is left to delete: the delete tells the window that the
        // plate's objects went.
        objectPreview->objDelete();
        RecordList copies;
        for (const TexturedShapeData *record : texturedModels)
            copies.push_back(std::make_unique<TexturedShapeData>(*record));
        std::unique_ptr<STLfile> file = ModelOpenFlow::createStlFileFromModels(copies);
        objectPreview->setGroupLoadedObjects(false);
        objectPreview->renderFile(file.get());
        frame_list_object->setMinimumWidth(objectListExpanded ? 215 : 48);
        if (objectList)
            objectList->rebuildList(dualNozzleMode || isSyncPrinting);
        restoringObjects = false;
    }

    flow.plateReplacedByPreview = false;
    widgetSwitchMode->hide();
    btn_Print->show();
    btn_CancelPrint->hide();
    setProgressStatus(0);

    rd_GcodeMode->setChecked(true);
    rd_ColorMode->setChecked(false);
    widget_Slider_2->setSingleLayerMode(false);
    if (advancedGcodeView) {
        widget_AdvancedGcodeView_GL->setSingleLayerMode(false);
        widget_AdvancedGcodeView_GL->setPreviewActive(false);
        widget_AdvancedGcodeView_GL->hide();
        widget_AdvancedGcodeView_STL->hide();
    }

    inSlicePreview = false;
    widget_PreviewAllMode_GL->setPreviewReady(false);
    widget_PreviewAllMode_STL->setPreviewReady(false);
    positionPreviewModeSwitcher(false, false);
    if (widget_PreviewAllMode_STL->previousMode() == GeometryMode) {
        widget_PreviewAllMode_STL->setGeometryButtonsVisible(true, false);
        widget_PreviewAllMode_STL->setPaletteOpen(false);
    } else if (widget_PreviewAllMode_STL->previousMode() == PreviewMode) {
        widget_PreviewAllMode_STL->setPreviewVisited(false);
        widget_PreviewAllMode_STL->setModeFlags(false, false, false, false, false);
    }

    if (!returningForObjectEdit)
        reapplyPreviewMode();
    widget_PreviewAllMode_STL->show();
    returningForObjectEdit = false;
    btn_Export->setMinimumHeight(55);
    btn_Export->setStyleSheet(prepareButtonPlainStyle());

    isSliced = false;
    const QString code = currentModelCode();
    const bool syncModel = code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"));
    objectPreview->gridVisibleValue(syncModel && chk_SyncPrint->isChecked() ? 1 : 0);
    if (syncModel)
        widget_switchMode->show();
    btn_SwitchUnit->show();
    printFileLoaded = false;
    printFileShown = false;

    GcodeTemporary.clear();
    GcodeTemporary2.clear();

    double minDistance = 0, homeDistance = 0, azimuth = 0, polarAngle = 0, fieldOfView = 0, distance = 0;
    QVector3D target, homeTarget;
    glwVisualizer->getCameraState(minDistance, homeDistance, azimuth, polarAngle, fieldOfView, distance);
    glwVisualizer->getCameraVectors(target, homeTarget);
    objectPreview->setCameraState(minDistance, homeDistance, azimuth, polarAngle, fieldOfView, distance);
    objectPreview->setCameraTargets(target, homeTarget);
    objectPreview->refreshView();
    toolbarChecker();

    on_btn_release_clicked();
    for (QTabWidget *tabs : {tabWidget})
        tabs->setCurrentIndex(0);
    for (QStackedWidget *stack : {panel, stackedWidget_print_dashboard, showObject, stackedWidget_toolbar})
        stack->setCurrentIndex(0);
    // The before-print page went with the slice: the prepare tab, and an
    // open that returns to it, show PREPARE's page again.
    returnToBeforePrint = false;
    cancelInProgress = false;
}

void RedEzuzaru::on_btn_release_clicked()
{
    for (GcodeViewParse *view : viewParsers)
        view->reset();
    gcodeParser.reset();
    // The tubes live in the preview's GL buffers: free them with its context.
    glwVisualizer->makeCurrent();
    for (GcodeDrawer *drawer : gcodeDrawers)
        drawer->clearRenderData();
    glwVisualizer->doneCurrent();
}

void RedEzuzaru::on_pushButton_GCodeControler_clicked()
{
    gcodeRenderControl->setParent(this);
    if (GcodeDrawer *drawer = gcodeDrawers.value(0, nullptr))
        gcodeRenderControl->setRenderData(&drawer->renderData);
    gcodeRenderControl->setGLWidget(glwVisualizer);
    gcodeRenderControl->show();
}
