/*
 * Runs the nozzle-cleaning panel. Start sends the request and polls while the printer still
 * reports 9511; a repeating timer then follows the temperature, brings up the guide page at status
 * 9536 with sub-status "52" and counts the cleaning time down. Cancel and Finish send the cancel
 * and, unless the ring stands at 0, poll until the printer is ready again; Retry cancels and
 * starts over. The flags cleaningStarted and stopping and the two counters tie these handlers
 * together, since timer ticks can come in during a wait. After each wait that reports the program
 * closing, the handlers return without going on.
 */
#include "printer/ExtruderClean.h"

#include "app/CalibriFont.h"
#include "app/ScreenDensity.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/FilamentWizardLook.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/QRoundProgressBar.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramClose.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

namespace {

// Counted in ticks of cleanTimer, one per second at normal pace. The guide text tells the user
// five minutes, so the two must change together.
constexpr int kCleaningWindowSeconds = 300;
// Waits for the printer end after this long with the controls back.
constexpr int kPrinterWaitBoundMs = 120000;

// QT_TRANSLATE_NOOP just marks the text for the translation tools; showAlert translates it when it
// is shown. The context has to be the class name, because tr looks there.
const char *const kHeatingWarning =
    QT_TRANSLATE_NOOP("ExtruderClean", "The extruder is heating now, please do not touch the extruder nozzle. ");
const char *const kNotConfirmed = QT_TRANSLATE_NOOP(
    "ExtruderClean", "The printer did not confirm the request. Please check the printer and try again.");

// Appended to each button's own base rule, so light and dark buttons differ at rest but look alike
// while hovered, pressed or disabled.
const char *const kShared =
    "QPushButton:hover{color:white;border:1px solid #449aa6;background-color:#69cbe3;}"
    "QPushButton:pressed{color:white;border:1px solid #5cbcca;background-color:#5cbcca;}"
    "QPushButton:disabled{color:rgb(153,153,153);border:1px solid rgb(190,190,190);background-color:rgb(190,190,190);}";

QLabel *wizardLabel(QWidget *parent, const char *name, const QRect &geometry, int points, bool bold = false)
{
    QLabel *l = FilamentWizardLook::label(parent, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    l->setFont(calibri(points, bold));
    return l;
}

// Not the filament wizards' buttons: these keep the arrow cursor, which the
// panel sets itself, and white text while pressed.
QPushButton *wizardButton(QWidget *parent, const char *name, int x, bool light)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, 10, 91, 31);
    b->setFont(calibri(12, true));
    b->setStatusTip(QStringLiteral("0"));
    b->setStyleSheet(QLatin1String(light ? "QPushButton{color:#646464;border:1px solid #646464;background-color:white;}"
                                         : "QPushButton{color:white;border:1px solid #646464;background-color:#646464;}")
                     + QLatin1String(kShared));
    return b;
}

// The wizards' divider, filled with the panel's grey.
void line(QWidget *parent, const char *name)
{
    FilamentWizardLook::line(parent, name)->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
}

} // namespace

ExtruderClean::ExtruderClean(QWidget *parent)
    : QWidget(parent)
{
    // The form comes first: retranslate writes to its widgets, and connectSlotsByName needs the
    // buttons to exist with their names.
    setupForm();
    retranslate();
    QMetaObject::connectSlotsByName(this);
    // Gathers the buttons that exist under the parent at this moment, at any depth. The panel is
    // already the parent's child, so its own buttons are among them, while buttons created later
    // are not followed by eventFilter. Without a parent the list stays empty.
    if (parent)
        dashboardButtons = parent->findChildren<QPushButton *>();
    printerInfo = new PrinterInfo();
    // Set up but not started; Start runs it once the printer has left status 9511.
    cleanTimer = new QTimer();
    connect(cleanTimer, &QTimer::timeout, this, &ExtruderClean::timerCleanTick);
}

ExtruderClean::~ExtruderClean()
{
    // The timer has no parent, so Qt's clean-up of children would not free it. It goes before the
    // record that its ticks read.
    delete cleanTimer;
    delete printerInfo;
}

