/*
 * Drives the filament loading wizard. A button handler puts up the heating page, sends its
 * request, waits in a bounded loop for the printer to leave status 9511, and then starts a
 * one-second timer. From there timerloadTick calls pollWork, which turns the printer's status into
 * pages, prompts and button states. The handlers and the poll share printerInfo, requestRunning
 * and tickCount, so a change in one path can shift the others. openFromDashboard must come before
 * a new run, because it resets the flags and texts that the handlers test.
 */
#include "printer/FilamentLoad.h"

#include "app/CalibriFont.h"
#include "app/ScreenDensity.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/FilamentLoadForm.h"
#include "printer/FilamentWizardLook.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/QRoundProgressBar.h"
#include "app/core/ProgramExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>

namespace {

// These texts go through tr(), which looks a translation up by the exact source string. A change
// of wording or markup here needs the same change in the catalogues, or Qt falls back to this
// English text.
const char *const kRearFeedText =
    "<html><head/><body><p><span style=\" color:#4a4a4a;\">1. Wait for the extruder to heat up.</span></p>"
    "<p><span style=\" color:#4a4a4a;\">2. Locate the feed module on the back of the printer.</span></p>"
    "<p><span style=\" color:#4a4a4a;\">3. Insert the filament into the feed module. It will automatically load the "
    "filament.</span></p></body></html>";
const char *const kSideFeedText =
    "<html><head/><body><p><span style=\" color:#4a4a4a;\">1. Wait for the extruder to heat up.</span></p>"
    "<p><span style=\" color:#4a4a4a;\">2. Locate the feed module on the left-hand side of the printer.</span></p>"
    "<p><span style=\" color:#4a4a4a;\">3. Pull the release are as indicated in the picture below and insert the "
    "filament into the feeder inlet.</span></p></body></html>";
const char *const kLoadStartPrompt =
    "<html><head/><body><p>Press <span style= font-weight:600;>START</span> to begin heating.</p></body></html>";
const char *const kConfirmPrompt =
    "<html><head/><body><p>When molten plastic comes out of the extruder nozzle press <span style= "
    "font-weight:600;>FINISH</span> , if not press <span style= font-weight:600;>RETRY</span></p></body></html>";

} // namespace

FilamentLoad::FilamentLoad(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FilamentLoad)
{
    // No button is connected here: setupUi ends with connectSlotsByName, which ties the
    // on_btn_..._clicked slots to buttons by object name. Rename a slot and its button together,
    // or clicks stop arriving.
    ui->setupUi(this);
    printerInfo = new PrinterInfo();
    pollTimer = new QTimer(this);
    connect(pollTimer, &QTimer::timeout, this, &FilamentLoad::timerloadTick);
}

FilamentLoad::~FilamentLoad()
{
    // Neither object has a Qt parent, so both are freed by hand. The widgets that ui points to,
    // and pollTimer, are children of this widget and go with it.
    delete printerInfo;
    delete ui;
}

bool FilamentLoad::onNetwork() const
{
    // Type 1 gets the longer pauses between asking for a status and reading it, 20 to 50 in this
    // class; otherwise the pause is 10 or left out.
    return printerInfo->connectionType == 1;
}

void FilamentLoad::showTemperature()
{
    // toInt() gives 0 for empty text or text that is not a whole number, so an unreadable
    // temperature shows as 0. The slider clamps to its range, and its valueChanged signal moves
    // the ring.
    ui->Slider->setValue(printerInfo->nozzle1TemperatureText.toInt());
}

void FilamentLoad::setButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {ui->btn_FilamentLoad_Cancel, ui->btn_FilamentLoad_Start, ui->btn_FilamentLoad_Retry})
        b->setEnabled(enabled);
}

