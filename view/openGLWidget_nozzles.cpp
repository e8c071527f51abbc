// Selecting the plate's objects and assigning them to extruder 1 or 2.

#include "view/openGLWidget.h"

#include "scene/Shape.h"

#include <QAction>

namespace {
// The comparison is strict, so a side of exactly 1000 can still be selected.
constexpr double SelectAllSizeLimit = 1000.0;
}

void openGLWidget::selectAllObjects()
{
    m_container.selectAllVisible();
    const std::vector<Shape *> selected = m_container.selectedObjects();
    if (!selected.empty()) {
        // The last selected object is the one measured and, if it passes, handed on through
        // transferObject.
        Shape *last = selected.back();
        if (last->sizeX() > SelectAllSizeLimit || last->sizeY() > SelectAllSizeLimit
            || last->boundsSize().z() > SelectAllSizeLimit) {
            m_container.deselectAll();
            emit warningMessage(tr("CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT"));
        } else {
            emit transferObject(last);
            updateMouseTracking();
        }
    }
    refreshView();
}

// Gives the selected objects the extruder's index and colour. Plain meshes
// take the colour as their own; coloured or textured objects only show it.
void openGLWidget::assignSelectedToNozzle(int nozzle)
{
    // Cleared on each call, so afterwards it tells whether this assignment touched an object.
    m_nozzleAssignmentChanged = false;
    const QColor colour = nozzle == 0 ? m_nozzle1Colour : m_nozzle2Colour;
    if (m_container.hasSelection()) {
        // Dissolved so that the loop meets the objects singly; they are grouped again after it.
        m_container.dissolveTemporaryGroup();
        for (Shape *object : m_container.selectedObjects()) {
            const bool plainMesh = object->importFormat() == QLatin1String("STL")
                                   || object->importFormat() == QLatin1String("QRT");
            // Compares the old index, so this must come before setNozzleForSelected below.
            const bool moves = object->nozzleIndex != nozzle;
            // An object already on this extruder is skipped unless a colour was assigned to it;
            // then it is repainted and the info panel is signalled.
            if (!moves && !object->hasNozzleColorAssigned())
                continue;
            m_nozzleAssignmentChanged = true;
            if (plainMesh)
                object->setColor(colour);
            else
                object->setDisplayColor(colour);
            object->setNozzleColor(colour);
            if (moves)
                object->setNozzleColorAssigned(true);
            else
                emit Signal_ToChangeUIObjectInfo();
            refreshView();
        }
        m_container.groupTemporarySelectedObjects();
    }
    m_container.setNozzleForSelected(nozzle);
    m_container.dissolveTemporaryGroup();
    // Only a checkable action can be checked, so this precedes setChecked.
    m_actions[0]->setCheckable(true);
    m_actions[1]->setCheckable(true);
    m_actions[0]->setChecked(nozzle == 0);
    m_actions[1]->setChecked(nozzle == 1);
    emit checkOutofBounds();
}

void openGLWidget::objSelectNozzle1()
{
    assignSelectedToNozzle(0);
}

void openGLWidget::objSelectNozzle2()
{
    assignSelectedToNozzle(1);
}

void openGLWidget::objAllSelectNozzle1()
{
    // Selects everything for the assignment and leaves nothing selected, whatever was selected
    // before.
    m_container.selectAllVisible();
    assignSelectedToNozzle(0);
    m_container.deselectAll();
}

void openGLWidget::objResetNozzleSetting()
{
    m_container.resetNozzleAssignments();
}
