#pragma once

#include "controller/json/PrinterInfoJson.h"
#include "controller/protocol/ReplyParser.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// Parses reply lines into a fresh record and returns its published document,
// so a test can compare the keys the host reads.
inline QJsonObject parsedStatus(const QStringList &lines, bool network = false,
                                const PrinterFormatTable *format = nullptr)
{
    PrintingInfo info;
    ReplyParserState state;
    ReplyParser::Context context;
    context.networkConnection = network;
    context.format = format;
    ReplyParser(info, state, context).parse(lines);
    return PrinterInfoJson::build(info, network ? 1 : 0);
}

// Every key of `expected` (JSON object text) must hold the same value in `actual`.
inline QString firstMismatch(const QJsonObject &actual, const QString &expected)
{
    const QJsonObject wanted = QJsonDocument::fromJson(expected.toUtf8()).object();
    if (wanted.isEmpty() && expected != QLatin1String("{}"))
        return QStringLiteral("bad expectation: ") + expected;
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        if (actual.value(it.key()) != it.value()) {
            return it.key() + QStringLiteral(": got ")
                + QString::fromUtf8(QJsonDocument(QJsonObject {{it.key(), actual.value(it.key())}})
                                        .toJson(QJsonDocument::Compact));
        }
    }
    return QString();
}
