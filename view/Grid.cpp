#include "view/Grid.h"

#include "view/PlateGeometry.h"

#include <GL/gl.h>

namespace {

void gridColour() { glColor4f(0.5294118f, 0.80784315f, 0.92156863f, 1.0f); }
void exceededColour() { glColor4f(0.91015625f, 0.33984375f, 0.2421875f, 1.0f); }

void smoothLines()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

void gridLines(float a, float b, float step, float width)
{
    smoothLines();
    gridColour();
    glLineWidth(width);
    glBegin(GL_LINES);
    for (float x : plate::linePositions(a, step)) {
        glVertex3f(x, -b, 0);
        glVertex3f(x, b, 0);
    }
    for (float y : plate::linePositions(b, step)) {
        glVertex3f(-a, y, 0);
        glVertex3f(a, y, 0);
    }
    glEnd();
}

void ticks(float x1, float x2, float x3, float y1, float y2, float y3, float step)
{
    smoothLines();
    gridColour();
    glLineWidth(3);
    glBegin(GL_LINES);
    for (const plate::Tick &t : plate::rulerTicks(x1, x2, x3, y1, y2, y3, step)) {
        glVertex3f(float(t.from.x()), float(t.from.y()), 0);
        glVertex3f(float(t.to.x()), float(t.to.y()), 0);
    }
    glEnd();
}

void drawFace(plate::Face face, float a, float b, float c, int t)
{
    const auto quad = plate::exceededFace(face, a, b, c, t);
    if (!quad)
        return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    exceededColour();
    const plate::Quad &q = *quad;
    glBegin(GL_TRIANGLES);
    for (int i : {0, 1, 2, 0, 2, 3})
        glVertex3f(q[i].x(), q[i].y(), q[i].z());
    glEnd();
    glEnable(GL_DEPTH_TEST);
}

void flatRectangle(float x0, float y0, float x1, float y1, float z)
{
    glBegin(GL_TRIANGLES);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
}

void outline(double x0, double y0, double x1, double y1)
{
    glBegin(GL_LINES);
    glVertex3d(x0, y0, 0); glVertex3d(x1, y0, 0);
    glVertex3d(x1, y0, 0); glVertex3d(x1, y1, 0);
    glVertex3d(x1, y1, 0); glVertex3d(x0, y1, 0);
    glVertex3d(x0, y1, 0); glVertex3d(x0, y0, 0);
    glEnd();
}

void wall(bool extruderWall, double x, double y, double w, bool red, int direction, int printerType)
{
    const double s = w == 50.0 ? 25 : 16.5;
    const double L = w == 50.0 ? 34 : 17;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    if (const auto offset = plate::cleaningWallOffset(extruderWall, printerType, w))
        glTranslated(offset->x(), offset->y(), 0);
    if (direction >= 1 && direction <= 3)
        glRotated(90.0 * direction, 0, 0, 1);
    if (red)
        glColor4f(1, 0.70980394f, 0.53333336f, 1);
    else
        glColor4f(0.24705882f, 0.28235295f, 0.8f, 0.5f);
    glBegin(GL_QUADS);
    glVertex3d(x + (L - s), y - s, 0); glVertex3d(x + s, y - s, 0);
    glVertex3d(x + s, y + s, 0); glVertex3d(x + (L - s), y + s, 0);
    glVertex3d(x - s, y + (L - s), 0); glVertex3d(x + (L - s), y + (L - s), 0);
    glVertex3d(x + (L - s), y + s, 0); glVertex3d(x - s, y + s, 0);
    glEnd();
    glEnable(GL_DEPTH_TEST);
}

void zoneColour(bool red, bool green)
{
    if (red)
        glColor4f(0.91015625f, 0.33984375f, 0.2421875f, 0.6f);
    else if (green)
        glColor4f(0, 0.5019608f, 0, 0.6f);
    else
        glColor4f(0, 0, 1, 0.6f);
}

void disableZone(double rightEdge, double leftEdge, double w, double h, bool red, int printerType)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glTranslated(w / 2, h / 2, 0);
    glLineWidth(3);
    zoneColour(red, printerType != 0);
    const double e = printerType != 0 ? rightEdge - w : -w;
    const double f = printerType != 0 ? 0 : -leftEdge;
    outline(e, -h, f, 0);
    glEnable(GL_DEPTH_TEST);
}

} // namespace

void Grid::drawPlateOutline(float a, float b)
{
    smoothLines();
    gridColour();
    glLineWidth(3);
    glBegin(GL_LINE_LOOP);
    glVertex3f(a, -b, 0);
    glVertex3f(a, b, 0);
    glVertex3f(-a, b, 0);
    glVertex3f(-a, -b, 0);
    glEnd();
}

