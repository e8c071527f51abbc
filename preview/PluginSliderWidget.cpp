#include "preview/PluginSliderWidget.h"

PluginSliderWidget::PluginSliderWidget(QWidget *parent)
    : QWidget(parent)
{
}
