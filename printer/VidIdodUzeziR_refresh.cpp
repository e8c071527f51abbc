// The dashboard's redraw from its printer record: status line, progress and
// times, print controls, the complete, error and offline pages, and the menus'
// enabled state.

#include "printer/VidIdodUzeziR.h"

#include "app/core/ProcessState.h"
#include "printer/DashboardComplete.h"
#include "printer/DashboardError.h"
#include "printer/DashboardStyles.h"
#include "printer/FirmwareUpgrade.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziRForm.h"
#include "printer/PacedWait.h"

#include <QCoreApplication>

namespace {

// Matched in three ways below: anywhere in the selected printer's code, at the start of the
// reported name, and anywhere in the reported name. A code added here changes the print controls,
// the error page's layout and the menus together.
const char *const kCompactModels[] = {"ts1MW0A0", "ts1MX0A0", "ro1RE0R0", "ts1MX0B0", "ts1MW0C0", "do1VE0D0"};
const char *const kDualHeadModels[] = {"zu1DA3V0", "vo1VE7D0", "de1ZE1Z0"};
// Printers whose pause is not ended by the printer after three minutes.
const char *const kNoPauseLimitModels[] = {"ts1SW0A0", "ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "zu1DA3V0",
                                           "ts1JCXA0", "vo1VE7D0", "de1ZE1Z0", "ts1FPEA0"};

// Up to 59 minutes stay in minutes, so 59 gives "59m"; from 60 on the text has hours and an
// unpadded rest, so 60 gives "1h : 0m" and 125 gives "2h : 5m".
QString elapsedText(int minutes)
{
    if (minutes > 59)
        return QStringLiteral("%1h : %2m").arg(minutes / 60).arg(minutes % 60);
    return QString::number(minutes) + QLatin1Char('m');
}

// The bar's left and top edges stay fixed, so a change of width alone makes it grow to the right.
// Width 0 empties it.
void setBarWidth(QLabel *bar, int width, int height)
{
    bar->setGeometry(101, 37, width, height);
}

} // namespace

// Asks about the printer the user selected, through currentModelCode(), not about the name in the
// printer record. showStatusDisplay uses the answer to decide whether pause, resume, cancel and
// complete are offered.
bool VidIdodUzeziR::selectedCodeContainsCompact() const
{
    for (const char *code : kCompactModels)
        if (currentModelCode().contains(QLatin1String(code)))
            return true;
    return false;
}

// Asks about the name in the printer record and accepts a code at its start, unlike
// selectedCodeContainsCompact(). The error page's layout and the submenu buttons in
// showConnectionState depend on it.
bool VidIdodUzeziR::reportedNameStartsWithCompact() const
{
    for (const char *code : kCompactModels)
        if (printerInfo->printerModelName.startsWith(QLatin1String(code)))
            return true;
    return false;
}

// A null textColour or light leaves that part as the previous state set it, so a state that passes
// null inherits the look of the one before. Background and text are always replaced.
void VidIdodUzeziR::setStatusLine(const char *back, const char *textColour, const QString &text, const char *light)
{
    ui->lbl_PrinterStatusBack->setStyleSheet(QLatin1String(back));
    if (textColour)
        ui->lbl_PrinterStatus->setStyleSheet(QLatin1String(textColour));
    ui->lbl_PrinterStatus->setText(text);
    if (light)
        ui->lbl_StatusLight->setPixmap(QPixmap(QLatin1String(light)));
}

// The wide form takes the 20 style and a deeper indent, the other the 14 style. The warning stays
// up until a later state hides TopStackedWidget, as printing, completion and the offline page do.
void VidIdodUzeziR::showWarning(const QString &text, bool wide)
{
    using namespace DashboardStyles;
    ui->lbl_Warning->setStyleSheet(QLatin1String(wide ? kWarning20 : kWarning14));
    ui->lbl_Warning->setIndent(wide ? 65 : 55);
    ui->lbl_Warning->setText(text);
    ui->TopStackedWidget->show();
}

