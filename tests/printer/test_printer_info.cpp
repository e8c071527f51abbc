// The printer state record read from printer-information and printer-list
// documents, without the library.

#include "printer/PrinterInfo.h"

#include <QSettings>
#include <QtTest>

namespace {

// The smallest document that keeps the record connected. A row applies it as the second document
// to show what a missing key does, because a plain {} would count as a disconnect and change other
// members too.
const char *const kConnected = R"({"isConnected": true})";

// The members the cases below look at, as text.
QString member(const PrinterInfo &p, const QString &name)
{
    // The table is built anew on each call, but only the getter that is asked for runs. The
    // getters hold p by reference, which is enough because none outlives the call. Numbers go
    // through QString::number, so flags read "0" or "1", and a double drops trailing zeros: 12.0
    // becomes "12" and 0.6 stays "0.6".
    const QHash<QString, std::function<QString()>> fields = {
        {"printerStatus", [&] { return p.printerStatus; }},
        {"printerIp", [&] { return p.printerIp; }},
        {"wlanPrinterIp", [&] { return p.wlanPrinterIp; }},
        {"nozzle1Temperature", [&] { return QString::number(p.nozzles[0].temperature); }},
        {"isBuzzOn", [&] { return QString::number(p.isBuzzOn); }},
        {"isConnected", [&] { return QString::number(p.isConnected); }},
        {"filament1Remaining", [&] { return p.filament1Remaining; }},
        {"filament2Remaining", [&] { return p.filament2Remaining; }},
        {"filament1TotalLength", [&] { return QString::number(p.filament1TotalLength); }},
        {"filament1MaterialCode", [&] { return p.filament1MaterialCode; }},
        {"filament2MaterialCode", [&] { return p.filament2MaterialCode; }},
        {"needsNozzleSwap", [&] { return QString::number(p.needsNozzleSwap); }},
        {"zOffsetText", [&] { return p.zOffsetText; }},
        {"printerModelName", [&] { return p.printerModelName; }},
        {"isMwRevisionB", [&] { return QString::number(p.isMwRevisionB); }},
        {"printerSerial", [&] { return p.printerSerial; }},
        {"connectionType", [&] { return QString::number(p.connectionType); }},
        {"totalStorageMB", [&] { return QString::number(p.totalStorageMB); }},
        {"remainStorageMB", [&] { return QString::number(p.remainStorageMB); }},
        {"printQueue", [&] {
             // A job reads id:file:owner, with commas between jobs. A job without owner text
             // therefore ends in a colon, as in "7:a.3w:,0:b.3w:".
             QStringList jobs;
             for (const PrinterInfo::PrintQueueJob &j : p.printQueue)
                 jobs << QString::number(j.jobId) + ':' + j.fileName + ':' + j.extraOwnerText;
             return jobs.join(',');
         }},
        {"kValues", [&] { return p.kValues.join('|'); }},
        {"kValueText", [&] { return p.kValueText; }},
        {"wifiBoxFirmwareVersion", [&] { return p.wifiBoxFirmwareVersion; }},
        {"nozzle2Diameter", [&] { return QString::number(p.nozzles[1].diameter); }},
        {"nozzle1Diameter", [&] { return QString::number(p.nozzles[0].diameter); }},
        {"totalCapacityC", [&] { return QString::number(p.inkCartridges.totalCapacityC); }},
        {"printComplete", [&] { return QString::number(p.printComplete); }},
    };
    // A misspelt name in a row yields this text and fails the comparison. Without the default, an
    // empty std::function would be called, which throws.
    return fields.value(name, [] { return QStringLiteral("<unknown member>"); })();
}

// The body is one or more members without the outer braces. It must not be empty, since the comma
// before it would then make the document invalid JSON; kConnected serves that case.
QByteArray connectedWith(const QByteArray &body)
{
    return "{\"isConnected\": true, " + body + "}";
}

} // namespace

