// Material, nozzle, speed, layer-height and quality choices on the real
// panel: the defaults land in the widgets with the widgets' own handlers
// running, and the nozzle type reads a simulated printer's spools.

#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/PrinterInfo.h"
#include "scene/Shape.h"
#include "tests/form/MainWindowFixture.h"
#include "tests/panel_support/PanelPrinter.h"
#include "tests/support/TestWindowSize.h"
#include "tests/support/UnexpectedNotices.h"
#include "view/openGLWidget.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

namespace {

// One address for three places that must agree: the private network address added, the simulated
// printer's identity, and the address openWithIP4 connects to.
const QString kPrinter = QStringLiteral("10.213.7.21");

// Holds the handler that qInstallMessageHandler replaced. quietNoise forwards through it, so
// initTestCase has to set it before messages are passed on.
QtMessageHandler defaultHandler = nullptr;
// Message filter: what it does not drop goes on unchanged to the handler that was in place before,
// so other warnings still show up in the test output.
void quietNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The two text matches apply at any severity, so a warning with one of these texts is dropped
    // too, while debug messages go whatever they say.
    if (type == QtDebugMsg || message.contains(QLatin1String("QMetaObject::connectSlotsByName"))
        || message.contains(QLatin1String("QCssParser")))
        return;
    defaultHandler(type, context, message);
}

// Texts in row order, so comparing the result with a list checks the order and the number of
// entries as well as the names.
QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Starting point for most blocks: makes the first catalogue model whose name begins with code the
// currentPrinter, then applies the defaults, then enters the basic or advanced form. The window is
// shared by all functions, so values left by an earlier block are still there until this or a
// handler overwrites them.
void setUpFor(const QString &code, bool basic)
{
    // A failed check returns from this helper only. The calling function is marked as failed but
    // carries on with the printer that was selected before.
    QVERIFY2(selectCataloguePrinter(code), qPrintable(code));
    RedEzuzaru &w = sharedMainWindow();
    w.initialDefault();
    // The flag is set by hand and the matching slot called directly, so the form does not depend
    // on which mode button was last pressed.
    w.basicMode = basic;
    if (basic)
        w.on_BasicMode_clicked();
    else
        w.on_AdvancedMode_clicked();
}

// Chooses a material as a user does, making sure the handler runs.
void chooseMaterial(QComboBox *combo, const QString &material)
{
    {
        // Adding the item and dropping the selection must stay silent; otherwise the handler would
        // also run for these preparing steps.
        const QSignalBlocker blocker(combo);
        // A material the model's list lacks is appended, because setCurrentText on a non-editable
        // combo does nothing when no entry matches.
        if (combo->findText(material) < 0)
            combo->addItem(material);
        // With no row selected, the choice below is a change even if the same material was current
        // before. The second "Flexible" in materialChangeOnNozzle2 relies on this.
        combo->setCurrentIndex(-1);
    }
    // Runs after the blocker's scope has ended, so this one index change reaches the connected
    // handlers.
    combo->setCurrentText(material);
}

} // namespace

// Qt Test runs the private slots in the order declared, with init and cleanup around each test
// function. They all work on one shared main window, so each function selects its own printer
// before it checks anything.
class SlicingDefaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void materialChangeOnNozzle1();
    void materialChangeOnNozzle2();
    void supportRaftAndBridgeFollowTheChosenMaterial();
    void nozzleDiameter();
    void nozzleTypeWithAPrinter();
    void speedPresets();
    void qualityPresetsAndReset();
    void layerHeightChange();

private:
    // Provides the simulated printer used by nozzleTypeWithAPrinter; as a member it lasts as long
    // as the test object.
    SimulatorRig m_rig;
    // Points at the printer that m_rig hands out by reference, so it is not deleted here. Null
    // until nozzleTypeWithAPrinter has added one.
    SimulatedPrinter *m_printer = nullptr;
    // Notices no function expects: each fails the function that met it.
    UnexpectedNotices m_unexpected;
};

// Runs once before the test functions. The notice recorder goes in before the window is shown, and
// the setting signals are connected only once the window is exposed.
void SlicingDefaultsTest::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietNoise);
    RedEzuzaru &w = sharedMainWindow();
    m_unexpected.install(w);
    w.resize(testWindowSize());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.connectSettingSignals();
}

