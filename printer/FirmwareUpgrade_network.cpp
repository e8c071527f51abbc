// The firmware page's update check and image download: HTTPS with
// certificate checks to the update service's host (a setting without
// default), HTTPS redirects only, and a download that counts only when it is
// complete and its SHA-256 is the service's fingerprint.

#include "printer/FirmwareUpgrade.h"

#include "account/AccountServices.h"
#include "account/DetectSWNewVersion.h"
#include "app/core/ProgramExit.h"
#include "printer/FirmwareUpgradeForm.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QNetworkReply>
#include <QOperatingSystemVersion>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

// Reports "w,6.2" for Windows 8 and later and "w,6.1" for everything else, so Windows 10 gives the
// first and a system other than Windows the second.
QString operatingSystemValue()
{
    const auto os = QOperatingSystemVersion::current();
    const bool newer = os.type() == QOperatingSystemVersion::Windows && os >= QOperatingSystemVersion::Windows8;
    return newer ? QStringLiteral("w,6.2") : QStringLiteral("w,6.1");
}

} // namespace

// Sends the update check and waits for its answer, whose values parseFWurl() stores. Either marker
// file in the data folder selects the staging address, but only the first also switches to the
// plug-in's application id.
void FirmwareUpgrade::getLatestFW()
{
    const bool pluginMarker = QFile::exists(folder + QStringLiteral("/dqadqadqa1.dqa"));
    const bool staging = pluginMarker || QFile::exists(folder + QStringLiteral("/xpyljfxdt.wzq"));
    QUrl url = voz::AccountServices::webUrl(staging ? QStringLiteral("/DEZAdiderar/Members/api2/CheckForStageUpdates")
                                                    : QStringLiteral("/DEZAdiderar/Members/api2/CheckForUpdates"));
    // Returning here leaves the values of an earlier check as they were, since they are cleared
    // only when a reply is parsed.
    if (url.isEmpty()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "update service not configured";
        return;
    }
    url.setQuery(voz::firmware::checkQuery(pluginMarker ? DetectSWNewVersion::pluginApplicationId() : DetectSWNewVersion::applicationId(),
                                           operatingSystemValue(), printerInfo->printerModelName,
                                           QLocale::system().name(), printerInfo->printerSerial));
    checkUrl = url.toString(QUrl::FullyEncoded);
    // Must be set before startRequest(), which would otherwise open the image file for writing,
    // and httpFinished() would not parse the reply.
    downloadMode = false;
    startRequest(url);
    // Callers look at programClosing: a closing window reads no reply.
    if (waitForRequest(20) == voz::WaitEnd::Closing)
        abortRequest();
}

// How often a request's end is looked at.
constexpr int kRequestLookMs = 50;

// Returns as soon as httpFinished() or a refused start sets requestFinished, otherwise when the
// time is up or the window closes; the result tells which.
voz::WaitEnd FirmwareUpgrade::waitForRequest(int seconds)
{
    const voz::WaitBound bound(seconds * 1000);
    return voz::waitUntil([this] { return requestFinished; }, &bound, kRequestLookMs);
}

// A request the window no longer waits for: its reply is dropped unread.
void FirmwareUpgrade::abortRequest()
{
    if (!reply)
        return;
    QNetworkReply *old = reply;
    reply = nullptr;
    // abort() emits finished, so the signals are cut first; otherwise httpFinished() would still
    // run for a reply nobody waits for.
    old->disconnect(this);
    old->abort();
    old->deleteLater();
    if (outputFile)
        outputFile->close();
    outputFile.reset();
}

