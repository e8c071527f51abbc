/*
 * Serialises objects to compact JSON and sends them through the same copy step as ready-made text.
 */
#include "controller/json/JsonHandOver.h"

#include <QJsonDocument>
#include <cstring>

void JsonHandOver::toCaller(const QJsonObject &document, char **out)
{
    toCaller(QJsonDocument(document).toJson(QJsonDocument::Compact), out);
}

void JsonHandOver::toCaller(const QByteArray &text, char **out)
{
    if (!out)
        return;
    // One byte more for the terminator: the text {} takes 3.
    char *copy = new char[text.size() + 1];
    std::memcpy(copy, text.constData(), text.size());
    copy[text.size()] = '\0';
    *out = copy;
}
