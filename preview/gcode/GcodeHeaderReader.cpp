/*
 * Parses the start of a G-code text, line by line, into a PrintFileInfo. Comment lines are looked
 * up in kRows, whose entries name the target field and how the value is cut; rows needing more are
 * handled by key name in applyHeaderRow(). Lines are then also checked for model-specific and
 * temperature commands. State builds up on the way: the machine value decides which commands
 * count, and the materialid positions decide how later speed lists are reordered, so the order of
 * the header lines matters. beginHeader() must run before the first readHeaderLine();
 * readGcodeHeader() does both.
 */
#include "preview/gcode/GcodeHeaderReader.h"

#include <QDebug>

namespace {

// How a header row stores its value.
enum class Store {
    Value,         // the value as it is
    BeforeDot,     // the part before the first "."
    BeforeComma,   // the part before the first ","
    NoThousandths, // every ".000" removed
    SpeedList,     // per-nozzle list, reordered in dual-nozzle mode
    Special,       // handled by the reader itself
};

// Ties a key to the member that receives its value. A plain setting needs just a row; a Special
// one also needs a branch in applyHeaderRow() that compares the same key text, or its lines are
// matched and nothing is stored.
struct HeaderRow
{
    const char *key;
    QString PrintFileInfo::*field; // null for special rows
    Store store;
};

using P = PrintFileInfo;

// In order: the first row whose key the line contains wins, so longer keys
// that contain shorter ones come first where it matters.
const HeaderRow kRows[] = {
    {"machine", nullptr, Store::Special},
    {"Call_From_APP", &P::callFromApp, Store::Value},
    {"total_filament", nullptr, Store::Special},
    {"extruder_filament", nullptr, Store::Special},
    {"; dimension =", nullptr, Store::Special},
    {"filamentid", nullptr, Store::Special},
    {"materialid", nullptr, Store::Special},
    {"; variable_layer_height_dynamic =", &P::variableLayerHeightDynamic, Store::Value},
    {"; layer_height", &P::layerHeight, Store::Value},
    {"first_layer_height", &P::firstLayerHeight, Store::Value},
    {"fill_density", &P::fillDensity, Store::Value},
    {"infill_expand", nullptr, Store::Special},
    {"shells", &P::shells, Store::Value},
    {"support_density", &P::supportDensity, Store::Value},
    {"raft_layers", &P::raftLayers, Store::Value},
    {"raft_pattern", &P::raftPattern, Store::Value},
    {"raft_shape", &P::raftShape, Store::Value},
    {"raft_gap", &P::raftGap, Store::Value},
    {"raft_density", &P::raftDensity, Store::Value},
    {"extrusion_multiplier_raft", &P::extrusionMultiplierRaft, Store::Value},
    {"support_material =", &P::supportMaterial, Store::Value},
    {"support_material_pattern =", &P::supportMaterialPattern, Store::Value},
    {"brim_width", &P::brimWidth, Store::BeforeDot},
    {"support_material_extruder", &P::supportMaterialExtruder, Store::Value},
    {"nozzle_diameter", &P::nozzleDiameter, Store::BeforeComma},
    {"nozzle_type", &P::nozzleType, Store::Value},
    {"color_change_column", &P::colorChangeColumn, Store::Value},
    {"speed_limit_open", &P::speedLimitOpen, Store::Value},
    {"bed_temperature", nullptr, Store::Special},
    {"; temperature ", &P::nozzleTemperature, Store::Value},
    {"bridge_speed", &P::bridgeSpeed, Store::Value},
    {"travel_speed", &P::travelSpeed, Store::Value},
    {"unretract_speed", &P::unretractSpeed, Store::Value},
    {"retract_speed", &P::retractSpeed, Store::Value},
    {"support_material_speed", &P::supportMaterialSpeed, Store::Value},
    {"first_layer_speed", &P::firstLayerSpeed, Store::Value},
    {"retract_length", &P::retractLength, Store::Value},
    {"retract_before_travel", &P::retractBeforeTravel, Store::Value},
    {"retract_lift", &P::retractLift, Store::Value},
    {"travel_with_z_axis_rising", &P::travelWithZAxisRising, Store::Value},
    {"retract_restart_extra", &P::retractRestartExtra, Store::Value},
    {"retract_layer_change", &P::retractLayerChange, Store::Value},
    {"only_retract_when_crossing_perimeters", &P::onlyRetractWhenCrossingPerimeters, Store::Value},
    {"fill_pattern", &P::fillPattern, Store::Value},
    {"top_solid_infill_speed", &P::topSolidInfillSpeed, Store::SpeedList},
    {"solid_infill_speed", &P::solidInfillSpeed, Store::SpeedList},
    {"external_perimeter_speed", &P::externalPerimeterSpeed, Store::SpeedList},
    {"small_perimeter_speed", &P::smallPerimeterSpeed, Store::SpeedList},
    {"perimeter_speed", &P::perimeterSpeed, Store::Value},
    {"ironing_speed", &P::ironingSpeed, Store::Value},
    {"top_solid_layers", &P::topSolidLayers, Store::Value},
    {"bottom_solid_layers", &P::bottomSolidLayers, Store::Value},
    {"extrusion_multiplier_perimeter", &P::extrusionMultiplierPerimeter, Store::Value},
    {"extrusion_multiplier_infill", &P::extrusionMultiplierInfill, Store::Value},
    {"extrusion_multiplier_top_infill", &P::extrusionMultiplierTopInfill, Store::Value},
    {"extrusion_multiplier_solid_infill", &P::extrusionMultiplierSolidInfill, Store::Value},
    {"; cooling_fan_speed", nullptr, Store::Special},
    {"speed =", &P::speed, Store::SpeedList},
    {"pixels_C", &P::pixelsC, Store::Value},
    {"pixels_M", &P::pixelsM, Store::Value},
    {"pixels_Y", &P::pixelsY, Store::Value},
    {"pixels_K", &P::pixelsK, Store::Value},
    {"print_time", nullptr, Store::Special},
    {";TIME:", nullptr, Store::Special}, // starts-with test, with ";PRINT.TIME:"
    {"support_material_threshold", &P::supportMaterialThreshold, Store::Value},
    {"support_material_interface_layers", &P::supportMaterialInterfaceLayers, Store::Value},
    {"support_material_expand", &P::supportMaterialExpand, Store::NoThousandths},
    {"support_material_bottom_solid", &P::supportMaterialBottomSolid, Store::Value},
    {"support_material_angle", &P::supportMaterialAngle, Store::Value},
    {"support_material_no_spacing_below_area", &P::supportMaterialNoSpacingBelowArea, Store::NoThousandths},
    {"extrusion_multiplier_support", &P::extrusionMultiplierSupport, Store::Value},
    {"ironing", &P::ironing, Store::Value},
    {"top_infill_extrusion_width", &P::topInfillExtrusionWidth, Store::NoThousandths},
    {"facets", &P::facets, Store::Value},
    {"ink_type", &P::inkType, Store::Value},
    {"resolution", &P::resolution, Store::Value},
    {"avoid_crossing_perimeters", &P::avoidCrossingPerimeters, Store::Value},
    {"bridge_detect", &P::bridgeDetect, Store::Value},
    {"bridge_flow_ratio", &P::bridgeFlowRatio, Store::Value},
    {"extrusion_multiplier_gapfill", &P::extrusionMultiplierGapFill, Store::Value},
    {"control_mode", &P::controlMode, Store::Value},
    {"infill_type", &P::fillPattern, Store::Value},
    {"inset_hole", &P::insetHole, Store::Value},
    {"; inset", &P::inset, Store::Value},
    {"nozzle_use", &P::nozzleUse, Store::Value},
    {"ChangeNozzleByLayers", nullptr, Store::Special},
    {"CleaningNozzleWall", nullptr, Store::Special},
    {"BedTemeratureChangeLayer", &P::bedTemperatureChangeLayer, Store::Value},
    {"Seam_Corner_Preference", &P::seamCornerPreference, Store::Value},
    {"; infill_extrusion_width", &P::infillExtrusionWidth, Store::Value},
    {"top_fill_extrusion_width", &P::topFillExtrusionWidth, Store::Value},
    {"; perimeter_extrusion_width", &P::perimeterExtrusionWidth, Store::Value},
    {"; layer_gcode_id", &P::layerGcodeId, Store::Value},
    {"; layer_gcode_height", nullptr, Store::Special},
    {"first_layer_extrusion_width", &P::firstLayerExtrusionWidth, Store::Value},
    {"Adjust_inkjet_capacity_C", &P::adjustInkjetCapacityC, Store::Value},
    {"Adjust_inkjet_capacity_M", &P::adjustInkjetCapacityM, Store::Value},
    {"Adjust_inkjet_capacity_Y", &P::adjustInkjetCapacityY, Store::Value},
    {"Adjust_inkjet_capacity_K", &P::adjustInkjetCapacityK, Store::Value},
    {"Inset_distance_of_color_inkjet", nullptr, Store::Special},
    {"Color_inkjet_thickness", nullptr, Store::Special},
    {"Resize_cleaning_wall", &P::resizeCleaningWall, Store::Value},
    {"multi_color_skirt_wall", &P::multiColorSkirtWall, Store::Value},
    {"raft_expand", &P::raftExpand, Store::BeforeComma},
    {"adjust_junction", &P::adjustJunction, Store::BeforeComma},
};

// Fields a read empties first; everything else keeps its value.
QString PrintFileInfo::*const kClearedFields[] = {
    &P::layerHeight, &P::firstLayerHeight, &P::fillDensity, &P::infillExpand, &P::infillExpandPercent,
    &P::shells, &P::supportDensity, &P::raftLayers, &P::raftPattern, &P::raftGap, &P::supportMaterial,
    &P::supportMaterialPattern, &P::brimWidth, &P::supportMaterialExtruder, &P::nozzleDiameter, &P::nozzleType,
    &P::colorChangeColumn, &P::speedLimitOpen, &P::bedTemperature, &P::bedTemperatureChangeLayer,
    &P::nozzleTemperature, &P::bridgeSpeed, &P::travelSpeed, &P::retractSpeed, &P::firstLayerSpeed,
    &P::retractLength, &P::retractBeforeTravel, &P::retractLift, &P::retractRestartExtra, &P::retractLayerChange,
    &P::onlyRetractWhenCrossingPerimeters, &P::fillPattern, &P::topSolidInfillSpeed, &P::solidInfillSpeed,
    &P::externalPerimeterSpeed, &P::smallPerimeterSpeed, &P::perimeterSpeed, &P::topSolidLayers,
    &P::bottomSolidLayers, &P::extrusionMultiplierPerimeter, &P::extrusionMultiplierInfill, &P::speed, &P::pixelsC,
    &P::pixelsM, &P::pixelsY, &P::pixelsK, &P::printTimeText, &P::supportMaterialThreshold,
    &P::supportMaterialInterfaceLayers, &P::supportMaterialExpand, &P::ironing, &P::topInfillExtrusionWidth,
    &P::inkType, &P::resolution, &P::avoidCrossingPerimeters, &P::extrusionMultiplierGapFill,
    &P::infillExtrusionWidth, &P::topFillExtrusionWidth, &P::perimeterExtrusionWidth,
    &P::firstLayerExtrusionWidth, &P::materialId,
    // start-command fields
    &P::nozzleWaitTemperatureFirst, &P::nozzleWaitTemperatureSecond, &P::bedWaitTemperature,
    &P::fineTuneTemperature,
};

// Without the separator the value comes back whole: "5.0" cut at "." gives "5", "0.4,0.6" cut at
// "," gives "0.4", and "5" stays "5".
QString beforeFirst(const QString &value, QChar separator)
{
    const int at = value.indexOf(separator);
    return at < 0 ? value : value.left(at);
}

// Takes the text by value, so the caller's string is untouched, and drops every occurrence:
// "1.000,2.000" without ".000" becomes "1,2".
QString removed(QString text, const char *what)
{
    return text.remove(QLatin1String(what));
}

} // namespace

