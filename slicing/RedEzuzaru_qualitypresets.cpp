// Speed presets, the layer-height change, the quality presets (Draft,
// Normal, High-detailed, Hollow mode), their per-level values and Reset.

#include "app/RedEzuzaru.h"
#include "slicing/core/ModelCodeRules.h"

#include "app/core/ProcessState.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/core/PanelDefaults.h"

namespace {

using modelcodes::startsWithAny;

const std::initializer_list<const char *> ColourPrinters = {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"};
const std::initializer_list<const char *> StandardLayerModels = {"ro1RE0R0", "ts1JA0A0", "ts1CP0A0", "ts1CPSA0",
                                                                 "ts1MWCA0", "do1VE0D0", "ts1JCXA0", "vo1VE7D0"};

// Pairs speeds with boxes by position, so the order of the braces at each call must match the
// order in which the paneldefaults tables list the speeds.
void writeSpeeds(const QVector<int> &s, std::initializer_list<QSpinBox *> boxes)
{
    int i = 0;
    for (QSpinBox *b : boxes) {
        // A row shorter than the box list leaves the remaining boxes as they were: with five
        // speeds and seven boxes, the last two keep their values. Speeds beyond the last box are
        // ignored.
        if (i < s.size())
            b->setValue(s[i]);
        ++i;
    }
}

} // namespace

// ------------------------------------------------------------ speed presets

void RedEzuzaru::on_cbb_Speed_currentIndexChanged(int index)
{
    // While the default handlers are held, the slot neither writes nor counts. The counter below
    // therefore records just the runs that got past this test.
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    // An empty result means there are no speeds for this mix of model, material, nozzle type and
    // level, and the boxes stay untouched. QComboBox reports index -1 when its list is cleared, so
    // the lookup can be asked for a level that no entry has.
    const std::optional<QVector<int>> s = paneldefaults::nozzle1Speeds(
        currentModelCode(), cbb_materialProfile1->currentText(), cbb_nozzleType->currentIndex(), index);
    if (s)
        writeSpeeds(*s, {lne_ShellOuter, lne_ShellNormal, lne_ShellSmallRadius, lne_InfillNormal,
                         lne_InfillTopSurface, lne_SolidInfill, lne_SupportSpeed});
}

void RedEzuzaru::on_cbb_Speed_2_currentIndexChanged(int index)
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    // Nozzle 2 has its own material but shares the nozzle-type combo with nozzle 1. Six boxes are
    // filled here against seven for nozzle 1, as the support speed is written from nozzle 1's row.
    const std::optional<QVector<int>> s = paneldefaults::nozzle2Speeds(
        currentModelCode(), cbb_materialProfile2->currentText(), cbb_nozzleType->currentIndex(), index);
    if (s)
        writeSpeeds(*s, {lne_ShellOuter2, lne_ShellNormal2, lne_ShellSmallRadius2, lne_InfillNormal2,
                         lne_InfillTopSurface2, lne_SolidInfill2});
}

// ------------------------------------------------------- layer-height change

