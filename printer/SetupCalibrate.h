#pragma once

#include <QString>
#include <QWidget>

class PrinterInfo;
namespace Ui {
class SetupCalibrate;
}

// The bed calibration wizard: the classic calibration with the detect module
// (press A, NEXT, press B), or on the models that measure by themselves the
// level check with knob steps, repeated until the bed is level.
class SetupCalibrate : public QWidget
{
    Q_OBJECT

public:
    explicit SetupCalibrate(QWidget *parent = nullptr);
    ~SetupCalibrate() override;
    void openFromDashboard();

    // Every calibration wait ends at the latest after this long (scaled),
    // or when the printer is lost.
    int calibrationLimitMs = 15 * 60 * 1000;

    Ui::SetupCalibrate *ui;
    PrinterInfo *printerInfo;
    bool calibrateStarted = false;

public slots:
    void on_btn_SetupCalibrate_Next_clicked();
    void on_btn_SetupCalibrate_Finish_clicked();
    void on_btn_SetupCalibrate_Cancel_clicked();
    void startCalibrate();
    void startCalibrate_new();
    void on_btn_SetupCalibrate_AdjustNow_clicked();
    void on_btn_SetupCalibrate_Continue_clicked();
    void on_btn_SetupCalibrate_Trouble_clicked();
    void on_btn_SetupCalibrate_Trouble_new_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    enum class Step { ClassicStart, ClassicNext, LevelCheck, Cancel };
    void showCalibrateResult(bool success);
    void showCalibrateResult_new(int result);
    void waitForCalibration(Step step);
    bool waitGoesOn(Step step) const;
    void playAnimation(const char *resource);
    void openSupportPage();
    bool onNetwork() const;
};
