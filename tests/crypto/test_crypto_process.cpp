// The process-wide binding, in a program whose folder holds the crypto
// library: loaded before main, and the record and print-file calls of the
// program's subsystems round-trip through it.

#include "CryptoTestFiles.h"
#include "modelio/crypto/ProcessCrypto.h"
#include "records/CryptoKeys.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace cryptotest;

class TestCryptoProcess : public QObject
{
    Q_OBJECT

private slots:
    void loadedBeforeMain();
    void printRecordRoundTrip();
    void printFileInPlaceRoundTrip_data();
    void printFileInPlaceRoundTrip();
};

void TestCryptoProcess::loadedBeforeMain()
{
    QVERIFY(processCryptoLibrary().isLoaded());
}

void TestCryptoProcess::printRecordRoundTrip()
{
    // As the rating and history writers do it: zero fill to 16 plus 2 spare
    // bytes, the unpadded length, hex of the padded output.
    const QByteArray key = CryptoKeys::printRecordKey();
    const QByteArray json = "{\"r\":[{\"n1\":{\"id\":\"PLA\"},\"mf\":{\"on\":1}}]}";
    const int padded = (json.size() + 15) / 16 * 16;
    QByteArray in(padded + 2, '\0'), out(padded + 2, '\0');
    std::copy(json.begin(), json.end(), in.begin());
    QCOMPARE(cryptoAesEncrypt(key.constData(), 16, in.constData(), out.data(), json.size()), padded);
    const QByteArray hex = out.left(padded).toHex();

    const QByteArray bytes = QByteArray::fromHex(hex);
    QByteArray plain(bytes.size() + 2, '\0');
    QCOMPARE(cryptoAesDecrypt(key.constData(), 16, bytes.constData(), plain.data(), bytes.size()), padded);
    QCOMPARE(QByteArray(plain.constData()), json);
}

void TestCryptoProcess::printFileInPlaceRoundTrip_data()
{
    QTest::addColumn<unsigned>("mode");
    QTest::newRow("ordinary print file") << 1179284048u;
    QTest::newRow("header file") << 1177628720u;
}

void TestCryptoProcess::printFileInPlaceRoundTrip()
{
    QFETCH(unsigned, mode);
    QTemporaryDir dir;
    const QString header = dir.filePath(QStringLiteral("header.3w"));
    const QByteArray plain = sampleGcode(700);
    QVERIFY(writeFile(header, plain));
    const QByteArray path = QFile::encodeName(header);
    QCOMPARE(cryptoEncryptFile(path, path, mode), 0);
    QVERIFY(readFile(header) != plain);
    const QString back = dir.filePath(QStringLiteral("header.gcode"));
    QCOMPARE(cryptoDecryptFile(path, QFile::encodeName(back), nullptr), 0);
    QCOMPARE(readFile(back), plain);
}

QTEST_GUILESS_MAIN(TestCryptoProcess)
#include "test_crypto_process.moc"
