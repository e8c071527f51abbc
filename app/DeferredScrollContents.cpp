#include "app/DeferredScrollContents.h"

#include <QEvent>
#include <QScrollArea>

DeferredScrollContents::DeferredScrollContents(QScrollArea *area, QWidget *contents)
    : QObject(area), m_area(area), m_contents(contents)
{
    area->installEventFilter(this);
}

void DeferredScrollContents::defer(QScrollArea *area, QWidget *contents)
{
    new DeferredScrollContents(area, contents);
}

QWidget *DeferredScrollContents::complete(QScrollArea *area)
{
    if (auto *pending = area->findChild<DeferredScrollContents *>(QString(), Qt::FindDirectChildrenOnly)) {
        QPointer<QWidget> contents = pending->m_contents;
        // Gone before the hand-over runs, so it cannot run twice.
        delete pending;
        if (contents) {
            area->setWidget(contents);
            // The area's size hint now follows its contents; layouts that
            // already asked for it (the area was shown) must ask again.
            area->updateGeometry();
        }
    }
    return area->widget();
}

bool DeferredScrollContents::eventFilter(QObject *watched, QEvent *event)
{
    // The area's children are shown before the area gets its show event, so
    // the contents appear at their form size for a moment; nothing is painted
    // before the hand-over resizes them.
    if (watched == m_area && event->type() == QEvent::Show)
        complete(m_area); // deletes this filter
    return false;
}
