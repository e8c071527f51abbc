// The settings panel put into the state of the selected printer model, first
// half: panel reset, switches, printer state, visibility by model family and
// the quality, material and nozzle-diameter combos.

#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"
#include "app/WidgetGroups.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProcessState.h"
#include "printer/ListenThread.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"
#include "slicing/SpinValues.h"
#include "slicing/core/MaterialLists.h"
#include "slicing/core/ModelCodeRules.h"
#include "view/openGLWidget.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

bool isAdvancedFamily(const QString &code)
{
    return modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "zu1DA3V0",
                                       "ts1JPWA0", "ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0",
                                       "ts1MX0B0", "vo1VE7D0", "de1ZE1Z0", "ts1FPEA0"});
}

} // namespace

bool RedEzuzaru::isAdvancedFamilyModel(const QString &code)
{
    return isAdvancedFamily(code);
}

void RedEzuzaru::initialDefault()
{
    using namespace panelvalues;
    const QString code = currentModelCode();
    const int run = ++modelSetupRuns;
    ++modelSetupDepth;
    const auto setupDone = qScopeGuard([this] {
        --modelSetupDepth;
        releaseHeldPrepare();
    });
    // Reached from inside the catalogue-driven set-up too (its mode choice
    // for the smaller dual-module printer): this run is the per-model one,
    // whose own mode choice ends the chain instead of starting it again.
    const QScopedValueRollback<bool> perModel(catalogueSetUpRunning, false);

    // Label tool tips, the cleaning wall and the panel's combos back to their start.
    setSettingToolTipsPro();
    resetPanelForModelSetup();
    setAllVisible({lbl_NozzleSettingName_2, lbl_NozzleSetting_2}, false);
    setValue({lne_wallPositionX, lne_wallPositionY}, 0.0);

    switchesOffForModelSetup();
    applyDynamicResolutionAndDefaults(code);

    // Full colour and the printing mode of the large dual-module pair.
    if (!code.contains(QLatin1String("zu1DA3V0")))
        on_btn_FullColor_clicked();
    if (modelCodeContainsAny(code, {"vo1VE7D0", "de1ZE1Z0"})) {
        on_btn_mode1_clicked();
        on_btn_materialSetting_sync1_clicked();
        btn_NozzleSwitch1->setEnabled(false);
        btn_NozzleSwitch2->setEnabled(true);
    }

    applyFixedPanelValues();
    restoreLayerHeightItems(code);
    runModelSetupStatusPass();
    // A printer chosen while the reply was awaited has set the panel up for
    // itself already; finishing this run would bring back the older model.
    // A close meanwhile ends the set-up too.
    if (run != modelSetupRuns || closing)
        return;
    applyModelVisibility(code);
    fillQualityCombos(code);
    fillModelMaterialCombos(code);
    fillNozzleDiameterCombo(code);
    // The diameter handler stands aside while the combo is refilled; the
    // diameter the printer starts with brings its layer choices and limits
    // here, whatever the printer before left.
    applyNozzleDiameter(cbb_nozzelDiameter->currentText());

    initialDefaultRangesAndValues();
}

// The cleaning wall hidden, the temporary model file and the quality and
// infill combos back to their start, the bed heating on.
void RedEzuzaru::resetPanelForModelSetup()
{
    objectPreview->setCleaningWallVisible(1, 0, 0, 32.5, 32.5, false, 0, 0);
    colorFileLoaded = false;
    tempModelPath = dataFolder + QStringLiteral("/tempSTLpath.VOZuveza.stl");
    cbb_quality->setCurrentIndex(1);
    cbb_PrintType1->setCurrentIndex(1);
    cbb_PrintType2->setCurrentIndex(1);
    cbb_InfillType->setCurrentIndex(0);
    cbb_InfillType2->setCurrentIndex(0);
    updateTemperatureOffsetRange();
    chk_PrintBed->setChecked(true);
    chk_PrintBed_FirstLayer->setChecked(true);
}