void FilamentLoad::openFromDashboard()
{
    ui->stackedWidget_Button->setCurrentIndex(0);
    ui->btn_FilamentLoad_Retry->hide();
    ui->stackedWidget->setCurrentIndex(0);
    ui->btn_FilamentLoad_Start->show();
    ui->lbl_FilamentLoad_Guide->show();

    FilamentWizardLook::prepareRing(ui->RoundBar);
    ui->Slider->hide();
    ui->RoundBar->setRange(ui->Slider->minimum(), ui->Slider->maximum());
    // The ring is set by hand once because the slider signals only on a change; a value it already
    // holds would not reach the ring.
    ui->RoundBar->setValue(ui->Slider->value());
    // This runs at each opening, so UniqueConnection keeps repeated openings from stacking up
    // connections.
    connect(ui->Slider, &QSlider::valueChanged, ui->RoundBar, qOverload<int>(&QRoundProgressBar::setValue),
            Qt::UniqueConnection);

    printerInfo->updatePrinterInfo();
    const QString code = printerInfo->printerModelName.trimmed();
    // A prefix match, so anything after these eight characters is ignored. Any other name, an
    // empty one included, gets the side feed text.
    const bool rearFeed = code.startsWith(QLatin1String("ro1RE0R0")) || code.startsWith(QLatin1String("do1VE0D0"));
    ui->lbl_FilamentLoad_First->setText(tr(rearFeed ? kRearFeedText : kSideFeedText));

    ui->stackedWidget->setCurrentIndex(0);
    ui->btn_FilamentLoad_Start->setText(tr("START"));
    ui->lbl_FilamentLoad_Guide->setText(tr(kLoadStartPrompt));
    ui->btn_FilamentLoad_Cancel->setEnabled(true);
    ui->lbl_FilamentLoad_Guide_2->hide();
    // Stale flags would misroute the new run: with requestRunning set, closing the wizard would
    // send a cancel request, and with cancelling set, the ticks would never poll.
    requestRunning = false;
    lowFilamentWarned = false;
    cancelling = false;
}

bool FilamentLoad::waitForPrinterToTakeRequest(int stepMs)
{
    const voz::WaitBound bound(voz::kConfirmationBoundMs);
    do {
        // The order matters: ask for a status, give it time to arrive, then read it into
        // printerInfo. Reading first would test the previous status.
        startScheduledListener(0);
        if (voz::pacedWait(onNetwork() ? stepMs : 10) == voz::WaitEnd::Closing)
            return false;
        printerInfo->updatePrinterInfo();
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return false;
        // The last status still counts when the time is up: 9530 on that pass gives true, 9511
        // while connected gives false. A lost connection also gives true, and pollWork then
        // handles it.
        if (bound.expired())
            return !(printerInfo->isConnected && printerInfo->printerStatus.toInt() == 9511);
    } while (printerInfo->isConnected && printerInfo->printerStatus.toInt() == 9511);
    return true;
}

// The printer never confirmed: the controls come back with a message.
void FilamentLoad::showUnconfirmed()
{
    setButtonsEnabled(true);
    ui->stackedWidget_Button->setCurrentIndex(0);
    ui->lbl_FilamentLoad_Guide->setText(
        tr("The printer did not confirm the request. Please check the printer and try again."));
}

void FilamentLoad::on_btn_FilamentLoad_Start_clicked()
{
    // The button's text is the state of the wizard: START begins a run, and anything else, such as
    // FINISH, ends it through the cancel handler. Text set on this button must therefore come from
    // the same tr() keys.
    if (ui->btn_FilamentLoad_Start->text() != tr("START")) {
        on_btn_FilamentLoad_Cancel_clicked();
        return;
    }
    printerInfo->updatePrinterInfo();
    // With "0" remaining, the first press sends nothing and shows the warning page. requestRunning
    // is still false, so CANCEL then just closes the wizard.
    if (printerInfo->filament1Remaining == QLatin1String("0") && !lowFilamentWarned) {
        ui->stackedWidget->setCurrentIndex(3);
        ui->btn_FilamentLoad_Start->hide();
        ui->lbl_FilamentLoad_Guide->hide();
        lowFilamentWarned = true;
        return;
    }
    ui->btn_FilamentLoad_Start->setText(tr("FINISH"));
    ui->lbl_FilamentLoad_Alert->show();
    ui->stackedWidget->setCurrentIndex(1);
    ui->stackedWidget_Button->setCurrentIndex(1);
    // The page and the disabled buttons are set before the flush, ahead of the sleep and the
    // request that hold this handler up.
    setButtonsEnabled(false);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    startScheduledListener(0);
    printerInfo->updatePrinterInfo();
    showTemperature();
    voz::scaledSleep(500);

    // On failure the button keeps its FINISH text while requestRunning is still false, so the next
    // press closes the wizard without a cancel request.
    if (loadFilament_start_Mini() == -1) {
        setButtonsEnabled(true);
        ui->lbl_FilamentLoad_Guide->setText(tr("Load Fail"));
        ui->stackedWidget_Button->setCurrentIndex(0);
        ui->Slider->setValue(0);
        if (!printerInfo->isConnected)
            hide();
        return;
    }
    // Set only after the request went out. It makes FINISH and CANCEL send a cancel request, and
    // lets pollWork pass over one 9511.
    requestRunning = true;
    if (onNetwork() && voz::pacedWait(20) == voz::WaitEnd::Closing)
        return;
    if (!waitForPrinterToTakeRequest(50)) {
        showUnconfirmed();
        return;
    }
    pollTimer->start(1000);
}

