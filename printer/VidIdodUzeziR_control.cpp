// The dashboard's buttons: print control with its confirmation waits, the
// menus, the page openers, the help links, the error-view paging and the
// error check before a filament wizard.

#include "printer/VidIdodUzeziR.h"

#include "app/ModalWithoutLoop.h"
#include "app/core/ProcessState.h"
#include "app/core/ServiceSettings.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/DashboardComplete.h"
#include "printer/DashboardError.h"
#include "printer/DashboardStyles.h"
#include "printer/ExtruderClean.h"
#include "printer/ExtruderInfo.h"
#include "printer/FilamentInfo.h"
#include "printer/FilamentLoad.h"
#include "printer/FilamentUnload.h"
#include "printer/FirmwareUpgrade.h"
#include "printer/HelpLink.h"
#include "printer/PacedWait.h"
#include "printer/PrintQueue.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterMonitor.h"
#include "printer/SetupCalibrate.h"
#include "printer/SetupInfo.h"
#include "printer/SetupJog.h"
#include "printer/SetupOthers.h"
#include "printer/SetupZOffset.h"
#include "printer/VidIdodUzeziRForm.h"
#include "printer/WirelessSetting.h"
#include "printer/WirelessSetup.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramClose.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace {

// The marker file of the maker's test machines, found once per run.
const QString &testMarkerPath()
{
    // Initialised on the first call and kept after that. The location depends on the application's
    // name, so that name has to be set before anything asks for this path.
    static const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/xpyljfxdt.wzq");
    return path;
}

} // namespace

// Runs one print command from start to confirmation: locks the buttons, sends the request with
// polling stopped, then waits until the printer reports targetStatus. Only a failed request or an
// expired wait unlocks the buttons here; after a confirmed change they stay disabled, and the
// caller or a later update has to deal with them.
int VidIdodUzeziR::runPrintRequest(const QList<QPushButton *> &buttons, int (*request)(), bool pauseBefore,
                                   int paceCount, int targetStatus, bool extraEventPass)
{
    for (QPushButton *b : buttons)
        b->setEnabled(false);
    // A close during a wait ends the request: -1, and nothing more is asked.
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return -1;
    // Keeps poll ticks from falling between the paced wait and the request.
    pollTimer->stop();
    // Only the network connection gets the extra pause. pauseBefore puts it ahead of the request,
    // as for pause, cancel and complete, or behind it, as for resume.
    const bool network = printerInfo->connectionType == 1;
    if (network && pauseBefore && voz::pacedWait(20) == voz::WaitEnd::Closing)
        return -1;
    const int result = request();
    if (network && !pauseBefore && voz::pacedWait(20) == voz::WaitEnd::Closing)
        return -1;
    // Restarted before the result is looked at, so polling also goes on when the request has
    // failed.
    pollTimer->start(pollIntervalMs);
    // Only -1 counts as failure: there is no new state to wait for, and the buttons can be used
    // again at once. Any other result goes on to the wait.
    if (result == -1) {
        for (QPushButton *b : buttons)
            b->setEnabled(true);
        return result;
    }
    // Recorded only for an accepted cancel, and before the wait for confirmation begins, so that
    // code running during that wait already finds the flag set.
    if (request == &print_cancel_Mini && result == 0)
        cancelRequested = true;
    if (extraEventPass && voz::flushEvents() == voz::WaitEnd::Closing)
        return -1;

    // Wait for the printer to report the new state; a printer that never
    // does gets the buttons back after the bound, with a message.
    const voz::WaitBound bound(kConfirmationBoundMs);
    // Each round waits, refreshes the printer's data and then tests it. A lost connection ends the
    // wait just as the target state does. The state is tested before the bound, so a printer that
    // gets there in the last round still counts as confirmed and no message appears.
    forever {
        if (voz::pacedWait(10, paceCount) == voz::WaitEnd::Closing)
            return -1;
        printerInfo->updatePrinterInfo();
        if (!printerInfo->isConnected || printerInfo->printerStatus.toInt() == targetStatus)
            break;
        if (bound.expired()) {
            for (QPushButton *b : buttons)
                b->setEnabled(true);
            showWarning(tr("The printer did not confirm the request. Please check the printer and try again."), true);
            break;
        }
    }
    // This is the request's own result, even after a disconnect or an expired wait. A 0 therefore
    // says that the printer took the request, not that it reached the target state.
    return result;
}

