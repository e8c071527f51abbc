#pragma once

#include <QByteArray>
#include <QString>

namespace voz {

// The account's secrets: the log-in token and the client key. They live in
// the desktop keyring; where no keyring answers (or the setting
// "Account/SecretStore" of the program's settings reads "file"), in files
// readable by the user only inside the data folder's "tokenstore" folder.
// Every reader and writer of the two values goes through here.
class AccountKeyring
{
public:
    static QString token();
    static void setToken(const QString &token);
    static QByteArray clientKey();
    static void setClientKey(const QByteArray &key);
    // Forgets both values, in the keyring and in the files.
    static void clear();

    // The file store of the token and of the client key.
    static QString tokenFilePath();
    static QString clientKeyFilePath();

    // Tests keep the desktop keyring out of reach.
    static void setFileStoreOnly(bool fileOnly);
};

// The account's client key, sent as the "key" header of the account-bound
// requests; empty while nobody has logged in.
QByteArray accountClientKey();

} // namespace voz
