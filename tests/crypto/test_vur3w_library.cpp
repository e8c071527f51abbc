// The crypto library stand-in through its C interface: buffer ciphers, hex
// forms and the print-file container, including what it must refuse.

#include "CryptoTestFiles.h"
#include "engines/VUR3W_64/VUR3W_64.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using namespace cryptotest;

namespace {

// Calls the library's C functions directly, without the binding or the bridge. The buffer tests
// surround the output with filler bytes, so that both the result and the extent of what was
// written can be checked. The file tests seal a sample, read it back, then damage it and check
// that the right code comes back and the target stays as it was. They share one temporary folder,
// so they use distinct file names or clean up after each data row. The three keys cover the AES
// key lengths of 16, 24 and 32 bytes.
const QByteArray key16 = "0123456789abcdef";
const QByteArray key24 = "0123456789abcdef01234567";
const QByteArray key32 = "0123456789abcdef0123456789abcdef";

// Rounds up to whole 16-byte blocks: 17 gives 32, 16 stays 16 and 0 stays 0. The PKCS#7 calls do
// not follow this rule, as they add a block to full lengths.
int padded(int n) { return (n + 15) / 16 * 16; }

} // namespace

class TestVur3wLibrary : public QObject
{
    Q_OBJECT

private slots:
    void bufferRoundTrip_data();
    void bufferRoundTrip();
    void bufferEncryptReadsOnlyTheGivenLength();
    void bufferCallsRefuseBadArguments();
    void ecbPkcs7RoundTrip_data();
    void ecbPkcs7RoundTrip();
    void ecbPkcs7RefusesBadPadding();
    void hexRoundTrip();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void fileWithCallerKey();
    void unknownModeIsRefused();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void headerIsRetrievedFromAuthenticFilesOnly();
    void missingSourceAndUnwritableTarget();

private:
    QTemporaryDir m_dir;
    // Builds the name only; nothing is created, so a test can also use it for files that must not
    // exist.
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestVur3wLibrary::bufferRoundTrip_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");
    // The lengths sit on both sides of a block boundary, and their padded sizes are 0, 16, 16, 16,
    // 32 and 112.
    for (const QByteArray &key : {key16, key24, key32})
        for (int length : {0, 1, 15, 16, 17, 100})
            QTest::addRow("key%d-len%d", int(key.size()), length) << key << length;
}

void TestVur3wLibrary::bufferRoundTrip()
{
    QFETCH(QByteArray, key);
    QFETCH(int, length);
    QByteArray plain(length, '\0');
    // Letters only, never a zero byte, so the zero fill can be told apart from the text after
    // decryption.
    for (int i = 0; i < length; ++i)
        plain[i] = char('a' + i % 26);
    const int n = padded(length);
    QByteArray cipher(n + 2, '\0');
    QCOMPARE(QRTAesEncrypt(key.constData(), key.size(), plain.constData(), cipher.data(), length), n);
    QCOMPARE(cipher.right(2), QByteArray(2, '\0'));  // nothing past the padded length
    // At length 0 both sides are empty and therefore equal, so the comparison would fail without
    // meaning anything.
    if (n > 0)
        QVERIFY(cipher.left(n) != plain.leftJustified(n, '\0'));

    QByteArray back(n + 2, '\x7f');
    // The call takes and returns the padded length. The original length is not stored in the
    // cipher text, so a caller has to keep it or rely on the zero fill.
    QCOMPARE(QRTAesDecrypt(key.constData(), key.size(), cipher.constData(), back.data(), n), n);
    QCOMPARE(back.left(length), plain);
    QCOMPARE(back.mid(length, n - length), QByteArray(n - length, '\0'));
    // This form writes no terminator, so callers that read the result as a string must provide the
    // zero byte themselves.
    QCOMPARE(back.right(2), QByteArray(2, '\x7f'));
}

void TestVur3wLibrary::bufferEncryptReadsOnlyTheGivenLength()
{
    // Callers zero-fill to the block; a caller that does not must still get
    // the encryption of the zero-filled text.
    const QByteArray clean = QByteArray("record") + QByteArray(10, '\0');
    const QByteArray dirty = QByteArray("record") + QByteArray(10, 'X');
    QByteArray a(16, '\0'), b(16, '\0');
    // The length is 6, so the ten bytes behind the text must be replaced by zeros inside the
    // library. If the whole block were read, the X bytes would change the second result.
    QRTAesEncrypt(key16.constData(), 16, clean.constData(), a.data(), 6);
    QRTAesEncrypt(key16.constData(), 16, dirty.constData(), b.data(), 6);
    QCOMPARE(a, b);
}

