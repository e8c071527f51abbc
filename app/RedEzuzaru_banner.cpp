// The banner over the 3D view and the toolpath preview: entries read from the
// suite's banner folder, rotation, closing, and the reports of shown and
// clicked pictures to the gallery service. Also the software-update request.

#include "app/RedEzuzaru.h"

#include "account/AccountKeyring.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/core/ServiceSettings.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>

namespace {

// The machine-wide data folder of the suite: the parent of the second
// configuration location (the system-wide one), as the data folder's rule has it.
QString suiteDataRoot()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    if (locations.isEmpty())
        return QString();
    // With a single location the first one is used instead. absolutePath() drops the last path
    // component, so a location ending in /Suite/App gives the folder ending in /Suite.
    const QString chosen = locations.size() > 1 ? locations.at(1) : locations.first();
    return QFileInfo(chosen).absolutePath();
}

// A date limit of an entry; an absent or unreadable text sets no limit.
QDateTime entryTime(const QJsonObject &entry, const char *key)
{
    if (!entry.contains(QLatin1String(key)))
        return QDateTime();
    QString text = entry.value(QLatin1String(key)).toString();
    // A trailing fraction would not fit the format below: "08:30:00.0" becomes "08:30:00". A text
    // that still does not fit gives an invalid time, which timerBannerRun takes as no limit.
    text.remove(QStringLiteral(".0"));
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Turns a locale into the region code sent with the reports: "fr_FR" gives "eu", while a locale
// missing from the table, such as "pl_PL", is passed on unchanged.
QString bannerRegion(const QString &locale)
{
    static const QHash<QString, QString> regions = {
        {"de_DE", "eu"}, {"es_ES", "eu"}, {"fr_FR", "eu"}, {"it_IT", "eu"}, {"pt_PT", "eu"}, {"ru_RU", "eu"},
        {"en_US", "en"}, {"zh_TW", "tw"}, {"zh_CN", "cn"}, {"ja_JP", "jp"}, {"ko_KR", "kr"}, {"th_TH", "th"}};
    return regions.value(locale, locale);
}

// The gallery host as an https base address; empty when unset or when it
// names another scheme.
QUrl galleryBase(const QString &host)
{
    if (host.isEmpty())
        return QUrl();
    QUrl url = QUrl::fromUserInput(host.contains(QLatin1String("://")) ? host : QStringLiteral("https://") + host);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    return url;
}

} // namespace

// Places both banners and their close buttons, hidden and disabled, then collects the entries that
// suit this machine. Each early return leaves the widgets hidden and the timer unstarted;
// otherwise timerBannerRun does the showing.
void RedEzuzaru::layoutSmartBanner()
{
    for (QWidget *banner : {btn_SmartBanner, btn_SmartBanner_2})
        banner->resize(728, 90);
    // Centres the 728-pixel banner in the width the panel leaves: a window of 1920 with a panel of
    // 400 gives x = 396. The y below leaves 60 pixels between the 90-pixel banner and the lower
    // edge of the 3D view.
    const int x = (width() - panel->width() - 728) / 2;
    const int y = showObject->height() - 150;
    for (QWidget *banner : {btn_SmartBanner, btn_SmartBanner_2}) {
        banner->move(x, y);
        banner->setEnabled(false);
        banner->hide();
    }
    for (QWidget *close : {btn_SmartBannerClose, btn_SmartBannerClose_2}) {
        // The button's top left corner lies 12 pixels inside the banner's right edge and 12 above
        // its top, so it overlaps the corner.
        close->move(x + 728 - 12, y - 12);
        close->hide();
        close->setEnabled(false);
    }

    const QString locale = languageCode.isEmpty() ? QStringLiteral("en_US") : languageCode;
    const QString base = bannerBaseFolder.isEmpty() ? suiteDataRoot() : bannerBaseFolder;
    bannerFolder = QDir(base + QStringLiteral("/DIZazivovarIri/VAZoreveDevor/ad/cycle/") + locale).absolutePath();
    QFile file(bannerFolder + QLatin1Char('/') + locale + QStringLiteral(".xml"));
    if (!QFileInfo(bannerFolder).isDir() || !file.open(QIODevice::ReadOnly))
        return;
    // The contents are parsed as JSON despite the .xml suffix; anything but a JSON object at the
    // top level ends the set-up here.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return;
    const QJsonValue list = document.object().value(QStringLiteral("ADList"));
    if (list.isUndefined() || list.isNull()) {
        bannerShown = false;
        return;
    }
    const QJsonArray entries = list.toArray();
    if (entries.isEmpty())
        return;

    QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
    const QString serial = suite.value(QStringLiteral("LastPrinterSN")).toString();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QString picture = entry.value(QStringLiteral("imageFile")).toString();
        // Pictures are plain file names inside the banner folder.
        if (picture.isEmpty() || picture.contains(QLatin1Char('/')) || picture.contains(QLatin1Char('\\'))
            || picture == QLatin1String("..") || !QFileInfo(bannerFolder + QLatin1Char('/') + picture).isFile())
            continue;
        const QString activity = entry.value(QStringLiteral("activity")).toString();
        // An activity that starts with "8R" and has at least six characters is tied to a printer:
        // "8RAB12-x" is kept for the serial "8RAB12345", whose first six characters agree, and
        // dropped for another serial or none. Other activities are kept for everyone.
        if (activity.startsWith(QLatin1String("8R")) && activity.size() >= 6
            && (serial.isEmpty() || serial.left(6) != activity.left(6)))
            continue;
        bannerEntries.append(entry);
    }
    // Single shot with no delay: the first picture waits for the event loop, and timerBannerRun
    // then sets the interval of each picture it shows.
    bannerTimer->setSingleShot(true);
    bannerTimer->setInterval(0);
    bannerTimer->start();
}

