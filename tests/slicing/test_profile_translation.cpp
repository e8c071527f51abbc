// The translation of the slice-parameter file into engine options: whole
// option texts for small profiles, and for a full one.
#include "controller/core/WorkingFolder.h"
#include "controller/slicing/ProfileTranslator.h"
#include "controller/slicing/SliceBridge.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The fixed pieces that close every option text.
const QString kTail = QStringLiteral("--no_output 1 --no_infill_in_small_area 1 --solid_infill_below_area 3.43 --keep_speed 1 ");
// Differs from kTail in one digit: --no_infill_in_small_area is 0 here and 1 there. Every other
// expected text closes with kTail, so a change to the fixed pieces has to be made in both
// constants.
const QString kDenseTail = QStringLiteral("--no_output 1 --no_infill_in_small_area 0 --solid_infill_below_area 3.43 --keep_speed 1 ");

// Runs one JSON text through the translator without touching a profile file. fromJson() gives a
// null document for malformed input and object() then gives an empty object, so a typo in a row's
// JSON acts like an empty profile instead of raising a parse error.
QString translate(const QByteArray &json, const QString &model = QString())
{
    reruz::ProfileTranslator translator(QJsonDocument::fromJson(json).object(), model);
    return translator.translate();
}
} // namespace

// Qt Test calls the private slots in the order declared here. A slot ending in _data is not a test
// of its own: it fills the table for the slot of the same name, which then runs once per row.
class ProfileTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void optionText_data();
    void optionText();
    void fullParameterFile();
    void unreadableFilesGiveNothing();
    void slicingLogGoesLast();
    void injectedValuesAreRefused_data();
    void injectedValuesAreRefused();
};

