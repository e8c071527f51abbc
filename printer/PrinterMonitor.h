#pragma once

#include <QString>
#include <QWidget>

class MonitorThread;
class QTimer;
namespace Ui {
class PrinterMonitor;
}

// The camera page: shows the printer's camera picture, fetched anew every
// 5 seconds on a worker, saves snapshots into a folder of the user's choice
// and shows the last snapshot or the folder in the file manager.
class PrinterMonitor : public QWidget
{
    Q_OBJECT

public:
    explicit PrinterMonitor(QWidget *parent = nullptr);
    ~PrinterMonitor() override;
    void openFromDashboard();

    Ui::PrinterMonitor *ui;
    QString lastImagePath;
    QTimer *frameTimer;
    MonitorThread *monitorThread;
    bool fetching = false;
    QString dataFolder;

signals:
    void leavePrinterMonitor();

public slots:
    void on_btn_openImage_clicked();
    void on_btn_openFolder_clicked();
    void on_btn_modiPath_clicked();
    void on_btn_capture_clicked();
    void on_btn_back_clicked();
    void MonitorTimerTick();

protected:
    void changeEvent(QEvent *event) override;
};
