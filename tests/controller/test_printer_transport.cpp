// The transports, discovery, the scheduler and the uploads against the
// printer simulator, inside a private network namespace.

#include "PrivateTestNetwork.h"
#include "SimulatorRig.h"

#include "controller/core/LibraryState.h"
#include "controller/core/PrintJobSender.h"
#include "controller/core/PrintServerQueue.h"
#include "controller/core/WorkingFolder.h"
#include "controller/log/LibraryLog.h"
#include "controller/core/VEKmain.h"
#include "controller/json/PrinterInfoJson.h"
#include "controller/transport/BlockFrame.h"
#include "controller/transport/BlockTransfer.h"
#include "controller/transport/CommandLine.h"
#include "controller/transport/SerialPortCatalog.h"
#include "controller/transport/TimingProfile.h"
#include "controller/transport/TransferAbort.h"
#include "controller/transport/UploadFailure.h"
#include "controller/transport/UploadPlan.h"
#include "controller/transport/VEKserial.h"
#include "controller/transport/VEKwifi.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace reruz;

namespace {

const QString kPrinterA = QStringLiteral("10.213.7.2");
const QString kPrinterB = QStringLiteral("10.213.7.3");
const QString kWifiBox = QStringLiteral("10.213.7.4");
const QString kSerialDescription = QStringLiteral("Sim USB printer");

std::atomic<int> g_callbacks {0};
std::atomic<bool> g_callbackOffMainThread {false};
QThread *g_mainThread = nullptr;

void countPass(const char *)
{
    ++g_callbacks;
    if (QThread::currentThread() != g_mainThread)
        g_callbackOffMainThread = true;
}

QByteArray payload(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + 7) & 0xff);
    return data;
}

void selectNetwork(const QString &ip, quint16 port)
{
    QMutexLocker locker(&g_printerStateLock);
    g_currentPrinter = DiscoveredPrinter {};
    g_currentPrinter.connectionType = 1;
    g_currentPrinter.ipv4 = ip;
    g_currentPrinter.portName = QString::number(port);
}

void selectSerial(const QString &port)
{
    QMutexLocker locker(&g_printerStateLock);
    g_currentPrinter = DiscoveredPrinter {};
    g_currentPrinter.connectionType = 0;
    g_currentPrinter.portName = port;
}

QString writePayloadFile(const QTemporaryDir &folder, const QString &name, int size)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(payload(size));
    return path;
}

void setConnectedFlag(bool connected)
{
    QMutexLocker locker(&g_printerStateLock);
    g_DEZAdiderarInfo.isConnected = connected;
}

bool connectedFlag()
{
    QMutexLocker locker(&g_printerStateLock);
    return g_DEZAdiderarInfo.isConnected;
}

// The library log's lines written while work runs (each after its time stamp).
template <typename Work>
QList<QByteArray> loggedDuring(Work work)
{
    QFile log(WorkingFolder::filePath(LibraryLog::logFileName()));
    const qint64 start = log.exists() ? log.size() : 0;
    LibraryLog::setEnabled(true);
    work();
    LibraryLog::setEnabled(false);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    log.seek(start);
    return log.readAll().split('\n');
}

// A printer whose connect hangs: it listens but never accepts, and one
// connection already fills its queue, so the system drops every further
// connect request unanswered.
class UnansweredListener
{
public:
    explicit UnansweredListener(const char *address)
    {
        sockaddr_in where {};
        where.sin_family = AF_INET;
        inet_pton(AF_INET, address, &where.sin_addr);
        socklen_t length = sizeof where;
        if (bind(m_listener, reinterpret_cast<sockaddr *>(&where), length) != 0 || listen(m_listener, 0) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr *>(&where), &length) != 0
            || ::connect(m_filler, reinterpret_cast<sockaddr *>(&where), length) != 0)
            return;
        m_port = ntohs(where.sin_port);
    }
    ~UnansweredListener()
    {
        close(m_filler);
        close(m_listener);
    }
    quint16 port() const { return m_port; }   // 0 when it could not be made

    // Whether a connect to it is under way, left unanswered.
    bool hasConnectWaiting() const
    {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly))
            return false;
        const QByteArray remote = ':' + QByteArray::number(m_port, 16).toUpper().rightJustified(4, '0');
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && fields[2].endsWith(remote) && fields[3] == "02")   // SYN_SENT
                return true;
        }
        return false;
    }

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_filler = socket(AF_INET, SOCK_STREAM, 0);
    quint16 m_port = 0;
};

void dropFaults(SimulatedPrinter &printer)
{
    while (!printer.takeFault().isNone()) {
    }
}

QString printerStatus()
{
    QMutexLocker locker(&g_printerStateLock);
    return PrinterInfoJson::build(g_DEZAdiderarInfo, g_currentPrinter.connectionType).value("printerStatus").toString();
}

} // namespace

class PrinterTransportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void discoveryFindsNetworkAndSerialPrinters();
    void periodicDiscoveryRunsOnItsThread();
    void silentWifiBoxGoesWithTheNextPass();
    void statusFollowsScriptedPrint();
    void periodicPollsRunAtTheirIntervals();
    void uploadsArriveIntact_data();
    void uploadsArriveIntact();
    void jobAndMaterialUploadsArrive_data();
    void jobAndMaterialUploadsArrive();
    void droppedConnectionFailsUpload();
    void tenRefusalsFailUpload_data();
    void tenRefusalsFailUpload();
    void splitAcknowledgementCounts();
    void cancelEndsWaitAndClearsFlag();
    void refusalSayingOkFailsPrint_data();
    void refusalSayingOkFailsPrint();
    void printerGoneBeforeFinishFailsPrint_data();
    void printerGoneBeforeFinishFailsPrint();
    void silentPrinterGetsNoResends_data();
    void silentPrinterGetsNoResends();
    void failedPrintSaysWhy_data();
    void failedPrintSaysWhy();
    void cancelEndsStalledPrint();
    void cancelEndsTheWatchAfterTheFinishLine();
    void cancelEndsHangingConnect_data();
    void cancelEndsHangingConnect();
    void emptyCameraReplyKeepsPicture();
    void materialReplyInPiecesIsOneText();
    void silentPrinterCostsThreeMaterialWaits();

private:
    SimulatorRig m_rig;
    SimulatedPrinter *m_a = nullptr;
    SimulatedPrinter *m_b = nullptr;
    SimulatedPrinter *m_serial = nullptr;
    QString m_ttyPath;
    // A USB printer that hangs up for good during a test.
    SimulatedPrinter *m_unpluggable = nullptr;
    QString m_unpluggablePath;
};

void PrinterTransportTest::initTestCase()
{
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(PrivateTestNetwork::addAddress(kPrinterA));
    QVERIFY(PrivateTestNetwork::addAddress(kPrinterB));
    QVERIFY(PrivateTestNetwork::addAddress(kWifiBox));
    g_mainThread = QThread::currentThread();
    TimingProfile::setScale(0.2);

    PrinterIdentity a;
    a.address = kPrinterA;
    a.customerName = QStringLiteral("Workshop");
    a.discoveryTag = QStringLiteral("8R1JWP");
    a.moduleFirmware = QStringLiteral("1.0.1");
    StatusScript script;
    QFile scriptFile(QStringLiteral(VOZ_SOURCE_DIR "/tests/simulator/scripts/print-run.json"));
    QVERIFY(scriptFile.open(QIODevice::ReadOnly));
    QVERIFY(StatusScript::fromJson(scriptFile.readAll(), &script, nullptr));
    m_a = &m_rig.addNetworkPrinter(a, script);

    PrinterIdentity b;
    b.address = kPrinterB;
    b.customerName = QStringLiteral("Lab");
    b.discoveryTag = QStringLiteral("9RC70P");
    b.serialNumber = QStringLiteral("3DP01PEU0000002");
    b.moduleFirmware = QStringLiteral("1.0.2");
    m_b = &m_rig.addNetworkPrinter(b);
    QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));

    m_serial = &m_rig.addSerialPrinter(&m_ttyPath);
    QVERIFY(!m_ttyPath.isEmpty());
    SerialPortCatalog::addTestPort({m_ttyPath, kSerialDescription, 0x28e7, 0x0302});

    m_unpluggable = &m_rig.addSerialPrinter(&m_unpluggablePath);
    QVERIFY(!m_unpluggablePath.isEmpty());
    SerialPortCatalog::addTestPort({m_unpluggablePath, kSerialDescription, 0x28e7, 0x0302});
}

void PrinterTransportTest::discoveryFindsNetworkAndSerialPrinters()
{
    QCOMPARE(VEKwifi::netmaskOf(QString::fromLatin1(PrivateTestNetwork::kLocalAddress)),
             QStringLiteral("255.255.255.0"));
    VEKmain::instance().startScheduledDiscovery(0);
    QVector<DiscoveredPrinter> found;
    {
        QMutexLocker locker(&g_printerStateLock);
        found = g_discoveredPrinters;
    }
    auto byPort = [&](const QString &ip, const QString &port) {
        for (const DiscoveredPrinter &p : found)
            if (p.ipv4 == ip && p.portName == port)
                return p;
        return DiscoveredPrinter {};
    };
    const DiscoveredPrinter a = byPort(kPrinterA, QString::number(m_a->identity().commandPort));
    QCOMPARE(a.PrinterName, QStringLiteral("DEZadiderar Vorevoz Jr. 1.0w"));
    QCOMPARE(a.CusName, QStringLiteral("Workshop"));
    QCOMPARE(a.connectionType, 1);
    const DiscoveredPrinter b = byPort(kPrinterB, QString::number(m_b->identity().commandPort));
    QCOMPARE(b.PrinterName, QStringLiteral("DEZadiderar KelVan700 xTC"));
    QCOMPARE(b.SN, QStringLiteral("3DP01PEU0000002"));
    const DiscoveredPrinter tty = byPort(QString(), m_ttyPath);
    QCOMPARE(tty.PrinterName, kSerialDescription);
    QCOMPARE(tty.VID_PID, QStringLiteral("USB\\\\VID_28e7&PID_302"));
    QCOMPARE(tty.connectionType, 0);
    // Each printer once, although it answered the probe of every local address.
    QCOMPARE(std::count_if(found.begin(), found.end(), [](const DiscoveredPrinter &p) { return p.ipv4 == kPrinterA; }),
             1L);
}

