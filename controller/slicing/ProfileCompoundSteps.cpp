// The translation steps whose pieces depend on more than their own key.

#include "controller/core/WorkingFolder.h"
#include "controller/slicing/ProfileSteps.h"
#include "controller/slicing/ProfileTranslator.h"

#include <QFile>

namespace reruz {
namespace profile_steps {

namespace {

// Holds the bare id, unlike the finished piece in SingleMaterial, because twoMaterials has to join
// two ids around one comma.
struct MaterialId
{
    const char *name;
    const char *id;
};

// Single-material rows: the id, and which loop rule follows.
enum class LoopRule { A, B, Abs, Flexible, None };
// The piece is appended as it stands, so it must carry its own blanks at both ends; the rule then
// decides which loop and speed options follow it.
struct SingleMaterial
{
    const char *name;
    const char *piece;
    LoopRule rule;
};

// singleMaterial takes the first row whose name matches exactly, case included. Each piece repeats
// the id on both sides of the comma, the same form twoMaterials builds from two different ids.
const SingleMaterial kSingleMaterials[] = {
    {"PLA", " --filamentid 50,50 ", LoopRule::A},
    {"Tough PLA", " --filamentid 54,54 ", LoopRule::B},
    {"PETG", " --filamentid 47,47 ", LoopRule::B},
    {"Color Inkjet PLA", " --filamentid 52,52 ", LoopRule::B},
    {"ABS", " --filamentid 41,41 ", LoopRule::Abs},
    {"Water_Soluble", " --filamentid 56,56 ", LoopRule::None},
    {"Flexible", " --filamentid 46,46 ", LoopRule::Flexible},
    {"Other Material", " --filamentid 20,20 ", LoopRule::B},
    {"Anti-Bact", " --filamentid 42,42 ", LoopRule::B},
    {"VUR Carbon Fiber", " --filamentid 45,45 ", LoopRule::A},
    {"Premium Metallic PLA", " --filamentid 77,77 ", LoopRule::B},
    {"Nylon", " --filamentid 59,59 ", LoopRule::B},
    {"PC", " --filamentid 72,72 ", LoopRule::B},
    {"TPU", " --filamentid 74,74 ", LoopRule::B},
    {"BVOH", " --filamentid 87,87 ", LoopRule::B},
    {"PET CF15", " --filamentid 88,88 ", LoopRule::B},
    {"PP GF30", " --filamentid 182,182 ", LoopRule::B},
    {"PAHT CF15", " --filamentid 177,177 ", LoopRule::B},
    {"Metal 316L", " --filamentid 183,183 ", LoopRule::B},
};

// Ids known by name when two materials are printed.
const MaterialId kPairMaterials[] = {
    {"PLA", "50"}, {"Tough PLA", "54"}, {"PETG", "47"}, {"Color Inkjet PLA", "52"},
    {"ABS", "41"}, {"Water_Soluble", "56"}, {"Flexible", "46"}, {"Anti-Bact", "42"},
    {"VUR Carbon Fiber", "45"}, {"Premium Metallic PLA", "77"}, {"Nylon", "59"},
    {"BVOH", "87"}, {"0", "0"},
};

// Compares text, not a number: "0.8" counts as large, while "0.80" or "1.0" does not.
bool largeNozzle(ProfileTranslator &t)
{
    return t.text("NozzleDiameter") == QLatin1String("0.8");
}

// Writes one of two fixed values by nozzle size. The profile's own LoopClipping key is not read
// here; only rule A looks at it.
void loopClipping(ProfileTranslator &t)
{
    t.append(largeNozzle(t) ? QStringLiteral(" --loop_clipping 0.1 ") : QStringLiteral(" --loop_clipping 0 "));
}

void moveInwards(ProfileTranslator &t)
{
    t.append(largeNozzle(t) ? QStringLiteral(" --move_inwards_before_leaving_loop 0 ")
                            : QStringLiteral(" --move_inwards_before_leaving_loop 1 "));
}

// Fills in 15 only when the profile has no value of its own. When it has one, step 17 of the
// sequence writes --small_perimeter_speed from the same key, so adding the default here as well
// would give the option twice.
void smallPerimeterDefault(ProfileTranslator &t)
{
    if (!t.has("ShellSpeedSmallRadius"))
        t.append(QStringLiteral(" --small_perimeter_speed 15 "));
}

// Appends the options that follow a single material's id. Rules A and B differ only in where the
// clipping value comes from; Abs and Flexible deal with speeds and leave loop clipping out.
void applyLoopRule(ProfileTranslator &t, LoopRule rule)
{
    switch (rule) {
    case LoopRule::B:
        loopClipping(t);
        moveInwards(t);
        break;
    case LoopRule::A:
        // The large nozzle wins over the profile: with "0.8" the clipping is 0.1 even if
        // LoopClipping is present. For other nozzles the profile's value is used, or 0 when the
        // key is absent.
        if (largeNozzle(t))
            loopClipping(t);
        else if (!t.has("LoopClipping"))
            t.append(QStringLiteral(" --loop_clipping 0 "));
        else
            t.appendValue(" --loop_clipping ", "LoopClipping");
        moveInwards(t);
        break;
    case LoopRule::Abs: {
        // Without a small-radius speed both defaults go in together. With one, only the minimum
        // print speed is chosen here, as step 17 writes the perimeter speed itself.
        if (!t.has("ShellSpeedSmallRadius")) {
            t.append(QStringLiteral(" --small_perimeter_speed 15  --min_print_speed 10 "));
        } else {
            bool whole = false;
            const int speed = t.text("ShellSpeedSmallRadius").toInt(&whole);
            const bool slowModel = t.printerModel().startsWith(QLatin1String("ts1SW0A0"))
                || t.printerModel().startsWith(QLatin1String("ts1SW0B0"));
            // Text that is not a whole number counts as 0 and so as low. On a model starting with
            // "ts1SW0A0", "8" and "7.5" both give --min_print_speed 1, while "15" gives 10; on
            // models with neither prefix the result is 10 whatever the speed.
            const bool low = (whole ? speed : 0) <= 10;
            t.append(low && slowModel ? QStringLiteral(" --min_print_speed 1 ")
                                      : QStringLiteral(" --min_print_speed 10 "));
        }
        moveInwards(t);
        break;
    }
    case LoopRule::Flexible:
        smallPerimeterDefault(t);
        t.append(QStringLiteral(" --min_print_speed 10  --retract_by_firmware 1 "));
        break;
    case LoopRule::None:
        break;
    }
}

// Looks in the built-in rows first and asks the filament table only for names they lack, so a
// built-in name keeps its id and loop rule even if the table lists it too.
void singleMaterial(ProfileTranslator &t, const QString &material)
{
    for (const SingleMaterial &row : kSingleMaterials) {
        if (material == QLatin1String(row.name)) {
            t.append(QLatin1String(row.piece));
            applyLoopRule(t, row.rule);
            return;
        }
    }
    const QString id = ProfileTranslator::tableFilamentId(material);
    // A null id means the table does not know the material either; then neither an id nor a loop
    // rule is appended.
    if (id.isNull())
        return;
    // No blank is needed after the second id, because rule B's first piece begins with one. An id
    // of 90 gives " --filamentid 90,90" and then " --loop_clipping 0 ".
    t.append(QStringLiteral(" --filamentid ") + id + QLatin1Char(',') + id);
    applyLoopRule(t, LoopRule::B);
}

// The id of one of two materials; null when neither list nor table knows it.
QString pairMaterialId(const QString &material)
{
    // This list is shorter than the single-material one: "PC", "TPU" and "Other Material", for
    // example, are not in it and get their id from the filament table. The text "0" is a valid
    // entry here and yields the id 0.
    for (const MaterialId &row : kPairMaterials)
        if (material == QLatin1String(row.name))
            return QLatin1String(row.id);
    return ProfileTranslator::tableFilamentId(material);
}

// ABS and Flexible bring their own speed options along.
void pairMaterialExtras(ProfileTranslator &t, const QString &material)
{
    if (material == QLatin1String("ABS")) {
        smallPerimeterDefault(t);
        t.append(QStringLiteral(" --min_print_speed 10 "));
    } else if (material == QLatin1String("Flexible")) {
        smallPerimeterDefault(t);
        t.append(QStringLiteral(" --min_print_speed 10  --retract_by_firmware 1 "));
    }
}

// Builds the id pair in two halves and puts any speed options ahead of it. PLA with PETG gives "
// --filamentid 50," and "47 ", joined to " --filamentid 50,47 ", and then one loop clipping piece.
// Unlike rules A and B, this path writes no --move_inwards_before_leaving_loop.
void twoMaterials(ProfileTranslator &t, const QString &first, const QString &second)
{
    pairMaterialExtras(t, first);
    const QString firstId = pairMaterialId(first);
    const QString firstPart = firstId.isNull() ? QString() : QStringLiteral(" --filamentid ") + firstId + QLatin1Char(',');
    const bool firstBrings = first == QLatin1String("ABS") || first == QLatin1String("Flexible");
    // Only one material's extras are written, the first one's if it has them. ABS followed by
    // Flexible gets the ABS options alone; PLA followed by Flexible gets those of Flexible.
    if (!firstBrings)
        pairMaterialExtras(t, second);
    const QString secondId = pairMaterialId(second);
    const QString secondPart = secondId.isNull() ? QString() : secondId + QLatin1Char(' ');
    t.append(firstPart + secondPart);

    static const char *const clipped[] = {"PLA", "Tough PLA", "PETG", "Other Material", "Anti-Bact",
                                          "Premium Metallic PLA"};
    const auto either = [&](const char *name) {
        return first == QLatin1String(name) || second == QLatin1String(name);
    };
    // Stops at the first match, so two materials from this list, such as PLA and PETG, add the
    // clipping piece once and not twice.
    for (const char *name : clipped) {
        if (either(name)) {
            loopClipping(t);
            break;
        }
    }
    if (either("VUR Carbon Fiber"))
        loopClipping(t);
}

} // namespace

// Passes ready-written options through unchanged apart from a closing blank. As step 1 it puts
// them ahead of everything the other steps append.
void sharedOptions(ProfileTranslator &t)
{
    if (t.has("ShareParas"))
        t.append(t.text("ShareParas") + QLatin1Char(' '));
}

void filamentIds(ProfileTranslator &t)
{
    const QString first = t.text("Material");
    const QString second = t.text("Material2");
    // A second material equal to the first counts as a single one. PLA with PLA takes the single
    // path and gets 50,50 plus rule A; PLA with PETG takes the pair path.
    const bool single = (t.has("Material") && !t.has("Material2")) || (t.has("Material2") && second == first);
    if (single)
        singleMaterial(t, first);
    else
        twoMaterials(t, first, second);
}

// The id is written only for profiles that name a second material; MaterialID alone has no effect.
void materialId(ProfileTranslator &t)
{
    if (t.has("Material2") && t.has("MaterialID"))
        t.appendValue(" --materialid ", "MaterialID");
}

void nozzleTemperatures(ProfileTranslator &t)
{
    if (!t.has("NozzleTemperature"))
        return;
    // The second nozzle's key decides the form of both options. With 210 and 200 the first becomes
    // " --temperature 210,200 "; without NozzleTemperature2 each option carries a single value.
    if (!t.has("NozzleTemperature2")) {
        t.appendValue(" --temperature ", "NozzleTemperature");
        t.appendValue(" --first_layer_temperature ", "NozzleFirst_layer_temperature1");
        return;
    }
    t.append(QStringLiteral(" --temperature ") + t.text("NozzleTemperature") + QLatin1Char(',')
             + t.text("NozzleTemperature2") + QLatin1Char(' '));
    t.append(QStringLiteral(" --first_layer_temperature ") + t.text("NozzleFirst_layer_temperature1")
             + QLatin1Char(',') + t.text("NozzleFirst_layer_temperature2") + QLatin1Char(' '));
}

// BedTemperature is the gate for both options: a first-layer value without it is ignored. With
// only BedTemperature 60 the first layer is given 60 too.
void bedTemperatures(ProfileTranslator &t)
{
    if (!t.has("BedTemperature"))
        return;
    t.appendValue(" --bed_temperature ", "BedTemperature");
    if (!t.has("First_layer_bed_temperature"))
        t.appendValue(" --first_layer_bed_temperature ", "BedTemperature");
    else
        t.appendValue("--first_layer_bed_temperature ", "First_layer_bed_temperature");
}

// Turns pattern numbers into names, either for a comma list or for one digit. Numbers 4 and 5 both
// print as rectilinear and are told apart from 0 only by the added --hole_object 1.
void infillPattern(ProfileTranslator &t)
{
    if (!t.has("InfillType"))
        return;
    const QString patterns = t.text("InfillType");
    if (patterns.contains(QLatin1Char(','))) {
        QString names = patterns;
        static const char *const byNumber[] = {"rectilinear", "honeycomb", "gyroid", "concentric",
                                               "rectilinear", "rectilinear"};
        // Replacing digit by digit in the same string works because no name contains a digit, so a
        // later round cannot alter what an earlier one put in. "0,2" becomes "rectilinear,gyroid".
        // A new name with a digit in it would break this.
        for (int n = 0; n < 6; ++n)
            names.replace(QString::number(n), QLatin1String(byNumber[n]));
        t.append(QStringLiteral(" --fill_pattern ") + names);
        // Tests the received text, since the digits are gone from names by now. One 4 or 5
        // anywhere in the list is enough to add the option, once.
        if (patterns.contains(QLatin1Char('4')) || patterns.contains(QLatin1Char('5')))
            t.append(QStringLiteral(" --hole_object 1 "));
        return;
    }
    static const char *const rows[] = {" --fill_pattern rectilinear ", " --fill_pattern honeycomb ",
                                       " --fill_pattern gyroid ", " --fill_pattern concentric "};
    bool number = false;
    const int row = patterns.toInt(&number);
    // The length test rejects forms that toInt would accept, such as "03" or "+2". Digits 6 to 9
    // pass it but fail the range test, so nothing is appended for them.
    if (!number || patterns.size() != 1 || row < 0 || row > 5)
        return;
    // The array has only four rows, so 4 and 5 must be sent to row 0 before indexing.
    t.append(QLatin1String(row <= 3 ? rows[row] : rows[0]));
    if (row >= 4)
        t.append(QStringLiteral(" --hole_object 1 "));
}

// Raft off is written out as 0 layers, whereas a missing key writes nothing. The pattern is
// considered only with the raft on, and a raft_type other than 0 or 1 leaves it out.
void raftLayers(ProfileTranslator &t)
{
    if (!t.has("Raft"))
        return;
    const bool on = t.text("Raft") == QLatin1String("1");
    t.append(on ? QStringLiteral(" --raft_layers 3 ") : QStringLiteral(" --raft_layers 0 "));
    if (!on)
        return;
    const QString type = t.text("raft_type");
    if (type == QLatin1String("0"))
        t.append(QStringLiteral(" --raft_pattern rectilinear "));
    else if (type == QLatin1String("1"))
        t.append(QStringLiteral(" --raft_pattern honeycomb "));
}

void brim(ProfileTranslator &t)
{
    if (t.text("Brim") == QLatin1String("1") && t.has("BrimWidth"))
        t.appendValue(" --brim_width ", "BrimWidth");
}

// Everything here hangs on Support being exactly "1". An unlisted support_type skips the pattern
// but keeps the other support options.
void supports(ProfileTranslator &t)
{
    if (t.text("Support") != QLatin1String("1"))
        return;
    t.append(QStringLiteral(" --support_material "));
    const QString type = t.text("support_type");
    if (type == QLatin1String("0"))
        t.append(QStringLiteral(" --support_material_pattern rectilinear "));
    else if (type == QLatin1String("1"))
        t.append(QStringLiteral(" --support_material_pattern concentric "));
    else if (type == QLatin1String("2"))
        t.append(QStringLiteral(" --support_material_pattern honeycomb "));
    t.appendValue(" --support_material_threshold ", "support_material_threshold");
    t.appendValue(" --support_material_interface_layers ", "support_material_interface_layers");
    if (t.has("support_material_expand"))
        t.appendValue(" --support_material_expand ", "support_material_expand");
    // --raft_expand can also come from steps 83, 84 and 111. They read the same key, so repeats
    // carry the same value; a change to the key has to be made in each place.
    if (t.has("raft_expand"))
        t.appendValue(" --raft_expand ", "raft_expand");
}

void ironing(ProfileTranslator &t)
{
    if (t.text("Ironing") != QLatin1String("1"))
        return;
    t.appendValue(" --ironing ", "Ironing");
    // The profile gives a bare number and the percent sign is added here: "40" becomes "
    // --top_infill_extrusion_width 40% ". Step 166 can write the same option later from
    // TopInfillExtrusionWidth.
    if (t.has("Ironing_Line"))
        t.append(QStringLiteral(" --top_infill_extrusion_width ") + t.text("Ironing_Line") + QStringLiteral("% "));
    if (t.has("Ironing_Speed"))
        t.appendValue(" --ironing_speed ", "Ironing_Speed");
    t.append(QStringLiteral("--extrusion_multiplier_ironing 0.1  "));
}

// Looks at the first material only; a second material of PLA or Water_Soluble does not trigger the
// option.
void supportFromObject(ProfileTranslator &t)
{
    const QString material = t.text("Material");
    if (t.text("Support") == QLatin1String("1")
        && (material == QLatin1String("PLA") || material == QLatin1String("Water_Soluble")))
        t.append(QStringLiteral(" --support_from_object 2 "));
}

void raftOffset(ProfileTranslator &t)
{
    // LayerHeight must be present although its value is not used here; without it the offset is
    // dropped.
    if (t.text("Raft") == QLatin1String("1") && t.has("LayerHeight") && t.has("zOffsetForRaft"))
        t.appendValue(" --z_offset_for_raft ", "zOffsetForRaft");
}

void caller(ProfileTranslator &t)
{
    // The one quoted value: a caller name with blanks stays one argument.
    if (t.has("CallFromAPP"))
        t.append(QStringLiteral(" --Call_From_APP \"") + t.text("CallFromAPP") + QStringLiteral("\" "));
}

// Joins the profile's end code and the hot fan line under one option. The fan text follows on a
// new line when EndGcode is present, and becomes the whole value when it is not.
void endGcode(ProfileTranslator &t)
{
    const bool hotFan = t.has("system_hotfan");
    if (!t.has("EndGcode")) {
        if (hotFan)
            t.appendValue("--end_gcode ", "system_hotfan");
        return;
    }
    t.appendValue("--end_gcode ", "EndGcode");
    if (hotFan)
        t.append(QLatin1Char('\n') + t.text("system_hotfan") + QLatin1Char(' '));
}

// Handles the key spelled retract_lift, while step 33 writes the same option from ZAxisMovement.
// The fixed dppl value 2 comes along with this key only.
void lowerCaseLift(ProfileTranslator &t)
{
    if (!t.has("retract_lift"))
        return;
    t.appendValue("--retract_lift ", "retract_lift");
    t.append(QStringLiteral("--multi_color_dppl 2 "));
}

// DUOWall gates the whole step, so DUOWallOnRaft has no effect without it.
void dualNozzleWall(ProfileTranslator &t)
{
    if (!t.has("DUOWall"))
        return;
    t.appendValue("--duo_wall ", "DUOWall");
    if (t.has("raft_expand"))
        t.appendValue("--raft_expand ", "raft_expand");
    if (t.has("DUOWallOnRaft"))
        t.appendValue("--duo_wall_on_raft ", "DUOWallOnRaft");
}

void colourWallWidth(ProfileTranslator &t)
{
    if (!t.has("ColorWallWidth"))
        return;
    t.appendValue("--multi_color_skirt_wall_width ", "ColorWallWidth");
    if (t.has("raft_expand"))
        t.appendValue("--raft_expand ", "raft_expand");
}

namespace {
// A fan option, then no fan for as many first layers as there are bottom layers.
void fanWithFirstLayers(ProfileTranslator &t, const char *key, const char *literal)
{
    if (!t.has(key))
        return;
    t.appendValue(literal, key);
    // The layer count is tied to the fan key: 4 bottom layers give " --disable_fan_first_layers 4
    // " only after a fan option was written. With both fan keys present, steps 113 and 125 each
    // append it.
    if (t.has("ShellThicknessBottomPart"))
        t.appendValue(" --disable_fan_first_layers ", "ShellThicknessBottomPart");
}
} // namespace

void bridgeFan(ProfileTranslator &t)
{
    fanWithFirstLayers(t, "bridgeFan", "--bridge_fan_id ");
}

void fanAlwaysOn(ProfileTranslator &t)
{
    fanWithFirstLayers(t, "FanAlwaysOn", "--fan_always_on ");
}

void noSpacingBelowArea(ProfileTranslator &t)
{
    if (!t.has("SupportMaterialNoSpacingBelowArea"))
        return;
    t.appendValue(" --support_material_no_spacing_below_area ", "SupportMaterialNoSpacingBelowArea");
    t.append(QStringLiteral("--shortest_support_material_length 0 "));
}

// Appends one of the two forms in every case. Density stays 0 when the key is missing or its text
// is not a number, which gives 1. The limit itself is excluded: 0.5 gives 1 and 0.6 gives 0.
void smallAreaInfill(ProfileTranslator &t)
{
    double density = 0;
    if (t.has("Infill3DDensity")) {
        bool number = false;
        density = t.text("Infill3DDensity").toDouble(&number);
        if (!number)
            density = 0;
    }
    t.append(density > 0.5 ? QStringLiteral("--no_infill_in_small_area 0 ")
                           : QStringLiteral("--no_infill_in_small_area 1 "));
}

// Takes the option's value from a file in the working folder instead of the profile. If the file
// is missing or cannot be opened, or isSafeValue turns its text down, the step adds nothing and
// the sequence goes on.
void slicingLog(ProfileTranslator &t)
{
    QFile file(WorkingFolder::filePath(QStringLiteral("slicing_log.txt")));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    if (!ProfileTranslator::isSafeValue(text))
        return;
    t.append(QStringLiteral("--slicing_log ") + text + QLatin1Char(' '));
}

} // namespace profile_steps
} // namespace reruz
