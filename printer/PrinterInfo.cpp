#include "printer/PrinterInfo.h"

PrinterInfo::PrinterInfo(QObject *parent)
    : QObject(parent)
{
}
