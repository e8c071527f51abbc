// The slice-parameter files of the professional, large and two-nozzle
// printers: the job record slicePara.txt with nozzle 1's and the job's
// settings, and slicePara2.txt with nozzle 2's own settings under the same
// keys, with the machine G-code, plates, cleaning walls and preheating.

#include "app/RedEzuzaru.h"
#include "app/StatusLineText.h"

#include "app/core/ProcessState.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "slicing/SliceParameterRecord.h"
#include "slicing/core/EngineModelData.h"
#include "slicing/core/ModelCodeRules.h"
#include "slicing/core/SliceParameterFile.h"
#include "view/openGLWidget.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace {

namespace spf = SliceParameterFile;

// Matches a part of the model code regardless of case, so a name may be given in mixed case.
bool upperModelIs(const char *name) { return currentModelCode().toUpper().contains(QString::fromLatin1(name).toUpper()); }

// Turns a combo index into its value. An index outside the row, such as the -1 of a combo without
// a selection, gives an empty string, which the callers take as "no value".
QString pick(int index, std::initializer_list<const char *> values)
{
    if (index < 0 || index >= int(values.size()))
        return QString();
    return QLatin1String(values.begin()[index]);
}

// Lightweight infill overrides the chosen type with 5. The last two values are not in index order:
// index 3 gives 4 and index 4 gives 3.
QString infillTypeOf(int index, bool lightweight)
{
    return lightweight ? QStringLiteral("5") : pick(index, {"0", "1", "2", "4", "3"});
}

// One comma-joined value per mesh the engine gets. A list that would miss a
// mesh's entry is dropped whole, so values never shift onto other meshes.
class PerObjectList
{
public:
    void add(const QString &entry)
    {
        // One empty entry spoils the list for good: after "0.1", "" and "0.2", text() returns an
        // empty string and not "0.1,,0.2". A list without entries gives an empty string as well.
        if (entry.isEmpty())
            m_complete = false;
        m_entries << entry;
    }
    QString text() const { return m_complete ? m_entries.join(QLatin1Char(',')) : QString(); }

private:
    QStringList m_entries;
    bool m_complete = true;
};

