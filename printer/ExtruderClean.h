#pragma once

#include <QString>
#include <QWidget>

// The nozzle-cleaning wizard of the dashboard. Only its entry points exist yet; it shows its
// title and a BACK button.
class ExtruderClean : public QWidget
{
    Q_OBJECT

public:
    explicit ExtruderClean(QWidget *parent = nullptr);
    void openFromDashboard();
};