// Every switch off: the flag set and the slot called, which flips it off.
void RedEzuzaru::switchesOffForModelSetup()
{
    forceFlagSwitch(supportsEnabled, false, &RedEzuzaru::on_btn_SupportsEnable_clicked);
    forceFlagSwitch(raftEnabled, false, &RedEzuzaru::on_btn_RaftEnable_clicked);
    forceFlagSwitch(brimEnabled, false, &RedEzuzaru::on_btn_BrimEnable_clicked);
    forceFlagSwitch(ironingEnabled, false, &RedEzuzaru::on_btn_IroningEnable_clicked);
    forceFlagSwitch(ironingEnabled2, false, &RedEzuzaru::on_btn_IroningEnable_2_clicked);
    forceFlagSwitch(chamberEnabled, false, &RedEzuzaru::on_btn_chamber_clicked);
    forceFlagSwitch(avoidCrossingEnabled, false, &RedEzuzaru::on_btn_AvoidCrossing_clicked);
    forceFlagSwitch(supportsEnabled2, false, &RedEzuzaru::on_btn_SupportsEnable_2_clicked);
    forceFlagSwitch(raftEnabled2, false, &RedEzuzaru::on_btn_RaftEnable_2_clicked);
    forceFlagSwitch(brimEnabled2, false, &RedEzuzaru::on_btn_BrimEnable_2_clicked);
    fullColorEnabled = false;
}

void RedEzuzaru::applyDynamicResolutionAndDefaults(const QString &code)
{
    const bool dynamic = code.contains(QLatin1String("ts1FPEA0"));
    chk_DynamicResolution->setChecked(dynamic);
    for (QWidget *w : {static_cast<QWidget *>(lne_LayerHeight), static_cast<QWidget *>(cbb_LayerHeight),
                       static_cast<QWidget *>(lne_FirstLayerHeight)})
        w->setEnabled(!dynamic);
    chk_accelerationSpeed->setChecked(true);
    chk_printbedCompensation->setChecked(false);
    applyMaterialAndWallDefaults();
}

void RedEzuzaru::applyMaterialAndWallDefaults()
{
    applyMaterialDefaultsB();
    applyMaterialDefaultsA();
    chk_cleaningWall->setChecked(false);
    chk_cleaningWall_2->setChecked(false);
    chk_lightweight1->setChecked(false);
    chk_lightweight2->setChecked(false);
    dualModuleUseNozzleRefresh();
}

void RedEzuzaru::applyFixedPanelValues()
{
    using namespace panelvalues;
    setValue({lne_insets_hole, lne_insets1, lne_insets2}, 0.0);
    setValue({lne_supportExtrusionRatio, lne_raftExtrusionRatio}, 100);
    setValue(lne_RaftExpand, 10);
    chk_SupportsBaseEnable->setChecked(false);
    setValue({lne_SupportsAngle, lne_SupportsAngle_2}, 90);
    const int areaHeight = currentPrinter.PrintAreaHeight.toInt();
    setMaximum(lne_SideFanHeight_value, areaHeight);
    setMaximum(lne_SideFanLayer_value, areaHeight * 10);
    setValue(lne_infillLineWidth, 0.4);
    setValue({lne_topBottomLineWidth, lne_shellLineWidth}, 0.35);
    setValue(lne_initialLineWidthRatio, 120);
    cbb_printSequence->setCurrentIndex(0);
    sb_PrintBedTempChangeLayer->setToolTip(QStringLiteral("2~20 ") + tr("layers"));
    setValue(sb_PrintBedTempChangeLayer, 2);
    applyBrimRaftBridgeStartValues();
    lne_bridgeExtrusionRatio->setEnabled(false);
    lne_bridgeExtrusionRatio_2->setEnabled(false);
    setValue(lne_IroningLine, 100);
    setValue(lne_IroningSpeed, 5);
    setValue(lne_gapfillExtrusionRatio, 100);
    lne_gapfillExtrusionRatio->setToolTip(QStringLiteral("10~120 %"));
    setMinimum(lne_gapfillExtrusionRatio, 10);
    setMaximum(lne_gapfillExtrusionRatio, 120);
    cbb_ReinforcementType->setCurrentIndex(0);
    cbb_Seam_Corner_Preference->setCurrentIndex(0);
    fillInfillPatternCombos();
}

