#include "app/core/JoinOnClose.h"

#include <QThread>

#include <algorithm>
#include <vector>

namespace voz {

namespace {

std::vector<QThread *> &registered()
{
    static std::vector<QThread *> threads;
    return threads;
}

int plainWorkerScopes = 0;

} // namespace

JoinOnClose::JoinOnClose(QThread *thread)
    : m_thread(thread)
{
    registered().push_back(thread);
}

JoinOnClose::~JoinOnClose()
{
    auto &threads = registered();
    threads.erase(std::find(threads.begin(), threads.end(), m_thread));
}

JoinPlainWorkersOnClose::JoinPlainWorkersOnClose()
{
    ++plainWorkerScopes;
}

JoinPlainWorkersOnClose::~JoinPlainWorkersOnClose()
{
    --plainWorkerScopes;
}

bool JoinPlainWorkersOnClose::active()
{
    return plainWorkerScopes > 0;
}

void joinWorkersBeforeRelease()
{
    for (QThread *thread : registered())
        thread->wait();
}

} // namespace voz
