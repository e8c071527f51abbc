// The settings panel put into a printer model's state, in the real main
// window: every catalogue entry, the model and material cases, the stored
// panel mode and the basic and advanced forms.

#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/PrinterCatalogue.h"
#include "app/core/ProcessState.h"
#include "dialogs/SettingDialog.h"
#include "dialogs/SettingDialogForm.h"
#include "printer/PrinterInfo.h"
#include "slicing/ShellLayerRules.h"
#include "slicing/TabFontSize.h"
#include "tests/form/MainWindowFixture.h"
#include "tests/panel_support/PanelPrinter.h"
#include "tests/support/TestWindowSize.h"
#include "view/openGLWidget.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

namespace {

// Receives the handler that was active before quietNoise, so messages that are not filtered still
// reach it. It is null until initTestCase has run, and quietNoise calls it unchecked, so the
// filter may only be installed by an assignment to this variable.
QtMessageHandler defaultHandler = nullptr;
// Drops debug messages whatever their text, and other messages only when they name one of two
// known sources. The rest passes through with its type and context unchanged, so a new warning
// from the window still shows in the test log.
void quietNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || message.contains(QLatin1String("QMetaObject::connectSlotsByName"))
        || message.contains(QLatin1String("QCssParser")))
        return;
    defaultHandler(type, context, message);
}

// The tests work on the window through this reference and not on a copy. What one test leaves in
// it is there for the next, apart from the few members that init() resets.
RedEzuzaru &window()
{
    return sharedMainWindow();
}

// Reads both kinds of spin box as a double, so one check can mix whole and decimal fields. The
// field has to be a QDoubleSpinBox or a QSpinBox: the result of the second cast is used without a
// test.
double value(QWidget *field)
{
    if (auto *d = qobject_cast<QDoubleSpinBox *>(field))
        return d->value();
    return qobject_cast<QSpinBox *>(field)->value();
}

// Gives the minimum and maximum as a pair of doubles for either kind of spin box. Whole bounds are
// converted, so an integer box from 170 to 300 compares equal to qMakePair(170.0, 300.0). The same
// precondition on the field holds as for value().
QPair<double, double> range(QWidget *field)
{
    if (auto *d = qobject_cast<QDoubleSpinBox *>(field))
        return {d->minimum(), d->maximum()};
    auto *i = qobject_cast<QSpinBox *>(field);
    return {double(i->minimum()), double(i->maximum())};
}

// Collects the texts in list order. A comparison with an expected list therefore checks the order
// and the absence of extra entries, not only the contents.
QStringList items(QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Opens the panel's store anew on each call. QSettings objects for the same organisation and
// application share their data within a process, so a value set through one temporary is seen by
// the next and by other objects on that store.
QSettings panelSettings()
{
    return QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
}

// Reads and parses the resource again on each call. If it cannot be opened the list is empty,
// which the callers notice: everyCatalogueEntry by the number of records,
// catalogueDrivenStoredNozzleDiameter by its found flag.
PrinterModelList catalogue()
{
    QFile file(voz::printerCatalogueResource());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return voz::readPrinterCatalogue(file.readAll());
}

// Selects the model as the printer choice does, then sets the panel up for it.
void setUpFor(const QString &code)
{
    // On failure QVERIFY2 returns from this helper only. The set-up below is skipped, but the
    // calling test goes on with its next line, so later failures in the same test may just follow
    // from this one.
    QVERIFY2(selectCataloguePrinter(code), qPrintable(code));
    window().initialDefault();
}

// The slicing option chosen in the preferences as a user does: the settings
// button, the option ("Basic" or "Advanced") from its list, OK.
bool chooseSlicingOption(const QString &option)
{
    RedEzuzaru &w = window();
    // OK also stores the language shown; the stores keep only what they held.
    QList<QSettings *> stores;
    // Both stores and the list of pointers are declared before the guard that uses them. Locals
    // are destroyed in reverse order, so the guard still finds them alive when it runs.
    QSettings own(voz::settingsOrganisation(), voz::settingsApplication());
    QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
    // Only a store without the key is noted, since for such a store the way back is to remove the
    // key again.
    for (QSettings *store : {&own, &suite})
        if (!store->contains(QStringLiteral("language")))
            stores << store;
    const auto languageBack = qScopeGuard([&stores] {
        for (QSettings *store : stores)
            store->remove(QStringLiteral("language"));
    });
    bool chosen = false;
    // The settings button hands the dialog to this function, which plays the user. OK is clicked
    // even if the option was not found, so the dialog still ends, and the failure is reported
    // through chosen. That flag also stays false if the runner is not called.
    w.settingDialogRunner = [&](SettingDialog &dialog) {
        dialog.show();
        chosen = chooseComboItem(dialog.form()->cbB_SlicingOption, option);
        QTest::mouseClick(dialog.form()->btn_Ok, Qt::LeftButton);
        return dialog.result();
    };
    // The runner refers to locals of this function. It has to be taken out of the window on
    // return, or a later click on the settings button would reach variables that no longer exist.
    const auto runnerBack = qScopeGuard([&w] { w.settingDialogRunner = nullptr; });
    QTest::mouseClick(w.btn_Setting, Qt::LeftButton);
    return chosen;
}

// Selects an entry without telling the window, adding it first if the list lacks it. It serves
// nozzle types and diameters as well as materials. As the combo's signals are blocked, nothing
// reacts to the choice: the test has to call the form's slot or change another field afterwards.
void chooseMaterial(QComboBox *combo, const QString &name)
{
    const QSignalBlocker block(combo);
    if (combo->findText(name) < 0)
        combo->addItem(name);
    combo->setCurrentText(name);
}

} // namespace

// QtTest runs the private slots in the order of their declaration, initTestCase once and init
// before each test function and again before each data row. A slot ending in _data supplies the
// rows for the test of the same name. There is no cleanup slot, so a test that changes something
// init does not reset has to put it back itself.
class TestModelSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyCatalogueEntry();
    void modelCases();
    void dualNozzleQualityList();
    void spoolMaterialCodeRaisesPlaStarts();
    void panelModeFromTheStoredSetting_data();
    void panelModeFromTheStoredSetting();
    void autoPlacementWrittenWhenAbsent();
    void customFormWritesTheModelRow();
    void customFormLimitsTemperatureToTheRange();
    void recommendedFormPresets();

    void startUpCombosAndIdentity();
    void tabFontSizes_data();
    void tabFontSizes();
    void speedSetsFollowTheLayerHeight();
    void suggestedShellLayers_data();
    void suggestedShellLayers();
    void shellLayerWarnings();
    void colourCodeTable();
    void toolTipTableAndRangeLine();
    void fullPassStylesLabelsAndPairs();
    void offsetTipsAndLayerRanges();
    void catalogueDrivenSetUpByName_data();
    void catalogueDrivenSetUpByName();
    void catalogueDrivenStoredNozzleDiameter();
    void catalogueDrivenSetUpTakesTheStoredMode_data();
    void catalogueDrivenSetUpTakesTheStoredMode();
    void lastPrinterFromTheSettings_data();
    void lastPrinterFromTheSettings();
    void languageRoundTripKeepsRanges();
    void storedLocaleChoosesTheLanguage_data();
    void storedLocaleChoosesTheLanguage();
    void englishInfillStyleTip();
    void screenshots();
    void shownTabsAndCombosAreReadable();
    // Printers chosen in the picker, materials and forms as a user picks them.
    void recommendedFormInARestrictedZone();
    void recommendedFormKeepsTheMaterialsLayers();
    void chosenModelOffersItsMaterialsOnNozzle1();
};

void TestModelSetup::initTestCase()
{
    // Installed before this function first asks for the window, so the messages of building it are
    // filtered too.
    defaultHandler = qInstallMessageHandler(quietNoise);
    RedEzuzaru &w = window();
    w.resize(testWindowSize());
    w.show();
    // Waits until the window system has really shown the window. Checks of visibility and the
    // grabbed pictures need a window that is on the screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A desktop activates the shown window, which finishes its layout.
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    // The mere presence of this key changes the name softwareIdentity() gives, as
    // startUpCombosAndIdentity shows, so a leftover from an earlier run must not be there.
    panelSettings().remove(QStringLiteral("TORVA"));
    w.connectSettingSignals();
}

