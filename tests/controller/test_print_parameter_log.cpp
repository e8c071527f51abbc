// The library's print-parameter record: written after a print was sent to the
// printer simulator (inside a private network namespace), its stored form,
// and the rated copy stored in the history.

#include "PrivateTestNetwork.h"
#include "SimulatorRig.h"

#include "controller/core/PrintJobSender.h"
#include "controller/core/PrintParameterRecord.h"
#include "controller/core/SendPrintParameterLog.h"
#include "controller/core/VEKmain.h"
#include "controller/crypto/VEKcrypt.h"
#include "controller/transport/TimingProfile.h"
#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace reruz;

namespace {

const QString kPrinter = QStringLiteral("10.213.7.6");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The plain text of stored hex text, up to the first zero byte.
QByteArray decrypted(const QByteArray &hex)
{
    std::vector<char> plain(size_t(hex.size() / 2 + 2), 0);
    if (VEKcrypt::aesDecrypt(QString::fromLatin1(hex), plain.data()) != 0)
        return QByteArray("decryption failed");
    return QByteArray(plain.data());
}

void setFeedBack(const QVariant &value)
{
    QSettings settings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu"));
    if (value.isValid())
        settings.setValue(QStringLiteral("FeedBack"), value);
    else
        settings.remove(QStringLiteral("FeedBack"));
    settings.sync();
}

} // namespace

class PrintParameterLogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sentPrintLeavesEncryptedRecord();
    void printsThatLeaveNoRecord_data();
    void printsThatLeaveNoRecord();
    void recordPathDropsPrintFileTypes_data();
    void recordPathDropsPrintFileTypes();
    void userEmail_data();
    void userEmail();
    void storedFormRoundTrip_data();
    void storedFormRoundTrip();
    void ratedRecordGoesToHistory();
    void unreadableRatedRecordChangesNothing();

private:
    QString sendCube(const QString &fileName, const PrintJobParameters &job);

    SimulatorRig m_rig;
    SimulatedPrinter *m_printer = nullptr;
    QTemporaryDir m_files;
    QString m_data;
};

void PrintParameterLogTest::initTestCase()
{
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(PrivateTestNetwork::addAddress(kPrinter));
    TimingProfile::setScale(0.2);
    PrinterIdentity identity;
    identity.address = kPrinter;
    StatusScript script;
    QVERIFY(StatusScript::fromJson(R"({"steps":[{"phase":"idle","spools":[{"serial":"RAP3SIM777","remaining":12345}]}]})",
                                   &script, nullptr));
    m_printer = &m_rig.addNetworkPrinter(identity, script);
    m_data = voz::platform::dataFolderPath();
    QVERIFY(QDir().mkpath(m_data + "/RatePrinting"));
    writeFile(m_data + "/login/userInfo.json", R"({"memberList":[{"email":"maker@example.test"}]})");
    // Not discovered, so not adopted; the address is selected all the same.
    VEKmain::instance().openWithIP4(kPrinter, QString::number(m_printer->identity().commandPort));
    VEKmain::instance().sendQueryCommand(QStringLiteral("a"));
}

void PrintParameterLogTest::init()
{
    VEKcrypt::setLibraryFolder(QStringLiteral(VOZ_APP_DIR));
    setFeedBack(QVariant());
    QDir(m_data + "/RatePrinting").removeRecursively();
    QDir().mkpath(m_data + "/RatePrinting");
}