void Grid::drawMillimetreGrid(float a, float b)
{
    glEnable(GL_POLYGON_SMOOTH);
    gridLines(a, b, 1.0f, 0.23f);
}

void Grid::drawCentimetreGrid(float a, float b) { gridLines(a, b, 10.0f, 1.5f); }
void Grid::drawInchGrid(float a, float b) { gridLines(a, b, 25.0f, 1.5f); }
void Grid::drawFineInchGrid(float a, float b) { gridLines(a, b, 3.125f, 0.25f); }

void Grid::drawCentimetreRulerTicks(float x1, float x2, float x3, float y1, float y2, float y3)
{
    ticks(x1, x2, x3, y1, y2, y3, 10.0f);
}

void Grid::drawInchRulerTicks(float x1, float x2, float x3, float y1, float y2, float y3)
{
    ticks(x1, x2, x3, y1, y2, y3, 25.0f);
}

void Grid::drawVolumeFrame(float a, float b, float c, double devicePixelRatio)
{
    smoothLines();
    glLineWidth(devicePixelRatio < 2 ? 0.5f : 1.0f);
    glColor4f(0.5f, 0.5f, 0.5f, 1.0f);
    glBegin(GL_LINES);
    const float top[8][2] = {{a, -b}, {a, b}, {-a, -b}, {a, -b}, {a, b}, {-a, b}, {-a, b}, {-a, -b}};
    for (const auto &p : top)
        glVertex3f(p[0], p[1], c);
    const float corners[4][2] = {{a, b}, {a, -b}, {-a, b}, {-a, -b}};
    for (const auto &p : corners) {
        glVertex3f(p[0], p[1], c);
        glVertex3f(p[0], p[1], 0);
    }
    glEnd();
}

void Grid::drawExceedXPlus(float a, float b, float c, int t) { drawFace(plate::Face::XPlus, a, b, c, t); }
void Grid::drawExceedXMinus(float a, float b, float c, int t) { drawFace(plate::Face::XMinus, a, b, c, t); }
void Grid::drawExceedYPlus(float a, float b, float c, int t) { drawFace(plate::Face::YPlus, a, b, c, t); }
void Grid::drawExceedYMinus(float a, float b, float c, int t) { drawFace(plate::Face::YMinus, a, b, c, t); }
void Grid::drawExceedXPlus_2(float a, float b, float c, int t) { drawFace(plate::Face::XPlus2, a, b, c, t); }
void Grid::drawExceedXMinus_2(float a, float b, float c, int t) { drawFace(plate::Face::XMinus2, a, b, c, t); }
void Grid::drawExceedYPlus_2(float a, float b, float c, int t) { drawFace(plate::Face::YPlus2, a, b, c, t); }
void Grid::drawExceedYMinus_2(float a, float b, float c, int t) { drawFace(plate::Face::YMinus2, a, b, c, t); }

void Grid::drawExceedTop(float a, float b, float c)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    exceededColour();
    flatRectangle(-a, -b, a, b, c);
    glEnable(GL_DEPTH_TEST);
}

void Grid::drawExceedBottom(float a, float b)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glColor4f(1, 0.70980394f, 0.53333336f, 1);
    flatRectangle(-a, -b, a, b, 0);
    glEnable(GL_DEPTH_TEST);
}

void Grid::drawPrinterGuide(float a, float b)
{
    glEnable(GL_BLEND);
    glEnable(GL_MULTISAMPLE);
    glColor4f(1, 0.4392157f, 0.09019608f, 1);
    flatRectangle(a - 2, -b, a, b, 0);
    flatRectangle(-a, -b, -a + 2, b, 0);
    flatRectangle(-a, b - 2, a, b, 0);
    flatRectangle(-a, -b, a, -b + 2, 0);
}

void Grid::drawCleaningWall(double x, double y, double w, bool red, int direction, int printerType)
{
    wall(false, x, y, w, red, direction, printerType);
}

void Grid::drawExtruderCleaningWall(double x, double y, double w, bool red, int direction, int printerType)
{
    wall(true, x, y, w, red, direction, printerType);
}

void Grid::drawDisableZone50(double w, double h, bool red, int printerType)
{
    disableZone(50, 50, w, h, red, printerType);
}

void Grid::drawDisableZone115(double w, double h, bool red, int printerType)
{
    disableZone(165, 115, w, h, red, printerType);
}

void Grid::drawSyncZones(double w, double h, bool red)
{
    const double z = plate::syncZoneWidth(w);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glTranslated(w / 2, h / 2, 0);
    glLineWidth(2);
    zoneColour(red, true);
    outline(-z, -h, 0, 0);
    glTranslated(-w, 0, 0);
    zoneColour(red, false);
    outline(0, -h, z, 0);
    glEnable(GL_DEPTH_TEST);
}
