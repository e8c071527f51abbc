// Print-file encryption speed: the crypto library stand-in encrypts and
// decrypts a 100 MB G-code file through the program's binding, and
// `openssl enc` handles the same bytes in the same run for comparison.

#include "engines/VUR3W_64/VUR3W_64.h"
#include "modelio/crypto/CryptoLibrary.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 kFileSize = 100LL * 1000 * 1000;

bool writeGcode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    for (int line = 0; block.size() < (1 << 20); ++line)
        block += "G1 X" + QByteArray::number(line % 200) + '.' + QByteArray::number(line % 10)
                 + " Y" + QByteArray::number(line % 150) + " E" + QByteArray::number(line) + "\n";
    for (qint64 left = kFileSize; left > 0; left -= block.size())
        if (file.write(block.constData(), qMin<qint64>(left, block.size())) < 0)
            return false;
    return true;
}

QByteArray sha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

void report(const char *what, qint64 elapsedMs)
{
    std::printf("%-44s %8.1f MB/s  (%lld ms)\n", what,
                double(kFileSize) / 1e6 / (double(qMax<qint64>(elapsedMs, 1)) / 1000.0),
                static_cast<long long>(elapsedMs));
}

// Runs openssl enc on the file and reports its speed; false when it fails.
bool timeOpenssl(const char *what, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    const int code = QProcess::execute(QStringLiteral("openssl"), arguments);
    const qint64 elapsed = timer.elapsed();
    if (code != 0) {
        std::printf("%-44s failed (openssl exit %d)\n", what, code);
        return false;
    }
    report(what, elapsed);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("print.gcode"));
    const QString sealed = dir.filePath(QStringLiteral("print.3w"));
    const QString back = dir.filePath(QStringLiteral("back.gcode"));
    if (!dir.isValid() || !writeGcode(plain)) {
        std::printf("cannot write the 100 MB sample in %s\n", qPrintable(dir.path()));
        return 1;
    }
    CryptoLibrary crypto(QStringLiteral(VOZ_APP_DIR));
    if (!crypto.isLoaded()) {
        std::printf("crypto library not found in %s\n", VOZ_APP_DIR);
        return 1;
    }
    std::printf("Print-file crypto, %lld MB of G-code (MB = 10^6 bytes)\n",
                static_cast<long long>(kFileSize / 1000000));

    QElapsedTimer timer;
    timer.start();
    int result = crypto.encryptFile(QFile::encodeName(plain), QFile::encodeName(sealed), VUR3W_MODE_PRINT_FILE);
    report("VUR3W_64 QRTEncryptWithFile (AES-256-GCM)", timer.elapsed());
    if (result != 0)
        return 1;
    timer.restart();
    result = crypto.decryptFile(QFile::encodeName(sealed), QFile::encodeName(back), nullptr);
    report("VUR3W_64 QRTDecryptWithFile (AES-256-GCM)", timer.elapsed());
    if (result != 0 || sha256(plain) != sha256(back)) {
        std::printf("round trip FAILED\n");
        return 1;
    }
    QFile::remove(sealed);
    QFile::remove(back);

    // openssl enc has no GCM; CTR is the same AES-256 stream without the tag.
    const QString key = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
    const QString iv = QStringLiteral("000102030405060708090a0b0c0d0e0f");
    const QStringList common = {QStringLiteral("enc"), QStringLiteral("-aes-256-ctr"), QStringLiteral("-K"),
                                key, QStringLiteral("-iv"), iv};
    const bool ok = timeOpenssl("openssl enc -aes-256-ctr (encrypt)",
                                common + QStringList{QStringLiteral("-in"), plain, QStringLiteral("-out"), sealed})
                    && timeOpenssl("openssl enc -aes-256-ctr -d (decrypt)",
                                   common + QStringList{QStringLiteral("-d"), QStringLiteral("-in"), sealed,
                                                        QStringLiteral("-out"), back});
    return ok ? 0 : 1;
}
