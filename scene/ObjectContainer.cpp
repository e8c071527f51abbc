/*
 * Keeps the owning list of shapes on the plate and turns cursor rays into picks, picks into
 * selection flags, and two or more selected shapes into one temporary group appended to the list.
 * Selection lives in the shapes themselves, so most methods scan the list and read flags. Code
 * that changes the members of a selection dissolves the temporary group first and builds it again
 * afterwards. User groups can be taken apart into a history of records and rebuilt from it by
 * object index. The undo slot and the snapshot hold further shapes that the container owns.
 */
#include "ObjectContainer.h"

#include "GroupObject.h"
#include "Shape.h"

#include <QDebug>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

// Three separate sets of shapes are owned here: the list, the undo slot and the snapshot clones.
// m_compareObjects and the draw lists only point at shapes and are not deleted.
ObjectContainer::~ObjectContainer()
{
    deleteAllObjects();
    delete m_undoObject;
    clearSnapshot();
}

// ---------------------------------------------------------------- list

void ObjectContainer::addObject(Shape *shape)
{
    if (!shape)
        return;
    // The list takes ownership. Duplicates are not filtered, so a shape must be added once only,
    // or deleteAllObjects would delete it twice.
    m_objects.push_back(shape);
    m_objects.shrink_to_fit();
}

void ObjectContainer::addObjects(std::vector<Shape *> shapes)
{
    for (Shape *s : shapes)
        if (s)
            m_objects.push_back(s);
    m_objects.shrink_to_fit();
}

void ObjectContainer::clearObjectList()
{
    // Drops the pointers without deleting the shapes, for callers that have passed them on.
    // Swapping with an empty vector also gives up the storage, which clear() would keep.
    std::vector<Shape *>().swap(m_objects);
}

void ObjectContainer::deleteAllObjects()
{
    // Dissolving comes first because it hands the group's members back to this list, where the
    // loop below then finds and deletes them.
    dissolveTemporaryGroup();
    std::vector<Shape *> doomed;
    // The list is emptied before the first delete, so it never holds a pointer to a shape that is
    // already gone.
    doomed.swap(m_objects);
    for (Shape *s : doomed)
        delete s;
}

std::vector<Shape *> ObjectContainer::takeSelectedObjects()
{
    // Splits the list in one pass and keeps the order in both halves. The caller becomes the owner
    // of the taken shapes.
    std::vector<Shape *> taken, kept;
    for (Shape *s : m_objects)
        (s->isSelected() ? taken : kept).push_back(s);
    m_objects.swap(kept);
    return taken;
}

void ObjectContainer::removeSelectedObjects()
{
    // Each call to setUndoObject deletes the shape stored before it, so after removing A, B and C
    // the slot holds C. With nothing selected the slot keeps its earlier shape.
    for (Shape *s : takeSelectedObjects())
        setUndoObject(s);
}

void ObjectContainer::updateAllBounds()
{
    for (Shape *s : m_objects)
        s->updateBoundingBox();
}

// ---------------------------------------------------------------- queries

std::vector<Shape *> ObjectContainer::expandedObjects() const
{
    std::vector<Shape *> out;
    for (Shape *s : m_objects) {
        // A group is listed as itself, without its leaves; other shapes are replaced by whatever
        // leafShapes returns.
        if (s->isGroup()) {
            out.push_back(s);
        } else {
            const auto leaves = s->leafShapes();
            out.insert(out.end(), leaves.begin(), leaves.end());
        }
    }
    return out;
}

std::vector<Shape *> ObjectContainer::selectedObjects() const
{
    std::vector<Shape *> out;
    for (Shape *s : m_objects)
        if (s->isSelected())
            out.push_back(s);
    return out;
}

std::vector<Shape *> ObjectContainer::pickedObjects() const
{
    std::vector<Shape *> out;
    for (Shape *s : m_objects)
        if (s->isPicked())
            out.push_back(s);
    return out;
}

Shape *ObjectContainer::temporaryGroup() const
{
    // Searches from the back, since new temporary groups are appended there.
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
        if ((*it)->isTemporaryGroup())
            return *it;
    return nullptr;
}

int ObjectContainer::visibleShapeCount() const
{
    int n = 0;
    for (Shape *s : m_objects)
        for (Shape *leaf : s->leafShapes())
            if (leaf->isVisible())
                ++n;
    return n;
}

