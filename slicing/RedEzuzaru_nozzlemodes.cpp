// The five nozzle modes of the two-nozzle printers, the nozzle switch of
// their category pages and a few fields that follow others.

#include "app/RedEzuzaru.h"

#include "app/WidgetGroups.h"
#include "app/core/ProcessState.h"
#include "slicing/CleaningWallShape.h"
#include "view/openGLWidget.h"

// Switches the program between five printing modes and keeps the preview, the colour state, the
// open settings page and the nozzle widgets in step with the choice. Each mode handler records
// printingMode first, then sets dualNozzleMode, isSyncPrinting and the colour state, and only then
// calls refreshCategoryPageForNozzle, because the page code reads that shared state. The nozzle
// switch finds the open page by its header text and has it rebuilt for the other nozzle. The last
// handlers copy a changed value into the fields that depend on it.
void RedEzuzaru::forceFullColor(bool on)
{
    // The click handler is entered with the flag at the opposite of the wanted state:
    // forceFullColor(true) enters it with false, forceFullColor(false) with true.
    fullColorEnabled = !on;
    on_btn_FullColor_clicked();
}

// The category page shown stays, for the nozzle it was showing.
void RedEzuzaru::refreshCategoryPageForNozzle()
{
    // Index 4 is the panel page that finishPage selects for the category pages; with another page
    // in front, nothing is rebuilt.
    if (panel->currentIndex() != 4)
        return;
    // Any index other than 1 counts as nozzle 2. The handlers find the page by its header, so a
    // header that pageOfHeader does not know only gets its switch buttons updated.
    if (settingsNozzleIndex == 1)
        on_btn_NozzleSwitch1_clicked();
    else
        on_btn_NozzleSwitch2_clicked();
}

// Modes 1, 2, 4 and 5 call this. Mode 3 leaves these rows alone and presets the wall position
// instead.
void RedEzuzaru::hideWallWidgets()
{
    setAllVisible({lbl_ColorWall, btn_ColorWall, lbl_wallDirections, cbb_wallDirections, lbl_wallPositionX,
                   lne_wallPositionX, lbl_wallPositionY, lne_wallPositionY, lbl_preheating, btn_preheating},
                  false);
}

void RedEzuzaru::setProfileCaptions()
{
    lbl_profile->setText(tr("Nozzle 01 (Left)"));
    lbl_profile_2->setText(tr("Nozzle 02 (Right)"));
}

void RedEzuzaru::hideViewWalls()
{
    const QString code = currentModelCode();
    // Tests the start of the code, not any position in it. A code starting with vo1VE7D0 gives 2,
    // one starting with de1ZE1Z0 gives 3 and the rest give 0; only the _N1 and _N2 calls take this
    // number.
    const int printerType = code.startsWith(QLatin1String("vo1VE7D0"))   ? 2
                            : code.startsWith(QLatin1String("de1ZE1Z0")) ? 3
                                                                         : 0;
    objectPreview->setCleaningWallVisible(1, 0, 0, cleaningwall::kHiddenSize, cleaningwall::kHiddenSize, false, 0, 0);
    objectPreview->setCleaningWallVisible_N1(1, 0, 0, cleaningwall::kHiddenSize, cleaningwall::kHiddenSize, false, 0, printerType);
    objectPreview->setCleaningWallVisible_N2(1, 0, 0, cleaningwall::kHiddenSize, cleaningwall::kHiddenSize, false, 0, printerType);
}

// Hides the material and nozzle-2 setting widgets of the one-nozzle modes.
static void hideSecondNozzleSettings(RedEzuzaru &w)
{
    // Used by modes 1 and 2. Mode 5 has its own list because it shows the general material widgets
    // that this one hides.
    setAllVisible({w.btn_materialSetting_sync1, w.btn_materialSetting_sync2, w.lbl_materialGeneral,
                   w.cbb_materialGeneral, w.lbl_materialGeneralColor, w.lbl_materialGeneralLine,
                   w.lbl_NozzleSettingModelTitle2, w.lbl_NozzleSettingConfigTitle2, w.cbb_nozzelDiameter2,
                   w.cbb_nozzleType2, w.lbl_NozzleSettingName_2, w.lbl_NozzleSetting_2},
                  false);
}

// The two flags are independent: mode 2 passes false and true, modes 3 and 4 pass true twice, and
// modes 1 and 5 show just the first row.
static void showProfileRows(RedEzuzaru &w, bool first, bool second)
{
    setAllVisible({w.lbl_profile, w.cbb_profiles, w.widget_profile1}, first);
    setAllVisible({w.lbl_profile_2, w.cbb_profiles2, w.widget_profile2}, second);
}

