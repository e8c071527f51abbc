// The transports' plain building blocks: command values, block frames, upload plans,
// the transfer loop, discovery replies and the discovery merge.

#include "controller/core/DiscoveryMerge.h"
#include "controller/transport/BlockFrame.h"
#include "controller/transport/BlockTransfer.h"
#include "controller/transport/CommandLine.h"
#include "controller/transport/DiscoveryReplyReader.h"
#include "controller/transport/DiscoveryTagTable.h"
#include "controller/transport/UploadPlan.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace reruz;
// Lets the enum travel through QVariant, which QTest::addColumn and QFETCH use for table values.
// The macro has to stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(CommandLine::ReplyVerdict)

namespace {

// Creates the input file for a plan and returns its path. The QFile destructor closes the file on
// return, so the data is on disk before a plan reads it. The caller must keep the QTemporaryDir
// alive as long as the path is used, since its destructor removes the directory.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
    return path;
}

// Builds the local interface address that the reply reader receives. The address is set first
// because Qt interprets the prefix length by the protocol of the address already stored.
QNetworkAddressEntry network(const char *ip, int prefix)
{
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QLatin1String(ip)));
    entry.setPrefixLength(prefix);
    return entry;
}

// Makes a list entry for the merge test. Type 0 is a serial printer, whose portName is a device
// path; type 1 is a network printer, whose portName holds the port number as text.
DiscoveredPrinter entry(int type, const QString &ip, const QDateTime &seen, const QString &name = QStringLiteral("P"))
{
    DiscoveredPrinter p;
    p.connectionType = type;
    p.ipv4 = ip;
    p.lastSeen = seen;
    p.PrinterName = name;
    p.portName = type == 0 ? QStringLiteral("/dev/ttyUSB0") : QStringLiteral("9100");
    return p;
}

} // namespace

// Qt pairs a slot with the table slot of the same name plus _data and runs it once per row, so
// both must be renamed together. The transfer tests replace the connection with lambdas in an
// UploadLink, so they need no device.
class TransportUnitsTest : public QObject
{
    Q_OBJECT

private slots:
    void commandValues_data();
    void commandValues();
    void replyWords_data();
    void replyWords();
    void replyVerdictForSeveralWords();
    void blockFrameLayout();
    void uploadPlans_data();
    void uploadPlans();
    void firmwareHeaderRules();
    void jobAndMaterialPlans_data();
    void jobAndMaterialPlans();
    void jobHeaderKeepsValuesInside();
    void transferResendsRefusedBlockTenTimes();
    void silentPrinterGetsNoResend_data();
    void silentPrinterGetsNoResend();
    void transferProgress();
    void discoveryReplies_data();
    void discoveryReplies();
    void mergeAndExpiry();
};

void TransportUnitsTest::commandValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "Home Network 5G" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("comma") << "a,b" << false;
    QTest::newRow("bracket") << "a]" << false;
    QTest::newRow("line feed") << "a\nb" << false;
    QTest::newRow("carriage return") << "a\rb" << false;
    // Built from a QChar because a plain literal holding a nul would end at once and test the
    // empty string, which is accepted.
    QTest::newRow("nul") << QString(QChar(0)) << false;
    QTest::newRow("quote") << "a\"b" << false;
    // Letters outside ASCII pass this check. How a command is turned into bytes is a separate
    // step, tested in blockFrameLayout.
    QTest::newRow("non-latin") << QString::fromUtf8("Büro") << true;
}

void TransportUnitsTest::commandValues()
{
    QFETCH(QString, value);
    QFETCH(bool, safe);
    QCOMPARE(CommandLine::isSafeValue(value), safe);
}