// Drops whatever was noted before this function started, such as during the window's start-up, so
// that it is not charged to the wrong function.
void SlicingDefaultsTest::init()
{
    m_unexpected.seen.clear();
}

// Runs after each function, including one that stopped early at a failed check, and adds a failure
// if a notice turned up in between.
void SlicingDefaultsTest::cleanup()
{
    QVERIFY2(m_unexpected.seen.isEmpty(), qPrintable(m_unexpected.text()));
}

// Each block picks a model, chooses a material for nozzle 1 and reads back the widgets and flags
// its handler wrote. Only the ABS and PLA pair shares one setup, to show that the second choice
// undoes the first.
void SlicingDefaultsTest::materialChangeOnNozzle1()
{
    RedEzuzaru &w = sharedMainWindow();
    // An unknown material on ts1FPEA0: retraction 20, fans on, cooling.
    setUpFor("ts1FPEA0", false);
    chooseMaterial(w.cbb_materialProfile1, "Wood");
    QCOMPARE(w.lne_RetractSpeed->value(), 20);
    QVERIFY(w.chk_SystemFan->isChecked());
    QVERIFY(w.chk_SideFan->isChecked());
    QVERIFY(w.rb_cooling->isChecked());
    QVERIFY(!w.rb_heating->isChecked());
    QVERIFY(w.avoidCrossingEnabled);
    QCOMPARE(items(w.cbb_quality).size(), 4);
    QCOMPARE(w.cbb_quality->currentIndex(), 1);

    // ABS switches the chamber on; the PLA family follows with its own
    // temperature and both material combos. On ts1JP0A0 the diameter list,
    // rebuilt last, brings its own 210 °C for PLA.
    setUpFor("ts1JPXA0", true);
    chooseMaterial(w.cbb_materialProfile1, "ABS");
    QCOMPARE(w.lne_Nozzle1->value(), 240);
    QCOMPARE(w.lne_PrintBed->value(), 70);
    QVERIFY(w.chamberEnabled);
    // Follows ABS without a new setup, so the chamber flag, just seen on, must be switched off by
    // this change. Only the profile combo is touched; cbb_materialGeneral has to follow by itself.
    chooseMaterial(w.cbb_materialProfile1, "PLA");
    QCOMPARE(w.lne_Nozzle1->value(), 210);
    QCOMPARE(w.lne_PrintBed->value(), 45);
    QCOMPARE(w.cbb_materialGeneral->currentText(), QString("PLA"));
    QVERIFY(!w.chamberEnabled);
    QVERIFY(!w.brimEnabled);
    setUpFor("ts1JP0A0", true);
    chooseMaterial(w.cbb_materialProfile1, "PLA");
    QCOMPARE(w.lne_Nozzle1->value(), 210);

    // Nylon asks 255 °C; the printer's range is the limit.
    setUpFor("ts1JPXA0", true);
    chooseMaterial(w.cbb_materialProfile1, "Nylon");
    // The spin box clamps to its maximum: with a maximum of 260 the value is 255, with 240 it
    // would be 240.
    QCOMPARE(w.lne_Nozzle1->value(), qMin(255, w.lne_Nozzle1->maximum()));
    QVERIFY(w.brimEnabled);

    // PC on ts1FPEA0: its own range, 250 °C and the brim and chamber on.
    setUpFor("ts1FPEA0", false);
    chooseMaterial(w.cbb_materialProfile1, "PC");
    // The minimum is checked too because PC moves the range itself: 250 lies only 10 above the
    // lower end.
    QCOMPARE(w.lne_Nozzle1->minimum(), 240);
    QCOMPARE(w.lne_Nozzle1->value(), 250);
    QCOMPARE(w.lne_PrintBed->value(), 90);
    QVERIFY(w.chamberEnabled);
    QVERIFY(w.rb_heating->isChecked());
    // The hint has to end with the material's own bed range; the 90 checked above is its lower
    // end.
    QVERIFY(w.lne_PrintBed->toolTip().endsWith(QStringLiteral("\r\n 90~100 \u00b0C")));

    // Saving an image does not create missing folders. The later functions save their pictures to
    // this same folder.
    QDir().mkpath(VOZ_SCREENSHOT_DIR);
    w.panel->setCurrentIndex(0);
    QVERIFY(w.grab().save(VOZ_SCREENSHOT_DIR "/slicing_defaults_pc_ts1FPEA0.png"));
}