// Modes 3 and 4 use this and show lbl_NozzleSettingName_2 and lbl_NozzleSetting_2 in a separate
// step.
static void showSecondNozzleSettings(RedEzuzaru &w)
{
    setAllVisible({w.lbl_NozzleSettingModelTitle2, w.lbl_NozzleSettingConfigTitle2, w.cbb_nozzelDiameter2,
                   w.cbb_nozzleType2},
                  true);
}

// Gives all objects to nozzle 1 by selecting them, assigning the nozzle and clearing the
// selection, so the user's own selection is lost. Only the first profile row stays visible.
void RedEzuzaru::on_btn_mode1_clicked()
{
    printingMode = 1;
    chk_cleaningWall->setChecked(false);
    checkIfObjectIsOutofBounds();
    setPrintheadModeImage(QStringLiteral("1"));
    objectPreview->setExtruderMenuEnabled(false);
    forceFullColor(false);
    isSyncPrinting = false;
    // True just while the objects are assigned. It is false again before the page refresh, and the
    // page code then treats a zu1DA3V0 printer as having ordinary one-nozzle pages.
    dualNozzleMode = true;
    objectPreview->selectAllObjects();
    objectPreview->objSelectNozzle1();
    objectPreview->deselectAll();
    dualNozzleMode = false;
    btn_Reinforcement->hide();
    refreshCategoryPageForNozzle();
    hideWallWidgets();
    // If the index really changes, on_cbb_SupportExtruder_currentIndexChanged follows and may also
    // reset the support type and ratio; setting the index it already has emits nothing.
    cbb_SupportExtruder->setCurrentIndex(0);
    setProfileCaptions();
    showProfileRows(*this, true, false);
    hideSecondNozzleSettings(*this);
    chk_cleaningWall->setChecked(false);
    chk_cleaningWall_1->setChecked(false);
    chk_cleaningWall_2->setChecked(false);
    hideViewWalls();
}

// The counterpart of mode 1 for nozzle 2: second profile row, support extruder index 1. Unlike
// mode 1 it leaves dualNozzleMode true, so a zu1DA3V0 printer keeps the two-nozzle pages.
void RedEzuzaru::on_btn_mode2_clicked()
{
    const QString code = currentModelCode();
    printingMode = 2;
    dualNozzleMode = true;
    chk_cleaningWall->setChecked(false);
    objectPreview->selectAllObjects();
    objectPreview->objSelectNozzle2();
    objectPreview->deselectAll();
    checkIfObjectIsOutofBounds();
    setPrintheadModeImage(QStringLiteral("2"));
    objectPreview->setExtruderMenuEnabled(false);
    isSyncPrinting = false;
    forceFullColor(false);
    // Only models whose code contains de1ZE1Z0 get this zone here; it is given the three build
    // area sizes.
    if (code.contains(QLatin1String("de1ZE1Z0")))
        objectPreview->setDualDisableZone(2, 0, 0, buildAreaSize[0], buildAreaSize[1], buildAreaSize[2], zoneWarning,
                                          1);
    btn_Reinforcement->hide();
    refreshCategoryPageForNozzle();
    hideWallWidgets();
    cbb_SupportExtruder->setCurrentIndex(1);
    setProfileCaptions();
    showProfileRows(*this, false, true);
    hideSecondNozzleSettings(*this);
    chk_cleaningWall->setChecked(false);
    chk_cleaningWall_1->setChecked(false);
    chk_cleaningWall_2->setChecked(false);
    hideViewWalls();
}

// Both nozzles work with their own settings: the extruder menu is on, both profile rows show, and
// the sync buttons and general material widgets are hidden. Objects keep the nozzle they had,
// since nothing is reassigned here.
void RedEzuzaru::on_btn_mode3_clicked()
{
    const QString code = currentModelCode();
    printingMode = 3;
    checkIfObjectIsOutofBounds();
    setPrintheadModeImage(QStringLiteral("3"));
    objectPreview->setExtruderMenuEnabled(true);
    isSyncPrinting = false;
    forceFullColor(false);
    dualNozzleMode = true;
    btn_Reinforcement->hide();
    refreshCategoryPageForNozzle();
    setProfileCaptions();
    showProfileRows(*this, true, true);
    setAllVisible({btn_materialSetting_sync1, btn_materialSetting_sync2, lbl_materialGeneral, cbb_materialGeneral,
                   lbl_materialGeneralColor, lbl_materialGeneralLine},
                  false);
    showSecondNozzleSettings(*this);
    cbb_SupportExtruder->setCurrentIndex(0);
    setAllVisible({lbl_NozzleSettingName_2, lbl_NozzleSetting_2}, true);
    chk_cleaningWall_1->setChecked(false);
    chk_cleaningWall_2->setChecked(false);
    // Each of the two large printers has its own preset wall position, for example 767 and 417 for
    // vo1VE7D0. It overwrites what the user typed whenever the mode is chosen; other models keep
    // their values.
    if (code.startsWith(QLatin1String("vo1VE7D0"))) {
        lne_wallPositionX->setValue(767);
        lne_wallPositionY->setValue(417);
    } else if (code.startsWith(QLatin1String("de1ZE1Z0"))) {
        lne_wallPositionX->setValue(817);
        lne_wallPositionY->setValue(437);
    }
}

