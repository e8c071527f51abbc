// The AES buffer entry points: thin C shells over BlockCipher and HexText.

#include "engines/VUR3W_64/BlockCipher.h"
#include "engines/VUR3W_64/HexText.h"
#include "engines/VUR3W_64/VUR3W_64.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <vector>

namespace {

const unsigned char *bytes(const char *p) { return reinterpret_cast<const unsigned char *>(p); }
unsigned char *bytes(char *p) { return reinterpret_cast<unsigned char *>(p); }

} // namespace

extern "C" {

int QRTAesEncrypt(const char *key, int keyLength, const char *input, char *output, int length)
{
    return vur3w::cbcZeroPadEncrypt(bytes(key), keyLength, bytes(input), bytes(output), length);
}

int QRTAesDecrypt(const char *key, int keyLength, const char *input, char *output, int length)
{
    return vur3w::cbcDecrypt(bytes(key), keyLength, bytes(input), bytes(output), length);
}

int QRTAesEncryptHex(const char *key, int keyLength, const char *input, char *output, int length)
{
    if (!output || length < 0 || length > (INT32_MAX - 32) / 2)
        return VUR3W_ERR_ARGUMENT;
    // One spare byte, so empty text still hands the cipher a buffer.
    std::vector<unsigned char> cipher(vur3w::zeroPaddedLength(length) + 1);
    const int n = vur3w::cbcZeroPadEncrypt(bytes(key), keyLength, bytes(input), cipher.data(), length);
    if (n < 0)
        return n;
    vur3w::toLowerHex(cipher.data(), size_t(n), output);
    output[2 * n] = '\0';
    return 2 * n;
}

int QRTAesDecryptHex(const char *key, int keyLength, const char *input, char *output, int length)
{
    if (!input || !output || length < 0 || length % 2 != 0)
        return VUR3W_ERR_ARGUMENT;
    const int n = length / 2;
    // One spare byte each, so no digits still hand the cipher buffers.
    std::vector<unsigned char> cipher(n + 1);
    if (!vur3w::fromHex(input, size_t(n), cipher.data()))
        return VUR3W_ERR_ARGUMENT;
    std::vector<unsigned char> plain(n + 1);
    const int written = vur3w::cbcDecrypt(bytes(key), keyLength, cipher.data(), plain.data(), n);
    if (written >= 0) {
        std::copy(plain.begin(), plain.begin() + written, bytes(output));
        output[written] = '\0';
    }
    OPENSSL_cleanse(plain.data(), plain.size());
    return written;
}

int QRTAesEncrypt_ECB_PKCS7(const char *key, int keyLength, const char *input, char *output,
                            int length)
{
    return vur3w::ecbPkcs7Encrypt(bytes(key), keyLength, bytes(input), bytes(output), length);
}

int QRTAesDecrypt_ECB_PKCS7(const char *key, int keyLength, const char *input, char *output,
                            int length)
{
    return vur3w::ecbPkcs7Decrypt(bytes(key), keyLength, bytes(input), bytes(output), length);
}

} // extern "C"