// Page 1 of stackedWidget_SingleDual is for names that start with a dual head code, page 0 for the
// others, an empty name included. The submenu pointer picture has to change with the page.
void VidIdodUzeziR::chooseLayout()
{
    bool dual = false;
    for (const char *code : kDualHeadModels)
        dual = dual || printerInfo->printerModelName.startsWith(QLatin1String(code));
    ui->stackedWidget_SingleDual->setCurrentIndex(dual ? 1 : 0);
    ui->lbl_SetUp_SubMenu_Image_3->setPixmap(QPixmap(
        dual ? QStringLiteral(":/DashBoard/Resource/dashboard-submenu-top-mid@2x.png")
             : QStringLiteral(":/DashBoard/Resource/dashboard-submenu-pointer-right@2x.png")));
}

// The first reported code, in words from the error panel; the code itself
// goes to the error page.
QString VidIdodUzeziR::errorMessageAndCode()
{
    // Several codes may arrive joined by commas, and the first one counts: "E2,1001_1" gives E2.
    // The numeric flag then picks which lookup of the error panel is asked, so
    // updateNumericErrorFlag() must have run before.
    const QString &reported = printerInfo->errorCode;
    const QString code = reported.contains(QLatin1Char(',')) ? reported.split(QLatin1Char(',')).first() : reported;
    const QString message = printerInfo->numericErrorCodes ? dashboardError->messageForNumber(code)
                                                           : dashboardError->messageForCode(code);
    ui->lbl_ErrorCode->setText(code);
    return message;
}

// Redraws in a fixed order: identity, fresh record, connection, then the parts shared by error and
// status views, and last one of those two views. Returns true for an error page or a ready
// printer, and false for other states, for an offline printer and when the pass ends early.
bool VidIdodUzeziR::refreshDashboard()
{
    showPrinterIdentity();
    // Pending events run before the record is read, and one of them may start the closing of the
    // program. In that case the pass stops at once instead of drawing further.
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return false;
    printerInfo->updatePrinterInfo();
    if (!showWifiBoxSection())
        return false;
    // An offline printer gets its own page and nothing after this runs, so the values, errors and
    // status still held in the record are not drawn over the dashes.
    if (!printerInfo->isConnected) {
        showOfflineDisplay();
        return false;
    }

    ui->btn_Close->hide();
    // The flag must be current before errorMessageAndCode() reads it to choose between the two
    // message lookups.
    printerInfo->updateNumericErrorFlag();
    chooseLayout();

    // Besides returning the words, the call writes the code to the error page, so that label is
    // filled even when the message is dropped just below.
    QString message = errorMessageAndCode();
    // A low spool is no error to stop for.
    const bool lowFilament = message == QCoreApplication::translate("DashboardError", "M_FILAMENT_LOW")
        || message == QCoreApplication::translate("DashboardError", "M_FILAMENT_LOW2")
        || printerInfo->errorCode == QLatin1String("1001_1") || printerInfo->errorCode == QLatin1String("1001_2");
    // An empty message sends the pass to showStatusDisplay() at the end, so a printer low on
    // filament goes on showing its progress and controls. The texts are compared in the
    // DashboardError context because the message comes back in the current language.
    if (lowFilament)
        message.clear();

    showJobCount();
    showTemperatures();
    showFilamentCards();
    showConnectionIcon();
    QString percentText;
    // percentText has to be filled before showStatusDisplay() gets it, since the printing and
    // paused lines are built from it.
    showProgressAndTimes(&percentText);
    showInkLevels();
    showFirmwareNotice();

    bool anyCompact = false;
    for (const char *code : kCompactModels)
        anyCompact = anyCompact || printerInfo->printerModelName.contains(QLatin1String(code));
    infoOnlyMenus = !anyCompact;

    // Both tests are needed: a message may have been cleared for low filament, and code "0" counts
    // as no error even if the panel has words for it.
    if (!message.isEmpty() && printerInfo->errorCode != QLatin1String("0")) {
        showErrorDisplay(message);
        return true;
    }
    return showStatusDisplay(percentText);
}

