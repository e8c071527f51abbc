#pragma once
// Runs `act` once, from the first turn of the event loop in which the
// window's model open is busy: an event a user makes during an open comes in
// the open's own wait, the one place it lets events in.
#include "files/core/ModelOpenFlow.h"

#include <QTimer>
#include <functional>

class OnceWhileOpening
{
public:
    OnceWhileOpening(const ModelOpenFlow &flow, std::function<void()> act)
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, &flow, act = std::move(act)] {
            if (m_done || !flow.busy)
                return;
            m_done = true;
            m_poll.stop();
            act();
        });
        m_poll.start(5);
    }

    bool done() const { return m_done; }

private:
    QTimer m_poll;
    bool m_done = false;
};