// Qt Test fills a table from each slot ending in _data and runs the slot of the same name once per
// row. Cases that need a record build their own, so parsed state carries over only between the
// documents of one row. The serial kept in QSettings outlives a record, which is why its test
// clears it first.
class PrinterInfoTest : public QObject
{
    Q_OBJECT

private slots:
    // Pins the values a record holds before any document. Keys that a document leaves out can keep
    // these values, so a changed default can show up far from here, for example in what a panel
    // displays for an unread spool.
    void freshRecord()
    {
        const PrinterInfo p;
        QVERIFY(!p.isConnected);
        QVERIFY(p.isSDCardExisting && p.isBuzzOn);
        QVERIFY(p.isFilamentInserted && p.isFilamentInsertedFm && p.isFilament1Inserted && p.isFilament2Inserted);
        QCOMPARE(p.printServerCount, 1);
        QCOMPARE(p.wlanPrinterIp, QStringLiteral("0.0.0.0"));
        for (const QString &xxx : {p.printerSerial, p.printerModelName, p.printerCustomerName})
            QCOMPARE(xxx, QStringLiteral("XXX"));
        QCOMPARE(p.errorCode, QStringLiteral("0"));
        for (const PrinterInfo::NozzleInfo &n : p.nozzles) {
            QCOMPARE(n.temperature, 20);
            // QCOMPARE compares doubles with a relative tolerance, so 0.4 need not be the same bit
            // pattern.
            QCOMPARE(n.diameter, 0.4);
        }
        QCOMPARE(p.filament1Serial, QStringLiteral("--"));
        QCOMPARE(p.filament2Serial, QStringLiteral("--"));
        for (const QString &ink : {p.remainInkC, p.remainInkM, p.remainInkY, p.remainInkK,
                                   p.inkCartridges.serialNumberC, p.inkCartridges.serialNumber})
            QCOMPARE(ink, QStringLiteral("--"));
        for (double capacity : {p.inkCartridges.totalCapacityC, p.inkCartridges.totalCapacityM,
                                p.inkCartridges.totalCapacityY, p.inkCartridges.totalCapacityK,
                                p.inkCartridges.totalCapacity})
            QCOMPARE(capacity, 40.0);
        QVERIFY(p.portName.isEmpty());
        // One entry is checked by its index, so inserting or removing a code before position 32
        // fails here even if the codes themselves are right.
        QCOMPARE(p.modelCodes[32], QStringLiteral("zu1DA3V0"));
    }

