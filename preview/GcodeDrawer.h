#pragma once

#include "preview/ShaderDrawable.h"

#include <QString>

class GcodeViewParse;

// The printed paths of one G-code text as tubes. A rebuild consumes the
// lines of its view parser, so rebuilding without a new parse empties it.
class GcodeDrawer : public ShaderDrawable
{
public:
    GcodeDrawer();

    void setViewParser(GcodeViewParse *parser) { viewParser = parser; }
    GcodeViewParse *getViewParser() const { return viewParser; }
    void requestUpdate() { markDirty(); }
    void setCurrentLayer(int layer) { currentLayer = layer; }
    int getCurrentLayer() const { return currentLayer; }
    // Set while a running print is followed: the layers below are drawn too.
    bool lowerLayers = false;
    // "m_codeDrawer_1", "m_codeDrawer_2", ... by the print part it draws.
    QString name;
    // The heap freed by a rebuild and by the tubes' end goes back to the
    // system. A drawer of a few lines leaves it: the hand-back walks the
    // whole process's heap, and waits while a worker allocates in it.
    bool returnsFreedHeap = true;

    QVector3D boundsSize() override;
    QVector3D boundsMin() override;
    QVector3D boundsMax() override;
    // Strips and layer lists only: the tubes are built from the strips at
    // the next paint, straight into GL.
    bool updateData() override;
    // Joins the view parser's lines into strips ahead of the rebuild, which
    // then only files them: the G-code load does it on its worker, where a
    // large file's strips take the window no time. Touches nothing of GL;
    // does nothing while tubes are shown.
    void prepareStrips();
    // Makes every tube still to make.
    void uploadPendingTubes() override;
    bool makeMoreTubes(qint64 points, const SliceEnd &end = SliceEnd()) override;
    bool tubesInProgress() const override { return tubesPending || !tubesMade; }
    // Drops all it draws: the render data, the tubes' GL buffers and strips
    // not yet made into tubes. The buffers are freed at once with the
    // preview's context current, else at that context's next use.
    void clearRenderData();

private:
    GcodeViewParse *viewParser = nullptr;
    int currentLayer = 0;
    void beginTubes();

    bool tubesPending = false;
    bool tubesMade = true;
    bool stripsPrepared = false;
};
