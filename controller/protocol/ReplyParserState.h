#pragma once

#include <QString>
#include <QStringList>

// What the reply parser keeps between replies, outside the status record.
struct ReplyParserState
{
    int nozzleTemperatures[2] = {0, 0};   // of the last "t:" line, for the next "X:" line
    QString filamentReplyLine;            // the last "w:" line as received
    QStringList rawErrorCodes;            // fields of the last "e:" line
};
