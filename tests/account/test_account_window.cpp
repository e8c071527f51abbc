// The log-in dialog, the account panel, the main window's account requests
// and the update dialog, on one window as the program builds it, against a
// local HTTPS server.

#include "account/AccountKeyring.h"
#include "tests/support/OnceWhileOpening.h"
#include "tests/support/StoredSecrets.h"
#include "account/CenterDialog.h"
#include "account/CenterDialogForm.h"
#include "account/DetectSWNewVersion.h"
#include "account/LogIn.h"
#include "account/LogInForm.h"
#include "account/StoredPasswordCipher.h"
#include "account/VURLogin.h"
#include "account/loginprofile.h"
#include "account/loginprofileForm.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "app/core/WaitBound.h"
#include "dialogs/FeedBack.h"
#include "files/core/ModelOpenFlow.h"
#include "platform/DataFolder.h"
#include "platform/KeyboardIndicator.h"
#include "platform/ProgramLauncher.h"
#include "preview/ElidedLabel.h"
#include "view/openGLWidget.h"
#include "scene/ObjectContainer.h"
#include "tests/view/BoxStl.h"
#include "support/LocalHttpsServer.h"
#include "tests/form/MainWindowFixture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QSettings appSettings() { return QSettings(voz::settingsOrganisation(), voz::settingsApplication()); }
// The account settings live under an organisation name of their own. The test reads their file to
// check that no secret was written to it.
QSettings suiteSettings() { return QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()); }

// The dialog's times in this test, a quarter of the program's: a message
// still shows for a second, plenty to be seen by the checks.
constexpr double kWaitScale = 0.25;
// Qt may fire a timer up to 5 % early.
constexpr double kTimerFloor = 0.94;

const QString kToken = QStringLiteral("T0123456789012345678901234567890123456789abcde"); // 46 characters

// The last value stays false for a normal reply. With true, as answer uses it, the request is left
// open until the client gives up or dropSilent ends the connection.
LocalHttpsServer::Response json(const QByteArray &body, int status = 200)
{
    return LocalHttpsServer::Response{status, body, {{"Content-Type", "application/json"}}, false};
}

// The picture is made on request because a QPixmap needs the running application object, which
// does not exist yet when constants of the file are initialised.
QByteArray pngBytes()
{
    QPixmap picture(40, 40);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    QDir().mkpath(QStringLiteral(VOZ_APP_DIR "/../screenshots"));
    widget->grab().save(QStringLiteral(VOZ_APP_DIR "/../screenshots/") + name + QStringLiteral(".png"));
}

// Runs action on the update dialog once it is visible on the given page.
void onUpdatePage(int page, std::function<void(CenterDialog *)> action, int triesLeft = 400)
{
    // Looks every 25 ms and starts itself again until the tries are used up, about ten seconds
    // with 400. The lambda copies its arguments, since onUpdatePage has returned long before it
    // fires. action runs once at most: the return after it ends the chain. Locals captured by
    // reference in action must outlive that time.
    QTimer::singleShot(25, [=] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<CenterDialog *>(top);
            if (dialog && dialog->isVisible() && dialog->form()->stackedWidget->currentIndex() == page) {
                action(dialog);
                return;
            }
        }
        if (triesLeft > 0)
            onUpdatePage(page, action, triesLeft - 1);
    });
}

} // namespace

