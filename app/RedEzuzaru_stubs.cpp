// Calls into features that are built elsewhere; each does nothing until its
// feature is built.

#include "app/RedEzuzaru.h"
#include "tools/frame_object_list.h"

void RedEzuzaru::refreshMaterialList(QString) {} // does nothing until the material lists are built
void RedEzuzaru::applyMaterialDefaultsA() {} // does nothing until the material defaults are built
void RedEzuzaru::applyMaterialDefaultsB() {} // does nothing until the material defaults are built
void RedEzuzaru::updateNozzleTypeLabels() {} // does nothing until the nozzle lists are built
void RedEzuzaru::readTheLastSlicerSetting(QString, QString) {} // does nothing until the setting-record reader is built
void frame_object_list::rebuildList(bool) {} // does nothing until the object list is built
QString RedEzuzaru::buildToolTipTable(QString text) { return text; } // gives the text unwrapped until the setting tool tips are built
