#pragma once

// The slice-parameter file: one flat JSON object of string values that the
// printer-control library translates into the slicing engine's options. The
// value forms the writers share, and the all-or-nothing file write.

#include <QJsonObject>
#include <QString>

namespace SliceParameterFile {

// "20" gives "0.20": the number divided by 100 with two decimals; a text that
// is not a number gives "0.00".
QString percent(const QString &text);
// The number times 0.5 in the shortest form ("25" gives "12.5").
QString half(const QString &text);
// Shortest form with at most six significant digits.
QString shortest(double value);
// The advanced layer-height text as the file carries it: a four-character text
// ending in "0" loses that zero, and "VozovezA10" models map 0.1, 0.2 and 0.3
// to their own heights.
QString layerHeightText(const QString &shown, const QString &modelCode);
// InfillType for the pattern combo's index (the third and fourth entries are
// exchanged); empty for an unknown index. Lightweight infill is always "5".
QString infillType(int index, bool lightweight);

// The record as the file holds it: indented, keys ascending, UTF-8, LF.
QByteArray serialise(const QJsonObject &record);

// Replaces the file at path with the record, all or nothing. When it cannot
// be written, the former file is removed as well so that no slice runs with
// stale settings; returns false then.
bool write(const QString &path, const QJsonObject &record);

} // namespace SliceParameterFile
