/*
 * Feeds reply lines of the form "key:value" to the parser and checks the status record that
 * results. Most cases are rows of input lines and expected JSON, run through parsedStatus() and
 * compared by firstMismatch(), whose empty result means agreement. The other tests drive
 * ReplyParser directly where several calls share one record and state, or where the connection or
 * a format table changes the outcome. Lines are handled in order, so a row with several lines may
 * depend on an earlier one.
 */
#include "ParsedStatus.h"

#include "OneMaterialFormat.h"

#include <QtTest>

class ReplyParserTest : public QObject
{
    Q_OBJECT

private slots:
    void linesIntoRecord_data();
    void linesIntoRecord();
    void filamentCountsUpdateInPlace();
    void paddedSerialOverNetwork_data();
    void paddedSerialOverNetwork();
    void formatTableNamesSpools();
    void shortAndHostileLinesAreSafe();
};

void ReplyParserTest::linesIntoRecord_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");

    // The raw literals run over several lines; the line breaks and indentation inside them are
    // plain JSON whitespace. An expected text names just the keys its row is about.
    QTest::newRow("bed, progress, status") << QStringList {"b:65", "d:40,1200,1800", "j:9505,0,1,0,1"}
        << R"({"printerBedTemperature":65,"printingPercentage":40,"printingElapsed":1200,
              "printingEstimated":1800,"printerStatus":"9505","printerSubStatus":"0",
              "printReceivable":1,"printServerStatus":0,"printServerCount":1,"TotalLayers":0})";
    // Seven fields add layers, filaments and the G-code line to the three basic values. The next
    // rows show that two or five fields leave the record untouched instead of being applied in
    // part.
    QTest::newRow("progress with layers") << QStringList {"d:50,10,20,300,2,150,4711"}
        << R"({"printingPercentage":50,"TotalLayers":300,"TotalFilaments":2,"CurrentLayer":150,
              "CurrentGcodeLine":4711})";
    QTest::newRow("progress of two fields ignored") << QStringList {"d:40,1200"}
        << R"({"printingPercentage":0,"printingElapsed":0})";
    QTest::newRow("progress of five fields ignored") << QStringList {"d:40,1,2,3,4"}
        << R"({"printingPercentage":0,"TotalLayers":0})";
    // Nothing after "$end" is applied, so the bed keeps its default of 20. A lone "$" does not end
    // the parse, and the line after it still counts.
    QTest::newRow("end mark stops the parse") << QStringList {"$end", "b:70"}
        << R"({"printerBedTemperature":20})";
    QTest::newRow("lone dollar is only short") << QStringList {"$", "b:70"}
        << R"({"printerBedTemperature":70})";
    QTest::newRow("E0 marker keeps parsing") << QStringList {"$E0 fault", "b:71"}
        << R"({"errorCode":"E0","printerBedTemperature":71})";
    // The marker is found inside the value, and the key is still handled: "72E2$" is not a number,
    // so the bed temperature becomes 0, neither 72 nor the default.
    QTest::newRow("E2 marker and key") << QStringList {"b:72E2$"}
        << R"({"errorCode":"E2","printerBedTemperature":0})";
    QTest::newRow("error zero") << QStringList {"e:0"} << R"({"errorCode":"0"})";
    QTest::newRow("error 258") << QStringList {"e:258"} << R"({"errorCode":"0003"})";
    QTest::newRow("error pair") << QStringList {"e:258,264"} << R"({"errorCode":"0003,0030"})";
    // A zero in the list overrides the code found before it, so 264 does not appear as 0030.
    QTest::newRow("error then zero") << QStringList {"e:264,0"} << R"({"errorCode":"0"})";
    // 4354 is 4096 + 258, so without bit 12 it is the 258 of the row above.
    QTest::newRow("error bit 12 ignored") << QStringList {"e:4354"} << R"({"errorCode":"0003"})";
    // The code table answers with an empty text for an unknown number; the record then shows the
    // number itself, so the error is not lost.
    QTest::newRow("error not in table") << QStringList {"e:123456"} << R"({"errorCode":"123456"})";
    QTest::newRow("error second extruder") << QStringList {"e:536871176"} << R"({"errorCode":"0030_2"})";
    // The number after x counts units of 1024: 8 gives 8192 and 16 gives 16384. Auto levelling is
    // on when "a+" is present and off when it is missing.
    QTest::newRow("package and autolevel") << QStringList {"o:x8,1,2,a+"}
        << R"({"PackageSize":8192,"isAutoLeveling":true})";
    QTest::newRow("package without autolevel") << QStringList {"o:x16"}
        << R"({"PackageSize":16384,"isAutoLeveling":false})";
    // The adjacent raw literals join into a single list element, so no comma may come between
    // them. The flags do not share one convention: "2d":"0" yields true while "wc":0 yields false,
    // and "f2":3 shows that a number above 1 also counts as set.
    QTest::newRow("switches") << QStringList {R"(s:{"sd":"no","wc":0,"2d":"0","buzzer":"off","eh":"1",)"
                                              R"("dr":{"front":"on","top":"off"},"fd":0,"fm":1,"f1":0,"f2":3,)"
                                              R"("nf":{"n1":"PLA","n2":"ABS"},"of":"1"})"}
        << R"({"isSDCardExisting":false,"isWifiPrinterConnected":false,"is2DModuleConnected":true,
              "isBuzzOn":false,"isSupportsEngraving":true,"isFrontDoorOpening":true,
              "isTopDoorOpening":false,"isFilamentInserted":false,"isFilamentInserted_fm":true,
              "isFilament1Inserted":false,"isFilament2Inserted":true,"Nozzle1Filament":"PLA",
              "Nozzle2Filament":"ABS","isOpenFilament":true})";
    QTest::newRow("wifi flag as text") << QStringList {R"(s:{"wc":"1"})"} << R"({"isWifiPrinterConnected":true})";
    QTest::newRow("wifi flag as number") << QStringList {R"(s:{"wc":2})"} << R"({"isWifiPrinterConnected":true})";
    // The s line has no "of" key, so the flag follows the region in the serial: EU gives true, JP
    // in the next row false. The i line therefore has to come first.
    QTest::newRow("open filament by region EU") << QStringList {"i:3DP01PEU0012", R"(s:{"sd":"yes"})"}
        << R"({"isOpenFilament":true,"isSDCardExisting":true,"printerSerialNumber":"3DP01PEU0012"})";
    QTest::newRow("closed filament by region") << QStringList {"i:3DP01PJP0012", R"(s:{})"}
        << R"({"isOpenFilament":false})";
    // An array is valid JSON but not the expected object, so the defaults stay.
    QTest::newRow("switches not an object") << QStringList {"s:[1,2]"} << R"({"isSDCardExisting":true})";
    // A single field is the engine version and the other two read XXX. With three fields the
    // engine version comes last, after OS and app.
    QTest::newRow("version one field") << QStringList {"v:1.2.3"}
        << R"({"FirmwareVersion":[{"firmwareEngieVersion":"1.2.3","firmwareOSVersion":"XXX","firmwareAPPVersion":"XXX"}]})";
    QTest::newRow("version three fields") << QStringList {"v:os1,app2,eng3"}
        << R"({"FirmwareVersion":[{"firmwareEngieVersion":"eng3","firmwareOSVersion":"os1","firmwareAPPVersion":"app2"}]})";
    QTest::newRow("chamber one field") << QStringList {"S:45"}
        << R"({"Chamber1Temperature":45,"Chamber2Temperature":0,"Chamber3Temperature":0})";
    QTest::newRow("chamber three fields") << QStringList {"S:45,46,47"}
        << R"({"Chamber1Temperature":45,"Chamber2Temperature":46,"Chamber3Temperature":47})";
    // Chamber values are taken as one field or as three; two are dropped as a whole.
    QTest::newRow("chamber two fields ignored") << QStringList {"S:45,46"} << R"({"Chamber1Temperature":0})";
    // The t line arrives before any nozzle exists, so its values must be kept until the X line
    // builds the list. X holds pairs of type and serial: the first six dashed parts join to
    // "abcdef", and a seventh, here 1500, is the life time, which is 0 when absent.
    QTest::newRow("two nozzles") << QStringList {"t:0,215,60", "X:42,a-b-c-d-e-f-1500,3,g-h-i-j-k-l"}
        << R"({"Nozzles":[
              {"Index":1,"NozzleDiameter":0.4,"SerialNumber":"abcdef","Temperature":215,"Temperature2":60,
               "NozzleLifeTime":1500,"IsLaserHead":false,"NozzleType":"42"},
              {"Index":2,"NozzleDiameter":0.3,"SerialNumber":"ghijkl","Temperature":60,"Temperature2":20,
               "NozzleLifeTime":0,"IsLaserHead":false,"NozzleType":"3"}]})";
    // A type of 0 leaves the nozzles already listed alone. An empty type, as in the next row, does
    // create a nozzle, with type "0" and serial XXX.
    QTest::newRow("nozzle list kept on 0") << QStringList {"X:H,a-b-c-d-e-f", "X:0,x"}
        << R"({"Nozzles":[{"Index":1,"NozzleDiameter":0.4,"SerialNumber":"abcdef","Temperature":0,
              "Temperature2":0,"NozzleLifeTime":0,"IsLaserHead":true,"NozzleType":"H"}]})";
    QTest::newRow("nozzle of empty type") << QStringList {"X:,x"}
        << R"({"Nozzles":[{"Index":1,"NozzleDiameter":0.4,"SerialNumber":"XXX","Temperature":0,
              "Temperature2":0,"NozzleLifeTime":0,"IsLaserHead":false,"NozzleType":"0"}]})";
    QTest::newRow("ink remain of four") << QStringList {"P:4,10,20,30,40"}
        << R"({"ColorInksRemain":[{"InkNumber":4,"RemainInkCapacityK":"10","RemainInkCapacityC":"20",
              "RemainInkCapacityM":"30","RemainInkCapacityY":"40"}]})";
    // With three values there is no black: K is "0" and the values fill C, M and Y. With four, K
    // comes first.
    QTest::newRow("ink remain of three") << QStringList {"P:3,20,30,40"}
        << R"({"ColorInksRemain":[{"InkNumber":3,"RemainInkCapacityK":"0","RemainInkCapacityC":"20",
              "RemainInkCapacityM":"30","RemainInkCapacityY":"40"}]})";
    // The reported "abc" is not used. A count of 1 yields fixed serial texts, one per colour with
    // its letter in front, and sets just the total capacity.
    QTest::newRow("cartridge set as one") << QStringList {"I:1,abc"}
        << R"({"ColorInkSn":[{"InkNumber":1,"Serialnumber":"TEMPSNFORQUARNFW","SerialnumberY":"YTEMPSNFORQUARNFW",
              "SerialnumberM":"MTEMPSNFORQUARNFW","SerialnumberC":"CTEMPSNFORQUARNFW",
              "SerialnumberK":"KTEMPSNFORQUARNFW","TotalInkCapacity":40,"TotalInkCapacityC":0,
              "TotalInkCapacityM":0,"TotalInkCapacityY":0,"TotalInkCapacityK":0}]})";
    // The fields come in the order K, C, M, Y, unlike the expected JSON. The last letter sets the
    // capacity: A gives 20, B 42 and C 40. The third serial, a control character followed by M, is
    // replaced by XXX and gets 40. The escape \x1c ends before M because M is no hex digit; a hex
    // digit there would be absorbed into it.
    QTest::newRow("four cartridges") << QStringList {QStringLiteral("I:4,KKKKKKKKKA,CCCCCCCCCB,\x1cM,YYYYYYYYYC")}
        << R"({"ColorInkSn":[{"InkNumber":4,"Serialnumber":"XXX","SerialnumberY":"YYYYYYYYYC",
              "SerialnumberM":"XXX","SerialnumberC":"CCCCCCCCCB","SerialnumberK":"KKKKKKKKKA",
              "TotalInkCapacity":0,"TotalInkCapacityC":42,"TotalInkCapacityM":40,"TotalInkCapacityY":40,
              "TotalInkCapacityK":20}]})";
    QTest::newRow("ink availability of four") << QStringList {"N:1,2,3,4"}
        << R"({"ColorInkAvailable":[{"InkAvailableK":1,"InkAvailableC":2,"InkAvailableM":3,"InkAvailableY":4,"InkAvailable":0}]})";
    // A single value is copied to the four colours and to the common field; with four values the
    // common field stays 0.
    QTest::newRow("ink availability of one") << QStringList {"N:7"}
        << R"({"ColorInkAvailable":[{"InkAvailableK":7,"InkAvailableC":7,"InkAvailableM":7,"InkAvailableY":7,"InkAvailable":7}]})";
    // The key N has two forms. A JSON object carries network settings and must not add an ink
    // entry.
    QTest::newRow("wifi box network") << QStringList {R"(N:{"submask":"255.255.255.0","DNS":"10.0.0.1","gateway":"10.0.0.254","iptype":"dhcp"})"}
        << R"({"wifiBoxnetmask":"255.255.255.0","wifiBoxDNS":"10.0.0.1","wifiBoxgateway":"10.0.0.254",
              "wifiBoxiptype":"dhcp","ColorInkAvailable":[]})";
    QTest::newRow("wifi box serial") << QStringList {"i:ABC123,8RWB1"} << R"({"printerSerialNumber":"ABC123,8RWB1"})";
    // The first field is the spool count, the rest are remaining lengths. Serials are unknown at
    // this point, so each spool gets XXX and the weight of 3000 that belongs to it.
    QTest::newRow("spools from f") << QStringList {"f:2,100,200"}
        << R"({"Filaments":[
              {"Index":1,"RemainingLength":100,"SerialNumber":"XXX","TotalFilamentLength":0,"FilamentWeight":3000,
               "FilamentPrice":0,"FilamentName":"","FilamentMaterial":""},
              {"Index":2,"RemainingLength":200,"SerialNumber":"XXX","TotalFilamentLength":0,"FilamentWeight":3000,
               "FilamentPrice":0,"FilamentName":"","FilamentMaterial":""}]})";
    // The w line brings the serials, from which total length and weight follow; the remaining
    // lengths from the f line must survive it.
    QTest::newRow("spools f then w keep lengths") << QStringList {"f:2,100,200", "w:2,RAP3x,RAG3y"}
        << R"({"Filaments":[
              {"Index":1,"RemainingLength":100,"SerialNumber":"RAP3x","TotalFilamentLength":100000,"FilamentWeight":600,
               "FilamentPrice":0,"FilamentName":"","FilamentMaterial":""},
              {"Index":2,"RemainingLength":200,"SerialNumber":"RAG3y","TotalFilamentLength":195000,"FilamentWeight":600,
               "FilamentPrice":0,"FilamentName":"","FilamentMaterial":""}]})";
    // The list is bounded by the fields present, not by the announced count: 5 is claimed, one
    // length is given, one spool results.
    QTest::newRow("spool count beyond fields") << QStringList {"f:5,100"}
        << R"({"Filaments":[{"Index":1,"RemainingLength":100,"SerialNumber":"XXX","TotalFilamentLength":0,
              "FilamentWeight":3000,"FilamentPrice":0,"FilamentName":"","FilamentMaterial":""}]})";
    // The second job leaves out most keys. Its empty account and zero password flag show that
    // nothing carries over from the first job.
    QTest::newRow("queue jobs start from defaults")
        << QStringList {R"(F:{"jobId":1,"filename":"a.3w","printsize":"10x10","printtime":"60","ID":"ann","PWflag":1};{"jobId":2,"filename":"b.3w"};)"}
        << R"({"PrintQueue":[
              {"JobId":1,"FileName":"a.3w","FileSize":0,"Priority":0,"JobStatus":0,"FileTime":"","Account":"ann",
               "HasPassword":1,"PrintSize":"10x10","PrintTime":"60","PrintFilament":""},
              {"JobId":2,"FileName":"b.3w","FileSize":0,"Priority":0,"JobStatus":0,"FileTime":"","Account":"",
               "HasPassword":0,"PrintSize":"","PrintTime":"","PrintFilament":""}]})";
    // A job counts only once its closing ";" has been seen, so a cut-off entry is dropped.
    QTest::newRow("queue job without closing mark") << QStringList {R"(F:{"jobId":1})"} << R"({"PrintQueue":[]})";
    QTest::newRow("bare queue line empties the jobs")
        << QStringList {R"(F:{"jobId":1};)", "F:"} << R"({"PrintQueue":[]})";
    QTest::newRow("filament date") << QStringList {"getversion:2024-05-01"} << R"({"filamentInfoDate":"2024-05-01"})";
    // Keys are matched whole and by case: "bb" is not taken for "b", nor "W" for "w".
    QTest::newRow("unknown keys change nothing") << QStringList {"W:99", "q:1", "bb:1"}
        << R"({"printerBedTemperature":20,"errorCode":"0"})";
    QTest::newRow("life times") << QStringList {"L:x,100,200,300"}
        << R"({"lifeTime":[{"printerLifeTime":100,"extruderLifeTime":200,"lastPrintingTime":300}]})";
    // The model name ends at the second colon, brackets are removed, the customer name is trimmed,
    // and g keeps its first field. k and K are different keys, as are c and K.
    QTest::newRow("plain and bracketed texts")
        << QStringList {"p:abc:def", "c:[k1]", "K:[k2]", "n:  Lab 1 ", "k:1", "z:0.15", "V:1.0.9", "D:3600", "g:ff00,1"}
        << R"({"printerModelName":"abc","KVlue":"k1","ColorInkKValue":"k2","PrinterCustomerName":"Lab 1",
              "printerCalibrated":"1","zOffsetValue":"0.15","wifiBoxFirmwareVersion":"1.0.9",
              "wifiBoxUptime":"3600","ImageStream":"ff00"})";
    // The stray "$" inside the first object would make it invalid JSON, yet 8 must still be read.
    QTest::newRow("storage and files")
        << QStringList {R"(h:{"remain":1.5,"total":8$})", R"(Z:{"PrintFile":"cube.3w","Complete":1})", R"(G:{"LastUsed":"2024"})"}
        << R"({"RemainStorage":1.5,"TotalStorage":8,"PrintFile":"cube.3w","Complete":1,"LastUsed":"2024"})";
    // The colons inside the MAC address belong to the value and must not cut it short, as a second
    // colon does for the model name.
    QTest::newRow("network with mode first")
        << QStringList {R"(4:{"mode":"STA","wlan":{"ip":"192.168.1.5","ssid":"home","MAC":"aa:bb"}})"}
        << R"({"Wlans":[{"PrinterIP":"192.168.1.5","WirelessAPssid":"home","MacAddress":"aa:bb","EthernetIP":"",
              "EthernetMacAddress":"","rssiValue":"0","ModeName":"STA","APModeName":""}]})";
    QTest::newRow("network with wired port")
        << QStringList {R"(4:{"wlan":{"ip":"10.0.0.9","rssiValue":"-40","APMode_ssid":"box"},"eth":{"ip":"10.0.1.9","MAC":"cc"}})"}
        << R"({"Wlans":[{"PrinterIP":"10.0.0.9","WirelessAPssid":"","MacAddress":"","EthernetIP":"10.0.1.9",
              "EthernetMacAddress":"cc","rssiValue":"-40","ModeName":"","APModeName":"box"}]})";
    // The text is not valid JSON, since an x stands where the outer brace should close, but the
    // inner wireless object is complete and its address must still be found.
    QTest::newRow("network of a leading wireless key")
        << QStringList {R"(4:{"wlan":{"ip":"10.0.0.7"}x)"}
        << R"({"Wlans":[{"PrinterIP":"10.0.0.7","WirelessAPssid":"","MacAddress":"","EthernetIP":"",
              "EthernetMacAddress":"","rssiValue":"0","ModeName":"","APModeName":""}]})";
}

