#pragma once
// Work the window would otherwise do at a moment the user waits for it
// (making a page the first time it is shown), done while the window waits
// for a worker instead: one part per turn of the wait's loop, so that a
// click or a close waits for one part at most. A part runs when the user
// is not about to click: in the moments after the window has answered the
// user's last input (while the user looks at the answer), or once the user
// has left the window alone for a while; never while an input is answered
// or waits to be taken.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace voz {

class PartsWhileWaiting : public QObject
{
public:
    // `nextPart` makes one part and tells whether it made one; the parts
    // end at the first that makes none, or with this object.
    explicit PartsWhileWaiting(std::function<bool()> nextPart);
    ~PartsWhileWaiting() override;

    // A part starts this long after a click, a key or a wheel turn, when
    // the window has shown its answer, and not later than kAfterInputLastMs
    // after it; or once no input has come for kIdleMs.
    static constexpr int kAfterInputMs = 250;
    static constexpr int kAfterInputLastMs = 450;
    static constexpr int kIdleMs = 2000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makePart();

    std::function<bool()> m_nextPart;
    QTimer m_timer;
    // Since the last input, or since the parts began when none came yet.
    QElapsedTimer m_sinceInput;
    bool m_making = false;
};

} // namespace voz
