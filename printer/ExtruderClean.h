#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class PrinterInfo;
class QEvent;
class QLabel;
class QPushButton;
class QRoundProgressBar;
class QSlider;
class QStackedWidget;
class QTimer;

// The nozzle-cleaning wizard of the dashboard: the printer heats the nozzle
// while a ring shows its temperature, holds it hot for five minutes while a
// guide and a countdown are shown, then cools down and is ready again.
class ExtruderClean : public QWidget
{
    Q_OBJECT

public:
    explicit ExtruderClean(QWidget *parent = nullptr);
    ~ExtruderClean() override;
    void openFromDashboard();

    // The countdown text for the seconds spent in the cleaning window.
    static QString countdownText(int cleanSeconds);

    // Form.
    QLabel *lbl_Back = nullptr;
    QStackedWidget *stackedWidget = nullptr, *stackedWidget_Button = nullptr;
    QLabel *lbl_ExtruderClean_Progress = nullptr, *lbl_ExtruderClean_Unit = nullptr, *lbl_ExtruderClean_Alert = nullptr;
    QSlider *Slider = nullptr;
    QRoundProgressBar *RoundBar = nullptr;
    QLabel *lbl_FilamentLoad__FinishGuideImage = nullptr, *lbl_ExtruderClean_Guide_2 = nullptr,
           *lbl_ExtruderClean_Guide = nullptr, *lbl_CoolDownAfter = nullptr, *lbl_CoolDownAfterValue = nullptr;
    QPushButton *btn_ExtruderClean_Cancel = nullptr, *btn_ExtruderClean_Finish = nullptr,
                *btn_ExtruderClean_Start = nullptr, *btn_ExtruderClean_Retry = nullptr;

    PrinterInfo *printerInfo = nullptr;
    QTimer *cleanTimer = nullptr;
    int tickCount = 0;
    int cleanSeconds = 0;
    bool cleaningStarted = false;
    bool stopping = false;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_btn_ExtruderClean_Cancel_clicked();
    void on_btn_ExtruderClean_Start_clicked();
    void on_btn_ExtruderClean_Finish_clicked();
    void timerCleanTick();
    void on_btn_ExtruderClean_Retry_clicked();

private:
    void setupForm();
    void retranslate();
    bool slowNetworkModel() const;
    void pollPrinter(int wifiStepMs, int otherStepMs, bool slowerForSlowModels = true);
    // Waits for the printer to become ready or to go away; false when the
    // bound passed first.
    bool waitUntilReady();
    bool cancelAndWait(bool *waited);
    void showTimedOut();
    void closeReady();
    void restoreControls();
    // Shows one of the alert texts; a language change translates it again.
    void showAlert(const char *source);
    int nozzleTemperature() const;

    QList<QPushButton *> dashboardButtons;
    const char *alertSource = nullptr;
};
