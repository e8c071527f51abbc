#pragma once

#include <QWidget>

#include <initializer_list>

// Rows of the panels shown, hidden, enabled or disabled together.

inline void setAllVisible(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

inline void setAllEnabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}