void FirmwareUpgrade::startRequest(QUrl requestedUrl)
{
    requestFinished = false;
    redirectHops = 0;
    replyBody.clear();
    replyText.clear();
    receivedBytes = 0;
    expectedBytes = -1;
    // A refused start counts as finished and failed at once, so a waiting caller returns instead
    // of running into its time limit.
    if (requestedUrl.scheme() != QLatin1String("https")) {
        lastFailed = true;
        requestFinished = true;
        return;
    }
    if (downloadMode) {
        // Truncating on each start means a redirected download begins with an empty file and keeps
        // nothing of the redirect's own body.
        outputFile = std::make_unique<QFile>(imagePath);
        if (!outputFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            outputFile.reset();
            lastFailed = true;
            requestFinished = true;
            return;
        }
    }
    if (reply) {
        QNetworkReply *old = reply;
        // Cleared before abort(), so that httpFinished() sees a reply that is no longer the
        // current one and only disposes of it.
        reply = nullptr;
        old->abort();
        old->deleteLater();
    }
    reply = manager.get(voz::AccountServices::secureRequest(requestedUrl));
    connect(reply, &QNetworkReply::finished, this, &FirmwareUpgrade::httpFinished);
    connect(reply, &QIODevice::readyRead, this, &FirmwareUpgrade::httpReadyRead);
}

void FirmwareUpgrade::startRequest_download(QUrl requestedUrl)
{
    startRequest(requestedUrl);
    if (reply)
        connect(reply, &QNetworkReply::downloadProgress, this, &FirmwareUpgrade::updateDownloadProgress);
}

// Runs for arriving data and once more from httpFinished() for the remainder. Image bytes go
// straight to the file, and their count is what downloadFile() watches to detect a stall.
void FirmwareUpgrade::httpReadyRead()
{
    if (!reply) {
        qDebug() << Q_FUNC_INFO << "reply null";
        return;
    }
    const QByteArray data = reply->readAll();
    if (downloadMode && outputFile) {
        outputFile->write(data);
        receivedBytes += data.size();
        return;
    }
    if (data.isEmpty())
        qDebug() << Q_FUNC_INFO << "replyString null";
    replyBody.append(data);
}

// Closes one request: takes the remaining data, records the outcome, then follows a redirect if
// there is one. The wait does not see requestFinished turn true in between, because startRequest()
// resets it before control returns to the event loop.
void FirmwareUpgrade::httpFinished()
{
    auto *finished = qobject_cast<QNetworkReply *>(sender());
    if (finished && finished != reply) {
        finished->deleteLater();
        return;
    }
    if (reply)
        httpReadyRead();
    if (downloadMode) {
        if (outputFile)
            outputFile->close();
    } else {
        replyText = replyBody.text();
        parseFWurl();
    }
    requestFinished = true;
    if (!reply)
        return;
    QNetworkReply *done = reply;
    reply = nullptr;
    done->deleteLater();
    lastStatus = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    lastFailed = done->error() != QNetworkReply::NoError;
    const QVariant length = done->header(QNetworkRequest::ContentLengthHeader);
    // -1 stands for an unannounced length, which makes downloadVerified() skip its size
    // comparison.
    expectedBytes = length.isValid() ? length.toLongLong() : -1;
    if (lastFailed) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "Download failed:" << done->errorString();
        return;
    }
    const QUrl target = done->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty())
        return;
    // A redirect target may be relative, so it is resolved against the address that answered.
    const QUrl next = done->url().resolved(target);
    const int hops = redirectHops + 1;
    // With a limit of 5, the fifth redirect gives hops = 5 and is followed, while the sixth gives
    // 6 and fails the request.
    if (next.scheme() != QLatin1String("https") || hops > kMaxRedirects) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "redirect refused" << next << hops;
        lastFailed = true;
        return;
    }
    // The caller's wait goes on until the redirected request finishes.
    startRequest_download(next);
    // Stored after the new start, because startRequest() sets the counter back to 0.
    redirectHops = hops;
}

