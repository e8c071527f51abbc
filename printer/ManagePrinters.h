#pragma once

#include <QDialog>

// The my-printers dialog.
class ManagePrinters : public QDialog
{
    Q_OBJECT

public:
    explicit ManagePrinters(QWidget *parent = nullptr);
};
