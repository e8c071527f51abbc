#include "PrusaConfig.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QRegularExpression>

#include <cmath>

namespace {

enum class Form {
    Number,       // first of a per-nozzle list, must be a number
    Percent,      // fraction 0..1 or a percentage -> "NN%"
    NumberOrPct,  // a number, or a number with "%"
    Switch,       // no value or a number: on unless "0"
    Pattern,      // infill pattern name, first of a list
    SupportPattern,
};

// What a list of values stands for on a two-nozzle slice: the host writes
// per-nozzle values ("210,240") for the slicer's per-extruder settings and,
// for the object settings, one value per object of the plate.
enum class Scope {
    Job,      // one value for the whole print
    Nozzle,   // the slicer keeps one value per extruder
    Object,   // the slicer takes it per object
};

struct Mapping
{
    const char *engine;
    const char *prusa;
    Form form;
    Scope scope = Scope::Job;
};

// Engine options that PrusaSlicer understands, and its name for them.
const Mapping kMappings[] = {
    {"layer_height", "layer_height", Form::Number},
    {"first_layer_height", "first_layer_height", Form::Number},
    {"perimeters", "perimeters", Form::Number, Scope::Object},
    {"top_solid_layers", "top_solid_layers", Form::Number, Scope::Object},
    {"bottom_solid_layers", "bottom_solid_layers", Form::Number, Scope::Object},
    {"fill_density", "fill_density", Form::Percent, Scope::Object},
    {"fill_pattern", "fill_pattern", Form::Pattern, Scope::Object},
    {"nozzle_diameter", "nozzle_diameter", Form::Number, Scope::Nozzle},
    {"temperature", "temperature", Form::Number, Scope::Nozzle},
    {"first_layer_temperature", "first_layer_temperature", Form::Number, Scope::Nozzle},
    {"bed_temperature", "bed_temperature", Form::Number},
    {"first_layer_bed_temperature", "first_layer_bed_temperature", Form::Number},
    {"perimeter_speed", "perimeter_speed", Form::Number, Scope::Object},
    {"external_perimeter_speed", "external_perimeter_speed", Form::NumberOrPct, Scope::Object},
    {"small_perimeter_speed", "small_perimeter_speed", Form::NumberOrPct, Scope::Object},
    {"infill_speed", "infill_speed", Form::Number, Scope::Object},
    {"solid_infill_speed", "solid_infill_speed", Form::NumberOrPct, Scope::Object},
    {"top_solid_infill_speed", "top_solid_infill_speed", Form::NumberOrPct, Scope::Object},
    {"bridge_speed", "bridge_speed", Form::Number},
    {"travel_speed", "travel_speed", Form::Number},
    {"first_layer_speed", "first_layer_speed", Form::NumberOrPct},
    {"gap_fill_speed", "gap_fill_speed", Form::Number},
    {"support_material_speed", "support_material_speed", Form::Number, Scope::Object},
    {"ironing_speed", "ironing_speed", Form::Number},
    {"min_print_speed", "min_print_speed", Form::Number, Scope::Nozzle},
    {"slowdown_below_layer_time", "slowdown_below_layer_time", Form::Number, Scope::Nozzle},
    {"support_material", "support_material", Form::Switch},
    {"support_material_pattern", "support_material_pattern", Form::SupportPattern},
    {"support_material_threshold", "support_material_threshold", Form::Number},
    {"support_material_interface_layers", "support_material_interface_layers", Form::Number},
    {"support_material_angle", "support_material_angle", Form::Number},
    {"raft_layers", "raft_layers", Form::Number},
    {"brim_width", "brim_width", Form::Number},
    {"skirts", "skirts", Form::Number},
    {"retract_length", "retract_length", Form::Number, Scope::Nozzle},
    {"retract_speed", "retract_speed", Form::Number, Scope::Nozzle},
    {"unretract_speed", "deretract_speed", Form::Number, Scope::Nozzle},
    {"retract_lift", "retract_lift", Form::Number, Scope::Nozzle},
    {"retract_before_travel", "retract_before_travel", Form::Number, Scope::Nozzle},
    {"retract_restart_extra", "retract_restart_extra", Form::Number, Scope::Nozzle},
    {"retract_layer_change", "retract_layer_change", Form::Switch, Scope::Nozzle},
    {"only_retract_when_crossing_perimeters", "only_retract_when_crossing_perimeters", Form::Switch},
    {"avoid_crossing_perimeters", "avoid_crossing_perimeters", Form::Switch},
    {"extrusion_multiplier", "extrusion_multiplier", Form::Number, Scope::Nozzle},
    {"bridge_flow_ratio", "bridge_flow_ratio", Form::Number},
    {"thin_walls", "thin_walls", Form::Switch},
    {"infill_first", "infill_first", Form::Switch},
    {"ironing", "ironing", Form::Switch},
    {"fan_always_on", "fan_always_on", Form::Switch, Scope::Nozzle},
    {"disable_fan_first_layers", "disable_fan_first_layers", Form::Number, Scope::Nozzle},
    {"default_acceleration", "default_acceleration", Form::Number},
    {"perimeter_acceleration", "perimeter_acceleration", Form::Number},
    {"infill_acceleration", "infill_acceleration", Form::Number},
    {"bridge_acceleration", "bridge_acceleration", Form::Number},
    {"first_layer_acceleration", "first_layer_acceleration", Form::Number},
    {"perimeter_extrusion_width", "perimeter_extrusion_width", Form::NumberOrPct},
    {"external_perimeter_extrusion_width", "external_perimeter_extrusion_width", Form::NumberOrPct},
    {"infill_extrusion_width", "infill_extrusion_width", Form::NumberOrPct},
    {"solid_infill_extrusion_width", "solid_infill_extrusion_width", Form::NumberOrPct},
    {"top_infill_extrusion_width", "top_infill_extrusion_width", Form::NumberOrPct},
    {"first_layer_extrusion_width", "first_layer_extrusion_width", Form::NumberOrPct},
    {"support_material_extrusion_width", "support_material_extrusion_width", Form::NumberOrPct},
    {"z_offset", "z_offset", Form::Number},
    {"max_print_height", "max_print_height", Form::Number},
    {"resolution", "resolution", Form::Number},
};

// Options the engine itself uses (header, placement, G-code texts, files).
const char *const kEngineOwn[] = {"machine", "bed_size", "print_center", "filamentid", "materialid", "Call_From_APP",
                                  "nozzle_type", "start_gcode", "end_gcode", "notes", "print_time"};

bool isNumber(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// The value PrusaSlicer gets for one entry of a list; null when it cannot take it.
QString convertEntry(const QString &entry, Form form)
{
    switch (form) {
    case Form::Number:
        return isNumber(entry) ? entry : QString();
    case Form::NumberOrPct:
        if (entry.endsWith(QLatin1Char('%')))
            return isNumber(entry.chopped(1)) ? entry : QString();
        return isNumber(entry) ? entry : QString();
    case Form::Percent: {
        if (entry.endsWith(QLatin1Char('%')))
            return isNumber(entry.chopped(1)) ? entry : QString();
        bool ok = false;
        const double value = entry.toDouble(&ok);
        if (!ok || value < 0)
            return QString();
        return QString::number(value <= 1.0 ? value * 100.0 : value, 'g', 6) + QLatin1Char('%');
    }
    case Form::Switch:
        if (entry.isEmpty())
            return QStringLiteral("1");
        return isNumber(entry) ? (entry.toDouble() == 0 ? QStringLiteral("0") : QStringLiteral("1")) : QString();
    case Form::Pattern: {
        static const QStringList known = {QStringLiteral("rectilinear"), QStringLiteral("honeycomb"),
                                          QStringLiteral("gyroid"), QStringLiteral("concentric"),
                                          QStringLiteral("grid"), QStringLiteral("cubic"), QStringLiteral("line")};
        return known.contains(entry) ? entry : QString();
    }
    case Form::SupportPattern:
        if (entry == QLatin1String("honeycomb"))
            return entry;
        // Concentric supports have no PrusaSlicer form; rectilinear is the nearest.
        return entry.isEmpty() ? QString() : QStringLiteral("rectilinear");
    }
    return QString();
}

QStringList entries(const QString &raw)
{
    QStringList list = raw.split(QLatin1Char(','));
    for (QString &entry : list)
        entry = entry.trimmed();
    return list;
}

// The value PrusaSlicer gets, from the first entry; null when it cannot take it.
QString convert(const QString &raw, Form form)
{
    return convertEntry(entries(raw).first(), form);
}

// The per-extruder value "first,second" of a nozzle pair; a nozzle without
// a usable value takes the other's. Null when neither has one.
QString convertPerNozzle(const QString &raw, Form form)
{
    const QStringList list = entries(raw);
    QString first = convertEntry(list.value(0), form);
    QString second = convertEntry(list.value(1), form);
    if (first.isNull())
        first = second;
    if (second.isNull())
        second = first;
    return first.isNull() ? QString() : first + QLatin1Char(',') + second;
}

// The nozzle pair's nozzle diameters: the slicer counts its extruders by them.
QString nozzleDiameters(const QString &raw)
{
    const QString pair = convertPerNozzle(raw, Form::Number);
    return pair.isNull() ? QStringLiteral("0.4,0.4") : pair;
}

// Two numbers "X,Y" (or "XxY") of an option; false when it has none.
bool numberPair(const EngineLine &line, const QString &name, double &first, double &second)
{
    const QStringList parts = line.value(name).split(QRegularExpression(QStringLiteral("[,xX*]")), Qt::SkipEmptyParts);
    bool okFirst = false, okSecond = false;
    if (parts.size() >= 2) {
        first = parts[0].trimmed().toDouble(&okFirst);
        second = parts[1].trimmed().toDouble(&okSecond);
    }
    return okFirst && okSecond;
}

// PrusaSlicer refuses a line no wider than the layer it lies in, and a
// first-layer line narrower than the first layer. The host's panel offers
// such pairs (0.35 mm shell lines under 0.4 mm layers, 0.2 mm lines, a
// first-layer ratio of 50 %), which the maker's engine slices: such a line
// is widened to the slicer's usual 1.125 times the height it is laid at.
// Widths the slicer takes, and its automatic width 0, are left as they are.
void widenLinesForTheirLayers(QHash<QString, QString> &settings)
{
    // PrusaSlicer's own heights where the line gives none.
    const double layer = settings.value(QStringLiteral("layer_height"), QStringLiteral("0.3")).toDouble();
    const double firstLayer = settings.value(QStringLiteral("first_layer_height"), QStringLiteral("0.35")).toDouble();
    auto widen = [&settings](const QString &key, double height, bool equalWidthTaken) {
        const auto it = settings.find(key);
        if (it == settings.end() || height <= 0)
            return;
        // A percentage is of the height the line is laid at.
        const bool percent = it.value().endsWith(QLatin1Char('%'));
        const double width = percent ? it.value().chopped(1).toDouble() * height / 100 : it.value().toDouble();
        if (width <= 0 || width > height || (equalWidthTaken && qFuzzyCompare(width, height)))
            return;
        it.value() = QString::number(std::ceil(height * 1.125 * 1000 - 1e-6) / 1000, 'g', 6);
    };
    for (const char *key : {"perimeter_extrusion_width", "external_perimeter_extrusion_width", "infill_extrusion_width",
                            "solid_infill_extrusion_width", "top_infill_extrusion_width",
                            "support_material_extrusion_width"})
        widen(QLatin1String(key), layer, false);
    widen(QStringLiteral("first_layer_extrusion_width"), firstLayer, true);
}

} // namespace

bool PrusaConfig::bedSize(const EngineLine &line, double &width, double &depth)
{
    return numberPair(line, QStringLiteral("bed_size"), width, depth) && width > 0 && depth > 0;
}

void PrusaConfig::printCentre(const EngineLine &line, double &x, double &y)
{
    if (numberPair(line, QStringLiteral("print_center"), x, y))
        return;
    double width = 0, depth = 0;
    if (bedSize(line, width, depth)) {
        x = width / 2;
        y = depth / 2;
        return;
    }
    x = y = 100;   // the slicer's default bed is 200 x 200
}

PrusaConfig PrusaConfig::fromLine(const EngineLine &line, const NozzlePlan &plan)
{
    const bool twoNozzles = plan.usesSecondNozzle();
    const int objectCount = plan.extruders.size();
    QHash<QString, const Mapping *> byName;
    for (const Mapping &mapping : kMappings)
        byName.insert(QLatin1String(mapping.engine), &mapping);

    PrusaConfig config;
    QMap<QString, QPair<QStringList, Form>> objectValues;   // slicer name: the last list the line gives
    // Ours, so the G-code suits the system's readers; the engine's own
    // start and end texts are placed around PrusaSlicer's by the engine.
    QHash<QString, QString> settings = {
        {QStringLiteral("gcode_flavor"), QStringLiteral("marlin2")},
        {QStringLiteral("start_gcode"), QStringLiteral("G28 ; home all axes\\nG1 Z5 F5000 ; lift nozzle")},
        {QStringLiteral("end_gcode"), QStringLiteral("M104 S0\\nM140 S0\\nM107")},
        {QStringLiteral("gcode_comments"), QStringLiteral("0")},
        {QStringLiteral("support_material_auto"), QStringLiteral("1")},
    };
    for (const EngineOption &option : line.options) {
        bool own = false;
        for (const char *name : kEngineOwn)
            own = own || option.name == QLatin1String(name);
        if (own)
            continue;
        if (twoNozzles && option.name == QLatin1String("support_material_extruder")
            && (option.value.trimmed() == QLatin1String("1") || option.value.trimmed() == QLatin1String("2"))) {
            settings.insert(QStringLiteral("support_material_extruder"), option.value.trimmed());
            settings.insert(QStringLiteral("support_material_interface_extruder"), option.value.trimmed());
            continue;
        }
        const Mapping *mapping = byName.value(option.name);
        QString value;
        if (mapping)
            value = twoNozzles && mapping->scope == Scope::Nozzle && option.value.contains(QLatin1Char(','))
                ? convertPerNozzle(option.value, mapping->form)
                : convert(option.value, mapping->form);
        if (value.isNull()) {
            config.unmapped << QStringLiteral("--") + option.name + QLatin1Char(' ') + option.value;
            continue;
        }
        settings.insert(QLatin1String(mapping->prusa), value);
        if (twoNozzles && mapping->scope == Scope::Object)
            objectValues.insert(QLatin1String(mapping->prusa), qMakePair(entries(option.value), mapping->form));
    }
    if (twoNozzles) {
        settings.insert(QStringLiteral("nozzle_diameter"), nozzleDiameters(line.value(QStringLiteral("nozzle_diameter"))));
        // The printers change nozzles on the tool word alone; at the end both heaters go off.
        settings.insert(QStringLiteral("toolchange_gcode"), QStringLiteral("T[next_extruder]"));
        settings.insert(QStringLiteral("end_gcode"), QStringLiteral("M104 S0 T0\\nM104 S0 T1\\nM140 S0\\nM107"));
        config.objectSettings.resize(objectCount);
        for (auto it = objectValues.constBegin(); it != objectValues.constEnd(); ++it) {
            const QStringList &list = it.value().first;
            // One value per object, else one per nozzle; any other list
            // leaves every object the print's value.
            const bool perObject = list.size() == objectCount;
            if (!perObject && list.size() != 2)
                continue;
            for (int i = 0; i < objectCount; ++i) {
                const QString value = convertEntry(list.at(perObject ? i : plan.extruders.at(i) - 1), it.value().second);
                if (!value.isNull())
                    config.objectSettings[i].append({it.key(), value});
            }
        }
    }
    widenLinesForTheirLayers(settings);
    double width = 0, depth = 0;
    if (bedSize(line, width, depth))
        settings.insert(QStringLiteral("bed_shape"), QStringLiteral("0x0,%1x0,%1x%2,0x%2").arg(width).arg(depth));

    QStringList keys = settings.keys();
    keys.sort();
    for (const QString &key : keys)
        config.ini += key + QStringLiteral(" = ") + settings.value(key) + QLatin1Char('\n');
    return config;
}