// The nozzle 2 counterpart: the choice is made in cbb_materialProfile2, and the results are read
// from the nozzle 2 widgets and the shared print bed.
void SlicingDefaultsTest::materialChangeOnNozzle2()
{
    RedEzuzaru &w = sharedMainWindow();
    setUpFor("zu1DA3V0", false);
    // A value other than the expected 210, so the check below can pass only if the material
    // handler wrote it.
    w.lne_Nozzle2->setValue(230);
    chooseMaterial(w.cbb_materialProfile2, "Premium Metallic PLA");
    QCOMPARE(w.lne_Nozzle2->value(), 210);
    QCOMPARE(w.cbb_Speed_2->currentIndex(), 1);

    // Flexible raises a cooler bed but leaves a hotter one alone: 45 becomes 70, while 90 stays
    // 90.
    struct { int bed; int after; } beds[] = {{45, 70}, {90, 90}};
    for (const auto &b : beds) {
        w.lne_PrintBed->setValue(b.bed);
        // The second round chooses a material that is already current; the handler still runs
        // because chooseMaterial clears the selection first.
        chooseMaterial(w.cbb_materialProfile2, "Flexible");
        QCOMPARE(w.lne_PrintBed->value(), b.after);
        QVERIFY(!w.cbb_Speed_2->isEnabled());
        QCOMPARE(w.lne_ShellThicknessTopSurface2->value(), 7);
    }

    // Nylon writes its nozzle-2 values on a single-nozzle printer too.
    setUpFor("ts1JP0A0", false);
    // Set away from the expected 8.0, so a handler that skipped nozzle 2 on this model would be
    // noticed.
    w.lne_RetractLength2->setValue(2);
    chooseMaterial(w.cbb_materialProfile2, "Nylon");
    QCOMPARE(w.lne_RetractLength2->value(), 8.0);
    QCOMPARE(w.lne_Nozzle2->value(), qMin(255, w.lne_Nozzle2->maximum()));
}