void ProfileTranslationTest::optionText_data()
{
    // The column names and types must match the QFETCH lines in optionText() exactly, because the
    // lookup is by name at run time and a mismatch aborts the test.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty profile") << QByteArray("{}") << QString() << kTail;
    // Many options carry a space on both sides, so two neighbours are parted by two spaces. The
    // comparison is exact, and these double spaces must stay. A single material also fills both
    // places of the id pair: PLA gives 50,50.
    QTest::newRow("PLA, 0.4 nozzle")
        << QByteArray(R"({"Material":"PLA","NozzleDiameter":"0.4"})") << QString()
        << " --filamentid 50,50  --loop_clipping 0  --move_inwards_before_leaving_loop 1  --nozzle_diameter 0.4 " + kTail;
    // The profile's own LoopClipping replaces the 0 that PLA gets otherwise.
    QTest::newRow("PLA with loop clipping")
        << QByteArray(R"({"Material":"PLA","LoopClipping":"0.2"})") << QString()
        << " --filamentid 50,50  --loop_clipping 0.2  --move_inwards_before_leaving_loop 1 " + kTail;
    // Naming the same material twice takes the single-material route:
    // --move_inwards_before_leaving_loop is still written, while the mixed pairs below go without
    // it.
    QTest::newRow("PETG twice, 0.8 nozzle")
        << QByteArray(R"({"Material":"PETG","Material2":"PETG","NozzleDiameter":"0.8"})") << QString()
        << " --filamentid 47,47  --loop_clipping 0.1  --move_inwards_before_leaving_loop 0  --nozzle_diameter 0.8 " + kTail;
    // This row and the next two belong together. Speed 15 on ts1SW0A000 gives a minimum print
    // speed of 10, speed 8 on the same model gives 1, and speed 8 on ts1MX0A000 gives 10 again.
    // The low minimum therefore needs both the slow speed and that model.
    QTest::newRow("ABS fast small radius on the slow model")
        << QByteArray(R"({"Material":"ABS","ShellSpeedSmallRadius":"15"})") << QStringLiteral("ts1SW0A000")
        << " --filamentid 41,41  --min_print_speed 10  --move_inwards_before_leaving_loop 1  --small_perimeter_speed 15 " + kTail;
    QTest::newRow("ABS slow small radius on the slow model")
        << QByteArray(R"({"Material":"ABS","ShellSpeedSmallRadius":"8"})") << QStringLiteral("ts1SW0A000")
        << " --filamentid 41,41  --min_print_speed 1  --move_inwards_before_leaving_loop 1  --small_perimeter_speed 8 " + kTail;
    QTest::newRow("ABS slow small radius elsewhere")
        << QByteArray(R"({"Material":"ABS","ShellSpeedSmallRadius":"8"})") << QStringLiteral("ts1MX0A000")
        << " --filamentid 41,41  --min_print_speed 10  --move_inwards_before_leaving_loop 1  --small_perimeter_speed 8 " + kTail;
    QTest::newRow("Flexible alone")
        << QByteArray(R"({"Material":"Flexible"})") << QString()
        << " --filamentid 46,46  --small_perimeter_speed 15  --min_print_speed 10  --retract_by_firmware 1 " + kTail;
    // With two different materials the ids are joined in slot order, PLA 50 then ABS 41. Here and
    // in the next row the two speed options come ahead of the ids, whereas ABS alone has them
    // after.
    QTest::newRow("PLA and ABS")
        << QByteArray(R"({"Material":"PLA","Material2":"ABS","NozzleDiameter":"0.4"})") << QString()
        << " --small_perimeter_speed 15  --min_print_speed 10  --filamentid 50,41  --loop_clipping 0  --nozzle_diameter 0.4 " + kTail;
    QTest::newRow("ABS and Flexible")
        << QByteArray(R"({"Material":"ABS","Material2":"Flexible"})") << QString()
        << " --small_perimeter_speed 15  --min_print_speed 10  --filamentid 41,46 " + kTail;
    // Each of the two materials adds its own clipping option, and the repeat is part of the
    // expected text.
    QTest::newRow("PLA and carbon fibre clip twice")
        << QByteArray(R"({"Material":"PLA","Material2":"VUR Carbon Fiber"})") << QString()
        << " --filamentid 50,45  --loop_clipping 0  --loop_clipping 0 " + kTail;
    QTest::newRow("PC alone has its id")
        << QByteArray(R"({"Material":"PC"})") << QString()
        << " --filamentid 72,72  --loop_clipping 0  --move_inwards_before_leaving_loop 1 " + kTail;
    QTest::newRow("PC with PLA: second part only")
        << QByteArray(R"({"Material":"PC","Material2":"PLA"})") << QString()
        << "50  --loop_clipping 0 " + kTail;
    // MaterialID reaches the options here because Material2 is present. The next row gives the
    // same id without a second material and gets nothing but the tail.
    QTest::newRow("material id needs a second material")
        << QByteArray(R"({"Material":"0","Material2":"PLA","MaterialID":"3"})") << QString()
        << " --filamentid 0,50  --loop_clipping 0  --materialid 3 " + kTail;
    QTest::newRow("material id alone")
        << QByteArray(R"({"MaterialID":"3"})") << QString() << kTail;
    QTest::newRow("two nozzle temperatures without first-layer keys")
        << QByteArray(R"({"NozzleTemperature":"210","NozzleTemperature2":"220"})") << QString()
        << " --temperature 210,220  --first_layer_temperature , " + kTail;
    // Without a first-layer key the bed temperature is used for both options, so 60 appears twice.
    // The next row supplies 65 for the first layer, and only the second option changes.
    QTest::newRow("bed temperature serves the first layer")
        << QByteArray(R"({"BedTemperature":"60"})") << QString()
        << " --bed_temperature 60  --first_layer_bed_temperature 60 " + kTail;
    QTest::newRow("own first-layer bed temperature")
        << QByteArray(R"({"BedTemperature":"60","First_layer_bed_temperature":"65"})") << QString()
        << " --bed_temperature 60 --first_layer_bed_temperature 65 " + kTail;
    // Pattern 4 yields two options: the rectilinear fill and --hole_object 1.
    QTest::newRow("hole pattern")
        << QByteArray(R"({"InfillType":"4"})") << QString()
        << " --fill_pattern rectilinear  --hole_object 1 " + kTail;
    QTest::newRow("unknown pattern") << QByteArray(R"({"InfillType":"7"})") << QString() << kTail;
    // Each list entry is mapped by itself, 2 to gyroid and 4 to rectilinear, and the names are
    // joined with a comma. A 4 anywhere but first, as here, still brings --hole_object 1.
    QTest::newRow("pattern list")
        << QByteArray(R"({"InfillType":"2,4"})") << QString()
        << " --fill_pattern gyroid,rectilinear --hole_object 1 " + kTail;
    // Together with the next row this fixes the edge of the density rule: 0.50 still ends in
    // kTail, and 0.51 is already dense enough for kDenseTail.
    QTest::newRow("half density keeps small-area infill off")
        << QByteArray(R"({"Infill3DDensity":"0.50"})") << QString() << " --fill_density 0.50 " + kTail;
    QTest::newRow("dense infill")
        << QByteArray(R"({"Infill3DDensity":"0.51"})") << QString() << " --fill_density 0.51 " + kDenseTail;
    // Raft is a switch, not a layer count: "1" becomes 3 layers. The pattern follows raft_type,
    // with 1 for honeycomb here and 0 for rectilinear in the full profile.
    QTest::newRow("raft with honeycomb")
        << QByteArray(R"({"Raft":"1","raft_type":"1"})") << QString()
        << " --raft_layers 3  --raft_pattern honeycomb " + kTail;
    QTest::newRow("raft off") << QByteArray(R"({"Raft":"0"})") << QString() << " --raft_layers 0 " + kTail;
    QTest::newRow("brim without width") << QByteArray(R"({"Brim":"1"})") << QString() << kTail;
    QTest::newRow("supports without thresholds, PLA")
        << QByteArray(R"({"Support":"1","support_type":"1","Material":"PLA"})") << QString()
        << " --filamentid 50,50  --loop_clipping 0  --move_inwards_before_leaving_loop 1  --support_material "
           " --support_material_pattern concentric  --support_material_threshold  "
           " --support_material_interface_layers   --support_from_object 2 " + kTail;
    // Switching supports off writes no support option at all, but raft_expand is still passed on.
    QTest::newRow("supports off keep the raft expansion")
        << QByteArray(R"({"Support":"0","raft_expand":"2"})") << QString() << "--raft_expand 2 " + kTail;
    // The line width gets a percent sign, 20 becoming 20%, and the ironing multiplier of 0.1 is
    // added without any key for it in the profile.
    QTest::newRow("ironing")
        << QByteArray(R"({"Ironing":"1","Ironing_Line":"20"})") << QString()
        << " --ironing 1  --top_infill_extrusion_width 20% --extrusion_multiplier_ironing 0.1  " + kTail;
    // The bottom layer count of 3 is used three times: for the solid layers themselves, and once
    // after each fan option as the number of layers without fan.
    QTest::newRow("fans take the bottom layers")
        << QByteArray(R"({"bridgeFan":"1","FanAlwaysOn":"1","ShellThicknessBottomPart":"3"})") << QString()
        << " --bottom_solid_layers 3 --bridge_fan_id 1  --disable_fan_first_layers 3 --fan_always_on 1  "
           "--disable_fan_first_layers 3 " + kTail;
    QTest::newRow("second retraction alone") << QByteArray(R"({"RetractLength2":"1.2"})") << QString() << kTail;
    QTest::newRow("dots per line twice around the lift")
        << QByteArray(R"({"MultiColorDppl":"600","retract_lift":"0.4"})") << QString()
        << " --multi_color_dppl 600 --retract_lift 0.4 --multi_color_dppl 2  --multi_color_dppl 600 " + kTail;
    // The first two keys switch their flag on by being present, even with the value "0".
    // ColorBrushVertical adds nothing here.
    QTest::newRow("presence flags ignore the value")
        << QByteArray(R"({"MultiColorSeparatePainting":"0","NoInfillOverHang":"0","ColorBrushVertical":"0"})")
        << QString() << " --multi_color_separate_painting  --no_infill_in_overhang " + kTail;
    // The quotes keep a name with a space in it together as one argument.
    QTest::newRow("caller quoted")
        << QByteArray(R"({"CallFromAPP":"VOZazaro 2.1"})") << QString()
        << " --Call_From_APP \"VOZazaro 2.1\" " + kTail;
    // Both texts share one --end_gcode option, the hot fan command following on a new line. In the
    // next row the hot fan command has no EndGcode to follow and opens the option itself.
    QTest::newRow("end G-code and hot fan")
        << QByteArray(R"({"EndGcode":"M104 S0","system_hotfan":"M106 P2"})") << QString()
        << "--end_gcode M104 S0 \nM106 P2 " + kTail;
    QTest::newRow("hot fan alone") << QByteArray(R"({"system_hotfan":"M106 P2"})") << QString()
                                   << "--end_gcode M106 P2 " + kTail;
    QTest::newRow("dual wall with raft expansion")
        << QByteArray(R"({"DUOWall":"1","raft_expand":"2","DUOWallOnRaft":"1"})") << QString()
        << "--duo_wall 1 --raft_expand 2 --duo_wall_on_raft 1 --raft_expand 2 " + kTail;
    // QJsonValue::toString() gives an empty string for numbers and null. The key still counts as
    // present, so --layer_height is written with no value, and the number 1 for Raft does not
    // match the text "1" and ends as 0 layers.
    QTest::newRow("non-string values read empty")
        << QByteArray(R"({"LayerHeight":0.2,"Raft":1,"Brim":null})") << QString()
        << " --layer_height   --raft_layers 0 " + kTail;
}

