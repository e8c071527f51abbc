// The settings panel's controls, driven as a user drives them, in the real
// main window with its 3D view.

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "scene/Shape.h"
#include "tests/form/MainWindowFixture.h"
#include "tests/panel_support/PanelPrinter.h"
#include "tests/panel_support/PanelSnapshot.h"
#include "tests/support/PlatePoint.h"
#include "tests/support/TestWindowSize.h"
#include "tests/support/UnexpectedNotices.h"
#include "tests/support/UserRoad.h"
#include "view/openGLWidget.h"

#include <QDir>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// Tests pick materials by name, so a data row that names a new material needs that name here too.
// setMaterial fails when the text it asked for is not in the combo.
const QStringList kMaterials = {"ABS",
                                "PLA",
                                "Tough PLA",
                                "PETG",
                                "Flexible",
                                "TPU",
                                "Nylon",
                                "PC",
                                "PP GF30",
                                "PAHT CF15",
                                "PET CF15",
                                "Metal 316L",
                                "Water_Soluble",
                                "Anti-Bact",
                                "Premium Metallic PLA",
                                "VUR Carbon Fiber",
                                "Color Inkjet PLA",
                                "Other Material"};

// A switch button's state is read from the image its style sheet names. Neither file name contains
// the other, so a contains() check tells on from off without ambiguity.
const QString kOn = QStringLiteral("toggle-ap-mode-on2x.png");
const QString kOff = QStringLiteral("toggle-ap-mode-off2x.png");

// The handler that was active before quietNoise, as returned by qInstallMessageHandler in
// initTestCase. quietNoise forwards to it, so it has to hold that pointer before a message passes
// the filter.
QtMessageHandler defaultHandler = nullptr;
// Message handler for the whole run. It drops debug output and two kinds of Qt chatter and hands
// the rest on, so other warnings still reach the log.
void quietNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The two text matches apply at every severity, so a warning with either text is dropped as
    // well, while the type test alone drops every debug message.
    if (type == QtDebugMsg || message.contains(QLatin1String("QMetaObject::connectSlotsByName"))
        || message.contains(QLatin1String("QCssParser")))
        return;
    defaultHandler(type, context, message);
}

// The one main window that all functions share. Whatever a function changes is still there for the
// next one, so init() and cleanup() have to put it back.
RedEzuzaru &window()
{
    return sharedMainWindow();
}

// The lists the material and nozzle issues fill; here they hold every name.
void fillMaterialLists(RedEzuzaru &w)
{
    for (QComboBox *combo : {w.cbb_materialProfile1, w.cbb_materialProfile2, w.cbb_materialGeneral}) {
        // Without the blocker, clear() and addItems() would emit index changes and run the panel's
        // slots on an empty or half-filled list.
        const QSignalBlocker block(combo);
        // init() refills these lists before every function, so without the clear the names would
        // pile up as duplicates. Adding to an empty combo makes its first item current, here
        // "ABS".
        combo->clear();
        combo->addItems(kMaterials);
    }
    {
        const QSignalBlocker block(w.cbb_SupportExtruder);
        w.cbb_SupportExtruder->clear();
        w.cbb_SupportExtruder->addItems({"Nozzle 1", "Nozzle 2"});
    }
    // This blocker lives to the end of the function, so the fall to no diameter and the new first
    // item, 0.3, both pass unnoticed by the panel.
    const QSignalBlocker block(w.cbb_nozzelDiameter);
    w.cbb_nozzelDiameter->clear();
    w.cbb_nozzelDiameter->addItems({"0.3", "0.4", "0.6", "0.8"});
}

// Chooses a printer through the catalogue and not through the picker dialog. A failing QVERIFY2
// returns from this helper alone: the failure is recorded, but the calling test carries on with
// the next statement.
void selectPrinter(const QString &code)
{
    QVERIFY2(selectCataloguePrinter(code), qPrintable(code));
}

// Puts a material in place without running the slots that follow a material change, so a test sees
// just what its later click does with that material.
void setMaterial(QComboBox *combo, const QString &name)
{
    const QSignalBlocker block(combo);
    combo->setCurrentText(name);
    // setCurrentText leaves a non-editable combo as it was when no item matches. This comparison
    // turns such a silent miss into a failure.
    QCOMPARE(combo->currentText(), name);
}

// Counts pixels in the colour of a wall that overlaps an object. A pixel counts with red from 236,
// green 162 to 200 and blue 113 to 159, so (255, 181, 136) does and a plain white one does not.
int peachPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The bool result adds 0 or 1. The margins leave room for shading and edge smoothing
            // around the centre colour.
            n += c.red() > 235 && qAbs(c.green() - 181) < 20 && qAbs(c.blue() - 136) < 24;
        }
    return n;
}

// Counts pixels in the blue of a wall that overlaps nothing. The gap between blue and green keeps
// paler tones out: (100, 120, 200) has a gap of 80 and counts, (100, 150, 200) has 50 and does
// not.
int wallBluePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.blue() > 180 && c.red() < 150 && c.green() < 160 && c.blue() - c.green() > 60;
        }
    return n;
}

// Returns the folder without a trailing slash, so callers start their file names with "/". mkpath
// also succeeds when the folder already exists, so repeated calls do no harm.
QString screenshotFolder()
{
    // QStringLiteral needs a string literal, so the build has to define this macro with its quotes
    // included.
    const QString folder = QStringLiteral(VOZ_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// Qt Test runs the private slots in declaration order and takes a function's rows from the slot
// with the same name plus _data. init() and cleanup() surround each row, not just each function,
// so every row starts from the same panel state.
class TestPanelControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchesTwoClicksRestoreStateAndStyle_data();
    void switchesTwoClicksRestoreStateAndStyle();
    void forcingEndsInTheWantedState();
    void raftBrimAndSupportBaseExcludeEachOther();
    void supportsOffOnTs1FPEA0SetsTheBaseByMaterial_data();
    void supportsOffOnTs1FPEA0SetsTheBaseByMaterial();
    void nozzle2SupportsLeaveNozzle1SmallAreaDensity();
    void dynamicLayerHeightValues_data();
    void dynamicLayerHeightValues();
    void fanControlByMaterial_data();
    void fanControlByMaterial();
    void infillOverlap_data();
    void infillOverlap();
    void fanStartFields();
    void detailThresholdStep();

    void wallSizeAndOverlap_data();
    void wallSizeAndOverlap();
    void nozzleWallsIgnoreTheOtherNozzle();
    void buildVolumeCheckSetsWallDefaults_data();
    void buildVolumeCheckSetsWallDefaults();
    void commonWallOnInRestrictedZone_data();
    void commonWallOnInRestrictedZone();
    void overlappingWallTurnsRed();
    void pickingAnObjectOnTheWallKeepsPrepareOff();

    void categoryPages_data();
    void categoryPages();
    void pageScreenshots();

    void nozzleSettingAndMaterialPages();
    void reinforcementAndResizeSwitches();
    void nozzleModes();
    void colourPrinting();
    void resetsAndTwoNozzleRefresh();
    void nozzle2AdvancedSwitch();
    void lineWidthFromTriple();

private:
    // Notices no function expects: each fails the function that met it.
    UnexpectedNotices m_unexpected;
};

// Runs once, before the first function. The window is sized before it is shown and stays open for
// the whole run.
void TestPanelControls::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietNoise);
    RedEzuzaru &w = window();
    // Installed before the window is shown, so a notice raised while it opens is collected and not
    // left waiting for a user.
    m_unexpected.install(w);
    w.resize(testWindowSize());
    w.show();
    // Later functions grab the 3D view's frame buffer and click into it, which needs a window that
    // is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// Brings the shared window back to a known start: a one-nozzle printer, mode 1, advanced settings,
// an empty plate and nozzle 1's pages. Fields that the reset at the end does not cover keep their
// last value, which is why many functions write a starting value themselves.
void TestPanelControls::init()
{
    // Cleared first, so a notice raised by the set-up below counts against the function about to
    // run.
    m_unexpected.seen.clear();
    RedEzuzaru &w = window();
    fillMaterialLists(w);
    clearPlate(w);
    selectPrinter(QStringLiteral("ts1MX0B0"));
    // Written after the printer is chosen, so these values hold whatever that choice has set. They
    // are plain assignments, so no mode button's slot runs here.
    w.printingMode = 1;
    w.basicMode = false;
    // This flag and the two below are globals of the process, not members of the window, so they
    // too would carry over from the function before.
    dualNozzleMode = false;
    isSyncPrinting = false;
    g_singleNozzleInUse = false;
    // A change of this field runs the two-nozzle refresh, as resetsAndTwoNozzleRefresh relies on.
    // Blocking its signals keeps that refresh out of the set-up.
    w.nozzleUseSpin1->blockSignals(true);
    w.nozzleUseSpin1->setValue(0);
    w.nozzleUseSpin1->blockSignals(false);
    // Nozzle 1's pages, as the nozzle switch leaves them.
    w.settingsNozzleIndex = 1;
    w.selectedNozzleSwitch = 1;
    // The disabled button marks the nozzle being shown, so nozzle 1 is current here and button 2
    // is the one that can be pressed.
    w.btn_NozzleSwitch1->setEnabled(false);
    w.btn_NozzleSwitch2->setEnabled(true);
    // Switches off the raft, brim, support, ironing and full-colour flags, and paints the switches
    // to match, whatever the previous function left on.
    w.resetSettingsToDefaults();
}

// Runs after each row, even one that failed halfway, so a wall or an object left by a broken test
// does not reach the next one.
void TestPanelControls::cleanup()
{
    RedEzuzaru &w = window();
    w.chk_cleaningWall->setChecked(false);
    w.chk_cleaningWall_1->setChecked(false);
    w.chk_cleaningWall_2->setChecked(false);
    // setChecked(false) on a box that is already unchecked emits nothing, so the view's two nozzle
    // walls are reset directly as well.
    w.objectPreview->setCleaningWallVisible_N1(1, 0, 0, 32.5, 32.5, false, 0, 0);
    w.objectPreview->setCleaningWallVisible_N2(1, 0, 0, 32.5, 32.5, false, 0, 0);
    clearPlate(w);
    // Checked last, so notices raised by the clean-up itself also fail the function that caused
    // them.
    QVERIFY2(m_unexpected.seen.isEmpty(), qPrintable(m_unexpected.text()));
}

// ------------------------------------------------------------------ switches

using StateReader = std::function<bool(RedEzuzaru &)>;
// Lets a StateReader travel in a QVariant, which is how QTest::addColumn and QFETCH carry a value
// of this type.
Q_DECLARE_METATYPE(StateReader)

