/*
 * Asks the update service for its latest release, offers it in a dialog when the version differs,
 * then downloads, verifies and starts the installer. The requests are asynchronous, but the
 * callers wait in nested event loops until replyDone is set, so the network handlers run inside
 * those waits. sendGet starts each request, and downloadMode decides whether httpReadyRead and
 * httpFinished treat the bytes as installer data or as the JSON answer. httpFinished also follows
 * redirects by starting the next request from within itself. The result of the last reply is left
 * in lastFailed and lastStatus, which installerVerified reads before anything is started.
 */
#include "account/DetectSWNewVersion.h"

#include "app/ModalWithoutLoop.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProgramClose.h"

#include "account/AccountServices.h"
#include "account/CenterDialog.h"
#include "app/core/AppVersion.h"
#include "app/core/ProgramExit.h"
#include "app/core/VersionInteger.h"
#include "platform/ProgramLauncher.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QOperatingSystemVersion>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace {

const QString kSuiteApplicationId = QStringLiteral("com.vazorevedevor.suite.vozazaro");
const QString kPluginV3Id = QStringLiteral("com.vazorevedevor.printerplugin.v3");

// The window answers for `ms` before the next step; false when it closed
// meanwhile.
bool answerFor(int ms)
{
    // QElapsedTimer is monotonic, so a change of the system clock does not stretch or cut this
    // pause.
    QElapsedTimer clock;
    clock.start();
    return voz::waitUntil([&clock, ms] { return clock.elapsed() >= ms; }, nullptr, 50) != voz::WaitEnd::Closing;
}

} // namespace

DetectSWNewVersion::DetectSWNewVersion()
{
    // The translation of this key is a language name such as "Japanese"; releaseNoteFor matches on
    // it, so translators must keep these names.
    language = tr("current_language");
    appDataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    updateFolder = appDataPath + QStringLiteral("/newVersion");
}

DetectSWNewVersion::~DetectSWNewVersion()
{
    // Neither object has a QObject parent, so both are released here. Either may still be null,
    // which delete accepts.
    delete installerFile;
    delete dialog;
}

QString DetectSWNewVersion::applicationId()
{
    return kSuiteApplicationId;
}

QString DetectSWNewVersion::pluginApplicationId()
{
    return kPluginV3Id;
}

int DetectSWNewVersion::GetVersionInt(QString str, int)
{
    return voz::versionInteger(str);
}

bool DetectSWNewVersion::checkSWUpdate(QString local, QString server)
{
    // Any difference counts, an older server version too: the service names
    // the version users should run.
    return GetVersionInt(local, 3) != GetVersionInt(server, 3);
}

QString DetectSWNewVersion::releaseNoteFor(const QString &languageName) const
{
    // The description holds one note per language, separated by "§§": the default first, then
    // Traditional Chinese, Simplified Chinese and Japanese. From "A§§B§§C§§D" a Japanese user gets
    // D and a German user gets A. With fewer than four parts the order cannot be relied on, so no
    // note is returned.
    if (description.isEmpty())
        return QString();
    const QStringList parts = description.split(QStringLiteral("§§"));
    if (parts.size() < 4)
        return QString();
    if (languageName.contains(QLatin1String("Chinese_Traditional")))
        return parts.at(1);
    if (languageName.contains(QLatin1String("Chinese_Simplified")))
        return parts.at(2);
    if (languageName.contains(QLatin1String("Japanese")))
        return parts.at(3);
    return parts.at(0);
}

bool DetectSWNewVersion::detectNewVersion(int width, int height, float x, float y)
{
    // The main window's geometry is kept because the dialog is placed later, once in offer and
    // again in download.
    mainWidth = width;
    mainHeight = height;
    mainX = x;
    mainY = y;
    // Blocks in a nested event loop until the answer, the time-out or the closing of the program;
    // without a usable answer on a first check latestVersion stays empty.
    getLatestSW();
    // The program is closing: nothing is offered.
    if (latestVersion.isEmpty() || voz::requestedProgramExit())
        return false;
    if (!checkSWUpdate(voz::appVersion(), latestVersion))
        return false;
    offer(releaseNoteFor(language));
    return true;
}