// The supports, raft gap and bridge detection follow the material chosen in
// the profile lists: nozzle 1's with its own material change, nozzle 2's
// once nozzle 1's material changes.
void SlicingDefaultsTest::supportRaftAndBridgeFollowTheChosenMaterial()
{
    RedEzuzaru &w = sharedMainWindow();
    // This function goes through the printer picker instead of setUpFor, so the advanced form is
    // asked for in the stored settings, before the first printer is chosen.
    QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).setValue(QStringLiteral("BasicMode"), false);
    // ts1SW0A0 is a consumer model whose raft gap follows the layer height.
    QVERIFY(choosePrinterInPicker(w, QStringLiteral("ts1SW0A0")));
    // chooseComboItem clicks the row in the open list, so the combo must be visible and enabled.
    // The profile in turn selects the material checked on the next line.
    QVERIFY(chooseComboItem(w.cbb_profiles, QStringLiteral("PLA (Default)")));
    QCOMPARE(w.cbb_materialProfile1->currentText(), QStringLiteral("PLA"));
    QCOMPARE(w.cbb_SupportDensity->currentIndex(), 0);
    QCOMPARE(w.lne_SupportDensity->value(), 15);
    const QString layer = w.lne_LayerHeight->text().trimmed();
    // The layer height is compared as text, character by character: "0.2" lies between "0.02" and
    // "0.3" and expects a gap of 0.25, while "0.3" or "0.35" is not below "0.3" and expects 0.3.
    QCOMPARE(w.lne_RaftGapValue->value(), layer >= QLatin1String("0.02") && layer < QLatin1String("0.3") ? 0.25 : 0.3);
    QVERIFY(!w.chk_bridgeDetect->isChecked());

    // Moves on from PLA on the same printer, so the density has to go from 15 to 20 and the raft
    // gap from its layer-based value to 0.
    QVERIFY(chooseComboItem(w.cbb_profiles, QStringLiteral("Flexible (Default)")));
    QCOMPARE(w.cbb_materialProfile1->currentText(), QStringLiteral("Flexible"));
    QCOMPARE(w.cbb_SupportDensity->currentIndex(), 2);
    QCOMPARE(w.lne_SupportDensity->value(), 20);
    QCOMPARE(w.lne_SmallSupportDensity->value(), 20);
    QCOMPARE(w.lne_RaftGapValue->value(), 0.0);

    // A soluble support material on the commercial two-nozzle de1ZE1Z0.
    QVERIFY(choosePrinterInPicker(w, QStringLiteral("de1ZE1Z0")));
    QVERIFY(chooseComboItem(w.cbb_profiles, QStringLiteral("Water_Soluble (Default)")));
    QCOMPARE(w.cbb_materialProfile1->currentText(), QStringLiteral("Water_Soluble"));
    QCOMPARE(w.cbb_SupportDensity->currentIndex(), 0);
    QCOMPARE(w.lne_SupportDensity->value(), 15);
    QCOMPARE(w.lne_SmallSupportDensity->value(), 15);
    QCOMPARE(w.cbb_SupportType->currentIndex(), 2);
    QCOMPARE(w.lne_RaftGapValue->value(), 0.0);
    QVERIFY(w.chk_bridgeDetect->isChecked());

    // Nozzle 2's soluble material on zu1DA3V0 takes its values when nozzle
    // 1's material changes; both material combos show on the General page
    // of the testers' mode.
    const QString marker = dataFolder + QStringLiteral("/vozmatset.sw");
    // The file is closed empty: its presence alone counts. It has to exist before the printer
    // below is chosen.
    QFile markerFile(marker);
    QVERIFY(markerFile.open(QIODevice::WriteOnly));
    markerFile.close();
    // Removes the marker on every way out, including a failed check that returns early, so later
    // functions do not find it. The guard holds a reference to marker, which is declared first and
    // so outlives it.
    const auto removeMarker = qScopeGuard([&marker] { QFile::remove(marker); });
    QVERIFY(choosePrinterInPicker(w, QStringLiteral("zu1DA3V0")));
    // The page has to be in front, as chooseComboItem refuses a combo that is not visible.
    QTest::mouseClick(w.btn_General, Qt::LeftButton);
    // The order matters: nozzle 2's material is only chosen here, and its support values are
    // checked after the nozzle 1 change that follows.
    QVERIFY(chooseComboItem(w.cbb_materialProfile2, QStringLiteral("Water_Soluble")));
    QVERIFY(chooseComboItem(w.cbb_materialProfile1, QStringLiteral("PLA")));
    QCOMPARE(w.cbb_SupportDensity_2->currentIndex(), 1);
    QCOMPARE(w.lne_SupportDensity_2->value(), 17);
    QCOMPARE(w.lne_RaftGapValue_2->value(), 0.0);
    QVERIFY(w.chk_bridgeDetect_2->isChecked());
    // Nozzle 1 keeps PLA's own 15 while nozzle 2 has 17, so the soluble material's values must not
    // spill over.
    QCOMPARE(w.cbb_SupportDensity->currentIndex(), 0);
    QCOMPARE(w.lne_SupportDensity->value(), 15);
    // Puts the panel back on its first page for the functions that follow.
    w.panel->setCurrentIndex(0);
}

