#pragma once

#include <QWidget>

// A first-run tip laid over part of the main window.
class Top : public QWidget
{
    Q_OBJECT

public:
    explicit Top(QWidget *parent = nullptr);
};
