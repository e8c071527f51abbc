// The printer-control library's crypto bridge: hex records, print files,
// the encode folder, and -1 without a crash when the library is missing or
// misbehaves. Records it writes must read back through the program's binding.

#include "CryptoTestFiles.h"
#include "records/HexToBytes.h"
#include "controller/core/WorkingFolder.h"
#include "controller/crypto/VEKcrypt.h"
#include "controller/log/LibraryLog.h"
#include "engines/VUR3W_64/VUR3W_64.h"
#include "modelio/crypto/CryptoLibrary.h"
#include "platform/DataFolder.h"
#include "records/CryptoKeys.h"

#include <QFileInfo>
#include <QLibrary>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using reruz::VEKcrypt;
using namespace cryptotest;

namespace {

const QString standInFolder = QFileInfo(QStringLiteral(VUR3W_STANDIN_FILE)).absolutePath();

// Hex text of text encrypted by the bridge.
QByteArray bridgeHex(const QString &text)
{
    // The size is that of the UTF-8 bytes, not of the QString, rounded up to whole blocks: 17
    // bytes give 32, and so 64 hex digits.
    const int n = (text.toUtf8().size() + 15) / 16 * 16;
    QByteArray out(2 * n + 2, '\0');
    // QVERIFY cannot be used in a function that returns a value, so a failure is reported as text
    // that is not valid hex and makes the caller's comparison fail.
    if (VEKcrypt::aesEncrypt(text, out.data()) != 0)
        return "failed";
    return QByteArray(out.constData());
}

QByteArray bridgePlain(const QString &hex)
{
    // Filled with 0x7f rather than zero, so the string built below ends in the right place only if
    // the bridge has written the zero byte itself.
    QByteArray out(hex.toUtf8().size() / 2 + 2, '\x7f');
    if (VEKcrypt::aesDecrypt(hex, out.data()) != 0)
        return "failed";
    return QByteArray(out.constData());
}

} // namespace

class TestVekcrypt : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and data row, so a test may redirect the folder
    // without restoring it.
    void init() { VEKcrypt::setLibraryFolder(standInFolder); }
    void cleanupTestCase() { VEKcrypt::setLibraryFolder(QString()); }

    void hexLengths_data();
    void hexLengths();
    void oddDigitCountIgnoresTheLastDigit();
    void recordsReadBackThroughTheProgram();
    void recordKeyComesFromTheSettings();
    void hexToBytesCases();
    void printFileInPlaceAndBack();
    void damagedPrintFileIsRefused();
    void encodeFolderIsHandedOver();
    void missingLibraryGivesMinusOne();
    void misbehavingLibraryCannotOverrunTheBuffer();
};

void TestVekcrypt::hexLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    QTest::newRow("empty") << QString() << 0;
    // A full block gets no extra padding block, so 16 bytes stay 32 digits, while one byte more
    // doubles that.
    QTest::newRow("16 bytes") << QStringLiteral("0123456789abcdef") << 32;
    QTest::newRow("17 bytes") << QStringLiteral("0123456789abcdefg") << 64;
    // 13 characters, but three of them take two bytes each in UTF-8: 6 + 10 = 16. A bridge
    // counting characters would still get one block here but lose the end of the text.
    QTest::newRow("non-ASCII, 16 bytes") << QStringLiteral("\u00e4\u00f6\u00fc0123456789") << 32;
}

void TestVekcrypt::hexLengths()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    QByteArray out(digits + 2, '\0');
    QCOMPARE(VEKcrypt::aesEncrypt(text, out.data()), 0);
    const QByteArray hex(out.constData());
    QCOMPARE(hex.size(), digits);
    QCOMPARE(hex, hex.toLower());
    QCOMPARE(QString::fromUtf8(bridgePlain(QString::fromLatin1(hex))), text);
}

void TestVekcrypt::oddDigitCountIgnoresTheLastDigit()
{
    const QByteArray hex = bridgeHex(QStringLiteral("{\"a\":1}"));
    // The text fills one block, 32 digits. With the extra one there are 33, and halving that as an
    // integer gives 16 bytes again, so the lone digit never reaches the cipher.
    QCOMPARE(bridgePlain(QString::fromLatin1(hex + "7")), QByteArray("{\"a\":1}"));
}