void ReplyParserTest::linesIntoRecord()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    const QString mismatch = firstMismatch(parsedStatus(lines), expected);
    // The mismatch text doubles as the failure message, so a failing row tells what differed.
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Uses one parser for several calls, because the outcome depends on the list left by the call
// before. A new count rebuilds the spools, while the same count updates them in place. The record
// and state are declared before the parser and are read between calls, so they must outlive it.
void ReplyParserTest::filamentCountsUpdateInPlace()
{
    PrintingInfo info;
    ReplyParserState state;
    ReplyParser parser(info, state, {});
    parser.parse({"w:1,RAP3x"});
    // The count goes from 1 to 2, so the serial RAP3x of the first call is discarded and not kept
    // for spool 1.
    parser.parse({"f:2,100,200"});   // count changed: fresh list
    QCOMPARE(info.Filaments.size(), 2);
    QCOMPARE(info.Filaments[0].SerialNumber, QStringLiteral("XXX"));
    parser.parse({"w:2,RAP3x,RAAAy"});
    QCOMPARE(info.Filaments[1].RemainingLength, 200);
    QCOMPARE(info.Filaments[1].TotalFilamentLength, 404000);
    // The state keeps the w line itself, unchanged.
    QCOMPARE(state.filamentReplyLine, QStringLiteral("w:2,RAP3x,RAAAy"));
    parser.parse({"f:2,90,180"});   // same count: serials and lengths stay
    QCOMPARE(info.Filaments[0].SerialNumber, QStringLiteral("RAP3x"));
    QCOMPARE(info.Filaments[0].RemainingLength, 90);
    QCOMPARE(info.Filaments[0].TotalFilamentLength, 100000);
}

