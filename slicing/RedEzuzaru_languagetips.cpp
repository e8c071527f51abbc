// A language switch rebuilds every setting tip in the new language; the range
// lines the per-model set-up wrote survive it.

#include "app/RedEzuzaru.h"

namespace {

struct KeptRange
{
    QWidget *widget;
    bool layers;   // the unit word is the translated "Layers"
};

} // namespace

void RedEzuzaru::switchLanguageKeepingRanges(const QString &language)
{
    // The per-model range of each of these lives only in its tool tip.
    const QList<KeptRange> kept = {
        {lne_LayerHeight, false},
        {cbb_LayerHeight, false},
        {lne_Nozzle1_FirstLayer, false},
        {lne_Nozzle1, false},
        {lne_Nozzle2_FirstLayer, false},
        {lne_Nozzle2, false},
        {lne_PrintBed, false},
        {lne_PrintBed_FirstLayer, false},
        {sb_PrintBedTempChangeLayer, true},
        {lne_FirstLayerHeight, false},
        {lne_ShellThicknessBottomSurface, true},
        {lne_ShellThicknessTopSurface, true},
        {lne_ShellNormal, false},
        {lne_ShellOuter, false},
        {lne_ShellSmallRadius, false},
        {lne_InfillNormal, false},
        {lne_InfillTopSurface, false},
        {lne_SolidInfill, false},
        // Their ranges come from the set-up as well and would end empty.
        {lne_BridgePrintingSpeed, false},
        {lne_NonPrintingmovementSpeed, false},
        {lne_BottomLayerSpeed, false},
    };
    QStringList saved;
    for (const KeptRange &k : kept)
        saved << k.widget->toolTip();

    installLanguage(language);
    retranslateKeepingSelections();
    updateNozzleTypeLabels();
    setSettingToolTipsPro();
    for (int i = 0; i < kept.size(); ++i)
        kept.at(i).widget->setToolTip(toolTipRangeText(saved.at(i), kept.at(i).layers));
    // The set-up's own tips outside the catalogue, in the new language.
    applyGeneralRetractionTips();
    setSettingToolTips();
    // The label pass cleared the offset's tips, which name a firmware version.
    applyTemperatureOffsetTips();
}
