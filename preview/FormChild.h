#pragma once

#include <QLatin1String>
#include <QRect>
#include <QString>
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

template <typename T>
T *formChild(QWidget *parent, const char *name, const QRect &geometry)
{
    return formChild<T>(parent, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
}

// A named child widget; placed only when given a valid geometry.
template <typename T>
T *namedChild(QWidget *parent, const QString &name, const QRect &geometry = QRect())
{
    T *widget = new T(parent);
    widget->setObjectName(name);
    if (geometry.isValid())
        widget->setGeometry(geometry);
    return widget;
}
