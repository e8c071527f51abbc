// The dashboard as a container and a poller: its form, its pages, the 5 s
// poll and the services the main window uses.

#include "printer/VidIdodUzeziR.h"

#include "app/CalibriFont.h"
#include "app/ScreenDensity.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "printer/DashboardComplete.h"
#include "printer/DashboardError.h"
#include "printer/ExtruderClean.h"
#include "printer/ExtruderInfo.h"
#include "printer/FilamentInfo.h"
#include "printer/FilamentLoad.h"
#include "printer/FilamentUnload.h"
#include "printer/FirmwareUpgrade.h"
#include "printer/ListenThread_db.h"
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

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

// Builds the form, draws the first state, registers the pages without making them and connects the
// poll timer. Polling itself begins with startPolling().
VidIdodUzeziR::VidIdodUzeziR(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VidIdodUzeziR)
{
    ui->setupUi(this);

    for (QWidget *w : {static_cast<QWidget *>(ui->stkW_SubMenu), static_cast<QWidget *>(ui->lbl_Filament_Color),
                       static_cast<QWidget *>(ui->page_PrintControl), static_cast<QWidget *>(ui->btn_Complete),
                       static_cast<QWidget *>(ui->lbl_PrintBed_2), static_cast<QWidget *>(ui->btn_PrintBed_2),
                       static_cast<QWidget *>(ui->lbl_PrintBed_Unit_2), static_cast<QWidget *>(ui->lbl_PrintBed_Value_2),
                       static_cast<QWidget *>(ui->lbl_EstimatedTimeLeft)})
        w->hide();
    ui->lbl_TimeLeft->setText(QString());
    ui->lbl_TimeCaculate->setText(QString());
    ui->TopStackedWidget->hide();
    ui->TopStackedWidget->setCurrentIndex(0);

    // The buttons around the dashboard get the hover cursor too.
    QObject *scope = parent ? static_cast<QObject *>(parent) : this;
    // A snapshot taken once: the form's own buttons are in it because setupUi has run, while
    // buttons of pages made later are not.
    hoverButtons = scope->findChildren<QPushButton *>();

    for (QWidget *w : {static_cast<QWidget *>(ui->btn_ErrorDetailBack), static_cast<QWidget *>(ui->btn_ErrorDetail_Right),
                       static_cast<QWidget *>(ui->btn_ErrorDetail_Left), static_cast<QWidget *>(ui->lbl_ErrorDetail_Left),
                       static_cast<QWidget *>(ui->lbl_ErrorDetail_Right), static_cast<QWidget *>(ui->lbl_3rdparty)})
        w->hide();
    ui->widget->setMinimumHeight(130);
    for (QPushButton *button : qAsConst(hoverButtons))
        button->installEventFilter(this);

    printerInfo = new PrinterInfo();
    // The first display: a connected printer is drawn and the result decides whether the menus may
    // be used; without a connection they may not.
    if (printerInfo->isConnected) {
        showConnectionState(refreshDashboard());
    } else {
        qDebug() << Q_FUNC_INFO << __LINE__ << "Connect fail.";
        showConnectionState(false);
    }

    // The translation of this key is the language's name, such as Portuguese, which
    // adjustFontsToScreen compares against.
    currentLanguage = tr("current_language");
    pollTimer = new QTimer();
    preparePages();
    // The job-completed button and the title area keep the complete panel
    // and the title's height in step with the button.
    ui->btn_Complete->installEventFilter(this);
    ui->widget->installEventFilter(this);

    // Comes after the first refresh, so these start hidden whatever that refresh showed.
    for (QWidget *w : {static_cast<QWidget *>(ui->lbl_Notice), static_cast<QWidget *>(ui->lbl_Notice_Dual),
                       static_cast<QWidget *>(ui->lbl_Notice_2), static_cast<QWidget *>(ui->btn_Close),
                       static_cast<QWidget *>(ui->btn_WifiBox_Image), static_cast<QWidget *>(ui->lbl_WifiBox_Image),
                       static_cast<QWidget *>(ui->lbl_WifiBox_no_printer),
                       static_cast<QWidget *>(ui->btn_TroubleshootOffline_2), static_cast<QWidget *>(ui->btn_Pause),
                       static_cast<QWidget *>(ui->btn_Cancel), static_cast<QWidget *>(ui->btn_Resume)})
        w->hide();
    ui->btn_WifiBox_Image->setEnabled(false);

    connect(pollTimer, &QTimer::timeout, this, &VidIdodUzeziR::timerMenuTick);
    // The short set-up menu's items share the slots of their twins.
    connect(ui->btn_WirelessSetup_Info_Image_2, &QPushButton::clicked, this,
            &VidIdodUzeziR::on_btn_WirelessSetup_Info_Image_clicked);
    connect(ui->btn_SetUp_Info_Image_2, &QPushButton::clicked, this, &VidIdodUzeziR::on_btn_SetUp_Info_Image_clicked);
    connect(ui->btn_FwUpgrade_Image_2, &QPushButton::clicked, this, &VidIdodUzeziR::on_btn_FwUpgrade_Image_clicked);
    connect(ui->btn_SubMenu_Close_5, &QPushButton::clicked, this, &VidIdodUzeziR::on_btn_SubMenu_Close_4_clicked);

    ui->stackedWidget_SingleDual->setCurrentIndex(0);
    adjustFontsToScreen();
}