void ExtruderClean::setupForm()
{
    setObjectName(QStringLiteral("ExtruderClean"));
    resize(370, 820);
    setWindowTitle(QStringLiteral("Form"));
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Base, QColor(203, 203, 203));
    p.setColor(QPalette::Inactive, QPalette::Base, QColor(203, 203, 203));
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(233, 87, 62));
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(233, 87, 62));
    setPalette(p);
    // Created first, so it stays beneath both page stacks.
    lbl_Back = wizardLabel(this, "lbl_Back", QRect(0, 0, 370, 820), 12);
    lbl_Back->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 370, 440);
    auto *heating = new QWidget();
    heating->setObjectName(QStringLiteral("stacked_Heating"));
    lbl_ExtruderClean_Progress = wizardLabel(heating, "lbl_ExtruderClean_Progress", QRect(20, 40, 331, 301), 16);
    lbl_ExtruderClean_Progress->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/img_warning_heating_2x.png")));
    lbl_ExtruderClean_Progress->setScaledContents(true);
    line(heating, "line");
    // The slider is the store for the temperature rather than a control: openFromDashboard hides
    // it and passes its value changes on to the ring. Its range also becomes the ring's, and
    // QSlider clamps to it, so a reading of 250 is shown as 240.
    Slider = new QSlider(Qt::Horizontal, heating);
    Slider->setObjectName(QStringLiteral("Slider"));
    Slider->setGeometry(80, 350, 222, 29);
    Slider->setRange(0, 240);
    Slider->setTickPosition(QSlider::TicksBothSides);
    Slider->setTickInterval(25);
    RoundBar = FilamentWizardLook::ring(heating, 90, 60, 209, 189, true);
    lbl_ExtruderClean_Unit = wizardLabel(RoundBar, "lbl_ExtruderClean_Unit", QRect(130, 110, 41, 31), 16, true);
    lbl_ExtruderClean_Unit->setStyleSheet(QStringLiteral("background-color:transparent;"));
    lbl_ExtruderClean_Unit->setText(QStringLiteral("\u00b0C"));
    lbl_ExtruderClean_Alert = wizardLabel(heating, "lbl_ExtruderClean_Alert", QRect(90, 285, 251, 53), 12, true);
    lbl_ExtruderClean_Alert->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    lbl_ExtruderClean_Alert->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_ExtruderClean_Alert->setWordWrap(true);
    stackedWidget->addWidget(heating);

    auto *finish = new QWidget();
    finish->setObjectName(QStringLiteral("stacked_Finish"));
    line(finish, "line_2");
    wizardLabel(finish, "label", QRect(20, 30, 331, 261), 12)
        ->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);\nborder-color: rgb(0, 0, 0);\nborder: 1px solid grey;"));
    lbl_FilamentLoad__FinishGuideImage = wizardLabel(finish, "lbl_FilamentLoad__FinishGuideImage", QRect(35, 40, 291, 241), 12);
    lbl_FilamentLoad__FinishGuideImage->setStyleSheet(QStringLiteral("background-color:transparent;"));
    lbl_FilamentLoad__FinishGuideImage->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/Clean NozzleGuide.png")));
    lbl_FilamentLoad__FinishGuideImage->setScaledContents(true);
    lbl_ExtruderClean_Guide_2 = wizardLabel(finish, "lbl_ExtruderClean_Guide_2", QRect(20, 290, 51, 101), 12);
    lbl_ExtruderClean_Guide_2->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);\nbackground-color:rgb(134,134,134);"));
    lbl_ExtruderClean_Guide_2->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/ic_cali-notice.png")));
    lbl_ExtruderClean_Guide_2->setAlignment(Qt::AlignCenter);
    lbl_ExtruderClean_Guide = wizardLabel(finish, "lbl_ExtruderClean_Guide", QRect(65, 290, 286, 101), 11);
    lbl_ExtruderClean_Guide->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);\nbackground-color:rgb(134,134,134);"));
    lbl_ExtruderClean_Guide->setTextFormat(Qt::PlainText);
    lbl_ExtruderClean_Guide->setAlignment(Qt::AlignVCenter | Qt::AlignJustify);
    lbl_ExtruderClean_Guide->setWordWrap(true);
    lbl_ExtruderClean_Guide->setMargin(4);
    lbl_CoolDownAfter = wizardLabel(finish, "lbl_CoolDownAfter", QRect(120, 269, 181, 20), 12);
    lbl_CoolDownAfter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_CoolDownAfterValue = wizardLabel(finish, "lbl_CoolDownAfterValue", QRect(295, 270, 51, 20), 12, true);
    lbl_CoolDownAfterValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_CoolDownAfterValue->setText(QStringLiteral("03:49"));
    stackedWidget->addWidget(finish);

    // Page 0 holds the buttons and page 1 is empty, so switching to index 1 takes all the buttons
    // away at once.
    stackedWidget_Button = new QStackedWidget(this);
    stackedWidget_Button->setObjectName(QStringLiteral("stackedWidget_Button"));
    stackedWidget_Button->setGeometry(0, 420, 360, 200);
    auto *show = new QWidget();
    show->setObjectName(QStringLiteral("wig_ButtonShow"));
    btn_ExtruderClean_Cancel = wizardButton(show, "btn_ExtruderClean_Cancel", 30, true);
    btn_ExtruderClean_Finish = wizardButton(show, "btn_ExtruderClean_Finish", 260, false);
    // Start lies exactly over Finish, at x 260 in both cases, and is on top because it is created
    // later. Finish comes into view once Start is hidden.
    btn_ExtruderClean_Start = wizardButton(show, "btn_ExtruderClean_Start", 260, false);
    btn_ExtruderClean_Retry = wizardButton(show, "btn_ExtruderClean_Retry", 145, false);
    stackedWidget_Button->addWidget(show);
    auto *hide = new QWidget();
    hide->setObjectName(QStringLiteral("wig_ButtonHide"));
    stackedWidget_Button->addWidget(hide);
    stackedWidget->setCurrentIndex(0);
    stackedWidget_Button->setCurrentIndex(0);
}

