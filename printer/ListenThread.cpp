#include "printer/ListenThread.h"

ListenThread::ListenThread(QObject *parent)
    : QThread(parent)
{
}

void ListenThread::run()
{
    m_done = false;
    m_done = true;
}
