// Fuzz target for the print-file crypto library on arbitrary bytes. The first
// byte picks the road (low two bits) and a small parameter (the rest):
//   0  the bytes as a container under the built-in key: decrypt, and the
//      settings header with a capacity from the parameter
//   1  the bytes as a container under a caller's key of 16, 24 or 32 bytes
//   2  the bytes as cipher input to the buffer calls (hex, CBC, ECB/PKCS#7)
//   3  the bytes as plain text: encrypted and decrypted again, file and
//      buffer calls, and the round trip must give them back
#include "engines/VUR3W_64/VUR3W_64.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char kKey[33] = "0123456789abcdef0123456789ABCDEF";

std::string scratchFile(const char *name)
{
    const char *tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/voz_fuzz_crypto_" + std::to_string(getpid()) + "_" + name;
}

void writeFile(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char *>(data),
                                                                  std::streamsize(size));
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void check(bool held, const char *what)
{
    if (!held) {
        std::fprintf(stderr, "round trip broken: %s\n", what);
        std::abort();
    }
}

void bufferCalls(const char *input, int length, int keyLength)
{
    // Output buffers exactly as large as each call promises to write, so an
    // overrun shows.
    std::vector<char> hexOut(std::size_t(length / 2) + 1);
    QRTAesDecryptHex(kKey, keyLength, input, hexOut.data(), length);
    const int blocks = length - length % 16;
    std::vector<char> plain(std::size_t(blocks) + 1);
    QRTAesDecrypt(kKey, keyLength, input, plain.data(), blocks);
    QRTAesDecrypt_ECB_PKCS7(kKey, keyLength, input, plain.data(), blocks);
}

void roundTrip(const std::uint8_t *data, std::size_t size, int keyLength, bool headerMode)
{
    const std::string plain = scratchFile("plain"), sealed = scratchFile("sealed"), opened = scratchFile("opened");
    writeFile(plain, data, size);
    const std::string original = readFile(plain);
    if (QRTEncryptWithFile(plain.c_str(), sealed.c_str(), headerMode ? VUR3W_MODE_HEADER_FILE : VUR3W_MODE_PRINT_FILE) == 0) {
        check(QRTDecryptWithFile(sealed.c_str(), opened.c_str(), nullptr) == 0, "container does not open");
        check(readFile(opened) == original, "container gives other bytes");
        char header[64];
        QRTRetrieveGcodeHeader(sealed.c_str(), header, int(sizeof header));
    }
    if (QRTAesEncryptFileWithKey(plain.c_str(), sealed.c_str(), kKey, keyLength) == 0) {
        check(QRTAesDecryptFileWithKey(sealed.c_str(), opened.c_str(), kKey, keyLength) == 0, "keyed container does not open");
        check(readFile(opened) == original, "keyed container gives other bytes");
    }

    const int length = int(size);
    std::vector<char> hex(std::size_t(2 * (length / 16 + 1) * 16) + 1);
    const int digits = QRTAesEncryptHex(kKey, keyLength, reinterpret_cast<const char *>(data), hex.data(), length);
    check(digits >= 0, "hex encryption fails");
    std::vector<char> back(std::size_t(digits / 2) + 1);
    check(QRTAesDecryptHex(kKey, keyLength, hex.data(), back.data(), digits) == digits / 2, "hex decryption fails");
    check(std::memcmp(back.data(), data, size) == 0, "hex gives other bytes");

    std::vector<char> cipher(std::size_t(length / 16 + 1) * 16);
    const int n = QRTAesEncrypt_ECB_PKCS7(kKey, keyLength, reinterpret_cast<const char *>(data), cipher.data(), length);
    check(n > 0, "ECB encryption fails");
    std::vector<char> unpadded(static_cast<std::size_t>(n));
    check(QRTAesDecrypt_ECB_PKCS7(kKey, keyLength, cipher.data(), unpadded.data(), n) == length, "ECB length differs");
    check(std::memcmp(unpadded.data(), data, size) == 0, "ECB gives other bytes");

    std::remove(plain.c_str());
    std::remove(sealed.c_str());
    std::remove(opened.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int road = data[0] & 3;
    const int parameter = data[0] >> 2;
    const int keyLength = 16 + 8 * (parameter % 3);
    ++data;
    --size;
    switch (road) {
    case 0:
    case 1: {
        const std::string source = scratchFile("container"), target = scratchFile("target");
        writeFile(source, data, size);
        if (road == 0) {
            QRTDecryptWithFile(source.c_str(), target.c_str(), nullptr);
            std::vector<char> header(std::size_t(parameter) + 1);
            QRTRetrieveGcodeHeader(source.c_str(), header.data(), int(header.size()));
        } else {
            QRTAesDecryptFileWithKey(source.c_str(), target.c_str(), kKey, keyLength);
        }
        std::remove(source.c_str());
        std::remove(target.c_str());
        break;
    }
    case 2:
        bufferCalls(reinterpret_cast<const char *>(data), int(size), keyLength);
        break;
    default:
        roundTrip(data, size, keyLength, parameter & 1);
    }
    return 0;
}