VidIdodUzeziR::~VidIdodUzeziR()
{
    // The timer goes first so that no further tick can start a pass. The worker is then waited
    // for, because deleting a running QThread aborts the program.
    delete pollTimer;
    if (pollWorker) {
        pollWorker->wait();
        delete pollWorker;
    }
    delete printerInfo;
    delete ui;
}

// Registers a page without making it. The maker, run on first need, creates the page as a child of
// the dashboard, fits it and then connects its signals through wire, if one was given. The page
// must be a member that outlives pagePlaces' use of it, since the entries hold a reference.
template <class Page>
void VidIdodUzeziR::preparePage(LazyChild<Page> &page, std::function<void(Page *)> wire)
{
    // The index this page is about to get: the first page registered has place 0, the next 1.
    // Taken before the push_back below, and fixed in the maker so that a late page knows its
    // neighbours.
    const std::size_t place = pagePlaces.size();
    page.setMaker([this, place, wire = std::move(wire)] {
        auto *made = new Page(this);
        fitLatePage(made, place);
        if (wire)
            wire(made);
        return made;
    });
    // The first function reports the page or null without making it; the second makes it if
    // needed.
    pagePlaces.push_back({[&page]() -> QWidget * { return page.existing(); },
                          [&page]() -> QWidget * { return page.get(); }});
}

// The order of these calls is the stacking order, from extruderClean at place 0 up to
// printerMonitor at 16. Moving a call changes which page covers which, and also the order in which
// makeNextPage makes them.
void VidIdodUzeziR::preparePages()
{
    preparePage(extruderClean);
    preparePage(extruderInfo);
    preparePage(filamentLoad);
    preparePage(filamentUnload);
    preparePage(filamentInfo);
    preparePage(setupJog);
    preparePage(setupInfo);
    preparePage(setupOthers);
    preparePage(setupZOffset);
    preparePage(setupCalibrate);
    preparePage(dashboardComplete);
    // The page type is spelled out because the compiler cannot deduce it through the std::function
    // parameter from a lambda.
    preparePage<WirelessSetup>(wirelessSetup, [this](WirelessSetup *page) {
        connect(page, &WirelessSetup::callbackIP, this, &VidIdodUzeziR::SelectPrinterbyIP2);
        connect(page, &WirelessSetup::switchToApMode1, this, &VidIdodUzeziR::ChangeToOffline);
    });
    preparePage<WirelessSetting>(wirelessSetting, [this](WirelessSetting *page) {
        connect(page, &WirelessSetting::callbackIP, this, &VidIdodUzeziR::SelectPrinterbyIP2);
    });
    preparePage(dashboardError);
    preparePage<FirmwareUpgrade>(firmwareUpgrade, [this](FirmwareUpgrade *page) {
        connect(page, &FirmwareUpgrade::leaveFWUpgrade, this, &VidIdodUzeziR::leftFWUpgrade);
    });
    preparePage<PrintQueue>(printQueue, [this](PrintQueue *page) {
        connect(page, &PrintQueue::leavePrintQueue, this, &VidIdodUzeziR::showPrinterList);
    });
    preparePage<PrinterMonitor>(printerMonitor, [this](PrinterMonitor *page) {
        connect(page, &PrinterMonitor::leavePrinterMonitor, this, &VidIdodUzeziR::showPrinterList);
    });
}

void VidIdodUzeziR::fitLateWidgets()
{
    voz::shrinkLateWidgetFonts(this);
    // The language was installed before the dashboard existed: it and its
    // pages take their language fonts, and the job-completed button its
    // place, from the change they missed (a widget passes it to its children).
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent delivers at once, so an event on the stack is enough.
    QCoreApplication::sendEvent(this, &languageChange);
    // From here on each page made fits itself in fitLatePage; the pages made earlier were reached
    // through the dashboard just now.
    lateWidgetsFitted = true;
}

