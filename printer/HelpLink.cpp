/*
 * Joins a configured host and a path into a web address and hands it to the desktop's browser, or
 * shows a tooltip just below the button when no host is set.
 */
#include "printer/HelpLink.h"

#include "app/core/ServiceSettings.h"

#include <QDesktopServices>
#include <QToolTip>
#include <QUrl>
#include <QWidget>

namespace voz {

bool openHelpLink(QWidget *button, bool gallery, const QString &path, const QString &unsetNotice)
{
    const QString host = gallery ? ServiceSettings::galleryHost() : ServiceSettings::supportHost();
    if (host.isEmpty()) {
        if (button) {
            button->setToolTip(unsetNotice);
            QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), unsetNotice, button);
        }
        return false;
    }
    const QUrl url(host + path, QUrl::TolerantMode);
    // Only http and https pass, so a host setting without a scheme opens nothing.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace voz
