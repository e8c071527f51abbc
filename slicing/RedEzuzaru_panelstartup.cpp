// One-time start-up state and wiring of the settings panel.

#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"
#include "app/WidgetGroups.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "slicing/SpinValues.h"
#include "slicing/TabFontSize.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QSettings>
#include <QTreeWidget>

// Gives the settings panel its start values, connects the layer height and shell thickness inputs
// to their handlers, then fills in the language-dependent texts, lists and fonts.
// wireSettingsPanel runs the sequence and calls the reset helpers at fixed points in it. The first
// half sets flags and widgets; the connections follow, so those first values do not reach the
// handlers through them. Pending events are then processed, and if the program is closing the rest
// is skipped. It must run once only, since a second run would connect every handler twice.
void RedEzuzaru::wireSettingsPanel()
{
    using namespace panelvalues;
    setValue({lne_insets_hole, lne_insets1, lne_insets2}, 0.0);
    setValue({lne_supportExtrusionRatio, lne_raftExtrusionRatio}, 100);
    chk_SupportsBaseEnable->setChecked(false);
    setValue({lne_SupportsAngle, lne_SupportsAngle_2}, 90);
    inchMode = 0;
    isSyncPrinting = false;
    printingMode = 1;
    shellMode = false;
    printerSelectionBusy = false;
    exportBusy = false;
    closing = false;
    printRecordName = QStringLiteral("EM");
    // Runs after the mode and busy flags are set, so whatever it triggers finds printing mode 1
    // and nothing marked busy.
    restoreLastPrinter();

    chk_support_generation_settings->setChecked(false);
    for (QRadioButton *choice : {rb_material_saving, rb_high_quality_finish}) {
        // An exclusive radio button cannot be unchecked on its own.
        choice->setEnabled(false);
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        // Turning exclusivity back on checks neither button, so both end up disabled and
        // unchecked.
        choice->setAutoExclusive(true);
    }
    chk_cleaningWall_1->setChecked(false);
    chk_cleaningWall_2->setChecked(false);
    resetStartupWallPositions();
    resetStartupObjectArea();

    // Only the flags: the switch pictures are not refreshed here.
    supportsEnabled = raftEnabled = brimEnabled = avoidCrossingEnabled = false;
    ironingEnabled = ironingEnabled2 = chamberEnabled = cleaningWallEnabled = fullColorEnabled = false;

    lbl_Uniform->hide();
    // Taken by reference, so the array's own entries change and not copies of them.
    for (bool &uniform : uniformScale)
        uniform = true;
    // The picture is set by hand to agree with the uniform flags just turned on.
    btn_Uniform->setStyleSheet(QStringLiteral(
        "background-color:transparent;border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-on.png);"));
    // The millimetre sliders are shown and the inch ones hidden, in step with inchMode being 0.
    setAllVisible({widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider, widget_MoveX_Slider,
              widget_MoveY_Slider, widget_MoveZ_Slider},
             true);
    setAllVisible({widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch, widget_ScaleZ_Slider_inch,
              widget_MoveX_Slider_inch, widget_MoveY_Slider_inch, widget_MoveZ_Slider_inch},
             false);
    stackedWidget_Properties->setCurrentIndex(0);
    objectPreview->setSelectionEnabled(true);
    setAllVisible({btn_UserLoginMac, btn_UserLoginMac_2}, false);
    // The window opens on the print side: the print settings and PREPARE,
    // with no dashboard poll or print follower running behind them.
    on_tabSwitchWidget_tabBarClicked(0);
    // Follows the tab click, so the pages and buttons chosen here win over what that handler set.
    resetStartupPages();

    {
        // Clearing a filled combo box emits an index change to -1. The blockers keep the material
        // handlers from reacting to an empty list, and the braces end the blocking right after.
        const QSignalBlocker block1(cbb_materialProfile1), block2(cbb_materialProfile2);
        cbb_materialProfile1->clear();
        cbb_materialProfile2->clear();
    }
    cbb_materialProfile2->hide();

    // The text overload is picked, and its string includes any prefix and suffix of the spin box,
    // so the handler cannot count on a bare number.
    connect(lne_LayerHeight, QOverload<const QString &>::of(&QDoubleSpinBox::valueChanged), this,
            &RedEzuzaru::onLayerHeightTextChanged);
    connect(lne_FirstLayerHeight, QOverload<const QString &>::of(&QDoubleSpinBox::valueChanged), this,
            &RedEzuzaru::onFirstLayerHeightTextChanged);
    connect(cbb_LayerHeight, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RedEzuzaru::onLayerHeightCurrentIndexChanged);
    // These four handlers receive the number itself, although their names end in TextChanged.
    connect(lne_ShellThicknessTopSurface, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::onShellThicknessTopSurfaceTextChanged);
    connect(lne_ShellThicknessBottomSurface, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::onShellThicknessBottomSurfaceTextChanged);
    connect(lne_ShellThicknessTopSurface2, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::onShellThicknessTopSurface2TextChanged);
    connect(lne_ShellThicknessBottomSurface2, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::onShellThicknessBottomSurface2TextChanged);

    // A close can begin while events are processed; the language load and the widget work below
    // are then left out.
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
    // Must come before the tr() calls below: tr() translates at the moment it is called, and texts
    // built earlier would keep the former language.
    loadLanguageSetting();

    for (QLabel *label : {lbl_FileNameValue, lbl_FileNameValue_Pro, lbl_FileFormatValue, lbl_FileFormatValue_Pro,
                          lbl_FileVersionValue, lbl_FileVersionValue_Pro})
        label->setText(QStringLiteral("N/A"));
    treeWidget->collapseAll();
    treeWidget2->collapseAll();
    // While this is empty, setPrinterBounds returns without touching the preview's plate.
    printFileModelCode.clear();
    for (QLabel *label : {lbl_PrintTimeValue, lbl_TargetPrinterValue, lbl_UseCartridge1Value})
        label->setText(QStringLiteral("--"));

    fillStartupDensityAndExtruderCombos();
    lne_SupportsGap->setToolTip(QStringLiteral("0~3 ") + tr("layers"));
    lne_SupportsExpand->setToolTip(QStringLiteral("0~5 ") + tr("mm"));
    showStartupPrinter();
    widget_Properties->hide();
    initialMaterialColorTable();

    QFont tabFont(QStringLiteral("Calibri"), 12);
    // Replaces the 12 points given above with a size chosen from the screen's horizontal logical
    // DPI and the language.
    tabFont.setPointSize(tabFontPointSize(QApplication::desktop()->logicalDpiX(), uiLanguage));
    tabSwitchWidget->setFont(tabFont);
    tabSwitchWidget_Print->setFont(tabFont);

    setSoftwareInfo(softwareIdentity());
}

