// One-time start-up state and wiring of the settings panel.

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "slicing/SpinValues.h"
#include "slicing/TabFontSize.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QSettings>

using namespace panelvalues;

void RedEzuzaru::wireSettingsPanel()
{
    setValue({lne_insets_hole, lne_insets1, lne_insets2}, 0.0);
    setValue({lne_supportExtrusionRatio, lne_raftExtrusionRatio}, 100);
    chk_SupportsBaseEnable->setChecked(false);
    setValue({lne_SupportsAngle, lne_SupportsAngle_2}, 90);
    printingMode = 1;
    isSyncPrinting = false;

    // Only the flags: the switch pictures are not refreshed here.
    supportsEnabled = raftEnabled = brimEnabled = avoidCrossingEnabled = false;
    ironingEnabled = ironingEnabled2 = chamberEnabled = cleaningWallEnabled = fullColorEnabled = false;

    {
        const QSignalBlocker block1(cbb_materialProfile1), block2(cbb_materialProfile2);
        cbb_materialProfile1->clear();
        cbb_materialProfile2->clear();
    }
    cbb_materialProfile2->hide();

    connect(lne_LayerHeight, QOverload<const QString &>::of(&QDoubleSpinBox::valueChanged), this,
            &RedEzuzaru::onLayerHeightTextChanged);
    connect(lne_FirstLayerHeight, QOverload<const QString &>::of(&QDoubleSpinBox::valueChanged), this,
            &RedEzuzaru::onFirstLayerHeightTextChanged);
    connect(cbb_LayerHeight, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RedEzuzaru::onLayerHeightCurrentIndexChanged);
    connect(lne_ShellThicknessTopSurface, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::onShellThicknessTopSurfaceTextChanged);
    connect(lne_ShellThicknessBottomSurface, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::onShellThicknessBottomSurfaceTextChanged);
    connect(lne_ShellThicknessTopSurface2, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::onShellThicknessTopSurface2TextChanged);
    connect(lne_ShellThicknessBottomSurface2, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::onShellThicknessBottomSurface2TextChanged);

    fillStartupDensityAndExtruderCombos();
    lne_SupportsGap->setToolTip(QStringLiteral("0~3 ") + tr("layers"));
    lne_SupportsExpand->setToolTip(QStringLiteral("0~5 ") + tr("mm"));
    initialMaterialColorTable();

    QFont tabFont(QStringLiteral("Calibri"), 12);
    tabFont.setPointSize(tabFontPointSize(QApplication::desktop()->logicalDpiX(), uiLanguage));
    tabSwitchWidget->setFont(tabFont);
    tabSwitchWidget_Print->setFont(tabFont);
    tabSwitchWidget->setCurrentIndex(1);

    setSoftwareInfo(softwareIdentity());
}

void RedEzuzaru::fillStartupDensityAndExtruderCombos()
{
    const QStringList densities = {tr("Hollow") + " (0%)", tr("Low") + " (5%)",     tr("Low") + " (10%)",
                                   tr("Low") + " (15%)",   tr("Medium") + " (20%)", tr("Medium") + " (25%)",
                                   tr("Medium") + " (30%)", tr("High") + " (50%)",  tr("Solid") + " (90%)"};
    for (QComboBox *combo : {cbb_InfillDensity, cbb_InfillDensity_2})
        setItems(combo, densities, 2);
    cbb_SupportExtruder->clear();
    cbb_SupportExtruder->addItem(QStringLiteral("%1 1").arg(tr("Extruder")) + QStringLiteral("(%1)").arg(tr("Left")));
    cbb_SupportExtruder->addItem(QStringLiteral("%1 2").arg(tr("Extruder")) + QStringLiteral("(%1)").arg(tr("Right")));
}

// The edition name follows the presence of the "TORVA" key, whatever its value.
SoftwareInfo RedEzuzaru::softwareIdentity()
{
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    SoftwareInfo info;
    info.name = settings.contains(QStringLiteral("TORVA")) ? QStringLiteral("VOZazaro_TORVA") : QStringLiteral("VOZazaro");
    info.version = QStringLiteral("2.1.2");
    info.buildCode = QStringLiteral("2V15777");
    return info;
}
