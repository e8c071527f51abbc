#pragma once

#include "controller/format/PrinterFormat.h"

#include <QHash>
#include <QString>

// The printer-format table a host may load, with its map from material name
// to filament identifier. The reply parser turns spool serial numbers into
// names and figures through it while it is loaded.
class PrinterFormatTable
{
public:
    struct SpoolFigures
    {
        int length = 0;
        int weight = 0;
        double price = 0;
    };

    // Replaces the table and rebuilds the material map as a whole.
    void replace(const PrinterFormat &format);

    bool isLoaded() const { return !m_format.identifier.isEmpty(); }
    const PrinterFormat &format() const { return m_format; }
    const QHash<QString, QString> &materialIds() const { return m_materialIds; }

    // Material name for the serial number's material character; empty when none matches.
    QString formatFilamentName(const QString &spoolSerial) const;
    // Length, weight and price of the matching spool size; zeros when none matches.
    SpoolFigures formatFilamentFigures(const QString &spoolSerial) const;

    // Latin-1 code of the first character read as a signed byte, plus 128.
    static QString filamentIdentifier(const QString &codes);

private:
    const FormatMaterial *materialFor(const QString &spoolSerial) const;

    PrinterFormat m_format;
    QHash<QString, QString> m_materialIds;
};