// For "; layer_height = 0.2" the size is 20 and "=" stands at 15, so the last 20 - 15 - 2 = 3
// characters are taken: "0.2". The layout "key = value" is assumed; with "key =5" the 5 is the
// skipped character and the value is empty.
QString GcodeHeaderReader::lineValue(const QString &line)
{
    // right() with a count below zero gives the whole line: a line ending in
    // "=" yields itself, a line without "=" loses its first character.
    return line.right(line.size() - line.indexOf(QLatin1Char('=')) - 2);
}

// Resets the listed fields, both filament ids and the flags below. The machine, activeNozzle and
// the filament numbers are left alone, so they would carry over into a second read; this is why a
// reader serves a single G-code.
void GcodeHeaderReader::clearSettings()
{
    for (QString PrintFileInfo::*field : kClearedFields)
        m_info.*field = QStringLiteral("");
    filamentId1 = QStringLiteral("");
    filamentId2 = QStringLiteral("");
    m_info.modeFlags.chamberHeating = false;
    m_info.fanFlags.fanP3On = false;
    m_info.fanFlags.fanP1On = false;
    m_info.g29Leveling = false;
}

// Each line leaves m_lines before it is looked at, so the "G1 X" line that stops the loop is taken
// out too, and remainingLines() then starts with the line after it. A text without such a line is
// used up entirely.
void GcodeHeaderReader::readGcodeHeader()
{
    beginHeader();
    while (!m_lines.isEmpty() && readHeaderLine(m_lines.takeFirst())) {
    }
}

