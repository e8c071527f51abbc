#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

class QNetworkRequest;

namespace voz {

// Addresses and fixed values of the account and update services, read from
// the program's settings in one place. Hosts have no built-in default: an
// unset host gives an empty URL and the caller says the service is not
// configured.
namespace AccountServices {

// Path of the member data on the account host.
inline const QString kMemberDataPath = QStringLiteral("/DEZAdiderar/Members/WITHTOKEN/JSON");
// Length of a log-in token.
constexpr int kTokenLength = 46;

// HTTPS URL of path on the account, support (client register), web (update
// check) or authentication host; empty while the host is unset.
QUrl accountUrl(const QString &path);
QUrl supportUrl(const QString &path);
QUrl webUrl(const QString &path);
QUrl authUrl(const QString &path);
// The maker's web site, home of the forgot-password pages.
QUrl siteUrl(const QString &path);

// TLS settings of every account and update request: peers are verified; the
// setting "Services/ExtraCaFile" adds a certificate authority (tests trust
// their local server through it).
QSslConfiguration tlsConfiguration();
// A request for url with those TLS settings.
QNetworkRequest secureRequest(const QUrl &url);

// "key" header of the account requests.
QByteArray serviceKey();
// "groupid" header of the client register.
QByteArray groupId();
// Key of the stored-password cipher.
QByteArray storedPasswordKey();

} // namespace AccountServices

} // namespace voz
