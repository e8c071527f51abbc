#pragma once

#include <QWidget>

// The splash screen shown while the main window is built.
class SplpshScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplpshScreen(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
