// The slicing run: old work files out, the parameter file, the colour
// engine's input, one slicing worker on its own thread while the window shows
// progress and takes a cancel (or the slice made ahead of the press, when it
// is this one), and the outcome: the result in the preview, the failure
// notice, or back to "Ready to slice". Also what a small plate's slice ahead
// of the press is given.

#include "app/PartsWhileWaiting.h"
#include "app/RedEzuzaru.h"
#include "app/StatusLineText.h"

#include "app/ProgressSliderStyles.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProgramClose.h"
#include "app/core/WaitBound.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "dialogs/MaskDialog.h"
#include "preview/PrintInformationPanels.h"
#include "preview/openGLGCodeWidget.h"
#include "records/ModelCodeTests.h"
#include "scene/ObjectContainer.h"
#include "slicing/ResultViewsReady.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/SliceParameterRecord.h"
#include "slicing/core/EngineModelData.h"
#include "slicing/core/SliceParameterFile.h"
#include "slicing/run/EngineCalls.h"
#include "slicing/run/SliceAhead.h"
#include "slicing/run/SlicerThread.h"
#include "view/openGLWidget.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThread>

#include <memory>
#include <optional>
#include <utility>

namespace {

const QString kRunningSliderStyle = busyProgressSliderStyle();

// A larger plate is not sliced ahead: its slice would keep a core busy for
// seconds whenever the user pauses.
constexpr int kMostTrianglesSlicedAhead = 200000;

using modelcodes::containsAny;

// The professional writer's models; "vo1VE7D0" only without colour inkjet.
bool takesProfessionalWriter(const QString &code, bool colourInkjet)
{
    if (containsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "zu1DA3V0", "ts1JPWA0",
                           "ts1JA0A0", "ts1MX0B0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0",
                           "de1ZE1Z0"}))
        return true;
    return code.contains(QLatin1String("vo1VE7D0")) && !colourInkjet;
}

bool colourPathApplies(const QString &code, bool colourInkjetOn)
{
    return colourInkjetOn && containsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"});
}

// 1 for the first pass, 51 for the second of two.
int passStartValue(int passes, int pass)
{
    return 1 - int((-1.0 / passes) * pass * 100.0);
}

void removeFolder(const QString &path)
{
    QDir folder(path);
    if (folder.exists())
        folder.removeRecursively();
}

} // namespace

void RedEzuzaru::cleanSliceTempFile()
{
    for (const char *name : {"0.3w", "header.3w", "1.3w"})
        DeleteRealonlyFile(dataFolder + QLatin1Char('/') + QLatin1String(name));
    const QStringList work = QDir(dataFolder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : work)
        if (QFileInfo(name).completeSuffix() == QLatin1String("jbg"))
            DeleteRealonlyFile(dataFolder + QLatin1Char('/') + name);
    if (isSyncPrinting) {
        removeFolder(dataFolder + QStringLiteral("/SyncTemp"));
        QDir().mkpath(dataFolder + QStringLiteral("/SyncTemp"));
    }
}

