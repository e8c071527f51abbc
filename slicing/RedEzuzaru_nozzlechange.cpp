// Nozzle diameter and nozzle type of the settings panel: a new diameter
// brings its layer-height choices, ranges and retraction; a new nozzle type
// its diameter lock, material lists, support extruders, zone and retraction,
// and colours the models with the filament on nozzle 1.

#include "app/RedEzuzaru.h"
#include "slicing/core/MaterialLists.h"
#include "slicing/core/ModelCodeRules.h"
#include "slicing/core/PanelDefaults.h"

#include "app/core/ProcessState.h"
#include "printer/PrinterInfo.h"
#include "view/openGLWidget.h"

#include <QSettings>

namespace {

using modelcodes::startsWithAny;

// Sets the tip and the lower limit together; the maximum is left to the caller. A spin box lifts a
// value below its new minimum, so 0.05 becomes 0.2 when the minimum is set to 0.2.
void setLayerTip(QDoubleSpinBox *box, const QString &tip, double minimum)
{
    box->setToolTip(tip);
    box->setMinimum(minimum);
}

// A number as a tool tip shows it: up to six significant digits, no trailing zeros.
QString shortNumber(double v) { return QString::number(v, 'g', 6); }

// Length and speed travel together, so one choice of material can never mix the length of one row
// with the speed of another.
struct RetractPair
{
    double length;
    int speed;
};

} // namespace

// Nozzle 2's diameter only counts the run and refreshes the info panel; layer heights and
// retraction follow nozzle 1.
void RedEzuzaru::on_cbb_nozzelDiameter2_currentIndexChanged(const QString &)
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    refreshNozzleInfoPanel();
}

// The hold is tested here and not in applyNozzleDiameter, so a direct call to that method takes
// effect even while the handlers are held.
void RedEzuzaru::on_cbb_nozzelDiameter_currentIndexChanged(const QString &arg1)
{
    if (!defaultHandlersHeld())
        applyNozzleDiameter(arg1);
}

// What a nozzle-1 diameter brings: layer-height choices and limits, first
// layer, retraction and per-model presets, overlap and insets.
void RedEzuzaru::applyNozzleDiameter(const QString &arg1)
{
    // A combo box without a current item reports an empty text, for example while it is being
    // refilled; nothing may be derived from that.
    if (!cbb_LayerHeight || arg1.isEmpty())
        return;
    ++defaultHandlerRuns;
    // Another text skips the diameter values but still gets the closing steps. A text of 1.0 would
    // get an overlap of 25 and insets of -0.5 to 0.5.
    if (arg1 == QLatin1String("0.3") || arg1 == QLatin1String("0.4") || arg1 == QLatin1String("0.6")
        || arg1 == QLatin1String("0.8"))
        applyDiameterValues(arg1);

    // Closing steps, for every text.
    refreshNozzleInfoPanel();
    const QString code = currentModelCode();
    // Runs after applyDiameterValues on purpose: on these models the full-colour switch decides
    // the upper layer limit, so these ranges replace the ones just written there.
    if (modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0"})) {
        if (fullColorEnabled) {
            cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.3 mm"));
            // Testing the count lets this run repeatedly. Four choices lose the last one, three
            // are left alone; the branch below does the reverse and adds 0.4 only to a list of
            // three.
            if (cbb_LayerHeight->count() == 4)
                cbb_LayerHeight->removeItem(3);
            lne_LayerHeight->setMaximum(0.3);
            lne_LayerHeight->setToolTip(QStringLiteral("0.02~0.3 mm"));
            lne_FirstLayerHeight->setMaximum(0.3);
            lne_FirstLayerHeight->setMinimum(0.1);
            lne_FirstLayerHeight->setToolTip(QStringLiteral("0.1~0.3 mm"));
        } else {
            cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.4 mm"));
            if (cbb_LayerHeight->count() == 3)
                cbb_LayerHeight->addItem(QStringLiteral("0.4"));
            lne_LayerHeight->setMaximum(0.4);
            lne_LayerHeight->setToolTip(QStringLiteral("0.02~0.4 mm"));
            lne_FirstLayerHeight->setMaximum(0.4);
            lne_FirstLayerHeight->setMinimum(0.1);
            lne_FirstLayerHeight->setToolTip(QStringLiteral("0.1~0.4 mm"));
        }
    }
    lne_InfillOverlap->setValue(0.1);
    // The percentage is the 0.1 overlap divided by the diameter, rounded: 0.1 / 0.3 gives 33, 0.1
    // / 0.6 gives 17 and 0.1 / 0.8 gives 13. Every other text gets the 25 that belongs to 0.4.
    const int overlap = arg1 == QLatin1String("0.3")   ? 33
                        : arg1 == QLatin1String("0.6") ? 17
                        : arg1 == QLatin1String("0.8") ? 13
                                                       : 25;
    lne_InfillOverlapPer->setValue(overlap);
    // Carbon fiber on the 0.8 nozzle has no overlap at all. This has to come after the general
    // values, which would otherwise replace the zeros.
    if (arg1 == QLatin1String("0.8") && cbb_materialProfile1->currentText() == QLatin1String("VUR Carbon Fiber")) {
        lne_InfillOverlapPer->setValue(0);
        lne_InfillOverlap->setValue(0.0);
    }
    // Insets may reach half the nozzle diameter either way: 0.4 gives a range of -0.2 to 0.2 and
    // the same numbers in the tip. A text that is not a number converts to 0 and closes the range
    // to zero.
    const double h = arg1.toDouble() * 0.5;
    const QString insetTip = shortNumber(-h) + QStringLiteral("~") + shortNumber(h) + QStringLiteral(" mm");
    for (QDoubleSpinBox *box : {lne_insets_hole, lne_insets1}) {
        box->setRange(-h, h);
        box->setToolTip(insetTip);
    }
}

