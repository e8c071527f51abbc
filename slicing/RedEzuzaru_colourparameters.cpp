// The keys of the colour-inkjet printers in the slice-parameter file: where
// the model sits on the bed, how the inkjet spits, cleans and doses ink per
// pass, and the header lines that tell the engine the inkjet settings.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "scene/Shape.h"
#include "slicing/SliceParameterRecord.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/core/ModelCodeRules.h"
#include "records/SliceParameterValues.h"
#include "slicing/core/SliceParameterFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using V = SliceParameterValues;

// Turns the printer model, slice pass, layer height and settings fields into the texts of the
// inkjet keys. fillColourScratchValues has to run before writeColourInkjetKeys, which copies those
// scratch values into the record and then adds keys that depend on model and pass. The two helpers
// here supply the shrink text and the ink-density factors. Model checks form ordered chains in
// which the first match wins, and slicePassIndex 1 marks the second pass throughout.
// colourInkjetNoteLines stands apart and only formats the current field texts as comment lines.
QString shrinkFor(const QString &layerHeight)
{
    // The height is compared as text, not as a number, so each spelling needs its own entry: "0.2"
    // and "0.20" are both listed, while "0.25" matches neither list and ends at 4,16,0.
    if (currentModelHas("ts1MWCA0")) {
        // Fine heights and unknown texts take the smallest shrink.
        static const QStringList normal{"0.2", "0.20", "0.15"};
        static const QStringList coarse{"0.3", "0.30", "0.35"};
        if (normal.contains(layerHeight))
            return QStringLiteral("4,20,0");
        if (coarse.contains(layerHeight))
            return QStringLiteral("4,28,0");
        return QStringLiteral("4,16,0");
    }
    if (currentModelHas("ts1JCXA0"))
        return QStringLiteral("4,24,0");
    // Other models are the only ones whose shrink depends on the pass: 8,18,0 on the second,
    // 4,24,0 otherwise.
    return slicePassIndex == 1 ? QStringLiteral("8,18,0") : QStringLiteral("4,24,0");
}

// The eight ink-density coefficients of the model and pass; empty when the
// pass writes no density.
std::vector<double> densityCoefficients(bool thinLayers)
{
    // The eight numbers are two groups of four, each in the order C, M, Y, K, because the caller
    // pairs entry i with ink i % 4. A new row must keep that order and hold eight entries, since
    // the caller's loop reads exactly that many.
    const bool second = slicePassIndex == 1;
    if (modelCodeContainsAny(currentModelCode(), {"ts1CP0A0", "ts1CPSA0"})) {
        if (!second)
            return thinLayers ? std::vector<double>{0.7, 0.6, 0.6, 0.5, 0.9, 0.9, 0.9, 0.8}
                              : std::vector<double>{1, 0.857, 0.6, 0.5, 0.9, 0.9, 0.9, 0.8};
        return thinLayers ? std::vector<double>{0.5, 0.5, 0.6, 0.52, 0.7, 0.7, 0.85, 0.75}
                          : std::vector<double>{0.7, 0.7, 0.85, 0.75, 0.7, 0.7, 0.85, 0.75};
    }
    // This model ignores the pass, so both passes get the same factors.
    if (currentModelHas("ts1MWCA0"))
        return thinLayers ? std::vector<double>{0.63, 0.63, 0.63, 0.63, 1, 1, 1, 1}
                          : std::vector<double>{1, 1, 1, 1, 1, 1, 1, 1};
    if (modelCodeContainsAny(currentModelCode(), {"ts1JCXA0", "vo1VE7D0"}) && !second)
        return thinLayers ? std::vector<double>{0.7, 0.7, 0.7, 0.35, 0.7, 0.7, 0.7, 0.35}
                          : std::vector<double>{1, 1, 1, 0.5, 1, 1, 1, 0.5};
    // An empty result is a signal, not an error: the caller then leaves MultiColorDensity unset.
    // The second pass of ts1JCXA0 and vo1VE7D0 ends here too.
    return {};
}

} // namespace

