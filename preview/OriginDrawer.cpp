/*
 * Builds the line vertices of the origin mark, two for each of 16 coloured segments. Each axis has
 * a shaft from 0 to 9 and a closed triangle with its tip at 10 and its base at 8, so the head
 * overlaps the shaft by one unit.
 */
#include "preview/OriginDrawer.h"

OriginDrawer::OriginDrawer() = default;

bool OriginDrawer::updateData()
{
    struct Segment
    {
        QVector3D a, b, colour;
    };
    const QVector3D red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    const Segment segments[] = {
        {{0, 0, 0}, {9, 0, 0}, red},        {{10, 0, 0}, {8, 0.5f, 0}, red},
        {{8, 0.5f, 0}, {8, -0.5f, 0}, red}, {{8, -0.5f, 0}, {10, 0, 0}, red},
        {{0, 0, 0}, {0, 9, 0}, green},      {{0, 10, 0}, {0.5f, 8, 0}, green},
        {{0.5f, 8, 0}, {-0.5f, 8, 0}, green}, {{-0.5f, 8, 0}, {0, 10, 0}, green},
        {{0, 0, 0}, {0, 0, 9}, blue},       {{0, 0, 10}, {0.5f, 0, 8}, blue},
        {{0.5f, 0, 8}, {-0.5f, 0, 8}, blue}, {{-0.5f, 0, 8}, {0, 0, 10}, blue},
        {{1, 1, 0}, {-1, 1, 0}, red},       {{-1, 1, 0}, {-1, -1, 0}, red},
        {{-1, -1, 0}, {1, -1, 0}, red},     {{1, -1, 0}, {1, 1, 0}, red},
    };
    // Without this a repeated update would append a second set.
    lineVertices.clear();
    for (const Segment &s : segments) {
        lineVertices.append(vertex(s.a, s.colour));
        lineVertices.append(vertex(s.b, s.colour));
    }
    return true;
}
