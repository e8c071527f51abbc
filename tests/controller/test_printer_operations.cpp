// The printer-operation and print-job exports, through the shared library,
// against the printer simulator inside a private network namespace.

#include "PrivateTestNetwork.h"
#include "SimulatorRig.h"

#include "controller/interface/RERuzeririzur.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

const QString kPrinter = QStringLiteral("10.213.7.4");

QString printerStatus()
{
    sendQueryCommand("a");
    char *json = nullptr;
    getPrinterInfo(&json);
    const QJsonObject info = QJsonDocument::fromJson(QByteArray(json)).object();
    delete[] json;
    return info.value(QStringLiteral("printerStatus")).toString();
}

} // namespace

class PrinterOperationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void operationsSendTheirCommandTexts_data();
    void operationsSendTheirCommandTexts();
    void printControlChangesPrinterState();
    void unsafeValuesAreNotSent_data();
    void unsafeValuesAreNotSent();
    void wirelessJoinSendsItsSetting();
    void plainGcodeIsEncryptedOnACopy();
    void firmwareLogKeepsOneEntry();
    void refusedActionFails();
    void usbSettingRefusalSayingOkFails_data();
    void usbSettingRefusalSayingOkFails();
    void firmwareUpgrade();
    void queueVerbsSendTheirObjects_data();
    void queueVerbsSendTheirObjects();
    void queueVerbSucceedsOnlyOnOk();
    void printServerStatus_data();
    void printServerStatus();
    void materialFileGoesInBlocks();
    void materialQuerySendsSafeNamesOnly();

private:
    void selectNetwork();
    void selectSerial();

    SimulatorRig m_rig;
    SimulatedPrinter *m_network = nullptr;
    SimulatedPrinter *m_serial = nullptr;
    QString m_ttyPath;
};

void PrinterOperationsTest::initTestCase()
{
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(PrivateTestNetwork::addAddress(kPrinter));
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    PrinterIdentity identity;
    identity.address = kPrinter;
    m_network = &m_rig.addNetworkPrinter(identity);
    m_serial = &m_rig.addSerialPrinter(&m_ttyPath);
    QVERIFY(!m_ttyPath.isEmpty());
    qputenv("RERUZ_TEST_SERIAL_PORTS", (m_ttyPath + QStringLiteral("|Sim USB printer|28e7|302")).toLocal8Bit());
}

void PrinterOperationsTest::selectNetwork()
{
    openWithIP4(kPrinter.toLatin1().constData(), QByteArray::number(m_network->identity().commandPort).constData());
}

void PrinterOperationsTest::selectSerial()
{
    QCOMPARE(openWithSerialPort(m_ttyPath.toLocal8Bit().constData()), 0);
}

using Operation = std::function<int()>;
Q_DECLARE_METATYPE(Operation)

void PrinterOperationsTest::operationsSendTheirCommandTexts_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("networkLine");
    QTest::addColumn<QByteArray>("serialLine");
    auto row = [](const char *name, Operation op, const QByteArray &network, const QByteArray &serial = {}) {
        QTest::newRow(name) << op << network << (serial.isEmpty() ? network : serial);
    };
    row("pause", print_pause_Mini, "DAZe3/config=print:[pause]");
    row("resume", print_resume_Mini, "DAZe3/config=print:[resume]");
    row("cancel", print_cancel_Mini, "DAZe3/config=print:[cancel]");
    row("load", loadFilament_start_Mini, "DAZe3/action=load:new");
    row("unload", unloadFilament_start_Mini, "DAZe3/action=unload:new");
    row("unload retry", unloadFilament_retry_Mini, "DAZe3/action=unload:new");
    row("home", home_Mini, "DAZe3/action=home");
    row("jog", [] { return jog_Mini("X", "+", "10"); }, "DAZe3/action=jog:{\"axis\":\"X\",\"dir\":\"+\",\"len\":\"10\"}");
    row("calibrate", calibrate_start_Mini, "DAZe3/action=calibratejr:new");
    row("calibrate cancel", calibrate_cancel_Nano, "DAZe3/action=calibratejr:continue",
        "DAZe3/action=calibratejr:cancel");
    row("z offset", [] { return zOffset_set_Mini(-3); }, "DAZe3/config=zoffset:set:[-3]");
}