void TestVur3wLibrary::bufferCallsRefuseBadArguments()
{
    char in[32] = {}, out[32] = {};
    // Each call has one bad argument and is otherwise valid, so the refusal can only come from
    // that one: a key length that is not 16, 24 or 32, a null pointer, a negative length or a
    // partial block.
    QCOMPARE(QRTAesEncrypt(key16.constData(), 15, in, out, 16), int(VUR3W_ERR_ARGUMENT));
    QCOMPARE(QRTAesEncrypt(nullptr, 16, in, out, 16), int(VUR3W_ERR_ARGUMENT));
    QCOMPARE(QRTAesEncrypt(key16.constData(), 16, in, out, -1), int(VUR3W_ERR_ARGUMENT));
    // Encryption accepts 17 bytes and fills the block; decryption cannot, because cipher text
    // always comes in whole blocks.
    QCOMPARE(QRTAesDecrypt(key16.constData(), 16, in, out, 17), int(VUR3W_ERR_ARGUMENT));
    QCOMPARE(QRTAesDecrypt(key16.constData(), 16, in, nullptr, 16), int(VUR3W_ERR_ARGUMENT));
}

void TestVur3wLibrary::ecbPkcs7RoundTrip_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cipherLength");
    // The expected size is (length / 16 + 1) * 16, so 5 gives 16, 33 gives 48, and an empty text
    // still becomes one block of padding.
    QTest::newRow("empty") << 0 << 16;
    QTest::newRow("short") << 5 << 16;
    QTest::newRow("one block") << 16 << 32;  // a full block of padding
    QTest::newRow("rounded header") << 64 << 80;
    QTest::newRow("odd") << 33 << 48;
}

void TestVur3wLibrary::ecbPkcs7RoundTrip()
{
    QFETCH(int, length);
    QFETCH(int, cipherLength);
    const QByteArray plain = QByteArray(";header=1;").repeated(10).left(length);
    // The 4 bytes behind the expected output are a guard, and the first of them is checked after
    // the call.
    std::vector<char> cipher(size_t(cipherLength) + 4, '\x55');
    QCOMPARE(QRTAesEncrypt_ECB_PKCS7(key32.constData(), 32, plain.constData(), cipher.data(), length),
             cipherLength);
    QCOMPARE(cipher[size_t(cipherLength)], '\x55');
    QByteArray back(cipherLength, '\0');
    // The padding records how many bytes were added, so this form returns the exact text length,
    // where the zero-filled one returns the padded length.
    QCOMPARE(QRTAesDecrypt_ECB_PKCS7(key32.constData(), 32, cipher.data(), back.data(), cipherLength),
             length);
    QCOMPARE(back.left(length), plain);
}

void TestVur3wLibrary::ecbPkcs7RefusesBadPadding()
{
    QByteArray cipher(32, '\0');
    // Ten bytes fill a single block, which is why 16 is the cipher length in the next calls.
    QRTAesEncrypt_ECB_PKCS7(key32.constData(), 32, "0123456789", cipher.data(), 10);
    QByteArray back(32, '\x11');
    // Decrypting under another key yields random padding bytes.
    const QByteArray other = QByteArray(32, 'k');
    const int result = QRTAesDecrypt_ECB_PKCS7(other.constData(), 32, cipher.constData(), back.data(), 16);
    // A wrong key can still produce valid padding by chance, for instance when the last byte comes
    // out as 1, so success is not treated as an error here. PKCS#7 padding is no proof that the
    // key was right.
    if (result < 0) {
        QCOMPARE(result, int(VUR3W_ERR_PADDING));
        QCOMPARE(back, QByteArray(32, '\x11'));  // nothing written on refusal
    }
    QCOMPARE(QRTAesDecrypt_ECB_PKCS7(key32.constData(), 32, cipher.constData(), back.data(), 15),
             int(VUR3W_ERR_ARGUMENT));
}

