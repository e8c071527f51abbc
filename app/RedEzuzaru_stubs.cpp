// Calls into features that are built elsewhere; each does nothing until its
// feature is built.

#include "app/RedEzuzaru.h"
#include "tools/frame_object_list.h"

void RedEzuzaru::readTheLastSlicerSetting(QString, QString) {} // does nothing until the setting-record reader is built
void frame_object_list::rebuildList(bool) {} // does nothing until the object list is built
QString RedEzuzaru::buildToolTipTable(QString text) { return text; } // gives the text unwrapped until the setting tool tips are built