// Brings a newly made page to the state of its siblings: fonts and language if the dashboard has
// had its own fitting, then hidden, then put in its place in the stack.
void VidIdodUzeziR::fitLatePage(QWidget *page, std::size_t place)
{
    if (lateWidgetsFitted) {
        voz::shrinkLateWidgetFonts(page);
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &languageChange);
    }
    // Qt shows a child together with its parent unless it was hidden explicitly, and anyPageShown
    // reads the same state.
    page->hide();
    // Pages opened over one another stack as they did when all were made
    // in this order.
    for (std::size_t above = place + 1; above < pagePlaces.size(); ++above)
        if (QWidget *next = pagePlaces[above].made()) {
            page->stackUnder(next);
            break;
        }
}

// Makes at most one page for each call, so the caller can spread the work over idle moments. The
// call that makes the last page still returns true; the one after it returns false.
bool VidIdodUzeziR::makeNextPage()
{
    for (const PagePlace &page : pagePlaces)
        if (!page.made()) {
            page.make();
            return true;
        }
    return false;
}

QList<QWidget *> VidIdodUzeziR::madePages() const
{
    QList<QWidget *> pages;
    for (const PagePlace &page : pagePlaces)
        if (QWidget *made = page.made())
            pages << made;
    return pages;
}

bool VidIdodUzeziR::anyPageShown(std::initializer_list<QWidget *> pages) const
{
    // Null entries stand for pages not made yet and count as closed. isHidden() tells the page's
    // own state, so an open page counts even while the dashboard around it is not visible.
    for (const QWidget *page : pages)
        if (page && !page->isHidden())
            return true;
    return false;
}

// Labels shrink on dense screens until the printer label or a filament type
// label is met; those take fixed sizes.
void VidIdodUzeziR::adjustFontsToScreen()
{
    const int dpi = voz::screenLogicalDpiX();
    // Up to 96 dpi the form's fonts stay, but for four buttons that get smaller ones in
    // Portuguese.
    if (dpi <= 96) {
        if (tr("current_language") == QLatin1String("Portuguese")) {
            ui->btn_SetUp_Image->setFont(calibri(12, false));
            ui->btn_SetUp_Image_Dual->setFont(calibri(12, false));
            ui->btn_TroubleshootOffline->setFont(calibri(10, true));
            ui->btn_TroubleshootOffline_2->setFont(calibri(10, true));
        }
        return;
    }
    // Two steps: at 120 dpi the printer labels get size 10 or the filament types 12, and other
    // labels are reduced by 1; at 144 dpi it is 12 or 14, and 2.
    const bool high = dpi > 132;
    for (QLabel *label : findChildren<QLabel *>()) {
        const QString name = label->objectName();
        if (name == QLatin1String("lbl_Printer")) {
            for (QLabel *l : {ui->lbl_Printer, ui->lbl_WifiBox_no_printer})
                l->setFont(calibri(high ? 12 : 10, false));
            // Ends the whole pass: labels later in findChildren order keep their fonts, so the
            // order of the form's children matters.
            return;
        }
        if (name == QLatin1String("lbl_Filament1_Type") || name == QLatin1String("lbl_Filament2_Type")
            || name == QLatin1String("lbl_Filament_Type")) {
            for (QLabel *l : {ui->lbl_Filament1_Type, ui->lbl_Filament2_Type, ui->lbl_Filament_Type})
                l->setFont(calibri(high ? 14 : 12, false));
            return;
        }
        label->setFont(voz::reducedFont(label->font(), high ? 2 : 1));
    }
}

void VidIdodUzeziR::startPolling()
{
    // The first tick comes one interval after this call, not at once. Starting again while active
    // restarts the interval, and a changed pollIntervalMs takes effect here.
    pollTimer->start(pollIntervalMs);
}

void VidIdodUzeziR::stopPolling()
{
    pollTimer->stop();
}

bool VidIdodUzeziR::isPolling() const
{
    return pollTimer->isActive();
}

void VidIdodUzeziR::setMainWindowGeometry(int width, int height, float x, float y)
{
    mainWindowWidth = width;
    mainWindowHeight = height;
    mainWindowX = x;
    mainWindowY = y;
}

void VidIdodUzeziR::hideAllPages()
{
    // The print queue and the monitor leave by their own BACK.
    for (QWidget *page : madePages())
        if (page != printQueue.existing() && page != printerMonitor.existing())
            page->hide();
}