void GcodeHeaderReader::beginHeader()
{
    clearSettings();
    // 99 works as "nowhere" because speedList() uses a position only when it is below the number
    // of list parts, which holds back 99 for lists of up to 99 entries.
    m_zeroPosition = 99;
    m_onePosition = 99;
}

bool GcodeHeaderReader::readHeaderLine(QString line)
{
    // Tested at the very start of the line, so a move such as "G1 Z0.3" or "G1 F1200 X5" does not
    // end the header.
    if (line.startsWith(QLatin1String("G1 X")))
        return false;
    // Only comment lines lose their "\r" here. Command lines keep it, which is why the M104 and
    // M109 handling below removes it itself. The result of the row lookup is not needed, as an
    // unknown comment is no error.
    if (line.startsWith(QLatin1Char(';'))) {
        line.remove(QLatin1Char('\r'));
        applyHeaderRow(line);
    }
    // Comment lines go through the command checks as well, since some of those look for comments,
    // such as "; layer_gcode = M106 P5 S" and "preheating_time".
    applyModelCommands(line);
    applyTemperatureCommands(line);
    return true;
}

// Walks kRows in order and lets the first matching row claim the line. "; top_solid_infill_speed =
// 50" also contains "solid_infill_speed" and "speed =", but its own row comes earlier and wins.
// For the same reason "speed =" must stay below the rows for the longer speed names. Returns true
// for a claimed line even when its value is not stored.
bool GcodeHeaderReader::applyHeaderRow(const QString &line)
{
    for (const HeaderRow &row : kRows) {
        const QLatin1String key(row.key);
        const bool timeRow = qstrcmp(row.key, ";TIME:") == 0;
        const bool matches = timeRow
                                 ? line.startsWith(key) || line.startsWith(QLatin1String(";PRINT.TIME:"))
                                 : line.contains(key);
        if (!matches)
            continue;

        const QString value = lineValue(line);
        switch (row.store) {
        case Store::Value:
            m_info.*row.field = value;
            return true;
        case Store::BeforeDot:
            m_info.*row.field = beforeFirst(value, QLatin1Char('.'));
            return true;
        case Store::BeforeComma:
            m_info.*row.field = beforeFirst(value, QLatin1Char(','));
            return true;
        case Store::NoThousandths:
            m_info.*row.field = removed(value, ".000");
            return true;
        case Store::SpeedList:
            // The field's present text goes in too, because speedList() keeps it as the first part
            // when the list has no entry for that position.
            m_info.*row.field = speedList(value, m_info.*row.field);
            return true;
        // Leaves only the switch, not the loop: special rows have a null field, so they must not
        // reach a store through row.field and go on to the name tests below.
        case Store::Special:
            break;
        }

        const QByteArray name(row.key);
        if (name == "machine") {
            // applyModelCommands() compares this text exactly, hence the trimming. Model commands
            // standing before the machine line are checked against the value held until then.
            machine = value.trimmed();
            m_info.machine = machine;
        } else if (name == "total_filament") {
            totalFilament = value.toDouble();
            // A later "extruder_filament" line replaces this figure. For example, a total of 2500
            // gives 2.5 here, and "1500:1000" then sets 1.5 for the first nozzle and 1 for the
            // second.
            filamentUsed1 = totalFilament / 1000;
        } else if (name == "extruder_filament") {
            // split() returns at least one part even for an empty value, so at(0) is valid.
            // Without a ":" filamentUsed2 keeps its value.
            const QStringList parts = value.split(QLatin1Char(':'));
            filamentUsed1 = parts.at(0).toDouble() / 1000;
            if (parts.size() > 1)
                filamentUsed2 = parts.at(1).toDouble() / 1000;
        } else if (name == "; dimension =") {
            // The axes are cut from the whole line, not from value, and stored with two decimals:
            // "; dimension = 20:30.5:7" gives "20.00", "30.50" and "7.00".
            m_info.dimensionX = QString::number(dimensionValue(line, 'x'), 'f', 2);
            m_info.dimensionY = QString::number(dimensionValue(line, 'y'), 'f', 2);
            m_info.dimensionZ = QString::number(dimensionValue(line, 'z'), 'f', 2);
            // Copied at this moment, so inchUnits has to be set before the dimension line is read.
            m_info.dimensionsInInches = inchUnits;
        } else if (name == "filamentid") {
            const QStringList parts = value.split(QLatin1Char(','));
            filamentId1 = parts.at(0);
            if (parts.size() >= 2)
                filamentId2 = parts.at(1);
        } else if (name == "materialid") {
            m_info.materialId = value;
            // Sets the positions that speedList() uses, so in dual-nozzle mode the materialid line
            // has to come before the speed lines it should reorder.
            chooseNozzle(value);
        } else if (name == "infill_expand") {
            m_info.infillExpand = value;
            // Uses the nozzle diameter read so far; while that field is still empty it converts to
            // 0.
            m_info.infillExpandPercent =
                PrintFileInfo::infillExpansionPercent(value.toDouble(), m_info.nozzleDiameter.toDouble());
        } else if (name == "bed_temperature") {
            // This key is also part of "bed_temperature_change_layer", so the longer name is told
            // apart here before the value is taken as a temperature.
            if (line.startsWith(QLatin1String("; bed_temperature_change_layer")))
                m_info.bedTemperatureChangeLayer = value;
            else
                m_info.bedTemperature = value;
        } else if (name == "; cooling_fan_speed") {
            m_info.coolingFanSpeed = value;
            qDebug() << "Slice_data.coolingFanSpeed--" << value;
        } else if (name == "print_time" || name == ";TIME:") {
            // Time lines such as ";TIME:3600" have no "=", so lineValue() cannot cut them and the
            // text after the first colon is taken instead.
            const QString seconds = name == ";TIME:" ? line.mid(line.indexOf(QLatin1Char(':')) + 1) : value;
            // Any other line naming the key (a note, a listed option) is no
            // time and must not replace the file's own with zero.
            bool whole = false;
            // toInt() accepts whole numbers only: "3600" passes, while "3600.5" or "1h" leaves the
            // time read earlier in place.
            const int time = seconds.trimmed().toInt(&whole);
            if (!whole)
                return true;
            m_info.printTimeSeconds = seconds;
            m_info.printTimeText = PrintFileInfo::formatPrintTime(time);
        } else if (name == "ChangeNozzleByLayers") {
            m_info.changeNozzleByLayers = value.split(QLatin1Char(','));
        } else if (name == "CleaningNozzleWall") {
            m_info.cleaningNozzleWall = value.split(QLatin1Char(','));
        } else if (name == "; layer_gcode_height") {
            m_info.layerGcodeHeight = value;
            qDebug() << "Slice_data.layerGcodeHeight--" << value;
        } else if (name == "Inset_distance_of_color_inkjet") {
            qDebug() << "Inset_distance_of_color_inkjet--" << line;
            m_info.insetDistanceOfColorInkjet = value;
        } else if (name == "Color_inkjet_thickness") {
            qDebug() << "Color_inkjet_thickness--" << line;
            m_info.colorInkjetThickness = value;
        }
        return true;
    }
    return false;
}

