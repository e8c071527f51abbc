/*
 * Reads the catalogue service's base address and query key from QSettings on every call. Nothing
 * is cached, so an edited setting or a created or deleted marker file takes effect at the next
 * call.
 */
#include "controller/catalogue/CatalogueService.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace reruz {
namespace {

QString setting(const char *key)
{
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    return settings.value(QStringLiteral("Services/") + QLatin1String(key)).toString().trimmed();
}

} // namespace

QString CatalogueService::testMarkerPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/VAZoreveDevor/xpyljfxdt.wzq");
}

QString CatalogueService::baseAddress()
{
    const bool testService = QFileInfo::exists(testMarkerPath());
    QString base = setting(testService ? "CatalogueTestHost" : "CatalogueHost");
    // Request paths begin with "/", so "host:8080//" is cut to "host:8080" to keep the joined
    // address free of doubled slashes.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString CatalogueService::queryKey()
{
    const QString stored = setting("CatalogueKey");
    return stored.isEmpty() ? QStringLiteral("quendlmarsh") : stored;
}

} // namespace reruz
