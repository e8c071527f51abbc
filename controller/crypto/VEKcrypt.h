#pragma once

#include <QString>
#include <QtGlobal>

class QLibrary;

namespace reruz {

// The library's layer in front of the print-file crypto library. Every
// operation loads the crypto library by absolute path from the library's own
// folder (the application folder), lets it set up its temporary folder,
// resolves one entry point and calls it. Loaded copies are never unloaded.
// Results: 0 success; -1 when the crypto library or the entry point is
// missing or the call failed; the file operations hand on the crypto
// library's own negative code when it refused the file. No state of its own:
// callable from any thread.
class VEKcrypt
{
public:
    // Decrypts hex text with the record key into output and ends the plain
    // text there with a zero byte. output must hold (UTF-8 length of
    // hexText) / 2 + 2 bytes; nothing is written past (UTF-8 length) / 2.
    static int aesDecrypt(const QString &hexText, char *output);
    // Encrypts the UTF-8 bytes of text with the record key, zero-padded to n,
    // the next multiple of 16, and writes 2n lowercase hex digits to output
    // (no terminating zero). output may be null; callers give 2n + 2 zeroed
    // bytes.
    static int aesEncrypt(const QString &text, char *output);
    // 0 only when target holds the authenticated plain text.
    static int decryptWithFile(const QString &sourcePath, const QString &targetPath);
    // Equal paths encrypt in place. 0 only when the crypto library succeeded.
    static int encryptWithFile(const QString &sourcePath, const QString &targetPath, quint32 mode);
    // Hands the encode folder to a loaded crypto library: 0 done, -1 no
    // library, -2 the library has no FindStdTempPath.
    static int InitEncodeTempFolder(QLibrary *library);

    // The crypto library file the operations load.
    static QString libraryPath();
    // Loads from folder from now on in place of the application folder
    // (tests, tools that carry their own copy). Empty restores the default.
    static void setLibraryFolder(const QString &folder);
};

} // namespace reruz
