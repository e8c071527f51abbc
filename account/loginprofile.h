#pragma once

#include <QWidget>

// The account panel of a logged-in user.
class loginprofile : public QWidget
{
    Q_OBJECT

public:
    explicit loginprofile(QWidget *parent = nullptr);
    void setNickname(const QString &name);
};
