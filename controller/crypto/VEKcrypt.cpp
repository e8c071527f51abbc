/*
 * Encrypts and decrypts short texts and whole files through a crypto library that is loaded at run
 * time. An operation first gets the library from loadCryptoLibrary, which also passes on the
 * temporary folder, and then looks up its entry point by name. The text operations share one
 * record key and convert between bytes and hex digits, while the file operations hand over two
 * paths and return the result they get. The only changeable state here is the folder override,
 * which setLibraryFolder writes and libraryPath reads under folderLock.
 */
#include "controller/crypto/VEKcrypt.h"

#include "controller/log/LibraryLog.h"
#include "records/HexToBytes.h"
#include "engines/VUR3W_64/VUR3W_64.h"
#include "platform/DataFolder.h"
#include "platform/ModuleFolder.h"
#include "records/CryptoKeys.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <memory>
#include <vector>

namespace reruz {
namespace {

// Key length in bytes given to both text operations, so the record key must hold at least 16
// bytes.
constexpr int kRecordKeyLength = 16;

QMutex folderLock;
// Guarded by folderLock. Empty means that the default folder applies.
QString folderOverride;

// The address of this very function tells moduleFolder which module to look for. The static is
// computed once, on first use, and C++ makes that initialisation safe between threads.
QString defaultLibraryFolder()
{
    // The folder of the module this code is linked into: the printer-control
    // library, which lies in the application folder beside the program.
    static const QString folder =
        voz::platform::moduleFolder(reinterpret_cast<const void *>(&defaultLibraryFolder));
    return folder;
}

// Loads the crypto library from the one folder it may come from and hands it
// its temporary folder; null when it does not load.
std::unique_ptr<QLibrary> loadCryptoLibrary()
{
    auto library = std::make_unique<QLibrary>(VEKcrypt::libraryPath());
    if (!library->load())
        return nullptr;
    // The result is not examined: a library without FindStdTempPath is still returned and can
    // serve the operations.
    VEKcrypt::InitEncodeTempFolder(library.get());
    return library;
}

// QLibrary gives null for an unknown name, so callers test the pointer before calling it. Fn must
// match the real signature, because the cast checks nothing.
template <typename Fn>
Fn resolve(QLibrary &library, const char *name)
{
    return reinterpret_cast<Fn>(library.resolve(name));
}

// Paths cross the library boundary as char text in the file system encoding. The result is a
// temporary at the call sites, so its constData pointer is valid only until the call returns.
QByteArray eightBit(const QString &path)
{
    return QFile::encodeName(path);
}

// Lengths 0, 1, 16 and 17 give 0, 16, 16 and 32.
int roundUpToBlock(int length)
{
    return (length + 15) / 16 * 16;
}

} // namespace

QString VEKcrypt::libraryPath()
{
    QString folder;
    {
        // The override is copied under the lock, and the path is put together from the copy after
        // the lock is released.
        QMutexLocker lock(&folderLock);
        folder = folderOverride;
    }
    if (folder.isEmpty())
        folder = defaultLibraryFolder();
    return folder + QLatin1Char('/') + QLatin1String(VUR3W_LIBRARY_FILE_NAME);
}

void VEKcrypt::setLibraryFolder(const QString &folder)
{
    QMutexLocker lock(&folderLock);
    // A relative folder is made absolute here, so a later change of the current directory does not
    // move the place the library is loaded from.
    folderOverride = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

int VEKcrypt::InitEncodeTempFolder(QLibrary *library)
{
    if (!library)
        return -1;
    const auto findStdTempPath = resolve<FindStdTempPathFn>(*library, "FindStdTempPath");
    if (!findStdTempPath) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "hLibrary->load() = " << library->errorString();
        return -2;
    }
    const QString folder = voz::platform::dataFolderPath() + QStringLiteral("/encode");
    QDir dir;
    // mkdir makes one level only, so the data folder itself has to exist already. The second test
    // passes on the folder only if it is really there.
    if (!dir.exists(folder))
        dir.mkdir(folder);
    if (dir.exists(folder))
        findStdTempPath(eightBit(folder).constData());
    return 0;
}

int VEKcrypt::aesDecrypt(const QString &hexText, char *output)
{
    const auto library = loadCryptoLibrary();
    if (!library) {
        LibraryLog::writeLog(QStringLiteral("read VUR3W fail"));
        return -1;
    }
    const auto decrypt = resolve<QRTAesBufferFn>(*library, "QRTAesDecrypt");
    // output is tested before decryption because both the plain text and the closing zero go into
    // it.
    if (!decrypt || !output)
        return -1;
    const QByteArray digits = hexText.toUtf8();
    // Two digits make one byte, so 64 digits give 32 bytes and an odd last digit is dropped. The
    // buffer has at least one byte, so that data() is usable for empty text too.
    const int cipherLength = digits.size() / 2;
    // A bad digit leaves the rest zero; the length check below still holds.
    std::vector<char> cipher(std::max(cipherLength, 1), 0);
    hexToBytes(digits.constData(), digits.size(), reinterpret_cast<unsigned char *>(cipher.data()),
               cipherLength);
    const QByteArray key = CryptoKeys::printRecordKey();
    const int plainLength = decrypt(key.constData(), kRecordKeyLength, cipher.data(), output,
                                    cipherLength);
    // A failed call leaves empty text in output, whatever the library had put at its start.
    if (plainLength < 0) {
        output[0] = '\0';
        return -1;
    }
    // The terminator stays inside the caller's buffer whatever came back.
    output[std::min(plainLength, cipherLength)] = '\0';
    return 0;
}

int VEKcrypt::aesEncrypt(const QString &text, char *output)
{
    const auto library = loadCryptoLibrary();
    if (!library)
        return -1;
    const auto encrypt = resolve<QRTAesBufferFn>(*library, "QRTAesEncrypt");
    if (!encrypt)
        return -1;
    const QByteArray plain = text.toUtf8();
    // Text of 20 bytes is padded to 32 and later becomes 64 digits. The buffers start zeroed,
    // which supplies the padding, and their two spare bytes keep them non-empty for empty text.
    const int padded = roundUpToBlock(plain.size());
    std::vector<char> in(size_t(padded) + 2, 0), out(size_t(padded) + 2, 0);
    std::copy(plain.begin(), plain.end(), in.begin());
    const QByteArray key = CryptoKeys::printRecordKey();
    // The length handed over is that of the text without padding, while the count that comes back
    // must be the padded one. Any other count is treated as failure, before output is touched.
    const int written = encrypt(key.constData(), kRecordKeyLength, in.data(), out.data(), plain.size());
    if (written != padded)
        return -1;
    if (output && padded > 0) {
        static const char kDigits[] = "0123456789abcdef";
        for (int i = 0; i < padded; ++i) {
            const auto byte = static_cast<unsigned char>(out[size_t(i)]);
            // The high half of the byte comes first, so 0xa7 becomes a and then 7, the order
            // hexToBytes reads.
            output[2 * i] = kDigits[byte >> 4];
            output[2 * i + 1] = kDigits[byte & 0x0f];
        }
    }
    return 0;
}

int VEKcrypt::decryptWithFile(const QString &sourcePath, const QString &targetPath)
{
    const auto library = loadCryptoLibrary();
    if (!library) {
        LibraryLog::writeLog(QStringLiteral("read VUR3W fail"));
        return -1;
    }
    const auto decrypt = resolve<QRTDecryptWithFileFn>(*library, "QRTDecryptWithFile");
    if (!decrypt)
        return -1;
    // Working memory that the caller must provide, of the size the crypto library's header sets.
    // It lives only for this call.
    std::vector<char> scratch(VUR3W_SCRATCH_BUFFER_SIZE, 0);
    const int result = decrypt(eightBit(sourcePath).constData(), eightBit(targetPath).constData(),
                               scratch.data());
    if (result != 0)
        qDebug() << Q_FUNC_INFO << "decryption refused, result:" << result;
    // Handed on unchanged, so callers can tell the library's own codes from one another.
    return result;
}

int VEKcrypt::encryptWithFile(const QString &sourcePath, const QString &targetPath, quint32 mode)
{
    const auto library = loadCryptoLibrary();
    if (!library)
        return -1;
    const auto encrypt = resolve<QRTEncryptWithFileFn>(*library, "QRTEncryptWithFile");
    if (!encrypt) {
        qDebug() << Q_FUNC_INFO << "encryption failed: no QRTEncryptWithFile";
        return -1;
    }
    // mode goes through unexamined, and its meaning is left to the crypto library.
    const int result = encrypt(eightBit(sourcePath).constData(), eightBit(targetPath).constData(), mode);
    qDebug() << Q_FUNC_INFO << "encryption called";
    qDebug() << Q_FUNC_INFO << "result:" << result;
    return result;
}

} // namespace reruz
