// Closing the main window: the close button ends the program with exit code
// 1000 after saving the window placement; any other close shuts the printer
// connection and the library's threads down in order.

#include "app/RedEzuzaru.h"

#include "app/core/AppVersion.h"
#include "app/core/JoinOnClose.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProgramExit.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/ListenThread.h"
#include "printer/ListenThread_UDP.h"
#include "dialogs/MaskDialog.h"
#include "files/core/MeshToolsPreload.h"
#include "modelio/STLfile.h"
#include "preview/GcodeDrawer.h"
#include "printer/VidIdodUzeziR.h"
#include "view/openGLWidget.h"
#include "scene/ObjectContainer.h"
#include "slicing/run/CellularThread.h"
#include "slicing/run/SliceAhead.h"

#include <QDebug>
#include <QSpinBox>
#include <QTreeWidget>

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QWindow>

namespace {
// How long the close event waits for a worker thread to end after its stop
// flag is raised, before it gives up on it.
constexpr unsigned long kWorkerJoinTimeoutMs = 5000;
} // namespace

void RedEzuzaru::saveWindowPlacement()
{
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    settings.setValue(QStringLiteral("geometry"), geometry());
    settings.setValue(QStringLiteral("windowState"), static_cast<int>(windowState()));
    settings.setValue(QStringLiteral("Resolution"), resolutionRect);
    const QScreen *screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    settings.setValue(QStringLiteral("screenNumber"), QGuiApplication::screens().indexOf(const_cast<QScreen *>(screen)));
    settings.setValue(QStringLiteral("screenCount"), QGuiApplication::screens().size());
    settings.sync();
}

// The Windows program killed every process of its executable's name here,
// skipping its own shut-down. Only this process ends, and it releases the
// printer connection and the library's threads first, as any other close
// does; then the program leaves with 1000.
void RedEzuzaru::closeProgram()
{
    saveWindowPlacement();
    stopWorkersAndRelease();
    if (workersLeftRunning)
        voz::endProgramAtOnce(voz::kExitCodeClose);
    voz::requestProgramExit(voz::kExitCodeClose);
}

void RedEzuzaru::on_btn_WindowClose_clicked()
{
    closeProgram();
}

// Workers may still use the shared buffers: their stop flags go up first,
// they are joined with a bounded wait, and only then is anything released.
void RedEzuzaru::stopWorkersAndRelease()
{
    if (shutdownDone)
        return;
    shutdownDone = true;
    qDebug() << Q_FUNC_INFO << __LINE__ << "EXIT APP";
    closing = true;
    voz::noteProgramClosing();
    modelToolBuffers.cancelRequested = true;
    // A cellular run whose worker has not begun yet skips its library call,
    // which nothing could interrupt once made.
    if (auto *cellular = qobject_cast<CellularThread *>(cellularThread))
        cellular->cancelRequested = true;
    // A model's read, mesh check or repair under way reads the records and
    // the mesh-tools buffers released below: it is asked to stop (a scene
    // reader program is killed) and waited for, within a bound. One that
    // is still running then keeps what it uses, and the process ends when
    // the close is done, without returning to the wait below on this stack.
    workersLeftRunning = !voz::stopWorkersBeforeRelease();
    if (workersLeftRunning)
        qWarning() << "A worker did not stop in time: the program ends without waiting for it";
    const bool sliceStopped = stopRunningSlice(kWorkerJoinTimeoutMs);
    // A slice made ahead of a press works on copies of its own, but keeps
    // the engine and its slicer program running.
    SliceAhead::instance().stop();
    const bool modelDataFree = sliceStopped && !workersLeftRunning;
    for (QThread *worker : {repairThread, printThread, loadDataThread, cellularThread, hollowThread,
                            static_cast<QThread *>(listenThread), static_cast<QThread *>(discoveryThread)}) {
        if (!worker)
            continue;
        worker->requestInterruption();
        worker->wait(kWorkerJoinTimeoutMs);
    }
    ClosePortAndWifi();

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
    if (modelDataFree) {
        freeTexturedModel();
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
    if (meshToolsPreloaded() && modelDataFree)
        meshRelease();
    modelToolBuffers.progress = 0;
    modelToolBuffers.workerResult = 0;
    // A slice or a model-open worker that outlived its wait may still read
    // the records (see the model release above): the process ends soon, so
    // they stay rather than be freed under it.
    if (modelDataFree)
        releaseTexturedModels();

    btn_Cancel->setEnabled(true);
    lbl_PrintProgressValue->setText(QStringLiteral("0%"));
    Slider_progressbar_Print->setValue(0);
    for (MaskDialog *mask : {maskDialog.existing(), maskDialog2.existing()})
        if (mask)
            mask->hide();
    QCoreApplication::processEvents();
}

// The program ends with its window, at any moment: also during start-up,
// before the event loop runs, when the window's going would not end it.
void RedEzuzaru::closeEvent(QCloseEvent *event)
{
    updateCheckStarted = false;
    stopWorkersAndRelease();
    event->accept();
    if (workersLeftRunning)
        voz::endProgramAtOnce(0);
    voz::requestProgramExit(0);
}