// One main window and one server serve the whole run. A test sets the reply members, acts on the
// window and counts what the server received; answer reads the members at the time of each
// request. The slots run in the order they are declared, and the last one has to stay last because
// it ends the program.
class AccountWindowTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    QTemporaryDir temp;
    LocalHttpsServer server;

    // Replies of the account service, by path.
    QByteArray challenge = R"({"retCode":"0","retMessage":"x-1"})";
    // A null array and an empty one mean different things here: null leaves the check unanswered,
    // while "" sends a reply with an empty body.
    QByteArray checkAnswer;
    QByteArray memberData;
    QByteArray updateAnswer;
    // The bytes served as the installer. The correct fingerprint is computed from them, so
    // changing them needs no other change.
    QByteArray installer = QByteArray(300000, 'i');
    int installerStatus = 200;
    bool installerSilent = false;
    bool redirectCheck = false;
    // The check's reply is cut after the first byte of its first non-ASCII character.
    bool splitCheck = false;
    // A client key other than the default one, sent in two parts.
    QByteArray clientKey;

    LogIn *dialog() const { return w->loginDialog; }
    Ui::LogIn *form() const { return w->loginDialog->form(); }

    // Compares the end of the path, so callers need not repeat the part in front of it. It counts
    // from the last requests.clear().
    int requestsTo(const QString &pathEnd) const
    {
        int count = 0;
        for (const auto &request : server.requests)
            count += request.path().endsWith(pathEnd) ? 1 : 0;
        return count;
    }

    // Setting all three hosts to the local server, or removing them, switches between a configured
    // and an unconfigured program.
    void useHosts(bool on)
    {
        QSettings settings = appSettings();
        for (const char *key : {"Services/AccountHost", "Services/SupportHost", "Services/WebHost"}) {
            if (on)
                settings.setValue(key, server.baseUrl());
            else
                settings.remove(key);
        }
    }

    // The dialog is shown first because a successful log-in hides it, and the click needs a
    // visible button.
    void typeAndLogIn(const QString &email, const QString &password)
    {
        dialog()->show();
        form()->textAddress->setText(email);
        form()->textPassword->setText(password);
        QTest::mouseClick(form()->btnLogin, Qt::LeftButton);
    }

    // Picks the reply by the path, and answers 404 to whatever it does not know, so an unexpected
    // address shows up as a failure and not as an empty success.
    LocalHttpsServer::Response answer(const LocalHttpsServer::Request &request)
    {
        const QString path = request.path();
        if (path.endsWith("/REQUESTLOGIN/JSON"))
            return json(challenge);
        if (path.endsWith("/LOGINCHECKWITHKEY/JSON"))
            return checkAnswer.isNull() ? LocalHttpsServer::Response{200, {}, {}, true} : json(checkAnswer);
        if (path.endsWith("/WITHTOKEN/JSON"))
            return json(memberData);
        if (path.endsWith("/ClientRegister/JSON")) {
            if (clientKey.isEmpty())
                return json(R"({"retCode":0,"retMessage":"ck-1"})");
            // The key's first character arrives in two reads.
            LocalHttpsServer::Response r = json(R"({"retCode":0,"retMessage":")" + clientKey + R"("})");
            // The split falls one byte into the key. With a Cyrillic key, whose letters take two
            // bytes each in UTF-8, the first read ends in the middle of a character.
            r.splitAt = r.body.indexOf(clientKey) + 1;
            return r;
        }
        if (path.startsWith("/pic/"))
            return LocalHttpsServer::Response{200, pngBytes(), {{"Content-Type", "image/png"}}, false};
        if (path.endsWith("/CheckForUpdates")) {
            // The first request is sent on to the same address with moved=1 added. The mark stops
            // a second redirect, so every check costs exactly two requests while redirectCheck is
            // set.
            if (redirectCheck && !request.target.contains("moved=1"))
                return LocalHttpsServer::Response{302, {}, {{"Location", (request.target + "&moved=1").toUtf8()}}, false};
            LocalHttpsServer::Response r = json(updateAnswer);
            // Finds the first byte from 0x80 up, the lead byte of a multi-byte character, and
            // splits right behind it. The loop ends there because splitAt is no longer negative.
            // Without such a byte the reply goes out whole.
            for (int i = 0; splitCheck && i < r.body.size() && r.splitAt < 0; ++i)
                if (uchar(r.body.at(i)) >= 0x80)
                    r.splitAt = i + 1;
            return r;
        }
        if (path == "/installer.exe") {
            // A silent installer keeps the download page open, which gives the cancel button
            // something to cancel.
            if (installerSilent)
                return LocalHttpsServer::Response{200, {}, {}, true};
            return LocalHttpsServer::Response{installerStatus, installer, {}, false};
        }
        return json("{}", 404);
    }

    // The entry stands under the program's own application id. The notes are one text with the
    // languages parted by §§: the first part is the default and the fourth is the Japanese one.
    void setUpdateAnswer(const QString &version, const QByteArray &fingerprint,
                         const QString &notes = QStringLiteral("Default notes§§TW§§CN§§JP"))
    {
        const QJsonObject entry{{"latest_version", version},
                                {"download_url", server.baseUrl() + "/installer.exe"},
                                {"fingerprint", QString::fromLatin1(fingerprint)},
                                {"description", notes}};
        updateAnswer = QJsonDocument(QJsonObject{{DetectSWNewVersion::applicationId(), entry}}).toJson();
    }

    // Hex digits of the SHA-256, computed anew at each call so that it always matches the current
    // installer bytes.
    QByteArray installerDigest() const { return QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex(); }

    // A short check so that the failing waits end quickly.
    DetectSWNewVersion *newCheck()
    {
        // The limits are set after the check is made and before it starts, so each test can still
        // change one of them on the returned object.
        DetectSWNewVersion *check = w->newUpdateCheck();
        check->checkWaitSeconds = 5;
        check->secondCheckWaitSeconds = 5;
        check->downloadWaitSeconds = 10;
        return check;
    }

    // Ann logs in through the dialog; the service takes her password.
    void logInAnn()
    {
        // The code "0" with a 46-character message is what the client accepts as a token. Member
        // data must be in place before the click, since it is asked for as soon as the log-in has
        // succeeded.
        checkAnswer = QStringLiteral(R"({"retCode":"0","retMessage":"%1"})").arg(kToken).toUtf8();
        memberData = QJsonDocument(QJsonObject{{"retCode", 0},
                                               {"memberList", QJsonArray{QJsonObject{
                                                                  {"email", "ann@x.y"},
                                                                  {"nickname", "Ann"},
                                                                  {"profileImageURL", server.baseUrl() + "/pic/ann.png"}}}}})
                         .toJson();
        // Connected before the click, so that the success signal cannot come too early to be
        // counted.
        QSignalSpy success(dialog(), &LogIn::logInSuccess);
        typeAndLogIn("ann@x.y", "secret");
        // A failure here returns from this helper alone. Callers therefore look at
        // QTest::currentTestFailed() before they go on.
        QTRY_COMPARE_WITH_TIMEOUT(success.size(), 1, 10000);
    }

