// Small operations that tie the plate's objects, the chosen printer's
// extruders and a few computations to the rest of the window.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "app/core/VersionInteger.h"
#include "app/overlays/Top.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <QAction>
#include <QPixmap>
#include <QToolButton>

#include <cmath>

// Non-STL shapes that are not marked plainModel are skipped and keep their look. The swatch and
// the final refresh sit outside the plate check, so they also run when the plate is empty.
void RedEzuzaru::applyExtruderColorToModels(QString modelCode, QColor colour, int extruder)
{
    // The longer code matches fewer models than the "zu1DA3V0" tested in smartInfillWanted: a code
    // can pass that test and still count as single-extruder here.
    const bool twoExtruders = modelCode.contains(QLatin1String("zu1DA3V000"));
    ObjectContainer &container = objectPreview->container();
    if (!container.objects().empty()) {
        // Every model without colours of its own, of any format, wears its
        // extruder's filament colour; the others keep theirs.
        for (Shape *shape : container.expandedObjects()) {
            if (shape->importFormat() != QLatin1String("STL") && !shape->plainModel)
                continue;
            // Without two extruders nozzleIndex is ignored: a call for extruder 0 recolours every
            // plain shape, and a call for extruder 1 recolours none.
            const bool ours = twoExtruders ? shape->nozzleIndex == extruder : extruder == 0;
            if (!ours)
                continue;
            shape->setDisplayColor(colour);
            shape->fillVertexColors();
            // Shown in one colour per extruder (the geometry mode an open of
            // plain meshes starts in), it shows this colour too.
            shape->setNozzleColor(colour);
        }
    }
    if (twoExtruders) {
        QPixmap swatch(20, 20);
        swatch.fill(colour);
        objectPreview->extruderAction(extruder)->setIcon(QIcon(swatch));
    }
    objectPreview->refreshView();
}

// Scales all three axes together until the first one reaches its limit. With sliders at 100, 200,
// 100 and a maximum of 1000 each, the ratios are 1, 2, 1 and the bounds 1000, 500, 1000, so the
// factor is 500 and the sliders go to 500, 1000, 500.
void RedEzuzaru::HotkeyForHomeEndEffect(bool isMaxValue)
{
    // Order matters: computeScaleLimits reads this flag and also divides by the ratios that
    // computeScaleRatios has just stored.
    scaleToMaximum = isMaxValue;
    computeScaleRatios();
    computeScaleLimits();
    // Ratios and factors are computed for both slider sets, but just the set of the unit in use is
    // moved here.
    const int set = inchMode == 0 ? 0 : 1;
    PluginDoubleSliderWidget *sliders[2][3] = {
        {widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider},
        {widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch, widget_ScaleZ_Slider_inch}};
    for (int axis = 0; axis < 3; ++axis)
        sliders[set][axis]->setValue(scaleRatios[set][axis] * scaleFactor[set]);
}

// Divides each axis by the smallest of the three, so the smallest gets ratio 1 and the others 1 or
// more: 150, 100, 120 give 1.5, 1, 1.2. The division needs slider values above zero.
void RedEzuzaru::computeScaleRatios()
{
    PluginDoubleSliderWidget *sliders[2][3] = {
        {widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider},
        {widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch, widget_ScaleZ_Slider_inch}};
    for (int set = 0; set < 2; ++set) {
        const double x = sliders[set][0]->value();
        const double y = sliders[set][1]->value();
        const double z = sliders[set][2]->value();
        double smallest = x <= y ? x : y;
        if (smallest > z)
            smallest = z;
        for (int axis = 0; axis < 3; ++axis)
            scaleRatios[set][axis] = sliders[set][axis]->value() / smallest;
    }
}

// Finds, per slider set, the one factor that can multiply all three ratios without pushing an axis
// past its range. It needs fresh ratios from computeScaleRatios.
void RedEzuzaru::computeScaleLimits()
{
    PluginDoubleSliderWidget *sliders[2][3] = {
        {widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider},
        {widget_ScaleX_Slider_inch, widget_ScaleY_Slider_inch, widget_ScaleZ_Slider_inch}};
    for (int set = 0; set < 2; ++set) {
        double k = 0;
        for (int axis = 0; axis < 3; ++axis) {
            PluginDoubleSliderWidget *slider = sliders[set][axis];
            const double bound =
                (scaleToMaximum ? slider->maximum() : slider->minimum()) / scaleRatios[set][axis];
            // Towards the maximum the smallest bound wins, towards the minimum the largest. With
            // minimums of 10 and ratios 1, 2, 1 the bounds are 10, 5, 10; taking 10 gives 10, 20,
            // 10, while 5 would put two axes below their minimum. The first axis seeds k, so its
            // initial 0 is never compared.
            if (axis == 0 || (scaleToMaximum ? bound < k : bound > k))
                k = bound;
        }
        scaleFactor[set] = k;
    }
}

