/*
 * Exercises the simulator from the client's side, over loopback TCP and UDP, over a
 * pseudo-terminal or by calling reply() directly, and feeds many of the answers to the library's
 * own parsers. Servers and clients live in one process, so the helpers wait in ways that keep the
 * event loop running and gather bytes in Received. Endpoints listen on port 0 and are then asked
 * for the port they got. The order of requests matters: status queries move a script on, and
 * connections use up queued faults in turn.
 */
#include "../controller/ParsedStatus.h"

#include "DiscoveryReply.h"
#include "FaultPlan.h"
#include "PtyPrinterEndpoint.h"
#include "SimulatedPrinter.h"
#include "StatusScript.h"
#include "TcpPrinterEndpoint.h"
#include "UdpDiscoveryEndpoint.h"
#include "UploadReceiver.h"
#include "app/core/PrinterCatalogue.h"
#include "controller/transport/DiscoveryReplyReader.h"
#include "controller/transport/DiscoveryTagTable.h"

#include <QtEndian>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QNetworkDatagram>
#include <QSerialPort>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

namespace {

const QHostAddress kLoopback(QHostAddress::LocalHost);

// Collects what a device receives while the event loop runs.
struct Received
{
    QByteArray bytes;
    int reads = 0;
    // The lambda keeps the address of this object, so a Received must not be copied or moved once
    // built and has to exist while the device still delivers data.
    explicit Received(QIODevice &device)
    {
        QObject::connect(&device, &QIODevice::readyRead, &device, [this, &device] {
            bytes += device.readAll();
            ++reads;
        });
    }
    bool waitForStatusEnd(int ms = 3000)
    {
        // A status reply closes with a "$" line; trimming removes the newline after it. On a
        // timeout the result is false and the bytes received so far remain readable.
        return QTest::qWaitFor([this] { return bytes.trimmed().endsWith('$'); }, ms);
    }
};

QStringList replyLines(const QByteArray &reply)
{
    QStringList lines;
    // The newline at the end of a reply leaves an empty last piece after the split, which is
    // dropped: "F:{}\n$\n" gives the two lines "F:{}" and "$".
    for (const QString &line : QString::fromUtf8(reply).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line;
    return lines;
}

// Makes one exchange on a connection of its own, so each call also takes one queued fault. A reply
// without a closing "$" runs through the whole waitMs before its bytes are returned, which is why
// callers expecting one pass a short wait.
QByteArray tcpExchange(quint16 port, const QByteArray &command, int waitMs = 3000)
{
    QTcpSocket socket;
    Received received(socket);
    socket.connectToHost(kLoopback, port);
    // The wait runs the event loop, which the endpoint in this same process needs too. The text
    // returned on failure matches no expected reply and shows up readably in a failed comparison.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000))
        return "<no connection>";
    socket.write(command);
    received.waitForStatusEnd(waitMs);
    return received.bytes;
}

// Builds a frame as UploadReceiver expects it: index and length, the data, then the checksum, 12
// bytes more than the data. With corrupt set, the lowest checksum bit is flipped, so the checksum
// is certain to be wrong while index and length stay right.
QByteArray frame(quint32 index, const QByteArray &data, bool corrupt = false)
{
    QByteArray bytes(8, '\0');
    qToBigEndian<quint32>(index, bytes.data());
    qToBigEndian<quint32>(quint32(data.size()), bytes.data() + 4);
    bytes += data;
    QByteArray checksum(4, '\0');
    qToBigEndian<quint32>(UploadReceiver::crc32(data) ^ (corrupt ? 1u : 0u), checksum.data());
    return bytes + checksum;
}

QByteArray payload(int size)
{
    QByteArray data(size, '\0');
    // Gives 3, 10, 17 and so on; as 7 and 256 share no factor, the pattern repeats only after 256
    // bytes, so a lost or shifted byte shows up when the data is compared.
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 7 + 3);
    return data;
}

// Opens a connection and announces a 9000-byte upload; true once the printer accepted it.
bool announceUpload(QTcpSocket &socket, Received &received, quint16 port)
{
    socket.connectToHost(kLoopback, port);
    // This wait does not run the event loop, yet it succeeds: the system completes the connection
    // to a listening socket before the server code accepts it.
    if (!socket.waitForConnected(3000))
        return false;
    socket.write("DAZe3/upload=part.gcode,9000");
    // Compares all bytes received, so the Received passed in must be new and must not hold
    // anything from an earlier exchange.
    return QTest::qWaitFor([&] { return received.bytes == "ok\n"; }, 3000);
}

} // namespace

