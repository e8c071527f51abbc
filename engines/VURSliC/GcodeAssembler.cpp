#include "GcodeAssembler.h"

#include <QFileInfo>
#include <QPair>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <cstring>

namespace {

enum class Section { None, Perimeter, Infill, Skirt, Support };

Section sectionOf(const QString &type)
{
    if (type.contains(QLatin1String("perimeter")) || type.contains(QLatin1String("Perimeter")))
        return Section::Perimeter;
    if (type.contains(QLatin1String("infill")) || type == QLatin1String("Gap fill")
        || type == QLatin1String("Ironing"))
        return Section::Infill;
    if (type.startsWith(QLatin1String("Skirt")))
        return Section::Skirt;
    if (type.startsWith(QLatin1String("Support")))
        return Section::Support;
    return Section::None;
}

const char *startMarker(Section section)
{
    switch (section) {
    case Section::Perimeter: return "; perimeter_start";
    case Section::Infill: return "; infill_start";
    case Section::Skirt: return "; skirt start";
    case Section::Support: return "; support material_start";
    case Section::None: break;
    }
    return nullptr;
}

const char *endMarker(Section section)
{
    switch (section) {
    case Section::Perimeter: return "; perimeter_end";
    case Section::Infill: return "; infill_end";
    case Section::Skirt: return "; skirt end";
    case Section::Support: return "; support material_end";
    case Section::None: break;
    }
    return nullptr;
}

// A header value on one line.
QString oneLine(QString value)
{
    return value.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// The options the settings header carries: the print-file header's keys.
// The program's header reader takes each comment line for the first key it
// contains, and the last such line wins, so any other option echoed there
// ("keep_speed", "gap_fill_speed", an option line without "=") would land in
// a field it does not belong to. Those go to the end of the file instead,
// after the print, where the reader never looks.
const QStringList &headerKeys()
{
    static const QStringList keys = {
        QStringLiteral("filamentid"), QStringLiteral("materialid"), QStringLiteral("variable_layer_height_dynamic"),
        QStringLiteral("nozzle_diameter"), QStringLiteral("nozzle_type"), QStringLiteral("layer_height"),
        QStringLiteral("first_layer_height"), QStringLiteral("fill_density"), QStringLiteral("infill_expand"),
        QStringLiteral("shells"), QStringLiteral("support_density"), QStringLiteral("raft_layers"),
        QStringLiteral("raft_pattern"), QStringLiteral("raft_shape"), QStringLiteral("raft_gap"),
        QStringLiteral("raft_density"), QStringLiteral("extrusion_multiplier_raft"), QStringLiteral("support_material"),
        QStringLiteral("support_material_pattern"), QStringLiteral("brim_width"),
        QStringLiteral("support_material_extruder"), QStringLiteral("color_change_column"),
        QStringLiteral("speed_limit_open"), QStringLiteral("bed_temperature"),
        QStringLiteral("bed_temperature_change_layer"), QStringLiteral("temperature"), QStringLiteral("bridge_speed"),
        QStringLiteral("travel_speed"), QStringLiteral("unretract_speed"), QStringLiteral("retract_speed"),
        QStringLiteral("support_material_speed"), QStringLiteral("first_layer_speed"),
        QStringLiteral("retract_length"), QStringLiteral("retract_before_travel"), QStringLiteral("retract_lift"),
        QStringLiteral("travel_with_z_axis_rising"), QStringLiteral("retract_restart_extra"),
        QStringLiteral("retract_layer_change"), QStringLiteral("only_retract_when_crossing_perimeters"),
        QStringLiteral("fill_pattern"), QStringLiteral("top_solid_infill_speed"), QStringLiteral("solid_infill_speed"),
        QStringLiteral("external_perimeter_speed"), QStringLiteral("small_perimeter_speed"),
        QStringLiteral("perimeter_speed"), QStringLiteral("infill_speed"), QStringLiteral("ironing_speed"),
        QStringLiteral("top_solid_layers"), QStringLiteral("bottom_solid_layers"),
        QStringLiteral("extrusion_multiplier_perimeter"), QStringLiteral("extrusion_multiplier_infill"),
        QStringLiteral("extrusion_multiplier_top_infill"), QStringLiteral("extrusion_multiplier_solid_infill"),
        QStringLiteral("cooling_fan_speed"), QStringLiteral("pixels_C"), QStringLiteral("pixels_M"),
        QStringLiteral("pixels_Y"), QStringLiteral("pixels_K"), QStringLiteral("support_material_threshold"),
        QStringLiteral("support_material_interface_layers"), QStringLiteral("support_material_expand"),
        QStringLiteral("support_material_bottom_solid"), QStringLiteral("support_material_angle"),
        QStringLiteral("support_material_no_spacing_below_area"), QStringLiteral("extrusion_multiplier_support"),
        QStringLiteral("ironing"), QStringLiteral("top_infill_extrusion_width"), QStringLiteral("facets"),
        QStringLiteral("ink_type"), QStringLiteral("resolution"), QStringLiteral("avoid_crossing_perimeters"),
        QStringLiteral("bridge_detect"), QStringLiteral("bridge_flow_ratio"),
        QStringLiteral("extrusion_multiplier_gapfill"), QStringLiteral("control_mode"), QStringLiteral("infill_type"),
        QStringLiteral("inset_hole"), QStringLiteral("inset"), QStringLiteral("nozzle_use"),
        QStringLiteral("ChangeNozzleByLayers"), QStringLiteral("CleaningNozzleWall"),
        QStringLiteral("BedTemeratureChangeLayer"), QStringLiteral("Seam_Corner_Preference"),
        QStringLiteral("infill_extrusion_width"), QStringLiteral("top_fill_extrusion_width"),
        QStringLiteral("perimeter_extrusion_width"), QStringLiteral("layer_gcode"), QStringLiteral("layer_gcode_id"),
        QStringLiteral("layer_gcode_height"), QStringLiteral("first_layer_extrusion_width"),
        QStringLiteral("Adjust_inkjet_capacity_C"), QStringLiteral("Adjust_inkjet_capacity_M"),
        QStringLiteral("Adjust_inkjet_capacity_Y"), QStringLiteral("Adjust_inkjet_capacity_K"),
        QStringLiteral("Inset_distance_of_color_inkjet"), QStringLiteral("Color_inkjet_thickness"),
        QStringLiteral("Resize_cleaning_wall"), QStringLiteral("multi_color_skirt_wall"),
        QStringLiteral("raft_expand"), QStringLiteral("adjust_junction"), QStringLiteral("preheating_time")};
    return keys;
}

// The command-line slicer comments its temperature commands in its own
// words, which the header reader (made for the engine's texts) would keep in
// the temperatures it reads from them: they go without their comments.
void appendTemperatureCommand(QByteArray &out, const char *row, int length)
{
    const QByteArray line = QByteArray::fromRawData(row, length);
    static const char *const commands[] = {"M104", "M109", "M140", "M190"};
    int comment = -1;
    for (const char *command : commands)
        if (line.startsWith(command))
            comment = line.indexOf(';');
    if (comment < 0) {
        out.append(row, length);
        return;
    }
    while (comment > 0 && (row[comment - 1] == ' ' || row[comment - 1] == '\t'))
        --comment;
    out.append(row, comment);
}

// The header's name of an engine option where the two differ: the shell
// count goes by "perimeters" on the line, the raft's gap by the raft's
// z offset.
QString headerName(const QString &option)
{
    if (option == QLatin1String("perimeters"))
        return QStringLiteral("shells");
    if (option == QLatin1String("z_offset_for_raft"))
        return QStringLiteral("raft_gap");
    return option;
}

// The header states every switch the print files are read for, also when
// it is off: the readers take a missing line for "not known", which shows
// as a setting the print did not have. Supports are a flag on the line.
QString headerValue(const EngineLine &line, const QString &option)
{
    const QString value = line.value(option);
    if (option == QLatin1String("support_material") && value.trimmed().isEmpty())
        return QStringLiteral("1");
    return value;
}

const QVector<QPair<QString, QString>> &offWhenMissing()
{
    static const QVector<QPair<QString, QString>> values = {{QStringLiteral("support_material"), QStringLiteral("0")},
                                                            {QStringLiteral("brim_width"), QStringLiteral("0")},
                                                            {QStringLiteral("raft_layers"), QStringLiteral("0")}};
    return values;
}

// The host's note of a two-nozzle print is a run of header lines ("; control_mode = 3",
// "; nozzle_use = 1", ...) that tell the readers how the nozzles print: they
// stand in the header of a print that uses the second nozzle, and of every
// print whose note names its printing mode. Other prints keep the note
// among the settings after the print.
QStringList noteLines(const EngineLine &line, bool twoNozzles)
{
    const QString note = line.value(QStringLiteral("notes"));
    if (!twoNozzles && !note.contains(QLatin1String("; control_mode =")))
        return {};
    QStringList lines;
    for (const QString &text : note.split(QLatin1Char('\n')))
        if (text.startsWith(QLatin1String("; ")) && text.contains(QLatin1String(" = ")))
            lines << QString(text).remove(QLatin1Char('\r'));
    return lines;
}

QString trailerValue(const QStringList &lines, const QString &key)
{
    for (int i = lines.size() - 1; i >= 0; --i)
        if (lines[i].startsWith(key))
            return lines[i].mid(lines[i].indexOf(QLatin1Char('=')) + 1).trimmed();
    return QString();
}

} // namespace

int GcodeAssembler::seconds(const QString &text)
{
    static const QRegularExpression part(QStringLiteral("(\\d+)\\s*([dhms])"));
    int total = 0;
    auto it = part.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int value = match.captured(1).toInt();
        switch (match.captured(2).at(0).toLatin1()) {
        case 'd': total += value * 86400; break;
        case 'h': total += value * 3600; break;
        case 'm': total += value * 60; break;
        default: total += value; break;
        }
    }
    return total;
}

