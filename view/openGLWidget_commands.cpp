// Object commands of the build-plate view: selection, the right-button
// menus and their actions, delete, copy and paste, centre, reset and new
// workspace.

#include "view/openGLWidget.h"

#include "scene/Shape.h"
#include "view/FreeSpot.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QMenu>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The comparison is strict, so a side of exactly 700 passes, while 700.1 on a single axis is
// enough to fail.
constexpr double InvertSizeLimit = 700.0;

// Space a re-placed paste keeps from the objects around it, as automatic
// placement does; a plate too full for it takes the copy touching them.
constexpr double PasteGap = 5.0;

// An overshoot this small still counts as on the plate.
constexpr double PlateSlack = 0.001;

// An object's extent over the plate, from its box corners.
QRectF footprintOf(const Shape &s)
{
    // These two corners only seed the search; the loop widens them until every point from
    // corners() lies inside, whatever order the points come in.
    QVector3D mn = s.bounds().minCorner(), mx = s.bounds().maxCorner();
    for (const QVector3D &p : s.bounds().corners()) {
        mn = QVector3D(std::min(mn.x(), p.x()), std::min(mn.y(), p.y()), std::min(mn.z(), p.z()));
        mx = QVector3D(std::max(mx.x(), p.x()), std::max(mx.y(), p.y()), std::max(mx.z(), p.z()));
    }
    // Height is dropped here. Built from smallest to largest, the rectangle never has a negative
    // width or height, which the contains test in objPaste relies on.
    return QRectF(QPointF(mn.x(), mn.y()), QPointF(mx.x(), mx.y()));
}

} // namespace

// Only the last object of the inverted selection is measured and passed on, yet if it is too large
// the whole selection is dropped, not just that object.
void openGLWidget::invertSelection()
{
    m_container.invertSelection();
    const std::vector<Shape *> selected = m_container.selectedObjects();
    if (!selected.empty()) {
        Shape *last = selected.back();
        if (last->sizeX() > InvertSizeLimit || last->sizeY() > InvertSizeLimit || last->sizeZ() > InvertSizeLimit) {
            m_container.deselectAll();
            emit warningMessage(tr("CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT"));
        } else {
            emit transferObject(last);
            updateMouseTracking();
        }
    } else {
        m_container.deselectAll();
        emit transferObject(nullptr);
    }
    refreshView();
}

// An empty selection and one of several objects are both reported as null, so receivers get an
// object only when it is the sole one selected.
Shape *openGLWidget::emitSingleSelection()
{
    const std::vector<Shape *> selected = m_container.selectedObjects();
    Shape *only = selected.size() == 1 ? selected.front() : nullptr;
    emit transferObject(only);
    return only;
}

void openGLWidget::objDelete()
{
    m_container.removeSelectedObjects();
    emit transferObject(nullptr);
    emit Signal_ToChangeUIObjectInfo();
    refreshView();
}

// The clipboard owns its clones, so the old ones are freed before it is refilled, and later edits
// or deletion of the originals do not reach it. Copying with nothing selected leaves it empty.
void openGLWidget::objCopy()
{
    m_pasteCount = 0;
    for (Shape *s : m_clipboard)
        delete s;
    m_clipboard.clear();
    for (Shape *s : m_container.selectedObjects())
        if (Shape *copy = s->clone())
            m_clipboard.push_back(copy);
    refreshView();
}

void openGLWidget::objPaste()
{
    // The count starts at 1 for the first paste after a copy, so that copy lands beside the place
    // copied from and not on top of it.
    ++m_pasteCount;
    if (m_clipboard.empty())
        return;
    m_container.dissolveTemporaryGroup();
    for (Shape *c : m_clipboard) {
        // The clipboard object stays behind as the template, so each paste needs a further clone
        // with ids of its own.
        Shape *n = c->cloneWithNewIds();
        if (!n)
            continue;
        if (c->importFormat() == QLatin1String("AMF")) {
            n->setImportFormat(c->importFormat());
            n->setName(c->name());
        }
        const QRectF from = footprintOf(*n);
        // For a footprint 20 wide and 10 deep, the first paste moves by (20, -10) and the third by
        // (60, -30): always towards larger x and smaller y.
        QPointF shift(std::abs(m_pasteCount * from.width()), -std::abs(m_pasteCount * from.height()));
        // A copy the offset puts off the plate goes to the free place on the
        // plate nearest to it, when there is one.
        const QRectF plate(-m_plateHalfWidth, -m_plateHalfDepth, 2 * m_plateHalfWidth, 2 * m_plateHalfDepth);
        const QRectF wanted = from.translated(shift);
        if (!plate.adjusted(-PlateSlack, -PlateSlack, PlateSlack, PlateSlack).contains(wanted)) {
            std::vector<QRectF> taken;
            // Hidden objects do not block a place. The list is rebuilt for each copy because those
            // added earlier in this loop take up room too.
            for (Shape *s : m_container.objects())
                if (s->isVisible())
                    taken.push_back(footprintOf(*s));
            std::optional<QPointF> spot;
            // The gap of 5 is tried first; the touching fit is searched only if that found
            // nothing.
            for (double gap : {PasteGap, 0.0})
                if (!spot)
                    spot = nearestFreeSpot(plate, wanted.size(), taken, wanted.center(), gap);
            // The spot is a centre, so it is turned back into an offset: from centre (10, 10) to
            // spot (-40, 25) gives (-50, 15). With no spot, the copy keeps its place off the
            // plate.
            if (spot)
                shift = *spot - from.center();
        }
        n->setRawPositionX(n->position().x() + float(shift.x()));
        n->setRawPositionY(n->position().y() + float(shift.y()));
        n->setSelected(false);
        m_container.addObject(n);
        n->setSelected(true);
        for (Shape *s : m_container.selectedObjects())
            s->setSelected(false);
        emit transferObject(nullptr);
    }
    m_container.groupTemporarySelectedObjects();
    emit Signal_ToChangeUIObjectInfo();
    refreshView();
    emit checkOutofBounds();
}

