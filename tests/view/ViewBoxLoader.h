#pragma once

#include "modelio/STLfile.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "tests/view/BoxStl.h"
#include "view/openGLWidget.h"

#include <QColor>
#include <QDir>

// A drawable box read from an STL file in the temporary folder, as a loaded
// model is; named after the file and blue. Null when it could not be made.
inline Shape *loadBoxIntoView(openGLWidget &view, const QVector3D &mn, const QVector3D &mx, const QString &fileName)
{
    const QString path = QDir::temp().filePath(fileName);
    if (!writeBinaryStl(path, boxTriangles(mn, mx)))
        return nullptr;
    STLfile file;
    file.loadFile(path);
    view.setFileExtension(QStringLiteral("STL"));
    view.renderFile(&file);
    view.refreshObjectBounds();
    const std::vector<Shape *> objects = view.container().objects();
    if (objects.empty())
        return nullptr;
    objects.back()->setColor(QColor(40, 120, 220));
    return objects.back();
}
