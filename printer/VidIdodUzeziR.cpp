#include "printer/VidIdodUzeziR.h"

VidIdodUzeziR::VidIdodUzeziR(QWidget *parent)
    : QWidget(parent)
{
}

void VidIdodUzeziR::setMainWindowGeometry(int width, int height, float x, float y)
{
    mainWindowGeometry = QRectF(x, y, width, height);
}

// The dashboard has no pop-up pages yet; nothing to hide.
void VidIdodUzeziR::hideAllPages() {}
