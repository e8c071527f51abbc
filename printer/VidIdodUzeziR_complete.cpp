// The finished print on the dashboard: where the complete panel lies beside
// the job-completed button, and telling the window when a finished print has
// been confirmed.

#include "printer/VidIdodUzeziR.h"

#include "printer/DashboardComplete.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziRForm.h"

namespace {

const int kFinishedStatus = 9509;
// Room kept under the job-completed button inside the title area.
const int kCompleteButtonMargin = 5;

} // namespace

// The panel lies below the title area: laid over the whole dashboard it
// would hide the state line and the button that confirms the job.
void VidIdodUzeziR::placeCompletePanel()
{
    dashboardComplete->move(0, ui->widget->mapTo(this, QPoint(0, ui->widget->height())).y());
}

// The job-completed button stands below the time strip, further down than
// the title area usually reaches: while it is shown the title area grows to
// hold it, and goes back to its height when it is hidden.
void VidIdodUzeziR::fitTitleToCompleteButton()
{
    if (!ui->btn_Complete->isHidden()) {
        if (titleHeightBeforeComplete < 0)
            titleHeightBeforeComplete = ui->widget->minimumHeight();
        const int needed = ui->btn_Complete->geometry().bottom() + 1 + kCompleteButtonMargin;
        ui->widget->setMinimumHeight(qMax(titleHeightBeforeComplete, needed));
    } else if (titleHeightBeforeComplete >= 0) {
        ui->widget->setMinimumHeight(titleHeightBeforeComplete);
        titleHeightBeforeComplete = -1;
    }
}

// A finished print of this printer that the dashboard saw leave the
// completed state for ready has been confirmed, by the job-completed button
// or on the printer itself: the window then offers its rating.
void VidIdodUzeziR::noteConfirmedPrint()
{
    const int status = printerInfo->isConnected ? printerInfo->printerStatus.toInt() : 0;
    const QString printer = printerInfo->printerSerial;
    const bool ready = status == 9511 || status == 10;
    if (ready && lastShownStatus == kFinishedStatus && printer == lastShownPrinter)
        emit finishedPrintConfirmed();
    lastShownStatus = status;
    lastShownPrinter = printer;
}
