// The Wi-Fi box page's first contact with a device: the device access points
// and networks the PC sees, joining a device's access point, handing a
// printer the user's network and finding it there.

#include "app/core/EventLoopWait.h"
#include "app/core/JoinOnClose.h"
#include "app/core/ProgramExit.h"
#include "controller/interface/RERuzeririzur.h"
#include "platform/WirelessNetworks.h"
#include "printer/BackgroundJoin.h"
#include "printer/PCconnThreadAPMode.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/WifiBoxValues.h"
#include "printer/WificonnThread.h"
#include "printer/WirelessSetting.h"
#include "printer/WirelessSettingForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

// With exactly one device access point in range the choice is made for the user: its name goes
// into current_ApModeSSID and page 1 offers it. With none or several, page 2 shows the list. Next
// stays disabled, as nothing in the list has been picked yet.
void WirelessSetting::listDeviceAccessPoints()
{
    ui->lb_SelectNetwork->setText(tr("Select a device"));
    ui->btn_DirectToApMode->hide();
    ui->btn_AddOthers->hide();
    ui->btn_Next->setEnabled(false);
    ui->btn_CancelDeviceMode->setEnabled(true);
    ui->listWidget->clear();
    for (const voz::VisibleNetwork &network : voz::WirelessNetworks::visible())
        if (!network.ssid.isEmpty() && WifiBox::isDeviceAccessPoint(network.ssid))
            ui->listWidget->addItem(network.ssid);
    noteMissingClient();
    if (ui->listWidget->count() != 1) {
        showPage(2);
        return;
    }
    ui->btn_NextFound1Device->show();
    current_ApModeSSID = ui->listWidget->item(0)->text();
    ui->lbl_ConnectingAPmodeSSIDTitle->setText(tr("%1 found").arg(current_ApModeSSID));
    showPage(1, 1);
}

void WirelessSetting::noteMissingClient()
{
    WifiBox::noteMissingClient(ui->listWidget, tr("The PC's Wi-Fi cannot be used: NetworkManager's command-line tool "
                                                  "nmcli (Debian package network-manager) is not installed."));
}

// The title label decides what is listed, so lb_SelectNetwork has to be set before the call. Under
// "Select a network" a name passes when isDeviceAccessPoint is false (false != true); under
// another title, such as "Select a device", device access points pass (true != false). The
// comparison goes through tr(), so the label must hold the same translated text.
void WirelessSetting::listNetworks()
{
    ui->btn_AddOthers->show();
    ui->btn_Next->setEnabled(false);
    ui->listWidget->clear();
    const bool networks = ui->lb_SelectNetwork->text() == tr("Select a network");
    for (const voz::VisibleNetwork &network : voz::WirelessNetworks::visible())
        if (WifiBox::isDeviceAccessPoint(network.ssid) != networks)
            ui->listWidget->addItem(network.ssid);
    noteMissingClient();
    showPage(2);
}

// Joins the PC to the access point in current_ApModeSSID on a worker, then looks for the device in
// the printer list up to 15 times. Success ends on the list of networks to give the device; a
// failed join or an exhausted search ends on page 6.
void WirelessSetting::on_btn_NextFound1Device_clicked()
{
    if (showWaiting(tr("Connecting to your device...")) == voz::WaitEnd::Closing)
        return;
    apJoinWorker = new PCconnThreadAPMode();
    apJoinWorker->APModeSSID = current_ApModeSSID;
    apJoinWorker->result = 0;
    apJoinWorker->finished = false;
    // The lambda limits the life of joinedOnClose: the guard holds a copy of the worker pointer,
    // so it has to be gone before the worker is deleted below.
    const voz::WaitEnd joinEnd = [this] {
        // The close stops the worker's checks as a cancel would.
        const voz::JoinPlainWorkersOnClose joinedOnClose([worker = apJoinWorker] { worker->stopRequested = true; });
        return voz::runOnPlainThread(*apJoinWorker);
    }();
    // Read before the delete. The delete in turn comes ahead of the closing check, so the worker
    // is freed on that path too.
    const int result = apJoinWorker->result;
    delete apJoinWorker;
    apJoinWorker = nullptr;
    if (joinEnd == voz::WaitEnd::Closing)
        return;
    if (result != 0) {
        showPage(6, 1);
        return;
    }
    for (int attempt = 0; attempt < 15; ++attempt) {
        if (voz::pacedWait(10, 200) == voz::WaitEnd::Closing)
            return;
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
        printerInfo->updatePrinterList();
        for (const PrinterListEntry &entry : printerInfo->printerList) {
            QString fixed;
            // A printer is recognised by an entry that carries the joined access point's name in
            // WiFiBoxFWversion. For a box the joined name alone decides, so the first entry in the
            // list is taken. Either way callbackIP gets the fixed address, while the page shows
            // entry.ipv4.
            if (!entry.WiFiBoxFWversion.isEmpty() && entry.WiFiBoxFWversion == current_ApModeSSID)
                fixed = QLatin1String(WifiBox::kPrinterApAddress);
            else if (WifiBox::isBoxAccessPoint(current_ApModeSSID))
                fixed = QLatin1String(WifiBox::kBoxAddress);
            if (fixed.isEmpty())
                continue;
            ui->lb_wifibox_ip->setText(entry.ipv4);
            ui->lb_customerName->setText(entry.WiFiBoxPrinterName);
            ui->lb_wifissid->setText(current_ApModeSSID);
            emit callbackIP(fixed);
            showPage(2);
            ui->btn_DirectToApMode->show();
            // Has to precede listNetworks(), which reads this label to choose between networks and
            // device access points.
            ui->lb_SelectNetwork->setText(tr("Select a network"));
            listNetworks();
            return;
        }
    }
    showPage(6, 1);
}

