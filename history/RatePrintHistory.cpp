#include "history/RatePrintHistory.h"

RatePrintHistory::RatePrintHistory(QWidget *parent)
    : QWidget(parent)
{
}
