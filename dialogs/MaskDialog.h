#pragma once

#include <QDialog>

// A notice shown over a dimmed main window.
class MaskDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MaskDialog(QWidget *parent = nullptr);
};
