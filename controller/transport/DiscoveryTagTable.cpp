#include "controller/transport/DiscoveryTagTable.h"

namespace reruz {

QVector<QPair<QString, QString>> DiscoveryTagTable::builtIn()
{
    // The names are the printer catalogue's display names of the models the
    // tags stand for, the first entry of a project where two share one, as in
    // the table built from the catalogue (8RM1JP is a mini w variant; 8RP25P
    // has no catalogue entry).
    static const QVector<QPair<QString, QString>> table = [] {
        const char *const pairs[][2] = {
            {"8R1JWP", "Vorevoz Jr. 1.0w"}, {"8R11XP", "Vorex F11"}, {"8R1JSP", "Vorevoz Jr. 3in1 (Open Filament)"},
            {"8RM1WP", "Vorevoz mini w"}, {"8R2JWP", "Vorex JR20W"}, {"8R1AWP", "Vorevoz 1.0 Pro"},
            {"8R1ASP", "Vorevoz 1.0 Pro 3in1"}, {"8R1SWP", "Vorevoz Super"}, {"8RC1XP", "Vorevoz Color"},
            {"8RWB1", "WiFi Box"}, {"8RM3WP", "Vorevoz mini w+"}, {"8RNAWP", "Vorevoz nano w"},
            {"8RM1JP", "Vorevoz mini w"}, {"8R3PMP", "HexaRig300 xT"}, {"8RC1SP", "ZaviDev200 xTCS (Color AiO)"},
            {"8RJPWP", "Vorevoz Jr. WiFi Pro"}, {"8RCM1P", "Vorevoz Color mini"}, {"8RJSPP", "Vorevoz Jr. Pro X+"},
            {"8RJSNP", "Vorevoz Jr. Pro Xe+"}, {"8RCJXP", "Vorevoz Color 5D"}, {"9RC70P", "KelVan700 xTC"},
            {"9RM10P", "KelVan1000 xT"}, {"8RP25P", "Forma P25"}, {"8R2PRP", "Vorevoz Pro EVO"},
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
