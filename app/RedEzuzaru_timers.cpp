// The window's timers: the print-tab tick that keeps the toolpath preview on
// the running print's layer and the title double-click guard.

#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"

#include "app/core/ProcessState.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

// Does its work only for a connected printer whose status is one of the three codes below;
// otherwise the preview and the stored print figures stay as they were.
void RedEzuzaru::timerTick()
{
    if (!dashboard || !printerInfo || !printerInfo->isConnected)
        return;
    const int status = dashboard->printerStatusCode();
    if (status != 2 && status != 9505 && status != 9601)
        return;

    const QString code = currentModelCode();
    if ((code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"))) && printingMode == 4) {
        // In this mode every drawer gets the flag; otherwise only the first does, and only when
        // there are several.
        for (GcodeDrawer *drawer : qAsConst(gcodeDrawers))
            drawer->lowerLayers = true;
    } else if (gcodeDrawers.size() > 1) {
        gcodeDrawers.first()->lowerLayers = true;
    }

    printTotalLayers = dashboard->totalLayers();
    printTotalFilament = dashboard->totalFilament();
    printCurrentLayer = dashboard->currentLayer();
    // The running print is taken for the previewed file when the layer totals agree and the
    // filament figures differ by less than 3 after scaling: a preview of 12.5 gives 1250, which
    // matches 1252 but not 1254. The zero tests stop two unset layer counts from matching each
    // other.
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

voz::WaitEnd RedEzuzaru::timerProgressBar()
{
    return voz::processPendingEvents();
}

// Stopping the timer matters only if it repeats, since a single-shot QTimer is already inactive
// when it times out.
void RedEzuzaru::slotTimerTimeOut()
{
    if (titleClickTimer->isActive())
        titleClickTimer->stop();
}