void TestModelSetup::init()
{
    RedEzuzaru &w = window();
    w.printingMode = 1;
    w.basicMode = true;
    // This is a global and not a member of the window, so it has to be reset separately.
    dualNozzleMode = false;
    // spoolMaterialCodeRaisesPlaStarts leaves the code 54 in the window's record. Without this
    // line a later set-up for PLA could start at 210 °C instead of 190 °C.
    w.printerInfo->filament1MaterialCode.clear();
    QSettings settings = panelSettings();
    // The set-up writes these keys itself when they are missing. Unless they are removed here, the
    // mode and placement chosen for one test would count as the user's stored choice in the next,
    // and the rows for an absent key would test nothing.
    settings.remove(QStringLiteral("BasicMode"));
    settings.remove(QStringLiteral("AutoPosition"));
    settings.remove(QStringLiteral("AutoLand"));
}

// Every entry of the built-in catalogue: full colour ends off only on the
// dual-module models, the spin values sit inside their ranges and every
// range line of the shells is in place.
void TestModelSetup::everyCatalogueEntry()
{
    RedEzuzaru &w = window();
    const PrinterModelList models = catalogue();
    // The number has to be changed together with the catalogue. It also catches an unreadable
    // resource, because the empty list would otherwise let the loop below pass without checking
    // anything.
    QCOMPARE(models.size(), 34);
    for (const PrinterModelRecord &model : models) {
        // One entry has no model code: the set-up then leaves the stored mode alone.
        currentPrinter = model;
        const QString code = model.File3wModelName;
        w.initialDefault();
        // The codes are matched as parts of the name, so a longer code that contains one of the
        // three counts as a dual-module model too.
        const bool dualModule = code.contains("zu1DA3V0") || code.contains("vo1VE7D0") || code.contains("de1ZE1Z0");
        QVERIFY2(w.fullColorEnabled == !dualModule, qPrintable(code));
        QCOMPARE(w.cbb_quality->currentIndex(), 1);
        // One filled list is enough, since it depends on the model and form whether the materials
        // are offered for nozzle 1 or in the general list.
        QVERIFY2(w.cbb_materialProfile1->count() > 0 || w.cbb_materialGeneral->count() > 0, qPrintable(code));
        QVERIFY2(w.cbb_nozzelDiameter->count() > 0, qPrintable(code));
        // The fields have different spin box types. A braced list in a range-for needs a single
        // element type, hence the casts to the common base.
        for (QWidget *field : {static_cast<QWidget *>(w.lne_Nozzle1), static_cast<QWidget *>(w.lne_PrintBed),
                               static_cast<QWidget *>(w.lne_ShellNormal)}) {
            const auto r = range(field);
            QVERIFY2(value(field) >= r.first && value(field) <= r.second, qPrintable(code + field->objectName()));
        }
        // A shell warning may replace the tip; either way it names the range.
        QVERIFY2(w.lne_ShellThicknessBottomSurface2->toolTip().contains("20 layers"), qPrintable(code));
        // The raft follows colour printing; the other switches end off.
        QVERIFY(!w.supportsEnabled && !w.ironingEnabled && !w.chamberEnabled && !w.brimEnabled2);
    }
}

void TestModelSetup::modelCases()
{
    RedEzuzaru &w = window();

    setUpFor("VorevozJR10W");
    // The order is part of the check: this model lists PLA first, while vo1VE7D0 below has its
    // materials in alphabetical order.
    QCOMPARE(items(w.cbb_materialProfile1), QStringList({"PLA", "Tough PLA", "PETG", "Anti-Bact"}));
    QCOMPARE(items(w.cbb_materialGeneral), items(w.cbb_materialProfile1));

    setUpFor("vo1VE7D0");
    QCOMPARE(items(w.cbb_materialProfile1), QStringList({"Anti-Bact", "Color Inkjet PLA", "PETG", "PLA", "Tough PLA"}));

    setUpFor("ts1FPEA0");
    QCOMPARE(w.cbb_materialGeneral->currentText(), QStringLiteral("VUR Carbon Fiber"));
    // The same limits must hold for the first layer, which has a field of its own. For the nozzle
    // the tip is checked along with the range, because the two are separate: a range of 170 to 300
    // goes with the closing line "170~300 °C".
    QCOMPARE(range(w.lne_PrintBed), qMakePair(10.0, 110.0));
    QCOMPARE(range(w.lne_PrintBed_FirstLayer), qMakePair(10.0, 110.0));
    QCOMPARE(range(w.lne_Nozzle1), qMakePair(170.0, 300.0));
    QVERIFY(w.lne_Nozzle1->toolTip().endsWith("\r\n 170~300 °C"));
    QCOMPARE(items(w.cbb_nozzelDiameter), QStringList({"0.4"}));
    QVERIFY(!w.cbb_nozzelDiameter->isEnabled());
    // Dynamic resolution goes together with a locked layer height on this model: the box is ticked
    // and the field cannot be edited.
    QVERIFY(w.chk_DynamicResolution->isChecked());
    QVERIFY(!w.lne_LayerHeight->isEnabled());

    setUpFor("ts1SW0A0");
    QCOMPARE(value(w.lne_ShellThicknessTopSurface), 5.0);
    QCOMPARE(value(w.lne_ShellThicknessBottomSurface), 5.0);
    QCOMPARE(range(w.lne_PrintBed), qMakePair(0.0, 100.0));

    setUpFor("zu1DA3V0");
    QCOMPARE(w.cbb_materialProfile1->currentText(), QStringLiteral("ABS"));
    QCOMPARE(value(w.lne_RetractLength), 1.0);
    QCOMPARE(value(w.lne_RetractLength2), 1.0);
    QCOMPARE(value(w.lne_ShellSmallRadius), 15.0);
    QCOMPARE(value(w.lne_Nozzle1), 240.0);
    QCOMPARE(range(w.lne_NonPrintingmovementSpeed), qMakePair(5.0, 300.0));

    setUpFor("ts1MX0B0");
    QCOMPARE(range(w.lne_Nozzle1_FirstLayer), qMakePair(170.0, 240.0));
    QVERIFY(w.lne_Nozzle1_FirstLayer->toolTip().endsWith("\r\n170~240 °C"));

    setUpFor("de1ZE1Z0");
    QCOMPARE(range(w.lne_PrintBed), qMakePair(40.0, 90.0));
    QVERIFY(!w.lbl_SideFan->isHidden() && !w.btn_WarmFan->isHidden());

    // The general retraction accepts more than its range line names.
    QCOMPARE(range(w.lne_RetractSpeed_general).second, 200.0);
    // After the tool-tip pass it shares the retraction speed's tip.
    QVERIFY(w.lne_RetractSpeed_general->toolTip().endsWith("\r\n 10~200 mm/s"));
    QCOMPARE(w.lne_RetractSpeed_general->toolTip(), w.lne_RetractSpeed->toolTip());
}

void TestModelSetup::dualNozzleQualityList()
{
    RedEzuzaru &w = window();
    // The flag has to be on while the set-up runs, as the quality lists are filled there. It is
    // switched off again before the comparisons, because a failing QCOMPARE leaves the function at
    // once.
    dualNozzleMode = true;
    setUpFor("zu1DA3V0");
    dualNozzleMode = false;
    // The expected texts go through the same translation as the window's, so the check does not
    // depend on the language installed at the moment.
    const QStringList three = {RedEzuzaru::tr("Draft"), RedEzuzaru::tr("Normal"), RedEzuzaru::tr("Hollow mode")};
    for (QComboBox *combo : {w.cbb_quality, w.cbb_PrintType1, w.cbb_PrintType2})
        QCOMPARE(items(combo), three);
}

// The basic form chosen in the preferences on a zu1DA3V0 with its copper
// nozzle, whose print zone is restricted: no print-type list offers
// "High-detailed".
void TestModelSetup::recommendedFormInARestrictedZone()
{
    RedEzuzaru &w = window();
    // With the advanced form stored, the picker leaves the panel in that form, and choosing
    // "Basic" below is a real switch and not a repetition. The check of basicMode after the picker
    // confirms this starting point.
    panelSettings().setValue(QStringLiteral("BasicMode"), false);
    QVERIFY(choosePrinterInPicker(w, QStringLiteral("zu1DA3V0")));
    QCOMPARE(w.cbb_nozzleType->currentText(), QStringLiteral("Copper"));
    QVERIFY(!w.basicMode);
    // True means only that the option was found in the dialog's list. Whether the panel took it
    // over is checked separately on the next line.
    QVERIFY(chooseSlicingOption(QStringLiteral("Basic")));
    QVERIFY(w.basicMode);
    const QStringList three = {RedEzuzaru::tr("Draft"), RedEzuzaru::tr("Normal"), RedEzuzaru::tr("Hollow mode")};
    for (QComboBox *combo : {w.cbb_quality, w.cbb_PrintType1, w.cbb_PrintType2})
        QCOMPARE(items(combo), three);
    QCOMPARE(w.cbb_quality->currentText(), RedEzuzaru::tr("Normal"));
}

