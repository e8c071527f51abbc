#pragma once

#include <QString>
#include <QVector3D>

#include <cmath>

// Millimetres to inches, as the inch fields of the object pages show sizes
// and positions.
constexpr double kMmToInch = 0.0393700787401575;

// A position as the move page shows it: every axis to the hundredth of a
// millimetre, rounded half away from zero, so that the page shows where the
// object stands and a value typed back moves it by less than 0.005 mm.
inline QVector3D shownPosition(const QVector3D &p)
{
    auto hundredths = [](float v) { return float(std::round(double(v) * 100.0) / 100.0); };
    return QVector3D(hundredths(p.x()), hundredths(p.y()), hundredths(p.z()));
}

// Unit suffixes of the print-information rows.
inline const QString kMmUnit = QStringLiteral(" mm");
inline const QString kMmPerSecondUnit = QStringLiteral(" mm/s");
inline const QString kDegreesUnit = QStringLiteral(" °C");