void VidIdodUzeziR::on_btn_Pause_clicked()
{
    runPrintRequest({ui->btn_Pause, ui->btn_Cancel}, &print_pause_Mini, true, 100, 9601);
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}

void VidIdodUzeziR::on_btn_Resume_clicked()
{
    // Resume differs from the other commands: its network pause follows the request, and its
    // confirmation rounds use a pace count of 300 instead of 100.
    runPrintRequest({ui->btn_Resume, ui->btn_Pause, ui->btn_Cancel}, &print_resume_Mini, false, 300, 9505);
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}

void VidIdodUzeziR::on_btn_Cancel_clicked()
{
    // A cancelled job is awaited at 9509, the same status that marks a finished print. The status
    // alone cannot tell the two apart; cancelRequested can.
    runPrintRequest({ui->btn_Resume, ui->btn_Pause, ui->btn_Cancel}, &print_cancel_Mini, true, 100, 9509);
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}

void VidIdodUzeziR::on_btn_Complete_clicked()
{
    // Set before the request goes out, so it records the click whatever the outcome.
    completeRequested = true;
    if (runPrintRequest({ui->btn_Complete}, &print_complete_Mini, true, 100, 9511, true) == 0)
        ui->btn_Complete->setVisible(false);
    // A successful request leaves its buttons disabled, so the button is enabled here on every
    // path; otherwise it would still be dead when the next finished print shows it.
    ui->btn_Complete->setEnabled(true);
}

// Menus ----------------------------------------------------------------

void VidIdodUzeziR::placeSubMenu(bool dual)
{
    // The single and dual menus share this one stack, and it keeps its last position. Each opener
    // has to place it again: at y 126 for the single menu, at y 346 for the dual one.
    ui->stkW_SubMenu->move(4, dual ? 346 : 126);
}

void VidIdodUzeziR::setMenuStyles(QPushButton *white)
{
    using namespace DashboardStyles;
    // With nullptr all three buttons turn white, the look with no sub-menu open. With a button
    // given only that one stays white: for btn_Filament_Image the extruder and set-up buttons turn
    // grey.
    for (QPushButton *b : {ui->btn_Extruder_Image, ui->btn_Filament_Image, ui->btn_SetUp_Image})
        b->setStyleSheet(QLatin1String(!white || b == white ? kMenuWhite : kMenuGrey));
}

void VidIdodUzeziR::on_btn_Extruder_Image_clicked()
{
    placeSubMenu(false);
    // With infoOnlyMenus there is no sub-menu to choose from, so the info page opens directly. The
    // stack is hidden first because the set-up button still uses it in this mode and may have left
    // it open.
    if (infoOnlyMenus) {
        ui->stkW_SubMenu->hide();
        setMenuStyles(nullptr);
        openPage(extruderInfo, [this] { extruderInfo->showExtruder(0); });
        return;
    }
    ui->stkW_SubMenu->setCurrentIndex(0);
    setMenuStyles(ui->btn_Extruder_Image);
    ui->stkW_SubMenu->show();
}

void VidIdodUzeziR::on_btn_Filament_Image_clicked()
{
    placeSubMenu(false);
    // As for the extruder, the click goes straight to the info page, here through the info
    // button's own handler so that both ways show the same slot.
    if (infoOnlyMenus) {
        ui->stkW_SubMenu->hide();
        setMenuStyles(nullptr);
        on_btn_Filament_Info_Image_clicked();
        return;
    }
    ui->stkW_SubMenu->setCurrentIndex(1);
    setMenuStyles(ui->btn_Filament_Image);
    ui->stkW_SubMenu->show();
}

