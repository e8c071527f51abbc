/*
 * Turns a layer-height text into a suggested count of solid layers and supplies three looks for a
 * shell-layer spin box. No state is kept, so callers may use the functions in whatever order they
 * like. The three style functions differ in their leading QSpinBox rule and share the button,
 * arrow and hover rules that tail() appends.
 */
#include "slicing/ShellLayerRules.h"

#include <cmath>

namespace shelllayers {

int suggestedLayers(const QString &t)
{
    // Texts are compared as written. Most entries agree with the formula at the end, but "0.02"
    // yields 20 here, where 1 / 0.02 would yield 50.
    if (t == "0.4" || t == "0.40" || t == "0.35" || t == "0.3" || t == "0.30")
        return 3;
    if (t == "0.25")
        return 4;
    if (t == "0.2" || t == "0.20")
        return 5;
    if (t == "0.15")
        return 7;
    if (t == "0.1" || t == "0.10")
        return 10;
    if (t == "0.05" || t == "0.02")
        return 20;
    bool ok = false;
    const double height = t.toDouble(&ok);
    if (!ok || !(height > 0))
        return 0;
    // Rounds 1 / height to the nearest whole number: 0.28 gives 3.57, plus 0.5 is 4.07, so 4.
    // Heights above 2 come out as 0.
    return int(std::floor(1.0 / height + 0.5));
}

bool isCheckedMaterial(const QString &m)
{
    // The match is exact and case-sensitive, so "pla" is not checked.
    return m == QLatin1String("ABS") || m == QLatin1String("PLA") || m == QLatin1String("Tough PLA")
        || m == QLatin1String("Anti-Bact");
}

static QString tail()
{
    return QStringLiteral(
        "QSpinBox::up-button{subcontrol-origin: padding;subcontrol-position: top right;width: 24px;"
        "border-left-width: 1px;border-left-color: #909090 ;border-left-style:solid; }"
        "QSpinBox::up-arrow{image: url(:/REDEzuzaru/Resource/btn_small_arrowup_normal.png);}"
        "QSpinBox::up-arrow:hover{image: url(:/REDEzuzaru/Resource/btn_small_arrowup_hover.png);}"
        "QSpinBox::up-arrow:pressed{image: url(:/REDEzuzaru/Resource/btn_small_arrowup_click.png);}"
        "QSpinBox::down-button{subcontrol-origin: border;subcontrol-position: bottom right; width: 24px;"
        "border-left:1px solid #909090 ;border-bottom: 1px solid #909090 ;border-right: 1px solid #909090 ;"
        "border-top:1px solid #909090;}"
        "QSpinBox::down-arrow{image: url(:/REDEzuzaru/Resource/btn_small_arrowdown_normal.png)}"
        "QSpinBox::down-arrow:hover{image: url(:/REDEzuzaru/Resource/btn_small_arrowdown_hover2.png);}"
        "QSpinBox::down-arrow:pressed{image: url(:/REDEzuzaru/Resource/btn_small_arrowdown_click.png);}"
        "QSpinBox:hover {border: 1px solid rgb(37, 139, 229); }");
}

QString layersStyle()
{
    return QStringLiteral("QSpinBox {padding-right: 2px; border: 1px solid #909090; background-color:#FFFFFF;"
                          "padding-left: 16px;font-family:Calibri ;font-size: 14px;"
                          "image: url(:/REDEzuzaru/Resource/SpinBox_layers.png);}")
        + tail();
}

QString plainStyle()
{
    return QStringLiteral("QSpinBox {padding-right: 2px; border: 1px solid #909090; background-color:#FFFFFF;"
                          "padding-left: 16px;font-family:Calibri ;font-size: 14px;}")
        + tail();
}

QString warningStyle()
{
    // The wide right padding keeps the number clear of the icon drawn at the right edge.
    return QStringLiteral("QSpinBox {image: url(:/REDEzuzaru/Resource/icon_warning.png);image-position:right center;"
                          "padding-right: 40px;border: 1px solid #909090; background-color:#FFFFFF;"
                          "padding-left: 16px;font-family:Calibri ;font-size: 14px;}")
        + tail();
}

} // namespace shelllayers
