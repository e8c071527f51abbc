#pragma once

// The library's process-wide records. They are built once when the library
// loads, in the order declared here, and destroyed in reverse order.
// g_printerStateLock guards g_currentPrinter, g_discoveredPrinters,
// g_DEZAdiderarInfo, the reply parser's state and the printer-format table;
// it is never held across a printer exchange.

#include "controller/core/DiscoveredPrinter.h"
#include "controller/format/PrinterFormatTable.h"
#include "controller/interface/SoftwareInfo.h"
#include "controller/protocol/ReplyParserState.h"
#include "controller/status/PrintingInfo.h"

#include <QMutex>
#include <QStringList>
#include <QVector>

namespace reruz {

extern QString g_platformTag;
extern quint8 g_hostFlag;
extern DiscoveredPrinter g_currentPrinter;
extern PrintingInfo g_DEZAdiderarInfo;
extern SoftwareInfo g_softwareInfo;
extern QVector<DiscoveredPrinter> g_discoveredPrinters;
extern ReplyParserState g_replyParserState;
extern PrinterFormatTable g_printerFormat;
extern QMutex g_printerStateLock;

// Applies one status reply to g_DEZAdiderarInfo; the caller holds g_printerStateLock.
void V3Parse(QStringList lines);

} // namespace reruz
