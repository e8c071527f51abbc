/*
 * Drives the filament unloading wizard. UnloadStart and the retry slot show the heating page, send
 * a request and wait within a bound for the printer to take it, then start a one-second timer
 * whose ticks lead to pollWork. That method ends the run once the printer is ready again, or
 * closes the wizard when the connection is lost. The cancel slot serves both CANCEL and FINISH,
 * and sends a cancel request only while requestRunning is set. openFromDashboard resets the pages,
 * texts and that flag, so it belongs before a run.
 */
#include "printer/FilamentUnload.h"

#include "app/CalibriFont.h"
#include "app/ScreenDensity.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/FilamentUnloadForm.h"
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

const char *const kUnloadStartPrompt =
    "<html><head/><body><p>Press <span style= font-weight:600;>START</span> to begin heat up.</p></body></html>";
const char *const kDonePrompt =
    "<html><head/><body><p>When the printer is done extruding, press <span style= font-weight:600;>FINISH</span>, if "
    "not press <span style= font-weight:600;>RETRY</span></p></body></html>";

} // namespace

FilamentUnload::FilamentUnload(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FilamentUnload)
{
    // The form has to exist before the connect calls below, which use its Start button.
    ui->setupUi(this);
    printerInfo = new PrinterInfo();
    pollTimer = new QTimer(this);
    // Connected by hand because the name UnloadStart lacks the on_<object>_<signal> shape that
    // Qt's connection by name looks for.
    connect(ui->btn_FilamentUnload_Start, &QPushButton::clicked, this, &FilamentUnload::UnloadStart);
    connect(pollTimer, &QTimer::timeout, this, &FilamentUnload::timerUnloadTick);
}

FilamentUnload::~FilamentUnload()
{
    // Created without a parent, so it is freed here, while pollTimer is a child of this widget and
    // is deleted with it.
    delete printerInfo;
    delete ui;
}

bool FilamentUnload::onNetwork() const
{
    return printerInfo->connectionType == 1;
}

void FilamentUnload::showTemperature()
{
    // Text that is not a whole number reads as 0. The ring follows through the slider's
    // valueChanged signal, connected in openFromDashboard.
    ui->Slider->setValue(printerInfo->nozzle1TemperatureText.toInt());
}

void FilamentUnload::setButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {ui->btn_FilamentUnload_Cancel, ui->btn_FilamentUnload_Start, ui->btn_FilamentUnload_Retry})
        b->setEnabled(enabled);
}

void FilamentUnload::openFromDashboard()
{
    ui->stackedWidget_Button->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(0);
    ui->btn_FilamentUnload_Retry->hide();
    ui->lbl_FilamentUnload_Detail->setText(QString());
    ui->btn_FilamentUnload_Start->setText(tr("START"));
    ui->lbl_FilamentUnload_Guide_2->setText(tr(kUnloadStartPrompt));
    FilamentWizardLook::prepareRing(ui->RoundBar);
    ui->Slider->hide();
    // The ring takes its limits from the slider, so a change of temperature range is made on the
    // slider alone.
    ui->RoundBar->setRange(ui->Slider->minimum(), ui->Slider->maximum());
    ui->RoundBar->setValue(ui->Slider->value());
    // UniqueConnection matters because the wizard can be opened many times and this line runs each
    // time.
    connect(ui->Slider, &QSlider::valueChanged, ui->RoundBar, qOverload<int>(&QRoundProgressBar::setValue),
            Qt::UniqueConnection);
    requestRunning = false;
}

// Repeats status passes while the printer is ready; a printer that reports a
// filament inserted ends the wait at once. False when the bound passed.
bool FilamentUnload::waitForPrinterToTakeRequest()
{
    // Taken once, from the last update before the loop. Only model names with this prefix let an
    // inserted filament end the wait; for others that reading is ignored.
    const bool insertedEnds = printerInfo->printerModelName.startsWith(QLatin1String("ts1MW0C0"));
    const voz::WaitBound bound(voz::kConfirmationBoundMs);
    // The status is tested before the bound, so a printer that leaves 9511 on the very last pass
    // still counts as having taken the request. A closing program also gives false, and the
    // callers treat that as unconfirmed.
    forever {
        startScheduledListener(0);
        if (voz::pacedWait(onNetwork() ? 30 : 10) == voz::WaitEnd::Closing)
            return false;
        printerInfo->updatePrinterInfo();
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return false;
        if (!printerInfo->isConnected || printerInfo->printerStatus.toInt() != 9511)
            return true;
        if (insertedEnds && printerInfo->isFilamentInserted)
            return true;
        if (bound.expired())
            return false;
    }
}

