// The slicing engine's side: reading the argument line back, the options it
// hands the command-line slicer, and the G-code it builds from the slicer's.
#include "engines/VURSliC/EngineLine.h"
#include "engines/VURSliC/GcodeAssembler.h"
#include "engines/VURSliC/NozzlePlan.h"
#include "engines/VURSliC/PrusaConfig.h"

#include <QtTest>

class EngineLineTest : public QObject
{
    Q_OBJECT

private slots:
    void readsOptionsAndFiles();
    void gluedMaterialIdList();
    void slicerSettings_data();
    void slicerSettings();
    void unmappedOptionsAreKept();
    void linesTooNarrowForTheirLayerAreWidened_data();
    void linesTooNarrowForTheirLayerAreWidened();
    void twoNozzleSettings_data();
    void twoNozzleSettings();
    void filamentOfEachNozzle();
    void gcodeHeaderAndMarkers();
    void headerHoldsThePrintFileKeys();
    void headerNamesShellsRaftGapAndSwitches_data();
    void headerNamesShellsRaftGapAndSwitches();
    void timeTexts();
};

void EngineLineTest::readsOptionsAndFiles()
{
    const EngineLine line = EngineLine::parse(QStringLiteral(
        " --materialid 0  --bed_size 150,150 --machine ts1MX0A000  --end_gcode M104 S0 \nM106 P2 "
        " --Call_From_APP \"VOZazaro 2.1\" --z_offset -0.1  -merge  -ovek \"/data/my files/1.3w\" \"a b.stl\""));
    QVERIFY(line.merge);
    QCOMPARE(line.outputPath, QStringLiteral("/data/my files/1.3w"));
    QCOMPARE(line.inputFiles, QStringList {QStringLiteral("a b.stl")});
    QCOMPARE(line.value("machine"), QStringLiteral("ts1MX0A000"));
    QCOMPARE(line.value("end_gcode"), QStringLiteral("M104 S0 \nM106 P2"));
    QCOMPARE(line.value("Call_From_APP"), QStringLiteral("VOZazaro 2.1"));
    QCOMPARE(line.value("z_offset"), QStringLiteral("-0.1"));
    QVERIFY(line.value("layer_height").isNull());
}

void EngineLineTest::gluedMaterialIdList()
{
    const EngineLine line = EngineLine::parse(QStringLiteral("--materialid 0,0--bed_size 150,150 -ovek \"o\"  \"m\" \"m\""));
    QCOMPARE(line.value("materialid"), QStringLiteral("0,0"));
    QCOMPARE(line.value("bed_size"), QStringLiteral("150,150"));
    QCOMPARE(line.inputFiles.size(), 2);
    QVERIFY(!line.merge);
}

void EngineLineTest::slicerSettings_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("setting");
    QTest::newRow("density fraction") << " --fill_density 0.20 " << "fill_density = 20%";
    QTest::newRow("density percent") << " --fill_density 35% " << "fill_density = 35%";
    QTest::newRow("first nozzle of a pair") << " --temperature 210,220 " << "temperature = 210";
    QTest::newRow("later value wins") << " --layer_height 0.3  --layer_height 0.2 " << "layer_height = 0.2";
    QTest::newRow("pattern list") << " --fill_pattern gyroid,rectilinear " << "fill_pattern = gyroid";
    QTest::newRow("support flag") << " --support_material  --support_material_pattern concentric "
                                  << "support_material = 1";
    QTest::newRow("concentric supports") << " --support_material_pattern concentric "
                                         << "support_material_pattern = rectilinear";
    QTest::newRow("bed") << "--bed_size 220,200 " << "bed_shape = 0x0,220x0,220x200,0x200";
    QTest::newRow("unretract") << " --unretract_speed 30 " << "deretract_speed = 30";
}