// Hands back the percentage as text, such as "40%", or an empty string at 0, and fills the bar and
// the time labels. A percentage that is not a number converts to 0 and so counts as no progress.
void VidIdodUzeziR::showProgressAndTimes(QString *percentText)
{
    const int percent = printerInfo->printingPercentage.toInt();
    if (percent != 0) {
        // The full bar is 250 pixels wide. Multiplying first keeps the integer division from
        // dropping everything below 100: 40 gives 100 pixels and 33 gives 82.
        setBarWidth(ui->lbl_PrinterPersent, percent * 250 / 100, 63);
        *percentText = printerInfo->printingPercentage + QLatin1Char('%');
    } else {
        setBarWidth(ui->lbl_PrinterPersent, 0, 63);
        percentText->clear();
    }
    QString elapsed = elapsedText(printerInfo->printingElapsed.toInt());
    QString estimated;
    const int estimatedMinutes = printerInfo->printingEstimated.toInt();
    // More than 9999 minutes is not shown as a time: the estimate stays empty and the word goes to
    // the elapsed label. An estimate of 90 would read "1h : 30m".
    if (estimatedMinutes > 9999)
        elapsed = QStringLiteral("Calculating");
    else
        estimated = elapsedText(estimatedMinutes);

    const QString zero = QStringLiteral("0");
    // The strings are compared, not the numbers, so all three must be exactly "0" for the times to
    // be blanked. An empty field does not match and leaves the labels showing.
    if (printerInfo->printingElapsed == zero && printerInfo->printingPercentage == zero
        && printerInfo->printingEstimated == zero) {
        ui->lbl_EstimatedTimeLeft->hide();
        ui->lbl_TimeLeft->setText(QString());
        ui->lbl_TimeCaculate->setText(QString());
    } else {
        ui->lbl_EstimatedTimeLeft->show();
        ui->lbl_TimeLeft->setText(estimated);
        ui->lbl_TimeCaculate->setText(elapsed);
    }
}

// Takes over the status line and the progress area, then shows either the error page or the status
// page, whichever the user had open. The repeated redraws call this again and again, so it must
// not throw the user back to the error page.
void VidIdodUzeziR::showErrorDisplay(const QString &message)
{
    using namespace DashboardStyles;
    dashboardError->flushMessages();
    dashboardError->move(0, 0);
    ui->lblErrorMsg->setText(message);
    // E2 stands for a firmware update in progress and gets its own words in a slightly smaller
    // font. The test is on the whole field, so a list of codes that begins with E2 gets the
    // general text.
    if (printerInfo->errorCode == QLatin1String("E2")) {
        ui->lbl_PrinterStatus->setFont(QFont(QStringLiteral("Calibri"), 14, QFont::Bold));
        ui->lbl_PrinterStatus->setText(tr("Updating printer firmware...") + QStringLiteral("..."));
    } else {
        ui->lbl_PrinterStatus->setFont(QFont(QStringLiteral("Calibri"), 15, QFont::Bold));
        ui->lbl_PrinterStatus->setText(tr("Something is wrong..."));
    }
    ui->lbl_PrinterStatusBack->setStyleSheet(QLatin1String(kStatusErrorBack));
    ui->lbl_PrinterStatus->setStyleSheet(QLatin1String(kStatusWhiteText));
    setBarWidth(ui->lbl_PrinterPersent, 0, 61);
    if (dashboardComplete)
        dashboardComplete->hide();
    ui->lbl_EstimatedTimeLeft->hide();
    ui->lbl_TimeLeft->setText(QString());
    ui->lbl_TimeCaculate->setText(QString());
    ui->page_PrintControl->hide();
    // An error ends any pending complete or cancel request, so the controls hidden for such a
    // request can come back once the printer has recovered.
    completeRequested = false;
    cancelRequested = false;

    // Paging between the status and the error view keeps the user's choice.
    ui->btn_ErrorDetailBack->show();
    ui->btn_ErrorDetailBack->raise();
    // isVisibleTo asks whether the button would show if ui->widget were shown, so the answer holds
    // even while the dashboard itself is hidden. isVisible would then be false for both buttons
    // and lose the user's choice.
    const bool leftShown = ui->btn_ErrorDetail_Left->isVisibleTo(ui->widget);
    const bool rightShown = ui->btn_ErrorDetail_Right->isVisibleTo(ui->widget);
    // With neither button shown, as after a normal status, the left pair and error page 3 come up
    // first. With the right pair alone shown, the user had gone to the status view, and page 0 is
    // kept.
    if (leftShown || !rightShown) {
        for (QWidget *w : {static_cast<QWidget *>(ui->btn_ErrorDetail_Left), static_cast<QWidget *>(ui->lbl_ErrorDetail_Left)}) {
            w->show();
            w->raise();
        }
        ui->stackedWidget->setCurrentIndex(3);
    } else {
        for (QWidget *w : {static_cast<QWidget *>(ui->btn_ErrorDetail_Right), static_cast<QWidget *>(ui->lbl_ErrorDetail_Right)}) {
            w->show();
            w->raise();
        }
        ui->stackedWidget->setCurrentIndex(0);
    }

    const bool compact = reportedNameStartsWithCompact();
    ui->widget->setMinimumHeight(compact ? 160 : 130);
    // The paging widgets line up with the print controls' top edge; compact models put them 30
    // pixels lower, in the 30 pixels by which their area is higher, 160 against 130. The left and
    // right widgets keep their own x.
    const int y = ui->page_PrintControl->y() + (compact ? 30 : 0);
    ui->btn_ErrorDetailBack->move(5, y);
    for (QWidget *w : {static_cast<QWidget *>(ui->btn_ErrorDetail_Right), static_cast<QWidget *>(ui->btn_ErrorDetail_Left),
                       static_cast<QWidget *>(ui->lbl_ErrorDetail_Right), static_cast<QWidget *>(ui->lbl_ErrorDetail_Left)})
        w->move(w->x(), y);
    if (message.contains(QLatin1String("0016")))
        ui->lblErrorMsg->setFont(QFont(QStringLiteral("Calibri"), 10));
}

