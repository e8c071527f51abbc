#include "app/AfterNextPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

AfterNextPaint::AfterNextPaint(QWidget *widget, std::function<void()> then) : QObject(widget), m_then(std::move(then))
{
    widget->installEventFilter(this);
    widget->update();
}

void AfterNextPaint::run(QWidget *widget, std::function<void()> then)
{
    const QWindow *window = widget->window()->windowHandle();
    if (!window || !window->isExposed()) {
        QTimer::singleShot(0, widget, std::move(then));
        return;
    }
    new AfterNextPaint(widget, std::move(then));
}

bool AfterNextPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // The paint and the flush of its frame come in one pass; the event
        // loop comes back after both.
        watched->removeEventFilter(this);
        QTimer::singleShot(0, watched, std::move(m_then));
        deleteLater();
    }
    return false;
}