void VidIdodUzeziR::on_btn_SetUp_Image_clicked()
{
    placeSubMenu(false);
    if (infoOnlyMenus) {
        const QString &code = currentModelCode();
        // Two ways lead to the wireless entry: a connected printer with WiFi support whose
        // connection kind is not 1, or a model code with one of the three prefixes, which counts
        // even without a connection.
        const bool wireless =
            (currentPrinter.connectionKind != 1 && printerInfo->isConnected && currentPrinter.SupportWiFi)
            || code.startsWith(QLatin1String("ts1JPXA0")) || code.startsWith(QLatin1String("ts1JPXB0"))
            || code.startsWith(QLatin1String("ts1FPEA0"));
        ui->btn_WirelessSetup_Info_Image_2->setVisible(wireless);
        ui->lbl_WirelessSetup_Image_2->setVisible(wireless);
        if (wireless) {
            ui->btn_WirelessSetup_Info_Image_2->move(124, 36);
            ui->lbl_WirelessSetup_Image_2->move(124, 36);
        }
        // The info entry closes the gap: it stands at x 236 beside the wireless entry, or takes
        // that entry's place at x 124 when there is none.
        ui->btn_SetUp_Info_Image_2->move(wireless ? QPoint(236, 36) : QPoint(124, 36));
        ui->lbl_SetUp_Info_Image_2->move(wireless ? QPoint(236, 36) : QPoint(124, 36));
        ui->stkW_SubMenu->setCurrentIndex(5);
    } else {
        ui->stkW_SubMenu->setCurrentIndex(2);
        // The full page goes by the printer's reported connectionType, while the short page above
        // goes by connectionKind of the selected printer.
        const bool wireless = printerInfo->connectionType != 1 && currentPrinter.SupportWiFi;
        // With wireless the info entry moves to a further row at y 260 and the background is 375
        // high. Without it the entry sits at y 148 and the background shrinks to 265, so no empty
        // row is left.
        ui->lbl_SetUp_Info_Image->move(wireless ? QPoint(12, 260) : QPoint(236, 148));
        ui->btn_SetUp_Info_Image->move(wireless ? QPoint(12, 260) : QPoint(236, 148));
        ui->btn_WirelessSetup_Info_Image->setVisible(wireless);
        ui->lbl_WirelessSetup_Image->setVisible(wireless);
        ui->lbl_SetUp_SubMenu_Image_2->resize(350, wireless ? 375 : 265);
    }
    setMenuStyles(ui->btn_SetUp_Image);
    ui->stkW_SubMenu->show();
}

void VidIdodUzeziR::on_btn_SetUp_Image_Dual_clicked()
{
    placeSubMenu(true);
    // The dual menu uses the short set-up page whatever infoOnlyMenus says, and here the
    // connection kind alone decides about the wireless entry.
    const bool wireless = currentPrinter.connectionKind != 1;
    ui->btn_WirelessSetup_Info_Image_2->setVisible(wireless);
    ui->lbl_WirelessSetup_Image_2->setVisible(wireless);
    if (wireless) {
        ui->btn_WirelessSetup_Info_Image_2->move(124, 36);
        ui->lbl_WirelessSetup_Image_2->move(124, 36);
    }
    ui->btn_SetUp_Info_Image_2->move(wireless ? QPoint(236, 36) : QPoint(124, 36));
    ui->lbl_SetUp_Info_Image_2->move(wireless ? QPoint(236, 36) : QPoint(124, 36));
    ui->stkW_SubMenu->setCurrentIndex(5);
    setMenuStyles(ui->btn_SetUp_Image);
    ui->stkW_SubMenu->show();
}

void VidIdodUzeziR::on_btn_SetUp_DownNext_clicked()
{
    // Only the page changes; position and button colours stay as the set-up button left them.
    ui->stkW_SubMenu->setCurrentIndex(3);
    ui->stkW_SubMenu->show();
}

void VidIdodUzeziR::on_btn_SubMenu_Close_0_clicked()
{
    ui->stkW_SubMenu->hide();
    setMenuStyles(nullptr);
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}

void VidIdodUzeziR::on_btn_SubMenu_Close_1_clicked()
{
    // The pages share one stack, so hiding it and whitening the menu buttons closes whichever page
    // is open.
    on_btn_SubMenu_Close_0_clicked();
}

void VidIdodUzeziR::on_btn_SubMenu_Close_2_clicked()
{
    on_btn_SubMenu_Close_0_clicked();
}

void VidIdodUzeziR::on_btn_SubMenu_Close_4_clicked()
{
    on_btn_SubMenu_Close_0_clicked();
}

// Page openers ---------------------------------------------------------