// Hands the printer a network on a worker, then moves the PC to that network and searches for the
// printer there. A non-zero argument takes the typed network name, zero the one picked from the
// list.
void WirelessSetting::connectToDeviceMode(int connectToDeviceMode)
{
    playConnectingAnimation();
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    // Starts as a failure: 0 alone lets the search further down run.
    ConnectResult = 2;
    flowCancelled = false;
    const QString ssid = connectToDeviceMode != 0 ? ui->txt_CustomerSSID->text() : ui->lbl_Choose_ssid->text();
    const QString key = ui->txt_PasswordValue->text();
    if (refuseOutsideLatin1(ssid, key))
        return;
    if (checkPrinterBusy() || voz::programClosing())
        return;
    ui->lbl_ConnectingText->setText(tr("Connecting..."));
    ui->btn_NextFound1Device->hide();   // nothing to go on to while the printer is handed the network
    showPage(1, 0);
    ui->btn_search_back->setEnabled(false);
    ui->btn_Next->setEnabled(false);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    // Kept in members, not locals or temporaries, so the bytes behind the constData() pointers
    // stay in place; do not reassign them while the worker runs. The refuseOutsideLatin1 check has
    // to come first, since toLatin1() loses characters outside that set.
    ssidLatin1 = ssid.toLatin1();
    keyLatin1 = key.toLatin1();
    // A lookup result below 1 becomes channel 1, while 6 stays 6.
    const int channel = qMax(1, voz::WirelessNetworks::channelOf(ssid));
    dispatcherTickCount = 0;
    // Emptied before the timer and the worker start, so values left by an earlier connection are
    // not taken for this one's.
    printerInfo->printerIp.clear();
    printerInfo->wirelessApSsid.clear();
    dispatcherTimer->start(voz::scaledMs(1000));
    const voz::WaitBound bound(WifiBox::kJoinWaitMs);

    deviceJoinWorker = new WificonnThread2();
    deviceJoinWorker->ssid = ssidLatin1.constData();
    deviceJoinWorker->password = keyLatin1.constData();
    deviceJoinWorker->channel = channel;
    deviceJoinWorker->finished = false;
    // No answer in time: the printer may have joined all the same. A refusal
    // is read only once the worker has finished, so it counts as a failure.
    const voz::WaitEnd joinEnd = voz::runOnPlainThread(*deviceJoinWorker, &bound);
    if (joinEnd == voz::WaitEnd::Expired)
        ConnectResult = 0;
    // Stopping the timer and freeing the worker come before the closing check, so both happen
    // however the wait ended.
    dispatcherTimer->stop();
    delete deviceJoinWorker;
    deviceJoinWorker = nullptr;
    if (joinEnd == voz::WaitEnd::Closing)
        return;

    // Reached on an expired wait as well as on a 0 written during the join, so the search settles
    // whether the printer really made it.
    if (ConnectResult == 0) {
        // The PC follows the printer on a worker; CANCEL ends the join and the search.
        ui->btn_search_back->setEnabled(true);
        voz::joinInBackground(
            ssid, voz::scaledMs(30000),
            [this, ssid](int seconds) {
                ui->lbl_ConnectingText->setText(tr("The PC is joining %1... %2 s").arg(ssid).arg(seconds));
            },
            [this] { return flowCancelled; });
        if (voz::programClosing())
            return;
        ui->lbl_ConnectingText->setText(tr("Connecting..."));
        for (int attempt = 0; attempt < 10 && !flowCancelled; ++attempt) {
            const voz::WaitBound pause(5000);
            // The predicate is the cancel flag, so an expired pause is the normal case and leads
            // on to a search, while Done means the flow was cancelled.
            const voz::WaitEnd paused = voz::waitUntil([this] { return flowCancelled; }, &pause);
            if (paused == voz::WaitEnd::Closing)
                return;
            if (paused == voz::WaitEnd::Done)
                break;
            ui->btn_search_back->setEnabled(true);
            printerInfo->updatePrinterList();
            for (const PrinterListEntry &entry : printerInfo->printerList) {
                // An entry still at the printer's own access point address has the right name but
                // has not moved to the user's network yet. It is passed over until a later refresh
                // shows another address.
                if (entry.WiFiBoxFWversion.isEmpty() || entry.WiFiBoxFWversion != current_ApModeSSID
                    || entry.ipv4 == QLatin1String(WifiBox::kPrinterApAddress))
                    continue;
                ui->lb_wifissid->setText(ssid);
                ui->lb_wifibox_ip->setText(entry.ipv4);
                ui->lb_customerName->setText(current_ApModeSSID.startsWith(QLatin1String("VUR-Vu.Zud.X+"))
                                                 ? entry.PrinterName
                                                 : entry.WiFiBoxPrinterName);
                emit callbackIP(entry.ipv4);
                if (voz::flushEvents() == voz::WaitEnd::Closing)
                    return;
                showPage(7, 0);
                return;
            }
        }
    }
    if (flowCancelled)
        return;   // the page has closed
    ui->lb_setupfailed->setText(tr("%1 could not connect to %2").arg(current_ApModeSSID, ssid));
    ui->lb_setupfailed->show();
    // Both buttons were disabled before the join; without this a refused join would leave the user
    // unable to go back or on.
    ui->btn_search_back->setEnabled(true);
    ui->btn_Next->setEnabled(true);
    showPage(6, 0);
}

// The PC leaves its active network only if the name contains this device text, so a cancel does
// not cut the user's ordinary connection. The page closes in both cases.
void WirelessSetting::on_btn_CancelDeviceMode_clicked()
{
    const QString active = voz::WirelessNetworks::activeWlanSSID();
    if (active.contains(QLatin1String("ZIDorizuza_")))
        voz::WirelessNetworks::leave(active);
    emitAndClose();
}