// The basic branch's speeds: perimeter/support/small radius/infill, or none.
QString basicSpeedCell(const QString &material, const QString &layer, int index)
{
    // The model blocks are tried in order and the first match decides; within a block the material
    // picks the row and the index the cell. A row may have three cells, in which case index 3
    // gives an empty string and so no speeds.
    auto cells = [index](std::initializer_list<const char *> row) { return pick(index, row); };
    const bool carbon = material == QLatin1String("VUR Carbon Fiber");
    const bool metallic = material == QLatin1String("Premium Metallic PLA");
    if (currentModelHas("ts1SW0A0")) {
        if (material == QLatin1String("PETG") || material == QLatin1String("Other Material"))
            return cells({"40/40/40/40", "60/60/60/60", "80/80/80/80", "100/100/100/100"});
        if (carbon)
            return cells({"20/20/30/35", "30/30/30/45", "40/40/30/55", "50/50/30/65"});
        if (material == QLatin1String("TPU"))
            return cells({"15/15/15/15", "15/15/15/15", "15/15/15/15", "15/15/15/15"});
        if (material == QLatin1String("ABS")) {
            // On this model the small radius speed for ABS depends on the layer height: 5 at 0.2,
            // 2 at 0.1, and 30 for anything else, including an empty layer.
            const QString r = layer == QLatin1String("0.2")   ? QStringLiteral("5")
                              : layer == QLatin1String("0.1") ? QStringLiteral("2")
                                                              : QStringLiteral("30");
            // R stands in for the small radius speed until the cell is chosen. At layer 0.2 and
            // index 1, "30/30/R/30" becomes "30/30/5/30".
            return cells({"20/20/R/20", "30/30/R/30", "40/40/R/40", "50/50/R/50"}).replace(QLatin1Char('R'), r);
        }
        return cells({"20/20/30/20", "30/30/30/30", "40/40/30/40", "50/50/30/50"});
    }
    if (currentModelHas("ts1JPWA0")) {
        if (metallic)
            return cells({"20/20/20/20", "30/30/30/30", "40/40/30/40", "50/50/30/50"});
        return cells({"20/20/15/50", "30/30/15/60", "40/40/15/70", "50/50/15/80"});
    }
    if (modelCodeContainsAny(currentModelCode(), {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0"})) {
        if (material == QLatin1String("ABS"))
            return cells({"10/10/15/50", "20/20/15/60", "30/30/15/70"});
        if (material == QLatin1String("PETG"))
            return cells({"30/30/15/50", "40/40/15/60", "50/50/15/70"});
        if (carbon)
            return cells({"20/20/30/30", "30/30/30/40", "40/40/30/50"});
        if (metallic)
            return cells({"20/20/30/20", "30/30/30/30", "40/40/30/40"});
        return cells({"20/30/15/50", "30/40/15/60", "40/50/15/70"});
    }
    if (currentModelHas("ts1JA0A0")) {
        if (material == QLatin1String("PETG"))
            return cells({"25/25/20/40", "35/35/20/50", "45/40/20/60", "55/55/20/70"});
        if (carbon || metallic)
            return cells({"20/20/20/20", "30/30/20/30", "40/40/20/40", "50/50/20/50"});
        return cells({"20/20/20/55", "30/30/20/65", "40/40/20/75", "50/50/20/85"});
    }
    if (currentModelHas("ts1JP0A0")) {
        if (material == QLatin1String("PETG"))
            return cells({"10/10/15/20", "15/15/15/30", "25/25/15/40", "35/35/15/50"});
        if (carbon)
            return cells({"20/20/15/50", "30/30/15/60", "40/40/15/70", "50/50/15/80"});
        return cells({"20/20/20/20", "30/30/20/30", "40/40/20/40", "50/50/20/50"});
    }
    if (currentModelHas("ts1MX0B0")) {
        if (material == QLatin1String("PETG"))
            return cells({"20/20/20/30", "30/30/20/60", "40/40/20/70"});
        if (carbon || metallic)
            return cells({"20/20/20/20", "30/30/20/30", "60/60/20/60"});
        return cells({"20/20/20/30", "30/30/20/70", "60/60/20/80"});
    }
    if (currentModelHas("ts1FPEA0")) {
        if (material == QLatin1String("PP GF30"))
            return cells({"10/20/10/20", "20/30/10/30", "30/40/10/40"});
        if (material == QLatin1String("TPU"))
            return cells({"10/20/10/10", "15/30/15/15", "25/40/15/25"});
        if (material == QLatin1String("Nylon") || material == QLatin1String("PC")
            || material == QLatin1String("PAHT CF15"))
            return cells({"30/30/15/30", "40/40/15/40", "50/50/15/50"});
        return cells({"20/20/15/50", "30/30/15/60", "40/40/15/70"});
    }
    // Models that none of the blocks above name share this row, whatever the material.
    return cells({"20/20/30/20", "30/30/30/30", "40/40/30/40", "50/50/30/50"});
}

// Gives the flow factor for a layer height, or an empty string when no rule fits; the caller then
// leaves the key out. Layer heights are compared as text, so "0.20" would not match "0.2" and has
// to be shortened beforehand.
QString extrusionMultiplier(const QString &layer, const QString &material, const QString &diameter)
{
    if (upperModelIs("ZezovorUZ10") || upperModelIs("DudidarER10") || upperModelIs("ts1JA0A0")
        || upperModelIs("ts1JPXA0") || upperModelIs("ts1JPXB0") || upperModelIs("ts1JPXC0")
        || upperModelIs("ts1JPXD0") || upperModelIs("ts1FPEA0")) {
        static const QStringList materials{"PLA", "Tough PLA", "Anti-Bact", "VUR Carbon Fiber"};
        // In this group of models a material outside the list gets no factor at any layer height.
        if (!materials.contains(material))
            return QString();
        if (layer == QLatin1String("0.3"))
            return QStringLiteral("0.92");
        if (layer == QLatin1String("0.2")) {
            // At 0.2 carbon fibre gets 0.95 on each model of the group, while the three other
            // materials get 1 on ts1FPEA0 and 0.95 elsewhere.
            const bool plain = material != QLatin1String("VUR Carbon Fiber");
            return upperModelIs("ts1FPEA0") && plain ? QStringLiteral("1") : QStringLiteral("0.95");
        }
        if (layer == QLatin1String("0.1"))
            return QStringLiteral("1.05");
        return QString();
    }
    if (upperModelIs("ts1JP0A0") || upperModelIs("ts1JSOA0") || upperModelIs("ts1JPWA0")) {
        // With a 0.3 nozzle the layer is compared as text, which orders values of the form 0.x
        // correctly: "0.2" gives 1.05, "0.3" and "0.4" give 1.1. With other diameters only layers
        // 0.1 and 0.4 have a factor.
        if (diameter == QLatin1String("0.3"))
            return layer < QLatin1String("0.3") ? QStringLiteral("1.05") : QStringLiteral("1.1");
        if (layer == QLatin1String("0.1"))
            return QStringLiteral("0.96");
        if (layer == QLatin1String("0.4"))
            return QStringLiteral("1.1");
    }
    return QString();
}

} // namespace

// Builds both slice records from the panel and the plate, then writes them. The order matters: the
// nozzle in use is settled before the idle checks, the layer height before the flow factor, and
// the records before the notes, which read values back from them. Basic mode on one-nozzle models
// has its own branch; professional mode and the two-nozzle models share the other. The keys common
// to both branches follow.
void RedEzuzaru::RunCSliceNewForPro()
{
    const QString &model = currentModelCode();
    const QString diameter1 = cbb_nozzelDiameter->currentText();
    const QString diameter2 = cbb_nozzelDiameter2->currentText();
    const QString m1 = cbb_materialProfile1->currentText();
    const QString m2 = cbb_materialProfile2->currentText();
    const bool twoNozzleModel = isTwoNozzleModel(model);
    SliceParameterRecord r, r2;

    // The three basic levels are already fractions, while the professional field goes through
    // spf::percent(). Nozzle 2's density is worked out here too but is used only at the end, for
    // its own record.
    const QString supportDensity = basicMode ? pick(cbb_SupportDensity->currentIndex(), {"0.15", "0.17", "0.2"})
                                             : spf::percent(lne_SupportDensity->text());
    const QString supportDensity2 = basicMode ? pick(cbb_SupportDensity_2->currentIndex(), {"0.15", "0.17", "0.2"})
                                              : spf::percent(lne_SupportDensity_2->text());

    // The meshes as the engine gets them, each with the nozzle of its plate
    // object: the nozzle list and the per-object lists have one entry per
    // mesh, so a group's members keep their group's nozzle and settings.
    const std::vector<EngineModelData::PlateMesh> meshes =
        EngineModelData::plateMeshes(objectPreview->container().expandedObjects());
    // A one-nozzle job prints with the nozzle its objects are assigned to,
    // and the record leaves the other one idle. The build-volume check does
    // not note that nozzle in every printing mode (nozzle 2 only on the large
    // models passes it by), so the plate says which it is.
    if (!meshes.empty() && std::all_of(meshes.begin(), meshes.end(), [&meshes](const EngineModelData::PlateMesh &m) {
            // Any index other than 0 counts as nozzle 2. The test for an empty plate is needed
            // because all_of is true for no meshes and front() would then have nothing to return.
            // On a plate with mixed nozzles singleNozzleIndex keeps its earlier value.
            return (m.owner->nozzleIndex == 0) == (meshes.front().owner->nozzleIndex == 0);
        }))
        singleNozzleIndex = meshes.front().owner->nozzleIndex == 0 ? 0 : 1;
    // Printing mode 3 fills the lists as well, but without dual-nozzle mode only the basic mode's
    // infill density and shell count make use of them.
    const bool perObject = dualNozzleMode || printingMode == 3;
    PerObjectList infillDensity, shellCount, infillType, shellThickness, topThickness, bottomThickness, shellSpeed,
        infillSpeed, shellRatio, infillRatio, outerSpeed, smallRadiusSpeed, topInfillSpeed, solidInfillSpeed;
    if (perObject) {
        const char *const densities[] = {"0", "0.05", "0.1", "0.15", "0.2", "0.25", "0.3", "0.5", "0.9"};
        for (const EngineModelData::PlateMesh &mesh : meshes) {
            const bool first = mesh.owner->nozzleIndex == 0;
            // Picks the field of the mesh's own nozzle, so two meshes on the same nozzle get equal
            // entries.
            auto text = [first](QAbstractSpinBox *a, QAbstractSpinBox *b) { return (first ? a : b)->text(); };
            auto ratio = [&text](QAbstractSpinBox *a, QAbstractSpinBox *b) {
                const QString t = text(a, b);
                // An empty field stays empty instead of being converted, so that PerObjectList
                // sees the gap and drops the whole list.
                return t.isEmpty() ? t : spf::percent(t);
            };
            if (basicMode) {
                const int level = (first ? cbb_InfillDensity : cbb_InfillDensity_2)->currentIndex();
                // The bounds check guards the plain array of nine values; no selection gives an
                // empty entry and so drops the list.
                infillDensity.add(level >= 0 && level <= 8 ? QLatin1String(densities[level]) : QString());
            } else {
                infillDensity.add(ratio(lne_InfillDensity, lne_InfillDensity2));
            }
            // The count from the combo serves the basic mode; the professional mode uses the
            // thickness fields collected below.
            shellCount.add(pick((first ? cbb_Shells : cbb_Shells_2)->currentIndex(), {"1", "2", "3"}));
            infillType.add(first ? infillTypeOf(cbb_InfillType->currentIndex(), lightweightEnabled)
                                 : infillTypeOf(cbb_InfillType2->currentIndex(), lightweightEnabled2));
            shellThickness.add(text(lne_ShellThicknessNormal, lne_ShellThicknessNormal2));
            topThickness.add(text(lne_ShellThicknessTopSurface, lne_ShellThicknessTopSurface2));
            bottomThickness.add(text(lne_ShellThicknessBottomSurface, lne_ShellThicknessBottomSurface2));
            shellSpeed.add(text(lne_ShellNormal, lne_ShellNormal2));
            infillSpeed.add(text(lne_InfillNormal, lne_InfillNormal2));
            shellRatio.add(ratio(lne_ShellExtrusionRatio, lne_ShellExtrusionRatio2));
            infillRatio.add(ratio(lne_InfillExtrusionRatio, lne_InfillExtrusionRatio2));
            outerSpeed.add(text(lne_ShellOuter, lne_ShellOuter2));
            smallRadiusSpeed.add(text(lne_ShellSmallRadius, lne_ShellSmallRadius2));
            topInfillSpeed.add(text(lne_InfillTopSurface, lne_InfillTopSurface2));
            solidInfillSpeed.add(text(lne_SolidInfill, lne_SolidInfill2));
        }
    }
    // With dual printing a per-object list replaces the field; an incomplete
    // list leaves the key out.
    auto dualOr = [&](const char *key, const PerObjectList &list, const QString &single) {
        // For example, with dual printing and two meshes, the first on nozzle 1 at 60 and the
        // second on nozzle 2 at 40, the key gets "60,40"; without it, the key gets the single
        // value passed in.
        if (!dualNozzleMode)
            r.set(key, single);
        else
            r.setIfNotEmpty(key, list.text());
    };
    auto percentOrEmpty = [](const QAbstractSpinBox *box) { return spf::percent(box->text()); };

    QString layer;
    QString topCount;
    // Two-nozzle models take the other branch even in basic mode, which is why that branch tests
    // basicMode again.
    const bool basicBranch = basicMode && !twoNozzleModel;
    if (basicBranch) {
        // Index 3 is Hollow mode in the four-entry quality list; the colour list ends at index 2
        // and so cannot reach it.
        if (cbb_quality->currentIndex() == 3)
            r.set("NoInfillOverHang", QStringLiteral("1"));
        // The list is empty unless per-object values were collected and complete; the single combo
        // value then applies to the whole job.
        const QString listDensity = infillDensity.text();
        r.set("Infill3DDensity", !listDensity.isEmpty()
                                     ? listDensity
                                     : pick(cbb_InfillDensity->currentIndex(),
                                            {"0", "0.05", "0.1", "0.15", "0.20", "0.25", "0.3", "0.5", "0.9"}));
        // Here index 0 means 0.1, whereas the lists of the two-nozzle models below may start at
        // 0.2.
        layer = pick(cbb_LayerHeight->currentIndex(), {"0.1", "0.2", "0.3", "0.4"});
        r.set("ShellThicknessNormal", pick(cbb_Shells->currentIndex(), {"1", "2", "3"}));
        if (layer == QLatin1String("0.3")) {
            topCount = QStringLiteral("3");
        } else if (layer == QLatin1String("0.2")) {
            topCount = QStringLiteral("5");
            // These materials depart from the usual five layers at 0.2: PETG on ts1JPWA0 gets 3,
            // and on ts1SW0A0 PETG and Other Material get 3 and Flexible gets 7.
            if (currentModelHas("ts1JPWA0") && m1 == QLatin1String("PETG"))
                topCount = QStringLiteral("3");
            if (currentModelHas("ts1SW0A0")) {
                if (m1 == QLatin1String("PETG") || m1 == QLatin1String("Other Material"))
                    topCount = QStringLiteral("3");
                else if (m1 == QLatin1String("Flexible"))
                    topCount = QStringLiteral("7");
            }
        } else if (layer == QLatin1String("0.1")) {
            topCount = QStringLiteral("6");
        }
        // Shell mode overrides whatever the layer height gave.
        if (shellMode)
            topCount = QStringLiteral("0");
        // At layer 0.4, or with no layer selected, there is no count and both keys are left out.
        // In shell mode the top key is written as 0 and the bottom key is not written from here.
        if (!topCount.isEmpty()) {
            r.set("ShellThicknessTopPart", topCount);
            if (topCount != QLatin1String("0"))
                r.set("ShellThicknessBottomPart", topCount);
        }
        // One cell feeds seven keys' worth of speeds in fixed positions: "20/20/5/20" gives a
        // small radius speed of 5 and 20 for the others. An empty cell splits into one empty part,
        // and value() returns an empty string for the parts that are missing.
        const QStringList speeds = basicSpeedCell(m1, layer, cbb_Speed->currentIndex()).split(QLatin1Char('/'));
        r.set("PermeterSpeed", speeds.value(0));
        r.set("ShellSpeedOuter", speeds.value(0));
        r.set("ShellSpeedNormal", speeds.value(1));
        r.set("ShellSpeedSmallRadius", speeds.value(2));
        r.set("InfillSpeedNormal", speeds.value(3));
        r.set("InfillSpeedTopPart", speeds.value(3));
        r.set("InfillSpeedBottomPart", speeds.value(3));
        r.set("BottomLayerSpeed", lne_BottomLayerSpeed->text());
        r.set("BridgeSpeed", lne_BridgePrintingSpeed->text());
        r.set("ExtruderMoveSpeed", lne_NonPrintingmovementSpeed->text());
        r.set("RetractSpeed", lne_RetractSpeed_general->text());
        r.set("RetractLength", lne_RetractLength_general->text());
        r.set("ActivateThreshold", lne_ActivateThrehold->text());
        r.set("ZAxisMovement", lne_ZAxis_Movement->text());
        r.set("ExtraFilamentAfterTravel", lne_RestartComp->text());
        r.set("ShellExtrusionRatio", percentOrEmpty(lne_ShellExtrusionRatio));
        r.set("InfillExtrusionRatio", percentOrEmpty(lne_InfillExtrusionRatio));
        r.set("ExtrusionMultiplierTopInfill", percentOrEmpty(lne_InfillTopSurfaceExtrusionRatio));
        r.set("ExtrusionMultiplierSolidInfill", percentOrEmpty(lne_SolidInfillExtrusionRatio));
    } else {
        if (!basicMode) {
            layer = lne_LayerHeight->text();
            // Drops the trailing zero of a two-decimal height, so "0.20" becomes "0.2" and matches
            // the text comparisons below, while "0.15" stays as it is.
            if (layer.size() == 4 && layer.endsWith(QLatin1Char('0')))
                layer.chop(1);
        } else if (currentModelHas("zu1DA3V0")) {
            // The layer list of a zu1DA3V0 depends on the nozzle type: index 0 means 0.2 for the
            // first type and 0.1 for the others.
            layer = cbb_nozzleType->currentIndex() == 0 ? pick(cbb_LayerHeight->currentIndex(), {"0.2", "0.3"})
                                                         : pick(cbb_LayerHeight->currentIndex(), {"0.1", "0.2", "0.3"});
        } else {
            layer = pick(cbb_LayerHeight->currentIndex(), {"0.2", "0.3", "0.4"});
        }
        if (basicMode) {
            // Set in basic mode only; in professional mode topCount stays empty and the top
            // surface field decides.
            topCount = layer == QLatin1String("0.3")   ? QStringLiteral("3")
                       : layer == QLatin1String("0.2") ? QStringLiteral("5")
                       : layer == QLatin1String("0.1") ? QStringLiteral("6")
                                                       : QString();
            if (shellMode)
                topCount = QStringLiteral("0");
            if (cbb_quality->currentIndex() == 3)
                r.set("NoInfillOverHang", QStringLiteral("1"));
            // With per-object values an incomplete list leaves the key out instead of falling back
            // to nozzle 1's count.
            if (perObject)
                r.setIfNotEmpty("ShellThicknessNormal", shellCount.text());
            else
                r.set("ShellThicknessNormal", pick(cbb_Shells->currentIndex(), {"1", "2", "3"}));
        } else if (!lne_ShellThicknessNormal->text().isEmpty()) {
            dualOr("ShellThicknessNormal", shellThickness, lne_ShellThicknessNormal->text());
        }
        if (!lne_ShellThicknessTopSurface->text().isEmpty())
            dualOr("ShellThicknessTopPart", topThickness, lne_ShellThicknessTopSurface->text());
        // Written after the field's value under the same key, so in basic mode the count from the
        // layer height comes last. The bottom part has no such step and follows its own field.
        if (!topCount.isEmpty())
            r.set("ShellThicknessTopPart", topCount);
        if (!lne_ShellThicknessBottomSurface->text().isEmpty())
            dualOr("ShellThicknessBottomPart", bottomThickness, lne_ShellThicknessBottomSurface->text());
        if (!lne_InfillDensity->text().isEmpty())
            dualOr("Infill3DDensity", infillDensity, spf::percent(lne_InfillDensity->text()));
        r.setShown("InfillExpand", lne_InfillOverlap);
        // Nozzle 1's field decides whether the keys are written at all, also when a per-object
        // list supplies the values. Without dual printing ShellSpeedNormal takes the support
        // speed, just as the basic branch gives it the cell's support part.
        if (!lne_ShellNormal->text().isEmpty()) {
            dualOr("PermeterSpeed", shellSpeed, lne_ShellNormal->text());
            dualOr("ShellSpeedNormal", shellSpeed, lne_SupportSpeed->text());
        }
        // Pairs each key with nozzle 1's field and the list that replaces it in dual printing. The
        // rows refer to the lists above and do not copy them.
        const struct { const char *key; QAbstractSpinBox *field; const PerObjectList &list; } speeds[] = {
            {"ShellSpeedOuter", lne_ShellOuter, outerSpeed},
            {"ShellSpeedSmallRadius", lne_ShellSmallRadius, smallRadiusSpeed},
            {"InfillSpeedNormal", lne_InfillNormal, infillSpeed},
            {"InfillSpeedTopPart", lne_InfillTopSurface, topInfillSpeed},
            {"InfillSpeedBottomPart", lne_SolidInfill, solidInfillSpeed}};
        for (const auto &s : speeds)
            if (!s.field->text().isEmpty())
                dualOr(s.key, s.list, s.field->text());
        r.setShown("BottomLayerSpeed", lne_BottomLayerSpeed);
        r.setShown("BridgeSpeed", lne_BridgePrintingSpeed);
        r.setShown("ExtruderMoveSpeed", lne_NonPrintingmovementSpeed);
        r.setShown("RetractSpeed", lne_RetractSpeed);
        r.setShown("UnretractSpeed", lne_RetractPrimeSpeed);
        r.setShown("RetractLength", lne_RetractLength);
        r.setShown("ActivateThreshold", lne_ActivateThrehold);
        r.setShown("ZAxisMovement", lne_ZAxis_Movement);
        r.setShown("ExtraFilamentAfterTravel", lne_RestartComp);
        if (!lne_ShellExtrusionRatio->text().isEmpty())
            dualOr("ShellExtrusionRatio", shellRatio, spf::percent(lne_ShellExtrusionRatio->text()));
        if (!lne_InfillExtrusionRatio->text().isEmpty())
            dualOr("InfillExtrusionRatio", infillRatio, spf::percent(lne_InfillExtrusionRatio->text()));
        r.setShownPercent("ExtrusionMultiplierTopInfill", lne_InfillTopSurfaceExtrusionRatio);
        r.setShownPercent("ExtrusionMultiplierSolidInfill", lne_SolidInfillExtrusionRatio);
        r.setFlag("AvoidCrossing", avoidCrossingEnabled);
    }
    writeReinforcement(r);

    // Keys both branches write.
    if (chk_ZAxis_PrintedPart_Movement->isChecked()) {
        // The rise reuses the distance that is also written as ZAxisMovement.
        r.set("TravelWithZaxisRising", QStringLiteral("1"));
        r.set("TravelWithZaxisRisingDistances", lne_ZAxis_Movement->text());
    }
    r.setFlag("TriggeredIfZAxisChange", triggeredIfZAxisEnabled);
    r.setFlag("TriggeredIfChangeShells", triggeredShellsEnabled);
    if (m1 == QLatin1String("ABS") || m1 == QLatin1String("Flexible"))
        r.set("MinPrintSpeed", QStringLiteral("10"));
    // Three values are possible: 0 with automatic speed off, 2 on a zu1DA3V0 when either nozzle
    // holds ABS, and 1 otherwise.
    if (!autoSpeedingEnabled)
        r.set("AutoSpeed", QStringLiteral("0"));
    else
        r.set("AutoSpeed", currentModelHas("zu1DA3V0") && (m1 == QLatin1String("ABS") || m2 == QLatin1String("ABS"))
                               ? QStringLiteral("2") : QStringLiteral("1"));
    if (autoSpeedingEnabled && currentPrinter.PerimeterSpeedAdd)
        r.set("SlowdownBelowLayerTime", QStringLiteral("15"));
    // A temperature of 0 leaves the idle nozzle cold. For nozzle 1 this applies on zu1DA3V0 only;
    // the matching check for nozzle 2 further down does not look at the model.
    const bool nozzle1Idle = currentModelHas("zu1DA3V0") && g_singleNozzleInUse && singleNozzleIndex == 1;
    r.set("NozzleTemperature", nozzle1Idle ? QStringLiteral("0") : lne_Nozzle1->text());
    r.set("NozzleFirst_layer_temperature1", nozzle1Idle ? QStringLiteral("0") : lne_Nozzle1_FirstLayer->text());
    // The names are in upper case because the model code is raised to upper case for this test.
    // The models listed get no bed temperature keys at all.
    const bool bedModel = !modelCodeContainsAny(model.toUpper(), {"TS1JP0A0", "TS1JSOA0", "TS1JPWA0", "TS1JA0A0",
                                                                  "TS1MX0B0", "TS1JPXB0", "TS1JPXD0"});
    // In full colour the bed temperature and its change layer are left out, but the first layer's
    // bed temperature is still written.
    if (bedModel && !fullColorEnabled) {
        r.set("BedTemperature", lne_PrintBed->text());
        r.set("BedTemeratureChangeLayer", sb_PrintBedTempChangeLayer->text());
    }
    if (bedModel)
        r.set("First_layer_bed_temperature", lne_PrintBed_FirstLayer->text());

    // Job-wide keys.
    if (currentModelHas("ts1SW0A0") && m1 == QLatin1String("ABS"))
        r.set("PerimeterInSmallArea", QStringLiteral("1"));
    if (chk_DynamicResolution->isChecked()) {
        r.set("VariableLayerHeightDynamic", QStringLiteral("1"));
        r.set("VariableLayerHeightDynamicArgs", QStringLiteral("0.08,0.2,0.02"));
    }
    // Both records must carry the same layer height. If no valid entry is selected, neither gets
    // the key.
    if (!layer.isEmpty()) {
        r.set("LayerHeight", layer);
        r2.set("LayerHeight", layer);
    }
    // Worked out from nozzle 1's material and diameter; an empty result means the key is not
    // written further down.
    const QString multiplier = extrusionMultiplier(layer, m1, diameter1);
    r.setFlag("Brim", brimEnabled);
    if (brimEnabled)
        r.set("BrimWidth", basicMode ? cbb_Brim_Width->currentText() : lne_Brim_Width->text().trimmed());
    r.set("PrinterModel", model);
    // Dual printing needs a pair. A zu1DA3V0 repeats the first diameter, so a 0.4 nozzle gives
    // "0.4,0.4" whatever the second combo shows.
    if (dualNozzleMode)
        r.set("NozzleDiameter", diameter1 + QLatin1Char(',') + (currentModelHas("zu1DA3V0") ? diameter1 : diameter2));
    else
        r.set("NozzleDiameter", diameter1);
    writeDualCleaningWalls(r);
    r.set("NozzleType", sliceNozzleType());
    // A material of 0 marks nozzle 1 as unused when a zu1DA3V0 in dual mode prints with nozzle 2
    // alone.
    r.set("Material", currentModelHas("zu1DA3V0") && dualNozzleMode && g_singleNozzleInUse && singleNozzleIndex == 1
                          ? QStringLiteral("0") : m1);
    r.setFlag("Raft", raftEnabled);
    r.setFlag("Ironing", ironingEnabled);
    if (ironingEnabled) {
        r.set("Ironing_Speed", lne_IroningSpeed->text().trimmed());
        r.set("Ironing_Line", lne_IroningLine->text().trimmed());
    }
    QString gapfill = basicMode ? QStringLiteral("1") : spf::percent(lne_gapfillExtrusionRatio->text());
    if (currentModelHas("zu1DA3V0") && dualNozzleMode) {
        const QString g1 = spf::percent(lne_gapfillExtrusionRatio->text());
        const QString g2 = spf::percent(lne_gapfillExtrusionRatio2->text());
        // On a zu1DA3V0 in dual mode this replaces the value chosen above, the basic mode's 1
        // included: both ratios joined by a comma when both nozzles print, else the ratio of the
        // one in use.
        gapfill = !g_singleNozzleInUse ? g1 + QLatin1Char(',') + g2 : (singleNozzleIndex == 1 ? g2 : g1);
    }
    r.set("ExtrusionMultiplierGapfill", gapfill);
    r.setFlag("Support", supportsEnabled);
    // Raft and brim need this key too, not only supports. Extruder 2 is chosen only on a
    // double-head printer with the second entry selected.
    if (supportsEnabled || raftEnabled || brimEnabled)
        r.set("ExtruderForSupportStructure", currentPrinter.IsDoubleHead && cbb_SupportExtruder->currentIndex() == 1
                                                  ? QStringLiteral("2") : QStringLiteral("1"));
    if (supportsEnabled)
        writeSupportKeys(r, {cbb_SupportType, lne_SupportsOverhangthreshold, lne_SupportsGap, lne_SupportsAngle,
                             lne_SupportsExpand, lne_supportExtrusionRatio, lne_SupportSmallArea,
                             chk_SupportsBaseEnable});
    if (raftEnabled) {
        r.set("zOffsetForRaft", lne_RaftGapValue->text().trimmed());
        // Any raft type after the first is written as 1.
        r.set("raft_type", cbb_RaftType->currentIndex() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        r.set("RaftDensity", spf::percent(lne_RaftDensity->text()));
        r.set("ExtrusionMultiplierRaft", spf::percent(lne_raftExtrusionRatio->text()));
    }
    // The model file to slice; for a colour entry setUpPanelForEntry() points tempModelPath at a
    // file of its own.
    r.set("FileSource", tempModelPath);
    r.set("SaveTo", dataFolder + QStringLiteral("/1.3w"));
    r.set("ExecutePath", QString());
    // An incomplete per-object list leaves InfillType out, and the notes built at the end then
    // show an empty type.
    if (dualNozzleMode)
        r.setIfNotEmpty("InfillType", infillType.text());
    else
        r.setIfNotEmpty("InfillType", infillTypeOf(cbb_InfillType->currentIndex(), lightweightEnabled));
    r.setIfNotEmpty("ExtrusionMultiplier", multiplier);
    // Written whether or not supports are switched on, since the raft and brim options do not
    // affect it either.
    r.set("DensityOfSupports", supportDensity);
    if (!lne_FirstLayerHeight->text().isEmpty())
        r.set("FirstLayerHeight", lne_FirstLayerHeight->text().trimmed());
    writeReinforcement(r);
    if (chk_bridgeDetect->isChecked()) {
        r.set("BridgeDetect", QStringLiteral("1"));
        r.set("BridgeFlowRatio", spf::percent(lne_bridgeExtrusionRatio->text()));
    }
    const QString callFrom = QStringLiteral("VOZazaro V%1").arg(QStringLiteral("2.1.2_2V15777"));
    r.set("CallFromAPP", callFrom);
    r.set("print_time", QStringLiteral("1"));
    modelExtentsMode = printingMode == 4 ? 1 : 0;
    r.set("slice_z", modelZOffsetText());
    // The engine opens the print with it, whichever record it slices from.
    r.set("OF_M108", QStringLiteral("M108\n"));

    writeMachineGcodeAndPlates(r, r2);

    // Nozzle-2 keys of the job record.
    const bool nozzle2Keys =
        dualNozzleMode || (modelCodeContainsAny(model, {"vo1VE7D0", "de1ZE1Z0"}) && (printingMode == 2 || printingMode == 3));
    // Besides dual-nozzle mode, printing modes 2 and 3 of the two large models need nozzle 2's
    // settings in the job record.
    if (nozzle2Keys) {
        const bool nozzle2Idle = g_singleNozzleInUse && singleNozzleIndex == 0;
        r.set("NozzleTemperature2", nozzle2Idle ? QStringLiteral("0") : lne_Nozzle2->text());
        r.set("NozzleFirst_layer_temperature2", nozzle2Idle ? QStringLiteral("0") : lne_Nozzle2_FirstLayer->text());
        r.setShown("RetractSpeed2", lne_RetractSpeed2);
        r.setShown("RetractLength2", lne_RetractLength2);
        r.setShown("ExtraFilamentAfterTravel2", lne_RestartComp2);
        if (twoNozzleModel) {
            if (g_singleNozzleInUse) {
                // As for nozzle 1, a material of 0 stands for the nozzle that does not print.
                r.set("Material2", singleNozzleIndex == 1 ? m2 : QStringLiteral("0"));
            } else {
                r.set("Material2", m2);
                // Preheating is written only when both nozzles are in use, and not in printing
                // mode 2.
                if (printingMode != 2)
                    writePreheating(r, m1, m2, diameter1);
            }
        }
    }
    // One zero-based nozzle index per mesh, in the same order as the per-object lists and with a
    // comma after the last one: three meshes on nozzles 1, 2 and 2 give "0,1,1,". An empty plate
    // writes no key.
    QString materialIds;
    for (const EngineModelData::PlateMesh &mesh : meshes)
        materialIds += QString::number(mesh.owner->nozzleIndex) + QLatin1Char(',');
    r.setIfNotEmpty("MaterialID", materialIds);

    // Layer G-code of zu1DA3V0.
    if (currentModelHas("zu1DA3V0")) {
        // M106 lines for ABS: P5 goes with nozzle 1's material and P6 with nozzle 2's. With both
        // nozzles printing ABS the two lines are joined; with one nozzle in use only its own
        // material counts, so ABS in the idle nozzle adds nothing.
        QString snippet;
        if (dualNozzleMode && !g_singleNozzleInUse) {
            if (m1 == QLatin1String("ABS"))
                snippet = QStringLiteral("M106 P5 S1\n");
            if (m2 == QLatin1String("ABS"))
                snippet += QStringLiteral("M106 P6 S1");
        } else if (dualNozzleMode) {
            if (singleNozzleIndex == 1 && m2 == QLatin1String("ABS"))
                snippet = QStringLiteral("M106 P6 S1\n");
            else if (singleNozzleIndex == 0 && m1 == QLatin1String("ABS"))
                snippet = QStringLiteral("M106 P5 S1\n");
        } else if (m1 == QLatin1String("ABS")) {
            snippet = QStringLiteral("M106 P5 S1");
        }
        if (!snippet.isEmpty()) {
            r.set("LayerGcode", snippet);
            r.set("LayerGcodeID", QStringLiteral("5"));
        }
    }
    if (currentModelHas("ts1FPEA0"))
        writeMotionSettings(r);

    r.set("InfillExtrusionWidth", lne_infillLineWidth->text());
    r.set("PerimeterExtrusionWidth", lne_shellLineWidth->text());
    r.set("TopInfillExtrusionWidth", lne_topBottomLineWidth->text());
    // The first layer's width is a percentage of the top and bottom line width: 120 and 0.4 give
    // 0.48. A text that is not a number counts as 0.
    r.set("FirstLayerExtrusionWidth", spf::shortest(lne_initialLineWidthRatio->text().toDouble()
                                                    * lne_topBottomLineWidth->text().toDouble() / 100.0));
    r.set("Inset", lne_insets1->text());
    r.set("is_pro", QStringLiteral("1"));
    r.set("DetailThreshold", lne_DetailThreshold->text());
    // The seam preference goes out as its combo index and is read back for the notes below.
    if (!basicMode)
        r.set("RandomizeStart", QString::number(cbb_Seam_Corner_Preference->currentIndex()));
    if (isSyncPrinting)
        r.set("SyncPrinting", QStringLiteral("1"));
    // The three cases differ: a zu1DA3V0 writes 0 only when both materials are Flexible, ts1FPEA0
    // follows its check box, and other models write 0 when nozzle 1 holds ABS or Flexible.
    // Otherwise the key is absent.
    if (currentModelHas("zu1DA3V0")) {
        if (m1 == QLatin1String("Flexible") && m2 == QLatin1String("Flexible"))
            r.set("adjustJunction", QStringLiteral("0"));
    } else if (currentModelHas("ts1FPEA0")) {
        r.setFlag("adjustJunction", chk_adjust_junction->isChecked());
    } else if (m1 == QLatin1String("ABS") || m1 == QLatin1String("Flexible")) {
        r.set("adjustJunction", QStringLiteral("0"));
    }

    // Called once the job record has its settings, and before the notes, which read nozzle 2's
    // InfillType from r2.
    writeNozzle2Record(r, r2, supportDensity2);

    // Header lines for the engine.
    const QString infillLine = QStringLiteral("\n; infill_type = ") + r.value("InfillType") + QLatin1Char('\n');
    if (modelCodeContainsAny(model, {"vo1VE7D0", "de1ZE1Z0"})) {
        // On these two models both records get notes with the printing mode, and nozzle_use tells
        // the engine which nozzle a record belongs to.
        const QString mode = QStringLiteral("\n; control_mode = ") + QString::number(printingMode);
        r.set("notes", mode + QStringLiteral("\n; nozzle_use = 1\n; infill_type = ") + r.value("InfillType")
                           + QLatin1Char('\n') + infillLine);
        r2.set("notes", mode + QStringLiteral("\n; nozzle_use = 2\n; infill_type = ") + r2.value("InfillType")
                            + QLatin1Char('\n') + infillLine);
    } else {
        // The other models get notes in the job record only. Each line begins with a semicolon,
        // the comment sign of G-code, and repeats values already stored, so the keys must be final
        // by now.
        QString notes = infillLine;
        notes += chk_ReinforcementEnable->isChecked()
            ? QStringLiteral("; ChangeNozzleByLayers = ") + r.value("ChangeNozzleByLayers") + QLatin1Char('\n')
            : QStringLiteral("; ChangeNozzleByLayers = 0\n");
        // The wall's position matters only when both nozzles really print; a wall that is switched
        // off is reported as 0.
        if (currentModelHas("zu1DA3V0") && dualNozzleMode && !g_singleNozzleInUse)
            notes += cleaningWallEnabled
                ? QStringLiteral("; CleaningNozzleWall = ") + spf::shortest(lne_wallPositionX->value()) + QLatin1Char(',')
                    + spf::shortest(lne_wallPositionY->value()) + QLatin1Char('\n')
                : QStringLiteral("; CleaningNozzleWall = 0\n");
        // Present only if the bed temperature keys were written above, that is, on a bed model
        // without full colour.
        if (!r.value("BedTemeratureChangeLayer").isEmpty())
            notes += QStringLiteral("; BedTemeratureChangeLayer = ") + r.value("BedTemeratureChangeLayer")
                + QLatin1Char('\n');
        if (!basicMode)
            notes += QStringLiteral("; Seam_Corner_Preference = ") + r.value("RandomizeStart") + QLatin1Char('\n');
        if (currentModelHas("ts1FPEA0") && r.contains("LayerGcode"))
            notes += QStringLiteral("; layer_gcode_id = ") + r.value("LayerGcodeID")
                + QStringLiteral("\n; layer_gcode_height = ") + lne_SideFanHeight_value->text()
                + QStringLiteral("\n; cooling_fan_speed = ") + lne_SideFan_value->text()
                + QStringLiteral("\n; layer_gcode = ") + r.value("LayerGcode") + QLatin1Char('\n');
        r.set("notes", notes);
    }
    r.set("CallFromAPP", callFrom);
    r2.set("CallFromAPP", callFrom);

    const QString lastSetting = dataFolder + QStringLiteral("/LastSetting.txt");
    writeSettingRecord(lastSetting);
    // The settings file has to be written before it is copied under the print's name. QFile::copy
    // does not overwrite, so an existing record of that name stays as it was.
    QFile::copy(lastSetting, dataFolder + QStringLiteral("/RatePrinting/") + printRecordName + QStringLiteral(".txt"));
    showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Ready to slice"));
    // A failed write is only logged: the second file is still attempted and the slice note still
    // written.
    if (!spf::write(dataFolder + QStringLiteral("/slicePara.txt"), r.object()))
        qWarning() << "RedEzuzaru::RunCSliceNewForPro() : slicePara.txt cannot be written";
    if (!spf::write(dataFolder + QStringLiteral("/slicePara2.txt"), r2.object()))
        qWarning() << "RedEzuzaru::RunCSliceNewForPro() : slicePara2.txt cannot be written";
    writeSliceNote();
}

// Stores the reinforcement pattern as one text: normal layers, a fixed 1, the type and the
// reinforcement layers. With 2 normal layers, type 0 and 3 reinforcement layers it is "2,1,0,3".
// RunCSliceNewForPro() copies the value into the notes, so it has to be stored before they are
// built.
void RedEzuzaru::writeReinforcement(SliceParameterRecord &r)
{
    // With no type selected the index is -1 and nothing is written, even if the check box is set.
    const int type = cbb_ReinforcementType->currentIndex();
    if (chk_ReinforcementEnable->isChecked() && type >= 0 && type <= 2)
        r.set("ChangeNozzleByLayers", lne_NormalLayersByNozzle1->text() + QStringLiteral(",1,") + QString::number(type)
                                          + QLatin1Char(',') + lne_ReinforcementLayers->text());
}
