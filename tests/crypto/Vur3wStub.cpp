// A misbehaving stand-in for the crypto library, used to check that the
// loaders survive missing entry points and results that cannot be true:
// it exports only some entry points, and those lie.

#include <cstdint>

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

// Claims far more plain text than any caller's buffer holds.
STUB_EXPORT int QRTAesDecrypt(const char *, int, const char *, char *, int)
{
    return 0x7fffffff;
}

// Always refuses, with a code of its own.
STUB_EXPORT int QRTEncryptWithFile(const char *, const char *, uint32_t)
{
    return -4;
}