void VidIdodUzeziR::openPage(QWidget *page, const std::function<void()> &prepare)
{
    // Polling pauses while the page is prepared and shown, so no tick can change the dashboard in
    // between. prepare runs before show, so the page appears with its contents already set; an
    // empty function is skipped.
    pollTimer->stop();
    if (prepare)
        prepare();
    page->move(0, 0);
    page->show();
    page->raise();
    // Starts the timer even if it was not running before the call, so polling continues behind the
    // open page.
    pollTimer->start(pollIntervalMs);
}

void VidIdodUzeziR::on_btn_Extruder_CleanNozzle_Image_clicked()
{
    openPage(extruderClean, [this] { extruderClean->openFromDashboard(); });
}

void VidIdodUzeziR::on_btn_Extruder_Info_Image_clicked()
{
    openPage(extruderInfo, [this] { extruderInfo->showExtruder(0); });
}

void VidIdodUzeziR::on_btn_Extruder1_Image_clicked()
{
    ui->stkW_SubMenu->hide();
    setMenuStyles(nullptr);
    openPage(extruderInfo, [this] {
        // Extruder numbers are 1 and 2 from the dual menu; the single menu passes 0.
        extruderInfo->showExtruder(1);
        extruderInfo->setFocus();
    });
}

void VidIdodUzeziR::on_btn_Extruder2_Image_clicked()
{
    ui->stkW_SubMenu->hide();
    setMenuStyles(nullptr);
    openPage(extruderInfo, [this] {
        extruderInfo->showExtruder(2);
        extruderInfo->setFocus();
    });
}

void VidIdodUzeziR::on_btn_Filament_Info_Image_clicked()
{
    // Slot 1 serves the single menu and the first filament of the dual menu alike, which is why
    // on_btn_Filament1_Image_clicked can call this handler.
    openPage(filamentInfo, [this] { filamentInfo->showSlot(1); });
}

void VidIdodUzeziR::on_btn_Filament1_Image_clicked()
{
    ui->stkW_SubMenu->hide();
    on_btn_Filament_Info_Image_clicked();
}

void VidIdodUzeziR::on_btn_Filament2_Image_clicked()
{
    ui->stkW_SubMenu->hide();
    openPage(filamentInfo, [this] { filamentInfo->showSlot(2); });
}

void VidIdodUzeziR::on_btn_Filament_Load_Image_clicked()
{
    pollTimer->stop();
    // openPage does not fit here, because the check may refuse the wizard. On a cartridge error it
    // has already switched to the error page, and nothing may be raised over that. Polling resumes
    // either way.
    if (!DetectErrorCode(false)) {
        filamentLoad->openFromDashboard();
        filamentLoad->move(0, 0);
        filamentLoad->show();
        filamentLoad->raise();
    }
    pollTimer->start(pollIntervalMs);
}

void VidIdodUzeziR::on_btn_Filament_UnLoad_Image_clicked()
{
    pollTimer->stop();
    // With true the check returns false for any error, so a cartridge error does not block
    // unloading. The call still refreshes the printer's data.
    if (!DetectErrorCode(true)) {
        filamentUnload->openFromDashboard();
        filamentUnload->move(0, 0);
        filamentUnload->show();
        filamentUnload->raise();
    }
    pollTimer->start(pollIntervalMs);
}

void VidIdodUzeziR::on_btn_SetUp_Cal_Image_clicked()
{
    openPage(setupCalibrate, [this] { setupCalibrate->openFromDashboard(); });
}

void VidIdodUzeziR::on_btn_SetUp_Jog_Image_clicked()
{
    openPage(setupJog, [this] { setupJog->openFromDashboard(); });
}

void VidIdodUzeziR::on_btn_SetUp_Zoff_Image_clicked()
{
    openPage(setupZOffset, [this] { setupZOffset->openFromDashboard(); });
}

void VidIdodUzeziR::on_btn_SetUp_Others_Image_clicked()
{
    openPage(setupOthers, [this] { setupOthers->openFromDashboard(); });
}

void VidIdodUzeziR::on_btn_SetUp_Info_Image_clicked()
{
    openPage(setupInfo, [this] { setupInfo->openFromDashboard(currentPrinter.connectionKind); });
}

void VidIdodUzeziR::on_btn_WirelessSetup_Info_Image_clicked()
{
    wirelessSetup->move(0, 0);
    openPage(wirelessSetup, [this] { wirelessSetup->openFromDashboard(currentPrinter.connectionKind); });
}

