// The main window's account requests: the token check at start, the member
// shown in the account panel, the client key after a log-in, the log-out.

#include "app/RedEzuzaru.h"

#include "account/AccountKeyring.h"
#include "account/AccountServices.h"
#include "account/LogIn.h"
#include "account/UserInfoStore.h"
#include "account/loginprofile.h"
#include "app/core/DamagedFiles.h"
#include "app/core/ProcessState.h"
#include "platform/WholeFileCommit.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProgramClose.h"
#include "app/core/WaitBound.h"

#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QScreen>
#include <QThread>

namespace {
const QString kClientRegisterPath = QStringLiteral("/VURSupport/Support/ClientRegister/JSON");
const QString kPlaceholderPicture = QStringLiteral(":/login/Resource/icon-account-thumbnail.png");
// Shorter looks notice the reply sooner at the cost of more wake-ups.
constexpr int kClientKeyWaitSeconds = 20;
// How often the wait for the client key looks at its reply.
constexpr int kClientKeyLookMs = 50;
} // namespace

// The connection is added here rather than at start-up: adding it loads the
// SQLite driver.
void RedEzuzaru::openAccountDatabase()
{
    // Both setUpAccount and reportDamagedFiles call this: whichever comes first opens the file and
    // the other returns here. After a failed open the next call tries again.
    if (database.isOpen())
        return;
    // An empty driver name means that no connection was added yet. Adding the default connection
    // twice would replace the one in use.
    if (database.driverName().isEmpty())
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    const QString path = dataFolder + QStringLiteral("/my_userinfo.db");
    database.setDatabaseName(path);
    if (!database.open()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "account database not opened";
        return;
    }
    // SQLite opens any file; a damaged one fails the first read, and would
    // on every start. It is kept beside and a new database begins.
    QSqlQuery probe(database);
    // quick_check answers with one row reading ok for a sound file, and with rows describing the
    // faults otherwise.
    if (probe.exec(QStringLiteral("PRAGMA quick_check")) && probe.next()
        && probe.value(0).toString() == QLatin1String("ok"))
        return;
    const QString code = probe.lastError().nativeErrorCode();
    // Damage shows in two ways: the check ran but did not say ok (isActive), or it failed with
    // SQLite's code 11 (corrupt) or 26 (not a database). Another failure, such as 5 for a busy
    // file, keeps the database open and its file in place.
    const bool damaged = probe.isActive() || code == QLatin1String("11") || code == QLatin1String("26");
    qDebug() << Q_FUNC_INFO << __LINE__ << "account database check:" << probe.lastError().text();
    if (!damaged)
        return;
    // The query is ended and the connection closed first, so that this connection no longer holds
    // the file when it is set aside.
    probe.finish();
    database.close();
    damagedAccountsKept = voz::keepDamagedCopy(path);
    if (!database.open())
        qDebug() << Q_FUNC_INFO << __LINE__ << "account database not opened";
}

void RedEzuzaru::reportDamagedFiles()
{
    if (damagedFilesReported)
        return;
    // The check that fills damagedAccountsKept happens in this call; without it, damage to the
    // accounts could be missing from the report.
    openAccountDatabase();
    QStringList lines;
    for (const QString &copy : qAsConst(damagedSettingsKept))
        lines << tr("The settings could not be read and start from their defaults. The damaged file was kept as %1.")
                     .arg(QDir::toNativeSeparators(copy));
    if (!damagedAccountsKept.isEmpty())
        lines << tr("The remembered accounts could not be read and start empty. The damaged file was kept as %1.")
                     .arg(QDir::toNativeSeparators(damagedAccountsKept));
    if (lines.isEmpty())
        return;
    // Set only when there is something to tell, so an earlier call without findings does not use
    // up the report. It is set before the message box, whose nested event loop could lead here
    // again.
    damagedFilesReported = true;
    const QString text = lines.join(QStringLiteral("\n\n"));
    if (damagedFilesNoticeShown)
        damagedFilesNoticeShown(text);
    else
        QMessageBox::warning(this, QStringLiteral("VOZazaro"), text, QMessageBox::Ok);
}

