#pragma once

#include <QDialog>
#include <QPixmap>

namespace Ui { class loginprofile; }

// The account pop-up of the main window: picture, nickname, e-mail and one
// button, LOGIN or LOGOUT. Either button closes it accepted.
class loginprofile : public QDialog
{
    Q_OBJECT

public:
    explicit loginprofile(QWidget *parent = nullptr);
    ~loginprofile() override;

    void setEmail(const QString &email);
    void setNickname(const QString &nickname);
    void setLoggedIn(bool loggedIn);
    void setPicture(const QPixmap &picture);
    int emailLabelWidth() const;

    Ui::loginprofile *form() const { return ui; }

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btn_login_clicked();
    void on_btn_logout_clicked();

private:
    void placeLogoutButton();

    Ui::loginprofile *ui;
};
