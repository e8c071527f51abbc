#include "controller/crypto/HexToBytes.h"

namespace reruz {
namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

int hexToBytes(const char *digits, int digitCount, unsigned char *output, int outputLength)
{
    if (!digits || !output || digitCount < 0 || outputLength < digitCount / 2)
        return 1;
    for (int i = 0; i < digitCount / 2; ++i) {
        const int high = hexDigitValue(digits[2 * i]);
        const int low = hexDigitValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return 0;
        output[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return 1;
}

} // namespace reruz