// Draws the view for one status number and returns true for the ready states 9511 and 10 alone.
// The two request flags outlive a redraw: states that end a job clear them, while those in which a
// request may still be pending leave them alone.
bool VidIdodUzeziR::showStatusDisplay(const QString &percentText)
{
    using namespace DashboardStyles;
    ui->stackedWidget->setCurrentIndex(0);
    // The paging widgets belong to the error view. Hiding them here also resets its memory, so the
    // next error opens on the error page again.
    for (QWidget *w : {static_cast<QWidget *>(ui->btn_ErrorDetailBack), static_cast<QWidget *>(ui->btn_ErrorDetail_Left),
                       static_cast<QWidget *>(ui->btn_ErrorDetail_Right), static_cast<QWidget *>(ui->lbl_ErrorDetail_Left),
                       static_cast<QWidget *>(ui->lbl_ErrorDetail_Right)})
        w->hide();

    // Defaults of every row unless it says otherwise.
    auto cameraAndQueueUsable = [this] {
        for (QPushButton *b : {ui->btn_Camera_Image, ui->btn_PrintQueue}) {
            b->setEnabled(true);
            b->setStyleSheet(QLatin1String(kMenuWhite));
        }
    };
    auto hideComplete = [this] {
        ui->btn_Complete->hide();
        if (dashboardComplete)
            dashboardComplete->hide();
    };
    // Call it after the flags have been read for the visibility of the controls; clearing first
    // would bring back controls that a cancel has just hidden.
    auto clearBoth = [this] {
        completeRequested = false;
        cancelRequested = false;
    };
    const bool compactSelected = selectedCodeContainsCompact();
    const char *orange = "background-color: rgb(236, 167, 53);";
    const char *white = "color:rgb(255, 255, 255);";
    const QString unknownWarning =
        tr("The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), "
           "we recommend you restart the printer before its next task.");
    auto showCompletePanel = [this] {
        dashboardComplete->setPrinterImage(currentPrinter.PrinterModels);
        placeCompletePanel();
        dashboardComplete->show();
    };

    // Text that is not a number converts to 0, which has no case of its own and ends in the
    // default branch as busy.
    const int status = printerInfo->printerStatus.toInt();
    switch (status) {
    case 9511:
    case 10:
        cameraAndQueueUsable();
        hideComplete();
        setStatusLine("background-color: rgb(255, 255, 255);", "color:rgb(0, 0, 0);", tr("Ready..."), kLightReady);
        ui->btn_Pause->hide();
        ui->btn_Resume->setEnabled(false);
        ui->btn_Cancel->setEnabled(false);
        // On the first ready redraw after a cancel the controls stay hidden, because the flag is
        // read here and cleared on the next line. Later redraws then show them for a compact
        // model.
        ui->page_PrintControl->setVisible(!cancelRequested && compactSelected);
        clearBoth();
        return true;
    case 9513:
    case 9530:
    case 9514:
    case 9531:
        cameraAndQueueUsable();
        hideComplete();
        // Load and unload share a branch: 9513 and 9530 are loading, 9514 and 9531 unloading.
        setStatusLine(orange, white, (status == 9513 || status == 9530) ? tr("Load Filament") : tr("Unload Filament"),
                      kLightWorking);
        showWarning(unknownWarning, false);
        ui->page_PrintControl->hide();
        clearBoth();
        return false;
    case 9536:
    case 9535:
        cameraAndQueueUsable();
        hideComplete();
        // The plus binds tighter than the conditional, so the dots belong to "Calibrating" alone
        // and "Clean Nozzle" has none.
        setStatusLine(orange, white, status == 9536 ? tr("Clean Nozzle") : tr("Calibrating") + QStringLiteral("..."),
                      kLightWorking);
        showWarning(unknownWarning, false);
        clearBoth();
        return false;
    case 9532:
        cameraAndQueueUsable();
        hideComplete();
        // No text colour is passed, so the colour of the previous state remains.
        setStatusLine(orange, nullptr, tr("Jog Mode"), kLightWorking);
        clearBoth();
        return false;
    case 9501:
        cameraAndQueueUsable();
        hideComplete();
        setStatusLine(orange, white, tr("Heating") + QStringLiteral("..."), kLightWorking);
        ui->lbl_EstimatedTimeLeft->show();
        // Replaces the elapsed time that showProgressAndTimes() wrote earlier in the same pass, so
        // this has to come after it.
        ui->lbl_TimeCaculate->setText(tr("Calculating"));
        ui->page_PrintControl->setVisible(!cancelRequested && compactSelected);
        ui->btn_Pause->setEnabled(false);
        ui->btn_Cancel->setEnabled(false);
        ui->btn_Pause->hide();
        ui->btn_Cancel->show();
        ui->btn_Resume->show();
        clearBoth();
        return false;
    case 9505: {
        // With refreshEnabled off the camera button is greyed out during a print, and the queue
        // button keeps the state it had.
        if (refreshEnabled) {
            cameraAndQueueUsable();
        } else {
            ui->btn_Camera_Image->setEnabled(false);
            ui->btn_Camera_Image->setStyleSheet(QLatin1String(kMenuGrey));
        }
        hideComplete();
        ui->TopStackedWidget->hide();
        QString text;
        // At 100% the job can no longer be paused or cancelled, so the whole control page goes.
        // Below that the line reads like "Printing(40%)...", and an empty percentage is written as
        // 0%.
        if (percentText == QLatin1String("100%")) {
            text = tr("Printing") + QStringLiteral("(100%)");
            for (QWidget *w : {static_cast<QWidget *>(ui->page_PrintControl), static_cast<QWidget *>(ui->btn_Pause),
                               static_cast<QWidget *>(ui->btn_Cancel), static_cast<QWidget *>(ui->btn_Resume)})
                w->hide();
        } else {
            text = percentText.trimmed().isEmpty() ? tr("Printing") + QStringLiteral("(0%)")
                                                   : QStringLiteral("%1(%2)...").arg(tr("Printing"), percentText);
        }
        ui->lbl_PrinterStatusBack->setStyleSheet(QStringLiteral("background-color: rgb(55, 186, 154);"));
        ui->lbl_PrinterStatus->setStyleSheet(QLatin1String(white));
        ui->lbl_PrinterStatus->setText(text);
        ui->lbl_StatusLight->setPixmap(QPixmap(QLatin1String(kLightWorking)));
        if (percentText != QLatin1String("100%")) {
            // After a cancel request the printer may go on reporting 9505 for a while; the
            // controls stay hidden so that the request is not sent twice.
            if (!cancelRequested && compactSelected) {
                ui->page_PrintControl->show();
                ui->btn_Pause->setEnabled(true);
                ui->btn_Cancel->setEnabled(true);
                ui->btn_Pause->show();
                ui->btn_Cancel->show();
                ui->btn_Resume->hide();
            } else {
                ui->page_PrintControl->hide();
            }
        }
        // cancelRequested is left set on purpose of the test above: clearing it here would bring
        // the buttons back at the next redraw, while the printer is still stopping.
        completeRequested = false;
        return false;
    }
    case 9506:
    case 9507:
    case 9500:
        cameraAndQueueUsable();
        hideComplete();
        if (status == 9506)
            setStatusLine("background-color: rgb(108, 168, 226);", nullptr, tr("Printer Cooling"), kLightWorking);
        else if (status == 9507)
            setStatusLine("background-color:rgb(79, 81, 81);", nullptr, tr("Printer Cooling Done"), kLightWorking);
        else
            setStatusLine("background-color:rgb(108, 168, 226);", white, tr("Initiating printing operation"),
                          kLightWorking);
        clearBoth();
        return false;
    case 9508:
        cameraAndQueueUsable();
        hideComplete();
        setStatusLine("background-color:rgb(79, 81, 81);", nullptr, tr("Printing Finish"), kLightReady);
        for (QWidget *w : {static_cast<QWidget *>(ui->TopStackedWidget), static_cast<QWidget *>(ui->btn_Pause),
                           static_cast<QWidget *>(ui->btn_Cancel), static_cast<QWidget *>(ui->btn_Resume)})
            w->hide();
        clearBoth();
        return false;
    case 9509:
        ui->btn_Camera_Image->setEnabled(true);
        ui->btn_Camera_Image->setStyleSheet(QLatin1String(kMenuWhite));
        setStatusLine("background-color:rgb(55, 186, 154);", nullptr, tr("Completed..."), kLightReady);
        ui->stackedWidget->setCurrentIndex(2);
        ui->TopStackedWidget->hide();
        showCompletePanel();
        // completeRequested is not cleared in this state, so once the user has asked for
        // completion the button stays hidden for as long as the printer reports 9509.
        if (!completeRequested && compactSelected) {
            ui->page_PrintControl->hide();
            for (QPushButton *b : {ui->btn_Resume, ui->btn_Pause, ui->btn_Cancel})
                b->setEnabled(true);
            ui->btn_Complete->show();
            ui->btn_Complete->setEnabled(true);
        } else {
            ui->btn_Complete->hide();
        }
        return false;
    case 9601: {
        cameraAndQueueUsable();
        const QString text = percentText.trimmed().isEmpty() ? tr("Paused") + QStringLiteral("...")
                                                             : QStringLiteral("%1(%2)...").arg(tr("Paused"), percentText);
        // One match in the list is enough to turn limited off. Such a model gets no three minute
        // warning, keeps its previous status light and does not have the complete panel hidden.
        bool limited = true;
        for (const char *code : kNoPauseLimitModels)
            limited = limited && !currentModelCode().contains(QLatin1String(code));
        setStatusLine("background-color:rgb(134, 134, 134);", white, text, limited ? kLightReady : nullptr);
        if (limited) {
            showWarning(tr("Job will be cancelled if paused over 3 minutes."), true);
            hideComplete();
        }
        // While a cancel is pending the controls are left as they are; otherwise resume and cancel
        // replace pause. The flag is not cleared, since the printer may still report a pause after
        // the request.
        if (!cancelRequested) {
            ui->page_PrintControl->setVisible(compactSelected);
            ui->btn_Cancel->setEnabled(true);
            ui->btn_Resume->setEnabled(true);
            ui->btn_Cancel->show();
            ui->btn_Resume->show();
            ui->btn_Pause->hide();
        }
        return false;
    }
    case 9602:
        cameraAndQueueUsable();
        setStatusLine("background-color:rgb(54, 184, 152);", nullptr, tr("Printing Cancel"), kLightWorking);
        showCompletePanel();
        // A cancelled job also has to be confirmed with the Complete button, which replaces the
        // job controls until completeRequested is set.
        if (!completeRequested && compactSelected) {
            for (QWidget *w : {static_cast<QWidget *>(ui->TopStackedWidget), static_cast<QWidget *>(ui->btn_Pause),
                               static_cast<QWidget *>(ui->btn_Cancel), static_cast<QWidget *>(ui->btn_Resume)})
                w->hide();
            ui->btn_Complete->show();
            ui->page_PrintControl->hide();
        }
        return false;
    // Unknown numbers count as busy: the camera is locked, the warning and the complete panel go,
    // and both requests are dropped.
    default:
        hideComplete();
        setStatusLine("background-color:rgb(217, 68, 83);", white, tr("Busy"), kLightError);
        ui->stackedWidget->setCurrentIndex(0);
        ui->btn_Camera_Image->setEnabled(false);
        ui->btn_Camera_Image->setStyleSheet(QLatin1String(kMenuGrey));
        ui->TopStackedWidget->hide();
        clearBoth();
        return false;
    }
}

