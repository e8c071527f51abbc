// The printer Wi-Fi set-up page's connection procedures: hand a network to
// the printer, then wait until it reports an address or is found on that
// network.

#include "app/core/EventLoopWait.h"
#include "controller/interface/RERuzeririzur.h"
#include "platform/WirelessNetworks.h"
#include "printer/BackgroundJoin.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/WifiBoxValues.h"
#include "printer/WificonnThread.h"
#include "printer/WirelessSetup.h"
#include "printer/WirelessSetupForm.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramClose.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

namespace {

const int kStartWifiWaitMs = 30000;     // the first-row start button
const int kOldAddressWaitMs = 120000;   // the printer leaving its old network
const QString kNoAddress = QStringLiteral("0.0.0.0");

// An address counts only when it is neither empty nor 0.0.0.0. The connection procedures clear
// wlanPrinterIp before sending, so that the previous network's address does not pass for a new
// one.
bool hasAddress(const QString &ip)
{
    return !ip.isEmpty() && ip != kNoAddress;
}

} // namespace

int WirelessSetup::lookUpChannel(const QString &ssid)
{
    const int channel = voz::WirelessNetworks::channelOf(ssid);
    return channel > 0 ? channel : 1;
}

bool WirelessSetup::refuseOutsideLatin1(const QString &ssid, const QString &key)
{
    return WifiBox::refuseOutsideLatin1(this,
                                        tr("The network name and password can only hold letters, digits and signs "
                                           "of Western European alphabets."),
                                        {ssid, key});
}

void WirelessSetup::setFirstRowEnabled(bool enabled)
{
    for (QWidget *w : QList<QWidget *> {ui->btn_StartWifi, ui->btn_Update, ui->btn_Scan, ui->btn_Cancel})
        w->setEnabled(enabled);
}

// A refused text returns before anything is changed, and a busy printer returns after the first
// row is enabled again. On true the first row stays disabled while the caller waits.
bool WirelessSetup::readyToSend(const QString &ssid, const QString &key)
{
    if (refuseOutsideLatin1(ssid, key))
        return false;
    // 2 stands for no answer yet: connectToDeviceMode() waits for the value to leave 2. It has to
    // be set before a worker starts, or an earlier answer would be taken for the new one.
    wificonnResult = 2;
    setFirstRowEnabled(false);
    if (isPrinterBusy()) {
        setFirstRowEnabled(true);
        return false;
    }
    return true;
}

void WirelessSetup::releaseFinishedWorker()
{
    if (!wificonnThread)
        return;
    if (wificonnThread->isFinished() || !wificonnThread->isRunning()) {
        // A finished thread is still waited for, because deleting a QThread that is winding down
        // can crash the program.
        wificonnThread->wait();
        delete wificonnThread;
    } else {
        // Still inside its library call: it goes once that returns.
        QObject::connect(wificonnThread, &QThread::finished, wificonnThread, &QObject::deleteLater);
    }
    wificonnThread = nullptr;
}

// Forgets the printer's last network and starts the ticks of the wait for
// its answer; gives the channel to send (1 for a listed network).
int WirelessSetup::beginAccept(const QString &ssid, int connectType)
{
    const int channel = connectType == 0 ? 1 : lookUpChannel(ssid);
    tickCount = 0;
    printerInfo->wlanPrinterIp.clear();
    printerInfo->wlanSsid.clear();
    dispatcherTimer->start(voz::scaledMs(1000));
    return channel;
}

void WirelessSetup::startWorker(const QString &ssid, const QString &key, int channel)
{
    releaseFinishedWorker();
    ssidLatin1 = ssid.toLatin1();
    passwordLatin1 = key.toLatin1();
    wificonnThread = new WificonnThread(ssidLatin1, passwordLatin1, channel);
}

void WirelessSetup::showConnected(const QString &network, const QString &address)
{
    ui->stackedWidget->setCurrentIndex(0);
    ui->lb_NetworkValue->setText(network);
    ui->lb_NetworkValue_2->setText(network);
    ui->lb_PrinterIPValue->setText(address);
    ui->lb_PrinterIPValue_2->setText(address);
    ui->txt_PrinterIP->setText(address);
    ui->btn_StartWifi->hide();
    ui->btn_StopWifi->show();
    for (QWidget *w : QList<QWidget *> {ui->cbo_WIFIName, ui->txt_Password, ui->txt_PrinterName, ui->btn_Update,
                                        ui->btn_Scan, ui->chk_ShowPW})
        w->setEnabled(false);
}

