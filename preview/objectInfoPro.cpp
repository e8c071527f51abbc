#include "preview/objectInfoPro.h"

objectInfoPro::objectInfoPro(QWidget *parent)
    : QWidget(parent)
{
}
