/*
 * Builds a small fixed-layout sign-in dialog in code and hands back what was typed. The verify
 * button copies both fields into members and accepts; the cross closes the dialog without copying.
 * The caller reads account() and password() after acceptance and then calls forgetPassword().
 */
#include "printer/VerifyDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VerifyDialog::VerifyDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VerifyDialog"));
    resize(301, 181);
    setWindowTitle(QString());
    widget_Verification = new QWidget(this);
    widget_Verification->setObjectName(QStringLiteral("widget_Verification"));
    widget_Verification->setGeometry(0, 0, 301, 181);
    // The id selector keeps the border and background off the child widgets.
    widget_Verification->setStyleSheet(QStringLiteral("#widget_Verification{background-color:white;border:1px solid #646464;}"));
    lbl_Verification = new QLabel(widget_Verification);
    lbl_Verification->setObjectName(QStringLiteral("lbl_Verification"));
    lbl_Verification->setGeometry(0, 0, 301, 36);
    lbl_Verification->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    lbl_Verification->setStyleSheet(QStringLiteral("color:white;background-color:#646464;padding-left:10px;"));
    btn_CancelVerify = new QPushButton(QStringLiteral("\u2715"), widget_Verification);
    btn_CancelVerify->setObjectName(QStringLiteral("btn_CancelVerify"));
    btn_CancelVerify->setGeometry(265, 3, 30, 30);
    btn_CancelVerify->setStyleSheet(QStringLiteral("color:white;background:transparent;border:0px;"));
    txt_account = new QLineEdit(widget_Verification);
    txt_account->setObjectName(QStringLiteral("txt_account"));
    txt_account->setGeometry(20, 50, 261, 31);
    txt_passWord = new QLineEdit(widget_Verification);
    txt_passWord->setObjectName(QStringLiteral("txt_passWord"));
    txt_passWord->setGeometry(20, 90, 261, 31);
    txt_passWord->setEchoMode(QLineEdit::Password);
    btn_verify = new QPushButton(widget_Verification);
    btn_verify->setObjectName(QStringLiteral("btn_verify"));
    btn_verify->setGeometry(190, 135, 91, 31);
    btn_verify->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    btn_verify->setStyleSheet(QStringLiteral("QPushButton{color:white;background-color:#646464;border:1px solid #646464;}"
                                             "QPushButton:hover{background-color:#69cbe3;border:1px solid #449aa6;}"));
    lbl_Verification->setText(tr("Verification"));
    txt_account->setPlaceholderText(tr("Email Address"));
    txt_passWord->setPlaceholderText(tr("Password"));
    btn_verify->setText(tr("Verify"));
    // Closing a QDialog this way rejects it, so the caller can tell it from a verify.
    connect(btn_CancelVerify, &QPushButton::clicked, this, &QDialog::close);
    // Connects on_btn_verify_clicked by its name: the button must be a child named btn_verify by
    // now, and renaming either one breaks the click without a compile error.
    QMetaObject::connectSlotsByName(this);
}

// The texts are taken as typed, with no check, so either may be empty.
void VerifyDialog::on_btn_verify_clicked()
{
    m_account = txt_account->text();
    m_password = txt_passWord->text();
    // Accepted once the typed values are kept: whoever learns of the
    // answer when the dialog closes reads them.
    accept();
}

void VerifyDialog::forgetPassword()
{
    // The password is held twice, in the member and in the field, and both are cleared; the
    // account stays for another try.
    m_password.clear();
    txt_passWord->clear();
}