void TestVekcrypt::recordsReadBackThroughTheProgram()
{
    const QByteArray json = "{\"r\":[{\"mf\":{\"on\":0}}]}";
    const QByteArray cipher = QByteArray::fromHex(bridgeHex(QString::fromUtf8(json)));
    CryptoLibrary program(standInFolder);
    const QByteArray key = CryptoKeys::printRecordKey();
    QByteArray plain(cipher.size() + 2, '\0');
    // The result is the padded length, 32 for these 23 bytes of JSON, not the length of the text;
    // the zero fill ends the string in the next check.
    QCOMPARE(program.aesDecrypt(key.constData(), 16, cipher.constData(), plain.data(), cipher.size()),
             cipher.size());
    QCOMPARE(QByteArray(plain.constData()), json);
}

void TestVekcrypt::recordKeyComesFromTheSettings()
{
    const QString text = QStringLiteral("{\"profile\":true}");
    // The same text under the same key gives the same hex, so comparing hex texts shows which key
    // was used.
    const QByteArray withDefault = bridgeHex(text);
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));

    settings.setValue(QStringLiteral("Crypto/PrintRecordKey"), QStringLiteral("too short"));
    settings.sync();
    // The stored value has 9 characters where the key needs 16, so it is ignored and the default
    // stays in use.
    QCOMPARE(bridgeHex(text), withDefault);

    settings.setValue(QStringLiteral("Crypto/PrintRecordKey"), QStringLiteral("ZYXWVUTSRQPONMLK"));
    settings.sync();
    const QByteArray withSetting = bridgeHex(text);
    QVERIFY(withSetting != withDefault);
    QCOMPARE(bridgePlain(QString::fromLatin1(withSetting)), text.toUtf8());

    settings.remove(QStringLiteral("Crypto/PrintRecordKey"));
    settings.sync();
    // The record made under the stored key no longer reads once the setting is removed, so the key
    // must be looked up again for later calls, not kept from the first one.
    QVERIFY(bridgePlain(QString::fromLatin1(withSetting)) != text.toUtf8());
}

void TestVekcrypt::hexToBytesCases()
{
    unsigned char out[4] = {0xee, 0xee, 0xee, 0xee};
    // The arguments are the text, its digit count, the output and its capacity in bytes. Four
    // digits of mixed case make two bytes, and the third keeps its 0xee.
    QCOMPARE(hexToBytes("0aFf", 4, out, 4), 1);
    QCOMPARE(out[0], 0x0a);
    QCOMPARE(out[1], 0xff);
    QCOMPARE(out[2], 0xee);

    unsigned char bad[2] = {0xee, 0xee};
    QCOMPARE(hexToBytes("0gff", 4, bad, 2), 0);
    QCOMPARE(bad[0], 0xee);
    // No room for what there is to convert: nothing converted, and no success.
    QCOMPARE(hexToBytes("abcd", 4, bad, 1), 0);
    QCOMPARE(bad[0], 0xee);
    QCOMPARE(hexToBytes(nullptr, 4, bad, 2), 0);
    QCOMPARE(hexToBytes("abcd", 4, nullptr, 2), 0);
    // Nothing to convert is done at once.
    QCOMPARE(hexToBytes("", 0, bad, 0), 1);
}

void TestVekcrypt::printFileInPlaceAndBack()
{
    QTemporaryDir dir;
    const QString header = dir.filePath(QStringLiteral("header.3w"));
    const QByteArray plain = sampleGcode(1500);
    QVERIFY(writeFile(header, plain));
    // Source and target are the same path, so the bridge and the library must have read the source
    // before it is replaced.
    QCOMPARE(VEKcrypt::encryptWithFile(header, header, VUR3W_MODE_HEADER_FILE), 0);
    QVERIFY(readFile(header) != plain);
    const QString back = dir.filePath(QStringLiteral("plain.gcode"));
    QCOMPARE(VEKcrypt::decryptWithFile(header, back), 0);
    QCOMPARE(readFile(back), plain);
    // The crypto library's own refusal reaches the caller.
    QCOMPARE(VEKcrypt::encryptWithFile(back, header, 7u), int(VUR3W_ERR_MODE));
}

void TestVekcrypt::damagedPrintFileIsRefused()
{
    QTemporaryDir dir;
    const QString gcode = dir.filePath(QStringLiteral("model.gcode"));
    const QString sealed = dir.filePath(QStringLiteral("model.3w"));
    QVERIFY(writeFile(gcode, sampleGcode(4000)));
    QCOMPARE(VEKcrypt::encryptWithFile(gcode, sealed, VUR3W_MODE_PRINT_FILE), 0);
    QByteArray bytes = readFile(sealed);
    // Cutting 5 bytes takes part of the closing tag and makes the length disagree with the one
    // stored in the file, which is found before any authentication.
    bytes.chop(5);
    QVERIFY(writeFile(sealed, bytes));
    const QString out = dir.filePath(QStringLiteral("out.gcode"));
    QCOMPARE(VEKcrypt::decryptWithFile(sealed, out), int(VUR3W_ERR_NOT_CONTAINER));
    QVERIFY(!QFile::exists(out));
    QCOMPARE(VEKcrypt::decryptWithFile(gcode, out), int(VUR3W_ERR_NOT_CONTAINER));
    QVERIFY(!QFile::exists(out));
}

