/*
 * Picks a package part from cartridge serials: the connected printer's cyan one first, then the
 * stored one when that gives no type.
 */
#include "files/core/PackagePartChoice.h"

#include <QStringList>

namespace {

// 'Z', 'K' or 0 from the ninth character of a serial.
QChar cartridgeType(const QString &serial)
{
    // at(8) needs nine characters; a shorter serial yields the null QChar that the caller tests
    // for.
    if (serial.size() < 9)
        return QChar();
    const QChar type = serial.at(8).toUpper();
    return type == QLatin1Char('Z') || type == QLatin1Char('K') ? type : QChar();
}

bool takesBothCartridgeTypes(const QString &modelName)
{
    const QString name = modelName.trimmed();
    for (const char *code : {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "vo1VE7D0"})
        if (name.startsWith(QLatin1String(code)))
            return true;
    return false;
}

} // namespace

QString choosePackagePart(const InkCartridgeState &state)
{
    QChar type;
    if (state.printerConnected && takesBothCartridgeTypes(state.printerModelName))
        type = cartridgeType(state.cyanSerial);
    // An empty stored serial counts as K, so type is Z or K from here on.
    if (type.isNull())
        type = cartridgeType(state.storedSerial) == QLatin1Char('Z') ? QLatin1Char('Z') : QLatin1Char('K');
    return type == QLatin1Char('Z') ? QStringLiteral("Z01.3cp") : QStringLiteral("K01.3cp");
}
