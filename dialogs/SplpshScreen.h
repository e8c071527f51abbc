#pragma once

#include <QDialog>

class QMovie;

namespace Ui {
class SplpshScreen;
}

// The splash shown while the main window builds itself: a background picture
// and a loading strip that plays over and over until the splash is deleted.
class SplpshScreen : public QDialog
{
    Q_OBJECT

public:
    explicit SplpshScreen(QWidget *parent = nullptr);
    ~SplpshScreen() override;

    QMovie *loadingMovie() const { return movie; }

private:
    Ui::SplpshScreen *ui;
    QMovie *movie = nullptr;
};
