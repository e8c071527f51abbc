/*
 * Runs the Wi-Fi box page: it polls the printer, shows the state of the box, and leads the user
 * through choosing a network, entering its key, changing mode and upgrading firmware. Button slots
 * move a stacked widget between numbered pages through showPage(), and put the user's choices in
 * the shared values of WifiBoxValues. printerInfo holds the last answers, and the labels are
 * filled from it after a refresh. The waiting calls let events run, so the code after them has to
 * check whether the program is closing before it goes on.
 */
#include "printer/WirelessSetting.h"

#include "app/CalibriFont.h"
#include "app/ScreenDensity.h"
#include "app/core/EventLoopWait.h"
#include "controller/interface/RERuzeririzur.h"
#include "platform/DataFolder.h"
#include "printer/FirmwareUpgrade.h"
#include "printer/ListenThread.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/SwitchAPThread.h"
#include "printer/SwitchSTAThread.h"
#include "printer/WifiBoxValues.h"
#include "printer/WirelessSettingForm.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramClose.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <optional>

namespace {

// Shown while the password is readable; kEyeShut goes with masked text.
const char kEyeOpen[] =
    "QPushButton{\tbackground-color: Transparent; border-image: url(:/DashBoard/Resource/icon_password_enable.png);}";
const char kEyeShut[] =
    "QPushButton{\tbackground-color: Transparent; border-image: url(:/DashBoard/Resource/icon_password_unable.png);}";
const char kApModeToggleOn[] = "border-image:url(:/REDEzuzaru/Resource/toggle-ap-mode-on2x.png);";
const char kApModeToggleOff[] = "border-image:url(:/REDEzuzaru/Resource/toggle-ap-mode-off2x.png);";

// The literal "XXX" counts as no value just like an empty text; the information page prints two
// dashes for either.
bool notShown(const QString &value)
{
    return value.isEmpty() || value == QLatin1String("XXX");
}

} // namespace

WirelessSetting::WirelessSetting(QWidget *parent)
    : QWidget(parent), ui(new Ui::WirelessSetting)
{
    ui->setupUi(this);
    // The workers are created idle here, and the timer below is connected but not started.
    switchSTAThread = new SwitchSTAThread(this);
    switchAPThread = new SwitchAPThread(this);
    printerInfo = std::make_unique<PrinterInfo>();
    dispatcherTimer = new QTimer(this);
    QObject::connect(dispatcherTimer, &QTimer::timeout, this, &WirelessSetting::dispatcherTimerTick);
    // The advanced settings begin folded away: the toggle slot brings back the combo box, and
    // choosing Static IP in it shows the scroll area.
    ui->scrollArea->hide();
    ui->lb_ShowSettings_2->hide();
    ui->cbb_advanced_settings->hide();
    firmwareUpgradePage = new FirmwareUpgrade(this);
    firmwareUpgradePage->hide();
    for (QWidget *w : QList<QWidget *> {ui->btn_enterPrinterName, ui->lb_ShowSettings, ui->btn_Show_advanced_settings,
                                        ui->btn_enterPrinterName_2, ui->pushButton})
        w->hide();
}

WirelessSetting::~WirelessSetting()
{
    dispatcherTimer->stop();
    // Both switches end at their next wait; neither is cut off mid-command.
    switchAPThread->requestStop();
    // Both threads are asked to stop before either is waited for, so they wind down side by side
    // and closing takes about as long as the slower one, not the sum.
    switchSTAThread->requestStop();
    switchAPThread->wait();
    // The threads are children of this widget and are deleted after this body, by which time they
    // must have ended: destroying a running QThread aborts the program.
    switchSTAThread->wait();
    delete ui;
}

// Runs one listening round on a worker and then refreshes printerInfo. When the program closes
// meanwhile, printerInfo keeps its earlier values, so callers test programClosing() before they
// read it.
void WirelessSetting::poll()
{
    // The thread object lives on the stack, so both ways out have to join it before the function
    // returns.
    ListenThread worker;
    worker.start();
    if (voz::waitForThread(&worker) == voz::WaitEnd::Closing) {
        voz::joinWorkerAfterClose(worker);
        return;
    }
    worker.wait();
    printerInfo->updatePrinterInfo();
}