void TransportUnitsTest::replyWords_data()
{
    using V = CommandLine::ReplyVerdict;
    // Replies are wrapped in QByteArray in the rows below, because QTest stores a bare literal as
    // a QString, which does not fit this column type.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("refusal");
    QTest::addColumn<V>("verdict");   // what a wait for "ok" makes of it
    QTest::newRow("ok") << QByteArray("ok") << true << false << false << V::Accepted;
    QTest::newRow("ok line") << QByteArray("ok\n") << true << false << false << V::Accepted;
    QTest::newRow("ok with state") << QByteArray("ok\nstat\n") << true << false << false << V::Accepted;
    // The word may stand on a later line and after leading spaces, but it must be the first word
    // of its line. "checksum not ok" further down therefore does not count.
    QTest::newRow("ok after a line") << QByteArray("stat\r\n ok 12\r\n") << true << false << false << V::Accepted;
    // A colon ends the word, so a value may follow directly. In "okay" another letter follows, and
    // the wait goes on.
    QTest::newRow("ok with a value") << QByteArray("ok:N=3") << true << false << false << V::Accepted;
    QTest::newRow("ok inside a word") << QByteArray("broken\n") << false << false << false << V::Pending;
    QTest::newRow("ok at a line's end") << QByteArray("checksum not ok\n") << false << false << false << V::Pending;
    QTest::newRow("longer word") << QByteArray("okay") << false << false << false << V::Pending;
    // An E0 line sets both the error and the refusal flag, and the verdict is then Error rather
    // than Refused. The "not ok" in its explanation changes nothing.
    QTest::newRow("error explained") << QByteArray("E0: block 3 refused, checksum not ok\n") << false << true << true
                                     << V::Error;
    QTest::newRow("bare error") << QByteArray("E0\n") << false << true << true << V::Error;
    // The code must match as a whole: E01 begins with E0 but is neither an error nor a refusal.
    QTest::newRow("other code") << QByteArray("E01\n") << false << false << false << V::Pending;
    QTest::newRow("refusal") << QByteArray("E35\n") << false << false << true << V::Refused;
    QTest::newRow("refusal saying ok") << QByteArray("E35 busy, ok later\n") << false << false << true << V::Refused;
    // The acknowledgement is found, yet the refusal decides the verdict even though it comes
    // second.
    QTest::newRow("ok, then a refusal") << QByteArray("ok\nE35\n") << true << false << true << V::Refused;
}

void TransportUnitsTest::replyWords()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, acknowledged);
    QFETCH(bool, error);
    QFETCH(bool, refusal);
    QFETCH(CommandLine::ReplyVerdict, verdict);
    QCOMPARE(CommandLine::hasLeadingWord(reply, "ok"), acknowledged);
    QCOMPARE(CommandLine::hasErrorLine(reply), error);
    QCOMPARE(CommandLine::hasRefusalLine(reply), refusal);
    QCOMPARE(CommandLine::judgeReply(reply, {"ok"}), verdict);
}

// A wait for any of several words ("stat" or "ok" after a setting) takes
// either as its own word, and still puts errors and refusals first.
void TransportUnitsTest::replyVerdictForSeveralWords()
{
    using V = CommandLine::ReplyVerdict;
    const QList<QByteArray> statOrOk {"stat", "ok"};
    QCOMPARE(CommandLine::judgeReply("ok\n", statOrOk), V::Accepted);
    QCOMPARE(CommandLine::judgeReply("stat:9505\n", statOrOk), V::Accepted);
    // "status" begins with "stat" but is a longer word, so the wait stays pending. "stat:9505"
    // above is accepted because the colon ends the word.
    QCOMPARE(CommandLine::judgeReply("status unknown\n", statOrOk), V::Pending);
    QCOMPARE(CommandLine::judgeReply("stat\nE0: engraver not ok\n", statOrOk), V::Error);
}

