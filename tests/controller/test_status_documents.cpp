/*
 * Checks the JSON that the controller gives to its callers: the printer status, the list of
 * discovered printers and the list of Wi-Fi names. The tests fill plain structs, pass them to a
 * builder and compare the result with key counts or with an expected JSON text through
 * firstMismatch, where an empty string means agreement. The printer list is also fetched through
 * VEKmain, which draws on the shared g_discoveredPrinters. That global is written under
 * g_printerStateLock and emptied again afterwards, so no printers are left behind for a later
 * test.
 */
#include "ParsedStatus.h"

#include "controller/core/LibraryState.h"
#include "controller/core/VEKmain.h"
#include "controller/json/JsonHandOver.h"
#include "controller/json/PrinterListJson.h"
#include "controller/json/WirelessApListJson.h"
#include "controller/network/WirelessNetworkList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QtTest>

class StatusDocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void printerInfoHasEveryKeyWithDefaults();
    void listEntriesCarryEveryKey();
    void customerNameTrimmedOnlyInDocument();
    void handOverIsCompactUtf8();
    void printerList();
    void wirelessNetworkSelection();
};

void StatusDocumentsTest::printerInfoHasEveryKeyWithDefaults()
{
    const QJsonObject document = PrinterInfoJson::build(PrintingInfo {}, 0);
    // The expected text below lists 68 top-level keys. firstMismatch accepts a document with keys
    // that the text lacks, as printerList relies on, so this count is what catches an added key. A
    // new status key means changing both the number and the text.
    QCOMPARE(document.size(), 68);
    // lifeTime, FirmwareVersion and Wlans hold one object of defaults even for an untouched
    // PrintingInfo, while lists such as Filaments start out empty. Key spellings such as KVlue are
    // part of what is compared.
    const QString mismatch = firstMismatch(document, R"({
        "printerBedTemperature":20,"KVlue":"",
        "lifeTime":[{"printerLifeTime":0,"extruderLifeTime":0,"lastPrintingTime":0}],
        "printingPercentage":0,"printingElapsed":0,"printingEstimated":0,"TotalLayers":0,"TotalFilaments":0,
        "CurrentLayer":0,"CurrentGcodeLine":0,"errorCode":"0","printerStatus":"","printerSubStatus":"",
        "printReceivable":0,"printServerStatus":0,"printServerCount":1,"Filaments":[],"Nozzles":[],
        "zOffsetValue":"0","printerSerialNumber":"XXX","PackageSize":8192,"isAutoLeveling":false,
        "printerModelName":"XXX","isSDCardExisting":true,"isSupportsEngraving":false,"isFrontDoorOpening":false,
        "isTopDoorOpening":false,"isOpenFilament":false,"isBuzzOn":true,"isWifiPrinterConnected":false,
        "isFilamentInserted":true,"isFilamentInserted_fm":true,"Nozzle1Filament":"0","Nozzle2Filament":"0",
        "isFilament1Inserted":true,"isFilament2Inserted":true,"is2DModuleConnected":false,
        "FirmwareVersion":[{"firmwareEngieVersion":"XXX","firmwareOSVersion":"XXX","firmwareAPPVersion":"XXX"}],
        "wifiBoxFirmwareVersion":"","wifiBoxUptime":"","isSupportsPLA":true,"PrinterCustomerName":"XXX",
        "printerCalibrated":"0","ColorInksRemain":[],"ColorInkSn":[],"ColorInkKValue":"","transmitPercentage":0,
        "isConnected":false,"connectionType":0,
        "Wlans":[{"PrinterIP":"","WirelessAPssid":"","MacAddress":"","EthernetIP":"","EthernetMacAddress":"",
                  "rssiValue":"","ModeName":"","APModeName":""}],
        "wifiBoxSN":"","wifiBoxDNS":"","wifiBoxgateway":"","wifiBoxiptype":"","wifiBoxnetmask":"",
        "ColorInkAvailable":[],"PrintFile":"","Complete":0,"LastUsed":"0","PrintQueue":[],"ImageSize":"",
        "ImageStream":"","RemainStorage":0,"TotalStorage":0,"Chamber1Temperature":0,"Chamber2Temperature":0,
        "Chamber3Temperature":0,"filamentInfoDate":""})");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void StatusDocumentsTest::listEntriesCarryEveryKey()
{
    PrintingInfo info;
    info.Filaments = {FilamentEntry {}, FilamentEntry {}, FilamentEntry {}};
    info.Nozzles = {NozzleInfo {}};
    info.ColorInksRemain = {InkRemainEntry {}};
    info.ColorInkSn = {InkCartridgeEntry {}};
    info.ColorInkAvailable = {InkAvailableEntry {}};
    info.PrintQueue = {PrintQueueJob {}};
    // Filled so that the check for a missing inkEstimate key means the list is left out of the
    // document even when it has an entry.
    info.inkEstimate = {InkEstimateEntry {}};
    const QJsonObject document = PrinterInfoJson::build(info, 1);
    const QVector<QPair<QString, int>> sizes {{"Filaments", 8},        {"Nozzles", 8},
                                              {"ColorInksRemain", 5},  {"ColorInkSn", 11},
                                              {"ColorInkAvailable", 5}, {"PrintQueue", 11}};
    for (const auto &entry : sizes) {
        const QJsonArray list = document.value(entry.first).toArray();
        // A missing key would read as an empty array and the loop below would then compare
        // nothing, so emptiness has to fail here first.
        QVERIFY2(!list.isEmpty(), qPrintable(entry.first));
        for (const QJsonValue &item : list)
            QCOMPARE(item.toObject().size(), entry.second);
    }
    QCOMPARE(document.value("Filaments").toArray().size(), 3);
    QVERIFY(!document.contains("inkEstimate"));
    QCOMPARE(document.value("connectionType").toInt(), 1);
}

