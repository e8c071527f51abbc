// The Wi-Fi box page's mode switches: the box onto the user's network
// (station) or back onto its own access point, then the box found and opened
// at its new address.

#include "app/core/EventLoopWait.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/SwitchAPThread.h"
#include "printer/SwitchSTAThread.h"
#include "printer/WifiBoxValues.h"
#include "printer/WirelessSetting.h"
#include "printer/WirelessSettingForm.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramClose.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

QString joinedOctets(const QList<QLineEdit *> &fields)
{
    QStringList parts;
    for (QLineEdit *f : fields)
        parts << f->text();
    return parts.join(QLatin1Char('.'));
}

} // namespace

// Refreshes the printer list and tries the entries whose CusName equals the name until one opens.
// The two outputs are written only when it returns true. With discover set, a discovery is started
// before the list is read.
bool WirelessSetting::openBoxNamed(const QString &name, bool discover, QString *address, QString *printerName)
{
    if (discover)
        startScheduledDiscovery(0);
    printerInfo->updatePrinterList();
    for (const PrinterListEntry &entry : printerInfo->printerList) {
        if (entry.ipv4.isEmpty() || entry.CusName != name)
            continue;
        if (openWithIP4(entry.ipv4.toLatin1().constData(), WifiBox::kBoxPort) == 0) {
            *address = entry.ipv4;
            *printerName = entry.WiFiBoxPrinterName;
            return true;
        }
    }
    return false;
}

// Takes the network, key and address settings from the form into members, runs the switch on
// switchSTAThread, then searches for the box at its new address. The settings must be complete
// before the thread starts.
void WirelessSetting::stationSwitch()
{
    // Without a typed name, new_SSID keeps the value it was given earlier.
    if (customSSIDEntered)
        new_SSID = ui->txt_CustomerSSID->text();
    PasswordValue = ui->txt_PasswordValue->text();
    if (refuseOutsideLatin1(new_SSID, PasswordValue))
        return;
    const QString ipType = ui->cbb_advanced_settings->currentText();
    // A static address needs both the flag and a choice other than "DHCP". In the other case the
    // static members keep their old text, and useDHCP tells that they do not count.
    if (staticIPSelected && ipType != QLatin1String("DHCP")) {
        useDHCP = false;
        staticIP = joinedOctets({ui->txt_IP_advanced_settings_1, ui->txt_IP_advanced_settings_2,
                                 ui->txt_IP_advanced_settings_3, ui->txt_IP_advanced_settings_4});
        staticNetmask = joinedOctets({ui->txt_Netmask_advanced_settings_1, ui->txt_Netmask_advanced_settings_2,
                                      ui->txt_Netmask_advanced_settings_3, ui->txt_Netmask_advanced_settings_4});
        staticGateway = joinedOctets({ui->txt_Gateway_advanced_settings_1, ui->txt_Gateway_advanced_settings_2,
                                      ui->txt_Gateway_advanced_settings_3, ui->txt_Gateway_advanced_settings_4});
    } else {
        useDHCP = true;
    }
    // The box's access point name is taken before the switch starts, because the searches
    // afterwards recognise the box by comparing CusName with it.
    printerInfo->updatePrinterInfo();
    current_SN = printerInfo->wirelessApSsid;
    switchSTAThread->start();
    // A close while the page shows stops the started switch as one during its wait does.
    if (showWaiting() == voz::WaitEnd::Closing || voz::waitForThread(switchSTAThread) == voz::WaitEnd::Closing) {
        switchSTAThread->requestStop();
        voz::joinWorkerAfterClose(*switchSTAThread);
        return;
    }
    // The thread must have ended before wifiBoxConnectResult is read.
    switchSTAThread->wait();
    // On -1 the first search runs with discovery. If it finds the box, isAPMode is false and the
    // second search opens it again and announces the address; if not, stationFailed has set
    // isAPMode and the second search is skipped. Other results go straight to the second search.
    if (wifiBoxConnectResult == -1) {
        stationSearchA();
        if (!voz::programClosing() && !isAPMode)
            stationSearchB();
    } else {
        wifiBoxConnectResult = 0;
        stationSearchB();
        if (voz::programClosing())
            return;
    }
}

