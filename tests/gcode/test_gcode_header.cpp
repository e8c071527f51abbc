// The G-code settings header reader.
#include "preview/gcode/GcodeHeaderReader.h"

#include <QtTest>

namespace {

// Runs one complete pass: mode first, then the lines, then the header, and returns the settings. A
// caller that needs more than the settings, such as activeNozzle or the remaining lines, passes
// its own reader in out; otherwise a local one is used and dropped. The dual argument overwrites
// dualNozzleMode on a passed reader, while other options set beforehand, such as inchUnits, are
// left as they are.
PrintFileInfo read(const QStringList &lines, bool dual = false, GcodeHeaderReader *out = nullptr)
{
    GcodeHeaderReader local;
    GcodeHeaderReader &reader = out ? *out : local;
    reader.dualNozzleMode = dual;
    reader.setLines(lines);
    reader.readGcodeHeader();
    return reader.settings();
}

QString field(const PrintFileInfo &info, const QString &name)
{
    // Lets a data row name a struct member by text. A new member needs an entry here before a row
    // can refer to it.
    const QMap<QString, QString> fields{
        {"layerHeight", info.layerHeight},
        {"firstLayerHeight", info.firstLayerHeight},
        {"bedTemperature", info.bedTemperature},
        {"bedTemperatureChangeLayer", info.bedTemperatureChangeLayer},
        {"brimWidth", info.brimWidth},
        {"nozzleDiameter", info.nozzleDiameter},
        {"raftExpand", info.raftExpand},
        {"supportMaterialExpand", info.supportMaterialExpand},
        {"speed", info.speed},
        {"perimeterSpeed", info.perimeterSpeed},
        {"externalPerimeterSpeed", info.externalPerimeterSpeed},
        {"solidInfillSpeed", info.solidInfillSpeed},
        {"topSolidInfillSpeed", info.topSolidInfillSpeed},
        {"retractSpeed", info.retractSpeed},
        {"unretractSpeed", info.unretractSpeed},
        {"ironing", info.ironing},
        {"ironingSpeed", info.ironingSpeed},
        {"inset", info.inset},
        {"insetHole", info.insetHole},
        {"printTimeSeconds", info.printTimeSeconds},
        {"printTimeText", info.printTimeText},
        {"fillPattern", info.fillPattern},
        {"nozzleTemperature", info.nozzleTemperature},
        {"nozzleWaitTemperatureFirst", info.nozzleWaitTemperatureFirst},
        {"nozzleWaitTemperatureSecond", info.nozzleWaitTemperatureSecond},
        {"bedWaitTemperature", info.bedWaitTemperature},
        {"fineTuneTemperature", info.fineTuneTemperature},
        {"infillExpandPercent", info.infillExpandPercent},
        {"machine", info.machine},
        {"coolingFanSpeed", info.coolingFanSpeed},
    };
    // The fallback is a visible text and not an empty string, because several rows expect an empty
    // value and would pass with a mistyped name.
    return fields.value(name, QStringLiteral("<unknown field>"));
}

} // namespace

