/*
 * Loads a shared library at run time and forwards calls to the entry points found in it.
 * Construction builds the path and resolves the function pointers once; the forwarding methods
 * then test their own pointer and return MissingEntryPoint when it is null. A failed load
 * therefore does not surface in the constructor but at the first call.
 */
#include "modelio/crypto/CryptoLibrary.h"

#include "platform/ModuleFolder.h"

#include <QLibrary>

#include <vector>

namespace {

template <typename Fn>
Fn resolve(QLibrary &library, const char *name)
{
    // The cast is unchecked: Fn must match the exported function's signature exactly. An absent
    // symbol gives null.
    return reinterpret_cast<Fn>(library.resolve(name));
}

} // namespace

CryptoLibrary::CryptoLibrary() : CryptoLibrary(voz::platform::programFolder())
{
}

CryptoLibrary::CryptoLibrary(const QString &folder)
{
    load(folder + QLatin1Char('/') + QLatin1String(VUR3W_LIBRARY_FILE_NAME));
}

CryptoLibrary::~CryptoLibrary()
{
    // QLibrary does not unload on destruction, so a successful load is balanced here. Entry points
    // copied out of this object must not be called afterwards.
    if (loaded)
        library->unload();
}

QString CryptoLibrary::applicationLibraryPath()
{
    return voz::platform::programFolder() + QLatin1Char('/') + QLatin1String(VUR3W_LIBRARY_FILE_NAME);
}

void CryptoLibrary::load(const QString &path)
{
    library = std::make_unique<QLibrary>(path);
    // QLibrary would look for a bare file name in the system's library directories; requiring a
    // leading slash rules that out. On either failure no entry point is resolved.
    if (!path.startsWith(QLatin1Char('/')) || !library->load())
        return;
    loaded = true;
    // A symbol that is absent leaves just its own pointer null, and loaded stays true, so a
    // library exporting part of the set still serves the rest.
    QRTAesEncrypt = resolve<QRTAesBufferFn>(*library, "QRTAesEncrypt");
    QRTAesDecrypt = resolve<QRTAesBufferFn>(*library, "QRTAesDecrypt");
    QRTAesEncryptHex = resolve<QRTAesBufferFn>(*library, "QRTAesEncryptHex");
    QRTAesDecryptHex = resolve<QRTAesBufferFn>(*library, "QRTAesDecryptHex");
    QRTAesDecrypt_ECB_PKCS7 = resolve<QRTAesBufferFn>(*library, "QRTAesDecrypt_ECB_PKCS7");
    QRTAesEncrypt_ECB_PKCS7 = resolve<QRTAesBufferFn>(*library, "QRTAesEncrypt_ECB_PKCS7");
    QRTRetrieveGcodeHeader = resolve<QRTRetrieveGcodeHeaderFn>(*library, "QRTRetrieveGcodeHeader");
    QRTEncryptWithFile = resolve<QRTEncryptWithFileFn>(*library, "QRTEncryptWithFile");
    QRTDecryptWithFile = resolve<QRTDecryptWithFileFn>(*library, "QRTDecryptWithFile");
    QRTAesEncryptFileWithKey = resolve<QRTAesFileWithKeyFn>(*library, "QRTAesEncryptFileWithKey");
    QRTAesDecryptFileWithKey = resolve<QRTAesFileWithKeyFn>(*library, "QRTAesDecryptFileWithKey");
}

int CryptoLibrary::aesEncrypt(const char *key, unsigned int keyLength, const char *input,
                              char *output, int length) const
{
    if (!QRTAesEncrypt)
        return MissingEntryPoint;
    return QRTAesEncrypt(key, int(keyLength), input, output, length);
}

int CryptoLibrary::aesDecrypt(const char *key, unsigned int keyLength, const char *input,
                              char *output, int length) const
{
    if (!QRTAesDecrypt)
        return MissingEntryPoint;
    return QRTAesDecrypt(key, int(keyLength), input, output, length);
}

int CryptoLibrary::aesEncryptEcbPkcs7(const char *key, int keyLength, const char *input,
                                      char *output, int length, int outputCapacity) const
{
    if (!QRTAesEncrypt_ECB_PKCS7)
        return MissingEntryPoint;
    // The entry point is not told the output capacity, so it must be checked before the call.
    // PKCS7 padding adds 1 to 16 bytes for AES: 16 input bytes become 32, not 16.
    if (length < 0 || outputCapacity < ecbPkcs7OutputSize(length))
        return -1;
    return QRTAesEncrypt_ECB_PKCS7(key, keyLength, input, output, length);
}

int CryptoLibrary::encryptFile(const char *sourcePath, const char *targetPath,
                               unsigned int mode) const
{
    if (!QRTEncryptWithFile)
        return MissingEntryPoint;
    return QRTEncryptWithFile(sourcePath, targetPath, mode);
}

int CryptoLibrary::decryptFile(const char *sourcePath, const char *targetPath,
                               void *workBuffer) const
{
    if (!QRTDecryptWithFile)
        return MissingEntryPoint;
    // Declared outside the if so that the memory outlives the call below. A caller's own buffer is
    // passed on as it is, its size unchecked.
    std::vector<char> ownBuffer;
    if (!workBuffer) {
        ownBuffer.assign(VUR3W_SCRATCH_BUFFER_SIZE, 0);
        workBuffer = ownBuffer.data();
    }
    return QRTDecryptWithFile(sourcePath, targetPath, static_cast<char *>(workBuffer));
}
