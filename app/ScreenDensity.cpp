/*
 * Turns the horizontal density, either the pinned value or the primary screen's, into one of three
 * bands, whose step callers can then take off a font's size.
 */
#include "app/ScreenDensity.h"

#include <QGuiApplication>
#include <QScreen>

namespace voz {

namespace {
int g_dpiOverride = 0;
}

int screenLogicalDpiX()
{
    if (g_dpiOverride > 0)
        return g_dpiOverride;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen 96 is assumed, which densityStep answers with 0.
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

void setScreenLogicalDpiOverride(int dpi)
{
    g_dpiOverride = dpi;
}

int densityStep(int mediumStep, int highStep)
{
    const int dpi = screenLogicalDpiX();
    if (dpi > 132)
        return highStep;
    if (dpi > 96)
        return mediumStep;
    return 0;
}

QFont reducedFont(const QFont &font, int step)
{
    QFont result = font;
    if (step == 0)
        return result;
    const int points = font.pointSize();
    const int pixels = font.pixelSize();
    // With a step of 2, 9 points become 7; with a step of 9 they stay 9.
    if (points > 0 && points - step > 0)
        result.setPointSize(points - step);
    if (pixels > 0 && pixels - step > 0)
        result.setPixelSize(pixels - step);
    return result;
}

} // namespace voz
