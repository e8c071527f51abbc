#pragma once

#include <QDialog>

// The privacy and feedback consent dialog.
class Privacy : public QDialog
{
    Q_OBJECT

public:
    explicit Privacy(QWidget *parent = nullptr);
};
