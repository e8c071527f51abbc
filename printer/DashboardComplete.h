#pragma once

#include <QString>
#include <QWidget>

// The print-complete panel of the dashboard. Only its entry points exist yet; it shows its
// title and a BACK button.
class DashboardComplete : public QWidget
{
    Q_OBJECT

public:
    explicit DashboardComplete(QWidget *parent = nullptr);
    void setPrinterImage(QString models);
    QString printerModels;
};