    // Documents applied in order to one record, then one member compared.
    void documents_data()
    {
        QTest::addColumn<QList<QByteArray>>("docs");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        // Sets values that a disconnect clears next to values that it keeps, so that the rows
        // below can apply the same pair and look at one member each.
        const QByteArray running = connectedWith(
            R"("printerStatus": "9505", "isBuzzOn": false, "Wlans": [{"PrinterIP": "10.1.1.5"}],
               "Nozzles": [{"Index": 1, "Temperature": 210}])");
        const QByteArray gone = R"({"isConnected": false})";
        auto row = [](const char *name, QList<QByteArray> docs, const char *field, const char *expected) {
            QTest::newRow(name) << docs << QString(field) << QString(expected);
        };
        row("disconnect: status", {running, gone}, "printerStatus", "--");
        row("disconnect: address cleared", {running, gone}, "printerIp", "");
        row("disconnect: wireless address kept", {running, gone}, "wlanPrinterIp", "10.1.1.5");
        row("disconnect: temperature kept", {running, gone}, "nozzle1Temperature", "210");
        row("disconnect: flags kept", {running, gone}, "isBuzzOn", "0");
        row("disconnect: connected cleared", {running, gone}, "isConnected", "0");
        // The first document names nozzle 1 without a diameter, yet 0 is expected at the end and
        // not the 0.4 of a fresh record. The row checks the result of both documents together and
        // does not tell which of them changed it.
        row("disconnect: nozzle 1 diameter", {running, gone}, "nozzle1Diameter", "0");
        row("absent isConnected is a disconnect", {running, "{}"}, "printerStatus", "--");

        // A zero length is shown as plain "0", while other lengths are divided by 1000 and given
        // two decimals: 123456 becomes "123.46", and 5 on spool 2 becomes 0.005 and rounds to
        // "0.01".
        row("remaining 0", {connectedWith(R"("Filaments": [{"Index": 1, "RemainingLength": 0}])")},
            "filament1Remaining", "0");
        row("remaining 123456", {connectedWith(R"("Filaments": [{"Index": 1, "RemainingLength": 123456}])")},
            "filament1Remaining", "123.46");
        // This row and the next send the same spool, with dashes for a serial and nothing
        // remaining. Only the model differs: ts1JPXA000 gets the assumed "200.00", ts1MW0C000
        // shows the reported "0".
        row("untagged spool on a listed model",
            {connectedWith(R"("printerModelName": "ts1JPXA000",
                "Filaments": [{"Index": 1, "SerialNumber": "--------------", "RemainingLength": 0}])")},
            "filament1Remaining", "200.00");
        row("untagged spool elsewhere",
            {connectedWith(R"("printerModelName": "ts1MW0C000",
                "Filaments": [{"Index": 1, "SerialNumber": "--------------", "RemainingLength": 0}])")},
            "filament1Remaining", "0");
        row("spool 2 remaining", {connectedWith(R"("Filaments": [{"Index": 2, "RemainingLength": 5}])")},
            "filament2Remaining", "0.01");
        // The total length is cut to a whole number after dividing by 1000. 1999 gives 1, where
        // rounding would give 2.
        row("total length 1999", {connectedWith(R"("Filaments": [{"Index": 1, "TotalFilamentLength": 1999}])")},
            "filament1TotalLength", "1");

        // The third character of the serial decides the code, and the mapping is not uniform. M,
        // and X on spool 1, give their decimal character codes 77 and 88; A, P, and X on spool 2,
        // give the hexadecimal ones, 41, 50 and 58. The digit 1 gives 177.
        const struct { const char *tag; const char *serial; int spool; const char *code; } serials[] = {
            {"serial M", "RAM0001", 1, "77"}, {"serial 1", "RA10001", 1, "177"}, {"serial A", "RAA0001", 1, "41"},
            {"serial X spool 1", "RAX0001", 1, "88"}, {"serial X spool 2", "RAX0001", 2, "58"},
            {"serial P", "RAP0001", 1, "50"}, {"three characters spool 2", "RAM", 2, "77"},
        };
        // The spool number goes into the document and also picks the member to compare, so a code
        // stored under the other spool fails.
        for (const auto &s : serials)
            row(s.tag,
                {connectedWith(QString(R"("Filaments": [{"Index": %1, "SerialNumber": "%2"}])")
                                   .arg(s.spool).arg(s.serial).toUtf8())},
                s.spool == 1 ? "filament1MaterialCode" : "filament2MaterialCode", s.code);
        // Spool 1 needs more than three characters. The first serial has four and sets 77 from its
        // M; "RAH" has three and leaves that 77 alone. Spool 2 does accept three characters, as
        // the last entry of the table above shows.
        row("three characters spool 1 leave the code",
            {connectedWith(R"("Filaments": [{"Index": 1, "SerialNumber": "RAM0"}])"),
             connectedWith(R"("Filaments": [{"Index": 1, "SerialNumber": "RAH"}])")},
            "filament1MaterialCode", "77");
        row("index 3 ignored", {connectedWith(R"("Filaments": [{"Index": 3, "SerialNumber": "RAM0001"}])")},
            "filament1MaterialCode", "");

        // The serial's lower-case p gives material 70. The calibration document names no spool, so
        // the material has to survive from the document before it for the flag to rise. Afterwards
        // "0" clears the flag, and "66" neither sets nor clears it.
        const QByteArray spool70 = connectedWith(R"("Filaments": [{"Index": 1, "SerialNumber": "RAp0001"}])");
        const QByteArray swap = connectedWith(R"("printerCalibrated": "65")");
        row("calibrated 65, material 70", {spool70, swap}, "needsNozzleSwap", "1");
        row("calibrated 0 clears", {spool70, swap, connectedWith(R"("printerCalibrated": "0")")},
            "needsNozzleSwap", "0");
        row("calibrated 66 keeps", {spool70, swap, connectedWith(R"("printerCalibrated": "66")")},
            "needsNozzleSwap", "1");

        // The offset arrives as text in hundredths and is shown without trailing zeros: "-125"
        // gives "-1.25" and "50" gives "0.5", not "0.50".
        row("z offset -125", {connectedWith(R"("zOffsetValue": "-125")")}, "zOffsetText", "-1.25");
        row("z offset 50", {connectedWith(R"("zOffsetValue": "50")")}, "zOffsetText", "0.5");
        row("z offset 0", {connectedWith(R"("zOffsetValue": "0")")}, "zOffsetText", "0");

        // A ts1MW0B name is stored under the A model name, so only the flag still tells the
        // revision. A ts1MX0B name keeps its B and only has its ending replaced by 000. The flag
        // belongs to the latest model name, so a later ts1MW0C000 clears it.
        row("revision B model", {connectedWith(R"("printerModelName": "ts1MW0B0123")")}, "printerModelName",
            "ts1MW0A000");
        row("revision B flag", {connectedWith(R"("printerModelName": "ts1MW0B0123")")}, "isMwRevisionB", "1");
        row("mini X B model", {connectedWith(R"("printerModelName": "ts1MX0B0xyz")")}, "printerModelName",
            "ts1MX0B000");
        row("revision B cleared by another model",
            {connectedWith(R"("printerModelName": "ts1MW0B0123")"),
             connectedWith(R"("printerModelName": "ts1MW0C000")")},
            "isMwRevisionB", "0");
        row("serial without question marks", {connectedWith(R"("printerSerialNumber": "3DP?01\u4e2d9")")},
            "printerSerial", "3DP019");

        // Absent and -1 differ: a connected document without the key sets the type back to 0,
        // while an explicit -1 leaves the earlier 1.
        row("connection type absent", {connectedWith(R"("connectionType": 1)"), kConnected}, "connectionType",
            "0");
        row("connection type -1 keeps", {connectedWith(R"("connectionType": 1)"),
                                         connectedWith(R"("connectionType": -1)")},
            "connectionType", "1");

        // Storage is counted in whole units of 1048576 bytes, rounded down: one byte less than a
        // unit gives 0. The second value is 3072 units, which is more than a signed 32-bit integer
        // can hold, and it is written as a fraction to check that form too.
        row("storage 1048575", {connectedWith(R"("TotalStorage": 1048575)")}, "totalStorageMB", "0");
        row("storage 3221225472", {connectedWith(R"("RemainStorage": 3221225472.0)")}, "remainStorageMB", "3072");

        // The second job has id 0 and must still be listed. An empty array clears the queue,
        // whereas a document without the key leaves it as it was.
        const QByteArray jobs = connectedWith(R"("PrintQueue": [{"JobId": 7, "FileName": "a.3w"},
                                                               {"JobId": 0, "FileName": "b.3w"}])");
        row("queue in document order", {jobs}, "printQueue", "7:a.3w:,0:b.3w:");
        row("empty queue empties", {jobs, connectedWith(R"("PrintQueue": [])")}, "printQueue", "");
        row("absent queue keeps", {jobs, kConnected}, "printQueue", "7:a.3w:,0:b.3w:");

        // The empty part between the commas is kept, giving three values that join to "1||2". When
        // the key is missing, the list and its source text part ways: the list is emptied and the
        // text stays.
        const QByteArray k = connectedWith(R"("KVlue": "1,,2")");
        row("K values split", {k}, "kValues", "1||2");
        row("K values absent empties the list", {k, kConnected}, "kValues", "");
        row("K values absent keeps the text", {k, kConnected}, "kValueText", "1,,2");

        row("empty Wi-Fi box firmware", {connectedWith(R"("wifiBoxFirmwareVersion": "")")},
            "wifiBoxFirmwareVersion", "--");
        row("nozzle 2 diameter", {connectedWith(R"("Nozzles": [{"Index": 2, "NozzleDiameter": 0.6}])")},
            "nozzle2Diameter", "0.6");
        row("ink capacity as a whole number", {connectedWith(R"("ColorInkSn": [{"TotalInkCapacityC": 12}])")},
            "totalCapacityC", "12");
        row("complete", {connectedWith(R"("Complete": 1)")}, "printComplete", "1");
        // A fraction is not truncated to 20 but read as 0, as QJsonValue::toInt() does with a
        // number that is not whole.
        row("fraction reads as 0", {connectedWith(R"("Nozzles": [{"Index": 1, "Temperature": 20.5}])")},
            "nozzle1Temperature", "0");

        // Input that is not a JSON object leaves the record untouched. Compare the "{}" row
        // further up: an empty object is a valid document and disconnects.
        row("not JSON changes nothing", {running, "{not json"}, "printerStatus", "9505");
        row("array document changes nothing", {running, "[1]"}, "printerStatus", "9505");
        row("empty text changes nothing", {running, ""}, "printerStatus", "9505");
    }

    void documents()
    {
        QFETCH(QList<QByteArray>, docs);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        PrinterInfo p;
        for (const QByteArray &doc : docs)
            p.updateFromJson(doc);
        QCOMPARE(member(p, field), expected);
    }

    void serialKeptForTheSuite()
    {
        // The record writes to the same store through its own QSettings. The group is removed
        // first, since a serial kept from another case or run would make the first check fail.
        // sync() then picks up the new value before it is read.
        QSettings store(QStringLiteral("dezadiderar"), QStringLiteral("vozuveza"));
        store.remove(QStringLiteral("Printer"));
        PrinterInfo p;
        p.updateFromJson(kConnected);
        QVERIFY(!store.contains(QStringLiteral("Printer/PrinterSerial")));
        p.updateFromJson(connectedWith(R"("printerSerialNumber": "3DP01PEU0000001")"));
        store.sync();
        QCOMPARE(store.value(QStringLiteral("Printer/PrinterSerial")).toString(), QStringLiteral("3DP01PEU0000001"));
    }

    void numericErrorFlag_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("old name") << "VozovezA10sa" << true;
        QTest::newRow("F10 code") << "tsF10SA000" << true;
        QTest::newRow("other") << "ts1MW0C000" << false;
    }

