/*
 * Encrypts and decrypts whole buffers with AES in CBC or ECB mode, keeping no state between calls.
 * Each entry point checks its arguments and deals with the padding itself, then has runBlocks pass
 * whole blocks through a fresh libcrypto context. Success returns a byte count, failure one of the
 * VUR3W_ERR codes.
 */
#include "engines/VUR3W_64/BlockCipher.h"

#include "engines/VUR3W_64/AesCipher.h"
#include "engines/VUR3W_64/VUR3W_64.h"

#include <climits>
#include <algorithm>
#include <vector>

namespace vur3w {
namespace {

constexpr int kBlock = 16;

// Runs whole blocks through the cipher with libcrypto's padding switched off;
// the callers have already laid the padding out in the input.
int runBlocks(const EVP_CIPHER *cipher, bool encrypt, const unsigned char *key,
              const unsigned char *in, unsigned char *out, int length)
{
    // CBC starts its chain from this block; ECB uses none.
    static const unsigned char zeroIv[kBlock] = {};
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, zeroIv, encrypt ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        return VUR3W_ERR_CIPHER;
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written, in, length) != 1
        || EVP_CipherFinal_ex(ctx.get(), out + written, &tail) != 1)
        return VUR3W_ERR_CIPHER;
    return written + tail;
}

// A null input is accepted only together with a length of 0.
bool validArguments(const void *key, const void *in, const void *out, int length)
{
    return key && out && length >= 0 && (in || length == 0);
}

} // namespace

// Rounds up to whole blocks: 17 gives 32, while 16 stays 16 and 0 stays 0.
int zeroPaddedLength(int length)
{
    return (length + kBlock - 1) / kBlock * kBlock;
}

// Always adds 1 to 16 bytes: 15 gives 16, but 16 gives 32, so there is a padding byte to read
// back.
int pkcs7PaddedLength(int length)
{
    return (length / kBlock + 1) * kBlock;
}

int cbcZeroPadEncrypt(const unsigned char *key, int keyLength, const unsigned char *in,
                      unsigned char *out, int length)
{
    const EVP_CIPHER *cipher = aesCipher(AesMode::Cbc, keyLength);
    // The upper bound keeps the rounding up from overflowing an int.
    if (!cipher || !validArguments(key, in, out, length) || length > INT_MAX - kBlock)
        return VUR3W_ERR_ARGUMENT;
    if (length == 0)
        return 0;
    // Only length bytes of the caller's input are read; the zero fill is ours.
    std::vector<unsigned char> padded(zeroPaddedLength(length), 0);
    std::copy(in, in + length, padded.begin());
    return runBlocks(cipher, true, key, padded.data(), out, int(padded.size()));
}

int cbcDecrypt(const unsigned char *key, int keyLength, const unsigned char *in,
               unsigned char *out, int length)
{
    const EVP_CIPHER *cipher = aesCipher(AesMode::Cbc, keyLength);
    if (!cipher || !validArguments(key, in, out, length) || length % kBlock != 0)
        return VUR3W_ERR_ARGUMENT;
    if (length == 0)
        return 0;
    // Any zero fill stays in the output, as its length is not recorded.
    return runBlocks(cipher, false, key, in, out, length);
}

int ecbPkcs7Encrypt(const unsigned char *key, int keyLength, const unsigned char *in,
                    unsigned char *out, int length)
{
    const EVP_CIPHER *cipher = aesCipher(AesMode::Ecb, keyLength);
    if (!cipher || !validArguments(key, in, out, length) || length > INT_MAX - kBlock)
        return VUR3W_ERR_ARGUMENT;
    // For 13 bytes the total is 16 and the fill is three bytes of value 3; out must have room for
    // the total.
    const int total = pkcs7PaddedLength(length);
    std::vector<unsigned char> padded(total, static_cast<unsigned char>(total - length));
    std::copy(in, in + length, padded.begin());
    return runBlocks(cipher, true, key, padded.data(), out, total);
}

int ecbPkcs7Decrypt(const unsigned char *key, int keyLength, const unsigned char *in,
                    unsigned char *out, int length)
{
    const EVP_CIPHER *cipher = aesCipher(AesMode::Ecb, keyLength);
    if (!cipher || !validArguments(key, in, out, length) || length <= 0 || length % kBlock != 0)
        return VUR3W_ERR_ARGUMENT;
    // Check the padding in a private copy so that a bad one writes nothing.
    std::vector<unsigned char> plain(length);
    const int n = runBlocks(cipher, false, key, in, plain.data(), length);
    // An error code passes through; a wrong count becomes a cipher error.
    if (n != length)
        return n < 0 ? n : VUR3W_ERR_CIPHER;
    const int pad = plain.back();
    if (pad < 1 || pad > kBlock)
        return VUR3W_ERR_PADDING;
    for (int i = length - pad; i < length; ++i)
        if (plain[i] != pad)
            return VUR3W_ERR_PADDING;
    // A block that is all padding copies nothing and returns 0.
    std::copy(plain.begin(), plain.end() - pad, out);
    return length - pad;
}

} // namespace vur3w