void ProfileTranslationTest::optionText()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, model);
    QFETCH(QString, expected);
    QCOMPARE(translate(json, model), expected);
}

// Goes through SliceBridge and a real file, so reading, parsing and translating are covered in one
// pass.
void ProfileTranslationTest::fullParameterFile()
{
    // The order of keys here has no effect, since QJsonObject keeps them sorted and the translator
    // sets the order of options. For example, zOffsetForRaft stands before FirstLayerHeight here
    // but comes out after it.
    const QByteArray json = R"({
        "ShareParas": "--gcode_comments 1",
        "PrinterModel": "ts1MX0A000", "Quality": "Standard", "FileSource": "a.stl", "SaveTo": "1.3w",
        "Material": "PLA", "NozzleDiameter": "0.4",
        "NozzleTemperature": "210", "NozzleFirst_layer_temperature1": "215",
        "BedTemperature": "60", "LayerHeight": "0.2", "ShellThicknessNormal": "2",
        "ShellThicknessTopPart": "4", "ShellThicknessBottomPart": "3", "Infill3DDensity": "0.20",
        "InfillType": "2", "PermeterSpeed": "40", "ShellSpeedNormal": "40", "InfillSpeedNormal": "60",
        "ExtruderMoveSpeed": "150", "BottomLayerSpeed": "20", "RetractSpeed": "35", "Raft": "1",
        "raft_type": "0", "Brim": "1", "BrimWidth": "5", "Support": "1", "support_type": "0",
        "support_material_threshold": "45", "support_material_interface_layers": "2",
        "DensityOfSupports": "0.15", "RetractLength": "1", "ZAxisMovement": "0.4",
        "zOffsetForRaft": "0.1", "FirstLayerHeight": "0.3", "CallFromAPP": "VOZazaro",
        "BedSize": "300,300", "OF_M108": "M108", "EndGcode": "M84", "NozzleType": "155",
        "InkType": "90", "Skirts": "1", "FWAcceleration": "4000", "PerimeterAcceleration": "1000",
        "InfillExtrusionWidth": "0.45", "G29": "1", "notes": "first plate"
    })";
    // Some values fan out: the acceleration 1000 serves perimeters and solid infill, and the width
    // 0.45 serves infill, solid infill and supports. The notes come after the fixed tail, unlike
    // the other options.
    const QString expected = QStringLiteral(
        "--gcode_comments 1 "
        " --filamentid 50,50  --loop_clipping 0  --move_inwards_before_leaving_loop 1 "
        " --nozzle_diameter 0.4 "
        " --temperature 210  --first_layer_temperature 215 "
        " --bed_temperature 60  --first_layer_bed_temperature 60 "
        " --layer_height 0.2  --perimeters 2  --top_solid_layers 4  --bottom_solid_layers 3 "
        " --fill_density 0.20  --fill_pattern gyroid "
        " --perimeter_speed 40  --support_material_speed 40  --infill_speed 60 "
        " --travel_speed 150  --first_layer_speed 20  --retract_speed 35 "
        " --raft_layers 3  --raft_pattern rectilinear  --brim_width 5 "
        " --support_material  --support_material_pattern rectilinear  --support_material_threshold 45 "
        " --support_material_interface_layers 2 "
        " --support_density 0.15  --retract_length 1  --retract_lift 0.4 "
        " --first_layer_height 0.3  --support_from_object 2  --z_offset_for_raft 0.1 "
        " --Call_From_APP \"VOZazaro\" --bed_size 300,300 --start_gcode M108 --end_gcode M84 "
        "--nozzle_type 155 --ink_type 90 --skirts 1 "
        " --default_acceleration 4000 "
        " --perimeter_acceleration 1000  --solid_infill_acceleration 1000 "
        " --infill_extrusion_width 0.45  --solid_infill_extrusion_width 0.45  --support_material_extrusion_width 0.45 "
        " --show_center 1 ")
        + kTail + QStringLiteral(" --notes first plate ");

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("slicePara.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    // Closing flushes the text to disk before the bridge opens the file by its name.
    file.close();
    QCOMPARE(reruz::SliceBridge().profileToEngineOptions(file.fileName()), expected);
}