// PP GF30 on ts1FPEA0 prints no layer below 0.2 mm: the switch to the
// basic form keeps the material's list, and the quality presets choose
// from it.
void TestModelSetup::recommendedFormKeepsTheMaterialsLayers()
{
    RedEzuzaru &w = window();
    panelSettings().setValue(QStringLiteral("BasicMode"), false);
    QVERIFY(choosePrinterInPicker(w, QStringLiteral("ts1FPEA0")));
    QVERIFY(chooseComboItem(w.cbb_profiles, QStringLiteral("PP GF30 (Default)")));
    // The list is compared before the switch, after it and after the two quality choices. A
    // general list put in at one of these steps, for example one starting at 0.1, would fail
    // there.
    const QStringList materialLayers = {"0.2", "0.3", "0.4"};
    QCOMPARE(items(w.cbb_LayerHeight), materialLayers);
    QVERIFY(chooseSlicingOption(QStringLiteral("Basic")));
    QVERIFY(w.basicMode);
    QCOMPARE(items(w.cbb_LayerHeight), materialLayers);
    QCOMPARE(w.cbb_LayerHeight->currentText(), QStringLiteral("0.2"));
    // Going to Draft and back makes the quality really change twice, so both presets run. Normal
    // has to end at 0.2 again, the lowest height this material's list offers.
    QVERIFY(chooseComboItem(w.cbb_quality, RedEzuzaru::tr("Draft")));
    QVERIFY(chooseComboItem(w.cbb_quality, RedEzuzaru::tr("Normal")));
    QCOMPARE(items(w.cbb_LayerHeight), materialLayers);
    QCOMPARE(w.cbb_LayerHeight->currentText(), QStringLiteral("0.2"));
}

// ts1FPEA0 chosen after another model: nozzle 1 offers this model's
// materials at the one the panel was set up for, and a material picked
// there (on the General page of the testers' mode) is applied.
void TestModelSetup::chosenModelOffersItsMaterialsOnNozzle1()
{
    RedEzuzaru &w = window();
    panelSettings().setValue(QStringLiteral("BasicMode"), false);
    // The presence of this empty file is what the test prepares for the testers' mode. It is
    // closed straight away, before the window is used.
    const QString marker = dataFolder + QStringLiteral("/vozmatset.sw");
    QFile markerFile(marker);
    QVERIFY(markerFile.open(QIODevice::WriteOnly));
    markerFile.close();
    // Placed after the file was created, so the file goes away on every later return, including
    // the early one of a failed check. Otherwise it would change the mode for the tests that
    // follow.
    const auto removeMarker = qScopeGuard([&marker] { QFile::remove(marker); });

    // Another model is chosen first so that nozzle 1 already holds foreign materials. If the
    // second choice left them in place, the comparison of the two lists below would show it.
    QVERIFY(choosePrinterInPicker(w, QStringLiteral("ts1JP0A0")));
    QVERIFY(choosePrinterInPicker(w, QStringLiteral("ts1FPEA0")));
    QCOMPARE(items(w.cbb_materialProfile1), items(w.cbb_materialGeneral));
    QCOMPARE(w.cbb_materialProfile1->currentText(), QStringLiteral("VUR Carbon Fiber"));
    QCOMPARE(w.cbb_profiles->currentText(), QStringLiteral("VUR Carbon Fiber (Default)"));

    QTest::mouseClick(w.btn_General, Qt::LeftButton);
    QVERIFY(chooseComboItem(w.cbb_materialProfile1, QStringLiteral("PP GF30")));
    // The pick has to reach both controls for the layer height: the list loses the lower steps,
    // and the field's minimum rises to the same 0.2.
    QCOMPARE(items(w.cbb_LayerHeight), QStringList({"0.2", "0.3", "0.4"}));
    QCOMPARE(w.lne_LayerHeight->minimum(), 0.2);
}

// A spool whose serial carries "T" reports the material code 54.
void TestModelSetup::spoolMaterialCodeRaisesPlaStarts()
{
    RedEzuzaru &w = window();
    PrinterInfo info;
    // This is a local record and not the window's, so parsing is tested without touching the
    // panel.
    info.updateFromJson(R"({"isConnected":true,"Filaments":[{"Index":1,"SerialNumber":"3DT0123456789"}],
                            "Nozzles":[{"Index":1,"NozzleDiameter":0.6}]})");
    QCOMPARE(info.filament1MaterialCode, QStringLiteral("54"));
    QCOMPARE(info.nozzles[0].diameter, 0.6);
    // A report without a connection resets the code to the text "0". That is not the same as the
    // empty text init() puts into the window's record.
    info.updateFromJson(R"({"isConnected":false})");
    QCOMPARE(info.filament1MaterialCode, QStringLiteral("0"));

    setUpFor("VorevozJR10");
    QCOMPARE(value(w.lne_Nozzle1), 190.0);
    // The status pass leaves the library's record in place, so the code stays.
    w.printerInfo->filament1MaterialCode = QStringLiteral("54");
    // Runs only the step that derives the nozzle values, with the code set by hand. The code
    // raises the PLA start by 20, from 190 to 210, for the first layer as well.
    w.applyNozzle1MaterialValues(currentModelCode());
    QCOMPARE(value(w.lne_Nozzle1), 210.0);
    QCOMPARE(value(w.lne_Nozzle1_FirstLayer), 210.0);
}

void TestModelSetup::panelModeFromTheStoredSetting_data()
{
    QTest::addColumn<QString>("code");
    // A variant is used because the column needs three states: true, false and an invalid value
    // for a key that is absent. The test writes the key only when isValid() holds. The rows show
    // the rule: a stored value wins, and without one the advanced family opens advanced and the
    // other model basic.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("basic");
    QTest::newRow("advanced family, stored true") << "ts1JP0A0" << QVariant(true) << true;
    QTest::newRow("advanced family, absent") << "ts1JP0A0" << QVariant() << false;
    QTest::newRow("advanced family, stored false") << "ts1JP0A0" << QVariant(false) << false;
    QTest::newRow("other model, stored false") << "VorevozJR10W" << QVariant(false) << false;
    QTest::newRow("other model, absent") << "VorevozJR10W" << QVariant() << true;
}

void TestModelSetup::panelModeFromTheStoredSetting()
{
    QFETCH(QString, code);
    QFETCH(QVariant, stored);
    QFETCH(bool, basic);
    RedEzuzaru &w = window();
    if (stored.isValid())
        panelSettings().setValue(QStringLiteral("BasicMode"), stored);
    setUpFor(code);
    QCOMPARE(w.basicMode, basic);
    // An absent key also reads as false here. It is therefore the row with no stored value and
    // basic expected that proves the set-up writes the mode it has chosen.
    QCOMPARE(panelSettings().value(QStringLiteral("BasicMode")).toBool(), basic);
    // The form shown follows: the quality combo belongs to the basic form.
    QCOMPARE(!w.cbb_quality->isHidden(), basic);
    // isHidden() reads the widget's own state. Unlike isVisible() it does not depend on whether
    // the page around the widget is shown.
    QCOMPARE(w.btn_Speed->isHidden(), basic);
}

void TestModelSetup::autoPlacementWrittenWhenAbsent()
{
    RedEzuzaru &w = window();
    setUpFor("ts1MX0B0");
    QCOMPARE(panelSettings().value(QStringLiteral("AutoPosition")), QVariant(true));
    QCOMPARE(panelSettings().value(QStringLiteral("AutoLand")), QVariant(true));
    QVERIFY(w.autoPosition && w.objectPreview->autoPosition && w.autoLand);

    // The default is written only where the key is missing. A stored false has to survive the
    // set-up and reach both the window's flag and the separate one of the preview.
    panelSettings().setValue(QStringLiteral("AutoPosition"), false);
    setUpFor("ts1MX0B0");
    QVERIFY(!w.autoPosition && !w.objectPreview->autoPosition);
    QCOMPARE(panelSettings().value(QStringLiteral("AutoPosition")).toBool(), false);
}

