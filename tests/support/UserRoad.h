#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <functional>

// A user's way through the program, one step at a time: each step waits until
// what the user would look at is there, then acts as the user would. Steps run
// from timers, so they go on inside the modal dialogs and waits the program
// runs in nested event loops; an act clicks or presses and returns, it never
// waits itself.
class UserRoad
{
public:
    using Check = std::function<bool()>;
    using Act = std::function<void()>;

    // Adds a step: once `ready` has held for `settleMs` (a user takes a
    // moment to look at what just appeared), `act` runs. The moment counts
    // from what the user sees, not from the step before, so a loaded machine
    // that shows it late does not shorten the look.
    void then(const QString &what, Check ready, Act act, int settleMs = 300)
    {
        m_steps.append({what, std::move(ready), std::move(act), settleMs});
    }

    // Starts the steps; each may wait at most `stepTimeoutMs` for its turn.
    // `onFailure` runs once, with what went wrong; it should end the program's
    // waits so that the test can report.
    void start(std::function<void(const QString &)> onFailure, int stepTimeoutMs = 30000)
    {
        m_onFailure = std::move(onFailure);
        m_timeoutMs = stepTimeoutMs;
        m_waiting.start();
        poll();
    }

    // Ends the road with a failure (also from inside an act).
    void fail(const QString &why)
    {
        if (!m_failure.isEmpty())
            return;
        m_failure = why;
        if (m_onFailure)
            m_onFailure(why);
    }

    bool finished() const { return m_next == m_steps.size() && m_failure.isEmpty(); }
    QString failure() const { return m_failure; }

    // A click of the left button at the centre of `widget` (or at `at` in its
    // coordinates), delivered to its window as the window system would: the
    // widget that lies there takes it, whatever it is.
    static void click(QWidget *widget, QPoint at = QPoint(-1, -1))
    {
        if (at == QPoint(-1, -1))
            at = widget->rect().center();
        QWidget *top = widget->window();
        // The pointer arrives first: lists pick their current row from it.
        QTest::mouseMove(top->windowHandle(), widget->mapTo(top, at));
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, at));
    }

    // A key pressed and released in the active window, as typed.
    static void key(QWidget *anyInWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(anyInWindow->window()->windowHandle(), key, modifiers);
    }

    // A text typed into a field: a click puts the cursor there, the old text
    // is selected and typed over, and Enter ends the entry.
    static void typeInto(QWidget *field, const QString &text)
    {
        click(field);
        key(field, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(field->window()->windowHandle(), c.toLatin1());
        key(field, Qt::Key_Return);
    }

    // The widget a click at the centre of `widget` would reach.
    static QWidget *widgetAtCentreOf(QWidget *widget)
    {
        QWidget *top = widget->window();
        return top->childAt(widget->mapTo(top, widget->rect().center()));
    }

private:
    struct Step
    {
        QString what;
        Check ready;
        Act act;
        int settleMs;
    };

    void poll()
    {
        QTimer::singleShot(50, [this] {
            if (!m_failure.isEmpty() || m_next == m_steps.size())
                return;
            const Step &step = m_steps.at(m_next);
            const bool ready = step.ready();
            if (!ready)
                m_readySince.invalidate();
            else if (!m_readySince.isValid())
                m_readySince.start();
            if (!ready || m_readySince.elapsed() < step.settleMs) {
                if (m_waiting.elapsed() > m_timeoutMs)
                    fail(QStringLiteral("gave up waiting for: ") + step.what);
                else
                    poll();
                return;
            }
            const Act act = step.act;
            ++m_next;
            m_waiting.restart();
            m_readySince.invalidate();
            // Scheduled first: an act that opens a modal dialog returns only
            // when it closes, and the next steps run inside it.
            poll();
            act();
        });
    }

    QVector<Step> m_steps;
    int m_next = 0;
    int m_timeoutMs = 30000;
    QElapsedTimer m_waiting;
    QElapsedTimer m_readySince;
    QString m_failure;
    std::function<void(const QString &)> m_onFailure;
};
