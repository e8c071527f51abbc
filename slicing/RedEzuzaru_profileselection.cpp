// Choosing an entry of a profile list: a user profile's file is applied; a
// default entry resets the panel to its material's defaults. On the
// two-nozzle printers the two nozzles' profiles are combined.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "slicing/core/ModelCodeRules.h"
#include "slicing/core/ProfileStore.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// The two looks of the full-colour switch; setUpPanelForEntry() sets one of them after running the
// switch's click handler.
const char *const switchOnSheet = "border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-on2x.png);";
const char *const switchOffSheet = "border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-off2x.png);";

} // namespace

// Rebuilds a quality list from empty. Normal stands at index 1 in each variant, which lets the
// callers select it by position. The colour list stops after High-detailed; the other lists end
// with Hollow mode, at index 3 when High-detailed is present.
void RedEzuzaru::fillQualityItems(QComboBox *combo, bool colourItems)
{
    const QString model = currentModelCode();
    combo->clear();
    combo->addItem(tr("Draft"));
    combo->addItem(tr("Normal"));
    if (colourItems) {
        combo->addItem(tr("High-detailed"));
        return;
    }
    // A zu1DA3V0 in dual-nozzle mode gets no High-detailed entry, so Hollow mode moves up to index
    // 2 there.
    if (!(model.contains(QLatin1String("zu1DA3V0")) && dualNozzleMode))
        combo->addItem(tr("High-detailed"));
    combo->addItem(tr("Hollow mode"));
}

// Sets the panel for an entry that has no user profile file. The reset to defaults comes first
// because the later steps put their own values on top of it: the colour and raft switches, then
// the material and quality lists, then the values special to ts1JCXA0.
void RedEzuzaru::setUpPanelForEntry(const QString &entry)
{
    const QString model = currentModelCode();
    if (!fullColorSwitching)
        resetSettingsToDefaults();

    // Colour needs this exact entry text and a matching model; vo1VE7D0 counts only in printing
    // mode 5.
    const bool colour = entry == QLatin1String("Color Inkjet PLA (Default)")
                        && (modelCodeContainsAny(model, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0"})
                            || (model.contains(QLatin1String("vo1VE7D0")) && printingMode == 5));
    // The flag is put to the opposite of the wanted state before the click handler is called, so
    // the handler starts from the state a user's click would find. The raft switch below is driven
    // in the same way.
    fullColorEnabled = !colour;
    on_btn_FullColor_clicked();
    btn_FullColor->setStyleSheet(QLatin1String(colour ? switchOnSheet : switchOffSheet));
    checkIfObjectIsOutofBounds();
    if (colour)
        tempModelPath = dataFolder + (hasTexturedMaterial ? QStringLiteral("/tempOBJpath/tempOBJpath.VOZuveza.obj")
                                                          : QStringLiteral("/tempOBJpath/tempPLYpath.VOZuveza.ply"));
    raftEnabled = !colour;
    on_btn_RaftEnable_clicked();
    lne_RaftExpand->setValue(colour ? 10 : 5);
    lbl_NozzleSettingFullColorTitle->setVisible(colour);
    btn_FullColor->setVisible(colour);
    if (!colour) {
        cbb_ColorQuality->hide();
        lbl_ColorQuality->hide();
    }

    // The material list must be refreshed before its current text is read for the ts1JCXA0 values
    // below, and the quality list is filled after the click handler because it depends on
    // fullColorEnabled.
    refreshMaterialList(materialDisplayName(entry));
    fillQualityItems(cbb_quality, isColourModel(model) && fullColorEnabled);
    cbb_quality->setCurrentIndex(1);
    applyColourLayerLimits();

    if (!model.contains(QLatin1String("ts1JCXA0")))
        return;
    const QString material = cbb_materialProfile1->currentText();
    const bool metallic = material == QLatin1String("Premium Metallic PLA");
    // Two materials get their own retraction on ts1JCXA0: metallic 15 and 7.0, carbon fibre 20 and
    // 8.0. Other materials keep what the reset left, but still get the fan and speed settings that
    // follow.
    if (metallic || material == QLatin1String("VUR Carbon Fiber")) {
        for (QSpinBox *speed : {lne_RetractSpeed_general, lne_RetractSpeed, lne_RetractPrimeSpeed})
            speed->setValue(metallic ? 15 : 20);
        for (QDoubleSpinBox *length : {lne_RetractLength_general, lne_RetractLength})
            length->setValue(metallic ? 7.0 : 8.0);
    }
    autoSpeedingEnabled = false;
    btn_AutoSpeeding->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-off2x.png);} QToolTip { background-color: #FFFFDD; }"));
    chk_SideFan->setChecked(true);
    chk_SystemFan->setChecked(true);
    for (QPushButton *fan : {btn_SideFan, btn_SystemFan})
        fan->setStyleSheet(QStringLiteral(
            "QPushButton{border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-on2x.png);}  QToolTip { background-color: white; }"));
    for (QWidget *field : {static_cast<QWidget *>(lne_SideFan_value), static_cast<QWidget *>(lne_SideFanHeight_value),
                           static_cast<QWidget *>(lne_SideFanLayer_value)})
        field->setEnabled(true);
    // The values below are set in the professional mode only.
    if (basicMode)
        return;
    lne_BridgePrintingSpeed->setValue(20);
    lne_BottomLayerSpeed->setValue(10);
    lne_RaftGapValue->setValue(0.35);
    if (metallic)
        cbb_SupportType->setCurrentIndex(2);
    lne_bridgeExtrusionRatio->setValue(90);
    chk_bridgeDetect->setChecked(false);
    btn_bridgeDetect->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-off2x.png);} QToolTip { background-color: #FFFFDD; }"));
    lne_bridgeExtrusionRatio->setEnabled(false);
}