// Works on the caller's values in two stages: settings needed with or without full colour come
// first, then those for full colour alone. Entries it does not assign keep what the caller put
// there; BedSize, for instance, is set only for vo1VE7D0.
void RedEzuzaru::fillColourScratchValues(SliceParameterValues &values, const QString &layerHeight)
{
    // The fixed width applies here whatever the check box says; the other models use the typed
    // size when the box is ticked and -65 otherwise.
    if (currentModelHas("vo1VE7D0"))
        values[V::CleaningWallWidth] = QStringLiteral("1028");
    else
        values[V::CleaningWallWidth] =
            chk_resizeCleaningWall->isChecked() ? lne_cleanWallSize->text() : QStringLiteral("-65");
    values[V::LayerChange] = currentModelHas("ts1MWCA0") ? QStringLiteral("20") : QStringLiteral("10");
    values[V::ThinWalls] = QStringLiteral("1");
    // Without full colour the work ends here, so ink type, shrink, cleaning layers and dots per
    // line stay untouched and ThinWalls keeps the 1 set above. With full colour it is turned to 0
    // further down.
    if (!fullColorEnabled) {
        values[V::PrintCenter] = currentModelHas("ts1MWCA0")   ? QStringLiteral("65,65")
                                 : currentModelHas("ts1JCXA0") ? QStringLiteral("115,90")
                                                       : QStringLiteral("100,100");
        return;
    }
    values[V::InkType] = slicePassIndex == 1 ? QStringLiteral("75") : QStringLiteral("90");
    if (currentModelHas("ts1MWCA0")) {
        values[V::PrintCenter] = QStringLiteral("65,65");
    } else if (currentModelHas("ts1JCXA0")) {
        values[V::PrintCenter] = QStringLiteral("122.5,97.5");
    } else if (currentModelHas("vo1VE7D0")) {
        values[V::PrintCenter] = QStringLiteral("350,238");
        values[V::BedSize] = QStringLiteral("700,400");
    } else {
        values[V::PrintCenter] = QStringLiteral("107.5,107.5");
    }
    values[V::InkjetCleaningLayers] = currentModelHas("ts1MWCA0") ? QStringLiteral("1") : QStringLiteral("0");
    values[V::Shrink] = shrinkFor(layerHeight);
    values[V::ColorPrinting] = QStringLiteral("1");
    values[V::ThinWalls] = QStringLiteral("0");
    values[V::DotsPerLine] = QStringLiteral("2");
}

