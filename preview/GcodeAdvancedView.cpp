#include "preview/GcodeAdvancedView.h"

GcodeAdvancedView::GcodeAdvancedView(QWidget *parent)
    : QWidget(parent)
{
}