// Replaces every live value with dashes or blanks, so that readings from before the connection was
// lost do not pass for current ones. The panels are tested for null because they may not have been
// created yet.
void VidIdodUzeziR::showOfflineDisplay()
{
    using namespace DashboardStyles;
    for (QWidget *w : {static_cast<QWidget *>(ui->btn_ErrorDetailBack), static_cast<QWidget *>(ui->btn_ErrorDetail_Left),
                       static_cast<QWidget *>(ui->btn_ErrorDetail_Right), static_cast<QWidget *>(ui->lbl_ErrorDetail_Left),
                       static_cast<QWidget *>(ui->lbl_ErrorDetail_Right)})
        w->hide();
    ui->stackedWidget->setCurrentIndex(1);
    if (dashboardError)
        dashboardError->hide();
    if (dashboardComplete)
        dashboardComplete->hide();
    ui->TopStackedWidget->hide();
    for (QLabel *l : {ui->lbl_Extruder_Value, ui->lbl_Extruder1_Value, ui->lbl_Extruder2_Value, ui->lbl_Filament_RemainLength,
                      ui->lbl_Filament1_RemainLength, ui->lbl_Filament2_RemainLength, ui->lbl_Filament_Type,
                      ui->lbl_Filament1_Type, ui->lbl_Filament2_Type})
        l->setText(QStringLiteral("--"));
    for (QLabel *l : {ui->lbl_Filament_TotalLength, ui->lbl_Filament1_TotalLength, ui->lbl_Filament2_TotalLength})
        l->setText(QStringLiteral("/--m"));
    ui->btn_FwUpgrade_Image->setEnabled(false);
    ui->btn_FwUpgrade_Image_2->setEnabled(false);
    for (QLabel *l : {ui->lbl_Notice, ui->lbl_Notice_Dual, ui->lbl_Notice_2, ui->lbl_Notice_3})
        l->hide();
    if (firmwareUpgrade)
        firmwareUpgrade->hide();
    ui->lbl_PrinterStatus->setText(tr("Offline"));
    ui->lbl_PrinterStatus->setStyleSheet(QLatin1String(kStatusWhiteText));
    ui->lbl_USBorWIFI->clear();
    ui->lbl_StatusLight->setPixmap(QPixmap(QLatin1String(kLightOffline)));
    ui->lbl_PrinterStatusBack->setStyleSheet(QLatin1String(kStatusOfflineBack));
    ui->page_PrintControl->hide();
    ui->btn_Complete->hide();
    setBarWidth(ui->lbl_PrinterPersent, 0, 61);
    ui->lbl_EstimatedTimeLeft->hide();
    ui->lbl_TimeLeft->setText(QString());
    ui->lbl_TimeCaculate->setText(QString());
}

