#include "app/overlays/Top.h"

Top::Top(QWidget *parent)
    : QWidget(parent)
{
}
