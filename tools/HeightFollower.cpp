/*
 * Copies the source widget's height to the follower at construction and at each later resize of
 * the source, keeping the follower's width and passing the event on.
 */
#include "tools/HeightFollower.h"

#include <QEvent>
#include <QWidget>

HeightFollower::HeightFollower(QWidget *follower, QWidget *source)
    : QObject(follower)
    , m_follower(follower)
    , m_source(source)
{
    source->installEventFilter(this);
    follow();
}

bool HeightFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_source && event->type() == QEvent::Resize)
        follow();
    return QObject::eventFilter(watched, event);
}

void HeightFollower::follow()
{
    m_follower->resize(m_follower->width(), m_source->height());
}