void TestVur3wLibrary::hexRoundTrip()
{
    const QByteArray plain = "{\"r\":[{\"mf\":{\"on\":1}}]}";
    const int n = padded(plain.size());
    // Two digits for each padded byte plus the terminator: 23 bytes of JSON pad to 32 and need 65
    // characters.
    QByteArray hex(2 * n + 1, '\x7f');
    // The result counts the digits without the terminator, whose place is checked next.
    QCOMPARE(QRTAesEncryptHex(key16.constData(), 16, plain.constData(), hex.data(), plain.size()), 2 * n);
    QCOMPARE(hex.at(2 * n), '\0');
    const QByteArray digits = hex.left(2 * n);
    QCOMPARE(digits, digits.toLower());

    // The hex form is the hex of the plain buffer call's output.
    QByteArray raw(n, '\0');
    QRTAesEncrypt(key16.constData(), 16, plain.constData(), raw.data(), plain.size());
    QCOMPARE(digits, raw.toHex());

    QByteArray back(n + 1, '\x7f');
    // Output is in lower case, but input is accepted in either case.
    const QByteArray upper = digits.toUpper();
    QCOMPARE(QRTAesDecryptHex(key16.constData(), 16, upper.constData(), back.data(), upper.size()), n);
    QCOMPARE(QByteArray(back.constData()), plain);

    QByteArray bad = digits;
    // One wrong digit must make the call refuse the whole text, not skip the digit or stop in
    // front of it.
    bad[3] = 'g';
    QCOMPARE(QRTAesDecryptHex(key16.constData(), 16, bad.constData(), back.data(), bad.size()),
             int(VUR3W_ERR_ARGUMENT));

    // Empty text, as the plain buffer call takes it: no digits, and back.
    QByteArray none(1, '\x7f');
    QCOMPARE(QRTAesEncryptHex(key16.constData(), 16, "", none.data(), 0), 0);
    QCOMPARE(none.at(0), '\0');
    // Put back to the filler, so the last check shows that the decrypting call writes a terminator
    // too.
    none[0] = '\x7f';
    QCOMPARE(QRTAesDecryptHex(key16.constData(), 16, "", none.data(), 0), 0);
    QCOMPARE(none.at(0), '\0');
}

void TestVur3wLibrary::fileRoundTrip_data()
{
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<int>("size");
    QTest::newRow("print file") << quint32(VUR3W_MODE_PRINT_FILE) << false << 5000;
    QTest::newRow("header file in place") << quint32(VUR3W_MODE_HEADER_FILE) << true << 300;
    // That is 3145735 bytes, which is not a multiple of 16, so the last block is partial as well.
    QTest::newRow("print file in place, several chunks") << quint32(VUR3W_MODE_PRINT_FILE) << true
                                                         << 3 * 1024 * 1024 + 7;
    QTest::newRow("empty") << quint32(VUR3W_MODE_HEADER_FILE) << false << 0;
}

void TestVur3wLibrary::fileRoundTrip()
{
    QFETCH(quint32, mode);
    QFETCH(bool, inPlace);
    QFETCH(int, size);
    const QByteArray plain = size ? sampleGcode(size) : QByteArray();
    const QString source = path(QStringLiteral("plain.gcode"));
    const QString target = inPlace ? source : path(QStringLiteral("0.3w"));
    QVERIFY(writeFile(source, plain));

    QCOMPARE(QRTEncryptWithFile(QFile::encodeName(source), QFile::encodeName(target), mode), 0);
    const QByteArray container = readFile(target);
    // The container adds a fixed 48 bytes and the cipher text is not padded, so 5000 bytes become
    // 5048 and an empty file becomes 48.
    QCOMPARE(container.size(), plain.size() + 48);
    QCOMPARE(container.left(8), QByteArray("VUR3WPF1"));
    // The mode is stored as four little-endian bytes behind the 8-byte magic, and is read here
    // independently of the machine's byte order.
    QCOMPARE(qFromLittleEndian<quint32>(container.constData() + 8), mode);
    QVERIFY(!container.contains(";machine"));

    const QString decrypted = inPlace ? target : path(QStringLiteral("back.gcode"));
    // The caller's scratch buffer must be all zero after the call, so no plain text stays in it.
    std::vector<char> scratch(VUR3W_SCRATCH_BUFFER_SIZE, 0);
    QCOMPARE(QRTDecryptWithFile(QFile::encodeName(target), QFile::encodeName(decrypted), scratch.data()), 0);
    QCOMPARE(readFile(decrypted), plain);
    QCOMPARE(scratch, std::vector<char>(VUR3W_SCRATCH_BUFFER_SIZE, 0));
    // No work files are left behind.
    for (const QString &name : folderEntries(m_dir.path()))
        QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
    // The next data row uses the same names in the same folder and must start without these files.
    for (const QString &name : folderEntries(m_dir.path()))
        QFile::remove(path(name));
}

