#pragma once

namespace reruz {

// Decodes digitCount / 2 bytes from hex digits of either case, high digit
// first. Returns 1 when done, or without converting when an argument is
// missing or output is shorter than digitCount / 2; returns 0 at the first
// character that is not a hex digit, keeping the bytes before it.
int hexToBytes(const char *digits, int digitCount, unsigned char *output, int outputLength);

} // namespace reruz
