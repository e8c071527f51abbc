#pragma once
// Whether a file chosen as plain G-code holds G-code at all: an empty file or
// one of binary bytes would otherwise open as an empty preview with made-up
// numbers, as if it were a print.
#include <QString>

// True when the start of the file is text with at least one G-code command
// line (a "G", "M" or "T" word such as "G1", "M104" or "T0").
bool looksLikeGcode(const QString &path);
