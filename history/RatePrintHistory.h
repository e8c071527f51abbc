#pragma once

#include <QString>
#include <QWidget>

// The print-history window. The main window creates it from the history
// button and applies the setting record the user copied when it quits.
class RatePrintHistory : public QWidget
{
    Q_OBJECT

public:
    explicit RatePrintHistory(QWidget *parent = nullptr);

    // Path of the setting record the user chose to copy; empty when none.
    QString copiedSettingPath;

signals:
    void quit();
};
