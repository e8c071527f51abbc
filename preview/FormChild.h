#pragma once

#include <QLatin1String>
#include <QWidget>

// A named child widget at a fixed place, as the hand-built forms lay them out.
template <typename T>
T *formChild(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    T *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}