void EngineLineTest::slicerSettings()
{
    QFETCH(QString, line);
    QFETCH(QString, setting);
    const PrusaConfig config = PrusaConfig::fromLine(EngineLine::parse(line));
    QVERIFY2(config.ini.split('\n').contains(setting), qPrintable(config.ini));
    QVERIFY(config.unmapped.isEmpty());
}

void EngineLineTest::unmappedOptionsAreKept()
{
    const PrusaConfig config = PrusaConfig::fromLine(EngineLine::parse(QStringLiteral(
        " --multi_color_dpi_x 600 --layer_height thick  --first_layer_temperature , ")));
    QCOMPARE(config.unmapped, (QStringList {"--multi_color_dpi_x 600", "--layer_height thick",
                                            "--first_layer_temperature ,"}));
    QVERIFY(!config.ini.contains("layer_height"));
}

// The slicer refuses a line no wider than its layer (a first-layer line
// narrower than the first layer); the panel offers such widths, so they are
// widened to 1.125 times the layer. Widths the slicer takes stay as given.
void EngineLineTest::linesTooNarrowForTheirLayerAreWidened_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("0.35 and 0.4 mm lines under 0.4 mm layers")
        << " --layer_height 0.4  --infill_extrusion_width 0.4  --solid_infill_extrusion_width 0.4 "
           " --perimeter_extrusion_width 0.35  --top_infill_extrusion_width 0.5  --first_layer_height 0.3 "
           " --first_layer_extrusion_width 0.42 "
        << QStringList{"layer_height = 0.4", "infill_extrusion_width = 0.45", "solid_infill_extrusion_width = 0.45",
                       "perimeter_extrusion_width = 0.45", "top_infill_extrusion_width = 0.5",
                       "first_layer_extrusion_width = 0.42"};
    QTest::newRow("the narrowest lines under the first layer")
        << " --layer_height 0.2  --support_material_extrusion_width 0.2  --external_perimeter_extrusion_width 0.21 "
           " --first_layer_height 0.35  --first_layer_extrusion_width 0.1 "
        << QStringList{"support_material_extrusion_width = 0.225", "external_perimeter_extrusion_width = 0.21",
                       "first_layer_extrusion_width = 0.394"};
    QTest::newRow("a first-layer line as wide as the first layer")
        << " --first_layer_height 0.35  --first_layer_extrusion_width 0.35 "
        << QStringList{"first_layer_extrusion_width = 0.35"};
    QTest::newRow("percentages of the layer")
        << " --layer_height 0.2  --top_infill_extrusion_width 100%  --perimeter_extrusion_width 150% "
        << QStringList{"top_infill_extrusion_width = 0.225", "perimeter_extrusion_width = 150%"};
    QTest::newRow("the slicer's own width and layer height")
        << " --perimeter_extrusion_width 0  --infill_extrusion_width 0.3 "
        << QStringList{"perimeter_extrusion_width = 0", "infill_extrusion_width = 0.338"};
}

void EngineLineTest::linesTooNarrowForTheirLayerAreWidened()
{
    QFETCH(QString, line);
    QFETCH(QStringList, settings);
    const QStringList ini = PrusaConfig::fromLine(EngineLine::parse(line)).ini.split('\n');
    for (const QString &setting : settings)
        QVERIFY2(ini.contains(setting), qPrintable(setting + "\n" + ini.join('\n')));
}

