#pragma once

#include "ui_RedEzuzaru.h"

#include <QWidget>

// The main window's form built on a plain widget, without the window's
// start-up work (discovery, dialogs, data folder).
struct MainWindowForm
{
    QWidget window;
    Ui::RedEzuzaru ui;

    MainWindowForm() { ui.setupUi(&window); }

    template <typename T = QWidget>
    T *find(const char *name) const { return window.findChild<T *>(QString::fromLatin1(name)); }
};