// Qt Test runs each private slot as a test of its own, in the order declared. The class has no
// data members, so every test builds its own printers and endpoints.
class PrinterSimulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void scriptedStatusParsesFieldByField();
    void nozzleDiametersAndSpoolMaterials();
    void inkCartridgesAndNozzleData();
    void uploadStartsAPrintOfThatFile();
    void actionsAndSettingsAreAcknowledged();
    void faultsBendOneConnectionEach();
    void discoveryProbeAnswered();
    void defaultPrinterIsOneTheProgramLists();
    void serialSideOverPseudoTerminal();
    void uploadFramesCheckedAndStored();
    void uploadOverTcpAndDropMidway();
    void badScriptsAndFaultsRejected();
    void refusesOutsideAddresses();
};

void PrinterSimulatorTest::scriptedStatusParsesFieldByField()
{
    StatusScript script;
    QString error;
    // The polls fix how many queries each phase lasts: the first query sees heating, the next
    // three printing and the fifth finished. An extra status query in between would shift all that
    // follow.
    QVERIFY2(StatusScript::fromJson(R"({"steps":[
        {"phase":"heating","polls":1,"bed":50},
        {"phase":"printing","polls":3,"totalLayers":100,"estimated":1000},
        {"phase":"finished"}]})", &script, &error), qPrintable(error));
    PrinterIdentity identity;
    identity.serialNumber = QStringLiteral("3DP01PEU0000042");
    SimulatedPrinter printer(identity, script);
    TcpPrinterEndpoint endpoint(printer);
    QVERIFY(endpoint.listen(kLoopback, 0));

    const QStringList heating = replyLines(tcpExchange(endpoint.port(), "DAZe3/query=a"));
    QString mismatch = firstMismatch(parsedStatus(heating, true), R"({
        "printerStatus":"9501","printerBedTemperature":50,"printerSerialNumber":"3DP01PEU0000042",
        "printerModelName":"ts1MW0C0","PrinterCustomerName":"Sim printer","errorCode":"0",
        "isSDCardExisting":true,"isWifiPrinterConnected":true,"PackageSize":8192,"isAutoLeveling":true,
        "FirmwareVersion":[{"firmwareEngieVersion":"3.0.0","firmwareOSVersion":"1.0.0","firmwareAPPVersion":"2.0.0"}],
        "Nozzles":[{"Index":1,"NozzleDiameter":0.4,"SerialNumber":"N1A2B3C4D5E6","Temperature":150,
                    "Temperature2":0,"NozzleLifeTime":1500,"IsLaserHead":false,"NozzleType":"42"}],
        "Filaments":[{"Index":1,"RemainingLength":150000,"SerialNumber":"RAP3SIM001","TotalFilamentLength":100000,
                      "FilamentWeight":600,"FilamentPrice":0,"FilamentName":"","FilamentMaterial":""}]})");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Three printing polls spread the progress evenly from start to end. With 100 layers the layer
    // equals the percentage, and with an estimate of 1000 the elapsed time is ten times it: the
    // second poll gives 50, layer 50 and 500.
    const int expectedPercent[] = {0, 50, 100};
    for (int percent : expectedPercent) {
        const QStringList printing = replyLines(tcpExchange(endpoint.port(), "DAZe3/query=a"));
        const QJsonObject status = parsedStatus(printing);
        QCOMPARE(status.value("printerStatus").toString(), QStringLiteral("9505"));
        QCOMPARE(status.value("printingPercentage").toInt(), percent);
        QCOMPARE(status.value("CurrentLayer").toInt(), percent);
        QCOMPARE(status.value("TotalLayers").toInt(), 100);
        QCOMPARE(status.value("printingElapsed").toInt(), percent * 10);
    }
    const QJsonObject finished = parsedStatus(replyLines(tcpExchange(endpoint.port(), "DAZe3/query=a")));
    QCOMPARE(finished.value("printerStatus").toString(), QStringLiteral("9508"));
    // One heating, three printing and one finished query make five.
    QCOMPARE(printer.statusQueries(), 5);

    const QStringList queue = replyLines(tcpExchange(endpoint.port(), "DAZe3/query=F"));
    QCOMPARE(queue, (QStringList {"F:{}", "$"}));   // an empty print-server queue
}

