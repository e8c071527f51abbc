#pragma once

#include <QObject>
#include <QPointer>

class QScrollArea;
class QWidget;

// Gives a scroll area its contents when the area is first shown instead of
// when the form is built. Handing contents over sizes them and shows them,
// which polishes every widget inside and lays them out; for the many pages
// that are not on screen when the window opens that work is wasted, and
// widgets polished early also pay again for each later style sheet change.
// Until the hand-over the contents already sit in the area's viewport (the
// form makes them there), so lookups, texts and states work as usual; only
// QScrollArea::widget() is empty. Code that needs widget() or the scrolled
// geometry before the area was shown calls complete() first.
class DeferredScrollContents : public QObject
{
    Q_OBJECT

public:
    // Hands `contents` to `area` on the area's first show event.
    static void defer(QScrollArea *area, QWidget *contents);
    // Hands over now if a hand-over is still pending; returns area->widget().
    static QWidget *complete(QScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DeferredScrollContents(QScrollArea *area, QWidget *contents);

    QScrollArea *m_area;
    QPointer<QWidget> m_contents;
};