void ExtruderClean::showAlert(const char *source)
{
    // The untranslated text is remembered so that retranslate can show the same message in a new
    // language. Just the pointer is kept, so the source must outlive the panel, as a string
    // literal does.
    alertSource = source;
    lbl_ExtruderClean_Alert->setText(tr(source));
}

void ExtruderClean::retranslate()
{
    // Keeps the current message through a language change; the heating warning is used while none
    // has been set.
    showAlert(alertSource ? alertSource : kHeatingWarning);
    lbl_ExtruderClean_Guide->setText(
        tr("Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to "
           "safety concern, nozzle will start cooling down after 5 minutes."));
    lbl_CoolDownAfter->setText(tr("Time remaining :"));
    btn_ExtruderClean_Cancel->setText(tr("CANCEL"));
    btn_ExtruderClean_Finish->setText(tr("FINISH"));
    btn_ExtruderClean_Start->setText(tr("START"));
    btn_ExtruderClean_Retry->setText(tr("RETRY"));
}

void ExtruderClean::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    lbl_CoolDownAfter->setFont(calibri(12, false));
    lbl_CoolDownAfterValue->setFont(calibri(12, false));
    const int dpi = voz::screenLogicalDpiX();
    // Above 96 dpi the two countdown labels get smaller type, 11 points up to 132 dpi and 10
    // beyond, and the sizes by language further down are skipped.
    if (dpi > 96) {
        const int points = dpi > 132 ? 10 : 11;
        lbl_CoolDownAfter->setFont(calibri(points, false));
        lbl_CoolDownAfterValue->setFont(calibri(points, false));
        return;
    }
    const QString language = tr("current_language");
    if (language == QLatin1String("Japanese")) {
        lbl_ExtruderClean_Alert->setFont(calibri(10, true));
        lbl_ExtruderClean_Guide->setFont(calibri(11, false));
    } else if (language == QLatin1String("Spanish")) {
        lbl_ExtruderClean_Guide->setFont(calibri(9, false));
    } else {
        lbl_ExtruderClean_Alert->setFont(calibri(12, true));
        lbl_ExtruderClean_Guide->setFont(calibri(11, false));
    }
}

bool ExtruderClean::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    // Sets the panel's own cursor as the mouse enters or leaves a button. A disabled button does
    // not bring the hand, but leaving it still restores the arrow. The event itself goes on to the
    // base class, so the button receives it as usual.
    if (button && dashboardButtons.contains(button)) {
        if (event->type() == QEvent::Enter && button->isEnabled())
            setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::Leave)
            setCursor(Qt::ArrowCursor);
    }
    return QWidget::eventFilter(watched, event);
}

