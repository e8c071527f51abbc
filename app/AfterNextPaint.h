#pragma once
// Runs a function once a widget's next paint is on the screen: work the
// user's click does not need to see at once (a page made on first use)
// waits until the frame that shows the click, so the click shows first.

#include <QObject>

#include <functional>

class QWidget;

class AfterNextPaint : public QObject
{
    Q_OBJECT
public:
    // Asks `widget` for a paint and runs `then` from the event loop after
    // it, once: after the frame that first shows a widget about to be
    // shown. Runs it at once (from the event loop) when the widget's window
    // is not on the screen, where no paint would come. Nothing runs if the
    // widget goes first.
    static void run(QWidget *widget, std::function<void()> then);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterNextPaint(QWidget *widget, std::function<void()> then);
    std::function<void()> m_then;
};
