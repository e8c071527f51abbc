/*
 * Clears the done flag, calls the library's listener, and sets the flag once that returns.
 */
#include "printer/ListenThread.h"

#include "controller/interface/RERuzeririzur.h"

ListenThread::ListenThread(QObject *parent)
    : QThread(parent)
{
}

void ListenThread::run()
{
    m_done = false;
    startScheduledListener(0);
    m_done = true;
}
