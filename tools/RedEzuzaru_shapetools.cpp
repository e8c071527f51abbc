// The lamp-shade and decomposition pages of the main window: they work on
// the one object selected in the view, preview it as contours, run the tool
// and keep or undo the result.

#include "app/RedEzuzaru.h"

#include "scene/Shape.h"
#include "tools/Decomposition.h"
#include "tools/LampShade.h"
#include "view/openGLWidget.h"

#include <QDebug>

namespace {

// Centres a page's row over the 3D view and puts its two buttons after it.
void layOutToolRow(QWidget *row, QWidget *first, QWidget *second, QWidget *view, QWidget *toolBar)
{
    // The buttons are placed from the row's new position, so the row moves first. With the view at
    // x 0 and 1000 wide, a row 400 wide lands at x 300 and the first button at 710.
    row->move((view->x() + view->width() - row->width()) / 2, (toolBar->height() - row->height()) / 2);
    first->move(row->x() + row->width() + 10, 5);
    second->move(first->x() + first->width() + 10, 5);
}

} // namespace

// ------------------------------------------------------------------ lamp shade

void RedEzuzaru::on_btn_lampShade_clicked()
{
    lampShadeActive = true;
    AMPrepare();
    Shape *selected = amSelectedShape;
    // The view's mode is set even with nothing selected, so that an object
    // chosen afterwards is previewed and cannot be dragged away.
    objectPreview->setLampShadeMode(true);
    slot_ChangeAMStatus(selected != nullptr, selected);
    if (!amSelectedShape)
        return;
    layOutToolRow(widget_LampShade, btn_LampShadeSingleApply, btn_LampShadeSingleReset, showObject, widget_ToolBar);
}

void RedEzuzaru::on_slider_LampShadeThickness_valueChanged(int value)
{
    Shape *shape = amSelectedShape;
    // The slider can change while the page is closed or before the object has its tool; such
    // changes are ignored.
    if (!shape || !shape->lampShade || !lampShadeActive)
        return;
    // The preview is shown or hidden by what previewLampShade() returns for this thickness.
    emit signal_IsShowLampShadePreview(shape->previewLampShade(value));
}

void RedEzuzaru::on_slider_LampShadeThickness_rangeChanged(int min, int max)
{
    Q_UNUSED(min)
    lb_LampShadeMax->setText(QString::number(max) + QStringLiteral("mm"));
}

void RedEzuzaru::on_btn_LampShadeSingleApply_clicked()
{
    Shape *shape = amSelectedShape;
    if (!shape)
        return;
    // applyLampShade() runs on this thread, so the mask covers the window until it returns. The
    // view and the page are refreshed whether or not it succeeded, and the mask is gone before a
    // failure is reported.
    emit signal_ShowFullScreenMask();
    unsigned int progress = 0;
    const bool made = shape->applyLampShade(progress);
    transferObject(shape);
    objectPreview->update_renderedObjects(shape);
    slot_ChangeAMStatus(true, shape);
    emit signal_HideFullScreenMask();
    if (!made)
        reportSmartToolFailure(tr("The lamp shade could not be made from this model; the model was left as it "
                                  "was."));
}

void RedEzuzaru::on_btn_LampShadeSingleReset_clicked()
{
    Shape *shape = amSelectedShape;
    if (!shape)
        return;
    // Only the tool's work on this object is dropped; the page and its mode stay open for another
    // try.
    shape->cancelLampShade();
    objectPreview->update_renderedObjects(shape);
    slot_ChangeAMStatus(true, shape);
}

void RedEzuzaru::on_btn_LampShadeApply_clicked()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "LampShade Apply";
    Shape *shape = amSelectedShape;
    if (shape) {
        // Cancelling redraws only shapes that are applied but not confirmed, so this step marks
        // the result as one to keep.
        shape->confirmLampShade();
        shape->setXrayFlag(false);
        shape->setSelected(false);
        objectPreview->update_renderedObjects(shape);
    }
    emit signal_IsShowLampShadePreview(false);
    AMReturn();
    lampShadeActive = false;
    objectPreview->setLampShadeMode(false);
    if (shape) {
        // Landing works on the selection, so the shape is selected again just for that, after the
        // mode is off, and everything is deselected at the end.
        shape->setSelected(true);
        landAndCheckIfEnabled();
    }
    objectPreview->deselectAll();
}

