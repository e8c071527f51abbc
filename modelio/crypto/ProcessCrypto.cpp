/*
 * Holds one crypto binding for the whole process and forwards the free functions to it, handing
 * back its results unchanged.
 */
#include "modelio/crypto/ProcessCrypto.h"

const CryptoLibrary &processCryptoLibrary()
{
    // Built on the first call, and the language guards that construction, so a static initialiser
    // elsewhere may call this before loadedBeforeMain is set.
    static const CryptoLibrary instance;
    return instance;
}

namespace {

// Loads the library while static objects are built, before main, so that
// nothing after start-up writes to the instance.
[[maybe_unused]] const CryptoLibrary &loadedBeforeMain = processCryptoLibrary();

} // namespace

int cryptoAesEncrypt(const char *key, int keyLength, const char *input, char *output, int length)
{
    // The binding takes an unsigned length, so keyLength must not be negative: -1 would arrive as
    // 4294967295.
    return processCryptoLibrary().aesEncrypt(key, unsigned(keyLength), input, output, length);
}

int cryptoAesDecrypt(const char *key, int keyLength, const char *input, char *output, int length)
{
    return processCryptoLibrary().aesDecrypt(key, unsigned(keyLength), input, output, length);
}

int cryptoAesEncryptEcbPkcs7(const char *key, int keyLength, const char *input, char *output,
                             int length, int outputCapacity)
{
    return processCryptoLibrary().aesEncryptEcbPkcs7(key, keyLength, input, output, length,
                                                     outputCapacity);
}

int cryptoEncryptFile(const char *sourcePath, const char *targetPath, unsigned int mode)
{
    return processCryptoLibrary().encryptFile(sourcePath, targetPath, mode);
}

int cryptoDecryptFile(const char *sourcePath, const char *targetPath, void *workBuffer)
{
    return processCryptoLibrary().decryptFile(sourcePath, targetPath, workBuffer);
}
