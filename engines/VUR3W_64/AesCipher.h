#pragma once

#include <openssl/evp.h>

#include <memory>

namespace vur3w {

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

enum class AesMode { Cbc, Ecb, Gcm };

// The AES cipher of the mode for a 16, 24 or 32-byte key; null for any other
// key size.
const EVP_CIPHER *aesCipher(AesMode mode, int keyLength);

} // namespace vur3w