void FilamentUnload::showUnconfirmed()
{
    setButtonsEnabled(true);
    ui->stackedWidget_Button->setCurrentIndex(0);
    ui->lbl_FilamentUnload_Guide_2->setText(
        tr("The printer did not confirm the request. Please check the printer and try again."));
}

void FilamentUnload::UnloadStart()
{
    // The translated button text tells the two uses apart: START goes on below, and any other text
    // is taken as FINISH and ends the run.
    if (ui->btn_FilamentUnload_Start->text() != tr("START")) {
        on_btn_FilamentUnload_Cancel_clicked();
        return;
    }
    ui->btn_FilamentUnload_Start->setText(tr("FINISH"));
    ui->lbl_FilamentUnload_Detail->setText(QString());
    ui->lbl_FilamentUnload_Detail->show();
    ui->lbl_FilamentUnload_Alert->show();
    ui->stackedWidget->setCurrentIndex(1);
    ui->stackedWidget_Button->setCurrentIndex(1);
    // Disabled ahead of the flush and the waits below, so a second click cannot start another
    // request while this one is under way.
    setButtonsEnabled(false);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    startScheduledListener(0);
    printerInfo->updatePrinterInfo();
    showTemperature();
    voz::scaledSleep(500);

    // After -1 the button reads FINISH but requestRunning has not been set, so pressing it closes
    // the wizard and sends no cancel request.
    if (unloadFilament_start_Mini() == -1) {
        setButtonsEnabled(true);
        ui->lbl_FilamentUnload_Guide_2->setText(tr("Unload Fail"));
        ui->Slider->setValue(0);
        ui->stackedWidget_Button->setCurrentIndex(0);
        return;
    }
    // Marks a request that a cancel must undo, and makes pollWork ignore the first 9511 it reads.
    requestRunning = true;
    if (onNetwork() && voz::pacedWait(20) == voz::WaitEnd::Closing)
        return;
    if (!waitForPrinterToTakeRequest()) {
        showUnconfirmed();
        return;
    }
    pollTimer->start(1000);
}

void FilamentUnload::on_btn_FilamentUnload_Retry_clicked()
{
    // Set before the request goes out, so if the retry fails, FINISH or CANCEL still sends a
    // cancel request.
    requestRunning = true;
    ui->btn_FilamentUnload_Start->setText(tr("FINISH"));
    ui->lbl_FilamentUnload_Detail->setText(QString());
    ui->stackedWidget->setCurrentIndex(1);
    ui->stackedWidget_Button->setCurrentIndex(1);
    setButtonsEnabled(false);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    printerInfo->updatePrinterInfo();
    showTemperature();
    voz::scaledSleep(500);

    if (unloadFilament_retry_Mini() == -1) {
        setButtonsEnabled(true);
        ui->lbl_FilamentUnload_Detail->setText(tr("Unload Fail"));
        ui->Slider->setValue(0);
        ui->stackedWidget_Button->setCurrentIndex(0);
        return;
    }
    if (!waitForPrinterToTakeRequest()) {
        showUnconfirmed();
        return;
    }
    pollTimer->start(1000);
}

void FilamentUnload::on_btn_FilamentUnload_Cancel_clicked()
{
    if (requestRunning) {
        setButtonsEnabled(false);
        ui->btn_FilamentUnload_Retry->hide();
        unloadFilament_cancel_Mini();
        // Cleared before the flush, so a cancel that arrives again during the waits finds no
        // running request and sends nothing twice.
        requestRunning = false;
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        // A slider at 0 skips the wait for the printer and goes straight to resetting the pages.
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
                // Leaves with confirmed still true. If neither condition comes before the bound
                // expires, confirmed turns false, and the wizard stays open with a message instead
                // of hiding.
                if (!printerInfo->isConnected || printerInfo->printerStatus.toInt() == 9511)
                    break;
                confirmed = !bound.expired();
            } while (confirmed);
            ui->Slider->setValue(0);
            pollTimer->stop();
            // 0 divides by 3, so a tick that starts from this count polls at once rather than on
            // the third tick.
            tickCount = 0;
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
        ui->btn_FilamentUnload_Retry->hide();
        ui->lbl_FilamentUnload_Alert->hide();
        ui->btn_FilamentUnload_Start->setText(tr("START"));
    }
    hide();
    setButtonsEnabled(true);
}

