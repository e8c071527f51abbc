#pragma once
// Small scene fixtures: a cloneable shape and box meshes.
#include "scene/Ray.h"
#include "scene/Shape.h"

#include <QStringList>

// Plain shapes return no clone; the drawable subclass does. This stand-in
// clones like it.
class CloneableShape : public Shape
{
public:
    CloneableShape() = default;
    CloneableShape(const CloneableShape &) = default;
    Shape *clone() const override { return new CloneableShape(*this); }
};

// Counts its live instances and logs its fixed-function draws.
class WatchedShape : public CloneableShape
{
public:
    static inline int alive = 0;
    static inline QStringList *log = nullptr;
    WatchedShape() { ++alive; }
    ~WatchedShape() override { --alive; }
    void drawFixedFunction() override
    {
        if (log)
            log->append(QStringLiteral("draw %1").arg(id()));
    }
};

// Flat 12-triangle box of the given size, centred on the origin, placed at
// `at`, with local corners and bounds set.
template <typename T = CloneableShape>
T *makeBox(const QVector3D &size, const QVector3D &at = QVector3D(), const QColor &color = Qt::white)
{
    const QVector3D h = size / 2;
    const QVector3D c[8] = {{-h.x(), -h.y(), -h.z()}, {h.x(), -h.y(), -h.z()}, {h.x(), h.y(), -h.z()},
                            {-h.x(), h.y(), -h.z()},  {-h.x(), -h.y(), h.z()}, {h.x(), -h.y(), h.z()},
                            {h.x(), h.y(), h.z()},    {-h.x(), h.y(), h.z()}};
    static const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                    {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    std::vector<QVector3D> tri;
    for (const auto &q : quads)
        for (int k : {q[0], q[1], q[2], q[0], q[2], q[3]})
            tri.push_back(c[k]);
    auto *s = new T;
    s->setShapeType(Shape::Model);
    s->setVertices(tri);
    s->setLocalMin(-h);
    s->setLocalMax(h);
    s->setPosition(at);
    s->setDisplayColor(color);
    s->updateBoundingBox();
    return s;
}

// A ray straight down onto the plate at (x, y).
inline Ray downRay(float x, float y, float fromZ = 500)
{
    Ray r;
    r.origin = r.nearPoint = QVector3D(x, y, fromZ);
    r.direction = QVector3D(0, 0, -1);
    r.farPoint = QVector3D(x, y, -fromZ);
    return r;
}

// A ray through a top-down orthographic view of the plate (1 px = 1 mm,
// viewport 400 x 400 centred on the origin), for rubber-band picks.
inline Ray topView()
{
    Ray r;
    r.projectionMatrix.ortho(-200, 200, -200, 200, 1, 2000);
    r.viewMatrix.lookAt(QVector3D(0, 0, 1000), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    r.viewport = QRect(0, 0, 400, 400);
    return r;
}