// The library derives a nozzle's diameter from its type code and a spool's
// material from its serial: the scripted values must come back through both.
void PrinterSimulatorTest::nozzleDiametersAndSpoolMaterials()
{
    // The last case holds two exceptions: a diameter of 0.5 comes back as 0.4, and the serial
    // given outright stands although a material code is there too. In the serials made from a
    // code, the closing digits count the spool, 001 and then 002.
    const struct
    {
        const char *step;
        // A negative nozzle2 means that exactly one nozzle must be reported.
        double nozzle1, nozzle2;
        // With spool2 null, no second spool is looked up.
        const char *spool1, *spool2;
    } cases[] = {
        {R"({"nozzleDiameter":0.3,"spools":[{"materialCode":"54"}]})", 0.3, -1, "RAT3SIM001", nullptr},
        {R"({"nozzleDiameter":0.8,"nozzle2Diameter":0.6,"spools":[{"materialCode":"77"},{"materialCode":"182"}]})",
         0.8, 0.6, "RAM3SIM001", "RA63SIM002"},
        {R"({"nozzleDiameter":0.5,"spools":[{"serial":"RAP3X","materialCode":"54"}]})", 0.4, -1, "RAP3X", nullptr},
    };
    for (const auto &c : cases) {
        StatusScript script;
        QString error;
        QVERIFY2(StatusScript::fromJson(QByteArray(R"({"steps":[)") + c.step + "]}", &script, &error),
                 qPrintable(error));
        // A new printer for each case, so that its single query meets the first step of its own
        // script.
        SimulatedPrinter printer(PrinterIdentity {}, script);
        TcpPrinterEndpoint endpoint(printer);
        QVERIFY(endpoint.listen(kLoopback, 0));
        const QJsonObject status = parsedStatus(replyLines(tcpExchange(endpoint.port(), "DAZe3/query=a")));
        const QJsonArray nozzles = status.value("Nozzles").toArray();
        QCOMPARE(nozzles.at(0).toObject().value("NozzleDiameter").toDouble(), c.nozzle1);
        QCOMPARE(nozzles.size(), c.nozzle2 < 0 ? 1 : 2);
        if (c.nozzle2 > 0)
            QCOMPARE(nozzles.at(1).toObject().value("NozzleDiameter").toDouble(), c.nozzle2);
        const QJsonArray spools = status.value("Filaments").toArray();
        QCOMPARE(spools.at(0).toObject().value("SerialNumber").toString(), QString::fromLatin1(c.spool1));
        if (c.spool2)
            QCOMPARE(spools.at(1).toObject().value("SerialNumber").toString(), QString::fromLatin1(c.spool2));
    }
}

// Ink cartridges (black first, an empty slot as "XXX"), the spool feeding
// each nozzle, the "fm" switch and a laser head come back through the library's parser.
void PrinterSimulatorTest::inkCartridgesAndNozzleData()
{
    StatusScript script;
    QString error;
    // C is left out, so its slot must read "XXX" with "0" remaining. M and Y name no serial and
    // get a generated one, and the "--" of Y must pass through as text, not become a number.
    QVERIFY2(StatusScript::fromJson(R"({"steps":[{"inks":{"K":{"serial":"SIMKK0001","remaining":15},
        "M":{"remaining":40},"Y":{"remaining":"--"}},"nozzle1Filament":"2","nozzle2Filament":"0",
        "filamentInsertedFm":false,"laserHead":true}]})", &script, &error), qPrintable(error));
    SimulatedPrinter printer(PrinterIdentity {}, script);
    const QJsonObject status = parsedStatus(replyLines(printer.reply("DAZe3/query=a")));
    QString mismatch = firstMismatch(status, R"({"Nozzle1Filament":"2","Nozzle2Filament":"0","isFilamentInserted_fm":false})");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // InkNumber is 4 although only three cartridges are present, so the empty slot is counted as
    // well.
    mismatch = firstMismatch(status.value("ColorInkSn").toArray().at(0).toObject(),
                             R"({"InkNumber":4,"SerialnumberK":"SIMKK0001","SerialnumberC":"XXX",
                                 "SerialnumberM":"SIMINKMK0000","SerialnumberY":"SIMINKYK0000"})");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = firstMismatch(status.value("ColorInksRemain").toArray().at(0).toObject(),
                             R"({"InkNumber":4,"RemainInkCapacityK":"15","RemainInkCapacityC":"0",
                                 "RemainInkCapacityM":"40","RemainInkCapacityY":"--"})");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(status.value("Nozzles").toArray().at(0).toObject().value("IsLaserHead").toBool());
    const QJsonObject available = status.value("ColorInkAvailable").toArray().at(0).toObject();
    // Availability follows the cartridges: 1 for the black one given in the script, 0 for the
    // missing C.
    QCOMPARE(available.value("InkAvailableK").toInt(), 1);
    QCOMPARE(available.value("InkAvailableC").toInt(), 0);

    // A step without inks reports none.
    SimulatedPrinter plain(PrinterIdentity {});
    // The newline in front ties the match to the start of a line, so an "I:" inside another line
    // does not count.
    QVERIFY(!plain.reply("DAZe3/query=a").contains("\nI:"));
}

