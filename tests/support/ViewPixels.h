#pragma once
// What the plate view draws, as a test reads it: the view is drawn, its
// picture kept under the screenshot folder, and the pixels that match
// counted.

#include "view/openGLWidget.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

template <typename Match>
int countViewPixels(openGLWidget &view, const char *screenshot, Match match)
{
    view.refreshView();
    const QImage image = view.grabFramebuffer();
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + QLatin1String(screenshot));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += match(image.pixelColor(x, y));
    return n;
}