// Calls the diameter slot directly with a text, so the entry shown in the diameter combo plays no
// part. This also allows diameters no list offers, and an empty one.
void SlicingDefaultsTest::nozzleDiameter()
{
    RedEzuzaru &w = sharedMainWindow();
    setUpFor("ts1JP0A0", true);
    w.on_cbb_nozzelDiameter_currentIndexChanged("0.3");
    QCOMPARE(w.cbb_LayerHeight->currentText(), QString("0.3"));
    QCOMPARE(w.lne_RetractLength_general->value(), 8.0);
    QCOMPARE(w.lne_RetractSpeed_general->value(), 120);
    QCOMPARE(w.lne_InfillOverlapPer->value(), 33);

    // Expected range and value of the first layer height. On ts1JA0A0, for example, "0.4" allows
    // 0.02 to 0.4 and sets 0.35.
    struct Case {
        const char *model;
        const char *diameter;
        double minimum, maximum, value;
    } firstLayers[] = {{"ts1JPXA0", "0.4", 0.2, 0.35, 0.3}, {"ts1JA0A0", "0.4", 0.02, 0.4, 0.35},
                       {"vo1VE7D0", "0.8", 0.1, 0.8, 0.4}};
    for (const Case &c : firstLayers) {
        setUpFor(c.model, false);
        w.on_cbb_nozzelDiameter_currentIndexChanged(c.diameter);
        QCOMPARE(w.lne_FirstLayerHeight->minimum(), c.minimum);
        QCOMPARE(w.lne_FirstLayerHeight->maximum(), c.maximum);
        QCOMPARE(w.lne_FirstLayerHeight->value(), c.value);
    }
    // Still the state of the last table row, vo1VE7D0 with "0.8". Adding a row after it would
    // change what these two lines and the unknown diameter below start from.
    QCOMPARE(w.lne_LayerHeight->minimum(), 0.1);
    QCOMPARE(w.lne_LayerHeight->maximum(), 0.8);

    // An unknown diameter only sets the closing values.
    const double nozzle = w.lne_Nozzle1->value();
    w.on_cbb_nozzelDiameter_currentIndexChanged("0.5");
    QCOMPARE(w.lne_InfillOverlapPer->value(), 25);
    QCOMPARE(w.lne_insets1->minimum(), -0.25);
    QCOMPARE(w.lne_insets_hole->maximum(), 0.25);
    QCOMPARE(w.lne_insets1->toolTip(), QString("-0.25~0.25 mm"));
    // The nozzle temperature read before the call is unchanged, so the unknown diameter did not
    // reach it.
    QCOMPARE(w.lne_Nozzle1->value(), nozzle);
    // Empty text: nothing.
    w.lne_InfillOverlapPer->setValue(40);
    // The overlap was moved to 40 first: had the closing values been applied, it would read 25
    // again.
    w.on_cbb_nozzelDiameter_currentIndexChanged(QString());
    QCOMPARE(w.lne_InfillOverlapPer->value(), 40);
}

