#pragma once

#include "scene/ModelVUR3D.h"

#include <QColor>

// The grey a model without colours of its own is shown in, until it takes
// its extruder's colour.
inline QColor plainModelColour()
{
    return QColor(182, 182, 182);
}

// A mesh its file gave no colours: no material with a colour or a texture,
// and its corners (if any) all in one of the colours the readers give an
// uncoloured file, the plain grey or white. Such a model is shown in its
// extruder's filament colour whatever its format; one with colours of its
// own keeps them.
inline bool carriesNoColoursOfItsOwn(const ModelVUR3D &model)
{
    for (const TextureMaterial &material : model.materials())
        if (material.hasColorOrTexture())
            return false;
    if (model.hasTexture())
        return false;
    if (model.hasCornerColor()) {
        const QVector4D corner = model.cornerColor();
        const int red = qRound(corner.x() * 255), green = qRound(corner.y() * 255), blue = qRound(corner.z() * 255);
        return red == green && green == blue && (red == plainModelColour().red() || red == 255);
    }
    return model.flatColors().empty();
}
