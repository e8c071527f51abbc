#pragma once

#include <QString>
#include <QWidget>

// The page of the Wi-Fi box and of printers with their own access point. Only its entry points exist yet; it shows its
// title and a BACK button.
class WirelessSetting : public QWidget
{
    Q_OBJECT

public:
    explicit WirelessSetting(QWidget *parent = nullptr);
    void listDeviceAccessPoints();
    void refreshBoxInfo();

signals:
    void callbackIP(QString ip);
};
