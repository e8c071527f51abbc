/*
 * Runs the library's listener on a worker thread that reads modelCode, so set that before start().
 */
#include "printer/ListenThread_db.h"

#include "controller/interface/RERuzeririzur.h"

ListenThread_db::ListenThread_db(QObject *parent)
    : QThread(parent)
{
}

void ListenThread_db::run()
{
    if (modelCode.startsWith(QLatin1String("zu1DA3V0")))
        sendQueryCommand(QByteArray("F").constData());
    startScheduledListener(0);
}
