#pragma once

#include <QString>

// The character at a position of a spool or cartridge serial; null past its end.
inline QChar characterAt(const QString &text, int position)
{
    return position < text.size() ? text.at(position) : QChar();
}
