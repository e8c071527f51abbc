#pragma once
// The toolpath preview's shown frames as a test reads them: how many
// pictures with tubes in them were shown, the first of them, and how much of
// a picture is in each structure colour of the side panel.

#include "preview/openGLGCodeWidget.h"
#include "view/FrameMultisampler.h"

#include <QColor>
#include <QImage>
#include <QObject>

#include <algorithm>
#include <cstdlib>

// The frames the preview shows that have tubes in them. Each shown frame
// comes from one paint; a copy of the first is drawn at once from the same
// state, so it is what the user saw.
class ToolpathFrames
{
public:
    explicit ToolpathFrames(openGLGCodeWidget *view) : view(view), seen(view->toolpathFrameCount())
    {
        watcher = QObject::connect(view, &QOpenGLWidget::frameSwapped, [this] { frameShown(); });
    }
    ~ToolpathFrames() { QObject::disconnect(watcher); }
    ToolpathFrames(const ToolpathFrames &) = delete;
    ToolpathFrames &operator=(const ToolpathFrames &) = delete;

    int shown = 0;
    QImage first;

    // The pictures shown, a plain one drawn again once the view's
    // multisampled target was made (a small picture is) counted once.
    int pictures() const { return shown - (drawnAgainSmoothed ? 1 : 0); }

private:
    void frameShown()
    {
        if (view->toolpathFrameCount() == seen)
            return;
        ++shown;
        const FrameMultisampler *sampler = FrameMultisampler::of(view);
        const bool smoothed = sampler && sampler->lastFrameSmoothed();
        if (shown == 2 && !firstSmoothed && smoothed)
            drawnAgainSmoothed = true;
        if (first.isNull()) {
            first = view->grabFramebuffer();
            firstSmoothed = smoothed;
        }
        seen = view->toolpathFrameCount();
    }

    bool firstSmoothed = false;
    bool drawnAgainSmoothed = false;

    openGLGCodeWidget *view;
    int seen;
    QMetaObject::Connection watcher;
};

// A pixel of a tube drawn in `colour`: lighting changes the brightness, not
// the hue.
inline bool litInColour(const QColor &pixel, const QColor &colour)
{
    const QColor c = pixel.toHsv(), k = colour.toHsv();
    const int hueGap = std::abs(c.hsvHue() - k.hsvHue());
    return c.value() > 60 && c.hsvSaturation() > k.hsvSaturation() * 2 / 3 && std::min(hueGap, 360 - hueGap) < 8;
}

// Pixels of the side panel's default shell and infill colours, and of the
// plain nozzle blue the tubes have before the panel colours them.
struct StructureColourCount
{
    int shell = 0;
    int infill = 0;
    int blue = 0;
};

inline StructureColourCount countStructureColours(const QImage &image)
{
    StructureColourCount n;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n.shell += litInColour(c, QColor(237, 28, 36));
            n.infill += litInColour(c, QColor(246, 142, 86));
            n.blue += litInColour(c, QColor(0, 0, 255));
        }
    }
    return n;
}