// Connects the panel to a simulated two-spool printer, then switches the nozzle type back and
// forth. Followed along are the extruder and material lists, the second profile, dualNozzleMode,
// and the colour that spool 1 gives to a box on the plate.
void SlicingDefaultsTest::nozzleTypeWithAPrinter()
{
    RedEzuzaru &w = sharedMainWindow();
    // Checked before an address is added or a connection opened, so the test does not go on
    // outside the private network.
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(PrivateTestNetwork::addAddress(kPrinter));
    PrinterIdentity identity;
    identity.address = kPrinter;
    // Begins with zu1DA3V0, the code that setUpFor selects below, so the printer and the panel
    // stand for the same model.
    identity.modelCode = QStringLiteral("zu1DA3V000");
    StatusScript script;
    QString error;
    // Spool 1's fifth character is the colour code "B" (blue).
    QVERIFY2(StatusScript::fromJson(R"({"steps":[{"phase":"idle","nozzleDiameter":0.4,"nozzleType":"5",
                 "spools":[{"serial":"RAP3B0001","remaining":90000},{"serial":"RAA3C0002","remaining":90000}]}]})",
                                    &script, &error),
             qPrintable(error));
    m_printer = &m_rig.addNetworkPrinter(identity, script);
    // The byte arrays are temporaries that live until the end of this statement, so the pointers
    // are valid only during the call.
    openWithIP4(kPrinter.toLatin1().constData(), QByteArray::number(m_printer->identity().commandPort).constData());

    setUpFor("zu1DA3V0", false);
    QVERIFY(w.printerInfo->isConnected);
    QCOMPARE(w.printerInfo->filament1Serial, QString("RAP3B0001"));
    // Clears a colour left by an earlier run, so the "B" read further down must come from the
    // spool's serial.
    QSettings("VOZazaro", "dizazevozu").remove("MaterialColor1");

    clearPlate(w);
    // Nozzle index 0 ties the box to the first nozzle, so its colour shows what the handler made
    // of spool 1.
    Shape *box = placeBox(w, QVector3D(60, 60, 40), QPointF(0, 0), 0);
    QVERIFY(box);
    {
        // Filling the emptied combo selects row 0 by itself. Done silently, this leaves "Copper"
        // current, and the switch to row 1 is the first change the handler sees.
        const QSignalBlocker blocker(w.cbb_nozzleType);
        w.cbb_nozzleType->clear();
        w.cbb_nozzleType->addItems({"Copper", "Hardened Steel"});
    }
    // The hardened form works with one nozzle: one support extruder, no second profile,
    // dualNozzleMode off, and eight materials instead of six.
    w.cbb_nozzleType->setCurrentIndex(1);
    QCOMPARE(items(w.cbb_SupportExtruder), QStringList{"Extruder 1(Left)"});
    QVERIFY(w.widget_profile2->isHidden());
    QVERIFY(w.cbb_profiles2->isHidden());
    QVERIFY(!dualNozzleMode);
    QCOMPARE(w.objectPreview->disableZoneCode(), 1);
    QCOMPARE(items(w.cbb_materialProfile1).size(), 8);
    QCOMPARE(QSettings("VOZazaro", "dizazevozu").value("MaterialColor1").toString(), QString("B"));
    QCOMPARE(box->color(), QColor(0, 0, 255));

    // The blue reaches the screen: a probe of the plate view.
    w.tabSwitchWidget->setCurrentIndex(0);
    w.objectPreview->refreshView();
    // Keeps the event loop running, so that the repaint just asked for can happen before the frame
    // is read.
    QTest::qWait(200);
    const QImage frame = w.objectPreview->grabFramebuffer();
    QVERIFY(frame.save(VOZ_SCREENSHOT_DIR "/slicing_defaults_blue_nozzle1.png"));
    int blue = 0;
    // Every second row and column is enough: one pixel in four is looked at, so more than 200 hits
    // stand for roughly 800 blue pixels.
    for (int y = 0; y < frame.height(); y += 2)
        for (int x = 0; x < frame.width(); x += 2) {
            const QColor c = frame.pixelColor(x, y);
            // Accepts darker shades of the pure blue, as lit faces are not all equally bright.
            // White or grey fails on its red and green parts.
            if (c.blue() > 120 && c.red() < 60 && c.green() < 60)
                ++blue;
        }
    QVERIFY2(blue > 200, qPrintable(QString::number(blue)));

    // Back to copper: both extruders, the second profile and dualNozzleMode return, and the two
    // material lists must be equal.
    w.cbb_nozzleType->setCurrentIndex(0);
    QCOMPARE(items(w.cbb_SupportExtruder), (QStringList{"Extruder 1(Left)", "Extruder 2(Right)"}));
    const QStringList six{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "Water_Soluble"};
    QCOMPARE(items(w.cbb_materialProfile1), six);
    QCOMPARE(items(w.cbb_materialProfile2), six);
    QVERIFY(!w.widget_profile2->isHidden());
    QVERIFY(dualNozzleMode);

    // A short serial on spool 1: the hardened form changes nothing, the
    // copper form uses the stored colour.
    w.printerInfo->filament1Serial = QStringLiteral("RAP");
    w.printerInfo->nozzle1Filament = QStringLiteral("3");
    w.printerInfo->filament2Serial = QStringLiteral("RA");
    // Stored by hand. "RAP" has only three characters and so no fifth one, which leaves this "C"
    // as the only colour to be found.
    QSettings("VOZazaro", "dizazevozu").setValue("MaterialColor1", "C");
    w.cbb_nozzleType->setCurrentIndex(1);
    QCOMPARE(QSettings("VOZazaro", "dizazevozu").value("MaterialColor1").toString(), QString("C"));
    // The box keeps the blue from before, although the setting now holds "C"; only the copper form
    // below turns it to that colour.
    QCOMPARE(box->color(), QColor(0, 0, 255));
    w.cbb_nozzleType->setCurrentIndex(0);
    QCOMPARE(box->color(), QColor(255, 69, 0));
    // Leaves an empty plate and a closed connection for the next functions. The box pointer is not
    // used past this call.
    clearPlate(w);
    ClosePortAndWifi();
}