// Works out which list entry belongs to which nozzle. A single "0" selects nozzle 1 and a single
// "1" nozzle 2; another value keeps activeNozzle. Entries are compared without trimming, so " 1"
// is not "1", and the last of several equal entries gives the position.
void GcodeHeaderReader::chooseNozzle(const QString &value)
{
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() == 1) {
        if (value == QLatin1String("0"))
            activeNozzle = 1;
        else if (value == QLatin1String("1"))
            activeNozzle = 2;
        // A single-material file uses the first entry of each speed list, also when that material
        // is "1".
        m_zeroPosition = 0;
        return;
    }
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i) == QLatin1String("0"))
            m_zeroPosition = i;
        else if (parts.at(i) == QLatin1String("1"))
            m_onePosition = i;
    }
    // With both "0" and "1" present, activeNozzle is left as it was. If one is absent, the first
    // entry alone decides: "0,2" gives nozzle 1 and "2,1" gives nozzle 2.
    if (m_zeroPosition == 99 || m_onePosition == 99)
        activeNozzle = parts.at(0) == QLatin1String("0") ? 1 : 2;
}

// Puts the entry for "0" first and the entry for "1" second. With materialid "1,0" the positions
// are 1 and 0, so "40,60" becomes "60,40". Outside dual-nozzle mode the list is stored as written.
QString GcodeHeaderReader::speedList(const QString &value, const QString &current) const
{
    if (!dualNozzleMode)
        return value;
    const QStringList parts = value.split(QLatin1Char(','));
    QString field = current;
    // When this position lies beyond the list, the current text stays as the first part. With an
    // empty field, positions 1 and 0 and the one-entry list "50", the result is just "50", without
    // a leading comma.
    if (m_zeroPosition < parts.size())
        field = parts.at(m_zeroPosition);
    if (m_onePosition < parts.size()) {
        if (!field.isEmpty())
            field += QLatin1Char(',');
        field += parts.at(m_onePosition);
    }
    return field;
}

