#pragma once

#include <QObject>

#include <functional>

// Watches the printer combos: a press or double click on one runs the
// callback (the list is rebuilt before it opens).
class PrinterComboPress : public QObject
{
    Q_OBJECT

public:
    PrinterComboPress(std::function<void()> pressed, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_pressed;
};