// Selects a speed row and reads back the single speeds it fills in, for a different model and
// material in each of the two blocks.
void SlicingDefaultsTest::speedPresets()
{
    RedEzuzaru &w = sharedMainWindow();
    setUpFor("vo1VE7D0", false);
    chooseMaterial(w.cbb_materialProfile1, "PETG");
    // Goes through row 0 first, since selecting a row that is already current sends no signal and
    // the preset would not be applied.
    w.cbb_Speed->setCurrentIndex(0);
    w.cbb_Speed->setCurrentIndex(1);
    // The order is that of the expected list: outer shell 40, normal shell 40, small radius 15,
    // normal infill 60, top surface 40, solid infill 40.
    const QList<int> normal{w.lne_ShellOuter->value(), w.lne_ShellNormal->value(), w.lne_ShellSmallRadius->value(),
                            w.lne_InfillNormal->value(), w.lne_InfillTopSurface->value(), w.lne_SolidInfill->value()};
    QCOMPARE(normal, (QList<int>{40, 40, 15, 60, 40, 40}));

    setUpFor("ts1FPEA0", false);
    chooseMaterial(w.cbb_materialProfile1, "PC");
    w.cbb_Speed->setEnabled(true);
    w.cbb_Speed->setCurrentIndex(2);
    // The small radius gets its own lower value, so it is checked apart from the six speeds that
    // share 50.
    QCOMPARE(w.lne_ShellSmallRadius->value(), 10);
    for (QSpinBox *b : {w.lne_ShellOuter, w.lne_ShellNormal, w.lne_InfillNormal, w.lne_InfillTopSurface,
                        w.lne_SolidInfill, w.lne_SupportSpeed})
        QCOMPARE(b->value(), 50);
}

// Covers the quality presets, then the speed lists they leave in each form, then the reset button.
// dualNozzleMode and the combo contents are set by hand, to reach a state without going through
// its handlers.
void SlicingDefaultsTest::qualityPresetsAndReset()
{
    RedEzuzaru &w = sharedMainWindow();
    setUpFor("zu1DA3V0", false);
    {
        const QSignalBlocker blocker(w.cbb_nozzleType);
        w.cbb_nozzleType->setCurrentIndex(0);
    }
    // Set directly because the blocked nozzle-type change above does not run the handler that
    // would set it.
    dualNozzleMode = true;
    // The restricted zone leaves out "High-detailed".
    for (QComboBox *combo : {w.cbb_quality, w.cbb_PrintType2}) {
        // Both lists are replaced silently and start at row 1, so the later move to row 2 is a
        // real change and the first one handled.
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItems({"Draft", "Normal", "Hollow mode"});
        combo->setCurrentIndex(1);
    }
    QCOMPARE(w.cbb_quality->count(), 3);
    // Row 2 is "Hollow mode" in this shortened list. It has to lock both infill densities at 0%.
    w.cbb_quality->setCurrentIndex(2);
    QVERIFY(w.shellMode);
    QVERIFY(!w.cbb_InfillDensity->isEnabled());
    QVERIFY(!w.cbb_InfillDensity_2->isEnabled());
    QVERIFY2(w.cbb_InfillDensity->currentText().contains("(0%)"), qPrintable(w.cbb_InfillDensity->currentText()));
    QVERIFY2(w.cbb_InfillDensity_2->currentText().contains("(0%)"), qPrintable(w.cbb_InfillDensity_2->currentText()));
    // The same row in the other combo ends the hollow preset again: the density is unlocked and
    // the layer height becomes 0.3.
    w.cbb_PrintType2->setCurrentIndex(2);
    QVERIFY(!w.shellMode);
    QVERIFY(w.cbb_InfillDensity->isEnabled());
    QCOMPARE(w.cbb_LayerHeight->currentText(), QString("0.3"));

    // Clearing a quality combo applies nothing.
    w.setShellMode();
    // Clearing moves the index to -1 and does signal a change. The hollow preset was switched on
    // just before, so a preset applied by mistake would turn it off.
    w.cbb_PrintType1->clear();
    QVERIFY(w.shellMode);

    // ts1JA0A0: the speed list of each form after Standard.
    setUpFor("ts1JA0A0", false);
    // The preset fills the speed list by form: four entries with "Medium" selected in the advanced
    // form, three with "Standard" in the basic one.
    w.setStandard();
    QCOMPARE(items(w.cbb_Speed), (QStringList{"Low", "Medium", "High", "Fast"}));
    QCOMPARE(w.cbb_Speed->currentText(), QString("Medium"));
    setUpFor("ts1JA0A0", true);
    w.setStandard();
    QCOMPARE(items(w.cbb_Speed), (QStringList{"Slow", "Standard", "Fast"}));
    QCOMPARE(w.cbb_Speed->currentText(), QString("Standard"));
    // Called on top of Standard in the basic form; the speed choice must stay where it was.
    w.setLow();
    QCOMPARE(w.cbb_Speed->currentText(), QString("Standard"));

    // Reset: every quality combo at Normal, colour off, no hollow preset.
    setUpFor("ts1CP0A0", false);
    w.setShellMode();
    // Colour is switched on and two combos leave their default row first, so the checks after the
    // click show that the reset put them back.
    w.fullColorEnabled = true;
    w.cbb_quality->setCurrentIndex(0);
    w.cbb_PrintType2->setCurrentIndex(0);
    w.btn_Reset->click();
    for (QComboBox *combo : {w.cbb_quality, w.cbb_PrintType1, w.cbb_PrintType2})
        QCOMPARE(combo->currentText(), QString("Normal"));
    QVERIFY(!w.fullColorEnabled);
    QVERIFY(!w.shellMode);
    QVERIFY(w.cbb_InfillDensity->isEnabled());
    QVERIFY(w.widget_PrinterSetting->grab().save(VOZ_SCREENSHOT_DIR "/slicing_defaults_after_reset.png"));
}

