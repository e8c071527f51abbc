// Closing the main window: the close button ends the program with exit code
// 1000 after saving the window placement; any other close ends it with 0.
// Either way the close comes in two halves (see app/core/ProgramClose.h):
// every worker and wait is stopped at once, and the printer connection, the
// library's threads and the plate are released once nothing waits any more.

#include "app/RedEzuzaru.h"

#include "app/InputLateness.h"

#include "app/core/AppVersion.h"
#include "app/core/JoinOnClose.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "app/core/WaitBound.h"
#include "app/core/WindowPlacement.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/ListenThread.h"
#include "printer/ListenThread_UDP.h"
#include "dialogs/MaskDialog.h"
#include "files/core/MeshToolsPreload.h"
#include "modelio/STLfile.h"
#include "preview/GcodeDrawer.h"
#include "preview/openGLGCodeWidget.h"
#include "printer/VidIdodUzeziR.h"
#include "view/FrameMultisampler.h"
#include "view/openGLWidget.h"
#include "scene/ObjectContainer.h"
#include "slicing/run/CellularThread.h"
#include "slicing/run/SliceAhead.h"

#include <QDebug>
#include <QSpinBox>
#include <QTreeWidget>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QDesktopWidget>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QWindow>

namespace {
// How long a notice may take to come on screen before the work goes on.
constexpr int kNoticePaintWaitMs = 400;

// Runs the event loop until the widget has painted, is gone, or a moment
// has passed. The window's own paints wait meanwhile: a large plate is
// drawn a slice at a time, and each slice would come before the notice.
voz::WaitEnd waitUntilPainted(QWidget &widget, QWidget &window)
{
    const bool windowPaints = window.updatesEnabled();
    window.setUpdatesEnabled(false);
    const auto paintsAgain = qScopeGuard([&window, windowPaints] {
        if (windowPaints)
            window.setUpdatesEnabled(true);
    });
    struct PaintSeen : QObject
    {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } seen;
    QPointer<QWidget> watched(&widget);
    widget.installEventFilter(&seen);
    const voz::WaitBound bound(kNoticePaintWaitMs);
    const voz::WaitEnd end =
        voz::waitUntil([&] { return seen.painted || !watched || !watched->isVisible(); }, &bound);
    if (watched)
        watched->removeEventFilter(&seen);
    return end;
}

// How long the close's release waits, all told, for the worker threads
// (told to stop when the close began) to end: the process ends within
// voz::kCloseEndBoundMs of the close.
constexpr qint64 kWorkerJoinTimeoutMs = 1000;
} // namespace

voz::WindowPlacement RedEzuzaru::windowPlacement() const
{
    voz::WindowPlacement placement;
    placement.geometry = geometry();
    placement.windowState = static_cast<int>(windowState());
    placement.resolution = resolutionRect;
    const QScreen *screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    placement.screenNumber = QGuiApplication::screens().indexOf(const_cast<QScreen *>(screen));
    placement.screenCount = QGuiApplication::screens().size();
    return placement;
}

void RedEzuzaru::saveWindowPlacement()
{
    voz::storeWindowPlacement(windowPlacement());
}

// The Windows program killed every process of its executable's name here,
// skipping its own shut-down. Only this process ends, and it releases the
// printer connection and the library's threads first, as any other close
// does; then the program leaves with 1000.
void RedEzuzaru::closeProgram(qint64 requestAgeMs)
{
    if (voz::uncuttableWorkRunning()) {
        closeOnceTheWorkIsSafe(voz::kExitCodeClose);
        return;
    }
    // Its end counts from the request, the placement's writing included.
    QElapsedTimer sinceTaken;
    sinceTaken.start();
    saveWindowPlacement();
    hide();
    beginClose(voz::kExitCodeClose, requestAgeMs + sinceTaken.elapsed());
}

// The process ends within its bound of the click, also when a busy window
// took the click late.
void RedEzuzaru::on_btn_WindowClose_clicked()
{
    closeProgram(voz::currentInputAgeMs());
}

