#pragma once

#include <QDialog>

// The feedback dialog.
class FeedBack : public QDialog
{
    Q_OBJECT

public:
    explicit FeedBack(QWidget *parent = nullptr);
};
