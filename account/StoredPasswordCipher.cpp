/*
 * Encrypts and decrypts a stored password with AES, opening the crypto library anew for each call.
 * The text is filled up with zeros before encryption, and decrypt takes the first zero as its end.
 * Failures are not thrown: an empty result stands for them. setLibraryFolder affects only the
 * calls made after it.
 */
#include "account/StoredPasswordCipher.h"

#include "account/AccountServices.h"
#include "modelio/crypto/CryptoLibrary.h"

#include <algorithm>
#include <memory>

namespace StoredPasswordCipher {

namespace {
constexpr int kBufferSize = 1024;
QString g_libraryFolder;

std::unique_ptr<CryptoLibrary> openLibrary()
{
    return g_libraryFolder.isEmpty() ? std::make_unique<CryptoLibrary>()
                                     : std::make_unique<CryptoLibrary>(g_libraryFolder);
}
} // namespace

int paddedLength(int byteCount)
{
    // Rounds up to a multiple of 32: 1 gives 32, 32 stays 32, 33 gives 64, and 0 stays 0.
    return (byteCount + 31) / 32 * 32;
}

QByteArray encrypt(const QString &password)
{
    // At most 1023 bytes, so a zero still follows the text and the padded length stays within
    // 1024.
    const QByteArray plain = password.toUtf8().left(kBufferSize - 1);
    QByteArray input(kBufferSize, '\0');
    std::copy(plain.begin(), plain.end(), input.begin());
    QByteArray output(kBufferSize, '\0');
    const QByteArray key = voz::AccountServices::storedPasswordKey();
    const auto library = openLibrary();
    if (!library->isLoaded())
        return QByteArray();
    const int written = library->aesEncrypt(key.constData(), 32, input.constData(), output.data(),
                                            paddedLength(plain.size()));
    if (written == CryptoLibrary::MissingEntryPoint || written <= 0 || written > kBufferSize)
        return QByteArray();
    return output.left(written);
}

QString decrypt(const QByteArray &cipher)
{
    if (cipher.isEmpty() || cipher.size() > kBufferSize)
        return QString();
    // One byte more than the longest cipher, so that even a full 1024 byte result ends in a zero.
    QByteArray output(kBufferSize + 1, '\0');
    const QByteArray key = voz::AccountServices::storedPasswordKey();
    const auto library = openLibrary();
    if (!library->isLoaded())
        return QString();
    library->aesDecrypt(key.constData(), 32, cipher.constData(), output.data(), cipher.size());
    return QString::fromUtf8(output.constData());
}

void setLibraryFolder(const QString &folder)
{
    g_libraryFolder = folder;
}

} // namespace StoredPasswordCipher