// True tells the caller to stop. It is also returned while the program closes, without a message,
// so that no command follows.
bool WirelessSetting::checkPrinterBusy()
{
    poll();
    if (voz::programClosing())
        return true;
    // Status text that is not a number becomes 0 and therefore counts as busy.
    const int status = printerInfo->printerStatus.toInt();
    if (status == 9511 || status == 10)
        return false;
    WifiBox::tell(this, tr("M_MACHINE_BUSY"));
    return true;
}

bool WirelessSetting::IsUnicode(const QString &pString)
{
    return WifiBox::isUnicode(pString);
}

bool WirelessSetting::refuseOutsideLatin1(const QString &ssid, const QString &key)
{
    return WifiBox::refuseOutsideLatin1(this,
                                        tr("The network name and password can only hold letters, digits and signs "
                                           "of Western European alphabets."),
                                        {ssid, key});
}

// Turns comma-separated days, hours, minutes and seconds into readable text: "2,3,25,7" gives "2
// days 3:25:7" and "0,3,25,7" gives "3:25:7". Numbers are not padded.
QString WirelessSetting::uptimeText(const QString &uptime)
{
    const QStringList parts = uptime.split(QLatin1Char(','));
    // Counting from the end lets extra leading fields pass without shifting the others; a field
    // that is absent reads as empty.
    auto fromEnd = [&](int k) { return parts.size() >= k ? parts.at(parts.size() - k) : QString(); };
    const QString d = fromEnd(4), h = fromEnd(3), m = fromEnd(2), s = fromEnd(1);
    const QString clock = h + QLatin1Char(':') + m + QLatin1Char(':') + s;
    return d == QLatin1String("0") ? clock : d + QStringLiteral(" days ") + clock;
}

QString WirelessSetting::printerSerialText(const QString &serial)
{
    if (serial.isEmpty() || serial.endsWith(QLatin1String(",8RWB1")))
        return QStringLiteral("--");
    QString shown = serial;
    const int comma = shown.indexOf(QLatin1Char(','));
    // Cuts the comma and the five characters after it: "SN1234,ABCDE" becomes "SN1234". A shorter
    // tail is removed whole, and a serial without a comma stays as it is.
    if (comma >= 0)
        shown.remove(comma, 6);
    return shown;
}

// Switches the outer page and, on pages 1, 6 and 7, the inner stack that belongs to it.
// showPage(7, 2) opens the third inner page of page 7. A negative subPage leaves the inner stack
// where it was.
void WirelessSetting::showPage(int page, int subPage)
{
    ui->stackedWidget->setCurrentIndex(page);
    if (subPage < 0)
        return;
    if (page == 1)
        ui->stackedWidget_Connecting->setCurrentIndex(subPage);
    else if (page == 6)
        ui->stackedWidget_error->setCurrentIndex(subPage);
    else if (page == 7)
        ui->stackedWidget_setupok->setCurrentIndex(subPage);
}

void WirelessSetting::playConnectingAnimation()
{
    // The label remembers its movie, so later calls restart the same one.
    QMovie *movie = ui->lbl_ConnectingImage->movie();
    if (!movie) {
        // QLabel does not take ownership in setMovie(), so the label is made the parent to have
        // the movie freed with it.
        movie = new QMovie(QStringLiteral(":/DashBoard/Resource/animation_connecting.gif"), QByteArray(),
                           ui->lbl_ConnectingImage);
        // An unreadable animation is dropped and the label stays as it was; the next call tries
        // again.
        if (!movie->isValid()) {
            delete movie;
            return;
        }
        ui->lbl_ConnectingImage->setMovie(movie);
    }
    movie->start();
}

// Shows the connecting page with text, or with the previous text when text is empty. The result
// has to be checked, because the program may start closing while the pending events run.
voz::WaitEnd WirelessSetting::showWaiting(const QString &text)
{
    playConnectingAnimation();
    if (!text.isEmpty())
        ui->lbl_ConnectingText->setText(text);
    ui->btn_NextFound1Device->hide();
    showPage(1, 0);
    // Lets the page be drawn before the caller goes on.
    return voz::processPendingEvents();
}

void WirelessSetting::emitAndClose()
{
    // Sent ahead of close(), so the request goes out while the page is still open.
    emit callbackIP(QStringLiteral("showPrinterList"));
    close();
}

