#pragma once

#include "account/ReplyText.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class CenterDialog;
class QNetworkReply;

// One software update check: asks the update service for the latest
// release, offers a differing version in the update dialog, downloads the
// installer, checks it, starts it and ends the program with exit code 1000.
// Runs on the GUI thread in nested event loops.
class DetectSWNewVersion : public QObject
{
    Q_OBJECT

public:
    DetectSWNewVersion();
    ~DetectSWNewVersion() override;

    // Returns true when the update dialog was shown; what the user answers
    // in it follows once it closes.
    bool detectNewVersion(int width, int height, float x, float y);

    // Identifier of this application at the update service.
    static QString applicationId();
    // Identifier of the printer plug-in at the update service.
    static QString pluginApplicationId();

    CenterDialog *updateDialog() const { return dialog; }
    QString latest() const { return latestVersion; }
    QString releaseNoteFor(const QString &languageName) const;
    QString installerPath() const { return updateFolder + QStringLiteral("/VOZazaro.exe"); }
    bool isDownloadMode() const { return downloadMode; }

    // Ends the program once the installer runs: the window's close, which
    // releases the printer connection and bounds the process's end.
    std::function<void()> leaveProgram;

    // Waits are whole seconds; tests shorten them.
    int checkWaitSeconds = 20;
    int secondCheckWaitSeconds = 100;
    int downloadWaitSeconds = 600;

public slots:
    void httpFinished();
    void httpReadyRead();
    void updateDownloadProgress(qlonglong read, qlonglong total);
    void getLatestSW();
    void startRequest(QUrl requestedUrl);
    void startRequest_download(QUrl requestedUrl);
    bool checkSWUpdate(QString local, QString server);
    int GetVersionInt(QString str, int splitNumber);
    bool downloadFile(QUrl requestedUrl);

private:
    void sendGet(const QUrl &requestedUrl, const QString &downloadTarget);
    // False when the window closed meanwhile.
    bool waitForReply(int seconds);
    // Shows the offer and returns; an accepted offer downloads.
    void offer(const QString &releaseNote);
    // The accepted offer: the installer downloaded, checked and started,
    // the progress shown in the dialog at `left`.
    void download(int left);
    bool installerVerified();

    CenterDialog *dialog = nullptr;
    QString language;
    QString appDataPath;
    QString updateFolder;
    QFile *installerFile = nullptr;
    static constexpr int kMaxRedirects = 5;
    int redirectDepth = 0;  // redirects being followed now
    // The check's reply, decoded once it has finished.
    voz::ReplyText replyText;
    QString latestVersion;
    QString downloadUrl;
    QString fingerprint;
    QString description;
    QNetworkAccessManager networkManager;
    QNetworkReply *reply = nullptr;
    int mainWidth = 0;
    int mainHeight = 0;
    float mainX = 0;
    float mainY = 0;
    bool downloadMode = false;
    bool replyDone = false;
    QString checkUrl;
    bool forwardProgress = false;
    // Outcome of the last finished reply.
    int lastStatus = 0;
    bool lastFailed = false;
};