void RedEzuzaru::doSlice()
{
    if (closing)
        return;
    // The print-record pictures wait until the run has ended, the preview
    // included (a second pass runs inside the first).
    const auto picturesAfterTheRun = qScopeGuard([this] { queueNextPrintPicture(); });
    const QScopedValueRollback<bool> running(sliceRunActive, true);
    ++sliceRuns;
    plainGcodeLoaded = false;
    colorInkjetPrint = false;
    cleanSliceTempFile();

    const QString code = currentModelCode();
    if (takesProfessionalWriter(code, fullColorEnabled))
        RunCSliceNewForPro();
    else
        RunCSliceNew();

    const int passes = std::max(slicePassCount, 1);
    const int pass = slicePassIndex;
    if (colourPathApplies(code, fullColorEnabled)) {
        colorInkjetPrint = true;
        const QString workFolder = dataFolder + QStringLiteral("/tempOBJpath");
        removeFolder(workFolder);
        QDir().mkpath(workFolder);
        if (!hasTexturedMaterial) {
            const QString ply = workFolder + QStringLiteral("/tempPLYpath.VOZuveza.ply");
            QFile::remove(ply);
            const QVector<TexturedShapeData *> converted = convertColorsForPrint(texturedModels);
            if (!exportColorModelPly(ply, converted)) {
                // Declined like a cancel: no engine run and no failure notice.
                qDeleteAll(converted);
                setProgressStatus(0);
                maskDialog->hide();
                btn_Export->setEnabled(true);
                btn_hide->setEnabled(true);
                isSliced = false;
                endSliceRun();
                return;
            }
            if (passes == 2 && pass == 1) {
                showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Preparing..."));
                Slider_progressbar->setValue(passStartValue(passes, pass));
                Slider_progressbar->setStyleSheet(kRunningSliderStyle);
            }
            qDeleteAll(converted);
        }
    }

    // A close that came in while the input was made (its waits run the
    // event loop) stands: the engine is not called, nothing more is done.
    if (closing)
        return;
    beginPrintPictures();

    modelToolBuffers.cancelRequested = false;
    if (!takeSliceMadeAhead())
        runSliceWorker(code, passes, pass);
    qDebug() << Q_FUNC_INFO << __LINE__ << "G-code lines:" << GcodeTemporary.size();
    if (closing)
        return;

    if (modelToolBuffers.cancelRequested) {
        dropPrintPictures();
        setProgressStatus(0);
        maskDialog->hide();
        btn_Export->setEnabled(true);
        btn_hide->setEnabled(true);
        isSliced = false;
        printFileShown = false;
    } else if (GcodeTemporary.size() < 2) {
        dropPrintPictures();
        GcodeTemporary.clear();
        GcodeTemporary2.clear();
        setProgressStatus(0);
        btn_Export->setEnabled(true);
        btn_hide->setEnabled(true);
        maskDialog->hide();
        runMaskNotice(maskDialog2, 1, -10, 29);
        objectPreview->setSelectionEnabled(true);
        objectPreview->setNavigationEnabled(true);
        isSliced = false;
        printFileShown = false;
    } else {
        setNewColorFilePreview();
        if (pass == passes - 1) {
            // The result's pages replace the plate in one frame: a wait on the
            // way (the printer-status pass) draws no frame of the states
            // between, each as costly as the result's own.
            setUpdatesEnabled(false);
            const auto drawAgain = qScopeGuard([this] { setUpdatesEnabled(true); });
            QElapsedTimer timer;
            timer.start();
            setSliceFinishUI();
            rd_ColorMode->hide();
            rd_ColorMode_2->hide();
            if (isMulti3CP) {
                if (QFile::exists(dataFolder + QStringLiteral("/Color3cp/0.3cp"))) {
                    removeFolder(dataFolder + QStringLiteral("/ColorTemp"));
                    QDir().mkpath(dataFolder + QStringLiteral("/ColorTemp"));
                }
                for (const char *part : {"K01.3cp", "Z01.3cp"})
                    QFile::copy(dataFolder + QStringLiteral("/Color3cp/") + QLatin1String(part),
                                dataFolder + QStringLiteral("/ColorTemp/") + QLatin1String(part));
                DecompressMutli3CP(true);
            }
            ProgressBar_BeforePrint->setMaximum(100);
            ProgressBar_BeforePrint->show();
            lbl_busyProgress_print->show();
            lbl_busyProgress_print->setText(QString());
            Slider_progressbar_Print->hide();
            lbl_PrintProgressValue->hide();
            nozzleFilamentMetres[0] = nozzleFilamentMetres[1] = 0;
            glwVisualizer->resetView();
            DecryptReadGCode(isSyncPrinting ? QStringLiteral("sync") : QString());
            if (closing)
                return;
            qDebug() << "Total DecryptReadGCode time:" << timer.elapsed();
            takePrintPicturesAfterPreviewFrame();
            isSliced = true;
            printFileShown = true;  // the model save now saves the print
            BeforePrintStatusCheck();
            if (closing)
                return;
            DetectErrorCode();
            // The result's pages replace the plate in one frame, painted once
            // the run has ended: a frame on the way would cost as much as the
            // result's own.
            maskDialog->hide();
            widget_AdvancedGcodeView_GL->hide();
            for (QStackedWidget *stack : {panel, stackedWidget_print_dashboard, showObject, stackedWidget_toolbar})
                stack->setCurrentIndex(1);
            widget_Properties->hide();
            showColorInkAlert();
            btn_Cancel->show();
            btn_Cancel->setEnabled(true);
        } else if (passes > 1 && pass == 0) {
            slicePassIndex = 1;
            doSlice();
        }
    }

    endSliceRun();
}

