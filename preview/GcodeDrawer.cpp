#include "preview/GcodeDrawer.h"

#include "preview/gcode/GcodeTypeColors.h"
#include "preview/gcode/GcodeTypes.h"
#include "preview/gcode/GcodeViewParse.h"

#include <QDebug>

#include <cmath>

namespace {

void debugLine(const QString &text)
{
    qDebug().noquote() << QStringLiteral("[ GcodeDrawer::updateData ] : ") + text;
}

QVector3D nanVector()
{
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

bool GcodeDrawer::updateData()
{
    debugLine(QStringLiteral("rebuild start"));
    renderData.clear();
    if (viewParser) {
        debugLine(QStringLiteral("strips start"));
        stripParser.parseLineStripLayer(*viewParser);
        viewParser->reset();
        debugLine(QStringLiteral("strips end"));
    }
    debugLine(QStringLiteral("meshes start"));
    for (int nozzle = 0; nozzle < NOZZLE_TYPE_NUM; ++nozzle) {
        StripMeshData *data = stripParser.getStripMeshData(nozzle, 4, 0.25f);
        if (data) {
            renderData.setMeshData(nozzle, data);
            debugLine(QLatin1String(nozzleName(nozzle)) + QStringLiteral(" : Set render data."));
        } else {
            debugLine(QLatin1String(nozzleName(nozzle)) + QStringLiteral(" : no render data setting"));
        }
    }
    debugLine(QStringLiteral("meshes end"));
    stripParser.clear();
    renderMode = true;
    debugLine(QStringLiteral("rebuild end"));
    return true;
}
