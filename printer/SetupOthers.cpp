/*
 * Shows two printer settings as switches and sends a command as soon as one is clicked. Opening
 * runs a status pass, copies the reported states into the flags and pictures, and keeps a second
 * copy as the baseline for CANCEL. A click disables the buttons, sends the opposite of the current
 * flag through runSwitch and enables the buttons again. The program can close during a wait, which
 * is why wait results and programClosing() are checked before a slot goes on.
 */
#include "printer/SetupOthers.h"

#include "app/ScreenDensity.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/SetupOthersForm.h"
#include "printer/SetupPageLook.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramClose.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QString kSwitchOn = QStringLiteral(":/DashBoard/Resource/btn_switcher_on@2x.png");
const QString kSwitchOff = QStringLiteral(":/DashBoard/Resource/btn_switcher_off@2x.png");

} // namespace

SetupOthers::SetupOthers(QWidget *parent)
    : QWidget(parent), ui(new Ui::SetupOthers), printerInfo(new PrinterInfo)
{
    ui->setupUi(this);
    // Needs setupUi to have run, or this page's own buttons would be missing from the list. With a
    // parent, the push buttons of siblings that already exist are taken in too; ones made later
    // are not.
    watchedButtons = SetupPageLook::buttonsUnder(parent ? parent : this);
}

SetupOthers::~SetupOthers()
{
    delete printerInfo;
    delete ui;
}

// Starts a status pass, gives a network printer time to answer, then reads the result. It returns
// nothing when cut short by closing, so callers ask programClosing() before they use printerInfo.
void SetupOthers::refreshPrinterState()
{
    startScheduledListener(0);
    if (printerInfo->connectionType == 1 && voz::pacedWait(30) == voz::WaitEnd::Closing)
        return;
    printerInfo->updatePrinterInfo();
}

void SetupOthers::openFromDashboard()
{
    refreshPrinterState();
    if (voz::programClosing())
        return;
    // Without a connection the flags, pictures and baseline keep their earlier values.
    if (!printerInfo->isConnected)
        return;
    refreshSwitches(true);
    SetupPageLook::watchButtons(this, watchedButtons);
}

void SetupOthers::refreshSwitches(bool rememberAsOpening)
{
    autoLevelOn = printerInfo->isAutoLeveling;
    ui->lbl_SetupOthers_AutoLevel_image->setPixmap(QPixmap(autoLevelOn ? kSwitchOn : kSwitchOff));
    buzzerOn = printerInfo->isBuzzOn;
    ui->lbl_SetupOthers_Buzzer_image->setPixmap(QPixmap(buzzerOn ? kSwitchOn : kSwitchOff));
    // Only an opening moves the baseline. DEFAULT passes false, so a later CANCEL can still bring
    // both switches back to their state from before the defaults.
    if (rememberAsOpening) {
        autoLevelAtOpening = autoLevelOn;
        buzzerAtOpening = buzzerOn;
    }
}

voz::WaitEnd SetupOthers::setButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {ui->btn_SetupOthers_OK, ui->btn_SetupOthers_Restore, ui->btn_SetupOthers_Cancel,
                           ui->btn_SetupOthers_Buzzer, ui->btn_SetupOthers_AutoLevel})
        b->setEnabled(enabled);
    // Pending events are handled right after the change, so the new button state can show before
    // the slot starts its next wait.
    return voz::processPendingEvents();
}

// Sends the command first and gives up on -1, before any state is touched. A network printer gets
// one wait to act on the command and another to answer the status pass.
void SetupOthers::runSwitch(int (*command)(), bool autoLevel, bool on)
{
    if (command() == -1)
        return;
    const bool network = printerInfo->connectionType == 1;
    if (network && voz::pacedWait(20) == voz::WaitEnd::Closing)
        return;
    startScheduledListener(0);
    if (network && voz::pacedWait(30) == voz::WaitEnd::Closing)
        return;
    printerInfo->updatePrinterInfo();
    // Picture and flag take the requested state, not the one just read back, so both agree with
    // the command that was sent.
    QLabel *picture = autoLevel ? ui->lbl_SetupOthers_AutoLevel_image : ui->lbl_SetupOthers_Buzzer_image;
    picture->setPixmap(QPixmap(on ? kSwitchOn : kSwitchOff));
    (autoLevel ? autoLevelOn : buzzerOn) = on;
}

