#pragma once

#include <QWidget>

// A horizontal slider with a number box, used for move, scale and rotate values.
// Minimal for now: the value and its range, and the signals the property
// pages rely on; the slider and number box come with the preview controls.
class PluginDoubleSliderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PluginDoubleSliderWidget(QWidget *parent = nullptr);

    void setRange(double min, double max);
    // Clamps to the range; a changed value emits ValueChanged_For_PreviewMode
    // and valueChanged.
    void setValue(double x);
    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

signals:
    void valueChanged(double value);
    void HotKeys_Signal(bool isMaxValue);
    void ValueChanged_For_PreviewMode();
    void sliderReleased();

private:
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 99.99;
};
