#pragma once

#include "records/PrinterModelRecord.h"

#include <QPair>
#include <QString>
#include <QVector>

namespace reruz {

// Model tags of discovery replies and the names printers are listed under:
// from the host's printer definitions when it handed any over, else built in.
class DiscoveryTagTable
{
public:
    static QVector<QPair<QString, QString>> build(const PrinterModelList &models);
    static QVector<QPair<QString, QString>> builtIn();
    // Display name of a tag in the built-in table; empty when unknown.
    static QString builtInName(const QString &tag);

    static QString wifiBoxName() { return QStringLiteral("DEZadiderar WiFi Box"); }
};

} // namespace reruz