    void numericErrorFlag()
    {
        QFETCH(QString, model);
        QFETCH(bool, numeric);
        PrinterInfo p;
        // The name is assigned directly and the flag updated by hand, so the rule is checked apart
        // from document reading, which rewrites some model names.
        p.printerModelName = model;
        p.updateNumericErrorFlag();
        QCOMPARE(p.numericErrorCodes, numeric);
    }

    // Printer-list documents: which printers are offered and under which name.
    void printerList_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QStringList>("names");
        // Four backslashes in the raw string are a JSON escape for two in the parsed path. The
        // vendor id is put in lower case to show that matching it does not depend on case.
        auto usb = [](const char *pid) {
            return QStringLiteral(R"({"connectionType": 0, "portName": "/dev/ttyACM0", "VID_PID": "USB\\\\VID_%1&PID_%2"})")
                .arg(QString::fromLatin1(kPrinterUsbVendorId).toLower(), pid);
        };
        // Each element is pasted in as raw JSON, so a row can also pass something that is not an
        // object, such as 1.
        auto doc = [](const QStringList &printers) { return ("{\"Printers\": [" + printers.join(',') + "]}").toUtf8(); };
        QTest::newRow("Wi-Fi name without the maker's prefix")
            << doc({R"({"connectionType": 1, "ipv4": "10.0.0.2", "PrinterName": "DEZadiderar, 3D Printer Vorevoz Jr. WiFi Pro"})"})
            << QStringList{"Vorevoz Jr. WiFi Pro"};
        // The name is taken from the device path when there is one, even for a Wi-Fi printer: "X"
        // holds no PID, so the fallback "Vorevoz 1.0" replaces "Other".
        QTest::newRow("Wi-Fi with a device path without PID")
            << doc({R"({"connectionType": 1, "ipv4": "10.0.0.2", "VID_PID": "X", "PrinterName": "Other"})"})
            << QStringList{"Vorevoz 1.0"};
        QTest::newRow("withdrawn model left out")
            << doc({R"({"connectionType": 1, "ipv4": "10.0.0.2", "PrinterName": "DEZadiderar Vorevoz AiO"})"})
            << QStringList{};
        QTest::newRow("lower-case 2532") << doc({usb("2532")}) << QStringList{"ZaviDev200 xTCS (Color AiO)"};
        // The list is stricter than the name lookup. modelNameFromDevicePath() has a name for 2510
        // and a fallback for unknown ids, yet neither kind of printer is offered here.
        QTest::newRow("2510 left out") << doc({usb("2510")}) << QStringList{};
        QTest::newRow("unknown USB left out") << doc({usb("2599")}) << QStringList{};
        QTest::newRow("order kept, maker's word removed")
            << doc({R"({"connectionType": 1, "ipv4": "10.0.0.3", "PrinterName": "DEZadiderar Jade, Pro W"})", usb("251c")})
            << QStringList{"Jade, Pro W", "Vorevoz nano w"};
        QTest::newRow("non-object element skipped") << doc({"1"}) << QStringList{};
    }

    void printerList()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QStringList, names);
        PrinterInfo p;
        // A stale entry is put in first. It would appear in front of the expected names if the
        // document added to the list and did not replace it, and it gives the rows that expect no
        // names something to clear.
        p.printerList << PrinterListEntry();
        p.updatePrinterListFromJson(doc);
        QStringList shown;
        for (const PrinterListEntry &e : p.printerList)
            shown << e.PrinterName;
        QCOMPARE(shown, names);
    }

    void printerListFields()
    {
        PrinterInfo p;
        p.updatePrinterListFromJson(R"({"Printers": [{"connectionType": 1, "ipv4": "10.0.0.2", "portName": "9100",
            "PrinterName": "Vorevoz Super", "CusName": "Lab", "SN": "S1", "WiFiBoxFWversion": "1.2",
            "WiFiBoxPrinterName": "Box"}]})");
        QCOMPARE(p.printerList.size(), 1);
        const PrinterListEntry &e = p.printerList.first();
        QCOMPARE(e.connectionType, 1);
        QCOMPARE(QStringList({e.ipv4, e.portName, e.CusName, e.SN, e.WiFiBoxFWversion, e.WiFiBoxPrinterName}),
                 QStringList({"10.0.0.2", "9100", "Lab", "S1", "1.2", "Box"}));

        // A document without "Printers", or one that cannot be parsed, keeps the last list. Only
        // an explicit empty array clears it.
        p.updatePrinterListFromJson(R"({"other": 1})");
        QCOMPARE(p.printerList.size(), 1);
        p.updatePrinterListFromJson("nonsense");
        QCOMPARE(p.printerList.size(), 1);
        p.updatePrinterListFromJson(R"({"Printers": []})");
        QVERIFY(p.printerList.isEmpty());
    }

    void usbModelNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("no PID") << "USB\\\\VID_28e7" << "Vorevoz 1.0";
        QTest::newRow("lower-case letters") << "USB\\\\VID_28e7&PID_251a" << "Vorevoz Jr. 3in1 (Open Filament)";
        QTest::newRow("unknown id") << "USB\\\\VID_28e7&PID_9999" << "Vorevoz 1.0";
        QTest::newRow("2533") << "USB\\\\VID_28E7&PID_2533" << "Vorevoz Color mini";
        QTest::newRow("2510 is known here") << "PID_2510" << "Vorevoz Jr. 1.0";
    }

    void usbModelNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        // The lookup is a free function and needs no record. A path without a PID and one with an
        // unknown PID both end at "Vorevoz 1.0", so that name does not prove that a model was
        // recognised.
        QCOMPARE(modelNameFromDevicePath(path), name);
    }
};

// Only a QCoreApplication is created, so these cases run without a display.
QTEST_GUILESS_MAIN(PrinterInfoTest)
#include "test_printer_info.moc"