QString ExtruderClean::countdownText(int cleanSeconds)
{
    // Expects 0 to 300. At 71 seconds 229 remain, which is 3 minutes 49 and gives "03:49"; at 295
    // the 5 left give "00:05". The fixed zero before the minutes fits because they never exceed 5
    // in that range.
    const int remaining = kCleaningWindowSeconds - cleanSeconds;
    const int minutes = remaining / 60;
    const int seconds = remaining % 60;
    return (seconds >= 10 ? QStringLiteral("0%1:%2") : QStringLiteral("0%1:0%2")).arg(minutes).arg(seconds);
}

// The heating page with START, CANCEL and FINISH usable and RETRY away.
void ExtruderClean::restoreControls()
{
    stackedWidget->setCurrentIndex(0);
    stackedWidget_Button->setCurrentIndex(0);
    btn_ExtruderClean_Start->show();
    btn_ExtruderClean_Start->setEnabled(true);
    btn_ExtruderClean_Cancel->setEnabled(true);
    btn_ExtruderClean_Finish->setEnabled(true);
    btn_ExtruderClean_Retry->hide();
}

void ExtruderClean::openFromDashboard()
{
    // The last run's state is cleared before the controls come back, so Cancel pressed before
    // Start simply closes the panel and the next countdown begins in full.
    cleaningStarted = false;
    cleanSeconds = 0;
    restoreControls();
    // A time-out message of the last opening gives way to the warning again.
    showAlert(kHeatingWarning);
    for (QPushButton *button : dashboardButtons) {
        // The panel can be opened many times; removing the filter before installing it keeps one
        // per button.
        button->removeEventFilter(this);
        button->installEventFilter(this);
    }
    FilamentWizardLook::prepareRing(RoundBar);
    Slider->hide();
    RoundBar->setRange(Slider->minimum(), Slider->maximum());
    // The connection below passes on changes alone, so the ring is given the current value once by
    // hand.
    RoundBar->setValue(Slider->value());
    // UniqueConnection keeps repeated openings from adding further connections that would each set
    // the ring again.
    connect(Slider, &QSlider::valueChanged, RoundBar, qOverload<int>(&QRoundProgressBar::setValue), Qt::UniqueConnection);
    lbl_CoolDownAfterValue->clear();
}

bool ExtruderClean::slowNetworkModel() const
{
    // The names are compared by their beginning, so anything that follows the family code does not
    // matter.
    return printerInfo->connectionType == 1
           && (printerInfo->printerModelName.startsWith(QLatin1String("ts1MW0C0"))
               || printerInfo->printerModelName.startsWith(QLatin1String("do1VE0D0")));
}

int ExtruderClean::nozzleTemperature() const
{
    // Text that is not a whole number reads as 0, which puts the ring at 0; cancelAndWait then
    // sees no heat to wait for.
    return printerInfo->nozzle1TemperatureText.toInt();
}

// One status poll with the pause the connection needs, then a refresh. The
// start and the tick give the two slow Wi-Fi models longer steps; the wait
// after Cancel or Finish paces every Wi-Fi printer alike.
void ExtruderClean::pollPrinter(int wifiStepMs, int otherStepMs, bool slowerForSlowModels)
{
    startScheduledListener(0);
    int stepMs = otherStepMs;
    // The timer's call with 30 and 0 waits 50 ms for a slow Wi-Fi model, 30 ms for other Wi-Fi
    // printers and not at all otherwise.
    if (printerInfo->connectionType == 1)
        stepMs = slowerForSlowModels && slowNetworkModel() ? 50 : wifiStepMs;
    // When the program closes during the pause the record is not refreshed, so callers check for
    // closing before they trust its values.
    if (stepMs > 0 && voz::pacedWait(stepMs) == voz::WaitEnd::Closing)
        return;
    printerInfo->updatePrinterInfo();
}

