#pragma once

#include <QByteArray>
#include <QString>

// Encryption of remembered passwords through the print-file crypto library,
// with the key of the setting "Account/StoredPasswordKey". Each call loads
// the library and unloads it again.
namespace StoredPasswordCipher {

// The cipher text; empty when the library or its entry point is missing, so
// that no password is stored then.
QByteArray encrypt(const QString &password);
// The password up to its first zero byte; empty when the library is missing.
QString decrypt(const QByteArray &cipher);
// The length handed to the library: the byte count raised to a multiple of 32.
int paddedLength(int byteCount);

// Tests load the library from their own folder; empty restores the program's.
void setLibraryFolder(const QString &folder);

} // namespace StoredPasswordCipher
