#include "dialogs/MaskDialog.h"

MaskDialog::MaskDialog(QWidget *parent)
    : QDialog(parent)
{
}