void RedEzuzaru::requestLoginWithToken()
{
    const QUrl url = voz::AccountServices::accountUrl(voz::AccountServices::kMemberDataPath);
    if (url.isEmpty()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "account service not configured";
        return;
    }
    QString stored;
    // Closing means that the program is going down, so the callers of the keyring return at once
    // and start nothing more.
    if (voz::AccountKeyring::token(stored) == voz::WaitEnd::Closing)
        return;
    // An empty keyring leaves accountToken as it was, and the request is sent with that value.
    if (!stored.isEmpty())
        accountToken = stored;
    // A manager of its own, so that its finished signal brings httpFinished_Login only this
    // request's reply.
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &RedEzuzaru::httpFinished_Login);
    QNetworkRequest request = voz::AccountServices::secureRequest(url);
    request.setRawHeader("token", accountToken.toUtf8());
    request.setRawHeader("key", voz::AccountServices::serviceKey());
    manager->get(request);
}

// A retCode other than 0 turns the panel to the guest state, while 0 fills it from memberList. A
// body that is not a JSON object, or has no retCode, leaves the panel as it was.
void RedEzuzaru::httpFinished_Login(QNetworkReply *reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(QString::fromUtf8(reply->readAll()).toUtf8());
    const QJsonObject object = document.object();
    const QJsonValue code = object.value(QStringLiteral("retCode"));
    if (document.isObject() && !code.isUndefined() && !code.isNull()) {
        if (code.toInt() != 0) {
            loginProfile->setNickname(tr("Guest"));
            loginProfile->setLoggedIn(false);
            accountShown = false;
            if (voz::processPendingEvents() == voz::WaitEnd::Closing)
                return;
            return;
        }
        const QJsonValue list = object.value(QStringLiteral("memberList"));
        if (!list.isUndefined() && !list.isNull()) {
            // Each field is taken by itself, and a missing or null one keeps the value shown. With
            // two members of which only the first has an e-mail, the second's nickname stands
            // beside the first's e-mail.
            for (const QJsonValue &value : list.toArray()) {
                const QJsonObject member = value.toObject();
                const QJsonValue nickname = member.value(QStringLiteral("nickname"));
                if (!nickname.isUndefined() && !nickname.isNull()) {
                    loginProfile->setNickname(nickname.toString());
                    loginProfile->setLoggedIn(true);
                    accountShown = true;
                }
                const QJsonValue email = member.value(QStringLiteral("email"));
                if (!email.isUndefined() && !email.isNull())
                    loginProfile->setEmail(email.toString());
                const QJsonValue picture = member.value(QStringLiteral("profileImageURL"));
                if (!picture.isUndefined() && !picture.isNull()) {
                    const QUrl url = UserInfoStore::pictureRequestUrl(picture.toString());
                    // Skips only the picture: the nickname and e-mail of this member are already
                    // set above.
                    if (url.isEmpty()) {
                        qDebug() << Q_FUNC_INFO << __LINE__ << "profile picture not fetched: not an HTTPS address";
                        continue;
                    }
                    auto *manager = new QNetworkAccessManager(this);
                    connect(manager, &QNetworkAccessManager::finished, this, &RedEzuzaru::loginpic_replyFinished);
                    manager->get(voz::AccountServices::secureRequest(url));
                }
            }
        }
    }
    requestDone = true;
    if (reply->error() != QNetworkReply::NoError)
        reply->deleteLater();
}

void RedEzuzaru::loginpic_replyFinished(QNetworkReply *reply)
{
    // The reply is deleted only once control is back in the event loop, so reading it below is
    // still valid.
    reply->deleteLater();
    const QString name = UserInfoStore::pictureFileName(reply->url());
    if (name.isEmpty() || reply->error() != QNetworkReply::NoError)
        return;
    const QString path = dataFolder + QStringLiteral("/login/") + name;
    // QSaveFile replaces the target only on commit, so a failure midway keeps the former picture.
    // The icon and the pixmap are loaded from the path and therefore have to wait for the commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(reply->readAll());
    if (!commitWholeFile(file))
        return;
    btn_UserLogin->setIcon(QIcon(path));
    loginProfile->setPicture(QPixmap(path));
}