void PrinterOperationsTest::operationsSendTheirCommandTexts()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, networkLine);
    QFETCH(QByteArray, serialLine);

    selectNetwork();
    QCOMPARE(operation(), 0);
    // A setting goes without waiting for the printer, so it may still be on its way.
    QTRY_COMPARE_WITH_TIMEOUT(m_network->lastCommand(), networkLine, 2000);

    selectSerial();
    QCOMPARE(operation(), 0);
    QCOMPARE(m_serial->lastCommand(), serialLine);
}

void PrinterOperationsTest::printControlChangesPrinterState()
{
    selectNetwork();
    QCOMPARE(print_pause_Mini(), 0);
    QCOMPARE(printerStatus(), QStringLiteral("9601"));
    QCOMPARE(print_resume_Mini(), 0);
    QCOMPARE(printerStatus(), QStringLiteral("9511"));
    QCOMPARE(print_cancel_Mini(), 0);
    QCOMPARE(printerStatus(), QStringLiteral("9602"));
    QCOMPARE(loadFilament_start_Mini(), 0);
    QCOMPARE(printerStatus(), QStringLiteral("9530"));
    QCOMPARE(loadFilament_cancel_Mini(), 0);
    QCOMPARE(printerStatus(), QStringLiteral("9511"));
}

void PrinterOperationsTest::unsafeValuesAreNotSent_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("jog axis") << Operation([] { return jog_Mini("X\",\"len\":\"999", "+", "10"); });
    QTest::newRow("jog direction") << Operation([] { return jog_Mini("X", "++", "10"); });
    QTest::newRow("jog length") << Operation([] { return jog_Mini("Y", "-", "1e9"); });
    QTest::newRow("ssid comma") << Operation([] { return startWirelessConnection("home,evil", "key", 1); });
    QTest::newRow("key line break") << Operation([] { return startWirelessConnection("home", "k\r\nDAZe3/x", 1); });
    QTest::newRow("empty ssid") << Operation([] { return startWirelessConnection("", "key", 1); });
    QTest::newRow("sta key bracket") << Operation([] { return switchToSTAMode("home", "key]"); });
}

void PrinterOperationsTest::unsafeValuesAreNotSent()
{
    QFETCH(Operation, operation);
    selectNetwork();
    const int before = m_network->commandsSeen().size();
    QCOMPARE(operation(), -1);
    QCOMPARE(m_network->commandsSeen().size(), before);
}

void PrinterOperationsTest::wirelessJoinSendsItsSetting()
{
    selectNetwork();
    QCOMPARE(startWirelessConnection("home", "secret", 1), 0);
    QCOMPARE(m_network->lastCommand(), QByteArray("DAZe3/config=ssid:[home,secret,1]"));
    QCOMPARE(setStaticIP("10.213.7.9"), 1);
    QTRY_COMPARE(m_network->lastCommand(), QByteArray("DAZe3/config=staticIP:10.213.7.9"));
    selectSerial();
    QCOMPARE(setStaticIP("10.213.7.9"), -1);
}

void PrinterOperationsTest::plainGcodeIsEncryptedOnACopy()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("job.gcode"));
    const QByteArray plain = "; machine = sim\nG28\nG1 X10 Y10\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(plain);
    file.close();

    selectNetwork();
    const int before = m_network->uploads().size();
    int progress = 0;
    QCOMPARE(printFile(path.toLocal8Bit().constData(), &progress, PrintJobParameters {}), 0);
    QCOMPARE(progress, 100);
    QTRY_COMPARE(m_network->uploads().size(), before + 1);
    const auto received = m_network->uploads().last();
    QCOMPARE(received.name, QStringLiteral("job.gcode"));
    QVERIFY(received.data != plain);
    // The user's own file is untouched.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), plain);

    QCOMPARE(printFile(folder.filePath(QStringLiteral("missing.3w")).toLocal8Bit().constData(), &progress,
                       PrintJobParameters {}),
             -1);
}