void SetupOthers::switchAutoLevelOff() { runSwitch(autolevel_off_Mini, true, false); }
void SetupOthers::switchAutoLevelOn() { runSwitch(autolevel_on_Mini, true, true); }
void SetupOthers::switchBuzzerOff() { runSwitch(buzzer_off_Mini, false, false); }
void SetupOthers::switchBuzzerOn() { runSwitch(buzzer_on_Mini, false, true); }

void SetupOthers::on_btn_SetupOthers_AutoLevel_clicked()
{
    if (setButtonsEnabled(false) == voz::WaitEnd::Closing)
        return;
    // The flag holds the present state, so the opposite is sent: with autoLevelOn true the click
    // sends the off command, and the next click sends on.
    if (autoLevelOn)
        switchAutoLevelOff();
    else
        switchAutoLevelOn();
    if (setButtonsEnabled(true) == voz::WaitEnd::Closing)
        return;
}

void SetupOthers::on_btn_SetupOthers_Buzzer_clicked()
{
    if (setButtonsEnabled(false) == voz::WaitEnd::Closing)
        return;
    if (buzzerOn)
        switchBuzzerOff();
    else
        switchBuzzerOn();
    if (setButtonsEnabled(true) == voz::WaitEnd::Closing)
        return;
}

void SetupOthers::on_btn_SetupOthers_OK_clicked()
{
    // Nothing is left to send here, as each switch took effect when clicked.
    hide();
}

void SetupOthers::on_btn_SetupOthers_Restore_clicked()
{
    if (setButtonsEnabled(false) == voz::WaitEnd::Closing)
        return;
    restoredefault_Mini();
    refreshPrinterState();
    if (voz::programClosing())
        return;
    // The defaults are not assumed: the flags and pictures are taken from what the printer reports
    // after the reset.
    refreshSwitches(false);
    if (setButtonsEnabled(true) == voz::WaitEnd::Closing)
        return;
}

void SetupOthers::on_btn_SetupOthers_Cancel_clicked()
{
    if (setButtonsEnabled(false) == voz::WaitEnd::Closing)
        return;
    // A command goes out only where the present state differs from the baseline. Opened with the
    // buzzer on and since switched off, buzzerAtOpening && !buzzerOn is true and the on command is
    // sent; an untouched switch sends nothing.
    if (autoLevelAtOpening && !autoLevelOn)
        switchAutoLevelOn();
    else if (!autoLevelAtOpening && autoLevelOn)
        switchAutoLevelOff();
    if (buzzerAtOpening && !buzzerOn)
        switchBuzzerOn();
    else if (!buzzerAtOpening && buzzerOn)
        switchBuzzerOff();
    if (setButtonsEnabled(true) == voz::WaitEnd::Closing)
        return;
    hide();
}

bool SetupOthers::eventFilter(QObject *object, QEvent *event)
{
    SetupPageLook::followHover(this, watchedButtons, object, event);
    // The base class returns false here, so the button still gets its event.
    return QWidget::eventFilter(object, event);
}

void SetupOthers::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The point sizes below are for screens of up to 96 dpi; denser ones get the new texts but
    // keep their fonts.
    if (voz::screenLogicalDpiX() > 96)
        return;
    QFont a(QStringLiteral("Calibri"), 12);
    a.setBold(true);
    QFont b(QStringLiteral("Calibri"), 14);
    // The translation itself names the language. Without a match the sizes stay 12 and 14; Spanish
    // gives 9 for DEFAULT and 10 for the labels. The compared words, \"Ukranian\" included, must
    // equal the translated text letter for letter.
    const QString language = tr("current_language");
    if (language == QLatin1String("Japanese")) {
        a.setPointSize(11);
    } else if (language == QLatin1String("Spanish")) {
        a.setPointSize(9);
        b.setPointSize(10);
    } else if (language == QLatin1String("French")) {
        b.setPointSize(11);
    } else if (language == QLatin1String("Russian") || language == QLatin1String("Ukranian")) {
        a.setPointSize(9);
        b.setPointSize(13);
    }
    ui->btn_SetupOthers_Restore->setFont(a);
    for (QLabel *l : {ui->lbl_SetupOthers_AutoLevel, ui->lbl_SetupOthers_Buzzer_Off, ui->lbl_SetupOthers_Buzzer_On,
                      ui->lbl_SetuptOthers_AutoLevel_Off, ui->lbl_SetuptOthers_AutoLevel_On})
        l->setFont(b);
}
