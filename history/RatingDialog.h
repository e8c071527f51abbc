#pragma once

#include <QDialog>

// The dialog that rates a finished print.
class RatingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RatingDialog(QWidget *parent = nullptr);
};
