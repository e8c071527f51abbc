#pragma once
// What a printer may report, as the program's copy of its state takes it: a
// reading no printer of the family can give (a progress past 100 %, a
// temperature below what its sensors read) is refused and the last good one
// kept; a name comes without the characters that reorder or hide the text
// around it, and no longer than a name can be.
#include <QString>

namespace voz::reported {

// The sensors of every model read within this range, in degrees Celsius.
constexpr int kLowestTemperature = -40;
constexpr int kHighestTemperature = 500;
// Longest printer name shown; a file name is cut where no file system
// allows one to go on.
constexpr int kLongestPrinterName = 64;
constexpr int kLongestFileName = 255;
// A model code such as "ts1MW0A000".
constexpr int kLongestModelCode = 32;

inline bool isTemperature(int celsius) { return celsius >= kLowestTemperature && celsius <= kHighestTemperature; }
inline bool isPercent(int percent) { return percent >= 0 && percent <= 100; }

// The name without bidirectional controls and other control characters, cut
// to longest characters with an ellipsis as the last one.
QString shownName(const QString &name, int longest);

// Printable ASCII of at most kLongestModelCode characters.
bool isModelCode(const QString &text);

} // namespace voz::reported