void RedEzuzaru::on_lne_LayerHeight_valueChanged(double h)
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    // One click on the side-fan height then moves it by exactly one layer.
    lne_SideFanHeight_value->setSingleStep(h);
    // The values as the fields show them.
    const double first = QString::number(lne_FirstLayerHeight->value(), 'f', lne_FirstLayerHeight->decimals()).toDouble();
    const double layer = lne_SideFanLayer_value->value();
    // Layer 1 ends at the first-layer height and each further layer adds h. With a first layer of
    // 0.3, layer 5 and h = 0.2, the height is 0.3 + 4 * 0.2 = 1.1.
    lne_SideFanHeight_value->setValue(first + (layer - 1) * h);

    const QString code = currentModelCode();
    const QString material = cbb_materialProfile1->currentText();
    if (code.contains(QLatin1String("ts1FPEA0"))) {
        if (material == QLatin1String("VUR Carbon Fiber")) {
            // The small tolerance keeps a height entered as 0.3 on the thick side even if its
            // binary value falls a hair below 0.3. A height of 0.29 still counts as not thick.
            const bool thick = h >= 0.3 - 1e-9;
            lne_BridgePrintingSpeed->setValue(thick ? 30 : 20);
            lne_BottomLayerSpeed->setValue(thick ? 20 : 10);
            lne_initialLineWidthRatio->setValue(thick ? 170 : 120);
            lne_ShellThicknessTopSurface->setValue(thick ? 3 : 5);
            lne_ShellThicknessBottomSurface->setValue(thick ? 3 : 5);
            lne_ShellSmallRadius->setValue(thick ? 20 : 15);
            lne_ShellNormal->setValue(thick ? 25 : 30);
            lne_ShellOuter->setValue(thick ? 25 : 30);
            lne_SolidInfill->setValue(thick ? 35 : 60);
            // Avoid-crossing is wanted on for the thinner layers. The flag is passed along with
            // its button's click handler instead of being assigned here.
            forceFlagSwitch(avoidCrossingEnabled, !thick, &RedEzuzaru::on_btn_AvoidCrossing_clicked);
        } else if (material == QLatin1String("PET CF15")) {
            // Here the tolerance works the other way: 0.15 itself is not thin, while 0.1 is. Both
            // outcomes write the same set of fields, so moving the height back and forth across
            // the limit leaves no value of the other case behind.
            const bool thin = h < 0.15 - 1e-9;
            lne_Nozzle1->setValue(thin ? 255 : 260);
            lne_Nozzle1_FirstLayer->setValue(thin ? 255 : 260);
            lne_FirstLayerHeight->setValue(thin ? 0.2 : 0.3);
            for (QDoubleSpinBox *b : {lne_infillLineWidth, lne_shellLineWidth, lne_topBottomLineWidth})
                b->setValue(thin ? 0.6 : 0.4);
            lne_initialLineWidthRatio->setValue(thin ? 100 : 120);
            for (QSpinBox *b : {lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill})
                b->setValue(thin ? 30 : 50);
            chk_AutoSpeed->setChecked(thin);
            for (QSpinBox *b : {lne_perimeter_acceleration, lne_external_perimeter_acceleration, lne_infill_acceleration})
                b->setValue(thin ? 1000 : 500);
            // The shell ratio is 90 on both sides of the limit; the three ratios after it rise to
            // 100 for thin layers.
            lne_ShellExtrusionRatio->setValue(90);
            lne_gapfillExtrusionRatio->setValue(thin ? 100 : 90);
            lne_InfillExtrusionRatio->setValue(thin ? 100 : 90);
            lne_InfillTopSurfaceExtrusionRatio->setValue(thin ? 100 : 90);
        }
    }
    // Runs for every model, outside the material rules above, because the triple depends on the
    // model code, the new height and the current slice pass.
    lne_colorInkjetThickness->setValue(lineWidthFromTriple(paneldefaults::colourInkjetTriple(code, h, slicePassIndex)));
}

// ----------------------------------------------------------- quality presets

void RedEzuzaru::on_cbb_quality_currentIndexChanged(int index)
{
    if (defaultHandlersHeld())
        return;
    // The presets do their own counting, so this slot doesn't. An index outside 0 to 3, such as
    // the -1 of a cleared list, changes nothing.
    switch (index) {
    case 0: setLow(); break;
    case 1: setStandard(); break;
    case 2:
        // On this model with the first nozzle type the quality list can have three entries, and
        // its third one then means Hollow mode. With any other count, index 2 is High-detailed.
        if (currentModelCode().startsWith(QLatin1String("zu1DA3V0")) && cbb_nozzleType->currentIndex() == 0
            && cbb_quality->count() == 3)
            setShellMode();
        else
            setHigh();
        break;
    case 3: setShellMode(); break;
    default: break;
    }
}

void RedEzuzaru::on_cbb_PrintType1_currentIndexChanged(int index) { on_cbb_quality_currentIndexChanged(index); }

