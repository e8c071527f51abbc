#pragma once

#include "records/ModelTables.h"
#include "records/PrinterListEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QJsonObject;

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

// The program's copy of one printer's state. Filled from the library's
// printer-information document and printer-list document; every owner keeps
// its own and refreshes it right before reading. Members a document does not
// mention keep their last values.
// The serial a printer reports for a spool without a readable tag.
inline const QString kTaglessSpoolSerial = QStringLiteral("--------------");

class PrinterInfo
{
public:
    // One nozzle as the printer reports it.
    struct NozzleInfo
    {
        QString serialNumber = QStringLiteral("XXX");
        int temperature = 20;     // degrees Celsius
        int temperature2 = 20;    // second reading, nozzle 1 only
        int lifeTime = 0;
        double diameter = 0.4;    // millimetres
        QString nozzleType;
        bool isLaserHead = false;
    };

    // One job of the printer's print server (not the library's record of
    // the same name).
    struct PrintQueueJob
    {
        int jobId = 0;
        QString fileName;
        int fileSize = 0;
        int priority = 0;
        int jobStatus = 0;
        QString fileTime;
        QString account;          // encoded as the printer holds it
        QString extraOwnerText;   // not carried by the document
        int hasPassword = 0;
        QString printSize;
        QString printTime;
        QString printFilament;
    };

    PrinterInfo();

    // Refills the record from the library's printer-information document.
    void updatePrinterInfo();
    // The same from a document's text; not JSON or not an object changes nothing.
    void updateFromJson(const QByteArray &json);
    // Refills printerList from the library's printer-list document.
    void updatePrinterList();
    void updatePrinterListFromJson(const QByteArray &json);
    // Early F10 models report plain decimal error codes.
    void updateNumericErrorFlag();

    // Firmware, status and counters.
    QString firmwareVersion;
    QString wifiBoxFirmwareVersion;
    QString printerStatus;
    QString printerSubStatus;
    int printReceivable = 0;
    int printServerStatus = 0;
    int printServerCount = 1;
    int lastPrintingTime = 0;
    int extruderLifeTime = 0;
    QString printingEstimated;
    QString printingElapsed;
    QString printingPercentage;
    int totalLayers = 0;
    int totalFilaments = 0;
    int currentLayer = 0;
    int currentGcodeLine = 0;
    QString nozzle1TemperatureText;
    QString nozzle1Temperature2Text;
    QString nozzle2TemperatureText;
    QStringList kValues;
    QString zOffsetText;

    // Wireless address of the first pass; kept when the printer disconnects.
    QString wlanPrinterIp = QStringLiteral("0.0.0.0");
    QString wlanSsid;
    QString wlanMacAddress;
    QString wlanRssi;

    // Error, job and storage.
    bool numericErrorCodes = false;
    QString printingFileName;
    bool printComplete = false;
    QString imageStream;
    int remainStorageMB = 0;
    int totalStorageMB = 0;
    QString bedTemperatureText;
    QString chamber1TemperatureText;
    QString chamber2TemperatureText;
    QString chamber3TemperatureText;
    QString nozzle1Filament = QStringLiteral("0");
    QString nozzle2Filament = QStringLiteral("0");
    NozzleInfo nozzles[2];

    // Filament spools.
    QString filament1Remaining = QStringLiteral("0");   // metres, two decimals
    int filament1TotalLength = 0;                       // whole metres
    QString filament1Serial = QStringLiteral("--");
    QString filament1MaterialCode;
    int filament1Weight = 0;
    QString filament2Remaining = QStringLiteral("0");
    int filament2TotalLength = 0;
    QString filament2Serial = QStringLiteral("--");
    QString filament2MaterialCode;
    int filament2Weight = 0;

    // Colour ink.
    QString remainInkC = QStringLiteral("--");
    QString remainInkM = QStringLiteral("--");
    QString remainInkY = QStringLiteral("--");
    QString remainInkK = QStringLiteral("--");
    InkCartridgeInfo inkCartridges;
    int inkAvailableC = 0;
    int inkAvailableM = 0;
    int inkAvailableY = 0;
    int inkAvailableK = 0;
    int inkAvailable = 0;

    // Flags.
    bool isAutoLeveling = false;
    bool isSDCardExisting = true;
    bool isOpenFilament = false;
    bool isBuzzOn = true;
    bool isConnected = false;          // the gate of every refresh
    bool needsNozzleSwap = false;
    bool isFilamentInserted = true;
    bool isFilamentInsertedFm = true;
    bool isFilament1Inserted = true;
    bool isFilament2Inserted = true;
    bool isWifiPrinterConnected = false;
    bool isMwRevisionB = false;

    // Identity and network.
    QString errorCode = QStringLiteral("0");
    QString printerSerial = QStringLiteral("XXX");
    QString printerModelName = QStringLiteral("XXX");
    QString printerCustomerName = QStringLiteral("XXX");
    QString portName;                  // nothing fills it
    QString printerIp;
    QString wirelessApSsid;
    QString macAddress;
    QString ethernetIp;
    QString ethernetMacAddress;
    QString rssiValue;
    QString kValueText;
    QString modeName;
    QString wifiBoxSn;
    QString wifiBoxUptime;
    QString wifiBoxNetmask;
    QString wifiBoxDns;
    QString wifiBoxIpType;
    QString wifiBoxGateway;
    QString apModeName;

    // Lists, tables and connection.
    QList<PrintQueueJob> printQueue;
    QList<PrinterListEntry> printerList;
    ModelNameTable modelNames;
    ModelCodeTable modelCodes;
    int connectionType = 0;            // 0 USB serial, 1 Wi-Fi

private:
    void resetForDisconnect();
    void readWirelessFirstPass(const QJsonObject &info);
    void readNozzles(const QJsonObject &info);
    void readSpools(const QJsonObject &info);
    void readIdentity(const QJsonObject &info);
    void readProgressAndFlags(const QJsonObject &info);
    void readCalibration(const QJsonObject &info);
    void readWifiBoxAndInk(const QJsonObject &info);
    void readJobsAndStorage(const QJsonObject &info);
};

// The serial number a refresh carried, kept for the other programs of the suite.
void savePrinterSerial(PrinterInfo &info);

// Display name of a USB printer from its device path (USB\\VID_...&PID_...).
QString modelNameFromDevicePath(const QString &devicePath);

// The printers' USB vendor number, upper-case hexadecimal.
extern const char *const kPrinterUsbVendorId;