bool ObjectContainer::hasSelection() const
{
    return std::any_of(m_objects.begin(), m_objects.end(), [](Shape *s) { return s->isSelected(); });
}

bool ObjectContainer::hasUserGroup() const
{
    return std::any_of(m_objects.begin(), m_objects.end(), [](Shape *s) { return s->isUserGroup(); });
}

// ---------------------------------------------------------------- selection

void ObjectContainer::deselectAll()
{
    // Must come before the loop: dissolving leaves the former members selected, and the loop then
    // clears them along with the rest.
    dissolveTemporaryGroup();
    for (Shape *s : m_objects)
        s->setSelected(false);
}

void ObjectContainer::selectAllVisible()
{
    if (m_objects.empty())
        return;
    // Puts the members of an earlier temporary group back as single objects, so the new group is
    // built from shapes and not around the old group.
    dissolveTemporaryGroup();
    for (Shape *s : m_objects)
        if (s->isVisible())
            s->setSelected(true);
    groupTemporarySelectedObjects();
}

void ObjectContainer::invertSelection()
{
    // All flags are read before any is changed, so every flip uses the state at entry. Hidden
    // objects are skipped below and keep their flag.
    std::vector<bool> was;
    for (Shape *s : m_objects)
        was.push_back(s->isSelected());
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i]->isVisible())
            m_objects[i]->setSelected(!was[i]);
    groupTemporarySelectedObjects();
}

void ObjectContainer::setNozzleForSelected(int nozzle)
{
    // The members have to stand in the list by themselves to receive the nozzle. They stay
    // selected through the dissolve, which lets the last line group them again.
    dissolveTemporaryGroup();
    for (Shape *s : expandedObjects())
        if (s->isSelected())
            s->nozzleIndex = nozzle;
    // The first pass reaches selected leaves, this one the selected list entries, which
    // expandedObjects replaces by their leaves when they are not groups.
    for (Shape *s : m_objects)
        if (s->isSelected())
            s->nozzleIndex = nozzle;
    groupTemporarySelectedObjects();
}

void ObjectContainer::resetNozzleAssignments()
{
    for (Shape *s : m_objects)
        if (!s->leafShapes().empty())
            s->nozzleIndex = 0;
}

// ---------------------------------------------------------------- picking

Shape *ObjectContainer::nearestPicked(bool visibleOnly) const
{
    Shape *best = nullptr;
    for (Shape *s : m_objects) {
        if (!s->isPicked() || (visibleOnly && !s->isVisible()))
            continue;
        // The strict comparison keeps the earlier list entry when two distances are equal. The
        // result is null when nothing qualifies, and callers test for that.
        if (!best || s->pickDistance() < best->pickDistance())
            best = s;
    }
    return best;
}

void ObjectContainer::selectNearestPicked()
{
    if (Shape *s = nearestPicked(true)) {
        // The hit point is kept as the drag anchor, which dragSelectedObjects gives to shapes that
        // have no pick point of their own.
        m_dragAnchor = s->pickPoint();
        s->setSelected(true);
    }
}

void ObjectContainer::deselectNearestPicked()
{
    if (Shape *s = nearestPicked(false))
        s->setSelected(false);
}

void ObjectContainer::pickAll(const Ray &ray)
{
    for (Shape *s : m_objects)
        s->pick(ray);
}

bool ObjectContainer::isSelectionHandleActive() const
{
    const auto selected = selectedObjects();
    return selected.size() == 1 && selected.front()->bounds().isHandleDragging();
}

void ObjectContainer::pickObject(Ray ray)
{
    const auto selected = selectedObjects();
    // A hovered handle of a single selected object wins over picking: the click starts a handle
    // drag and the selection stays as it is.
    if (selected.size() == 1 && selected.front()->bounds().isHandleHovered()) {
        selected.front()->boundsRef().setHandleDragging(true);
        return;
    }
    if (hasTemporaryGroup()) {
        // A click on the temporary group keeps it whole, so that it can be dragged; a click
        // elsewhere breaks it up before the selection is made anew.
        if (rayHitsTemporaryGroup(ray))
            return;
        dissolveTemporaryGroup();
    }
    for (Shape *s : m_objects) {
        s->updateBoundingBox();
        s->setSelected(false);
        s->pick(ray);
    }
    selectNearestPicked();
}

