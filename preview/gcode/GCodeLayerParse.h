#pragma once

#include "preview/gcode/FrontQueue.h"
#include "preview/gcode/GcodeTypes.h"
#include "preview/gcode/NozzleModelHandler.h"

#include <map>
#include <memory>

class GcodeViewParse;
class LineSegment;

// Joins the extruding preview lines into continuous polylines (strips), by
// nozzle, layer and G-code type. Travel, retractions and unusable lines are
// dropped. The lines of the view parser are consumed.
class GCodeLayerParse
{
public:
    using HandlerMap = std::map<int, std::unique_ptr<NozzleModelHandler>>;

    GCodeLayerParse() = default;
    virtual ~GCodeLayerParse() = default;

    void parseLineStripLayer(GcodeViewParse &gParse);
    void clear();

    bool isParsed() const { return m_parsed; }
    const HandlerMap &handlers(int nozzle) const { return m_handlers[nozzle]; }

    static int typeOf(const LineSegment &line);

protected:
    bool m_parsed = false;
    HandlerMap m_handlers[NOZZLE_TYPE_NUM];
    // The points of every strip of the handlers' layers, each strip back to
    // back, sized once from the number of lines.
    FrontQueue<QVector3D> m_stripPoints;
};
