#pragma once
// Where the build of a 3MF model puts its mesh objects: build items place
// objects, component objects place their parts, and the transforms compose
// down to the meshes.
#include <QHash>
#include <QMatrix4x4>
#include <QVector>
#include <cstdint>

class ThreeMFBuild
{
public:
    void addItem(std::uint32_t object, const QMatrix4x4 &transform);
    void addComponent(std::uint32_t parent, std::uint32_t object, const QMatrix4x4 &transform);

    // The placement of every object the build reaches, from the first item
    // that reaches it; objects reached by no item are not in the table.
    QHash<std::uint32_t, QMatrix4x4> placements() const;

    // A 3MF "transform" attribute: twelve numbers m00 m01 m02 m10 ... m32,
    // applied to row vectors (x y z 1). False when it is not one.
    static bool parseTransform(const QString &text, QMatrix4x4 &out);
    // lib3mf's 3 x 4 fields: row r gives coordinate r from x, y, z and 1.
    static QMatrix4x4 fromRows(const float fields[3][4]);

private:
    struct Placement
    {
        std::uint32_t object = 0;
        QMatrix4x4 transform;
    };
    void place(std::uint32_t object, const QMatrix4x4 &transform, int depth,
               QHash<std::uint32_t, QMatrix4x4> &out) const;

    QVector<Placement> m_items;
    QHash<std::uint32_t, QVector<Placement>> m_components;
};
