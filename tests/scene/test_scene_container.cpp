// Object container: selection, picking, grouping, group history, undo slot
// and snapshot.
#include "SceneFixtures.h"
#include "scene/GroupObject.h"
#include "scene/ObjectContainer.h"

#include <QtTest>
#include <set>

// Drives an ObjectContainer the way the mouse and the menus would, using box meshes and hand-made
// rays in place of a view. Selecting several objects wraps them in a temporary group that takes
// their place in the object list, and groupSelectedObjects turns this into a lasting user group.
// Groups can be flattened into a history and rebuilt from it by object index. The tests keep raw
// pointers to the boxes, which stay valid while a box moves between list and group, until the
// container deletes it.
class ContainerTest : public QObject
{
    Q_OBJECT

    // Three 10 mm boxes resting on the plate at x = -30, 0, 30.
    static std::vector<Shape *> addRow(ObjectContainer &c)
    {
        std::vector<Shape *> row;
        for (float x : {-30.0f, 0.0f, 30.0f})
            row.push_back(makeBox(QVector3D(10, 10, 10), QVector3D(x, 0, 5)));
        // The returned row keeps the order of the x values, so row[0] is the left box, row[1] the
        // middle one and row[2] the right one, whatever the container does with its own list.
        c.addObjects(row);
        return row;
    }

private slots:
    void singlePick()
    {
        ObjectContainer c;
        auto row = addRow(c);
        c.pickObject(downRay(0, 0));
        QCOMPARE(c.selectedObjects(), std::vector<Shape *>{row[1]});
        // The anchor is the point where the ray hits the box: its centre is at z = 5 and its half
        // height is 5, so the top face lies at z = 10.
        QCOMPARE(c.dragAnchor(), QVector3D(0, 0, 10));
        // One selected object makes no temporary group.
        QVERIFY(!c.hasTemporaryGroup());
        // This ray misses all three boxes, and a plain pick that hits nothing clears the
        // selection.
        c.pickObject(downRay(200, 200));
        QVERIFY(!c.hasSelection());
    }

    void pickOnEmptySpaceDissolvesGroup()
    {
        ObjectContainer c;
        addRow(c);
        c.selectAllVisible();
        QVERIFY(c.hasTemporaryGroup());
        // The group stands in for its three members in the list, so the size drops to one and
        // returns to three once the group is dissolved.
        QCOMPARE(c.objects().size(), std::size_t(1));
        c.pickObject(downRay(0, 0));  // a member: the selection stays
        QVERIFY(c.hasTemporaryGroup());
        c.pickObject(downRay(200, 0));
        QVERIFY(!c.hasTemporaryGroup());
        QVERIFY(!c.hasSelection());
        QCOMPARE(c.objects().size(), std::size_t(3));
    }

    void nearestAndTies()
    {
        ObjectContainer c;
        Shape *low = makeBox(QVector3D(10, 10, 10), QVector3D(0, 0, 5));
        Shape *high = makeBox(QVector3D(4, 4, 4), QVector3D(0, 0, 30));
        c.addObjects({low, high});
        // The ray starts at z = 500. The small box has its top at 30 + 2 = 32 and the large one at
        // 10, so the hits are 468 and 490 away and the small box wins, although it was added
        // later.
        c.pickObject(downRay(0, 0));
        QCOMPARE(c.selectedObjects(), std::vector<Shape *>{high});
        // Equal distance: the earlier object wins.
        ObjectContainer t;
        Shape *first = makeBox(QVector3D(10, 10, 10), QVector3D(0, 0, 5));
        Shape *second = makeBox(QVector3D(10, 10, 10), QVector3D(0, 0, 5));
        t.addObjects({first, second});
        t.pickObject(downRay(0, 0));
        QCOMPARE(t.selectedObjects(), std::vector<Shape *>{first});
    }

    void invisibleObjects()
    {
        ObjectContainer c;
        auto row = addRow(c);
        // A hidden box is passed over by a plain pick, so this ray counts as a pick on empty
        // space.
        row[1]->setVisible(false);
        c.pickObject(downRay(0, 0));
        QVERIFY(!c.hasSelection());
        // A multiple pick can still deselect it.
        row[0]->setSelected(true);
        row[1]->setSelected(true);
        c.groupTemporarySelectedObjects();
        // Here the ray does reach the hidden box, since it is already selected, and takes it out
        // of the selection while the visible one stays.
        c.multiplePickObjects(downRay(0, 0));
        QVERIFY(!row[1]->isSelected());
        QVERIFY(row[0]->isSelected());
    }