void TestModelSetup::customFormWritesTheModelRow()
{
    RedEzuzaru &w = window();
    setUpFor("ts1CP0A0");
    // Colour printing, on after the set-up, offers only its inkjet material
    // and limits the first layer to 0.3 mm; PETG needs it off.
    QVERIFY(w.fullColorEnabled);
    QCOMPARE(w.lne_FirstLayerHeight->maximum(), 0.3);
    // Colour printing has to go off before the form is filled. With it on, the first layer is
    // limited to 0.3, and the 0.35 expected below could not be set, as a spin box cuts a value to
    // its maximum.
    w.on_btn_FullColor_clicked();
    QVERIFY(!w.fullColorEnabled);
    QCOMPARE(w.lne_FirstLayerHeight->maximum(), 0.4);
    chooseMaterial(w.cbb_materialProfile1, "PETG");
    chooseMaterial(w.cbb_nozzleType, "Copper");
    chooseMaterial(w.cbb_nozzelDiameter, "0.4");
    // The slot is called directly and not by a click, so the flag it works with is set by hand
    // first. The material, nozzle type and diameter were chosen with signals blocked and take
    // effect when the slot runs.
    w.basicMode = false;
    w.on_AdvancedMode_clicked();
    QVERIFY(w.cbb_quality->isHidden());
    const QList<QPair<QWidget *, double>> expected = {
        {w.lne_LayerHeight, 0.2},      {w.lne_FirstLayerHeight, 0.35}, {w.lne_ShellThicknessTopSurface, 5},
        {w.lne_ShellThicknessBottomSurface, 3}, {w.lne_ShellNormal, 40},     {w.lne_ShellOuter, 40},
        {w.lne_ShellSmallRadius, 20},     {w.lne_InfillNormal, 40},            {w.lne_InfillTopSurface, 40},
        {w.lne_SolidInfill, 40},          {w.lne_BottomLayerSpeed, 10},        {w.lne_BridgePrintingSpeed, 20},
        {w.lne_BridgePrintingSpeed_2, 20}, {w.lne_NonPrintingmovementSpeed, 60}, {w.lne_RetractLength, 4.0},
        {w.lne_RetractSpeed, 25},         {w.lne_RetractPrimeSpeed, 25},       {w.lne_Nozzle1, 220},
        {w.lne_Nozzle1_FirstLayer, 220}};
    // qFuzzyCompare works with a relative tolerance, which suits decimals such as 0.35 but not a
    // comparison with zero. None of the expected values is zero, and a new row should keep to
    // that. The message names the field and the value found.
    for (const auto &e : expected)
        QVERIFY2(qFuzzyCompare(value(e.first), e.second),
                 qPrintable(e.first->objectName() + " " + QString::number(value(e.first))));
    QVERIFY(w.chk_AutoSpeed->isChecked());

    // Any other nozzle than copper retracts PETG faster.
    chooseMaterial(w.cbb_nozzleType, "Stainless Steel");
    // The nozzle type was changed silently, so the slot has to run once more. Only then does the
    // retraction speed go from 25 to 50.
    w.on_AdvancedMode_clicked();
    QCOMPARE(value(w.lne_RetractSpeed), 50.0);
}

// Nylon asks for 255 °C; the advanced form has just limited the nozzle to 240.
void TestModelSetup::customFormLimitsTemperatureToTheRange()
{
    RedEzuzaru &w = window();
    setUpFor("VorevozJR10W");
    // Nylon is not among the materials modelCases finds for this printer, so the helper adds it to
    // the list before selecting it.
    chooseMaterial(w.cbb_materialProfile1, "Nylon");
    w.basicMode = false;
    w.on_AdvancedMode_clicked();
    QCOMPARE(value(w.lne_Nozzle1), 240.0);
    QCOMPARE(value(w.lne_Nozzle1_FirstLayer), 240.0);
}

void TestModelSetup::recommendedFormPresets()
{
    RedEzuzaru &w = window();
    // The stored choice is needed because this model opens in the advanced form when nothing is
    // stored.
    panelSettings().setValue(QStringLiteral("BasicMode"), true);
    setUpFor("ts1JP0A0");
    QVERIFY(w.basicMode);
    chooseMaterial(w.cbb_materialGeneral, "PLA");
    chooseMaterial(w.cbb_nozzelDiameter, "0.4");
    {
        // The layer-height presets the form holds.
        const QSignalBlocker block(w.cbb_LayerHeight);
        w.cbb_LayerHeight->clear();
        w.cbb_LayerHeight->addItems({"0.1", "0.2", "0.3", "0.4"});
    }
    w.on_BasicMode_clicked();
    // The slot picks the height for the 0.4 nozzle from the list put in above: index 2 of 0.1,
    // 0.2, 0.3, 0.4 is 0.3.
    QCOMPARE(w.cbb_LayerHeight->currentIndex(), 2);
    QCOMPARE(value(w.lne_RetractLength_general), 4.0);
    QCOMPARE(value(w.lne_RetractSpeed_general), 30.0);
    QCOMPARE(items(w.cbb_Speed).size(), 3);
    QCOMPARE(w.cbb_Speed->currentIndex(), 1);

    // The finer nozzle has its own retraction values. The slot has to be called again for them,
    // since the choice is made silently: the length goes from 4 to 8 and the speed from 30 to 120.
    chooseMaterial(w.cbb_nozzelDiameter, "0.3");
    w.on_BasicMode_clicked();
    QCOMPARE(value(w.lne_RetractLength_general), 8.0);
    QCOMPARE(value(w.lne_RetractSpeed_general), 120.0);
}

void TestModelSetup::startUpCombosAndIdentity()
{
    RedEzuzaru &w = window();
    // The start-up pass ran once in initTestCase; the set-up since then
    // leaves these combos alone.
    for (QComboBox *combo : {w.cbb_InfillDensity, w.cbb_InfillDensity_2}) {
        // Nine entries lead from 10 % at index 0 to 90 % at index 8. Both ends are checked, so a
        // shifted list fails.
        QCOMPARE(combo->count(), 9);
        QCOMPARE(combo->currentText(), QStringLiteral("Low (10%)"));
        QCOMPARE(combo->itemText(8), QStringLiteral("Solid (90%)"));
    }
    QCOMPARE(items(w.cbb_SupportExtruder), QStringList({"Extruder 1(Left)", "Extruder 2(Right)"}));
    QVERIFY(w.lne_SupportsGap->toolTip().endsWith("\r\n0~3 Layers"));
    QCOMPARE(w.materialColorTable.size(), 36);

    // The key's presence names the edition, whatever it holds.
    panelSettings().setValue(QStringLiteral("TORVA"), false);
    QCOMPARE(RedEzuzaru::softwareIdentity().name, QStringLiteral("VOZazaro_TORVA"));
    panelSettings().remove(QStringLiteral("TORVA"));
    QCOMPARE(RedEzuzaru::softwareIdentity().name, QStringLiteral("VOZazaro"));
}

void TestModelSetup::tabFontSizes_data()
{
    QTest::addColumn<int>("dpi");
    // The numbers are the language indices of the application. languageRoundTripKeepsRanges reads
    // 0 for English and 6 for German from uiLanguage.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("points");
    QTest::newRow("96 English") << 96 << 0 << 12;
    QTest::newRow("96 Japanese") << 96 << 3 << 11;
    QTest::newRow("96 German") << 96 << 6 << 10;
    QTest::newRow("96 Portuguese") << 96 << 11 << 9;
    QTest::newRow("120 Japanese") << 120 << 3 << 12;
    QTest::newRow("132 Spanish") << 132 << 5 << 12;
    QTest::newRow("144 Russian") << 144 << 10 << 8;
    QTest::newRow("144 French") << 144 << 7 << 9;
}

void TestModelSetup::tabFontSizes()
{
    QFETCH(int, dpi);
    QFETCH(int, language);
    QFETCH(int, points);
    QCOMPARE(tabFontPointSize(dpi, language), points);
}

void TestModelSetup::speedSetsFollowTheLayerHeight()
{
    RedEzuzaru &w = window();
    const QStringList four = w.fourLevelSpeedLabels(), three = w.threeLevelSpeedLabels();
    setUpFor("VorevozJR10W");
    w.basicMode = false;
    // A spin box emits its signal only when the value changes. Setting 0.3 first makes sure that
    // the following 0.20 is a change and refills the lists. The border lies between the two
    // heights checked: 0.20 has four levels, 0.25 has three.
    w.lne_LayerHeight->setValue(0.3);
    w.lne_LayerHeight->setValue(0.20);
    QCOMPARE(items(w.cbb_Speed), four);
    QCOMPARE(items(w.cbb_Speed_2), four);
    QCOMPARE(w.cbb_Speed->currentIndex(), 1);
    w.lne_LayerHeight->setValue(0.25);
    QCOMPARE(items(w.cbb_Speed), three);

    // A printer of the basic-mode list keeps three levels in basic mode only.
    setUpFor("ts1MX0B0");
    w.basicMode = true;
    w.lne_LayerHeight->setValue(0.15);
    QCOMPARE(items(w.cbb_Speed), three);
    // The flag alone refills nothing. The next height therefore differs from the 0.15 before it,
    // so that its signal brings the four levels.
    w.basicMode = false;
    w.lne_LayerHeight->setValue(0.10);
    QCOMPARE(items(w.cbb_Speed), four);

    // The coarse nozzle steps by a tenth; the first layer ignores it.
    {
        const QSignalBlocker block(w.cbb_nozzelDiameter);
        w.cbb_nozzelDiameter->addItem("0.8");
        // Selected with signals blocked, so a change of the diameter does not start its own
        // handling. The step checked below then comes from the change of the layer height alone.
        w.cbb_nozzelDiameter->setCurrentText("0.8");
    }
    w.lne_LayerHeight->setValue(0.02);
    QCOMPARE(w.lne_LayerHeight->singleStep(), 0.1);
    w.lne_FirstLayerHeight->setValue(0.02);
    QCOMPARE(w.lne_FirstLayerHeight->singleStep(), 0.03);
}