void TestPanelControls::switchesTwoClicksRestoreStateAndStyle_data()
{
    QTest::addColumn<QString>("button");
    // The same switch on the other nozzle's page, which a click must leave alone. An empty name
    // skips that check.
    QTest::addColumn<QString>("twin");
    QTest::addColumn<StateReader>("state");
    // Wraps a pointer to a bool member. The reader fetches the member anew at each call, so one
    // row can be asked before and after every click.
    auto flag = [](bool RedEzuzaru::*f) { return StateReader([f](RedEzuzaru &w) { return w.*f; }); };
    // For switches whose state lives in a check box. The lambda keeps just the pointer to the
    // name, which works because every caller passes a string literal. The box is looked up at each
    // call and has to exist.
    auto box = [](const char *name) {
        return StateReader([name](RedEzuzaru &w) { return w.findChild<QCheckBox *>(name)->isChecked(); });
    };
    QTest::newRow("auto speed") << "btn_AutoSpeeding" << "btn_AutoSpeeding_2" << flag(&RedEzuzaru::autoSpeedingEnabled);
    QTest::newRow("auto speed 2") << "btn_AutoSpeeding_2" << "btn_AutoSpeeding" << flag(&RedEzuzaru::autoSpeedingEnabled2);
    QTest::newRow("avoid crossing") << "btn_AvoidCrossing" << "btn_AvoidCrossing_2" << flag(&RedEzuzaru::avoidCrossingEnabled);
    QTest::newRow("ironing") << "btn_IroningEnable" << "btn_IroningEnable_2" << flag(&RedEzuzaru::ironingEnabled);
    QTest::newRow("ironing 2") << "btn_IroningEnable_2" << "btn_IroningEnable" << flag(&RedEzuzaru::ironingEnabled2);
    QTest::newRow("chamber") << "btn_chamber" << "" << flag(&RedEzuzaru::chamberEnabled);
    QTest::newRow("print bed") << "btn_PrintBed" << "" << box("chk_PrintBed");
    QTest::newRow("side fan") << "btn_SideFan" << "" << box("chk_SideFan");
    QTest::newRow("retract at layer") << "btn_TriggeredIfZAxis" << "btn_TriggeredIfZAxis_2" << box("chk_TriggeredIfZAxis");
    QTest::newRow("retract at layer 2") << "btn_TriggeredIfZAxis_2" << "btn_TriggeredIfZAxis" << box("chk_TriggeredIfZAxis_2");
    QTest::newRow("perimeter retraction") << "btn_TriggeredShells" << "btn_TriggeredShells_2" << box("chk_TriggeredShells");
    QTest::newRow("bridges") << "btn_bridgeDetect" << "btn_bridgeDetect_2" << box("chk_bridgeDetect");
    QTest::newRow("bridges 2") << "btn_bridgeDetect_2" << "btn_bridgeDetect" << box("chk_bridgeDetect_2");
    QTest::newRow("lightweight") << "btn_lightweight" << "btn_lightweight_2" << box("chk_lightweight1");
    QTest::newRow("lightweight 2") << "btn_lightweight_2" << "btn_lightweight" << box("chk_lightweight2");
    QTest::newRow("acceleration") << "btn_accelerationSpeed" << "" << box("chk_accelerationSpeed");
    QTest::newRow("preheating") << "btn_preheating" << "" << box("chk_preheating");
    QTest::newRow("supports") << "btn_SupportsEnable" << "btn_SupportsEnable_2" << flag(&RedEzuzaru::supportsEnabled);
    QTest::newRow("supports 2") << "btn_SupportsEnable_2" << "btn_SupportsEnable" << flag(&RedEzuzaru::supportsEnabled2);
    QTest::newRow("raft") << "btn_RaftEnable" << "btn_RaftEnable_2" << flag(&RedEzuzaru::raftEnabled);
    QTest::newRow("raft 2") << "btn_RaftEnable_2" << "btn_RaftEnable" << flag(&RedEzuzaru::raftEnabled2);
    QTest::newRow("brim") << "btn_BrimEnable" << "btn_BrimEnable_2" << flag(&RedEzuzaru::brimEnabled);
    QTest::newRow("brim 2") << "btn_BrimEnable_2" << "btn_BrimEnable" << flag(&RedEzuzaru::brimEnabled2);
    QTest::newRow("support base") << "btn_SupportsBaseEnable" << "btn_SupportsBaseEnable_2" << box("chk_SupportsBaseEnable");
    QTest::newRow("support base 2") << "btn_SupportsBaseEnable_2" << "btn_SupportsBaseEnable" << box("chk_SupportsBaseEnable_2");
}

// Clicks a switch three times. If the first click turns it on, the second must give off and the
// off image, and the third must give on with exactly the style sheet seen after the first.
void TestPanelControls::switchesTwoClicksRestoreStateAndStyle()
{
    QFETCH(QString, button);
    QFETCH(QString, twin);
    QFETCH(StateReader, state);
    RedEzuzaru &w = window();
    // The dashboard's form repeats some names; the panel's button is the first
    // outside it.
    QPushButton *b = nullptr;
    // findChildren returns every widget with that name, where findChild would give whichever comes
    // first. The loop stops at the first match that passes the ancestor test.
    for (QPushButton *candidate : w.findChildren<QPushButton *>(button)) {
        bool inDashboard = false;
        // Climbs from the button to the top-level window, whose parent is null. inherits()
        // compares class names as text, so the dashboard's header is not needed, but renaming that
        // class would quietly disable the filter.
        for (QWidget *p = candidate->parentWidget(); p; p = p->parentWidget())
            inDashboard = inDashboard || p->inherits("VidIdodUzeziR");
        if (!inDashboard) {
            b = candidate;
            break;
        }
    }
    QVERIFY(b);
    // click() does nothing on a disabled button, and the current printer or material may have
    // disabled this one.
    b->setEnabled(true);
    // A first click paints the switch; from there two clicks come back.
    b->click();
    const bool first = state(w);
    const QString firstStyle = b->styleSheet();
    QVERIFY(firstStyle.contains(first ? kOn : kOff));
    // Taken after the first click has painted the button, so the comparison below sees what the
    // second click alone changes.
    const PanelSnapshot before = PanelSnapshot::take(&w);

    b->click();
    QCOMPARE(state(w), !first);
    QVERIFY(b->styleSheet().contains(!first ? kOn : kOff));
    // The snapshot lists the names of the widgets that changed since before the second click. The
    // twin's name in it would mean that one nozzle's switch writes to the other's.
    if (!twin.isEmpty())
        QVERIFY2(!PanelSnapshot::take(&w).changedFrom(before).contains(twin), qPrintable(twin));

    b->click();
    QCOMPARE(state(w), first);
    QCOMPARE(b->styleSheet(), firstStyle);
}

// Covers the way the program forces a switch to a state: write the opposite into the flag, then
// call the slot, which flips it. The flag and the painted image must both end as wanted.
void TestPanelControls::forcingEndsInTheWantedState()
{
    RedEzuzaru &w = window();
    // Ties a flag to the slot that flips it and the button that shows it. The slot is called
    // through its pointer, so a disabled button does not matter here.
    struct Flag
    {
        bool RedEzuzaru::*flag;
        void (RedEzuzaru::*clicked)();
        QPushButton *button;
    };
    const Flag flags[] = {{&RedEzuzaru::supportsEnabled, &RedEzuzaru::on_btn_SupportsEnable_clicked, w.btn_SupportsEnable},
                          {&RedEzuzaru::raftEnabled, &RedEzuzaru::on_btn_RaftEnable_clicked, w.btn_RaftEnable},
                          {&RedEzuzaru::brimEnabled2, &RedEzuzaru::on_btn_BrimEnable_2_clicked, w.btn_BrimEnable_2},
                          {&RedEzuzaru::ironingEnabled, &RedEzuzaru::on_btn_IroningEnable_clicked, w.btn_IroningEnable},
                          {&RedEzuzaru::chamberEnabled, &RedEzuzaru::on_btn_chamber_clicked, w.btn_chamber}};
    for (const Flag &f : flags) {
        // The repeated values matter. For the second false the flag is already false: it is
        // written true, and the slot flips it back to false. Calling the slot without that write
        // would have ended in true.
        for (bool wanted : {true, false, false, true, true}) {
            w.*f.flag = !wanted; // the convention: write the opposite, then click
            (w.*f.clicked)();
            QCOMPARE(w.*f.flag, wanted);
            QVERIFY(f.button->styleSheet().contains(wanted ? kOn : kOff));
        }
    }
    // Check-box switches: setChecked, and the slot runs only on a change.
    for (bool wanted : {true, false, true}) {
        w.chk_TriggeredShells->setChecked(wanted);
        // The member has to follow the box through its toggled slot, because the test writes the
        // box and never the member.
        QCOMPARE(w.triggeredShellsEnabled, wanted);
        QVERIFY(w.btn_TriggeredShells->styleSheet().contains(wanted ? kOn : kOff));
    }
    // The bridge slot called directly also moves its box.
    w.on_chk_bridgeDetect_toggled(true);
    QVERIFY(w.chk_bridgeDetect->isChecked());
    // The extrusion ratio applies to bridges, so its field is open for input exactly while bridge
    // detection is on.
    QVERIFY(w.lne_bridgeExtrusionRatio->isEnabled());
    w.on_chk_bridgeDetect_toggled(false);
    QVERIFY(!w.chk_bridgeDetect->isChecked());
    QVERIFY(!w.lne_bridgeExtrusionRatio->isEnabled());
}

// Raft, brim and support base exclude each other. The loop tries every click order from an all-off
// start, and the part after it checks the fields that follow the raft and the brim.
void TestPanelControls::raftBrimAndSupportBaseExcludeEachOther()
{
    RedEzuzaru &w = window();
    QPushButton *buttons[3] = {w.btn_RaftEnable, w.btn_BrimEnable, w.btn_SupportsBaseEnable};
    for (QPushButton *b : buttons)
        b->setEnabled(true);
    // Every sequence of five clicks over the three switches.
    for (int sequence = 0; sequence < 243; ++sequence) {
        // Starts each sequence with all three off. Raft and brim have slots that flip, so they are
        // written true first; the base is a check box and can be set directly.
        w.raftEnabled = true;
        w.on_btn_RaftEnable_clicked();
        w.brimEnabled = true;
        w.on_btn_BrimEnable_clicked();
        w.chk_SupportsBaseEnable->setChecked(false);
        int code = sequence;
        // The sequence number is read as five base-3 digits, lowest first, and 3 to the power 5
        // gives 243. Sequence 5 is 2 + 1 * 3, so it clicks support base, brim, raft, raft, raft.
        for (int step = 0; step < 5; ++step, code /= 3) {
            buttons[code % 3]->click();
            // At most one may be on, and none is allowed too, since a second click on the active
            // switch turns it off. A failure prints the sequence number, from which the clicks can
            // be worked out.
            const int on = int(w.raftEnabled) + int(w.brimEnabled) + int(w.chk_SupportsBaseEnable->isChecked());
            QVERIFY2(on <= 1, qPrintable(QString::number(sequence)));
            QVERIFY(w.btn_RaftEnable->styleSheet().contains(w.raftEnabled ? kOn : kOff));
            QVERIFY(w.btn_BrimEnable->styleSheet().contains(w.brimEnabled ? kOn : kOff));
        }
    }
    // Raft on, then brim on: raft off, brim on, base unchecked; and the reverse.
    w.on_btn_RaftEnable_clicked();
    // The last sequence leaves the raft in either state. If it was off, the call above turned it
    // on and this is skipped; if it was on, that call turned it off and this one turns it back on.
    if (!w.raftEnabled)
        w.on_btn_RaftEnable_clicked();
    w.btn_BrimEnable->click();
    QVERIFY(!w.raftEnabled && w.brimEnabled && !w.chk_SupportsBaseEnable->isChecked());
    QVERIFY(!w.cbb_RaftType->isEnabled());
    w.btn_RaftEnable->click();
    QVERIFY(w.raftEnabled && !w.brimEnabled && !w.chk_SupportsBaseEnable->isChecked());
    QVERIFY(!w.lne_Brim_Width->isEnabled());
}