void VidIdodUzeziR::on_btn_WifiBox_Image_clicked()
{
    openPage(wirelessSetting, [this] { wirelessSetting->refreshBoxInfo(); });
}

void VidIdodUzeziR::on_btn_Connecting_WB_clicked()
{
    ScanVURDevice();
}

void VidIdodUzeziR::ScanVURDevice()
{
    // The same page as behind the WifiBox button, but filled with the device's access points
    // instead of the box's own data.
    openPage(wirelessSetting, [this] { wirelessSetting->listDeviceAccessPoints(); });
}

void VidIdodUzeziR::on_btn_PrintQueue_clicked()
{
    ui->stkW_SubMenu->hide();
    openPage(printQueue, [this] { printQueue->RefreshList(1); });
    emit dashboardfuncShow();
}

void VidIdodUzeziR::on_btn_FwUpgrade_Image_clicked()
{
    ui->btn_FwUpgrade_Image->setEnabled(false);
    ui->btn_FwUpgrade_Image_2->setEnabled(false);
    // Only 9511 and 10, the values noteConfirmedPrint also takes as ready, open the upgrade page.
    // Any other status gets the busy message, including text that is not a number, since toInt
    // then gives 0.
    const int status = printerInfo->printerStatus.toInt();
    if (status == 9511 || status == 10) {
        firmwareUpgrade->move(0, 0);
        firmwareUpgrade->refreshFirmwareInfo();
        // The program may have begun to close during the refresh, and then no page may be shown
        // any more.
        if (voz::programClosing())
            return;
        firmwareUpgrade->show();
        firmwareUpgrade->raise();
        ui->btn_FwUpgrade_Image->setEnabled(true);
        ui->btn_FwUpgrade_Image_2->setEnabled(true);
        return;
    }
    // Made with new and deleted on closing, because no nested event loop keeps this handler
    // waiting: a box on the stack would be gone as soon as the handler returns.
    auto *busy = new QMessageBox(QMessageBox::Warning, QString(), tr("M_MACHINE_BUSY"), QMessageBox::Ok, this);
    busy->setAttribute(Qt::WA_DeleteOnClose);
    voz::showModalWithoutLoop(*busy);
}

void VidIdodUzeziR::on_btn_Camera_Image_clicked()
{
    ui->stkW_SubMenu->hide();
    pollTimer->stop();
    // The monitor page opens only if the camera call returns 0. Polling resumes and the signal
    // goes out in either case.
    if (setWebCamOnOff(0) == 0) {
        printerMonitor->openFromDashboard();
        printerMonitor->move(0, 0);
        printerMonitor->show();
        printerMonitor->raise();
    }
    pollTimer->start(pollIntervalMs);
    emit dashboardfuncShow();
}

// Help links -----------------------------------------------------------

// The host comes from the settings and the path from the language file; an
// unset host opens nothing and the button says why.
void VidIdodUzeziR::openHelpLink(const char *hostKind)
{
    // sender() is only set while a slot runs because of a signal. Called in any other way, button
    // is null and there is no button to attach the explanation to.
    auto *button = qobject_cast<QWidget *>(sender());
    // Only the exact word "gallery" selects the gallery; any other value falls back to the support
    // page.
    const bool gallery = qstrcmp(hostKind, "gallery") == 0;
    voz::openHelpLink(button, gallery, gallery ? tr("gallery_page_path") : tr("support_page_path"),
                      gallery ? tr("The gallery's address is not set.") : tr("The support site's address is not set."));
}

void VidIdodUzeziR::on_btn_ContactUs_clicked()
{
    openHelpLink("support");
}

void VidIdodUzeziR::on_btn_NeedHelp_clicked()
{
    openHelpLink("support");
}

void VidIdodUzeziR::on_btn_FindMoreTips_clicked()
{
    openHelpLink("support");
}

void VidIdodUzeziR::on_btn_TroubleshootOffline_clicked()
{
    openHelpLink("support");
}

void VidIdodUzeziR::on_btn_OnlineGallery_clicked()
{
    openHelpLink("gallery");
}