// A firmware image half written leaves the printer unable to start, and a
// save cut short loses what the user saved: the window stays, says why, and
// closes by itself once the work has ended.
void RedEzuzaru::closeOnceTheWorkIsSafe(int exitCode)
{
    showCloseNotice(voz::uncuttableWork() == voz::UncuttableWork::FirmwareWrite
                        ? tr("The printer's firmware is being written. The program will close when it is done.")
                        : tr("The file is being saved. The program will close when it is done."));
    QPointer<RedEzuzaru> window(this);
    voz::closeOnceUncuttableWorkEnds([window, exitCode] {
        if (!window)
            return;
        if (exitCode == voz::kExitCodeClose)
            window->closeProgram();
        else
            window->close();
    });
    // Work on this thread may follow at once (a print file being made): the
    // notice is drawn first, or it would stand empty until that work ends.
    if (closeWaitNotice && waitUntilPainted(*closeWaitNotice, *this) == voz::WaitEnd::Closing)
        return;
}

// What became of a close the window held back, beside the window.
void RedEzuzaru::showCloseNotice(const QString &text)
{
    // A notice once closed is on its way out (deleted on close): a new one
    // is made, or its pending deletion would take the new text off screen.
    if (!closeWaitNotice || !closeWaitNotice->isVisible()) {
        closeWaitNotice = new QMessageBox(QMessageBox::Information, QStringLiteral("VOZazaro"), text,
                                          QMessageBox::Ok, this);
        closeWaitNotice->setAttribute(Qt::WA_DeleteOnClose);
    }
    closeWaitNotice->setText(text);
    closeWaitNotice->show();
}

void RedEzuzaru::showWorkRefusal(const QString &text, std::function<bool()> lasts)
{
    if (!workRefusalNotice || !workRefusalNotice->isVisible()) {
        workRefusalNotice = new QMessageBox(QMessageBox::Information, QStringLiteral("VOZazaro"), text,
                                            QMessageBox::Ok, this);
        workRefusalNotice->setAttribute(Qt::WA_DeleteOnClose);
    }
    workRefusalNotice->setText(text);
    workRefusalLasts = std::move(lasts);
    workRefusalNotice->open();
}

// A refusal says to wait for work that has now ended: it goes, and leaves
// what that work's end shows (a print's failure, say) in view.
void RedEzuzaru::endWorkRefusalIfOver()
{
    if (workRefusalNotice && !(workRefusalLasts && workRefusalLasts()))
        workRefusalNotice->close();
}

// The first half of the close: every worker and child is told to stop,
// every nested wait to end, and the printer's transfer is cancelled. What
// the work below on the stack still uses is released later, once it has
// returned (releaseAfterClose).
void RedEzuzaru::beginClose(int exitCode, qint64 requestAgeMs)
{
    if (closing)
        return;
    qDebug() << Q_FUNC_INFO << __LINE__ << "EXIT APP" << requestAgeMs << "ms after the request";
    closing = true;
    modelToolBuffers.cancelRequested = true;
    // A cellular run whose worker has not begun yet skips its library call,
    // which nothing could interrupt once made.
    if (auto *cellular = qobject_cast<CellularThread *>(cellularThread))
        cellular->cancelRequested = true;
    requestSliceStop();
    SliceAhead::instance().requestStop();
    // An upload or reply wait under way gives up at once.
    ClosePortAndWifi();
    for (QThread *worker : closeJoinedThreads())
        worker->requestInterruption();
    voz::beginProgramClose(exitCode, [this, exitCode] { releaseAfterClose(exitCode); }, requestAgeMs);
}

QList<QThread *> RedEzuzaru::closeJoinedThreads() const
{
    QList<QThread *> threads;
    for (QThread *worker : {repairThread, printThread, loadDataThread, cellularThread, hollowThread,
                            static_cast<QThread *>(listenThread), static_cast<QThread *>(discoveryThread)}) {
        if (worker)
            threads.append(worker);
    }
    // A view's multisampled target made beside the window.
    for (QOpenGLWidget *view :
         {static_cast<QOpenGLWidget *>(objectPreview), static_cast<QOpenGLWidget *>(glwVisualizer)})
        if (FrameMultisampler *sampler = view ? FrameMultisampler::of(view) : nullptr)
            if (QThread *worker = sampler->storageWorker())
                threads.append(worker);
    return threads;
}

