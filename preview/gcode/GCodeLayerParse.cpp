/*
 * Turns the parsed G-code lines into strips of connected points, grouped by layer and by nozzle.
 * One pass takes the lines in file order, chains those that meet end to start, and files a
 * finished strip under its nozzle and type when a gap, a rise in height or the end of input closes
 * it. The points lie in m_stripPoints and strips are handed on as a pointer and a count, so that
 * storage must stay contiguous.
 */
#include "preview/gcode/GCodeLayerParse.h"

#include "preview/gcode/GcodeViewParse.h"

#include <QDebug>

#include <cmath>

// The first test that holds decides, so the order matters for a line that answers to several; one
// that answers to none counts as shell.
int GCodeLayerParse::typeOf(const LineSegment &line)
{
    if (line.isInfill())
        return GCode_Infill;
    if (line.isPerimeter())
        return GCode_Shell;
    if (line.isSkirt())
        return GCode_Skirt;
    if (line.isBuildColumn())
        return GCode_BuildColumn;
    if (line.isSupport())
        return GCode_Support;
    return GCode_Shell;
}

void GCodeLayerParse::clear()
{
    // The handlers go before the points, as their strips were added by pointer into m_stripPoints.
    for (HandlerMap &map : m_handlers)
        map.clear();
    m_stripPoints.clear();
    m_parsed = false;
}

void GCodeLayerParse::parseLineStripLayer(GcodeViewParse &gParse)
{
    clear();
    if (gParse.lines().empty()) {
        m_parsed = true;
        return;
    }

    // A line adds at most two points (its start only when it begins a
    // strip), so one block of this size never grows and every strip stays
    // contiguous; only the part written is ever touched.
    m_stripPoints.reserve(2 * gParse.lines().size());
    const QVector3D *stripBegin = nullptr;
    int stripSize = 0;
    auto append = [&](const QVector3D &point) {
        const QVector3D &stored = m_stripPoints.emplace_back(point);
        if (stripSize++ == 0)
            stripBegin = &stored;
    };
    std::unique_ptr<StripLayer> currentLayer[NOZZLE_TYPE_NUM];
    std::unique_ptr<NozzleModelHandler> handler[NOZZLE_TYPE_NUM];
    for (int n = 0; n < NOZZLE_TYPE_NUM; ++n) {
        currentLayer[n] = std::make_unique<StripLayer>();
        handler[n] = std::make_unique<NozzleModelHandler>(0);
    }
    int layerCounter = 0;
    int completedStrips = 0;
    int nozzle = Nozzle_0;
    int type = GCode_Shell;
    double topHeight = 0.0;

    auto flushStrip = [&]() {
        if (stripSize == 0)
            return;
        currentLayer[nozzle]->addStrip(type, stripBegin, stripSize);
        ++completedStrips;
        stripSize = 0;
    };
    // Both nozzles share one layer number, which advances only when a strip was filed: a first
    // line at 0.2 closes nothing and still lands in layer 0.
    auto closeLayer = [&]() {
        bool closed = false;
        for (int n = 0; n < NOZZLE_TYPE_NUM; ++n) {
            if (currentLayer[n]->isEmpty())
                continue;
            currentLayer[n]->layerIndex = layerCounter;
            handler[n]->setLayer(layerCounter, std::move(currentLayer[n]));
            currentLayer[n] = std::make_unique<StripLayer>();
            ++handler[n]->layerCount;
            closed = true;
        }
        if (closed)
            ++layerCounter;
    };

    bool end = false, none = false;
    for (;;) {
        const LineSegment line = gParse.takeFirstLine(&end, &none);
        if (end)
            break;
        const QVector3D s = line.start();
        const QVector3D e = line.end();
        // A skipped line does not end the strip; the next kept line does, if it starts elsewhere.
        if (std::isnan(s.x()) || std::isnan(s.y()) || std::isnan(s.z()) || std::isnan(e.x()) || std::isnan(e.y())
            || std::isnan(e.z()) || !line.isExtruding() || s == e)
            continue;
        // Only a new greatest height opens a layer, so ends at 0.2, 0.4, 0.2 fall into layers 0,
        // 1, 1. The strip is flushed first, or it would land in the layer above.
        if (e.z() > topHeight) {
            flushStrip();
            closeLayer();
            topHeight = e.z();
        }
        if (stripSize == 0) {
            append(s);
            append(e);
        } else if (!(stripBegin[stripSize - 1] == s)) {
            flushStrip();
            append(s);
            append(e);
        } else {
            append(e);
        }
        // Set after the flushes above, which still need the previous line's nozzle and type.
        nozzle = line.toolIndex() == 1 ? Nozzle_1 : Nozzle_0;
        type = typeOf(line);
    }
    flushStrip();
    closeLayer();

    int layerCount = 0;
    for (int n = 0; n < NOZZLE_TYPE_NUM; ++n) {
        layerCount = std::max(layerCount, handler[n]->layerCount);
        // A nozzle that extruded nothing gets no entry.
        if (!handler[n]->layers().empty()) {
            const int id = handler[n]->modelId;
            m_handlers[n][id] = std::move(handler[n]);
        }
    }
    m_parsed = true;
    qDebug().noquote() << QStringLiteral("GCodeLayerParse::parseLineStripLayer( GcodeViewParse &gParse ) Total line: ")
                              + QString::number(completedStrips);
    qDebug().noquote() << QStringLiteral("GCodeLayerParse::parseLineStripLayer( GcodeViewParse &gParse ) Total layer: ")
                              + QString::number(layerCount);
}
