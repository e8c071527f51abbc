#pragma once

#include <QString>

// Millimetres to inches, as the inch fields of the object pages show sizes
// and positions.
constexpr double kMmToInch = 0.0393700787401575;

// Unit suffixes of the print-information rows.
inline const QString kMmUnit = QStringLiteral(" mm");
inline const QString kMmPerSecondUnit = QStringLiteral(" mm/s");
inline const QString kDegreesUnit = QStringLiteral(" °C");