// With the supports switched off, PLA expects the support base to come on by itself, while Nylon
// and PET CF15 expect it to stay off.
void TestPanelControls::supportsOffOnTs1FPEA0SetsTheBaseByMaterial_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("baseChecked");
    QTest::newRow("PLA") << "PLA" << true;
    QTest::newRow("Nylon") << "Nylon" << false;
    QTest::newRow("PET CF15") << "PET CF15" << false;
}

// Goes supports on, brim on, supports off. The last step must choose the base by material, and the
// brim survives only where the base stays unchecked.
void TestPanelControls::supportsOffOnTs1FPEA0SetsTheBaseByMaterial()
{
    QFETCH(QString, material);
    QFETCH(bool, baseChecked);
    RedEzuzaru &w = window();
    selectPrinter(QStringLiteral("ts1FPEA0"));
    setMaterial(w.cbb_materialProfile1, material);
    // Written true and then flipped, so the brim is off whatever its state was. That way the later
    // click on its button is sure to turn it on.
    w.brimEnabled = true;
    w.on_btn_BrimEnable_clicked();
    w.supportsEnabled = false;
    w.on_btn_SupportsEnable_clicked(); // on
    w.btn_BrimEnable->click();         // brim on: base unchecked
    QVERIFY(w.brimEnabled);
    w.on_btn_SupportsEnable_clicked(); // off
    QVERIFY(!w.supportsEnabled);
    QCOMPARE(w.chk_SupportsBaseEnable->isChecked(), baseChecked);
    // A checked base switched the brim off through its own slot.
    QCOMPARE(w.brimEnabled, !baseChecked);
    // The raft takes no part in this, so neither the base nor the brim may bring it on.
    QVERIFY(!w.raftEnabled);
}

// Switching on nozzle 2's supports with a soluble material sets nozzle 2's own density fields.
// Nozzle 1's small-area density must not move with them.
void TestPanelControls::nozzle2SupportsLeaveNozzle1SmallAreaDensity()
{
    RedEzuzaru &w = window();
    setMaterial(w.cbb_materialProfile2, QStringLiteral("Water_Soluble"));
    // 23 differs from the 17 that the slot writes for nozzle 2, so a write to the wrong field
    // would show.
    w.lne_SmallSupportDensity->setValue(23);
    w.supportsEnabled2 = false;
    w.on_btn_SupportsEnable_2_clicked();
    QCOMPARE(w.cbb_SupportDensity_2->currentIndex(), 1);
    QCOMPARE(w.lne_SupportDensity_2->value(), 17);
    QCOMPARE(w.lne_SmallSupportDensity->value(), 23);
    QVERIFY(w.btn_SupportsEnable_2->styleSheet().startsWith(QLatin1String("border-image")));
}

// ------------------------------------------------------------- value fields

void TestPanelControls::dynamicLayerHeightValues_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("nozzle");  // -1: unchanged
    // Expected for both the top and the bottom shell count; -1 goes together with the -1 in the
    // nozzle column.
    QTest::addColumn<int>("shells");
    QTest::newRow("ts1MW0C0 PLA on") << "ts1MW0C0" << "PLA" << true << 200 << 8;
    QTest::newRow("ts1MW0C0 PLA off") << "ts1MW0C0" << "PLA" << false << 210 << 3;
    // A material without its own values: just the layer height controls may change, and
    // temperature and shells stay.
    QTest::newRow("ts1MW0C0 PETG on") << "ts1MW0C0" << "PETG" << true << -1 << -1;
    // Even switched on, another model expects 210 and 3, the same pair that ts1MW0C0 gets when the
    // function is switched off.
    QTest::newRow("other model Tough PLA on") << "ts1MX0B0" << "Tough PLA" << true << 210 << 3;
}

// One click on the dynamic layer height button starts from the opposite of the wanted state.
// Depending on the row, the test then checks either the values written or the complete list of
// widgets that changed.
void TestPanelControls::dynamicLayerHeightValues()
{
    QFETCH(QString, model);
    QFETCH(QString, material);
    QFETCH(bool, on);
    QFETCH(int, nozzle);
    QFETCH(int, shells);
    RedEzuzaru &w = window();
    selectPrinter(model);
    setMaterial(w.cbb_materialProfile1, material);
    {
        // Sets the box to the opposite state without running its slot, so the click below is the
        // one change the panel reacts to.
        const QSignalBlocker block(w.chk_DynamicResolution);
        w.chk_DynamicResolution->setChecked(!on);
    }
    // No row expects 190 or 5, so values left untouched by the click cannot pass for values it
    // wrote.
    w.lne_Nozzle1->setValue(190);
    w.lne_ShellThicknessTopSurface->setValue(5);
    w.lne_ShellThicknessBottomSurface->setValue(5);
    const PanelSnapshot before = PanelSnapshot::take(&w);
    w.btn_DynamicResolution->click();
    QCOMPARE(w.chk_DynamicResolution->isChecked(), on);
    // With dynamic resolution on, the layer height is not the user's to set, so both height fields
    // are locked; switching it off opens them again.
    QCOMPARE(w.lne_LayerHeight->isEnabled(), !on);
    QCOMPARE(w.lne_FirstLayerHeight->isEnabled(), !on);
    if (nozzle < 0) {
        // Compares the full list of changed widgets, so one extra field written by the slot fails
        // the row. Sorting removes any dependence on the snapshot's order, so the expected names
        // must be kept in alphabetical order.
        QStringList changed = PanelSnapshot::take(&w).changedFrom(before);
        changed.sort();
        QCOMPARE(changed, QStringList({"btn_DynamicResolution", "cbb_LayerHeight", "chk_DynamicResolution", "lne_FirstLayerHeight",
                                       "lne_LayerHeight"}));
        return;
    }
    QCOMPARE(w.lne_Nozzle1->value(), nozzle);
    QCOMPARE(w.lne_Nozzle1_FirstLayer->value(), nozzle);
    QCOMPARE(w.lne_ShellThicknessTopSurface->value(), shells);
    QCOMPARE(w.lne_ShellThicknessBottomSurface->value(), shells);
    // 200 stands for just one row, ts1MW0C0 with PLA switched on. That row alone also checks the
    // junction box and raises the overhang threshold from 45 to 65.
    QCOMPARE(w.chk_adjust_junction->isChecked(), nozzle == 200);
    QCOMPARE(w.lne_SupportsOverhangthreshold->value(), nozzle == 200 ? 65 : 45);
}

// The hot column marks materials for which the control chooses heating; PLA stands for those that
// are cooled.
void TestPanelControls::fanControlByMaterial_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("hot");
    QTest::newRow("PC") << "PC" << true;
    QTest::newRow("PAHT CF15") << "PAHT CF15" << true;
    QTest::newRow("PLA") << "PLA" << false;
}

// Switching the fan control on picks heating or cooling from nozzle 1's material. Heating turns
// both fans off and locks the side fan's button, cooling does the reverse.
void TestPanelControls::fanControlByMaterial()
{
    QFETCH(QString, material);
    QFETCH(bool, hot);
    RedEzuzaru &w = window();
    setMaterial(w.cbb_materialProfile1, material);
    // Unchecked first, so the click that follows always switches the control on.
    w.chk_FanControl->setChecked(false);
    w.btn_FanControl->click();
    QVERIFY(w.rb_heating->isEnabled() && w.rb_cooling->isEnabled());
    QCOMPARE(w.rb_heating->isChecked(), hot);
    QCOMPARE(w.rb_cooling->isChecked(), !hot);
    QCOMPARE(w.chk_SystemFan->isChecked(), !hot);
    QCOMPARE(w.chk_SideFan->isChecked(), !hot);
    QCOMPARE(w.btn_SideFan->isEnabled(), !hot);
    QVERIFY(w.btn_FanControl->styleSheet().contains(kOn));

    w.btn_FanControl->click();
    // With the control off, neither direction may stay chosen, and both radio buttons are locked
    // until it is switched on again.
    QVERIFY(!w.rb_heating->isChecked() && !w.rb_cooling->isChecked());
    QVERIFY(!w.rb_heating->isEnabled() && !w.rb_cooling->isEnabled());
    QCOMPARE(w.chk_SideFan->isChecked(), !hot); // the fans keep their states
}

// The expected length is the percentage of the nozzle diameter, rounded to two decimals: 17 % of
// 0.6 is 0.102 and gives 0.10, 33 % of 0.3 is 0.099 and also gives 0.10.
void TestPanelControls::infillOverlap_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("overlap");
    QTest::newRow("17 % of 0.6") << "0.6" << 17 << 0.1;
    QTest::newRow("25 % of 0.4") << "0.4" << 25 << 0.1;
    QTest::newRow("30 % of 0.4") << "0.4" << 30 << 0.12;
    QTest::newRow("33 % of 0.3") << "0.3" << 33 << 0.1;
    QTest::newRow("20 % of 0.8") << "0.8" << 20 << 0.16;
}

void TestPanelControls::infillOverlap()
{
    QFETCH(QString, diameter);
    QFETCH(int, percent);
    QFETCH(double, overlap);
    RedEzuzaru &w = window();
    w.cbb_nozzelDiameter->setCurrentText(diameter);
    // setValue emits no change when the number is already there. Going through another value first
    // makes sure the overlap is worked out again after the diameter change.
    w.lne_InfillOverlapPer->setValue(percent == 1 ? 2 : 1);
    w.lne_InfillOverlapPer->setValue(percent);
    QCOMPARE(w.lne_InfillOverlap->value(), overlap);
}