void RedEzuzaru::on_btn_LampShadeCancel_clicked()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "LampShade Cancel";
    for (Shape *shape : objectPreview->container().expandedObjects()) {
        shape->setXrayFlag(false);
        // This is read before cancelLampShade(), which may change the flags; only a shape that had
        // an unconfirmed shade is redrawn.
        const bool restores = shape->lampShadeApplied && !shape->lampShadeConfirmed;
        shape->cancelLampShade();
        shape->setSelected(false);
        if (restores)
            objectPreview->update_renderedObjects(shape);
    }
    emit signal_IsShowLampShadePreview(false);
    AMReturn();
    lampShadeActive = false;
    objectPreview->setLampShadeMode(false);
    objectPreview->deselectAll();
}

// ------------------------------------------------------------------ decomposition

void RedEzuzaru::on_btn_decomposition_clicked()
{
    decompositionActive = true;
    AMPrepare();
    Shape *selected = amSelectedShape;
    objectPreview->setDecompositionMode(true);
    slot_ChangeAMStatus(selected != nullptr, selected);
    if (!amSelectedShape)
        return;
    emit signal_IsShowDecompositionPreview(true);
    layOutToolRow(widget_Decomposition, btn_DecompositionApply, btn_DecompositionReset, showObject, widget_ToolBar);
}

void RedEzuzaru::on_rb_DecompositionByTrait_clicked()
{
    slider_Decomposition->setEnabled(false);
    Shape *selected = amSelectedShape;
    slot_ChangeAMStatus(selected != nullptr, selected);
}

void RedEzuzaru::on_rb_DecompositionEvenly_clicked()
{
    slider_Decomposition->setEnabled(true);
    Shape *selected = amSelectedShape;
    slot_ChangeAMStatus(selected != nullptr, selected);
}

void RedEzuzaru::on_slider_Decomposition_valueChanged(int value)
{
    // The slider counts in steps of two parts' worth: position 5 shows 10 and previews with 10.
    // The label follows even when no object is selected.
    lb_DecompositionCurrentValue->setText(QString::number(2 * value));
    Shape *shape = amSelectedShape;
    if (!shape || !shape->decomposition || !decompositionActive)
        return;
    shape->previewDecomposition(2 * value);
    emit signal_IsShowDecompositionPreview(true);
}

void RedEzuzaru::on_btn_DecompositionApply_clicked()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "Decomposition Apply";
    Shape *source = amSelectedShape;
    if (!source)
        return;
    int progress = 0;
    emit signal_ShowFullScreenMask();
    std::vector<Shape *> parts = source->applyDecomposition(progress);
    qDebug() << Q_FUNC_INFO << __LINE__ << "ShapeListTemp.size = " << parts.size();
    // Nothing has left the plate yet, so a failed split only needs the page refreshed and the mask
    // hidden before the message.
    if (parts.empty()) {
        slot_ChangeAMStatus(true, source);
        emit signal_HideFullScreenMask();
        reportSmartToolFailure(tr("The model could not be split; it was left as it was."));
        return;
    }

    const int sourceId = source->id();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parts are numbered from 0, so "cube" gives "cube0" and "cube1". The source's id on each
        // part is the key that later finds the source in decompositionBackup.
        parts[i]->setName(source->name() + QString::number(i));
        parts[i]->decompositionPartId = sourceId;
    }
    // The source itself waits off the plate under its id until the page is
    // left: RESET and CANCEL put back the very object, with its id, nozzle
    // and placement, and a later START on another object cannot take its
    // place.
    ObjectContainer &plate = objectPreview->container();
    // takeSelectedObjects() takes whatever is selected, so the source must be the only selection.
    plate.deselectAll();
    source->setSelected(true);
    for (Shape *taken : plate.takeSelectedObjects()) {
        taken->setSelected(false);
        std::vector<Shape *> &kept = decompositionBackup[taken->id()];
        // The backup owns what it holds: an older object kept under this id is deleted before the
        // new one replaces it.
        qDeleteAll(kept);
        kept.assign(1, taken);
    }
    // The source is no longer on the plate, so the page must not go on pointing at it.
    amSelectedShape = nullptr;
    qDebug() << Q_FUNC_INFO << __LINE__ << "Before Add : objectPreview->mObjects.size = " << plate.objects().size();
    objectPreview->addRenderedShapes(parts);
    // These parts end here, so the plate has to hold objects of its own and not these pointers.
    qDeleteAll(parts);
    qDebug() << Q_FUNC_INFO << __LINE__ << "After Add : objectPreview->mObjects.size = " << plate.objects().size();
    int count = 0;
    for (Shape *object : plate.objects()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "item : " << ++count << ", id = " << object->id();
        transferObject(object);
        objectPreview->update_renderedObjects(object);
        slot_ChangeAMStatus(object->id() == sourceId, object);
    }
    emit signal_HideFullScreenMask();
}