void TestModelSetup::suggestedShellLayers_data()
{
    // The height is passed as text, as it is shown in the field. Most rows agree with one
    // millimetre divided by the height and rounded: 1 / 0.12 is 8.33 and gives 8, 1 / 0.08 is 12.5
    // and gives 13.
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("layers");
    QTest::newRow("0.30") << "0.30" << 3;
    QTest::newRow("0.25") << "0.25" << 4;
    QTest::newRow("0.20") << "0.20" << 5;
    // By division this height would give 50 layers. The table gives 20, which is also the upper
    // end of the range the shell boxes name.
    QTest::newRow("0.02 from the table") << "0.02" << 20;
    QTest::newRow("0.12 rounded") << "0.12" << 8;
    QTest::newRow("0.08 rounded") << "0.08" << 13;
    QTest::newRow("0.50 rounded") << "0.50" << 2;
    // Text that is not a number and a height of zero both give 0, so the caller gets a plain
    // result and no division by zero.
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("zero") << "0.00" << 0;
}

void TestModelSetup::suggestedShellLayers()
{
    QFETCH(QString, height);
    QFETCH(int, layers);
    QCOMPARE(shelllayers::suggestedLayers(height), layers);
}

void TestModelSetup::shellLayerWarnings()
{
    RedEzuzaru &w = window();
    setUpFor("VorevozJR10W");
    chooseMaterial(w.cbb_materialProfile1, "PLA");
    chooseMaterial(w.cbb_materialProfile2, "PLA");
    // This has to be off first, as the shell boxes give no warning while dynamic resolution is on.
    w.chk_DynamicResolution->setChecked(false);
    w.lne_LayerHeight->setValue(0.20);
    w.lne_ShellThicknessTopSurface->setValue(5);
    QVERIFY(w.lne_ShellThicknessTopSurface->styleSheet().contains("SpinBox_layers.png"));
    QCOMPARE(w.lne_ShellThicknessTopSurface->toolTip(), QStringLiteral("0~20 layers"));
    // One layer fewer than the 5 suggested for 0.20 is enough for the warning. The icon changes,
    // and the range moves into brackets behind the advice instead of being replaced by it.
    w.lne_ShellThicknessTopSurface->setValue(4);
    QVERIFY(w.lne_ShellThicknessTopSurface->styleSheet().contains("icon_warning.png"));
    QCOMPARE(w.lne_ShellThicknessTopSurface->toolTip(),
             QStringLiteral("Layer Height 0.20 ,suggest 5 layer. (0~20 layers)"));

    // The bottom box of nozzle 2 keeps its own range in the message: it starts at 1 layer, while
    // the top box above starts at 0.
    w.lne_ShellThicknessBottomSurface2->setValue(3);
    QCOMPARE(w.lne_ShellThicknessBottomSurface2->toolTip(),
             QStringLiteral("Layer Height 0.20 ,suggest 5 layer. (1~20 layers)"));

    // A new layer height re-checks the boxes: 0.25 suggests 4.
    w.lne_LayerHeight->setValue(0.25);
    // The top box still holds 4 and was not touched. Only the new height, for which 4 is the
    // suggestion, takes the warning away.
    QVERIFY(w.lne_ShellThicknessTopSurface->styleSheet().contains("SpinBox_layers.png"));

    // No warning with dynamic resolution, nor for an unchecked material.
    w.chk_DynamicResolution->setChecked(true);
    w.lne_ShellThicknessTopSurface->setValue(9);
    QVERIFY(!w.lne_ShellThicknessTopSurface->styleSheet().contains("icon_warning.png"));
    w.chk_DynamicResolution->setChecked(false);
    chooseMaterial(w.cbb_materialProfile1, "PETG");
    // The material was changed silently, so it is this change of the box that runs the check. One
    // layer would be far below the suggestion if PETG were checked.
    w.lne_ShellThicknessTopSurface->setValue(1);
    QVERIFY(!w.lne_ShellThicknessTopSurface->styleSheet().contains("icon_warning.png"));

    // Nozzle 2 with such a material: the bottom box turns plain on a height change.
    chooseMaterial(w.cbb_materialProfile2, "PETG");
    w.lne_LayerHeight->setValue(0.30);
    // Neither picture may remain: the box shows no warning, and it does not return to the ordinary
    // layers icon either.
    QVERIFY(!w.lne_ShellThicknessBottomSurface2->styleSheet().contains("SpinBox_layers.png"));
    QVERIFY(!w.lne_ShellThicknessBottomSurface2->styleSheet().contains("icon_warning.png"));
}

void TestModelSetup::colourCodeTable()
{
    RedEzuzaru &w = window();
    w.initialMaterialColorTable();
    // The table was already filled when the window started. Filling it again has to give 36
    // entries once more and not double them.
    QCOMPARE(w.materialColorTable.size(), 36);
    const QColor grey(182, 182, 182), white(255, 255, 255);
    // A lower-case letter and a text of two letters get grey, so the lookup needs a single
    // character in the right case.
    QCOMPARE(w.materialColor("a"), grey);
    QCOMPARE(w.materialColor("AB"), grey);
    for (const char *code : {"W", "Z", "3"})
        QCOMPARE(w.materialColor(code), white);
    QCOMPARE(w.materialColor("A"), w.materialColor("N"));
    QCOMPARE(w.materialColor("0"), QColor(205, 127, 50));
}

void TestModelSetup::toolTipTableAndRangeLine()
{
    RedEzuzaru &w = window();
    const QString shortTip = w.buildToolTipTable("Short");
    QLabel measure;
    measure.setFont(QFont(QStringLiteral("Calibri")));
    // The expected width is measured here with the same font family. The machine has to resolve
    // Calibri to Carlito, whose metrics match it. With another substitute the widths compared
    // below would rest on a different font.
    QCOMPARE(measure.fontInfo().family(), QStringLiteral("Carlito"));
    const int width = measure.fontMetrics().horizontalAdvance("Short");
    QCOMPARE(shortTip, QStringLiteral("<html>\n<table width=\"%1\"><tr><td width=\"%1\"> Short </td></tr>\n</table>\n</html>")
                           .arg(width));
    // Short texts get a table as wide as their text. Two hundred letters would be much wider, so
    // this checks the upper limit of 350.
    const QString longTip = w.buildToolTipTable(QString(200, QLatin1Char('x')));
    QVERIFY(longTip.startsWith("<html>\n<table width=\"350\"><tr><td width=\"350\">"));

    // With false, the result begins at the last line break and includes it. In the next check the
    // text has two breaks, and only "\r\n 5~60 mm/s" comes back. A text without a break is
    // returned whole.
    QCOMPARE(w.toolTipRangeText("no line", false), QStringLiteral("no line"));
    QCOMPARE(w.toolTipRangeText("E\r\n1\r\n 5~60 mm/s", false), QStringLiteral("\r\n 5~60 mm/s"));
    // The unit word becomes the translated "Layers" (in English "layers").
    const QString layersWord = w.tr("Layers");
    // With true, what follows the last space is replaced by the translated word. In the next check
    // the text ends in a space, so nothing is replaced and the word is added after "layers ". The
    // last check shows the same rule on a text without a range: "no line" becomes "no Layers" or
    // its translation.
    QCOMPARE(w.toolTipRangeText("E\r\n 1~10 layers", true), QStringLiteral("\r\n 1~10 ") + layersWord);
    QCOMPARE(w.toolTipRangeText("E\r\n 0~20 layers ", true), QStringLiteral("\r\n 0~20 layers ") + layersWord);
    QCOMPARE(w.toolTipRangeText("no line", true), QStringLiteral("no ") + layersWord);
}

