// Mouse and keyboard of the build-plate view: picking, dragging the
// selection, camera navigation, the two right-button menus and the hot keys
// passed on to the main window.

#include "view/openGLWidget.h"

#include "scene/Shape.h"
#include "view/RayPlane.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <algorithm>

Ray openGLWidget::pickRay(const QPoint &pos) const
{
    return Ray(float(pos.x()), float(m_height - pos.y()), m_view, m_projection, m_viewport);
}

QVector3D openGLWidget::plateHitOf(const Ray &ray) const
{
    QVector3D hit;
    intersectRayPlane(Plane(QVector3D(0, 0, 0), QVector3D(0, 0, 1)), Ray3D(ray.origin, ray.direction, true), hit);
    return hit;
}

// A drag of the selection from empty space moves it by the cursor's way
// over the plate; the objects' own pick points, left by earlier picks, say
// nothing about this drag. A press above the horizon has no plate point:
// that drag moves nothing.
void openGLWidget::startSelectionDragOnPlate(const Ray &ray)
{
    QVector3D at;
    const bool meets = intersectRayPlane(Plane(QVector3D(0, 0, 0), QVector3D(0, 0, 1)),
                                         Ray3D(ray.origin, ray.direction, true), at);
    if (meets && QVector3D::dotProduct(at - ray.origin, ray.direction) > 0)
        m_container.startSelectionDragFrom(at);
    else
        m_container.setMultiSelectMode(true);
}

bool openGLWidget::toolModeOn() const
{
    return m_enableSmartLanding || m_advanceMode || m_lampShadeMode || m_decompositionMode;
}

namespace {

// The object a decomposition click keeps selected, while it is still on the
// plate: a START or RESET takes objects off it, a delete removes them.
Shape *onPlate(const ObjectContainer &plate, Shape *shape)
{
    const std::vector<Shape *> objects = plate.objects();
    return std::find(objects.begin(), objects.end(), shape) != objects.end() ? shape : nullptr;
}

} // namespace

void openGLWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_decompositionMode) {
        const std::vector<Shape *> selected = m_container.selectedObjects();
        if (selected.size() == 1)
            m_decompositionShape = selected.front();
    }
    if (!m_enableSmartLanding)
        setFocus();
    m_bandActive = false;
    m_lastMousePos = m_pressPos = event->pos();
    const Ray ray = pickRay(event->pos());

    if (event->button() == Qt::LeftButton && m_selectionEnabled) {
        m_container.setMultiSelectMode(false);
        if (!(m_enableSmartLanding && m_smartLandingFacePicked)) {
            bool hitNothing;
            if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
                hitNothing = !m_container.isRayOnAnyObject(ray);
                m_container.multiplePickObjects(ray);
                if (hitNothing)
                    startSelectionDragOnPlate(ray);
            } else {
                m_container.pickObject(ray);
                hitNothing = !m_container.hasSelection();
            }
            const std::vector<Shape *> selected = m_container.selectedObjects();
            // A plain press on empty space, which leaves nothing selected,
            // may start a selection rectangle. Shift and Control keep the
            // selection, and their left drag moves it wherever it starts;
            // Space turns the left drag into a pan, Alt into a lift.
            m_bandActive = hitNothing && !toolModeOn() && !m_ctrlHeld && m_heldKey != Qt::Key_Space
                && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
            if (selected.size() == 1) {
                Shape *s = selected.front();
                emit signal_ChangeAMStatus(true, s);
                emit transferObject(s);
            } else if (!m_decompositionMode) {
                Shape *none = nullptr;
                emit signal_ChangeAMStatus(false, none);
                emit transferObject(nullptr);
            } else {
                m_decompositionShape = onPlate(m_container, m_decompositionShape);
                if (m_decompositionShape && !m_decompositionShape->decompositionApplied)
                    m_decompositionShape->setSelected(true);
            }
        } else {
            // A face under the cursor: the press lands it and picks nothing.
            slot_confirmSmartLanding();
        }
    }
    if (!m_enableSmartLanding)
        updateMouseTracking();

    const bool cameraButton = event->button() == Qt::MiddleButton || event->button() == Qt::RightButton || m_ctrlHeld;
    if (cameraButton && m_navigationEnabled) {
        m_camera.beginDrag();
        m_panAnchor = plateHitOf(ray);
        if (event->button() == Qt::RightButton && m_selectionEnabled && !toolModeOn()) {
            m_rightPressX = event->pos().x();
            m_rightPressY = event->pos().y();
            if (m_container.isRayOnSelection(ray) && hasFocus()) {
                showSelectionMenu();
                emit contextMenu(true);
            }
        }
    }
    if (m_heldKey == Qt::Key_Space && event->button() == Qt::LeftButton) {
        m_camera.beginDrag();
        m_panAnchor = plateHitOf(ray);
        m_spacePanActive = true;
    }
    refreshView();
}

void openGLWidget::panStep(const QPoint &pos)
{
    setCursor(Qt::SizeAllCursor);
    const QVector3D v = m_panAnchor - m_camera.eyePosition();
    const double depth = QVector3D::dotProduct(v, m_camera.viewDirection()) > 0 ? double(v.length()) : -1.0;
    const double dx = -double(pos.x() - m_pressPos.x()) / double(std::max(1, width()));
    const double dy = -double(pos.y() - m_pressPos.y()) / double(std::max(1, height()));
    m_camera.panFromDrag(dx, dy, depth);
}

void openGLWidget::orbitStep(const QPoint &pos)
{
    const double s = std::max(1, std::min(width(), height())) / 3.0;
    m_camera.rotateFromDrag(-(double(pos.x() - m_pressPos.x()) / s) * 0.9, (double(pos.y() - m_pressPos.y()) / s) * 0.9);
}

