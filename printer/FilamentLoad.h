#pragma once

#include "records/ModelTables.h"

#include <QWidget>

class PrinterInfo;
class QTimer;

namespace Ui {
class FilamentLoad;
}

// The dashboard's load-filament wizard: where to feed the filament, START
// asks the printer to heat and feed, the ring shows the nozzle temperature,
// and once plastic comes out the user confirms (FINISH), feeds again (RETRY)
// or stops (CANCEL). While a request runs it polls every third second.
class FilamentLoad : public QWidget
{
    Q_OBJECT

public:
    explicit FilamentLoad(QWidget *parent = nullptr);
    ~FilamentLoad() override;

    // Prepares a new run; the dashboard shows the wizard right after.
    void openFromDashboard();

    Ui::FilamentLoad *ui = nullptr;
    PrinterInfo *printerInfo = nullptr;
    QTimer *pollTimer = nullptr;
    int tickCount = 1;
    bool requestRunning = false;
    bool lowFilamentWarned = false;
    bool cancelling = false;
    ModelCodeTable modelCodes;

public slots:
    void on_btn_FilamentLoad_Start_clicked();
    void on_btn_FilamentLoad_Retry_clicked();
    void on_btn_FilamentLoad_Cancel_clicked();
    void timerloadTick();

protected:
    void changeEvent(QEvent *event) override;

private:
    bool onNetwork() const;
    void showTemperature();
    void setButtonsEnabled(bool enabled);
    // Repeats status passes until the printer leaves the ready state (or
    // disconnects); false when it did not within the bound.
    bool waitForPrinterToTakeRequest(int stepMs);
    void showUnconfirmed();
    void pollWork();
};