// The second half of the close, run once no wait is left on the stack. The
// workers were told to stop when the close began; each is given a short
// time. One that still runs keeps everything (it may use any of it), and
// the process ends without releasing anything.
void RedEzuzaru::releaseAfterClose(int exitCode)
{
    QElapsedTimer clock;
    clock.start();
    auto left = [&clock] { return std::max<qint64>(1, kWorkerJoinTimeoutMs - clock.elapsed()); };
    workersLeftRunning = !voz::stopWorkersBeforeRelease();
    workersLeftRunning = !stopRunningSlice(left()) || workersLeftRunning;
    // A slice made ahead of a press works on copies of its own, but keeps
    // the engine and its slicer program running.
    SliceAhead::instance().stop();
    for (QThread *worker : closeJoinedThreads())
        workersLeftRunning = !worker->wait(left()) || workersLeftRunning;
    if (workersLeftRunning) {
        qWarning() << "A worker did not stop in time: the program ends without waiting for it";
        voz::endProgramAtOnce(exitCode);
    }

    for (QWidget *tab : {tab_PrintPage, tab_PrintPage_2}) {
        tab->setEnabled(false);
        tab->setCursor(Qt::ArrowCursor);
    }
    for (QWidget *tab : {tab_DashboardPage, tab_DashboardPage_2}) {
        tab->setEnabled(true);
        tab->setCursor(Qt::PointingHandCursor);
    }
    if (cbb_SelectPrinter->count() > 0)
        cbb_SelectPrinter->setCurrentIndex(0);

    objectPreview->container().deleteAllObjects();
    for (QTreeWidget *tree : {treeWidget, treeWidget2, treeWidget_Setup, treeWidget_Setup2})
        tree->clear();
    if (dashboard)
        dashboard->hideAllPages();

    CloseAll();
    stopScheduledDiscovery();
    stopWifiTimer();
    stopSerialTimer();

    if (nozzleUseSpin1)
        disconnect(nozzleUseSpin1, QOverload<int>::of(&QSpinBox::valueChanged), this,
                   &RedEzuzaru::dualModuleUseNozzleRefresh);
    nozzleUseSpin1 = nullptr;
    nozzleUseSpin2 = nullptr;

    for (GcodeViewParse *view : qAsConst(viewParsers))
        view->reset();
    gcodeParser.reset();
    for (GcodeDrawer *drawer : qAsConst(gcodeDrawers))
        drawer->requestUpdate();
    freeTexturedModel();
    {
        STLfile meshes;
        meshes.releaseMeshData();
    }
    btn_Export->show();
    btn_Print->show();
    btn_CancelSlice->hide();
    btn_CancelPrint->hide();

    // Mesh tools run only once their library has loaded (a model's opening
    // starts the load). Before that there is nothing to free, and asking
    // would load the library or wait for its load, seconds on a busy
    // machine, with the window still up after the close.
    if (meshToolsPreloaded())
        meshRelease();
    modelToolBuffers.progress = 0;
    modelToolBuffers.workerResult = 0;
    releaseTexturedModels();

    btn_Cancel->setEnabled(true);
    lbl_PrintProgressValue->setText(QStringLiteral("0%"));
    Slider_progressbar_Print->setValue(0);
    for (MaskDialog *mask : {maskDialog.existing(), maskDialog2.existing()})
        if (mask)
            mask->hide();
}

// The program ends with its window, at any moment: also during start-up,
// before the event loop runs, when the window's going would not end it.
void RedEzuzaru::closeEvent(QCloseEvent *event)
{
    if (voz::uncuttableWorkRunning()) {
        event->ignore();
        closeOnceTheWorkIsSafe(0);
        return;
    }
    updateCheckStarted = false;
    event->accept();
    beginClose(0);
}
