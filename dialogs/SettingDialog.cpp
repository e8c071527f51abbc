#include "dialogs/SettingDialog.h"

SettingDialog::SettingDialog(QWidget *parent)
    : QDialog(parent)
{
}