    void multiplePicks()
    {
        ObjectContainer c;
        auto row = addRow(c);
        // Unlike pickObject, a multiple pick that hits nothing leaves the selection as it is.
        c.multiplePickObjects(downRay(200, 200));  // empty space: nothing
        QVERIFY(!c.hasSelection());
        c.multiplePickObjects(downRay(-30, 0));
        c.multiplePickObjects(downRay(0, 0));
        c.multiplePickObjects(downRay(30, 0));
        Shape *g = c.temporaryGroup();
        QVERIFY(g);
        // Each further pick adds to the group, so three picks on separate boxes give three
        // members.
        QCOMPARE(dynamic_cast<GroupObject *>(g)->members().size(), std::size_t(3));
        // Ctrl pick on a member removes it and blocks drags.
        c.multiplePickObjects(downRay(0, 0));
        QVERIFY(c.multiSelectMode());
        QVERIFY(!row[1]->isSelected());
        QCOMPARE(dynamic_cast<GroupObject *>(c.temporaryGroup())->members().size(), std::size_t(2));
        // While multi-select mode is on, a drag must move nothing, so the position is noted before
        // trying one.
        const QVector3D before = row[0]->position();
        c.dragSelectedObjects(downRay(100, 0));
        QCOMPARE(row[0]->position(), before);
        // The mode has to be switched off before the next drag can take effect.
        c.setMultiSelectMode(false);
        c.pickObject(downRay(-30, 0));  // on the group: keeps it and records the start
        // The drag runs from x = -30 to x = -20, and the whole group moves by these 10 mm: row[0]
        // goes to -20 and row[2] from 30 to 40.
        c.dragSelectedObjects(downRay(-20, 0));
        QCOMPARE(row[0]->position().x(), -20.0f);
        QCOMPARE(row[2]->position().x(), 40.0f);
    }

    void rubberBandEitherDirection()
    {
        const Ray view = topView();
        std::set<int> picked[2];
        for (int dir = 0; dir < 2; ++dir) {
            ObjectContainer c;
            auto row = addRow(c);
            // Screen x = 200 + world x; the band covers the two left boxes.
            const QPointF a(160, 190), b(205, 210);
            if (dir == 0)
                c.selectObjectsInRect(a, b, view);
            else
                c.selectObjectsInRect(b, a, view);
            for (int i = 0; i < 3; ++i)
                if (row[std::size_t(i)]->isSelected())
                    picked[dir].insert(i);
        }
        QCOMPARE(picked[0], (std::set<int>{0, 1}));
        // Dragging from the lower corner to the upper one must pick the same boxes as the other
        // way round.
        QCOMPARE(picked[0], picked[1]);
    }

    void selectionOperations()
    {
        ObjectContainer c;
        auto row = addRow(c);
        row[0]->setSelected(true);
        // Box 0 was the only one selected, so inverting leaves boxes 1 and 2, and the nozzle
        // change below must reach these two but not box 0.
        c.invertSelection();
        QVERIFY(!row[0]->isSelected() && row[1]->isSelected() && row[2]->isSelected());
        c.setNozzleForSelected(1);
        QCOMPARE(row[1]->nozzleIndex, 1);
        QCOMPARE(row[0]->nozzleIndex, 0);
        c.deselectAll();
        QVERIFY(!c.hasSelection() && !c.hasTemporaryGroup());
        // Nothing is selected any more at this point, so the reset has to work on all objects and
        // not just on the selection.
        c.resetNozzleAssignments();
        QCOMPARE(row[1]->nozzleIndex, 0);
        QCOMPARE(c.visibleShapeCount(), 3);
    }