// The side fan's start is shown as a height and as a layer, and each field updates the other. The
// layer is (height - first layer) / layer height + 1, cut to a whole number, and the height is
// first layer + (layer - 1) * layer height.
void TestPanelControls::fanStartFields()
{
    RedEzuzaru &w = window();
    // The maximum is raised first because a spin box clamps what it is given, and a lower limit
    // left behind would change the numbers below.
    w.lne_SideFanHeight_value->setMaximum(10);
    w.lne_SideFanLayer_value->setMaximum(99);
    // Earlier nozzle-diameter changes narrow the layer ranges.
    w.lne_LayerHeight->setRange(0.02, 0.4);
    w.lne_FirstLayerHeight->setRange(0.02, 0.4);
    w.lne_LayerHeight->setValue(0.1);
    w.lne_FirstLayerHeight->setValue(0.2);

    QSignalSpy heightChanges(w.lne_SideFanHeight_value, SIGNAL(valueChanged(double)));
    QSignalSpy layerChanges(w.lne_SideFanLayer_value, SIGNAL(valueChanged(int)));
    // With a first layer of 0.2 and layers of 0.1, this is (0.55 - 0.2) / 0.1 + 1 = 4.5.
    w.lne_SideFanHeight_value->setValue(0.55);
    QCOMPARE(w.lne_SideFanLayer_value->value(), 4); // 4.5 truncated
    QCOMPARE(heightChanges.count(), 1);
    // The layer field is updated without emitting its own change. Otherwise its slot would write
    // the height back as 0.5, the start of layer 4, and the typed 0.55 would be lost.
    QCOMPARE(layerChanges.count(), 0);

    heightChanges.clear();
    w.lne_SideFanLayer_value->setValue(3);
    // Layer 3 starts at 0.2 + 2 * 0.1 = 0.4. Here the height field is the one updated silently.
    QCOMPARE(w.lne_SideFanHeight_value->value(), 0.4);
    QCOMPARE(heightChanges.count(), 0);
    w.lne_SideFanLayer_value->setValue(0);
    // Layer 0 is a special case: the formula would give 0.1. QCOMPARE accepts just an exact zero
    // when it compares a double with 0.0.
    QCOMPARE(w.lne_SideFanHeight_value->value(), 0.0);

    // A height on a layer boundary keeps that layer.
    w.lne_LayerHeight->setValue(0.2);
    w.lne_FirstLayerHeight->setValue(0.3);
    w.lne_SideFanHeight_value->setValue(0.7);
    // (0.7 - 0.3) / 0.2 + 1 is 3 on paper, but these decimals have no exact binary form, so bare
    // truncation could land on layer 2.
    QCOMPARE(w.lne_SideFanLayer_value->value(), 3);

    // The bottom thickness moves the fan start to that layer.
    w.lne_ShellThicknessBottomSurface->setValue(2);
    // The value before this one is different, so the change signal is sure to fire.
    w.lne_ShellThicknessBottomSurface->setValue(4);
    QCOMPARE(w.lne_SideFanLayer_value->value(), 4);
    // With four bottom layers the start is 0.3 + 3 * 0.2 = 0.9.
    QCOMPARE(w.lne_SideFanHeight_value->value(), 0.9);
}

// The detail threshold steps in whole hundredths even when it starts off that grid. The second
// half checks that nozzle 2's density list hands its number to the spin box.
void TestPanelControls::detailThresholdStep()
{
    RedEzuzaru &w = window();
    // With two decimals the spin box would round 0.001 to zero, so the precision is set before the
    // minimum and the value.
    w.lne_DetailThreshold->setDecimals(3);
    w.lne_DetailThreshold->setMinimum(0.001);
    w.lne_DetailThreshold->setValue(0.001);
    // A plain step of 0.01 would give 0.011. The expected 0.010 shows that the first step up lands
    // on the grid.
    w.lne_DetailThreshold->stepUp();
    QCOMPARE(w.lne_DetailThreshold->value(), 0.010);
    w.lne_DetailThreshold->stepUp();
    QCOMPARE(w.lne_DetailThreshold->value(), 0.020);

    w.cbb_InfillDensity_2->clear();
    w.cbb_InfillDensity_2->addItems({"0", "5", "10", "15", "20", "25", "30", "50", "90"});
    w.cbb_InfillDensity_2->setCurrentIndex(0);
    // Item 7 reads "50", so a slot that passed on the index in place of the text would give 7.
    w.cbb_InfillDensity_2->setCurrentIndex(7);
    QCOMPARE(w.lne_InfillDensity2->value(), 50);
}

// ------------------------------------------------------------ cleaning walls

void TestPanelControls::wallSizeAndOverlap_data()
{
    // A plate of 150 x 150 (zone halves 75), the wall at X = Y = 100 in
    // direction 0: its first rectangle spans x -41..-25, y -58..-25.
    QTest::addColumn<double>("height");
    // The centre of a box 20 wide and 20 deep, so its sides lie 10 to each side of this point.
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("wallSize");
    QTest::addColumn<bool>("overlap");
    QTest::newRow("far away") << 20.0 << QPointF(40, 40) << 33.0 << false;
    // The box spans x -25 to -5, so it shares just the wall's edge at x = -25, and that counts as
    // overlap. At -14.9 it starts at -24.9 and is clear.
    QTest::newRow("touching") << 20.0 << QPointF(-15, -41.5) << 33.0 << true;
    QTest::newRow("just apart") << 20.0 << QPointF(-14.9, -41.5) << 33.0 << false;
    QTest::newRow("inside") << 20.0 << QPointF(-33, -41) << 33.0 << true;
    // The limit belongs to the larger wall: 150 mm already gives 50, and the next row, just below
    // it, still gives 33.
    QTest::newRow("150 mm") << 150.0 << QPointF(40, 40) << 50.0 << false;
    QTest::newRow("149.99 mm") << 149.99 << QPointF(40, 40) << 33.0 << false;
}

// The common wall's check takes the wall size from the tallest object, then compares wall and
// objects. Its result shows in the wall colour, the Export button and the message, and all three
// must agree.
void TestPanelControls::wallSizeAndOverlap()
{
    QFETCH(double, height);
    QFETCH(QPointF, at);
    QFETCH(double, wallSize);
    QFETCH(bool, overlap);
    RedEzuzaru &w = window();
    selectPrinter(QStringLiteral("ts1MX0B0"));
    // Written after the printer is chosen, so the plate is square and the wall's coordinates come
    // out as round numbers whatever the model's real area is.
    w.buildAreaSize[0] = 150;
    w.buildAreaSize[1] = 150;
    w.cbb_wallDirections->setCurrentIndex(0);
    w.lne_wallPositionX->setValue(100);
    w.lne_wallPositionY->setValue(100);
    // Starts from the state of a clear plate, so a disabled button or a visible message can come
    // only from the check below.
    w.btn_Export->setEnabled(true);
    w.lbl_outOfBoundary->hide();
    QVERIFY(placeBox(w, QVector3D(20, 20, float(height)), at));

    w.checkCleaningWallOverlap();
    QCOMPARE(w.lne_wallWidth->value(), wallSize);
    QCOMPARE(w.lne_wallHeight->value(), wallSize);
    // The larger wall needs more room, so X gets the tighter bound. The 100 set above lies under
    // both limits and is not clamped.
    QCOMPARE(w.lne_wallPositionX->maximum(), wallSize == 50 ? 145.0 : 161.0);
    QCOMPARE(w.cleaningWallDirection, 0);
    // Index 0 is the common wall; 1 and 2 are the walls of the first and second nozzle.
    const openGLWidget::CleaningWall wall = w.objectPreview->cleaningWall(0);
    QCOMPARE(wall.hidden, 0);
    QCOMPARE(wall.red, overlap);
    // In direction 0 the view receives X with its sign turned.
    QCOMPARE(wall.x, -w.lne_wallPositionX->value());
    QCOMPARE(w.btn_Export->isEnabled(), !overlap);
    // isHidden() reads the label's own flag, where isVisible() would also depend on every parent
    // being on the screen.
    QCOMPARE(!w.lbl_outOfBoundary->isHidden(), overlap);
    if (overlap)
        QCOMPARE(w.lbl_outOfBoundary->text(),
                 QStringLiteral("The object(s) and the cleaning wall overlap. Please resize or move the object(s)."));

    // A typed size runs the same check: the objects set their size again and
    // the view draws the wall at it.
    for (QDoubleSpinBox *box : {w.lne_wallWidth, w.lne_wallHeight}) {
        box->setValue(20);
        QCOMPARE(box->value(), wallSize);
    }
    QCOMPARE(w.objectPreview->cleaningWall(0).w, wallSize);
    QCOMPARE(w.objectPreview->cleaningWall(0).h, wallSize);
}

// Each nozzle wall looks only at objects of its own nozzle. One tall box on the second nozzle must
// leave the first nozzle's wall alone and size the second one's.
void TestPanelControls::nozzleWallsIgnoreTheOtherNozzle()
{
    RedEzuzaru &w = window();
    w.buildAreaSize[0] = 150;
    w.buildAreaSize[1] = 150;
    w.lne_wallPositionX_1->setValue(100);
    w.lne_wallPositionY_1->setValue(100);
    // 10 is not a size the check hands out, so it shows whether the field was written.
    w.lne_wallWidth_1->setValue(10);
    // Direction 2 at u = v = -25: the rectangles cover x -58..-25, y -58..-25.
    QVERIFY(placeBox(w, QVector3D(20, 20, 160), QPointF(-40, -40), 1));
    w.btn_Export->setEnabled(true);
    // The box stands inside this wall's rectangles, yet Export must stay enabled, since it belongs
    // to the other nozzle.
    w.checkCleaningWallOverlap_N1();
    QCOMPARE(w.cleaningWallDirection, 2);
    QCOMPARE(w.lne_wallWidth_1->value(), 10.0); // no object of its own: untouched
    QCOMPARE(w.objectPreview->cleaningWall(1).hidden, 1); // not drawn without objects
    QVERIFY(w.btn_Export->isEnabled());

    w.checkCleaningWallOverlap_N2();
    QCOMPARE(w.cleaningWallDirection, 3);
    // The box is 160 mm tall, which is over the 150 mm limit, so this wall gets the larger size.
    QCOMPARE(w.lne_wallWidth_2->value(), 50.0);
    QCOMPARE(w.objectPreview->cleaningWall(2).hidden, 0);
    QCOMPARE(w.objectPreview->cleaningWall(2).direction, 3);
    // Direction 3 swaps the axes: the view's x comes from the Y field, and its y from the X field
    // with the sign turned.
    QCOMPARE(w.objectPreview->cleaningWall(2).x, w.lne_wallPositionY_2->value());
    QCOMPARE(w.objectPreview->cleaningWall(2).y, -w.lne_wallPositionX_2->value());
}

// The build-volume check of a two-nozzle plate sizes the common wall and
// bounds its position by the tallest object, before any wall check runs.
void TestPanelControls::buildVolumeCheckSetsWallDefaults_data()
{
    // Each model appears with a 30 mm and a 160 mm object. The size depends on the height alone,
    // while the position limits also depend on the model.
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("maxX");
    QTest::addColumn<double>("maxY");
    QTest::newRow("zu1DA3V0") << "zu1DA3V0" << 30.0 << 33.0 << 161.0 << 237.0;
    QTest::newRow("zu1DA3V0, tall") << "zu1DA3V0" << 160.0 << 50.0 << 145.0 << 220.0;
    QTest::newRow("vo1VE7D0") << "vo1VE7D0" << 30.0 << 33.0 << 792.0 << 427.0;
    QTest::newRow("vo1VE7D0, tall") << "vo1VE7D0" << 160.0 << 50.0 << 764.0 << 410.0;
    QTest::newRow("de1ZE1Z0") << "de1ZE1Z0" << 30.0 << 33.0 << 807.0 << 437.0;
    QTest::newRow("de1ZE1Z0, tall") << "de1ZE1Z0" << 160.0 << 50.0 << 789.0 << 400.0;
}