void ObjectContainer::multiplePickObjects(Ray ray)
{
    // This test stops at its first hit and leaves later objects with old pick results, so the
    // branches below pick all objects again before looking for the nearest.
    if (!isRayOnAnyObject(ray)) {
        qDebug() << "[CTRL_LOG] multiple pick: nothing under the cursor";
        return;
    }
    if (hasTemporaryGroup()) {
        if (nearestHitIsTemporaryGroup(ray)) {
            // The group was hit as a whole. Only after it is dissolved can a second pick tell
            // which member lies under the cursor; that member is deselected and the rest are
            // grouped again. If fewer than two remain selected, no group is built.
            dissolveTemporaryGroup();
            pickAll(ray);
            deselectNearestPicked();
            // Blocks both drag methods until setMultiSelectMode(false) is called, so the same
            // mouse movement does not also move the remaining selection.
            m_multiSelectMode = true;
            groupTemporarySelectedObjects();
            qDebug() << "[CTRL_LOG] multiple pick: object left the selection";
            return;
        }
        dissolveTemporaryGroup();
        pickAll(ray);
        qDebug() << "[CTRL_LOG] multiple pick: object joins the selection";
    } else {
        pickAll(ray);
        qDebug() << "[CTRL_LOG] multiple pick: selection started";
    }
    selectNearestPicked();
    groupTemporarySelectedObjects();
}

