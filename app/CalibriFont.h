#pragma once

#include <QFont>

// Calibri, the face of the hand-built forms and dialogs.
// A size that is not positive keeps the font's default size, which a widget
// then takes from its parent. Without `bold` the weight too comes from the
// parent; with it the weight is set either way (bold, or normal for false).
QFont calibri(int points = 0);
QFont calibri(int points, bool bold);