void ReplyParserTest::paddedSerialOverNetwork_data()
{
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("expected");
    // The serial is 18 characters plus two blanks, and the blanks are stripped. The next row has
    // 17 characters and no padding: over the network it is rejected and OLD stays, otherwise it is
    // accepted.
    QTest::newRow("padded over network") << true << "ABCDEFGHIJKLMNOPQR  " << "ABCDEFGHIJKLMNOPQR";
    QTest::newRow("short over network keeps old") << true << "ABCDEFGHIJKLMNOPQ" << "OLD";
    QTest::newRow("over serial taken whole") << false << "ABCDEFGHIJKLMNOPQ" << "ABCDEFGHIJKLMNOPQ";
}

void ReplyParserTest::paddedSerialOverNetwork()
{
    QFETCH(bool, network);
    QFETCH(QString, serial);
    QFETCH(QString, expected);
    PrintingInfo info;
    info.printerSerialNumber = QStringLiteral("OLD");
    ReplyParserState state;
    ReplyParser::Context context;
    context.networkConnection = network;
    // The p line goes first so that the model name is set when the serial is read. The ",x" must
    // not end up in the serial, whereas the "wifi box serial" row above keeps its comma.
    ReplyParser(info, state, context).parse({"p:ts1MW0C0", "i:" + serial + ",x"});
    QCOMPARE(info.printerSerialNumber, expected);
}