// Swaps the unconfirmed parts of one source for the source itself. An id without a backup changes
// nothing, so a second call for the same id does no harm.
void RedEzuzaru::restoreDecompositionSource(int sourceId)
{
    auto found = decompositionBackup.find(sourceId);
    if (found == decompositionBackup.end())
        return;
    ObjectContainer &plate = objectPreview->container();
    plate.deselectAll();
    for (Shape *object : plate.objects())
        if (object->decompositionPartId == sourceId && object->decompositionApplied && !object->decompositionConfirmed)
            object->setSelected(true);
    // The selected object may be one of the parts about to be removed, so the pointer is dropped
    // first.
    if (amSelectedShape && amSelectedShape->isSelected())
        amSelectedShape = nullptr;
    plate.removeSelectedObjects();
    // The list is copied before its entry is erased. Erasing does not delete the objects; they go
    // back to the plate, and clearDecompositionBackup() can no longer reach them.
    const std::vector<Shape *> sources = found->second;
    decompositionBackup.erase(found);
    for (Shape *source : sources) {
        // Without these two lines the returned source would still count as split and keep its old
        // tool.
        source->decompositionApplied = false;
        source->decomposition.reset();
    }
    plate.addObjects(sources);
    plate.deselectAll();
    objectPreview->refreshView();
}

void RedEzuzaru::on_btn_DecompositionReset_clicked()
{
    Shape *part = amSelectedShape;
    if (!part)
        return;
    // The id goes in by value, as the part itself may be removed during the call. If it has no
    // backup the plate stays as it is, but the objects are still refreshed.
    restoreDecompositionSource(part->decompositionPartId);
    for (Shape *object : objectPreview->container().objects()) {
        transferObject(object);
        objectPreview->update_renderedObjects(object);
        slot_ChangeAMStatus(false, object);
    }
}

void RedEzuzaru::on_btn_DecompositionConfirm_clicked()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "Decomposition Confirm";
    for (Shape *object : objectPreview->container().objects()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "Item id = " << object->id()
                 << ", isDecomposition = " << object->decompositionApplied;
        // Objects that were not split get false, so the flag is right for the whole plate.
        object->decompositionConfirmed = object->decompositionApplied;
    }
    for (Shape *object : objectPreview->container().expandedObjects())
        object->setXrayFlag(false);
    leaveDecompositionPage();
}

void RedEzuzaru::on_btn_DecompositionCancel_clicked()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "Decomposition Cancel";
    // Parts still on the plate give way to their source; what is left only
    // drops its tool.
    std::vector<int> sources;
    // restoreDecompositionSource() erases from the map, which would break a loop running over it,
    // so the ids are collected first.
    for (const auto &entry : decompositionBackup)
        sources.push_back(entry.first);
    for (int id : sources)
        restoreDecompositionSource(id);
    for (Shape *object : objectPreview->container().expandedObjects()) {
        object->setXrayFlag(false);
        object->cancelDecomposition();
    }
    leaveDecompositionPage();
}

// Shared end of confirm and cancel. After a confirm the backup still holds the sources and they
// are deleted here for good; after a cancel they are already back on the plate and the backup is
// empty. Cancel must therefore restore before calling this.
void RedEzuzaru::leaveDecompositionPage()
{
    emit signal_IsShowDecompositionPreview(false);
    AMReturn();
    decompositionActive = false;
    objectPreview->setDecompositionMode(false);
    clearDecompositionBackup();
    amSelectedShape = nullptr;
    objectPreview->deselectAll();
}

void RedEzuzaru::clearDecompositionBackup()
{
    // Clearing the map frees only the pointers, so the kept objects are deleted first.
    for (auto &entry : decompositionBackup)
        qDeleteAll(entry.second);
    decompositionBackup.clear();
}