    void groupColours()
    {
        ObjectContainer c;
        Shape *a = makeBox(QVector3D(1, 1, 1), QVector3D(), Qt::red);
        Shape *b = makeBox(QVector3D(1, 1, 1), QVector3D(5, 0, 0), Qt::blue);
        c.addObjects({a, b});
        c.selectAllVisible();
        QCOMPARE(c.temporaryGroup()->name(), QString("Selected Objects"));
        QCOMPARE(c.objects().back(), c.temporaryGroup());
        // Members with different colours are shown in white while grouped. In the second container
        // both are red, so they keep their colour.
        QCOMPARE(a->color(), QColor("#FFFFFF"));
        QCOMPARE(c.groupColorNames.size(), 2);

        ObjectContainer same;
        Shape *x = makeBox(QVector3D(1, 1, 1), QVector3D(), Qt::red);
        Shape *y = makeBox(QVector3D(1, 1, 1), QVector3D(5, 0, 0), Qt::red);
        same.addObjects({x, y});
        same.selectAllVisible();
        QCOMPARE(x->color(), QColor(Qt::red));
        // Grouping a single model does nothing.
        ObjectContainer one;
        Shape *only = makeBox(QVector3D(1, 1, 1));
        one.addObject(only);
        only->setSelected(true);
        // A single selected model forms no group, so the list still holds the model itself.
        one.groupSelectedObjects();
        QCOMPARE(one.objects().front(), only);
        QVERIFY(!only->isUserGroup());
    }

    void nestedHistoryRoundTrip()
    {
        ObjectContainer c;
        auto row = addRow(c);
        row[0]->setSelected(true);
        row[1]->setSelected(true);
        // The temporary group has to exist first, because groupSelectedObjects makes the lasting
        // group from it. The same two steps with box 2 then wrap the inner group in an outer one.
        c.groupTemporarySelectedObjects();
        c.groupSelectedObjects();  // inner group of boxes 0 and 1
        Shape *inner = c.selectedObjects().front();
        row[2]->setSelected(true);
        c.groupTemporarySelectedObjects();
        c.groupSelectedObjects();  // outer group: inner + box 2
        QCOMPARE(c.objects().size(), std::size_t(1));

        c.ungroupAllToHistory();
        Q_UNUSED(inner);
        const GroupHistory h = c.groupHistory();
        // One entry for each nesting level, the outermost first: h[0] holds the outer group and
        // h[1] the inner one.
        QCOMPARE(h.size(), std::size_t(2));
        QCOMPARE(c.objects().size(), std::size_t(3));
        for (std::size_t i = 0; i < 3; ++i)
            QCOMPARE(c.objects()[i]->objectIndex(), int(i));
        // Inner record is numbered first (counter starts at the object count),
        // and the outer record lists it by that id.
        const GroupRecord &innerRec = h[1].front();
        const GroupRecord &outerRec = h[0].front();
        // The three loose boxes take the indices 0 to 2, so the first group gets 3 and the next
        // one 4. Groups and boxes share one number range, which lets a record name either as a
        // member.
        QCOMPARE(innerRec.id, 3);
        QCOMPARE(outerRec.id, 4);
        QVERIFY(std::find(outerRec.memberIndices.begin(), outerRec.memberIndices.end(), 3)
                != outerRec.memberIndices.end());
        QCOMPARE(innerRec.memberIndices.size(), std::size_t(2));

        // The outer record lists member 3, which exists only after the inner group has been
        // rebuilt, so rebuilding has to go from the innermost level outwards.
        c.regroupFromHistory();
        QCOMPARE(c.objects().size(), std::size_t(1));
        auto *outer = dynamic_cast<GroupObject *>(c.objects().front());
        QVERIFY(outer && outer->isUserGroup());
        QCOMPARE(outer->objectIndex(), 4);
        QCOMPARE(outer->leafShapes().size(), std::size_t(3));
        // Counts the members that are groups themselves: the outer group must hold the inner group
        // and the loose box, not three loose boxes.
        int nested = 0;
        for (Shape *m : outer->members())
            nested += m->isUserGroup();
        QCOMPARE(nested, 1);
    }