void TransportUnitsTest::blockFrameLayout()
{
    const QByteArray full = BlockFrame::build(0, QByteArray(8192, 'x'));
    QCOMPARE(full.size(), 8192 + 12);
    // The frame opens with the block number and the payload length, four bytes each, high byte
    // first: block 0, then 8192 = 0x2000. With the four checksum bytes at the end this makes the
    // 12 extra bytes.
    QCOMPARE(full.left(8).toHex(), QByteArray("0000000000002000"));
    const QByteArray one = BlockFrame::build(1, QByteArray("A"));
    QCOMPARE(one.size(), 13);
    QCOMPARE(one.left(8).toHex(), QByteArray("0000000100000001"));
    // CRC-32 of "A" as zlib computes it.
    QCOMPARE(one.right(4).toHex(), QByteArray("d3d99e8b"));
    // With the third argument true the checksum field stays in place but holds zeros, so the frame
    // length does not change.
    QCOMPARE(BlockFrame::build(0, QByteArray("A"), true).right(4).toHex(), QByteArray("00000000"));
    // The euro sign has no Latin-1 code and becomes a single question mark instead of several
    // UTF-8 bytes.
    QCOMPARE(CommandLine::bytes(QString::fromUtf8("DAZe3/upload=€.3w,1")), QByteArray("DAZe3/upload=?.3w,1"));
}

void TransportUnitsTest::uploadPlans_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QString>("announcePrefix");
    QTest::newRow("3w") << "job.3w" << false << 8192 << "DAZe3/upload=job.3w,";
    QTest::newRow("3cp network") << "job.3cp" << false << 262144 << "DAZe3/upload=job.3cp,";
    // The extension is compared with regard to case: over the network job.3cp gets blocks of
    // 262144 bytes, but job.3CP gets 8192. Over the serial link job.3CP gets the large blocks as
    // well.
    QTest::newRow("3CP network") << "job.3CP" << false << 8192 << "DAZe3/upload=job.3CP,";
    QTest::newRow("3CP serial") << "job.3CP" << true << 262144 << "DAZe3/upload=job.3CP,";
    QTest::newRow("tar.gz serial") << "job.tar.gz" << true << 262144 << "DAZe3/upload=job.tar.gz,";
    QTest::newRow("tar.gz network") << "job.tar.gz" << false << 8192 << "DAZe3/upload=job.tar.gz,";
    // Both engraving files are announced under the fixed name engraver.3w, whatever the file on
    // disk is called.
    QTest::newRow("engraving") << "engraving.gcode" << false << 8192 << "DAZe3/upload=engraver.3w,";
    QTest::newRow("colour engraving") << "engravingsc.gcode" << true << 262144 << "DAZe3/upload=engraver.3w,";
}

void TransportUnitsTest::uploadPlans()
{
    QFETCH(QString, name);
    QFETCH(bool, serial);
    QFETCH(int, blockSize);
    QFETCH(QString, announcePrefix);
    QTemporaryDir dir;
    const UploadPlan plan = UploadPlan::printFile(writeFile(dir, name, QByteArray(10, 'z')),
                                                  serial ? UploadPlan::Link::Serial : UploadPlan::Link::Network);
    QCOMPARE(plan.blockSize, blockSize);
    // The announce line ends with the payload size in bytes, which is 10 for the file written
    // here.
    QCOMPARE(plan.announce, announcePrefix + QStringLiteral("10"));
}

void TransportUnitsTest::firmwareHeaderRules()
{
    QTemporaryDir dir;
    // This header is 16 bytes long. The serial plan cuts it off and announces the remaining 100
    // bytes, while the network plan keeps it and sends 116.
    const QByteArray header = "zu1DA3V0+abcdefg";
    const QString image = writeFile(dir, QStringLiteral("fw.bin"), header + QByteArray(100, 'f'));
    const UploadPlan serial = UploadPlan::firmware(image, UploadPlan::Link::Serial);
    // The size is counted after the header is cut, and the file name is replaced by temp.bin, so
    // fw.bin does not appear.
    QCOMPARE(serial.announce, QStringLiteral("DAZe3/firmware=temp.bin,100"));
    QCOMPARE(serial.payload, QByteArray(100, 'f'));
    QCOMPARE(serial.blockSize, 262144);
    QVERIFY(serial.zeroChecksum);
    const UploadPlan network = UploadPlan::firmware(image, UploadPlan::Link::Network);
    QCOMPARE(network.payload.size(), 116);
    QCOMPARE(network.blockSize, 8192);
    // An image with this other header loses it on the network link too, unlike the one above. Only
    // the text after the header is left as payload.
    const QString box = writeFile(dir, QStringLiteral("box.bin"), QByteArray("xxts1WBxxxxxxxxx") + "payload");
    QCOMPARE(UploadPlan::firmware(box, UploadPlan::Link::Network).payload, QByteArray("payload"));
}