void TestVur3wLibrary::fileWithCallerKey()
{
    const QString source = path(QStringLiteral("k.gcode"));
    const QString sealed = path(QStringLiteral("k.3w"));
    const QString back = path(QStringLiteral("k.back"));
    QVERIFY(writeFile(source, sampleGcode(2000)));
    QCOMPARE(QRTAesEncryptFileWithKey(QFile::encodeName(source), QFile::encodeName(sealed),
                                      key24.constData(), 24), 0);
    // Not readable with the built-in key, nor with another caller key.
    QCOMPARE(QRTDecryptWithFile(QFile::encodeName(sealed), QFile::encodeName(back), nullptr),
             int(VUR3W_ERR_AUTHENTICATION));
    QVERIFY(!QFile::exists(back));
    // key16 equals the first 16 bytes of key24, so this also shows that a key cut short is not
    // accepted.
    QCOMPARE(QRTAesDecryptFileWithKey(QFile::encodeName(sealed), QFile::encodeName(back),
                                      key16.constData(), 16), int(VUR3W_ERR_AUTHENTICATION));
    QCOMPARE(QRTAesDecryptFileWithKey(QFile::encodeName(sealed), QFile::encodeName(back),
                                      key24.constData(), 24), 0);
    QCOMPARE(readFile(back), readFile(source));
}

void TestVur3wLibrary::unknownModeIsRefused()
{
    const QString source = path(QStringLiteral("m.gcode"));
    const QString target = path(QStringLiteral("m.3w"));
    QVERIFY(writeFile(source, "G28\n"));
    QVERIFY(writeFile(target, "keep"));
    QCOMPARE(QRTEncryptWithFile(QFile::encodeName(source), QFile::encodeName(target), 0x12345678u),
             int(VUR3W_ERR_MODE));
    // The mode is refused before the target is touched, so an existing file survives the mistake.
    QCOMPARE(readFile(target), QByteArray("keep"));
}

void TestVur3wLibrary::damagedFilesAreRefused_data()
{
    // Other negative offsets count from the end of the file, so -2 is its last byte but one.
    QTest::addColumn<int>("offset");   // byte to flip; -1: none
    QTest::addColumn<int>("truncate"); // bytes to cut from the end; -1: none
    QTest::addColumn<QByteArray>("replacement");  // whole file instead, when set
    QTest::addColumn<int>("expected");
    QTest::newRow("cipher text flipped") << 100 << -1 << QByteArray() << int(VUR3W_ERR_AUTHENTICATION);
    // Of the 1048 bytes this one has index 1046, inside the closing tag.
    QTest::newRow("tag flipped") << -2 << -1 << QByteArray() << int(VUR3W_ERR_AUTHENTICATION);
    QTest::newRow("IV flipped") << 25 << -1 << QByteArray() << int(VUR3W_ERR_AUTHENTICATION);
    // The mode, length and magic are checked before the tag, so damage there is reported as a
    // wrong file, not as a failed authentication.
    QTest::newRow("mode tag changed") << 8 << -1 << QByteArray() << int(VUR3W_ERR_NOT_CONTAINER);
    QTest::newRow("length changed") << 12 << -1 << QByteArray() << int(VUR3W_ERR_NOT_CONTAINER);
    QTest::newRow("magic changed") << 0 << -1 << QByteArray() << int(VUR3W_ERR_NOT_CONTAINER);
    QTest::newRow("truncated") << -1 << 1 << QByteArray() << int(VUR3W_ERR_NOT_CONTAINER);
    // Cutting 1016 of the 1048 bytes leaves 32, the leading fields without cipher text or tag.
    QTest::newRow("header only") << -1 << 1016 << QByteArray() << int(VUR3W_ERR_NOT_CONTAINER);
    QTest::newRow("short") << -1 << -1 << QByteArray("VUR3W") << int(VUR3W_ERR_NOT_CONTAINER);
    QTest::newRow("empty") << -1 << -1 << QByteArray("") << int(VUR3W_ERR_NOT_CONTAINER);
    QTest::newRow("plain G-code") << -1 << -1 << sampleGcode(4000) << int(VUR3W_ERR_NOT_CONTAINER);
}