void FilamentUnload::timerUnloadTick()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    if (tickCount % 3 == 0) {
        // An exception must not leave a slot into Qt's event loop. After one, the count still
        // advances, so polling resumes three ticks later.
        try {
            pollWork();
        } catch (...) {
        }
    }
    ++tickCount;
}

void FilamentUnload::pollWork()
{
    startScheduledListener(0);
    // The pause gives the requested status time to arrive before it is read. The model name comes
    // from the previous update, and without a network connection there is no pause.
    if (onNetwork() && voz::pacedWait(printerInfo->printerModelName.startsWith(QLatin1String("do1VE0D0")) ? 50 : 30) == voz::WaitEnd::Closing)
        return;
    printerInfo->updatePrinterInfo();
    showTemperature();
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    if (!printerInfo->isConnected) {
        ui->stackedWidget->setCurrentIndex(0);
        ui->stackedWidget_Button->setCurrentIndex(0);
        ui->lbl_FilamentUnload_Detail->hide();
        ui->btn_FilamentUnload_Retry->hide();
        ui->lbl_FilamentUnload_Alert->hide();
        ui->btn_FilamentUnload_Start->setText(tr("START"));
        ui->lbl_FilamentUnload_Guide_2->setText(tr(kUnloadStartPrompt));
        pollTimer->stop();
        setButtonsEnabled(true);
        hide();
        return;
    }
    const int status = printerInfo->printerStatus.toInt();
    if (status == 9511) {
        // Finishing takes two polls that read 9511: the first clears the flag, the second gets
        // past this test. With a poll every third one-second tick, they are about three seconds
        // apart.
        if (requestRunning) {
            requestRunning = false;
            return;
        }
        pollTimer->stop();
        // The tick adds one after this returns, so the next run starts at 1 and first polls on its
        // third tick.
        tickCount = 0;
        ui->Slider->setValue(0);
        setButtonsEnabled(true);
        ui->stackedWidget->setCurrentIndex(2);
        ui->stackedWidget_Button->setCurrentIndex(0);
        ui->btn_FilamentUnload_Start->setText(tr("FINISH"));
        ui->lbl_FilamentUnload_Detail->hide();
        // requestRunning is false by now: FINISH just closes the wizard, while RETRY sets the flag
        // and sends a new request.
        ui->btn_FilamentUnload_Retry->show();
        ui->lbl_FilamentUnload_Guide_2->setText(tr(kDonePrompt));
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        return;
    }
    // Both values must match for the heating page and the blank button row to come back; other
    // statuses leave the page as it is.
    if (status == 9531 && printerInfo->printerSubStatus == QLatin1String("22")) {
        ui->stackedWidget->setCurrentIndex(1);
        ui->stackedWidget_Button->setCurrentIndex(1);
        ui->lbl_FilamentUnload_Detail->show();
    }
}

void FilamentUnload::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    const int dpi = voz::screenLogicalDpiX();
    const QString language = tr("current_language");
    if (dpi <= 96) {
        const bool japanese = language == QLatin1String("Japanese");
        const bool narrow = language == QLatin1String("Korean") || language == QLatin1String("German");
        // At 96 dpi or less this gives 10 for Japanese, 11 for Korean and German, and 12 for the
        // rest. The alert label below steps down for Japanese alone.
        const int text = japanese ? 10 : narrow ? 11 : 12;
        ui->lbl_FilamentUnload_First->setFont(calibri(text, false));
        ui->lbl_FilamentUnload_Guide_2->setFont(calibri(text, false));
        ui->lbl_FilamentUnload_Alert->setFont(calibri(japanese ? 10 : 12, true));
    } else if (dpi > 132) {
        // Reached above 132 dpi; from 97 to 132 neither branch runs and the fonts keep their
        // sizes.
        const bool cjk = language == QLatin1String("Japanese") || language == QLatin1String("Korean");
        ui->lbl_FilamentUnload_First->setFont(calibri(cjk ? 6 : 8, false));
    }
}
