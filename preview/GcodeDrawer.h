#pragma once

#include "preview/ShaderDrawable.h"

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
    // Set while the drawn layer follows a running print.
    void setFollowingPrint(bool on) { followingPrint = on; }
    bool isFollowingPrint() const { return followingPrint; }

    QVector3D boundsSize() override;
    QVector3D boundsMin() override;
    QVector3D boundsMax() override;
    bool updateData() override;

private:
    GcodeViewParse *viewParser = nullptr;
    int currentLayer = 0;
    bool followingPrint = false;
};
