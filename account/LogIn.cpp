/*
 * Runs the log-in window: it takes an e-mail and password from the fields or the cached account,
 * hands them to VURLogin and reacts to its token or error signal. A token leads to a member data
 * request, whose answer is saved in the login folder and followed by the profile picture; both
 * replies arrive in on_netMan_replyFinished. Accepted credentials go encrypted into the DBMan
 * tables, and the remembered ones also feed the e-mail completer. initialize must run after
 * construction, since it creates the store, connects the token and error signals and tries the
 * automatic log-in. loggedIn controls whether old files are cleared and whether a picture is still
 * wanted.
 */
#include "account/LogIn.h"

#include "account/AccountServices.h"
#include "account/LogInForm.h"
#include "account/StoredPasswordCipher.h"
#include "account/VURLogin.h"
#include "app/core/WaitBound.h"
#include "platform/DataFolder.h"
#include "platform/KeyboardIndicator.h"
#include "preview/ElidedLabel.h"
#include "platform/WholeFileCommit.h"

#include <QCompleter>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QStringListModel>

namespace {
// Member data without "memberList" is asked for again this often, each time
// after twice the previous pause.
constexpr int kMemberDataRetries = 3;
constexpr int kFirstRetryPauseMs = 1000;
// How long a message or balloon shows, and how long a log-in waits for the
// service before it says there is no connection.
constexpr int kMessageShownMs = 4000;
constexpr int kLogInAnswerWaitMs = 12000;
// Both requests share one network manager and one finished slot; this property on the reply tells
// them apart.
const char *const kReplyKind = "accountReplyKind";
const QString kRedLine = QStringLiteral("QLabel { color : red; }");
} // namespace

LogIn::LogIn(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LogIn)
{
    ui->setupUi(this);
    ui->widgetPasswordMsg->hide();
    ui->widgetEmailMs->hide();
    setMessageTexts();
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    // Single-shot timers: starting one again while it runs restarts the full time, so a newer
    // message gets its whole display time.
    resetTimer.setSingleShot(true);
    connectionTimer.setSingleShot(true);

    loginClient = new VURLogin();
    ui->lblLogo->setStyleSheet(QStringLiteral("image:url(:/login/Resource/logo.png);"));
    ui->lbl_SoftwareName->setText(QStringLiteral("VOZazaro"));
    initPaths();
    netManager = new QNetworkAccessManager(this);
    refreshInstruction();
    ui->checkBox->hide();

    connect(this, &LogIn::capslockPressed, this, &LogIn::on_capslockPressed);
    connect(loginClient, &VURLogin::userInfoReceived, this, &LogIn::on_userInfoReceived);
    connect(&connectionTimer, &QTimer::timeout, this, &LogIn::on_connectionTimeOut);
    connect(netManager, &QNetworkAccessManager::finished, this, &LogIn::on_netMan_replyFinished);
    connect(loginClient, &VURLogin::serviceNotConfigured, this, [this] {
        connectionTimer.stop();
        showInstructionError(notConfiguredText);
    });

    // The store does not exist yet: the remembered table is read straight
    // from the default connection.
    QSqlDatabase database = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    // on_completerSelected reads the map kept by buildCompleter and not the store, so suggestions
    // work before initialize.
    buildCompleter(DBMan::rememberedAccounts(&database));
}

LogIn::~LogIn()
{
    // These have no QObject parent and are deleted by hand; netManager is a child of the dialog.
    // dbMan is null if initialize never ran.
    delete loginClient;
    delete dbMan;
    delete ui;
}

void LogIn::setMessageTexts()
{
    // The texts are kept in members, so changeEvent calls this again to translate them after a
    // language change.
    promptText = tr("Please login with DEZadiderar account");
    capsLockText = tr("Capslock is on");
    unknownEmailText = tr("Incorrect e-mail address");
    repeatedPasswordText = tr("Forgot password? Multiple logins failed.");
    noConnectionText = tr("No internet connection.");
    emailMissingText = tr("Please input your email");
    passwordMissingText = tr("Please input your password");
    bothMissingText = tr("Input your email/password");
    notConfiguredText = tr("The account service is not configured.");
}

void LogIn::initPaths()
{
    const QString data = voz::platform::dataFolderPath();
    loginFolder = data + QStringLiteral("/login");
    userInfoFile = loginFolder + QStringLiteral("/userInfo.json");
    // The data folder has to come first: mkdir creates only the last level of a path and fails
    // when the parent is missing.
    if (!QDir(data).exists())
        voz::platform::ensurePrivateFolder(data);
    if (!QDir(loginFolder).exists())
        QDir().mkdir(loginFolder);
}