// The cleaning walls of the two nozzles start at the far corners of the plate.
void RedEzuzaru::resetStartupWallPositions()
{
    using namespace panelvalues;
    setValue({lne_wallPositionX, lne_wallPositionY}, 0.0);
    // Limits go in before values, because a spin box cuts a value to its current range and 1081
    // could be lost to an older maximum. The X ranges do not overlap: the first wall stays at 533
    // or more and the second at 416 or less, so they are at least 117 apart.
    setMinimum(lne_wallPositionX_1, 533);
    setMaximum(lne_wallPositionX_1, 1081);
    setMaximum(lne_wallPositionY_1, 437);
    setMaximum(lne_wallPositionX_2, 416);
    setMaximum(lne_wallPositionY_2, 437);
    setValue(lne_wallPositionX_1, 1081);
    setValue(lne_wallPositionY_1, 437);
    setValue(lne_wallPositionX_2, 0);
    setValue(lne_wallPositionY_2, 437);
}

void RedEzuzaru::resetStartupObjectArea()
{
    stackedWidget_Properties->setCurrentIndex(0);
    setAllVisible({btn_move, btn_rotate, btn_scale}, true);
    setAllVisible({btn_move_2, btn_rotate_2, btn_scale_2, widget_OpenRecently, widget_CostDetail}, false);
}

// The prepare pages in front, the tree views empty and the warnings hidden.
void RedEzuzaru::resetStartupPages()
{
    for (QStackedWidget *pages : {panel, stackedWidget_print_dashboard, showObject, stackedWidget_toolbar})
        pages->setCurrentIndex(0);
    // The idle pairing of these two buttons. PREPARE swaps them while it slices and its unlock
    // step puts them back.
    btn_Export->show();
    btn_CancelSlice->hide();
    btn_Cancel->show();
    for (QTreeWidget *tree : {treeWidget, treeWidget2, treeWidget_Setup, treeWidget_Setup2})
        tree->clear();
    setAllVisible({lbl_ConnectedPrinterWarning, lbl_outOfBoundary, lbl_outOfBoundary_left, lbl_outOfBoundary_right,
              lbl_outOfBoundary_top, widgetSwitchMode},
             false);
    setAllVisible({rd_ColorMode, rd_ColorMode_2}, false);
    // With the colour choice hidden, G-code is left as the selected mode.
    rd_GcodeMode->setChecked(true);
    rd_GcodeMode_2->setChecked(true);
}

void RedEzuzaru::fillStartupDensityAndExtruderCombos()
{
    using namespace panelvalues;
    // Only the words pass through tr(), so one translation of "Low" serves three entries.
    // Positions count from 0: "Low (10%)" is entry 2 and "Solid (90%)" entry 8, and an inserted
    // entry would renumber those after it.
    const QStringList densities = {tr("Hollow") + " (0%)", tr("Low") + " (5%)",     tr("Low") + " (10%)",
                                   tr("Low") + " (15%)",   tr("Medium") + " (20%)", tr("Medium") + " (25%)",
                                   tr("Medium") + " (30%)", tr("High") + " (50%)",  tr("Solid") + " (90%)"};
    for (QComboBox *combo : {cbb_InfillDensity, cbb_InfillDensity_2})
        setItems(combo, densities, 2);
    fillSupportExtruderList(2);
}

// The edition name follows the presence of the "TORVA" key, whatever its value.
SoftwareInfo RedEzuzaru::softwareIdentity()
{
    // These two names select the settings store, so changing either would make the key look
    // absent.
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    SoftwareInfo info;
    info.name = settings.contains(QStringLiteral("TORVA")) ? QStringLiteral("VOZazaro_TORVA") : QStringLiteral("VOZazaro");
    info.version = QStringLiteral("2.1.2");
    info.buildCode = QStringLiteral("2V15777");
    return info;
}
