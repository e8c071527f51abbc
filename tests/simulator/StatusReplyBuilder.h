#pragma once

#include "PrinterIdentity.h"
#include "PrinterSnapshot.h"

#include <QByteArray>

// Writes a status reply as a printer does: key lines separated by "\n",
// closed by a line holding "$".
class StatusReplyBuilder
{
public:
    static QByteArray build(const PrinterIdentity &identity, const PrinterSnapshot &state,
                            const QString &queryCode);
};
