/*
 * Turns print record text into encrypted hex and back, and reads or replaces record files in that
 * form. encryptJsonFile reads a plain file, passes its text through encrypt and hands the hex to
 * writeWhole; decryptJsonFile takes the opposite path through decrypt.
 */
#include "history/PrintRecordCrypto.h"

#include "modelio/crypto/ProcessCrypto.h"
#include "records/CryptoKeys.h"
#include "records/HexToBytes.h"
#include "platform/WholeFileCommit.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <vector>

namespace PrintRecordCrypto {

bool encrypt(const QByteArray &text, QByteArray *hex)
{
    const int length = text.size();
    // Rounds up to whole blocks: 1 gives 16, 16 stays 16, 17 gives 32. An empty text stays 0,
    // skips the cipher and is stored as empty hex.
    const int padded = (length + 15) / 16 * 16;
    std::vector<char> in(size_t(padded) + 2, 0), out(size_t(padded) + 2, 0);
    std::copy(text.begin(), text.end(), in.begin());
    const QByteArray key = CryptoKeys::printRecordKey();
    if (padded > 0 && cryptoAesEncrypt(key.constData(), key.size(), in.data(), out.data(), length) != padded)
        return false;
    *hex = QByteArray(out.data(), padded).toHex();
    return true;
}

bool decrypt(const QByteArray &hex, QByteArray *text)
{
    const int cipherLength = hex.size() / 2;
    std::vector<unsigned char> cipher(size_t(cipherLength) + 1, 0);
    hexToBytes(hex.constData(), hex.size(), cipher.data(), cipherLength);
    std::vector<char> plain(size_t(cipherLength) + 2, 0);
    if (cipherLength > 0) {
        const QByteArray key = CryptoKeys::printRecordKey();
        const int written = cryptoAesDecrypt(key.constData(), key.size(), reinterpret_cast<const char *>(cipher.data()),
                                             plain.data(), cipherLength);
        // Cipher text comes in whole blocks, so 40 bytes is never a result.
        if (written < 0 || written == CryptoLibrary::MissingEntryPoint)
            return false;
    }
    // Ends the copy below when the text fills its last block exactly and so leaves no zero fill
    // behind it.
    plain[size_t(cipherLength)] = 0;
    *text = QByteArray(plain.data());   // up to the first zero byte
    return true;
}

bool writeWhole(const QString &path, const QByteArray &content)
{
    // QSaveFile writes to a temporary file, so the old record stays in place until the commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return commitWholeFile(file);
}

} // namespace PrintRecordCrypto

QString decryptJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray text;
    if (!PrintRecordCrypto::decrypt(file.readAll(), &text))
        return QString();
    return QString::fromUtf8(text);
}

QString decryptJson(const QString &path)
{
    qDebug() << "decryptJson: " << path;
    return decryptJsonFile(path);
}

void encryptJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray text = file.readAll();
    // Closed before writeWhole replaces the same path; on Windows an open handle can block that.
    file.close();
    // decrypt stops at the first zero byte, so whatever follows one could not be read back.
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    QByteArray hex;
    if (PrintRecordCrypto::encrypt(text, &hex))
        PrintRecordCrypto::writeWhole(path, hex);
}
