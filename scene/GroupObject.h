#pragma once
// A Shape that stands for several objects: the temporary group of a multiple
// selection (members keep their own placement; edits are passed on) or a
// user group (members follow the group's model matrix as one rigid body).
#include "Shape.h"

#include <vector>

class ObjectContainer;

class GroupObject : public Shape
{
public:
    // Takes the container's current selection as members.
    explicit GroupObject(ObjectContainer *container);
    GroupObject &operator=(const GroupObject &) = delete;
    ~GroupObject() override;

    Shape *firstMember() const { return m_members.empty() ? nullptr : m_members.front(); }
    std::vector<Shape *> members() const { return m_members; }
    void setContainer(ObjectContainer *c) { m_container = c; }
    void setSelectMembersOnDissolve(bool on) { m_selectMembersOnDissolve = on; }
    bool anyMemberInRect(const QRectF &rect, const Ray &view) const;
    bool intersectMembers(const QVector3D &origin, const QVector3D &direction);

    void draw(QOpenGLShaderProgram *program) override;
    void drawFixedFunction() override;
    void updateBoundingBox() override;
    void flipWinding() override;
    void setColor(const QColor &c) override;
    void setXrayMode(bool on) override;
    void setNozzleColorMode(bool on) override;
    void setNozzleColor(const QColor &c) override;
    bool hasId(int id) const override;
    void setSelected(bool on) override;
    std::vector<Shape *> leafShapes() override;
    std::vector<QVector3D> verticesInParentSpace() const override;
    void setViewMatrix(const QMatrix4x4 &m) override;
    void setDisplayColor(const QColor &c) override;
    void setUseSingleColor(bool on) override;
    void setNozzleColorAssigned(bool on) override;
    void rotateX(float degrees) override;
    void rotateY(float degrees) override;
    void rotateZ(float degrees) override;
    void setPositionX(float v) override;
    void setPositionY(float v) override;
    void setPositionZ(float v) override;
    void setSizeX(float v) override;
    void setSizeY(float v) override;
    void setSizeZ(float v) override;
    void setSize(float x, float y, float z) override;
    void dragHorizontally(const Ray &ray) override;
    void resetScale() override;
    void resetRotation() override;
    void resetPlacement() override;
    void landOnPlate() override;
    void centerOnPlate() override;
    Shape *clone() const override;

private:
    // Copies the Shape part and the member pointers. Private: a copy that
    // shared its members would delete them twice; clone() replaces them.
    GroupObject(const GroupObject &other);
    void dissolveMembers();
    void moveMembersTo(int axis, float v);

    std::vector<Shape *> m_members;
    bool m_selectMembersOnDissolve = false;
    ObjectContainer *m_container = nullptr;
};
