#include "controller/log/LogRedaction.h"

#include <QRegularExpression>

namespace {
const QString kMask = QStringLiteral("***");
}

QString LogRedaction::redact(const QString &line)
{
    QString text = line;
    // "ssid:[" network "," key "," mode "]": keep the name and mode only.
    static const QRegularExpression join(QStringLiteral("(ssid:\\[[^,\\]]*,)(.*)(,[^,\\]]*\\])"));
    text.replace(join, QStringLiteral("\\1") + kMask + QStringLiteral("\\3"));
    // Key/value forms: "password":"x", PW:x, key=x, psk ...
    static const QRegularExpression keyed(
        QStringLiteral("(\"?(?:password|passwd|pwd|PW|pass|key|psk|passphrase)\"?\\s*[:=]\\s*\"?)([^\",}\\]\\s;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    text.replace(keyed, QStringLiteral("\\1") + kMask);
    return text;
}
