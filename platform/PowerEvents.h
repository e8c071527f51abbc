#pragma once

#include <QObject>

namespace voz::platform {

// The system's suspend and resume notices, as the Windows power broadcast
// codes the window reacts to: 4 the system suspends, 7 it resumed. On Linux
// they come from logind's PrepareForSleep signal on the system bus; without a
// system bus nothing is ever reported.
class PowerEvents : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSuspend = 4;
    static constexpr int kResume = 7;
    static constexpr int kAutomaticResume = 18;

    explicit PowerEvents(QObject *parent = nullptr);
    bool listening() const { return m_listening; }

signals:
    void powerEvent(int code);

private slots:
    void prepareForSleep(bool sleeping);

private:
    bool m_listening = false;
};

} // namespace voz::platform