void TransportUnitsTest::jobAndMaterialPlans_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QString>("announcePrefix");
    // The rows with a JSON header stop at the opening brace, since jobHeaderKeepsValuesInside
    // checks its contents. The other rows give the announce line up to the size 10.
    QTest::newRow("job 3w") << "job" << "a.3w" << false << 8192 << "DAZe3/printserverupload={";
    QTest::newRow("job 3CP serial") << "job" << "a.3CP" << true << 262144 << "DAZe3/printserverupload={";
    QTest::newRow("job 3CP network") << "job" << "a.3CP" << false << 8192 << "DAZe3/printserverupload={";
    QTest::newRow("job tar.gz serial") << "job" << "a.tar.gz" << true << 262144 << "DAZe3/printserverupload={";
    // A coloured engraving job sent over the network skips the JSON header and uses the plain
    // upload command with large blocks. Over the serial link the same file gets the header and
    // small blocks, although printFile gives it 262144 there.
    QTest::newRow("job engraving network") << "job" << "engravingsc.gcode" << false << 262144
                                           << "DAZe3/upload=engraver.3w,10";
    QTest::newRow("job engraving serial") << "job" << "engravingsc.gcode" << true << 8192
                                          << "DAZe3/printserverupload={";
    // Material files stay at 8192 bytes per block even with the extension .3cp, for which
    // printFile picks 262144 over the network.
    QTest::newRow("material") << "material" << "pla.3cp" << false << 8192 << "DAZe3/materialupload=pla.3cp,10";
}

void TransportUnitsTest::jobAndMaterialPlans()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(bool, serial);
    QFETCH(int, blockSize);
    QFETCH(QString, announcePrefix);
    QTemporaryDir dir;
    const QString path = writeFile(dir, name, QByteArray(10, 'z'));
    // materialFile takes no link, so the serial column has no effect on the material row.
    const UploadPlan plan = kind == QLatin1String("job")
                                ? UploadPlan::printServerJob(path, UploadPlan::JobHeader {},
                                                             serial ? UploadPlan::Link::Serial : UploadPlan::Link::Network)
                                : UploadPlan::materialFile(path);
    QCOMPARE(plan.blockSize, blockSize);
    QVERIFY2(plan.announce.startsWith(announcePrefix), qPrintable(plan.announce));
    QCOMPARE(plan.payload.size(), 10);
}

