// The settings panel put into the state of the selected printer model with
// the nozzle and material capabilities taken from the catalogue entry (its
// nozzle count, inks and nozzle records) instead of from model-code lists.
// It runs the steps of the per-model set-up; where the two differ, the
// shared steps ask catalogueSetUpRunning.

#include "app/RedEzuzaru.h"
#include "app/WidgetGroups.h"
#include "app/core/ProcessState.h"
#include "printer/PrinterInfo.h"
#include "slicing/SpinValues.h"
#include "slicing/core/ModelCodeRules.h"
#include <QScopeGuard>

#include <QSettings>


void RedEzuzaru::initialDefault_ByJson()
{
    const QString code = currentModelCode();
    const bool previous = catalogueSetUpRunning;
    catalogueSetUpRunning = true;
    ++modelSetupDepth;
    const auto setupDone = qScopeGuard([this] { --modelSetupDepth; });

    resetPanelForModelSetup();
    switchesOffForModelSetup();
    applyMaterialAndWallDefaults();
    if (!code.contains(QLatin1String("zu1DA3V0")))
        on_btn_FullColor_clicked();

    applyBrimRaftBridgeStartValues();
    lne_bridgeExtrusionRatio->setEnabled(true);
    fillInfillPatternCombos();

    runModelSetupStatusPass();
    applyCatalogueVisibility(code);
    fillQualityCombos(code);
    cbb_nozzleType->setEnabled(true);
    fillNozzleCombosFromTables();

    initialDefaultRangesAndValues();
    catalogueSetUpRunning = previous;
}

void RedEzuzaru::applyCatalogueVisibility(const QString &code)
{
    const bool twoNozzles = catalogueNozzleCount > 1;
    chk_TriggeredIfZAxis->setChecked(true);
    chk_TriggeredShells->setChecked(!isTwoNozzleModel(code));
    tabWidget_2->setCurrentIndex(4);
    setAllVisible({btn_materialSetting, cbb_materialProfile2, btn_Speed, btn_Retraction, btn_ExtrusionRatio}, false);

    const std::initializer_list<QWidget *> generalMaterial = {lbl_materialGeneral, cbb_materialGeneral,
                                                              lbl_materialGeneralLine, lbl_materialGeneralColor};
    if (isAdvancedFamilyModel(code)) {
        setAllVisible({lbl_Quality, cbb_quality}, false);
        setAllVisible(generalMaterial, true);
        chk_AutoSpeed->setChecked(false);
        chk_AutoSpeed_2->setChecked(false);
        setAllVisible({btn_Speed, btn_Retraction, btn_ExtrusionRatio, btn_Others}, true);
        if (twoNozzles) {
            setAllVisible(generalMaterial, false);
            setAllVisible({btn_materialSetting_sync1, btn_materialSetting_sync2}, false);
            setAllVisible({btn_ExtrusionRatio, cbb_materialProfile2, cbb_profiles2, lbl_profile_2, widget_profile2}, true);
            const bool commercial = currentPrinter.PrinterType.contains(QLatin1String("Commercial"));
            chk_bridgeDetect->setChecked(commercial);
            chk_bridgeDetect_2->setChecked(commercial);
        } else {
            setAllVisible({cbb_profiles2, lbl_profile_2, widget_profile2}, false);
        }
    } else {
        setAllVisible({lbl_Quality, cbb_quality}, true);
        setAllVisible(generalMaterial, false);
        chk_AutoSpeed->setChecked(!code.contains(QLatin1String("ts1JCXA0")));
        if (!catalogueInkList.isEmpty() && fullColorEnabled)
            useColourTempModelPath();
        setAllVisible({cbb_profiles2, lbl_profile_2, widget_profile2}, false);
    }
    setAllVisible({lbl_NozzleSettingMaterialTitle2, cbb_materialProfile2}, twoNozzles);
}

void RedEzuzaru::fillNozzleCombosFromTables()
{
    cbb_nozzleType->clear();
    cbb_nozzleType->addItems(catalogueNozzleTypes);
    if (catalogueNozzleCount > 1) {
        cbb_nozzleType2->clear();
        cbb_nozzleType2->addItems(catalogueNozzleTypes);
    }
}

// The nozzle diameter last chosen for the model while no printer tells its own.
void RedEzuzaru::applyStoredNozzleDiameter(const QString &code)
{
    if (printerInfo->isConnected)
        return;
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    settings.beginGroup(settingsGroupForModel(code));
    const QString diameter = settings.value(QStringLiteral("NozzleDiameter")).toString();
    settings.endGroup();
    if (diameter.isEmpty())
        return;
    if (cbb_materialProfile1->currentText() == QLatin1String("PETG") && !code.contains(QLatin1String("ts1SW0A0")))
        return;
    cbb_nozzelDiameter->setCurrentText(diameter);
}