    void historyRecordEdgeCases()
    {
        // A single-member record rebuilds no group; a repeated index does not
        // give one object two owners.
        std::vector<Shape *> objs{makeBox(QVector3D(1, 1, 1)), makeBox(QVector3D(1, 1, 1), QVector3D(5, 0, 0))};
        objs[0]->setObjectIndex(0);
        objs[1]->setObjectIndex(1);
        // The history also contains an empty level, which must pass without effect.
        GroupHistory h{{GroupRecord{1, 7, {0}}}, {}};
        auto out = applyGroupHistory(objs, h);
        QCOMPARE(out.size(), std::size_t(2));
        QCOMPARE(out.back(), objs[0]);
        // The lone member takes over the record's number 7 in place of the group, so that an outer
        // record naming 7 would still find it.
        QCOMPARE(out.back()->objectIndex(), 7);
        // Index 7 now means objs[0]. It is listed twice but joins once, so the new group has two
        // members, not three.
        out = applyGroupHistory(out, GroupHistory{{GroupRecord{1, 9, {7, 7, 1}}}});
        QCOMPARE(out.size(), std::size_t(1));
        QCOMPARE(dynamic_cast<GroupObject *>(out[0])->members().size(), std::size_t(2));
        // No container owns these objects, so the test deletes the group itself, and the remaining
        // objects at the end.
        delete out[0];

        // A hidden member cannot join the rebuilt group but stays on the plate.
        std::vector<Shape *> pair{makeBox(QVector3D(1, 1, 1)), makeBox(QVector3D(1, 1, 1), QVector3D(5, 0, 0))};
        pair[1]->setObjectIndex(1);
        pair[1]->setVisible(false);
        // With box 1 hidden only one member is left, so no group is made and pair[0] takes the
        // number 2, as in the single-member case above.
        out = applyGroupHistory(pair, GroupHistory{{GroupRecord{1, 2, {0, 1}}}});
        QCOMPARE(out.size(), std::size_t(2));
        QCOMPARE(out[0], pair[0]);
        QCOMPARE(out[0]->objectIndex(), 2);
        QCOMPARE(out[1], pair[1]);
        for (Shape *s : out)
            delete s;
    }

    void pasteGivesFreshIds()
    {
        ObjectContainer c;
        auto row = addRow(c);
        c.selectAllVisible();
        c.groupSelectedObjects();
        Shape *g = c.selectedObjects().front();
        // Collects the ids of the group and its three boxes, so that each id in the copy can be
        // checked against all four.
        std::set<int> used{g->id()};
        for (Shape *s : row)
            used.insert(s->id());
        // The copy isn't added to the container, so the unique_ptr has to own it.
        std::unique_ptr<Shape> pasted(g->cloneWithNewIds());
        QVERIFY(pasted && pasted->isUserGroup());
        auto *pg = dynamic_cast<GroupObject *>(pasted.get());
        QCOMPARE(pg->members().size(), std::size_t(3));
        QVERIFY(!used.count(pasted->id()));
        for (Shape *m : pg->members())
            QVERIFY(!used.count(m->id()));
    }

    void undoSlotAndRemoval()
    {
        // The counter is static and outlives each shape, so it is reset before the boxes are made.
        WatchedShape::alive = 0;
        ObjectContainer c;
        std::vector<Shape *> row;
        for (float x : {-30.0f, 0.0f, 30.0f})
            row.push_back(makeBox<WatchedShape>(QVector3D(10, 10, 10), QVector3D(x, 0, 5)));
        c.addObjects(row);
        c.selectAllVisible();
        // Dissolving the group puts the boxes back in the list but keeps them selected, so the
        // removal that follows takes each of them.
        c.dissolveTemporaryGroup();
        c.removeSelectedObjects();
        QVERIFY(c.objects().empty());
        // Each removed object replaced the one before it in the undo slot.
        QCOMPARE(c.undoObject(), row[2]);
        // The slot owns a single object. Boxes 0 and 1 were deleted when the next one took their
        // place, and only row[2] is still alive.
        QCOMPARE(WatchedShape::alive, 1);
        // The new box isn't a WatchedShape and so isn't counted. The counter falls to 0 only
        // because row[2] is deleted.
        c.setUndoObject(makeBox(QVector3D(1, 1, 1)));
        QCOMPARE(WatchedShape::alive, 0);  // the previous one is deleted
    }

    void landing()
    {
        ObjectContainer c;
        Shape *resting = makeBox(QVector3D(10, 10, 10), QVector3D(0, 0, 5));
        Shape *floating = makeBox(QVector3D(10, 10, 10), QVector3D(30, 0, 50));
        c.addObjects({resting, floating});
        // Preset to the opposite of the expected result, so the check fails if the call doesn't
        // write the flag.
        bool landed = true;
        resting->setSelected(true);
        c.landSelectedObject(&landed);
        QVERIFY(!landed);
        // The box already stands on the plate, its underside at 5 - 5 = 0, so there is nothing to
        // land.
        QCOMPARE(resting->position().z(), 5.0f);
        c.deselectAll();
        floating->setSelected(true);
        c.landSelectedObject(&landed);
        QVERIFY(landed);
        // The underside was at 50 - 5 = 45, so the box drops by 45 to a centre height of 5.
        QCOMPARE(floating->position().z(), 5.0f);
        c.selectAllVisible();
        landed = false;
        c.landSelectedObject(&landed);
        QVERIFY(landed);  // a temporary group always lands
    }