// Sends the chosen network to the printer and takes a reported address as the proof of success.
// connectType 0 reads the name and key from page 3, any other value from page 10. Closing can
// begin in the middle of a wait, so a Closing result returns without touching the page again.
void WirelessSetup::connect(int connectType)
{
    const QString ssid = connectType == 0 ? ui->lbl_Choose_ssid->text() : ui->txt_SSID_custom->text();
    const QString key = connectType == 0 ? ui->txt_PasswordValue->text() : ui->txt_PasswordValue_custom->text();
    if (!readyToSend(ssid, key))
        return;
    ui->stackedWidget->setCurrentIndex(6);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    // A printer still on a network has to leave it first. The later wait refreshes printerInfo at
    // each look, so the old address could come back and pass for the new one.
    if (hasAddress(printerInfo->wlanPrinterIp)) {
        stopWirelessConnection();
        tickCount = 0;
        dispatcherTimer->start(voz::scaledMs(300));
        const voz::WaitBound bound(kOldAddressWaitMs);
        const voz::WaitEnd end = voz::waitUntil(
            [this] {
                printerInfo->updatePrinterInfo();
                return !hasAddress(printerInfo->wlanPrinterIp);
            },
            &bound);
        if (end == voz::WaitEnd::Closing)
            return;
        dispatcherTimer->stop();
        // The address decides here, not how the wait ended: if it vanished just as the time ran
        // out, the procedure still goes on.
        if (hasAddress(printerInfo->wlanPrinterIp)) {
            // The printer keeps its old network: nothing new is sent.
            ui->stackedWidget->setCurrentIndex(7);
            setFirstRowEnabled(true);
            return;
        }
    }
    voz::scaledSleep(1000);

    const int channel = beginAccept(ssid, connectType);
    const voz::WaitBound bound(WifiBox::kJoinWaitMs);
    startWorker(ssid, key, channel);
    wificonnThread->start();
    // Until the printer reports an address, refuses the network or the time is up.
    const voz::WaitEnd end = voz::waitUntil(
        [this] {
            // -1 ends the wait early as a refusal. A result of 0 does not, because success here
            // needs the address, which can come later than the answer.
            if (wificonnResult == -1)
                return true;
            printerInfo->updatePrinterInfo();
            return hasAddress(printerInfo->wlanPrinterIp);
        },
        &bound);
    if (end == voz::WaitEnd::Closing) {
        voz::joinWorkerAfterClose(*wificonnThread);
        return;
    }
    if (!hasAddress(printerInfo->wlanPrinterIp))
        wificonnResult = 2;
    dispatcherTimer->stop();
    poll();
    if (voz::programClosing())
        return;
    qDebug() << Q_FUNC_INFO << __LINE__ << "***gSerialConnection->PrinterIP:" << printerInfo->wlanPrinterIp;

    if (!hasAddress(printerInfo->wlanPrinterIp)) {
        ui->stackedWidget->setCurrentIndex(7);
        ui->btn_Scan->setEnabled(true);
    } else {
        showConnected(ssid, printerInfo->wlanPrinterIp);
    }
    setToggle(printerInfo->modeName != QLatin1String("0"));
    ui->btn_StartWifi->setEnabled(true);
    ui->btn_Update->setEnabled(true);
}

