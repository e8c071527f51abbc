#pragma once

#include <QString>
#include <QWidget>

class PrinterInfo;
class QEvent;
class QLabel;
class QPushButton;

// The dashboard's panel of the mounted print head: type, temperature, nozzle
// diameter, total print time, serial number and nozzle material, read once
// each time it is shown.
class ExtruderInfo : public QWidget
{
    Q_OBJECT

public:
    explicit ExtruderInfo(QWidget *parent = nullptr);
    ~ExtruderInfo() override;
    // 0 the only extruder, 1 or 2 the extruders of a two-nozzle head.
    void showExtruder(int index);

    int extruderIndex = 0;
    PrinterInfo *printerInfo = nullptr;
    QPushButton *btn_ExtruderInfo_OK = nullptr;
    QLabel *lbl_ExtruderInfo_Type_Value = nullptr, *lbl_ExtruderInfo_Temperature_Value = nullptr,
           *lbl_ExtruderInfo_NozzleDiameter_Value = nullptr, *lbl_ExtruderInfo_TotalPrintTime_Value = nullptr,
           *lbl_ExtruderInfo_SerialNo_Value = nullptr, *lbl_ExtruderInfo_NozzleType_Value = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btn_ExtruderInfo_OK_clicked();

private:
    void retranslate();
    void fillValues();

    QLabel *captions[6] = {};
};
