#pragma once

#include <QString>
#include <QWidget>

// The firmware upgrade page. Only its entry points exist yet; it shows its
// title and a BACK button.
class FirmwareUpgrade : public QWidget
{
    Q_OBJECT

public:
    explicit FirmwareUpgrade(QWidget *parent = nullptr);
    int upgradeState() const { return state; }
    void refreshFirmwareInfo();
    // 2 the printer must be upgraded, 1 a newer image is ready, 0 none.
    int prepareBundledFirmware();
    bool matchesAppVersion() const;
    int state = 0;

signals:
    void leaveFWUpgrade();
};