// Rebuilds the page from the box's reported mode. "AP" leads to page 0; "station" leads to page 10
// when a firmware update is on offer and to page 0 otherwise. With another mode name, such as an
// empty one, isAPMode and the current page stay unchanged.
void WirelessSetting::refreshBoxInfo()
{
    // This file in the data folder reveals pushButton, whose slot runs the upgrade with
    // useLocalImage set.
    if (QFile::exists(voz::platform::dataFolderPath() + QStringLiteral("/wwoqbhpxy.zn")))
        ui->pushButton->show();
    ui->lb_setupfailed->hide();
    ui->lb_notice->hide();
    startScheduledListener(0);
    printerInfo->updatePrinterInfo();
    // An empty answer leaves the text from an earlier refresh standing.
    if (!printerInfo->wirelessApSsid.isEmpty())
        ui->lb_NetworkValue->setText(printerInfo->wirelessApSsid);
    if (!printerInfo->printerIp.isEmpty())
        ui->lb_WiFiBoxIPValue->setText(printerInfo->printerIp);

    if (printerInfo->modeName == QLatin1String("AP")) {
        // on_btn_WifiBox_Switch_Mode_clicked() later reads this to decide the direction of the
        // switch.
        isAPMode = true;
        ui->lb_WiFiBox_main_tile->setText(tr("           Occupied by another device..."));
        ui->lb_NextTask->setText(tr("No Task Now"));
        ui->lb_Network->setText(tr("WiFi Box SSID"));
        ui->btn_ManageTask->hide();
        ui->btn_ManageTask_2->hide();
        ui->btn_WifiBox_Switch_Mode->setStyleSheet(QLatin1String(kApModeToggleOn));
        ui->lbl_WFIBOX_Mode_Off->setText(tr("On"));
        for (QWidget *w : QList<QWidget *> {ui->lb_TaskFileName, ui->lb_notice, firmwareUpgradePage, ui->btn_fw_update})
            w->hide();
        showPage(0);
    } else if (printerInfo->modeName == QLatin1String("station")) {
        isAPMode = false;
        ui->lb_WiFiBox_main_tile->setText(tr("           Receiving Task..."));
        ui->lb_NextTask->setText(tr("Next Task"));
        ui->lb_Network->setText(tr("Connected Network (SSID)"));
        ui->btn_ManageTask->hide();
        ui->btn_ManageTask_2->show();
        ui->btn_WifiBox_Switch_Mode->setStyleSheet(QLatin1String(kApModeToggleOff));
        ui->lbl_WFIBOX_Mode_Off->setText(tr("Off"));
        ui->lb_TaskFileName->hide();
        firmwareUpgradePage->refreshFirmwareInfo();
        // Closing may have begun during the refresh; the firmware preparation must not follow
        // then.
        if (voz::programClosing())
            return;
        // A non-zero result brings up the update notice and button.
        if (firmwareUpgradePage->prepareBundledFirmware() != 0) {
            ui->lb_notice->show();
            ui->btn_fw_update->show();
            ui->btn_fw_update->setEnabled(true);
            showPage(10);
        } else {
            for (QWidget *w : QList<QWidget *> {ui->lb_notice, firmwareUpgradePage, ui->btn_fw_update})
                w->hide();
            showPage(0);
        }
    }
}

void WirelessSetting::dispatcherTimerTick()
{
    // A tick that comes in after the window closed asks the printer nothing.
    if (voz::programClosing())
        return;
    // The counter rises before the test, so work is done on ticks 5, 10, 15 and so on, at five
    // times the timer's interval.
    if (++dispatcherTickCount % 5 != 0)
        return;
    startScheduledListener(0);
    printerInfo->updatePrinterInfo();
}

void WirelessSetting::on_btn_main_back_clicked()
{
    // Hides the page without sending callbackIP, unlike emitAndClose().
    hide();
}

void WirelessSetting::on_btn_Connect_2_clicked()
{
    ui->btn_DirectToApMode->hide();
    listNetworks();
}

void WirelessSetting::on_btn_ManageTask_2_clicked()
{
    on_btn_Connect_2_clicked();
}

void WirelessSetting::on_btn_ManageTask_clicked() {}

void WirelessSetting::on_btn_search_back_clicked()
{
    // Set before the wait below, during which other handlers can still run.
    flowCancelled = true;
    if (switchAPThread->isRunning()) {
        switchAPThread->requestStop();
        // If the program closes during the wait, the thread is joined and the page neither signals
        // nor closes itself.
        if (voz::waitForThread(switchAPThread) == voz::WaitEnd::Closing) {
            voz::joinWorkerAfterClose(*switchAPThread);
            return;
        }
        switchAPThread->wait();
    }
    emitAndClose();
}

