/*
 * Builds a Shape from a mesh by moving the vertices to their box centre and giving that centre
 * back as the position, so the object stays where the mesh was.
 */
#include "FuncsMaker.h"

#include "GeometryFunctions.h"
#include "Shape.h"

#include <QDebug>

Shape *FuncsMaker::createShape(const ModelVUR3D &model)
{
    // Works on a temporary copy, because the other overload empties the lists it takes.
    return createShape(ModelVUR3D(model));
}

Shape *FuncsMaker::createShape(ModelVUR3D &&model)
{
    auto *shape = new Shape;
    QVector3D min, max;
    std::vector<QVector3D> centred = centerPoints(model.takeVertices(), min, max);
    const QVector3D centre = midpoint(min, max);
    // The box still has the mesh's coordinates: z from 0 to 10 becomes -5 to 5.
    min -= centre;
    max -= centre;

    shape->setObjectIndex(model.objectIndex());
    shape->setShapeType(Shape::Model);
    shape->setVertices(std::move(centred));
    shape->setNormals(model.takeNormals());
    if (model.hasCornerColor())
        shape->setCornerColor(model.cornerColor());
    else
        shape->setVertexColors(model.takeColors());
    // The centred corners mirror each other; the view reads only |localMax.z|.
    shape->setLocalMin(max);
    shape->setLocalMax(min);
    shape->setPosition(centre);
    shape->setDisplayColor(model.color());
    qDebug() << Q_FUNC_INFO << __LINE__ << "file name" << model.name();
    shape->setName(model.name());
    shape->setSuppressed(false);
    shape->updateBoundingBox();
    return shape;
}