void openGLWidget::mouseMoveEvent(QMouseEvent *event)
{
    const Ray ray = pickRay(event->pos());
    const Qt::MouseButtons buttons = event->buttons();
    if (m_enableSmartLanding)
        smartLandingHover(ray);
    if (m_bandActive && (buttons & Qt::LeftButton)) {
        if (!m_selectionBand)
            m_selectionBand = new QRubberBand(QRubberBand::Rectangle, this);
        m_selectionBand->setGeometry(QRect(m_pressPos, event->pos()).normalized());
        m_selectionBand->show();
    } else if ((buttons & Qt::LeftButton) && !m_spacePanActive && m_selectionEnabled && !toolModeOn()) {
        if (event->modifiers() & Qt::AltModifier) {
            if (!m_container.isSelectionHandleActive())
                m_container.dragSelectedObjectsVertically(ray);
        } else {
            m_container.dragSelectedObjects(ray);
        }
    }
    if (buttons & Qt::LeftButton) {
        if (m_heldKey == Qt::Key_Space && m_spacePanActive)
            panStep(event->pos());
        if (m_ctrlHeld && m_navigationEnabled)
            panStep(event->pos());
    } else if (buttons & Qt::RightButton) {
        if (m_navigationEnabled)
            orbitStep(event->pos());
    } else if (buttons & Qt::MiddleButton) {
        if (m_navigationEnabled)
            panStep(event->pos());
    }
    if (hasMouseTracking()) {
        const std::vector<Shape *> selected = m_container.selectedObjects();
        if (selected.size() == 1 && selected.front()->isMoving() && (buttons & Qt::LeftButton)) {
            emit callUpdatePropertyPosition(selected.front()->position());
            emit Signal_ToChangeUIObjectInfo();
        }
    }
    m_lastMousePos = event->pos();
    refreshView();
}

void openGLWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const Ray ray = pickRay(event->pos());
    if (event->button() == Qt::RightButton && m_selectionEnabled) {
        if (!m_container.isRayOnSelection(ray) && hasFocus()) {
            if (event->pos().x() == m_rightPressX && event->pos().y() == m_rightPressY) {
                showEmptySpaceMenu();
                emit contextMenu(true);
            }
        } else {
            m_contextMenu->removeAction(m_actions[8]);
        }
    }
    if (event->button() == Qt::LeftButton && m_bandActive)
        selectInBand(event->pos());
    emit disable_adjusting_VUR(false);
    setCursor(Qt::ArrowCursor);
    const std::vector<Shape *> selected = m_container.selectedObjects();
    if (selected.size() == 1)
        selected.front()->updateBoundingBox();
    refreshView();
}

void openGLWidget::selectInBand(const QPoint &releasePos)
{
    m_bandActive = false;
    if (m_selectionBand)
        m_selectionBand->hide();
    // A click that wandered a pixel or two is still a click on empty space.
    if ((releasePos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // The objects already selected come back on their own, so that the
    // selection is grouped once with the ones the rectangle adds.
    m_container.dissolveTemporaryGroup();
    m_container.selectObjectsInRect(QPointF(m_pressPos), QPointF(releasePos), pickRay(releasePos));
    const std::vector<Shape *> selected = m_container.selectedObjects();
    Shape *only = selected.size() == 1 ? selected.front() : nullptr;
    emit signal_ChangeAMStatus(only != nullptr, only);
    emit transferObject(only);
    updateMouseTracking();
}

void openGLWidget::zoomStep(double factor)
{
    m_camera.beginDrag();
    m_camera.zoomFromDrag(factor);
    refreshView();
}

void openGLWidget::zoomIn()
{
    zoomStep(1 / 1.1);
}

void openGLWidget::zoomOut()
{
    zoomStep(1.1);
}

void openGLWidget::wheelEvent(QWheelEvent *event)
{
    if (!m_navigationEnabled)
        return;
    const int delta = event->angleDelta().y();
    if (delta > 0)
        zoomIn();
    else if (delta < 0)
        zoomOut();
    if (hasMouseTracking()) {
        const std::vector<Shape *> selected = m_container.selectedObjects();
        if (selected.size() == 1)
            selected.front()->boundsRef().clearHandleHover();
    }
    refreshView();
    emit DetectZoomUsingWheel();
}

void openGLWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (key == Qt::Key_Control)
        m_ctrlHeld = true;
    if (ctrl && (key == Qt::Key_Equal || key == Qt::Key_Plus))
        zoomIn();
    if (ctrl && key == Qt::Key_Minus)
        zoomOut();
    if (key == Qt::Key_Delete)
        emit Signal_ToHotkeys(event);
    static const int controlKeys[] = {Qt::Key_Q, Qt::Key_N, Qt::Key_I, Qt::Key_S, Qt::Key_D,
                                      Qt::Key_P, Qt::Key_A, Qt::Key_C, Qt::Key_V};
    if (ctrl && std::find(std::begin(controlKeys), std::end(controlKeys), key) != std::end(controlKeys))
        emit Signal_ToHotkeys(event);
    if (alt && (key == Qt::Key_L || key == Qt::Key_C || key == Qt::Key_R))
        emit Signal_ToHotkeys(event);
    // Space belongs to the main window's handler, which arms the pan key.
    if (key == Qt::Key_Space)
        event->ignore();
    refreshView();
}

void openGLWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        m_ctrlHeld = false;
    // Space pans only while it is held.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_heldKey = Qt::Key_unknown;
        m_spacePanActive = false;
    }
}

void openGLWidget::updateMouseTracking()
{
    setMouseTracking(m_container.hasSelection());
}
