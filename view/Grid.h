#pragma once
// Immediate-mode drawing of the build volume: plate outline, grids, ruler
// ticks, wire frame, exceeded faces, guide bands, cleaning walls and zone
// outlines. Shared by the build-plate view and the toolpath preview. Holds no
// state; every operation draws at once into the current compatibility context
// with the model-view already set to the view matrix.
class Grid
{
public:
    void drawPlateOutline(float a, float b);
    void drawMillimetreGrid(float a, float b);
    void drawCentimetreGrid(float a, float b);
    void drawInchGrid(float a, float b);
    void drawFineInchGrid(float a, float b);
    void drawCentimetreRulerTicks(float x1, float x2, float x3, float y1, float y2, float y3);
    void drawInchRulerTicks(float x1, float x2, float x3, float y1, float y2, float y3);
    void drawVolumeFrame(float a, float b, float c, double devicePixelRatio);
    void drawExceedXPlus(float a, float b, float c, int t);
    void drawExceedXMinus(float a, float b, float c, int t);
    void drawExceedYPlus(float a, float b, float c, int t);
    void drawExceedYMinus(float a, float b, float c, int t);
    void drawExceedXPlus_2(float a, float b, float c, int t);
    void drawExceedXMinus_2(float a, float b, float c, int t);
    void drawExceedYPlus_2(float a, float b, float c, int t);
    void drawExceedYMinus_2(float a, float b, float c, int t);
    void drawExceedTop(float a, float b, float c);
    void drawExceedBottom(float a, float b);
    void drawPrinterGuide(float a, float b);
    void drawCleaningWall(double x, double y, double w, bool red, int direction, int printerType);
    void drawExtruderCleaningWall(double x, double y, double w, bool red, int direction, int printerType);
    void drawDisableZone50(double w, double h, bool red, int printerType);
    void drawDisableZone115(double w, double h, bool red, int printerType);
    void drawSyncZones(double w, double h, bool red);
};
