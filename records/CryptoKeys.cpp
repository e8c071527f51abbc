/*
 * Reads each key from the settings and falls back to a built-in one when the length does not fit.
 */
#include "records/CryptoKeys.h"

#include <QSettings>
#include <QString>

namespace CryptoKeys {
namespace {

QByteArray keySetting(const char *name, const char *defaultValue, int length)
{
    const QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    const QByteArray value =
        settings.value(QStringLiteral("Crypto/") + QLatin1String(name)).toString().toUtf8();
    // The length counts UTF-8 bytes, not characters; a missing setting gives 0 bytes and takes the
    // default.
    return value.size() == length ? value : QByteArray(defaultValue, length);
}

} // namespace

QByteArray printRecordKey()
{
    return keySetting("PrintRecordKey", "@kolvantrish.qzx", 16);
}

QByteArray accountKey()
{
    return keySetting("AccountKey", "%Qz7Lemon#Harbor!Vt58Pike@Mossy9", 32);
}

} // namespace CryptoKeys
