#include "dialogs/PreviewModeFunction.h"

PreviewModeFunction::PreviewModeFunction(QWidget *parent)
    : QWidget(parent)
{
}
