// The program's binding of the crypto library: loading by absolute path only,
// calls passed through, and 40 without a crash when something is missing.

#include "CryptoTestFiles.h"
#include "modelio/crypto/CryptoLibrary.h"
#include "modelio/crypto/CryptoResultText.h"
#include "modelio/crypto/ProcessCrypto.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace cryptotest;

namespace {

const QByteArray accountKey = "%Qz7Lemon#Harbor!Vt58Pike@Mossy9";

// A folder holding the given library under the name the binding loads.
QString folderWith(const QTemporaryDir &dir, const QString &name, const QString &libraryFile)
{
    const QString folder = dir.filePath(name);
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so each caller passes a folder name of its own. The path is
    // joined by the preprocessor, which needs the macro to be a plain string literal.
    QFile::copy(libraryFile, folder + QStringLiteral("/" VUR3W_LIBRARY_FILE_NAME));
    return folder;
}

} // namespace

class TestCryptoBinding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void accountPasswordRoundTrip();
    void headerBlockNeedsRoomForPadding();
    void fileRoundTripAndRefusal();
    void missingLibraryGives40();
    void missingEntryPointsGive40();
    void onlyAnAbsoluteFolderIsUsed();

private:
    // Removed with its contents when the test object is destroyed, so the copied libraries stay in
    // place for the whole run.
    QTemporaryDir m_dir;
    QString m_standIn;
};

void TestCryptoBinding::initTestCase()
{
    m_standIn = folderWith(m_dir, QStringLiteral("app"), QStringLiteral(VUR3W_STANDIN_FILE));
}

void TestCryptoBinding::accountPasswordRoundTrip()
{
    CryptoLibrary crypto(m_standIn);
    QVERIFY(crypto.isLoaded());
    // As the account store does it: 1024-byte buffers, length rounded to 32.
    const QByteArray password = "p\xc3\xa4ssw0rd-with-33-bytes-of-text!!";
    QCOMPARE(password.size(), 33);
    // The zero fill matters: bytes 33 to 63 of plain are encrypted along with the password and
    // later end the decrypted string.
    QByteArray plain(1024, '\0'), cipher(1024, '\0');
    std::copy(password.begin(), password.end(), plain.begin());
    // 33 bytes rounded up to a multiple of 32 give 64. That is also a multiple of the 16-byte
    // cipher block, so the result is 64 with nothing added.
    const int n = crypto.aesEncrypt(accountKey.constData(), 32, plain.constData(), cipher.data(), 64);
    QCOMPARE(n, 64);

    QByteArray back(1024, '\0');
    QCOMPARE(crypto.aesDecrypt(accountKey.constData(), 32, cipher.constData(), back.data(), n), 64);
    // Building from constData() stops at the first zero byte, which drops the fill and leaves the
    // 33 password bytes. This works only for text without zero bytes of its own.
    QCOMPARE(QByteArray(back.constData()), password);
}

void TestCryptoBinding::headerBlockNeedsRoomForPadding()
{
    CryptoLibrary crypto(m_standIn);
    const QByteArray header = QByteArray(";machine=ts1MW0C000;").leftJustified(64, '\0');
    // A buffer of the rounded length plus 2 cannot hold PKCS#7's extra block:
    // the call is refused and the buffer is left as it was.
    QByteArray small = header + QByteArray(2, '\0');
    // The C function takes no output size, so the binding has to compare the room itself before
    // calling it: 64 bytes need 80, and small holds 66.
    QCOMPARE(crypto.aesEncryptEcbPkcs7(header.constData(), 32, header.constData(), small.data(), 64,
                                       small.size()), -1);
    QCOMPARE(small, header + QByteArray(2, '\0'));

    // PKCS#7 adds a whole block when the length is already a multiple of 16, hence 64 + 16 = 80.
    QByteArray out(CryptoLibrary::ecbPkcs7OutputSize(64), '\0');
    QCOMPARE(out.size(), 80);
    const QByteArray key = QByteArray("header-key-of-thirty-two-bytes!!");
    QCOMPARE(crypto.aesEncryptEcbPkcs7(key.constData(), 32, header.constData(), out.data(), 64,
                                       out.size()), 80);
}