// Writes general values first and model-specific ones after them, so the order of the set calls
// decides which value a key ends up with. The record must already contain LayerHeight, because the
// density and side-profile choices read it back from there.
void RedEzuzaru::writeColourInkjetKeys(SliceParameterRecord &r, const SliceParameterValues &values)
{
    const bool first = slicePassIndex != 1;
    r.set("MultiColorCleanInkjetLayers", values[V::InkjetCleaningLayers]);
    r.set("MultiColorPrinting", values[V::ColorPrinting]);
    r.set("MultiColorShrink", values[V::Shrink]);
    r.set("MultiColorDppl", values[V::DotsPerLine]);
    r.set("MultiColorSkirtWall", values[V::CleaningWallWidth]);
    r.set("MultiColorSpittingTimes", QStringLiteral("100"));
    r.set("MultiColorLayerChange", values[V::LayerChange]);
    r.set("MultiColorTuneColor", QStringLiteral("0"));
    r.set("InkType", values[V::InkType]);
    r.set("Skirts", QStringLiteral("1"));
    if (raftEnabled)
        r.set("RaftMove", QStringLiteral("-5,-5"));

    const std::vector<Shape *> objects = objectPreview->container().expandedObjects();
    // Shared by the first pass of several models. It has to run after the general block, which
    // sets MultiColorSpittingTimes to 100, for the 7500 to be the later value.
    const auto firstPassSpitting = [&r] {
        r.set("MultiColorSpittingTimes", QStringLiteral("7500"));
        r.set("MultiColorFirstSpittingTimes", QStringLiteral("7500"));
        r.set("MultiColorCleanInkjetInterval", QStringLiteral("1800"));
        r.set("MultiColorInjetSpeed", QStringLiteral("3000"));
        r.set("MultiColorMultiplePainting", QStringLiteral("1,-3"));
    };
    if (currentModelHas("ts1JCXA0")) {
        // On the second pass this model adds nothing here and keeps the general values.
        if (first) {
            firstPassSpitting();
            r.set("ColorDpiX", QStringLiteral("635"));
            r.set("ColorDpiY", QStringLiteral("600"));
            r.set("MultiColorUnit", QStringLiteral("4"));
        }
    } else if (currentModelHas("ts1MWCA0")) {
        r.set("MultiColorCleanInkjetLayers", QStringLiteral("1"));
        r.set("MultiColorSpittingTimes", QStringLiteral("100"));
        r.set("MultiColorCleanInkjetTimes", QStringLiteral("-2"));
        r.set("MultiColorFirstSpittingTimes", QStringLiteral("1000"));
        r.set("MultiColorInjetSpeed", QStringLiteral("3000"));
        r.set("MultiColorJbigVariousSize", QStringLiteral("1"));
        r.set("MultiColorCMY", QStringLiteral("1"));
        r.set("MultiColorMultiplePainting", QStringLiteral("1,-3"));
        r.set("ColorKMergeRatio", QStringLiteral("1,1,1"));
        r.set("MultiColorSkirtWall",
              chk_resizeCleaningWall->isChecked() ? lne_cleanWallSize->text() : QStringLiteral("-65"));
        // Set after the general raft offset of -5,-5, so this model gets 0,0 with or without a
        // raft.
        r.set("RaftMove", QStringLiteral("0,0"));
        // Index 0 of the quality box is the case with two injection speeds, 1800,3000, and one
        // cleaning; the other entries keep the speed of 3000 set above and add
        // MultiColorNextSpittingTimes instead.
        const bool coloredQuality = cbb_ColorQuality->currentIndex() != 0;
        if (raftEnabled) {
            r.set("ExtrusionWall", QStringLiteral("0.9,0.9"));
            r.set("RaftDensity", SliceParameterFile::percent(lne_RaftDensity->text()));
            if (coloredQuality) {
                r.set("MultiColorNextSpittingTimes", QStringLiteral("0,80"));
            } else {
                r.set("FirstCleanInkjetTimes", QStringLiteral("5"));
                r.set("MultiColorInjetSpeed", QStringLiteral("1800,3000"));
                r.set("MultiColorCleanInkjetTimes", QStringLiteral("1"));
            }
        } else {
            r.set("ExtrusionWall", QStringLiteral("1.2,1"));
            r.set("FirstCleanInkjetTimes", QStringLiteral("2"));
            if (coloredQuality) {
                r.set("MultiColorNextSpittingTimes", QStringLiteral("0,80"));
            } else {
                r.set("MultiColorInjetSpeed", QStringLiteral("1800,3000"));
                r.set("MultiColorCleanInkjetTimes", QStringLiteral("1"));
            }
        }
        r.set("SpittingInkTime", QStringLiteral("34,24.5"));
    } else if (modelCodeContainsAny(currentModelCode(), {"ts1CPSA0", "ts1CP0A0"})) {
        if (first)
            firstPassSpitting();
        else
            r.set("MultiColorCleanInkjetInterval", QStringLiteral("3600"));
    } else if (currentModelHas("vo1VE7D0") && first) {
        firstPassSpitting();
        r.set("ColorBrushVertical", QStringLiteral("1"));
        r.set("MultiColorStartPosition", QStringLiteral("LB"));
        r.set("ColorDpiX", QStringLiteral("600"));
        r.set("ColorDpiY", QStringLiteral("677"));
        r.set("MultiColorUnit", QStringLiteral("3"));
        r.set("ExtrusionWall", QStringLiteral("1.1,1"));
        r.set("RaftMove", QStringLiteral("0,0"));
        // The wall stands beside the nozzle-1 objects' far corner.
        bool found = false;
        // The found flag lets the first matching object seed both maxima. Starting from 0 would
        // lose negative corners: a lone object ending at x = -20 must give -20, not 0.
        double maxX = 0, maxY = 0;
        for (Shape *shape : objects) {
            if (shape->nozzleIndex != 0)
                continue;
            const QVector3D corner = shape->bounds().maxCorner();
            maxX = found ? qMax(maxX, double(corner.x())) : double(corner.x());
            maxY = found ? qMax(maxY, double(corner.y())) : double(corner.y());
            found = true;
        }
        // 350 and 200 are half of the 700,400 bed size set for this model. A far corner at 120,50
        // gives 230 and 150; with no object on nozzle index 0 the maxima stay 0 and the result is
        // 350 and 200.
        r.set("ColorWallLocation", SliceParameterFile::shortest(350 - maxX) + QLatin1Char(',')
                                       + SliceParameterFile::shortest(200 - maxY));
    }

    const double layerHeight = r.value("LayerHeight").toDouble();
    // The limit is strict, so a height of 0.15 counts as normal and 0.1 as thin. A text that is
    // not a number converts to 0 and therefore counts as thin.
    const std::vector<double> coefficients = densityCoefficients(layerHeight < 0.15);
    if (!coefficients.empty()) {
        // The fields hold percentages: 80 becomes 0.8. Text that is not a number becomes 0, which
        // makes both densities of that ink 0.
        const double ink[4] = {lne_adjustInkjetCapacityC->text().toDouble() / 100.0,
                               lne_adjustInkjetCapacityM->text().toDouble() / 100.0,
                               lne_adjustInkjetCapacityY->text().toDouble() / 100.0,
                               lne_adjustInkjetCapacityK->text().toDouble() / 100.0};
        QStringList density;
        // Each ink is used twice, at i and i + 4. With C at 80 on the first pass of ts1CP0A0 at
        // normal height, entry 0 is 0.8 * 1 = 0.8 and entry 4 is 0.8 * 0.9 = 0.72.
        for (int i = 0; i < 8; ++i)
            density << SliceParameterFile::shortest(ink[i % 4] * coefficients[std::size_t(i)]);
        r.set("MultiColorDensity", density.join(QLatin1Char(',')));
    }

    // Large footprints are painted several times.
    bool wide = false;
    if (!objects.empty()) {
        QVector3D low, high;
        getSceneBounds(objects, low, high);
        // The threshold is on three times the bounding rectangle of the whole plate, gaps between
        // objects included. 120 by 120 gives 43200 and counts as wide; 100 by 100 gives 30000 and
        // does not.
        wide = double(high.x() - low.x()) * double(high.y() - low.y()) * 3 > 40000;
    }
    // This comes after the model branches and runs for each model, so the footprint decides this
    // key, not the 1,-3 set earlier.
    r.set("MultiColorMultiplePainting", wide ? QStringLiteral("1,3") : QStringLiteral("1,-3"));

    const QString colourData = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath()) + QStringLiteral("/VEKdat/");
    // The value is a comma-separated pair, source profile then printer profile, the same two that
    // convertColorsForPrint hands to the colour proof.
    r.set("MultiColorIccIcm", colourData + QStringLiteral("VEKRGBBefore.dat,") + getICCProfile());
    if (first && modelCodeContainsAny(currentModelCode(), {"ts1CP0A0", "ts1CPSA0"}))
        r.set("MultiColorIccIcmSide", colourData + QStringLiteral("VEKRGBBefore.dat,") + colourData
                                          + (layerHeight < 0.15 ? QStringLiteral("VEKRGBAfterVEKFDM_LH01.dat")
                                                                : QStringLiteral("VEKRGBAfterVEKFDM.dat")));
}