void TransportUnitsTest::jobHeaderKeepsValuesInside()
{
    QTemporaryDir dir;
    // The quote and the backslash both need escaping in JSON, and the name must come back from the
    // parser unchanged.
    const QString name = QStringLiteral("a\"b\\c.3w");
    const QString path = writeFile(dir, name, QByteArray(300, 'z'));
    UploadPlan::JobHeader header;
    header.previewSize = 1234;
    header.fileTime = QStringLiteral("2026-12-13 10:00:00");
    // Pasted in without escaping, this value would end the ID string and add a PW entry of its
    // own. Escaped, it stays one string, and the checks below find the real password under PW.
    header.accountId = QStringLiteral("me\",\"PW\":\"forged");
    // The letters "cr" stand between the two characters that get escaped, so they would show up
    // unchanged in any logged copy of the password. The log check below searches for them.
    header.password = QStringLiteral("se\"cr\nt");
    const UploadPlan plan = UploadPlan::printServerJob(path, header, UploadPlan::Link::Network);
    const QString prefix = QStringLiteral("DAZe3/printserverupload=");
    QVERIFY(plan.announce.startsWith(prefix));
    QJsonParseError error;
    // Everything after the command prefix must be one JSON object, because the parser also reports
    // an error for text left over behind it.
    const QJsonObject json = QJsonDocument::fromJson(plan.announce.mid(prefix.size()).toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json.value("filename").toString(), name);
    QCOMPARE(json.value("filesize").toInt(), 300);
    QCOMPARE(json.value("jpgsize").toInt(), 1234);
    QCOMPARE(json.value("filetime").toString(), header.fileTime);
    QCOMPARE(json.value("ID").toString(), header.accountId);
    QCOMPARE(json.value("PW").toString(), header.password);
    // Six keys and no more: filename, filesize, jpgsize, filetime, ID and PW.
    QCOMPARE(json.size(), 6);
    // Looks at the raw text to make sure the size is written as a bare integer and that another
    // key follows it.
    QVERIFY(plan.announce.contains(QLatin1String("\"filesize\":300,")));
    // The log sees the header without the password.
    QVERIFY(!plan.loggedAnnounce.contains(QLatin1String("cr")));
    // The key stays in the logged line and only its value is masked.
    QVERIFY(plan.loggedAnnounce.contains(QLatin1String("\"PW\":\"***\"")));

    // A header without account data still carries ID and PW, both as empty strings.
    const UploadPlan anonymous = UploadPlan::printServerJob(path, UploadPlan::JobHeader {}, UploadPlan::Link::Serial);
    QVERIFY(anonymous.announce.contains(QLatin1String("\"ID\":\"\"")));
    QVERIFY(anonymous.announce.contains(QLatin1String("\"PW\":\"\"")));
}

void TransportUnitsTest::transferResendsRefusedBlockTenTimes()
{
    UploadPlan plan;
    plan.announce = QStringLiteral("DAZe3/upload=a.3w,3");
    plan.payload = "abc";
    int writes = 0;
    bool closed = false;
    UploadLink link;
    link.open = [] { return true; };
    link.writeAndFlush = [&](const QByteArray &) { ++writes; };
    link.waitAnnounce = [] { return 1; };   // a silent announce does not stop the transfer
    // A plain 1 is a failed wait without the Silence mark, which run treats as a refusal by a
    // printer that is still answering. The block is then sent again up to ten times.
    link.waitBlock = [](bool) { return 1; };
    link.close = [&] { closed = true; };
    int progress = -1;
    bool disconnected = false;
    QCOMPARE(BlockTransfer::run(plan, link, {}, [&](int p) { progress = p; }, [&] { disconnected = true; }), -1);
    QCOMPARE(writes, 1 + 11);   // announce, then the block 11 times; no finish line
    QVERIFY(closed);
    QVERIFY(disconnected);
    // No block was accepted, so the progress callback was never called and the start value is
    // still there.
    QCOMPARE(progress, -1);
}

void TransportUnitsTest::silentPrinterGetsNoResend_data()
{
    QTest::addColumn<bool>("announceAnswered");
    QTest::addColumn<int>("blockWrites");
    // A whole block wait of silence is a stall, whatever came before it.
    QTest::newRow("announce answered, blocks silent") << true << 1;
    QTest::newRow("never a word") << false << 1;
}

void TransportUnitsTest::silentPrinterGetsNoResend()
{
    QFETCH(bool, announceAnswered);
    QFETCH(int, blockWrites);
    UploadPlan plan;
    plan.announce = QStringLiteral("DAZe3/upload=a.3cp,3");
    plan.payload = "abc";
    int writes = 0;
    UploadLink link;
    link.open = [] { return true; };
    link.writeAndFlush = [&](const QByteArray &) { ++writes; };
    // A result of 0 means answered. Silence after the announce does not stop the transfer, so both
    // rows still write the first block.
    link.waitAnnounce = [&] { return announceAnswered ? WaitResult(0) : WaitResult(1, WaitResult::End::Silence); };
    link.waitBlock = [](bool) { return WaitResult(1, WaitResult::End::Silence); };
    link.close = [] {};
    bool disconnected = false;
    QCOMPARE(BlockTransfer::run(plan, link, {}, nullptr, [&] { disconnected = true; }), -1);
    // The announce and one attempt at the block make two writes. A silent wait ends the transfer
    // at once, unlike a refusal, and is still reported through the disconnect callback.
    QCOMPARE(writes, 1 + blockWrites);
    QVERIFY(disconnected);
}