// Shows the first entry that is within its dates, has its file on disk and is not the picture
// already on view. If none qualifies, the timer stays stopped and the current picture remains.
void RedEzuzaru::timerBannerRun()
{
    bannerTimer->stop();
    if (bannerEntries.isEmpty())
        return;
    for (QWidget *banner : {btn_SmartBanner, btn_SmartBanner_2}) {
        banner->show();
        banner->setEnabled(true);
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (const QJsonValue &value : qAsConst(bannerEntries)) {
        const QJsonObject entry = value.toObject();
        const QDateTime start = entryTime(entry, "startDatetime");
        const QDateTime end = entryTime(entry, "endDatetime");
        if (start.isValid() && start > now)
            continue;
        if (end.isValid() && now > end)
            continue;
        const QString picture = bannerFolder + QLatin1Char('/') + entry.value(QStringLiteral("imageFile")).toString();
        // The file was there when the entries were collected but may have gone since, so it is
        // looked for again.
        if (!QFileInfo::exists(picture) || picture == bannerImagePath)
            continue;

        for (QPushButton *banner : {btn_SmartBanner, btn_SmartBanner_2}) {
            banner->setIcon(QIcon(picture));
            banner->setIconSize(QSize(728, 90));
        }
        bannerGroup = entry.value(QStringLiteral("imageGroup")).toString();
        reportBannerDisplayOrView(0, bannerGroup, displayReportedGroups);
        bannerLink = entry.value(QStringLiteral("imageLink")).toString();
        bannerImagePath = picture;
        bannerShown = true;
        bool ok = false;
        // The duration is a text in seconds, made milliseconds by appending three zeros: "7"
        // becomes 7000. A missing text gives 0, "2.5" does not parse and a huge number overflows
        // int; these fall back to 5000.
        const int ms = (entry.value(QStringLiteral("switchingDuration")).toString() + QStringLiteral("000")).toInt(&ok);
        bannerTimer->setInterval(ok && ms > 0 ? ms : 5000);
        bannerTimer->start();
        // The ten seconds until the close buttons appear count from the first picture; later
        // pictures do not start them again.
        if (!bannerCloseScheduled) {
            bannerCloseScheduled = true;
            bannerCloseTimer->start(10000);
        }
        return;
    }
}

void RedEzuzaru::timerBannerCloseShow()
{
    if (!bannerShown)
        return;
    for (QWidget *close : {btn_SmartBannerClose, btn_SmartBannerClose_2}) {
        close->show();
        close->setEnabled(true);
    }
    // A QTimer repeats unless made single shot, and one showing of the buttons is enough.
    bannerCloseTimer->stop();
}

void RedEzuzaru::on_btn_SmartBannerClose_clicked()
{
    // Both timers are stopped, or a pending tick could bring the banner or its close buttons back.
    bannerTimer->stop();
    for (QWidget *widget : {btn_SmartBanner, btn_SmartBanner_2, btn_SmartBannerClose, btn_SmartBannerClose_2})
        widget->hide();
    bannerShown = false;
    bannerCloseScheduled = true;
    bannerDismissed = true;
    bannerCloseTimer->stop();
}

void RedEzuzaru::on_btn_SmartBanner_clicked()
{
    // Only a web address is handed to the browser.
    const QUrl link(bannerLink, QUrl::StrictMode);
    if (link.isValid() && !link.host().isEmpty()
        && (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(link);
    // A click is reported even when its link was not opened, and is tracked in a list apart from
    // the displays, so a group can be reported once for each.
    reportBannerDisplayOrView(1, bannerGroup, viewReportedGroups);
}

// Sends one report per group and list: kind 0 for a picture displayed, any other value for one
// clicked. Without a usable host or key nothing is sent.
void RedEzuzaru::reportBannerDisplayOrView(int kind, const QString &group, QStringList &reported)
{
    if (reported.contains(group))
        return;
    // Marked before the key is asked for, so another call for the group meanwhile returns at once.
    // A report that ends early below stays marked and is not tried again.
    reported.append(group);

    QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
    const QString region = bannerRegion(suite.value(QStringLiteral("language"), QStringLiteral("en_US")).toString());
    QUrl url = galleryBase(probeQaEnvironment() ? voz::ServiceSettings::galleryStagingHost()
                                                : voz::ServiceSettings::galleryHost());
    if (url.isEmpty())
        return;
    QByteArray key;
    // Closing means the program is ending, so no new request is begun.
    if (voz::accountClientKey(key) == voz::WaitEnd::Closing || key.isEmpty())
        return;
    url.setPath(kind == 0 ? QStringLiteral("/VUDOvaduro/Gallery/DISPLAYBANNER/JSON")
                          : QStringLiteral("/VUDOvaduro/Gallery/VIEWBANNER/JSON"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("region"), region);
    query.addQueryItem(QStringLiteral("imageGroup"), group);
    query.addQueryItem(QStringLiteral("targetpage"), QStringLiteral("software"));
    query.addQueryItem(QStringLiteral("app"), QStringLiteral("VOZazaro"));
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setRawHeader("key", key);
    // Made with the first report and connected just once; connecting for each request would run
    // the handler several times per reply.
    if (!bannerNetworkManager) {
        bannerNetworkManager = new QNetworkAccessManager(this);
        connect(bannerNetworkManager, &QNetworkAccessManager::finished, this,
                &RedEzuzaru::httpFinished_bannerDisplayOrView);
    }
    bannerNetworkManager->get(request);
    ++bannerRequestsSent;
}

// Reports are not waited for; their replies only end a wait for another
// request of the window.
void RedEzuzaru::httpFinished_bannerDisplayOrView(QNetworkReply *reply)
{
    reply->readAll();
    requestDone = true;
    reply->deleteLater();
}

// The maker's test machines carry a marker file in the data folder.
bool RedEzuzaru::probeQaEnvironment()
{
    return QFile::exists(dataFolder + QStringLiteral("/xpyljfxdt.wzq"));
}

// Starts a request whose progress lives in members shared with httpReadyRead and httpFinished.
// downloadToFile and downloadPath must be set beforehand; the caller watches requestDone, then
// finds the outcome in requestAborted and the data in replyText or the file.
void RedEzuzaru::startRequest(QUrl requestedUrl)
{
    requestDone = false;
    if (downloadToFile) {
        delete downloadTarget;
        downloadTarget = new QFile(downloadPath);
        if (!downloadTarget->open(QIODevice::WriteOnly)) {
            // The caller waits for the request to finish: it has, unsuccessfully.
            delete downloadTarget;
            // Cleared because httpFinished and the next startRequest delete whatever this pointer
            // still holds.
            downloadTarget = nullptr;
            requestAborted = true;
            requestDone = true;
            return;
        }
    }
    replyText.clear();
    requestAborted = false;
    currentReply = updateNetworkManager->get(QNetworkRequest(requestedUrl));
    // Connecting after get() misses nothing, since the reply's signals come later, from the event
    // loop.
    connect(currentReply, &QNetworkReply::finished, this, &RedEzuzaru::httpFinished);
    connect(currentReply, &QIODevice::readyRead, this, &RedEzuzaru::httpReadyRead);
}

void RedEzuzaru::httpReadyRead()
{
    // httpFinished clears the pointer, so a late signal finds nothing to read.
    if (!currentReply)
        return;
    const QByteArray data = currentReply->readAll();
    if (downloadToFile && downloadTarget)
        downloadTarget->write(data);
    else if (!downloadToFile)
        replyText.append(data);
}

void RedEzuzaru::httpFinished()
{
    if (currentReply) {
        // Takes the bytes not yet read while the reply and the target file are still there.
        httpReadyRead();
        if (currentReply->error() != QNetworkReply::NoError)
            requestAborted = true;
        // This runs inside the reply's own signal, so the reply must not be deleted on the spot.
        currentReply->deleteLater();
        currentReply = nullptr;
    }
    if (downloadTarget) {
        downloadTarget->close();
        delete downloadTarget;
        downloadTarget = nullptr;
    }
    // Set last, once the file is closed and the error noted, so a waiting caller finds the result
    // complete.
    requestDone = true;
}

// The window makes no update dialog of its own; the update check that gives
// one shows the progress there.
void RedEzuzaru::updateDownloadProgress(qint64 read, qint64 total)
{
    // While no handler is set, the progress is dropped.
    if (updateDialogProgress)
        updateDialogProgress(read, total);
}