void WirelessSetting::on_btn_Connect_clicked()
{
    // This prefix covers both printer spellings in isDeviceAccessPoint(), "X+" and "Xe+". A hidden
    // lbl_Choose_ssid means the network name was typed and gives 1; a name picked from the list
    // gives 0.
    if (current_ApModeSSID.startsWith(QLatin1String("VUR-Vu.Zud.X")))
        connectToDeviceMode(ui->lbl_Choose_ssid->isHidden() ? 1 : 0);
    else
        stationSwitch();
}

void WirelessSetting::on_btn_WifiBox_Switch_Mode_clicked()
{
    // isAPMode dates from the last refreshBoxInfo(). Leaving access-point mode needs a network to
    // join, so that direction starts with the list.
    if (isAPMode) {
        ui->btn_DirectToApMode->hide();
        listNetworks();
    } else {
        on_btn_Switch_to_AP_mode_clicked();
    }
}

void WirelessSetting::on_btn_Connect_3_clicked()
{
    ui->txt_PasswordValue->clear();
    showPage(3);
}

void WirelessSetting::on_btn_AddOthers_4_clicked()
{
    showPage(0);
}

void WirelessSetting::on_pushButton_2_clicked()
{
    showPage(0);
}

void WirelessSetting::on_btn_CancelFWUpdateWifibox_clicked()
{
    showPage(0);
}

void WirelessSetting::on_btn_AddOthers_3_clicked()
{
    // Undoes the hiding done for a typed name, since on_btn_Connect_clicked() judges by this
    // label.
    ui->lbl_Choose_ssid->show();
    listNetworks();
}

// Prepares page 3 for a typed network name: the input field takes the place of the label that
// shows a picked one, and texts from an earlier try are cleared.
void WirelessSetting::on_btn_AddOthers_clicked()
{
    customSSIDEntered = true;
    ui->txt_CustomerSSID->clear();
    ui->txt_PasswordValue->clear();
    ui->txt_CustomerSSID->show();
    ui->lbl_Choose_ssid->hide();
    showPage(3);
}

void WirelessSetting::on_listWidget_itemPressed(QListWidgetItem *item)
{
    // An entry without text names no network, so it does not enable the button.
    ui->btn_Next->setEnabled(item && !item->text().isEmpty());
}

void WirelessSetting::on_listWidget_itemDoubleClicked(QListWidgetItem *)
{
    on_btn_Next_clicked();
}

void WirelessSetting::on_btn_Next_clicked()
{
    const QList<QListWidgetItem *> selected = ui->listWidget->selectedItems();
    // A double click comes here too, whatever the button's state, so the selection is checked
    // again.
    if (selected.isEmpty() || selected.first()->text().isEmpty())
        return;
    const QString text = selected.first()->text();
    // One list serves for networks and for device access points, and the caption tells which is
    // showing. Code that sets the caption has to use this same translated text.
    if (ui->lb_SelectNetwork->text() == tr("Select a device")) {
        ui->txt_PasswordValue->clear();
        ui->btn_NextFound1Device->show();
        // A chosen device is remembered twice: current_ApModeSSID steers on_btn_Connect_clicked(),
        // while new_SSID is the shared value.
        current_ApModeSSID = text;
        new_SSID = text;
        on_btn_NextFound1Device_clicked();
        return;
    }
    new_SSID = text;
    ui->lbl_Choose_ssid->setText(text);
    ui->txt_CustomerSSID->hide();
    customSSIDEntered = false;
    // The slot below toggles, so false makes it fold: expand becomes false, the settings are
    // hidden and the combo box starts again at DHCP.
    advancedSettingsCollapsed = false;
    on_btn_Show_advanced_settings_clicked();
    ui->txt_PasswordValue->clear();
    showPage(3);
}

void WirelessSetting::on_btn_Refrash_list_clicked()
{
    // Off during the listing and the wait after it, so that repeated clicks do not stack up
    // refreshes.
    ui->btn_Refrash_list->setEnabled(false);
    if (ui->lb_SelectNetwork->text() == tr("Select a device"))
        listDeviceAccessPoints();
    else
        listNetworks();
    if (voz::pacedWait(10, 200) == voz::WaitEnd::Closing)
        return;
    ui->btn_Refrash_list->setEnabled(true);
}

