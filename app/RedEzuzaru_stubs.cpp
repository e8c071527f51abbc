// Calls into features that other parts of the program provide; each does
// nothing until its feature is built.

#include "app/RedEzuzaru.h"

#include "preview/GcodeAdvancedView.h"
#include "preview/objectInfoPro.h"

void RedEzuzaru::updatePrintInformation(bool) {} // does nothing until the print-information fill is built
void RedEzuzaru::execHotKeysfromOpenGl(QKeyEvent *) {} // does nothing until the window's shortcut handler is built
void RedEzuzaru::closeOpenRecent() {} // does nothing until the recent-file panels are built
void GcodeAdvancedView::setGcodeContentFlags(bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool) {} // does nothing until the advanced preview panel is built
void GcodeAdvancedView::setRange(int, int) {} // does nothing until the advanced preview panel is built
void GcodeAdvancedView::setSingleStep(int) {} // does nothing until the advanced preview panel is built
void GcodeAdvancedView::setValue(int) {} // does nothing until the advanced preview panel is built
void objectInfoPro::setPrintFileInfo(PrintFileInfo, PrinterModelList, int) {} // does nothing until the print-file information panels are built
void objectInfoPro::switchNozzleInfo(int) {} // does nothing until the print-file information panels are built
