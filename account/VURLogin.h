#pragma once

#include "app/core/EventLoopWait.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

#include <map>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

// Client of the account service's two-step challenge log-in: the log-in
// request brings a challenge, the check request with the digest of the
// password and the challenge brings the token. Outcomes arrive as signals.
class VURLogin : public QObject
{
    Q_OBJECT

public:
    VURLogin();
    ~VURLogin() override;

    void setEmail(const QString &email);
    void setPassword(const QString &password);
    QString token() const { return heldToken; }
    // Starts a log-in; ignored without e-mail or password or while one runs.
    void logIn();
    void webService(QNetworkReply *reply);
    voz::WaitEnd saveToken(const QString &value);

    bool isBusy() const { return busy; }
    QString lastMessage() const { return message; }

signals:
    void tokenReceived();
    void logInError();
    void logInError(QString error, QString code);
    void userInfoReceived(QByteArray userInfoJson);
    void imageDownloaded();
    void imageDownloaded(QByteArray img);
    void readImageReply(QNetworkReply *reply);
    void hasInternetConnection(bool connected);
    // The account service's host is not set: nothing was sent.
    void serviceNotConfigured();

public slots:
    void replyFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *manager = nullptr;
    QNetworkRequest request;
    QString email;
    QByteArray emailBytes;
    QString password;
    QByteArray passwordBytes;
    QByteArray passDigest;
    QString message;
    QString heldToken;
    std::map<std::string, std::string> lastReply;
    bool busy = false;
};
