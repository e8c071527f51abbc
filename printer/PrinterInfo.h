#pragma once

#include <QObject>
#include <QString>

// The program's copy of one printer's state, filled from the library's
// printer-information JSON.
class PrinterInfo : public QObject
{
    Q_OBJECT

public:
    explicit PrinterInfo(QObject *parent = nullptr);

    // Refills the copy from the library's printer state.
    void updatePrinterInfo();
    // The same from a printer-information JSON document.
    void updateFromJson(const QByteArray &json);

    bool isConnected = false;
    bool Complete = false;    // the printer reports its last print complete
    QString PrintFile;        // the file of that print
};
