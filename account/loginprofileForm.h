#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The widget tree of the account panel.
namespace Ui {

class loginprofile
{
public:
    QWidget *widget;
    QLabel *lbl_back;
    QLabel *lbl_Userpic;
    QPushButton *btn_logout;
    QLabel *lbl_nickname;
    QLabel *lbl_mail;
    QPushButton *btn_login;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

} // namespace Ui