void TestModelSetup::fullPassStylesLabelsAndPairs()
{
    RedEzuzaru &w = window();
    setUpFor("VorevozJR10W");
    const QString blue = QStringLiteral("background-color: #1e62c7;");
    const QString green = QStringLiteral("background-color: #457c3c;");
    int markers = 0;
    for (QLabel *label : w.scrollAreaWidgetContents_7->findChildren<QLabel *>()) {
        const QString sheet = label->styleSheet();
        // A label has to be one of the two coloured markers or carry the grey text colour. A label
        // the style pass missed fails with its name. The count is checked afterwards, so that the
        // marker branch is known to have been taken.
        if (sheet.contains(blue) || sheet.contains(green))
            ++markers;
        else
            QVERIFY2(sheet.contains("rgb(134,134,134)"), qPrintable(label->objectName()));
    }
    QVERIFY(markers > 0);

    // Catalogue tips: set-up ranges after the explanation, copies to the twins.
    QVERIFY(w.lne_ShellNormal->toolTip().startsWith("<html>"));
    QVERIFY(w.lne_ShellNormal->toolTip().endsWith("</html>\r\n5~250 mm/s"));
    QCOMPARE(w.lne_ShellNormal2->toolTip(), w.lne_ShellNormal->toolTip());
    QCOMPARE(w.lbl_ShellNormal->toolTip(), w.lne_ShellNormal->toolTip());
    QVERIFY(w.lne_SupportsGap->toolTip().endsWith("\r\n0~3 Layers"));
    QVERIFY(w.lne_IroningSpeed->toolTip().endsWith("\r\n 5~60 mm/s"));
    QVERIFY(w.lbl_InfillType->toolTip().contains(RedEzuzaru::tr("Rectilinear (Faster print time but low structural strength)")));
    QCOMPARE(w.cbb_nozzelDiameter->currentText(), QStringLiteral("0.4"));
    QVERIFY(w.lne_insets1->toolTip().endsWith("\r\n-0.2~0.2mm "));
    QCOMPARE(w.btn_SupportsEnable->toolTip(), w.lbl_SupportsEnable->toolTip());

    // The two different words show where the label's tip comes from. In the basic form it has to
    // follow the list, in the advanced form the field. basicMode is a plain flag, so
    // setSettingToolTips() is called again after each change of it.
    w.cbb_LayerHeight->setToolTip("combo");
    w.lne_LayerHeight->setToolTip("field");
    w.basicMode = true;
    w.setSettingToolTips();
    QVERIFY(w.lbl_LayerHeight->toolTip().endsWith("\r\ncombo"));
    QCOMPARE(w.lbl_LayerHeight->toolTip(), w.cbb_LayerHeight->toolTip());
    w.cbb_InfillDensity->setToolTip("combo");
    w.lne_InfillDensity->setToolTip("field");
    w.basicMode = false;
    w.setSettingToolTips();
    QCOMPARE(w.lbl_LayerHeight->toolTip(), w.lne_LayerHeight->toolTip());
    QCOMPARE(w.lbl_InfillDensity->toolTip(), w.lne_InfillDensity->toolTip());
}

void TestModelSetup::offsetTipsAndLayerRanges()
{
    RedEzuzaru &w = window();
    setUpFor("VorevozJR10W");
    QCOMPARE(w.lbl_temperature_adjust->toolTip(), RedEzuzaru::tr("Firmware version > 2.3.4"));
    setUpFor("ts1MW0A0");
    QCOMPARE(w.lbl_temperature_adjust->toolTip(), RedEzuzaru::tr("Firmware version > 1.2.1"));
    setUpFor("ts1MX0B0");
    QCOMPARE(w.lne_temperature_adjust->toolTip(), QStringLiteral("-10~10 ±°C"));

    // The dual-module printer: a hardened nozzle's range follows the material.
    setUpFor("zu1DA3V0");
    {
        const QSignalBlocker block(w.cbb_nozzleType);
        w.cbb_nozzleType->clear();
        // The list is built by hand and its signals are blocked, so the nozzle is hardened steel
        // and only the direct calls below change the range.
        w.cbb_nozzleType->addItems({"Copper", "Hardened Steel"});
        w.cbb_nozzleType->setCurrentIndex(1);
    }
    w.updateLayerHeightRange("PLA");
    // The material alone moves the lower limit for this nozzle: 0.05 for PLA and 0.1 for ABS. For
    // PC no range line is added at all, so the tip ends with the explanation.
    QCOMPARE(w.lne_LayerHeight->minimum(), 0.05);
    QVERIFY(w.lne_LayerHeight->toolTip().endsWith("\r\n 0.05~0.4 mm"));
    w.updateLayerHeightRange("ABS");
    QCOMPARE(w.lne_LayerHeight->minimum(), 0.1);
    w.updateLayerHeightRange("PC");
    QVERIFY(w.lne_LayerHeight->toolTip().endsWith("</html>"));

    // Other models: the field shows the combo's range.
    setUpFor("ts1MX0B0");
    QCOMPARE(w.lne_LayerHeight->toolTip(), w.cbb_LayerHeight->toolTip());
    QVERIFY(w.cbb_LayerHeight->toolTip().startsWith("<html>"));
}

void TestModelSetup::catalogueDrivenSetUpByName_data()
{
    QTest::addColumn<QString>("code");
    // Tells whether the general material widgets are to be shown. In these rows they appear for
    // the first three models and stay hidden for the last two.
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QString>("bedTip");
    QTest::newRow("dual-module") << "zu1DA3V0" << true << "41~100 °C";
    QTest::newRow("large dual-module") << "vo1VE7D0" << true << "41~90 °C";
    QTest::newRow("professional") << "ts1JPXA0" << true << "41~90 °C";
    QTest::newRow("colour inkjet") << "ts1JCXA0" << false << "41~90 °C";
    QTest::newRow("consumer") << "ts1MW0A0" << false << "41~90 °C";
}

// The catalogue-driven set-up, invoked by name as a host would, with the
// catalogue tables at their start: one nozzle, no inks.
void TestModelSetup::catalogueDrivenSetUpByName()
{
    QFETCH(QString, code);
    QFETCH(bool, advanced);
    QFETCH(QString, bedTip);
    RedEzuzaru &w = window();
    QVERIFY(selectCataloguePrinter(code));
    w.initialDefault();
    // The two checks pin down the starting point. With more nozzles or with inks in the tables,
    // the expectations below would not apply.
    QCOMPARE(w.catalogueNozzleCount, 1);
    QVERIFY(w.catalogueInkList.isEmpty());
    // The call goes through Qt's meta-object system and returns false if no invokable method has
    // this name. Renaming the slot therefore fails here at run time and not when compiling.
    QVERIFY(QMetaObject::invokeMethod(&w, "initialDefault_ByJson"));
    QVERIFY(!w.catalogueSetUpRunning);

    const QList<QWidget *> generalMaterial = {w.lbl_materialGeneral, w.cbb_materialGeneral,
                                              w.lbl_materialGeneralLine, w.lbl_materialGeneralColor};
    // The negation binds tighter than the comparison: a widget has to be shown exactly when the
    // row says advanced.
    for (QWidget *widget : generalMaterial)
        QVERIFY2(!widget->isHidden() == advanced, qPrintable(widget->objectName()));
    QVERIFY(w.cbb_materialProfile2->isHidden());
    QVERIFY(w.widget_profile2->isHidden());
    QCOMPARE(w.lne_PrintBed->toolTip(), bedTip);
    QCOMPARE(w.lne_PrintBed_FirstLayer->toolTip(), bedTip);
    // The upper end of the bed tip and the field's real maximum are kept separately, so both are
    // checked: "41~100 °C" goes with 100 and the other tips with 90.
    QCOMPARE(w.lne_PrintBed->maximum(), code == "zu1DA3V0" ? 100.0 : 90.0);
    // No inks: no colour printing, and the nozzle types come from the empty tables.
    QCOMPARE(w.cbb_quality->count(), code == "zu1DA3V0" && dualNozzleMode ? 3 : 4);
    QCOMPARE(w.cbb_nozzleType->count(), 0);
    QVERIFY(w.cbb_nozzleType->isEnabled());
    QCOMPARE(w.lne_NormalLayersByNozzle1->value(), 1);
    QCOMPARE(w.lne_NormalLayersByNozzle1->maximum(), 10);
    QVERIFY(w.lne_bridgeExtrusionRatio->isEnabled());
    // Among the rows only ts1MW0A0 ends with automatic speed on. The advanced models and the
    // colour printer ts1JCXA0 have it off.
    QCOMPARE(w.chk_AutoSpeed->isChecked(), !advanced && code != "ts1JCXA0");
    if (code == "ts1JCXA0") {
        // The colour printer's own retraction and speeds.
        QCOMPARE(value(w.lne_RetractLength_general), 6.0);
        QCOMPARE(value(w.lne_ShellNormal), 15.0);
        QCOMPARE(value(w.lne_NonPrintingmovementSpeed), 60.0);
    }
    if (code == "zu1DA3V0")
        QCOMPARE(range(w.lne_Nozzle1), qMakePair(170.0, 260.0));
}