void FilamentLoad::on_btn_FilamentLoad_Retry_clicked()
{
    // Unlike in the start handler, this is set before the request, so after a failed retry FINISH
    // or CANCEL still sends a cancel to the printer.
    requestRunning = true;
    ui->btn_FilamentLoad_Start->setText(tr("FINISH"));
    ui->lbl_FilamentLoad_Alert->show();
    ui->stackedWidget->setCurrentIndex(1);
    ui->stackedWidget_Button->setCurrentIndex(1);
    setButtonsEnabled(false);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    printerInfo->updatePrinterInfo();
    showTemperature();
    voz::scaledSleep(500);

    if (loadFilament_retry_Mini() == -1) {
        setButtonsEnabled(true);
        ui->lbl_FilamentLoad_Guide_1->setText(tr("Load Fail"));
        ui->lbl_FilamentLoad_Guide->setText(tr("Load Fail"));
        ui->Slider->setValue(0);
        ui->stackedWidget_Button->setCurrentIndex(0);
        return;
    }
    if (onNetwork() && voz::pacedWait(20) == voz::WaitEnd::Closing)
        return;
    if (!waitForPrinterToTakeRequest(30)) {
        showUnconfirmed();
        return;
    }
    pollTimer->start(1000);
}

void FilamentLoad::on_btn_FilamentLoad_Cancel_clicked()
{
    if (requestRunning) {
        setButtonsEnabled(false);
        ui->stackedWidget_Button->setCurrentIndex(1);
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        loadFilament_cancel_Mini();
        // Keeps timer ticks from polling while the loop below does its own status passes.
        cancelling = true;
        requestRunning = false;
        if (ui->Slider->value() != 0) {
            if (onNetwork() && voz::pacedWait(20) == voz::WaitEnd::Closing)
                return;
            const voz::WaitBound bound(voz::kConfirmationBoundMs);
            bool confirmed = true;
            do {
                startScheduledListener(0);
                if (voz::pacedWait(onNetwork() ? 30 : 10) == voz::WaitEnd::Closing)
                    return;
                printerInfo->updatePrinterInfo();
                showTemperature();
                if (voz::flushEvents() == voz::WaitEnd::Closing)
                    return;
                const int status = printerInfo->printerStatus.toInt();
                // A lost connection, 9511 or 10 ends the wait with confirmed still true. With
                // another status, such as 9530, the loop goes on until the bound expires and
                // confirmed turns false.
                if (!printerInfo->isConnected || status == 9511 || status == 10)
                    break;
                confirmed = !bound.expired();
            } while (confirmed);
            ui->Slider->setValue(0);
            pollTimer->stop();
            cancelling = false;
            tickCount = 1;
            if (!confirmed) {
                showUnconfirmed();
                return;
            }
            if (voz::flushEvents() == voz::WaitEnd::Closing)
                return;
            voz::scaledSleep(1000);
        }
        ui->stackedWidget->setCurrentIndex(0);
        ui->stackedWidget_Button->setCurrentIndex(0);
        ui->btn_FilamentLoad_Retry->hide();
        ui->lbl_FilamentLoad_Alert->hide();
        ui->btn_FilamentLoad_Start->show();
        ui->btn_FilamentLoad_Cancel->show();
        ui->btn_FilamentLoad_Start->setText(tr("START"));
    }
    hide();
    setButtonsEnabled(true);
}

void FilamentLoad::timerloadTick()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    // With a count starting at 1, ticks see 1, 2, 3, so the first poll comes on the third tick and
    // then on every third one.
    if (tickCount % 3 == 0 && !cancelling) {
        // Qt does not support exceptions leaving a slot, so they stop here. The count still moves
        // on, and the next try comes three ticks later.
        try {
            pollWork();
        } catch (...) {
        }
    }
    ++tickCount;
}