// Besides showing the failure, this sets isAPMode, which stationSwitch reads to decide whether to
// go on.
void WirelessSetting::stationFailed()
{
    isAPMode = true;
    ui->lb_setupfailed->setText(tr("%1 could not connect to %2").arg(current_ApModeSSID, new_SSID));
    ui->lb_setupfailed->show();
    showPage(6, 0);
}

void WirelessSetting::stationSearchA()
{
    if (voz::pacedWait(10, 400) == voz::WaitEnd::Closing)
        return;
    QString address, printerName;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (openBoxNamed(current_SN, true, &address, &printerName)) {
            isAPMode = false;
            ui->lb_wifibox_ip->setText(address);
            ui->lb_wifissid->setText(new_SSID);
            ui->lb_WiFiBoxIPValue->setText(address);
            ui->lb_ssid->setText(tr("Connected Network (SSID)"));
            showPage(7, 2);
            return;
        }
        // Attempts 0 to 9 are followed by a pause; from attempt 10 on there is none, and the
        // search ends once the list holds entries but the box did not open. With an empty list it
        // goes on through attempt 19.
        if (attempt >= 10 && !printerInfo->printerList.isEmpty())
            break;
        if (attempt < 10 && voz::pacedWait(10, 300) == voz::WaitEnd::Closing)
            return;
    }
    stationFailed();
}

// Same rhythm as stationSearchA, but without discovery, and it passes the address on through
// callbackIP.
void WirelessSetting::stationSearchB()
{
    if (voz::pacedWait(10, 400) == voz::WaitEnd::Closing)
        return;
    QString address, printerName;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (openBoxNamed(current_SN, false, &address, &printerName)) {
            isAPMode = false;
            ui->lb_wifissid->setText(new_SSID);
            ui->lb_wifibox_ip->setText(address);
            ui->lb_customerName->setText(printerName);
            emit callbackIP(address);
            if (voz::flushEvents() == voz::WaitEnd::Closing)
                return;
            showPage(7, 0);
            return;
        }
        if (attempt >= 10 && !printerInfo->printerList.isEmpty())
            break;
        if (attempt < 10 && voz::pacedWait(10, 300) == voz::WaitEnd::Closing)
            return;
    }
    // After a successful stationSearchA isAPMode is false, so running out of tries here leaves the
    // page that search put up.
    if (isAPMode)
        stationFailed();
}

void WirelessSetting::on_btn_Switch_to_AP_mode_clicked()
{
    if (showWaiting() == voz::WaitEnd::Closing)
        return;
    printerInfo->updatePrinterInfo();
    // A box that already reports "AP" is not switched again; only the search below runs.
    if (printerInfo->modeName != QLatin1String("AP")) {
        switchAPThread->start();
        if (voz::waitForThread(switchAPThread) == voz::WaitEnd::Closing) {
            switchAPThread->requestStop();
            voz::joinWorkerAfterClose(*switchAPThread);
            return;
        }
        switchAPThread->wait();
    }
    if (voz::pacedWait(10, 400) == voz::WaitEnd::Closing)
        return;
    for (int attempt = 0; attempt < 20; ++attempt) {
        printerInfo->updatePrinterList();
        // No name is compared here, so a box is accepted only when it is the single entry in the
        // list. With two entries the round counts as a miss and the list is read again after the
        // pause.
        if (printerInfo->printerList.size() == 1) {
            // A copy, so a list refreshed by a callbackIP receiver or a pending event cannot
            // change the entry while it is in use.
            const PrinterListEntry entry = printerInfo->printerList.first();
            if (!entry.ipv4.isEmpty() && openWithIP4(entry.ipv4.toLatin1().constData(), WifiBox::kBoxPort) == 0) {
                ui->lb_wifissid->setText(entry.CusName);
                ui->lb_wifibox_ip->setText(entry.ipv4);
                ui->lb_customerName->setText(entry.WiFiBoxPrinterName);
                emit callbackIP(entry.ipv4);
                if (voz::flushEvents() == voz::WaitEnd::Closing)
                    return;
                showPage(7, 2);
                return;
            }
        }
        if (voz::pacedWait(10, 300) == voz::WaitEnd::Closing)
            return;
    }
}