    void snapshotTolerance()
    {
        ObjectContainer c;
        auto row = addRow(c);
        // Passing true records the state to compare with, while the later calls with false compare
        // against a recorded state and set the flags.
        c.takeSnapshot(row[0], true);
        QVERIFY(!c.isModified());
        row[0]->setPosition(row[0]->position() + QVector3D(0.005f, 0, 0));
        c.takeSnapshot(row[0], false);
        QVERIFY(!c.isModified());
        // A shift of 0.005 was still ignored, but this further 0.02 counts as a change, so the
        // tolerance absorbs rounding noise and not a real move.
        row[0]->setPosition(row[0]->position() + QVector3D(0.02f, 0, 0));
        c.takeSnapshot(row[0], false);
        QVERIFY(c.isModified());
        c.addObject(makeBox(QVector3D(1, 1, 1)));
        c.takeSnapshot(row[0], false);
        // Adding an object is reported by a flag of its own, apart from the change of position.
        QVERIFY(c.isCountChanged());
    }

    void listOperationsDoNotDelete()
    {
        ObjectContainer c;
        auto row = addRow(c);
        // Boxes 1 and 2 drop out of the list here and box 0 follows with the clear, but none is
        // deleted. Whoever uses these calls must keep the pointers or the objects are lost.
        c.setObjects({row[0]});
        c.clearObjectList();
        QVERIFY(c.objects().empty());
        c.addObjects(row);  // still alive: taken back
        c.addObject(nullptr);
        // The null pointer is ignored, so the list holds just the three boxes.
        QCOMPARE(c.objects().size(), std::size_t(3));
        // Unlike clearObjectList, this call also frees the objects, so the pointers in row must
        // not be used afterwards.
        c.deleteAllObjects();
        QVERIFY(c.objects().empty());
    }

    void drawListClassification()
    {
        ObjectContainer c;
        Shape *above = makeBox(QVector3D(10, 10, 10), QVector3D(0, 0, 6));
        Shape *below = makeBox(QVector3D(10, 10, 10), QVector3D(30, 0, -5));
        Shape *crossing = makeBox(QVector3D(10, 10, 10), QVector3D(-30, 0, 0));
        c.addObjects({above, below, crossing});
        above->setSelected(true);
        c.classifyForDrawing(nullptr);
        // The boxes span z = 1 to 11, -10 to 0 and -5 to 5. Those reaching above the plate go into
        // plateList, those reaching below it into crossingList, so the crossing box is in both.
        QCOMPARE(c.plateList, (std::vector<Shape *>{above, crossing}));
        QCOMPARE(c.crossingList, (std::vector<Shape *>{below, crossing}));
        // The outline list follows the selection, and only this box is selected.
        QCOMPARE(c.outlineList, std::vector<Shape *>{above});
        // A nozzle clip plane x >= 0 cuts the left box and keeps the right ones.
        const QVector4D plane(1, 0, 0, 0);
        c.classifyForDrawing(&plane);
        // With a plane given, the height no longer decides: each of the three boxes lands in both
        // lists, in the order in which they were added.
        QCOMPARE(c.plateList, (std::vector<Shape *>{above, below, crossing}));
        QCOMPARE(c.crossingList, (std::vector<Shape *>{above, below, crossing}));
    }

    void handleHoverStartsHandleDrag()
    {
        ObjectContainer c;
        auto row = addRow(c);
        c.pickObject(downRay(0, 0));
        // Sets by hand what moving the mouse over the handle would do, and must follow the pick,
        // since the handle belongs to the selected box.
        row[1]->boundsRef().setHandleHovered(true);
        // Without the hovered handle this ray would select row[2], which stands at x = 30.
        c.pickObject(downRay(30, 0));  // on the hovered handle: selection unchanged
        QVERIFY(c.isSelectionHandleActive());
        QCOMPARE(c.selectedObjects(), std::vector<Shape *>{row[1]});
        const QVector3D before = row[1]->position();
        // The drag now belongs to the handle, so the box must stay where it is.
        c.dragSelectedObjects(downRay(10, 0));
        QCOMPARE(row[1]->position(), before);
    }
};

// No window or drawing context is needed, because the tests only look at the container's lists and
// object states.
QTEST_GUILESS_MAIN(ContainerTest)
#include "test_scene_container.moc"