// This replaces whatever was on the clipboard, and as the copy resets the paste count, the offset
// is always a single footprint.
void openGLWidget::clone()
{
    objCopy();
    objPaste();
}

// Works on the last selected object only, and does nothing for a temporary group.
void openGLWidget::centerObject()
{
    const std::vector<Shape *> selected = m_container.selectedObjects();
    if (selected.empty() || selected.back()->isTemporaryGroup())
        return;
    Shape *s = selected.back();
    s->centerOnPlate();
    const int z = m_disableZoneCode, p = m_zonePrinterType, n = s->nozzleIndex;
    // The offset is added to the plate centre. Values 4 and 5 of p count whatever z is: p 4 with n
    // 1 gives 225, with n 2 it gives 0. A z of 1 with p 0 matches no case and stays at 0.
    float shift = 0;
    if (z == 0 && p == 0)
        shift = -25;
    else if (z == 0 && p == 1)
        shift = 25;
    else if (z == 2 && p == 0)
        shift = -57.5f;
    else if (z == 2 && p == 1)
        shift = 82.5f;
    else if (p == 4)
        shift = n == 0 ? -225 : n == 1 ? 225 : 0;
    else if (p == 5)
        shift = n == 0 ? -327.5f : n == 1 ? 327.5f : 0;
    s->setPositionX(s->position().x() + shift);
    // The box must follow the move before the bounds check is announced.
    s->updateBoundingBox();
    refreshView();
    emit checkOutofBounds();
    emit callUpdatePropertyPosition(s->position());
}

void openGLWidget::resetObject()
{
    const std::vector<Shape *> selected = m_container.selectedObjects();
    if (selected.empty())
        return;
    Shape *s = selected.back();
    s->setPosition(s->initialPosition());
    s->resetRotation();
    s->resetScale();
    s->updateBoundingBox();
    emit transferObject(s);
    refreshView();
    emit checkOutofBounds();
}

// Nothing is cleared here; the work is left to whoever receives the signal.
void openGLWidget::newworkSpace()
{
    emit NewWorkSpace(true);
    refreshView();
}

void openGLWidget::removeAllObjects()
{
    m_container.deleteAllObjects();
}

void openGLWidget::ReceiveSignalFromObjectList()
{
    if (m_nozzleAssignmentChanged)
        emit Signal_ToChangeUIObjectInfo();
}

// ------------------------------------------------------------------ menus

