#pragma once

#include <QString>
#include <functional>

namespace voz::platform {

// An IPv4 or IPv6 address written in numbers, which connectTcp takes.
bool isNumericAddress(const QString &address);

// Connects a TCP socket to address and port, waiting at most timeoutMs. While
// the peer leaves the connect unanswered, stopRequested is asked every stepMs
// and ends the attempt when it says so (a user's cancel). The connected
// socket's descriptor, which the caller then owns, or -1 when the connect was
// refused, timed out or was stopped, or the address is not an IP address in
// numbers (see isNumericAddress).
qintptr connectTcp(const QString &address, quint16 port, int timeoutMs, int stepMs,
                   const std::function<bool()> &stopRequested);

// Closes a descriptor connectTcp gave that nothing took over.
void closeSocket(qintptr descriptor);

} // namespace voz::platform