void DetectSWNewVersion::offer(const QString &releaseNote)
{
    dialog = new CenterDialog();
    dialog->setModal(true);
    dialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Centres the dialog over the main window: a width of 1000 at x 100 with a dialog 400 wide
    // gives 600 / 2 + 100 = 400. The same left edge is handed on to download.
    const int left = static_cast<int>((mainWidth - dialog->width()) / 2 + mainX);
    dialog->move(left, static_cast<int>((mainHeight - dialog->height()) / 2 + mainY + 30));
    dialog->showNewVersion(releaseNote);
    // Without a loop of its own (see ModalWithoutLoop.h): the offer comes
    // while start-up's model open may still wait under it. The download
    // begins from the event loop, not inside the dialog's answer.
    voz::showModalWithoutLoop(*dialog, [this, left](int result) {
        // With this object as the timer's context, the download is dropped if the object is
        // destroyed before the timer fires. Any answer other than Accepted ends the update here.
        if (result == QDialog::Accepted)
            QTimer::singleShot(0, this, [this, left] {
                if (!voz::programClosing())
                    download(left);
            });
    });
}

void DetectSWNewVersion::download(int left)
{
    // From here updateDownloadProgress may write to the dialog; the flag is cleared again as soon
    // as downloadFile returns.
    forwardProgress = true;
    dialog->move(left, static_cast<int>(mainHeight / 2 + mainY - 100));
    dialog->setDownloadProgress(0, 0);
    dialog->show();
    qDebug() << Q_FUNC_INFO << __LINE__ << "start downloading SW update file...";

    // The service is asked again: the address and fingerprint may have moved on.
    startRequest(QUrl(checkUrl));
    // False means closing only. A time-out also returns true, and the download then uses the
    // address and fingerprint left by the first check.
    if (!waitForReply(secondCheckWaitSeconds)) {
        dialog->hide();
        return;
    }

    // Must be set after the check, because startRequest clears it, and before the download,
    // because the reply handlers choose the file or the text by it.
    downloadMode = true;
    const bool completed = downloadFile(QUrl(downloadUrl));
    forwardProgress = false;
    if (voz::programClosing()) {
        dialog->hide();
        return;
    }

    // A completed download only means that the reply ended, perhaps with an error or through a
    // cancel; installerVerified decides whether it may run.
    if (completed && installerVerified()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "====== downloading SW finish ======";
        dialog->hide();
        if (voz::platform::startDetachedProgram(installerPath())) {
            if (leaveProgram)
                leaveProgram();
            return;
        }
        // The installer could not be started, so the dialog returns to carry the failure message
        // below.
        dialog->show();
    }
    if (answerFor(1000))
        dialog->showDownloadFail();
}

// Only a complete, successful download whose SHA-256 is the one the service
// announced is started.
bool DetectSWNewVersion::installerVerified()
{
    // lastFailed also covers a refused address and a file that could not be opened. downloadFile
    // resets lastStatus to 0, so a 200 left by the check cannot pass for the download. Without an
    // announced fingerprint nothing is accepted.
    if (lastFailed || lastStatus < 200 || lastStatus > 299 || fingerprint.isEmpty())
        return false;
    QFile file(installerPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Hashing from the device reads the file piece by piece, so a large installer is not held in
    // memory.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    return QString::fromLatin1(hash.result().toHex()).compare(fingerprint.trimmed(), Qt::CaseInsensitive) == 0;
}

void DetectSWNewVersion::getLatestSW()
{
    updateFolder = appDataPath + QStringLiteral("/newVersion");
    QDir folder(updateFolder);
    // Whatever an earlier update left behind is removed before each check. The folder is then made
    // again, since QFile does not create missing folders.
    if (folder.exists())
        folder.removeRecursively();
    QDir().mkpath(updateFolder);

    // Only the existence of these marker files counts. The first selects the staging address and
    // the plug-in's id, the second the staging address with the suite's id; with neither, the
    // ordinary address and the suite's id are used.
    const bool pluginMarker = QFile::exists(appDataPath + QStringLiteral("/dqadqadqa1.dqa"));
    const bool staging = pluginMarker || QFile::exists(appDataPath + QStringLiteral("/xpyljfxdt.wzq"));
    const QString app = pluginMarker ? kPluginV3Id : kSuiteApplicationId;
    const auto os = QOperatingSystemVersion::current();
    // Windows 8 and everything later, Windows 10 included, is reported as "w,6.2"; anything else
    // as "w,6.1".
    const bool newerWindows = os.type() == QOperatingSystemVersion::Windows && os >= QOperatingSystemVersion::Windows8;
    const QString osValue = newerWindows ? QStringLiteral("w,6.2") : QStringLiteral("w,6.1");

    QUrl url = voz::AccountServices::webUrl(staging ? QStringLiteral("/DEZAdiderar/Members/api2/CheckForStageUpdates")
                                                    : QStringLiteral("/DEZAdiderar/Members/api2/CheckForUpdates"));
    if (url.isEmpty()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "update service not configured";
        checkUrl.clear();
        return;
    }
    url.setQuery(QStringLiteral("app=") + app + QStringLiteral("&os=") + osValue + QStringLiteral("&type=app"));
    // Kept so that download can repeat exactly this query.
    checkUrl = url.toString();
    downloadMode = false;
    startRequest(url);
    waitForReply(checkWaitSeconds);
}

bool DetectSWNewVersion::waitForReply(int seconds)
{
    // Returns true on an answer and on a time-out alike; replyDone tells them apart. The clock
    // counts whole seconds, so a wait of 20 begun at 10.9 is read as begun at 10 and ends at 30,
    // after about 19.1 seconds.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    return voz::waitUntil([&] { return replyDone || QDateTime::currentSecsSinceEpoch() - start >= seconds; }, nullptr,
                          50)
           != voz::WaitEnd::Closing;
}