void LogIn::initialize(QSqlDatabase *database)
{
    // Call this once: a second call would replace the store pointer and connect each signal again.
    // The connections stand before autoLogIn so that its answer finds its slots.
    dbMan = new DBMan(database);
    connect(loginClient, &VURLogin::tokenReceived, this, &LogIn::on_vurTokenReceived);
    connect(loginClient, QOverload<QString, QString>::of(&VURLogin::logInError), this, &LogIn::on_errorReceived);
    connect(&resetTimer, &QTimer::timeout, this, &LogIn::on_resetInstruction);
    connect(this, &QDialog::rejected, this, &LogIn::on_reject);
    connect(this, &LogIn::enterPressed, this, &LogIn::on_enterPressed);
    autoLogIn();
}

void LogIn::autoLogIn()
{
    const bool empty = dbMan->isDbEncryptEmpty();
    qDebug() << Q_FUNC_INFO << __LINE__ << "cache empty:" << empty;
    if (empty)
        return;
    // Only the first cached row is used. connectionTimer is not started, so an automatic log-in
    // without an answer shows no time-out message.
    const auto cached = dbMan->getFirstCacheEncrypted();
    loginClient->setEmail(cached.first);
    loginClient->setPassword(StoredPasswordCipher::decrypt(cached.second));
    loginClient->logIn();
    // Set when the request is sent, before the service has answered. Pressing Enter from now on
    // keeps the login folder, while the log-in button resets the flag and clears it.
    loggedIn = true;
}

QString LogIn::userEmail() { return userInfo.value(QStringLiteral("email")).toString(); }
QString LogIn::userNickname() { return userInfo.value(QStringLiteral("nickname")).toString(); }
QString LogIn::profilePicturePath() { return userInfo.picturePath(); }
// The stored file is loaded again first, so the answer reflects what is on disk now.
bool LogIn::hasProfilePicture() { return userInfo.load() && userInfo.hasPicture(); }
bool LogIn::hasUserInfoFile() const { return QFile::exists(userInfoFile); }

void LogIn::forgetCachedAccount()
{
    // Before initialize there is no store, and nothing is done.
    if (dbMan)
        dbMan->clearDbEncrypt();
}

bool LogIn::eventFilter(QObject *watched, QEvent *event)
{
    return QDialog::eventFilter(watched, event);
}

void LogIn::refreshInstruction()
{
    // The text is also remembered, because on_resetInstruction puts it back after an error
    // message.
    instructionText = voz::platform::capsLockOn() ? capsLockText : promptText;
    ui->label->setText(instructionText);
}

void LogIn::showInstructionError(const QString &text)
{
    // instructionText is left alone here, so the prompt or the Caps Lock notice returns when
    // resetTimer fires.
    ui->label->setText(text);
    ui->label->setStyleSheet(kRedLine);
    resetTimer.start(voz::scaledMs(kMessageShownMs));
}

void LogIn::on_Show()
{
    show();
}

void LogIn::on_reject()
{
    // A rejected dialog is brought back. Hiding goes through hide(), which does not emit rejected.
    show();
}

void LogIn::on_userInfoReceived(QByteArray userInfoJson)
{
    // Data that cannot be parsed is not saved, so it does not replace the stored user info.
    if (userInfo.parse(userInfoJson))
        userInfo.save();
}

void LogIn::on_btnLogin_clicked()
{
    // The button always counts as a new log-in, so startLogIn clears the folder; Enter leaves the
    // flag as it is.
    loggedIn = false;
    startLogIn();
}

void LogIn::on_enterPressed()
{
    startLogIn();
}

