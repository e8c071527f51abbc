#pragma once
// Opens a modal window of class T as a user does (`open`), answers it with
// `answer` once it is on screen and waits until it has closed: the window
// runs no loop of its own, so the click that opens it returns at once.
// False when it never came or never went.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

template <typename T>
bool answerModal(const std::function<void()> &open, const std::function<void(T *)> &answer)
{
    QPointer<T> shown;
    bool answered = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        poll.stop();
        shown = w;
        answered = true;
        answer(w);
        // A failed check must not leave the window up.
        if (shown && shown->isVisible())
            shown->reject();
    });
    poll.start();
    open();
    return QTest::qWaitFor([&] { return answered && (!shown || !shown->isVisible()); }, 20000);
}
