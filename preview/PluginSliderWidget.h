#pragma once

#include <QWidget>

// The vertical layer slider of the toolpath preview.
class PluginSliderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PluginSliderWidget(QWidget *parent = nullptr);
};