void VidIdodUzeziR::on_btn_TroubleshootOffline_2_clicked()
{
    // Only on a machine with the marker file does the click also rewrite two settings: the
    // first-use flag becomes 0 and the check date is put one day back, so it differs from today.
    // The help link opens with or without the marker.
    if (QFile::exists(testMarkerPath())) {
        QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
        settings.setValue(QStringLiteral("FIRSTUSE_WIFIBOX"), 0);
        settings.setValue(QStringLiteral("ColorInkCHKDate"), QDate::currentDate().addDays(-1));
    }
    openHelpLink("support");
}

// Error view paging ----------------------------------------------------

void VidIdodUzeziR::on_btn_ErrorDetail_Right_clicked()
{
    // Opens the error page and swaps the arrows, so that only the way back is offered. Raising
    // them keeps them above overlapping title widgets.
    ui->stackedWidget->setCurrentIndex(3);
    ui->btn_ErrorDetail_Right->hide();
    ui->lbl_ErrorDetail_Right->hide();
    for (QWidget *w : {static_cast<QWidget *>(ui->lbl_ErrorDetail_Left), static_cast<QWidget *>(ui->btn_ErrorDetail_Left)}) {
        w->show();
        w->raise();
    }
}

void VidIdodUzeziR::on_btn_ErrorDetail_Left_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
    ui->btn_ErrorDetail_Left->hide();
    ui->lbl_ErrorDetail_Left->hide();
    for (QWidget *w : {static_cast<QWidget *>(ui->lbl_ErrorDetail_Right), static_cast<QWidget *>(ui->btn_ErrorDetail_Right)}) {
        w->show();
        w->raise();
    }
}

void VidIdodUzeziR::on_btn_ErrorDetailBack_clicked()
{
    // isVisibleTo asks whether the left arrow would show inside the title area, even while the
    // window itself is hidden, where isVisible would say false. A shown left arrow means that the
    // error page is open, so back leads to the main page.
    if (ui->btn_ErrorDetail_Left->isVisibleTo(ui->widget))
        on_btn_ErrorDetail_Left_clicked();
    else
        on_btn_ErrorDetail_Right_clicked();
}

// Cartridge errors send the load button to the error page instead of the wizard.
bool VidIdodUzeziR::DetectErrorCode(bool allow0008_0028)
{
    using namespace DashboardStyles;
    // Refreshed first, so the decision rests on the printer's current error and not on the last
    // poll.
    printerInfo->updatePrinterInfo();
    const QString message = errorMessageAndCode();
    // The codes are searched for anywhere in the text. With the argument false, a message
    // containing "0028" goes on to the error page, while one with neither code returns false and
    // lets the wizard open.
    if (message.isEmpty() || allow0008_0028
        || !(message.contains(QLatin1String("0028")) || message.contains(QLatin1String("0008"))))
        return false;
    dashboardError->flushMessages();
    ui->lblErrorMsg->setText(message);
    ui->lbl_PrinterStatus->setText(tr("Something is wrong..."));
    ui->lbl_PrinterStatusBack->setStyleSheet(QLatin1String(kStatusErrorBack));
    ui->lbl_PrinterStatus->setStyleSheet(QLatin1String(kStatusWhiteText));
    // A width of 0 makes the label vanish without hiding it, so a later geometry with a real width
    // brings it back.
    ui->lbl_PrinterPersent->setGeometry(101, 37, 0, 61);
    ui->stackedWidget->setCurrentIndex(3);
    // The panel may not exist yet. If it does, it lies below the title area and would cover the
    // error page.
    if (dashboardComplete)
        dashboardComplete->hide();
    ui->lbl_EstimatedTimeLeft->hide();
    ui->lbl_TimeLeft->setText(QString());
    ui->lbl_TimeCaculate->setText(QString());
    ui->page_PrintControl->hide();
    ui->TopStackedWidget->hide();
    ui->TopStackedWidget->setCurrentIndex(0);
    // Leaves the arrows as on_btn_ErrorDetail_Right_clicked does, so the back button takes its
    // left branch and returns to page 0.
    ui->btn_ErrorDetail_Right->hide();
    ui->lbl_ErrorDetail_Right->hide();
    for (QWidget *w : {static_cast<QWidget *>(ui->lbl_ErrorDetail_Left), static_cast<QWidget *>(ui->btn_ErrorDetail_Left)}) {
        w->show();
        w->raise();
    }
    // Tells the caller that the error page is now in front and its wizard has to stay closed.
    return true;
}
