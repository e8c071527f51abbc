/*
 * Treats several shapes as one Shape and owns them through raw pointers until they are deleted or
 * handed back to the container. A user group places its members through its own model matrix, so
 * moving or turning the group leaves them unchanged. A temporary group draws and picks its members
 * with an identity matrix, so each such edit has to be passed on to them. Several methods
 * therefore branch on the kind of group, and bounds have to be refreshed after members change.
 */
#include "GroupObject.h"

#include "FixedFunctionMatrix.h"
#include "GeometryFunctions.h"
#include "ObjectContainer.h"

GroupObject::GroupObject(ObjectContainer *container)
{
    if (container) {
        // The selected shapes leave the container here, and the group becomes responsible for
        // them. A null container gives an empty group.
        for (Shape *s : container->takeSelectedObjects()) {
            s->updateBoundingBox();
            s->setSelected(false);
            s->applyPendingTransform();
            m_members.push_back(s);
        }
    }
    // One ordinary member is enough to keep the flag off; an empty group counts as all x-ray.
    bool allXray = true;
    for (Shape *s : m_members)
        allXray = allXray && s->isXrayMode();
    if (allXray)
        setXrayFlag(true);
    m_container = container;
}

// Copies the member pointers, not the members. Both groups would delete the same shapes, so clone
// replaces the copy's list at once.
GroupObject::GroupObject(const GroupObject &other)
    : Shape(other), m_members(other.m_members), m_selectMembersOnDissolve(other.m_selectMembersOnDissolve),
      m_container(other.m_container)
{
}

GroupObject::~GroupObject()
{
    // Either the members go on living outside the group or they die with it.
    if (m_dissolveOnDestroy) {
        dissolveMembers();
    } else {
        for (Shape *s : m_members)
            delete s;
    }
    m_members.clear();
}

// Members keep exactly the world placement they had inside the group.
void GroupObject::dissolveMembers()
{
    const QMatrix4x4 groupMatrix = modelMatrix();
    for (Shape *s : m_members) {
        s->setParentMatrix(QMatrix4x4());
        // Taken before the setters below change the member, since c holds the placement that has
        // to survive.
        const QMatrix4x4 c = groupMatrix * s->modelMatrix();
        const QVector3D t = c.column(3).toVector3D();
        if (isTemporaryGroup() || m_selectMembersOnDissolve)
            s->setSelected(true);
        // A nested group stays a group and is anchored at the centre of its bounds, which are read
        // only after the new placement is set; a plain shape is anchored at the translation of c.
        // In both cases position and pivot are opposites.
        if (s->isUserGroup()) {
            s->resetBakedTransform();
            s->setPlacementMatrix(c);
            const QVector3D centre = s->bounds().center();
            s->setPosition(centre);
            s->setPivot(-centre);
            s->updateBoundingBox();
        } else {
            s->setPlacementMatrix(c);
            s->resetBakedTransform();
            s->setPosition(t);
            s->setPivot(-t);
        }
        // The member's scale and rotation are already part of c, so its separate values go back to
        // neutral and do not apply twice.
        s->setScaleFactors(QVector3D(1, 1, 1));
        s->setAngleX(0);
        s->setAngleY(0);
        s->setAngleZ(0);
        s->updateBoundingBox();
        if (m_container)
            m_container->addObject(s);
    }
    // The shapes no longer belong to this group; an emptied list keeps the destructor or a second
    // call from touching them.
    m_members.clear();
}

bool GroupObject::anyMemberInRect(const QRectF &rect, const Ray &view) const
{
    for (Shape *s : m_members) {
        if (s->isGroup()) {
            if (auto *g = dynamic_cast<GroupObject *>(s))
                if (g->anyMemberInRect(rect, view))
                    return true;
        } else if (s->isMeshInRect(rect, view)) {
            return true;
        }
    }
    return false;
}

bool GroupObject::intersectMembers(const QVector3D &origin, const QVector3D &direction)
{
    // Zero stands for no hit yet, so a distance left from an earlier pick cannot win. m_pickPoint
    // is not reset and is meaningful only when this returns true.
    m_pickDistance = 0;
    bool hit = false;
    for (Shape *s : m_members) {
        QMatrix4x4 m;
        // A group that is neither user nor temporary lets no member be hit.
        if (isUserGroup())
            m = modelMatrix();
        else if (!isTemporaryGroup())
            continue;
        if (!s->hitTestWithMatrix(origin, direction, m))
            continue;
        hit = true;
        // Member distances 7, 4, 9 store 7, then 4, and leave 9 out.
        if (m_pickDistance == 0.0f || s->pickDistance() < m_pickDistance) {
            m_pickDistance = s->pickDistance();
            m_pickPoint = s->pickPoint();
        }
    }
    return hit;
}

void GroupObject::draw(QOpenGLShaderProgram *program)
{
    const QMatrix4x4 m = isUserGroup() ? modelMatrix() : QMatrix4x4();
    for (Shape *s : m_members)
        s->drawWithMatrix(program, m);
}