void LogIn::startLogIn()
{
    // Removes the previous account's user info and picture, so they are not shown for the next
    // one.
    if (!loggedIn)
        clearLoginFolder();
    const QString e = ui->textAddress->text();
    const QString p = ui->textPassword->text();
    if (!e.isEmpty() && !p.isEmpty()) {
        loginClient->setEmail(e);
        loginClient->setPassword(p);
        // Started before logIn, so an answer or a "not configured" signal given during that call
        // already has a running timer to stop.
        connectionTimer.start(voz::scaledMs(kLogInAnswerWaitMs));
        loginClient->logIn();
        return;
    }
    // An address without a password gets the password balloon. The other two cases share the
    // e-mail balloon: a password without an address asks for the e-mail, two empty fields ask for
    // both.
    if (p.isEmpty() && !e.isEmpty()) {
        ui->label_passwordNotif->setText(passwordMissingText);
        ui->label_passwordNotif->setToolTip(passwordMissingText);
        ui->widgetPasswordMsg->show();
    } else {
        ui->label_emailNotif->setText(e.isEmpty() && !p.isEmpty() ? emailMissingText : bothMissingText);
        ui->widgetEmailMs->show();
    }
    resetTimer.start(voz::scaledMs(kMessageShownMs));
}

void LogIn::on_vurTokenReceived()
{
    connectionTimer.stop();
    // A token of any other length is ignored: nothing is stored, the window stays as it is and
    // logInSuccess is not emitted.
    if (loginClient->token().size() != voz::AccountServices::kTokenLength)
        return;
    on_resetInstruction();
    const QString e = ui->textAddress->text();
    const QString p = ui->textPassword->text();
    // Each log-in has its full number of retries for the member data.
    memberDataRetryCount = 0;
    requestMemberData();

    // After the automatic log-in the fields are empty: the cached row stays
    // as it is.
    if (!e.isEmpty() && dbMan) {
        // Passwords are compared in encrypted form, so a row is deleted when its stored bytes
        // differ from this result. If encryption yields nothing, a stored password differs as
        // well: its row goes and no new one is written.
        const QByteArray c = StoredPasswordCipher::encrypt(p);
        const bool cached = dbMan->hasRowWithValue(QStringLiteral("user_info_encrypt"), QStringLiteral("email"), e);
        const bool remembered = dbMan->hasRowWithValue(QStringLiteral("user_rem_encrypt"), QStringLiteral("email"), e);
        if (cached) {
            const auto list = dbMan->getCacheListEncrypted();
            const auto found = list.find(e);
            if (found != list.end() && found->second != c)
                dbMan->deleteRowWithValue(QStringLiteral("user_info_encrypt"), QStringLiteral("email"), e);
        }
        if (remembered) {
            const auto list = dbMan->getRememberListEncrypted();
            const auto found = list.find(e);
            if (found != list.end() && found->second != c) {
                dbMan->deleteRowWithValue(QStringLiteral("user_rem_encrypt"), QStringLiteral("email"), e);
                // Rebuilt at once, so the completer no longer fills in the old password. If the
                // box is checked, the new one is added further down.
                buildCompleter(dbMan->getRememberListEncrypted());
            }
        }
        // Without the crypto library no password is stored at all.
        if (!c.isEmpty())
            dbMan->updateEmailPass(e, c);
        hide();
        if (ui->checkBox->isChecked() && !c.isEmpty()) {
            dbMan->updateRemember(e, c);
            buildCompleter(dbMan->getRememberListEncrypted());
        }
    } else {
        hide();
    }
    // The member data requested above is answered later from the event loop, so its handler
    // already finds loggedIn true and goes on to the picture.
    loggedIn = true;
    failedPasswordCount = 0;
    emit logInSuccess();
}

void LogIn::on_checkBox_toggled(bool)
{
}

void LogIn::on_errorReceived(QString error, QString code)
{
    connectionTimer.stop();
    QString m = error;
    // The service's message may begin in lower case; "can not find member" becomes "Can not find
    // member" before the comparison. An empty message has no first character, hence the check.
    if (!m.isEmpty())
        m[0] = m[0].toUpper();
    if (m == QLatin1String("Can not find member") || code == QLatin1String("30803001")) {
        ui->label_emailNotif->setText(unknownEmailText);
        ui->widgetEmailMs->show();
        // Draws the balloon immediately instead of waiting for the next pass of the event loop.
        ui->widgetEmailMs->repaint();
    } else if (m == QLatin1String("Password is not correct") || code == QLatin1String("30812002")) {
        ++failedPasswordCount;
        // The first two wrong passwords show "Incorrect Password", the third and later ones the
        // hint about a forgotten password. A successful log-in or an unrecognised error resets the
        // count; an unknown e-mail does not.
        const QString text = failedPasswordCount >= 3 ? repeatedPasswordText : tr("Incorrect Password");
        ui->label_passwordNotif->setText(text);
        ui->label_passwordNotif->setToolTip(text);
        ui->widgetPasswordMsg->show();
        ui->widgetPasswordMsg->repaint();
        // After an automatic log-in the window may be hidden; it has to appear so that the user
        // can type the right password.
        if (isHidden())
            show();
    } else if (m.isEmpty()) {
        // An empty message whose code matches none of the above is taken as no connection.
        ui->label->setText(noConnectionText);
        ui->label->setStyleSheet(kRedLine);
    } else {
        ui->label->setText(QStringLiteral("Connection Fail!"));
        ui->label->setStyleSheet(kRedLine);
        failedPasswordCount = 0;
    }
    // One timer serves all the branches; on_resetInstruction hides the balloons and restores the
    // label together.
    resetTimer.start(voz::scaledMs(kMessageShownMs));
}