// Input that is no JSON object gives an empty text, without even the fixed tail. That sets it
// apart from a valid but empty profile, which yields kTail.
void ProfileTranslationTest::unreadableFilesGiveNothing()
{
    QTemporaryDir folder;
    reruz::SliceBridge bridge;
    QCOMPARE(bridge.profileToEngineOptions(folder.filePath(QStringLiteral("missing.txt"))), QString());
    // The three contents are valid JSON that is an array, an empty file, and text that does not
    // parse.
    for (const QByteArray &content : {QByteArray("[1,2]"), QByteArray(""), QByteArray("{broken")}) {
        QFile file(folder.filePath(QStringLiteral("p.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QCOMPARE(bridge.profileToEngineOptions(file.fileName()), QString());
    }
}

void ProfileTranslationTest::slicingLogGoesLast()
{
    // QFile::open() does not create missing folders, so the working folder has to exist first.
    QDir().mkpath(WorkingFolder::path());
    QFile log(WorkingFolder::filePath(QStringLiteral("slicing_log.txt")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("line one\nline two");
    log.close();
    // The log is picked up from the working folder although the profile is empty. It follows the
    // tail with its line break kept and a space added at the end.
    QCOMPARE(translate("{}"), kTail + QStringLiteral("--slicing_log line one\nline two "));
    // The log must go again: left in place, it would be appended to the texts of the tests that
    // follow and of the next run.
    QVERIFY(log.remove());
}

// A refused value is dropped whole while its option name stays. In the first row not even the
// leading 0.2 survives, leaving --layer_height with nothing after it.
void ProfileTranslationTest::injectedValuesAreRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");
    QTest::newRow("option in a value")
        << QByteArray(R"({"LayerHeight":"0.2 --support_material"})") << " --layer_height  " + kTail;
    QTest::newRow("file argument in notes")
        << QByteArray(R"({"notes":"x -ovek \"/etc/passwd\""})") << kTail + " --notes  ";
    // The JSON escapes put real quotes into the value. It is emptied, and the pair of quotes the
    // translator adds around the caller remains.
    QTest::newRow("quote in the caller")
        << QByteArray(R"({"CallFromAPP":"a\" --x \""})") << " --Call_From_APP \"\" " + kTail;
    // A leading minus sign alone is no reason to refuse a value, as offsets may be negative.
    QTest::newRow("negative numbers stay") << QByteArray(R"({"ZOffset":"-0.1"})") << "--z_offset -0.1 " + kTail;
}

void ProfileTranslationTest::injectedValuesAreRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    QCOMPARE(translate(json), expected);
}

// Provides a main() with a QCoreApplication, so no display is needed. The .moc include below has
// to stay because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ProfileTranslationTest)
#include "test_profile_translation.moc"