void WirelessSetting::on_txt_PasswordValue_editingFinished()
{
    // Qt reports this on Return or when the field loses focus, so the shared value follows
    // finished entries, not single keystrokes.
    PasswordValue = ui->txt_PasswordValue->text();
}

void WirelessSetting::on_btn_Password_Iamge_clicked()
{
    // Other echo modes are left alone.
    if (ui->txt_PasswordValue->echoMode() == QLineEdit::Password) {
        ui->txt_PasswordValue->setEchoMode(QLineEdit::Normal);
        ui->btn_Password_Iamge->setStyleSheet(QLatin1String(kEyeOpen));
    } else if (ui->txt_PasswordValue->echoMode() == QLineEdit::Normal) {
        ui->txt_PasswordValue->setEchoMode(QLineEdit::Password);
        ui->btn_Password_Iamge->setStyleSheet(QLatin1String(kEyeShut));
    }
}

void WirelessSetting::on_btn_Show_advanced_settings_clicked()
{
    // Emptying the list moves the index to -1, which the index slot ignores. The first item added
    // then becomes current as index 0, which stands for DHCP.
    ui->cbb_advanced_settings->clear();
    ui->cbb_advanced_settings->addItem(QStringLiteral("DHCP"));
    ui->cbb_advanced_settings->addItem(QStringLiteral("Static IP"));
    // The old state decides the new one: collapsed before means expanded now.
    const bool expand = advancedSettingsCollapsed;
    advancedSettingsCollapsed = !expand;
    ui->btn_Show_advanced_settings->setStyleSheet(QLatin1String(expand ? kApModeToggleOn : kApModeToggleOff));
    ui->lb_ShowSettings_2->setVisible(expand);
    ui->cbb_advanced_settings->setVisible(expand);
}

void WirelessSetting::on_cbb_advanced_settings_currentIndexChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    ui->scrollArea->setVisible(index == 1);
    ui->scrollArea->setEnabled(index == 1);
    // Kept in step with the visible address fields: index 1 is Static IP, index 0 is DHCP.
    staticIPSelected = index == 1;
}

// Copies the details of the listed box at boxIp to the labels. Without a match they keep their
// text; with several, the last one stays.
void WirelessSetting::fillBoxFromList(const QString &boxIp, bool withName)
{
    printerInfo->updatePrinterList();
    for (const PrinterListEntry &entry : printerInfo->printerList) {
        // Skipping entries without an address keeps an empty boxIp from matching them.
        if (entry.ipv4.isEmpty() || entry.ipv4 != boxIp)
            continue;
        ui->lbl_Serial_Number->setText(entry.SN);
        ui->lbl_FW_version->setText(entry.WiFiBoxFWversion);
        ui->lbl_Network_Port->setText(entry.portName);
        if (withName)
            ui->lbl_WiFiBoxName->setText(entry.CusName);
    }
}

void WirelessSetting::on_btn_Info_clicked()
{
    poll();
    if (voz::programClosing())
        return;
    // Copied first, so the list lookup further down uses the address this poll returned.
    const QString boxIp = printerInfo->printerIp;
    ui->lbl_WiFiBoxMode->setText(QStringLiteral("ts1WB0A000"));
    ui->lbl_SSID->setText(printerInfo->wirelessApSsid);
    ui->lbl_Uptime->setText(uptimeText(printerInfo->wifiBoxUptime));
    ui->lbl_SystemTime->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // A mode name other than "station", even an empty one, is shown as AP Mode.
    ui->lbl_Network_Mode->setText(printerInfo->modeName == QLatin1String("station") ? QStringLiteral("Device Mode")
                                                                                     : QStringLiteral("AP Mode"));
    ui->lbl_WiFiBox_Ip->setText(boxIp);
    ui->lbl_Iptype->setText(printerInfo->wifiBoxIpType);
    ui->lbl_Gateway->setText(printerInfo->wifiBoxGateway);
    ui->lbl_DNS_title->setText(printerInfo->wifiBoxDns);
    ui->lbl_Netmask->setText(printerInfo->wifiBoxNetmask);
    ui->lbl_Wireless->setText(printerInfo->macAddress);
    ui->lbl_Connected_Printermodel->setText(notShown(printerInfo->printerModelName) ? QStringLiteral("--")
                                                                                    : printerInfo->printerModelName);
    ui->lbl_PrinterName->setText(notShown(printerInfo->printerCustomerName) ? QStringLiteral("--")
                                                                            : printerInfo->printerCustomerName);
    ui->lbl_PrinterSN->setText(printerSerialText(printerInfo->printerSerial));
    // Discovery is requested before fillBoxFromList() reads the list.
    startScheduledDiscovery(0);
    fillBoxFromList(boxIp, true);
    showPage(8);
}