void TestVur3wLibrary::damagedFilesAreRefused()
{
    QFETCH(int, offset);
    QFETCH(int, truncate);
    QFETCH(QByteArray, replacement);
    QFETCH(int, expected);
    // A folder of its own makes the later count exact: the source, the sealed file and the target
    // are the three entries.
    const QString dir = path(QStringLiteral("damaged"));
    QDir().mkpath(dir);
    const QString source = dir + QStringLiteral("/p.gcode");
    const QString sealed = dir + QStringLiteral("/p.3w");
    const QString target = dir + QStringLiteral("/out.gcode");
    QVERIFY(writeFile(source, sampleGcode(1000)));
    QCOMPARE(QRTEncryptWithFile(QFile::encodeName(source), QFile::encodeName(sealed), VUR3W_MODE_PRINT_FILE), 0);
    QByteArray bytes = readFile(sealed);
    QCOMPARE(bytes.size(), 1048);
    // Tests for null, not for empty: QByteArray("") is empty but not null, so the "empty" row
    // really writes an empty file, while QByteArray() keeps the sealed bytes.
    if (!replacement.isNull())
        bytes = replacement;
    if (offset != -1)
        flipBits(bytes, offset < 0 ? bytes.size() + offset : offset, 0x01);
    if (truncate > 0)
        bytes.chop(truncate);
    QVERIFY(writeFile(sealed, bytes));
    // The target exists beforehand, so the test shows that a refused file neither replaces nor
    // removes it.
    QVERIFY(writeFile(target, "previous"));

    QCOMPARE(QRTDecryptWithFile(QFile::encodeName(sealed), QFile::encodeName(target), nullptr), expected);
    QCOMPARE(readFile(target), QByteArray("previous"));
    QCOMPARE(folderEntries(dir).size(), 3);  // no work file left behind
    // Each row starts again with a new folder, so leftovers cannot upset the count.
    QDir(dir).removeRecursively();
}

void TestVur3wLibrary::headerIsRetrievedFromAuthenticFilesOnly()
{
    const QString source = path(QStringLiteral("h.gcode"));
    const QString sealed = path(QStringLiteral("h.3w"));
    QVERIFY(writeFile(source, sampleGcode(3000)));
    QCOMPARE(QRTEncryptWithFile(QFile::encodeName(source), QFile::encodeName(sealed), VUR3W_MODE_HEADER_FILE), 0);
    QByteArray header(200, '\x7f');
    // The three leading lines that start with a semicolon, 59 bytes in all. The G1 lines behind
    // them are not part of the header.
    const QByteArray expected = ";machine = ts1MW0C000\n;layerHeight = 0.2\n;printTime = 1234\n";
    QCOMPARE(QRTRetrieveGcodeHeader(QFile::encodeName(sealed), header.data(), header.size()),
             expected.size());
    QCOMPARE(QByteArray(header.constData()), expected);
    // A small buffer gets a clipped, terminated header.
    QByteArray small(10, '\x7f');
    // One byte of the 10 is kept for the terminator, and the result counts the 9 bytes copied, not
    // the full length of the header.
    QCOMPARE(QRTRetrieveGcodeHeader(QFile::encodeName(sealed), small.data(), small.size()), 9);
    QCOMPARE(QByteArray(small.constData()), expected.left(9));

    QByteArray bytes = readFile(sealed);
    // Byte 40 lies 8 bytes into the cipher text, behind the 32 bytes of leading fields, so only
    // the tag can reveal the change.
    flipBits(bytes, 40, 0x20);
    QVERIFY(writeFile(sealed, bytes));
    QByteArray untouched(200, '\x7f');
    QCOMPARE(QRTRetrieveGcodeHeader(QFile::encodeName(sealed), untouched.data(), untouched.size()),
             int(VUR3W_ERR_AUTHENTICATION));
    // Nothing of the header may be written before the file has been authenticated, not even a
    // terminator.
    QCOMPARE(untouched, QByteArray(200, '\x7f'));
}

void TestVur3wLibrary::missingSourceAndUnwritableTarget()
{
    const QByteArray missing = QFile::encodeName(path(QStringLiteral("nothing.gcode")));
    const QByteArray out = QFile::encodeName(path(QStringLiteral("out.3w")));
    QCOMPARE(QRTEncryptWithFile(missing, out, VUR3W_MODE_PRINT_FILE), int(VUR3W_ERR_SOURCE));
    QCOMPARE(QRTDecryptWithFile(missing, out, nullptr), int(VUR3W_ERR_SOURCE));
    QCOMPARE(QRTEncryptWithFile(nullptr, out, VUR3W_MODE_PRINT_FILE), int(VUR3W_ERR_ARGUMENT));

    const QString source = path(QStringLiteral("s.gcode"));
    QVERIFY(writeFile(source, "G28\n"));
    // The parent folder does not exist, so the target cannot be created. The source does exist,
    // which keeps the two error codes apart.
    const QByteArray noFolder = QFile::encodeName(path(QStringLiteral("no/such/folder/x.3w")));
    QCOMPARE(QRTEncryptWithFile(QFile::encodeName(source), noFolder, VUR3W_MODE_PRINT_FILE),
             int(VUR3W_ERR_TARGET));
}

// No GUI is needed, and Q_OBJECT in a .cpp file requires the generated .moc file to be included
// after the class.
QTEST_GUILESS_MAIN(TestVur3wLibrary)
#include "test_vur3w_library.moc"