void ObjectContainer::selectObjectsInRect(const QPointF &a, const QPointF &b, Ray ray)
{
    // The corners may come in any order: a = (80, 20) and b = (10, 60) give a rectangle from (10,
    // 20) to (80, 60).
    const QRectF rect(QPointF(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                      QPointF(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
    // Hits are added to the current selection; objects outside the rectangle are not deselected.
    for (Shape *s : m_objects) {
        s->pickByRect(rect, ray);
        if (s->isPicked())
            s->setSelected(true);
    }
    groupTemporarySelectedObjects();
}

bool ObjectContainer::isRayOnSelection(Ray ray)
{
    if (hasTemporaryGroup())
        rayHitsTemporaryGroup(ray);
    const auto selected = selectedObjects();
    if (selected.empty())
        return false;
    // Only the last selected entry is tested. A newly built temporary group is that entry, because
    // it is appended to the list.
    Shape *last = selected.back();
    return last->hitTest(ray) && last->isVisible();
}

bool ObjectContainer::isRayOnAnyObject(Ray ray)
{
    for (Shape *s : m_objects) {
        s->pick(ray);
        if (s->isPicked())
            return true;
    }
    return false;
}

bool ObjectContainer::rayHitsTemporaryGroup(Ray ray)
{
    Shape *g = temporaryGroup();
    if (!g)
        return false;
    g->pick(ray);
    return g->isPicked();
}

bool ObjectContainer::nearestHitIsTemporaryGroup(Ray ray)
{
    pickAll(ray);
    Shape *s = nearestPicked(false);
    if (s && s->isTemporaryGroup()) {
        // Stored here as well as in selectNearestPicked, so hitting the group leaves a usable
        // anchor even though no new object gets selected.
        m_dragAnchor = s->pickPoint();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- drags

void ObjectContainer::dragSelectedObjects(Ray ray)
{
    if (m_multiSelectMode)
        return;
    // While an edge handle is dragged the view scales the object itself.
    if (isSelectionHandleActive())
        return;
    for (Shape *s : selectedObjects()) {
        // A zero vector counts as "not picked". Shapes selected without a click of their own, such
        // as by rectangle, take the shared anchor as the start of their drag.
        if (s->pickPoint() == QVector3D())
            s->setPickPoint(m_dragAnchor);
        s->dragHorizontally(ray);
    }
}

void ObjectContainer::startSelectionDragFrom(const QVector3D &point)
{
    for (Shape *s : selectedObjects())
        s->startDragFrom(point);
}

void ObjectContainer::dragSelectedObjectsVertically(Ray ray)
{
    if (m_multiSelectMode)
        return;
    for (Shape *s : selectedObjects())
        s->dragVertically(ray);
}

void ObjectContainer::landSelectedObject(bool *landed)
{
    const auto selected = selectedObjects();
    // With no selection or several objects, *landed is left untouched, so the caller must set it
    // beforehand.
    if (selected.size() != 1)
        return;
    Shape *s = selected.front();
    const float z = s->position().z();
    // With the bottom at 0 and the position at z = 5, d is 5 and equals z: the object already
    // stands on the plate. With the bottom at 3 and z = 8, d is 5, so it is landed. A temporary
    // group is landed in either case.
    const float d = std::fabs(s->bounds().minCorner().z() - z);
    const bool land = s->isTemporaryGroup() || d != z;
    if (land)
        s->landOnPlate();
    if (landed)
        *landed = land;
}

// ---------------------------------------------------------------- grouping

void ObjectContainer::groupTemporarySelectedObjects()
{
    // Cleared before the size check, so the names are empty whenever no group is built.
    groupColorNames.clear();
    const auto selected = selectedObjects();
    if (selected.size() < 2)
        return;
    QColor groupColor;
    QVector<int> ids;
    bool allAmf = true;
    const auto expanded = expandedObjects();
    for (Shape *s : selected) {
        groupColor = s->color();
        groupColorNames << s->color().name();
        if (s->importFormat() == QLatin1String("AMF")) {
            // Selected AMF entries named in this shape's member ids are recorded ahead of the
            // shape's own id. One selected shape of another format clears allAmf, and the group
            // then keeps its default name and gets no import format.
            for (Shape *e : expanded)
                if (e->isSelected() && e->importFormat() == QLatin1String("AMF") && s->groupMemberIds.contains(e->id()))
                    ids << e->id();
        } else {
            allAmf = false;
        }
        ids << s->id();
    }
    // The loop leaves the last shape's color in groupColor. It stands if all color names agree;
    // red and blue together give white.
    if (QSet<QString>(groupColorNames.begin(), groupColorNames.end()).size() > 1)
        groupColor = QColor(QStringLiteral("#FFFFFF"));

    auto *group = new GroupObject(this);
    group->setName(QStringLiteral("Selected Objects"));
    group->setShapeType(Shape::TemporaryGroup);
    group->setSelected(true);
    group->setDisplayColor(groupColor);
    group->groupMemberIds = ids;
    group->updateBoundingBox();
    if (allAmf) {
        group->setImportFormat(QStringLiteral("AMF"));
        group->setName(pendingGroupName);
    }
    m_objects.push_back(group);
}

void ObjectContainer::groupSelectedObjects()
{
    const auto selected = selectedObjects();
    // Promotes the existing temporary group in place. With its new type, dissolveTemporaryGroup no
    // longer finds it, so it outlasts a change of selection.
    if (selected.size() == 1 && selected.front()->isTemporaryGroup()) {
        selected.front()->setShapeType(Shape::UserGroup);
        selected.front()->setName(pendingGroupName);
    }
}

void ObjectContainer::dissolveGroup(Shape *group, bool selectMembers)
{
    auto *g = dynamic_cast<GroupObject *>(group);
    // Taken off the list before the delete, which would otherwise leave a dangling entry. The
    // flags and the container must be set before the delete too, because the destructor uses them
    // to hand the members back.
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), group), m_objects.end());
    if (g) {
        g->markDissolveOnDestroy();
        g->setSelectMembersOnDissolve(selectMembers);
        g->setContainer(this);
    }
    delete group;
}

void ObjectContainer::dissolveTemporaryGroup()
{
    for (;;) {
        // The search starts over after each group, since dissolving changes m_objects and
        // invalidates the iterator.
        auto it = std::find_if(m_objects.begin(), m_objects.end(), [](Shape *s) { return s->isTemporaryGroup(); });
        if (it == m_objects.end())
            return;
        dissolveGroup(*it, true);
    }
}

void ObjectContainer::ungroupSelectedObjects()
{
    // Runs over a copy of the selection, so erasing from m_objects and receiving members back does
    // not disturb the loop.
    for (Shape *s : selectedObjects()) {
        if (!s->isUserGroup())
            continue;
        s->setShapeType(Shape::Dissolved);
        // The type is changed first, so the group reads as dissolved while
        // its members are handed back.
        auto *g = dynamic_cast<GroupObject *>(s);
        m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), s), m_objects.end());
        if (g) {
            g->markDissolveOnDestroy();
            g->setSelectMembersOnDissolve(true);
            g->setContainer(this);
        }
        delete s;
    }
}

