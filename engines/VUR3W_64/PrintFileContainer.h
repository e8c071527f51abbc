#pragma once

#include <cstdint>
#include <functional>

// The encrypted print-file container, written by QRTEncryptWithFile and read
// by QRTDecryptWithFile. All integers little-endian.
//
//   offset  size  field
//   0       8     magic "VUR3WPF1" (the last byte is the format version)
//   8       4     mode tag (VUR3W_MODE_PRINT_FILE or VUR3W_MODE_HEADER_FILE)
//   12      8     plain length n
//   20      12    IV, random for every file
//   32      n     cipher text: AES-GCM of the plain bytes
//   32 + n  16    GCM authentication tag over the cipher text, with bytes
//                 0..31 as additional data so the header cannot be altered
//
// A file is a container only when its size is exactly 48 + n and its magic
// and mode tag are known; anything else is refused before any decryption.
// The built-in file key is AES-256; the ...FileWithKey calls use the caller's
// 16, 24 or 32-byte key with the same layout.
namespace vur3w {

constexpr int kContainerHeaderSize = 32;
constexpr int kContainerTagSize = 16;

struct FileKey
{
    const unsigned char *bytes;
    int length;
};

// The key print files are written with; the printers hold the same one.
FileKey builtInFileKey();

bool knownMode(uint32_t mode);

// Encrypts sourcePath into targetPath (equal paths: in place). The target is
// replaced atomically, and only on success.
int encryptFile(const char *sourcePath, const char *targetPath, uint32_t mode, FileKey key);

// Decrypts a container into targetPath, published only after the tag checked.
int decryptFile(const char *sourcePath, const char *targetPath, FileKey key);

// Decrypts a container in memory, handing the plain text to sink in pieces,
// and returns the result of the tag check: what the sink received must be
// discarded unless this returns 0.
int decryptToSink(const char *sourcePath, FileKey key,
                  const std::function<void(const unsigned char *, size_t)> &sink);

} // namespace vur3w