void RedEzuzaru::applyBrimRaftBridgeStartValues()
{
    using namespace panelvalues;
    cbb_Brim_Width->setEnabled(false);
    cbb_Brim_Width->setCurrentIndex(5);
    for (QComboBox *combo : {cbb_SupportExtruder, cbb_SupportType, cbb_RaftType, cbb_RaftShape})
        combo->setCurrentIndex(0);
    setValue({lne_RaftDensity, lne_RaftDensity_2}, 20);
    chk_bridgeDetect->setChecked(false);
    chk_bridgeDetect_2->setChecked(false);
    setValue(lne_bridgeExtrusionRatio, 90);
    lne_bridgeExtrusionRatio->setToolTip(QStringLiteral("80~100 %"));
}

void RedEzuzaru::fillInfillPatternCombos()
{
    using namespace panelvalues;
    const QString infillTip = tr("Rectilinear (Faster print time but low structural strength)");
    const QStringList patterns = {tr("Rectilinear"), tr("Honey Comb"), tr("Gyroid"), tr("Cellular"), tr("Concentric")};
    for (QComboBox *combo : {cbb_InfillType, cbb_InfillType2}) {
        combo->setToolTip(infillTip);
        setItems(combo, patterns, 0);
    }
}

// One status pass of the connected printer on a worker thread while the GUI
// keeps turning; the dashboard must not apply a tick's result meanwhile.
// Events turned here may start another set-up (a printer chosen while the
// reply is late): that inner pass waits for the running one, and no thread
// object an outer pass still waits on is deleted before that pass ends.
void RedEzuzaru::runModelSetupStatusPass()
{
    if (closing)
        return;
    setDashboardRefresh(false);
    ++statusPassDepth;
    // A close meanwhile starts no pass and reads nothing: it joins the pass
    // under way itself.
    const auto leftForTheClose = [this] { --statusPassDepth; };
    if (listenThread) {
        if (voz::waitUntil([this] { return !listenThread->isRunning(); }, nullptr, 10) == voz::WaitEnd::Closing)
            return leftForTheClose();
        listenThread->wait();
        if (statusPassDepth > 1)
            supersededStatusPasses.append(listenThread);
        else
            delete listenThread;
    }
    ListenThread *pass = new ListenThread(nullptr);
    listenThread = pass;
    pass->start(QThread::InheritPriority);
    if (voz::waitForThread(pass) == voz::WaitEnd::Closing)
        return leftForTheClose();
    pass->wait();
    if (--statusPassDepth == 0) {
        qDeleteAll(supersededStatusPasses);
        supersededStatusPasses.clear();
        setDashboardRefresh(true);
    }
    printerInfo->updatePrinterInfo();
}

void RedEzuzaru::applyModelVisibility(const QString &code)
{
    chk_TriggeredIfZAxis->setChecked(true);
    chk_TriggeredIfZAxis_2->setChecked(true);
    chk_TriggeredShells->setChecked(!isTwoNozzleModel(code));
    tabWidget_2->setCurrentIndex(4);
    setAllVisible({btn_materialSetting, cbb_materialProfile2, btn_Speed, btn_Retraction, btn_ExtrusionRatio, btn_Others,
              btn_ColorPrinting, widget_switchMode},
             false);
    widget_Properties->move(10, 10);

    const QList<QWidget *> generalMaterial = {lbl_materialGeneral, cbb_materialGeneral, lbl_materialGeneralLine,
                                              lbl_materialGeneralColor};
    if (isAdvancedFamily(code)) {
        setAllVisible({lbl_Quality, cbb_quality}, false);
        for (QWidget *w : generalMaterial)
            w->hide();
        chk_AutoSpeed->setChecked(false);
        chk_AutoSpeed_2->setChecked(false);
        setAllVisible({btn_Speed, btn_Retraction, btn_ExtrusionRatio, btn_Others}, true);
        const bool secondMaterial = code.contains(QLatin1String("zu1DA3V0"))
            || (modelCodeContainsAny(code, {"vo1VE7D0", "de1ZE1Z0"}) && printingMode != 5);
        if (secondMaterial) {
            setAllVisible({cbb_materialGeneral, lbl_materialGeneralLine, lbl_materialGeneralColor, btn_materialSetting,
                      btn_material2Setting, btn_materialSetting_sync1, btn_materialSetting_sync2},
                     false);
            cbb_materialProfile2->show();
            if (code.contains(QLatin1String("zu1DA3V0")))
                setAllVisible({cbb_profiles2, lbl_profile_2, widget_profile2}, true);
            chk_bridgeDetect->setChecked(true);
            chk_bridgeDetect_2->setChecked(true);
        } else {
            setAllVisible({cbb_materialGeneral, lbl_materialGeneralLine, lbl_materialGeneralColor, cbb_profiles2,
                      lbl_profile_2, widget_profile2},
                     false);
        }
        if (modelCodeContainsAny(code, {"vo1VE7D0", "de1ZE1Z0"}) && showObject->currentIndex() == 0) {
            widget_switchMode->show();
            widget_Properties->move(10, 65);
        }
    } else {
        setAllVisible({lbl_Quality, cbb_quality}, true);
        for (QWidget *w : generalMaterial)
            w->hide();
        chk_AutoSpeed->setChecked(true);
        if (isColourModel(code) && fullColorEnabled)
            useColourTempModelPath();
        setAllVisible({cbb_profiles2, lbl_profile_2, widget_profile2}, false);
    }
    setAllVisible({lbl_NozzleSettingMaterialTitle2, cbb_materialProfile2}, currentPrinter.IsDoubleHead);
}