// The slicing worker on its own thread while the window shows its progress
// and takes a cancel; on a cancel the engine is stopped and the worker
// waited for.
void RedEzuzaru::runSliceWorker(const QString &code, int passes, int pass)
{
    sliceWorker = new SlicerThread();
    sliceWorker->setSliceData(texturedModels, dataFolder + QStringLiteral("/slicePara.txt"));
    slicerThread = new QThread();
    sliceWorker->moveToThread(slicerThread);
    QMetaObject::Connection started = connect(slicerThread, &QThread::started, sliceWorker, &SlicerThread::run);
    slicerThread->start(QThread::InheritPriority);

    bool zoneShown = false;
    bool cancelled = false;
    // What the result's page needs, if the window has not made it before,
    // is made while the engine slices: one part per turn of the wait's
    // loop, so that a click or a close waits for one part at most.
    std::optional<voz::PartsWhileWaiting> resultViews;
    // Between looks the GUI thread sleeps in the event loop: a loop that
    // spun on processEvents, restyling the bar each pass, kept a core and
    // the window's compositing busy beside the engine for the whole slice.
    const auto statuses = [this] {
        return std::make_pair(sliceWorker->slicingStatus.load(std::memory_order_relaxed),
                              sliceWorker->exportStatus.load(std::memory_order_relaxed));
    };
    while (!sliceWorker->done.load(std::memory_order_acquire)) {
        if (modelToolBuffers.cancelRequested) {
            stopSliceEngine();
            showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Canceling..."));
            btn_CancelSlice->setEnabled(false);
            disconnect(started);
            slicerThread->quit();
            // An engine that starts after the stop would run the whole
            // slice: the stop is told again until the worker has ended.
            for (;;) {
                const voz::WaitBound pause(100);
                const voz::WaitEnd end = voz::waitForThread(slicerThread, &pause);
                if (end == voz::WaitEnd::Done)
                    break;
                stopSliceEngine();
                if (end == voz::WaitEnd::Closing) {
                    voz::joinWorkerAfterClose(*slicerThread);
                    break;
                }
            }
            cancelled = true;
            break;
        }
        showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Preparing..."));
        const auto seen = statuses();
        const unsigned s = unsigned(seen.first);
        const unsigned e = unsigned(seen.second);
        int value = passStartValue(passes, pass);
        if (s / unsigned(passes) >= 1) {
            value = int(((e + s) >> 1) / unsigned(passes)) - int((-1.0 / passes) * 100.0 * pass);
            if (!zoneShown) {
                zoneShown = true;
                if (code.contains(QLatin1String("zu1DA3V0")) && dualNozzleMode) {
                    if (g_singleNozzleInUse)
                        objectPreview->setDualDisableZone(0, 0, 0, buildAreaSize[0], buildAreaSize[1],
                                                          buildAreaSize[2], zoneWarning, dualZoneSelector);
                    if (cleaningWallEnabled) {
                        lne_wallPositionX->setMaximum(161);
                        lne_wallPositionY->setMaximum(237);
                        if (lne_wallPositionX->value() > 161 || lne_wallPositionY->value() > 237)
                            btn_Export->setEnabled(false);
                    }
                } else if (code.contains(QLatin1String("de1ZE1Z0")) && g_singleNozzleInUse
                           && (printingMode == 1 || printingMode == 2)) {
                    objectPreview->setDualDisableZone(2, 0, 0, buildAreaSize[0], buildAreaSize[1], buildAreaSize[2],
                                                      zoneWarning, dualZoneSelector);
                }
            }
        }
        Slider_progressbar->setValue(value);
        if (Slider_progressbar->styleSheet() != kRunningSliderStyle)
            Slider_progressbar->setStyleSheet(kRunningSliderStyle);
        // A close raises the cancel request, which the next look handles.
        if (voz::waitUntil(
                [&] {
                    return sliceWorker->done.load(std::memory_order_acquire) || modelToolBuffers.cancelRequested
                        || statuses() != seen;
                },
                nullptr, voz::kWorkerProgressLookMs)
            == voz::WaitEnd::Closing) {
            modelToolBuffers.cancelRequested = true;
            continue;
        }
        // Once the bar has shown the run under way.
        if (!resultViews) {
            resultViews.emplace([this] { return !closing && voz::readyNextResultViewAlone(*this); });
        }
    }

    disconnect(started);
    if (!cancelled) {
        slicerThread->quit();
        slicerThread->wait();
    }
    delete sliceWorker;
    sliceWorker = nullptr;
    delete slicerThread;
    slicerThread = nullptr;
}

