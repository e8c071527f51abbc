#pragma once

#include <cstddef>

namespace vur3w {

// Writes 2 * length lowercase hex digits, high nibble first.
void toLowerHex(const unsigned char *bytes, size_t length, char *digits);
// Reads 2 * length digits of either case; false at the first non-digit.
bool fromHex(const char *digits, size_t length, unsigned char *bytes);

} // namespace vur3w
