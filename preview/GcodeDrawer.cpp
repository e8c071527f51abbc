/*
 * Turns the lines of a G-code parser into strips and the strips into tubes, in stages that can be
 * spread over several calls. updateData takes the strips, made ahead by prepareStrips or on the
 * spot, empties the parser and sets up a mesh with colours and layers for each strip handler.
 * makeMoreTubes then opens the tube buffers through beginTubes and fills them by portions. The
 * strips must live until the last buffer is complete, and are dropped then. Three flags,
 * stripsPrepared, tubesPending and tubesMade, record the stage reached.
 */
#include "preview/GcodeDrawer.h"

#include "preview/gcode/GcodeTypeColors.h"
#include "preview/gcode/GcodeTypes.h"
#include "preview/gcode/GcodeViewParse.h"

#include "platform/HeapTrim.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

void updateDataDebug(const QString &text)
{
    qDebug().noquote() << QStringLiteral("[ GcodeDrawer::updateData ] : ") + text;
}

// Four-sided tubes (diamonds) of 0.25 mm half-width.
constexpr int kTubeSides = 4;
constexpr float kTubeRadius = 0.25f;

QVector3D nanVector()
{
    // NaN marks missing bounds, where zeros would pass for a real box at the origin. Comparisons
    // with NaN are false, even with itself, so callers have to test with isnan.
    return QVector3D(NAN, NAN, NAN);
}

} // namespace

GcodeDrawer::GcodeDrawer() = default;

QVector3D GcodeDrawer::boundsSize()
{
    return viewParser ? viewParser->maximumExtents() - viewParser->minimumExtents() : nanVector();
}

QVector3D GcodeDrawer::boundsMin()
{
    return viewParser ? viewParser->minimumExtents() : nanVector();
}

QVector3D GcodeDrawer::boundsMax()
{
    return viewParser ? viewParser->maximumExtents() : nanVector();
}

void GcodeDrawer::prepareStrips()
{
    // While tubes exist or are still due, the strip parser belongs to them, and joining new lines
    // would replace strips in use.
    if (!viewParser || !tubeBuffers.empty() || tubesPending || !tubesMade)
        return;
    stripParser.parseLineStripLayer(*viewParser);
    stripsPrepared = true;
}

bool GcodeDrawer::updateData()
{
    updateDataDebug(QStringLiteral("rebuild start"));
    tubeBuffers.clear();
    renderData.clear();
    if (viewParser) {
        updateDataDebug(QStringLiteral("strips start"));
        if (!stripsPrepared)
            stripParser.parseLineStripLayer(*viewParser);
        // Prepared strips count for one rebuild; the next one has to join its lines anew unless
        // prepareStrips runs again.
        stripsPrepared = false;
        viewParser->reset();
        // The lines are gone: their pages go back before the tubes need as
        // much again, or both count in the open's peak.
        if (returnsFreedHeap)
            voz::platform::returnFreedHeapToSystem();
        updateDataDebug(QStringLiteral("strips end"));
    }
    // The meshes keep the colours and the layer lists the panels read; the
    // strips stay for the tubes.
    for (int nozzle = 0; nozzle < NOZZLE_TYPE_NUM; ++nozzle) {
        if (!stripParser.hasStrips(nozzle)) {
            updateDataDebug(QLatin1String(nozzleName(nozzle)) + QStringLiteral(" : no render data setting"));
            continue;
        }
        auto *data = new StripMeshData(nozzle);
        for (const auto &entry : stripParser.handlers(nozzle)) {
            auto *mesh = new ModelStripMesh;
            for (int t = 0; t < GCODE_TYPE_NUM; ++t)
                mesh->typeColors[t] = gcodeTypeColor(nozzle, t);
            for (const auto &layer : entry.second->layers())
                for (int t = 0; t < GCODE_TYPE_NUM; ++t)
                    mesh->indexList(t, layer.first);
            data->setStripMesh(entry.first, mesh);
        }
        renderData.setMeshData(nozzle, data);
        updateDataDebug(QLatin1String(nozzleName(nozzle)) + QStringLiteral(" : Set render data."));
    }
    // The two flags give the stage: pending and not made means no buffer is begun, neither means
    // buffers are being filled, and made alone means finished.
    tubesPending = true;
    tubesMade = false;
    renderMode = true;
    updateDataDebug(QStringLiteral("rebuild end"));
    return true;
}

void GcodeDrawer::beginTubes()
{
    if (!tubesPending)
        return;
    updateDataDebug(QStringLiteral("tubes start"));
    for (int nozzle = 0; nozzle < NOZZLE_TYPE_NUM; ++nozzle) {
        StripMeshData *data = renderData.meshData.value(nozzle, nullptr);
        if (!data)
            continue;
        for (const auto &entry : stripParser.handlers(nozzle))
            if (ModelStripMesh *mesh = data->meshes.value(entry.first, nullptr))
                tubeBuffers.push_back(TubeBuffer::begin(*entry.second, kTubeSides, kTubeRadius, *mesh));
    }
    tubesPending = false;
    tubesMade = false;
}

// A limit of zero or more works on the first incomplete buffer and returns; a negative one runs
// through them all. With A complete and B and C open, 5000 points go to B alone, while -1 builds
// both B and C. Returns true once nothing is left to make.
bool GcodeDrawer::makeMoreTubes(qint64 points, const SliceEnd &end)
{
    beginTubes();
    if (tubesMade)
        return true;
    // One mesh after the other, lowest layers first: what is drawn grows
    // from the plate up.
    qint64 left = points;
    for (const std::unique_ptr<TubeBuffer> &tubes : tubeBuffers) {
        if (tubes->complete())
            continue;
        tubes->buildMore(left, end);
        if (points >= 0)
            break;
    }
    // all_of is true for an empty list, so a drawing without tubes finishes on its first call and
    // still releases its strips.
    tubesMade = std::all_of(tubeBuffers.begin(), tubeBuffers.end(),
                            [](const std::unique_ptr<TubeBuffer> &tubes) { return tubes->complete(); });
    if (tubesMade) {
        // The strips are gone now: hand their memory back, or each file
        // opened grows the process.
        stripParser.clear();
        if (returnsFreedHeap)
            voz::platform::returnFreedHeapToSystem();
        updateDataDebug(QStringLiteral("tubes end"));
    }
    return tubesMade;
}

void GcodeDrawer::uploadPendingTubes()
{
    makeMoreTubes(-1);
}

void GcodeDrawer::clearRenderData()
{
    tubeBuffers.clear();
    stripParser.clear();
    // Back to the initial flags: tubesInProgress reports false and prepareStrips may run again.
    stripsPrepared = false;
    tubesPending = false;
    tubesMade = true;
    renderData.clear();
}
