#pragma once

#include "controller/status/FilamentEntry.h"
#include "controller/status/InkAvailableEntry.h"
#include "controller/status/InkCartridgeEntry.h"
#include "controller/status/InkEstimateEntry.h"
#include "controller/status/InkRemainEntry.h"
#include "controller/status/NozzleInfo.h"
#include "controller/status/PrintQueueJob.h"

#include <QString>
#include <QVector>

// The last known state of the selected printer. A snapshot: each reply line
// overwrites only the members its key carries. "XXX" marks a serial number,
// model or version not reported yet, "0" a number not reported yet.
struct PrintingInfo
{
    int printerBedTemperature = 20;
    int printerLifeTime = 0;
    int extruderLifeTime = 0;
    int lastPrintingTime = 0;
    int printingPercentage = 0;
    int printingElapsed = 0;
    int printingEstimated = 0;
    int PackageSize = 8192;             // the printer's figure times 1024
    int transmitPercentage = 0;
    int TotalLayers = 0;
    int TotalFilaments = 0;
    int CurrentLayer = 0;
    int CurrentGcodeLine = 0;
    bool isAutoLeveling = false;
    bool isSDCardExisting = true;
    bool isSupportsEngraving = false;
    bool isFrontDoorOpening = false;
    bool isTopDoorOpening = false;
    bool isOpenFilament = false;
    bool isBuzzOn = true;
    bool isSupportsPLA = true;
    bool isConnected = false;
    bool isFilamentInserted = true;
    bool isFilamentInserted_fm = true;
    bool isFilament1Inserted = true;
    bool isFilament2Inserted = true;
    bool isWifiPrinterConnected = false;
    bool _is2DModuleConnected = false;
    QString _printStatus;
    QString printerSubStatus;
    int printReceivable = 0;
    int printServerStatus = 0;
    int printServerCount = 1;
    QString errorCode = QStringLiteral("0");
    QString zOffsetValue = QStringLiteral("0");
    QString printerSerialNumber = QStringLiteral("XXX");
    QString printerModelName = QStringLiteral("XXX");
    QString firmwareEngieVersion = QStringLiteral("XXX");
    QString firmwareOSVersion = QStringLiteral("XXX");
    QString firmwareAPPVersion = QStringLiteral("XXX");
    QString PrinterCustomerName = QStringLiteral("XXX");
    QString printerCalibrated = QStringLiteral("0");
    QString PrinterIP;
    QString WirelessAPssid;
    QString MacAddress;
    QString EthernetIP;
    QString EthernetMacAddress;
    QString rssiValue;
    QString KVlue;
    QString ColorInkKValue;
    QString PrintFile;
    int Complete = 0;
    QString LastUsed = QStringLiteral("0");
    QString ImageSize;
    QString ImageStream;
    double RemainStorage = 0;
    double TotalStorage = 0;
    int Chamber1Temperature = 0;
    int Chamber2Temperature = 0;
    int Chamber3Temperature = 0;
    QString Nozzle1Filament = QStringLiteral("0");
    QString Nozzle2Filament = QStringLiteral("0");
    QVector<FilamentEntry> Filaments;
    QVector<NozzleInfo> Nozzles;
    QVector<InkCartridgeEntry> ColorInkSn;
    QVector<InkRemainEntry> ColorInksRemain;
    QVector<InkAvailableEntry> ColorInkAvailable;
    QVector<InkEstimateEntry> inkEstimate;
    QVector<PrintQueueJob> PrintQueue;
    QString ModeName;
    QString wifiBoxFirmwareVersion;
    QString wifiBoxSN;
    QString wifiBoxUptime;
    QString wifiBoxnetmask;
    QString wifiBoxDNS;
    QString wifiBoxiptype;
    QString wifiBoxgateway;
    QString APModeName;
    QString filamentInfoDate;
};
