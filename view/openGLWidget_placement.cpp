// Automatic placement: each extruder's objects packed into a cluster
// centred in its part of the plate.

#include "view/openGLWidget.h"

#include "scene/Shape.h"
#include "view/PlatePacker.h"

void openGLWidget::autoPlaceObjects()
{
    const double W = 2.0 * m_plateHalfWidth, D = 2.0 * m_plateHalfDepth;
    const int zone = m_disableZoneCode, type = m_zonePrinterType;
    double widthA = W, widthB = W;
    if ((type == 0 || type == 1) && (zone == 0 || zone == 2)) {
        widthA = W - 50;
    } else if (type == 4) {
        widthA = W - 450;
        widthB = W + 450;
    } else if (type == 5) {
        widthA = W - 655;
        widthB = W + 655;
    }

    // 0: group A (extruder 1, or everything while one zone serves both),
    // 1: group B (extruder 2), -1: left where it is.
    auto groupOf = [&](Shape *s) {
        if (!s->isVisible() || s->importFormat() == QLatin1String("FAV"))
            return -1;
        if (s->nozzleIndex == 0 || (zone == 1 && (type == 0 || type == 1)))
            return 0;
        return s->nozzleIndex == 1 ? 1 : -1;
    };
    std::vector<double> widths[2], depths[2];
    const std::vector<Shape *> objects = m_container.objects();
    for (Shape *s : objects) {
        const int g = groupOf(s);
        if (g < 0)
            continue;
        s->updateBoundingBox();
        widths[g].push_back(s->sizeX());
        depths[g].push_back(s->sizeY());
    }
    const std::vector<PackResult> results[2] = {packFootprints(0, 0, widthA, D, 5, widths[0], depths[0]),
                                                packFootprints(0, 0, widthB, D, 5, widths[1], depths[1])};

    double offsetA = 0, offsetB = 0;
    if (zone == 0 && type == 1) {
        offsetA = 50;
        offsetB = 25;
    } else if (zone == 2 && type == 0) {
        offsetA = -32.5;
    } else if (zone == 2 && type == 1) {
        offsetA = 70;
        offsetB = 82.5;
    }
    std::size_t next[2] = {0, 0};
    for (Shape *s : objects) {
        const int g = groupOf(s);
        if (g < 0 || next[g] >= results[g].size())
            continue;
        const PackResult &r = results[g][next[g]++];
        s->setPositionX(float(r.x - m_plateHalfWidth + (g == 0 ? offsetA : offsetB)));
        s->setPositionY(float(r.y - m_plateHalfDepth));
        // The packer swapped the footprint's sides: the object turns with it.
        if (r.turned) {
            if (s->angleZ() == 90.0f)
                s->setAngleZ(0);
            else
                s->rotateZ(90);
        }
        s->updateBoundingBox();
    }
    // The view keeps its last frame until it is asked for a new one.
    refreshView();
    emit checkOutofBounds();
}