void TransportUnitsTest::transferProgress()
{
    // The percentage is cut, not rounded: 8192 of 8193 is 99.98 and gives 99, so 100 appears only
    // when the last byte is counted.
    QCOMPARE(BlockTransfer::percent(8192, 8193, false), 99);
    QCOMPARE(BlockTransfer::percent(8193, 8193, false), 100);
    QCOMPARE(BlockTransfer::percent(1, 3, true), 33);
    UploadPlan plan;
    // One byte more than a default block of 8192, so the payload splits into a full block and a
    // block of one byte.
    plan.payload = QByteArray(8193, 'q');
    QList<QByteArray> written;
    UploadLink link;
    link.open = [] { return true; };
    link.writeAndFlush = [&](const QByteArray &bytes) { written << bytes; };
    link.waitAnnounce = [] { return 0; };
    link.waitBlock = [](bool) { return 0; };
    link.close = [] {};
    QList<int> progress;
    QCOMPARE(BlockTransfer::run(plan, link, {}, [&](int p) { progress << p; }, nullptr), 0);
    // The last block holds at 99: 100 comes once the upload counts.
    QCOMPARE(progress, (QList<int> {99, 99, 100}));
    // The announce, two blocks and the finish line. The write at index 2 is the second block: 12
    // bytes of frame around its single byte, 13 in all.
    QCOMPARE(written.size(), 4);
    QCOMPARE(written[2].size(), 13);
    QCOMPARE(written.last(), QByteArray("DAZe3/uploadDidFinish"));
}

void TransportUnitsTest::discoveryReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("name");
    // Fields are separated by line feeds. Counting from 0, field 1 is the address, field 2 the
    // port and field 5 the tag that the built-in table turns into a printer name.
    QTest::newRow("six fields") << QByteArray("x\n10.1.1.5\n9100\nShop\n\n8R1JWP") << "10.1.1.5"
                                << QStringList {"10.1.1.5"} << "DEZadiderar Vorevoz Jr. 1.0w";
    QTest::newRow("other sender") << QByteArray("x\n10.1.1.5\n9100\nShop\n\n8R1JWP") << "10.1.1.77"
                                  << QStringList {} << "";
    QTest::newRow("no address") << QByteArray("x\n0.0.0.0\n9100\nShop\n\n8R1JWP") << "10.1.1.5" << QStringList {}
                                << "";
    QTest::newRow("own probe") << QByteArray("rEdEzUzArU") << "10.1.1.5" << QStringList {} << "";
    QTest::newRow("unknown tag") << QByteArray("x\n10.1.1.5\n9100\nShop\n\nZZZZZZ") << "10.1.1.5" << QStringList {}
                                 << "";
    QTest::newRow("second address") << QByteArray("x\n10.1.1.5\n9100\nA\n\n9RC70P\n\nfw\nSN\n10.1.1.6") << "10.1.1.5"
                                    << QStringList {"10.1.1.5", "10.1.1.6"} << "DEZadiderar KelVan700 xTC";
    QTest::newRow("second address elsewhere")
        << QByteArray("x\n10.1.1.5\n9100\nA\n\n9RC70P\n\nfw\nSN\n192.168.9.9") << "10.1.1.5"
        << QStringList {"10.1.1.5"} << "DEZadiderar KelVan700 xTC";
}