// Writes in passes, from general values to model, material and form, and a later pass replaces an
// earlier one, so the order of the blocks is part of the result. The caller lets in four diameters
// only; whatever is not 0.3, 0.4 or 0.6 ends up in the 0.8 block.
void RedEzuzaru::applyDiameterValues(const QString &d)
{
    const QString code = currentModelCode();
    const QString material1 = cbb_materialProfile1->currentText();
    const QString general = cbb_materialGeneral->currentText();
    const bool firstType = cbb_nozzleType->currentIndex() == 0;
    // True only when the code begins with this text, while other tests below look for it anywhere
    // in the code. The two differ for a code that has something in front of it.
    const bool zuStart = code.startsWith(QLatin1String("zu1DA3V0"));
    const bool jp = modelCodeContainsAny(code, {"ts1JP0A0", "ts1JSOA0", "ts1JPWA0"});
    const bool jpx = modelCodeContainsAny(code, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0"});
    const bool roGroup = modelCodeContainsAny(code, {"ro1RE0R0", "do1VE0D0"});
    const bool fineFirstLayer = startsWithAny(code, {"ts1SW0A0", "tsF1W0A0", "tsF1WSA0", "ts1JP0A0", "ts1JPWA0", "ts1JA0A0"});
    // Writes only the general retraction pair. The boxes lne_RetractLength, lne_RetractSpeed and
    // lne_RetractPrimeSpeed are separate and have to be set on their own.
    auto general2 = [this](double length, int speed) {
        lne_RetractLength_general->setValue(length);
        lne_RetractSpeed_general->setValue(speed);
    };
    // The index refers to the new list: in 0.1, 0.2, 0.3, 0.4 index 1 selects 0.2 and index 2
    // selects 0.3. Clearing first keeps repeated calls from piling up choices.
    auto layerItems = [this](const QStringList &items, int index) {
        cbb_LayerHeight->clear();
        cbb_LayerHeight->addItems(items);
        cbb_LayerHeight->setCurrentIndex(index);
    };
    const QStringList oneToThree{QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.3")};
    const QStringList oneToFour = oneToThree + QStringList{QStringLiteral("0.4")};

    if (d == QLatin1String("0.3")) {
        layerItems(oneToThree, 1);
        cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.3 mm"));
        if (zuStart)
            setLayerTip(lne_LayerHeight, firstType ? QStringLiteral("0.2~0.4 mm") : QStringLiteral("0.05~0.4 mm"),
                        firstType ? 0.2 : 0.05);
        else
            setLayerTip(lne_LayerHeight, QStringLiteral("0.02~0.3 mm"), 0.02);
        lne_LayerHeight->setMaximum(0.3);
        lne_LayerHeight->setSingleStep(0.05);
        lne_FirstLayerHeight->setSingleStep(0.05);
        lne_FirstLayerHeight->setToolTip(QStringLiteral("0.02~0.3 mm"));
        // The order copes with a change from 0.8, whose minimum is 0.4. Setting the maximum to 0.3
        // pulls that minimum down to 0.3 too, the value then fits, and the last call opens the
        // range downwards again.
        lne_FirstLayerHeight->setMaximum(0.3);
        lne_FirstLayerHeight->setValue(0.3);
        lne_FirstLayerHeight->setMinimum(fineFirstLayer ? 0.02 : 0.1);
        // These two models keep their general pair here; on_cbb_nozzleType_currentIndexChanged
        // sets it for them by nozzle type and material.
        if (!modelCodeContainsAny(code, {"ts1CPSA0", "ts1JCXA0"}))
            general2(8.0, 120);
        if (jp) {
            lne_Nozzle1->setValue(210);
            lne_BridgePrintingSpeed->setValue(20);
            lne_NonPrintingmovementSpeed->setValue(100);
            lne_BottomLayerSpeed->setValue(10);
            lne_RetractSpeed->setValue(120);
            lne_RetractPrimeSpeed->setValue(120);
            lne_RetractLength->setValue(8.0);
            // In the basic form this one model starts at 0.3, index 2, instead of the 0.2 selected
            // above.
            if (code.contains(QLatin1String("ts1JP0A0")) && basicMode) {
                cbb_LayerHeight->setCurrentIndex(2);
                general2(8.0, 120);
            }
        }
        // Replaces the 8.0 / 120 written above. The choice depends on the general material, not on
        // the profile of nozzle 1 that the 0.4 block uses.
        if (code.contains(QLatin1String("ro1RE0R0"))) {
            if (general == QLatin1String("PETG"))
                general2(4.0, 50);
            else
                general2(4.5, 30);
        }
        // The preset goes last so that its layer height, speeds and retraction win over the values
        // above. The basic form skips it.
        if (!basicMode) {
            if (code.contains(QLatin1String("VorevozJR10")))
                applyAdvancedDiameterPreset(QStringLiteral("JR10 0.3"));
            else if (code.contains(QLatin1String("ro1RE0R0")))
                applyAdvancedDiameterPreset(QStringLiteral("ro 0.3"));
        }
        return;
    }

    if (d == QLatin1String("0.4")) {
        // The list stays empty until the chain of layer-height choices further down; each branch
        // there refills it, so a new branch must do so too.
        cbb_LayerHeight->clear();
        // The limits of zu1DA3V0 depend on nozzle type and material as well and are set in its
        // model preset below.
        if (!code.contains(QLatin1String("zu1DA3V0"))) {
            if (code.startsWith(QLatin1String("ts1FPEA0")))
                setLayerTip(lne_LayerHeight, QStringLiteral("0.05~0.4 mm"), 0.05);
            else
                setLayerTip(lne_LayerHeight, QStringLiteral("0.02~0.4 mm"), 0.02);
        }
        lne_LayerHeight->setMaximum(0.4);
        lne_LayerHeight->setSingleStep(0.05);
        lne_FirstLayerHeight->setSingleStep(0.05);
        // An id that is not a number converts to 0 and takes the second branch. In both branches
        // the value is set after the limits, so the old range cannot clip it.
        if (currentPrinter.PrinterId.toInt() >= 26) {
            lne_FirstLayerHeight->setToolTip(QStringLiteral("0.2~0.35 mm"));
            lne_FirstLayerHeight->setMaximum(0.35);
            lne_FirstLayerHeight->setMinimum(0.2);
            lne_FirstLayerHeight->setValue(0.3);
        } else {
            lne_FirstLayerHeight->setToolTip(QStringLiteral("0.02~0.4 mm"));
            lne_FirstLayerHeight->setMaximum(0.4);
            lne_FirstLayerHeight->setMinimum(0.02);
            lne_FirstLayerHeight->setValue(0.35);
        }
        // General default for the 0.4 nozzle. The models listed keep the pair they have; for the
        // others the material tables below may replace it.
        if (!modelCodeContainsAny(code, {"ts1CPSA0", "ts1CP0A0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0", "de1ZE1Z0"}))
            general2(4.0, 30);
        // Basic retraction by material on the JPX models and ts1FPEA0.
        if (jpx) {
            // There is no final else: a material not named here keeps the 4.0 / 30 written above.
            // TPU, for instance, has its own pair on ts1FPEA0 but not on the JPX models.
            if (material1 == QLatin1String("PETG")) general2(3.5, 20);
            else if (material1 == QLatin1String("PLA") || material1 == QLatin1String("Tough PLA")
                     || material1 == QLatin1String("Anti-Bact")) general2(5.0, 15);
            else if (material1 == QLatin1String("ABS")) general2(2.0, 15);
            else if (material1 == QLatin1String("VUR Carbon Fiber")) general2(8.0, 20);
            else if (material1 == QLatin1String("Premium Metallic PLA")) general2(7.0, 20);
        } else if (code.contains(QLatin1String("ts1FPEA0"))) {
            if (material1 == QLatin1String("PETG") || material1 == QLatin1String("ABS")
                || material1 == QLatin1String("Premium Metallic PLA")) general2(3.0, 20);
            else if (material1 == QLatin1String("PLA") || material1 == QLatin1String("Tough PLA")
                     || material1 == QLatin1String("Anti-Bact")) general2(4.5, 20);
            else if (material1 == QLatin1String("VUR Carbon Fiber")) general2(6.5, 20);
            else if (material1 == QLatin1String("TPU")) general2(6.0, 60);
        }
        // Layer-height choices of the basic form.
        if (code.contains(QLatin1String("VorevozJR20W"))) {
            layerItems({QStringLiteral("0.2"), QStringLiteral("0.3"), QStringLiteral("0.4")}, 1);
            lne_FirstLayerHeight->setToolTip(QStringLiteral("0.2~0.4 mm"));
            lne_FirstLayerHeight->setMaximum(0.4);
            lne_FirstLayerHeight->setMinimum(0.2);
        } else if (code.contains(QLatin1String("ts1JA0A0")) || jpx
                   || startsWithAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1JCXA0", "ts1MWCA0", "vo1VE7D0", "de1ZE1Z0"})) {
            layerItems(oneToFour, 1);
            cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.4 mm"));
            lne_LayerHeight->setValue(0.2);
        } else if (code.contains(QLatin1String("ts1FPEA0"))) {
            // The first nozzle type stops at 0.4 and the other types go on to 0.6. Both lists
            // start at 0.1, so index 1 selects 0.2 either way.
            if (firstType) {
                layerItems(oneToFour, 1);
                cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.4 mm"));
            } else {
                layerItems(oneToFour + QStringList{QStringLiteral("0.5"), QStringLiteral("0.6")}, 1);
                cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.6 mm"));
            }
        } else if (roGroup) {
            layerItems(oneToThree, 1);
            cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.3 mm"));
        } else if (zuStart) {
            // The indexes differ because the lists do: 0 in the short list and 1 in the long one
            // both select 0.2.
            if (firstType)
                layerItems({QStringLiteral("0.2"), QStringLiteral("0.3")}, 0);
            else
                layerItems(oneToThree, 1);
        } else {
            // Models without a branch of their own start at 0.3, index 2; some presets below move
            // the selection again.
            layerItems(oneToFour, 2);
            cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.4 mm"));
        }
        // Basic retraction by material on three more groups.
        auto byMaterial = [&](RetractPair petg, RetractPair carbon, RetractPair metallic, RetractPair colour,
                              RetractPair other) {
            const RetractPair p = material1 == QLatin1String("PETG")                   ? petg
                                  : material1 == QLatin1String("VUR Carbon Fiber")     ? carbon
                                  : material1 == QLatin1String("Premium Metallic PLA") ? metallic
                                  : material1 == QLatin1String("Color Inkjet PLA")     ? colour
                                                                                        : other;
            general2(p.length, p.speed);
        };
        if (modelCodeContainsAny(code, {"ts1MX0A0", "ts1MW0A0", "ts1MW0C0", "ts1MX0B0", "VorevozJR10"}))
            byMaterial({4.0, 50}, {6.0, 30}, {5.0, 30}, {4.5, 30}, {4.0, 30});
        else if (code.contains(QLatin1String("ts1JA0A0")))
            byMaterial({4.0, 25}, {6.0, 30}, {5.0, 30}, {4.5, 30}, {4.5, 30});
        else if (roGroup)
            byMaterial({4.0, 25}, {4.5, 30}, {4.5, 30}, {4.5, 30}, {4.5, 30});
        // Model presets.
        if (jp) {
            // Common base of the three JP models. The branches below change only what differs by
            // model and material.
            lne_Nozzle1->setValue(210);
            lne_BridgePrintingSpeed->setValue(20);
            lne_NonPrintingmovementSpeed->setValue(100);
            lne_BottomLayerSpeed->setValue(10);
            lne_RetractSpeed->setValue(30);
            lne_RetractPrimeSpeed->setValue(30);
            lne_RetractLength->setValue(4.0);
            // Sets retract and prime speed alike. A nozzle of 0 or a length that is not positive
            // leaves that box as it is, which is why some calls pass -1: PETG on ts1JPWA0 changes
            // the speed to 50 but keeps the 5.0 set just before.
            auto retract = [this](int nozzle, int speed, double length) {
                if (nozzle)
                    lne_Nozzle1->setValue(nozzle);
                lne_RetractSpeed->setValue(speed);
                lne_RetractPrimeSpeed->setValue(speed);
                if (length > 0)
                    lne_RetractLength->setValue(length);
            };
            if (code.contains(QLatin1String("ts1JPWA0"))) {
                lne_LayerHeight->setValue(0.2);
                // The values for any material come first and the material branches override them.
                // Metallic PLA, for example, brings the infill speeds from 60 down to 30 and
                // switches the automatic speed back on.
                retract(210, 30, 5.0);
                lne_ShellNormal->setValue(30);
                lne_ShellOuter->setValue(30);
                lne_ShellSmallRadius->setValue(15);
                for (QSpinBox *b : {lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill})
                    b->setValue(60);
                chk_AutoSpeed->setChecked(false);
                if (material1 == QLatin1String("PETG")) {
                    retract(220, 50, -1);
                } else if (material1 == QLatin1String("VUR Carbon Fiber")) {
                    retract(205, 50, 8.0);
                } else if (material1 == QLatin1String("Premium Metallic PLA")) {
                    retract(200, 40, 4.0);
                    lne_ShellSmallRadius->setValue(30);
                    for (QSpinBox *b : {lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill})
                        b->setValue(30);
                    lne_NonPrintingmovementSpeed->setValue(120);
                    chk_AutoSpeed->setChecked(true);
                }
                // The general pairs repeat the numbers given to the advanced boxes above, so
                // change both together: PETG has 5.0 / 50 in either place. Index 1 moves the
                // selection from 0.3 back to 0.2.
                if (basicMode) {
                    cbb_LayerHeight->setCurrentIndex(1);
                    if (material1 == QLatin1String("PETG")) general2(5.0, 50);
                    else if (material1 == QLatin1String("VUR Carbon Fiber")) general2(8.0, 50);
                    else if (material1 == QLatin1String("Premium Metallic PLA")) general2(4.0, 40);
                    else general2(5.0, 30);
                }
            } else if (code.contains(QLatin1String("ts1JP0A0"))) {
                if (material1 == QLatin1String("PETG")) {
                    // Keeps the length of 4.0 from the common base, the same length the basic form
                    // uses for PETG below.
                    retract(220, 25, -1);
                } else if (material1 == QLatin1String("Premium Metallic PLA")) {
                    retract(200, 40, 4.0);
                    lne_NonPrintingmovementSpeed->setValue(120);
                } else if (material1 == QLatin1String("VUR Carbon Fiber")) {
                    retract(205, 50, 8.0);
                } else {
                    retract(210, 30, -1);
                }
                if (basicMode) {
                    cbb_LayerHeight->setCurrentIndex(2);
                    if (material1 == QLatin1String("PETG")) general2(4.0, 25);
                    else if (material1 == QLatin1String("Premium Metallic PLA")) general2(4.0, 40);
                    else if (material1 == QLatin1String("VUR Carbon Fiber")) general2(8.0, 50);
                    else general2(4.0, 30);
                }
            }
        } else if (modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10"})) {
            // Stays empty for a material not listed. The advanced boxes are then left untouched
            // and the general pair keeps the 4.0 / 30 from above.
            std::optional<RetractPair> p;
            if (material1 == QLatin1String("ABS")) p = RetractPair{6.0, 40};
            else if (material1 == QLatin1String("PLA") || material1 == QLatin1String("Tough PLA")
                     || material1 == QLatin1String("Other Material") || material1 == QLatin1String("Anti-Bact"))
                p = RetractPair{4.0, 30};
            else if (material1 == QLatin1String("PETG")) p = RetractPair{5.5, 25};
            if (p) {
                lne_RetractLength->setValue(p->length);
                lne_RetractSpeed->setValue(p->speed);
                lne_RetractPrimeSpeed->setValue(p->speed);
                if (basicMode)
                    general2(p->length, p->speed);
            }
        } else if (modelCodeContainsAny(code, {"ts1SW0A0", "zu1DA3V0"})) {
            // Lower limit from strictest to loosest: 0.2 for the first nozzle type, 0.05 for other
            // types, 0.1 when those carry carbon fiber or metallic PLA, and 0.02 for ts1SW0A0. The
            // 0.2 set below fits them all.
            if (zuStart && firstType)
                setLayerTip(lne_LayerHeight, QStringLiteral("0.2~0.4 mm"), 0.2);
            else if (zuStart && material1 != QLatin1String("VUR Carbon Fiber")
                     && material1 != QLatin1String("Premium Metallic PLA"))
                setLayerTip(lne_LayerHeight, QStringLiteral("0.05~0.4 mm"), 0.05);
            else if (code.contains(QLatin1String("zu1DA3V0")))
                setLayerTip(lne_LayerHeight, QStringLiteral("0.1~0.4 mm"), 0.1);
            else
                setLayerTip(lne_LayerHeight, QStringLiteral("0.02~0.4 mm"), 0.02);
            lne_LayerHeight->setMaximum(0.4);
            lne_LayerHeight->setValue(0.2);
            // Overrides the default selection of 0.3 with 0.2 and the default 4.0 / 30 with a pair
            // by material; PLA has no entry and gets the last one, 5.5 / 80.
            if (code.contains(QLatin1String("ts1SW0A0")) && basicMode) {
                cbb_LayerHeight->setCurrentIndex(1);
                if (material1 == QLatin1String("ABS")) general2(5.0, 40);
                else if (material1 == QLatin1String("Flexible")) general2(6.0, 40);
                else if (material1 == QLatin1String("PETG")) general2(4.0, 25);
                else if (material1 == QLatin1String("VUR Carbon Fiber")) general2(6.0, 20);
                else if (material1 == QLatin1String("Premium Metallic PLA")) general2(6.0, 30);
                else general2(5.5, 80);
            }
        }
        // On zu1DA3V0 this box keeps the state it has. The 0.8 block applies the same exception.
        if (!code.contains(QLatin1String("zu1DA3V0")))
            lne_Nozzle2->setEnabled(true);
        // Last again, so that the preset overrides the values above. Unlike for 0.3, the ro preset
        // here covers both models of the group.
        if (!basicMode) {
            if (code.contains(QLatin1String("VorevozJR10")))
                applyAdvancedDiameterPreset(QStringLiteral("JR10 0.4"));
            else if (roGroup)
                applyAdvancedDiameterPreset(QStringLiteral("ro 0.4"));
        }
        return;
    }

    // Sets the two layer-height boxes only: the choices in cbb_LayerHeight and the retraction stay
    // as the previous diameter left them.
    if (d == QLatin1String("0.6")) {
        const bool fpe = code.contains(QLatin1String("ts1FPEA0"));
        if (zuStart)
            setLayerTip(lne_LayerHeight, QStringLiteral("0.05~0.5 mm"), 0.05);
        else
            setLayerTip(lne_LayerHeight, QStringLiteral("0.02~0.5 mm"), 0.02);
        lne_LayerHeight->setMaximum(0.5);
        lne_LayerHeight->setValue(fpe ? 0.2 : 0.3);
        lne_LayerHeight->setSingleStep(0.05);
        lne_FirstLayerHeight->setToolTip(QStringLiteral("0.02~0.5 mm"));
        lne_FirstLayerHeight->setMaximum(0.5);
        lne_FirstLayerHeight->setMinimum(0.02);
        lne_FirstLayerHeight->setValue(0.35);
        lne_FirstLayerHeight->setSingleStep(0.05);
        // Widens the general limits just set from 0.5 to 0.6, so it has to follow them. The layer
        // height of 0.2 was already chosen above.
        if (fpe) {
            lne_LayerHeight->setToolTip(QStringLiteral("0.02~0.6 mm"));
            lne_LayerHeight->setMaximum(0.6);
            lne_FirstLayerHeight->setToolTip(QStringLiteral("0.02~0.6 mm"));
            lne_FirstLayerHeight->setMaximum(0.6);
            lne_FirstLayerHeight->setValue(0.3);
        }
        return;
    }

    // 0.8
    for (QDoubleSpinBox *box : {lne_LayerHeight, lne_FirstLayerHeight}) {
        box->setToolTip(QStringLiteral("0.4~0.7 mm"));
        box->setMaximum(0.7);
        box->setMinimum(0.4);
        box->setValue(0.4);
        box->setSingleStep(0.1);
    }
    if (code.contains(QLatin1String("zu1DA3V0"))) {
        for (QDoubleSpinBox *box : {lne_LayerHeight, lne_FirstLayerHeight}) {
            box->setToolTip(QStringLiteral("0.1~0.7 mm"));
            box->setMaximum(0.7);
            box->setMinimum(0.1);
        }
    } else if (modelCodeContainsAny(code, {"vo1VE7D0", "de1ZE1Z0"})) {
        for (QDoubleSpinBox *box : {lne_LayerHeight, lne_FirstLayerHeight}) {
            box->setToolTip(QStringLiteral("0.1~0.8 mm"));
            box->setMaximum(0.8);
            box->setMinimum(0.1);
        }
    } else {
        lne_Nozzle2->setEnabled(true);
    }
}

// The preset name is read by its two ends: a start of JR10 selects that family and anything else
// counts as ro, while an ending of 0.3 selects the fine nozzle and anything else counts as 0.4.
// Called only outside the basic form, since it fills the advanced boxes.
void RedEzuzaru::applyAdvancedDiameterPreset(const QString &preset)
{
    const bool petg = cbb_materialGeneral->currentText() == QLatin1String("PETG");
    const bool jr10 = preset.startsWith(QLatin1String("JR10"));
    const bool fine = preset.endsWith(QLatin1String("0.3"));
    // Only JR10 0.4 takes the thicker layer, 0.3 with 3 top layers; the other three presets use
    // 0.2 with 5.
    lne_LayerHeight->setValue(jr10 && !fine ? 0.3 : 0.2);
    lne_ShellThicknessTopSurface->setValue(jr10 && !fine ? 3 : 5);
    lne_ShellThicknessBottomSurface->setValue(3);
    lne_ShellNormal->setValue(15);
    lne_ShellOuter->setValue(15);
    lne_ShellSmallRadius->setValue(jr10 ? 10 : 15);
    for (QSpinBox *b : {lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill})
        b->setValue(jr10 ? 35 : 20);
    if (jr10) {
        // The minimum must drop before the value is set, or the spin box would lift the 5 to its
        // old lower limit.
        lne_BottomLayerSpeed->setMinimum(5);
        lne_BottomLayerSpeed->setToolTip(QStringLiteral("5~250"));
        lne_BottomLayerSpeed->setValue(5);
    } else {
        lne_BottomLayerSpeed->setValue(10);
    }
    lne_BridgePrintingSpeed->setValue(10);
    lne_NonPrintingmovementSpeed->setValue(jr10 ? 100 : 60);
    // Starting values for materials other than PETG: JR10 0.3 gives 8.0 / 120 / 210, JR10 0.4
    // gives 4.5 / 30 / 210, ro 0.3 gives 4.5 / 30 / 220 and ro 0.4 gives 4.5 / 30 / 210.
    double length = jr10 && fine ? 8.0 : 4.5;
    int speed = jr10 && fine ? 120 : 30;
    int nozzle = jr10 ? 210 : (fine ? 220 : 210);
    if (!jr10)
        lne_FirstLayerHeight->setValue(fine ? 0.3 : 0.35);
    // PETG replaces all three values except on JR10 0.3, which keeps 8.0 / 120 / 210. JR10 0.4 and
    // ro 0.4 get 220, ro 0.3 gets 235, and JR10 0.4 also goes from 3 back to 5 top layers.
    if (petg && !(jr10 && fine)) {
        length = 4.0;
        speed = 50;
        nozzle = jr10 ? 220 : (fine ? 235 : 220);
        if (jr10)
            lne_ShellThicknessTopSurface->setValue(5);
    }
    lne_RetractLength->setValue(length);
    lne_RetractSpeed->setValue(speed);
    lne_RetractPrimeSpeed->setValue(speed);
    lne_Nozzle1->setValue(nozzle);
}

// ----------------------------------------------------------------- nozzle type

void RedEzuzaru::on_cbb_nozzleType2_currentIndexChanged(const QString &arg1)
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    const QString code = currentModelCode();
    // Matches longer type names that contain this text too. If the printer has no diameter
    // setting, the box keeps its present state; every other nozzle type locks it.
    if (arg1.contains(QLatin1String("Hardened Steel"))) {
        if (currentPrinter.NozzleDiameterSetting) {
            cbb_nozzelDiameter2->setEnabled(false);
            // These two models undo the lock just set and start at the first diameter. If that
            // changes the index, the diameter handler of nozzle 2 runs as well.
            if (modelCodeContainsAny(code, {"vo1VE7D0", "de1ZE1Z0"})) {
                cbb_nozzelDiameter2->setEnabled(true);
                cbb_nozzelDiameter2->setCurrentIndex(0);
            }
        }
    } else {
        cbb_nozzelDiameter2->setEnabled(false);
    }
    refreshNozzleInfoPanel();
}

// Colours the models from the filament serial and remembers the colour code in the settings.
// Without a usable serial the flag decides: true falls back to the remembered code, false leaves
// the models as they are.
void RedEzuzaru::applyNozzle1FilamentColour(bool keepStoredColour)
{
    const QString s1 = printerInfo->filament1Serial;
    const QString s2 = printerInfo->filament2Serial;
    const bool fromSpool2 = printerInfo->nozzle1Filament == QLatin1String("3");
    // A serial of fewer than five characters carries no colour code.
    const QString serial = fromSpool2 ? s2 : s1;
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    // The first serial must be long enough even when the second one supplies the code. The code is
    // the fifth character: ABCDE12 gives E.
    if (s1.size() >= 5 && serial.size() >= 5) {
        const QString colourCode = serial.mid(4, 1);
        settings.setValue(QStringLiteral("MaterialColor1"), colourCode);
        applyExtruderColorToModels(printerInfo->printerModelName, materialColor(colourCode), 0);
        return;
    }
    if (!keepStoredColour)
        return;
    const QColor stored = materialColor(settings.value(QStringLiteral("MaterialColor1")).toString());
    // Rebuilding the colour from its name keeps red, green and blue and drops any transparency.
    applyExtruderColorToModels(printerInfo->printerModelName, QColor(stored.name()), 0);
}

// Works from the diameter lock through lists and zone to retraction and colour controls. Later
// steps read what earlier ones selected and may override it, so the order matters.
void RedEzuzaru::on_cbb_nozzleType_currentIndexChanged(const QString &arg1)
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    const QString code = currentModelCode();
    const bool diameterChoice = currentPrinter.NozzleDiameterSetting;
    const bool zu = code.contains(QLatin1String("zu1DA3V0"));
    const bool vode = modelCodeContainsAny(code, {"vo1VE7D0", "de1ZE1Z0"});

    // Diameter lock of nozzle 1.
    if (arg1 == QLatin1String("Stainless Steel")) {
        objectPreview->setExtruderMenuEnabled(false);
        cbb_nozzelDiameter->setEnabled(false);
        // A changed index signals at once, so the diameter handler fills its boxes before the code
        // below goes on. The retraction step further down therefore has the last word over the
        // diameter's own retraction.
        cbb_nozzelDiameter->setCurrentIndex(!diameterChoice || code.contains(QLatin1String("ts1SW0A0")) ? 0 : 1);
    } else if (arg1.contains(QLatin1String("Hardened Steel"))) {
        // Without a diameter setting, or on these two models, the first diameter is fixed.
        // Elsewhere the second one is, except on the two models that may choose freely.
        if (!diameterChoice || modelCodeContainsAny(code, {"ts1SW0A0", "zu1DA3V0"})) {
            cbb_nozzelDiameter->setEnabled(false);
            cbb_nozzelDiameter->setCurrentIndex(0);
        } else if (vode) {
            cbb_nozzelDiameter->setEnabled(true);
            cbb_nozzelDiameter->setCurrentIndex(0);
        } else {
            cbb_nozzelDiameter->setEnabled(false);
            cbb_nozzelDiameter->setCurrentIndex(1);
        }
        // Replaces the result above: this model always ends up locked on the second diameter with
        // hardened steel.
        if (code.contains(QLatin1String("ts1JP0A0"))) {
            cbb_nozzelDiameter->setCurrentIndex(1);
            cbb_nozzelDiameter->setEnabled(false);
        }
    } else {
        // With the remaining nozzle types the extruder menu depends on the printing mode, and the
        // diameter can be chosen on every model but one.
        objectPreview->setExtruderMenuEnabled(printingMode == 3 || printingMode == 4);
        cbb_nozzelDiameter->setEnabled(!code.contains(QLatin1String("ts1CP0A0")));
    }

    // Profile captions.
    if (zu) {
        lbl_profile->setText(tr("Nozzle 01 (Left)"));
        lbl_profile_2->setText(tr("Nozzle 02 (Right)"));
    } else {
        lbl_profile->setText(tr("Profile"));
    }
    // Back to single-nozzle mode first; the two-nozzle branch and the last retraction branch below
    // switch it on again where it applies.
    dualNozzleMode = false;
    btn_Reinforcement->hide();

    const QString layerTable = buildToolTipTable(tr("The height of each printing layer. The higher the print "
                                                    "thickness, the faster the printing speed and the lower the "
                                                    "fineness."));
    if (zu || vode) {
        // Lifts the lock that stainless or hardened steel may have set above. Both branches below
        // then go back to the first diameter.
        cbb_nozzelDiameter->setEnabled(true);
        const TwoNozzleLists lists = twoNozzleListsFor(code, arg1);
        if (!lists.bothNozzles) {
            // Refilling an emptied combo box selects its first entry, so the material read further
            // down comes from the new list and not from the earlier choice.
            cbb_materialProfile1->clear();
            cbb_materialProfile1->addItems(lists.materials);
            if (zu) {
                objectPreview->setExtruderMenuEnabled(false);
                dualNozzleMode = false;
                btn_Reinforcement->hide();
                objectPreview->objResetNozzleSetting();
                fillSupportExtruderList(lists.supportExtruders);
                chk_cleaningWall->setChecked(false);
                checkIfObjectIsOutofBounds();
                dualModuleUseNozzleRefresh();
                objectPreview->setDualDisableZone(1, 0, 0, buildAreaSize[0], buildAreaSize[1], buildAreaSize[2],
                                                  zoneWarning, dualZoneSelector);
            }
            cbb_nozzelDiameter->setCurrentIndex(0);
            // No fallback in the one-nozzle case: without a usable serial the models keep their
            // present colour.
            applyNozzle1FilamentColour(false);
            if (zu) {
                // Has to follow the index change above, because the diameter handler writes the
                // same tip and minimum. PLA, Tough PLA and Anti-Bact may go down to 0.05, other
                // materials to 0.1.
                const QString material = cbb_materialProfile1->currentText();
                const bool fine = material == QLatin1String("PLA") || material == QLatin1String("Tough PLA")
                                  || material == QLatin1String("Anti-Bact");
                lne_LayerHeight->setToolTip(layerTable + (fine ? QStringLiteral("\r\n 0.05~0.4 mm")
                                                               : QStringLiteral("\r\n 0.1~0.4 mm")));
                lne_LayerHeight->setMinimum(fine ? 0.05 : 0.1);
                cbb_LayerHeight->setToolTip(layerTable + QStringLiteral("\r\n 0.1~0.3 mm"));
                // The caption shows the tip of the box that belongs to the current form, so it is
                // copied after both tips are final.
                lbl_LayerHeight->setToolTip(basicMode ? cbb_LayerHeight->toolTip() : lne_LayerHeight->toolTip());
            } else {
                lne_LayerHeight->setToolTip(QStringLiteral("0.05~0.4 mm"));
                lne_LayerHeight->setMinimum(0.05);
            }
            btn_NozzleSwitch1->hide();
            btn_NozzleSwitch2->hide();
            if (zu) {
                // One nozzle needs no second profile row. The two-nozzle branch shows it again.
                lbl_profile_2->hide();
                cbb_profiles2->hide();
                widget_profile2->hide();
            }
        } else {
            lbl_profile->setText(tr("Nozzle 01 (Left)"));
            lbl_profile_2->setText(tr("Nozzle 02 (Right)"));
            // Both nozzles offer the same materials, and both selections return to the first
            // entry.
            for (QComboBox *combo : {cbb_materialProfile1, cbb_materialProfile2}) {
                combo->clear();
                combo->addItems(lists.materials);
            }
            cbb_nozzelDiameter->setCurrentIndex(0);
            // Mode, support extruders and cleaning wall are set before the bounds check and the
            // nozzle refresh, the same order as in the one-nozzle branch.
            dualNozzleMode = true;
            fillSupportExtruderList(lists.supportExtruders);
            chk_cleaningWall->setChecked(true);
            checkIfObjectIsOutofBounds();
            dualModuleUseNozzleRefresh();
            // Here the remembered colour code stands in when the serial gives none.
            applyNozzle1FilamentColour(true);
            if (zu) {
                if (basicMode)
                    cbb_LayerHeight->setToolTip(layerTable + QStringLiteral("\r\n 0.2~0.3 mm"));
                else
                    lne_LayerHeight->setToolTip(layerTable + QStringLiteral("\r\n 0.2~0.4 mm"));
            } else {
                lne_LayerHeight->setToolTip(QStringLiteral("0.2~0.4 mm"));
                lne_LayerHeight->setMinimum(0.2);
            }
            // On zu1DA3V0 the second profile row and the extruder menu always appear with two
            // nozzles; the other two models need printing mode 3.
            if (zu || printingMode == 3) {
                objectPreview->setExtruderMenuEnabled(true);
                widget_profile2->show();
                lbl_profile_2->show();
                cbb_profiles2->show();
            }
        }
    }

    // Retraction of the nozzle type.
    const QString material1 = cbb_materialProfile1->currentText();
    // The general pair is always written, the advanced boxes only outside the basic form and when
    // advLength is not negative; -1 therefore means general only. Hardened steel with carbon fiber
    // gives 6.0 / 20 in general and 8.0 / 20 in the advanced boxes.
    auto retraction = [this](double length, int speed, double advLength, int advSpeed) {
        lne_RetractLength_general->setValue(length);
        lne_RetractSpeed_general->setValue(speed);
        if (advLength >= 0 && !basicMode) {
            lne_RetractLength->setValue(advLength);
            lne_RetractSpeed->setValue(advSpeed);
            lne_RetractPrimeSpeed->setValue(advSpeed);
        }
    };
    if (modelCodeContainsAny(code, {"ts1CPSA0", "ts1JCXA0", "ts1CP0A0"})) {
        const bool petg = material1 == QLatin1String("PETG");
        const bool metallic = material1 == QLatin1String("Premium Metallic PLA");
        // The type names are compared whole here, while the diameter lock accepts any name
        // containing Hardened Steel. A longer name gets the lock but leaves the retraction alone.
        if (arg1 == QLatin1String("Copper")) {
            retraction(petg ? 4.0 : 6.0, petg ? 25 : 30, -1, 0);
        } else if (arg1 == QLatin1String("Stainless Steel")) {
            if (petg) retraction(4.0, 50, 4.0, 50);
            else if (metallic) retraction(4.0, 30, 4.0, 30);
            else retraction(5.0, 30, 5.0, 30);
        } else if (arg1 == QLatin1String("Hardened Steel")) {
            if (petg) retraction(4.0, 50, 4.0, 50);
            else if (material1 == QLatin1String("VUR Carbon Fiber")) retraction(6.0, 20, 8.0, 20);
            else if (metallic) retraction(4.0, 30, 4.0, 30);
            else retraction(6.0, 30, 6.0, 30);
        }
    } else if (code.contains(QLatin1String("ts1MWCA0"))) {
        // Base pair of 5.5 / 30, of which each material changes only a part: PETG ends at 5.5 /
        // 50, carbon fiber at 6.0 / 30 and metallic PLA at 5.5 / 60. Unlike the helper above,
        // these branches write the advanced boxes in the basic form too.
        lne_RetractLength_general->setValue(5.5);
        lne_RetractSpeed_general->setValue(30);
        if (material1 == QLatin1String("PETG")) {
            lne_RetractSpeed_general->setValue(50);
            lne_RetractSpeed->setValue(50);
            lne_RetractPrimeSpeed->setValue(50);
        } else if (material1 == QLatin1String("VUR Carbon Fiber")) {
            lne_RetractLength_general->setValue(6.0);
            lne_RetractLength->setValue(6.0);
        } else if (material1 == QLatin1String("Premium Metallic PLA")) {
            for (QSpinBox *b : {lne_RetractSpeed, lne_RetractSpeed_general, lne_RetractPrimeSpeed})
                b->setValue(60);
        }
    } else if (vode && !chk_SyncPrint->isChecked()) {
        dualNozzleMode = true;
    }

    // Both refreshes wait until diameter, material and retraction are settled.
    refreshNozzleInfoPanel();
    refreshProfileWidgets(true);

    // Full-colour controls.
    const bool colourMaterial = cbb_materialGeneral->currentText() == QLatin1String("Color Inkjet PLA");
    // Showing brings back only the title and the button. The two colour-quality widgets are hidden
    // in the other branch and shown only by the next test.
    if (colourMaterial && !zu) {
        lbl_NozzleSettingFullColorTitle->show();
        btn_FullColor->show();
    } else {
        for (QWidget *w : {static_cast<QWidget *>(lbl_NozzleSettingFullColorTitle),
                           static_cast<QWidget *>(btn_FullColor), static_cast<QWidget *>(cbb_ColorQuality),
                           static_cast<QWidget *>(lbl_ColorQuality)})
            w->hide();
    }
    // Reads the combo box itself, not the argument of the signal. Quality can be chosen on this
    // one model with the inkjet material and any nozzle type other than hardened steel.
    if (cbb_nozzleType->currentText() != QLatin1String("Hardened Steel") && colourMaterial
        && code.contains(QLatin1String("ts1MWCA0"))) {
        cbb_ColorQuality->show();
        lbl_ColorQuality->show();
        cbb_ColorQuality->setEnabled(true);
    }
    // Comes after the hiding above, since it shows title and button whatever the material is.
    if (code.contains(QLatin1String("vo1VE7D0")) && printingMode == 5 && arg1 == QLatin1String("Copper")) {
        lbl_NozzleSettingFullColorTitle->show();
        btn_FullColor->show();
    }
    // On the remaining models all objects go to nozzle 1, and the view is redrawn to match.
    if (!zu && !vode) {
        objectPreview->objAllSelectNozzle1();
        objectPreview->refreshView();
    }
}