// A clicked(bool) signal passes the checked state here, which is false for a button that is not
// checkable.
void WirelessSetting::on_btn_fw_update_clicked(bool isTestingBUT)
{
    updateBoxFirmware(isTestingBUT);
}

// Upgrades the box and then watches it restart. False means that the program is closing or that no
// image was written. True means the upgrade went through, even if the box was not seen again
// within 20 rounds.
bool WirelessSetting::updateBoxFirmware(bool isTestingBUT)
{
    poll();
    if (voz::programClosing())
        return false;
    const QString boxIp = printerInfo->printerIp;
    // Kept aside because the polls below overwrite printerInfo.
    const QString versionBefore = printerInfo->wifiBoxFirmwareVersion;
    showPage(printerInfo->wifiBoxFirmwareVersion.isEmpty() ? 1 : 13);
    // Draws the progress page before the upgrade begins.
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return false;
    // Has to be set before the upgrade slot runs.
    firmwareUpgradePage->useLocalImage = isTestingBUT;
    firmwareUpgradePage->on_btn_FirmwareUpgrade_Upgrade_clicked();
    if (voz::programClosing())
        return false;
    // No image reached the box (refused download, none chosen, failed write):
    // the box is where it was, so finding it would prove nothing.
    if (!firmwareUpgradePage->lastUpgradeSucceeded()) {
        showPage(6, 1);
        return false;
    }
    // Gives the box time to go down before the first question.
    if (voz::pacedWait(50, 40) == voz::WaitEnd::Closing)
        return false;
    // The box is back once it has been away (unlisted or unanswered) and is
    // listed and answering again, or answers with another firmware version.
    // It is asked every round, listed or not: a box that fell silent leaves
    // the list at once, and only reaching it at its address shows when its
    // restart is over.
    bool wasAway = false;
    // A typical run: the box still answers with the old version, so nothing is decided; then it is
    // unlisted and wasAway is set; then it is listed and answers, and page 9 opens.
    for (int attempt = 0; attempt < 20; ++attempt) {
        startScheduledDiscovery(0);
        printerInfo->updatePrinterList();
        const PrinterListEntry *listed = nullptr;
        for (const PrinterListEntry &entry : printerInfo->printerList)
            if (!entry.ipv4.isEmpty() && entry.ipv4 == boxIp)
                listed = &entry;
        // A copy, so that whatever poll() does to the list cannot leave a dangling pointer.
        const std::optional<PrinterListEntry> found =
            listed ? std::optional<PrinterListEntry>(*listed) : std::nullopt;
        poll();
        if (voz::programClosing())
            return false;
        if (!found || !printerInfo->isConnected) {
            wasAway = true;
        } else if (wasAway || printerInfo->wifiBoxFirmwareVersion != versionBefore) {
            ui->lbl_Serial_Number->setText(found->SN);
            ui->lbl_FW_version->setText(found->WiFiBoxFWversion);
            ui->lbl_Network_Port->setText(found->portName);
            showPage(9);
            return true;
        }
        // The box restarts: keep the window alive while it comes back.
        if (voz::pacedWait(10, 300) == voz::WaitEnd::Closing)
            return false;
    }
    // All rounds are used up without a sign of the restart, so the main page returns in place of
    // the success page.
    showPage(0);
    return true;
}

void WirelessSetting::on_pushButton_clicked()
{
    // On false the page chosen by the upgrade stays, such as the failure page.
    if (updateBoxFirmware(true))
        refreshBoxInfo();
}

void WirelessSetting::on_btn_CheckFW_Start_clicked()
{
    if (updateBoxFirmware(false))
        refreshBoxInfo();
}

void WirelessSetting::on_btn_CheckFW_Cancel_clicked()
{
    refreshBoxInfo();
    // The refresh may have opened the update offer on page 10; cancelling has to end on the main
    // page.
    showPage(0);
}

void WirelessSetting::on_lb_SureAPmode_AP_clicked()
{
    on_btn_CheckFW_Cancel_clicked();
}

