#pragma once

#include <QHostAddress>

// Where the simulator may listen and whom it may answer: loopback, or an
// address of this machine (inside a test's private network namespace that
// is the only kind there is). It never starts a conversation itself.
class AddressPolicy
{
public:
    static bool mayListenOn(const QHostAddress &address);
    // A discovery probe is answered only from loopback or from the
    // listening address's own /24 network.
    static bool mayAnswer(const QHostAddress &sender, const QHostAddress &listening);
};
