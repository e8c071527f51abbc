#pragma once

#include <QString>
#include <QWidget>

// The printer information page. Only its entry points exist yet; it shows its
// title and a BACK button.
class SetupInfo : public QWidget
{
    Q_OBJECT

public:
    explicit SetupInfo(QWidget *parent = nullptr);
    void openFromDashboard(int mode);
    int connectionMode = 0;
};
