// Print-time estimate of plain G-code, summed move by move while the preview
// loads a file.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"

#include <cmath>

namespace {

float orZero(float v)
{
    return std::isnan(v) ? 0.0f : v;
}

} // namespace

void RedEzuzaru::resetPrintEstimate()
{
    printTimeSeconds = 0;
    estimateX = estimateY = estimateZ = estimateE = 0;
    previousX = previousY = previousZ = previousE = 0;
    lastFeedRate = 1000;
    filamentIds[0].clear();
    filamentIds[1].clear();
    // The header values of the previous file go; its machine stays until the
    // new header names one.
    const QString machine = printFileInfo.machine;
    printFileInfo = PrintFileInfo();
    printFileInfo.machine = machine;
    printJobParameters.fileAttribute.clear();
    lbl_FileVersionValue->setText(QStringLiteral("N/A"));
    lbl_FileVersionValue_Pro->setText(QStringLiteral("N/A"));
}

void RedEzuzaru::accumulatePrintTime(bool enabled)
{
    if (!enabled || !currentPointSegment)
        return;
    const QVector3D *p = currentPointSegment->point();
    estimateX = orZero(p->x());
    estimateY = orZero(p->y());
    estimateZ = orZero(p->z());
    estimateE = orZero(currentPointSegment->extrusion());
    const float speed = currentPointSegment->speed();
    const float feed = std::isnan(speed) ? lastFeedRate : speed;
    lastFeedRate = feed;
    const float dx = std::fabs(estimateX - previousX);
    const float dy = std::fabs(estimateY - previousY);
    const float dz = std::fabs(estimateZ - previousZ);
    if (dx + dy + dz > 0.001f) {
        if (feed != 0)
            printTimeSeconds += std::sqrt(dx * dx + dy * dy + dz * dz) * 60 / feed;
    } else if (feed != 0) {
        // A pure extrusion or retraction.
        printTimeSeconds += std::fabs(estimateE - previousE) * 60 / feed;
    }
    previousX = estimateX;
    previousY = estimateY;
    previousZ = estimateZ;
    previousE = estimateE;
}
