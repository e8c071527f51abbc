/*
 * Picks libcrypto's AES cipher from a table by mode and key length.
 */
#include "engines/VUR3W_64/AesCipher.h"

namespace vur3w {

const EVP_CIPHER *aesCipher(AesMode mode, int keyLength)
{
    using Maker = const EVP_CIPHER *(*)();
    static const Maker table[3][3] = {
        {EVP_aes_128_cbc, EVP_aes_192_cbc, EVP_aes_256_cbc},
        {EVP_aes_128_ecb, EVP_aes_192_ecb, EVP_aes_256_ecb},
        {EVP_aes_128_gcm, EVP_aes_192_gcm, EVP_aes_256_gcm},
    };
    if (keyLength != 16 && keyLength != 24 && keyLength != 32)
        return nullptr;
    // Rows follow the order of AesMode; a 24-byte key gives column 1.
    return table[int(mode)][(keyLength - 16) / 8]();
}

} // namespace vur3w
