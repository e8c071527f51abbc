#pragma once

#include <QString>
#include <QWidget>

// The extruder information panel of the dashboard. Only its entry points exist yet; it shows its
// title and a BACK button.
class ExtruderInfo : public QWidget
{
    Q_OBJECT

public:
    explicit ExtruderInfo(QWidget *parent = nullptr);
    void showExtruder(int extruder);
    int shownExtruder = 0;
};
