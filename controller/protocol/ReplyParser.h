#pragma once

#include "controller/protocol/ReplyParserState.h"
#include "controller/status/PrintingInfo.h"

#include <QJsonObject>
#include <QStringList>

class PrinterFormatTable;

// Applies the lines of a printer's status reply to the status record. Each
// line carries one kind of state under a short key ("b:", "j:", "X:" ...);
// a line the parser cannot use changes nothing. The caller holds the
// library lock for the whole call, so readers never see half a reply.
class ReplyParser
{
public:
    struct Context
    {
        bool networkConnection = false;             // the selected printer is on the network
        const PrinterFormatTable *format = nullptr; // null or unloaded: built-in spool rules
    };

    ReplyParser(PrintingInfo &info, ReplyParserState &state, const Context &context);

    void parse(const QStringList &lines);

private:
    void applyLine(const QString &line);
    void applyNetworkInterfaces(const QString &line);
    void applyWifiBoxOrInkAvailability(const QString &line, const QStringList &fields);
    void applyErrorCodes(const QStringList &fields);
    void applyInkRemain(const QStringList &fields);
    void applySerialNumber(const QString &line, const QStringList &fields);
    void applyInkCartridges(const QStringList &fields);
    void applySwitches(const QJsonObject &object);
    void applyFilaments(const QStringList &fields, bool serialNumbers);
    void applyNozzles(const QStringList &fields);
    void applyPrintQueue(const QString &line);
    void deriveSpoolFigures(FilamentEntry &entry, bool withTableOnlyWeight) const;

    PrintingInfo &m_info;
    ReplyParserState &m_state;
    Context m_context;
};
