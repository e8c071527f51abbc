// Calls into features that are built elsewhere. Each does nothing, or the
// least its callers need, until its feature is built.

#include "app/RedEzuzaru.h"

#include "dialogs/Privacy.h"
#include "account/loginprofile.h"
#include "view/openGLWidget.h"

#include "preview/objectInfoPro.h"
#include "scene/Shape.h"
#include "tools/frame_object_list.h"

void RedEzuzaru::takeScreenShot_preview() {} // does nothing until the print-record capture sequence is built