// A slice with an object on the second nozzle: the slicer's per-extruder
// settings take both nozzles' values, each object its nozzle and its own
// object settings (a list with one value per object, or one per nozzle);
// without the second nozzle the first values serve as before.
void EngineLineTest::twoNozzleSettings_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("objects");
    QTest::addColumn<QList<int>>("extruders");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("perObject");   // "name=value;..." of each object
    const QString pairs = QStringLiteral(
        " --nozzle_diameter 0.4,0.6  --temperature 210,235  --first_layer_temperature ,240  --retract_length 1,3 "
        " --support_material_extruder 2  --bed_temperature 60 ");
    QTest::newRow("nozzles 1 and 2, values per object")
        << " --materialid 0,1, " + pairs + " --fill_density 0.10,0.40  --perimeters 2,3  --infill_speed 50 " << 2
        << QList<int>{1, 2}
        << QStringList{"nozzle_diameter = 0.4,0.6", "temperature = 210,235", "first_layer_temperature = 240,240",
                       "retract_length = 1,3", "support_material_extruder = 2",
                       "support_material_interface_extruder = 2", "toolchange_gcode = T[next_extruder]",
                       "bed_temperature = 60", "fill_density = 10%"}
        << QStringList{"fill_density=10%;perimeters=2", "fill_density=40%;perimeters=3"};
    QTest::newRow("three objects, values per nozzle")
        << " --materialid 1,0,1, " + pairs + " --fill_density 0.10,0.40 " << 3 << QList<int>{2, 1, 2}
        << QStringList{"temperature = 210,235", "fill_density = 10%"}
        << QStringList{"fill_density=40%", "fill_density=10%", "fill_density=40%"};
    QTest::newRow("a short list leaves the rest on nozzle 1, one diameter serves both")
        << " --materialid 1 --nozzle_diameter 0.4 --temperature 0,230 " << 2 << QList<int>{2, 1}
        << QStringList{"nozzle_diameter = 0.4,0.4", "temperature = 0,230"} << QStringList{"", ""};
    QTest::newRow("every object on nozzle 1: one nozzle")
        << " --materialid 0,0, " + pairs + " --fill_density 0.10,0.40 " << 2 << QList<int>{1, 1}
        << QStringList{"nozzle_diameter = 0.4", "temperature = 210", "fill_density = 10%"} << QStringList{};
}

void EngineLineTest::twoNozzleSettings()
{
    QFETCH(QString, options);
    QFETCH(int, objects);
    QFETCH(QList<int>, extruders);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, perObject);
    const EngineLine line = EngineLine::parse(options);
    const NozzlePlan plan = NozzlePlan::fromLine(line, objects);
    QCOMPARE(plan.extruders.toList(), extruders);
    const PrusaConfig config = PrusaConfig::fromLine(line, plan);
    const QStringList ini = config.ini.split('\n');
    for (const QString &setting : settings)
        QVERIFY2(ini.contains(setting), qPrintable(setting + "\n" + config.ini));
    QCOMPARE(config.ini.contains("toolchange_gcode"), plan.usesSecondNozzle());
    QCOMPARE(config.unmapped.join(' ').contains("support_material_extruder"), !plan.usesSecondNozzle());
    QStringList objectTexts;
    for (const auto &object : config.objectSettings) {
        QStringList pairs;
        for (const auto &setting : object)
            pairs << setting.first + '=' + setting.second;
        pairs.sort();
        objectTexts << pairs.join(';');
    }
    QCOMPARE(objectTexts, perObject);
    // The same line for a one-nozzle slice takes the first values, as ever.
    const PrusaConfig one = PrusaConfig::fromLine(line);
    QVERIFY(!one.ini.contains("toolchange_gcode"));
    QVERIFY(one.objectSettings.isEmpty());
    if (options.contains("temperature 210,235"))
        QVERIFY(one.ini.split('\n').contains("temperature = 210"));
}