// Maps the index directly instead of forwarding it as the first print-type combo does, so index 2
// means High-detailed here whatever the model and nozzle type.
void RedEzuzaru::on_cbb_PrintType2_currentIndexChanged(int index)
{
    if (defaultHandlersHeld())
        return;
    switch (index) {
    case 0: setLow(); break;
    case 1: setStandard(); break;
    case 2: setHigh(); break;
    case 3: setShellMode(); break;
    default: break;
    }
}

// Replaces the layer heights to suit the nozzle type and ends on 0.3 in both cases, at index 1 of
// two entries or index 2 of three. A layer index chosen earlier is lost, and setHigh() reads the
// new entry count to tell which list was built.
void RedEzuzaru::selectZuLayerList()
{
    cbb_LayerHeight->clear();
    if (cbb_nozzleType->currentIndex() == 0) {
        cbb_LayerHeight->addItems({QStringLiteral("0.2"), QStringLiteral("0.3")});
        cbb_LayerHeight->setCurrentIndex(1);
    } else {
        cbb_LayerHeight->addItems({QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.3")});
        cbb_LayerHeight->setCurrentIndex(2);
    }
}

// Ends on the second entry, whatever speed was selected before. A preset that wants another level
// has to select it after this call.
void RedEzuzaru::fillFourSpeedItems()
{
    cbb_Speed->clear();
    cbb_Speed->addItems({tr("SPEED1_LOW"), tr("SPEED1_MEDIUM"), tr("SPEED1_HIGH"), tr("SPEED1_FAST")});
    cbb_Speed->setCurrentIndex(1);
}

// Makes no choice of its own: after the refill Qt leaves the first entry current, so callers
// select their level afterwards.
void RedEzuzaru::fillThreeSpeedItems(QComboBox *combo)
{
    combo->clear();
    combo->addItems({tr("SPEED_SLOW"), tr("SPEED_NORMAL"), tr("SPEED_FAST")});
}

namespace {

// Tells a three-entry list starting at 0.2 from the 0.1, 0.2, 0.3 list of selectZuLayerList(),
// which has the same length but needs other indexes.
bool threeFromPointTwo(const QComboBox *layers)
{
    return layers->count() == 3 && layers->itemText(0) == QLatin1String("0.2");
}

} // namespace

void RedEzuzaru::setStandard()
{
    // Besides the usual hold, the preset does nothing if one of these three combos is null.
    if (!cbb_LayerHeight || !cbb_InfillDensity || !cbb_quality || defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    const QString code = currentModelCode();
    // Cleared before the combos change, so a handler set off by the lines below already sees the
    // new mode. Enabling the density combos undoes what setShellMode() did to them.
    shellMode = false;
    cbb_InfillDensity->setEnabled(true);
    cbb_InfillDensity_2->setEnabled(true);
    // Qt signals an index change only when the index really changes. Called from the quality combo
    // itself, this line is therefore silent and the preset doesn't start over.
    cbb_quality->setCurrentIndex(1);
    cbb_InfillDensity->setCurrentIndex(2);
    cbb_InfillDensity_2->setCurrentIndex(2);
    // The entry count decides first, then the model. A zu1DA3V0 with four heights keeps its list
    // and takes index 1; with another list, unless it is three entries from 0.2, the list is
    // rebuilt.
    if (cbb_LayerHeight->count() == 4) {
        if (modelCodeContainsAny(code, StandardLayerModels)) {
            cbb_LayerHeight->setCurrentIndex(1);
        } else if (code.contains(QLatin1String("zu1DA3V0"))
                   || (basicMode && modelCodeContainsAny(code, {"ts1JPWA0", "ts1SW0A0", "zu1DA3V0"}))) {
            // zu1DA3V0 gets here in both modes, the other two models in basic mode only. Flexible
            // material raises the density level from 2 to 4, separately for each nozzle.
            cbb_LayerHeight->setCurrentIndex(1);
            if (cbb_materialProfile1->currentText() == QLatin1String("Flexible"))
                cbb_InfillDensity->setCurrentIndex(4);
            if (cbb_materialProfile2->currentText() == QLatin1String("Flexible"))
                cbb_InfillDensity_2->setCurrentIndex(4);
        } else {
            cbb_LayerHeight->setCurrentIndex(2);
        }
    } else if (threeFromPointTwo(cbb_LayerHeight)) {
        cbb_LayerHeight->setCurrentIndex(1);
    } else if (code.startsWith(QLatin1String("zu1DA3V0"))) {
        selectZuLayerList();
    } else {
        cbb_LayerHeight->setCurrentIndex(1);
    }
    cbb_Shells->setCurrentIndex(1);
    cbb_Shells_2->setCurrentIndex(1);
    cbb_Speed->setCurrentIndex(1);
    cbb_InfillType->setCurrentIndex(0);
    cbb_InfillType2->setCurrentIndex(0);
    if (code.contains(QLatin1String("ts1JA0A0")))
        fillFourSpeedItems();
    // Must stay last, since it can replace the layer height and speed chosen above with values
    // that depend on the material.
    applyQualityLevelDefaults(1);
}

void RedEzuzaru::setHigh()
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    const QString code = currentModelCode();
    shellMode = false;
    cbb_InfillDensity->setEnabled(true);
    cbb_InfillDensity_2->setEnabled(true);
    cbb_quality->setCurrentIndex(2);
    cbb_InfillDensity->setCurrentIndex(6);
    cbb_InfillDensity_2->setCurrentIndex(6);
    // The choices down to the ts1JA0A0 rule override one another, so the last that applies wins.
    // For 0.1, 0.2, 0.3 this picks index 0, the search for "0.2" moves it to 1, and a colour
    // printer goes back to 0.
    if (cbb_LayerHeight->count() == 4 || threeFromPointTwo(cbb_LayerHeight))
        cbb_LayerHeight->setCurrentIndex(1);
    else
        cbb_LayerHeight->setCurrentIndex(0);
    const int fine = cbb_LayerHeight->findText(QStringLiteral("0.2"));
    if (fine >= 0)
        cbb_LayerHeight->setCurrentIndex(fine);
    if (startsWithAny(code, ColourPrinters))
        cbb_LayerHeight->setCurrentIndex(0);
    if (code.startsWith(QLatin1String("zu1DA3V0"))) {
        // The rebuild drops the height picked above and ends on 0.3. Three entries mean a nozzle
        // type other than the first, for which the density level returns from 6 to 2.
        selectZuLayerList();
        if (cbb_LayerHeight->count() == 3) {
            cbb_InfillDensity->setCurrentIndex(2);
            cbb_InfillDensity_2->setCurrentIndex(2);
        }
    }
    cbb_Shells->setCurrentIndex(1);
    cbb_Shells_2->setCurrentIndex(1);
    cbb_Speed->setCurrentIndex(0);
    cbb_InfillType->setCurrentIndex(0);
    cbb_InfillType2->setCurrentIndex(0);
    if (code.contains(QLatin1String("ts1JA0A0"))) {
        cbb_LayerHeight->setCurrentIndex(0);
        // The refill selects the second speed, replacing the index 0 set a few lines earlier.
        fillFourSpeedItems();
    }
    applyQualityLevelDefaults(2);
}

void RedEzuzaru::setLow()
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    const QString code = currentModelCode();
    const bool colour = startsWithAny(code, ColourPrinters);
    shellMode = false;
    cbb_InfillDensity->setEnabled(true);
    cbb_InfillDensity_2->setEnabled(true);
    cbb_quality->setCurrentIndex(0);
    cbb_InfillDensity->setCurrentIndex(2);
    cbb_InfillDensity_2->setCurrentIndex(2);
    // Four heights give the last entry, or the third on a colour printer. The colour test comes
    // before the zu1DA3V0 test, and any list left over takes its third entry, which is 0.3 in 0.1,
    // 0.2, 0.3.
    if (cbb_LayerHeight->count() == 4)
        cbb_LayerHeight->setCurrentIndex(colour ? 2 : 3);
    else if (threeFromPointTwo(cbb_LayerHeight) || colour)
        cbb_LayerHeight->setCurrentIndex(1);
    else if (code.startsWith(QLatin1String("zu1DA3V0")))
        selectZuLayerList();
    else
        cbb_LayerHeight->setCurrentIndex(2);
    cbb_Shells->setCurrentIndex(1);
    cbb_Shells_2->setCurrentIndex(1);
    cbb_Speed->setCurrentIndex(2);
    cbb_Speed_2->setCurrentIndex(2);
    cbb_InfillType->setCurrentIndex(0);
    cbb_InfillType2->setCurrentIndex(0);
    if (code.contains(QLatin1String("ts1JA0A0"))) {
        cbb_LayerHeight->setCurrentIndex(2);
        // The refill falls back to the first speed, so the fast level has to be selected again
        // after it.
        fillThreeSpeedItems(cbb_Speed);
        cbb_Speed->setCurrentIndex(2);
    }
    applyQualityLevelDefaults(0);
}

void RedEzuzaru::setShellMode()
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    const QString code = currentModelCode();
    // Hollow mode leaves cbb_quality alone, because its entry sits at index 2 or 3 depending on
    // the list. The density combos are locked at their first entry until one of the other presets
    // enables them again.
    shellMode = true;
    cbb_InfillDensity->setEnabled(false);
    cbb_InfillDensity_2->setEnabled(false);
    cbb_InfillDensity->setCurrentIndex(0);
    cbb_InfillDensity_2->setCurrentIndex(0);
    if (cbb_LayerHeight->count() == 4)
        cbb_LayerHeight->setCurrentIndex(modelCodeContainsAny(code, StandardLayerModels) ? 1 : 2);
    else if (threeFromPointTwo(cbb_LayerHeight))
        cbb_LayerHeight->setCurrentIndex(1);
    else if (code.startsWith(QLatin1String("zu1DA3V0")))
        selectZuLayerList();
    else
        cbb_LayerHeight->setCurrentIndex(1);
    cbb_Shells->setCurrentIndex(1);
    cbb_Shells_2->setCurrentIndex(1);
    cbb_Speed->setCurrentIndex(1);
    cbb_InfillType->setCurrentIndex(0);
    cbb_InfillType2->setCurrentIndex(0);
    applyQualityLevelDefaults(3);
}

