#pragma once

#include <QStringList>

// The fields of a printer-combo row descriptor ("0,port,name", "1,address,name",
// "2", "3,,model,"). A found printer's name may hold commas: for those rows
// everything after the address is the name.
inline QStringList printerEntryFields(const QString &entry)
{
    QStringList fields = entry.split(QLatin1Char(','));
    if (fields.size() > 3 && (fields.at(0) == QLatin1String("0") || fields.at(0) == QLatin1String("1")))
        fields = QStringList{fields.at(0), fields.at(1), fields.mid(2).join(QLatin1Char(','))};
    return fields;
}