// Sets the menus to match the connection. When ready, the order matters: all menus are painted
// white first, then the open one is marked, and the error background is put back last.
void VidIdodUzeziR::showConnectionState(bool ready)
{
    using namespace DashboardStyles;
    QList<QPushButton *> menu = {ui->btn_Extruder_Image,  ui->btn_Filament_Image,   ui->btn_SetUp_Image,
                                 ui->btn_Camera_Image,    ui->btn_PrintQueue,       ui->btn_Extruder1_Image,
                                 ui->btn_Filament1_Image, ui->btn_Filament2_Image,  ui->btn_SetUp_Image_Dual,
                                 ui->btn_Chamber};
    if (ready) {
        for (QPushButton *b : {ui->btn_Extruder_Image, ui->btn_Filament_Image, ui->btn_SetUp_Image,
                               ui->btn_Extruder1_Image, ui->btn_Filament1_Image, ui->btn_Filament2_Image,
                               ui->btn_SetUp_Image_Dual, ui->btn_Chamber, ui->btn_Camera_Image, ui->btn_PrintQueue,
                               ui->btn_PrintBed})
            b->setEnabled(true);
        ui->lbl_StatusLight->setPixmap(QPixmap(QLatin1String(kLightReady)));
        for (QPushButton *b : menu)
            b->setStyleSheet(QLatin1String(kMenuWhite));
        ui->lbl_PrinterStatusBack->setStyleSheet(QLatin1String(kStatusReadyBack));
        chooseLayout();
        const bool compact = reportedNameStartsWithCompact();
        // These actions are offered for compact models alone; the others keep the buttons visible
        // but disabled.
        for (QPushButton *b : {ui->btn_Extruder_CleanNozzle_Image, ui->btn_Filament_Load_Image,
                               ui->btn_Filament_UnLoad_Image, ui->btn_SetUp_Cal_Image, ui->btn_SetUp_Jog_Image,
                               ui->btn_SetUp_Others_Image, ui->btn_SetUp_Zoff_Image})
            b->setEnabled(compact);
        // Wireless setup needs a connected printer that supports WiFi and whose connectionKind is
        // not 1. Its entry takes a place in the submenu, so the info entry moves to (12, 260) and
        // the background grows from 265 to 375 pixels.
        const bool wireless = currentPrinter.connectionKind != 1 && printerInfo->isConnected && currentPrinter.SupportWiFi;
        ui->lbl_SetUp_Info_Image->move(wireless ? QPoint(12, 260) : QPoint(236, 148));
        ui->btn_SetUp_Info_Image->move(wireless ? QPoint(12, 260) : QPoint(236, 148));
        ui->btn_WirelessSetup_Info_Image->setEnabled(wireless);
        ui->btn_WirelessSetup_Info_Image->setVisible(wireless);
        ui->lbl_WirelessSetup_Image->setVisible(wireless);
        ui->lbl_SetUp_SubMenu_Image_2->resize(350, wireless ? 375 : 265);

        const bool subMenuOpen = !ui->stkW_SubMenu->isHidden();
        const int page = ui->stkW_SubMenu->currentIndex();
        // Page 0 belongs to the extruder menu, page 1 to filament, and 2 to 5 to setup. The menu
        // whose page is open must be marked again, because the loop above has painted them all
        // white.
        if (subMenuOpen && page >= 0 && page <= 5) {
            QPushButton *open = page == 0 ? ui->btn_Extruder_Image
                                          : page == 1 ? ui->btn_Filament_Image : ui->btn_SetUp_Image;
            setMenuStyles(open);
        } else {
            for (QPushButton *b : {ui->btn_Extruder_Image, ui->btn_Filament_Image, ui->btn_SetUp_Image,
                                   ui->btn_Camera_Image, ui->btn_PrintQueue, ui->btn_PrintBed, ui->btn_PrintBed_2,
                                   ui->btn_Extruder1_Image, ui->btn_Filament1_Image, ui->btn_Filament2_Image,
                                   ui->btn_SetUp_Image_Dual, ui->btn_Chamber})
                b->setStyleSheet(QLatin1String(kMenuWhite));
        }
        // The ready background set above would hide an error still on display, so the error colour
        // is restored. The error is known by its text, which must stay the same as in
        // showErrorDisplay().
        if (ui->lbl_PrinterStatus->text() == tr("Something is wrong..."))
            ui->lbl_PrinterStatusBack->setStyleSheet(QLatin1String(kStatusErrorBack));
        return;
    }
    for (QPushButton *b : {ui->btn_Extruder_Image, ui->btn_Filament_Image, ui->btn_SetUp_Image, ui->btn_Extruder1_Image,
                           ui->btn_Filament1_Image, ui->btn_Extruder2_Image, ui->btn_Filament2_Image,
                           ui->btn_SetUp_Image_Dual, ui->btn_PrintBed, ui->btn_PrintBed_2}) {
        b->setEnabled(false);
        b->setStyleSheet(QLatin1String(kMenuGrey));
    }
    ui->btn_Chamber->setStyleSheet(QLatin1String(kMenuGrey));
    ui->stkW_SubMenu->hide();
    // A printer that is connected but not ready keeps its status line, and just the menus are
    // greyed. The offline look is for a lost connection.
    if (!printerInfo->isConnected) {
        ui->lbl_PrinterStatus->setText(tr("Offline"));
        ui->lbl_PrinterStatus->setStyleSheet(QLatin1String(kStatusWhiteText));
        ui->lbl_StatusLight->setPixmap(QPixmap(QLatin1String(kLightOffline)));
        ui->lbl_PrinterStatusBack->setStyleSheet(QLatin1String(kStatusOfflineBack));
    }
}