// A two-nozzle print's header gives the filament of each nozzle and their
// sum, and the host's note on how the nozzles print; a one-nozzle print
// keeps its note after the print, unless the note names a printing mode.
void EngineLineTest::filamentOfEachNozzle()
{
    const QByteArray slicer = ";LAYER_CHANGE\n;TYPE:External perimeter\nT1\nG1 X2 Y1 E2\n"
                              "; filament used [mm] = 12.5, 100.25\n";
    const EngineLine line = EngineLine::parse(QStringLiteral(
        " --machine zu1DA3V000  --notes \n; infill_type = 0\n; CleaningNozzleWall = 0\n -ovek \"o\" \"/p/cube.stl\""));
    QStringList lines =
        QString::fromLatin1(GcodeAssembler::assemble(slicer, line, {}, MeshBounds(), true)).split('\n');
    int firstMove = lines.indexOf("G1 X2 Y1 E2");
    for (const char *header : {"; total_filament = 112.75", "; extruder_filament = 12.50:100.25",
                               "; infill_type = 0", "; CleaningNozzleWall = 0"})
        QVERIFY2(lines.indexOf(QLatin1String(header)) >= 0 && lines.indexOf(QLatin1String(header)) < firstMove, header);
    QVERIFY(lines.contains("T1"));

    lines = QString::fromLatin1(GcodeAssembler::assemble(slicer, line, {}, MeshBounds())).split('\n');
    QVERIFY(!lines.contains("; infill_type = 0"));
    const EngineLine modeNote = EngineLine::parse(QStringLiteral(
        " --machine vo1VE7D000  --notes \n; control_mode = 2\n; nozzle_use = 1\n -ovek \"o\" \"/p/cube.stl\""));
    lines = QString::fromLatin1(GcodeAssembler::assemble(slicer, modeNote, {}, MeshBounds())).split('\n');
    firstMove = lines.indexOf("G1 X2 Y1 E2");
    QVERIFY(lines.indexOf("; control_mode = 2") >= 0 && lines.indexOf("; control_mode = 2") < firstMove);
    QVERIFY(lines.indexOf("; nozzle_use = 1") >= 0 && lines.indexOf("; nozzle_use = 1") < firstMove);
}

void EngineLineTest::gcodeHeaderAndMarkers()
{
    const QByteArray slicer = "; generated\nM107\nG21 ; set units\n;LAYER_CHANGE\n;Z:0.2\n;TYPE:Skirt/Brim\n"
                              "G1 X1 Y1 E1\n;TYPE:External perimeter\nG1 X2 Y1 E2\n;TYPE:Solid infill\n"
                              "G1 X2 Y2 E3\n;LAYER_CHANGE\n;TYPE:Support material\nG1 X3 Y3 E4\n"
                              "; filament used [mm] = 123.456\n; estimated printing time (normal mode) = 1h 2m 3s\n";
    const EngineLine line = EngineLine::parse(QStringLiteral(
        " --machine ts1MX0A000 --layer_height 0.2 --start_gcode M108 --end_gcode M84 -merge -ovek \"o\" \"/p/cube.stl\""));
    MeshBounds bounds;
    bounds.valid = true;
    bounds.max[0] = 20;
    bounds.max[1] = 10.5;
    bounds.max[2] = 5;
    const QString gcode = QString::fromLatin1(GcodeAssembler::assemble(slicer, line, {"--x 1"}, bounds));
    const QStringList lines = gcode.split('\n');
    QCOMPARE(lines.mid(0, 8), (QStringList {"; filename = cube.stl", "; machine = ts1MX0A000",
                                            "; total_layers = 2", "; total_filament = 123.46",
                                            "; extruder_filament = 123.46:0.00",
                                            "; dimension = 20.00:10.50:5.00", "; print_time = 3723",
                                            "; layer_height = 0.2"}));
    QVERIFY(lines.indexOf("M108") < lines.indexOf("G21 ; set units"));
    // After the print: the options that had no counterpart.
    QVERIFY(lines.indexOf(";   --x 1") > lines.indexOf("M84"));
    const QStringList markers = lines.filter(QRegularExpression("^; (perimeter_|infill_|skirt |support material_)"));
    QCOMPARE(markers, (QStringList {"; skirt start", "; skirt end", "; perimeter_start", "; perimeter_end",
                                    "; infill_start", "; infill_end", "; support material_start",
                                    "; support material_end"}));
}

