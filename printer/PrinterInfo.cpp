#include "printer/PrinterInfo.h"

#include "controller/interface/RERuzeririzur.h"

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
    Complete = info.value(QStringLiteral("Complete")).toInt() != 0;
    PrintFile = info.value(QStringLiteral("PrintFile")).toString();
}