// Asks the support service for a client key only when the keyring holds none. It returns after the
// reply, the time limit or a close; events are handled meanwhile, so other slots can run before it
// returns.
void RedEzuzaru::ensureLoginPicKey()
{
    QByteArray stored;
    if (voz::AccountKeyring::clientKey(stored) == voz::WaitEnd::Closing || !stored.isEmpty())
        return;
    const QUrl url = voz::AccountServices::supportUrl(kClientRegisterPath);
    if (url.isEmpty()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "support service not configured";
        return;
    }
    requestDone = false;
    replyText.clear();
    startRequest_Userlogin(url, 2);
    // 20 seconds become 20000 milliseconds. The bound keeps a silent server from holding the
    // caller for good; a reply that comes after it is still handled by httpFinished_Userkey, which
    // stores the key then.
    const voz::WaitBound bound(kClientKeyWaitSeconds * 1000);
    // A close ends the wait; the request is dropped with the window's manager.
    if (voz::waitUntil([this] { return requestDone; }, &bound, kClientKeyLookMs) == voz::WaitEnd::Closing)
        return;
}

void RedEzuzaru::startRequest_Userlogin(QUrl requestedUrl, int type)
{
    // For another type nothing is sent and requestDone stays as it is, so there is no reply to
    // wait for.
    if (type != 2)
        return;
    requestDone = false;
    replyText.clear();
    QNetworkRequest request = voz::AccountServices::secureRequest(requestedUrl);
    request.setRawHeader("groupid", voz::AccountServices::groupId());
    request.setRawHeader("sourcename", accountSourceName.toUtf8());
    // The query is removed so that its values do not end up in the log.
    qDebug() << Q_FUNC_INFO << __LINE__ << "request:" << requestedUrl.toString(QUrl::RemoveQuery);
    // Remembered as the reply in flight, the only one httpFinished_Userkey takes a key from.
    // Connecting after get() loses nothing, because the reply's signals come later from the event
    // loop.
    currentReply = accountNetworkManager->get(request);
    connect(currentReply, &QNetworkReply::finished, this, &RedEzuzaru::httpFinished_Userkey);
    connect(currentReply, &QIODevice::readyRead, this, &RedEzuzaru::httpReadyRead);
}

void RedEzuzaru::httpFinished_Userkey()
{
    auto *finished = qobject_cast<QNetworkReply *>(sender());
    // Only the reply in flight is read; an overtaken one is dropped.
    if (finished && finished == currentReply) {
        // A last read before parsing, as bytes may have arrived since the previous readyRead.
        httpReadyRead();
        const QJsonObject object = QJsonDocument::fromJson(replyText.bytes()).object();
        const QJsonValue code = object.value(QStringLiteral("retCode"));
        const QJsonValue key = object.value(QStringLiteral("retMessage"));
        // Closed while the keyring stored it: nothing more of the reply.
        if (!code.isUndefined() && !code.isNull() && code.toInt() == 0 && key.isString()
            && voz::AccountKeyring::setClientKey(key.toString().toUtf8()) == voz::WaitEnd::Closing)
            return;
    }
    // Set for a failed or unreadable reply too, so that ensureLoginPicKey does not wait out its
    // limit.
    requestDone = true;
    if (finished) {
        // An overtaken reply must not clear the pointer to the newer one.
        if (finished == currentReply)
            currentReply = nullptr;
        finished->deleteLater();
    }
}

