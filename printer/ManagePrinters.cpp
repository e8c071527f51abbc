#include "printer/ManagePrinters.h"

ManagePrinters::ManagePrinters(QWidget *parent)
    : QDialog(parent)
{
}