// Last step of each preset, with level 0 to 3 for Draft, Normal, High-detailed and Hollow. Models
// of the basic group first get table values in basic mode; the rules after that block apply in
// both modes and override it.
void RedEzuzaru::applyQualityLevelDefaults(int level)
{
    const QString code = currentModelCode();
    const QString material1 = cbb_materialProfile1->currentText();
    cbb_quality->setEnabled(true);
    if (basicMode && paneldefaults::inBasicQualityGroup(code)) {
        // One snapshot of the panel serves all four lookups below, so the changes made between
        // them don't alter what they are asked.
        paneldefaults::QualityContext c;
        c.level = level;
        c.modelCode = code;
        c.basicMode = basicMode;
        c.material1 = material1;
        c.material2 = cbb_materialProfile2->currentText();
        c.generalMaterial = cbb_materialGeneral->currentText();
        c.nozzleTypeIndex = cbb_nozzleType->currentIndex();
        c.nozzleType = cbb_nozzleType->currentText();
        c.diameter = cbb_nozzelDiameter->currentText();
        cbb_LayerHeight->setCurrentIndex(paneldefaults::qualityLayerIndex(c));
        if (code.contains(QLatin1String("zu1DA3V0")) && material1 == QLatin1String("PC")) {
            // Fixes the height for this material and locks the quality choice. The combo was
            // enabled at the top of the method, so the lock ends with the next preset run for
            // another material.
            cbb_LayerHeight->setCurrentText(QStringLiteral("0.2"));
            cbb_quality->setEnabled(false);
        } else if (code.contains(QLatin1String("ts1SW0A0")) && material1 == QLatin1String("TPU")) {
            cbb_LayerHeight->setCurrentText(QStringLiteral("0.2"));
            cbb_quality->setEnabled(false);
            cbb_Speed->setEnabled(false);
        }
        // Both nozzles get the same level. The refill also replaces a four-speed list that a
        // preset may just have built.
        const int speedIndex = paneldefaults::qualitySpeedIndex(c);
        for (QComboBox *speed : {cbb_Speed, cbb_Speed_2}) {
            fillThreeSpeedItems(speed);
            speed->setCurrentIndex(speedIndex);
        }
        const paneldefaults::TwoNozzleRetraction r = paneldefaults::qualityTwoNozzleRetraction(c);
        // A negative number means there is no value and the field stays as it is; zero is a real
        // value and is written. Nozzle 1's speed also goes to the prime speed.
        if (r.speed1 >= 0) {
            lne_RetractSpeed->setValue(r.speed1);
            lne_RetractPrimeSpeed->setValue(r.speed1);
        }
        if (r.speed2 >= 0)
            lne_RetractSpeed2->setValue(r.speed2);
        if (r.length1 >= 0)
            lne_RetractLength->setValue(r.length1);
        if (r.length2 >= 0)
            lne_RetractLength2->setValue(r.length2);
        if (r.bridgeSpeed >= 0)
            lne_BridgePrintingSpeed->setValue(r.bridgeSpeed);
        lne_RetractLength_general->setValue(5.0);
        lne_RetractSpeed_general->setValue(30);
        // Raft gap and layer index are optional, length and speed are not. A given layer index
        // overrides both the table's height and the 0.2 set above.
        const paneldefaults::GeneralRetraction g = paneldefaults::qualityGeneralRetraction(c);
        if (g.raftGap >= 0)
            lne_RaftGapValue->setValue(g.raftGap);
        if (g.layerIndex >= 0)
            cbb_LayerHeight->setCurrentIndex(g.layerIndex);
        lne_RetractLength_general->setValue(g.length);
        lne_RetractSpeed_general->setValue(g.speed);
    }
    // Rules of every form.
    if (code.contains(QLatin1String("ts1SW0A0")) && material1 == QLatin1String("Nylon")) {
        cbb_InfillDensity->setCurrentIndex(0);
        cbb_InfillType->setCurrentIndex(1);
        // Written after the combo, so the number ends at 0 even if the change of level puts
        // another density in the box.
        lne_InfillDensity->setValue(0);
    }
    if (code.contains(QLatin1String("ts1FPEA0")) && material1 == QLatin1String("PC"))
        cbb_InfillType->setCurrentIndex(1);
    // Covers expert mode too, and in basic mode has the last word over a layer index from the
    // general retraction.
    if (code.contains(QLatin1String("zu1DA3V0")) && material1 == QLatin1String("PC"))
        cbb_LayerHeight->setCurrentText(QStringLiteral("0.2"));
    if (modelCodeContainsAny(code, {"ro1RE0R0", "do1VE0D0"})) {
        const bool petg = material1 == QLatin1String("PETG");
        // Replaces the general retraction set above: PETG gets 4.0 at speed 50, other materials
        // 4.5 at 30.
        lne_RetractLength_general->setValue(petg ? 4.0 : 4.5);
        lne_RetractSpeed_general->setValue(petg ? 50 : 30);
    }
}

// -------------------------------------------------------------------- reset

void RedEzuzaru::on_btn_Reset_clicked()
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    // Combos already at 1 send no signal, so these lines alone can't be relied on to apply the
    // Normal preset. The direct setStandard() call at the end does that, after the material and
    // model defaults have been written.
    cbb_quality->setCurrentIndex(1);
    cbb_PrintType1->setCurrentIndex(1);
    cbb_PrintType2->setCurrentIndex(1);
    applyMaterialDefaultsB();
    applyMaterialDefaultsA();
    updateTemperatureOffsetRange();
    // Cleared by plain assignment so that the test after initialDefault() shows whether the set-up
    // turned colour on. Only then is it switched off through forceFullColor().
    fullColorEnabled = false;
    initialDefault();
    // The model's set-up passes through the colour switch; Reset ends with
    // colour printing off.
    if (fullColorEnabled)
        forceFullColor(false);
    setStandard();
}
