// The window's timers: the print-tab tick that keeps the toolpath preview on
// the running print's layer, the title double-click guard, and the picture
// series of the plate taken when a slice starts.

#include "app/RedEzuzaru.h"

#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"
#include "view/openGLWidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QTimer>

#include <cmath>

namespace {

void waitProcessingEvents(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The view draws a requested picture on its next paint. Each picture is
// waited for, so that a slow paint does not let the next request replace an
// unfinished one and the series is whole when it reports itself done.
// Bounded: a view that is not shown never paints.
void waitForPictureDrawn(const openGLWidget &view)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (view.screenshotRequest.pending && elapsed.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

void RedEzuzaru::timerTick()
{
    if (!dashboard || !printerInfo || !printerInfo->isConnected)
        return;
    const int status = dashboard->printerStatusCode();
    if (status != 2 && status != 9505 && status != 9601)
        return;

    const QString code = currentModelCode();
    if ((code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"))) && printingMode == 4) {
        for (GcodeDrawer *drawer : qAsConst(gcodeDrawers))
            drawer->lowerLayers = true;
    } else if (gcodeDrawers.size() > 1) {
        gcodeDrawers.first()->lowerLayers = true;
    }

    printTotalLayers = dashboard->totalLayers();
    printTotalFilament = dashboard->totalFilament();
    printCurrentLayer = dashboard->currentLayer();
    const bool previewedFile = printCurrentLayer != 0 && printTotalLayers != 0 && previewLayerCount != 0
        && printTotalLayers == previewLayerCount && std::fabs(previewFilament * 100 - printTotalFilament) < 3;
    if (!previewedFile)
        return;
    if (!gcodeDrawers.isEmpty())
        gcodeDrawers.first()->setCurrentLayer(printCurrentLayer);
    widget_Slider_2->setValue(printCurrentLayer);
    widgetSwitchMode_3->hide();
    widget_AdvancedGcodeView_GL->setPrintingState(true);
    widget_AdvancedGcodeView_GL->setValue(printCurrentLayer);
    widget_AdvancedGcodeView_GL->hide();
}

void RedEzuzaru::timerProgressBar()
{
    QCoreApplication::processEvents();
}

void RedEzuzaru::slotTimerTimeOut()
{
    if (titleClickTimer->isActive())
        titleClickTimer->stop();
}

QString RedEzuzaru::printPictureStampAt(const QDateTime &moment)
{
    return moment.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T')
        + moment.time().toString(QStringLiteral("hh_mm_ss"));
}

void RedEzuzaru::timerScreenshot()
{
    screenshotsDone = false;
    const QScopedValueRollback<bool> drawnAtOnce(picturesDrawnAtOnce, true);
    objectPreview->SetScreenShotBackground(
        QImage(QStringLiteral(":/DashBoard/Resource/screenShot_preview_background.png")));
    printRecordName = printPictureStampAt(QDateTime::currentDateTime());
    printPicturePath = dataFolder + QStringLiteral("/RatePrinting/") + printRecordName + QStringLiteral(".jpg");

    screenshotFramingMain = currentModelCode().contains(QLatin1String("ts1FPEA0")) ? 86 : 106;
    screenshotFraming[0] = screenshotFraming[1] = screenshotFramingMain;
    on_btn_PreviewTest_clicked();
    waitForPictureDrawn(*objectPreview);
    waitProcessingEvents(100);

    screenshotOwnCamera = true;
    screenshotFraming[0] = screenshotFraming[1] = screenshotFramingOrbit;
    const float x = screenshotCameraBase.x();
    const float y = screenshotCameraBase.y();
    const float z = screenshotCameraBase.z();
    const float r = std::sqrt(x * x + y * y);
    const struct
    {
        int viewIndex;
        QVector3D next;
    } orbit[8] = {
        {1, {r, 0, z}},   {2, {x, -y, z}},  {3, {0, r, z}},   {8, {-x, -y, z}},
        {5, {-r, 0, z}},  {6, {-x, y, z}},  {7, {0, -r, z}},  {4, {}},
    };
    for (int i = 0; i < 8; ++i) {
        // A cancelled slice keeps no record: its run should not wait for the
        // pictures, which take seconds each of a large model.
        if (modelToolBuffers.cancelRequested)
            break;
        objectPreview->screenshotIndex = orbit[i].viewIndex;
        on_btn_PreviewTest_clicked();
        waitForPictureDrawn(*objectPreview);
        if (i == 7)
            break;
        waitProcessingEvents(50);
        screenshotCameraPosition = orbit[i].next;
    }
    screenshotsDone = true;
}