QString PrintParameterLogTest::sendCube(const QString &fileName, const PrintJobParameters &job)
{
    const QString path = m_files.filePath(fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("; a print file the printer keeps as it is\n");
    file.close();
    int progress = 0;
    if (PrintJobSender::send(path, &progress, job) != 0)
        return QString();
    return m_data + "/RatePrinting/" + fileName.section('.', 0, 0) + ".json";
}

void PrintParameterLogTest::sentPrintLeavesEncryptedRecord()
{
    PrintJobParameters job;
    job.fileName = QStringLiteral("Cube");
    job.fileFormat = QStringLiteral(".3w");
    job.materialFirst = QStringLiteral("PLA");
    job.printerName = QStringLiteral("from the job");
    job.userEmail = QStringLiteral("replaced@example.test");
    job.layerHeight = 0.2;
    job.nozzleType = 4;
    job.reinforcement = QStringLiteral("999");
    const QString record = sendCube(QStringLiteral("Cube.3w"), job);
    QVERIFY(!record.isEmpty());

    const QByteArray hex = readAll(record);
    QVERIFY(QRegularExpression(QStringLiteral("^([0-9a-f]{32})+$")).match(QString::fromLatin1(hex)).hasMatch());
    const QByteArray text = decrypted(hex);
    const QJsonDocument document = QJsonDocument::fromJson(text);
    QVERIFY2(document.isObject(), text.constData());
    QCOMPARE(text, document.toJson(QJsonDocument::Compact));

    const QJsonArray elements = document.object().value("r").toArray();
    QCOMPARE(elements.size(), 1);
    const QJsonObject element = elements.first().toObject();
    QCOMPARE(element.keys(), (QStringList {"ex", "g", "mf", "n2", "p", "re", "sp", "su", "t"}));
    const QJsonObject mf = element.value("mf").toObject();
    const QJsonObject p = element.value("p").toObject();
    QCOMPARE(mf.size(), 21);
    QCOMPARE(p.size(), 9);
    QCOMPARE(element.value("g").toObject().size(), 16);
    QCOMPARE(element.value("n2").toObject().size(), 21);
    QCOMPARE(p.value("eu").toDouble(), 12.0);
    QCOMPARE(p.value("eu2").toDouble(), -999.0);
    QCOMPARE(p.value("f1").toString(), QStringLiteral("3DP01FRAP3SIM777"));
    QCOMPARE(p.value("f2").toString(), QStringLiteral("null"));
    QCOMPARE(p.value("c").toString(), QStringLiteral("PLA"));
    QCOMPARE(mf.value("ssn").toInt(), -999);
    QCOMPARE(mf.value("sc").toString(), QStringLiteral("null"));
    QCOMPARE(mf.value("ua").toString(), QStringLiteral("maker@example.test"));
    QCOMPARE(mf.value("ps").toString(), m_printer->identity().serialNumber);
    QCOMPARE(mf.value("mm").toString(), m_printer->identity().modelCode);
    QCOMPARE(mf.value("csn").toString(), QStringLiteral("null"));
    QCOMPARE(mf.value("on").toString(), QStringLiteral("Cube"));
    QCOMPARE(element.value("g").toObject().value("nt").toInt(), 4);
    QCOMPARE(element.value("g").toObject().value("l").toDouble(), 0.2);
    QCOMPARE(element.value("ex").toObject().value("cnl").toString(), QStringLiteral("999"));
}

void PrintParameterLogTest::printsThatLeaveNoRecord_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fileFormat");
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<QVariant>("feedBack");
    QTest::addColumn<bool>("cryptoMissing");
    QTest::newRow("plain G-code") << "Cube.gcode" << ".gcode" << "Cube" << QVariant() << false;
    QTest::newRow("no file type") << "Cube.3w" << "" << "Cube" << QVariant() << false;
    QTest::newRow("no consent") << "Cube.3w" << ".3w" << "Cube" << QVariant(false) << false;
    QTest::newRow("engraving") << "engravings.3cp" << ".3cp" << "Cube" << QVariant() << false;
    QTest::newRow("two-colour test") << "Cube.3w" << ".3w" << "2cp" << QVariant(true) << false;
    QTest::newRow("no crypto library") << "Cube.3w" << ".3w" << "Cube" << QVariant(true) << true;
}

void PrintParameterLogTest::printsThatLeaveNoRecord()
{
    QFETCH(QString, fileName);
    QFETCH(QString, fileFormat);
    QFETCH(QString, jobName);
    QFETCH(QVariant, feedBack);
    QFETCH(bool, cryptoMissing);
    setFeedBack(feedBack);
    QTemporaryDir empty;
    if (cryptoMissing)
        VEKcrypt::setLibraryFolder(empty.path());
    PrintJobParameters job;
    job.fileName = jobName;
    job.fileFormat = fileFormat;
    const int uploads = m_printer->uploads().size();
    QVERIFY(!sendCube(fileName, job).isEmpty());
    QTRY_COMPARE(m_printer->uploads().size(), uploads + 1);   // the print itself goes on
    QCOMPARE(QDir(m_data + "/RatePrinting").entryList(QDir::Files), QStringList());
}