// Brings the plate into two-nozzle mode in the model's own way, runs the build-volume check and
// reads the four defaults it sets.
void TestPanelControls::buildVolumeCheckSetsWallDefaults()
{
    QFETCH(QString, model);
    QFETCH(double, height);
    QFETCH(double, size);
    QFETCH(double, maxX);
    QFETCH(double, maxY);
    RedEzuzaru &w = window();
    // Choosing the printer sets the panel up for it, its nozzle list too.
    QVERIFY2(choosePrinterInPicker(w, model), qPrintable(model));
    for (QDoubleSpinBox *box : {w.lne_wallWidth, w.lne_wallHeight})
        box->setValue(10);
    QVERIFY(placeBox(w, QVector3D(30, 30, float(height)), QPointF(0, 0), 0));
    // This model enters two-nozzle mode through its nozzle type, the others through a mode button.
    // Hardened Steel is chosen first so that going to Copper is a real change and emits its
    // signal.
    if (model == QLatin1String("zu1DA3V0")) {
        w.cbb_nozzleType->setCurrentText(QStringLiteral("Hardened Steel"));
        w.cbb_nozzleType->setCurrentText(QStringLiteral("Copper"));
        QCOMPARE(w.cbb_nozzleType->currentText(), QStringLiteral("Copper"));
    } else {
        w.btn_mode3->click();
    }
    QVERIFY(dualNozzleMode);
    // The mode button ends by placing the common wall, whose own check then
    // bounds it by its own table; the next edit's build-volume check sets
    // the plate's defaults again.
    w.checkIfObjectIsOutofBounds();
    QCOMPARE(w.lne_wallWidth->value(), size);
    QCOMPARE(w.lne_wallHeight->value(), size);
    QCOMPARE(w.lne_wallPositionX->maximum(), maxX);
    QCOMPARE(w.lne_wallPositionY->maximum(), maxY);
}

void TestPanelControls::commonWallOnInRestrictedZone_data()
{
    QTest::addColumn<double>("height"); // 0: empty plate
    // The position the wall ends at once it is switched on, not a position the test enters.
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("objects up to 149.99 mm") << 30.0 << 757.0 << 417.0;
    // 774 asked, but setting it runs the build-volume check, which bounds X
    // at 764 while a taller object stands on the plate.
    QTest::newRow("a taller object") << 160.0 << 764.0 << 410.0;
    QTest::newRow("empty plate") << 0.0 << 767.0 << 417.0;
}

// Switches the common wall on and off in mode 3 and checks where it is placed, which fields open
// and what the view is told.
void TestPanelControls::commonWallOnInRestrictedZone()
{
    QFETCH(double, height);
    QFETCH(double, x);
    QFETCH(double, y);
    RedEzuzaru &w = window();
    selectPrinter(QStringLiteral("vo1VE7D0"));
    // A limit left by an earlier check would clamp the position the program sets, so both are
    // opened wide first.
    for (QDoubleSpinBox *box : {w.lne_wallPositionX, w.lne_wallPositionY})
        box->setMaximum(1000);
    // One object on each nozzle, so both are in use. Only the first takes the row's height; the
    // second stays at 30, so the tallest object decides and not the last one placed.
    if (height > 0) {
        QVERIFY(placeBox(w, QVector3D(30, 30, float(height)), QPointF(-300, 0), 0));
        QVERIFY(placeBox(w, QVector3D(30, 30, 30), QPointF(300, 0), 1));
    }
    w.btn_mode3->click();
    QVERIFY(dualNozzleMode);
    // With both nozzles in use the switch is offered and already on; with
    // one nozzle (or none) it is hidden and only the program switches it.
    if (w.nozzleUseSpin1->value() == 2) {
        QVERIFY(!w.btn_ColorWall->isHidden());
        // The wall may already be on. Turning it off first makes the next click a true switch-on,
        // which is the step that places the wall.
        if (w.chk_cleaningWall->isChecked())
            w.btn_ColorWall->click();
        QVERIFY(!w.cleaningWallEnabled);
        w.btn_ColorWall->click();
    } else {
        QVERIFY(w.btn_ColorWall->isHidden());
        w.chk_cleaningWall->setChecked(true);
    }
    QVERIFY(w.cleaningWallEnabled);
    QVERIFY(w.chk_cleaningWall->isChecked());
    QCOMPARE(w.lne_wallPositionX->value(), x);
    QCOMPARE(w.lne_wallPositionY->value(), y);
    QVERIFY(w.lne_wallPositionX->isEnabled() && w.cbb_wallDirections->isEnabled());
    QCOMPARE(w.cleaningWallDirection, 2);
    // The view's wall is compared just for rows with objects; with an empty plate the panel's own
    // fields are the whole check.
    if (height > 0) {
        QCOMPARE(w.objectPreview->cleaningWall(0).direction, 2);
        QCOMPARE(w.objectPreview->wallPrinterType(), 2);
    }

    w.chk_cleaningWall->setChecked(false);
    QVERIFY(!w.cleaningWallEnabled);
    // Switching off must reach the view as well as lock the fields, or a wall that no longer
    // exists would stay on the plate.
    QCOMPARE(w.objectPreview->cleaningWall(0).hidden, 1);
    QVERIFY(!w.lne_wallPositionX->isEnabled() && !w.cbb_wallDirections->isEnabled());
    // Direction change while off sends the hide value.
    w.cbb_wallDirections->setCurrentIndex(w.cbb_wallDirections->currentIndex() == 1 ? 2 : 1);
    QCOMPARE(w.objectPreview->cleaningWall(0).hidden, 1);
}

// Follows the overlap through to the rendered picture: the wall is drawn blue while it stands
// clear and peach once it meets an object.
void TestPanelControls::overlappingWallTurnsRed()
{
    RedEzuzaru &w = window();
    selectPrinter(QStringLiteral("vo1VE7D0"));
    for (QDoubleSpinBox *box : {w.lne_wallPositionX, w.lne_wallPositionY})
        box->setMaximum(1000);
    // The mode button is pressed while the plate is still empty; the cube is placed afterwards.
    w.btn_mode3->click();
    // Zone halves 400 x 225: X = 700, Y = 400 puts the wall's corner at
    // (-300, -175).
    QVERIFY(placeBox(w, QVector3D(10, 10, 10), QPointF(200, 100)));
    w.btn_ColorWall->click();
    w.lne_wallPositionX->setValue(700);
    w.lne_wallPositionY->setValue(400);
    QVERIFY(!w.objectPreview->cleaningWall(0).red);
    QVERIFY(w.btn_Export->isEnabled());
    {
        // Look down on the whole plate.
        double minDistance, homeDistance, azimuth, polar, fov, distance;
        w.objectPreview->camera().getState(minDistance, homeDistance, azimuth, polar, fov, distance);
        w.objectPreview->setCameraTargets(QVector3D(0, 0, 0), QVector3D(0, 0, 0));
        // Keeps the camera's own minimum distance, azimuth and field of view. A polar angle near
        // zero looks almost straight down, and 1400 is far enough back to take in the plate.
        w.objectPreview->setCameraState(minDistance, 1400, azimuth, 0.05, fov, 1400);
    }
    w.objectPreview->refreshView();
    const QImage apart = w.objectPreview->grabFramebuffer();
    apart.save(screenshotFolder() + QStringLiteral("/wall_apart.png"));
    // No pixel of this colour may exist beforehand, otherwise the count after the move would prove
    // nothing.
    QCOMPARE(peachPixels(apart), 0);
    // A threshold of 20 asks for a visible patch of wall and not a few stray edge pixels. From
    // this distance the wall covers just a small part of the picture.
    QVERIFY(wallBluePixels(apart) > 20);

    // Move the wall onto a corner of the cube: the wall's first rectangle
    // spans x -333..-317, y -207..-174 once Y is 399.
    Shape *cube = w.objectPreview->container().objects().front();
    // The 10 mm cube now spans x -341 to -331 and y -181 to -171, so it reaches into the wall's
    // corner by 2 in x and 7 in y.
    cube->setPosition(QVector3D(-336, -176, cube->position().z()));
    // setPosition is called on the shape itself and not through the view, so its bounds are
    // refreshed by hand before the next check.
    cube->updateBoundingBox();
    // Changing the field is what runs the overlap check. 400 became 399 so that the value really
    // differs.
    w.lne_wallPositionY->setValue(399);
    QVERIFY(w.objectPreview->cleaningWall(0).red);
    QVERIFY(!w.btn_Export->isEnabled());
    QVERIFY(!w.lbl_outOfBoundary->isHidden());
    QCOMPARE(w.lbl_outOfBoundary->text(),
             QStringLiteral("The object(s) and the cleaning wall overlap. Please resize or move the object(s)."));
    w.objectPreview->refreshView();
    const QImage over = w.objectPreview->grabFramebuffer();
    over.save(screenshotFolder() + QStringLiteral("/wall_overlap.png"));
    QVERIFY(peachPixels(over) > 20);
    QVERIFY(w.grab().save(screenshotFolder() + QStringLiteral("/wall_overlap_window.png")));
}

// A zu1DA3V0 with its copper nozzle prints in a restricted zone, where the
// tool-bar check tests the common wall as well: picking an object that
// stands on the wall leaves PREPARE off and the wall red.
void TestPanelControls::pickingAnObjectOnTheWallKeepsPrepareOff()
{
    RedEzuzaru &w = window();
    // Chosen through the picker, which also fills in the nozzle type; the next line depends on
    // that being Copper.
    QVERIFY(choosePrinterInPicker(w, QStringLiteral("zu1DA3V0")));
    QCOMPARE(w.cbb_nozzleType->currentText(), QStringLiteral("Copper"));
    Shape *box = placeBox(w, QVector3D(20, 20, 20), QPointF(-60, -60));
    QVERIFY(box);
    w.checkIfObjectIsOutofBounds();
    QVERIFY(dualNozzleMode);
    // The wall may already be on for this printer, so it is checked just when it is off.
    if (!w.chk_cleaningWall->isChecked())
        w.chk_cleaningWall->setChecked(true);
    QVERIFY(w.cleaningWallEnabled);
    w.cbb_wallDirections->setCurrentIndex(0);
    w.lne_wallPositionX->setValue(100);
    w.lne_wallPositionY->setValue(100);
    // The box is still away from the wall here, so a disabled button later can be put down to the
    // move and the pick.
    QVERIFY(w.btn_Export->isEnabled());
    QVERIFY(!w.objectPreview->cleaningWall(0).red);

    // Zone halves 145 x 135: the wall's first rectangle spans x 29..45,
    // y 2..35. The box goes there, inside the printable zone.
    QCOMPARE(w.buildAreaSize[0], 290.0f);
    QCOMPARE(w.buildAreaSize[1], 270.0f);
    // At this place the box spans x 27 to 47 and y 8 to 28, across the wall's rectangle. Moving it
    // directly runs no check, so the click below is what brings the overlap to light.
    box->setPosition(QVector3D(37, 18, box->position().z()));
    box->updateBoundingBox();
    w.objectPreview->refreshView();
    // The point lies on the box's top face, 20 above the plate, and is projected into the view for
    // a real mouse click.
    UserRoad::click(w.objectPreview, widgetPointOf(w.objectPreview, QVector3D(37, 18, 20)));
    // The selection may arrive through the event loop, so this retries for a while instead of
    // testing once.
    QTRY_VERIFY(box->isSelected());
    // The box is inside the printable zone, so the disabled button has to come from the wall and
    // not from the zone test.
    QVERIFY(w.allObjectsInside);
    QVERIFY(!w.btn_Export->isEnabled());
    QVERIFY(w.objectPreview->cleaningWall(0).red);
    QCOMPARE(w.lbl_outOfBoundary->text(),
             QStringLiteral("The object(s) and the cleaning wall overlap. Please resize or move the object(s)."));
}