void WirelessSetting::on_btn_FWupdated_ok_clicked()
{
    ui->lb_notice->hide();
    ui->btn_fw_update->hide();
    showPage(0);
}

void WirelessSetting::on_btn_wifi_switch_device_OK_clicked()
{
    refreshBoxInfo();
}

void WirelessSetting::on_lb_SureAPmode_DE_clicked()
{
    listNetworks();
}

void WirelessSetting::on_btn_DirectToApMode_clicked()
{
    // Page 12 asks for confirmation: continuing leads to page 7, cancelling to page 2.
    showPage(12);
}

void WirelessSetting::on_btn_SureAPmodeContinue_clicked()
{
    // Sends the same request as emitAndClose(), but the page stays open to show the result.
    emit callbackIP(QStringLiteral("showPrinterList"));
    showPage(7, 2);
}

void WirelessSetting::on_btn_SureAPmodeCancel_clicked()
{
    showPage(2);
}

void WirelessSetting::on_lb_backtomain_clicked()
{
    emitAndClose();
}

void WirelessSetting::on_btn_setupToDeviceOK_clicked()
{
    emitAndClose();
}

void WirelessSetting::on_btn_setupToAPOK_clicked()
{
    emitAndClose();
}

void WirelessSetting::on_btn_enterPrinterName_clicked()
{
    ui->txt_changePrinterName->setPlaceholderText(tr("Give a new name for your device"));
    // The rename form is an inner page of page 7; cancelling goes back to inner page 0.
    showPage(7, 1);
}

void WirelessSetting::on_btn_cancelPrinterName_clicked()
{
    showPage(7, 0);
}

void WirelessSetting::on_btn_changePrinterName_clicked()
{
    // A busy printer has already been reported by the check, so nothing more is shown here.
    if (checkPrinterBusy())
        return;
    WifiBox::sendPrinterName(this, ui->txt_changePrinterName->toPlainText());
}

void WirelessSetting::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The texts are renewed before the fonts, so that the sizes chosen for the new language
        // are applied last.
        ui->retranslateUi(this);
        applyLanguageFonts();
    }
}

// Sets font sizes by language for the labels and buttons that need it.
void WirelessSetting::applyLanguageFonts()
{
    // These two start from 11 points on each call, so a size set for another language does not
    // linger on them.
    ui->btn_NextFound1Device->setFont(calibri(11, false));
    ui->btn_Next->setFont(calibri(11, false));
    // The translation of this key is the language's name. It has to match the spellings compared
    // below; if none matches, just the two sizes above apply.
    const QString language = tr("current_language");
    if (language == QLatin1String("Russian") || language == QLatin1String("Ukranian")) {
        ui->lb_SureAPmode_AP->setFont(calibri(10, false));
        ui->lb_SureAPmode_Title_2->setFont(calibri(14, false));
        if (language == QLatin1String("Ukranian")) {
            const int dpi = voz::screenLogicalDpiX();
            // These buttons also depend on screen density: 96 dpi gives 9 and 10 points, 120 dpi
            // gives 7 for both, and 144 dpi gives 6 for both.
            const int found = dpi <= 96 ? 9 : dpi <= 132 ? 7 : 6;
            const int next = dpi <= 96 ? 10 : dpi <= 132 ? 7 : 6;
            ui->btn_NextFound1Device->setFont(calibri(found, false));
            ui->btn_Next->setFont(calibri(next, false));
        }
    } else if (language == QLatin1String("Spanish")) {
        ui->btn_AddOthers->setFont(calibri(9, true));
    } else if (language == QLatin1String("French")) {
        ui->btn_Connect->setFont(calibri(9, false));
        ui->btn_ManageTask_2->setFont(calibri(9, false));
    } else if (language == QLatin1String("German")) {
        ui->btn_AddOthers->setFont(calibri(9, true));
        ui->lb_SureAPmode_DE->setFont(calibri(10, false));
    } else if (language == QLatin1String("Italian")) {
        ui->lb_setupfailed->setFont(calibri(10, false));
        ui->lb_failswitch_title->setFont(calibri(12, false));
        ui->btn_AddOthers->setFont(calibri(8, false));
    } else if (language == QLatin1String("Korean")) {
        ui->lb_SureAPmode_DE->setFont(calibri(7, false));
    } else if (language == QLatin1String("Japanese")) {
        ui->btn_ManageTask_2->setFont(calibri(10, false));
    }
}