// Members are drawn through the group's model matrix, as in the shader path.
void GroupObject::drawFixedFunction()
{
    updateBoundingBox();
    // Needs the matching pop below, or later objects would be drawn with this group's matrix.
    // Members in x-ray mode are left out of this pass.
    FixedFunctionMatrix::pushMultiplied(modelMatrixGl());
    for (Shape *s : m_members)
        if (!s->isXrayMode())
            s->drawFixedFunction();
    FixedFunctionMatrix::pop();
}

void GroupObject::updateBoundingBox()
{
    // Starts inside out so that the first member replaces both corners. Without members the box
    // stays that way.
    QVector3D mn(999999, 999999, 999999), mx(-999999, -999999, -999999);
    for (Shape *s : m_members) {
        QVector3D a, b;
        if (isTemporaryGroup()) {
            s->updateBoundingBox();
            a = s->bounds().minCorner();
            b = s->bounds().maxCorner();
        } else if (isUserGroup()) {
            s->transformedBounds(modelMatrix(), a, b);
        }
        // Both corners go into both comparisons, so it does not matter which of a and b is the
        // lower one.
        for (int k = 0; k < 3; ++k) {
            mn[k] = qMin(mn[k], qMin(a[k], b[k]));
            mx[k] = qMax(mx[k], qMax(a[k], b[k]));
        }
    }
    m_bounds.setMinMax(mn, mx);
    updateSizes();
}

void GroupObject::flipWinding()
{
    for (Shape *s : m_members)
        s->flipWinding();
}

void GroupObject::setColor(const QColor &c)
{
    setDisplayColor(c);
    for (Shape *s : m_members)
        s->setColor(c);
}

// The group keeps the value for itself and passes it down, which reaches nested groups through the
// virtual call. The nozzle colour setters work alike.
void GroupObject::setXrayMode(bool on)
{
    m_xray = on;
    for (Shape *s : m_members)
        s->setXrayMode(on);
}

void GroupObject::setNozzleColorMode(bool on)
{
    m_nozzleColorMode = on;
    for (Shape *s : m_members)
        s->setNozzleColorMode(on);
}

void GroupObject::setNozzleColor(const QColor &c)
{
    m_nozzleColor = c;
    for (Shape *s : m_members)
        s->setNozzleColor(c);
}

bool GroupObject::hasId(int id) const
{
    if (id == m_id)
        return true;
    for (Shape *s : m_members)
        if (s->hasId(id))
            return true;
    return false;
}

void GroupObject::setSelected(bool on)
{
    Shape::setSelected(on);
    for (Shape *s : m_members)
        s->setSelected(on);
}

// Opens nested user groups in place: A, then a group of B and C, gives A, B, C. The shapes remain
// owned by their groups.
std::vector<Shape *> GroupObject::leafShapes()
{
    std::vector<Shape *> out;
    for (Shape *s : m_members) {
        if (s->isUserGroup()) {
            const auto inner = s->leafShapes();
            out.insert(out.end(), inner.begin(), inner.end());
        } else {
            out.push_back(s);
        }
    }
    return out;
}