void PrinterTransportTest::periodicDiscoveryRunsOnItsThread()
{
    VEKmain &scheduler = VEKmain::instance();
    scheduler.setReceivePrinterListCallBack(&countPass);
    g_callbacks = 0;
    // 5000 ms, scaled to 1000 ms here.
    scheduler.startScheduledDiscovery(5000);
    QVERIFY(scheduler.isScheduledDiscovering());
    QTest::qWait(3400);
    scheduler.stopScheduledDiscovery();
    scheduler.setReceivePrinterListCallBack(nullptr);
    QVERIFY(!scheduler.isScheduledDiscovering());
    QVERIFY2(g_callbacks >= 2 && g_callbacks <= 4, qPrintable(QString::number(g_callbacks)));
    QVERIFY(g_callbackOffMainThread);
}

// The Wi-Fi box is listed as its reply in the latest pass: once it falls
// silent, the next pass, which finds only the USB printers, lists it no more.
void PrinterTransportTest::silentWifiBoxGoesWithTheNextPass()
{
    m_rig.stopAnsweringDiscovery();
    auto restoreDiscovery = qScopeGuard(
        [this] { m_rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))); });
    SimulatorRig boxRig;
    PrinterIdentity box;
    box.address = kWifiBox;
    box.discoveryTag.clear();
    box.customerName = QStringLiteral("Jr");
    box.relayName = QStringLiteral("Hall box");
    boxRig.addNetworkPrinter(box);
    QVERIFY(boxRig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));
    auto listed = [] {
        QStringList names;
        QMutexLocker locker(&g_printerStateLock);
        for (const DiscoveredPrinter &p : g_discoveredPrinters)
            names << (p.ipv4.isEmpty() ? p.portName : p.ipv4 + QLatin1Char(' ') + p.CusName);
        return names;
    };

    VEKmain::instance().startScheduledDiscovery(0);
    QVERIFY2(listed().contains(kWifiBox + QStringLiteral(" Hall box")), qPrintable(listed().join(", ")));
    QVERIFY(listed().contains(m_ttyPath));

    boxRig.stopAnsweringDiscovery();
    VEKmain::instance().startScheduledDiscovery(0);
    QVERIFY(listed().contains(m_ttyPath));
    QVERIFY2(!listed().contains(kWifiBox + QStringLiteral(" Hall box")), qPrintable(listed().join(", ")));
}

void PrinterTransportTest::statusFollowsScriptedPrint()
{
    QCOMPARE(VEKmain::instance().openWithIP4(kPrinterA, QString::number(m_a->identity().commandPort)), 0);
    QStringList seen;
    for (int poll = 0; poll < 42; ++poll) {
        VEKmain::instance().sendQueryCommand(QStringLiteral("a"));
        const QString status = printerStatus();
        if (seen.isEmpty() || seen.last() != status)
            seen << status;
    }
    QCOMPARE(seen, (QStringList {"9511", "9501", "9505", "9601", "9505", "9508"}));
    QMutexLocker locker(&g_printerStateLock);
    QVERIFY(g_DEZAdiderarInfo.isConnected);
    QCOMPARE(g_DEZAdiderarInfo.printingPercentage, 100);
}

void PrinterTransportTest::periodicPollsRunAtTheirIntervals()
{
    VEKmain &scheduler = VEKmain::instance();
    // Network: every 2000 ms whatever is asked (400 ms scaled).
    selectNetwork(kPrinterB, m_b->identity().commandPort);
    int before = m_b->statusQueries();
    scheduler.startScheduledListener(500);
    QVERIFY(scheduler.isScheduledListening());
    QTest::qWait(2200);
    scheduler.stopScheduledListener();
    QVERIFY(!scheduler.isScheduledListening());
    int polls = m_b->statusQueries() - before;
    QVERIFY2(polls >= 4 && polls <= 6, qPrintable(QString::number(polls)));
    QVERIFY(scheduler.isWifiTimering());
    scheduler.stopWifiTimer();
    QVERIFY(!scheduler.isWifiTimering());

    // Serial: at least 3000 ms (600 ms scaled).
    selectSerial(m_ttyPath);
    before = m_serial->statusQueries();
    scheduler.startScheduledListener(500);
    QTest::qWait(2100);
    scheduler.stopSerialTimer();
    polls = m_serial->statusQueries() - before;
    QVERIFY2(polls >= 2 && polls <= 4, qPrintable(QString::number(polls)));
    QMutexLocker locker(&g_printerStateLock);
    QVERIFY(g_DEZAdiderarInfo.isConnected);
}

