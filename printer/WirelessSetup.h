#pragma once

#include "app/core/EventLoopWait.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <memory>

class ListenThread;
class PrinterInfo;
class QListWidgetItem;
class QTimer;
class SwitchToAPMode;
class WificonnThread;
namespace Ui {
class WirelessSetup;
}

// The network names the set-up page works with; one page exists.
extern QString current_ApModeSSID;
extern QString current_ConnectSSID;

// Puts a USB-connected printer on a Wi-Fi network, shows its network and
// address, takes it off Wi-Fi, switches it to its own access point and
// renames it. Every printer operation is a library call; blocking ones run
// on worker threads while the page keeps processing events.
class WirelessSetup : public QWidget
{
    Q_OBJECT

public:
    explicit WirelessSetup(QWidget *parent = nullptr);
    ~WirelessSetup() override;

    // Polls the printer and brings every widget into line with its Wi-Fi
    // state; connectionKind: 0 USB, 1 Wi-Fi, 2 wired network.
    void openFromDashboard(int connectionKind);
    bool isPrinterBusy();
    void refreshNetworkList();
    static bool IsUnicode(const QString &text);
    void connectToDeviceMode(int connectType);
    bool searchPrinterOnNetwork(const QString &ssid);
    // The channel of a visible network; 1 when unknown.
    static int lookUpChannel(const QString &ssid);
    // True (after a message) when a network name or key cannot be sent as Latin-1.
    bool refuseOutsideLatin1(const QString &ssid, const QString &key);
    // The checks before a network is handed to the printer: the texts fit
    // Latin-1 and the printer is free. The first row is disabled meanwhile
    // and stays so when true is returned.
    bool readyToSend(const QString &ssid, const QString &key);

    Ui::WirelessSetup *ui;
    std::unique_ptr<PrinterInfo> printerInfo;
    QTimer *dispatcherTimer;
    int tickCount = 0;
    ListenThread *listenThread = nullptr;
    WificonnThread *wificonnThread = nullptr;
    SwitchToAPMode *switchAPThread = nullptr;
    QByteArray ssidLatin1, passwordLatin1;
    int connectionKind = 0;
    // Set by the CANCEL shown while the PC joins the printer's network and looks for it there.
    bool joinCancelled = false;

signals:
    void switchToApMode1(QString printer);
    void callbackIP(QString ip);

public slots:
    void connect(int connectType);
    void dispatcherTimerTick();
    void on_btn_cancel_clicked();
    void on_btn_Cancel_clicked();
    void on_btn_Cancel_2_clicked();
    void on_btn_search_back_2_clicked();
    void on_btn_search_back_3_clicked();
    void on_btn_main_back_3_clicked();
    void on_btn_main_back_2_clicked();
    void on_btn_ConnectNewNetwork_clicked();
    void on_btn_TurnWifiBeckOn_clicked();
    void on_btn_Back_clicked();
    void on_btn_Connect_3_clicked();
    void on_btn_Refrash_list_clicked();
    void on_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_btn_AddOthers_clicked();
    void on_btn_Back_custom_clicked();
    void on_btn_tryAgain_clicked();
    void on_btn_OK_clicked();
    void on_btn_ManageTask_clicked();
    void on_btn_Connect_clicked();
    void on_btn_Connect_custom_clicked();
    void on_btn_StartWifi_clicked();
    void on_btn_SwitchAPMode_clicked();
    void on_btn_disconnect_clicked();
    void on_btn_StopWifi_clicked();
    void on_btn_Update_clicked();
    void on_btn_Scan_clicked();
    void on_cbo_WIFIName_currentIndexChanged(int index);
    void on_chk_ShowPW_clicked();
    void on_btn_Password_Iamge_clicked();
    void on_btn_Password_Iamge_custom_clicked();
    void on_btnCancelPrint_clicked();
    void on_btn_cancel_2_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void poll();
    void listThenSelect();
    void setToggle(bool on);
    void setFirstRowEnabled(bool enabled);
    void resetFirstRow();
    void showConnected(const QString &network, const QString &address);
    int beginAccept(const QString &ssid, int connectType);
    void startWorker(const QString &ssid, const QString &key, int channel);
    void releaseFinishedWorker();
    void showFound(const QString &address);
    void joinNetwork(const QString &ssid, int waitMs);
    voz::WaitEnd pauseUnlessCancelled(int ms);
    void applyFonts();
    bool onWifi() const;
    bool accessPointFamily() const;
};
