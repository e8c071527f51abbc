#pragma once

#include "app/core/EventLoopWait.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <memory>

class FirmwareUpgrade;
class PCconnThreadAPMode;
class PrinterInfo;
class QListWidgetItem;
class QTimer;
class SwitchAPThread;
class SwitchSTAThread;
class WificonnThread2;
namespace Ui {
class WirelessSetting;
}

// The page of the Wi-Fi box and of printers that serve their own access
// point: the box's state, its two mode switches, joining the PC to a
// device's access point, handing a device the user's network, the box's
// information sheet and its firmware update. It answers only through
// callbackIP: a device's address, or "showPrinterList".
class WirelessSetting : public QWidget
{
    Q_OBJECT

public:
    explicit WirelessSetting(QWidget *parent = nullptr);
    ~WirelessSetting() override;

    void listDeviceAccessPoints();
    void listNetworks();
    void refreshBoxInfo();
    bool checkPrinterBusy();
    static bool IsUnicode(const QString &pString);
    // The box's uptime "d,h,m,s" as shown: "h:m:s", or "d days h:m:s".
    static QString uptimeText(const QString &uptime);
    // The serial number of the printer behind the box as shown.
    static QString printerSerialText(const QString &serial);
    // True (after a message) when a network name or key cannot be sent as Latin-1.
    bool refuseOutsideLatin1(const QString &ssid, const QString &key);

    Ui::WirelessSetting *ui;
    FirmwareUpgrade *firmwareUpgradePage = nullptr;
    std::unique_ptr<PrinterInfo> printerInfo;
    QTimer *dispatcherTimer;
    int dispatcherTickCount = 0;
    bool isAPMode = false;
    QString current_SN;
    QString current_ApModeSSID;
    bool advancedSettingsCollapsed = false;
    SwitchSTAThread *switchSTAThread;
    SwitchAPThread *switchAPThread;
    WificonnThread2 *deviceJoinWorker = nullptr;
    PCconnThreadAPMode *apJoinWorker = nullptr;
    // Set by CANCEL on the waiting page: a device join in progress ends there.
    bool flowCancelled = false;

signals:
    void callbackIP(QString ip);

public slots:
    void dispatcherTimerTick();
    void connectToDeviceMode(int connectToDeviceMode);
    void on_btn_main_back_clicked();
    void on_btn_Connect_2_clicked();
    void on_btn_ManageTask_2_clicked();
    void on_btn_ManageTask_clicked();
    void on_btn_search_back_clicked();
    void on_btn_Connect_clicked();
    void on_btn_WifiBox_Switch_Mode_clicked();
    void on_btn_Switch_to_AP_mode_clicked();
    void on_btn_Connect_3_clicked();
    void on_btn_AddOthers_4_clicked();
    void on_pushButton_2_clicked();
    void on_btn_CancelFWUpdateWifibox_clicked();
    void on_btn_AddOthers_3_clicked();
    void on_btn_AddOthers_clicked();
    void on_listWidget_itemPressed(QListWidgetItem *item);
    void on_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_btn_Next_clicked();
    void on_btn_Refrash_list_clicked();
    void on_txt_PasswordValue_editingFinished();
    void on_btn_Password_Iamge_clicked();
    void on_btn_Show_advanced_settings_clicked();
    void on_cbb_advanced_settings_currentIndexChanged(int index);
    void on_btn_Info_clicked();
    void on_btn_fw_update_clicked(bool isTestingBUT);
    void on_pushButton_clicked();
    void on_btn_CheckFW_Start_clicked();
    void on_btn_CheckFW_Cancel_clicked();
    void on_lb_SureAPmode_AP_clicked();
    void on_btn_FWupdated_ok_clicked();
    void on_btn_wifi_switch_device_OK_clicked();
    void on_lb_SureAPmode_DE_clicked();
    void on_btn_DirectToApMode_clicked();
    void on_btn_SureAPmodeContinue_clicked();
    void on_btn_SureAPmodeCancel_clicked();
    void on_lb_backtomain_clicked();
    void on_btn_setupToDeviceOK_clicked();
    void on_btn_setupToAPOK_clicked();
    void on_btn_enterPrinterName_clicked();
    void on_btn_cancelPrinterName_clicked();
    void on_btn_changePrinterName_clicked();
    void on_btn_NextFound1Device_clicked();
    void on_btn_CancelDeviceMode_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void poll();
    void applyLanguageFonts();
    void playConnectingAnimation();
    // Closing when the program closed while the page was shown.
    voz::WaitEnd showWaiting(const QString &text = QString());
    void showPage(int page, int subPage = -1);
    void emitAndClose();
    // Says over the list when the PC's wireless client is not installed.
    void noteMissingClient();
    // The box found in the printer list and opened at its new address.
    bool openBoxNamed(const QString &name, bool discover, QString *address, QString *printerName);
    void stationSwitch();
    void stationSearchA();
    void stationSearchB();
    void stationFailed();
    void fillBoxFromList(const QString &boxIp, bool withName);
    // The box firmware update; false when no image reached the box (the
    // failure page shows), true once the search for the restarted box ended.
    bool updateBoxFirmware(bool isTestingBUT);

    QByteArray ssidLatin1, keyLatin1;
};
