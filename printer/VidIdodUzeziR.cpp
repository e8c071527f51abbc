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

#include <QDebug>
#include <QTimer>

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
    hoverButtons = scope->findChildren<QPushButton *>();

    for (QWidget *w : {static_cast<QWidget *>(ui->btn_ErrorDetailBack), static_cast<QWidget *>(ui->btn_ErrorDetail_Right),
                       static_cast<QWidget *>(ui->btn_ErrorDetail_Left), static_cast<QWidget *>(ui->lbl_ErrorDetail_Left),
                       static_cast<QWidget *>(ui->lbl_ErrorDetail_Right), static_cast<QWidget *>(ui->lbl_3rdparty)})
        w->hide();
    ui->widget->setMinimumHeight(130);
    for (QPushButton *button : qAsConst(hoverButtons))
        button->installEventFilter(this);

    printerInfo = new PrinterInfo();
    if (printerInfo->isConnected) {
        showConnectionState(refreshDashboard());
    } else {
        qDebug() << Q_FUNC_INFO << __LINE__ << "Connect fail.";
        showConnectionState(false);
    }

    currentLanguage = tr("current_language");
    pollTimer = new QTimer();
    createPages();
    // The job-completed button and the title area keep the complete panel
    // and the title's height in step with the button.
    ui->btn_Complete->installEventFilter(this);
    ui->widget->installEventFilter(this);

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
    connect(firmwareUpgrade, &FirmwareUpgrade::leaveFWUpgrade, this, &VidIdodUzeziR::leftFWUpgrade);
    connect(wirelessSetup, &WirelessSetup::switchToApMode1, this, &VidIdodUzeziR::ChangeToOffline);
    connect(printQueue, &PrintQueue::leavePrintQueue, this, &VidIdodUzeziR::showPrinterList);
    connect(printerMonitor, &PrinterMonitor::leavePrinterMonitor, this, &VidIdodUzeziR::showPrinterList);

    ui->stackedWidget_SingleDual->setCurrentIndex(0);
    adjustFontsToScreen();
}

VidIdodUzeziR::~VidIdodUzeziR()
{
    delete pollTimer;
    if (pollWorker) {
        pollWorker->wait();
        delete pollWorker;
    }
    delete printerInfo;
    delete ui;
}

void VidIdodUzeziR::createPages()
{
    extruderClean = new ExtruderClean(this);
    extruderInfo = new ExtruderInfo(this);
    filamentLoad = new FilamentLoad(this);
    filamentUnload = new FilamentUnload(this);
    filamentInfo = new FilamentInfo(this);
    setupJog = new SetupJog(this);
    setupInfo = new SetupInfo(this);
    setupOthers = new SetupOthers(this);
    setupZOffset = new SetupZOffset(this);
    setupCalibrate = new SetupCalibrate(this);
    dashboardComplete = new DashboardComplete(this);
    wirelessSetup = new WirelessSetup(this);
    wirelessSetting = new WirelessSetting(this);
    connect(wirelessSetting, &WirelessSetting::callbackIP, this, &VidIdodUzeziR::SelectPrinterbyIP2);
    connect(wirelessSetup, &WirelessSetup::callbackIP, this, &VidIdodUzeziR::SelectPrinterbyIP2);
    dashboardError = new DashboardError(this);
    firmwareUpgrade = new FirmwareUpgrade(this);
    printQueue = new PrintQueue(this);
    printerMonitor = new PrinterMonitor(this);
    for (QWidget *page : {static_cast<QWidget *>(extruderClean), static_cast<QWidget *>(extruderInfo),
                          static_cast<QWidget *>(filamentLoad), static_cast<QWidget *>(filamentUnload),
                          static_cast<QWidget *>(filamentInfo), static_cast<QWidget *>(setupJog),
                          static_cast<QWidget *>(setupInfo), static_cast<QWidget *>(setupOthers),
                          static_cast<QWidget *>(setupZOffset), static_cast<QWidget *>(setupCalibrate),
                          static_cast<QWidget *>(dashboardComplete), static_cast<QWidget *>(wirelessSetup),
                          static_cast<QWidget *>(wirelessSetting), static_cast<QWidget *>(dashboardError),
                          static_cast<QWidget *>(firmwareUpgrade), static_cast<QWidget *>(printQueue),
                          static_cast<QWidget *>(printerMonitor)})
        page->hide();
}

