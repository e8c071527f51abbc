#pragma once
// Every object on the build plate and the user's selection of them: list,
// selection, picking, grouping, group history, undo slot and snapshot.
#include "GroupRecord.h"
#include "Ray.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector3D>
#include <QVector4D>
#include <vector>

class Shape;

class ObjectContainer
{
public:
    ObjectContainer() = default;
    ObjectContainer(const ObjectContainer &) = delete;
    ObjectContainer &operator=(const ObjectContainer &) = delete;
    ~ObjectContainer();

    // Object list
    void addObject(Shape *shape);
    void addObjects(std::vector<Shape *> shapes);
    void setObjects(const std::vector<Shape *> &shapes) { m_objects = shapes; }
    std::vector<Shape *> objects() const { return m_objects; }
    void clearObjectList();
    void deleteAllObjects();
    std::vector<Shape *> takeSelectedObjects();
    void removeSelectedObjects();
    void updateAllBounds();

    // Queries
    std::vector<Shape *> expandedObjects() const;
    std::vector<Shape *> selectedObjects() const;
    std::vector<Shape *> pickedObjects() const;
    Shape *temporaryGroup() const;
    int visibleShapeCount() const;
    bool hasSelection() const;
    bool hasUserGroup() const;
    bool hasTemporaryGroup() const { return temporaryGroup() != nullptr; }

    // Selection
    void deselectAll();
    void selectAllVisible();
    void invertSelection();
    void setNozzleForSelected(int nozzle);
    void resetNozzleAssignments();
    void setMultiSelectMode(bool on) { m_multiSelectMode = on; }
    bool multiSelectMode() const { return m_multiSelectMode; }

    // Picking
    void pickObject(Ray ray);
    void multiplePickObjects(Ray ray);
    void selectObjectsInRect(const QPointF &a, const QPointF &b, Ray ray);
    bool isRayOnSelection(Ray ray);
    bool isRayOnAnyObject(Ray ray);
    bool rayHitsTemporaryGroup(Ray ray);
    bool nearestHitIsTemporaryGroup(Ray ray);
    // True when the single selected object's edge handle is being dragged.
    bool isSelectionHandleActive() const;

    // Drags and landing
    void dragSelectedObjects(Ray ray);
    void dragSelectedObjectsVertically(Ray ray);
    // A drag of the selection that starts on empty space: it moves by the
    // cursor's way from `point`, not from where each object was last picked.
    void startSelectionDragFrom(const QVector3D &point);
    void landSelectedObject(bool *landed);

    // Grouping and history
    void groupTemporarySelectedObjects();
    void groupSelectedObjects();
    void dissolveTemporaryGroup();
    void ungroupSelectedObjects();
    void ungroupAllToHistory();
    void regroupFromHistory();
    GroupHistory groupHistory() const { return m_groupHistory; }
    static void removeObjects(std::vector<Shape *> &list, const std::vector<Shape *> &remove);

    // Undo slot and snapshot
    void setUndoObject(Shape *shape);
    Shape *undoObject() const { return m_undoObject; }
    void takeSnapshot(Shape *shape, bool full);
    bool isModified() const { return m_modified; }
    bool isCountChanged() const { return m_countChanged; }

    QVector3D dragAnchor() const { return m_dragAnchor; }

    // Fills the draw lists (GL-free; the passes that draw them belong to the
    // view). The clip plane may be null.
    void classifyForDrawing(const QVector4D *clipPlane);

    QStringList groupColorNames;
    QString pendingGroupName;
    QString unitText = QStringLiteral("mm");
    double lightIntensity = 0.7;
    // Draw lists, filled by the drawing side; not owning.
    std::vector<Shape *> plateList, crossingList, outlineList;

private:
    Shape *nearestPicked(bool visibleOnly) const;
    void selectNearestPicked();
    void deselectNearestPicked();
    void pickAll(const Ray &ray);
    void dissolveGroup(Shape *group, bool selectMembers);
    void clearSnapshot();

    std::vector<Shape *> m_snapshotObjects;
    std::vector<Shape *> m_compareObjects;
    bool m_countChanged = false;
    bool m_modified = false;
    std::vector<Shape *> m_objects;
    GroupHistory m_groupHistory;
    QVector3D m_dragAnchor;
    Shape *m_undoObject = nullptr;
    bool m_multiSelectMode = false;
};

// Rebuilds the recorded user groups over the given objects; inner groups are
// rebuilt first and every rebuilt group stands at the end of the result.
std::vector<Shape *> applyGroupHistory(std::vector<Shape *> objects, GroupHistory history);
