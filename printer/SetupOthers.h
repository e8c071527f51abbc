#pragma once

#include <QString>
#include <QWidget>

// The buzzer, auto-level and factory-default page. Only its entry points exist yet; it shows its
// title and a BACK button.
class SetupOthers : public QWidget
{
    Q_OBJECT

public:
    explicit SetupOthers(QWidget *parent = nullptr);
    void openFromDashboard();
};
