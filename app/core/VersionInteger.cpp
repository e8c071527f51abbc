/*
 * Folds a dotted version text into one integer, which is then compared for equality only.
 */
#include "app/core/VersionInteger.h"

#include <QStringList>

namespace voz {

int versionInteger(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // Wide parts may carry past 32 bits; the sum wraps as a 32-bit integer would.
    quint32 result = 0;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        const QChar c = part.size() == 1 ? part.at(0) : QChar();
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        // 'a' is 97, so 97 - 87 gives 10, and 'z' gives 35. Longer parts go to toInt, which gives
        // 0 for "1a".
        const int value = letter ? c.toLower().unicode() - 87 : part.trimmed().toInt();
        // "3.12.b" runs 3, 300, 312, 31200, 31211.
        result += quint32(value);
        if (i + 1 < parts.size())
            result *= 100;
    }
    return int(result);
}

bool isOtherVersion(const QString &local, const QString &offered)
{
    return versionInteger(local) != versionInteger(offered);
}

} // namespace voz
