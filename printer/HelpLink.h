#pragma once

#include <QString>

class QWidget;

// Opens one of the maker's web pages: the host from the service settings
// (support or gallery) followed by a per-language path. While the host is
// unset nothing opens and the button tells why. False when nothing opened.
namespace voz {

bool openHelpLink(QWidget *button, bool gallery, const QString &path, const QString &unsetNotice);

} // namespace voz
