#pragma once

// Public C interface of the print-file crypto library VUR3W_64.
//
// Loaded at run time by the program, the printer-control library and the
// printer simulator, always by absolute path from the application folder
// (VUR3W_LIBRARY_FILE_NAME). Every entry point returns a 32-bit int: 0 or a
// byte count on success, a negative VUR3W_ERR_* code on failure. The codes
// are negative so that they never collide with the 40 that the program's
// binding returns for an entry point it could not resolve.
//
// Buffer calls (QRTAesEncrypt / QRTAesDecrypt and the hex variants):
//   AES-CBC with an all-zero IV and zero padding; a 16, 24 or 32-byte key
//   selects AES-128, -192 or -256. The cipher text of n plain bytes is
//   padded(n) = n rounded up to a multiple of 16 bytes; the library reads
//   only n input bytes and supplies the zero fill itself. Records written
//   this way are read back by any caller that knows the key, so the mode is
//   fixed; it is not meant for new data formats.
// ECB / PKCS#7 calls: AES-ECB with PKCS#7 padding; the cipher text of n plain
//   bytes is (n / 16 + 1) * 16 bytes, one whole block longer than n when n is
//   already a multiple of 16.
//
// File calls write the print-file container documented in
// PrintFileContainer.h (magic, mode tag, plain length, IV, AES-256-GCM cipher
// text, authentication tag). Decryption verifies the tag before it publishes
// anything: the target is written through a private work file beside it and
// renamed into place only when the whole file authenticated, so a tampered,
// truncated or foreign file leaves the target untouched.

#ifdef __cplusplus
#include <cstdint>
extern "C" {
#else
#include <stdint.h>
#endif

#if defined(VUR3W_BUILD)
#define VUR3W_EXPORT __attribute__((visibility("default")))
#else
#define VUR3W_EXPORT
#endif

#define VUR3W_LIBRARY_BASE_NAME "VUR3W_64"
#define VUR3W_LIBRARY_FILE_NAME "libVUR3W_64.so"

// Mode tags of QRTEncryptWithFile, stored in the container.
#define VUR3W_MODE_PRINT_FILE 0x464A7250u   // 1179284048: an ordinary print file
#define VUR3W_MODE_HEADER_FILE 0x46313030u  // 1177628720: header file / colour-header print file

// Size of the scratch buffer callers hand to QRTDecryptWithFile. The library
// neither reads nor writes it; it stays part of the call for compatibility.
#define VUR3W_SCRATCH_BUFFER_SIZE 6528

enum Vur3wResult {
    VUR3W_OK = 0,
    VUR3W_ERR_ARGUMENT = -1,       // null pointer, bad length or key size
    VUR3W_ERR_SOURCE = -2,         // the source file cannot be opened or read
    VUR3W_ERR_TARGET = -3,         // the target file cannot be written
    VUR3W_ERR_MODE = -4,           // unknown mode tag
    VUR3W_ERR_NOT_CONTAINER = -5,  // wrong magic, short or oversized file
    VUR3W_ERR_AUTHENTICATION = -6, // tag mismatch: tampered or wrong key
    VUR3W_ERR_CIPHER = -7,         // libcrypto failed
    VUR3W_ERR_PADDING = -8         // PKCS#7 padding invalid
};

// --- Buffer calls -----------------------------------------------------------
// Writes padded(length) cipher bytes to output; returns that count.
VUR3W_EXPORT int QRTAesEncrypt(const char *key, int keyLength, const char *input,
                               char *output, int length);
// length must be a multiple of 16; writes length plain bytes (zero fill
// included) to output and returns length.
VUR3W_EXPORT int QRTAesDecrypt(const char *key, int keyLength, const char *input,
                               char *output, int length);
// As QRTAesEncrypt, written as 2 * padded(length) lowercase hex digits plus a
// terminating zero; returns the digit count.
VUR3W_EXPORT int QRTAesEncryptHex(const char *key, int keyLength, const char *input,
                                  char *output, int length);
// input holds length hex digits (either case; length / 2 must be a multiple
// of 16); writes length / 2 plain bytes plus a terminating zero, returns
// length / 2.
VUR3W_EXPORT int QRTAesDecryptHex(const char *key, int keyLength, const char *input,
                                  char *output, int length);
// Writes (length / 16 + 1) * 16 cipher bytes; returns that count.
VUR3W_EXPORT int QRTAesEncrypt_ECB_PKCS7(const char *key, int keyLength, const char *input,
                                         char *output, int length);
// length must be a positive multiple of 16; writes at most length bytes and
// returns the plain length after removing the padding.
VUR3W_EXPORT int QRTAesDecrypt_ECB_PKCS7(const char *key, int keyLength, const char *input,
                                         char *output, int length);

// --- File calls -------------------------------------------------------------
// Encrypts source into target (equal paths: in place) with the mode tag.
VUR3W_EXPORT int QRTEncryptWithFile(const char *sourcePath, const char *targetPath,
                                    uint32_t mode);
// Decrypts a container into target (equal paths: in place). scratchBuffer may
// be null.
VUR3W_EXPORT int QRTDecryptWithFile(const char *sourcePath, const char *targetPath,
                                    char *scratchBuffer);
// The same container under a caller's 16, 24 or 32-byte key, print-file mode.
VUR3W_EXPORT int QRTAesEncryptFileWithKey(const char *sourcePath, const char *targetPath,
                                          const char *key, int keyLength);
VUR3W_EXPORT int QRTAesDecryptFileWithKey(const char *sourcePath, const char *targetPath,
                                          const char *key, int keyLength);
// Copies the settings header of an encrypted print file (its leading lines
// that start with ';') into output, at most capacity - 1 bytes and a
// terminating zero, once the whole file has authenticated. Returns the byte
// count; the rest of the plain text never leaves the library.
VUR3W_EXPORT int QRTRetrieveGcodeHeader(const char *sourcePath, char *output, int capacity);
// Names the folder the caller reserves for the library's temporary files.
// Kept for compatibility: work files are made beside their target so that a
// rename publishes them atomically. Returns 0 when the folder exists.
VUR3W_EXPORT int FindStdTempPath(const char *folder);

// Pointer types of the entry points, for the loaders.
typedef int (*QRTAesBufferFn)(const char *, int, const char *, char *, int);
typedef int (*QRTEncryptWithFileFn)(const char *, const char *, uint32_t);
typedef int (*QRTDecryptWithFileFn)(const char *, const char *, char *);
typedef int (*QRTAesFileWithKeyFn)(const char *, const char *, const char *, int);
typedef int (*QRTRetrieveGcodeHeaderFn)(const char *, char *, int);
typedef int (*FindStdTempPathFn)(const char *);

#ifdef __cplusplus
}
#endif