// A slice made ahead of the press, of exactly this plate and these settings,
// stands for the run: the result shows without the engine or a frame of
// progress.
bool RedEzuzaru::takeSliceMadeAhead()
{
    SliceAhead &ahead = SliceAhead::instance();
    if (!SlicerThread::slicesPlainNormal() || ahead.running() || ahead.keptKey().isEmpty())
        return false;
    const NormalSliceInput input = SlicerThread::plainNormalInput(texturedModels);
    if (!ahead.takeFinished(SlicerThread::plainNormalKey(input, dataFolder + QStringLiteral("/slicePara.txt")),
                            GcodeTemporary))
        return false;
    // Made while the engine would slice, elsewhere.
    voz::readyResultViews(*this);
    return true;
}

bool RedEzuzaru::sliceAheadOfPress()
{
    const QString code = currentModelCode();
    bool smart1 = false, smart2 = false;
    smartInfillWanted(smart1, smart2);
    const bool synchronous = isSyncPrinting && (code.contains(QLatin1String("vo1VE7D0"))
                                                || code.contains(QLatin1String("de1ZE1Z0")));
    if (smart1 || smart2 || synchronous || printingMode == 4 || takesProfessionalWriter(code, fullColorEnabled)
        || colourPathApplies(code, fullColorEnabled) || objectPreview->totalTriangles() > kMostTrianglesSlicedAhead)
        return false;

    // The records PREPARE makes of the plate, kept to this look.
    std::vector<std::unique_ptr<TexturedShapeData>> owned;
    QVector<TexturedShapeData *> records;
    for (const EngineModelData::PlateMesh &mesh :
         EngineModelData::plateMeshes(objectPreview->container().expandedObjects())) {
        owned.emplace_back(EngineModelData::buildRecord(mesh.leaf, true, mesh.frame));
        records.append(owned.back().get());
    }
    NormalSliceInput input = NormalSliceInput::ofRecords(records, dualNozzleMode);
    if (input.triangleCount() == 0)
        return false;
    return SliceAhead::instance().start(std::move(input), SliceParameterFile::serialise(sliceParameters().object()),
                                        dataFolder + QStringLiteral("/sliceParaAhead.txt"),
                                        dataFolder + QStringLiteral("/1.3w"));
}

// What every run leaves behind, however it ended.
void RedEzuzaru::endSliceRun()
{
    if (smartInfillNozzle1) {
        modelToolBuffers.clearResultLists();
        smartInfillNozzle1 = false;
    }
    if (bannerShown && !bannerDismissed)
        for (QWidget *banner : {btn_SmartBanner, btn_SmartBannerClose, btn_SmartBanner_2, btn_SmartBannerClose_2})
            banner->show();
}

void RedEzuzaru::stopSliceEngine()
{
    if (colourPathApplies(currentModelCode(), fullColorEnabled))
        sliceEngineCalls().stopColor();
    else
        sliceEngineCalls().stopNormal();
}

// Tells a slice under way to stop (its worker's flag, the engine), without
// waiting for it.
void RedEzuzaru::requestSliceStop()
{
    if (!slicerThread || !sliceWorker || sliceWorker->done.load(std::memory_order_acquire))
        return;
    modelToolBuffers.cancelRequested = true;
    sliceWorker->stop.store(true, std::memory_order_release);
    stopSliceEngine();
}

// The running slice reads the plate's records and fills the shared G-code
// lists, so the window's shutdown stops it and joins its thread before it
// releases anything. False when the worker outlived the wait.
bool RedEzuzaru::stopRunningSlice(unsigned long timeoutMs)
{
    if (!slicerThread)
        return true;
    requestSliceStop();
    // The worker runs as a slot of the thread's event loop: the loop ends
    // once the slot has returned.
    slicerThread->quit();
    if (slicerThread->wait(timeoutMs))
        return true;
    qWarning() << "The slicing engine did not stop in time; the plate's records are kept";
    return false;
}

int RedEzuzaru::runMaskNotice(MaskDialog *mask, int notice, int x, int y)
{
    mask->showNotice(notice);
    mask->move(x, y);
    if (maskNoticeAnswer)
        return maskNoticeAnswer(notice);
    return mask->exec();
}
