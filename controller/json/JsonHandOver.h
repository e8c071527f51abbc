#pragma once

#include <QByteArray>
#include <QJsonObject>

// Hands a document to the host: a new NUL-terminated array the caller owns
// and releases with delete[].
class JsonHandOver
{
public:
    static void toCaller(const QJsonObject &document, char **out);
    static void toCaller(const QByteArray &text, char **out);
};
