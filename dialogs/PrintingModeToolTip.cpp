#include "dialogs/PrintingModeToolTip.h"

PrintingModeToolTip::PrintingModeToolTip(QWidget *parent)
    : QDialog(parent)
{
}
