/*
 * Works on values only: the record passed in stays untouched and the rated copy is returned, so
 * storing it is up to the caller.
 */
#include "history/RatingRecord.h"

#include <QJsonArray>

namespace RatingRecord {

int ratingValue(Mode mode, int stars)
{
    switch (mode) {
    case Skip: return 0;
    case Close: return 6;
    case Ok: return stars;
    }
    // Reached only by a mode outside the enum, which then counts like Skip.
    return 0;
}

QJsonObject rated(const QJsonObject &record, int rating, const QString &note)
{
    static const char *const kBlocks[] = {"ex", "g", "p", "re", "sp", "su", "t", "others", "n2"};
    QJsonObject element;
    for (const QJsonValue &value : record.value(QStringLiteral("r")).toArray()) {
        const QJsonObject old = value.toObject();
        if (old.contains(QStringLiteral("mf"))) {
            QJsonObject mf = old.value(QStringLiteral("mf")).toObject();
            mf.insert(QStringLiteral("ssn"), rating);
            mf.insert(QStringLiteral("sc"), note);
            // Replaces the whole block: of two elements with "mf", only the second one's keys
            // survive.
            element.insert(QStringLiteral("mf"), mf);
        }
        for (const char *block : kBlocks)
            if (old.contains(QLatin1String(block)))
                element.insert(QLatin1String(block), old.value(QLatin1String(block)));
    }
    QJsonObject result = record;
    // An empty or missing "r" still becomes an array holding one empty object.
    result.insert(QStringLiteral("r"), QJsonArray {element});
    return result;
}

} // namespace RatingRecord
