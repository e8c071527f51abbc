#include "preview/PluginDoubleSliderWidget.h"

#include <QtGlobal>

PluginDoubleSliderWidget::PluginDoubleSliderWidget(QWidget *parent)
    : QWidget(parent)
{
}

void PluginDoubleSliderWidget::setRange(double min, double max)
{
    m_minimum = min;
    m_maximum = qMax(min, max);
    m_value = qBound(m_minimum, m_value, m_maximum);
}

void PluginDoubleSliderWidget::setValue(double x)
{
    const double bounded = qBound(m_minimum, x, m_maximum);
    if (qFuzzyCompare(bounded + 1.0, m_value + 1.0))
        return;
    m_value = bounded;
    emit ValueChanged_For_PreviewMode();
    emit valueChanged(m_value);
}
