/*
 * Holds the storage for the shared records and feeds reply lines through a parser built anew for
 * each call.
 */
#include "controller/core/LibraryState.h"

#include "controller/protocol/ReplyParser.h"

namespace reruz {

// Definition order is construction order at load.
QString g_platformTag = QStringLiteral("Quokka");
quint8 g_hostFlag = 0;
DiscoveredPrinter g_currentPrinter;
PrintingInfo g_DEZAdiderarInfo;
SoftwareInfo g_softwareInfo;
QVector<DiscoveredPrinter> g_discoveredPrinters;
ReplyParserState g_replyParserState;
PrinterFormatTable g_printerFormat;
QMutex g_printerStateLock;

// The parser object dies with the call, so what must last between replies lives in
// g_replyParserState.
void V3Parse(QStringList lines)
{
    ReplyParser::Context context;
    context.networkConnection = g_currentPrinter.connectionType == 1;
    context.format = &g_printerFormat;
    ReplyParser(g_DEZAdiderarInfo, g_replyParserState, context).parse(lines);
}

} // namespace reruz
