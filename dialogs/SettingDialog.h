#pragma once

#include <QDialog>

// The preferences dialog: language, units, slicing mode, spool data, feedback consent.
class SettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingDialog(QWidget *parent = nullptr);
};
