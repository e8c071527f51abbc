#pragma once

#include "engines/VUR3W_64/VUR3W_64.h"

#include <QString>

#include <memory>

class QLibrary;

// The program's binding of the print-file crypto library. It loads the
// library once, by absolute path from one folder only (never through the
// system's library search, which would let a library planted elsewhere stand
// in for it), resolves its entry points and calls them. A missing library or
// entry point never stops the program: the call then returns
// CryptoLibrary::MissingEntryPoint and leaves every buffer untouched.
class CryptoLibrary
{
public:
    static constexpr int MissingEntryPoint = 40;

    // Loads the library from the application folder.
    CryptoLibrary();
    // Loads the library from folder (tests, tools with their own folder).
    explicit CryptoLibrary(const QString &folder);
    ~CryptoLibrary();

    CryptoLibrary(const CryptoLibrary &) = delete;
    CryptoLibrary &operator=(const CryptoLibrary &) = delete;

    bool isLoaded() const { return loaded; }

    // QRTAesEncrypt: the number of cipher bytes written, length rounded up to
    // a multiple of 16.
    int aesEncrypt(const char *key, unsigned int keyLength, const char *input, char *output,
                   int length) const;
    // QRTAesDecrypt: length must be a multiple of 16; returns the bytes written.
    int aesDecrypt(const char *key, unsigned int keyLength, const char *input, char *output,
                   int length) const;
    // QRTAesEncrypt_ECB_PKCS7. PKCS#7 adds up to a whole block, so output must
    // hold ecbPkcs7OutputSize(length) bytes; a smaller outputCapacity is
    // refused (-1) before the library is called.
    int aesEncryptEcbPkcs7(const char *key, int keyLength, const char *input, char *output,
                           int length, int outputCapacity) const;
    // QRTEncryptWithFile: 0 on success, else the library's failure code.
    int encryptFile(const char *sourcePath, const char *targetPath, unsigned int mode) const;
    // QRTDecryptWithFile: 0 once the target holds the authenticated plain
    // text; a failure leaves the target as it was. workBuffer may be null.
    int decryptFile(const char *sourcePath, const char *targetPath, void *workBuffer) const;

    static int ecbPkcs7OutputSize(int length) { return (length / 16 + 1) * 16; }
    // The library file this binding loads from the application folder.
    static QString applicationLibraryPath();

private:
    void load(const QString &path);

    bool loaded = false;
    std::unique_ptr<QLibrary> library;
    QRTAesBufferFn QRTAesEncrypt = nullptr;
    QRTAesBufferFn QRTAesDecrypt = nullptr;
    QRTAesBufferFn QRTAesEncryptHex = nullptr;
    QRTAesBufferFn QRTAesDecryptHex = nullptr;
    QRTAesBufferFn QRTAesDecrypt_ECB_PKCS7 = nullptr;
    QRTAesBufferFn QRTAesEncrypt_ECB_PKCS7 = nullptr;
    QRTRetrieveGcodeHeaderFn QRTRetrieveGcodeHeader = nullptr;
    QRTEncryptWithFileFn QRTEncryptWithFile = nullptr;
    QRTDecryptWithFileFn QRTDecryptWithFile = nullptr;
    QRTAesFileWithKeyFn QRTAesEncryptFileWithKey = nullptr;
    QRTAesFileWithKeyFn QRTAesDecryptFileWithKey = nullptr;
};
