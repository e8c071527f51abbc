#include "dialogs/Privacy.h"

Privacy::Privacy(QWidget *parent)
    : QDialog(parent)
{
}
