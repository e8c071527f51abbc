#pragma once
// A G-code file as a slicer writes it, for the benchmarks that open one: a
// box of gyroid infill sliced by prusa-slicer's command line, about 50 MB
// for a 100 x 100 x 70 mm box and growing with its footprint.
#include "PeerSlicer.h"
#include "tests/view/BoxStl.h"

#include <QFileInfo>
#include <QString>
#include <QVector3D>

namespace bench {

// The G-code prusa-slicer writes into `folder` for a box of `size` mm with
// 20 % gyroid infill; empty when it cannot.
inline QString slicerBoxGcode(const PeerSlicer &peer, const QString &folder, const QVector3D &size)
{
    const QString model = folder + QStringLiteral("/box.stl");
    const QString gcode = folder + QStringLiteral("/box.gcode");
    if (!peer.available() || !writeBinaryStl(model, boxTriangles(QVector3D(0, 0, 0), size)))
        return {};
    const ChildRun sliced = peer.run({QStringLiteral("--fill-pattern"), QStringLiteral("gyroid"),
                                      QStringLiteral("--fill-density"), QStringLiteral("20%"),
                                      QStringLiteral("--export-gcode"), QStringLiteral("-o"), gcode, model});
    return sliced.finished && QFileInfo(gcode).isFile() ? gcode : QString();
}

}  // namespace bench