private slots:
    void initTestCase()
    {
        // The dialog's messages, its wait for the service and its pauses
        // between asks, shortened alike.
        voz::setWaitTimeScale(kWaitScale);
        QVERIFY(temp.isValid());
        voz::AccountKeyring::setFileStoreOnly(true);
        StoredPasswordCipher::setLibraryFolder(QStringLiteral(VOZ_APP_DIR));
        // The real state of the keyboard would change what the dialog shows, so the test answers
        // for it.
        voz::platform::setCapsLockProbe([] { return false; });
        QVERIFY(server.start(temp.path()));
        server.handler = [this](const LocalHttpsServer::Request &request) { return answer(request); };
        appSettings().setValue("Services/ExtraCaFile", server.certificatePath());
        // The hosts are removed before the window exists. Its start-up would otherwise send
        // requests to the server and disturb the counts of the first functions.
        useHosts(false);

        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        drawPlateViewPlain(*w);
        // Notices and the scale prompt are answered by these functions, as nobody is there to
        // close them.
        w->noticeAnswer = [](int, int) { return 0; };
        w->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        w->feedbackPromptDone = true;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The log-in dialog may not exist yet at this point; renderPreview is called to bring it
        // about, and the checks below rely on it.
        if (!w->loginDialog)
            w->renderPreview();
        // Start-up's last steps (the update check among them) follow the
        // first discovery pass: they are over, with no service configured,
        // before any function sets the hosts.
        QTRY_VERIFY_WITH_TIMEOUT(w->startupCompleted, 30000);
        QVERIFY(dialog());
        QVERIFY(dialog()->isHidden());
        QVERIFY(w->database.isOpen());
        QVERIFY(w->database.databaseName().endsWith("/my_userinfo.db"));
    }

    // Every function but the first talks to the local server, whichever ran before it.
    void init() { useHosts(true); }

    // ------------------------------------------------------------- log-in

    void withoutAnAccountHostNothingIsSent()
    {
        useHosts(false);
        typeAndLogIn("a@x.y", "secret");
        // Time for a wrongly sent request to reach the server, since there is no event to wait
        // for.
        QTest::qWait(300);
        QCOMPARE(server.requests.size(), 0);
        QCOMPARE(form()->label->text(), QStringLiteral("The account service is not configured."));
        QVERIFY(form()->label->styleSheet().contains("red"));
        saveScreenshot(dialog(), "login_not_configured");
    }

    // Empty fields are caught before anything is sent. With both empty the balloon stands at the
    // address and names both; with one empty it names that one. The password balloon carries its
    // text as a tool tip too.
    void missingFieldsShowBalloonsForFourSeconds()
    {
        const struct
        {
            const char *email;
            const char *password;
            bool emailBalloon;
            const char *text;
        } cases[] = {
            {"", "", true, "Input your email/password"},
            {"a@x.y", "", false, "Please input your password"},
            {"", "p", true, "Please input your email"},
        };
        for (const auto &c : cases) {
            QElapsedTimer shown;
            // The clock starts before the click, so the measured time can be longer than the
            // balloon's but not shorter.
            shown.start();
            typeAndLogIn(c.email, c.password);
            QWidget *balloon = c.emailBalloon ? form()->widgetEmailMs : form()->widgetPasswordMsg;
            ElidedLabel *text = c.emailBalloon ? form()->label_emailNotif : form()->label_passwordNotif;
            QVERIFY2(balloon->isVisible(), c.text);
            QCOMPARE(text->text(), QString(c.text));
            if (!c.emailBalloon)
                QCOMPARE(text->toolTip(), QString(c.text));
            saveScreenshot(dialog(), "login_balloon");
            QTRY_VERIFY_WITH_TIMEOUT(!balloon->isVisible(), 6000);
            // The balloon stands for 4000 ms of program time, a second at the test's scale of
            // 0.25. The floor of 0.94 lowers the bound to about 940 ms, for timers that fire
            // early.
            QVERIFY2(shown.elapsed() >= kTimerFloor * voz::scaledMs(4000), c.text);
            QCOMPARE(form()->label->text(), QStringLiteral("Please login with DEZadiderar account"));
        }
        // The list was not cleared here: up to this point of the run no function has sent
        // anything.
        QCOMPARE(server.requests.size(), 0);
    }

    void serviceErrorsAreShown()
    {
        server.requests.clear();
        checkAnswer = R"({"retCode":"30812002","retMessage":"Password is not correct"})";
        // Wrong passwords are counted. The first two get the plain text, and from the third on the
        // hint about a forgotten password takes its place.
        const QStringList expected = {"Incorrect Password", "Incorrect Password", "Forgot password? Multiple logins failed.",
                                      "Forgot password? Multiple logins failed."};
        for (const QString &text : expected) {
            typeAndLogIn("a@x.y", "wrong");
            QTRY_VERIFY_WITH_TIMEOUT(form()->widgetPasswordMsg->isVisible(), 10000);
            QCOMPARE(form()->label_passwordNotif->text(), text);
            QTRY_VERIFY_WITH_TIMEOUT(!form()->widgetPasswordMsg->isVisible(), 6000);
            // The client ignores a log-in while it is busy, so the next round waits until it is
            // free. Otherwise its click could be lost and the count of four requests would not be
            // reached.
            QTRY_VERIFY(!dialog()->client()->isBusy());
        }
        QCOMPARE(requestsTo("/REQUESTLOGIN/JSON"), 4);
        QCOMPARE(server.requests.first().header("EMAIL"), QByteArray("a@x.y"));
        QCOMPARE(server.requests.first().header("key"), QByteArray("9f61ac27e05db38c4a9e72f1d6c0b58a"));

        // Another code with a text resets the count.
        checkAnswer = R"({"retCode":"1","retMessage":"busy"})";
        typeAndLogIn("a@x.y", "wrong");
        QTRY_COMPARE_WITH_TIMEOUT(form()->label->text(), QStringLiteral("Connection Fail!"), 10000);
        // Unlike the wrong-password code, this one puts the counter back to zero, so the
        // forgotten-password hint would again need three failures.
        QCOMPARE(dialog()->failedPasswords(), 0);

        checkAnswer = R"({"retCode":"30803001","retMessage":"Can not find member"})";
        typeAndLogIn("nobody@x.y", "p");
        QTRY_VERIFY_WITH_TIMEOUT(form()->widgetEmailMs->isVisible(), 10000);
        QCOMPARE(form()->label_emailNotif->text(), QStringLiteral("Incorrect e-mail address"));
        QTRY_VERIFY_WITH_TIMEOUT(!form()->widgetEmailMs->isVisible(), 6000);

        // Empty but not null: the service answers with no body, which the dialog shows as a
        // missing connection.
        checkAnswer = "";
        typeAndLogIn("a@x.y", "p");
        QTRY_COMPARE_WITH_TIMEOUT(form()->label->text(), QStringLiteral("No internet connection."), 10000);
        QVERIFY(form()->label->styleSheet().contains("red"));
        QTRY_VERIFY_WITH_TIMEOUT(!form()->label->styleSheet().contains("red"), 6000);

        // No answer within 12 seconds: not before.
        checkAnswer = QByteArray();
        QElapsedTimer waited;
        waited.start();
        typeAndLogIn("a@x.y", "p");
        // Checked right after the click, as the message must not appear before the wait is over.
        QVERIFY(!form()->label->styleSheet().contains("red"));
        QTRY_VERIFY_WITH_TIMEOUT(form()->label->styleSheet().contains("red"), 20000);
        // 12000 ms of program time are 3000 ms at this scale, and the timer floor lowers the bound
        // to 2820 ms.
        QVERIFY2(waited.elapsed() >= kTimerFloor * voz::scaledMs(12000), qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(form()->label->text(), QStringLiteral("No internet connection."));
        saveScreenshot(dialog(), "login_no_connection");
        // The network layer asks again once after a dropped connection.
        checkAnswer = "";
        // The answer was changed before the drop, so the repeated request gets its empty reply at
        // once and is not left hanging like the first.
        server.dropSilent();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog()->client()->isBusy(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!form()->label->styleSheet().contains("red"), 6000);
        dialog()->hide();
    }

    void aValidTokenLogsTheMemberIn()
    {
        server.requests.clear();
        logInAnn();
        // The checks below make sense only after a completed log-in, and a failure inside the
        // helper does not end this function by itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(dialog()->isHidden());
        // Request 0 is the challenge and request 1 the check. Both come before the success signal,
        // so the index holds whatever follows.
        const auto &check = server.requests.at(1);
        QCOMPARE(check.path(), QStringLiteral("/DEZAdiderar/Members/LOGINCHECKWITHKEY/JSON"));
        QCOMPARE(check.header("Pass"), QCryptographicHash::hash("secretx-1", QCryptographicHash::Sha1).toHex());

        const QString picture = voz::platform::dataFolderPath() + "/login/ann.png";
        // The file keeps the last piece of the picture's address as its name and is written after
        // the dialog has closed, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(picture), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w->loginProfile->form()->lbl_nickname->text(), QStringLiteral("Ann"), 10000);
        QCOMPARE(w->loginProfile->form()->lbl_mail->toolTip(), QStringLiteral("ann@x.y"));
        // The panel itself is still hidden, so isVisible would be false for both buttons.
        // isVisibleTo tells what would show if the panel were open.
        QVERIFY(w->loginProfile->form()->btn_logout->isVisibleTo(w->loginProfile));
        QVERIFY(!w->loginProfile->form()->btn_login->isVisibleTo(w->loginProfile));
        QVERIFY(w->accountShown);

        // The client key, once; secrets stay out of the settings file.
        QCOMPARE(requestsTo("/ClientRegister/JSON"), 1);
        // A copy, not a reference into the list, which can grow while events are handled. The
        // count checked above guarantees that the search finds an entry.
        const auto registerRequest = *std::find_if(server.requests.begin(), server.requests.end(), [](const auto &r) {
            return r.path().endsWith("/ClientRegister/JSON");
        });
        QCOMPARE(registerRequest.header("groupid"), QByteArray("7c3e9b20d41f8a65e02b9d7c4f1a3e5820190304150927"));
        QCOMPARE(registerRequest.header("sourcename"), QByteArray("VUDovaduro"));
        QCOMPARE(voz::test::storedClientKey(), QByteArray("ck-1"));
        QCOMPARE(voz::test::storedToken(), kToken);
        // Writes out what is pending before the file is read as raw bytes. Searching the whole
        // text finds a secret under whatever key it might have been stored.
        suiteSettings().sync();
        QFile settingsFile(suiteSettings().fileName());
        const QByteArray settingsText = settingsFile.open(QIODevice::ReadOnly) ? settingsFile.readAll() : QByteArray();
        QVERIFY(!settingsText.contains(kToken.toUtf8()));
        QVERIFY(!settingsText.contains("ck-1"));

        w->on_btn_UserLogin_clicked();
        QTRY_VERIFY(w->loginProfile->isVisible());
        saveScreenshot(w->loginProfile, "account_panel_logged_in");
        w->loginProfile->hide();

        // A second log-in sends no client register: the key is stored.
        w->on_loginSuccess();
        QCOMPARE(requestsTo("/ClientRegister/JSON"), 1);
    }

    // A picture address in plain HTTP is asked over HTTPS from the same
    // host (the local server speaks nothing else): the picture arrives, and
    // nothing is fetched in the clear.
    void aPlainHttpPictureIsFetchedOverHttps()
    {
        // requestLoginWithToken works from the stored token, so no log-in through the dialog is
        // needed here.
        voz::test::storeToken(kToken);
        server.requests.clear();
        QUrl plain(server.baseUrl() + "/pic/plain.png");
        plain.setScheme(QStringLiteral("http"));
        memberData = QJsonDocument(QJsonObject{{"retCode", 0},
                                               {"memberList", QJsonArray{QJsonObject{
                                                                  {"nickname", "Ann"},
                                                                  {"profileImageURL", plain.toString()}}}}})
                         .toJson();
        // Where the log-in dialog keeps the member's files.
        QVERIFY(QDir().mkpath(voz::platform::dataFolderPath() + "/login"));
        const QString picture = voz::platform::dataFolderPath() + "/login/plain.png";
        // A file from an earlier run would satisfy the wait below without any download.
        QFile::remove(picture);
        w->requestLoginWithToken();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(picture), 10000);
        QCOMPARE(requestsTo("/pic/plain.png"), 1);
        QVERIFY(!QPixmap(picture).isNull());
        QVERIFY(!w->btn_UserLogin->icon().isNull());
        voz::test::forgetSecrets();
    }

    void aRestartLogsTheCachedAccountInUntilLogOut()
    {
        // The account a restart finds cached.
        if (!dialog()->isLoggedIn())
            logInAnn();
        // A failed log-in leaves no cached account, and the restart would wait for nothing.
        if (QTest::currentTestFailed())
            return;
        server.requests.clear();
        // A second dialog on the same database stands for the restarted program: it has no state
        // of its own, so the log-in can come only from what is stored.
        LogIn restarted(w);
        QSignalSpy success(&restarted, &LogIn::logInSuccess);
        restarted.initialize(&w->database);
        QTRY_COMPARE_WITH_TIMEOUT(success.size(), 1, 10000);
        QVERIFY(restarted.isHidden());
        // The address was not typed into this dialog, so it must have been read from the database.
        QCOMPARE(server.requests.first().header("EMAIL"), QByteArray("ann@x.y"));

        // LOGOUT: the panel resets, the secrets go, the cache is emptied.
        w->loginProfile->form()->btn_logout->click();
        // Logging out brings the log-in dialog back. The panel, the secrets and the flag are
        // checked after that, when the log-out has run its course.
        QTRY_VERIFY(dialog()->isVisible());
        QCOMPARE(w->loginProfile->form()->lbl_nickname->text(), QStringLiteral("Guest"));
        QVERIFY(!w->accountShown);
        QVERIFY(voz::test::storedToken().isEmpty());
        QVERIFY(voz::test::storedClientKey().isEmpty());
        dialog()->hide();

        server.requests.clear();
        LogIn afterLogOut(w);
        afterLogOut.initialize(&w->database);
        // Half a second for an unwanted log-in to start. The challenge request is the first step
        // of any log-in, so its absence is enough.
        QTest::qWait(500);
        QCOMPARE(requestsTo("/REQUESTLOGIN/JSON"), 0);
        QVERIFY(!afterLogOut.isLoggedIn());
    }

    void aClientKeySplitBetweenTwoReadsStaysWhole()
    {
        // Kept and put back at the end, so the stored key is the same for the functions that
        // follow.
        const QByteArray stored = voz::test::storedClientKey();
        useHosts(true);
        clientKey = QStringLiteral("ключ-2").toUtf8();
        // With a key in the store none would be asked for, as the second log-in in an earlier
        // function shows.
        voz::test::storeClientKey(QByteArray());
        w->ensureLoginPicKey();
        clientKey.clear();
        // No wait comes before this, so ensureLoginPicKey must have stored the key by the time it
        // returns. Decoding the two reads separately would damage the split first letter.
        QCOMPARE(QString::fromUtf8(voz::test::storedClientKey()), QStringLiteral("ключ-2"));
        voz::test::storeClientKey(stored);
    }

    void theTokenIsCheckedAtStart()
    {
        // The number 1 rejects the token and the panel goes back to Guest. The text "1" is not a
        // number and counts as 0, so that reply is accepted; of its two members the last one, Cy,
        // is shown.
        const struct
        {
            const char *name;
            QByteArray reply;
            const char *nickname;
        } cases[] = {
            {"rejected", R"({"retCode":1})", "Guest"},
            {"string code counts as 0", R"({"retCode":"1","memberList":[{"nickname":"Bo"},{"nickname":"Cy","email":"c@x.y"}]})", "Cy"},
        };
        voz::test::storeToken(kToken);
        for (const auto &c : cases) {
            server.requests.clear();
            memberData = c.reply;
            // A name neither reply contains, so the wait below cannot end on what the round before
            // left in the panel.
            w->loginProfile->setNickname("before");
            w->requestLoginWithToken();
            QTRY_COMPARE_WITH_TIMEOUT(w->loginProfile->form()->lbl_nickname->text(), QString(c.nickname), 10000);
            QCOMPARE(server.requests.first().header("token"), kToken.toUtf8());
        }
        voz::test::forgetSecrets();
    }

    void memberDataWithoutAListIsAskedForAFewTimes()
    {
        server.requests.clear();
        memberData = R"({"retCode":0})";
        checkAnswer = QStringLiteral(R"({"retCode":"0","retMessage":"%1"})").arg(kToken).toUtf8();
        QSignalSpy success(dialog(), &LogIn::logInSuccess);
        typeAndLogIn("ann@x.y", "secret");
        QTRY_COMPARE_WITH_TIMEOUT(success.size(), 1, 10000);
        // The first request and three repeats. The log-in itself has already succeeded, so missing
        // member data does not undo it.
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/WITHTOKEN/JSON"), 4, 12000);
        // Waits 750 ms at the test's scale to see that no fifth request comes.
        QTest::qWait(voz::scaledMs(3000));
        QCOMPARE(requestsTo("/WITHTOKEN/JSON"), 4);
    }

    // -------------------------------------------------------------- update

    void theRunningVersionIsNotOffered()
    {
        // Same version, so the check returns false and does not even create the dialog. The
        // version it read is still available through latest().
        setUpdateAnswer(voz::appVersion(), installerDigest());
        DetectSWNewVersion *check = newCheck();
        QVERIFY(!check->detectNewVersion(1150, 725, 100, 50));
        QCOMPARE(check->latest(), voz::appVersion());
        QVERIFY(!check->updateDialog());
    }

    void releaseNotesSplitBetweenTwoReadsStayWhole()
    {
        setUpdateAnswer(voz::appVersion(), installerDigest(), QStringLiteral("Größere Düsen§§TW§§CN§§改良されたサポート"));
        splitCheck = true;
        DetectSWNewVersion *check = newCheck();
        check->detectNewVersion(1150, 725, 100, 50);
        // The flag can go back at once, since detectNewVersion returns only after the reply has
        // been read.
        splitCheck = false;
        QCOMPARE(check->latest(), voz::appVersion());
        // The split falls inside the ö of the first word. The text is whole only if the bytes of
        // both reads are joined before they are decoded.
        QCOMPARE(check->releaseNoteFor(QStringLiteral("English")), QStringLiteral("Größere Düsen"));
        QCOMPARE(check->releaseNoteFor(QStringLiteral("Japanese")), QStringLiteral("改良されたサポート"));
        delete check;
    }

    void aNewVersionIsOfferedInTheMiddleOfTheWindow()
    {
        setUpdateAnswer("2.1.3", installerDigest());
        server.requests.clear();
        QPoint offeredAt;
        QString note;
        // Escape on the offer page declines it. The position and the note are copied first, while
        // the dialog is on screen.
        onUpdatePage(0, [&](CenterDialog *d) {
            offeredAt = d->pos();
            note = d->form()->lbl_1_ReleaseNote->text();
            saveScreenshot(d, "update_offer");
            QTest::keyClick(d, Qt::Key_Escape);
        });
        DetectSWNewVersion *check = newCheck();
        QVERIFY(check->detectNewVersion(1150, 725, 100, 50));
        // The offer runs no loop of its own: it is on screen, the answer follows.
        QVERIFY(check->updateDialog()->isVisible());
        QTRY_VERIFY(check->updateDialog()->isHidden());
        // The arguments are width, height, x and y of the window. Its middle is at x = 100 + 1150
        // / 2 = 675, and 425 lies 250 to the left of that, which centres a dialog 500 wide.
        QCOMPARE(offeredAt, QPoint(425, 192));
        QCOMPARE(note, QStringLiteral("Default notes"));
        QCOMPARE(requestsTo("/CheckForUpdates"), 1);
        const QString target = server.requests.first().target;
        QVERIFY(target.contains("app=" + DetectSWNewVersion::applicationId()));
        QVERIFY(target.contains("&type=app"));
        // A declined offer must not have downloaded anything.
        QVERIFY(!QFile::exists(check->installerPath()));
    }

    // An offer made while a model opens (the start-up's check comes in the
    // open's wait) does not hold the open: the model lands while the offer
    // is still shown.
    void anOfferMadeDuringAModelOpenLetsItEnd()
    {
        setUpdateAnswer("2.1.3", installerDigest());
        const QString model = temp.filePath(QStringLiteral("under the offer.stl"));
        QVERIFY(writeBinaryStl(model, gridBoxTriangles({0, 0, 0}, {20, 20, 20}, 40)));
        w->addFileDialogAnswer = [model](const QString &, const QString &) { return model; };
        // Takes the prepared answer away however the function ends, also when a failed check
        // returns early.
        const auto answerAsBefore = qScopeGuard([this] { w->addFileDialogAnswer = nullptr; });
        const ModelOpenFlow &flow = w->modelOpenFlow();
        const std::size_t before = w->objectPreview->container().expandedObjects().size();
        QObject scope;
        OnceWhileOpening check(flow, [&] {
            QVERIFY(newCheck()->detectNewVersion(1150, 725, 100, 50));
        });
        // The offer is declined once the open has ended under it, or when it
        // has stood long past any open of this box (the open held).
        bool endedUnderOffer = false;
        QElapsedTimer shown;
        QTimer user;
        connect(&user, &QTimer::timeout, &scope, [&] {
            CenterDialog *offer = qobject_cast<CenterDialog *>(QApplication::activeModalWidget());
            if (!offer || !offer->isVisible())
                return;
            if (!shown.isValid())
                shown.start();
            // Ended means that the flow is idle and one object more is in the scene; idle alone
            // would also be true of an open that failed.
            const bool ended = !flow.busy && w->objectPreview->container().expandedObjects().size() == before + 1;
            // Stays true once seen, since the offer is closed right after and the state cannot be
            // observed a second time.
            endedUnderOffer = endedUnderOffer || ended;
            if (ended || shown.hasExpired(30000))
                QTest::keyClick(offer, Qt::Key_Escape);
        });
        user.start(20);
        w->on_btn_OpenRecently_clicked();
        // The limit is longer than the 30 seconds after which the offer is declined anyway. If the
        // offer held up the open, the function still gets here and fails at endedUnderOffer, the
        // check that names the reason.
        QTRY_VERIFY_WITH_TIMEOUT(check.done() && shown.isValid() && !qobject_cast<CenterDialog *>(QApplication::activeModalWidget()),
                                 40000);
        QVERIFY(endedUnderOffer);
        QCOMPARE(w->objectPreview->container().expandedObjects().size(), before + 1);
    }

    void aFailedDownloadShowsTheFailurePage_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("not found") << "404";
        QTest::newRow("wrong fingerprint") << "fingerprint";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("installer cannot be written") << "unwritable";
    }
    // A download that cannot start fails at once: the failure page follows
    // without the user cancelling the download or waiting out its limit.
    void aFailedDownloadShowsTheFailurePage()
    {
        QFETCH(QString, failure);
        // 64 zeros have the length of a real SHA-256 in hex, so the row fails on the comparison
        // and not on the form.
        setUpdateAnswer("2.1.3", failure == "fingerprint" ? QByteArray(64, '0') : installerDigest());
        installerStatus = failure == "404" ? 404 : 200;
        installerSilent = failure == "cancel";
        const bool unwritable = failure == "unwritable";
        server.requests.clear();
        bool started = false;
        // Records a start in place of running anything. The assignment is also the returned value,
        // so the launcher reports success.
        voz::platform::setProgramLauncher([&](const QString &) { return started = true; });
        DetectSWNewVersion *check = newCheck();
        // With a limit of 600 seconds the failure page cannot come from the download running out
        // of time, as the test waits for it no longer than 60.
        if (unwritable)
            check->downloadWaitSeconds = 600;
        bool escapeKeptPage1 = false;
        bool cancelNeeded = false;
        QTimer stillDownloading;
        stillDownloading.setSingleShot(true);
        onUpdatePage(0, [&](CenterDialog *d) {
            // A folder where the installer is to be written.
            if (unwritable)
                QVERIFY(QDir().mkpath(check->installerPath()));
            QTest::mouseClick(d->form()->btn_1_YES, Qt::LeftButton);
        });
        // Escape closes the offer page and the failure page but must not close the download page.
        // Only the cancel row presses the cancel button here.
        onUpdatePage(1, [&](CenterDialog *d) {
            saveScreenshot(d, "update_download");
            QTest::keyClick(d, Qt::Key_Escape);
            escapeKeptPage1 = d->isVisible();
            if (installerSilent)
                QTest::mouseClick(d->form()->btnCancelDownload, Qt::LeftButton);
            // A watch for a download that neither ends nor fails: after 20 seconds it cancels and
            // notes that it had to. The dialog is the context object, so the connection goes when
            // the dialog does.
            connect(&stillDownloading, &QTimer::timeout, d, [&cancelNeeded, d] {
                if (d->isVisible() && d->form()->stackedWidget->currentIndex() == 1) {
                    cancelNeeded = true;
                    QTest::mouseClick(d->form()->btnCancelDownload, Qt::LeftButton);
                }
            });
            stillDownloading.start(20000);
        });
        QVERIFY(check->detectNewVersion(1150, 725, 100, 50));
        CenterDialog *d = check->updateDialog();
        QTRY_COMPARE_WITH_TIMEOUT(d->form()->stackedWidget->currentIndex(), 2, 60000);
        QVERIFY(escapeKeptPage1);
        QVERIFY(!started);
        QVERIFY(!cancelNeeded || installerSilent);
        // The file has to be opened before the request is sent, so a folder in its place means the
        // server is not asked for the installer at all.
        if (unwritable)
            QCOMPARE(requestsTo("/installer.exe"), 0);
        QCOMPARE(d->form()->stackedWidget->currentIndex(), 2);
        QVERIFY(d->isVisible());
        QCOMPARE(d->form()->lbl_3_Fail->text(), QCoreApplication::translate("CenterDialog", "Software Download Fail..."));
        saveScreenshot(d, "update_failed");
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isHidden());
        // These members are shared with the functions after this one, which expect a working
        // download.
        installerStatus = 200;
        installerSilent = false;
        // Removes the launcher whose lambda refers to the local variable started, which ends with
        // this function.
        voz::platform::setProgramLauncher({});
    }

    // Last: leaving with 1000 closes the window and ends every event loop of
    // the test.
    void aVerifiedInstallerIsStartedAndTheProgramLeaves()
    {
        // The whole path of an accepted update: redirected checks, the offer, the download, the
        // comparison with the fingerprint, the start of the installer and the end of the program.
        setUpdateAnswer("2.1.3", installerDigest());
        redirectCheck = true;
        server.requests.clear();
        QString startedPath;
        voz::platform::setProgramLauncher([&](const QString &path) {
            startedPath = path;
            return true;
        });
        onUpdatePage(0, [&](CenterDialog *d) { QTest::mouseClick(d->form()->btn_1_YES, Qt::LeftButton); });
        DetectSWNewVersion *check = newCheck();
        QEventLoop loop;
        // Started by a zero timer so that it runs inside the loop below. The exit that follows the
        // installer's start can then end that loop, and its code is what exec returns.
        QTimer::singleShot(0, [&] { check->detectNewVersion(1150, 725, 100, 50); });
        QCOMPARE(loop.exec(), 1000);
        QCOMPARE(startedPath, check->installerPath());
        QFile file(startedPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the complete file with the bytes served, so a download cut short or written
        // twice would show.
        QCOMPARE(file.readAll(), installer);
        // The bar counts bytes: its maximum is the size of the installer, 300000, and it ends at
        // that value.
        QCOMPARE(check->updateDialog()->form()->pro_2->maximum(), installer.size());
        QCOMPARE(check->updateDialog()->form()->pro_2->value(), installer.size());
        // The redirected first check left check mode, so the second check went out.
        QCOMPARE(requestsTo("/CheckForUpdates"), 4);
        QVERIFY(check->updateDialog()->isHidden());
        // The program left through the window's close.
        QVERIFY(w->closing);
        // The code recorded for the program's exit is a separate value from the 1000 that ended
        // the event loop.
        QCOMPARE(voz::requestedProgramExit(), std::optional<int>(voz::kExitCodeClose));
        // The release follows the close with some delay, so it is waited for and not checked at
        // once.
        QTRY_VERIFY(voz::programCloseReleased());
    }
};

QTEST_MAIN(AccountWindowTest)
#include "test_account_window.moc"