// Labels shrink on dense screens until the printer label or a filament type
// label is met; those take fixed sizes.
void VidIdodUzeziR::adjustFontsToScreen()
{
    const int dpi = voz::screenLogicalDpiX();
    if (dpi <= 96) {
        if (tr("current_language") == QLatin1String("Portuguese")) {
            ui->btn_SetUp_Image->setFont(calibri(12, false));
            ui->btn_SetUp_Image_Dual->setFont(calibri(12, false));
            ui->btn_TroubleshootOffline->setFont(calibri(10, true));
            ui->btn_TroubleshootOffline_2->setFont(calibri(10, true));
        }
        return;
    }
    const bool high = dpi > 132;
    for (QLabel *label : findChildren<QLabel *>()) {
        const QString name = label->objectName();
        if (name == QLatin1String("lbl_Printer")) {
            for (QLabel *l : {ui->lbl_Printer, ui->lbl_WifiBox_no_printer})
                l->setFont(calibri(high ? 12 : 10, false));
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
    for (QWidget *page : {static_cast<QWidget *>(extruderClean), static_cast<QWidget *>(extruderInfo),
                          static_cast<QWidget *>(filamentLoad), static_cast<QWidget *>(filamentUnload),
                          static_cast<QWidget *>(filamentInfo), static_cast<QWidget *>(setupJog),
                          static_cast<QWidget *>(setupInfo), static_cast<QWidget *>(setupOthers),
                          static_cast<QWidget *>(setupZOffset), static_cast<QWidget *>(setupCalibrate),
                          static_cast<QWidget *>(wirelessSetting), static_cast<QWidget *>(wirelessSetup),
                          static_cast<QWidget *>(dashboardError), static_cast<QWidget *>(dashboardComplete),
                          static_cast<QWidget *>(firmwareUpgrade)})
        page->hide();
}

int VidIdodUzeziR::currentLayer() const
{
    return printerInfo->currentLayer;
}

int VidIdodUzeziR::printerStatusCode() const
{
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
    return wirelessSetting && !wirelessSetting->isHidden();
}

void VidIdodUzeziR::timerMenuTick()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    for (QWidget *page : {static_cast<QWidget *>(extruderClean), static_cast<QWidget *>(extruderInfo),
                          static_cast<QWidget *>(filamentLoad), static_cast<QWidget *>(filamentUnload),
                          static_cast<QWidget *>(filamentInfo), static_cast<QWidget *>(setupJog),
                          static_cast<QWidget *>(setupInfo), static_cast<QWidget *>(setupOthers),
                          static_cast<QWidget *>(setupZOffset), static_cast<QWidget *>(setupCalibrate),
                          static_cast<QWidget *>(wirelessSetup)})
        if (!page->isHidden())
            return;
    if (!firmwareUpgrade->isHidden() && firmwareUpgrade->upgradeState() != 2)
        return;
    if (!wirelessSetting->isHidden() || !printQueue->isHidden() || !printerMonitor->isHidden())
        return;
    // A tick delivered while the last pass still runs (inside its wait) is skipped.
    if (pollWorker && pollWorker->isRunning())
        return;

    delete pollWorker;
    pollWorker = new ListenThread_db();
    pollWorker->modelCode = currentModelCode();
    pollWorker->start(QThread::InheritPriority);
    if (voz::waitForThread(pollWorker) == voz::WaitEnd::Closing) {
        voz::joinWorkerAfterClose(*pollWorker);
        return;
    }
    pollWorker->wait();

    if (!refreshEnabled)
        return;
    printerInfo->updatePrinterInfo();
    showConnectionState(refreshDashboard());
    noteConfirmedPrint();
}

bool VidIdodUzeziR::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->btn_Complete
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent
            || event->type() == QEvent::Move || event->type() == QEvent::Resize))
        fitTitleToCompleteButton();
    else if (watched == ui->widget && event->type() == QEvent::Resize && dashboardComplete)
        placeCompletePanel();
    auto *button = qobject_cast<QPushButton *>(watched);
    if (button && hoverButtons.contains(button)) {
        if (event->type() == QEvent::Enter && button->isEnabled()
            && button->objectName() != QLatin1String("btn_PrintBed")
            && button->objectName() != QLatin1String("btn_Chamber"))
            setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::Leave)
            setCursor(Qt::ArrowCursor);
    }
    return QWidget::eventFilter(watched, event);
}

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

void VidIdodUzeziR::showPrinterList()
{
    emit dashboardfuncHide();
}
