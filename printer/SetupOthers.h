#pragma once

#include "app/core/EventLoopWait.h"

#include <QList>
#include <QWidget>

class PrinterInfo;
class QPushButton;
namespace Ui {
class SetupOthers;
}

// The switches page: turns the buzzer and automatic bed levelling on or off
// at once, restores the factory defaults, and on CANCEL switches both back
// to what the page found when it opened.
class SetupOthers : public QWidget
{
    Q_OBJECT

public:
    explicit SetupOthers(QWidget *parent = nullptr);
    ~SetupOthers() override;
    void openFromDashboard();

    Ui::SetupOthers *ui;
    PrinterInfo *printerInfo;
    // Until an opening finds the printer connected, the form's pictures hold.
    bool autoLevelOn = false;
    bool buzzerOn = true;
    bool autoLevelAtOpening = false;
    bool buzzerAtOpening = true;
    QList<QPushButton *> watchedButtons;

public slots:
    void on_btn_SetupOthers_AutoLevel_clicked();
    void on_btn_SetupOthers_Buzzer_clicked();
    void on_btn_SetupOthers_OK_clicked();
    void on_btn_SetupOthers_Restore_clicked();
    void on_btn_SetupOthers_Cancel_clicked();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void switchAutoLevelOff();
    void switchAutoLevelOn();
    void switchBuzzerOff();
    void switchBuzzerOn();
    // Closing when the program closed while the buttons were shown.
    voz::WaitEnd setButtonsEnabled(bool enabled);
    void refreshSwitches(bool rememberAsOpening);
    void refreshPrinterState();
    // Sends one switch command; the picture and state follow only a command
    // that went out (0), so a refused one keeps what the page shows.
    void runSwitch(int (*command)(), bool autoLevel, bool on);
};
