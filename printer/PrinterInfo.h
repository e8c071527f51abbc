#pragma once

#include <QObject>

// The program's copy of one printer's state, filled from the library's
// printer-information JSON.
class PrinterInfo : public QObject
{
    Q_OBJECT

public:
    explicit PrinterInfo(QObject *parent = nullptr);
};
