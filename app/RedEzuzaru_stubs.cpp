// Calls into features that are built elsewhere. Each does nothing, or the
// least its callers need, until its feature is built.

#include "app/RedEzuzaru.h"

#include "account/loginprofile.h"
#include "view/openGLWidget.h"

#include "preview/objectInfoPro.h"
#include "scene/Shape.h"
#include "tools/LampShade.h"
#include "tools/frame_object_list.h"

void frame_object_list::rebuildList(bool) {} // does nothing until the object list is built
void RedEzuzaru::setProperty(Shape *, bool) {}  // does nothing until object editing is built
void RedEzuzaru::moveObjectAxisZ(double) {}  // does nothing until object editing is built
int RedEzuzaru::convertVertexArrayToHollow(QVector<TexturedShapeData *>, int, int, int) { return 0; }  // does nothing until the model tools are built
int RedEzuzaru::convertVertexArrayToSmartInfill(QVector<TexturedShapeData *>, int, int, int) { return 0; }  // does nothing until the model tools are built
int RedEzuzaru::convertVertexArrayToSmartInfill_dualnozzle(QVector<TexturedShapeData *>, int, int, int, int) { return 0; }  // does nothing until the model tools are built
void RedEzuzaru::resetModelToolVertexOffset() {}  // does nothing until the model-data preparation is built
void Shape::enterLampShade() {}  // does nothing until the lamp-shade tool is built
bool Shape::previewLampShade(int) { return false; }  // does nothing until the lamp-shade tool is built
void Shape::enterDecomposition() {}  // does nothing until the decomposition tool is built
void Shape::previewDecomposition(int) {}  // does nothing until the decomposition tool is built
int LampShade::computeMaxThickness() { return 0; }  // does nothing until the lamp-shade tool is built
void RedEzuzaru::execHotKeysfromOpenGl(QKeyEvent *) {} // does nothing until the window's shortcut handler is built
void RedEzuzaru::closeOpenRecent() {} // does nothing until the recent-file panels are built
void RedEzuzaru::on_btn_History_clicked() {} // does nothing until the print history window is built
void RedEzuzaru::DetectErrorCode() {} // does nothing until the print flow is built
void RedEzuzaru::showColorInkAlert() {} // does nothing until the print flow is built
void loginprofile::setNickname(const QString &) {} // does nothing until the account panel is built
void openGLWidget::centerObject() {} // does nothing until object editing is built

// The back slot, as far as the window's states need it until the slicing
// run's own back slot is built: back to the 3D view, the slice dropped, and
// the previous preview mode applied again unless an object edit asked to keep
// the current one.
void RedEzuzaru::on_btn_Cancel_clicked()
{
    if (!isSliced)
        return;
    ++backSlotRuns;
    cancelInProgress = true;
    showObject->setCurrentIndex(0);
    stackedWidget_toolbar->setCurrentIndex(0);
    isSliced = false;
    if (!returningForObjectEdit)
        reapplyPreviewMode();
    returningForObjectEdit = false;
    cancelInProgress = false;
}

