/*
 * Hollows a mesh into a shell through the lampshade calls of meshToolCalls. After set_InputData,
 * computeMaxThickness and updatePreview both request contours and store them in the same preview
 * pointers, and lampShade_Process runs the real call on a worker while the caller waits. The shell
 * is left in the inherited output pointers for export_OutputData.
 */
#include "tools/LampShade.h"

#include "slicing/run/EngineCalls.h"

#include <QDebug>

#include <cfloat>
#include <cmath>

LampShade::~LampShade()
{
    reset();
}

void LampShade::reset()
{
    endWorker(worker, running);
    clear();
    applied = false;
    thickness = 4;
}

bool LampShade::updatePreview()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "1. (float)thickness = " << float(thickness);
    MeshToolCalls &calls = meshToolCalls();
    if (!calls.lampshadePreview)
        return false;
    return calls.lampshadePreview(float(thickness), inputVertices.data(), int(facets_num), &previewPoints,
                                  &previewCounts, &previewPartCount, reinterpret_cast<void **>(&previewFlags));
}

// Replaces the stored preview with the one for thickness 4, so a preview for another chosen
// thickness has to be requested again afterwards.
int LampShade::computeMaxThickness()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "2. (float)thickness = " << 4.0f;
    MeshToolCalls &calls = meshToolCalls();
    if (calls.lampshadePreview)
        calls.lampshadePreview(4.0f, inputVertices.data(), int(facets_num), &previewPoints, &previewCounts,
                               &previewPartCount, reinterpret_cast<void **>(&previewFlags));
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    bool any = false;
    if (previewPoints && previewCounts) {
        // Points of all parts lie back to back, three floats a point, so this index runs on from
        // part to part and is not reset.
        int next = 0;
        for (int part = 0; part < previewPartCount; ++part)
            for (int i = 0; i < previewCounts[part]; ++i, ++next) {
                const float x = previewPoints[next * 3], y = previewPoints[next * 3 + 1];
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                any = true;
            }
    }
    // Without a contour there is no extent to measure.
    if (!any)
        return 0;
    // Half the shorter side of the contour box, rounded down, less 1 mm: 80 by 61 gives 30.5, then
    // 30, then 29.
    return int(std::floor(0.5 * double(std::min(maxX - minX, maxY - minY)))) - 1;
}

void LampShade::LampShadeThread::run()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "RUN";
    MeshToolCalls &calls = meshToolCalls();
    if (!calls.lampshade)
        return;
    LampShade *t = tool;
    calls.lampshade(float(t->thickness), t->inputVertices.data(), t->inputColors.data(), t->inputTexCoords.data(),
                    t->inputMaterialIds.data(), int(t->facets_num), &t->outputVertices, &t->outputColors,
                    &t->outputTexCoords, &t->outputMaterialIds, &t->outputFacetsNum, t->progressSlot());
}

// Returns 0 even when the library call is not set; outputFacetsNum tells whether there is a
// result.
int LampShade::lampShade_Process(unsigned int &progressOut)
{
    process(this, progressOut);
    return 0;
}
