#pragma once

#include "modelio/crypto/CryptoLibrary.h"

// The process-wide crypto binding and the calls the program's subsystems make
// through it. The instance is built and loads its library before main runs
// and is only read afterwards, so these may be called from any thread. Each
// returns CryptoLibrary::MissingEntryPoint (40) when its entry point is
// missing, otherwise the library's result unchanged.

const CryptoLibrary &processCryptoLibrary();

int cryptoAesEncrypt(const char *key, int keyLength, const char *input, char *output, int length);
int cryptoAesDecrypt(const char *key, int keyLength, const char *input, char *output, int length);
// output must hold CryptoLibrary::ecbPkcs7OutputSize(length) bytes; see
// CryptoLibrary::aesEncryptEcbPkcs7.
int cryptoAesEncryptEcbPkcs7(const char *key, int keyLength, const char *input, char *output,
                             int length, int outputCapacity);
int cryptoEncryptFile(const char *sourcePath, const char *targetPath, unsigned int mode);
// workBuffer may be null. 0 only when the target holds the decrypted file.
int cryptoDecryptFile(const char *sourcePath, const char *targetPath, void *workBuffer);