void openGLWidget::initContextMenuActions()
{
    // A second run would connect every action twice, and one click would then act twice.
    if (m_contextMenuActionsBuilt)
        return;
    m_contextMenuActionsBuilt = true;
    for (QAction *old : m_actions) {
        removeAction(old);
        m_contextMenu->removeAction(old);
        // Deletion waits for the event loop, so an action still delivering its signal is not
        // destroyed under it.
        old->deleteLater();
    }
    // The code below indexes m_actions by Extruder1, Land and the rest, so the build order must
    // match those constants.
    buildActions();
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(10);
    for (QAction *a : m_actions) {
        a->setFont(font);
        addAction(a);
    }
    QPixmap grey(20, 20), yellow(20, 20);
    grey.fill(QColor(182, 182, 182));
    yellow.fill(QColor(QStringLiteral("yellow")));
    m_actions[Extruder1]->setIcon(QIcon(grey));
    m_actions[Extruder2]->setIcon(QIcon(yellow));
    connect(m_actions[Extruder1], &QAction::triggered, this, &openGLWidget::objSelectNozzle1);
    // Slots run in the order they were connected, so the nozzle is assigned before this one reads
    // m_nozzleAssignmentChanged.
    connect(m_actions[Extruder1], &QAction::triggered, this, &openGLWidget::ReceiveSignalFromObjectList);
    connect(m_actions[Extruder2], &QAction::triggered, this, &openGLWidget::objSelectNozzle2);
    connect(m_actions[Extruder2], &QAction::triggered, this, &openGLWidget::ReceiveSignalFromObjectList);
    connect(m_actions[Land], &QAction::triggered, this, &openGLWidget::landSelectedObject);
    connect(m_actions[Delete], &QAction::triggered, this, &openGLWidget::objDelete);
    connect(m_actions[Clone], &QAction::triggered, this, &openGLWidget::clone);
    connect(m_actions[Center], &QAction::triggered, this, &openGLWidget::centerObject);
    connect(m_actions[Reset], &QAction::triggered, this, &openGLWidget::resetObject);
    connect(m_actions[NewWorkspace], &QAction::triggered, this, &openGLWidget::newworkSpace);
    connect(m_actions[AutoPlacement], &QAction::triggered, this, &openGLWidget::autoPlaceObjects);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void openGLWidget::runMenu()
{
    const QPoint at = QCursor::pos();
    // Popped up, not run in a loop of its own: a right click let in by the
    // wait of a model's open must not hold that open while the menu shows.
    if (m_runMenu)
        m_runMenu(*m_contextMenu, at);
    else
        m_contextMenu->popup(at);
}

void openGLWidget::showSelectionMenu()
{
    // The group is opened so that the nozzle tick reflects a real object, the last one selected,
    // and is closed again before the menu shows.
    m_container.dissolveTemporaryGroup();
    const std::vector<Shape *> selected = m_container.selectedObjects();
    Shape *s = selected.empty() ? nullptr : selected.back();
    // The shared actions survive clear() because they were also added to the widget; section
    // headings belong to the menu and are made anew each time.
    m_contextMenu->clear();
    if (m_extruderMenuEnabled) {
        m_actions[Extruder1]->setCheckable(true);
        m_actions[Extruder2]->setCheckable(true);
        const bool first = !s || s->nozzleIndex == 0;
        m_actions[Extruder1]->setChecked(first);
        m_actions[Extruder2]->setChecked(!first);
        m_actions[Extruder2]->setEnabled(!m_extruder2Locked);
        m_contextMenu->setStyleSheet(QStringLiteral(
            "QMenu::item:checked { background-color: #fce355; } QMenu::item:!checked { background-color: gray; }"));
        m_contextMenu->addAction(m_actions[Extruder1]);
        m_contextMenu->addAction(m_actions[Extruder2]);
        m_contextMenu->addSection(tr("Alignment"));
    }
    m_container.groupTemporarySelectedObjects();
    for (int i : {Land, Clone, Delete, Center, Reset})
        m_contextMenu->addAction(m_actions[i]);
    m_contextMenu->addSection(tr("Alignment"));
    m_contextMenu->addAction(m_actions[NewWorkspace]);
    runMenu();
}

void openGLWidget::showEmptySpaceMenu()
{
    m_contextMenu->clear();
    m_contextMenu->addAction(m_actions[NewWorkspace]);
    if (!m_container.objects().empty())
        m_contextMenu->addAction(m_actions[AutoPlacement]);
    // The entries are rebuilt even when the menu is disabled; only showing it is held back.
    if (m_contextMenuEnabled)
        runMenu();
}

void openGLWidget::retranslateActions()
{
    // In English this yields "&Extruder 1(Left)", the ampersand marking the mnemonic letter. The
    // words are translated separately, then put into the pattern.
    m_actions[Extruder1]->setText(tr("&%1 1").arg(tr("Extruder")) + tr("(%1)").arg(tr("Left")));
    m_actions[Extruder2]->setText(tr("&%1 2").arg(tr("Extruder")) + tr("(%1)").arg(tr("Right")));
    m_actions[Land]->setText(tr("&Land"));
    m_actions[Delete]->setText(tr("&Delete"));
    m_actions[Clone]->setText(tr("&Clone"));
    m_actions[Center]->setText(tr("&Center"));
    m_actions[Reset]->setText(tr("&Reset"));
    m_actions[NewWorkspace]->setText(tr("&New Workspace"));
    m_actions[AutoPlacement]->setText(tr("&Auto Placement"));
}

void openGLWidget::changeEvent(QEvent *event)
{
    QOpenGLWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed; action texts are plain
    // strings and would otherwise stay in the old language.
    if (event->type() == QEvent::LanguageChange)
        retranslateActions();
}