// Covers the window with four overlays that leave one area free. They are created on the first
// show, then kept and reused; hiding does not delete them.
void RedEzuzaru::showPrinterChoiceMask(bool show, int width, int height)
{
    if (!show) {
        // Entries are still null if the mask was never shown.
        for (Top *overlay : tipOverlays)
            if (overlay)
                overlay->hide();
        return;
    }
    struct Part
    {
        int x, y, w, h;
        bool tip;
    };
    const int W = width;
    const int H = height;
    // The first choice leaves the print tab's printer selector free, where
    // the form has laid it out, and puts the tip under it.
    const QRect free(widgetSelectPrinter->mapTo(this, QPoint(0, 0)), widgetSelectPrinter->size());
    // Right and bottom are computed by hand because QRect::right() and bottom() return one pixel
    // less than position plus size, which would make the strips overlap the free area.
    const int left = free.x(), top = free.y(), right = free.x() + free.width(), bottom = free.y() + free.height();
    // Strips above, right of, below and left of the selector. In a 1000 by 800 window with a 300
    // by 40 selector at (100, 200), the right strip starts at x 400 and is 598 wide, and the lower
    // one starts at y 240 and is 558 high. qMax keeps a size from going negative when the selector
    // lies near an edge.
    const Part firstChoice[4] = {{2, 29, W - 4, qMax(0, top - 29), false},
                                 {right, top, qMax(0, W - 2 - right), free.height(), false},
                                 {2, bottom, W - 4, qMax(0, H - 2 - bottom), true},
                                 {2, top, qMax(0, left - 2), free.height(), false}};
    // Fixed layout: a band from y 29 to 84, then everything right of x 375. The last two parts
    // have no size, so the area below the band and left of 375 stays free, and no tip is shown.
    const Part openList[4] = {{2, 29, W - 4, 55, false},
                              {375, 84, W - 377, H - 86, false},
                              {2, 155, 0, 0, false},
                              {2, 94, 0, 0, false}};
    const Part *parts = printerChoiceMaskState == 1 ? openList : firstChoice;
    for (int i = 0; i < 4; ++i) {
        Top *&overlay = tipOverlays[i];
        if (!overlay)
            overlay = new Top();
        overlay->setTipVisible(parts[i].tip);
        overlay->resizeMask(parts[i].w, parts[i].h);
        // Qt hides a widget and puts it at (0, 0) when it gets a new parent, so the move and the
        // show have to come afterwards.
        overlay->setParent(this);
        overlay->setModal(true);
        overlay->move(parts[i].x, parts[i].y);
        overlay->show();
    }
}

QColor RedEzuzaru::parseColorString(QString text)
{
    QColor colour;
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // A missing or non-numeric part counts as 0, and empty parts keep their place: "10,,30,255"
    // has green 0 and blue 30. A text of three parts therefore gets alpha 0.
    auto part = [&parts](int i) { return i < parts.size() ? parts.at(i).toInt() : 0; };
    colour.setRed(part(0));
    colour.setGreen(part(1));
    colour.setBlue(part(2));
    colour.setAlpha(part(3));
    return colour;
}

// Size and position are overwritten for each shape, so they end up as those of the last one; on an
// empty plate they keep their earlier values.
void RedEzuzaru::collectModelExtents()
{
    QVector3D lowest(0, 0, 0);
    for (Shape *shape : objectPreview->container().expandedObjects()) {
        shownObjectSize = QVector3D(float(shape->sizeX()), float(shape->sizeY()), float(shape->sizeZ()));
        shownObjectPosition = shape->position();
        const QVector3D corner = shape->bounds().minCorner();
        // The search starts at zero, so shapes at or above z 0 leave the result at the origin.
        // Corner heights 1.2, -0.5 and -3 select the whole corner of the third shape, x and y
        // included.
        if (lowest.z() > corner.z())
            lowest = corner;
        transferObject(shape);
    }
    lowestModelCorner = lowest;
}

QString RedEzuzaru::modelZOffsetText()
{
    QString text;
    collectModelExtents();
    // The height compared is that of the last shape walked. A lowest z of -3.25 with a height of
    // 10 gives "3.25"; if the test fails the text stays empty.
    if (lowestModelCorner.z() < 0.5f * shownObjectSize.z())
        text = QString::number(-double(lowestModelCorner.z()), 'f', 2);
    return text;
}

