#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a queue job owner's e-mail address and password.
class VerifyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VerifyDialog(QWidget *parent = nullptr);

    QString account() const { return m_account; }
    QString password() const { return m_password; }
    // Drops the typed password from the dialog once it has been used.
    void forgetPassword();

    QWidget *widget_Verification = nullptr;
    QLabel *lbl_Verification = nullptr;
    QPushButton *btn_CancelVerify = nullptr, *btn_verify = nullptr;
    QLineEdit *txt_account = nullptr, *txt_passWord = nullptr;

private slots:
    void on_btn_verify_clicked();

private:
    QString m_account;
    QString m_password;
};