void PrinterTransportTest::uploadsArriveIntact_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("size");
    for (bool serial : {false, true})
        for (int size : {0, 8192, 8193, 300000}) {
            const QByteArray name = (serial ? "serial " : "tcp ") + QByteArray::number(size);
            QTest::newRow(name.constData()) << serial << size;
        }
}

void PrinterTransportTest::uploadsArriveIntact()
{
    QFETCH(bool, serial);
    QFETCH(int, size);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("part.3w"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray data = payload(size);
    file.write(data);
    file.close();

    SimulatedPrinter &printer = serial ? *m_serial : *m_a;
    const int uploadsBefore = printer.uploads().size();
    int progress = -1;
    bool connected = true;
    int result = -1;
    if (serial) {
        VEKserial transport;
        result = transport.send_File_to_Print(m_ttyPath, path, &progress, &connected);
    } else {
        VEKwifi transport;
        result = transport.sendFile(kPrinterA, QString::number(m_a->identity().commandPort), path, &progress,
                                    &connected);
    }
    QCOMPARE(result, 0);
    QVERIFY(connected);
    QCOMPARE(progress, size == 0 ? -1 : 100);
    QTRY_COMPARE(printer.uploads().size(), uploadsBefore + 1);
    const UploadReceiver::File received = printer.uploads().last();
    QCOMPARE(received.name, QStringLiteral("part.3w"));
    QCOMPARE(received.data.size(), data.size());
    QVERIFY(received.data == data);
}

void PrinterTransportTest::jobAndMaterialUploadsArrive_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("material");
    for (bool serial : {false, true})
        for (bool material : {false, true}) {
            const QByteArray name = QByteArray(serial ? "serial " : "tcp ") + (material ? "material" : "job");
            QTest::newRow(name.constData()) << serial << material;
        }
}

void PrinterTransportTest::jobAndMaterialUploadsArrive()
{
    QFETCH(bool, serial);
    QFETCH(bool, material);
    QTemporaryDir folder;
    const QString name = material ? QStringLiteral("pla.dat") : QStringLiteral("job \"1\".3w");
    const QString path = folder.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray data = payload(8193);
    file.write(data);
    file.close();
    const QString password = QStringLiteral("pa\"ss-71x");

    SimulatedPrinter &printer = serial ? *m_serial : *m_a;
    const int uploadsBefore = printer.uploads().size();
    int progress = -1;
    bool connected = true;
    int result = -1;
    LibraryLog::setEnabled(true);
    if (serial) {
        VEKserial transport;
        result = material ? transport.sendMaterialFile(m_ttyPath, path)
                          : transport.sendPrintServerFile(m_ttyPath, path, 77, QStringLiteral("1700000000"),
                                                          QStringLiteral("me"), password, &progress, &connected);
    } else {
        VEKwifi transport;
        const QString port = QString::number(m_a->identity().commandPort);
        result = material ? transport.sendMaterialFile(kPrinterA, port, path)
                          : transport.sendPrintServerFile(kPrinterA, port, path, 77, QStringLiteral("1700000000"),
                                                          QStringLiteral("me"), password, &progress, &connected);
    }
    LibraryLog::setEnabled(false);
    QCOMPARE(result, 0);
    QVERIFY(connected);
    QCOMPARE(progress, material ? -1 : 100);
    QTRY_COMPARE(printer.uploads().size(), uploadsBefore + 1);
    const UploadReceiver::File received = printer.uploads().last();
    QCOMPARE(received.kind, material ? QStringLiteral("materialupload") : QStringLiteral("printserverupload"));
    QCOMPARE(received.name, name);
    QVERIFY(received.data == data);

    QFile log(WorkingFolder::filePath(LibraryLog::logFileName()));
    if (log.open(QIODevice::ReadOnly))
        QVERIFY(!log.readAll().contains("ss-71x"));
}

void PrinterTransportTest::droppedConnectionFailsUpload()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.3w"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(payload(100000));
    file.close();
    FaultPlan drop;
    drop.dropAfterBytes = 30000;
    m_a->queueFault(drop);
    const int uploadsBefore = m_a->uploads().size();
    int progress = 0;
    bool connected = true;
    VEKwifi transport;
    QCOMPARE(transport.sendFile(kPrinterA, QString::number(m_a->identity().commandPort), path, &progress, &connected),
             -1);
    QVERIFY(!connected);
    QVERIFY(progress < 100);
    QCOMPARE(m_a->uploads().size(), uploadsBefore);
}

void PrinterTransportTest::tenRefusalsFailUpload_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("serial") << true;
}