// Colour printing slices a textured OBJ or a vertex-coloured PLY file.
void RedEzuzaru::useColourTempModelPath()
{
    tempModelPath = dataFolder
        + (hasTexturedMaterial ? QStringLiteral("/tempOBJpath/tempOBJpath.VOZuveza.obj")
                               : QStringLiteral("/tempOBJpath/tempPLYpath.VOZuveza.ply"));
}

void RedEzuzaru::fillQualityCombos(const QString &code)
{
    using namespace panelvalues;
    // The catalogue-driven set-up prints in colour when the catalogue entry
    // has inks, and leaves the colour quality alone.
    const bool colourPrinting = catalogueSetUpRunning ? !catalogueInkList.isEmpty() && fullColorEnabled
                                                      : isColourModel(code) && fullColorEnabled;
    if (colourPrinting) {
        setItems(cbb_quality, {tr("Draft"), tr("Normal"), tr("High-detailed")}, 0);
    } else {
        QStringList items = {tr("Draft"), tr("Normal"), tr("High-detailed"), tr("Hollow mode")};
        if (code.contains(QLatin1String("zu1DA3V0")) && dualNozzleMode)
            items.removeAt(2);
        for (QComboBox *combo : {cbb_quality, cbb_PrintType1, cbb_PrintType2})
            setItems(combo, items, 0);
    }
    if (!catalogueSetUpRunning) {
        setItems(cbb_ColorQuality, {tr("Draft"), tr("Standard")}, 1);
        cbb_ColorQuality->setEnabled(true);
    }
    for (QComboBox *combo : {cbb_quality, cbb_PrintType1, cbb_PrintType2})
        combo->setCurrentIndex(1);
}

