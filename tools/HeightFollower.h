#pragma once

#include <QObject>

class QWidget;

// Keeps a widget placed by hand (outside any layout) as tall as another
// widget, whenever that one is resized. A view nested in layouts gets its
// final size only after the window's own resize event has run, so a height
// copied there goes stale on the first show.
class HeightFollower : public QObject
{
public:
    // Owned by the follower; follows at once.
    HeightFollower(QWidget *follower, QWidget *source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *m_follower;
    QWidget *m_source;
};