void TestVekcrypt::encodeFolderIsHandedOver()
{
    QCOMPARE(VEKcrypt::InitEncodeTempFolder(nullptr), -1);
    // The parent is created first, so the check on the encode folder does not depend on who makes
    // the data folder.
    QVERIFY(QDir().mkpath(voz::platform::dataFolderPath()));
    QLibrary library(VEKcrypt::libraryPath());
    QVERIFY(library.load());
    QCOMPARE(VEKcrypt::InitEncodeTempFolder(&library), 0);
    QVERIFY(QFileInfo(voz::platform::dataFolderPath() + QStringLiteral("/encode")).isDir());

    QLibrary stub(QStringLiteral(VUR3W_STUB_FILE));
    QVERIFY(stub.load());
    // The library is loaded but lacks the entry point, which is told apart from the null pointer's
    // -1.
    QCOMPARE(VEKcrypt::InitEncodeTempFolder(&stub), -2);
}

// With the library log on, each failed read says so in the log.
void TestVekcrypt::missingLibraryGivesMinusOne()
{
    QTemporaryDir empty;
    VEKcrypt::setLibraryFolder(empty.path());
    const QString log = WorkingFolder::filePath(LibraryLog::logFileName());
    // An earlier run's log would add to the count at the end.
    QFile::remove(log);
    LibraryLog::setEnabled(true);
    // Runs on every way out, including the early return of a failed check, so logging does not
    // stay on for the next test.
    const auto logOff = qScopeGuard([] { LibraryLog::setEnabled(false); });
    QByteArray out(40, '\x7f');
    QCOMPARE(VEKcrypt::aesEncrypt(QStringLiteral("text"), out.data()), -1);
    QCOMPARE(VEKcrypt::aesDecrypt(QStringLiteral("00112233445566778899aabbccddeeff"), out.data()), -1);
    QCOMPARE(out, QByteArray(40, '\x7f'));
    QCOMPARE(VEKcrypt::encryptWithFile(QStringLiteral("a"), QStringLiteral("b"), VUR3W_MODE_PRINT_FILE), -1);
    QCOMPARE(VEKcrypt::decryptWithFile(QStringLiteral("a"), QStringLiteral("b")), -1);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Four calls fail above but two lines are expected, so not every -1 leaves this text in the
    // log.
    QCOMPARE(file.readAll().count("read VUR3W fail\n"), 2);
}

void TestVekcrypt::misbehavingLibraryCannotOverrunTheBuffer()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(VUR3W_STUB_FILE), dir.filePath(QStringLiteral(VUR3W_LIBRARY_FILE_NAME))));
    VEKcrypt::setLibraryFolder(dir.path());
    // The stub claims 2^31-1 plain bytes for a 16-byte cipher text.
    const QString hex = QStringLiteral("00112233445566778899aabbccddeeff");
    // 16 bytes for the plain text, 2 spare and 32 as a guard area that would show a write past the
    // end.
    std::vector<char> buffer(16 + 2 + 32, '\x7f');
    QCOMPARE(VEKcrypt::aesDecrypt(hex, buffer.data()), 0);
    // The claimed length is cut down to the 16 bytes the cipher text can hold, and the zero byte
    // goes right behind them. Placed at the claimed length, it would land far outside the buffer.
    QCOMPARE(buffer[16], '\0');
    for (size_t i = 17; i < buffer.size(); ++i)
        QCOMPARE(buffer[i], '\x7f');
    // Missing entry points and the library's own failure codes.
    QCOMPARE(VEKcrypt::aesEncrypt(QStringLiteral("text"), buffer.data()), -1);
    QCOMPARE(VEKcrypt::decryptWithFile(QStringLiteral("a"), QStringLiteral("b")), -1);
    // The stub's own -4 passes through unchanged, unlike the bridge's -1 for a missing function.
    QCOMPARE(VEKcrypt::encryptWithFile(QStringLiteral("a"), QStringLiteral("b"), VUR3W_MODE_PRINT_FILE), -4);
}

QTEST_GUILESS_MAIN(TestVekcrypt)
#include "test_vekcrypt.moc"
