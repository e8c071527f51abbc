/*
 * Moves the printer's Z offset step by step and can send the opening value back. Opening reads the
 * offset into both the Before and After fields; each step homes the printer if needed, sends one
 * command and reads After again. The two texts are also the page's memory: restoreOpeningValue
 * compares them and sends Before when they differ. Waits can end because the program is closing,
 * and the slots then return at once, leaving the buttons as they are.
 */
#include "printer/SetupZOffset.h"

#include "app/ScreenDensity.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/SetupPageLook.h"
#include "printer/SetupZOffsetForm.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramClose.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

SetupZOffset::SetupZOffset(QWidget *parent)
    : QWidget(parent), ui(new Ui::SetupZOffset), printerInfo(new PrinterInfo), enableTimer(new QTimer(this))
{
    ui->setupUi(this);
    connect(enableTimer, &QTimer::timeout, this, &SetupZOffset::timerEnableTick);
    // Taken after setupUi so that this page's own buttons are in it. Before and After are removed
    // because they serve as captions, and no slot of this page answers them.
    watchedButtons = SetupPageLook::buttonsUnder(parent ? parent : this);
    watchedButtons.removeAll(ui->btn_SetupZOffset_After);
    watchedButtons.removeAll(ui->btn_SetupZOffset_Before);
}

SetupZOffset::~SetupZOffset()
{
    // The timer is not deleted here: it is a child of the page, and Qt deletes it.
    delete printerInfo;
    delete ui;
}

bool SetupZOffset::onNetwork() const
{
    return printerInfo->connectionType == 1;
}

// One status pass, the network's settling wait, and a re-read.
void SetupZOffset::statusPass(int networkStepMs)
{
    // The order counts: the pass is started, a network printer gets time to answer, and only then
    // is the result read. Callers must check for closing themselves, as nothing is returned.
    startScheduledListener(0);
    if (onNetwork() && voz::pacedWait(networkStepMs) == voz::WaitEnd::Closing)
        return;
    printerInfo->updatePrinterInfo();
}

void SetupZOffset::openFromDashboard()
{
    // DEFAULT has nothing to undo yet. The setButtonsEnabled(true) at the end of a step makes it
    // available.
    ui->btn_SetupZOffset_Default->setEnabled(false);
    // The object is replaced at each opening, so no pointer to it may be kept across openings.
    delete printerInfo;
    printerInfo = new PrinterInfo;
    printerInfo->updatePrinterInfo();
    if (!printerInfo->isConnected)
        return;
    statusPass(30);
    if (voz::programClosing())
        return;
    ui->lne_SetupZOffset_BeforeValue->setText(printerInfo->zOffsetText);
    // Both fields start with the same text, which restoreOpeningValue reads as \"nothing moved\".
    ui->lne_SetupZOffset_AfterValue->setText(ui->lne_SetupZOffset_BeforeValue->text());
    SetupPageLook::watchButtons(this, watchedButtons);
}

voz::WaitEnd SetupZOffset::setButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {ui->btn_SetupZOffset_Up, ui->btn_SetupZOffset_Down, ui->btn_SetupZOffset_Accept,
                           ui->btn_SetupZOffset_Cancel, ui->btn_SetupZOffset_Default})
        b->setEnabled(enabled);
    return voz::processPendingEvents();
}

// Homes only when homed is false, then polls until the printer reports ready, is lost or
// maxReadyPolls is reached. A refused home command (-1) or a closing program gives false, with the
// buttons still disabled; step enables them again after a refusal.
bool SetupZOffset::ensureHomed()
{
    if (homed)
        return true;
    if (setButtonsEnabled(false) == voz::WaitEnd::Closing)
        return false;
    if (home_Mini() == -1) {
        homed = false;
        return false;
    }
    if (onNetwork() && voz::pacedWait(20) == voz::WaitEnd::Closing)
        return false;
    homed = true;
    for (int polls = 0; polls < maxReadyPolls; ++polls) {
        statusPass(10);
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return false;
        // A status text that is not a number converts to 0, so polling goes on.
        if (printerInfo->printerStatus.toInt() == 9511 || !printerInfo->isConnected)
            break;
        // statusPass waits only on a network, so this pause spaces the polls for other connections
        // too.
        if (voz::pacedWait(15) == voz::WaitEnd::Closing)
            return false;
    }
    if (onNetwork() && voz::pacedWait(10) == voz::WaitEnd::Closing)
        return false;
    if (setButtonsEnabled(true) == voz::WaitEnd::Closing)
        return false;
    return true;
}

void SetupZOffset::refreshAfterValue()
{
    statusPass(10);
    if (voz::programClosing())
        return;
    ui->lne_SetupZOffset_AfterValue->setText(printerInfo->zOffsetText);
}

void SetupZOffset::step(bool up)
{
    // Drops clicks that come within 1500 ms of the last accepted one: after a click at 0 ms, one
    // at 900 ms does nothing. A step that lasts longer is covered by the disabled buttons.
    if (!stepAllowed)
        return;
    stepAllowed = false;
    enableTimer->start(1500);
    if (setButtonsEnabled(false) == voz::WaitEnd::Closing)
        return;
    if (ensureHomed()) {
        // Disabled a second time because ensureHomed enables the buttons after it has homed.
        if (setButtonsEnabled(false) == voz::WaitEnd::Closing)
            return;
        if (up)
            zOffset_up_Mini();
        else
            zOffset_down_Mini();
        if (onNetwork() && voz::pacedWait(10) == voz::WaitEnd::Closing)
            return;
        // After shows what the printer reports, not a sum worked out here, so the size of a step
        // need not be known.
        refreshAfterValue();
        voz::scaledSleep(300);
    }
    if (setButtonsEnabled(true) == voz::WaitEnd::Closing)
        return;
}

