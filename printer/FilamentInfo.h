#pragma once

#include <QString>
#include <QWidget>

// The filament information panel of the dashboard. Only its entry points exist yet; it shows its
// title and a BACK button.
class FilamentInfo : public QWidget
{
    Q_OBJECT

public:
    explicit FilamentInfo(QWidget *parent = nullptr);
    void showSlot(int slot);
    int shownSlot = 1;
};