void TestModelSetup::catalogueDrivenSetUpTakesTheStoredMode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("stored");
    QTest::newRow("smaller dual-module, advanced") << "de1ZE1Z0" << false;
    QTest::newRow("smaller dual-module, basic") << "de1ZE1Z0" << true;
    QTest::newRow("large dual-module, advanced") << "vo1VE7D0" << false;
    QTest::newRow("consumer, advanced") << "ts1MW0A0" << false;
}

// The form the user left the panel in comes back through the
// catalogue-driven set-up as well. The smaller dual-module printer is not of
// the advanced family there, so its stored advanced form runs the advanced
// slot, which sets the panel up per model once more and ends there.
void TestModelSetup::catalogueDrivenSetUpTakesTheStoredMode()
{
    QFETCH(QString, code);
    QFETCH(bool, stored);
    RedEzuzaru &w = window();
    QVERIFY(selectCataloguePrinter(code));
    w.initialDefault();
    // Stored after initialDefault(), because that set-up writes the mode itself. The
    // catalogue-driven set-up then finds the row's value and not one derived from the model.
    panelSettings().setValue(QStringLiteral("BasicMode"), stored);
    QVERIFY(QMetaObject::invokeMethod(&w, "initialDefault_ByJson"));
    QVERIFY(!w.catalogueSetUpRunning);
    QCOMPARE(w.basicMode, stored);
    QCOMPARE(panelSettings().value(QStringLiteral("BasicMode")).toBool(), stored);
}

void TestModelSetup::catalogueDrivenStoredNozzleDiameter()
{
    RedEzuzaru &w = window();
    bool found = false;
    for (const PrinterModelRecord &model : catalogue())
        if (model.File3wModelName == QLatin1String("VorevozJR10")) {
            currentPrinter = model;
            found = true;
        }
    QVERIFY(found);
    w.initialDefault();
    // The stored diameter is used only while no printer is connected, so the state is set
    // explicitly.
    w.printerInfo->isConnected = false;
    {
        QSettings settings = panelSettings();
        // The diameter is kept under another code than the record's File3wModelName: VorevozJR10
        // is looked up as ts1J00A000. The inner block ends the life of this settings object before
        // the set-up reads the store.
        settings.setValue(QStringLiteral("ts1J00A000/NozzleDiameter"), QStringLiteral("0.4"));
    }
    chooseMaterial(w.cbb_materialProfile1, QStringLiteral("PLA"));
    w.cbb_nozzelDiameter->clear();
    w.cbb_nozzelDiameter->addItems({"0.3", "0.4"});
    // The combo starts at 0.3, so finding 0.4 after the set-up shows that the stored value was
    // applied and not merely left standing.
    w.cbb_nozzelDiameter->setCurrentIndex(0);
    QVERIFY(QMetaObject::invokeMethod(&w, "initialDefault_ByJson"));
    QCOMPARE(w.cbb_nozzelDiameter->currentText(), QStringLiteral("0.4"));

    // A connected printer tells its own nozzle; the stored one is not used.
    w.cbb_nozzelDiameter->setCurrentIndex(0);
    w.printerInfo->isConnected = true;
    w.applyStoredNozzleDiameter(QStringLiteral("VorevozJR10"));
    // Taken back before the comparison, since a failed check returns at once and would leave the
    // window connected for the tests that follow.
    w.printerInfo->isConnected = false;
    QCOMPARE(w.cbb_nozzelDiameter->currentText(), QStringLiteral("0.3"));
    panelSettings().remove(QStringLiteral("ts1J00A000"));
}

void TestModelSetup::lastPrinterFromTheSettings_data()
{
    QTest::addColumn<QVariantMap>("stored");
    // The entry lists the connection, then the address or the port, then the name, and the offline
    // model where one is stored. Connection 1 takes the address and connection 0 the port.
    QTest::addColumn<QStringList>("entry");
    QTest::newRow("nothing") << QVariantMap() << QStringList();
    QTest::newRow("network") << QVariantMap {{"LastPrinterConnection", 1}, {"LastPrinterIP", "10.0.0.5"},
                                             {"LastPrinterName", "Lab"}, {"LastPrinterModel", "ts1MW0C000"}}
                             << QStringList {"1", "10.0.0.5", "Lab"};
    // A choice stores the model or the offline name with its connection: a
    // connection alone is what a damaged file left, and nothing is remembered.
    QTest::newRow("connection without model or offline name")
        << QVariantMap {{"LastPrinterConnection", 1}, {"LastPrinterIP", "10.0.0.5"}, {"LastPrinterName", "Lab"}}
        << QStringList();
    QTest::newRow("usb with offline model")
        << QVariantMap {{"LastPrinterConnection", 0}, {"LastPrinterPort", "ttyUSB0"}, {"LastPrinterName", "Desk"},
                        {"OfflinePrinter", "Vorevoz mini w"}}
        << QStringList {"0", "ttyUSB0", "Desk", "Vorevoz mini w"};
    // A network connection without an address cannot be used. The offline model takes its place:
    // the entry gets the connection 3, and the model moves to where the name stood.
    QTest::newRow("incomplete, offline model")
        << QVariantMap {{"LastPrinterConnection", 1}, {"LastPrinterName", "Lab"}, {"OfflinePrinter", "Vorevoz mini w"}}
        << QStringList {"3", "", "Vorevoz mini w", ""};
}

void TestModelSetup::lastPrinterFromTheSettings()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QStringList, entry);
    RedEzuzaru &w = window();
    QSettings settings = panelSettings();
    const QStringList keys = {"LastPrinterConnection", "LastPrinterIP", "LastPrinterPort", "LastPrinterName",
                              "OfflinePrinter", "LastPrinterModel"};
    const QVariant model = settings.value(QStringLiteral("LastPrinterModel"));
    // The key is put back on every way out of the function, also after a failed comparison. The
    // guard runs after the removal of the keys at the end, so its value is not deleted again.
    const auto restoreModel = qScopeGuard([model] {
        if (model.isValid())
            panelSettings().setValue(QStringLiteral("LastPrinterModel"), model);
    });
    // A row sets only some of the keys. The others have to be absent, or values from an earlier
    // row would complete an entry that is meant to be incomplete.
    for (const QString &key : keys)
        settings.remove(key);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    // Emptied first, because the rows that expect nothing would otherwise meet an entry left from
    // before the call.
    w.lastPrinterEntry.clear();
    w.restoreLastPrinter();
    QCOMPARE(w.lastPrinterEntry, entry);
    for (const QString &key : keys)
        settings.remove(key);
    w.lastPrinterEntry.clear();
}

// A language switch rebuilds every tip; the ranges the set-up wrote, which
// live only in the tips, must come back unchanged.
void TestModelSetup::storedLocaleChoosesTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("back");
    // An empty status means that the row names no exact text. The test then asks only that the
    // placeholder "stale" has been replaced.
    QTest::addColumn<QString>("status");
    QTest::newRow("nothing stored") << QString() << 0 << "BACK" << "Ready to slice";
    QTest::newRow("German") << "de_DE" << 6 << QString::fromUtf8("ZUR\u00dcCK") << QString();
    QTest::newRow("unknown code") << "xx_XX" << 0 << "BACK" << "Ready to slice";
}

// The stores hold locale codes, and the form, built before any translator,
// is translated again once the stored language is installed.
void TestModelSetup::storedLocaleChoosesTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, index);
    QFETCH(QString, back);
    QFETCH(QString, status);
    RedEzuzaru &w = window();
    QSettings settings = panelSettings();
    if (locale.isEmpty())
        settings.remove(QStringLiteral("language"));
    else
        settings.setValue(QStringLiteral("language"), locale);
    settings.sync();
    // The placeholder shows that loading the language writes this label anew, even where the
    // language stays English.
    w.lbl_busyProgress->setText(QStringLiteral("stale"));
    w.loadLanguageSetting();
    QCOMPARE(uiLanguage, index);
    // The stored code is kept as it was read, even if it is unknown and the window falls back to
    // English with index 0.
    QCOMPARE(w.languageCode, locale);
    QCOMPARE(w.btn_ObjectInfoBack->text(), back);
    if (!status.isEmpty())
        QCOMPARE(w.lbl_busyProgress->text(), status);
    else
        QVERIFY(w.lbl_busyProgress->text() != QLatin1String("stale"));
    settings.remove(QStringLiteral("language"));
    // Later tests compare English texts, so the language is put back. This call takes the
    // language's name, while the store holds a locale code. Installing it does not yet change the
    // form, which needs the retranslation on the next line.
    QVERIFY(w.installLanguage(QStringLiteral("English")));
    w.retranslateKeepingSelections();
}