void PrinterOperationsTest::firmwareLogKeepsOneEntry()
{
    QTemporaryDir folder;
    const QString infoFolder = folder.filePath(QStringLiteral("VOZazaroInfo"));
    selectNetwork();
    QCOMPARE(writeForFWLog(infoFolder.toLocal8Bit().constData()), 0);
    QCOMPARE(writeForFWLog(infoFolder.toLocal8Bit().constData()), 0);
    QFile log(infoFolder + QStringLiteral("/filamentInfo.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QCOMPARE(text.count(" Log : "), 1);
    QVERIFY(text.contains("filament:3DP01PEU0000001"));
    QVERIFY(text.contains(QByteArray(32, '\x5a').toHex()));
}

void PrinterOperationsTest::refusedActionFails()
{
    FaultPlan refuse;
    refuse.refuseE35 = true;
    // Over the network the refusal comes back while the action reports.
    selectNetwork();
    m_network->queueFault(refuse);
    QCOMPARE(home_Mini(), -1);
    // Over USB the action is tried twice, then given up.
    selectSerial();
    m_serial->queueFault(refuse);
    m_serial->queueFault(refuse);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(home_Mini(), -1);
    QVERIFY(timer.elapsed() < 3000);
    QCOMPARE(home_Mini(), 0);
}

void PrinterOperationsTest::usbSettingRefusalSayingOkFails_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("tries");
    const Operation webcam = [] { return setWebCamOnOff(0); };
    QTest::newRow("webcam, error") << webcam << "E0: webcam not ok" << 1;
    QTest::newRow("webcam, refusal") << webcam << "E35 busy, ok later" << 1;
    QTest::newRow("name, ok inside a word") << Operation([] { return SendPrinterName("Lab"); }) << "broken" << 1;
    // A setting that gets no acknowledgement is sent once more.
    QTest::newRow("buzzer, error twice") << Operation(buzzer_on_Mini) << "E0: buzzer not ok" << 2;
    QTest::newRow("buzzer, refusal twice") << Operation(buzzer_on_Mini) << "E35 stat 9505, not ok" << 2;
}

// A printer on USB that refuses a setting in words holding "ok" (or "ok"
// inside another word) has not taken it; its plain acknowledgement still counts.
void PrinterOperationsTest::usbSettingRefusalSayingOkFails()
{
    QFETCH(Operation, operation);
    QFETCH(QString, reply);
    QFETCH(int, tries);
    selectSerial();
    FaultPlan refuse;
    QVERIFY(FaultPlan::parse(QStringLiteral("reply=") + reply, &refuse, nullptr));
    for (int i = 0; i < tries; ++i)
        m_serial->queueFault(refuse);
    QCOMPARE(operation(), -1);
    QVERIFY(m_serial->takeFault().isNone());
    QCOMPARE(operation(), 0);
}

void PrinterOperationsTest::firmwareUpgrade()
{
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("fw.bin"));
    const QByteArray header = "0123456789abcdef";
    const QByteArray body(20000, 'w');
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header + body);
    file.close();

    // Network: progress is published in the status record, the caller's
    // counter stays as it was; an ordinary image goes whole.
    selectNetwork();
    int progress = -7;
    QCOMPARE(upgradeFW(image.toLocal8Bit().constData(), &progress), 0);
    QCOMPARE(progress, -7);
    char *json = nullptr;
    getPrinterInfo(&json);
    QCOMPARE(QJsonDocument::fromJson(QByteArray(json)).object().value("transmitPercentage").toInt(), 100);
    delete[] json;
    QTRY_VERIFY(!m_network->uploads().isEmpty() && m_network->uploads().last().kind == QLatin1String("firmware"));
    QCOMPARE(m_network->uploads().last().data, header + body);

    // USB: the 16-byte header stays behind.
    selectSerial();
    progress = 0;
    QCOMPARE(upgradeFW(image.toLocal8Bit().constData(), &progress), 0);
    QCOMPARE(progress, 100);
    QTRY_VERIFY(!m_serial->uploads().isEmpty() && m_serial->uploads().last().kind == QLatin1String("firmware"));
    QCOMPARE(m_serial->uploads().last().data, body);
}

