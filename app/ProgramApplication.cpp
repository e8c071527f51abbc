#include "app/ProgramApplication.h"

#include "app/core/DrawingOnlyWork.h"

#include <QThread>

namespace voz {

ProgramApplication::ProgramApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool ProgramApplication::notify(QObject *receiver, QEvent *event)
{
    // Workers' own event loops are not the window's.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    const EventDeliveryScope delivery(event->type());
    return QApplication::notify(receiver, event);
}

} // namespace voz
