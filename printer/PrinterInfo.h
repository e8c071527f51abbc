#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Serial numbers and capacities of a printer's colour-ink cartridges.
struct InkCartridgeInfo
{
    QString serialNumberC = QStringLiteral("--");
    QString serialNumberM = QStringLiteral("--");
    QString serialNumberY = QStringLiteral("--");
    QString serialNumberK = QStringLiteral("--");
    QString serialNumber = QStringLiteral("--");
    double totalCapacityC = 40.0;
    double totalCapacityM = 40.0;
    double totalCapacityY = 40.0;
    double totalCapacityK = 40.0;
    double totalCapacity = 40.0;
};

// The program's copy of one printer's state, filled from the library's
// printer-information JSON.
class PrinterInfo : public QObject
{
    Q_OBJECT

public:
    explicit PrinterInfo(QObject *parent = nullptr);

    bool isConnected = false;         // the library reports the printer as connected
    InkCartridgeInfo inkCartridges;
    // Refills the copy from the library's printer state.
    void updatePrinterInfo();
    // The same from a printer-information JSON document.
    void updateFromJson(const QByteArray &json);

    // Nozzle 1 and nozzle 2 as the printer reports them.
    struct NozzleInfo
    {
        double diameter = 0.4;    // millimetres
    };
    NozzleInfo nozzles[2];
    QString filament1Serial;
    QString filament1MaterialCode;    // from the third character of the spool serial
    // Spool 2, the nozzle-1 type code and which spool feeds each nozzle, for
    // choosing the profiles of the loaded materials.
    QString filament2Serial;
    QString filament2MaterialCode;
    QString nozzle1TypeCode;
    QString nozzle1Filament;
    QString nozzle2Filament;

private:
    void readNozzlesAndSpools(const QJsonObject &info);

public:
    QString printerModelName = QStringLiteral("XXX"); // the printer's model code; "--" when disconnected
    bool Complete = false;    // the printer reports its last print complete
    QString PrintFile;        // the file of that print
};
