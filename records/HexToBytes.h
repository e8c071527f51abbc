#pragma once

// Hex text to bytes, one implementation for the program and the printer-
// control library (print records, job-queue owner fields).
//
// Decodes outputLength bytes from digits (two digits a byte, either case,
// high digit first; an odd last digit is never read). Returns 1 when done.
// Returns 0 at the first character that is not a hex digit, keeping the
// bytes before it, and 0 without converting when there is something to
// convert but no room for it (missing output, or outputLength below
// digitCount / 2).
int hexToBytes(const char *digits, int digitCount, unsigned char *output, int outputLength);
