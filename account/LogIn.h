/*
 * Gives the main window a dialog that it creates once, connects to and then starts with
 * initialize(). Results are announced rather than returned: on logInSuccess, sendImage(),
 * profilePicDownloaded and userInfoDownloaded the main window reads the address, nickname and
 * picture path back through the getters. The connections have to be made before initialize(), or a
 * signal sent during that call would be missed.
 */
#pragma once

#include "account/DBMan.h"
#include "account/UserInfoStore.h"

#include <QDialog>
#include <QTimer>

class DBMan;
class QCompleter;
class QNetworkAccessManager;
class QNetworkReply;
class QSqlDatabase;
class VURLogin;
namespace Ui { class LogIn; }

// The log-in dialog: e-mail and password go to the account client; a valid
// token records the account, fetches the member data and the picture, hides
// the dialog and announces the log-in. At start the cached account is logged
// in again without showing anything.
class LogIn : public QDialog
{
    Q_OBJECT

public:
    explicit LogIn(QWidget *parent = nullptr);
    ~LogIn() override;

    // The caller passes the address of its own database object, which has to outlive its use here.
    // It may be closed, since a failed open is only logged before this call.
    void initialize(QSqlDatabase *database);

    // The main window's picture and member slots return at once while this is false, so it has to
    // be true before the signals that lead to them are sent.
    bool isLoggedIn() const { return loggedIn; }
    QString userEmail();
    QString userNickname();
    QString profilePicturePath();
    bool hasProfilePicture();
    bool hasUserInfoFile() const;
    // At log-out: the cached account is not logged in again at the next start.
    void forgetCachedAccount();

    Ui::LogIn *form() const { return ui; }
    VURLogin *client() const { return loginClient; }
    int failedPasswords() const { return failedPasswordCount; }
    int memberDataRetries() const { return memberDataRetryCount; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void hasLoggedOut();
    void logInSuccess();
    void hasLogOut();
    void capslockPressed();
    void enterPressed();
    void userInfoReceived();
    void sendImage(QByteArray img);
    // Overloads the signal above, so a connection by member pointer has to pick one with
    // QOverload, as setUpAccount does.
    void sendImage();
    void closeButtonPressed();
    void userInfoDownloaded();
    void profilePicDownloaded();
    void NewTokenReceived(bool, QString);
    void hasInternetConnection(bool);

public slots:
    void on_Show();
    void on_reject();
    void on_userInfoReceived(QByteArray userInfoJson);
    void on_netMan_replyFinished(QNetworkReply *reply);
    // Connected by its name to the child called btnLogin; renaming the slot or the object breaks
    // the link at run time without a compile error.
    void on_btnLogin_clicked();
    void on_btnRegister_clicked();
    void on_btnForgot_clicked();
    void on_vurTokenReceived();
    void on_checkBox_toggled(bool checked);
    void on_errorReceived(QString error, QString code);
    void on_resetInstruction();
    void on_connectionTimeOut();
    void on_btn_hideLogIn_clicked();
    void on_capslockPressed();
    void on_enterPressed();
    void on_completerSelected(QString key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setMessageTexts();
    void initPaths();
    void refreshInstruction();
    void autoLogIn();
    void startLogIn();
    void requestMemberData();
    void requestProfilePicture();
    void clearLoginFolder();
    void buildCompleter(DBMan::AccountList accounts);
    void showInstructionError(const QString &text);

    Ui::LogIn *ui;
    VURLogin *loginClient = nullptr;
    DBMan *dbMan = nullptr;
    QNetworkAccessManager *netManager = nullptr;
    UserInfoStore userInfo;
    QString loginFolder;
    QString userInfoFile;
    bool loggedIn = false;
    int failedPasswordCount = 0;
    int memberDataRetryCount = 0;
    DBMan::AccountList rememberedAccounts;
    QCompleter *emailCompleter = nullptr;
    QTimer resetTimer;
    QTimer connectionTimer;
    QString instructionText;

    QString promptText, capsLockText, unknownEmailText, repeatedPasswordText, noConnectionText, emailMissingText,
        passwordMissingText, bothMissingText, notConfiguredText;
};