void ExtruderClean::on_btn_ExtruderClean_Start_clicked()
{
    // The buttons go away before events are first let in, so that a click handled during the wait
    // cannot send a second request.
    stackedWidget_Button->setCurrentIndex(1);
    cleaningStarted = true;
    btn_ExtruderClean_Cancel->setEnabled(false);
    btn_ExtruderClean_Finish->setEnabled(false);
    btn_ExtruderClean_Start->setEnabled(false);
    btn_ExtruderClean_Start->hide();
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    cleanNozzle_start_Mini();
    const voz::WaitBound bound(kPrinterWaitBoundMs);
    // At least one poll is made, because the record may still hold the status from before the
    // request. The loop ends when the status leaves 9511 or the connection is lost.
    do {
        pollPrinter(20, 20);
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        // Time alone does not end the wait: the status is tested again, so an answer brought by
        // the last poll still counts and the timer starts.
        if (bound.expired() && printerInfo->isConnected && printerInfo->printerStatus.toInt() == 9511) {
            cleaningStarted = false;
            showTimedOut();
            return;
        }
    } while (printerInfo->isConnected && printerInfo->printerStatus.toInt() == 9511);
    // Also reached when the connection was lost; the next tick that polls then closes the panel.
    cleanTimer->start(voz::scaledMs(1000));
}

void ExtruderClean::closeReady()
{
    // Stopping the timer comes first, so no further tick works on a closed panel. The controls are
    // restored while the panel is hidden, ready for the next opening.
    cleanTimer->stop();
    hide();
    restoreControls();
    cleaningStarted = false;
}

void ExtruderClean::timerCleanTick()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    // The printer is asked on ticks 0, 3, 6 and so on; the ticks between go by the last record, so
    // the countdown moves each second without a poll each second.
    if (tickCount % 3 == 0) {
        pollPrinter(30, 0);
        // Checked again because the program may have begun to close during the poll, which would
        // leave the record old.
        if (voz::programClosing())
            return;
        Slider->setValue(nozzleTemperature());
        const int polled = printerInfo->printerStatus.toInt();
        if (!printerInfo->isConnected) {
            // The ring keeps its last value here, while the branch below sets it to 0 before
            // closing.
            closeReady();
        } else if (polled == 9511 || polled == 10) {
            Slider->setValue(0);
            // Statuses 9511 and 10 are the same two that waitUntilReady takes as ready, so the run
            // has ended at the printer.
            closeReady();
        } else if (polled == 9536 && printerInfo->printerSubStatus == QLatin1String("52") && !stopping) {
            // The guide page and the buttons come back together, now with Retry. While stopping is
            // set this is passed over, as Cancel or Finish is still waiting and has put the
            // buttons away.
            stackedWidget_Button->setCurrentIndex(0);
            btn_ExtruderClean_Cancel->show();
            btn_ExtruderClean_Retry->show();
            btn_ExtruderClean_Cancel->setEnabled(true);
            btn_ExtruderClean_Finish->setEnabled(true);
            btn_ExtruderClean_Retry->setEnabled(true);
            stackedWidget->setCurrentIndex(1);
        }
    }
    // Worked out afresh on each tick, outside the polling branch, so that the ticks without a poll
    // are counted as well.
    const bool inWindow = printerInfo->isConnected && printerInfo->printerStatus.toInt() == 9536
                          && printerInfo->printerSubStatus == QLatin1String("52") && !stopping;
    if (inWindow) {
        ++cleanSeconds;
        // Tick 300 still shows "00:00" through countdownText; tick 301 passes the limit and closes
        // the panel.
        if (cleanSeconds > kCleaningWindowSeconds) {
            Slider->setValue(0);
            lbl_CoolDownAfterValue->setText(QStringLiteral("00:00"));
            closeReady();
        } else {
            lbl_CoolDownAfterValue->setText(countdownText(cleanSeconds));
        }
    } else {
        lbl_CoolDownAfterValue->setText(QStringLiteral("00:00"));
    }
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    // Counted at the very end, so a tick that returns early because of closing does not move the
    // polling rhythm.
    ++tickCount;
}