// Synchronous printing: isSyncPrinting is true here and false in the other four modes, while
// dualNozzleMode is false although both profile rows are shown.
void RedEzuzaru::on_btn_mode4_clicked()
{
    // Must be set before the page refresh, because modeFourSwitchCondition tests for 4 and decides
    // whether the sync buttons follow the nozzle switch.
    printingMode = 4;
    setPrintheadModeImage(QStringLiteral("4"));
    objectPreview->setExtruderMenuEnabled(true);
    chk_cleaningWall->setChecked(false);
    forceFullColor(false);
    dualNozzleMode = false;
    btn_Reinforcement->hide();
    isSyncPrinting = true;
    refreshCategoryPageForNozzle();
    hideWallWidgets();
    checkIfObjectIsOutofBounds();
    setProfileCaptions();
    showProfileRows(*this, true, true);
    setAllVisible({btn_materialSetting, btn_material2Setting}, false);
    // The button is only shown in the full form; in basic mode its visibility is left as it was.
    if (!basicMode)
        btn_ExtrusionRatio->show();
    setAllVisible({lbl_materialGeneral, cbb_materialGeneral, lbl_materialGeneralColor, lbl_materialGeneralLine}, false);
    showSecondNozzleSettings(*this);
    setAllVisible({lbl_NozzleSettingName_2, lbl_NozzleSetting_2}, true);
    // The two per-nozzle walls are checked in this mode and unchecked in the other four, while
    // chk_cleaningWall itself was cleared above.
    chk_cleaningWall_1->setChecked(true);
    chk_cleaningWall_2->setChecked(true);
}

// Colour inkjet printing with the first nozzle: forces full colour on, picks the matching profile
// and material, and shows the general material widgets that the other modes hide.
// on_btn_NozzleSetting_clicked offers the full colour button on the large printers only in this
// mode.
void RedEzuzaru::on_btn_mode5_clicked()
{
    printingMode = 5;
    chk_cleaningWall->setChecked(false);
    checkIfObjectIsOutofBounds();
    setPrintheadModeImage(QStringLiteral("5"));
    objectPreview->setExtruderMenuEnabled(false);
    isSyncPrinting = false;
    cbb_nozzleType->setCurrentIndex(0);
    forceFullColor(true);
    // On a combo box that is not editable, setCurrentText changes nothing when the list has no
    // entry with exactly this text.
    cbb_profiles->setCurrentText(QStringLiteral("Color Inkjet PLA (Default)"));
    refreshMaterialList(QStringLiteral("Color Inkjet PLA"));
    setAllVisible({btn_FullColor, lbl_NozzleSettingFullColorTitle}, true);
    objectPreview->objResetNozzleSetting();
    dualNozzleMode = false;
    btn_Reinforcement->hide();
    refreshCategoryPageForNozzle();
    hideWallWidgets();
    setProfileCaptions();
    showProfileRows(*this, true, false);
    setAllVisible({btn_materialSetting_sync1, btn_materialSetting_sync2, btn_material2Setting}, false);
    setAllVisible({lbl_materialGeneral, cbb_materialGeneral, lbl_materialGeneralColor}, true);
    setAllVisible({lbl_NozzleSettingModelTitle2, lbl_NozzleSettingConfigTitle2, cbb_nozzelDiameter2, cbb_nozzleType2,
                   lbl_NozzleSettingName_2, lbl_NozzleSetting_2},
                  false);
    chk_cleaningWall_1->setChecked(false);
    chk_cleaningWall_2->setChecked(false);
}

// ------------------------------------------------------------- nozzle switch