// Copies the field texts as typed, so the capacities appear here as percentages while
// MultiColorDensity carries them divided by 100. The leading semicolon marks each line as a
// comment.
QString RedEzuzaru::colourInkjetNoteLines()
{
    QString lines;
    lines += QStringLiteral("; Adjust_inkjet_capacity_C = ") + lne_adjustInkjetCapacityC->text() + QLatin1Char('\n');
    lines += QStringLiteral("; Adjust_inkjet_capacity_M = ") + lne_adjustInkjetCapacityM->text() + QLatin1Char('\n');
    lines += QStringLiteral("; Adjust_inkjet_capacity_Y = ") + lne_adjustInkjetCapacityY->text() + QLatin1Char('\n');
    lines += QStringLiteral("; Adjust_inkjet_capacity_K = ") + lne_adjustInkjetCapacityK->text() + QLatin1Char('\n');
    lines += QStringLiteral("; Inset_distance_of_color_inkjet = ") + lne_InsetDistanceOfColorInkjet->text()
        + QLatin1Char('\n');
    lines += QStringLiteral(";  Color_inkjet_thickness = ") + lne_colorInkjetThickness->text() + QLatin1Char('\n');
    // Written only when the box is ticked; an unticked box leaves no line rather than a 0.
    if (chk_resizeCleaningWall->isChecked())
        lines += QStringLiteral(";  Resize_cleaning_wall = 1 \n");
    return lines;
}
