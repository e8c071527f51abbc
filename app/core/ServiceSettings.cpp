/*
 * Looks up service addresses in the program's stored settings at each call and keeps no copy, so a
 * value changed while running is seen by the next call.
 */
#include "app/core/ServiceSettings.h"

#include "app/core/AppVersion.h"

#include <QSettings>

namespace voz {

namespace {
QString setting(const char *key)
{
    QSettings settings(settingsOrganisation(), settingsApplication());
    // An entry of spaces only is trimmed to empty and so reads as unset, like a missing one.
    // AccountHost, for example, is read from "Services/AccountHost".
    return settings.value(QStringLiteral("Services/") + QLatin1String(key)).toString().trimmed();
}
} // namespace

QString ServiceSettings::accountHost() { return setting("AccountHost"); }
QString ServiceSettings::supportHost() { return setting("SupportHost"); }
QString ServiceSettings::webHost() { return setting("WebHost"); }
QString ServiceSettings::galleryHost() { return setting("GalleryHost"); }
QString ServiceSettings::galleryStagingHost() { return setting("GalleryStagingHost"); }
QString ServiceSettings::shopPage() { return setting("ShopPage"); }
QString ServiceSettings::internetProbePage() { return setting("InternetProbePage"); }

QByteArray ServiceSettings::serviceKey()
{
    const QString stored = setting("ServiceKey");
    return stored.isEmpty() ? QByteArrayLiteral("9f61ac27e05db38c4a9e72f1d6c0b58a") : stored.toLatin1();
}

} // namespace voz