void DetectSWNewVersion::startRequest(QUrl requestedUrl)
{
    // A check is never a download, whatever the last request was.
    downloadMode = false;
    sendGet(requestedUrl, QString());
}

void DetectSWNewVersion::startRequest_download(QUrl requestedUrl)
{
    sendGet(requestedUrl, installerPath());
}

// One GET over HTTPS; with a download target the reply's bytes go there and
// the download's progress is reported.
void DetectSWNewVersion::sendGet(const QUrl &requestedUrl, const QString &downloadTarget)
{
    // Cleared before anything else, so a caller that waits next cannot take the previous reply's
    // end for this one's.
    replyDone = false;
    if (!downloadTarget.isEmpty()) {
        // Deleting the old QFile closes it, and WriteOnly empties the file on opening. A
        // redirected download therefore starts again from zero instead of following the redirect's
        // own body.
        delete installerFile;
        installerFile = new QFile(downloadTarget);
        if (!installerFile->open(QIODevice::WriteOnly)) {
            qDebug() << Q_FUNC_INFO << __LINE__ << QDir::toNativeSeparators(downloadTarget) << ">>>"
                     << installerFile->errorString();
            delete installerFile;
            installerFile = nullptr;
            // Nothing is sent: the waiting caller learns at once that it failed.
            lastFailed = true;
            replyDone = true;
            return;
        }
    }
    // Otherwise the body of a redirect would stand in front of the JSON that follows it.
    replyText.clear();
    // Update checks and the installer come over HTTPS only.
    if (requestedUrl.scheme() != QLatin1String("https")) {
        // Redirect targets pass through here too, so a redirect to plain HTTP ends as a failed
        // request without being sent.
        lastFailed = true;
        replyDone = true;
        return;
    }
    // An earlier reply that is still running is not aborted; httpFinished recognises it by its
    // sender and only releases it.
    reply = networkManager.get(voz::AccountServices::secureRequest(requestedUrl));
    connect(reply, &QNetworkReply::finished, this, &DetectSWNewVersion::httpFinished);
    connect(reply, &QIODevice::readyRead, this, &DetectSWNewVersion::httpReadyRead);
    if (!downloadTarget.isEmpty())
        connect(reply, &QNetworkReply::downloadProgress, this, &DetectSWNewVersion::updateDownloadProgress);
}

bool DetectSWNewVersion::downloadFile(QUrl requestedUrl)
{
    if (!requestedUrl.isValid() || requestedUrl.isEmpty())
        return false;
    // Cleared so that the outcome read afterwards belongs to this download and not to the check
    // before it.
    lastFailed = false;
    lastStatus = 0;
    startRequest_download(requestedUrl);
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    // The download is given up after downloadWaitSeconds or when the user cancels in the dialog.
    const auto givenUp = [&] {
        return QDateTime::currentSecsSinceEpoch() - start >= downloadWaitSeconds
               || (dialog && dialog->isDownloadCancelled());
    };
    const voz::WaitEnd end = voz::waitUntil([&] { return replyDone || givenUp(); }, nullptr, 50);
    if (end == voz::WaitEnd::Closing || !replyDone) {
        // The reply may still be running. In download mode its late data reaches the branch of
        // httpReadyRead that aborts a cancelled download, and is not taken for a check's text.
        downloadMode = true;
        return false;
    }
    return true;
}