// ---------------------------------------------------------- category pages

struct PageCase
{
    QString model;
    bool basic;
    // Number of the mode button to press. openPage uses it just for vo1VE7D0 and de1ZE1Z0.
    int mode;
    int nozzle; // nozzle switch pressed after the page
    // The end of the page button's object name: "Speed" presses btn_Speed, so it must match that
    // name exactly.
    QString page;
};
// PageCase is the type of a data column, which QVariant can carry only once it is declared here.
Q_DECLARE_METATYPE(PageCase)

void openPage(RedEzuzaru &w, const PageCase &c)
{
    // The order is that of a user: printer, level, mode, page and last the nozzle. Each step can
    // change what the next one shows.
    selectPrinter(c.model);
    w.basicMode = c.basic;
    if (c.model.startsWith(QLatin1String("vo1VE7D0")) || c.model.startsWith(QLatin1String("de1ZE1Z0")))
        w.findChild<QPushButton *>(QStringLiteral("btn_mode%1").arg(c.mode))->click();
    w.findChild<QPushButton *>(QStringLiteral("btn_") + c.page)->click();
    // Button 1 is pressed only when it is offered, because click() would run the slot of a hidden
    // button too, as long as it is enabled.
    if (c.nozzle == 2)
        w.btn_NozzleSwitch2->click();
    else if (!w.btn_NozzleSwitch1->isHidden())
        w.btn_NozzleSwitch1->click();
}

// Each row names some widgets that must be visible and some that must not; names in neither list
// are not checked by that row.
void TestPanelControls::categoryPages_data()
{
    QTest::addColumn<PageCase>("page");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    const QStringList bedRows = {"lne_PrintBed", "lne_PrintBed_FirstLayer", "sb_PrintBedTempChangeLayer"};
    // The speed rows of the two nozzles. Rows below use one list as shown and the other as hidden,
    // so a page that mixes the nozzles fails.
    const QStringList n2Speed = {"lne_BridgePrintingSpeed_2", "lne_NonPrintingmovementSpeed_2",
                                 "lne_BottomLayerSpeed_2", "btn_AutoSpeeding_2"};
    const QStringList n1Speed = {"lne_BridgePrintingSpeed", "lne_NonPrintingmovementSpeed", "lne_BottomLayerSpeed",
                                 "btn_AutoSpeeding"};
    QTest::newRow("General ts1MX0B0 advanced")
        << PageCase{"ts1MX0B0", false, 1, 1, "General"}
        << QStringList{"lbl_Nozzle1", "lne_Nozzle1", "lne_Nozzle1_FirstLayer", "lne_InfillDensity",
                       "lne_InfillOverlapPer", "lne_InfillOverlap", "btn_DynamicResolution", "lne_LayerHeight",
                       "lne_ShellThicknessNormal", "btn_bridgeDetect", "lne_bridgeExtrusionRatio",
                       "lne_infillLineWidth", "cbb_printSequence", "btn_lightweight", "lne_FirstLayerHeight",
                       "lne_DetailThreshold"}
        << (bedRows + QStringList{"btn_chamber", "cbb_InfillDensity"});
    QTest::newRow("General zu1DA3V0 advanced unrestricted")
        << PageCase{"zu1DA3V0", false, 1, 1, "General"} << (bedRows + QStringList{"btn_chamber"})
        << QStringList{"btn_NozzleSwitch1"};
    // Mode 4 gives nozzle 2 a full speed page of its own. In mode 3, the next row, the same press
    // changes only the shell row and the rest stays nozzle 1's.
    QTest::newRow("Speed vo1VE7D0 mode 4 nozzle 2")
        << PageCase{"vo1VE7D0", false, 4, 2, "Speed"} << (n2Speed + QStringList{"lne_ShellNormal2"}) << n1Speed;
    QTest::newRow("Speed vo1VE7D0 mode 3 nozzle 2")
        << PageCase{"vo1VE7D0", false, 3, 2, "Speed"} << (n1Speed + QStringList{"lne_ShellNormal2"}) << n2Speed;
    QTest::newRow("Speed vo1VE7D0 mode 1") << PageCase{"vo1VE7D0", false, 1, 1, "Speed"}
                                           << (n1Speed + QStringList{"lne_ShellNormal"})
                                           << QStringList{"lne_ShellNormal2", "btn_NozzleSwitch1"};
    // The basic level offers none of these speed rows, so nothing is listed as required.
    QTest::newRow("Speed ts1MW0A0 basic") << PageCase{"ts1MW0A0", true, 1, 1, "Speed"} << QStringList{}
                                          << (n1Speed + QStringList{"lne_ShellNormal"});
    QTest::newRow("Supports vo1VE7D0 mode 3 nozzle 2 keeps nozzle 1")
        << PageCase{"vo1VE7D0", false, 3, 2, "Supports"}
        << QStringList{"btn_SupportsEnable", "lne_RaftExpand", "cbb_SupportExtruder", "lbl_SupportsEnable"}
        << QStringList{"btn_SupportsEnable_2"};
    QTest::newRow("Retraction de1ZE1Z0 mode 4 nozzle 2")
        << PageCase{"de1ZE1Z0", false, 4, 2, "Retraction"}
        << QStringList{"lne_RetractLength2", "lne_ActivateThrehold_2", "btn_TriggeredShells_2", "btn_NozzleSwitch1"}
        << QStringList{"lne_ActivateThrehold"};
    QTest::newRow("Others ts1FPEA0") << PageCase{"ts1FPEA0", false, 1, 1, "Others"}
                                     << QStringList{"btn_FanControl", "lne_SideFanLayer_value", "btn_AvoidCrossing"}
                                     << QStringList{"btn_SideFan"};
    QTest::newRow("Color Inkjet") << PageCase{"ts1CP0A0", false, 1, 1, "ColorPrinting"}
                                  << QStringList{"lne_colorInkjetThickness", "btn_resizeCleaningWall"}
                                  << QStringList{"lne_LayerHeight"};
}

void TestPanelControls::categoryPages()
{
    QFETCH(PageCase, page);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    RedEzuzaru &w = window();
    openPage(w, page);
    // Page 4 of the panel holds the settings grid that all categories share.
    QCOMPARE(w.panel->currentIndex(), 4);
    // The names are collected once from the grid and from the panel around it, since rows such as
    // the nozzle switch are looked up along with the fields.
    const QStringList visible = shownWidgetNames(w.scrollArea_slicerSetting) + shownWidgetNames(w.panel);
    for (const QString &name : shown)
        QVERIFY2(visible.contains(name), qPrintable(name + QStringLiteral(" hidden")));
    for (const QString &name : notShown)
        QVERIFY2(!visible.contains(name), qPrintable(name + QStringLiteral(" shown")));
    // No check box of the grid is ever visible.
    for (const QString &name : shownWidgetNames(w.scrollArea_slicerSetting))
        QVERIFY2(!name.startsWith(QLatin1String("chk_")), qPrintable(name));
}

// Saves pictures of selected pages for a person to look at. The test itself checks just that each
// file could be written.
void TestPanelControls::pageScreenshots()
{
    RedEzuzaru &w = window();
    const PageCase cases[] = {{"ts1MX0B0", false, 1, 1, "General"},     {"ts1MX0B0", true, 1, 1, "General"},
                              {"vo1VE7D0", false, 4, 2, "Speed"},       {"vo1VE7D0", false, 3, 1, "General"},
                              {"vo1VE7D0", false, 3, 1, "Supports"},    {"ts1FPEA0", false, 1, 1, "Others"},
                              {"ts1CP0A0", false, 1, 1, "ColorPrinting"}};
    for (const PageCase &c : cases) {
        openPage(w, c);
        // Lets pending layout and paint events run, so the picture shows the finished page.
        QCoreApplication::processEvents();
        // The first arg() call fills three places at once, the next two one each, which gives for
        // example /panel_Speed_vo1VE7D0_advanced_mode4_nozzle2.png.
        const QString name = QStringLiteral("/panel_%1_%2_%3_mode%4_nozzle%5.png")
                                 .arg(c.page, c.model, c.basic ? "basic" : "advanced")
                                 .arg(c.mode)
                                 .arg(c.nozzle);
        QVERIFY(w.panel->grab().save(screenshotFolder() + name));
    }
    w.btn_NozzleSetting->click();
    QCoreApplication::processEvents();
    QVERIFY(w.panel->grab().save(screenshotFolder() + QStringLiteral("/panel_NozzleSetting.png")));
}