void ReplyParserTest::formatTableNamesSpools()
{
    // The serial RAQ3z matches the second code, Q, and the size "3". The fractions are cut off,
    // 250000.7 to 250000 and 1000.2 to 1000, but the price keeps its half. The weight shows that
    // the table takes precedence, as the built-in value for size 3 is 600. The material is Q, 81 +
    // 128 = 209, not the first code P.
    const PrinterFormatTable table =
        oneMaterialFormat("PLA", "P-Q", FormatSpoolSize {250000.7, 1000.2, QStringLiteral("3"), 29.5});

    const QString mismatch = firstMismatch(parsedStatus({"w:1,RAQ3z"}, false, &table),
        R"({"Filaments":[{"Index":1,"RemainingLength":0,"SerialNumber":"RAQ3z","TotalFilamentLength":250000,
            "FilamentWeight":1000,"FilamentPrice":29.5,"FilamentName":"PLA","FilamentMaterial":"209"}]})");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Sends lines that are cut short, negative or oversized through one parse; reaching the checks at
// all is the main result.
void ReplyParserTest::shortAndHostileLinesAreSafe()
{
    const QStringList lines {"", "b", "b:", "d:", "j:", "X:1", "I:4", "P:4", "f:-3", "w:99999999",
                             "4:", "4:{\"mode\"", "N:{\"submask\"", "o:", "L:", "e:,,", "F:;;;",
                             "c:", "i:", "h:$$", "t:1,2,3,4,5", "X:1,2,3"};
    const QJsonObject status = parsedStatus(lines);
    QCOMPARE(status.value("PackageSize").toInt(), 8192);   // "o:" alone is too short to count
    // Neither the negative count nor 99999999 without any serials may create spools.
    QCOMPARE(status.value("Filaments").toArray().size(), 0);
}

// The test needs no window system, so the guiless main suffices. The class is declared in a source
// file, which is why the generated moc file has to be included after it.
QTEST_GUILESS_MAIN(ReplyParserTest)
#include "test_reply_parser.moc"
