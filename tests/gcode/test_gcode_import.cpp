// Import of G-code from other slicers: header keys, the header put in front,
// start-up temperatures held to the model's limits (later ones only when
// above its maximum), "M191" on a line of its own, and the print file written whole or not at all.

#include "preview/gcode/GcodeImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first nine lines of the output, in order. Layers, nozzle diameter and nozzle type repeat
// defaultSettings(); the time comes from curaFile's 5400 seconds and the filament from its 2.5 m
// as 2500 mm. A change there needs one here.
const QString kHeaderLines[] = {
    "; filename = 1.gcode", "; machine = RIRADO", "; print_time = 5400", "; total_layers = 120",
    "; total_filament = 2500", "; only_retract_when_crossing_perimeters", "; nozzle_type = 155",
    "; nozzle_diameter = 0.4", "; extruder = 1"};

GcodeImportSettings defaultSettings()
{
    GcodeImportSettings settings;
    settings.layerCount = 120;
    settings.nozzleDiameter = 0.4;
    settings.nozzleTypeCode = QStringLiteral("155");
    // An empty model name yields the general limits. The rows further down rely on 170 to 240 for
    // the nozzle and 41 to 90 for the bed.
    settings.limits = lookUpTemperatureLimits(QString(), QString());
    return settings;
}

// Puts the comment block of a Cura file in front of the body. Lines end in CRLF, as the tests
// split the output at exactly that.
QString curaFile(const QString &body)
{
    return QStringLiteral(";FLAVOR:Marlin\r\n;TIME:5400\r\n;Filament used: 2.5m\r\n"
                          ";Generated with Cura_SteamEngine 4.8\r\n")
           + body;
}

// The lines of the text that hold a command word as their first token.
QStringList commandLines(const QString &text, const QString &word)
{
    // A line counts if the word stands alone or is followed by a space, so "M104" finds neither a
    // longer command nor a commented ";M104".
    QStringList result;
    for (const QString &line : text.split(QStringLiteral("\r\n")))
        if (line.startsWith(word + QLatin1Char(' ')) || line == word)
            result << line;
    return result;
}

} // namespace

// Builds a GcodeImport from text and settings, then looks at two results: the notices about
// temperatures outside the limits, and the text returned by output(). Most checks compare whole
// lines, because a changed digit or a stray line ending would slip through a search for fragments.
// The last test leaves the conversion aside and covers the static functions that read and write
// files.
class GcodeImportTest : public QObject
{
    Q_OBJECT

private slots:
    void curaFileGetsHeaderAndUnits()
    {
        const GcodeImport import(
            curaFile("M104 S200\r\nM109 S200\r\nM190 S60\r\nG28\r\nG1 X1 Y1\r\nM140 S0\r\nM104 S0\r\n"),
            defaultSettings());
        // 200 and 60 lie within the limits, and the zeros at the end switch heaters off, so there
        // is nothing to report.
        QVERIFY(!import.needsNotice());
        const QString out = import.output(false);
        const QStringList lines = out.split(QStringLiteral("\r\n"));
        for (int i = 0; i < 9; ++i)
            QCOMPARE(lines.at(i), kHeaderLines[i]);
        QCOMPARE(lines.at(9), QStringLiteral("G21 ;metric values"));
        // "M191" after the line of the last start-up temperature command,
        // whole; heaters switched off at the end are none of them.
        QVERIFY(out.contains(QStringLiteral("M190 S60\r\nM191\r\nG28\r\n")));
        // The closing commands stay as they were: S0 is not raised to the minimum.
        QVERIFY(out.endsWith(QStringLiteral("G1 X1 Y1\r\nM140 S0\r\nM104 S0\r\n")));
        // splitLines breaks at the line feed alone, so the carriage return is still part of the
        // line.
        QCOMPARE(GcodeImport::splitLines(out).line(0), QStringLiteral("; filename = 1.gcode\r"));
    }

    void hotNozzleIsLoweredAfterTheNotice()
    {
        // The value is written with a decimal, yet the notice shows "260" and the whole "260.0" is
        // replaced below, with the comment behind it kept.
        const GcodeImport import(curaFile("M104 S260.0 ; hot\r\nM190 S60\r\nG28\r\n"), defaultSettings());
        QVERIFY(import.needsNotice());
        QCOMPARE(import.nozzleNotice().flag, QStringLiteral("MAX"));
        QCOMPARE(import.nozzleNotice().value, QStringLiteral("260"));
        QVERIFY(import.bedNotice().flag.isEmpty());
        const QString out = import.output(true);
        QCOMPARE(commandLines(out, "M104"), QStringList{"M104 S240 ; hot"});
        QCOMPARE(commandLines(out, "M191"), QStringList{"M191"});
        // The missing wait-nozzle and set-bed commands are added as lines.
        QCOMPARE(commandLines(out, "M109"), QStringList{"M109 S190"});
        // Only "M104" and "M190" are in the body, so the other two are added with the defaults 190
        // and 41.
        QCOMPARE(commandLines(out, "M140"), QStringList{"M140 S41"});
        QVERIFY(!out.contains(QStringLiteral("260")));
    }