QByteArray GcodeAssembler::assemble(const QByteArray &slicerGcode, const EngineLine &line,
                                    const QStringList &unmapped, const MeshBounds &bounds, bool twoNozzles)
{
    // The slicer's G-code can run to many megabytes: one pass over its bytes,
    // no per-line copies.
    const int layers = slicerGcode.count(";LAYER_CHANGE");
    const int trailerStart = std::max(0, slicerGcode.lastIndexOf("\n; filament used [mm]") - 1);
    const QStringList trailer = QString::fromLatin1(slicerGcode.mid(trailerStart)).split(QLatin1Char('\n'));
    // One length per extruder: "a" on one nozzle, "a, b" on two.
    const QStringList lengths = trailerValue(trailer, QStringLiteral("; filament used [mm]")).split(QLatin1Char(','));
    double filament = 0;
    for (const QString &length : lengths)
        filament += length.trimmed().toDouble();
    const double firstNozzle = lengths.value(0).trimmed().toDouble();
    const double secondNozzle = lengths.value(1).trimmed().toDouble();
    const int time = seconds(trailerValue(trailer, QStringLiteral("; estimated printing time (normal mode)")));
    const QString source = line.inputFiles.isEmpty() ? QString() : QFileInfo(line.inputFiles.first()).fileName();

    QStringList out;
    out << QStringLiteral("; filename = ") + source;
    out << QStringLiteral("; machine = ") + line.value(QStringLiteral("machine")).trimmed();
    if (!line.value(QStringLiteral("Call_From_APP")).isNull())
        out << QStringLiteral("; Call_From_APP = ") + line.value(QStringLiteral("Call_From_APP"));
    out << QStringLiteral("; total_layers = %1").arg(layers);
    out << QStringLiteral("; total_filament = %1").arg(filament, 0, 'f', 2);
    out << QStringLiteral("; extruder_filament = %1:%2").arg(firstNozzle, 0, 'f', 2).arg(secondNozzle, 0, 'f', 2);
    out << QStringLiteral("; dimension = %1:%2:%3")
               .arg(bounds.size(0), 0, 'f', 2).arg(bounds.size(1), 0, 'f', 2).arg(bounds.size(2), 0, 'f', 2);
    out << QStringLiteral("; print_time = %1").arg(time);
    // The settings as the engine was given them, last value of each option.
    // "print_time" asks for the estimate above: echoed, its "1" would stand
    // for the time where the header is read.
    const int firstOption = out.size();
    QStringList seen;
    for (int i = line.options.size() - 1; i >= 0; --i) {
        const EngineOption &option = line.options[i];
        static const QStringList texts = {QStringLiteral("start_gcode"), QStringLiteral("end_gcode"),
                                          QStringLiteral("machine"), QStringLiteral("Call_From_APP"),
                                          QStringLiteral("print_time")};
        if (seen.contains(option.name) || texts.contains(option.name))
            continue;
        seen << option.name;
    }
    // The nozzle comes before the infill overlap, which is read against it.
    QStringList afterPrint;
    for (int i = seen.size() - 1; i >= 0; --i) {
        const QString name = headerName(seen[i]);
        if (!headerKeys().contains(name)) {
            afterPrint << QStringLiteral("; ") + seen[i] + QStringLiteral(" = ") + oneLine(line.value(seen[i]));
            continue;
        }
        const QString text = QStringLiteral("; ") + name + QStringLiteral(" = ") + oneLine(headerValue(line, seen[i]));
        if (name == QLatin1String("nozzle_diameter"))
            out.insert(firstOption, text);
        else
            out << text;
    }
    for (const auto &off : offWhenMissing())
        if (!seen.contains(off.first))
            out << QStringLiteral("; ") + off.first + QStringLiteral(" = ") + off.second;
    out << noteLines(line, twoNozzles);
    if (!afterPrint.isEmpty())
        afterPrint.prepend(QStringLiteral("; further settings given to the engine:"));
    if (!unmapped.isEmpty()) {
        afterPrint << QStringLiteral("; options this engine cannot carry out:");
        for (const QString &option : unmapped)
            afterPrint << QStringLiteral(";   ") + oneLine(option);
    }
    for (const QString &text : line.values(QStringLiteral("start_gcode")))
        out << text.split(QLatin1Char('\n'));

    QByteArray result = out.join(QLatin1Char('\n')).toLatin1();
    result.reserve(result.size() + slicerGcode.size() + layers * 64 + 4096);
    Section open = Section::None;
    int from = 0;
    const int size = slicerGcode.size();
    while (from < size) {
        int end = slicerGcode.indexOf('\n', from);
        if (end < 0)
            end = size;
        const char *row = slicerGcode.constData() + from;
        const int length = end - from;
        const bool typeLine = length >= 6 && std::memcmp(row, ";TYPE:", 6) == 0;
        const bool layerLine = length >= 13 && std::memcmp(row, ";LAYER_CHANGE", 13) == 0;
        if ((typeLine || layerLine) && open != Section::None) {
            result += '\n';
            result += endMarker(open);
            open = Section::None;
        }
        result += '\n';
        if (length > 0 && row[0] == 'M')
            appendTemperatureCommand(result, row, length);
        else
            result.append(row, length);
        if (typeLine) {
            open = sectionOf(QString::fromLatin1(row + 6, length - 6).trimmed());
            if (open != Section::None) {
                result += '\n';
                result += startMarker(open);
            }
        }
        from = end + 1;
    }
    if (open != Section::None) {
        result += '\n';
        result += endMarker(open);
    }
    for (const QString &text : line.values(QStringLiteral("end_gcode")))
        result += '\n' + text.toLatin1();
    if (!afterPrint.isEmpty())
        result += '\n' + afterPrint.join(QLatin1Char('\n')).toLatin1();
    return result;
}
