#include "app/overlays/TransparentMask.h"

TransparentMask::TransparentMask(QWidget *parent)
    : QWidget(parent)
{
}
