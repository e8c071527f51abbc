#pragma once

class QWidget;

namespace voz {

// The main window's form makes its pages with their final parent
// (cmake/ParentFormPages.cmake), so each widget is built inside the window's
// styled widgets. A widget that makes parts of its own (a scroll area its
// bars, a double slider its inner controls) then has them read the style
// sheets while it is built, before the form sets its own sheet, and Qt keeps
// what they read: the form's thin scroll bars came out as default 14 px
// ones. The form calls this right after setting such a widget's sheet, while
// its parts are all it holds, so that the sheet reaches them; the form's own
// widgets made inside it later read it as usual.
void applySheetToOwnParts(QWidget *maker);

} // namespace voz