void LogIn::on_resetInstruction()
{
    if (ui->widgetPasswordMsg->isVisible())
        ui->widgetPasswordMsg->hide();
    if (ui->widgetEmailMs->isVisible())
        ui->widgetEmailMs->hide();
    ui->label->setText(instructionText);
    ui->label->setStyleSheet(QStringLiteral("QLabel { color : 3F3F3F; }"));
}

void LogIn::on_connectionTimeOut()
{
    showInstructionError(noConnectionText);
}

void LogIn::on_btn_hideLogIn_clicked()
{
    // Escape does the same two steps in keyPressEvent; keep them alike.
    hide();
    emit closeButtonPressed();
}

void LogIn::on_capslockPressed()
{
    refreshInstruction();
}

void LogIn::requestMemberData()
{
    const QUrl url = voz::AccountServices::accountUrl(voz::AccountServices::kMemberDataPath);
    // Without a configured service the member data is skipped silently; the log-in itself is not
    // affected.
    if (url.isEmpty())
        return;
    QNetworkRequest request = voz::AccountServices::secureRequest(url);
    request.setRawHeader("key", voz::AccountServices::serviceKey());
    request.setRawHeader("token", loginClient->token().toUtf8());
    QNetworkReply *reply = netManager->get(request);
    reply->setProperty(kReplyKind, QStringLiteral("member"));
}

void LogIn::requestProfilePicture()
{
    const QString address = userInfo.pictureUrl();
    if (address.isEmpty())
        return;
    const QUrl url = UserInfoStore::pictureRequestUrl(address);
    // An address that pictureRequestUrl turns down gives an empty URL, and no picture is
    // requested.
    if (url.isEmpty())
        return;
    QNetworkReply *reply = netManager->get(voz::AccountServices::secureRequest(url));
    reply->setProperty(kReplyKind, QStringLiteral("picture"));
}

void LogIn::on_netMan_replyFinished(QNetworkReply *reply)
{
    // Scheduled first so that every return below releases the reply; it stays valid until control
    // is back in the event loop.
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    const QString kind = reply->property(kReplyKind).toString();
    if (kind == QLatin1String("member")) {
        // A failed request or a body that is not JSON gives an empty object, so it takes the same
        // retry path as an answer without the list.
        const QJsonObject object = QJsonDocument::fromJson(body).object();
        bool hasList = false;
        for (const QString &key : object.keys())
            hasList = hasList || key.compare(QLatin1String("memberList"), Qt::CaseInsensitive) == 0;
        if (!hasList) {
            if (memberDataRetryCount >= kMemberDataRetries)
                return;
            // The shift doubles the pause: 1000, 2000, then 4000 ms before scaling. After the
            // first request and three retries the data is given up without a message.
            const int pause = kFirstRetryPauseMs << memberDataRetryCount;
            ++memberDataRetryCount;
            QTimer::singleShot(voz::scaledMs(pause), this, &LogIn::requestMemberData);
            return;
        }
        // QSaveFile writes to a temporary file and replaces the old one only on commit, so a
        // failed write leaves the previous user info whole.
        QSaveFile file(userInfoFile);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(body);
        if (!commitWholeFile(file))
            return;
        if (loggedIn)
            requestProfilePicture();
        emit userInfoDownloaded();
    } else if (kind == QLatin1String("picture")) {
        // The log-in button may have started another log-in meanwhile and cleared the folder; a
        // picture of the earlier account must not land there.
        if (!loggedIn)
            return;
        // The file name is derived from the reply's address. With no usable name, or after a
        // network error, the body is not written.
        const QString name = UserInfoStore::pictureFileName(reply->url());
        if (!name.isEmpty() && reply->error() == QNetworkReply::NoError) {
            QSaveFile file(loginFolder + QLatin1Char('/') + name);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(body);
                if (commitWholeFile(file))
                    emit profilePicDownloaded();
            }
        }
        userInfo.load();
    }
}

