#pragma once

#include <QWidget>

// A horizontal slider with a number box, used for move, scale and rotate values.
class PluginDoubleSliderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PluginDoubleSliderWidget(QWidget *parent = nullptr);
};
