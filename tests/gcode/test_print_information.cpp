// Print-file information in words: the information panels filled from
// headers the header reader read, the main window's pages and the print-job
// record filled through the toolpath preview, the ink estimate, language
// changes and the nozzle buttons. Screenshots of filled panels and pages go
// to build/screenshots.

#include "app/core/ProcessState.h"
#include "preview/gcode/GcodeHeaderReader.h"
#include "preview/gcode/GcodeLineStore.h"
#include "preview/gcode/PrintSettingRules.h"
#include "preview/PrintInformationPanels.h"
#include "preview/objectInfoPro.h"
#include "printer/PrinterInfo.h"
#include "tests/form/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

namespace {

// One G-code text for the preview, from its lines.
QList<GcodeLineStore> oneText(const QStringList &lines)
{
    // The preview takes a list of texts; here the list holds a single store, so the lines count as
    // one G-code text.
    return {GcodeLineStore::fromLines(lines)};
}

// Builds a one-printer catalogue entry. The name keeps only the first eight characters of the
// code, so "ts1SW0A000" becomes "Printer ts1SW0A0", which differs from the code itself. A test can
// thus tell a name looked up in the catalogue from the header's raw machine text.
PrinterModelRecord printer(const QString &code, bool doubleHead, bool advancedSpeeds)
{
    PrinterModelRecord record;
    record.PrinterName = QStringLiteral("Printer ") + code.left(8);
    record.File3wModelName = code;
    record.PrinterModels = code + QLatin1Char(';');
    record.IsDoubleHead = doubleHead;
    record.PrintSpeedAdvanced = advancedSpeeds;
    return record;
}

// A record as the toolpath preview's loader hands it to the panels.
PrintFileInfo headerRecord(const QStringList &lines, bool bothNozzles, bool basic)
{
    // The reader must be given its lines and run before its settings and filament ids are taken.
    // The mode flags do not come from the header: each test sets them, so the same header can be
    // shown for one nozzle or both, and as basic or pro.
    GcodeHeaderReader reader;
    reader.setLines(lines);
    reader.readGcodeHeader();
    PrintFileInfo info = reader.settings();
    info.filamentId1 = reader.firstFilamentId();
    info.filamentId2 = reader.secondFilamentId();
    info.modeFlags.dualNozzleMode = bothNozzles;
    info.modeFlags.basicMode = basic;
    return info;
}

// grab() paints the widget into a picture even while its window is hidden, so pages can be saved
// without showing the window. The folder is made first, because save() does not create missing
// folders.
void saveShot(QWidget *widget, const QString &name)
{
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    widget->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}

// The machine for rows that depend on neither a second nozzle nor the advanced speeds: each use
// here passes false for both to printer().
const char *const kCode = "ts1SW0A000";

// Another language for the panel: two of its texts in German words.
class GermanPanelTexts : public QTranslator
{
public:
    // A translator that has loaded no file counts as empty, and Qt sends no language change when
    // an empty one is installed. Without this override the panel would keep its old words.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string sends Qt on to the translator installed before this one. Texts of other
        // contexts, and panel texts not listed below, therefore keep coming from the English
        // translation.
        if (qstrcmp(context, "objectInfoPro") != 0)
            return QString();
        if (qstrcmp(source, "File Name") == 0)
            return QStringLiteral("Dateiname");
        // The form's own word for the nozzle type. It lets a test see that a language change
        // writes the form's default over a value filled from a file.
        if (qstrcmp(source, "Copper") == 0)
            return QStringLiteral("Kupfer");
        return QString();
    }
};

} // namespace

// Some tests fill a panel of their own, others drive the shared main window and the globals it
// uses, such as printFileModelCode, isSyncPrinting and printJobParameters. Qt Test runs the slots
// in the order they are declared, so what one test leaves in the window is what the next one
// starts from. A test that changes a global or a page has to set it back or choose its own
// starting state.
class PrintInformationTest : public QObject
{
    Q_OBJECT

    QTranslator english;

    // Opens a G-code file of the machine with the header settings as the
    // user does: Import, then Open with the file chosen.
    void openPrintFile(const QString &path, const QString &machine, const QStringList &settings)
    {
        // A failed check in this helper returns from the helper only, not from the test that
        // called it. Callers therefore look at QTest::currentTestFailed() before they go on.
        RedEzuzaru &window = sharedMainWindow();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The fixed lines around the settings matter to callers: M109 S210.000 gives a first-layer
        // nozzle temperature of 210 to every file written here, and the two moves give the preview
        // something to draw.
        const QStringList lines = QStringList{QStringLiteral("; machine = ") + machine,
                                              QStringLiteral("; layer_height = 0.2")}
                                  + settings
                                  + QStringList{QStringLiteral("M109 S210.000"), QStringLiteral("G1 X10 Y10 E1"),
                                                QStringLiteral("G1 X20 Y10 Z0.2 E2")};
        file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        // Closed before the window opens it, so that the whole text is on disk and not still in
        // the write buffer.
        file.close();
        // Gives the path in place of the file dialog. The lambda holds its own copy of it, and the
        // hook is cleared again after the click, so that a later opening cannot pick up this file
        // by mistake.
        window.addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        window.btn_ImportFile->click();
        QTest::mouseClick(window.btn_OpenRecently, Qt::LeftButton);
        window.addFileDialogAnswer = nullptr;
        // Checked with no wait in between: the file must be open when the click returns. A file
        // this short is parsed on the window's thread. The label shows the name without its
        // folder, hence fileName().
        QCOMPARE(window.lbl_FileNameValue->text(), QFileInfo(path).fileName());
    }

private slots:
    void initTestCase()
    {
        // The panels are made on first use; the tests below use them directly.
        voz::ensurePrintInformationPanels(sharedMainWindow());
        // The texts in the code are partly keys, such as SPEED_FAST, and partly words that the
        // English translation changes: "File Name" is shown as "Filename". The expected English
        // texts below hold only with this translator installed.
        QVERIFY(english.load(QStringLiteral(":/lang/translation/English.qm")));
        QCoreApplication::installTranslator(&english);
    }

