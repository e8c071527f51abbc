// What the main window's states ask of the view beyond drawing.

#include "view/openGLWidget.h"

void openGLWidget::landSelectedObject()
{
    bool landed = false;
    m_container.landSelectedObject(&landed);
    if (landed)
        refreshView();
}
