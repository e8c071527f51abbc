// Closing the main window: the close button ends the program with exit code
// 1000 after saving the window placement; any other close shuts the printer
// connection and the library's threads down in order.

#include "app/RedEzuzaru.h"

#include "app/core/AppVersion.h"
#include "app/core/ModelToolBuffers.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/ListenThread.h"
#include "printer/ListenThread_UDP.h"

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
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("windowState"), static_cast<int>(windowState()));
    const QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        settings.setValue(QStringLiteral("Resolution"), screen->geometry().size());
    settings.setValue(QStringLiteral("screenNumber"), QGuiApplication::screens().indexOf(const_cast<QScreen *>(screen)));
    settings.setValue(QStringLiteral("screenCount"), QGuiApplication::screens().size());
    settings.sync();
}

// The Windows program killed every process of its executable's name here.
// Only this process is ended: the event loop leaves with 1000 once the
// settings are on disk.
void RedEzuzaru::closeProgram()
{
    saveWindowPlacement();
    QCoreApplication::exit(voz::kExitCodeClose);
}

void RedEzuzaru::on_btn_WindowClose_clicked()
{
    closeProgram();
}

void RedEzuzaru::on_btn_WindowShowmax_clicked()
{
    isMaximized() ? showNormal() : showMaximized();
}

void RedEzuzaru::on_btn_WindowShowmix_clicked()
{
    showMinimized();
}

// Workers may still use the shared buffers: their stop flags go up first,
// they are joined with a bounded wait, and only then is anything released.
void RedEzuzaru::stopWorkersAndRelease()
{
    closing = true;
    modelToolBuffers.cancelRequested = true;
    for (QThread *worker : {repairThread, printThread, loadDataThread, cellularThread, hollowThread, slicerThread,
                            static_cast<QThread *>(listenThread), static_cast<QThread *>(discoveryThread)}) {
        if (!worker)
            continue;
        worker->requestInterruption();
        worker->wait(kWorkerJoinTimeoutMs);
    }
    ClosePortAndWifi();
    gcodeParser.reset();
    for (GcodeViewParse *view : viewParsers)
        view->reset();
    CloseAll();
    stopScheduledDiscovery();
    stopWifiTimer();
    stopSerialTimer();
    meshRelease();
    releaseTexturedModels();
}

void RedEzuzaru::closeEvent(QCloseEvent *event)
{
    stopWorkersAndRelease();
    event->accept();
}
