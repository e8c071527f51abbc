#pragma once

#include <QWidget>

class PrinterInfo;
class QTimer;

namespace Ui {
class FilamentUnload;
}

// The dashboard's unload-filament wizard: START asks the printer to heat and
// withdraw the filament, the ring shows the nozzle temperature, and once the
// printer is ready again FINISH closes and RETRY unloads once more.
class FilamentUnload : public QWidget
{
    Q_OBJECT

public:
    explicit FilamentUnload(QWidget *parent = nullptr);
    ~FilamentUnload() override;

    void openFromDashboard();

    Ui::FilamentUnload *ui = nullptr;
    PrinterInfo *printerInfo = nullptr;
    QTimer *pollTimer = nullptr;
    int tickCount = 0;
    bool requestRunning = false;

public slots:
    void UnloadStart();
    void on_btn_FilamentUnload_Retry_clicked();
    void on_btn_FilamentUnload_Cancel_clicked();
    void timerUnloadTick();

protected:
    void changeEvent(QEvent *event) override;

private:
    bool onNetwork() const;
    void showTemperature();
    void setButtonsEnabled(bool enabled);
    bool waitForPrinterToTakeRequest();
    void showUnconfirmed();
    void pollWork();
};
