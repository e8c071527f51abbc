#pragma once

#include "account/ReplyText.h"
#include "app/core/EventLoopWait.h"
#include "printer/FirmwareChoice.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class PrinterInfo;
class QFileDialog;
class QNetworkReply;
class UpgradeThread;
namespace Ui {
class FirmwareUpgrade;
}

// The firmware upgrade page: shows the device's current and newest firmware
// with release notes, picks a built-in image or downloads the newest one from
// the update service, writes it into the device on a worker thread and waits
// for the printer to restart.
class FirmwareUpgrade : public QWidget
{
    Q_OBJECT

public:
    explicit FirmwareUpgrade(QWidget *parent = nullptr);
    ~FirmwareUpgrade() override;

    int upgradeState() const { return state; }
    // Whether the last UPGRADE NOW wrote an image into the device: false after
    // a refused download, no image to send, a failed write or a printer that
    // needs USB.
    bool lastUpgradeSucceeded() const { return upgradeSucceeded; }
    // Re-reads the device and runs the update check when it is due.
    void refreshFirmwareInfo();
    // 2 a built-in image must be written, 1 a newer image can be downloaded, 0 none,
    // 3 the printer needs an image this program lacks (the page says so; the
    // user may pick the maker's image file or go on without upgrading).
    int prepareBundledFirmware();
    // True once per printer and firmware for which state 3 was prepared: the
    // dashboard shows the page by itself only then.
    bool takeMissingImageNotice();
    // 1 when the update service names this program's own version as the latest.
    int matchesAppVersion() const;
    bool isOlderVersion(const QString &a, const QString &b) const;

    Ui::FirmwareUpgrade *ui;
    PrinterInfo *printerInfo;
    UpgradeThread *upgradeThread = nullptr;
    bool useLocalImage = true;
    int state = 0;
    QString deviceKey;
    QString lastCheckedKey;
    QString imagePath;

    // Update check and download.
    QString checkUrl;
    // The check's reply, decoded once it has finished.
    QString replyText;
    bool downloadMode = false;
    bool requestFinished = false;
    // Redirects followed since the request started; more than kMaxRedirects fail it.
    static constexpr int kMaxRedirects = 5;
    int redirectHops = 0;
    QString latestVersion, downloadUrl, fingerprint, releaseNotes;
    QString appLatestVersion, appDownloadUrl, appFingerprint, appDescription;
    // A download ends on its own when no byte arrived for this long (scaled).
    int downloadStallMs = 30000;
    // When set, answers the image file dialog in its place (tests).
    std::function<QString(QFileDialog &)> imageDialogAnswer;

signals:
    void leaveFWUpgrade();

public slots:
    void on_btn_FirmwareUpgrade_Upgrade_clicked();
    void on_btn_FirmwareUpgrade_Cancel_clicked();
    void on_btn_FirmwareUpgrade_OK_clicked();
    void startRequest(QUrl requestedUrl);
    bool downloadFile(QUrl requestedUrl);
    void getLatestFW();
    void startRequest_download(QUrl requestedUrl);
    void parseFWurl();
    void httpFinished();
    void httpReadyRead();
    void updateDownloadProgress(qlonglong read, qlonglong total);
    void on_btn_FirmwareUpgrade_Retry_clicked();
    void on_btn_FirmwareUpgrade_Cancel_2_clicked();
    void log(QString text);
    void on_btn_FirmwareUpgrade_CancelViaUSB_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    voz::firmware::DeviceFacts deviceFacts() const;
    voz::WaitEnd waitForRequest(int seconds);
    bool downloadVerified() const;
    void failDownload();
    void abortRequest();
    // False when the window closed meanwhile: nothing more may be asked of the printer.
    bool waitForRestart();
    int lackImage(const QString &version);
    void showImageMissing();
    // The image file dialog; `answered` gets the chosen file (empty when
    // cancelled) once it closes.
    void askForImage(std::function<void(const QString &chosen)> answered);
    // Sends the image chosen or downloaded and waits for the printer's restart.
    void writeImage(bool box);

    QString folder;   // the data folder
    QString lackedVersion;         // the version of the image the program lacks, when known
    QString missingImageNoticed;   // the printer and firmware state 3 was last shown for
    QNetworkAccessManager manager;
    QNetworkReply *reply = nullptr;
    std::unique_ptr<QFile> outputFile;
    // The check's reply as it arrives.
    voz::ReplyText replyBody;
    // Outcome of the last finished request.
    bool lastFailed = false;
    bool upgradeSucceeded = false;
    int lastStatus = 0;
    qint64 expectedBytes = -1;
    qint64 receivedBytes = 0;
};