int VidIdodUzeziR::currentLayer() const
{
    return printerInfo->currentLayer;
}

int VidIdodUzeziR::printerStatusCode() const
{
    // A status text that is not a number reads as 0.
    return printerInfo->printerStatus.toInt();
}

double VidIdodUzeziR::totalFilament() const
{
    return double(printerInfo->totalFilaments);
}

int VidIdodUzeziR::totalLayers() const
{
    return printerInfo->totalLayers;
}

bool VidIdodUzeziR::isWirelessSettingShown() const
{
    return anyPageShown({wirelessSetting.existing()});
}

// One poll pass: a worker talks to the printer while the GUI thread waits, then printerInfo is
// updated and drawn. Events are still handled during that wait, so a second tick, a closing window
// or a changed refreshEnabled can arrive in the middle of a pass.
void VidIdodUzeziR::timerMenuTick()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    // Not while a page of the printer is open, but for the complete and
    // error panels and a firmware upgrade that has ended.
    if (anyPageShown({extruderClean.existing(), extruderInfo.existing(), filamentLoad.existing(),
                      filamentUnload.existing(), filamentInfo.existing(), setupJog.existing(), setupInfo.existing(),
                      setupOthers.existing(), setupZOffset.existing(), setupCalibrate.existing(),
                      wirelessSetup.existing(), wirelessSetting.existing(), printQueue.existing(),
                      printerMonitor.existing()}))
        return;
    // The shown check comes first, so firmwareUpgrade is not reached through before it has been
    // made.
    if (anyPageShown({firmwareUpgrade.existing()}) && firmwareUpgrade->upgradeState() != 2)
        return;
    // A tick delivered while the last pass still runs (inside its wait) is skipped.
    if (pollWorker && pollWorker->isRunning())
        return;

    // The last worker is kept until the next pass and deleted here; the check above has made sure
    // that it is not running. On the first pass the pointer is null and delete does nothing.
    delete pollWorker;
    pollWorker = new ListenThread_db();
    // Set before start(), so that the run finds it in place.
    pollWorker->modelCode = currentModelCode();
    pollWorker->start(QThread::InheritPriority);
    // When the program closes during the wait, the worker is joined and the pass ends without
    // touching the display.
    if (voz::waitForThread(pollWorker) == voz::WaitEnd::Closing) {
        voz::joinWorkerAfterClose(*pollWorker);
        return;
    }
    pollWorker->wait();

    // Tested after the wait, so a main window that clears it during the pass also holds back the
    // redraw.
    if (!refreshEnabled)
        return;
    // The order counts: the display is drawn from printerInfo, so it must be updated first.
    printerInfo->updatePrinterInfo();
    showConnectionState(refreshDashboard());
    noteConfirmedPrint();
}

// Watches without consuming: whatever it reacts to still goes on to the base class and the widget.
bool VidIdodUzeziR::eventFilter(QObject *watched, QEvent *event)
{
    // The ToParent events come when the button itself is shown or hidden, even while the dashboard
    // is not visible, so the title's height follows in that case too.
    if (watched == ui->btn_Complete
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent
            || event->type() == QEvent::Move || event->type() == QEvent::Resize))
        fitTitleToCompleteButton();
    else if (watched == ui->widget && event->type() == QEvent::Resize && dashboardComplete)
        placeCompletePanel();
    auto *button = qobject_cast<QPushButton *>(watched);
    if (button && hoverButtons.contains(button)) {
        // The cursor is set on the dashboard, and children without a cursor of their own take it
        // over. Disabled buttons and the two named here leave it as it is, while leaving a listed
        // button restores the arrow.
        if (event->type() == QEvent::Enter && button->isEnabled()
            && button->objectName() != QLatin1String("btn_PrintBed")
            && button->objectName() != QLatin1String("btn_Chamber"))
            setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::Leave)
            setCursor(Qt::ArrowCursor);
    }
    return QWidget::eventFilter(watched, event);
}

// This and the next three slots pass a page's signal on as one of the dashboard's own, so a
// listener need not know pages that may not be made yet.
void VidIdodUzeziR::SelectPrinterbyIP2(QString ip)
{
    emit SelectPrinterbyIP(ip);
}

void VidIdodUzeziR::ChangeToOffline(QString printer)
{
    emit switchToApMode(printer);
}

void VidIdodUzeziR::leftFWUpgrade()
{
    emit leaveFWUpgrade();
}

// Reached when the print queue or the monitor is left; it changes nothing here and leaves the
// hiding to whoever receives the signal.
void VidIdodUzeziR::showPrinterList()
{
    emit dashboardfuncHide();
}
