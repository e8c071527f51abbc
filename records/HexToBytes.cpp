/*
 * Turns pairs of hex characters into bytes.
 */
#include "records/HexToBytes.h"

#include <cctype>
#include <cstring>

namespace {

// The value of a hex digit of either case, -1 for any other character.
int hexDigitValue(char c)
{
    static const char kDigits[] = "0123456789abcdef";
    // strchr() also finds the closing zero of kDigits, so a zero character would otherwise count
    // as digit 16.
    const char *found = c ? std::strchr(kDigits, std::tolower(static_cast<unsigned char>(c))) : nullptr;
    return found ? int(found - kDigits) : -1;
}

} // namespace

int hexToBytes(const char *digits, int digitCount, unsigned char *output, int outputLength)
{
    const int wanted = digitCount / 2;
    if (wanted <= 0)
        return 1;
    if (!digits || !output || outputLength < wanted)
        return 0;
    // For "1aF" with room for one byte, 1 and a give 26 and the F stays unread.
    for (int i = 0; i < outputLength && 2 * i + 1 < digitCount; ++i) {
        const int high = hexDigitValue(digits[2 * i]);
        const int low = hexDigitValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return 0;
        output[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return 1;
}
