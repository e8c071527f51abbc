/*
 * Runs a log-in as two requests over one network manager, whose replies all arrive in
 * webService(). That method keeps no step counter: it tells the challenge from the token by the
 * reply's text. The busy flag is set by logIn() and stays set across both requests, so setEmail()
 * and setPassword() have to come before logIn(). A token is handed to the keyring before
 * tokenReceived() is emitted.
 */
#include "account/VURLogin.h"

#include "account/AccountJson.h"
#include "account/AccountKeyring.h"
#include "account/AccountServices.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
const QString kLogInPath = QStringLiteral("/DEZAdiderar/Members/REQUESTLOGIN/JSON");
const QString kCheckPath = QStringLiteral("/DEZAdiderar/Members/LOGINCHECKWITHKEY/JSON");
} // namespace

VURLogin::VURLogin()
{
    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &VURLogin::replyFinished);
}

VURLogin::~VURLogin() = default;

void VURLogin::setEmail(const QString &value)
{
    email = value;
    emailBytes = value.toUtf8();
}

void VURLogin::setPassword(const QString &value)
{
    // The text is kept beside its bytes because webService() joins it with the challenge before
    // encoding the whole.
    password = value;
    passwordBytes = value.toUtf8();
}

void VURLogin::logIn()
{
    if (emailBytes.isEmpty() || passwordBytes.isEmpty() || busy)
        return;
    const QUrl url = voz::AccountServices::accountUrl(kLogInPath);
    // Tested before busy is set, so a later attempt is not blocked.
    if (url.isEmpty()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "account service not configured";
        emit serviceNotConfigured();
        return;
    }
    busy = true;
    request = voz::AccountServices::secureRequest(url);
    request.setRawHeader("EMAIL", emailBytes);
    request.setRawHeader("key", voz::AccountServices::serviceKey());
    // Headers carry credentials: only the address is logged.
    qDebug() << Q_FUNC_INFO << __LINE__ << "request:" << url.toString();
    manager->get(request);
}

void VURLogin::replyFinished(QNetworkReply *reply)
{
    // The query is left out of the log.
    qDebug() << Q_FUNC_INFO << __LINE__ << " Reply URL: " << reply->url().toString(QUrl::RemoveQuery);
    webService(reply);
    // Qt forbids deleting a reply directly in a slot called by finished(); the event loop does it
    // later.
    reply->deleteLater();
}

void VURLogin::webService(QNetworkReply *reply)
{
    const QByteArray body = reply->readAll();
    qDebug() << Q_FUNC_INFO << __LINE__ << "JSON Response:" << body.size() << "bytes";
    lastReply = jsonToMap(body.toStdString());
    // Looks up with find(), so a missing key reads as an empty string and adds no entry to the
    // map.
    const auto read = [this](const char *key) {
        const auto found = lastReply.find(key);
        return found == lastReply.end() ? QString() : QString::fromStdString(found->second);
    };
    const QString code = read("retCode");
    const QString text = read("retMessage");

    // A reply without "retCode" gives an empty code and counts as a failure too. If it has no
    // message either, the connection is reported as lost.
    if (code != QLatin1String("0")) {
        message = text;
        emit hasInternetConnection(!text.isEmpty());
        // Cleared before the error signals, so a directly connected slot can call logIn() again.
        busy = false;
        emit logInError();
        emit logInError(text, code);
        return;
    }
    emit hasInternetConnection(true);

    // Tested before the token length, so a text with a dash is a challenge whatever its length.
    // For the password "abc" and the challenge "1-2" the digest covers "abc1-2" and is sent as 40
    // hex digits.
    if (text.contains(QLatin1Char('-'))) {
        // The challenge: the check step answers it with SHA-1 of the password
        // followed by the challenge.
        passDigest = QCryptographicHash::hash((password + text).toUtf8(), QCryptographicHash::Sha1).toHex();
        const QUrl url = voz::AccountServices::accountUrl(kCheckPath);
        request = voz::AccountServices::secureRequest(url);
        request.setRawHeader("Pass", passDigest);
        request.setRawHeader("key", voz::AccountServices::serviceKey());
        request.setRawHeader("EMAIL", emailBytes);
        qDebug() << Q_FUNC_INFO << __LINE__ << "request:" << url.toString();
        // The reply comes back through replyFinished() to this method; busy stays set until then.
        manager->get(request);
        return;
    }

    message = text;
    // The length is counted in UTF-8 bytes, not characters. A text of another length is kept only
    // as the message.
    if (text.toUtf8().size() == voz::AccountServices::kTokenLength) {
        heldToken = text;
        // Closed while the keyring stored it: the log-in goes no further.
        if (saveToken(heldToken) == voz::WaitEnd::Closing)
            return;
        // busy is still set here, so a directly connected slot can read token() but cannot start
        // another log-in.
        emit tokenReceived();
    }
    emit hasInternetConnection(!text.isEmpty());
    busy = false;
}

voz::WaitEnd VURLogin::saveToken(const QString &value)
{
    return voz::AccountKeyring::setToken(value);
}