void StatusDocumentsTest::customerNameTrimmedOnlyInDocument()
{
    PrintingInfo info;
    info.PrinterCustomerName = QStringLiteral("  Lab  printer ");
    // Only the outer spaces go: the two spaces inside the name survive, and the struct itself
    // keeps its untrimmed text.
    QCOMPARE(PrinterInfoJson::build(info, 0).value("PrinterCustomerName").toString(),
             QStringLiteral("Lab  printer"));
    QCOMPARE(info.PrinterCustomerName, QStringLiteral("  Lab  printer "));
}

void StatusDocumentsTest::handOverIsCompactUtf8()
{
    PrintingInfo info;
    info.printerModelName = QStringLiteral("Drücker");
    char *first = nullptr;
    char *second = nullptr;
    JsonHandOver::toCaller(PrinterInfoJson::build(info, 0), &first);
    JsonHandOver::toCaller(PrinterInfoJson::build(info, 0), &second);
    // Two calls must give two separate buffers. The caller owns each one and releases it with
    // delete[], as done at the end of this test.
    QVERIFY(first && second && first != second);
    const QByteArray text(first);
    QCOMPARE(text, QByteArray(second));
    QVERIFY(!text.contains('\n'));
    QVERIFY(text.contains("\"printerModelName\":\"Dr\xc3\xbc""cker\""));
    delete[] first;
    delete[] second;
}

void StatusDocumentsTest::printerList()
{
    DiscoveredPrinter usb;
    usb.portName = QStringLiteral("/dev/ttyACM0");
    usb.VID_PID = QStringLiteral("USB\\\\VID_1234&PID_5");
    usb.lastSeen = QDateTime::currentDateTime();
    DiscoveredPrinter net;
    net.connectionType = 1;
    net.ipv4 = QStringLiteral("192.168.7.3");
    net.portName = QStringLiteral("9100");
    net.PrinterName = QStringLiteral("DEZadiderar Nano");
    net.CusName = QStringLiteral("Lab");
    net.SN = QStringLiteral("SN1");
    net.WiFiBoxFWversion = QStringLiteral("1.1");
    net.WiFiBoxPrinterName = QStringLiteral("box");
    const QJsonArray list = PrinterListJson::printers({usb, net}).value("Printers").toArray();
    QCOMPARE(list.size(), 2);
    // The USB entry sets only a few fields, yet all nine keys must be present. The text compared
    // next names just four of them.
    QCOMPARE(list[0].toObject().size(), 9);
    // In this raw string the four backslashes reach the JSON parser, which turns them into two.
    // That equals the two that the ordinary literal for usb.VID_PID produces.
    QString mismatch = firstMismatch(list[0].toObject(),
        R"({"connectionType":0,"ipv4":"","portName":"/dev/ttyACM0","VID_PID":"USB\\\\VID_1234&PID_5"})");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = firstMismatch(list[1].toObject(),
        R"({"connectionType":1,"ipv4":"192.168.7.3","portName":"9100","PrinterName":"DEZadiderar Nano",
            "VID_PID":"","CusName":"Lab","SN":"SN1","WiFiBoxFWversion":"1.1","WiFiBoxPrinterName":"box"})");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(PrinterListJson::printers({}), (QJsonObject {{"Printers", QJsonArray {}}}));

    // The library hands over the list it holds, as compact text.
    {
        // The inner block releases the lock before the library is asked for its list, so the test
        // does not hold it across that call.
        QMutexLocker locker(&reruz::g_printerStateLock);
        reruz::g_discoveredPrinters = {usb, net};
    }
    const QByteArray text = VEKmain::instance().getPrinterListJson();
    QCOMPARE(text, QJsonDocument(PrinterListJson::printers({usb, net})).toJson(QJsonDocument::Compact));
    QVERIFY(!text.contains('\n'));
    {
        QMutexLocker locker(&reruz::g_printerStateLock);
        reruz::g_discoveredPrinters.clear();
    }
}

void StatusDocumentsTest::wirelessNetworkSelection()
{
    using C = WirelessNetworkList::Candidate;
    const QStringList names = WirelessNetworkList::select(
        {C {"new ", "WLAN"}, C {"   ", "WLAN"}, C {"wired", "Ethernet"}, C {"both", "WLAN"}},
        {C {"both", "WLAN"}, C {"known", "WLAN"}});
    // Names keep their spaces ("new "), blank names and the Ethernet entry are dropped, and the
    // first list comes before the second. Duplicates stay, so "both" appears once for each list.
    QCOMPARE(names, (QStringList {"new ", "both", "both", "known"}));
    const QJsonObject document = WirelessApListJson::build({"a"});
    QCOMPARE(document.value("WirelessAPs").toArray().at(0).toObject().value("ssid").toString(), QStringLiteral("a"));
}

// A core application without a GUI is enough here. The .moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(StatusDocumentsTest)
#include "test_status_documents.moc"