// Goes by the worker's answer instead of an address: once the printer has been given the network,
// the PC joins the same one and looks for the printer in the printer list. Result 0 leads to that
// search, any other result straight to page 7.
void WirelessSetup::connectToDeviceMode(int connectType)
{
    const QString ssid = connectType == 0 ? ui->lbl_Choose_ssid->text() : ui->txt_SSID_custom->text();
    const QString key = connectType == 0 ? ui->txt_PasswordValue->text() : ui->txt_PasswordValue_custom->text();
    if (refuseOutsideLatin1(ssid, key))
        return;
    wificonnResult = 2;
    if (isPrinterBusy() || voz::programClosing())
        return;
    ui->stackedWidget->setCurrentIndex(6);
    qDebug() << Q_FUNC_INFO << __LINE__ << "Printer State ok" << printerInfo->wlanPrinterIp;
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;

    const int channel = beginAccept(ssid, connectType);
    const voz::WaitBound bound(WifiBox::kJoinWaitMs);
    qDebug() << Q_FUNC_INFO << __LINE__ << ssid << channel;
    startWorker(ssid, key, channel);
    // WificonnThread is itself a QThread, but here it is moved to a plain one and its run() is
    // called as a slot when that one starts. Its own start() is not used on this path, so quit()
    // and wait() must go to the outer thread, whose event loop keeps going after run() returns.
    auto *thread = new QThread();
    wificonnThread->moveToThread(thread);
    const QMetaObject::Connection started =
        QObject::connect(thread, &QThread::started, wificonnThread, &WificonnThread::run);
    thread->start();

    const voz::WaitEnd answered = voz::waitUntil([] { return wificonnResult != 2; }, &bound);
    if (answered == voz::WaitEnd::Closing) {
        thread->quit();
        voz::joinWorkerAfterClose(*thread);
        return;
    }
    // An expired wait turns 2 into 0, and a -1 also becomes 0 when connectionKind is not 0, so
    // both go on to the search. With connectionKind 0 a -1 stays and page 7 follows at once.
    if (answered == voz::WaitEnd::Expired)
        wificonnResult = 0;   // no answer in time: the printer may have joined all the same
    else if (wificonnResult == -1 && connectionKind != 0)
        wificonnResult = 0;
    dispatcherTimer->stop();

    bool found = false;
    if (wificonnResult == 0) {
        // Reset before the join, or a CANCEL from an earlier attempt would end this one at once.
        joinCancelled = false;
        ui->btn_cancel_2->show();
        joinNetwork(ssid, voz::scaledMs(30000));
        // Ten rounds with a 15000 ms pause each make up to 150000 ms of pauses. A CANCEL cuts the
        // current pause short, and the check after it skips the look-up.
        for (int attempt = 0; attempt < 10 && !found && !joinCancelled; ++attempt) {
            if (voz::flushEvents() == voz::WaitEnd::Closing || pauseUnlessCancelled(15000) == voz::WaitEnd::Closing) {
                thread->quit();
                voz::joinWorkerAfterClose(*thread);
                return;
            }
            if (joinCancelled)
                break;
            startScheduledDiscovery(0);
            qDebug() << Q_FUNC_INFO << __LINE__ << " detecting...:";
            printerInfo->updatePrinterList();
            qDebug() << Q_FUNC_INFO << __LINE__ << "% countPrint: " << printerInfo->printerList.size();
            for (const PrinterListEntry &entry : printerInfo->printerList) {
                // An empty WiFiBoxFWversion would match an empty current_ApModeSSID, so such
                // entries are passed over before the comparison.
                if (entry.WiFiBoxFWversion.isEmpty())
                    continue;
                qDebug() << "SSID:" << entry.WiFiBoxFWversion << "current_ApModeSSID:" << current_ApModeSSID
                         << "ip: " << entry.ipv4 << "_WiFiBoxPrinterName: " << entry.WiFiBoxPrinterName
                         << "_PrinterName: " << entry.PrinterName;
                if (entry.WiFiBoxFWversion == current_ApModeSSID && entry.ipv4 != QLatin1String("192.168.1.10")) {
                    showFound(entry.ipv4);
                    found = true;
                    break;
                }
            }
        }
        // searchPrinterOnNetwork() gives false for a cancel and for closing as well as for a
        // printer not found. Both are therefore checked after it, so that page 7 appears only when
        // the search itself came to nothing.
        if (!found && !joinCancelled && !searchPrinterOnNetwork(ssid) && !joinCancelled && !voz::programClosing()) {
            ui->btn_search_back->setEnabled(true);
            ui->stackedWidget->setCurrentIndex(7);
        }
        ui->btn_cancel_2->hide();
    } else {
        ui->btn_search_back->setEnabled(true);
        ui->stackedWidget->setCurrentIndex(7);
    }

    // The order matters: quit() ends the event loop, wait() lets run() return, and only then are
    // the worker and its thread deleted. An earlier delete would take the object away under its
    // running code.
    thread->quit();
    thread->wait();
    QObject::disconnect(started);
    delete wificonnThread;
    wificonnThread = nullptr;
    delete thread;
}