// The panel goes back to the guest state before the keyring is cleared, so the display is already
// right if a close ends the method there.
void RedEzuzaru::on_User_logOut()
{
    loginProfile->hide();
    btn_UserLogin->setIcon(QIcon(kPlaceholderPicture));
    loginProfile->setPicture(QPixmap(kPlaceholderPicture));
    loginProfile->setNickname(tr("Guest"));
    loginProfile->setEmail(QString());
    loginProfile->setLoggedIn(false);
    accountShown = false;
    if (voz::AccountKeyring::clear() == voz::WaitEnd::Closing)
        return;
    // The cached account is not logged in again at the next start.
    if (loginDialog) {
        loginDialog->forgetCachedAccount();
        loginDialog->show();
    }
}

void RedEzuzaru::on_loginSuccess()
{
    loginDialog->hide();
    if (loginDialog->hasProfilePicture()) {
        on_profilePicReady();
    } else {
        btn_UserLogin->setIcon(QIcon(kPlaceholderPicture));
        loginProfile->setPicture(QPixmap(kPlaceholderPicture));
    }
    if (loginDialog->hasUserInfoFile())
        on_userInfoReady();
    // Comes last because it can wait up to 20 seconds; by then the picture and member data are
    // shown.
    ensureLoginPicKey();
}

void RedEzuzaru::on_profilePicReady()
{
    if (!loginDialog || !loginDialog->isLoggedIn())
        return;
    const QString path = loginDialog->profilePicturePath();
    QPixmap picture(path);
    // Set before the path is looked at: an account without a picture still counts as shown.
    accountShown = true;
    if (path.isEmpty())
        return;
    // A file that is missing or unreadable gives a null pixmap and so the placeholder, whereas an
    // empty path has already returned with the icon unchanged.
    if (picture.isNull())
        picture = QPixmap(kPlaceholderPicture);
    btn_UserLogin->setIcon(QIcon(picture));
    loginProfile->setPicture(picture);
}

void RedEzuzaru::on_userInfoReady()
{
    if (!loginDialog || !loginDialog->isLoggedIn())
        return;
    // The font serves to measure the address: 144 dpi gives 8 points, 120 gives 9, and below 96
    // the default font is used. No screen counts as 96.
    const qreal dpi = screen() ? screen()->logicalDotsPerInchX() : 96;
    QFont font;
    if (dpi > 132)
        font = QFont(QStringLiteral("Calibri"), 8);
    else if (dpi >= 96)
        font = QFont(QStringLiteral("Calibri"), 9);
    // The panel gets the address shortened to its label's width, so the full one has to be read
    // from the dialog.
    loginProfile->setEmail(
        QFontMetrics(font).elidedText(loginDialog->userEmail(), Qt::ElideRight, loginProfile->emailLabelWidth()));
    loginProfile->setNickname(loginDialog->userNickname());
    loginProfile->setLoggedIn(true);
    accountShown = true;
}

void RedEzuzaru::on_btn_UserLogin_clicked()
{
    // Lines up the right edges: with a button 40 wide and a panel 240 wide, x is 200 to the left
    // of the button, and y is its lower edge.
    const QPoint below = btn_UserLogin_2->mapToGlobal(QPoint(btn_UserLogin_2->width() - loginProfile->width(),
                                                             btn_UserLogin_2->height()));
    loginProfile->move(below);
    loginProfile->show();
}

// The panel can be filled from two sides, by the window's own token request and by the dialog's
// log-in, so the slots for both have to cope with either order.
void RedEzuzaru::setUpAccount()
{
    openAccountDatabase();
    loginDialog = new LogIn(this);
    loginDialog->setModal(true);
    loginDialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    connect(loginDialog, &LogIn::logInSuccess, this, &RedEzuzaru::on_loginSuccess);
    requestLoginWithToken();
    connect(loginDialog, QOverload<>::of(&LogIn::sendImage), this, &RedEzuzaru::on_profilePicReady);
    connect(loginDialog, &LogIn::profilePicDownloaded, this, &RedEzuzaru::on_profilePicReady);
    connect(loginDialog, &LogIn::userInfoDownloaded, this, &RedEzuzaru::on_userInfoReady);
    loginDialog->initialize(&database);
}
