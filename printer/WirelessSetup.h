#pragma once

#include <QString>
#include <QWidget>

// The Wi-Fi set-up of a USB-connected printer. Only its entry points exist yet; it shows its
// title and a BACK button.
class WirelessSetup : public QWidget
{
    Q_OBJECT

public:
    explicit WirelessSetup(QWidget *parent = nullptr);
    void openFromDashboard(int mode);
    int connectionMode = 0;

signals:
    void callbackIP(QString ip);
    void switchToApMode1(QString printer);
};
