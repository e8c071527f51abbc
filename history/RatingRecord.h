#pragma once

#include <QJsonObject>
#include <QString>

// The rated form of a print record: the record's elements folded into one,
// whose "mf" block carries the rating ("ssn") and the note ("sc").
namespace RatingRecord {

enum Mode { Skip = 0, Close = 1, Ok = 2 };

// Skip 0, Close 6, OK the number of stars.
int ratingValue(Mode mode, int stars);

// The record with "r" replaced by one element: "mf" with the rating (only
// when an element had "mf"), then "ex", "g", "p", "re", "sp", "su", "t",
// "others" and "n2" as present, later elements winning. Other top-level
// keys stay.
QJsonObject rated(const QJsonObject &record, int rating, const QString &note);

} // namespace RatingRecord
