#include "preview/ToolDrawer.h"

ToolDrawer::ToolDrawer(QObject *parent)
    : QObject(parent)
{
}
