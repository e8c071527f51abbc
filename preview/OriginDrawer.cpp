#include "preview/OriginDrawer.h"

OriginDrawer::OriginDrawer(QObject *parent)
    : QObject(parent)
{
}
