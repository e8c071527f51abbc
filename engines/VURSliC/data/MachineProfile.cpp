#include "MachineProfile.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

struct Material
{
    const char *name;
    int nozzle;           // print temperature, °C
    int bed;              // bed temperature, °C
    double retract;       // retraction length, mm
    double speedFactor;   // flexible and engineering materials print slower
    bool fan;
};

const Material kMaterials[] = {
    {"PLA", 210, 60, 1.0, 1.0, true},
    {"Tough PLA", 215, 60, 1.0, 1.0, true},
    {"PETG", 235, 75, 1.2, 0.8, true},
    {"ABS", 245, 100, 1.0, 0.9, false},
    {"Flexible", 225, 50, 0.5, 0.5, true},
    {"TPU", 225, 50, 0.5, 0.5, true},
    {"Water_Soluble", 210, 60, 1.0, 0.8, true},
    {"BVOH", 215, 60, 1.0, 0.8, true},
    {"VUR Carbon Fiber", 225, 65, 1.0, 0.8, true},
    {"Color Inkjet PLA", 210, 60, 1.0, 1.0, true},
    {"Anti-Bact", 210, 60, 1.0, 1.0, true},
    {"Premium Metallic PLA", 210, 60, 1.0, 1.0, true},
    {"Other Material", 210, 60, 1.0, 1.0, true},
    {"Nylon", 250, 80, 1.2, 0.8, false},
    {"PC", 270, 110, 1.0, 0.7, false},
    {"PET CF15", 260, 80, 1.0, 0.7, true},
    {"PP GF30", 240, 90, 1.0, 0.7, false},
    {"PAHT CF15", 280, 100, 1.0, 0.7, false},
    {"Metal 316L", 220, 70, 1.0, 0.6, false},
};

const double kNozzles[] = {0.25, 0.4, 0.6, 0.8};

// Layer height as a share of the nozzle diameter per quality; the quality
// names the settings panel writes, plus their index forms.
struct Quality
{
    const char *name;
    double layerShare;
};
const Quality kQualities[] = {
    {"Fine", 0.25}, {"Standard", 0.5}, {"Draft", 0.7},
    {"0", 0.25}, {"1", 0.5}, {"2", 0.7},
};

QString number(double value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

const Material *materialNamed(const QString &name)
{
    for (const Material &material : kMaterials)
        if (name == QLatin1String(material.name))
            return &material;
    return nullptr;
}

} // namespace

QString MachineProfile::qualityOptions(const QString &materialName, double nozzle, const QString &qualityName)
{
    const Material *material = materialNamed(materialName);
    double share = 0.5;
    for (const Quality &quality : kQualities)
        if (qualityName == QLatin1String(quality.name))
            share = quality.layerShare;
    const double layer = qMax(0.05, qRound(nozzle * share * 100) / 100.0);
    const double speed = 60.0 * (material ? material->speedFactor : 1.0);
    QStringList options;
    options << QStringLiteral("--layer_height ") + number(layer)
            << QStringLiteral("--first_layer_height ") + number(qMin(nozzle * 0.75, qMax(layer, 0.2)))
            << QStringLiteral("--perimeters ") + QString::number(nozzle >= 0.6 ? 2 : 3)
            << QStringLiteral("--top_solid_layers ") + QString::number(qMax(3, int(0.8 / layer + 0.5)))
            << QStringLiteral("--bottom_solid_layers ") + QString::number(qMax(3, int(0.6 / layer + 0.5)))
            << QStringLiteral("--temperature ") + QString::number(material ? material->nozzle : 210)
            << QStringLiteral("--first_layer_temperature ") + QString::number((material ? material->nozzle : 210) + 5)
            << QStringLiteral("--bed_temperature ") + QString::number(material ? material->bed : 60)
            << QStringLiteral("--first_layer_bed_temperature ") + QString::number(material ? material->bed : 60)
            << QStringLiteral("--perimeter_speed ") + number(speed * 0.75)
            << QStringLiteral("--infill_speed ") + number(speed)
            << QStringLiteral("--travel_speed 150")
            << QStringLiteral("--first_layer_speed 20")
            << QStringLiteral("--retract_length ") + number(material ? material->retract : 1.0)
            << QStringLiteral("--retract_speed 35")
            << QStringLiteral("--fan_always_on ") + QString::number(material && material->fan ? 1 : 0)
            << QStringLiteral("--nozzle_diameter ") + number(nozzle);
    return options.join(QLatin1Char(' '));
}

QJsonObject MachineProfile::build(const PrinterGeometry &printer)
{
    QString shared = QStringLiteral(" --bed_size %1,%2 --max_print_height %3")
                         .arg(number(printer.width), number(printer.depth), number(printer.height));
    if (!printer.acceleration.isEmpty())
        shared += QStringLiteral(" --default_acceleration ") + printer.acceleration;
    QJsonObject materials;
    for (const Material &material : kMaterials) {
        QJsonObject nozzles;
        for (double nozzle : kNozzles) {
            QJsonObject qualities;
            for (const Quality &quality : kQualities)
                qualities.insert(QLatin1String(quality.name),
                                 qualityOptions(QLatin1String(material.name), nozzle, QLatin1String(quality.name)));
            nozzles.insert(number(nozzle), QJsonObject {{QStringLiteral("Qualitys"), qualities}});
        }
        materials.insert(QLatin1String(material.name), QJsonObject {{QStringLiteral("NozzleDiameters"), nozzles}});
    }
    return QJsonObject {{QStringLiteral("ShareParas"), shared}, {QStringLiteral("Materials"), materials}};
}
