#pragma once

#include <QString>
#include <QWidget>

// The bed-calibration wizard. Only its entry points exist yet; it shows its
// title and a BACK button.
class SetupCalibrate : public QWidget
{
    Q_OBJECT

public:
    explicit SetupCalibrate(QWidget *parent = nullptr);
    void openFromDashboard();
};