void ObjectContainer::ungroupAllToHistory()
{
    // Each turn of the outer loop peels off one level of nesting and stores it as one table. Outer
    // groups come first in the history, inner ones last.
    m_groupHistory.clear();
    for (;;) {
        std::vector<GroupRecord> table;
        dissolveTemporaryGroup();
        QSet<int> handedBack;
        for (bool found = true; found;) {
            found = false;
            for (Shape *s : m_objects) {
                // A group handed back during this turn waits for the next one, which keeps nested
                // groups out of their parent's table.
                if (handedBack.contains(s->id()) || !s->isUserGroup())
                    continue;
                auto *g = dynamic_cast<GroupObject *>(s);
                GroupRecord rec;
                rec.shapeType = s->shapeType();
                rec.id = s->id();
                if (g)
                    for (Shape *m : g->members()) {
                        rec.memberIndices.push_back(m->id());
                        handedBack.insert(m->id());
                    }
                table.push_back(rec);
                m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), s), m_objects.end());
                if (g) {
                    g->markDissolveOnDestroy();
                    g->setSelectMembersOnDissolve(false);
                    g->setContainer(this);
                }
                delete s;
                found = true;
                // The list has just changed under the range loop, so the scan must restart from
                // the beginning.
                break;
            }
        }
        if (!table.empty())
            m_groupHistory.push_back(table);
        if (!hasUserGroup())
            break;
    }

    // These indices are what the records will refer to, so they are assigned once no user group is
    // left in the list.
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        m_objects[i]->setObjectIndex(int(i));

    // Rewrites ids into indices, innermost level first. Say objects with ids 10, 11 and 13 have
    // indices 0, 1 and 2, and group 12 held 10 and 11 inside a group holding 12 and 13. The inner
    // record becomes {0, 1} with id 3, the outer one {3, 2} with id 4. Group numbers start at the
    // object count, so they cannot collide with object indices.
    std::map<int, int> renumbered;
    int counter = int(m_objects.size());
    for (auto t = m_groupHistory.rbegin(); t != m_groupHistory.rend(); ++t) {
        for (GroupRecord &rec : *t) {
            if (rec.shapeType != Shape::UserGroup)
                continue;
            for (std::int32_t &member : rec.memberIndices) {
                auto it = renumbered.find(member);
                if (it != renumbered.end()) {
                    member = it->second;
                    renumbered.erase(it);
                    continue;
                }
                for (Shape *s : m_objects)
                    if (s->id() == member) {
                        member = s->objectIndex();
                        break;
                    }
            }
            const int oldId = rec.id;
            rec.id = counter++;
            renumbered[oldId] = rec.id;
        }
    }
}

void ObjectContainer::regroupFromHistory()
{
    // Relies on the object indices set by ungroupAllToHistory. The history is passed by value and
    // stays stored.
    if (!m_groupHistory.empty())
        m_objects = applyGroupHistory(m_objects, m_groupHistory);
}

void ObjectContainer::removeObjects(std::vector<Shape *> &list, const std::vector<Shape *> &remove)
{
    // Only takes pointers off the list; the shapes are not deleted.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&remove](Shape *s) {
                                  return std::find(remove.begin(), remove.end(), s) != remove.end();
                              }),
               list.end());
}

std::vector<Shape *> applyGroupHistory(std::vector<Shape *> objects, GroupHistory history)
{
    std::vector<Shape *> result = objects;
    // Backwards, because an outer record refers to an inner group by the index which that group
    // receives only once it is rebuilt.
    for (auto t = history.rbegin(); t != history.rend(); ++t) {
        for (const GroupRecord &rec : *t) {
            if (rec.shapeType != Shape::UserGroup)
                continue;
            // Each object is collected once, even when a record lists its
            // index twice: a second entry would give it two owners.
            std::vector<Shape *> collected;
            for (Shape *s : result)
                if (std::find(rec.memberIndices.begin(), rec.memberIndices.end(), s->objectIndex())
                    != rec.memberIndices.end())
                    collected.push_back(s);
            ObjectContainer::removeObjects(result, collected);

            // A scratch container reuses the normal selection and grouping steps. It owns the
            // collected shapes only for this turn.
            ObjectContainer work;
            work.addObjects(collected);
            work.selectAllVisible();
            work.groupSelectedObjects();
            // Once the group has become a user group, this pass selects it if visible, so that it
            // can be taken out as one object.
            work.selectAllVisible();
            std::vector<Shape *> taken = work.takeSelectedObjects();
            if (taken.size() == 1)
                taken.front()->setObjectIndex(rec.id);
            result.insert(result.end(), taken.begin(), taken.end());
            // Hidden members cannot join the rebuilt group; they stay on the
            // plate as single objects instead of being lost.
            work.dissolveTemporaryGroup();
            const auto rest = work.objects();
            result.insert(result.end(), rest.begin(), rest.end());
            // Must precede the end of the scope: the destructor of work would delete shapes that
            // result now holds.
            work.clearObjectList();
        }
    }
    return result;
}