void SetupZOffset::on_btn_SetupZOffset_Up_clicked()
{
    step(true);
}

void SetupZOffset::on_btn_SetupZOffset_Down_clicked()
{
    step(false);
}

void SetupZOffset::timerEnableTick()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    stepAllowed = true;
    // The timer repeats by default; stopping it gives one tick per accepted step.
    enableTimer->stop();
}

// Sends the Before value back when the printer's value moved, homes and
// waits for the printer to be ready (bounded), then reads the value back.
void SetupZOffset::restoreOpeningValue(const RestoreWaits &waits)
{
    if (setButtonsEnabled(false) == voz::WaitEnd::Closing)
        return;
    // Compares texts, not numbers. When they are equal nothing is sent and the printer does not
    // home; the buttons stay disabled until the caller enables them.
    if (ui->lne_SetupZOffset_AfterValue->text() == ui->lne_SetupZOffset_BeforeValue->text())
        return;
    const QString model = printerInfo->printerModelName.trimmed();
    // On models whose names start this way the value goes out with its sign reversed.
    const bool inverted = model.startsWith(QLatin1String("ro1RE0R0")) || model.startsWith(QLatin1String("do1VE0D0"));
    const float before = ui->lne_SetupZOffset_BeforeValue->text().toFloat();
    // The command takes whole hundredths: -0.25 is sent as -25, or as 25 on an inverted model.
    // Rounding matters because a float product can fall just short of the whole number, and a
    // plain cast would then lose a hundredth.
    zOffset_set_Mini(static_cast<int>(std::lround(before * (inverted ? -100.0f : 100.0f))));
    const voz::WaitEnd paused = onNetwork() ? voz::pacedWait(waits.afterSet) : voz::pausedSteps(10, 50);
    if (paused == voz::WaitEnd::Closing)
        return;
    home_Mini();
    if (onNetwork() && voz::pacedWait(waits.afterHome) == voz::WaitEnd::Closing)
        return;
    // On a network each poll makes two waits, eachLoopNetwork and eachLoop; other connections make
    // only the second. CANCEL's values give 30 and then 20, DEFAULT's 10 and 10.
    for (int polls = 0; polls < maxReadyPolls; ++polls) {
        startScheduledListener(0);
        if (onNetwork() && voz::pacedWait(waits.eachLoopNetwork) == voz::WaitEnd::Closing)
            return;
        if (voz::pacedWait(waits.eachLoop) == voz::WaitEnd::Closing)
            return;
        printerInfo->updatePrinterInfo();
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        if (printerInfo->printerStatus.toInt() == 9511 || !printerInfo->isConnected)
            break;
    }
    if (onNetwork() && voz::pacedWait(waits.afterLoop) == voz::WaitEnd::Closing)
        return;
    refreshAfterValue();
    if (voz::pausedSteps(10, 50) == voz::WaitEnd::Closing)
        return;
}

void SetupZOffset::on_btn_SetupZOffset_Cancel_clicked()
{
    // In field order: afterSet, afterHome, eachLoopNetwork, eachLoop, afterLoop.
    restoreOpeningValue({20, 20, 30, 20, 20});
    if (voz::programClosing())
        return;
    // Makes the first step after the next opening home again.
    homed = false;
    if (setButtonsEnabled(true) == voz::WaitEnd::Closing)
        return;
    hide();
}

void SetupZOffset::on_btn_SetupZOffset_Default_clicked()
{
    restoreOpeningValue({10, 15, 10, 10, 10});
    if (voz::programClosing())
        return;
    homed = true;
    if (setButtonsEnabled(true) == voz::WaitEnd::Closing)
        return;
    // Has to follow setButtonsEnabled(true), which would otherwise switch DEFAULT back on. The
    // next step enables it again.
    ui->btn_SetupZOffset_Default->setEnabled(false);
}

void SetupZOffset::on_btn_SetupZOffset_Accept_clicked()
{
    // Sends nothing: the steps have already changed the printer's offset.
    hide();
    homed = false;
}

bool SetupZOffset::eventFilter(QObject *object, QEvent *event)
{
    SetupPageLook::followHover(this, watchedButtons, object, event);
    return QWidget::eventFilter(object, event);
}

void SetupZOffset::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // Three ranges: above 132 dpi only the value fields get a new font, from 97 to 132 only the
    // texts change, and up to 96 the units and DEFAULT are sized by language. At 120 dpi, for
    // example, no font is touched.
    const int dpi = voz::screenLogicalDpiX();
    if (dpi > 132) {
        QFont value(QStringLiteral("Calibri"), 18);
        value.setBold(true);
        ui->lne_SetupZOffset_BeforeValue->setFont(value);
        ui->lne_SetupZOffset_AfterValue->setFont(value);
        return;
    }
    if (dpi > 96)
        return;
    QFont unitFont(QStringLiteral("Calibri"), 11);
    QFont defaultFont(QStringLiteral("Calibri"), 12);
    defaultFont.setBold(true);
    // The language name comes from the translation, and an unknown one keeps 11 and 12. Japanese
    // gives 8 for the units and 11 for DEFAULT; Spanish shrinks only DEFAULT, to 9.
    const QString language = tr("current_language");
    if (language == QLatin1String("Japanese")) {
        unitFont.setPointSize(8);
        defaultFont.setPointSize(11);
    } else if (language == QLatin1String("Spanish") || language == QLatin1String("Russian")
               || language == QLatin1String("Ukranian")) {
        defaultFont.setPointSize(9);
    }
    ui->lbl_SetupZOffset_BeforeUnit->setFont(unitFont);
    ui->lbl_SetupZOffset_AfterUnit->setFont(unitFont);
    ui->btn_SetupZOffset_Default->setFont(defaultFont);
}