std::vector<QVector3D> GroupObject::verticesInParentSpace() const
{
    std::vector<QVector3D> out;
    const QMatrix4x4 m = modelMatrix();
    for (Shape *s : m_members) {
        // Members answer in this group's space, so each nesting level adds just its own matrix on
        // the way out.
        const auto part = transformPoints(m, s->verticesInParentSpace());
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

void GroupObject::setViewMatrix(const QMatrix4x4 &m)
{
    for (Shape *s : m_members)
        s->setViewMatrix(m);
}

// Reaches the members only; the group's own Shape part is not changed.
void GroupObject::setDisplayColor(const QColor &c)
{
    for (Shape *s : m_members)
        s->setDisplayColor(c);
}

void GroupObject::setUseSingleColor(bool on)
{
    for (Shape *s : m_members)
        s->setUseSingleColor(on);
}

void GroupObject::setNozzleColorAssigned(bool on)
{
    for (Shape *s : m_members)
        s->setNozzleColorAssigned(on);
}

// A user group needs no forwarding, because its matrix carries the turn to the members. The other
// two axes follow the same pattern.
void GroupObject::rotateX(float d)
{
    Shape::rotateX(d);
    if (isTemporaryGroup())
        for (Shape *s : m_members)
            s->rotateX(d);
}

void GroupObject::rotateY(float d)
{
    Shape::rotateY(d);
    if (isTemporaryGroup())
        for (Shape *s : m_members)
            s->rotateY(d);
}

void GroupObject::rotateZ(float d)
{
    Shape::rotateZ(d);
    if (isTemporaryGroup())
        for (Shape *s : m_members)
            s->rotateZ(d);
}

// A temporary group moves each member by the group's change on that axis.
void GroupObject::moveMembersTo(int axis, float v)
{
    if (!isTemporaryGroup())
        return;
    for (Shape *s : m_members) {
        // With the group at 10 and v = 15, a member at 3 goes to 8, so the spacing is kept.
        const float target = v - m_position[axis] + s->position()[axis];
        if (axis == 0)
            s->setPositionX(target);
        else if (axis == 1)
            s->setPositionY(target);
        else
            s->setPositionZ(target);
    }
}

void GroupObject::setPositionX(float v)
{
    // Must come before the base call: the change is worked out from the old m_position, and
    // afterwards it would be zero.
    moveMembersTo(0, v);
    Shape::setPositionX(v);
}

void GroupObject::setPositionY(float v)
{
    moveMembersTo(1, v);
    Shape::setPositionY(v);
}

void GroupObject::setPositionZ(float v)
{
    moveMembersTo(2, v);
    Shape::setPositionZ(v);
}

// A temporary group gives every member the same size on that axis.
void GroupObject::setSizeX(float v)
{
    if (!isTemporaryGroup())
        return Shape::setSizeX(v);
    for (Shape *s : m_members)
        s->setSizeX(v);
}

void GroupObject::setSizeY(float v)
{
    if (!isTemporaryGroup())
        return Shape::setSizeY(v);
    for (Shape *s : m_members)
        s->setSizeY(v);
}

void GroupObject::setSizeZ(float v)
{
    if (!isTemporaryGroup())
        return Shape::setSizeZ(v);
    for (Shape *s : m_members)
        s->setSizeZ(v);
}

void GroupObject::setSize(float x, float y, float z)
{
    if (!isTemporaryGroup())
        return Shape::setSize(x, y, z);
    if (m_members.empty())
        return;
    // The request sizes the first member; the others scale by the same
    // factors. A flat first member gives no factor on that axis.
    const Shape *first = m_members.front();
    // A first member of 10 × 20 × 0 asked to be 20 × 20 × 5 gives factors 2, 1 and 0; another of 4
    // × 6 × 8 is then passed 8 × 6 × 0.
    auto factor = [](float want, double have) { return have > 0 && want != 0 ? double(want) / have : 0.0; };
    // Worked out before the loop, which resizes the first member too.
    const double fx = factor(x, first->sizeX()), fy = factor(y, first->sizeY()), fz = factor(z, first->sizeZ());
    for (Shape *s : m_members)
        s->setSize(float(s->sizeX() * fx), float(s->sizeY() * fy), float(s->sizeZ() * fz));
}

void GroupObject::dragHorizontally(const Ray &ray)
{
    const QVector3D before = m_position;
    Shape::dragHorizontally(ray);
    if (!isTemporaryGroup())
        return;
    // The base class works out the drag once, and members repeat the resulting step, so their
    // spacing does not change.
    const QVector3D delta = m_position - before;
    for (Shape *s : m_members)
        s->setPosition(s->position() + delta);
}

void GroupObject::resetScale()
{
    // Members of a user group keep their own scale, which is part of the group's content;
    // resetRotation makes the same distinction.
    if (isTemporaryGroup())
        for (Shape *s : m_members)
            s->resetScale();
    Shape::resetScale();
}

void GroupObject::resetRotation()
{
    if (isTemporaryGroup())
        for (Shape *s : m_members)
            s->resetRotation();
    Shape::resetRotation();
}

void GroupObject::resetPlacement()
{
    if (isTemporaryGroup())
        for (Shape *s : m_members) {
            s->resetPlacement();
            // Set last, so the initial position holds whatever resetPlacement leaves behind.
            s->setPosition(s->initialPosition());
        }
    Shape::resetPlacement();
}

void GroupObject::landOnPlate()
{
    if (isTemporaryGroup()) {
        // This also shifts the members, so their bounds are measured only afterwards. Each then
        // lands by itself: at z = 12 with its lowest point at 9, it goes to 3.
        setPositionZ(0);
        for (Shape *s : m_members) {
            QVector3D mn, mx;
            s->transformedBounds(QMatrix4x4(), mn, mx);
            s->setPositionZ(s->position().z() - mn.z());
            s->updateBoundingBox();
        }
        updateBoundingBox();
    } else if (isUserGroup()) {
        // Centre minus half the height is the underside. Position 5, centre 8 and height 10 give
        // an underside of 3 and a new position of 2. m_bounds and m_sizeZ must be current.
        setPositionZ(m_position.z() - (m_bounds.center().z() - float(m_sizeZ) / 2));
        updateBoundingBox();
    }
}

void GroupObject::centerOnPlate()
{
    if (isTemporaryGroup()) {
        setPositionX(0);
        setPositionY(0);
        // Each member is centred by itself, so offsets between members are not kept. One at x = 30
        // whose box spans 20 to 50 goes to -5.
        for (Shape *s : m_members) {
            QVector3D mn, mx;
            s->transformedBounds(QMatrix4x4(), mn, mx);
            const QVector3D c = (mn + mx) / 2.0f;
            s->setPositionX(s->position().x() - c.x());
            s->setPositionY(s->position().y() - c.y());
        }
        updateBoundingBox();
    } else if (isUserGroup()) {
        Shape::centerOnPlate();
    }
}

Shape *GroupObject::clone() const
{
    auto *copy = new GroupObject(*this);
    // Drops the shared pointers before the deep copies go in; a member whose clone is null is
    // skipped. The copy is not added to the container here.
    copy->m_members.clear();
    for (Shape *s : m_members)
        if (Shape *c = s->clone())
            copy->m_members.push_back(c);
    return copy;
}