// Covers pages and titles that depend on the nozzle type, and how the chosen nozzle carries over
// from a material page to a category page.
void TestPanelControls::nozzleSettingAndMaterialPages()
{
    RedEzuzaru &w = window();
    {
        // The braces end the blocker right after the list is filled, because the choices made
        // below must reach the panel's slots.
        const QSignalBlocker block(w.cbb_nozzleType);
        w.cbb_nozzleType->clear();
        w.cbb_nozzleType->addItems({"Copper", "Stainless Steel", "Hardened Steel"});
    }
    selectPrinter(QStringLiteral("ts1MWCA0"));
    setMaterial(w.cbb_materialGeneral, QStringLiteral("Color Inkjet PLA"));
    for (const char *nozzle : {"Stainless Steel", "Hardened Steel"}) {
        w.cbb_nozzleType->setCurrentText(QLatin1String(nozzle));
        w.btn_NozzleSetting->click();
        QCOMPARE(w.panel->currentIndex(), 5);
        // Full colour and its quality list are withheld for hardened steel, even with the inkjet
        // material chosen.
        const bool offered = QLatin1String(nozzle) != QLatin1String("Hardened Steel");
        QCOMPARE(!w.btn_FullColor->isHidden(), offered);
        QCOMPARE(!w.cbb_ColorQuality->isHidden(), offered);
    }

    // The nozzle-1 material page is titled by the nozzle type.
    for (const char *nozzle : {"Copper", "Stainless Steel"}) {
        w.cbb_nozzleType->setCurrentText(QLatin1String(nozzle));
        w.btn_materialSetting->click();
        QCOMPARE(w.btn_headMaterialSetting1->text(), QLatin1String(nozzle) == QLatin1String("Copper")
                                                         ? QStringLiteral("Nozzle 01 (Left)")
                                                         : QStringLiteral("MaterialProfile (1)"));
        // Only the heading on the button changes with the nozzle type. The stored page title stays
        // the same for both.
        QCOMPARE(w.currentSettingPageTitle, QStringLiteral("MaterialProfile (1)"));
    }
    // A de1ZE1Z0 page opened after the nozzle-2 material page shows nozzle 2.
    selectPrinter(QStringLiteral("de1ZE1Z0"));
    w.btn_mode3->click();
    w.btn_material2Setting->click();
    QCOMPARE(w.settingsNozzleIndex, 2);
    w.btn_Speed->click();
    // isVisibleTo asks whether the field would show if the scroll area did, so the state of the
    // window around it plays no part.
    QVERIFY(w.lne_ShellNormal2->isVisibleTo(w.scrollArea_slicerSetting));
    QVERIFY(!w.lne_ShellNormal->isVisibleTo(w.scrollArea_slicerSetting));
    // A header that names no two-nozzle page: the switch only swaps buttons.
    w.btn_Others->click();
    const QStringList before = shownWidgetNames(w.scrollArea_slicerSetting);
    // click() needs an enabled button, and the nozzle switch leaves the current nozzle's button
    // disabled.
    w.btn_NozzleSwitch1->setEnabled(true);
    w.btn_NozzleSwitch1->click();
    QVERIFY(!w.btn_NozzleSwitch1->isEnabled() && w.btn_NozzleSwitch2->isEnabled());
    QCOMPARE(shownWidgetNames(w.scrollArea_slicerSetting), before);
    w.btn_mode1->click();

    w.cbb_ColorQuality->clear();
    w.cbb_ColorQuality->addItems({"Fast", "Standard", "Fine"});
    // Filling the empty list already made index 0 current, so 1 and then 2 are real changes and
    // each sets the tool tip again.
    w.cbb_ColorQuality->setCurrentIndex(1);
    QVERIFY(w.cbb_ColorQuality->toolTip().contains(QLatin1String("Suitable for general printing purposes")));
    w.cbb_ColorQuality->setCurrentIndex(2);
    QVERIFY(w.cbb_ColorQuality->toolTip().contains(QLatin1String("Suitable for general printing purposes")));
}

// Checks that reinforcement takes over the second nozzle while it is on, and that the resize
// switch opens its size field just while it is checked.
void TestPanelControls::reinforcementAndResizeSwitches()
{
    RedEzuzaru &w = window();
    // Both boxes start on the second nozzle, index 1, so the switch has something to move over to
    // index 0.
    placeBox(w, QVector3D(20, 20, 20), QPointF(-50, 0), 1);
    placeBox(w, QVector3D(20, 20, 20), QPointF(50, 0), 1);
    w.chk_ReinforcementEnable->setChecked(false);
    w.btn_ReinforcementEnable->click();
    QVERIFY(w.objectPreview->extruder2Locked());
    for (Shape *s : w.objectPreview->container().objects())
        QCOMPARE(s->nozzleIndex, 0);
    QVERIFY(!w.objectPreview->container().hasSelection());
    QVERIFY(w.cbb_ReinforcementType->isEnabled());
    // The number of layers belongs to a second switch inside the reinforcement group. It opens
    // that field, and at the end closes it again.
    w.btn_Reinforcement->click();
    QVERIFY(w.lne_ReinforcementLayers->isEnabled());
    w.btn_ReinforcementEnable->click();
    QVERIFY(!w.objectPreview->extruder2Locked());
    w.btn_Reinforcement->click();
    QVERIFY(!w.cbb_ReinforcementType->isEnabled() && !w.lne_ReinforcementLayers->isEnabled());

    // The starting state is not reset by init(), so every check is made relative to it, and the
    // second click brings it back.
    const bool resize = w.chk_resizeCleaningWall->isChecked();
    w.btn_resizeCleaningWall->click();
    QCOMPARE(w.lne_cleanWallSize->isEnabled(), !resize);
    // The text is matched exactly, including its two leading spaces.
    QVERIFY(w.btn_resizeCleaningWall->styleSheet().contains(QLatin1String("  QToolTip { background-color: white; }")));
    w.btn_resizeCleaningWall->click();
    QCOMPARE(w.chk_resizeCleaningWall->isChecked(), resize);
    QCOMPARE(w.lne_cleanWallSize->isEnabled(), resize);
}

// ------------------------------------------------------------- nozzle modes

void TestPanelControls::nozzleModes()
{
    // Walks one plate through modes 1, 4, 5 and 2 in a row. The order matters, as each mode has to
    // undo what the one before it left.
    RedEzuzaru &w = window();
    selectPrinter(QStringLiteral("vo1VE7D0"));
    placeBox(w, QVector3D(20, 20, 20), QPointF(-100, 0), 0);
    placeBox(w, QVector3D(20, 20, 20), QPointF(0, 0), 1);
    placeBox(w, QVector3D(20, 20, 20), QPointF(100, 0), 0);
    // Reads the nozzle of every object in the container's order, so a list such as 0, 1, 0 can be
    // compared in one go.
    const auto nozzles = [&] {
        QList<int> out;
        for (Shape *s : w.objectPreview->container().objects())
            out << s->nozzleIndex;
        return out;
    };
    QCOMPARE(nozzles(), (QList<int>{0, 1, 0}));

    w.btn_mode1->click();
    QCOMPARE(w.printingMode, 1);
    // Mode 1 works with the first nozzle alone, so the middle box has to move over to it.
    QCOMPARE(nozzles(), (QList<int>{0, 0, 0}));
    QVERIFY(!w.objectPreview->container().hasSelection());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w.objectPreview->cleaningWall(i).hidden, 1);
    QVERIFY(!w.objectPreview->extruderMenuEnabled());
    QVERIFY(!isSyncPrinting && !w.fullColorEnabled && !dualNozzleMode);
    QVERIFY(w.btn_modeSwitch->styleSheet().contains(QLatin1String("btn-printhead-1-normal_2x.png")));
    QVERIFY(w.cbb_profiles2->isHidden() && !w.cbb_profiles->isHidden());

    // Mode 1 took the second nozzle away from every object. One is put back, so mode 4 can show
    // that it keeps the assignment, and so nozzle 2's wall has an object to be drawn for.
    w.objectPreview->container().objects()[1]->nozzleIndex = 1;
    w.btn_mode4->click();
    QCOMPARE(w.printingMode, 4);
    QVERIFY(isSyncPrinting);
    QVERIFY(w.chk_cleaningWall_1->isChecked() && w.chk_cleaningWall_2->isChecked());
    QVERIFY(!w.chk_cleaningWall->isChecked());
    QCOMPARE(nozzles(), (QList<int>{0, 1, 0}));
    QVERIFY(w.objectPreview->extruderMenuEnabled());
    QCOMPARE(w.objectPreview->cleaningWall(1).hidden, 0);
    QCOMPARE(w.objectPreview->cleaningWall(2).hidden, 0);
    QVERIFY(!w.cbb_profiles2->isHidden());

    // The nozzle switch moves the material sync buttons only in mode 4.
    w.btn_General->click();
    QVERIFY(w.btn_NozzleSwitch2->isEnabled());
    // The press makes nozzle 2 current, and the sync button of the current nozzle is the one that
    // gets locked.
    w.btn_NozzleSwitch2->click();
    QCOMPARE(w.selectedNozzleSwitch, 2);
    QVERIFY(w.btn_materialSetting_sync1->isEnabled() && !w.btn_materialSetting_sync2->isEnabled());
    QCOMPARE(w.settingsNozzleIndex, 2);

    // Full colour uses the first nozzle alone, so it must undo what mode 4 set: synchronous
    // printing, both nozzle walls and the second nozzle's objects.
    w.btn_mode5->click();
    QCOMPARE(w.printingMode, 5);
    QVERIFY(w.fullColorEnabled);
    QVERIFY(!isSyncPrinting);
    QCOMPARE(nozzles(), (QList<int>{0, 0, 0}));
    QVERIFY(!w.chk_cleaningWall_1->isChecked() && !w.chk_cleaningWall_2->isChecked());
    // The nozzle-2 page stays shown after the mode change.
    QCOMPARE(w.settingsNozzleIndex, 2);

    w.btn_mode2->click();
    // The mirror image of mode 1: everything moves to the second nozzle, supports included, and
    // just its profile list stays visible.
    QCOMPARE(nozzles(), (QList<int>{1, 1, 1}));
    QVERIFY(!w.fullColorEnabled);
    QCOMPARE(w.cbb_SupportExtruder->currentIndex(), 1);
    QVERIFY(w.cbb_profiles->isHidden() && !w.cbb_profiles2->isHidden());

    // Followers.
    w.lne_NormalLayersByNozzle1->setMinimum(0);
    w.lne_NormalLayersByNozzle1->setValue(3);
    QCOMPARE(w.lne_ReinforcementLayers->value(), 3);
    QVERIFY(w.lne_ReinforcementLayers->isEnabled());
    // Zero layers can be entered because the minimum was lowered above, and it locks the layer
    // count field together with its label.
    w.lne_NormalLayersByNozzle1->setValue(0);
    QVERIFY(!w.lne_ReinforcementLayers->isEnabled() && !w.lbl_ReinforcementLayers->isEnabled());
    w.lne_Nozzle2->setValue(231);
    QCOMPARE(w.lne_Nozzle2_FirstLayer->value(), 231);
    setMaterial(w.cbb_materialProfile2, QStringLiteral("Water_Soluble"));
    // Mode 2 left this list at 1. Going to 0 and back makes the choice a real change that runs the
    // slot.
    w.cbb_SupportExtruder->setCurrentIndex(0);
    w.cbb_SupportExtruder->setCurrentIndex(1);
    // Supports printed by nozzle 2 in a soluble material get their own support type and the full
    // extrusion ratio.
    QCOMPARE(w.cbb_SupportType->currentIndex(), 2);
    QCOMPARE(w.lne_supportExtrusionRatio->value(), 100);
}

// ----------------------------------------------------------- colour printing

