#pragma once

#include <QWidget>

// Control panel of the toolpath preview.
class GCodeRenderControlTest : public QWidget
{
    Q_OBJECT

public:
    explicit GCodeRenderControlTest(QWidget *parent = nullptr);
};