static int pageOfHeader(const RedEzuzaru &w)
{
    // The translated header is compared with the translated titles, so the wording must match what
    // openCategoryPage was given.
    const QString header = w.btn_headMaterialSetting1->text();
    // The position in this list is the page number for showDualNozzlePage, so the order must agree
    // with the numbers the category handlers pass: Speed is 1, Supports 2, Retraction 3.
    const char *const titles[] = {"General",         "Speed",           "Supports",            "Retraction",
                                  "Extrusion Ratio", "Surface Ironing", "Enable Reinforcement"};
    for (int page = 0; page < 7; ++page)
        if (header == RedEzuzaru::tr(titles[page]))
            return page;
    // Headers outside the list, such as Others or the material pages, end here and are not
    // rebuilt.
    return -1;
}

// Shows the current two-nozzle page for the given nozzle; in synchronous
// printing on the large printers the material sync buttons follow.
static void switchPageNozzle(RedEzuzaru &w, int nozzle, bool syncButtonsFollow)
{
    // The button of the nozzle being shown is disabled and the other one enabled: nozzle 1 leaves
    // only btn_NozzleSwitch2 clickable.
    w.btn_NozzleSwitch1->setEnabled(nozzle != 1);
    w.btn_NozzleSwitch2->setEnabled(nozzle == 1);
    if (syncButtonsFollow) {
        w.btn_materialSetting_sync1->setEnabled(nozzle != 1);
        w.btn_materialSetting_sync2->setEnabled(nozzle == 1);
        // Outside synchronous printing on the large printers the recorded choice stays untouched.
        w.selectedNozzleSwitch = nozzle;
    }
    const int page = pageOfHeader(w);
    if (page >= 0)
        w.showDualNozzlePage(page, nozzle);
}

// Also called directly by refreshCategoryPageForNozzle, so it must not depend on a real click.
void RedEzuzaru::on_btn_NozzleSwitch1_clicked()
{
    switchPageNozzle(*this, 1, modeFourSwitchCondition());
}

void RedEzuzaru::on_btn_NozzleSwitch2_clicked()
{
    switchPageNozzle(*this, 2, modeFourSwitchCondition());
}

// --------------------------------------------------------------- followers

void RedEzuzaru::on_cbb_SupportExtruder_currentIndexChanged(int index)
{
    const QString code = currentModelCode();
    // Only these three models tie the support type to the material; for others the handler does
    // nothing.
    if (!(code.contains(QLatin1String("zu1DA3V0")) || code.contains(QLatin1String("vo1VE7D0"))
          || code.contains(QLatin1String("de1ZE1Z0"))))
        return;
    checkIfObjectIsOutofBounds();
    // Stays empty for an index other than 0 or 1, such as the -1 of a cleared combo box, and so
    // leads to support type 0 below.
    QString material;
    if (index == 0)
        material = cbb_materialProfile1->currentText();
    else if (index == 1)
        material = cbb_materialProfile2->currentText();
    if (material == QLatin1String("Premium Metallic PLA") || material == QLatin1String("Water_Soluble")) {
        // Index 2 exists only with at least three entries; with fewer, the current type is kept.
        if (cbb_SupportType->count() >= 3)
            cbb_SupportType->setCurrentIndex(2);
    } else {
        cbb_SupportType->setCurrentIndex(0);
    }
    // Reached after either branch, so a ratio the user typed is replaced on each change of
    // extruder.
    lne_supportExtrusionRatio->setValue(100);
}

// One-way link: choosing the general material moves the first nozzle's material, but nothing here
// carries a change back.
void RedEzuzaru::on_cbb_materialGeneral_currentIndexChanged(const QString &text)
{
    cbb_materialProfile1->setCurrentText(text);
}

void RedEzuzaru::on_lne_NormalLayersByNozzle1_valueChanged(int value)
{
    // The copy runs one way and replaces a layer count typed earlier. A value of 3 gives 3 and
    // enables the row; 0 gives 0 and disables it.
    lne_ReinforcementLayers->setValue(value);
    lbl_ReinforcementLayers->setEnabled(value > 0);
    lne_ReinforcementLayers->setEnabled(value > 0);
}

// Each change overwrites the first-layer value, so code that sets both fields must set
// lne_Nozzle1_FirstLayer last.
void RedEzuzaru::on_lne_Nozzle1_valueChanged(int value)
{
    lne_Nozzle1_FirstLayer->setValue(value);
}

// The same one-way rule holds for nozzle 2.
void RedEzuzaru::on_lne_Nozzle2_valueChanged(int value)
{
    lne_Nozzle2_FirstLayer->setValue(value);
}
