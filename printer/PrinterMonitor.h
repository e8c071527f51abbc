#pragma once

#include <QString>
#include <QWidget>

// The camera page. Only its entry points exist yet; it shows its
// title and a BACK button.
class PrinterMonitor : public QWidget
{
    Q_OBJECT

public:
    explicit PrinterMonitor(QWidget *parent = nullptr);
    void openFromDashboard();

signals:
    void leavePrinterMonitor();
};
