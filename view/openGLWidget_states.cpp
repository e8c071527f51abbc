// What the main window's states ask of the view beyond drawing.

#include "view/openGLWidget.h"

#include "scene/Shape.h"

void openGLWidget::landSelectedObject()
{
    if (!m_container.hasSelection())
        return;
    bool landed = false;
    m_container.landSelectedObject(&landed);
    if (!landed)
        return;
    // The property pages show the landed height.
    Shape *landedObject = m_container.selectedObjects().back();
    emit transferObject(landedObject);
    emit callUpdatePropertyPosition(landedObject->position());
    emit Signal_ToChangeUIObjectInfo();
    refreshView();
}