void TestModelSetup::languageRoundTripKeepsRanges()
{
    RedEzuzaru &w = window();
    QVERIFY(w.installLanguage("English"));
    for (const char *code : {"ts1FPEA0", "zu1DA3V0", "VorevozJR10W"}) {
        setUpFor(code);
        QList<QWidget *> fields;
        // The common base class finds whole and decimal spin boxes in one search.
        for (QAbstractSpinBox *box : w.scrollAreaWidgetContents_7->findChildren<QAbstractSpinBox *>())
            fields << box;
        for (QComboBox *combo : w.scrollAreaWidgetContents_7->findChildren<QComboBox *>())
            fields << combo;
        QHash<QWidget *, QString> before;
        // Only a tip with a line break carries a range line. The others are left out, since
        // toolTipRangeText() would return their whole translated text.
        for (QWidget *field : fields)
            if (field->toolTip().contains(QLatin1String("\r\n")))
                before.insert(field, w.toolTipRangeText(field->toolTip(), false));
        // Guards against a comparison of nothing: if the set-up wrote no ranges, the loop below
        // would find no change either.
        QVERIFY(before.size() > 60);
        QVERIFY(before.value(w.lne_Nozzle1).contains(" °C"));
        QVERIFY(before.value(w.lne_BridgePrintingSpeed).contains("mm/s"));

        w.switchLanguageKeepingRanges("German");
        QCOMPARE(uiLanguage, 6);
        // The range has to be there in the other language too and not only after the way back.
        QVERIFY(w.lne_Nozzle1->toolTip().endsWith(before.value(w.lne_Nozzle1)));
        w.switchLanguageKeepingRanges("English");
        QCOMPARE(uiLanguage, 0);
        QStringList changed;
        // The differences are collected and reported together, so one run shows every field
        // affected on this model with its old and new line.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (w.toolTipRangeText(it.key()->toolTip(), false) != it.value())
                changed << QStringLiteral("%1: [%2] became [%3]")
                               .arg(it.key()->objectName(), it.value(), w.toolTipRangeText(it.key()->toolTip(), false));
        QVERIFY2(changed.isEmpty(), qPrintable(QString::fromLatin1(code) + "\n" + changed.join("\n")));
    }
}

void TestModelSetup::englishInfillStyleTip()
{
    RedEzuzaru &w = window();
    QVERIFY(w.installLanguage("English"));
    setUpFor("ts1MX0B0");
    const QStringList expected = {"Rectilinear (Faster print time but low structural strength)",
                                  "Honey Comb (Medium structural strength)", "Gyroid (High structural strength)",
                                  "Cellular (High structural strength)", "Concentric (Suitable for flexible filament)"};
    for (QWidget *widget : {static_cast<QWidget *>(w.cbb_InfillType), static_cast<QWidget *>(w.cbb_InfillType2),
                            static_cast<QWidget *>(w.lbl_InfillType)}) {
        const QStringList lines = widget->toolTip().split(QLatin1Char('\n'));
        // The tip must have more than the five lines compared next, that is, some explanation
        // before the list of styles.
        QVERIFY(lines.size() > 5);
        QCOMPARE(lines.mid(lines.size() - 5), expected);
    }
    // The speed keys and the firmware note read as the English texts.
    QCOMPARE(w.tr("SPEED_NORMAL"), QStringLiteral("Standard"));
    setUpFor("VorevozJR10W");
    // The expected text is written out here, while offsetTipsAndLayerRanges compares with tr().
    // The source text has "version" in lower case and the English translation "Version", so this
    // check notices a missing English translation.
    QCOMPARE(w.lbl_temperature_adjust->toolTip(), QStringLiteral("Firmware Version > 2.3.4"));
    QCOMPARE(w.lne_temperature_adjust->toolTip(), QStringLiteral("Firmware Version > 2.3.4\n-10~10 ±°C"));
    QCOMPARE(w.tr("0~3 Layers"), QStringLiteral("0~3 Layers"));
}

void TestModelSetup::screenshots()
{
    RedEzuzaru &w = window();
    const QString folder = QStringLiteral(VOZ_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    for (const char *code : {"ts1FPEA0", "VorevozJR10W", "zu1DA3V0"}) {
        setUpFor(code);
        // Lets the event loop run for a moment, so that pending layout and paint work is done
        // before the picture is taken.
        QTest::qWait(50);
        const QImage image = w.grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(folder + QStringLiteral("/model_setup_%1.png").arg(code)));
    }
    setUpFor("ts1JPXA0");
    QVERIFY(QMetaObject::invokeMethod(&w, "initialDefault_ByJson"));
    QTest::qWait(50);
    QVERIFY(w.grab().save(folder + QStringLiteral("/model_setup_catalogue_ts1JPXA0.png")));
    // The two-module printer's narrow basic list does not stay behind.
    panelSettings().setValue(QStringLiteral("BasicMode"), true);
    setUpFor("zu1DA3V0");
    QVERIFY(w.cbb_LayerHeight->count() <= 3);
    setUpFor("ts1JP0A0");
    // zu1DA3V0 has just left at most three heights in the list. The next model has to bring all
    // four of its own and select 0.3, not keep what it finds.
    QCOMPARE(items(w.cbb_LayerHeight), QStringList({"0.1", "0.2", "0.3", "0.4"}));
    QCOMPARE(w.cbb_LayerHeight->currentText(), QStringLiteral("0.3"));
    // The settings panel in both forms of a model whose stored form decides.
    for (const bool basic : {true, false}) {
        panelSettings().setValue(QStringLiteral("BasicMode"), basic);
        setUpFor("ts1JP0A0");
        QTest::qWait(50);
        QCOMPARE(w.basicMode, basic);
        const QString form = basic ? QStringLiteral("basic") : QStringLiteral("advanced");
        QVERIFY(w.grab().toImage().save(folder + QStringLiteral("/settings_panel_%1.png").arg(form)));
        // Gives a second picture of the same form with the General page open. The form's name is
        // part of the file name, so the two rounds do not overwrite each other.
        w.on_btn_General_clicked();
        QTest::qWait(50);
        QVERIFY(w.grab().toImage().save(folder + QStringLiteral("/settings_panel_%1_general.png").arg(form)));
    }
}

// What a user sees of the window in either form: no tab whose text the font
// cannot draw, and no empty drop-down but the two that the printer list and
// the nozzle-type choice fill.
void TestModelSetup::shownTabsAndCombosAreReadable()
{
    RedEzuzaru &w = window();
    const QSet<QString> filledByPrinterChoice = {QStringLiteral("cbb_SelectPrinter"), QStringLiteral("cbb_profiles")};
    for (const bool basic : {true, false}) {
        panelSettings().setValue(QStringLiteral("BasicMode"), basic);
        setUpFor("ts1JP0A0");
        QTest::qWait(20);
        for (QTabBar *bar : w.findChildren<QTabBar *>()) {
            // Asks whether the bar would show if the window did, which leaves out bars on pages
            // that the current form hides.
            if (!bar->isVisibleTo(&w))
                continue;
            const QFontMetrics metrics(bar->font());
            for (int i = 0; i < bar->count(); ++i) {
                const QString text = bar->tabText(i);
                // The text is taken as whole code points, so a character outside the basic plane
                // is tested once and not as two surrogate halves.
                for (const uint c : text.toUcs4()) {
                    // Private-use characters are refused even if the font has a glyph for them, as
                    // their look depends on the font and they are not readable text.
                    const bool drawable = QChar::category(c) != QChar::Other_PrivateUse && metrics.inFontUcs4(c);
                    QVERIFY2(drawable, qPrintable(bar->parent()->objectName() + QLatin1String(": ") + text));
                }
            }
        }
        for (QComboBox *combo : w.findChildren<QComboBox *>()) {
            // The check works in one direction: the two named lists may be empty but need not be,
            // while another shown list without entries fails with its name.
            if (combo->isVisibleTo(&w) && combo->count() == 0)
                QVERIFY2(filledByPrinterChoice.contains(combo->objectName()), qPrintable(combo->objectName()));
        }
    }
}

// Creates the application object before the tests run, which widgets need. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestModelSetup)
#include "test_model_setup.moc"
