#include "platform/PowerEvents.h"

#include <QDBusConnection>

namespace voz::platform {

PowerEvents::PowerEvents(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    m_listening = bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                              QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                              this, SLOT(prepareForSleep(bool)));
}

void PowerEvents::prepareForSleep(bool sleeping)
{
    emit powerEvent(sleeping ? kSuspend : kResume);
}

} // namespace voz::platform
