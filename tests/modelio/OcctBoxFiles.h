#pragma once
// Writes a box of the given size as a STEP or IGES file; false on failure.
#include <QString>

bool writeBoxStep(const QString &path, double size);
bool writeBoxIges(const QString &path, double size);