void PrintParameterLogTest::recordPathDropsPrintFileTypes_data()
{
    QTest::addColumn<QString>("printFile");
    QTest::addColumn<QString>("record");
    QTest::newRow("3w") << "/x/Cube.3w" << "/d/RatePrinting/Cube.json";
    QTest::newRow("3cp") << "/x/Cube.3cp" << "/d/RatePrinting/Cube.json";
    QTest::newRow("both") << "/x/a.3w.3cp" << "/d/RatePrinting/a.json";
    QTest::newRow("capitals kept") << "/x/Cube.3W" << "/d/RatePrinting/Cube.3W.json";
}

void PrintParameterLogTest::recordPathDropsPrintFileTypes()
{
    QFETCH(QString, printFile);
    QFETCH(QString, record);
    QCOMPARE(PrintParameterRecord::recordPath(QStringLiteral("/d"), printFile), record);
}

void PrintParameterLogTest::userEmail_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("email");
    QTest::newRow("one member") << QByteArray(R"({"memberList":[{"email":"a@b.test"}]})") << "a@b.test";
    QTest::newRow("two members") << QByteArray(R"({"memberList":[{"email":"a@b.test"},{"email":"c@d.test"}]})") << "";
    QTest::newRow("no address") << QByteArray(R"({"memberList":[{"name":"a"}]})") << "";
    QTest::newRow("not JSON") << QByteArray("{memberList") << "";
    QTest::newRow("no file") << QByteArray() << "";
}

void PrintParameterLogTest::userEmail()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, email);
    QTemporaryDir folder;
    if (!content.isEmpty())
        writeFile(folder.filePath("login/userInfo.json"), content);
    QCOMPARE(PrintParameterRecord::readUserInfo(folder.path()), email);
}

void PrintParameterLogTest::storedFormRoundTrip_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("hexDigits");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one block exactly") << 32 << 64;
    QTest::newRow("33 bytes") << 33 << 96;
}

void PrintParameterLogTest::storedFormRoundTrip()
{
    QFETCH(int, length);
    QFETCH(int, hexDigits);
    const QByteArray text(length, 'j');
    QByteArray hex;
    QVERIFY(PrintParameterRecord::encryptToHex(text, &hex));
    QCOMPARE(hex.size(), hexDigits);
    QCOMPARE(hex, hex.toLower());
    if (length > 0)
        QCOMPARE(decrypted(hex), text);
}

void PrintParameterLogTest::ratedRecordGoesToHistory()
{
    const QByteArray rated = R"({
    "r": [ { "mf": { "sc": "good", "ssn": 4 } } ]
})";
    const QString main = m_data + "/RatePrinting/VorevozPR.json";
    writeFile(main, rated);
    QVERIFY(QDir().mkpath(m_data + "/RatePrintingHistory"));
    const QString record = m_data + "/RatePrinting/Cube.json";
    writeFile(record, "the print's record stays as it was");

    SendPrintParameterLog().saveHistory(record);

    const QByteArray compact = QJsonDocument::fromJson(rated).toJson(QJsonDocument::Compact);
    QCOMPARE(decrypted(readAll(main)), compact);
    QCOMPARE(decrypted(readAll(m_data + "/RatePrintingHistory/Cube.json")), compact);
    QCOMPARE(readAll(record), QByteArray("the print's record stays as it was"));
}

void PrintParameterLogTest::unreadableRatedRecordChangesNothing()
{
    const QString main = m_data + "/RatePrinting/VorevozPR.json";
    writeFile(main, "{ not JSON");
    QDir(m_data + "/RatePrintingHistory").removeRecursively();
    QVERIFY(QDir().mkpath(m_data + "/RatePrintingHistory"));
    SendPrintParameterLog().saveHistory(m_data + "/RatePrinting/Cube.json");
    QCOMPARE(readAll(main), QByteArray("{ not JSON"));
    QVERIFY(!QFile::exists(m_data + "/RatePrintingHistory/Cube.json"));
}

PRIVATE_NETWORK_TEST_MAIN(PrintParameterLogTest)
#include "test_print_parameter_log.moc"
