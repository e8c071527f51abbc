#include "slicing/ProfilesDialog.h"

ProfilesDialog::ProfilesDialog(QWidget *parent)
    : QDialog(parent)
{
}