void PrinterOperationsTest::queueVerbsSendTheirObjects_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("top") << Operation([] { return PriorityTop(12); })
                         << QByteArray("DAZe3/action=PriorityTOP:{\"jobId\":12}");
    QTest::newRow("down") << Operation([] { return PriorityDown(-3); })
                          << QByteArray("DAZe3/action=PriorityDOWN:{\"jobId\":-3}");
    QTest::newRow("delete") << Operation([] { return QueueJobDelete(3, "", ""); })
                            << QByteArray("DAZe3/action=Delete:{\"ID\":\"\",\"PW\":\"\",\"jobId\":3}");
    QTest::newRow("quote in password") << Operation([] { return QueueJobPause(7, "me", "p\"w\\"); })
                                       << QByteArray(R"(DAZe3/action=QueueJobPause:{"ID":"me","PW":"p\"w\\","jobId":7})");
    QTest::newRow("empty queue") << Operation(ClearPrintQueue) << QByteArray("DAZe3/action=EmptyPrintQueue");
    QTest::newRow("server pause") << Operation(PrintServerPause) << QByteArray("DAZe3/action=PrintServerPause");
}

// The printers' queues hold the jobs the verbs name; an unknown job is refused.
static void seedQueue(SimulatedPrinter &printer)
{
    QList<SimulatedPrintServer::Job> jobs;
    for (int id : {12, -3, 3, 7}) {
        SimulatedPrintServer::Job job;
        job.jobId = id;
        job.fileName = QStringLiteral("job%1.3w").arg(id);
        jobs << job;
    }
    printer.printServer().setJobs(jobs);
}

void PrinterOperationsTest::queueVerbsSendTheirObjects()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, line);
    seedQueue(*m_network);
    seedQueue(*m_serial);
    selectNetwork();
    QCOMPARE(operation(), 0);
    QCOMPARE(m_network->lastCommand(), line);
    selectSerial();
    QCOMPARE(operation(), 0);
    QCOMPARE(m_serial->lastCommand(), line);
}

void PrinterOperationsTest::queueVerbSucceedsOnlyOnOk()
{
    seedQueue(*m_network);
    selectNetwork();
    FaultPlan refuse;
    refuse.refuseE35 = true;
    m_network->queueFault(refuse);
    QCOMPARE(PriorityTop(12), -1);
    FaultPlan garbage;
    garbage.garbage = true;
    m_network->queueFault(garbage);
    QCOMPARE(PriorityUp(12), -1);
    QCOMPARE(PriorityTop(12), 0);
}

void PrinterOperationsTest::printServerStatus_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<int>("result");
    QTest::newRow("jobs queued") << 1 << 3 << QByteArray("9511") << 1;
    QTest::newRow("ready and empty") << 1 << 0 << QByteArray("9511") << -1;
    QTest::newRow("printing") << 0 << 5 << QByteArray("9505") << 1;
}

void PrinterOperationsTest::printServerStatus()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QByteArray, status);
    QFETCH(int, result);
    QCOMPARE(CheckPrintServerStatus(first, second, status.constData()), result);
}

void PrinterOperationsTest::materialFileGoesInBlocks()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pla.material"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(20000, 'm'));
    file.close();
    selectNetwork();
    QCOMPARE(setFufureFilament(path.toUtf8().constData()), 0);
    QTRY_VERIFY(!m_network->uploads().isEmpty() && m_network->uploads().last().kind == QLatin1String("materialupload"));
    QCOMPARE(m_network->uploads().last().blockSizes, (QList<int> {8192, 8192, 3616}));
    QCOMPARE(setFufureFilament(folder.filePath(QStringLiteral("missing")).toUtf8().constData()), -1);
}

void PrinterOperationsTest::materialQuerySendsSafeNamesOnly()
{
    selectNetwork();
    QCOMPARE(getFufureFilament("PLA"), 0);
    QCOMPARE(m_network->lastCommand(), QByteArray("DAZe3/materialupload=PLA"));
    const int before = m_network->commandsSeen().size();
    QCOMPARE(getFufureFilament("PLA,99"), -1);
    QCOMPARE(getFufureFilament("PLA\nDAZe3/action=home"), -1);
    QCOMPARE(m_network->commandsSeen().size(), before);
}

PRIVATE_NETWORK_TEST_MAIN(PrinterOperationsTest)
#include "test_printer_operations.moc"
