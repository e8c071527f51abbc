#pragma once

#include <cstddef>

// The buffer ciphers behind the AES entry points. Each returns the number of
// bytes written to out or a negative VUR3W_ERR_* code; none reads or writes
// outside [in, in + length) and the documented output size.
namespace vur3w {

// length rounded up to a multiple of the AES block (0 stays 0).
int zeroPaddedLength(int length);
// (length / 16 + 1) * 16: PKCS#7 always adds at least one byte.
int pkcs7PaddedLength(int length);

// AES-CBC, all-zero IV, zero padding supplied by the library.
int cbcZeroPadEncrypt(const unsigned char *key, int keyLength, const unsigned char *in,
                      unsigned char *out, int length);
int cbcDecrypt(const unsigned char *key, int keyLength, const unsigned char *in,
               unsigned char *out, int length);

// AES-ECB with PKCS#7 padding.
int ecbPkcs7Encrypt(const unsigned char *key, int keyLength, const unsigned char *in,
                    unsigned char *out, int length);
int ecbPkcs7Decrypt(const unsigned char *key, int keyLength, const unsigned char *in,
                    unsigned char *out, int length);

} // namespace vur3w
