/*
 * Runs the callback first and then passes the event on unconsumed, so the combo still reacts to
 * the press itself.
 */
#include "printer/PrinterComboPress.h"

#include <QEvent>

PrinterComboPress::PrinterComboPress(std::function<void()> pressed, QObject *parent)
    : QObject(parent)
    , m_pressed(std::move(pressed))
{
}

bool PrinterComboPress::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_pressed();
    return QObject::eventFilter(watched, event);
}