void PrinterTransportTest::tenRefusalsFailUpload()
{
    QFETCH(bool, serial);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("refused.3w"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(payload(5000));
    file.close();
    FaultPlan refuse;
    refuse.refuseBlocks = true;
    int progress = 0;
    bool connected = true;
    int result = 0;
    const int before = (serial ? m_serial : m_a)->commandsSeen().size();
    if (serial) {
        m_serial->queueFault(refuse);
        VEKserial transport;
        result = transport.send_File_to_Print(m_ttyPath, path, &progress, &connected);
    } else {
        m_a->queueFault(refuse);
        VEKwifi transport;
        result = transport.sendFile(kPrinterA, QString::number(m_a->identity().commandPort), path, &progress,
                                    &connected);
    }
    QCOMPARE(result, -1);
    QCOMPARE(progress, 0);
    QVERIFY(!connected);
    // The finish line never went out.
    const QList<QByteArray> commands = (serial ? m_serial : m_a)->commandsSeen().mid(before);
    QVERIFY(!commands.contains("DAZe3/uploadDidFinish"));
}

void PrinterTransportTest::splitAcknowledgementCounts()
{
    FaultPlan split;
    split.splitBytes = 1;
    m_b->queueFault(split);
    VEKwifi transport;
    QCOMPARE(transport.setWebcam(kPrinterB, QString::number(m_b->identity().commandPort), 2), 0);
    QCOMPARE(m_b->lastCommand(), QByteArray("DAZe3/config=webcam[]"));

    FaultPlan refuse;
    refuse.refuseE35 = true;
    m_b->queueFault(refuse);
    QCOMPARE(transport.runConfigAcked(kPrinterB, QString::number(m_b->identity().commandPort),
                                      QStringLiteral("switchAP")),
             -1);
}

void PrinterTransportTest::cancelEndsWaitAndClearsFlag()
{
    // Full timing: the reply wait lasts 30 s, and the cancel must end it
    // before its time, however slow the machine.
    TimingProfile::setScale(1.0);
    auto usualTiming = qScopeGuard([] { TimingProfile::setScale(0.2); });
    FaultPlan silent;
    silent.silent = true;
    m_b->queueFault(silent);
    VEKwifi transport;
    QElapsedTimer timer;
    timer.start();
    // The host's GUI thread cancels while this thread waits.
    std::thread canceller([] {
        QThread::msleep(300);
        VEKwifi().cancelWait();
    });
    QCOMPARE(transport.runAction(kPrinterB, QString::number(m_b->identity().commandPort),
                                 QStringLiteral("PriorityUP:{\"id\":1}")),
             -1);
    const qint64 elapsed = timer.elapsed();
    canceller.join();
    QVERIFY2(elapsed < 30000, QByteArray::number(elapsed));
    QVERIFY(!g_wifiAbort.load());
}

void PrinterTransportTest::refusalSayingOkFailsPrint_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QByteArray>("blockReply");
    for (bool serial : {false, true}) {
        const QByteArray link = serial ? "serial: " : "tcp: ";
        for (const QByteArray reply : {QByteArray("E0: block 0 refused, checksum not ok"), QByteArray("broken")})
            QTest::newRow((link + reply).constData()) << serial << reply + '\n';
    }
}

// The printer acknowledges the announce and refuses every block in words
// that hold "ok": nothing was taken, so the print was not sent.
void PrinterTransportTest::refusalSayingOkFailsPrint()
{
    QFETCH(bool, serial);
    QFETCH(QByteArray, blockReply);
    QTemporaryDir folder;
    const QString path = writePayloadFile(folder, QStringLiteral("refused.3cp"), 5000);
    SimulatedPrinter &printer = serial ? *m_serial : *m_a;
    FaultPlan refuse;
    refuse.blockReply = blockReply;
    if (serial) {
        selectSerial(m_ttyPath);
        printer.queueFault(FaultPlan {});   // the status poll before the upload
    } else {
        selectNetwork(kPrinterA, m_a->identity().commandPort);
    }
    printer.queueFault(refuse);
    setConnectedFlag(true);
    const int uploadsBefore = printer.uploads().size();
    const int commandsBefore = printer.commandsSeen().size();
    int progress = 0;
    QCOMPARE(PrintJobSender::send(path, &progress, PrintJobParameters {}), -1);
    QCOMPARE(progress, 0);
    QVERIFY(!connectedFlag());
    QVERIFY(!printer.commandsSeen().mid(commandsBefore).contains("DAZe3/uploadDidFinish"));
    QCOMPARE(printer.uploads().size(), uploadsBefore);
}

void PrinterTransportTest::printerGoneBeforeFinishFailsPrint_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("goneAfterMs");
    QTest::newRow("tcp") << false << 0;
    QTest::newRow("tcp, 0.7 s later") << false << 700;
    QTest::newRow("tcp, 2 s later") << false << 2000;
    // The USB printer hangs up for good: one row.
    QTest::newRow("serial") << true << 0;
}