    // Each row gives header lines, one printer and the two mode flags, and names the one label to
    // look at with the text it must hold. Names ending in _Pro belong to the pro page, the others
    // to the basic page.
    void panelTexts_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("doubleHead");
        QTest::addColumn<bool>("advancedSpeeds");
        QTest::addColumn<bool>("bothNozzles");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        const QString one = QString::fromLatin1(kCode);
        // The values are streamed in the order the columns were added above, and with the same
        // types; Qt Test stops on a mismatch. A new column has to be added in both places and
        // fetched in panelTexts().
        auto row = [&](const char *name, const QStringList &header, const QString &code, bool doubleHead,
                       bool advanced, bool both, bool basic, const char *label, const QString &expected) {
            QTest::newRow(name) << header << code << doubleHead << advanced << both << basic
                                << QString::fromLatin1(label) << expected;
        };
        // Density words follow the exact percentage, the number is rounded.
        row("density word", {"; fill_density = 0.196"}, one, false, false, false, false, "lbl_InfillDensityValue_Pro",
            "Low (20%)");
        // A density below zero is not turned into a percentage or a word; the label reads N/A.
        row("negative density", {"; fill_density = -0.1"}, one, false, false, false, false, "lbl_InfillDensityValue",
            "N/A");
        // The material ids choose the values: for "1,0" the value at index 1 (0.1) comes first and
        // the one at index 0 (0.2) second, so the text is in the opposite order to the header.
        row("density per nozzle", {"; materialid = 1,0", "; fill_density = 0.2,0.1"}, "zu1DA3V000", true, false, true,
            false, "lbl_InfillDensityValue", "Low (10%),Medium (20%)");
        // The same header and printer without the both-nozzles flag: one value is shown, the first
        // of the pair, and the ids do not turn the order round.
        row("density of one nozzle", {"; materialid = 1,0", "; fill_density = 0.2,0.1"}, "zu1DA3V000", true, false,
            false, false, "lbl_InfillDensityValue", "Medium (20%)");
        // Speed words per model, material and nozzle.
        row("two-nozzle speed words",
            {"; filamentid = 50,46", "; materialid = 0,1", "; speed = 60,40"}, "zu1DA3V000", true, false, true, true,
            "lbl_SpeedValue", "Standard,Fast");
        // On this model the speed is halved and the fraction dropped: 45 / 2 = 22.5 is shown as
        // 22. It stands as a bare number because no word belongs to it.
        row("halved speed named", {"; filamentid = 47", "; nozzle_diameter = 0.4", "; speed = 45"}, "ts1MX0B000", false,
            true, false, false, "lbl_SpeedValue", "22");
        // Where the model has speed words but none for this nozzle diameter and speed, the label
        // reads N/A and not the number.
        row("speed without word for the nozzle", {"; nozzle_diameter = 0.6", "; speed = 30"}, "ts1MW0A000", false, true,
            false, false, "lbl_SpeedValue", "N/A");
        // For this model the word is a level, here found with a layer height of 0.2; the decimals
        // of "30.000" must not hinder the match.
        row("speed level low", {"; layer_height = 0.2", "; speed = 30.000"}, "ro1RE0R000", false, true, false, false,
            "lbl_SpeedValue", "Low");
        // A printer without advanced speeds: 45 is taken as it stands, not halved, and gets a
        // plain word.
        row("plain speed word", {"; speed = 45"}, one, false, false, false, false, "lbl_SpeedValue", "Standard");
        // Heated bed.
        row("first-layer bed at 40", {"M190 S40"}, one, false, false, false, false,
            "lbl_Heated_Bed_Temperature_FirstLayerValue", "N/A");
        // Together with the row before, this pins the limit: a bed at 40 counts as not heated and
        // reads N/A, and 41 is the first whole degree shown.
        row("first-layer bed at 41", {"M190 S41"}, one, false, false, false, false,
            "lbl_Heated_Bed_Temperature_FirstLayerValue", "41 °C");
        // Raft, brim, supports.
        row("raft gap", {"; raft_layers = 2", "; raft_pattern = rectilinear", "; raft_gap = 0.150"}, one, false, false,
            false, false, "lbl_RaftGapValue_Pro", "0.15 mm");
        row("raft type", {"; raft_layers = 2", "; raft_pattern = rectilinear", "; raft_gap = 0.150"}, one, false, false,
            false, false, "lbl_RaftTypeValue", "Rectilinear");
        // The raft has words of its own for the patterns: honeycomb is called Grid here, while the
        // infill row further down calls a pattern Honey Comb.
        row("raft grid", {"; raft_layers = 2", "; raft_pattern = honeycomb"}, one, false, false, false, false,
            "lbl_RaftTypeValue_Pro", "Grid");
        row("brim width", {"; brim_width = 5"}, one, false, false, false, false, "lbl_BrimWidthValue", "5 mm");
        // With supports off their density reads "--", which sets it apart from the N/A of a value
        // that cannot be named.
        row("no supports", {"; support_material = 0"}, one, false, false, false, false, "lbl_DensityOfSupportsValue_Pro",
            "--");
        // Temperatures and speeds.
        row("nozzle temperature of nozzle 2", {"; materialid = 1", "; temperature = 210,215"}, "zu1DA3V000", true,
            false, true, false, "lbl_NozzleTempValue", "215 °C");
        // The only temperature command is for T1, while the printer has one nozzle and the flag
        // for both is off. The value must still reach the label.
        row("first-layer nozzle 2 only", {"M109 S205 T1"}, one, false, false, false, false, "lbl_NozzleFirstLayerTemp",
            "205 °C");
        // For this model the header's speed is half of what is shown: 30 becomes 60. The next two
        // rows test the same doubling on the retract speed, for this model and another.
        row("doubled bridge speed", {"; bridge_speed = 30.000"}, "ts1MW0A000", false, false, false, false,
            "lbl_bridge_speedValue", "60 mm/s");
        // Doubled before it is made into text: 4.5 gives 9, with no ".0" left behind. Dropping the
        // fraction first would give 8.
        row("doubled retract speed with fraction", {"; retract_speed = 4.5"}, "ts1MW0A000", false, false, false, false,
            "lbl_RetractSpeedValue", "9 mm/s");
        row("doubled retract speed", {"; retract_speed = 40"}, "VorevozJR10", false, false, false, false,
            "lbl_RetractSpeedValue_Pro", "80 mm/s");
        // One nozzle with material id 0 takes the first of the two lengths, and the closing zeros
        // of "0.800" are cut.
        row("retract length of nozzle 1", {"; materialid = 0", "; retract_length = 0.800,1.200"}, "zu1DA3V000", true,
            false, false, false, "lbl_RetractLengthValue_Pro", "0.8 mm");
        row("lift", {"; retract_lift = 0.500"}, one, false, false, false, false, "lbl_ExtruderLIftingValue", "0.5 mm");
        // Patterns, ratios, machine rows.
        row("pattern per nozzle", {"; materialid = 0,1", "; fill_pattern = 2,1"}, "zu1DA3V000", true, false, true,
            false, "lbl_fill_patternValue", "Gyroid,Honey Comb");
        // A pattern number without a name falls back to Rectilinear, not to N/A or an empty label.
        row("unknown pattern", {"; fill_pattern = 7"}, one, false, false, false, false, "lbl_InfillPatternValue",
            "Rectilinear");
        // Both ratios are shown although the row asks for one nozzle, as percentages with a single
        // sign at the end: 0.9 and 1.1 give "90,110 %".
        row("gap fill ratio", {"; extrusion_multiplier_gapfill = 0.9,1.1"}, one, false, false, false, false,
            "lbl_GapFillExtrusionRatioValue_Pro", "90,110 %");
        // The basic page names the thickness in words, 2 as Normal and 3 as Thick; the pro page,
        // in the next row, gives the count of layers.
        row("shell words", {"; materialid = 0,1", "; shells = 2,3"}, "zu1DA3V000", true, false, true, false,
            "lbl_ShellsValue", "Normal,Thick");
        row("shell layers", {"; shells = 5"}, one, false, false, false, false, "lbl_ShellsValue_Pro", "5 layers");
        // A header without any filament still names a material: the label falls back to ABS.
        row("empty material", {}, one, false, false, false, false, "lbl_MaterialValue_Pro", "ABS");
        // Without a dimension the dashes stand directly before the unit, while a stated size has a
        // space there, as in "X 20.5 mm".
        row("empty dimension", {}, one, false, false, false, false, "lbl_DimensionValueX", "X --mm");
        row("nozzle type", {"; nozzle_type = 155"}, one, false, false, false, false, "lbl_NozzleTypeValue",
            "Hardened Steel");
        // The name comes from the catalogue entry whose code matches the header's machine;
        // printer() cuts it to eight characters of the code.
        row("printer name", {"; machine = ts1SW0A000"}, one, false, false, false, false, "lbl_PrinterTypeValue_Pro",
            "Printer ts1SW0A0");
        // The header names a machine that is not in the catalogue, so the text of the file itself
        // is shown.
        row("unknown printer", {"; machine = RIRADO"}, one, false, false, false, false, "lbl_PrinterTypeValue",
            "RIRADO");
    }

    void panelTexts()
    {
        QFETCH(QStringList, header);
        QFETCH(QString, code);
        QFETCH(bool, doubleHead);
        QFETCH(bool, advancedSpeeds);
        QFETCH(bool, bothNozzles);
        QFETCH(bool, basic);
        QFETCH(QString, label);
        QFETCH(QString, expected);

        QStringList lines = header;
        // Rows that state a machine keep it, so that the unknown-printer row is not overruled. The
        // others get the row's code in front, because the speed, temperature and name rules look
        // at the model.
        if (!header.join(QLatin1Char('\n')).contains(QLatin1String("machine")))
            lines.prepend(QStringLiteral("; machine = ") + code);
        objectInfoPro panel;
        // The last argument chooses the page in front, 1 for pro. Labels of both pages are filled
        // by the one call, which is why rows can ask for basic labels here as well.
        panel.setPrintFileInfo(headerRecord(lines, bothNozzles, basic), {printer(code, doubleHead, advancedSpeeds)}, 1);
        QLabel *target = panel.label(label.toLatin1().constData());
        // A label name missing from the form ends the row here with that name, instead of using a
        // null pointer in the next line.
        QVERIFY2(target, qPrintable(label));
        QCOMPARE(target->text(), expected);
    }

    // A QLabel left at its default format would take "<b>Slicer</b>" for markup and show a bold
    // word without the tags. Text from a file has to appear exactly as it was written.
    void valuesArePlainText()
    {
        objectInfoPro panel;
        PrintFileInfo info;
        info.callFromApp = QStringLiteral("<b>Slicer</b>");
        panel.setPrintFileInfo(info, {}, 3);
        QLabel *version = panel.label("lbl_FileVersionValue_Pro");
        QCOMPARE(version->textFormat(), Qt::PlainText);
        QCOMPARE(version->text(), QStringLiteral("<b>Slicer</b>"));
        // Mode 3 brings the basic page, index 1, to the front. That also makes the next call
        // telling: mode 5 must leave this index alone and not fall back to page 0.
        QCOMPARE(panel.form()->stackedWidget->currentIndex(), 1);
        panel.setPrintFileInfo(info, {}, 5);  // no page for other modes
        QCOMPARE(panel.form()->stackedWidget->currentIndex(), 1);
    }

    // Fills one panel twice, first with everything switched off and then with the settings on. The
    // second fill shows that rows hidden by one file come back for the next. isHidden() asks for
    // the row's own flag, so it also works for a page of the stack that is not in front.
    void rowsFollowTheSettings()
    {
        objectInfoPro panel;
        panel.show();
        const PrinterModelList catalogue{printer(QString::fromLatin1(kCode), false, false)};
        PrintFileInfo info = headerRecord({"; machine = ts1SW0A000", "; brim_width = 0", "; support_material = 0",
                                           "; raft_layers = 0", "; ironing = 00"},
                                          false, false);
        panel.setPrintFileInfo(info, catalogue, 1);
        for (const char *hidden : {"lbl_BrimWidthValue_Pro", "lbl_SupportsTypeValue_Pro", "lbl_RaftGapValue_Pro",
                                   "lbl_IroningSpeedValue_Pro", "lbl_SupportsExtruderValue_Pro"})
            QVERIFY2(panel.widget(hidden)->isHidden(), hidden);
        // The ironing row itself stays and says No, also for "00"; only the rows that depend on
        // ironing go away.
        QCOMPARE(panel.label("lbl_IroningValue_Pro")->text(), QStringLiteral("No"));

        info = headerRecord({"; machine = ts1SW0A000", "; brim_width = 5", "; support_material = 1",
                             "; support_material_pattern = concentric", "; ironing = 1", "; ironing_speed = 20.000"},
                            false, false);
        panel.setPrintFileInfo(info, catalogue, 1);
        for (const char *shown : {"lbl_BrimWidthValue_Pro", "lbl_SupportsTypeValue_Pro", "lbl_IroningSpeedValue_Pro"})
            QVERIFY2(!panel.widget(shown)->isHidden(), shown);
        // The basic page must agree with the pro page although the pro page is in front. The
        // pattern name "concentric" is shown in the words used for supports.
        QCOMPARE(panel.label("lbl_SupportsTypeValue")->text(), QStringLiteral("Follow Contour"));
        QCOMPARE(panel.label("lbl_IroningSpeedValue")->text(), QStringLiteral("20 mm/s"));
        QCOMPARE(panel.label("lbl_BrimValue")->text(), QStringLiteral("Yes"));
    }

    // A cut takes closing zeros off a decimal text and must not change its value: "1.000" gives
    // "1.00" and "1.0". "0.125" has no zero to lose and stays whole, and "10.500" keeps five or
    // four characters, so that the extra digit before the point is not paid for with a decimal.
    void cutsKeepTheValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("four");
        QTest::addColumn<QString>("three");
        QTest::newRow("1.000") << "1.000" << "1.00" << "1.0";
        QTest::newRow("0.150") << "0.150" << "0.15" << "0.1";
        QTest::newRow("10.500") << "10.500" << "10.50" << "10.5";
        QTest::newRow("0.125") << "0.125" << "0.125" << "0.125";
        QTest::newRow("10.000") << "10.000" << "10.00" << "10.0";
        QTest::newRow("short") << "0.5" << "0.5" << "0.5";
    }

    void cutsKeepTheValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, four);
        QFETCH(QString, three);
        QCOMPARE(PrintSettingRules::cutFour(text), four);
        // The row "0.150" is left out of this comparison: its column holds "0.1", which is another
        // value, so no text is demanded of the shorter cut for it.
        if (text != QLatin1String("0.150"))
            QCOMPARE(PrintSettingRules::cutThree(text), three);
    }

    // A language change makes the form write its own texts again, also into labels that hold
    // values of a file. The titles are right at once in the new language; the values are right
    // again only after the next setPrintFileInfo().
    void languageChangeAndBack()
    {
        objectInfoPro panel;
        const PrinterModelList catalogue{printer(QString::fromLatin1(kCode), false, false)};
        const PrintFileInfo info = headerRecord({"; machine = ts1SW0A000", "; nozzle_type = 155"}, false, false);
        panel.setPrintFileInfo(info, catalogue, 1);
        QCOMPARE(panel.label("lbl_FileNameTitle")->text(), QStringLiteral("Filename"));

        // Installed last, so Qt asks it first. It must stay alive while installed; should a check
        // fail and leave the function early, its destructor takes it out of the application.
        GermanPanelTexts german;
        QCoreApplication::installTranslator(&german);
        // Installing a translator only posts the language change to the top-level widgets. Without
        // this call the panel would still show the old texts in the comparisons below.
        QCoreApplication::processEvents();
        QCOMPARE(panel.label("lbl_FileNameTitle")->text(), QStringLiteral("Dateiname"));
        QCOMPARE(panel.label("lbl_NozzleTypeValue_Pro")->text(), QStringLiteral("Kupfer")); // the form's word again
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::processEvents();
        QCOMPARE(panel.label("lbl_FileNameTitle")->text(), QStringLiteral("Filename"));
        // Puts back the value that the language change wrote over with the form's default word.
        panel.setPrintFileInfo(info, catalogue, 1);
        QCOMPARE(panel.label("lbl_NozzleTypeValue_Pro")->text(), QStringLiteral("Hardened Steel"));
    }

    // The four panels are pro for nozzles 1 and 2 at indices 0 and 1, and basic for nozzles 1 and
    // 2 at 2 and 3. Each basic panel has its own pair of nozzle buttons, so a switch must update
    // both panels, or the page that comes to the front would offer the wrong button.
    void basicNozzleTwoButtonShowsItsPage()
    {
        RedEzuzaru &window = sharedMainWindow();
        objectInfoPro *basic1 = window.printInfoPanels[2];
        objectInfoPro *basic2 = window.printInfoPanels[3];
        QVERIFY(basic1 && basic2);
        // Starts from nozzle 1 on all panels. The button of the chosen nozzle is disabled, and
        // click() does nothing on a disabled button, so a leftover nozzle 2 would make the click
        // below fail to act.
        for (objectInfoPro *panel : window.printInfoPanels)
            panel->switchNozzleInfo(1);
        basic1->form()->btn_objectInfo_sync2_basic->click();
        QCOMPARE(window.stackedWidget_objectInfoPro->currentIndex(), 3);
        for (objectInfoPro *panel : {basic1, basic2}) {
            QVERIFY(!panel->form()->btn_objectInfo_sync2_basic->isEnabled());
            QVERIFY(panel->form()->btn_objectInfo_sync1_basic->isEnabled());
        }
        QVERIFY(!window.printInfoPanels[0]->form()->btn_objectInfo_sync1->isEnabled()); // pro panels untouched
    }

    // Which page the information button opens depends on the model in the file, on synchronous
    // printing and on the basic mode. Only the two-nozzle models printing synchronously get page 6
    // with its stack of panels; the rest get page 2 (basic) or 3 (pro). The sizing follows the
    // model alone: those two models have their panels sized even when one nozzle prints.
    void informationButtonChoosesThePage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("synchronous");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<int>("panelPage");
        QTest::addColumn<int>("stackPage"); // -1: the stack keeps its page
        QTest::addColumn<bool>("panelsSized");
        QTest::newRow("two-nozzle basic, synchronous") << "vo1VE7D000" << true << true << 6 << 2 << true;
        QTest::newRow("two-nozzle pro, synchronous") << "de1ZE1Z000" << true << false << 6 << 0 << true;
        QTest::newRow("two-nozzle basic, one nozzle") << "vo1VE7D000" << false << true << 2 << -1 << true;
        QTest::newRow("two-nozzle pro, one nozzle") << "de1ZE1Z000" << false << false << 3 << -1 << true;
        QTest::newRow("other model basic, synchronous") << "ts1SW0A000" << true << true << 2 << -1 << false;
        QTest::newRow("other model pro, synchronous") << "zu1DA3V000" << true << false << 3 << -1 << false;
        // An empty model code is treated like any other model that is not one of the two: the pro
        // page opens and no panel is sized.
        QTest::newRow("no file") << "" << true << false << 3 << -1 << false;
    }

    void informationButtonChoosesThePage()
    {
        QFETCH(QString, code);
        QFETCH(bool, synchronous);
        QFETCH(bool, basic);
        QFETCH(int, panelPage);
        QFETCH(int, stackPage);
        QFETCH(bool, panelsSized);

        RedEzuzaru &window = sharedMainWindow();
        // Kept and put back before the first comparison below: a failed QCOMPARE leaves the
        // function at once, and the changed globals would then reach the tests after it.
        const QString savedCode = printFileModelCode;
        const bool savedSync = isSyncPrinting;
        const bool savedBasic = window.basicMode;
        printFileModelCode = code;
        isSyncPrinting = synchronous;
        window.basicMode = basic;
        // Starting pages that no row expects as a result of a change: page 1 is never the
        // information page, and stack page 3 can remain only if the click left the stack alone.
        window.panel->setCurrentIndex(1);
        window.stackedWidget_objectInfoPro->setCurrentIndex(3);
        // A size no filled panel would have, used as a mark: a panel still at 10 by 10 afterwards
        // was not sized by the click.
        for (objectInfoPro *panel : window.printInfoPanels)
            panel->resize(10, 10);

        window.btn_ObjectInformation->click();
        const int panelAfter = window.panel->currentIndex();
        const int stackAfter = window.stackedWidget_objectInfoPro->currentIndex();
        printFileModelCode = savedCode;
        isSyncPrinting = savedSync;
        window.basicMode = savedBasic;

        QCOMPARE(panelAfter, panelPage);
        QCOMPARE(stackAfter, stackPage < 0 ? 3 : stackPage);
        // The window is not shown here, so the page is not laid out yet: the
        // panels take the size the page gets when its stack shows it, as far
        // as their size limits allow.
        const QSize filled = window.informationPageSize() - QSize(0, 62);
        // The first panel of the pair in use: 2 and 3 are basic, 0 and 1 pro. Both of the pair are
        // sized, so that the nozzle buttons can change between them; the other pair must keep its
        // mark.
        const int shown = basic ? 2 : 0;
        for (int i = 0; i < 4; ++i) {
            const bool sized = panelsSized && (i == shown || i == shown + 1);
            objectInfoPro *panel = window.printInfoPanels[i];
            // The wanted size is first raised to the panel's minimum and then held to its maximum,
            // since Qt does not let a widget take a size outside its limits.
            const QSize limited = filled.expandedTo(panel->minimumSize()).boundedTo(panel->maximumSize());
            QCOMPARE(panel->size(), sized ? limited : QSize(10, 10));
        }
    }

    // Each button is tried from the page it belongs to, the same pages 2, 3 and 6 that the
    // information button opens. The dashboard stack is set to 0 first, so that finding it at 1 is
    // the work of the click.
    void backButtonsReturnToThePrintPage()
    {
        RedEzuzaru &window = sharedMainWindow();
        const std::pair<QPushButton *, int> buttons[] = {
            {window.btn_ObjectInfoBack, 2}, {window.btn_ObjectInfoProBack, 3}, {window.btn_ObjectInfoProBack_2, 6}};
        for (const auto &[button, page] : buttons) {
            window.panel->setCurrentIndex(page);
            window.stackedWidget_print_dashboard->setCurrentIndex(0);
            button->click();
            // Tested with a message and not by QCOMPARE, so that a failure tells which of the
            // buttons did not lead back.
            QVERIFY2(window.panel->currentIndex() == 1, qPrintable(button->objectName()));
            QVERIFY2(window.stackedWidget_print_dashboard->currentIndex() == 1, qPrintable(button->objectName()));
        }
    }

    // The synchronous print of a two-nozzle model as the user opens its
    // information: the basic panel of nozzle 1, then nozzle 2 by its button.
    void twoNozzleInformationOnScreen()
    {
        RedEzuzaru &window = sharedMainWindow();
        const QString code = QStringLiteral("vo1VE7D000");
        const PrinterModelList catalogue{printer(code, true, true)};
        const QStringList common{QStringLiteral("; machine = ") + code, QStringLiteral("; layer_height = 0.2"),
                                 QStringLiteral("; nozzle_diameter = 0.4"), QStringLiteral("; dimension = 40:30:12"),
                                 QStringLiteral("; support_material = 1"), QStringLiteral("; brim_width = 5")};
        // The two nozzles get different filaments, 50 shown as PLA and 47 as PETG, so that the
        // material label tells whose panel is on the screen.
        const PrintFileInfo first = headerRecord(common + QStringList{"; filamentid = 50", "; fill_density = 0.2"},
                                                 false, true);
        const PrintFileInfo second = headerRecord(common + QStringList{"; filamentid = 47", "; fill_density = 0.5"},
                                                  false, true);
        // The mode follows the panel: 1 and 2 are the pro pages of nozzles 1 and 2, 3 and 4 the
        // basic ones. Each nozzle's record goes to its pro and its basic panel, as either may be
        // opened.
        window.printInfoPanels[0]->setPrintFileInfo(first, catalogue, 1);
        window.printInfoPanels[2]->setPrintFileInfo(first, catalogue, 3);
        window.printInfoPanels[1]->setPrintFileInfo(second, catalogue, 2);
        window.printInfoPanels[3]->setPrintFileInfo(second, catalogue, 4);
        for (objectInfoPro *panel : window.printInfoPanels)
            panel->switchNozzleInfo(1);

        const QString savedCode = printFileModelCode;
        const bool savedSync = isSyncPrinting;
        const bool savedBasic = window.basicMode;
        printFileModelCode = code;
        isSyncPrinting = true;
        window.basicMode = true;
        window.resize(1600, 900);
        window.show();
        // Unlike the tests before, this one needs the window on the screen: isVisible() is true
        // only if the panel and all its parents are shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With a two-nozzle model, synchronous printing and the basic mode set above, this leads
        // to page 6 with panel 2 in front.
        window.btn_ObjectInformation->click();
        QCoreApplication::processEvents();
        QVERIFY(window.printInfoPanels[2]->isVisible());
        QCOMPARE(window.printInfoPanels[2]->label("lbl_MaterialValue")->text(), QStringLiteral("PLA"));
        saveShot(window.panel, QStringLiteral("print_information_two_nozzles_1"));

        window.printInfoPanels[2]->form()->btn_objectInfo_sync2_basic->click();
        QCoreApplication::processEvents();
        QVERIFY(window.printInfoPanels[3]->isVisible());
        QCOMPARE(window.printInfoPanels[3]->label("lbl_MaterialValue")->text(), QStringLiteral("PETG"));
        saveShot(window.panel, QStringLiteral("print_information_two_nozzles_2"));

        window.btn_ObjectInfoProBack_2->click();
        QCOMPARE(window.panel->currentIndex(), 1);
        // Hidden again, so that the tests that follow find the shared window as it was before.
        window.hide();
        printFileModelCode = savedCode;
        isSyncPrinting = savedSync;
        window.basicMode = savedBasic;
    }

    // Fills the window's own two pages, the print-job record and the panels of nozzle 1 from one
    // text given straight to the preview, with no file or dialog. The file names the window's
    // current model, so that it fits the chosen printer.
    void windowPagesThroughThePreview()
    {
        RedEzuzaru &window = sharedMainWindow();
        const QString code = currentModelCode();
        const QStringList gcode{QStringLiteral("; machine = ") + code,
                                QStringLiteral("; retract_length = 1.000"),
                                QStringLiteral("; brim_width = 0"),
                                QStringLiteral("; fill_density = 0.20"),
                                QStringLiteral("; shells = 2"),
                                QStringLiteral("; filamentid = 50"),
                                QStringLiteral("; layer_height = 0.2"),
                                QStringLiteral("; support_material = 1"),
                                QStringLiteral("; support_material_pattern = rectilinear"),
                                QStringLiteral("; raft_layers = 2"),
                                QStringLiteral("; raft_gap = 0.150"),
                                QStringLiteral("; nozzle_type = 155"),
                                QStringLiteral("; speed = 45.000"),
                                QStringLiteral("; Call_From_APP = VOZazaro V2.1.2"),
                                QStringLiteral("; dimension = 20.50:30.00:10.00"),
                                QStringLiteral("; pixels_C = 1000000000"),
                                QStringLiteral("G1 X10 Y10 E1"),
                                QStringLiteral("G1 X20 Y10 Z0.2 E2")};
        window.printerInfo->isConnected = false;
        window.showGcodeInPreview(oneText(gcode), false);

        // Run after each of two fills. A failing comparison ends only this lambda, but Qt Test
        // still marks the test as failed.
        auto check = [&window] {
            // One header value in two lengths: "1.000" is "1.00" on the basic page and "1.0" on
            // the pro page, the same results as the two cuts tested above.
            QCOMPARE(window.lbl_RetractLengthValue->text(), QStringLiteral("1.00 mm"));
            QCOMPARE(window.lbl_RetractLengthValue_Pro->text(), QStringLiteral("1.0 mm"));
            QCOMPARE(window.lbl_InfillDensityValue->text(), QStringLiteral("Medium (20%)"));
            QCOMPARE(window.lbl_ShellsValue->text(), QStringLiteral("Normal"));
            QCOMPARE(window.lbl_MaterialValue->text(), QStringLiteral("PLA"));
            QCOMPARE(window.lbl_BrimValue->text(), QStringLiteral("No"));
            QCOMPARE(window.lbl_RaftGapValue->text(), QStringLiteral("0.15 mm"));
            QCOMPARE(window.lbl_NozzleTypeValue_Pro->text(), QStringLiteral("Hardened Steel"));
            QCOMPARE(window.lbl_FileVersionValue->text(), QStringLiteral("VOZazaro V2.1.2"));
            QCOMPARE(window.lbl_UseColorInkValue_C->text(), QStringLiteral("83.87%"));
            QCOMPARE(window.lbl_DimensionValueX_Pro->text(), QStringLiteral("X 20.5 mm"));
            QCOMPARE(printJobParameters.dimensionX, QStringLiteral("X 20.5 mm"));
            // The record keeps 999 where there is nothing to report, here for a brim width of 0;
            // the page says No for the same setting.
            QCOMPARE(printJobParameters.brimWidth, 999.0);
            // The text has no unretract speed. This field marks that with -999, not with the 999
            // of the others.
            QCOMPARE(printJobParameters.unretractSpeedFirst, -999);
            QCOMPARE(printJobParameters.retractLengthFirst, 1.0);
            QCOMPARE(printJobParameters.fillDensityFirst, 0.2);
            QCOMPARE(printJobParameters.raft, QStringLiteral("Y"));
            QCOMPARE(printJobParameters.raftGap, 0.15);
            QCOMPARE(printJobParameters.support, QStringLiteral("Y"));
            // The record holds whole speeds, so "45.000" must be read as a decimal and become 45,
            // not fail as a whole number.
            QCOMPARE(printJobParameters.printSpeedFirst, 45);
            // With no model chosen the machine line is empty, and the record then says "null"
            // instead of holding an empty text.
            QCOMPARE(printJobParameters.machine,
                     currentModelCode().isEmpty() ? QStringLiteral("null") : currentModelCode());
            // The first entry is the C ink, with the same figure as its label. The others must be
            // exactly zero, because Qt's comparison of doubles allows no tolerance around 0.0.
            QCOMPARE(window.inkEstimate[0], 83.87);
            QCOMPARE(window.inkEstimate[1] + window.inkEstimate[2] + window.inkEstimate[3], 0.0);
        };
        check();
        // The panels of nozzle 1 got the same file.
        QCOMPARE(window.printInfoPanels[0]->label("lbl_RaftGapValue_Pro")->text(), QStringLiteral("0.15 mm"));
        QVERIFY(!window.printInfoPanels[0]->form()->btn_objectInfo_sync1->isEnabled());

        // Fills the pages from the file already loaded. The result has to be the same as the first
        // time, so nothing may add up or be cut again on a second pass.
        window.updatePrintInformation(true);  // the settings button fills again
        check();

        // The window is not shown, so the pages have no size from a layout yet; a size is set by
        // hand to make the pictures readable.
        window.page_ObjectInfo->resize(370, 700);
        window.page_ObjectInfoPro->resize(370, 700);
        saveShot(window.page_ObjectInfo, QStringLiteral("print_information_basic"));
        saveShot(window.page_ObjectInfoPro, QStringLiteral("print_information_pro"));
        for (int i : {0, 2}) {
            objectInfoPro *panel = window.printInfoPanels[i];
            panel->resize(370, 900);
            saveShot(panel, i == 0 ? QStringLiteral("print_file_panel_pro") : QStringLiteral("print_file_panel_basic"));
        }
    }

    // A print file opened after another, as the user opens it (Import, then
    // Open and the file chosen): what it states fills the job record, and a
    // file with one value per setting leaves every second-nozzle field at
    // its unstated value (999, -999 for the unretract speed), never at the
    // previous file's. Temperatures written with decimals are whole degrees.
    void jobRecordTakesOnlyWhatAFileStates()
    {
        RedEzuzaru &window = sharedMainWindow();
        window.noticeAnswer = [](int, int) { return 0; };
        window.temperatureNoticeAnswer = [] { return 0; };
        QTemporaryDir folder;
        int opened = 0;
        // Each file gets its own name, print1.gcode and then print2.gcode. The check of the file
        // name in openPrintFile() would otherwise pass on the label left by the first file.
        auto open = [&](const QString &machine, const QStringList &settings) {
            openPrintFile(folder.filePath(QStringLiteral("print%1.gcode").arg(++opened)), machine, settings);
        };

        // A file with values for both nozzles.
        open(QStringLiteral("ts1MW0C000"),
             {"; shells = 2,3", "; top_solid_layers = 4,5", "; bottom_solid_layers = 4,6", "; fill_density = 0.2,0.3",
              "; fill_pattern = 1,2", "; speed = 40,45", "; external_perimeter_speed = 20,25",
              "; small_perimeter_speed = 20,26", "; top_solid_infill_speed = 30,35", "; solid_infill_speed = 30,36",
              "; perimeter_speed = 40.000,50.000", "; retract_speed = 30,31", "; retract_length = 1.5,1.6",
              "; unretract_speed = 20,21", "; retract_restart_extra = 0.1,0.2",
              "; extrusion_multiplier_perimeter = 1,1.1", "; extrusion_multiplier_infill = 1,1.2",
              "; extrusion_multiplier_gapfill = 0.9,0.8", "; temperature = 215.000,220.000"});
        if (QTest::currentTestFailed())
            return;
        // The second-nozzle values checked here show that the record really held 220 and 80 before
        // the next file is opened. Without them the 999 expected below could simply be a value
        // that was never filled.
        QCOMPARE(printJobParameters.nozzleTemperatureFirst, 215);
        // Not from the settings above: this is the M109 S210.000 that openPrintFile() writes into
        // each file.
        QCOMPARE(printJobParameters.firstLayerNozzleTemperatureFirst, 210);
        QCOMPARE(printJobParameters.nozzleTemperatureSecond, 220);
        QCOMPARE(printJobParameters.gapFillExtrusionPercentSecond, 80.0);

        // Then one with one value per setting.
        open(QStringLiteral("ts1MW0C000"),
             {"; shells = 2", "; top_solid_layers = 4", "; bottom_solid_layers = 4", "; fill_density = 0.2",
              "; fill_pattern = 1", "; speed = 40", "; external_perimeter_speed = 20", "; small_perimeter_speed = 20",
              "; top_solid_infill_speed = 30", "; solid_infill_speed = 30", "; perimeter_speed = 40.000",
              "; retract_speed = 30", "; retract_length = 1.5", "; unretract_speed = 20",
              "; retract_restart_extra = 0.1", "; extrusion_multiplier_perimeter = 1",
              "; extrusion_multiplier_infill = 1", "; extrusion_multiplier_gapfill = 0.95", "; temperature = 215.000"});
        if (QTest::currentTestFailed())
            return;
        // A reference to the global record, not a copy.
        const PrintJobParameters &job = printJobParameters;
        QCOMPARE(job.gapFillExtrusionPercentFirst, 95.0);
        QCOMPARE(job.nozzleTemperatureFirst, 215);
        // Whole and decimal fields are all turned into double, so that one loop can compare them;
        // 999 is exact in a double, so plain equality is enough. A new second-nozzle field belongs
        // in this table, with the name to be printed when it fails.
        const struct
        {
            const char *field;
            double value;
        } second[] = {
            {"nozzle temperature", double(job.nozzleTemperatureSecond)},
            {"first-layer nozzle temperature", double(job.firstLayerNozzleTemperatureSecond)},
            {"shells", double(job.shellsSecond)},
            {"top solid layers", double(job.topSolidLayersSecond)},
            {"bottom solid layers", double(job.bottomSolidLayersSecond)},
            {"fill density", job.fillDensitySecond},
            {"infill pattern", double(job.infillPatternSecond)},
            {"external perimeter speed", double(job.externalPerimeterSpeedSecond)},
            {"small perimeter speed", double(job.smallPerimeterSpeedSecond)},
            {"perimeter speed", double(job.perimeterSpeedSecond)},
            {"print speed", double(job.printSpeedSecond)},
            {"top solid infill speed", double(job.topSolidInfillSpeedSecond)},
            {"solid infill speed", double(job.solidInfillSpeedSecond)},
            {"retract speed", double(job.retractSpeedSecond)},
            {"retract length", job.retractLengthSecond},
            {"retract restart extra", job.retractRestartExtraSecond},
            {"perimeter extrusion multiplier", job.extrusionMultiplierPerimeterSecond},
            {"infill extrusion multiplier", job.extrusionMultiplierInfillSecond},
            {"gap-fill extrusion", job.gapFillExtrusionPercentSecond},
        };
        for (const auto &field : second)
            QVERIFY2(field.value == 999, qPrintable(QStringLiteral("%1: %2").arg(field.field).arg(field.value)));
        // Outside the table because its unstated value has the other sign.
        QCOMPARE(job.unretractSpeedSecond, -999);
    }

    // The bridge extrusion ratio rows of both pages go with the basic page's
    // bridge-detection row: a file of a printer whose basic page shows no
    // bridge detection shows no ratio on either page, never an "N/A" row.
    void bridgeRatioRowsFollowTheBasicBridgeRow_data()
    {
        // The second row is the telling one: the file states a ratio of 0.85, but the rows stay
        // hidden because of the printer. For the two-nozzle printer the same settings show it as
        // "85 %".
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("ratio");  // empty: both pages hide the rows
        QTest::newRow("other printer, no ratio") << "ts1MW0C000" << QStringList{"; bridge_detect = 1"} << "";
        QTest::newRow("other printer with ratio")
            << "ts1MW0C000" << QStringList{"; bridge_detect = 1", "; bridge_flow_ratio = 0.85"} << "";
        QTest::newRow("two-nozzle printer") << "zu1DA3V000"
                                            << QStringList{"; bridge_detect = 1", "; bridge_flow_ratio = 0.85"}
                                            << "85 %";
    }

    void bridgeRatioRowsFollowTheBasicBridgeRow()
    {
        QFETCH(QString, machine);
        QFETCH(QStringList, settings);
        QFETCH(QString, ratio);
        RedEzuzaru &window = sharedMainWindow();
        window.noticeAnswer = [](int, int) { return 0; };
        window.temperatureNoticeAnswer = [] { return 0; };
        QTemporaryDir folder;
        openPrintFile(folder.filePath(QStringLiteral("bridge.gcode")), machine, settings);
        if (QTest::currentTestFailed())
            return;
        // The pro page's own bridge-detection row is shown for both printers, so the ratio rows
        // cannot simply follow that one. isVisibleTo() tells whether a widget would show if its
        // page did, which works while the window is hidden.
        QVERIFY(window.lbl_BridgeDetectTitle_Pro->isVisibleTo(window.page_ObjectInfoPro));
        QCOMPARE(window.lbl_BridgeDetectValue_Pro->text(), QStringLiteral("Yes"));
        const bool shown = !ratio.isEmpty();
        QCOMPARE(window.lbl_BridgeExtrusionRatioTitle->isVisibleTo(window.page_ObjectInfo), shown);
        QCOMPARE(window.lbl_BridgeExtrusionRatioValue->isVisibleTo(window.page_ObjectInfo), shown);
        QCOMPARE(window.lbl_BridgeExtrusionRatioTitle_Pro->isVisibleTo(window.page_ObjectInfoPro), shown);
        QCOMPARE(window.lbl_BridgeExtrusionRatioValue_Pro->isVisibleTo(window.page_ObjectInfoPro), shown);
        // The texts of hidden rows are not looked at; a stale ratio may remain in them unseen.
        if (shown) {
            QCOMPARE(window.lbl_BridgeExtrusionRatioValue->text(), ratio);
            QCOMPARE(window.lbl_BridgeExtrusionRatioValue_Pro->text(), ratio);
        }
    }

    // Every language carries the panel, the window's value words and the
    // profile-write notice in its own words.
    void languagesCarryTheInformationTexts_data()
    {
        QTest::addColumn<QString>("language");
        // Each name is also the name of a translation file in the resources, so the spelling has
        // to match that file letter for letter. English is absent because the others are compared
        // with it.
        for (const char *language : {"Chinese_Traditional", "Chinese_Simplified", "Japanese", "Korean", "Spanish",
                                     "German", "French", "Italian", "Thai", "Russian", "Portuguese", "Ukranian"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void languagesCarryTheInformationTexts()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // Loaded but not installed: the test asks this translator directly. No other translator
        // can fill in for a missing text, and the language of the window stays as it is.
        QVERIFY(translator.load(QStringLiteral(":/lang/translation/") + language + QStringLiteral(".qm")));
        const char *const panelKeys[] = {"OBJECT INFORMATION", "File Name", "Infill Density", "--SupportType",
                                         "SPEED_FAST", "B_YES", "Layers"};
        for (const char *key : panelKeys) {
            const QString text = translator.translate("objectInfoPro", key);
            QVERIFY2(!text.isEmpty(), key);
            // Compared with the English wording and not with the key: for a key such as
            // SPEED_FAST, an English word copied into another language would differ from the key
            // and pass.
            QVERIFY2(text != english.translate("objectInfoPro", key), key);
        }
        for (const char *key : {"FILL_DENSITY_SMALL", "Follow Contour", "Smart Hiding"}) {
            const QString text = translator.translate("RedEzuzaru", key);
            QVERIFY2(!text.isEmpty() && text != english.translate("RedEzuzaru", key), key);
        }
        const char *notice = "The profile could not be saved to %1. Check that the folder can be written.";
        const QString translated = translator.translate("RedEzuzaru", notice);
        QVERIFY(!translated.isEmpty() && translated != QLatin1String(notice));
        // The place for the folder must survive the translation, or the notice could not say where
        // the profile was to be saved.
        QVERIFY(translated.contains(QLatin1String("%1")));
    }

    // Goes through the window's own language switch, unlike languageChangeAndBack(), and looks at
    // a panel held by the window and at a text of the window itself. English is installed again at
    // the end, since other tests expect its words.
    void languageSwitchRelabelsTheWindowPanels()
    {
        RedEzuzaru &window = sharedMainWindow();
        objectInfoPro *panel = window.printInfoPanels[2];
        const int savedLanguage = uiLanguage;
        QVERIFY(window.installLanguage(QStringLiteral("German")));
        // As above, the change reaches the widgets through posted events; the labels are still in
        // the old language until these are handled.
        QCoreApplication::processEvents();
        QCOMPARE(panel->label("lbl_FileNameTitle_2")->text(), QStringLiteral("Dateiname"));
        QCOMPARE(panel->label("lbl_InfillDensityTitle")->text(), QStringLiteral("Fülldichte"));
        QCOMPARE(QCoreApplication::translate("RedEzuzaru", "B_NO"), QStringLiteral("Nein"));
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Brings the basic panel of nozzle 1, the one checked above, to the front for the picture.
        window.panel->setCurrentIndex(6);
        window.stackedWidget_objectInfoPro->setCurrentIndex(2);
        QCoreApplication::processEvents();
        saveShot(window.panel, QStringLiteral("print_information_two_nozzles_german"));
        window.hide();

        QVERIFY(window.installLanguage(QStringLiteral("English")));
        QCoreApplication::processEvents();
        QCOMPARE(panel->label("lbl_FileNameTitle_2")->text(), QStringLiteral("Filename"));
        uiLanguage = savedLanguage;
    }

    // A text with only a machine and one move, shown after tests that filled the ink figures and
    // the pages. Values of an earlier file must not stay: the ink shares go back to zero and their
    // rows are hidden, and settings the text does not state read N/A.
    void noPixelCountsHideTheInkRows()
    {
        RedEzuzaru &window = sharedMainWindow();
        window.showGcodeInPreview(
            oneText({QStringLiteral("; machine = ") + currentModelCode(), QStringLiteral("G1 X1 Y1 E1")}),
            false);
        for (double share : window.inkEstimate)
            QCOMPARE(share, 0.0);
        QVERIFY(window.widget_ColorCurrentInk->isHidden());
        QVERIFY(window.widget_ColorEstimatedInk->isHidden());
        QCOMPARE(window.lbl_InfillDensityValue->text(), QStringLiteral("N/A"));
        QCOMPARE(window.lbl_SpeedValue->text(), QStringLiteral("N/A"));
    }
};

// Builds the application object that the widgets and translators need, then runs initTestCase()
// before the other slots.
QTEST_MAIN(PrintInformationTest)
#include "test_print_information.moc"
