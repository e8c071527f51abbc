#include "preview/PluginDoubleSliderWidget.h"

PluginDoubleSliderWidget::PluginDoubleSliderWidget(QWidget *parent)
    : QWidget(parent)
{
}
