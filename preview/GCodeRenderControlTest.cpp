#include "preview/GCodeRenderControlTest.h"

GCodeRenderControlTest::GCodeRenderControlTest(QWidget *parent)
    : QWidget(parent)
{
}
