/*
 * Turns a printer's identity and one snapshot into the text of a status reply. The query code
 * picks one of three shapes: "F" and "Z" give a single key line, and anything else gives the full
 * state. Key lines are gathered in a list, closed with "$" and joined at the end, so the helpers
 * return bare fragments without line breaks.
 */
#include "StatusReplyBuilder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

QString joined(const QVector<int> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts.append(QString::number(n));
    return texts.join(QLatin1Char(','));
}

// Switches a step reports only when its script gives them.
QString switchExtras(const PrinterSnapshot &s)
{
    // Both fragments start with a comma because they go straight after the last fixed member of
    // the "s" object. A negative fm value means not given, while 0 is reported. One named filament
    // is enough to write both n1 and n2, the other as an empty string.
    QString extras;
    if (s.filamentInsertedFm >= 0)
        extras += QStringLiteral(",\"fm\":%1").arg(s.filamentInsertedFm);
    if (!s.nozzle1Filament.isEmpty() || !s.nozzle2Filament.isEmpty())
        extras += QStringLiteral(",\"nf\":{\"n1\":\"%1\",\"n2\":\"%2\"}").arg(s.nozzle1Filament, s.nozzle2Filament);
    return extras;
}

// Ink cartridges, their levels and their presence, black first.
QStringList inkLines(const PrinterSnapshot &s)
{
    // The lists are tested separately, since a script can fill inkAvailable alone. The 4 is fixed
    // text that matches the four colours StatusScript fills in; N carries no count, so it may hold
    // four figures or one.
    QStringList lines;
    if (!s.inkSerials.isEmpty())
        lines << QStringLiteral("I:4,") + s.inkSerials.join(QLatin1Char(','));
    if (!s.inkRemaining.isEmpty())
        lines << QStringLiteral("P:4,") + s.inkRemaining.join(QLatin1Char(','));
    if (!s.inkAvailable.isEmpty())
        lines << QStringLiteral("N:") + joined(s.inkAvailable);
    return lines;
}

} // namespace

QByteArray StatusReplyBuilder::build(const PrinterIdentity &id, const PrinterSnapshot &s, const QString &queryCode)
{
    QStringList lines;
    if (queryCode == QLatin1String("F")) {
        lines << QStringLiteral("F:");   // an empty queue
    } else if (queryCode == QLatin1String("Z")) {
        // Compact JSON keeps the object on one line, as line breaks separate the keys of a reply.
        const QJsonObject last {{QStringLiteral("PrintFile"), s.printFile}, {QStringLiteral("Complete"), s.complete}};
        lines << QStringLiteral("Z:") + QString::fromUtf8(QJsonDocument(last).toJson(QJsonDocument::Compact));
    } else {
        // Also taken for an empty or unknown code. The f and w lines put the list's length first:
        // spools with 500 and 20 left give "f:2,500,20", and no spools give "f:0,".
        lines << QStringLiteral("j:%1,%2,%3,0,0").arg(s.status, s.subStatus).arg(s.printReceivable)
              << QStringLiteral("b:%1").arg(s.bedTemperature)
              << QStringLiteral("t:0,%1,%2").arg(s.nozzle1Temperature).arg(s.nozzle2Temperature)
              << QStringLiteral("X:%1,%2").arg(s.nozzleType, s.nozzleSerial)
                     + (s.nozzle2Type.isEmpty() ? QString() : QStringLiteral(",%1,%2").arg(s.nozzle2Type, s.nozzle2Serial))
              << QStringLiteral("d:%1,%2,%3,%4,1,%5,%6")
                     .arg(s.percent).arg(s.elapsed).arg(s.estimated).arg(s.totalLayers)
                     .arg(s.currentLayer).arg(s.gcodeLine)
              << QStringLiteral("e:%1").arg(s.errorNumbers)
              << QStringLiteral("i:%1").arg(id.serialNumber)
              << QStringLiteral("p:%1").arg(id.modelCode)
              << QStringLiteral("n:%1").arg(id.customerName)
              << QStringLiteral("v:%1,%2,%3").arg(id.firmwareOS, id.firmwareApp, id.firmwareEngine)
              << QStringLiteral("s:{\"sd\":\"%1\",\"buzzer\":\"%2\",\"fd\":%3,\"wc\":\"1\",\"of\":\"1\"%4}")
                     .arg(s.sdCard ? "yes" : "no", s.buzzer ? "on" : "off")
                     .arg(s.filamentInserted ? 1 : 0)
                     .arg(switchExtras(s))
              << QStringLiteral("f:%1,%2").arg(s.spoolRemaining.size()).arg(joined(s.spoolRemaining))
              << QStringLiteral("w:%1,%2").arg(s.spoolSerials.size()).arg(s.spoolSerials.join(QLatin1Char(',')))
              << QStringLiteral("o:p8,1,1,a+")
              << QStringLiteral("z:%1").arg(s.zOffset)
              << QStringLiteral("4:{\"wlan\":{\"ip\":\"%1\",\"ssid\":\"simnet\",\"rssiValue\":\"-40\"}%2}")
                     .arg(id.address, id.ethernetAddress.isEmpty()
                                          ? QString()
                                          : QStringLiteral(",\"eth\":{\"ip\":\"%1\",\"MAC\":\"00:11:22:33:44:55\"}")
                                                .arg(id.ethernetAddress));
        lines << inkLines(s);
    }
    lines << QStringLiteral("$");
    // join puts breaks only between lines, so the closing one is added here.
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}