void FilamentLoad::pollWork()
{
    startScheduledListener(0);
    if (onNetwork() && voz::pacedWait(30) == voz::WaitEnd::Closing)
        return;
    printerInfo->updatePrinterInfo();
    showTemperature();
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    if (!printerInfo->isConnected) {
        pollTimer->stop();
        ui->stackedWidget->setCurrentIndex(0);
        ui->stackedWidget_Button->setCurrentIndex(0);
        ui->btn_FilamentLoad_Retry->hide();
        ui->lbl_FilamentLoad_Alert->hide();
        ui->btn_FilamentLoad_Start->show();
        ui->btn_FilamentLoad_Cancel->show();
        ui->btn_FilamentLoad_Start->setText(tr("START"));
        hide();
        setButtonsEnabled(true);
        return;
    }
    const int status = printerInfo->printerStatus.toInt();
    if (status == 9511) {
        // The first 9511 after a request only clears the flag; the run counts as finished when a
        // later poll reads 9511 again. One early ready status thus does not end the run.
        if (requestRunning) {
            requestRunning = false;
            return;
        }
        pollTimer->stop();
        ui->lbl_FilamentLoad_Guide->setText(QString());
        ui->btn_FilamentLoad_Start->setText(tr("FINISH"));
        // timerloadTick adds one after this returns, so the next run starts at 2 and first polls
        // on its second tick.
        tickCount = 1;
        ui->Slider->setValue(0);
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        setButtonsEnabled(true);
        ui->stackedWidget->setCurrentIndex(2);
        ui->stackedWidget_Button->setCurrentIndex(0);
        return;
    }
    if (status == 9530) {
        const QString &sub = printerInfo->printerSubStatus;
        if (sub == QLatin1String("12")) {
            ui->stackedWidget->setCurrentIndex(2);
            ui->stackedWidget_Button->setCurrentIndex(0);
            ui->btn_FilamentLoad_Start->setText(tr("FINISH"));
            ui->btn_FilamentLoad_Start->setEnabled(true);
            ui->btn_FilamentLoad_Start->show();
            ui->lbl_FilamentLoad_Guide->setText(tr(kConfirmPrompt));
            ui->btn_FilamentLoad_Cancel->setEnabled(true);
            ui->btn_FilamentLoad_Cancel->show();
            ui->btn_FilamentLoad_Retry->show();
            // RETRY is shown but stays disabled until the 9511 branch enables the whole row.
            ui->btn_FilamentLoad_Retry->setEnabled(false);
            // Set again on each such poll, so FINISH and CANCEL send a cancel request and the next
            // 9511 is passed over once.
            requestRunning = true;
        } else if (sub == QLatin1String("13")) {
            ui->lbl_FilamentLoad_Guide->setText(QString());
            requestRunning = false;
        } else if (sub == QLatin1String("14")) {
            ui->lbl_FilamentLoad_Guide->setText(tr("Load Fail"));
            requestRunning = false;
        }
        return;
    }
    ui->stackedWidget_Button->setCurrentIndex(1);
}

void FilamentLoad::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    const int dpi = voz::screenLogicalDpiX();
    // Each catalogue can translate this key to its language name. Without a translation tr()
    // returns the key itself, which matches no name and takes the default sizes.
    const QString language = tr("current_language");
    if (dpi <= 96) {
        const bool japanese = language == QLatin1String("Japanese");
        ui->lbl_FilamentLoad_First->setFont(calibri(japanese ? 10 : 12, true));
        ui->lbl_FilamentLoad_Alert->setFont(calibri(japanese ? 10 : 12, true));
        ui->lbl_FilamentLoad_Guide->setFont(calibri(japanese ? 9 : 12, false));
    } else if (dpi > 132) {
        // Above 132 dpi Korean shares the small Japanese sizes; at 96 or below it gets the default
        // 12. From 97 to 132, say 120, fonts stay as they are.
        const bool cjk = language == QLatin1String("Japanese") || language == QLatin1String("Korean");
        ui->lbl_FilamentLoad_First->setFont(calibri(cjk ? 6 : 8, !cjk));
        ui->lbl_FilamentLoad_Guide->setFont(calibri(cjk ? 7 : 10, false));
    }
}
