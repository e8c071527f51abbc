#pragma once

#include <QString>
#include <QWidget>

class PrinterInfo;
namespace Ui {
class SetupInfo;
}

// The printer information page: a read-only sheet of the printer's name,
// model, serial number, firmware, usage times, connection, network addresses,
// signal strength, wireless module version and calibration values, as the
// library's last status pass left them.
class SetupInfo : public QWidget
{
    Q_OBJECT

public:
    explicit SetupInfo(QWidget *parent = nullptr);
    ~SetupInfo() override;
    // connection: 0 USB, 1 Wi-Fi, 2 Ethernet.
    void openFromDashboard(int connection);

    Ui::SetupInfo *ui;
    PrinterInfo *printerInfo;
    int connectionType = 0;

public slots:
    void on_btn_SetupInfo_OK_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showPrinterInfo();
};
