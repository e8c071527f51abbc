#include "app/EarlyPolishedParts.h"

#include <QWidget>

namespace voz {

void applySheetToOwnParts(QWidget *maker)
{
    // Setting the sheet of a polished widget again drops what was read of it
    // and polishes the widget and its children anew.
    maker->ensurePolished();
    maker->setStyleSheet(maker->styleSheet());
}

} // namespace voz