void TestPanelControls::colourPrinting()
{
    RedEzuzaru &w = window();
    selectPrinter(QStringLiteral("ts1CP0A0"));
    // Refilled with four heights, so the test can watch 0.4 leave the list and come back.
    w.cbb_LayerHeight->clear();
    w.cbb_LayerHeight->addItems({"0.1", "0.2", "0.3", "0.4"});
    // Written true and then flipped by the slot, so full colour is off and painted as off before
    // the test begins.
    w.fullColorEnabled = true;
    w.on_btn_FullColor_clicked();
    // The brim is switched on first to show that full colour replaces it with a raft.
    w.brimEnabled = false;
    w.on_btn_BrimEnable_clicked();
    QVERIFY(w.brimEnabled);

    // Decides the type of the temporary model file: .ply without a textured material, .obj with
    // one. It is set before the click because the path is chosen when full colour goes on.
    hasTexturedMaterial = false;
    w.btn_FullColor->click();
    QVERIFY(w.fullColorEnabled);
    QVERIFY(w.raftEnabled && !w.brimEnabled && !w.chk_SupportsBaseEnable->isChecked());
    QCOMPARE(w.tempModelPath, dataFolder + QStringLiteral("/tempOBJpath/tempPLYpath.VOZuveza.ply"));
    QCOMPARE(w.cbb_LayerHeight->count(), 3);
    QVERIFY(w.cbb_LayerHeight->findText(QStringLiteral("0.4")) < 0);
    // The spin box must follow the shortened list, or 0.4 could still be typed.
    QCOMPARE(w.lne_LayerHeight->maximum(), 0.3);
    QVERIFY(w.lne_LayerHeight->toolTip().endsWith(QLatin1String("\r\n0.02~0.3 mm")));
    QCOMPARE(w.cbb_quality->count(), 3);
    QCOMPARE(w.cbb_quality->currentIndex(), 1);
    QVERIFY(!w.btn_ColorPrinting->isHidden());
    QCOMPARE(w.lne_RaftExpand->value(), 10);

    w.btn_FullColor->click();
    // Switching off removes the raft but does not bring back the brim that it replaced.
    QVERIFY(!w.fullColorEnabled && !w.raftEnabled && !w.brimEnabled);
    QCOMPARE(w.tempModelPath, dataFolder + QStringLiteral("/tempSpath.VOZuveza.stl"));
    QCOMPARE(w.cbb_LayerHeight->count(), 4);
    // 0.4 returns to its old place at the end, not just somewhere in the list.
    QCOMPARE(w.cbb_LayerHeight->itemText(3), QStringLiteral("0.4"));
    QCOMPARE(w.cbb_quality->count(), 4);
    QVERIFY(w.btn_ColorPrinting->isHidden());

    hasTexturedMaterial = true;
    w.btn_FullColor->click();
    QCOMPARE(w.tempModelPath, dataFolder + QStringLiteral("/tempOBJpath/tempOBJpath.VOZuveza.obj"));
    w.btn_FullColor->click();
    // A global flag that init() does not reset, so it is put back here.
    hasTexturedMaterial = false;

    // Not a colour printer: the model file and the layer limits stay.
    selectPrinter(QStringLiteral("ts1MX0B0"));
    // A text no slot would write, so an unwanted new path cannot go unnoticed.
    w.tempModelPath = QStringLiteral("unchanged");
    w.btn_FullColor->click();
    QVERIFY(w.raftEnabled);
    QCOMPARE(w.tempModelPath, QStringLiteral("unchanged"));
    QCOMPARE(w.cbb_LayerHeight->count(), 4);
    w.btn_FullColor->click();
}

// -------------------------------------------------------------------- resets

void TestPanelControls::resetsAndTwoNozzleRefresh()
{
    RedEzuzaru &w = window();
    // Pointers to the nine flags the reset must clear, so that setting and checking them run over
    // the same list.
    bool RedEzuzaru::*const nine[] = {&RedEzuzaru::supportsEnabled, &RedEzuzaru::raftEnabled,
                                      &RedEzuzaru::brimEnabled,     &RedEzuzaru::ironingEnabled,
                                      &RedEzuzaru::ironingEnabled2, &RedEzuzaru::avoidCrossingEnabled,
                                      &RedEzuzaru::supportsEnabled2, &RedEzuzaru::raftEnabled2,
                                      &RedEzuzaru::brimEnabled2};
    // Starts once with everything on and once with everything off, because a reset that merely
    // flipped the flags would pass one of the two.
    for (bool start : {true, false}) {
        for (bool RedEzuzaru::*f : nine)
            w.*f = start;
        w.fullColorEnabled = start;
        // The last entry is chosen so that the expected index 0 has to come from the reset.
        w.cbb_RaftShape->setCurrentIndex(w.cbb_RaftShape->count() - 1);
        w.resetSettingsToDefaults();
        for (bool RedEzuzaru::*f : nine)
            QVERIFY(!(w.*f));
        QVERIFY(!w.fullColorEnabled);
        QVERIFY(w.btn_SupportsEnable->styleSheet().contains(kOff));
        QCOMPARE(w.cbb_RaftShape->currentIndex(), 0);
        QCOMPARE(w.lne_DetailThreshold->value(), 0.01);
        QCOMPARE(w.tempModelPath, dataFolder + QStringLiteral("/tempSTLpath.VOZuveza.stl"));
    }

    // zu1DA3V0 with every object on one nozzle: zone and wall rows hidden.
    selectPrinter(QStringLiteral("zu1DA3V0"));
    w.printingMode = 1;
    w.lbl_ColorWall->show();
    w.chk_cleaningWall->setChecked(true);
    // init() left this field at 0 with its signals blocked. Going to 2 first makes the following 1
    // a change whatever was there.
    w.nozzleUseSpin1->setValue(2);
    w.nozzleUseSpin1->setValue(1); // the holder's change runs the refresh
    QCOMPARE(w.objectPreview->disableZoneCode(), 0);
    QVERIFY(w.lbl_ColorWall->isHidden() && w.lne_wallPositionX->isHidden());
    QVERIFY(!w.chk_cleaningWall->isChecked());

    // de1ZE1Z0 in mode 3 keeps zone state 1, in mode 1 it gets 2.
    selectPrinter(QStringLiteral("de1ZE1Z0"));
    w.printingMode = 3;
    // Called directly, since the mode was assigned to the member and no button's slot has run for
    // it.
    w.dualModuleUseNozzleRefresh();
    QCOMPARE(w.objectPreview->disableZoneCode(), 1);
    w.printingMode = 1;
    w.dualModuleUseNozzleRefresh();
    QCOMPARE(w.objectPreview->disableZoneCode(), 2);
    // Mode 4 checks both nozzle walls, not on zu1DA3V0.
    w.printingMode = 4;
    w.dualModuleUseNozzleRefresh();
    QVERIFY(w.chk_cleaningWall_1->isChecked() && w.chk_cleaningWall_2->isChecked());
    // Unchecked first, so the zu1DA3V0 call below would show it if it checked the box again.
    w.chk_cleaningWall_1->setChecked(false);
    selectPrinter(QStringLiteral("zu1DA3V0"));
    w.dualModuleUseNozzleRefresh();
    QVERIFY(!w.chk_cleaningWall_1->isChecked());

    // One-nozzle models: nothing at all.
    selectPrinter(QStringLiteral("ts1MX0B0"));
    // 7 is a code that none of the refresh results above use, so it still being there proves that
    // the zone was not touched.
    w.objectPreview->setDualDisableZone(7, 0, 0, 1, 2, 3, false, 0);
    const PanelSnapshot before = PanelSnapshot::take(&w);
    w.dualModuleUseNozzleRefresh();
    QCOMPARE(PanelSnapshot::take(&w).changedFrom(before), QStringList());
    QCOMPARE(w.objectPreview->disableZoneCode(), 7);
    // Mode 4 was left in the member, and the page opened below should be that of a one-nozzle
    // printer.
    w.printingMode = 1;

    // The page buttons' reset leaves nothing of the grid shown.
    w.btn_General->click();
    w.resetSettingPageButtons();
    QCOMPARE(shownWidgetNames(w.scrollArea_slicerSetting), QStringList());
}

// Nozzle 2's advanced box checks rows in the set-up tree and hides groups in the settings tree.
// The test builds small trees of its own and compares one model that keeps temperature and
// retraction rows with one that does not.
void TestPanelControls::nozzle2AdvancedSwitch()
{
    RedEzuzaru &w = window();
    QTreeWidget *setup = w.treeWidget_Setup2;
    QTreeWidget *tree = w.treeWidget2;
    // The texts have to match the program's row names to the letter, including the full stops
    // after the two retract rows.
    const QStringList rows = {"Layer Height2", "Infill Density2", "Shells2", "Infill Type2", "Print Speed2",
                              "Temperature2", "Retract Length2.", "Retract Speed2.", "Brim Width2"};
    setup->clear();
    tree->clear();
    // Both trees get the same six groups. The rows go under group 1 of the set-up tree, where the
    // lookup below expects them. Each item belongs to its parent, so clear() deletes them all.
    for (int i = 0; i < 6; ++i) {
        auto *top = new QTreeWidgetItem(setup, {QStringLiteral("group %1").arg(i)});
        new QTreeWidgetItem(tree, {QStringLiteral("group %1").arg(i)});
        if (i == 1)
            for (const QString &r : rows)
                new QTreeWidgetItem(top, {r});
    }
    // Finds a row by its text, so the order does not matter. A name that is not in the tree also
    // reads as unchecked, so a misspelt name would make a negative check pass.
    const auto checked = [&](const QString &row) {
        QTreeWidgetItem *top = setup->topLevelItem(1);
        for (int c = 0; c < top->childCount(); ++c)
            if (top->child(c)->text(0) == row)
                return top->child(c)->checkState(0) == Qt::Checked;
        return false;
    };
    for (const char *model : {"ts1JA0A0", "ro1RE0R0"}) {
        selectPrinter(QLatin1String(model));
        // On and then off, so switching off is a real change for each model and its slot runs.
        w.chkAdvanced2->setChecked(true);
        w.chkAdvanced2->setChecked(false);
        const bool keeps = QLatin1String(model) == QLatin1String("ts1JA0A0");
        QVERIFY(checked("Layer Height2") && checked("Infill Type2") && !checked("Brim Width2"));
        QCOMPARE(checked("Temperature2"), keeps);
        QCOMPARE(checked("Retract Speed2."), keeps);
        // Without advanced settings group 2 is hidden and group 3 stays; with them, group 2 is
        // shown and group 0 is hidden.
        QVERIFY(tree->topLevelItem(2)->isHidden() && !tree->topLevelItem(3)->isHidden());
    }
    w.chkAdvanced2->setChecked(true);
    QVERIFY(checked("Infill Type2") && checked("Brim Width2"));
    QVERIFY(!checked("Layer Height2") && !checked("Retract Length2.") && !checked("Temperature2"));
    QVERIFY(tree->topLevelItem(0)->isHidden() && !tree->topLevelItem(2)->isHidden());
    setup->clear();
    tree->clear();
    w.chkAdvanced2->setChecked(false); // empty trees: nothing to touch
}

// The first and third triples differ just in the second number, 24 against 16, and the width falls
// from 0.75 to 0.45, so that number has to count. QCOMPARE allows the tiny rounding differences of
// doubles.
void TestPanelControls::lineWidthFromTriple()
{
    RedEzuzaru &w = window();
    QCOMPARE(w.lineWidthFromTriple(QStringLiteral("4,24,0")), 0.75);
    QCOMPARE(w.lineWidthFromTriple(QStringLiteral("8,18,0")), 0.375);
    QCOMPARE(w.lineWidthFromTriple(QStringLiteral("4,16,0")), 0.45);
}

// Creates the application object and runs the class. The moc file is included below because a
// class with Q_OBJECT declared in a .cpp file needs its generated code in the same source.
QTEST_MAIN(TestPanelControls)
#include "test_panel_controls.moc"
