#pragma once

#include <QDialog>

// The About dialog.
class About : public QDialog
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr);
};
