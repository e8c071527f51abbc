#pragma once

#include <QDialog>

// The dialog listing the shortcut keys.
class ShortcutKeys : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutKeys(QWidget *parent = nullptr);
};
