#include "app/HiddenPageLayout.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QStackedWidget>

namespace voz {
namespace {

// What showing the widget would send first; the widget's layout, when it
// has one, places its children on the way.
void deliverPendingResize(QWidget &widget)
{
    if (widget.testAttribute(Qt::WA_PendingResizeEvent)) {
        widget.setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resized(widget.size(), QSize());
        QCoreApplication::sendEvent(&widget, &resized);
    }
    for (QWidget *child : widget.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden())
            deliverPendingResize(*child);
}

} // namespace

void layOutHiddenPage(QStackedWidget &stack, QWidget &page)
{
    if (page.isVisible() || stack.indexOf(&page) < 0)
        return;
    const QWidget *shown = stack.currentWidget();
    page.setGeometry(shown && shown != &page ? shown->geometry() : stack.contentsRect());
    deliverPendingResize(page);
}

} // namespace voz