// Two effects of a changed layer height: a carbon-fibre material's solid infill speed and crossing
// flag, and on ts1MWCA0 the inkjet colour thickness.
void SlicingDefaultsTest::layerHeightChange()
{
    RedEzuzaru &w = sharedMainWindow();
    setUpFor("ts1FPEA0", false);
    chooseMaterial(w.cbb_materialProfile1, "VUR Carbon Fiber");
    w.lne_LayerHeight->setEnabled(true);
    w.lne_LayerHeight->setValue(0.3);
    QVERIFY(!w.avoidCrossingEnabled);
    QCOMPARE(w.lne_SolidInfill->value(), 35);
    // From 0.3 to 0.25 the flag comes back on and the speed rises from 35 to 60, so both
    // directions of the switch are covered.
    w.lne_LayerHeight->setValue(0.25);
    QVERIFY(w.avoidCrossingEnabled);
    QCOMPARE(w.lne_SolidInfill->value(), 60);

    setUpFor("ts1MWCA0", false);
    // The spin box would cut 0.4 down to a lower maximum, and the last case would then test
    // another height.
    w.lne_LayerHeight->setMaximum(0.4);
    // The thickness does not simply grow with the height: it goes from 0.45 over 0.6 to 0.9 at
    // 0.3, then 0.4 gives 0.45 again.
    const struct { double h, thickness; } cases[] = {{0.1, 0.45}, {0.2, 0.6}, {0.3, 0.9}, {0.4, 0.45}};
    for (const auto &c : cases) {
        w.lne_LayerHeight->setValue(c.h);
        // Confirms that the height was accepted unclamped, so a wrong thickness below is not
        // blamed on the wrong height.
        QCOMPARE(w.lne_LayerHeight->value(), c.h);
        QCOMPARE(w.lne_colorInkjetThickness->value(), c.thickness);
    }
}

// Nothing in the class seals the network itself, yet nozzleTypeWithAPrinter requires it to be
// sealed by the time it runs.
PRIVATE_NETWORK_GUI_TEST_MAIN(SlicingDefaultsTest)
#include "test_slicing_defaults.moc"