// A completed print upload is printed: heating, printing, finishing, then
// completed until confirmed, with query "Z" naming the file and its
// completion, also once confirmed; a cancel ends it.
void PrinterSimulatorTest::uploadStartsAPrintOfThatFile()
{
    StatusScript script;
    QString error;
    QVERIFY2(StatusScript::fromJson(R"({"uploadHeatingPolls":1,"uploadPrintingPolls":2,"steps":[{"phase":"idle"}]})",
                                    &script, &error),
             qPrintable(error));
    SimulatedPrinter printer(PrinterIdentity {}, script);
    // Each call is a status query and moves the print on by one poll, so adding or removing a call
    // changes the phases expected further down.
    const auto statusOf = [&printer] { return parsedStatus(replyLines(printer.reply("DAZe3/query=a"))); };
    const auto lastPrint = [&printer] { return parsedStatus(replyLines(printer.reply("DAZe3/query=Z"))); };
    QCOMPARE(statusOf().value("printerStatus").toString(), QStringLiteral("9511"));
    // Hands over a finished file directly, without frames; the fields are kind, name, data and
    // block sizes, here one block of four bytes.
    printer.storeUpload({QStringLiteral("upload"), QStringLiteral("2024_05_01_13_45_10.3w"), "data", {4}});
    QCOMPARE(printer.printingUpload(), QStringLiteral("2024_05_01_13_45_10.3w"));
    // One heating poll gives 9501, two printing polls give 9505 twice, and 9508 is seen once. 9509
    // is asked for twice to show that it stays until the print is confirmed.
    const char *phases[] = {"9501", "9505", "9505", "9508", "9509", "9509"};
    for (const char *phase : phases)
        QCOMPARE(statusOf().value("printerStatus").toString(), QLatin1String(phase));
    const QJsonObject done = lastPrint();
    QCOMPARE(done.value("PrintFile").toString(), QStringLiteral("2024_05_01_13_45_10.3w"));
    QCOMPARE(done.value("Complete").toInt(), 1);
    // Confirmed, the printer is ready and still names its last print.
    QVERIFY(printer.reply("DAZe3/action=print:[complete]").contains("ok"));
    QCOMPARE(statusOf().value("printerStatus").toString(), QStringLiteral("9511"));
    QCOMPARE(lastPrint().value("PrintFile").toString(), QStringLiteral("2024_05_01_13_45_10.3w"));
    QCOMPARE(lastPrint().value("Complete").toInt(), 1);

    printer.storeUpload({QStringLiteral("upload"), QStringLiteral("next.3w"), "data", {4}});
    // Uses up the single heating poll, so that the next query finds the file printing and not yet
    // complete.
    statusOf();
    QCOMPARE(statusOf().value("printerStatus").toString(), QStringLiteral("9505"));
    QCOMPARE(lastPrint().value("Complete").toInt(), 0);
    // A printer that ignores control commands acknowledges a cancel and prints on.
    printer.setIgnoresControl(true);
    // The new file takes the place of "next.3w", which was still printing, and the phases start
    // again at 9501.
    printer.storeUpload({QStringLiteral("upload"), QStringLiteral("kept.3w"), "data", {4}});
    QVERIFY(printer.reply("DAZe3/action=print:[cancel]").contains("ok"));
    QCOMPARE(statusOf().value("printerStatus").toString(), QStringLiteral("9501"));
    QCOMPARE(statusOf().value("printerStatus").toString(), QStringLiteral("9505"));
    QCOMPARE(printer.printingUpload(), QStringLiteral("kept.3w"));
    printer.setIgnoresControl(false);
    // The same command as before, now obeyed: the status turns to 9602 and the file name is
    // cleared.
    printer.reply("DAZe3/action=print:[cancel]");
    QCOMPARE(statusOf().value("printerStatus").toString(), QStringLiteral("9602"));
    QVERIFY(printer.printingUpload().isEmpty());

    // Firmware images are not prints.
    printer.storeUpload({QStringLiteral("firmware"), QStringLiteral("fw.bin"), "data", {4}});
    // The cancel above had already emptied the name, so one found here could only come from the
    // firmware image.
    QVERIFY(printer.printingUpload().isEmpty());
}

