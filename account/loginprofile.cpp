/*
 * Builds the account pop-up from fixed positions, without layouts, and switches it between its
 * logged-in and logged-out looks. The constructor creates the widgets through setupUi() and starts
 * in the logged-out look; the setters then change texts, picture and visible button independently
 * of each other, so a caller has to update each of them when the account changes. A language
 * change sets the button texts again and places the logout button anew, since its width depends on
 * the language.
 */
#include "account/loginprofile.h"

#include "account/loginprofileForm.h"
#include "app/CalibriFont.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>

namespace {
const char *const kButtonStyle =
    "QPushButton{\ncolor: #646464;\nborder:1px solid #646464;\n\tbackground-color: rgb(255, 255, 255);\n\n}\n"
    "QPushButton::hover {\ncolor: #ffffff;\nborder:1px solid #449aa6;\nbackground-color:#69cbe3;\n }\n"
    "QPushButton:pressed {\ncolor: #ffffff;\nborder:1px solid #5cbcca;\nbackground-color:#5cbcca;\n }";

} // namespace

void Ui::loginprofile::setupUi(QDialog *dialog)
{
    // A name the dialog already has is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("loginprofile"));
    dialog->resize(231, 110);
    dialog->setModal(false);
    dialog->setWindowOpacity(1);
    dialog->setAutoFillBackground(false);

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(0, 0, 231, 110);
    widget->setStyleSheet(QStringLiteral("vuvor--TitleBar {background-color: rgb(0, 0,0);color: rgb(255,255,255);}"));

    // Created before its siblings, so they are stacked above this background picture.
    lbl_back = new QLabel(widget);
    lbl_back->setObjectName(QStringLiteral("lbl_back"));
    lbl_back->setGeometry(0, 1, 232, 110);
    QPalette light;
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::Base, Qt::white);
    // Comes after the general WindowText colour, because setColor() without a group sets all
    // groups and would overwrite this one.
    light.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    lbl_back->setPalette(light);
    lbl_back->setStyleSheet(QStringLiteral("image:url(:/login/Resource/dialog-menu3x.png);\n\n"));

    lbl_Userpic = new QLabel(widget);
    lbl_Userpic->setObjectName(QStringLiteral("lbl_Userpic"));
    lbl_Userpic->setGeometry(10, 30, 61, 71);
    lbl_Userpic->setPixmap(QPixmap(QStringLiteral(":/login/Resource/icon-account-thumbnail.png")));
    // The picture is stretched to the label's 61 by 71 pixels, so setPicture() need not scale it;
    // its proportions are not kept.
    lbl_Userpic->setScaledContents(true);

    btn_logout = new QPushButton(widget);
    btn_logout->setObjectName(QStringLiteral("btn_logout"));
    // Shares its place with btn_login: both end at x = 220 (129 + 91 and 139 + 81), and
    // setLoggedIn() shows one of them at a time.
    btn_logout->setGeometry(129, 80, 91, 20);
    btn_logout->setFont(calibri(11));
    btn_logout->setCursor(Qt::PointingHandCursor);
    btn_logout->setStyleSheet(QLatin1String(kButtonStyle));

    lbl_nickname = new QLabel(widget);
    lbl_nickname->setObjectName(QStringLiteral("lbl_nickname"));
    lbl_nickname->setGeometry(80, 40, 141, 16);
    lbl_nickname->setFont(calibri(-1, true));
    lbl_nickname->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);\n"));

    lbl_mail = new QLabel(widget);
    lbl_mail->setObjectName(QStringLiteral("lbl_mail"));
    lbl_mail->setGeometry(80, 60, 141, 16);
    lbl_mail->setFont(calibri());
    lbl_mail->setStyleSheet(QStringLiteral("color: rgb(168, 168, 168);\n"));

    btn_login = new QPushButton(widget);
    btn_login->setObjectName(QStringLiteral("btn_login"));
    btn_login->setGeometry(139, 80, 81, 20);
    btn_login->setFont(calibri(11));
    btn_login->setCursor(Qt::PointingHandCursor);
    btn_login->setStyleSheet(QLatin1String(kButtonStyle));

    // Initial texts, set here and not in retranslateUi(), so that a language change does not
    // overwrite the nickname and e-mail shown.
    lbl_nickname->setText(QStringLiteral("Guest"));
    lbl_mail->setText(QStringLiteral("email"));
    retranslateUi(dialog);
    // Connects on_btn_login_clicked() and on_btn_logout_clicked() by the object names given above,
    // so it has to run after the buttons exist, and renaming a button or its slot breaks the
    // connection.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::loginprofile::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QString());
    btn_logout->setText(QCoreApplication::translate("loginprofile", "LOGOUT"));
    btn_login->setText(QCoreApplication::translate("loginprofile", "LOGIN"));
}

loginprofile::loginprofile(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::loginprofile)
{
    // Creates the widgets that the rest of the constructor uses.
    ui->setupUi(this);
    // A popup window closes when the user clicks outside it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    QPalette transparent = ui->widget->palette();
    // The alpha of 0 makes the colour fully transparent, so the green never shows.
    transparent.setColor(QPalette::Window, QColor(0, 255, 0, 0));
    ui->widget->setPalette(transparent);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->lbl_mail->hide();
    ui->btn_logout->hide();
    placeLogoutButton();
}

loginprofile::~loginprofile()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void loginprofile::setEmail(const QString &email)
{
    ui->lbl_mail->setVisible(!email.isEmpty());
    // Shortened with an ellipsis to the label's 141 pixels; the tool tip keeps the full address.
    ui->lbl_mail->setText(QFontMetrics(ui->lbl_mail->font()).elidedText(email, Qt::ElideRight, ui->lbl_mail->width()));
    ui->lbl_mail->setToolTip(email);
}

void loginprofile::setNickname(const QString &nickname)
{
    // Shortened like the e-mail, but an empty nickname leaves the label visible.
    ui->lbl_nickname->setText(
        QFontMetrics(ui->lbl_nickname->font()).elidedText(nickname, Qt::ElideRight, ui->lbl_nickname->width()));
    ui->lbl_nickname->setToolTip(nickname);
}

void loginprofile::setLoggedIn(bool loggedIn)
{
    ui->btn_logout->setVisible(loggedIn);
    ui->btn_login->setVisible(!loggedIn);
}

void loginprofile::setPicture(const QPixmap &picture)
{
    ui->lbl_Userpic->setPixmap(picture);
}

int loginprofile::emailLabelWidth() const
{
    return ui->lbl_mail->width();
}

void loginprofile::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The button is placed again because the language name read there comes from the translation
    // as well.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        placeLogoutButton();
    }
}

void loginprofile::on_btn_login_clicked()
{
    // Both buttons give the same dialog result, so the result does not tell which one was clicked.
    accept();
}

void loginprofile::on_btn_logout_clicked()
{
    accept();
}

void loginprofile::placeLogoutButton()
{
    // The translation itself supplies the language's name. Without one, translate() returns
    // "current_language" and the normal width applies.
    const QString language = QCoreApplication::translate("loginprofile", "current_language");
    // The names must match the translation's text letter for letter. The wider button grows to the
    // left by 50 pixels and keeps its right edge: 79 + 141 = 129 + 91 = 220.
    if (language == QLatin1String("Russian") || language == QLatin1String("Ukranian"))
        ui->btn_logout->setGeometry(79, 80, 141, 20);
    else
        ui->btn_logout->setGeometry(129, 80, 91, 20);
}
