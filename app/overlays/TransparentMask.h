#pragma once

#include <QDialog>

// A frameless, translucent dialog laid over the main window: darkened in
// mode 1, while a modal step runs, or fully transparent in any other mode,
// as a click shield.
class TransparentMask : public QDialog
{
    Q_OBJECT

public:
    explicit TransparentMask(QWidget *parent = nullptr);

    // Resizes the dialog and the styled inner widget together.
    void resizeMask(int width, int height);
    void setMaskStyle(int mode);
    QWidget *maskWidget() const { return widget; }

private:
    QWidget *widget = nullptr;
};
