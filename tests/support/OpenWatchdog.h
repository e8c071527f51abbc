#pragma once
// A wait that does not end within its time ends the test as failed, rather
// than leaving it hanging: the test process stops at once (a helper program
// it started dies with it).
#include <QObject>
#include <QTimer>
#include <QtGlobal>

class OpenWatchdog
{
public:
    explicit OpenWatchdog(int seconds)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [seconds] { qFatal("The wait did not end within %d s", seconds); });
        m_timer.start(seconds * 1000);
    }

private:
    QTimer m_timer;
};
