/*
 * Runs one blocking camera picture request off the calling thread.
 */
#include "printer/MonitorThread.h"

#include "controller/interface/RERuzeririzur.h"

void MonitorThread::run()
{
    const QByteArray file = path.toLocal8Bit();
    getCameraPhoto(file.constData());
}
