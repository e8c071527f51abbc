#include "printer/VidIdodUzeziR.h"

VidIdodUzeziR::VidIdodUzeziR(QWidget *parent)
    : QWidget(parent)
{
}