void LogIn::clearLoginFolder()
{
    QDir folder(loginFolder);
    if (!folder.exists())
        return;
    // Plain files only, hidden and system ones included; subfolders and the folder itself stay.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

void LogIn::buildCompleter(DBMan::AccountList accounts)
{
    // Kept with the passwords still encrypted; on_completerSelected decrypts only the entry that
    // is picked.
    rememberedAccounts = std::move(accounts);
    QStringList emails;
    for (const auto &entry : rememberedAccounts)
        emails << entry.first;
    auto *completer = new QCompleter(emails, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setWrapAround(false);
    ui->textAddress->setCompleter(completer);
    connect(completer, QOverload<const QString &>::of(&QCompleter::highlighted), this, &LogIn::on_completerSelected);
    // The completer's parent is the dialog and not the line edit, so setCompleter does not delete
    // the old one. Without this each rebuild would leave another completer alive until the dialog
    // ends.
    if (emailCompleter)
        emailCompleter->deleteLater();
    emailCompleter = completer;
}

void LogIn::on_completerSelected(QString key)
{
    // highlighted fires while the user moves through the list, so the password field follows the
    // marked entry. The key has to match the stored address exactly, although the completer itself
    // ignores case.
    const auto found = rememberedAccounts.find(key);
    if (found != rememberedAccounts.end())
        ui->textPassword->setText(StoredPasswordCipher::decrypt(found->second));
}

void LogIn::on_btnRegister_clicked()
{
    // The page's address is a translatable text: each language names its
    // regional page; the host comes from the settings.
    const QUrl url = voz::AccountServices::authUrl(tr("/us_en/#signup").section(QLatin1Char('#'), 0, 0));
    if (url.isEmpty()) {
        showInstructionError(notConfiguredText);
        return;
    }
    // The text was cut at "#", so "/us_en/#signup" gives the path "/us_en/". The fragment is added
    // separately, which keeps "#" from being treated as part of the path.
    QUrl page = url;
    page.setFragment(QStringLiteral("signup"));
    QDesktopServices::openUrl(page);
}

void LogIn::on_btnForgot_clicked()
{
    static const QHash<QString, QString> regions = {
        {"Japanese", "ja-JP"}, {"Spanish", "es-ES"}, {"German", "de-DE"}, {"French", "fr-FR"},
        {"Italian", "it-IT"}, {"Russian", "ru-RU"}, {"Ukranian", "en-US"}, {"Portuguese", "pt-PT"},
        {"Chinese_Traditional", "zh-TW"}, {"Korean", "ko-KR"}, {"Thai", "th-TH"}};
    const QString language = tr("current_language");
    QUrl page;
    if (language == QLatin1String("Chinese_Simplified")) {
        page = voz::AccountServices::authUrl(QStringLiteral("/auth/realms/VURAuth/login-actions/reset-credentials"));
        if (!page.isEmpty())
            page.setQuery(QStringLiteral("client_id=VORIV&kc_locale=zh-CN"));
    } else {
        // A language missing from the table falls back to en-US; "German" gives
        // /AccountCenter/de-DE/forgotpassword. Simplified Chinese has its own page above.
        page = voz::AccountServices::siteUrl(QStringLiteral("/AccountCenter/%1/forgotpassword")
                                                 .arg(regions.value(language, QStringLiteral("en-US"))));
    }
    if (page.isEmpty()) {
        showInstructionError(notConfiguredText);
        return;
    }
    QDesktopServices::openUrl(page);
}

void LogIn::keyPressEvent(QKeyEvent *event)
{
    // QDialog's handler is not called, so Escape does not reject the dialog and Enter does not
    // press a default button. Other keys that reach the dialog itself end here.
    switch (event->key()) {
    case Qt::Key_CapsLock:
        emit capslockPressed();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isVisible())
            emit enterPressed();
        break;
    case Qt::Key_Escape:
        if (isVisible()) {
            hide();
            emit closeButtonPressed();
        }
        break;
    default:
        break;
    }
}

void LogIn::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi covers only the form's own texts; the messages kept in members need the
        // second call.
        ui->retranslateUi(this);
        setMessageTexts();
    }
}
