#pragma once

#include <QByteArray>

// The one place the program and the printer-control library read their AES
// keys from. Each key is a setting of the program's settings store whose
// default is the value every existing file was written with; a stored value
// of the wrong length is ignored, because the callers hand fixed key lengths
// to the crypto library. Keys are secrets: never log them or show them.
namespace CryptoKeys {

// 16 bytes: print records, rating and history files, job-queue owner fields,
// the library's small JSON records and machine profiles.
QByteArray printRecordKey();

// 32 bytes: the remembered account passwords.
QByteArray accountKey();

} // namespace CryptoKeys