    // The start-up temperature commands are held both ways, token by token;
    // later ones only when above the maximum.
    void temperatureValues_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("nozzleFlag");
        QTest::addColumn<QString>("bedFlag");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // 600 lines of 10 characters put 6000 characters between the start-up commands and
        // whatever follows.
        const QString late = QStringLiteral("G1 X1 Y1\r\n").repeated(600);
        QTest::newRow("limits inclusive") << "" << "M104 S240\r\nM190 S90\r\n" << "" << ""
                                          << QStringList{"M104 S240", "M190 S90"} << QStringList{};
        QTest::newRow("one above") << "" << "M104 S241\r\n" << "MAX" << "" << QStringList{"M104 S240"}
                                   << QStringList{"M104 S241"};
        // The tool word between command and value has to be passed over and kept.
        QTest::newRow("tool word") << "" << "M104 T1 S260\r\n" << "MAX" << "" << QStringList{"M104 T1 S240"}
                                   << QStringList{"M104 T1 S260"};
        // "M104 S200" is listed as absent because reading just three digits would take 2000 for an
        // allowed 200.
        QTest::newRow("four digits") << "" << "M104 S2000\r\nM109 S2000\r\n" << "MAX" << ""
                                     << QStringList{"M104 S240", "M109 S240"}
                                     << QStringList{"M104 S2000", "M109 S2000", "M104 S200"};
        QTest::newRow("two digits raised") << "" << "M104 S50\r\n" << "MIN" << "" << QStringList{"M104 S170"}
                                           << QStringList{"M104 S50"};
        // The late 300 is lowered to 240, but zeros mean heater off and are left alone.
        QTest::newRow("late and heater off")
            << "" << "M104 S200\r\n" + late + "M104 S300\r\nM104 S0\r\nM140 S0\r\n" << "MAX" << ""
            << QStringList{"M104 S200", "M104 S240", "M104 S0", "M140 S0"} << QStringList{"M104 S300"};
        // 150 is below the minimum of 170, which would be raised at start-up; this late it stays
        // and raises no notice.
        QTest::newRow("late cooler kept") << "" << "M104 S200\r\n" + late + "M104 S150\r\nM104 T1 S2\r\n" << ""
                                          << "" << QStringList{"M104 S200", "M104 S150", "M104 T1 S2"}
                                          << QStringList{"M104 S170"};
        // 20 is a prefix of 200. Replacing the text "M104 S20" everywhere would turn the second
        // line into "M104 S1700".
        QTest::newRow("no prefix rewrite") << "" << "M104 S20\r\nM104 S200\r\n" << "MIN" << ""
                                           << QStringList{"M104 S170", "M104 S200"} << QStringList{"M104 S20"};
        QTest::newRow("bed one digit") << "" << "M104 S200\r\nM190 S5\r\n" << "" << "MIN"
                                       << QStringList{"M104 S200", "M190 S41"} << QStringList{"M190 S5"};
        // This model's bed maximum is 80, so 95 becomes 80 and not the general 90.
        QTest::newRow("bed above") << "ts1JPXA000" << "M104 S200\r\nM140 S95\r\n" << "" << "MAX"
                                   << QStringList{"M104 S200", "M140 S80"} << QStringList{"M140 S95"};
        // 100 would be too hot under the general limits, but for this model the bed value is
        // neither reported nor changed.
        QTest::newRow("no heated bed") << "ts1JP0A000" << "M104 S200\r\nM190 S100\r\n" << "" << ""
                                       << QStringList{"M104 S200", "M190 S100"} << QStringList{};
        // Commands inside comments don't count, whether the comment fills the line or follows a
        // move.
        QTest::newRow("comments ignored") << "" << "M104 S200\r\n;M104 S999\r\nG1 X1 ; M104 S999\r\n" << ""
                                          << "" << QStringList{"M104 S200", ";M104 S999", "G1 X1 ; M104 S999"}
                                          << QStringList{};
    }
    void temperatureValues()
    {
        QFETCH(QString, model);
        QFETCH(QString, body);
        QFETCH(QString, nozzleFlag);
        QFETCH(QString, bedFlag);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        GcodeImportSettings settings = defaultSettings();
        settings.limits = lookUpTemperatureLimits(model, model);
        const GcodeImport import(curaFile(body), settings);
        QCOMPARE(import.nozzleNotice().flag, nozzleFlag);
        QCOMPARE(import.bedNotice().flag, bedFlag);
        const QStringList lines = import.output(true).split(QStringLiteral("\r\n"));
        for (const QString &line : present)
            QVERIFY2(lines.contains(line), qPrintable(line));
        for (const QString &line : absent)
            QVERIFY2(!lines.contains(line), qPrintable(line));
        // Holds for every row, however many temperature commands its body has.
        QCOMPARE(lines.count(QStringLiteral("M191")), 1);
        // After the split at CRLF, a carriage return or line feed still inside a line would mean a
        // doubled or lone line ending.
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), qPrintable(line));
    }

    void lateLineTakesTheLatestFlag()
    {
        // Both values exceed 240; the notice shows the one that comes last.
        const GcodeImport import(curaFile("M104 S250\r\nG1 X1\r\nM104 S300\r\n"), defaultSettings());
        QCOMPARE(import.nozzleNotice().value, QStringLiteral("300"));
    }

    void ownHeaderIsAdjustedInPlace()
    {
        const QString file = QStringLiteral(
            "; filename = a.gcode\r\n; machine = ts1MX0B0\r\n; print_time = 77\r\n; total_filament = 3\r\n"
            "; extruder_filament = 1\r\n; extruder = 1\r\nG1 X0\r\nM104 S200\r\n");
        const QString out = GcodeImport(file, defaultSettings()).output(false);
        // The file's own header is rewritten where it stands, and some of its lines are left
        // blank. It has no "Filament used" comment, and the total comes out empty instead of
        // keeping the 3.
        QVERIFY(out.startsWith(QStringLiteral("; filename = 1.gcode\r\n\r\n; machine = RIRADO\r\n\r\n\r\n"
                                              "; total_layers = 120\r\n\r\n; total_filament = \r\n")));
        QVERIFY(out.contains(QStringLiteral("; extruder = 1\r\n; nozzle_diameter = 0.4\r\n"
                                            "; only_retract_when_crossing_perimeters\r\nG21 ;\r\n")));
        // A second header in front would give a second "filename" line.
        QCOMPARE(out.count(QStringLiteral("; filename")), 1);
    }

    void plainFileGetsDefaultCommands()
    {
        const QString out = GcodeImport(QStringLiteral("G28\r\nG21\r\nG1 X1\r\n"), defaultSettings()).output(false);
        // With no temperature command in the file, the defaults go in before its first line and
        // "M191" after it; the file's own "G21" stays in addition to the one in the header.
        QVERIFY(out.contains(QStringLiteral("G21 ;metric values\r\nM104 S190\r\n\r\nM109 S190\r\n\r\n"
                                            "M190 S41\r\nG28\r\nM191\r\nG21\r\n")));
        // An empty file: the header, the defaults and the "M191" line alone.
        const QString empty = GcodeImport(QString(), defaultSettings()).output(false);
        QVERIFY(empty.endsWith(QStringLiteral("M190 S41\r\nM191\r\n")));
    }

    void scanWindowFollowsTheFileSize()
    {
        // 4000 characters: only the first 1000 are scanned for commands.
        QString mid = QStringLiteral("G1 X1\r\n").repeated(200) + QStringLiteral("M104 S200\r\n");
        // 200 lines of 7 characters place "M104" at position 1400, beyond the first 1000. It goes
        // unseen, so the default "M104 S190" is added.
        mid += QString(4000 - mid.size(), QLatin1Char(';'));
        QVERIFY(GcodeImport(mid, defaultSettings()).output(false).contains(QStringLiteral("M104 S190\r\n")));
        // At 6000 characters the scan reaches position 1400, finds the command and adds no
        // default.
        QString big = mid + QString(2000, QLatin1Char(';'));
        QVERIFY(!GcodeImport(big, defaultSettings()).output(false).contains(QStringLiteral("M104 S190\r\n")));
    }

    void filamentCommentIsMillimetres()
    {
        const QString out =
            GcodeImport(QStringLiteral(";Filament used: 1.23456m\r\n;Filament used: x\r\nM104 S200\r\n"),
                        defaultSettings())
                .output(false);
        // Each comment's millimetres are appended: 1234.56, then 0 for the unreadable one.
        QVERIFY(out.contains(QStringLiteral("; total_filament = 1234.560\r\n")));
    }

    void printFileIsReplacedWholeOrKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("1.gcode"));
        QVERIFY(GcodeImport::writePrintFile(path, QStringLiteral("old\r\n")));
        // Writes over the file of the line before, so the content read back shows that nothing of
        // "old" is left.
        QVERIFY(GcodeImport::writePrintFile(path, QStringLiteral("M104 S200\r\n\u00e9\u4e2d")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is written as Latin-1: U+00E9 becomes the single byte E9, while U+4E2D has no
        // such byte and turns into "?".
        QCOMPARE(file.readAll(), QByteArray("M104 S200\r\n\xe9?"));
        file.close();
        // The folder doesn't exist, so the write has to report failure.
        QVERIFY(!GcodeImport::writePrintFile(dir.filePath(QStringLiteral("missing/1.gcode")), "x"));

        QString text;
        QVERIFY(!GcodeImport::readText(dir.filePath(QStringLiteral("none.gcode")), text));
        QFile nul(dir.filePath(QStringLiteral("nul.gcode")));
        QVERIFY(nul.open(QIODevice::WriteOnly));
        // The length is given because the array would otherwise end at the zero byte: 5 + 1 + 9 +
        // 2 = 17. Reading stops at that byte, so just the first line comes back.
        nul.write(QByteArray("G28\r\n\0M104 S999\r\n", 17));
        nul.close();
        QVERIFY(GcodeImport::readText(nul.fileName(), text));
        QCOMPARE(text, QStringLiteral("G28\r\n"));
    }
};

QTEST_GUILESS_MAIN(GcodeImportTest)
#include "test_gcode_import.moc"