// ---------------------------------------------------------------- draw lists

void ObjectContainer::classifyForDrawing(const QVector4D *plane)
{
    plateList.clear();
    crossingList.clear();
    outlineList.clear();
    auto classify = [this, plane](Shape *s) {
        if (s->isSelected())
            outlineList.push_back(s);
        const QVector3D mn = s->bounds().minCorner(), mx = s->bounds().maxCorner();
        // Heights are measured against z = 0: a box from 2 to 10 gives 1, from -5 to 0 gives -1,
        // and from 0 to 10 gives 0, since its bottom is not above zero.
        const int height = mn.z() > 0 ? 1 : (mx.z() <= 0 ? -1 : 0);
        int side = 0;
        if (plane) {
            // The sign shows the plane's side for the two extreme corners. For the plane (1, 0, 0,
            // -5), x from 6 to 8 gives 3 and 1, so side is 1; x from 3 to 8 gives 3 and -2, so
            // side is 0.
            const float d0 = QVector4D::dotProduct(*plane, QVector4D(mx, 1));
            const float d1 = QVector4D::dotProduct(*plane, QVector4D(mn, 1));
            side = (d0 >= 0 && d1 >= 0) ? 1 : ((d0 < 0 && d1 < 0) ? -1 : 0);
        }
        if (height == 1 && (!plane || side == 1)) {
            plateList.push_back(s);
        } else if (height == -1 && (!plane || side == -1)) {
            crossingList.push_back(s);
        } else {
            // Boxes that span a boundary, or whose height and side disagree, go into both lists.
            plateList.push_back(s);
            crossingList.push_back(s);
        }
    };
    for (Shape *s : m_objects) {
        // A group is classified by its own box as one entry, other objects leaf by leaf. The lists
        // hold plain pointers and must be refilled after shapes are deleted.
        if (s->isGroup()) {
            classify(s);
        } else {
            for (Shape *leaf : s->leafShapes())
                classify(leaf);
        }
    }
}

// ---------------------------------------------------------------- undo, snapshot

void ObjectContainer::setUndoObject(Shape *shape)
{
    // The slot owns its shape, so the earlier one is deleted; passing null empties it.
    delete m_undoObject;
    m_undoObject = shape;
}

void ObjectContainer::clearSnapshot()
{
    for (Shape *s : m_snapshotObjects)
        delete s;
    m_snapshotObjects.clear();
}

void ObjectContainer::takeSnapshot(Shape *shape, bool full)
{
    if (full) {
        clearSnapshot();
        for (Shape *s : m_objects) {
            Shape *c = s->clone();
            // A shape that yields no clone is left out, and the size check below then reports a
            // changed count.
            if (!c)
                continue;
            c->updateBoundingBox();
            m_snapshotObjects.push_back(c);
        }
        m_countChanged = false;
        m_modified = false;
    }
    m_compareObjects = m_objects;
    if (m_objects.size() != m_snapshotObjects.size()) {
        m_countChanged = true;
        m_modified = true;
    } else if (m_countChanged) {
        m_modified = true;
    } else if (m_objects.empty()) {
        m_modified = false;
    } else {
        auto it = std::find(m_objects.begin(), m_objects.end(), shape);
        // A shape that is not in the list, null included, leaves m_modified as it was.
        if (it == m_objects.end())
            return;
        // Clones are matched by position, which relies on the list keeping the order it had at the
        // full snapshot.
        const Shape *was = m_snapshotObjects[std::size_t(it - m_objects.begin())];
        // Differences up to 0.01 count as equal: a move by 0.005 is no modification, one by 0.02
        // is. Color must match exactly.
        auto near = [](double a, double b) { return std::fabs(a - b) <= 0.01; };
        const Shape *now = *it;
        const bool same = near(now->position().x(), was->position().x())
            && near(now->position().y(), was->position().y()) && near(now->position().z(), was->position().z())
            && near(now->sizeX(), was->sizeX()) && near(now->sizeY(), was->sizeY())
            && near(now->sizeZ(), was->sizeZ()) && near(now->angleX(), was->angleX())
            && near(now->angleY(), was->angleY()) && near(now->angleZ(), was->angleZ())
            && now->color() == was->color();
        m_modified = !same;
    }
}
