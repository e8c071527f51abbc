/*
 * Builds the engine's option text in one growing string. translate() empties that string and runs
 * the steps, which can read the profile through has() and text() and add pieces through append()
 * or appendValue(). text() screens what it reads and notes a failing key once, so the refused list
 * is complete only after translate() returns. The filament table is shared outside the object and
 * is read under its lock.
 */
#include "controller/slicing/ProfileTranslator.h"

#include "controller/core/LibraryState.h"
#include "controller/slicing/ProfileSteps.h"

#include <QMutexLocker>
#include <QRegularExpression>

namespace reruz {

ProfileTranslator::ProfileTranslator(const QJsonObject &profile, const QString &printerModel)
    : m_profile(profile), m_printerModel(printerModel)
{
}

QString ProfileTranslator::translate()
{
    m_text.clear();
    m_refused.clear();
    runProfileSteps(*this);
    return m_text;
}

bool ProfileTranslator::isSafeValue(const QString &text)
{
    // A word that starts with "-" and a letter or a second "-" would read as
    // an option; a double quote would end a quoted file argument.
    static const QRegularExpression optionWord(QStringLiteral("(^|\\s)-[-A-Za-z_]"));
    // A negative number passes: "-5" matches neither form, while "-o" and "--x" are refused.
    return !text.contains(QLatin1Char('"')) && !optionWord.match(text).hasMatch();
}

bool ProfileTranslator::isSafeOptionRun(const QString &text)
{
    static const QRegularExpression fileArgument(QStringLiteral("(^|\\s)-[A-Za-z_]"));
    return !text.contains(QLatin1Char('"')) && !fileArgument.match(text).hasMatch();
}

bool ProfileTranslator::has(const char *key) const
{
    const auto it = m_profile.constFind(QLatin1String(key));
    return it != m_profile.constEnd() && !it->isNull();
}

QString ProfileTranslator::text(const char *key)
{
    // A number or boolean is not converted: it reads as null text and is not listed as refused.
    const QJsonValue value = m_profile.value(QLatin1String(key));
    if (!value.isString())
        return QString();
    const QString result = value.toString();
    const bool shared = qstrcmp(key, "ShareParas") == 0;
    if (shared ? isSafeOptionRun(result) : isSafeValue(result))
        return result;
    if (!m_refused.contains(QLatin1String(key)))
        m_refused << QLatin1String(key);
    return QString();
}

void ProfileTranslator::appendValue(const char *literal, const char *key)
{
    // An empty or refused value still leaves the literal and a space in the text.
    m_text += QLatin1String(literal) + text(key) + QLatin1Char(' ');
}

QString ProfileTranslator::tableFilamentId(const QString &material)
{
    QMutexLocker locker(&g_printerStateLock);
    const auto &ids = g_printerFormat.materialIds();
    const auto it = ids.constFind(material);
    // A stored null string comes back empty but not null, so null keeps the single meaning "not in
    // the table".
    return it == ids.constEnd() ? QString() : (it->isNull() ? QStringLiteral("") : *it);
}

} // namespace reruz
