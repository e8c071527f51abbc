#pragma once

#include <QRectF>
#include <QWidget>

#include <memory>

class ListenThread;
class PrinterInfo;
class QTimer;

// The printer dashboard: status, temperatures, progress and print control.
class VidIdodUzeziR : public QWidget
{
    Q_OBJECT

public:
    explicit VidIdodUzeziR(QWidget *parent = nullptr);
    ~VidIdodUzeziR() override;

    // Cleared while another status pass runs, so a tick does not apply its result.
    bool refreshEnabled = false;

    // What the main window reads and tells: the running print's state, and
    // the window's place for the pop-up pages.
    int printerStatusCode = 0;
    int totalLayers = 0;
    int currentLayer = 0;
    double totalFilament = 0;
    void setMainWindowGeometry(int width, int height, float x, float y);
    void hideAllPages();
    QRectF mainWindowGeometry;

    // The 5000 ms poll; neither does anything else.
    void startPolling();
    void stopPolling();
    bool isPolling() const;

    // The device (wireless) set-up page and the Wi-Fi setting page; the
    // dashboard's pages come with the dashboard itself.
    bool isDeviceSetupShown() const { return false; }
    bool isWirelessSettingShown() const { return false; }

    std::unique_ptr<PrinterInfo> printerInfo;

public slots:
    void ScanVURDevice() {}

signals:
    void SelectPrinterbyIP(QString ip);
    void switchToApMode(QString modelCode);
    void leaveFWUpgrade();
    void dashboardfuncShow();
    void dashboardfuncHide();
    void AddPrinter_ProX(QStringList names);

private:
    // One status pass off the GUI thread; its result is taken while refreshes are allowed.
    void pollTick();

    QTimer *pollTimer = nullptr;
    ListenThread *pollPass = nullptr;
};
