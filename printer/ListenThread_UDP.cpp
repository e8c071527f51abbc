/*
 * Gives a single call of the library's discovery its own thread.
 */
#include "printer/ListenThread_UDP.h"

#include "controller/interface/RERuzeririzur.h"

ListenThread_UDP::ListenThread_UDP(QObject *parent)
    : QThread(parent)
{
}

void ListenThread_UDP::run()
{
    startScheduledDiscovery(0);
}
