#include "printer/PrinterInfo.h"

#include "controller/interface/RERuzeririzur.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

PrinterInfo::PrinterInfo(QObject *parent)
    : QObject(parent)
{
}

void PrinterInfo::updatePrinterInfo()
{
    char *json = nullptr;
    getPrinterInfo(&json);
    if (!json)
        return;
    const QByteArray text(json);
    delete[] json;
    updateFromJson(text);
}

void PrinterInfo::updateFromJson(const QByteArray &json)
{
    const QJsonObject info = QJsonDocument::fromJson(json).object();
    if (info.isEmpty())
        return;
    isConnected = info.value(QStringLiteral("isConnected")).toBool();
    if (!isConnected) {
        filament1Serial = QStringLiteral("--");
        filament1MaterialCode = QStringLiteral("0");
        filament2Serial.clear();
        filament2MaterialCode.clear();
        nozzle1TypeCode.clear();
        nozzle1Filament.clear();
        nozzle2Filament.clear();
        nozzles[0].diameter = 0.0;
        printerModelName = QStringLiteral("--");
        return;
    }
    readNozzlesAndSpools(info);
    if (info.contains(QStringLiteral("printerModelName")))
        printerModelName = info.value(QStringLiteral("printerModelName")).toString();
    Complete = info.value(QStringLiteral("Complete")).toInt() != 0;
    PrintFile = info.value(QStringLiteral("PrintFile")).toString();
}

// The material code of a spool: the serial's third character, as a decimal
// code for a few letters and digits, else as lower-case hexadecimal.
static QString spoolMaterialCode(const QString &serial)
{
    const QChar c = serial.at(2);
    const int code = c.unicode() > 0xff ? 0 : int(static_cast<signed char>(c.unicode()));
    if (c == QLatin1Char('M') || c == QLatin1Char('H') || c == QLatin1Char('J') || c == QLatin1Char('X'))
        return QString::number(code);
    if (c == QLatin1Char('1') || c == QLatin1Char('6') || c == QLatin1Char('7'))
        return QString::number(code + 128);
    return QString::number(code, 16);
}

void PrinterInfo::readNozzlesAndSpools(const QJsonObject &info)
{
    const QJsonValue nozzleList = info.value(QStringLiteral("Nozzles"));
    for (const QJsonValue &nozzle : nozzleList.toArray()) {
        const int index = nozzle.toObject().value(QStringLiteral("Index")).toInt();
        if (index == 1 || index == 2)
            nozzles[index - 1].diameter = nozzle.toObject().value(QStringLiteral("NozzleDiameter")).toDouble();
        if (index == 1)
            nozzle1TypeCode = nozzle.toObject().value(QStringLiteral("NozzleType")).toString();
    }
    nozzle1Filament = info.value(QStringLiteral("Nozzle1Filament")).toString();
    nozzle2Filament = info.value(QStringLiteral("Nozzle2Filament")).toString();
    const QJsonValue spools = info.value(QStringLiteral("Filaments"));
    for (const QJsonValue &spool : spools.toArray()) {
        const int index = spool.toObject().value(QStringLiteral("Index")).toInt();
        if (index != 1 && index != 2)
            continue;
        QString &serial = index == 1 ? filament1Serial : filament2Serial;
        serial = spool.toObject().value(QStringLiteral("SerialNumber")).toString();
        if (serial.size() > 3)
            (index == 1 ? filament1MaterialCode : filament2MaterialCode) = spoolMaterialCode(serial);
    }
}
