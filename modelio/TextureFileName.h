#pragma once
// Texture names come from model files; before one becomes part of a path
// that we write, it is reduced to a plain file name inside the output folder.
#include <QString>

// The last path component of name with separators, "..", control characters
// and white space made harmless; "texture" when nothing usable is left.
QString safeTextureFileName(const QString &name);
