#include "controller/transport/DiscoveryTagTable.h"

namespace reruz {

QVector<QPair<QString, QString>> DiscoveryTagTable::builtIn()
{
    // Display names follow the printer catalogue's model names.
    static const QVector<QPair<QString, QString>> table = [] {
        const char *const pairs[][2] = {
            {"8R1JWP", "Vorex JR10W"}, {"8R11XP", "Vorex F11"}, {"8R1JSP", "Vorex JR10S"},
            {"8RM1WP", "Mini W A"}, {"8R2JWP", "Vorex JR20W"}, {"8R1AWP", "Zezo UZ10"},
            {"8R1ASP", "Duo ER10"}, {"8R1SWP", "Studio W"}, {"8RC1XP", "Color Pro"},
            {"8RWB1", "WiFi Box"}, {"8RM3WP", "Mini W C"}, {"8RNAWP", "Dove Mini"},
            {"8RM1JP", "Mini W A"}, {"8R3PMP", "Zuda 3V"}, {"8RC1SP", "Color Pro S"},
            {"8RJPWP", "Jade Pro W"}, {"8RCM1P", "Mini Color"}, {"8RJSPP", "Jade Pro XA"},
            {"8RJSNP", "Jade Pro XB"}, {"8RCJXP", "Jet Color X"}, {"9RC70P", "Vorex 7D Large"},
            {"9RM10P", "Dezer Z1 Industrial"}, {"8RP25P", "Forma P25"}, {"8R2PRP", "Forma Pro E"},
        };
        QVector<QPair<QString, QString>> rows;
        for (const auto &pair : pairs)
            rows.append({QLatin1String(pair[0]), QStringLiteral("DEZadiderar ") + QLatin1String(pair[1])});
        return rows;
    }();
    return table;
}

QString DiscoveryTagTable::builtInName(const QString &tag)
{
    for (const auto &row : builtIn())
        if (row.first == tag)
            return row.second;
    return QString();
}

QVector<QPair<QString, QString>> DiscoveryTagTable::build(const PrinterModelList &models)
{
    if (models.isEmpty())
        return builtIn();
    QVector<QPair<QString, QString>> rows;
    for (const PrinterModelRecord &model : models) {
        if (!model.SupportWiFi)
            continue;
        const QString tag = model.ProjectName == QLatin1String("8RWB1") ? model.ProjectName
                                                                       : model.ProjectName + QLatin1Char('P');
        rows.append({tag, QStringLiteral("DEZadiderar ") + model.PrinterName});
    }
    return rows;
}

} // namespace reruz