void PrinterSimulatorTest::actionsAndSettingsAreAcknowledged()
{
    // The "error" preset provides the error code checked at the end; the acknowledgements before
    // it must come even in that state.
    SimulatedPrinter printer(PrinterIdentity {}, StatusScript::preset("error"));
    QVERIFY(printer.reply("DAZe3/action=PrintServerPause").contains("ok"));
    QVERIFY(printer.reply("DAZe3/config=buzzer[on]").contains("stat"));
    // Only the length of this answer is checked, not its content.
    QCOMPARE(printer.reply("DAZe3/config=info").size(), 40);
    QCOMPARE(printer.reply("DAZe3/fetch=[filename:capture.jpg]"), QByteArray("vekok"));
    // A line that is no known command is answered with "E0" and is not passed over in silence.
    QCOMPARE(printer.reply("nonsense"), QByteArray("E0\n"));
    const QJsonObject status = parsedStatus(replyLines(printer.reply("DAZe3/query=a")));
    QCOMPARE(status.value("errorCode").toString(), QStringLiteral("0030"));
}

void PrinterSimulatorTest::faultsBendOneConnectionEach()
{
    SimulatedPrinter printer(PrinterIdentity {});
    TcpPrinterEndpoint endpoint(printer);
    QVERIFY(endpoint.listen(kLoopback, 0));
    const auto plan = [](const char *spec) {
        FaultPlan p;
        QString error;
        FaultPlan::parse(spec, &p, &error);
        return p;
    };
    // Connections take these faults in the order queued, so the exchanges below must keep the same
    // order: one more or one fewer connection would give the remaining ones the wrong fault.
    printer.queueFault(plan("e35"));
    printer.queueFault(plan("silent"));
    printer.queueFault(plan("garbage"));
    printer.queueFault(plan("split=1"));
    printer.queueFault(plan("delay=300"));
    printer.queueFault(plan("drop"));

    // Neither "E35" nor silence ends in "$", so these exchanges last their full wait; the short
    // times keep the test quick.
    QCOMPARE(tcpExchange(endpoint.port(), "DAZe3/action=PriorityUP:1", 400), QByteArray("E35\n"));
    QCOMPARE(tcpExchange(endpoint.port(), "DAZe3/query=a", 300), QByteArray());
    QCOMPARE(tcpExchange(endpoint.port(), "DAZe3/query=a", 300).size(), 64);

    {
        // Uses its own socket because the reply to an action has no closing "$" and because the
        // pieces have to be seen as they arrive, not only the joined result.
        QTcpSocket socket;
        Received received(socket);
        socket.connectToHost(kLoopback, endpoint.port());
        QVERIFY(socket.waitForConnected(3000));
        socket.write("DAZe3/action=home");
        QVERIFY(QTest::qWaitFor([&] { return !received.bytes.isEmpty(); }, 3000));
        QCOMPARE(received.bytes, QByteArray("o"));   // the first read holds one byte only
        QVERIFY(QTest::qWaitFor([&] { return received.bytes == "ok\nstat\n"; }, 3000));
        QVERIFY(received.reads > 1);
    }
    {
        // The clock starts before the connection is made, so connecting is measured too. Only a
        // lower bound is tested, since a slow machine can add time but not take away from the 300
        // ms delay.
        QElapsedTimer clock;
        clock.start();
        const QByteArray reply = tcpExchange(endpoint.port(), "DAZe3/query=a");
        QVERIFY(reply.trimmed().endsWith('$'));
        QVERIFY(clock.elapsed() >= 300);
    }
    {
        QTcpSocket socket;
        socket.connectToHost(kLoopback, endpoint.port());
        QVERIFY(socket.waitForConnected(3000));
        socket.write("DAZe3/query=a");
        // A drop closes the connection from the printer's side; the buffer stays readable after
        // that, so an empty readAll() shows that no part of a reply was sent before.
        QVERIFY(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
        QVERIFY(socket.readAll().isEmpty());
    }
    // Faults used up: the next connection is served normally.
    QVERIFY(tcpExchange(endpoint.port(), "DAZe3/query=a").trimmed().endsWith('$'));
}

void PrinterSimulatorTest::discoveryProbeAnswered()
{
    PrinterIdentity identity;
    // No TCP endpoint exists in this test, so the port in the reply can only come from the
    // identity.
    identity.commandPort = 9100;
    identity.discoveryTag = QStringLiteral("8R1JWP");
    SimulatedPrinter printer(identity);
    UdpDiscoveryEndpoint discovery;
    discovery.addPrinter(printer);
    QVERIFY(discovery.listen(kLoopback, 0));

    QUdpSocket probe;
    QVERIFY(probe.bind(kLoopback, 0));
    probe.writeDatagram("REDEZUZARU", kLoopback, discovery.port());
    QVERIFY(QTest::qWaitFor([&] { return probe.hasPendingDatagrams(); }, 3000));
    // One datagram holds the whole reply, with fields told apart by position alone: 1 is the
    // address, 2 the command port, 3 the name, 5 the tag and 8 the serial number.
    const QStringList fields = QString::fromUtf8(probe.receiveDatagram().data()).split('\n');
    QCOMPARE(fields.size(), 9);
    QCOMPARE(fields.at(1), QStringLiteral("127.0.0.1"));
    QCOMPARE(fields.at(2), QStringLiteral("9100"));
    QCOMPARE(fields.at(3), QStringLiteral("Sim printer"));
    QCOMPARE(fields.at(5), QStringLiteral("8R1JWP"));
    QCOMPARE(fields.at(8), identity.serialNumber);

    probe.writeDatagram("hello", kLoopback, discovery.port());
    // There is no event to wait for when nothing should arrive, so a fixed time passes. The
    // counter below confirms it from the other side, still at 1 from the first probe.
    QTest::qWait(100);
    QVERIFY(!probe.hasPendingDatagrams());
    QCOMPARE(discovery.probesAnswered(), 1);
}

// Started with its defaults, the simulator answers discovery as a printer of
// the program's own list: its tag names a model the program shows, and that
// model is the one its status replies name.
void PrinterSimulatorTest::defaultPrinterIsOneTheProgramLists()
{
    // Reads the catalogue from the source tree, not a copy made for the test, so a change to that
    // file or to the defaults of PrinterIdentity can make this test fail.
    QFile catalogue(QStringLiteral(VOZ_SOURCE_DIR "/resources/catalogue/Printers.xml"));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    const PrinterModelList shown = voz::visibleConsumerModels(voz::readPrinterCatalogue(catalogue.readAll()));
    QVERIFY(!shown.isEmpty());

    const PrinterIdentity defaults;
    SimulatedPrinter printer(defaults);
    UdpDiscoveryEndpoint discovery;
    discovery.addPrinter(printer);
    QVERIFY(discovery.listen(kLoopback, 0));
    QUdpSocket probe;
    QVERIFY(probe.bind(kLoopback, 0));
    probe.writeDatagram("REDEZUZARU", kLoopback, discovery.port());
    QVERIFY(QTest::qWaitFor([&] { return probe.hasPendingDatagrams(); }, 3000));
    const QNetworkDatagram reply = probe.receiveDatagram();

    QVector<DiscoveredPrinter> found;
    // Passes the raw datagram through the library's reader with a tag table built from the listed
    // models, so an unknown tag cannot end up as Listed.
    const auto outcome = reruz::DiscoveryReplyReader::read(reply.data(), reply.senderAddress(), QNetworkAddressEntry(),
                                                           reruz::DiscoveryTagTable::build(shown),
                                                           QDateTime::currentDateTime(), &found);
    QCOMPARE(int(outcome), int(reruz::DiscoveryReplyReader::Outcome::Listed));
    QCOMPARE(found.size(), 1);
    // The name found carries a fixed prefix before the catalogue's PrinterName, so the prefix is
    // added to each record for the comparison.
    const auto model = std::find_if(shown.begin(), shown.end(), [&](const PrinterModelRecord &m) {
        return found.first().PrinterName == QStringLiteral("DEZadiderar ") + m.PrinterName;
    });
    QVERIFY2(model != shown.end(), qPrintable(found.first().PrinterName));
    // PrinterModels is a single string, so this asks whether the default model code occurs
    // somewhere in it.
    QVERIFY2(model->PrinterModels.contains(defaults.modelCode), qPrintable(model->PrinterModels));
}

void PrinterSimulatorTest::serialSideOverPseudoTerminal()
{
    SimulatedPrinter printer(PrinterIdentity {}, StatusScript::preset("paused"));
    PtyPrinterEndpoint tty(printer);
    QVERIFY2(tty.open(), qPrintable(tty.errorString()));

    // The client side is an ordinary QSerialPort opened on the path the endpoint reports, so the
    // exchange goes through the same class as with a real serial line.
    QSerialPort port;
    port.setPortName(tty.portPath());
    port.setBaudRate(115200);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    Received received(port);
    port.write("DAZe3/query=a");
    QVERIFY(received.waitForStatusEnd());
    const QJsonObject status = parsedStatus(replyLines(received.bytes));
    // The status and the 40 percent both come from the "paused" preset.
    QCOMPARE(status.value("printerStatus").toString(), QStringLiteral("9601"));
    QCOMPARE(status.value("printingPercentage").toInt(), 40);

    FaultPlan e35;
    e35.refuseE35 = true;
    // The port stays open here, so on the serial side a fault queued later applies to the next
    // command and needs no new connection.
    printer.queueFault(e35);
    // Emptied so that the comparison below sees the new reply alone and not the earlier status.
    received.bytes.clear();
    port.write("DAZe3/action=PrintServerPause");
    QVERIFY(QTest::qWaitFor([&] { return received.bytes == "E35\n"; }, 3000));
}

void PrinterSimulatorTest::uploadFramesCheckedAndStored()
{
    QCOMPARE(UploadReceiver::crc32("123456789"), 0xCBF43926u);   // the check value of CRC-32

    const QByteArray data = payload(10000);
    UploadReceiver receiver;
    QVERIFY(receiver.start("DAZe3/upload=cube,1.3w,10000"));
    // 8192 bytes go into this frame, which leaves 1808 of the 10000 for the second.
    const QByteArray first = frame(0, data.left(8192));
    // Five bytes are less than the 8-byte header, so feed() keeps them and returns no reply.
    QCOMPARE(receiver.feed(first.left(5)), QByteArray());   // frames may arrive in pieces
    QCOMPARE(receiver.feed(first.mid(5)), QByteArray("ok\n"));
    QCOMPARE(receiver.feed(frame(1, data.mid(8192), true)), QByteArray("E35\n"));   // bad checksum: resend
    // The checksum is right this time, but index 1 is still expected because the damaged frame was
    // not counted.
    QCOMPARE(receiver.feed(frame(2, data.mid(8192))), QByteArray("E35\n"));         // wrong index
    QVERIFY(receiver.isReceiving());
    // The same frame, sent intact, is accepted, which shows that the two refusals left the data
    // and the expected index unchanged.
    QCOMPARE(receiver.feed(frame(1, data.mid(8192))), QByteArray("ok\n"));
    UploadReceiver::File file;
    QVERIFY(receiver.takeFinished(&file));
    QCOMPARE(file.name, QStringLiteral("cube,1.3w"));
    QCOMPARE(file.data, data);
    // The first call cleared the finished flag, so the same file cannot be collected twice.
    QVERIFY(!receiver.takeFinished(&file));

    // With a size of 0, start() itself completes the transfer, and the file can be taken without
    // any frame.
    QVERIFY(receiver.start(R"(DAZe3/printserverupload={"filename":"a.3w","filesize":0,"jpgsize":0,"filetime":"t","ID":"","PW":""})"));
    QVERIFY(receiver.takeFinished(&file));
    QCOMPARE(file.kind, QStringLiteral("printserverupload"));
    QVERIFY(file.data.isEmpty());

    QVERIFY(receiver.start("DAZe3/materialupload=m.txt,4"));
    // Eight bytes are more than the four still expected, so the answer is "E0" and the transfer
    // ends, unlike "E35", after which it goes on.
    QCOMPARE(receiver.feed(frame(0, payload(8))), QByteArray("E0\n"));   // longer than announced
    QVERIFY(!receiver.isReceiving());
    // Without a comma no size can be read, so the announce is refused.
    QVERIFY(!receiver.start("DAZe3/upload=nosize"));
}

void PrinterSimulatorTest::uploadOverTcpAndDropMidway()
{
    SimulatedPrinter printer(PrinterIdentity {});
    TcpPrinterEndpoint endpoint(printer);
    QVERIFY(endpoint.listen(kLoopback, 0));
    const QByteArray data = payload(9000);
    int hooked = 0;
    // Counts the calls by reference, to show that one finished upload runs the hook exactly once.
    printer.setUploadHook([&hooked](const UploadReceiver::File &) { ++hooked; });
    {
        QTcpSocket socket;
        Received received(socket);
        QVERIFY(announceUpload(socket, received, endpoint.port()));
        socket.write(frame(0, data.left(8192)));
        // The first "ok" answers the announce and the second this frame. The bytes are not cleared
        // in between, so each wait compares the whole conversation so far.
        QVERIFY(QTest::qWaitFor([&] { return received.bytes == "ok\nok\n"; }, 3000));
        socket.write(frame(1, data.mid(8192)));
        QVERIFY(QTest::qWaitFor([&] { return received.bytes == "ok\nok\nok\n"; }, 3000));
        // No reply is expected to this closing line. The pause gives the printer time to read it
        // before the uploads are counted, and it must not add a second file.
        socket.write("DAZe3/uploadDidFinish");
        QTest::qWait(100);
    }
    QCOMPARE(printer.uploads().size(), 1);
    QCOMPARE(printer.uploads().at(0).data, data);
    QCOMPARE(hooked, 1);

    FaultPlan drop;
    // The first frame is 8192 + 12 = 8204 bytes long, so a limit of 5000 breaks the connection
    // before that frame is complete.
    drop.dropAfterBytes = 5000;
    printer.queueFault(drop);
    QTcpSocket socket;
    Received received(socket);
    QVERIFY(announceUpload(socket, received, endpoint.port()));
    socket.write(frame(0, data.left(8192)));
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
    // Only the announce was answered, and the count of uploads stays at the one from the first
    // connection, so a partial file is not stored.
    QCOMPARE(received.bytes, QByteArray("ok\n"));
    QCOMPARE(printer.uploads().size(), 1);

    // A stalled printer answers the announcement, then nothing, and keeps the line open.
    FaultPlan stall;
    QString error;
    QVERIFY(FaultPlan::parse("stall=5000", &stall, &error));
    printer.queueFault(stall);
    QTcpSocket stalled;
    Received quiet(stalled);
    QVERIFY(announceUpload(stalled, quiet, endpoint.port()));
    stalled.write(frame(0, data.left(8192)));
    QTest::qWait(300);
    QCOMPARE(quiet.bytes, QByteArray("ok\n"));
    // Still being connected is what sets a stall apart from the drop tested above; both leave the
    // announce's "ok" as the only reply.
    QCOMPARE(stalled.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(printer.uploads().size(), 1);
}

void PrinterSimulatorTest::badScriptsAndFaultsRejected()
{
    StatusScript script;
    QString error;
    // The first text is not valid JSON; the second is valid but has no steps, so a script needs at
    // least one.
    QVERIFY(!StatusScript::fromJson("{", &script, &error));
    QVERIFY(!StatusScript::fromJson(R"({"steps":[]})", &script, &error));
    QFile example(VOZ_SOURCE_DIR "/tests/simulator/scripts/print-run.json");
    QVERIFY(example.open(QIODevice::ReadOnly));
    QVERIFY2(StatusScript::fromJson(example.readAll(), &script, &error), qPrintable(error));
    // Position 0 asks for the first snapshot of the example and 1000 for a late one, where the
    // finished state must be showing.
    QCOMPARE(script.snapshotAt(0).status, QStringLiteral("9511"));
    QCOMPARE(script.snapshotAt(1000).status, QStringLiteral("9508"));
    FaultPlan plan;
    // Refused for different reasons: a known fault with a value that is no number, then a word
    // that names no fault.
    QVERIFY(!FaultPlan::parse("delay=x", &plan, &error));
    QVERIFY(!FaultPlan::parse("explode", &plan, &error));
    QVERIFY(FaultPlan::parse("drop=100;split=2", &plan, &error));
    QCOMPARE(plan.dropAfterBytes, 100);
    QCOMPARE(plan.splitBytes, 2);
    // A block reply is text up to the next ";", "=" and all.
    QVERIFY(FaultPlan::parse("block-reply=E0: sum=3, not ok;gone-after-upload", &plan, &error));
    // The parser adds the newline itself, so a spec gives the reply text without one. The comma
    // and the "=" inside the text are kept, and the ";" ends it.
    QCOMPARE(plan.blockReply, QByteArray("E0: sum=3, not ok\n"));
    QVERIFY(plan.goneAfterUpload);
    QVERIFY(FaultPlan::parse("silent-after-upload", &plan, &error));
    QVERIFY(plan.silentAfterUpload && !plan.isNone());
    QVERIFY(FaultPlan::parse("reply=E35 busy, ok later", &plan, &error));
    QCOMPARE(plan.commandReply, QByteArray("E35 busy, ok later\n"));
    // The same plan was filled with a block reply a few lines earlier, so this shows that parse()
    // does not carry over values from a previous spec.
    QVERIFY(plan.blockReply.isEmpty());
}

void PrinterSimulatorTest::refusesOutsideAddresses()
{
    SimulatedPrinter printer(PrinterIdentity {});
    TcpPrinterEndpoint endpoint(printer);
    // Port 0 rules out a port already taken as the cause of a failure. The first address would
    // open the printer on every interface, and the second belongs to a block reserved for
    // documentation.
    QVERIFY(!endpoint.listen(QHostAddress::AnyIPv4, 0));
    QVERIFY(!endpoint.listen(QHostAddress("192.0.2.1"), 0));
}

// Creates a QCoreApplication, which gives the waits above their event loop without needing a
// display. The moc file is included after it because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_GUILESS_MAIN(PrinterSimulatorTest)
#include "test_printer_simulator.moc"
