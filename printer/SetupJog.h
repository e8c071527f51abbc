#pragma once

#include <QString>
#include <QWidget>

// The jog and home page. Only its entry points exist yet; it shows its
// title and a BACK button.
class SetupJog : public QWidget
{
    Q_OBJECT

public:
    explicit SetupJog(QWidget *parent = nullptr);
    void openFromDashboard();
};