int RedEzuzaru::GetVersionInt(QString str, int splitNumber)
{
    Q_UNUSED(splitNumber)
    return voz::versionInteger(str);
}

int RedEzuzaru::prepareSmartInfillIfNeeded()
{
    resetModelToolVertexOffset();
    // An earlier export's request never carries over into this one.
    smartInfillWanted(smartInfillNozzle1, smartInfillNozzle2);
    if (smartInfillNozzle1 || smartInfillNozzle2) {
        // Just -1 counts as failure; any other result is reported to the caller as 0.
        if (prepareTexturedShapeDataToSmartInfill_dualnozzle() == -1)
            return -1;
    }
    return 0;
}

// Both results are cleared first, so the early returns mean no request for either nozzle, even
// with a lightweight box checked. Otherwise a nozzle needs the Cellular pattern or its lightweight
// box, plus at least one shape assigned to it.
void RedEzuzaru::smartInfillWanted(bool &nozzle1, bool &nozzle2)
{
    nozzle1 = false;
    nozzle2 = false;
    // Index 3 is Cellular in the pattern list that rebuildTranslatedCombos fills, so the two must
    // change together.
    const bool cellularChosen = cbb_InfillType->currentIndex() == 3 || cbb_InfillType2->currentIndex() == 3;
    if (basicMode) {
        if ((cbb_quality->currentIndex() == 3 || cbb_InfillDensity->currentIndex() == 0) && cellularChosen)
            return;
    } else if (lne_InfillDensity->cleanText() == QLatin1String("0") && cellularChosen) {
        return;
    }

    const std::vector<Shape *> objects = objectPreview->container().expandedObjects();
    auto anyOnNozzle = [&objects](int nozzle) {
        for (Shape *shape : objects)
            if (shape->nozzleIndex == nozzle)
                return true;
        return false;
    };
    // Compared with the text on show, so the combos must already be filled in the current
    // language.
    const QString cellular = tr("Cellular");
    if ((cbb_InfillType->currentText() == cellular || chk_lightweight1->isChecked()) && anyOnNozzle(0))
        nozzle1 = true;
    if ((cbb_InfillType2->currentText() == cellular || chk_lightweight2->isChecked())
        && currentModelCode().contains(QLatin1String("zu1DA3V0")) && dualNozzleMode && anyOnNozzle(1))
        nozzle2 = true;
}

// The branches are tried in order and the first match decides: smart landing or strength analysis
// hides the panel yet still passes show as true, even for a null shape. setProperty is reached in
// every case.
void RedEzuzaru::transferObject(Shape *shape)
{
    if (widget_OpenRecently->isVisible())
        widget_OpenRecently->hide();
    if (widget_OpenRecently_GcodeV->isVisible())
        widget_OpenRecently_GcodeV->hide();
    bool show = true;
    if (objectPreview->isSmartLandingMode() || strengthAnalysisActive) {
        widget_Properties->hide();
    } else if (prepareRunning) {
        widget_Properties->hide();
        show = prepareClearedSelection;
    } else if (!shape || rd_ColorMode->isChecked()) {
        stackedWidget_Properties->setCurrentIndex(0);
        stackedWidget_Properties->hide();
        widget_Properties->hide();
        for (QWidget *button : {btn_move, btn_rotate, btn_scale, btn_son})
            button->show();
        for (QWidget *button : {btn_move_2, btn_rotate_2, btn_scale_2, btn_son_2})
            button->hide();
        show = false;
    }
    setProperty(shape, show);
}

void RedEzuzaru::resetRecentFileIcons(bool gcodePanel)
{
    QWidget *host = gcodePanel ? widget_OpenRecentButtonGcodeV : widget_OpenRecentButton;
    // Icons are taken from every second entry: button 3 gets entry 6. With five entries, buttons 0
    // to 2 are served and further ones keep their icon.
    const QList<QToolButton *> buttons = host->findChildren<QToolButton *>();
    // setIcon repaints even an unchanged icon, and this runs from the event
    // filter on every event while a panel is open, paints included: only a
    // tile whose picture changes is given it again.
    for (int i = 0; i < buttons.size() && 2 * i < recentFileIcons.size(); ++i)
        if (buttons.at(i)->icon().cacheKey() != recentFileIcons.at(2 * i).cacheKey())
            buttons.at(i)->setIcon(recentFileIcons.at(2 * i));
}
