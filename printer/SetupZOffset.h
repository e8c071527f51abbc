#pragma once

#include <QString>
#include <QWidget>

// The Z-offset page. Only its entry points exist yet; it shows its
// title and a BACK button.
class SetupZOffset : public QWidget
{
    Q_OBJECT

public:
    explicit SetupZOffset(QWidget *parent = nullptr);
    void openFromDashboard();
};