// Every block is taken, then the printer goes away without reading the
// finish line (connection closed, USB printer unplugged), at once or while
// it would still be writing the file.
void PrinterTransportTest::printerGoneBeforeFinishFailsPrint()
{
    QFETCH(bool, serial);
    QFETCH(int, goneAfterMs);
    // Full timing: the printer's going must show within the watch after the finish line.
    TimingProfile::setScale(1.0);
    QTemporaryDir folder;
    const QString path = writePayloadFile(folder, QStringLiteral("gone.3cp"), 9000);
    SimulatedPrinter &printer = serial ? *m_unpluggable : *m_a;
    FaultPlan gone;
    gone.goneAfterUpload = true;
    gone.goneDelayMs = goneAfterMs;
    if (serial) {
        selectSerial(m_unpluggablePath);
        printer.queueFault(FaultPlan {});   // the status poll before the upload
    } else {
        selectNetwork(kPrinterA, m_a->identity().commandPort);
    }
    printer.queueFault(gone);
    setConnectedFlag(true);
    const int uploadsBefore = printer.uploads().size();
    const int commandsBefore = printer.commandsSeen().size();
    int progress = 0;
    const int result = PrintJobSender::send(path, &progress, PrintJobParameters {});
    TimingProfile::setScale(0.2);
    QCOMPARE(result, -1);
    QVERIFY(!connectedFlag());
    // The blocks arrived; the line that completes the file did not.
    QCOMPARE(printer.uploads().size(), uploadsBefore + 1);
    QVERIFY(!printer.commandsSeen().mid(commandsBefore).contains("DAZe3/uploadDidFinish"));
}

void PrinterTransportTest::silentPrinterGetsNoResends_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("silentWaits");   // reply waits that run out before the print fails
    QTest::newRow("tcp: never a word") << false << "silent" << 2;
    // The announce is answered, then the printer stops answering with the first block.
    QTest::newRow("tcp: stalled after the announce") << false << "stall=100" << 1;
    QTest::newRow("serial: stalled after the announce") << true << "stall=100" << 1;
}

// A printer that falls silent, from the start or after the announce: the
// first block goes once and is not sent again, so the print fails after its
// reply waits rather than after ten more. The bytes that reach the printer
// show it: a resend would bring the block's frame a second time.
void PrinterTransportTest::silentPrinterGetsNoResends()
{
    QFETCH(bool, serial);
    QFETCH(QString, fault);
    QFETCH(int, silentWaits);
    const double scale = 0.05;
    // A network wait is one silence of 30 s, a serial one ten of 600 ms.
    const qint64 replyWaitMs = qint64((serial ? 6000 : 30000) * scale);
    TimingProfile::setScale(scale);
    QTemporaryDir folder;
    const QString path = writePayloadFile(folder, QStringLiteral("colour.3cp"), 300000);
    SimulatedPrinter &printer = serial ? *m_serial : *m_b;
    FaultPlan plan;
    QVERIFY(FaultPlan::parse(fault, &plan, nullptr));
    if (serial) {
        selectSerial(m_ttyPath);
        printer.queueFault(FaultPlan {});   // the status poll before the upload
    } else {
        selectNetwork(kPrinterB, m_b->identity().commandPort);
    }
    printer.queueFault(plan);
    setConnectedFlag(true);
    const UploadPlan upload = UploadPlan::printFile(path, serial ? UploadPlan::Link::Serial : UploadPlan::Link::Network);
    const qint64 frameBytes = BlockFrame::build(0, upload.payload.left(upload.blockSize), upload.zeroChecksum).size();
    QVERIFY(upload.payload.size() > upload.blockSize);
    const qint64 bytesBefore = printer.bytesReceived();
    int progress = 0;
    int result = 0;
    QElapsedTimer timer;
    const QList<QByteArray> logged = loggedDuring([&] {
        timer.start();
        result = PrintJobSender::send(path, &progress, PrintJobParameters {});
    });
    const qint64 elapsed = timer.elapsed();
    TimingProfile::setScale(0.2);
    QCOMPARE(result, -1);
    QCOMPARE(progress, 0);
    QVERIFY(!connectedFlag());
    QCOMPARE(std::count_if(logged.begin(), logged.end(), [](const QByteArray &line) { return line.endsWith(" resend"); }),
             0L);
    QCOMPARE(int(UploadFailureRecord::last()), int(UploadFailure::StoppedAnswering));
    // The printer was given its whole reply waits, however slow the machine.
    QVERIFY2(elapsed >= silentWaits * replyWaitMs, QByteArray::number(elapsed));
    // The first frame and the command lines reached it, no frame twice.
    QTRY_VERIFY(printer.bytesReceived() - bytesBefore >= frameBytes);
    const qint64 reached = printer.bytesReceived() - bytesBefore;
    QVERIFY2(reached < 2 * frameBytes,
             qPrintable(QStringLiteral("%1 bytes reached the printer; one frame is %2").arg(reached).arg(frameBytes)));
}

void PrinterTransportTest::failedPrintSaysWhy_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("fault");   // empty: nothing answers at that port
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("fileKept");   // the printer holds the whole file
    const int refused = int(UploadFailure::Refused), unreachable = int(UploadFailure::Unreachable),
              silent = int(UploadFailure::StoppedAnswering), lost = int(UploadFailure::LinkLost),
              mayHold = int(UploadFailure::MayHoldFile);
    for (bool serial : {false, true}) {
        const QByteArray link = serial ? "serial: " : "tcp: ";
        QTest::newRow(link + "refused") << serial << "refuse-blocks" << refused << false;
        QTest::newRow(link + "nothing there") << serial << QString() << unreachable << false;
        QTest::newRow(link + "silent mid-transfer") << serial << "stall=30000" << silent << false;
        QTest::newRow(link + "silent at the last block") << serial << "silent-after-upload" << mayHold << true;
    }
    QTest::newRow("tcp: hung up mid-transfer") << false << "drop=30000" << lost << false;
    QTest::newRow("tcp: hung up after the last block") << false << "gone-after-upload" << mayHold << true;
}

