#pragma once

#include "app/core/EventLoopWait.h"

#include <QByteArray>
#include <QString>

namespace voz {

// The account's secrets: the log-in token and the client key. They live in
// the desktop keyring; where no keyring answers (or the setting
// "Account/SecretStore" of the program's settings reads "file"), in files
// readable by the user only inside the data folder's "tokenstore" folder.
// Every reader and writer of the two values goes through here.
//
// The keyring may take long to answer (one that asks its owner to unlock
// it): the window answers meanwhile, and its close ends the wait. Each call
// then returns WaitEnd::Closing, having read nothing (the value is left
// empty) and written nothing in the keyring's stead, and the caller returns.
class AccountKeyring
{
public:
    static WaitEnd token(QString &token);
    static WaitEnd setToken(const QString &token);
    static WaitEnd clientKey(QByteArray &key);
    static WaitEnd setClientKey(const QByteArray &key);
    // Forgets both values, in the keyring and in the files.
    static WaitEnd clear();

    // The file store of the token and of the client key.
    static QString tokenFilePath();
    static QString clientKeyFilePath();

    // Tests keep the desktop keyring out of reach.
    static void setFileStoreOnly(bool fileOnly);
};

// The account's client key, sent as the "key" header of the account-bound
// requests; empty while nobody has logged in.
WaitEnd accountClientKey(QByteArray &key);

} // namespace voz
