#pragma once

#include <QDialog>

// The slicing-profile prompt dialog.
class ProfilesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProfilesDialog(QWidget *parent = nullptr);
};