void TransportUnitsTest::discoveryReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, sender);
    QFETCH(QStringList, addresses);
    QFETCH(QString, name);
    QVector<DiscoveredPrinter> found;
    DiscoveryReplyReader::read(reply, QHostAddress(sender), network("10.1.1.1", 24), DiscoveryTagTable::builtIn(),
                               QDateTime::currentDateTime(), &found);
    QStringList seen;
    for (const DiscoveredPrinter &p : found) {
        seen << p.ipv4;
        // Runs for the entries found, so the empty name in the rows without addresses is not
        // compared with anything.
        QCOMPARE(p.PrinterName, name);
        QCOMPARE(p.portName, QStringLiteral("9100"));
    }
    QCOMPARE(seen, addresses);
}

void TransportUnitsTest::mergeAndExpiry()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Wi-Fi box relay reply of nine fields.
    QVector<DiscoveredPrinter> relay;
    DiscoveryReplyReader::read("x\n10.1.1.8\n9100\nJr\n\n\nBox name\nfw7\nSN8", QHostAddress("10.1.1.8"),
                               network("10.1.1.1", 24), DiscoveryTagTable::builtIn(), now, &relay);
    QCOMPARE(relay.size(), 1);
    QCOMPARE(relay[0].PrinterName, DiscoveryTagTable::wifiBoxName());
    QCOMPARE(relay[0].CusName, QStringLiteral("Box name"));
    // With the tag field empty the reply is taken as coming from the box itself. Field 3 then
    // names the printer behind it, and the box's own name in field 6 goes to CusName.
    QCOMPARE(relay[0].WiFiBoxPrinterName, QStringLiteral("Jr"));
    QCOMPARE(relay[0].SN, QStringLiteral("SN8"));

    // Ages are set relative to a fixed now, so nothing has to wait. Three seconds are too old for
    // a serial entry; a network entry survives 20 seconds but not 40. The box entry was seen just
    // now, so its age is not what removes it.
    QVector<DiscoveredPrinter> known {entry(0, QString(), now.addSecs(-3), QStringLiteral("usb")),
                                      entry(1, QStringLiteral("10.1.1.5"), now.addSecs(-20)),
                                      entry(1, QStringLiteral("10.1.1.6"), now.addSecs(-40)),
                                      entry(1, QStringLiteral("10.1.1.8"), now, DiscoveryTagTable::wifiBoxName())};
    // A network reply with no address must not refresh the serial entry.
    DiscoveryMerge::mergeNetworkReplies(known, {entry(1, QString(), now)}, now);
    // Runs after the merge so that entries are judged by the times the latest replies have left in
    // them.
    DiscoveryMerge::expire(known, now);
    QStringList left;
    for (const DiscoveredPrinter &p : known)
        left << p.ipv4;
    // The unplugged serial port and the silent printer are gone, the box is
    // listed as its latest reply only.
    QCOMPARE(left, (QStringList {"10.1.1.5", ""}));

    // A printer at a new address with the same module firmware: the old entry ages out.
    DiscoveredPrinter old = entry(1, QStringLiteral("10.1.1.5"), now);
    old.WiFiBoxFWversion = QStringLiteral("fw1");
    DiscoveredPrinter moved = entry(1, QStringLiteral("10.1.1.9"), now);
    moved.WiFiBoxFWversion = QStringLiteral("fw1");
    QVector<DiscoveredPrinter> list {old};
    DiscoveryMerge::mergeNetworkReplies(list, {moved}, now);
    DiscoveryMerge::expire(list, now);
    // The old entry goes although it was seen just now, and the reply from the new address has not
    // been added yet. The printer is therefore missing from the list for one round.
    QCOMPARE(list.size(), 0);
    // With the old entry gone, the same reply no longer meets a match and is added under 10.1.1.9.
    DiscoveryMerge::mergeNetworkReplies(list, {moved}, now);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].ipv4, QStringLiteral("10.1.1.9"));
}

QTEST_GUILESS_MAIN(TransportUnitsTest)
#include "test_transport_units.moc"