// Takes x from after "=" to the first colon, y from between the first two colons and z from after
// the last one. Text that is no number converts to 0, so a line without colons yields only x: y is
// empty and z gets the whole line.
double GcodeHeaderReader::dimensionValue(const QString &line, char axis)
{
    QString text;
    if (axis == 'x') {
        const int start = line.indexOf(QLatin1Char('=')) + 2;
        const int colon = line.indexOf(QLatin1Char(':'), start);
        text = colon < 0 ? line.mid(start) : line.mid(start, colon - start);
    } else if (axis == 'y') {
        const int first = line.indexOf(QLatin1Char(':'));
        if (first >= 0) {
            const int second = line.indexOf(QLatin1Char(':'), first + 1);
            text = second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1);
        }
    } else if (axis == 'z') {
        text = line.mid(line.lastIndexOf(QLatin1Char(':')) + 1);
    } else {
        return 0;
    }
    return text.toDouble();
}

// Reads commands that count only for certain machine values. The flags follow the header in order,
// so where a command is repeated the last matching line decides.
void GcodeHeaderReader::applyModelCommands(const QString &line)
{
    // Both are prefix tests, so "M106 P3 S127" counts as on just like "M106 P3 S1". A line that
    // matches neither leaves the flag as it is.
    auto fanSwitch = [&](const char *off, const char *on, bool &flag) {
        if (line.startsWith(QLatin1String(off)))
            flag = false;
        else if (line.startsWith(QLatin1String(on)))
            flag = true;
    };
    PrintFileInfo::FanFlags &fans = m_info.fanFlags;
    if (machine == QLatin1String("ts1SW0A000") || machine == QLatin1String("zu1DA3V000"))
        fanSwitch("M106 P3 S0", "M106 P3 S1", fans.fanP3On);
    if (machine == QLatin1String("zu1DA3V000")) {
        // Nothing here switches this back off; it stays set until the next clearSettings().
        if (line.startsWith(QLatin1String("M103 S70")) || line.startsWith(QLatin1String("M103 S60")))
            m_info.modeFlags.chamberHeating = true;
        // Stores only whether the list differs from six zeros, not the times themselves. The
        // comparison is by exact text, so "0,0,0,0,0,0" gives "0" and a list written in another
        // way gives "1".
        if (line.contains(QLatin1String("preheating_time")))
            m_info.preheatingTime = lineValue(line) == QLatin1String("0,0,0,0,0,0") ? QStringLiteral("0")
                                                                                   : QStringLiteral("1");
    }
    if (machine == QLatin1String("ts1JPXA000") || machine == QLatin1String("ts1JPXB000")
        || machine == QLatin1String("ts1JPXC000") || machine == QLatin1String("ts1JPXD000")) {
        fanSwitch("M106 P3 S0", "M106 P3 S1", fans.fanP3On);
        fanSwitch("M106 P1 S0", "M106 P1 S1", fans.fanP1On);
    }
    if (machine == QLatin1String("ts1FPEA000")) {
        // This one is a comment line, not a command. It sets the mode to 2, and an "M192 S" line
        // further on changes it to 1; whichever comes last stays.
        if (line.startsWith(QLatin1String("; layer_gcode = M106 P5 S"))) {
            fans.fanP1On = true;
            fans.fanP5Mode = 2;
        }
        if (line.startsWith(QLatin1String("M192 S")))
            fans.fanP5Mode = 1;
        if (line.startsWith(QLatin1String("G29")))
            m_info.g29Leveling = true;
    }
}