// A print that failed says why: what the printer said, or what became of
// the link, and whether that happened once the whole file had gone out,
// when the printer may hold it. Its progress never reads 100.
void PrinterTransportTest::failedPrintSaysWhy()
{
    QFETCH(bool, serial);
    QFETCH(QString, fault);
    QFETCH(int, failure);
    QFETCH(bool, fileKept);
    TimingProfile::setScale(0.05);
    auto fullTiming = qScopeGuard([] { TimingProfile::setScale(0.2); });
    QTemporaryDir folder;
    const QString path = writePayloadFile(folder, QStringLiteral("why.3w"), 100000);
    SimulatedPrinter &printer = serial ? *m_serial : *m_a;
    if (fault.isEmpty()) {
        if (serial)
            selectSerial(folder.filePath(QStringLiteral("no-such-tty")));
        else
            selectNetwork(kPrinterA, 1);   // nothing listens there
    } else {
        FaultPlan plan;
        QVERIFY(FaultPlan::parse(fault, &plan, nullptr));
        if (serial) {
            selectSerial(m_ttyPath);
            printer.queueFault(FaultPlan {});   // the status poll before the upload
        } else {
            selectNetwork(kPrinterA, m_a->identity().commandPort);
        }
        printer.queueFault(plan);
    }
    setConnectedFlag(true);
    const int uploadsBefore = printer.uploads().size();
    int progress = 0;
    QCOMPARE(PrintJobSender::send(path, &progress, PrintJobParameters {}), -1);
    QCOMPARE(int(UploadFailureRecord::last()), failure);
    QVERIFY2(progress < 100, QByteArray::number(progress));
    QCOMPARE(printer.uploads().size(), uploadsBefore + (fileKept ? 1 : 0));
    dropFaults(printer);
    // A print that goes through leaves no failure behind.
    if (!serial) {
        selectNetwork(kPrinterA, m_a->identity().commandPort);
        QCOMPARE(PrintJobSender::send(path, &progress, PrintJobParameters {}), 0);
        QCOMPARE(int(UploadFailureRecord::last()), int(UploadFailure::None));
        QCOMPARE(progress, 100);
    }
}

// CANCEL while the printer keeps the announce unanswered ends the print at once.
void PrinterTransportTest::cancelEndsStalledPrint()
{
    TimingProfile::setScale(1.0);
    QTemporaryDir folder;
    const QString path = writePayloadFile(folder, QStringLiteral("stalled.3cp"), 300000);
    selectNetwork(kPrinterB, m_b->identity().commandPort);
    FaultPlan stalled;
    stalled.delayMs = 600000;
    m_b->queueFault(stalled);
    setConnectedFlag(true);
    const int before = m_b->commandsSeen().size();
    std::atomic<bool> cancelled {false};
    // The host's GUI thread cancels once the printer has the announce.
    std::thread canceller([&] {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            const QList<QByteArray> seen = m_b->commandsSeen();
            if (seen.size() > before && seen.last().startsWith("DAZe3/upload=")) {
                VEKmain::instance().closePortAndWifi();
                cancelled = true;
                return;
            }
            QThread::msleep(5);
        }
    });
    QElapsedTimer timer;
    timer.start();
    int progress = 0;
    const int result = PrintJobSender::send(path, &progress, PrintJobParameters {});
    const qint64 elapsed = timer.elapsed();
    canceller.join();
    TimingProfile::setScale(0.2);
    QVERIFY(cancelled);
    QCOMPARE(result, -1);
    // Before the announce's reply wait of 30 s would have ended it.
    QVERIFY2(elapsed < 30000, QByteArray::number(elapsed));
    QVERIFY(!connectedFlag());
    QVERIFY(!g_wifiAbort.load());
}

// CANCEL once the finish line went, while the link is watched for the time
// the printer takes to write the file, ends that watch at once.
void PrinterTransportTest::cancelEndsTheWatchAfterTheFinishLine()
{
    TimingProfile::setScale(1.0);
    QTemporaryDir folder;
    const QString path = writePayloadFile(folder, QStringLiteral("watched.3w"), 9000);
    selectNetwork(kPrinterB, m_b->identity().commandPort);
    setConnectedFlag(true);
    const int before = m_b->commandsSeen().size();
    std::atomic<qint64> cancelledAt {-1};
    QElapsedTimer timer;
    timer.start();
    std::thread canceller([&] {
        while (timer.elapsed() < 20000) {
            if (m_b->commandsSeen().mid(before).contains("DAZe3/uploadDidFinish")) {
                VEKmain::instance().closePortAndWifi();
                cancelledAt = timer.elapsed();
                return;
            }
            QThread::msleep(5);
        }
    });
    int progress = 0;
    const int result = PrintJobSender::send(path, &progress, PrintJobParameters {});
    const qint64 returnedAt = timer.elapsed();
    canceller.join();
    TimingProfile::setScale(0.2);
    QVERIFY(cancelledAt >= 0);
    // A watch that ran its time out counts the upload (0 and 100): the
    // cancel ended it before, however long the machine took to return.
    QCOMPARE(result, -1);
    // Every block went, but the upload did not count: 100 would say it did.
    QCOMPARE(progress, 99);
    QVERIFY(returnedAt >= cancelledAt);
    QVERIFY(!connectedFlag());
    QVERIFY(!g_wifiAbort.load());
}