void DetectSWNewVersion::updateDownloadProgress(qlonglong read, qlonglong total)
{
    // A reply that outlives its download still reports progress; without the flag it would go on
    // changing the dialog.
    if (forwardProgress && dialog)
        dialog->setDownloadProgress(static_cast<int>(read), static_cast<int>(total));
}

void DetectSWNewVersion::httpReadyRead()
{
    if (!reply) {
        qDebug() << Q_FUNC_INFO << "reply null" << 324;
        return;
    }
    if (downloadMode) {
        if (dialog && dialog->isDownloadCancelled()) {
            // abort() emits finished at once, so httpFinished may run inside this call and set
            // reply to null. The local copy keeps the pointer, and reply is cleared here only if
            // that has not happened. A second deleteLater still deletes the object once.
            QNetworkReply *cancelled = reply;
            if (cancelled->isRunning())
                cancelled->abort();
            if (cancelled == reply)
                reply = nullptr;
            cancelled->deleteLater();
            return;
        }
        if (installerFile)
            installerFile->write(reply->readAll());
        return;
    }
    const QByteArray data = reply->readAll();
    if (data.isEmpty())
        qDebug() << Q_FUNC_INFO << "replyString null" << 321;
    else
        replyText.append(data);
}

void DetectSWNewVersion::httpFinished()
{
    auto *finished = qobject_cast<QNetworkReply *>(sender());
    if (finished && finished != reply) {
        // A reply released by a cancel, or overtaken by a newer request.
        finished->deleteLater();
        return;
    }
    if (downloadMode) {
        // Writes what arrived after the last readyRead, then closes the file, so that
        // installerVerified reads every byte from disk.
        if (reply && installerFile)
            installerFile->write(reply->readAll());
        if (installerFile)
            installerFile->close();
    } else {
        if (reply)
            replyText.append(reply->readAll());
        // Cleared before parsing, so an error page or an answer without the suite's entry leaves
        // no version, and detectNewVersion offers nothing.
        latestVersion.clear();
        downloadUrl.clear();
        fingerprint.clear();
        const QJsonDocument document = QJsonDocument::fromJson(replyText.bytes());
        const QJsonValue entry = document.object().value(kSuiteApplicationId);
        if (document.isObject() && entry.isObject()) {
            const QJsonObject object = entry.toObject();
            const auto take = [&object](const char *key, QString &target) {
                // toString gives an empty string for a missing key or a value that is not a
                // string, and the target then keeps what it had.
                const QString value = object.value(QLatin1String(key)).toString();
                if (!value.isEmpty())
                    target = value;
            };
            take("latest_version", latestVersion);
            take("download_url", downloadUrl);
            take("fingerprint", fingerprint);
            take("description", description);
        }
    }

    // A redirect below sets this back to false within the same call, so the outer wait does not
    // see the redirect as the final answer.
    replyDone = true;
    if (!reply)
        return;
    QNetworkReply *done = reply;
    reply = nullptr;
    // Without an HTTP answer the attribute is missing and becomes 0, which installerVerified
    // rejects.
    lastStatus = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    lastFailed = done->error() != QNetworkReply::NoError;
    done->deleteLater();
    if (lastFailed)
        return;
    const QUrl target = done->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty())
        return;
    // A chain of redirects ends after a few hops, as a failure.
    if (redirectDepth >= kMaxRedirects) {
        // Depth 0 to 4 allows five redirects; the sixth finds depth 5 and fails.
        lastFailed = true;
        return;
    }
    // The wait below keeps this call open while the next reply is handled by a nested call, so the
    // counter is the nesting depth and drops again as the calls return.
    ++redirectDepth;
    const bool wasDownloading = downloadMode;
    // A relative target is resolved against the address that sent it.
    if (wasDownloading)
        startRequest_download(done->url().resolved(target));
    else
        startRequest(done->url().resolved(target));
    waitForReply(secondCheckWaitSeconds);
    // A redirected check stays a check, so the next check is sent.
    downloadMode = wasDownloading;
    --redirectDepth;
}