// The settings header holds the print file's own keys only, the nozzle
// before the infill overlap read against it; every other option follows the
// print, where no header reader looks. Temperature commands carry no
// slicer comment into the temperatures read from them.
void EngineLineTest::headerHoldsThePrintFileKeys()
{
    const QByteArray slicer = "M190 S60 ; set bed temperature and wait for it to be reached\n"
                              "M104 S215 ; set temperature\nM109 S215 ; set temperature and wait for it to be reached\n"
                              ";LAYER_CHANGE\n;TYPE:External perimeter\nG1 X2 Y1 E2\n";
    const EngineLine line = EngineLine::parse(QStringLiteral(
        " --machine ts1MW0C000 --infill_expand 0.100 --keep_speed 1 --infill_speed 60 --nozzle_diameter 0.4 "
        "--gap_fill_speed 20 -ovek \"o\" \"/p/cube.stl\""));
    const QStringList lines =
        QString::fromLatin1(GcodeAssembler::assemble(slicer, line, {"--infill_expand 0.100"}, MeshBounds())).split('\n');
    const int nozzle = lines.indexOf("; nozzle_diameter = 0.4");
    const int overlap = lines.indexOf("; infill_expand = 0.100");
    const int firstMove = lines.indexOf("G1 X2 Y1 E2");
    QVERIFY(nozzle >= 0 && nozzle < overlap && overlap < firstMove);
    QVERIFY(lines.indexOf("; infill_speed = 60") < firstMove);
    for (const char *after : {"; keep_speed = 1", "; gap_fill_speed = 20", ";   --infill_expand 0.100"})
        QVERIFY2(lines.indexOf(QLatin1String(after)) > firstMove, after);
    for (const char *command : {"M190 S60", "M104 S215", "M109 S215"})
        QVERIFY2(lines.contains(QLatin1String(command)), command);
}

// The header speaks the print file's words: the shell count and the raft's
// gap under their header names, supports as 1 or 0, and brim, raft and
// supports stated also when the line leaves them off.
void EngineLineTest::headerNamesShellsRaftGapAndSwitches_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("header");
    QTest::newRow("raft, no supports, no brim")
        << " --perimeters 2 --raft_layers 3 --z_offset_for_raft 0.25 "
        << QStringList{"; shells = 2", "; raft_layers = 3", "; raft_gap = 0.25", "; support_material = 0",
                       "; brim_width = 0"};
    QTest::newRow("supports and brim")
        << " --perimeters 3 --brim_width 5 --support_material --support_material_threshold 45 "
        << QStringList{"; shells = 3", "; brim_width = 5", "; support_material = 1", "; raft_layers = 0"};
}

void EngineLineTest::headerNamesShellsRaftGapAndSwitches()
{
    QFETCH(QString, options);
    QFETCH(QStringList, header);
    const QByteArray slicer = ";LAYER_CHANGE\n;TYPE:External perimeter\nG1 X2 Y1 E2\n";
    const EngineLine line = EngineLine::parse(QStringLiteral(" --machine ts1MW0C000") + options
                                              + QStringLiteral("-ovek \"o\" \"/p/cube.stl\""));
    const QStringList lines =
        QString::fromLatin1(GcodeAssembler::assemble(slicer, line, {}, MeshBounds())).split('\n');
    const int firstMove = lines.indexOf("G1 X2 Y1 E2");
    for (const QString &expected : header) {
        const int at = lines.indexOf(expected);
        QVERIFY2(at >= 0 && at < firstMove, qPrintable(expected));
    }
    for (const QString &text : lines.mid(0, firstMove))
        QVERIFY2(!text.startsWith(QLatin1String("; perimeters")) && !text.startsWith(QLatin1String("; z_offset_for_raft")),
                 qPrintable(text));
}

void EngineLineTest::timeTexts()
{
    QCOMPARE(GcodeAssembler::seconds("1d 2h 3m 4s"), 93784);
    QCOMPARE(GcodeAssembler::seconds("19m 37s"), 1177);
    QCOMPARE(GcodeAssembler::seconds(""), 0);
}

QTEST_GUILESS_MAIN(EngineLineTest)
#include "test_engine_line.moc"
