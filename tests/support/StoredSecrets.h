#pragma once

// The account's secrets as the program keeps them, read and written by the
// tests. Their store is the file store (no keyring to wait for), and no
// close comes in: any other end of the wait is a fault of the test's own.

#include "account/AccountKeyring.h"

#include <QtGlobal>

namespace voz::test {

inline void expectDone(WaitEnd end, const char *what)
{
    if (end != WaitEnd::Done)
        qFatal("the account's %s did not end as done", what);
}

inline QString storedToken()
{
    QString token;
    expectDone(AccountKeyring::token(token), "token read");
    return token;
}

inline QByteArray storedClientKey()
{
    QByteArray key;
    expectDone(AccountKeyring::clientKey(key), "client key read");
    return key;
}

inline void storeToken(const QString &token)
{
    expectDone(AccountKeyring::setToken(token), "token write");
}

inline void storeClientKey(const QByteArray &key)
{
    expectDone(AccountKeyring::setClientKey(key), "client key write");
}

inline void forgetSecrets()
{
    expectDone(AccountKeyring::clear(), "secrets' removal");
}

} // namespace voz::test