void RedEzuzaru::fillModelMaterialCombos(const QString &code)
{
    using namespace panelvalues;
    const QStringList inkjetFamily = {"Anti-Bact", "Color Inkjet PLA", "PETG", "PLA", "Tough PLA"};
    const QStringList plaFamily = {"PLA", "Tough PLA", "PETG", "Anti-Bact"};
    const QStringList proSet = {"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "Other Material"};
    auto profileAndGeneral = [this](const QStringList &items) {
        setItems(cbb_materialProfile1, items, 0);
        setItems(cbb_materialGeneral, items, 0);
    };

    if (isColourModel(code) && fullColorEnabled) {
        profileAndGeneral({"Color Inkjet PLA"});
        btn_ColorPrinting->show();
    } else if (modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0"})) {
        profileAndGeneral(inkjetFamily);
    } else if (code.contains(QLatin1String("vo1VE7D0"))) {
        for (QComboBox *combo : {cbb_materialProfile1, cbb_materialProfile2}) {
            combo->clear();
            combo->addItems(inkjetFamily);
        }
    } else if (code.contains(QLatin1String("ts1SW0A0"))) {
        setItems(cbb_materialProfile1,
                 {"ABS", "Anti-Bact", "PLA", "Tough PLA", "TPU", "Flexible", "PETG", "Other Material"}, 0);
    } else if (code.contains(QLatin1String("zu1DA3V0"))) {
        // The nozzle types are listed later in the set-up, and the nozzle-type
        // change that lists both nozzles' materials stands aside meanwhile:
        // both nozzles get the materials of the model's first nozzle type.
        const NozzleTypePlan types = nozzleTypeListFor(code);
        const QString firstType = types.types.value(types.currentIndex);
        const QStringList items = materialListFor(code, firstType).materials;
        setItems(cbb_materialProfile1, items, 0);
        if (!firstType.contains(QLatin1String("Hardened Steel")))
            setItems(cbb_materialProfile2, items, 0);
        btn_Reinforcement->hide();
    } else if (modelCodeContainsAny(code, {"VorevozJR10", "ts1MW0A0", "ts1MX0A0", "ts1MX0B0", "VorevozJR20W",
                                           "ts1JA0A0", "ts1JP0A0", "ts1JPWA0", "ts1MW0C0", "ro1RE0R0", "do1VE0D0"})) {
        profileAndGeneral(plaFamily);
    } else if (modelCodeContainsAny(code, {"ts1JSOA0", "VorevozF11"})) {
        profileAndGeneral({"ABS", "Anti-Bact", "PLA", "Tough PLA"});
    } else if (modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JPXA0", "ts1JPXC0"})) {
        setItems(cbb_materialProfile1, proSet, 0);
    } else if (modelCodeContainsAny(code, {"ts1JPXB0", "ts1JPXD0"})) {
        setItems(cbb_materialProfile1, proSet.mid(1), 0);
    } else if (code.contains(QLatin1String("BW-300"))) {
        profileAndGeneral({"ABS", "PLA", "Other Material"});
    } else if (code.contains(QLatin1String("ts1FPEA0"))) {
        // The nozzle-1 combo gets the list too: the profile choice that would
        // refill it stands aside while a model is set up, and a list left
        // from the model before would hide this model's materials.
        const QStringList materials = {"ABS", "Anti-Bact", "Nylon", "PETG", "PLA", "PP GF30", "Tough PLA", "TPU",
                                       "Premium Metallic PLA", "VUR Carbon Fiber", "Other Material"};
        setItems(cbb_materialProfile1, materials, 9);
        setItems(cbb_materialGeneral, materials, 9);
    } else {
        profileAndGeneral({"ABS", "PLA", "Tough PLA", "Flexible"});
    }
}

void RedEzuzaru::fillNozzleDiameterCombo(const QString &code)
{
    using namespace panelvalues;
    QComboBox *diameter = cbb_nozzelDiameter;
    diameter->setEnabled(true);
    if (!currentPrinter.NozzleDiameterSetting) {
        setItems(diameter, {"0.4"}, 0);
        diameter->setEnabled(false);
        return;
    }
    setItems(diameter, {"0.3", "0.4"}, 1);
    if (modelCodeContainsAny(code, {"ts1SW0A0", "zu1DA3V0"})) {
        setItems(diameter, {"0.4"}, 0);
    } else if (code.contains(QLatin1String("ts1FPEA0"))) {
        setItems(diameter, {"0.6", "0.4"}, 1);
        diameter->setEnabled(false);
    } else if (printerInfo->nozzles[0].diameter == 0.4 && !modelCodeContainsAny(code, {"ro1RE0R0", "do1VE0D0"})) {
        diameter->setCurrentIndex(1);
    } else {
        if (code.contains(QLatin1String("ro1RE0R0"))) {
            setItems(diameter, {"0.3", "0.4"}, 1);
            diameter->show();
            cbb_LayerHeight->setCurrentIndex(1);
            cbb_Speed->setCurrentIndex(1);
        }
        if (code.contains(QLatin1String("do1VE0D0"))) {
            setItems(diameter, {"0.4"}, 0);
            diameter->show();
            cbb_LayerHeight->setCurrentIndex(1);
            cbb_Speed->setCurrentIndex(1);
        }
    }
}
