#pragma once

#include <QJsonObject>
#include <QString>

// The machine profile of one printer for the slicing engine: shared options
// (bed and height from the catalogue) and, per material, nozzle diameter and
// quality, engine options with sound FDM values.
struct PrinterGeometry
{
    double width = 200;
    double depth = 200;
    double height = 200;
    QString acceleration;   // firmware acceleration, empty when the catalogue has none
};

class MachineProfile
{
public:
    static QJsonObject build(const PrinterGeometry &printer);
    // The option text of one material, nozzle and quality.
    static QString qualityOptions(const QString &material, double nozzle, const QString &quality);
};
