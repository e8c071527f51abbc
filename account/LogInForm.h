/*
 * Groups the pointers to the log-in dialog's widgets, which have no value until setupUi has run
 * and do not own what they point to, since the widgets belong to the dialog and are deleted with
 * it.
 */
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class ElidedLabel;

// The widget tree of the log-in dialog.
namespace Ui {

class LogIn
{
public:
    QLabel *testing;
    QLabel *label_3;
    QPushButton *btnLogin;
    QPushButton *btnRegister;
    QPushButton *btn_hideLogIn;
    QCheckBox *checkBox;
    ElidedLabel *label;
    QLabel *label2;
    QLabel *lblLogin;
    QPushButton *btnForgot;
    QLineEdit *textAddress;
    QLineEdit *textPassword;
    QWidget *widgetPasswordMsg;
    ElidedLabel *label_passwordNotif;
    QWidget *widgetEmailMs;
    ElidedLabel *label_emailNotif;
    QLabel *lbl_SoftwareName;
    QLabel *lblLogo;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

} // namespace Ui