// The file an entry is compared by: its user profile, else the default
// profile of a default entry. buttonsOfNozzle (1 or 2) names the Remove and
// Save buttons that follow whether the entry is a default one; 0 leaves them.
QString RedEzuzaru::comparedProfilePath(const QString &entry, int buttonsOfNozzle)
{
    QString path = userProfilePath(entry);
    // A user file wins even when the entry's text carries the default mark. If neither applies,
    // the user path is returned although no such file exists, so callers test for existence before
    // reading.
    const bool isDefault = !QFileInfo::exists(path) && entry.contains(QLatin1String(" (Default)"));
    if (isDefault)
        path = defaultProfilePath(entry);
    if (buttonsOfNozzle != 0) {
        (buttonsOfNozzle == 1 ? btn_materialProfile1Minus : btn_materialProfile2Minus)->setEnabled(!isDefault);
        (buttonsOfNozzle == 1 ? btn_materialProfile1Save : btn_materialProfile2Save)->setEnabled(!isDefault);
    }
    return path;
}

// Applies an entry of the first list: an existing user file is read and remembered as LastProfile,
// anything else resets the panel. With the second list shown on a zu1DA3V0, the two nozzles' files
// are then combined, with nozzle 1 as the changed one.
void RedEzuzaru::on_cbb_profiles_currentIndexChanged(const QString &text)
{
    if (!text.isEmpty()) {
        const QString path = userProfilePath(text);
        if (QFileInfo::exists(path)) {
            readTheLastSlicerSetting(path, QStringLiteral("commonProfile"));
            QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).setValue(QStringLiteral("LastProfile"), text);
        } else {
            setUpPanelForEntry(text);
        }
        const bool userEntry = !ProfileStore::isDefaultEntry(text, false);
        btn_materialProfile1Minus->setEnabled(userEntry);
        btn_materialProfile1Save->setEnabled(userEntry);
        // The record just applied may have changed the selection.
        const QString now = cbb_profiles->currentText();
        const bool nowUser = !now.isEmpty() && !ProfileStore::isDefaultEntry(now, false);
        btn_materialProfile1Minus->setEnabled(nowUser);
        btn_materialProfile1Save->setEnabled(nowUser);
    }

    if (cbb_profiles2->isHidden() || !currentModelCode().startsWith(QLatin1String("zu1DA3V0")))
        return;
    const QString nozzle2Path = comparedProfilePath(cbb_profiles2->currentText(), 2);
    const QString nozzle1Path = comparedProfilePath(text, 1);
    // The changed nozzle's file is the second argument and its number the third; the handler of
    // the second list passes them the other way round.
    if (QFileInfo::exists(nozzle1Path))
        readTheProfileSetting(nozzle2Path, nozzle1Path, 1);
}

// Applies an entry of nozzle 2's list. The files are read only when nozzle 1's exists and no list
// refresh or pending save-as is under way; otherwise the panel falls back to the material's
// defaults.
void RedEzuzaru::on_cbb_profiles2_currentIndexChanged(const QString &text)
{
    if (text.isEmpty())
        return;
    const QString model = currentModelCode();
    const QString nozzle1Path = comparedProfilePath(cbb_profiles->currentText(), 1);
    // Passing 0 leaves nozzle 2's buttons alone; they are set at the end of this method.
    const QString nozzle2Path = comparedProfilePath(text, 0);

    if (QFileInfo::exists(nozzle1Path) && !profileListRefreshing && !profileSaveAsPending) {
        // In printing mode 4 these two models take nozzle 2's file alone, without combining it
        // with nozzle 1's.
        if (modelCodeContainsAny(model, {"vo1VE7D0", "de1ZE1Z0"}) && printingMode == 4)
            readProfile2Setting(nozzle2Path);
        else if (QFileInfo::exists(nozzle2Path))
            readTheProfileSetting(nozzle1Path, nozzle2Path, 2);
    } else {
        if (!fullColorSwitching)
            resetSettingsToDefaults();
        cbb_materialProfile2->setCurrentText(materialDisplayName(text));
        const bool colourItems = isColourModel(model) && fullColorEnabled;
        fillQualityItems(cbb_quality, colourItems);
        // With colour items the two print type lists keep their entries; only their selection is
        // set below.
        if (!colourItems) {
            fillQualityItems(cbb_PrintType1, false);
            fillQualityItems(cbb_PrintType2, false);
        }
        for (QComboBox *combo : {cbb_quality, cbb_PrintType1, cbb_PrintType2})
            combo->setCurrentIndex(1);
    }
    const bool userEntry = !ProfileStore::isDefaultEntry(text, true);
    btn_materialProfile2Minus->setEnabled(userEntry);
    btn_materialProfile2Save->setEnabled(userEntry);
}