bool ExtruderClean::waitUntilReady()
{
    // Gives a Wi-Fi printer a short pause after the cancel before the first poll.
    if (printerInfo->connectionType == 1 && voz::pacedWait(20) == voz::WaitEnd::Closing)
        return false;
    const voz::WaitBound bound(kPrinterWaitBoundMs);
    // True means ready, or that the connection was lost, since no answer can come then. False
    // means that the bound ran out or that the program is closing. The ring follows the falling
    // temperature meanwhile.
    do {
        pollPrinter(30, 10, false);
        if (voz::programClosing())
            return false;
        Slider->setValue(nozzleTemperature());
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return false;
        if (bound.expired())
            return false;
    } while (printerInfo->isConnected && printerInfo->printerStatus.toInt() != 9511
             && printerInfo->printerStatus.toInt() != 10);
    return true;
}

// The printer never became ready: the controls come back with a message.
void ExtruderClean::showTimedOut()
{
    // The timer stops before stopping is cleared, so no tick can bring the guide page back. The
    // message goes on the heating page, which restoreControls brings to the front.
    cleanTimer->stop();
    stopping = false;
    restoreControls();
    showAlert(kNotConfirmed);
}

// Sends the cancel; a hot nozzle is followed until the printer is ready.
// False when the printer never became ready (the controls are back then).
bool ExtruderClean::cancelAndWait(bool *waited)
{
    // Closing gives false as well, before the cancel is sent.
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return false;
    cleanNozzle_cancel_Mini();
    *waited = RoundBar->value() != 0;
    // A ring at 0 means no heat was read, so the wait is skipped and the handlers can hide the
    // panel at once.
    if (*waited && !waitUntilReady()) {
        showTimedOut();
        return false;
    }
    // The timer has run on through the wait and stops here. With tickCount back at 0, the first
    // tick of the next run polls the printer.
    cleanTimer->stop();
    tickCount = 0;
    cleanSeconds = 0;
    stopping = false;
    return true;
}

void ExtruderClean::on_btn_ExtruderClean_Cancel_clicked()
{
    // Before Start has been pressed there is nothing to cancel, so the panel merely closes.
    if (cleaningStarted) {
        stackedWidget_Button->setCurrentIndex(1);
        btn_ExtruderClean_Cancel->setEnabled(false);
        btn_ExtruderClean_Finish->setEnabled(false);
        cleaningStarted = false;
        // Set before the wait because cleanTimer still ticks during it; without the flag a tick
        // could bring back the guide page with its buttons and go on counting.
        stopping = true;
        bool waited = false;
        if (!cancelAndWait(&waited))
            return;
        if (waited) {
            if (voz::flushEvents() == voz::WaitEnd::Closing)
                return;
            // The last temperature stays in view during the pause; the slider then takes the ring
            // to 0.
            voz::scaledSleep(1000);
            Slider->setValue(0);
        }
    }
    hide();
    // Leaves the buttons usable for the next opening, whichever path led here.
    btn_ExtruderClean_Cancel->setEnabled(true);
    btn_ExtruderClean_Finish->setEnabled(true);
    btn_ExtruderClean_Start->setEnabled(true);
    btn_ExtruderClean_Start->show();
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}

void ExtruderClean::on_btn_ExtruderClean_Finish_clicked()
{
    stackedWidget_Button->setCurrentIndex(1);
    cleaningStarted = false;
    // The same flag and wait as in Cancel, but with no test of cleaningStarted, so Finish sends
    // the cancel in any case.
    stopping = true;
    bool waited = false;
    if (!cancelAndWait(&waited))
        return;
    if (waited) {
        // The guide page gives way to the heating page, so the ring can be seen dropping to 0
        // before the panel hides.
        stackedWidget->setCurrentIndex(0);
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        voz::scaledSleep(1000);
        Slider->setValue(0);
    }
    // The empty button page is left in front; openFromDashboard brings the buttons back through
    // restoreControls.
    hide();
}

void ExtruderClean::on_btn_ExtruderClean_Retry_clicked()
{
    // Stopped first, because Start does its own polling and then starts the timer again; ticks
    // running on would poll in the middle of that.
    cleanTimer->stop();
    // A retry gets the full five minutes again.
    cleanSeconds = 0;
    btn_ExtruderClean_Retry->hide();
    stackedWidget->setCurrentIndex(0);
    stackedWidget_Button->setCurrentIndex(1);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    // The printer must give up the current run before a new request. The pause after it gives it
    // time to do so, and Start then follows directly, without a click.
    cleanNozzle_cancel_Mini();
    voz::scaledSleep(1000);
    on_btn_ExtruderClean_Start_clicked();
}