void PrinterTransportTest::cancelEndsHangingConnect_data()
{
    QTest::addColumn<bool>("printServer");
    QTest::newRow("print file") << false;
    QTest::newRow("print-server job") << true;
}

// CANCEL while the printer leaves the connect unanswered ends the upload
// then, not when the connect times out.
void PrinterTransportTest::cancelEndsHangingConnect()
{
    QFETCH(bool, printServer);
    TimingProfile::setScale(1.0);
    const UnansweredListener printer(PrivateTestNetwork::kLocalAddress);
    QVERIFY(printer.port() != 0);
    QTemporaryDir folder;
    const QString path = writePayloadFile(folder, QStringLiteral("unanswered.3cp"), 20000);
    selectNetwork(QString::fromLatin1(PrivateTestNetwork::kLocalAddress), printer.port());
    setConnectedFlag(true);
    QElapsedTimer sinceCancel;
    std::atomic<bool> cancelled {false};
    // The host's GUI thread cancels once the connect is under way.
    std::thread canceller([&] {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            if (printer.hasConnectWaiting()) {
                sinceCancel.start();
                VEKmain::instance().closePortAndWifi();
                cancelled = true;
                return;
            }
            QThread::msleep(5);
        }
    });
    int progress = 0;
    const int result = printServer ? PrintServerQueue::upload(path, 0, QStringLiteral("2026-01-01"), QString(),
                                                              QString(), &progress)
                                   : PrintJobSender::send(path, &progress, PrintJobParameters {});
    canceller.join();
    const qint64 afterCancel = sinceCancel.elapsed();
    TimingProfile::setScale(0.2);
    QVERIFY(cancelled);
    QCOMPARE(result, -1);
    // Before the connect's own wait of 30 s would have ended it.
    QVERIFY2(afterCancel < 30000, QByteArray::number(afterCancel));
    QCOMPARE(progress, 0);
    QVERIFY(!connectedFlag());
    QVERIFY(!g_wifiAbort.load());
}

void PrinterTransportTest::emptyCameraReplyKeepsPicture()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("capture.jpg"));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old picture");
    file.close();
    FaultPlan silent;
    silent.silent = true;
    m_b->queueFault(silent);
    VEKwifi transport;
    QCOMPARE(transport.captureCamera(kPrinterB, QString::number(m_b->identity().commandPort), picture), -1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old picture"));
}

// Material queries run at full timing: their silences are what is tested.
void PrinterTransportTest::materialReplyInPiecesIsOneText()
{
    TimingProfile::setScale(1.0);
    const QByteArray reply = "material:{\"name\":\"PLA\",\"temperature\":210,\"bed\":60}\n";
    m_b->setMaterialReply(reply);
    FaultPlan pieces;
    pieces.splitBytes = (reply.size() + 2) / 3;
    pieces.pieceGapMs = 400;
    m_b->queueFault(pieces);
    VEKwifi wifi;
    const QByteArray answer = wifi.queryMaterial(kPrinterB, QString::number(m_b->identity().commandPort), "PLA");
    TimingProfile::setScale(0.2);
    QCOMPARE(answer, reply);
    QCOMPARE(m_b->lastCommand(), QByteArray("DAZe3/materialupload=PLA"));
}

void PrinterTransportTest::silentPrinterCostsThreeMaterialWaits()
{
    TimingProfile::setScale(1.0);
    FaultPlan silent;
    silent.silent = true;
    m_b->queueFault(silent);
    const qint64 bytesBefore = m_b->bytesReceived();
    QElapsedTimer timer;
    timer.start();
    VEKwifi wifi;
    const QByteArray answer = wifi.queryMaterial(kPrinterB, QString::number(m_b->identity().commandPort), "PLA");
    const qint64 elapsed = timer.elapsed();
    TimingProfile::setScale(0.2);
    QVERIFY(answer.isEmpty());
    // Three silences of 600 ms, however slow the machine; one question.
    QVERIFY2(elapsed >= 1750, QByteArray::number(elapsed));
    const qint64 question = CommandLine::bytes(CommandLine::materialQuery(QStringLiteral("PLA"))).size();
    QTRY_COMPARE(m_b->bytesReceived() - bytesBefore, question);
}

PRIVATE_NETWORK_TEST_MAIN(PrinterTransportTest)
#include "test_printer_transport.moc"
