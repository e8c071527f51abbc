#pragma once

#include <QString>

class QWidget;

// The frame of a dashboard page whose own content is not built yet: the
// page's title and a BACK button that hides it again (running onBack after).
namespace voz {

void buildPageFrame(QWidget *page, const char *titleKey, void (*onBack)(QWidget *page) = nullptr);

} // namespace voz
