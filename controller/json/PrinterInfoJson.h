#pragma once

#include "controller/status/PrintingInfo.h"

#include <QJsonObject>

// The printer-information document: the whole status record as one JSON
// object, every key on every call.
class PrinterInfoJson
{
public:
    static QJsonObject build(const PrintingInfo &info, int connectionType);
};
