#pragma once

#include <QWidget>

// A panel that shows a print file's parameters in words.
class objectInfoPro : public QWidget
{
    Q_OBJECT

public:
    explicit objectInfoPro(QWidget *parent = nullptr);

    // Shows the values of nozzle 1 or 2.
    void switchNozzleInfo(int nozzle);

signals:
    void switchInfo(int nozzle);
};
