// The preview's framebuffer made and its drawings drawn once off the screen:
// a software rasteriser builds a drawing's code at its first draw, which
// would otherwise fall on the frame that first shows a sliced result or an
// opened print file.

#include "preview/openGLGCodeWidget.h"

#include "preview/GcodeDrawer.h"
#include "preview/OriginDrawer.h"
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeViewParse.h"
#include "view/FrameMultisampler.h"

#include <QScopedValueRollback>

#include <memory>
#include <utility>

namespace {

// A few extruded moves over two layers about the plate's centre, as the
// slicer writes them.
QList<QByteArray> sampleToolpath(float centreX, float centreY)
{
    QList<QByteArray> lines {"G90", "M82", "G92 E0"};
    const auto at = [&](float dx, float dy) {
        return QByteArray("X") + QByteArray::number(centreX + dx) + " Y" + QByteArray::number(centreY + dy);
    };
    double extruded = 0;
    for (const char *z : {"0.2", "0.4"}) {
        lines << QByteArray("G1 Z") + z + " F600" << "G0 " + at(-5, -5);
        for (const auto &corner : {std::make_pair(5, -5), std::make_pair(5, 5), std::make_pair(-5, 5),
                                   std::make_pair(-5, -5)}) {
            extruded += 0.5;
            lines << "G1 " + at(float(corner.first), float(corner.second)) + " E" + QByteArray::number(extruded);
        }
    }
    return lines;
}

} // namespace

bool openGLGCodeWidget::makeFramebuffer(const std::function<void()> &layOut)
{
    {
        // Laid out while hidden, the view makes its context and framebuffer
        // and paints once, as a shown one does: here that paint draws
        // nothing.
        const QScopedValueRollback<bool> nothingDrawn(framebufferOnly, true);
        layOut();
        if (!isValid())
            grabFramebuffer();
    }
    pass = Picture();
    return isValid();
}

void openGLGCodeWidget::drawAlone(ShaderDrawable *sample)
{
    const QList<ShaderDrawable *> kept = drawables;
    const int frames = toolpathFrames;
    drawables.clear();
    if (sample)
        drawables.append(sample);
    makeCurrent();
    {
        // Drawn whole, whatever the view holds back meanwhile.
        const QScopedValueRollback<bool> offScreen(paintingForScreen, false);
        const QScopedValueRollback<bool> drawn(holdToolpaths, false);
        paintGL();
        glFinish();
    }
    drawables = kept;
    toolpathFrames = frames;
    // The next paint draws the view's own picture from scratch.
    pass = Picture();
}

bool openGLGCodeWidget::drawNextProgram()
{
    if (programsDrawn())
        return false;
    if (!isValid()) {
        // Made without a picture first: the first drawing below is the plate.
        const QScopedValueRollback<bool> nothingDrawn(framebufferOnly, true);
        grabFramebuffer();
        pass = Picture();
        return isValid();
    }
    // The renderer builds a drawing for the kind of target it draws into:
    // they are drawn into the multisampled one the frames will use.
    makeCurrent();
    FrameMultisampler *sampler = FrameMultisampler::of(this);
    if (sampler && !sampler->prepare())
        return true;
    if (sampler && !resolveDrawn) {
        // Taking up the target and resolving a frame into the view's
        // framebuffer are built at their first use too: a part of their own.
        sampler->beginFrame();
        sampler->endFrame();
        glFinish();
        resolveDrawn = true;
        return true;
    }
    if (platePartsDrawn < kPlateParts) {
        // Each part's drawing is built with the state the parts before it
        // leave, as in a whole picture.
        const int drawn = platePartsDrawn;
        const QScopedValueRollback<int> plateUpTo(platePartsShown, drawn + 1);
        drawAlone(nullptr);
        return platePartsDrawn > drawn;
    }
    if (!linesDrawn || !tubesDrawn) {
        const bool lines = !linesDrawn;
        GcodeParser gcode;
        for (const QByteArray &line : sampleToolpath(plateHalfWidth, plateHalfDepth))
            gcode.processLine(line.constData(), line.constData() + line.size());
        GcodeViewParse moves;
        moves.buildLines(gcode, 5.0, true);
        // Drawn as the result's drawables are: lines of the width the preview
        // gives them with the plain program, or tubes with the strip-mesh one.
        std::unique_ptr<ShaderDrawable> sample;
        if (lines) {
            auto origin = std::make_unique<OriginDrawer>();
            origin->setLineWidth(2);
            sample = std::move(origin);
        } else {
            auto tubes = std::make_unique<GcodeDrawer>();
            tubes->setViewParser(&moves);
            tubes->renderMode = true;
            tubes->setLineWidth(2);
            tubes->returnsFreedHeap = false;
            sample = std::move(tubes);
        }
        drawAlone(sample.get());
        // The sample's GL buffers go while the context is current.
        sample.reset();
        return lines ? linesDrawn : tubesDrawn;
    }
    // The plate's picture resolved and read back, as the window's
    // composition takes a picture.
    const QList<ShaderDrawable *> kept = drawables;
    drawables.clear();
    grabFramebuffer();
    drawables = kept;
    pass = Picture();
    pictureTaken = true;
    return true;
}
