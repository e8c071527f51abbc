// Smaller fonts on dense screens: the form is drawn for 96 dpi, so labels,
// buttons, combo boxes and check boxes shrink in fixed steps by the screen's
// band, and a few widgets get fixed fonts.

#include "app/RedEzuzaru.h"

#include "app/ScreenDensity.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The rules differ only in the medium band, 97 to 132 dpi. There ComboPixelsOnly leaves
// point-sized fonts alone, and PointsFirst leaves pixel-sized ones alone.
enum class Rule { Plain, ComboPixelsOnly, PointsFirst };

template <typename Widget>
void shrinkFonts(QWidget *container, int mediumStep, int highStep, Rule rule = Rule::Plain)
{
    // findChildren searches the whole subtree but leaves out the container itself. Passes over the
    // same widgets add up: a 12-point button loses 1 point in each of two medium passes and ends
    // at 10.
    for (Widget *widget : container->findChildren<Widget *>()) {
        const int dpi = voz::screenLogicalDpiX();
        if (dpi <= 96)
            continue;
        const bool high = dpi > 132;
        const QFont old = widget->font();
        QFont font = old;
        const int step = high ? highStep : mediumStep;
        if (!high && rule == Rule::ComboPixelsOnly && old.pixelSize() <= 2)
            continue;
        // A QFont holds its size in points or in pixels, and the getter for the other unit returns
        // -1, so a font shrinks in the unit it was set in. A size that the step would bring to
        // zero or below stays as it was: 3 points with a step of 3 remain 3.
        if (old.pointSize() - step > 0)
            font.setPointSize(old.pointSize() - step);
        const bool pixelsFollow = high || rule != Rule::PointsFirst || old.pointSize() - step > 0;
        if (pixelsFollow && old.pixelSize() - step > 0)
            font.setPixelSize(old.pixelSize() - step);
        widget->setFont(font);
    }
}

void setCalibri(std::initializer_list<QWidget *> widgets, int points)
{
    // The font is built afresh and not from the widget's current one, so the size set here
    // overrides what shrinkFonts left.
    const QFont font(QStringLiteral("Calibri"), points);
    for (QWidget *widget : widgets)
        widget->setFont(font);
}

} // namespace

void voz::shrinkLateWidgetFonts(QWidget *root)
{
    shrinkFonts<QLabel>(root, 1, 3);
    shrinkFonts<QPushButton>(root, 1, 2);
    shrinkFonts<QComboBox>(root, 2, 3, Rule::ComboPixelsOnly);
    shrinkFonts<QCheckBox>(root, 2, 3);
    shrinkFonts<QPushButton>(root, 1, 2, Rule::PointsFirst);
}

void RedEzuzaru::applyScreenDensityFonts()
{
    shrinkFonts<QLabel>(this, 1, 3);
    shrinkFonts<QPushButton>(this, 1, 2);
    shrinkFonts<QPushButton>(page_BeforePrint, 1, 2);
    shrinkFonts<QLabel>(page_BeforePrint, 1, 2);
    shrinkFonts<QLabel>(scrollArea_ObjectInfo, 1, 2);
    shrinkFonts<QLabel>(scrollArea_ObjectInfo_Pro, 1, 2);
    shrinkFonts<QLabel>(widget_PrinterSetting, 1, 2);
    shrinkFonts<QComboBox>(this, 2, 3, Rule::ComboPixelsOnly);
    shrinkFonts<QCheckBox>(this, 2, 3);
    shrinkFonts<QPushButton>(this, 1, 2, Rule::PointsFirst);

    // The fixed fonts come after the shrinking passes, which would otherwise reduce them again. At
    // 96 dpi or less only the two tab widgets are set.
    const int dpi = voz::screenLogicalDpiX();
    const std::initializer_list<QWidget *> profileCombos = {cbb_materialProfile1, cbb_materialProfile2, cbb_quality,
                                                           cbb_profiles,         cbb_profiles2,        cbb_materialGeneral};
    if (dpi <= 132) {
        setCalibri({tabSwitchWidget, tabSwitchWidget_Print}, 11);
        if (dpi > 96)
            setCalibri(profileCombos, 10);
    } else {
        setCalibri({tabSwitchWidget, tabSwitchWidget_Print}, 8);
        setCalibri({lbl_SelectedPrinterName, lbl_SelectedPrinterName_2, lbl_SelectedPrinterNameSub_2, rd_ColorMode,
                    rd_GcodeMode, rd_ColorMode_2, rd_GcodeMode_2},
                   9);
        setCalibri({chk_SingleLayer, chk_SingleLayer_2}, 8);
        setCalibri(profileCombos, 8);
    }
}