void FirmwareUpgrade::parseFWurl()
{
    // Cleared before anything can return, so a reply that is no JSON object leaves no values from
    // an earlier check behind.
    for (QString *value : {&latestVersion, &downloadUrl, &fingerprint, &releaseNotes, &appLatestVersion, &appDownloadUrl,
                           &appFingerprint, &appDescription})
        value->clear();
    printerInfo->updatePrinterInfo();
    const QString key = voz::firmware::replyDeviceKey(deviceFacts());
    const QJsonDocument document = QJsonDocument::fromJson(replyText.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject root = document.object();
    const auto take = [](const QJsonValue &entry, QString &version, QString &url, QString &print, QString &text) {
        // An entry of another type yields an empty object, and missing fields become empty
        // strings. An entry with only latest_version therefore leaves the fingerprint empty, and
        // downloadVerified() refuses such an image.
        const QJsonObject o = entry.toObject();
        version = o.value(QLatin1String("latest_version")).toString();
        url = o.value(QLatin1String("download_url")).toString();
        print = o.value(QLatin1String("fingerprint")).toString();
        text = o.value(QLatin1String("description")).toString();
    };
    const QJsonValue device = root.value(key);
    if (!device.isNull() && !device.isUndefined()) {
        take(device, latestVersion, downloadUrl, fingerprint, releaseNotes);
        qDebug() << "VURFormat.latest_version: " << latestVersion;
        qDebug() << "VURFormat.download_url: " << downloadUrl;
    }
    const QJsonValue app = root.value(DetectSWNewVersion::applicationId());
    if (!app.isNull() && !app.isUndefined())
        take(app, appLatestVersion, appDownloadUrl, appFingerprint, appDescription);
}

// Expects downloadMode and imagePath to be set already. Returns true only for a verified image; an
// invalid address also shows the failed page, while the other failures leave the page choice to
// the caller.
bool FirmwareUpgrade::downloadFile(QUrl requestedUrl)
{
    if (!requestedUrl.isValid() || requestedUrl.isEmpty()) {
        ui->stackedWidget->setCurrentIndex(3);
        return false;
    }
    QFile::remove(imagePath);
    ui->progressBar->show();
    ui->lbl_Message->setText(tr("Downloading update file..."));
    lastFailed = false;
    lastStatus = 0;
    startRequest_download(requestedUrl);
    // The download ends when the reply finishes, or when no byte arrived for
    // downloadStallMs. A redirect's new request is progress too: a chain of
    // slow answers is not one stall.
    qint64 seen = -1;
    const QNetworkReply *current = nullptr;
    QElapsedTimer quiet;
    quiet.start();
    const voz::WaitEnd end = voz::waitUntil([&] {
        if (requestFinished)
            return true;
        if (receivedBytes != seen || reply != current) {
            seen = receivedBytes;
            current = reply;
            quiet.restart();
        } else if (quiet.elapsed() >= voz::scaledMs(downloadStallMs) && reply) {
            // abort() leads to httpFinished(), which clears the member during the call, hence the
            // local copy. The request then counts as failed and finished, and the next look ends
            // the wait.
            QNetworkReply *stalled = reply;
            stalled->abort();
        }
        return false;
    }, nullptr, kRequestLookMs);
    if (end == voz::WaitEnd::Closing) {
        abortRequest();
        QFile::remove(imagePath);
        return false;
    }
    // A range of 0 to 0 shows a busy bar, as the remaining work has no byte count.
    ui->progressBar->setMaximum(0);
    ui->lbl_Message->setText(tr("Updating printer firmware..."));
    if (!downloadVerified()) {
        failDownload();
        return false;
    }
    return true;
}

// Only a complete, successful download whose SHA-256 is the announced one is written.
bool FirmwareUpgrade::downloadVerified() const
{
    // Without an announced fingerprint nothing can be compared, so the image is refused even if
    // the transfer succeeded.
    if (lastFailed || lastStatus < 200 || lastStatus > 299 || fingerprint.trimmed().isEmpty())
        return false;
    QFile file(imagePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Cheap test before hashing: 900 bytes on disk against 1000 announced fails here.
    if (expectedBytes >= 0 && file.size() != expectedBytes)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    // toHex() gives lower-case digits, so the comparison ignores case to accept a fingerprint in
    // capitals.
    return QString::fromLatin1(hash.result().toHex()).compare(fingerprint.trimmed(), Qt::CaseInsensitive) == 0;
}

void FirmwareUpgrade::failDownload()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "firmware download refused" << lastStatus << lastFailed;
    if (outputFile)
        outputFile->close();
    // The file is closed and released before removal, since Windows does not delete a file that is
    // still open.
    outputFile.reset();
    QFile::remove(imagePath);
}

// The bar counts bytes: 262144 read of 1048576 shows as 25 percent.
void FirmwareUpgrade::updateDownloadProgress(qlonglong read, qlonglong total)
{
    ui->progressBar->setMaximum(static_cast<int>(total));
    ui->progressBar->setValue(static_cast<int>(read));
}
