#pragma once

#include "app/core/EventLoopWait.h"

#include <QList>
#include <QWidget>

class PrinterInfo;
class QPushButton;
class QTimer;
namespace Ui {
class SetupZOffset;
}

// The Z-offset page: steps the nozzle's Z offset up and down in the printer's
// own steps (homing once first), shows the value before and after, and goes
// back to the opening value on CANCEL or DEFAULT.
class SetupZOffset : public QWidget
{
    Q_OBJECT

public:
    explicit SetupZOffset(QWidget *parent = nullptr);
    ~SetupZOffset() override;
    void openFromDashboard();
    // Closing when the program closed while the buttons were shown.
    voz::WaitEnd setButtonsEnabled(bool enabled);
    bool ensureHomed();
    void refreshAfterValue();

    // Waits for the ready status end at the latest after this many polls, or
    // when the printer is lost.
    int maxReadyPolls = 120;

    Ui::SetupZOffset *ui;
    PrinterInfo *printerInfo;
    QList<QPushButton *> watchedButtons;
    bool homed = false;
    bool stepAllowed = true;
    QTimer *enableTimer;

public slots:
    void on_btn_SetupZOffset_Cancel_clicked();
    void on_btn_SetupZOffset_Down_clicked();
    void on_btn_SetupZOffset_Up_clicked();
    void on_btn_SetupZOffset_Accept_clicked();
    void timerEnableTick();
    void on_btn_SetupZOffset_Default_clicked();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct RestoreWaits
    {
        int afterSet, afterHome, eachLoopNetwork, eachLoop, afterLoop;   // steps of 100 x these ms
    };
    void step(bool up);
    void statusPass(int networkStepMs);
    void restoreOpeningValue(const RestoreWaits &waits);
    bool onNetwork() const;
};
