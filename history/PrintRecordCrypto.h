#pragma once

#include <QByteArray>
#include <QString>

// The stored form of print records, shared with the printer-control library:
// the record's UTF-8 text zero-filled to whole 16-byte blocks, encrypted with
// the record key and written as lowercase hex text. No state of its own.

// The plain text of an encrypted record file, up to its first zero byte;
// empty when the file does not exist or the crypto library is missing.
QString decryptJson(const QString &path);
// As decryptJson, without the debug line.
QString decryptJsonFile(const QString &path);
// Replaces a plain record file by its stored form; the file stays as it was
// when the crypto library is missing.
void encryptJsonFile(const QString &path);

namespace PrintRecordCrypto {
// The stored form of text; false when the crypto library is missing.
bool encrypt(const QByteArray &text, QByteArray *hex);
// The plain bytes of stored text, zero fill dropped.
bool decrypt(const QByteArray &hex, QByteArray *text);
// Replaces the file whole or not at all.
bool writeWhole(const QString &path, const QByteArray &content);
} // namespace PrintRecordCrypto