void TestCryptoBinding::fileRoundTripAndRefusal()
{
    CryptoLibrary crypto(m_standIn);
    const QString gcode = m_dir.filePath(QStringLiteral("1.3w"));
    const QString sealed = m_dir.filePath(QStringLiteral("0.3w"));
    const QString back = m_dir.filePath(QStringLiteral("back.gcode"));
    const QByteArray plain = sampleGcode(20000);
    QVERIFY(writeFile(gcode, plain));
    QCOMPARE(crypto.encryptFile(QFile::encodeName(gcode), QFile::encodeName(sealed), VUR3W_MODE_PRINT_FILE), 0);
    QCOMPARE(crypto.decryptFile(QFile::encodeName(sealed), QFile::encodeName(back), nullptr), 0);
    QCOMPARE(readFile(back), plain);

    QByteArray bytes = readFile(sealed);
    // The middle byte lies in the cipher text, far from the leading fields and the closing tag, so
    // the file still looks well formed and fails only on authentication.
    flipBits(bytes, bytes.size() / 2, 0x04);
    QVERIFY(writeFile(sealed, bytes));
    // The good output has to go first; otherwise the check below could not tell a refused call
    // from one that wrote a file.
    QVERIFY(QFile::remove(back));
    QCOMPARE(crypto.decryptFile(QFile::encodeName(sealed), QFile::encodeName(back), nullptr),
             int(VUR3W_ERR_AUTHENTICATION));
    QVERIFY(!QFile::exists(back));
    QCOMPARE(cryptoResultText(VUR3W_ERR_AUTHENTICATION),
             QStringLiteral("The print file is damaged or was changed after it was written."));

    // Cut short: named as incomplete.
    bytes.chop(1);
    QVERIFY(writeFile(sealed, bytes));
    // The bytes still carry the flipped bit as well as the missing end. The text expected below
    // shows that the wrong length is reported ahead of the failed authentication.
    const int truncated = crypto.decryptFile(QFile::encodeName(sealed), QFile::encodeName(back), nullptr);
    QCOMPARE(cryptoResultText(truncated),
             QStringLiteral("The file is not a print file, or it is incomplete."));
    QVERIFY(!QFile::exists(back));
}

void TestCryptoBinding::missingLibraryGives40()
{
    // This test program's folder has no crypto library: the process-wide
    // binding stayed unloaded and answers 40.
    QVERIFY(!processCryptoLibrary().isLoaded());
    char in[64] = "text", out[64] = {};
    // The key is a single character although 16 or 32 bytes are announced, so the unloaded binding
    // must answer before it reads the key.
    QCOMPARE(cryptoAesEncrypt("k", 16, in, out, 4), 40);
    QCOMPARE(cryptoAesDecrypt("k", 16, in, out, 16), 40);
    QCOMPARE(cryptoAesEncryptEcbPkcs7("k", 32, in, out, 4, 64), 40);
    QCOMPARE(cryptoEncryptFile("a", "b", VUR3W_MODE_PRINT_FILE), 40);
    QCOMPARE(cryptoDecryptFile("a", "b", nullptr), 40);
    // One check after all the calls is enough, as a write by any of them would show in the zeroed
    // buffer.
    QCOMPARE(QByteArray(out, 64), QByteArray(64, '\0'));

    // A library renamed away after it was used once.
    const QString folder = folderWith(m_dir, QStringLiteral("renamed"), QStringLiteral(VUR3W_STANDIN_FILE));
    // The temporary binding is destroyed at the end of this statement, before the rename.
    QVERIFY(CryptoLibrary(folder).isLoaded());
    QVERIFY(QFile::rename(folder + QStringLiteral("/" VUR3W_LIBRARY_FILE_NAME),
                          folder + QStringLiteral("/VUR3W_64.away")));
    CryptoLibrary gone(folder);
    QVERIFY(!gone.isLoaded());
    QCOMPARE(gone.aesEncrypt("k", 16, in, out, 4), 40);
    QCOMPARE(gone.decryptFile("a", "b", nullptr), 40);
    QCOMPARE(QByteArray(out, 64), QByteArray(64, '\0'));
}

void TestCryptoBinding::missingEntryPointsGive40()
{
    const QString folder = folderWith(m_dir, QStringLiteral("stub"), QStringLiteral(VUR3W_STUB_FILE));
    CryptoLibrary stub(folder);
    // Being loaded speaks for the library file, not for its entry points: the stub loads although
    // most calls have no function behind them.
    QVERIFY(stub.isLoaded());
    char in[32] = {}, out[32] = {};
    QCOMPARE(stub.aesEncrypt("k", 16, in, out, 4), 40);
    QCOMPARE(stub.aesEncryptEcbPkcs7("k", 32, in, out, 4, 32), 40);
    QCOMPARE(stub.decryptFile("a", "b", nullptr), 40);
    // Present entry points answer for themselves, failures included.
    QCOMPARE(stub.encryptFile("a", "b", VUR3W_MODE_PRINT_FILE), -4);
}

void TestCryptoBinding::onlyAnAbsoluteFolderIsUsed()
{
    // A library in the working folder is not picked up by a relative path.
    const QString folder = folderWith(m_dir, QStringLiteral("cwd"), QStringLiteral(VUR3W_STANDIN_FILE));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    // The result is stored instead of checked here, because a failing QVERIFY returns at once and
    // would leave the process in the wrong working folder.
    const bool loaded = CryptoLibrary(QStringLiteral(".")).isLoaded();
    QDir::setCurrent(previous);
    QVERIFY(!loaded);
    QCOMPARE(CryptoLibrary::applicationLibraryPath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/" VUR3W_LIBRARY_FILE_NAME));
}

// Creates a QCoreApplication without a GUI, which applicationDirPath() needs, so the test runs
// without a display.
QTEST_GUILESS_MAIN(TestCryptoBinding)
#include "test_crypto_binding.moc"
