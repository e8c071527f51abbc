#pragma once

#include <QFont>

// The desktop's logical horizontal density, shared by every widget that
// shrinks its fonts on dense screens. Three bands: up to 96 dpi (normal),
// 97 to 132 (medium), above 132 (high).
namespace voz {

int screenLogicalDpiX();

// Tests pin the density; 0 reads the desktop again.
void setScreenLogicalDpiOverride(int dpi);

// The step of the band the desktop is in: 0, medium or high.
int densityStep(int mediumStep, int highStep);

// The font less `step` in point size and in pixel size; a size that would not
// stay positive, or that the font does not use, is left alone.
QFont reducedFont(const QFont &font, int step);

} // namespace voz

class QWidget;

namespace voz {

// The window-wide font steps of a dense screen, for a part of the window made
// after start-up (the window's own start-up pass never saw it).
void shrinkLateWidgetFonts(QWidget *root);

} // namespace voz