// Feeds short lists of header lines to a new reader and compares what it stored. Single values are
// covered by the table in rows_data, which rows runs one by one; the other tests look at state
// kept in the reader itself or at commands whose effect depends on the machine line before them.
// The debug filter is global to the process and is the one thing tests share.
class TestGcodeHeader : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the input lines, the name of one member as known to field(), and the text
    // expected in it.
    void rows_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // The value rule: the character after "=" is always skipped.
        QTest::newRow("value") << QStringList{"; layer_height = 0.2"} << "layerHeight" << "0.2";
        // The skipped character is the 0 here, so "0.2" arrives as ".2".
        QTest::newRow("no space after =") << QStringList{"; layer_height=0.2"} << "layerHeight" << ".2";
        // Fits a value taken as the last (length - position of "=" - 2) characters: 16 - 15 - 2 is
        // -1, and QString::right returns the whole string for a negative count.
        QTest::newRow("ends in =") << QStringList{"; layer_height ="} << "layerHeight" << "; layer_height =";
        // One more character makes that count 17 - 15 - 2 = 0, hence an empty value.
        QTest::newRow("ends in = and space") << QStringList{"; layer_height = "} << "layerHeight" << "";
        // A failed search gives position -1, so the count is 14 + 1 - 2 = 13 and just the leading
        // ";" is lost.
        QTest::newRow("no =") << QStringList{"; layer_height"} << "layerHeight" << " layer_height";
        QTest::newRow("carriage return") << QStringList{"; layer_height = 0.3\r"} << "layerHeight" << "0.3";
        // Substring order traps.
        QTest::newRow("first layer height") << QStringList{"; first_layer_height = 0.3"} << "firstLayerHeight"
                                            << "0.3";
        // "first_layer_height" contains "layer_height", so a plain substring test in the wrong
        // order would fill both members.
        QTest::newRow("first layer height not layer height")
            << QStringList{"; first_layer_height = 0.3"} << "layerHeight" << "";
        // Both keys write to the same member, and the 65 of the first layer replaces the 60.
        QTest::newRow("first layer bed temperature")
            << QStringList{"; bed_temperature = 60", "; first_layer_bed_temperature = 65"} << "bedTemperature"
            << "65";
        QTest::newRow("bed temperature change layer")
            << QStringList{"; bed_temperature_change_layer = 5"} << "bedTemperatureChangeLayer" << "5";
        QTest::newRow("unretract before retract") << QStringList{"; unretract_speed = 20"} << "unretractSpeed"
                                                  << "20";
        // Counterpart of the row above: "unretract_speed" contains "retract_speed" and must not
        // reach that member as well.
        QTest::newRow("retract untouched by unretract") << QStringList{"; unretract_speed = 20"}
                                                        << "retractSpeed" << "";
        QTest::newRow("top solid before solid") << QStringList{"; top_solid_infill_speed = 30"}
                                                << "topSolidInfillSpeed" << "30";
        QTest::newRow("external perimeter") << QStringList{"; external_perimeter_speed = 25"}
                                            << "externalPerimeterSpeed" << "25";
        QTest::newRow("ironing speed before ironing") << QStringList{"; ironing_speed = 15"} << "ironingSpeed"
                                                      << "15";
        QTest::newRow("ironing") << QStringList{"; ironing = 1"} << "ironing" << "1";
        QTest::newRow("inset hole before inset") << QStringList{"; inset_hole = 2"} << "insetHole" << "2";
        QTest::newRow("inset") << QStringList{"; inset = 3"} << "inset" << "3";
        QTest::newRow("any speed line lands in speed") << QStringList{"; infill_speed = 60"} << "speed" << "60";
        // This key contains "speed" too, yet has to stay out of the general speed member.
        QTest::newRow("cooling fan not speed") << QStringList{"; cooling_fan_speed = 100"} << "speed" << "";
        QTest::newRow("infill type") << QStringList{"; infill_type = grid"} << "fillPattern" << "grid";
        // Value shaping.
        QTest::newRow("brim before dot") << QStringList{"; brim_width = 5.0"} << "brimWidth" << "5";
        // A list with one value per nozzle is cut at the first comma.
        QTest::newRow("nozzle before comma") << QStringList{"; nozzle_diameter = 0.4,0.6"} << "nozzleDiameter"
                                             << "0.4";
        QTest::newRow("raft expand before comma") << QStringList{"; raft_expand = 1.5,2"} << "raftExpand" << "1.5";
        // The zeros are removed as text, so "2.000" becomes "2" without any conversion to a
        // number.
        QTest::newRow(".000 removed") << QStringList{"; support_material_expand = 2.000"}
                                      << "supportMaterialExpand" << "2";
        QTest::newRow(".000 removed anywhere") << QStringList{"; support_material_expand = 1.0005"}
                                               << "supportMaterialExpand" << "15";
        // Print time.
        QTest::newRow("TIME") << QStringList{";TIME:5400"} << "printTimeText" << "1h:30m:0s";
        QTest::newRow("TIME seconds") << QStringList{";TIME:5400"} << "printTimeSeconds" << "5400";
        // 3725 seconds are 1 * 3600 + 2 * 60 + 5. Parts are not padded in this form.
        QTest::newRow("PRINT.TIME") << QStringList{";PRINT.TIME:3725"} << "printTimeText" << "1h:2m:5s";
        // The "print_time" key gives parts padded to two digits, unlike the "TIME" forms above.
        QTest::newRow("print_time") << QStringList{"; print_time = 45"} << "printTimeText" << "00h:00m:45s";
        // 1414 seconds are 23 * 60 + 34. The second line contains the key but no "=", and must not
        // overwrite the time already read.
        QTest::newRow("a note naming print_time keeps the time")
            << QStringList{"; print_time = 1414", ";   --print_time 1"} << "printTimeText" << "00h:23m:34s";
        // Infill expansion against the nozzle read before it.
        QTest::newRow("expand on 0.4") << QStringList{"; nozzle_diameter = 0.4", "; infill_expand = 0.1"}
                                       << "infillExpandPercent" << "25";
        // The percentage is expansion over nozzle diameter, 0.15 / 0.4 = 37.5 %, so the diameter
        // line has to come first.
        QTest::newRow("expand computed") << QStringList{"; nozzle_diameter = 0.4", "; infill_expand = 0.15"}
                                         << "infillExpandPercent" << "37.5";
        // Start commands.
        QTest::newRow("M104") << QStringList{"M104 S200 ; set temperature"} << "nozzleTemperature" << "200 ";
        QTest::newRow("M109 plain") << QStringList{"M109 S210"} << "nozzleWaitTemperatureFirst" << "210";
        QTest::newRow("M109 T0") << QStringList{"M109 S210 T0"} << "nozzleWaitTemperatureFirst" << "210";
        // T1 sends the value to the second nozzle's member. The space before the T stays in the
        // text, so the expected value ends in one.
        QTest::newRow("M109 T1") << QStringList{"M109 S215 T1"} << "nozzleWaitTemperatureSecond" << "215 ";
        QTest::newRow("M109 T0 comment") << QStringList{"M109 S210 T0 ; wait for temperature to be reached"}
                                         << "nozzleWaitTemperatureFirst" << "";
        QTest::newRow("M190") << QStringList{"M190 S60 ; wait for bed temperature to be reached"}
                              << "bedWaitTemperature" << "60 ";
        QTest::newRow("M193") << QStringList{"M193 T0 S5 ; fine tune temperature"} << "fineTuneTemperature"
                              << "5  ";
        // Has an extra space on both sides; unlike the temperature values above, the machine name
        // is trimmed.
        QTest::newRow("machine trimmed") << QStringList{"; machine =  zu1DA3V000 "} << "machine" << "zu1DA3V000";
        // The header ends at the first "G1 X".
        QTest::newRow("ends at G1 X") << QStringList{"G1 Z0.3", "G1 X5", "; layer_height = 0.2"} << "layerHeight"
                                      << "";
    }

    void rows()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        // Silences the reader's debug lines. The rule outlasts this test, so listsAndLogging has
        // to switch them on again.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        // The local variable fetched above hides the function of the same name, hence the "::".
        QCOMPARE(::field(read(lines), field), expected);
    }

    void dimensionLine()
    {
        GcodeHeaderReader reader;
        // Each of the three parts is written with two decimals, so 120.5 becomes "120.50".
        PrintFileInfo info = read({"; dimension = 120.5:80:40.25"}, false, &reader);
        QCOMPARE(info.dimensionX, QString("120.50"));
        QCOMPARE(info.dimensionY, QString("80.00"));
        QCOMPARE(info.dimensionZ, QString("40.25"));
        QVERIFY(!info.dimensionsInInches);
        GcodeHeaderReader inches;
        // Set before read(), which leaves this option untouched.
        inches.inchUnits = true;
        // Parts that are no numbers come out as "0.00", and the inch flag is still set.
        QVERIFY(read({"; dimension = x:y:z"}, false, &inches).dimensionsInInches);
        QCOMPARE(inches.settings().dimensionX, QString("0.00"));
    }

    // The order of the ids decides the order of the speeds in dual mode. With "1,0" the pair
    // "40,50" turns into "50,40"; with "0,1" it stays as written.
    void materialAndSpeedOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<int>("nozzle");
        QTest::addColumn<QString>("speed");
        // Ids count from 0 and activeNozzle from 1, so id 1 selects nozzle 2.
        QTest::newRow("single 1") << QStringList{"; materialid = 1"} << false << 2 << "";
        QTest::newRow("0,1 dual") << QStringList{"; materialid = 0,1", "; speed = 40,50"} << true << 1 << "40,50";
        QTest::newRow("1,0 dual") << QStringList{"; materialid = 1,0", "; speed = 40,50"} << true << 1 << "50,40";
        QTest::newRow("0,0 dual") << QStringList{"; materialid = 0,0", "; speed = 40,50"} << true << 1 << "50";
        QTest::newRow("1,1") << QStringList{"; materialid = 1,1"} << false << 2 << "";
        // In dual mode the speed stays empty when no materialid line has come before it.
        QTest::newRow("no materialid dual") << QStringList{"; speed = 30,45"} << true << 1 << "";
        // Same ids as the swapped row, but in single mode the text is kept as written.
        QTest::newRow("single mode keeps text") << QStringList{"; materialid = 1,0", "; speed = 30,45"} << false
                                                << 1 << "30,45";
        QTest::newRow("perimeter never reordered")
            << QStringList{"; materialid = 1,0", "; perimeter_speed = 30,45"} << true << 1 << "";
    }

    void materialAndSpeedOrder()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, dual);
        QFETCH(int, nozzle);
        QFETCH(QString, speed);
        // activeNozzle belongs to the reader and not to the returned settings, so the reader has
        // to outlive read().
        GcodeHeaderReader reader;
        PrintFileInfo info = read(lines, dual, &reader);
        QCOMPARE(reader.activeNozzle, nozzle);
        QCOMPARE(info.speed, speed);
    }

    void numbersAndIds()
    {
        GcodeHeaderReader reader;
        // The per-nozzle amounts are scaled down by 1000, 1200:300 giving 1.2 and 0.3, while the
        // total stays at 1500.
        read({"; total_filament = 1500", "; extruder_filament = 1200:300", "; filamentid = 3,7"}, false, &reader);
        QCOMPARE(reader.totalFilament, 1500.0);
        // QCOMPARE compares doubles with a relative tolerance, so rounding in the scaling does no
        // harm.
        QCOMPARE(reader.filamentUsed1, 1.2);
        QCOMPARE(reader.filamentUsed2, 0.3);
        QCOMPARE(reader.firstFilamentId(), QString("3"));
        QCOMPARE(reader.secondFilamentId(), QString("7"));

        // A new reader, so that a second id or amount can't be left over from the lists above.
        GcodeHeaderReader single;
        read({"; filamentid = 3", "; extruder_filament = 900"}, false, &single);
        QCOMPARE(single.firstFilamentId(), QString("3"));
        QVERIFY(single.secondFilamentId().isEmpty());
        QCOMPARE(single.filamentUsed1, 0.9);
        QCOMPARE(single.filamentUsed2, 0.0);
    }

    void emptyAndEarlyEnd()
    {
        GcodeHeaderReader empty;
        PrintFileInfo info = read({}, false, &empty);
        QCOMPARE(empty.activeNozzle, 1);
        QCOMPARE(empty.totalFilament, 0.0);
        // Checked with isNull as well, because a comparison with "" can't tell a null string from
        // an empty one.
        QVERIFY(!info.layerHeight.isNull() && info.layerHeight.isEmpty());

        GcodeHeaderReader early;
        // The first line already ends the header and is consumed. Everything after it remains for
        // the caller, including the settings line and the next "G1 X".
        read({"G1 X1 Y1", "; layer_height = 0.2", "G1 X2"}, false, &early);
        QCOMPARE(early.remainingLines(), (QStringList{"; layer_height = 0.2", "G1 X2"}));
        QVERIFY(early.settings().layerHeight.isEmpty());
    }

    void modelCommands()
    {
        // The order matters: "G29" stands both before and after the machine line, and only the
        // second one can set the leveling flag, as the single "G29" further down shows.
        const QStringList lines{"G29", "; machine = ts1FPEA000", "M192 S1", "G29 ; level",
                                "; layer_gcode = M106 P5 S255"};
        PrintFileInfo info = read(lines);
        QVERIFY(info.g29Leveling);
        QCOMPARE(info.fanFlags.fanP5Mode, 2);
        QVERIFY(info.fanFlags.fanP1On);
        // The same commands before the machine line do nothing.
        QVERIFY(!read({"G29", "; machine = ts1FPEA000"}).g29Leveling);

        // Six zeros collapse to "0". In the next check a 5 in second place gives "1", so the
        // member tells whether preheating is set and not for how long.
        PrintFileInfo chamber = read({"; machine = zu1DA3V000", "M103 S70", "M106 P3 S1",
                                      "; preheating_time = 0,0,0,0,0,0"});
        QVERIFY(chamber.modeFlags.chamberHeating);
        QVERIFY(chamber.fanFlags.fanP3On);
        QCOMPARE(chamber.preheatingTime, QString("0"));
        QCOMPARE(read({"; machine = zu1DA3V000", "; preheating_time = 0,5,0,0,0,0"}).preheatingTime, QString("1"));

        // The last command for a fan wins: P3 is switched on and off again, while P1 stays on.
        PrintFileInfo jpx = read({"; machine = ts1JPXB000", "M106 P1 S1", "M106 P3 S1", "M106 P3 S0"});
        QVERIFY(jpx.fanFlags.fanP1On);
        QVERIFY(!jpx.fanFlags.fanP3On);
        // Other models ignore the fan commands.
        QVERIFY(!read({"; machine = vo1VE7D0", "M106 P1 S1"}).fanFlags.fanP1On);
    }

    void listsAndLogging()
    {
        // Undoes the filter set in rows(). With debug output off the messages expected below would
        // never arrive, and QTest fails a test whose ignored message is missing.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
        // Has to be registered before read() runs. The inner quotes are those qDebug puts around a
        // QString; this message shows the value, the next one the whole line.
        QTest::ignoreMessage(QtDebugMsg, "Slice_data.coolingFanSpeed-- \"100\"");
        QTest::ignoreMessage(QtDebugMsg, "Color_inkjet_thickness-- \"; Color_inkjet_thickness = 2\"");
        PrintFileInfo info = read({"; ChangeNozzleByLayers = 1,,3", "; CleaningNozzleWall = a", "; cooling_fan_speed = 100",
                                   "; Color_inkjet_thickness = 2"});
        // The empty entry between two commas is kept, so later entries hold their position in the
        // list.
        QCOMPARE(info.changeNozzleByLayers, (QStringList{"1", "", "3"}));
        QCOMPARE(info.cleaningNozzleWall, QStringList{"a"});
        QCOMPARE(info.coolingFanSpeed, QString("100"));
        QCOMPARE(info.colorInkjetThickness, QString("2"));
    }
};

QTEST_GUILESS_MAIN(TestGcodeHeader)
#include "test_gcode_header.moc"
