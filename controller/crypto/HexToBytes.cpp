/*
 * Turns pairs of hex digits into bytes, each digit looked up by its position in a table.
 */
#include "controller/crypto/HexToBytes.h"

#include <cctype>
#include <cstring>

namespace reruz {
namespace {

// The value of a hex digit of either case, -1 for any other character.
int hexDigitValue(char c)
{
    static const char kDigits[] = "0123456789abcdef";
    // strchr also finds the terminating zero of the table, so without the test a zero character
    // would count as 16. The cast keeps negative char values out of tolower, which is undefined
    // for them.
    const char *found = c ? std::strchr(kDigits, std::tolower(static_cast<unsigned char>(c))) : nullptr;
    return found ? int(found - kDigits) : -1;
}

} // namespace

int hexToBytes(const char *digits, int digitCount, unsigned char *output, int outputLength)
{
    if (!digits || !output || digitCount < 0 || outputLength < digitCount / 2)
        return 1;
    // The halving ignores an odd last digit: 5 digits give 2 bytes.
    for (int i = 0; i < digitCount / 2; ++i) {
        const int high = hexDigitValue(digits[2 * i]);
        const int low = hexDigitValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return 0;
        // The digits 4 and f give 4 * 16 + 15 = 79.
        output[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return 1;
}

} // namespace reruz