// Gets each temperature by deleting the known words around it, so the result is text and whatever
// is not deleted stays in it: "M104 S210 T0" leaves "210 T0". A repeated command overwrites the
// earlier value.
void GcodeHeaderReader::applyTemperatureCommands(const QString &line)
{
    if (line.startsWith(QLatin1String("M193 T0 S")))
        m_info.fineTuneTemperature = removed(removed(removed(line, "M193 T0 S"), ";"), "fine tune temperature");
    if (line.startsWith(QLatin1String("M190")))
        m_info.bedWaitTemperature = removed(removed(line, "M190 S"), "; wait for bed temperature to be reached");
    // Writes the same field as the "; temperature " row, so the later of the two lines in the
    // header wins.
    if (line.startsWith(QLatin1String("M104")))
        m_info.nozzleTemperature = removed(removed(removed(line, "M104 S"), "; set temperature"), "\r");
    if (line.startsWith(QLatin1String("M109"))) {
        // The trailing note and "\r" must go before the tool is looked for, because the endsWith()
        // tests below would fail with anything left behind it.
        const QString t =
            removed(removed(removed(line, "M109 S"), "; wait for temperature to be reached"), "\r");
        const bool namesT0 = t.contains(QLatin1String("T0"));
        const bool namesT1 = t.contains(QLatin1String("T1"));
        // A wait that names no tool counts for the first nozzle. "210 T0" stores "210" for the
        // first, and a text ending in "T1" goes to the second. A tool named elsewhere, as in "M109
        // T0 S210", changes neither field.
        if (!namesT0 && !namesT1)
            m_info.nozzleWaitTemperatureFirst = t;
        else if (t.endsWith(QLatin1String("T0")))
            m_info.nozzleWaitTemperatureFirst = removed(t, "T0").trimmed();
        else if (t.endsWith(QLatin1String("T1")))
            m_info.nozzleWaitTemperatureSecond = removed(t, "T1");
    }
}