// A second, shorter search: the PC joins again, then up to ten rounds pause 5000 ms each, 50000 ms
// in all, before reading the list. It relies on the caller having reset joinCancelled.
bool WirelessSetup::searchPrinterOnNetwork(const QString &ssid)
{
    joinNetwork(ssid, voz::scaledMs(1000));
    for (int attempt = 0; attempt < 10 && !joinCancelled; ++attempt) {
        if (voz::flushEvents() == voz::WaitEnd::Closing || pauseUnlessCancelled(5000) == voz::WaitEnd::Closing)
            return false;
        printerInfo->updatePrinterList();
        for (const PrinterListEntry &entry : printerInfo->printerList) {
            if (entry.WiFiBoxFWversion.isEmpty() || entry.WiFiBoxFWversion != current_ApModeSSID)
                continue;
            showFound(entry.ipv4);
            return true;
        }
    }
    return false;
}

void WirelessSetup::showFound(const QString &address)
{
    ui->lb_NetworkValue->setText(current_ConnectSSID);
    ui->lb_PrinterIPValue->setText(address);
    emit callbackIP(address);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    ui->stackedWidget->setCurrentIndex(0);
}

// The PC joins the network on a worker: the page shows how long it has
// taken, and its CANCEL ends the join and the search after it.
void WirelessSetup::joinNetwork(const QString &ssid, int waitMs)
{
    voz::joinInBackground(
        ssid, waitMs,
        [this, ssid](int seconds) {
            ui->lb_LookingNetwork_2->setText(tr("The PC is joining %1... %2 s").arg(ssid).arg(seconds));
        },
        [this] { return joinCancelled; });
    // Replaces the last seconds count, which would otherwise stay on the page during the search.
    ui->lb_LookingNetwork_2->setText(tr("Attempting connection..."));
}

voz::WaitEnd WirelessSetup::pauseUnlessCancelled(int ms)
{
    const voz::WaitBound pause(ms);
    return voz::waitUntil([this] { return joinCancelled; }, &pause);
}

// Only raises the flag and hides the page. The running connectToDeviceMode() sees the flag in its
// waits and frees its worker and thread itself.
void WirelessSetup::on_btn_cancel_2_clicked()
{
    joinCancelled = true;
    hide();
}

void WirelessSetup::on_btn_StartWifi_clicked()
{
    const QString ssid = ui->cbo_WIFIName->currentText();
    const QString key = ui->txt_Password->text();
    if (!readyToSend(ssid, key))
        return;
    ui->widgetProgress->show();
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    if (hasAddress(printerInfo->wlanPrinterIp))
        stopWirelessConnection();
    tickCount = 0;
    printerInfo->wlanPrinterIp.clear();
    printerInfo->wlanSsid.clear();
    dispatcherTimer->start(voz::scaledMs(1000));
    const int channel = lookUpChannel(ssid);
    const voz::WaitBound bound(kStartWifiWaitMs);
    startWorker(ssid, key, channel);
    wificonnThread->start();
    // Until the printer reports an address or answers, the progress is closed or the time is up.
    const voz::WaitEnd end = voz::waitUntil(
        [this] {
            // Read once, so both comparisons see the same value even if it changes in between. The
            // condition does not refresh printerInfo, so an address has to arrive through events
            // handled during the wait.
            const int result = wificonnResult;
            return hasAddress(printerInfo->wlanPrinterIp) || !ui->widgetProgress->isVisible() || result == 0
                   || result == -1;
        },
        &bound);
    if (end == voz::WaitEnd::Closing) {
        voz::joinWorkerAfterClose(*wificonnThread);
        return;
    }
    // Whatever ended the wait, the address alone decides what follows: an answer of 0 without an
    // address counts as not connected.
    if (!hasAddress(printerInfo->wlanPrinterIp))
        wificonnResult = 2;
    dispatcherTimer->stop();
    ui->widgetProgress->hide();
    if (hasAddress(printerInfo->wlanPrinterIp)) {
        ui->txt_PrinterIP->setText(printerInfo->wlanPrinterIp);
        ui->btn_StartWifi->hide();
        ui->btn_StopWifi->show();
        for (QWidget *w : QList<QWidget *> {ui->cbo_WIFIName, ui->txt_Password, ui->txt_PrinterName, ui->btn_Update,
                                            ui->btn_Scan, ui->chk_ShowPW})
            w->setEnabled(false);
    } else {
        ui->btn_Scan->setEnabled(true);
    }
    ui->btn_StartWifi->setEnabled(true);
    ui->btn_Update->setEnabled(true);
    ui->btn_Cancel->setEnabled(true);
}
