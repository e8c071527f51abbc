/*
 * Builds the service URLs and the requests that go to them from values in the settings. The URL
 * functions differ only in the host they pass to onHost, which forces https and answers an
 * unusable host with an empty URL. Settings are read again on each call, so a change takes effect
 * without a restart.
 */
#include "account/AccountServices.h"

#include "app/core/AppVersion.h"
#include "app/core/ServiceSettings.h"

#include <QNetworkRequest>
#include <QSettings>
#include <QSslCertificate>

namespace voz::AccountServices {

namespace {

// Trimming makes a setting of blanks count as unset.
QString trimmedSetting(const QString &key)
{
    QSettings settings(settingsOrganisation(), settingsApplication());
    return settings.value(key).toString().trimmed();
}

QUrl onHost(const QString &host, const QString &path)
{
    if (host.isEmpty())
        return QUrl();
    // fromUserInput would guess http for a bare host, so https is put in front. For example,
    // box:8443 with the path /a becomes an https URL with host box, port 8443 and path /a.
    QUrl url = QUrl::fromUserInput(host.contains(QLatin1String("://")) ? host : QStringLiteral("https://") + host);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    // Applied even when the setting spells out another scheme. The path replaces the setting's
    // own, while a port is kept.
    url.setScheme(QStringLiteral("https"));
    url.setPath(path);
    return url;
}

} // namespace

QUrl accountUrl(const QString &path) { return onHost(ServiceSettings::accountHost(), path); }
QUrl supportUrl(const QString &path) { return onHost(ServiceSettings::supportHost(), path); }
QUrl webUrl(const QString &path) { return onHost(ServiceSettings::webHost(), path); }
QUrl authUrl(const QString &path) { return onHost(trimmedSetting(QStringLiteral("Services/AuthHost")), path); }
QUrl siteUrl(const QString &path) { return onHost(trimmedSetting(QStringLiteral("Services/SiteHost")), path); }

QSslConfiguration tlsConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString extra = trimmedSetting(QStringLiteral("Services/ExtraCaFile"));
    if (!extra.isEmpty()) {
        // A missing or unreadable file gives an empty list, and the default authorities then stand
        // alone. Found certificates are added to them, not put in their place.
        const QList<QSslCertificate> added = QSslCertificate::fromPath(extra);
        if (!added.isEmpty())
            configuration.setCaCertificates(configuration.caCertificates() + added);
    }
    return configuration;
}

QNetworkRequest secureRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(tlsConfiguration());
    return request;
}

QByteArray serviceKey()
{
    return ServiceSettings::serviceKey();
}

QByteArray groupId()
{
    const QString stored = trimmedSetting(QStringLiteral("Account/GroupId"));
    return stored.isEmpty() ? QByteArrayLiteral("7c3e9b20d41f8a65e02b9d7c4f1a3e5820190304150927") : stored.toLatin1();
}

QByteArray storedPasswordKey()
{
    const QString stored = trimmedSetting(QStringLiteral("Account/StoredPasswordKey"));
    return stored.isEmpty() ? QByteArrayLiteral("%Qz7Lemon#Harbor!Vt58Pike@Mossy9") : stored.toUtf8();
}

} // namespace voz::AccountServices
