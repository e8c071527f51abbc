#pragma once

#include "records/PrintJobParameters.h"

#include <QString>

namespace reruz {

// Sends one print file to the selected printer: brings it into the form the
// printer model expects (decrypted for the models that print plain files,
// encrypted for plain G-code), uploads it and cleans up. The user's file is
// never changed; every intermediate file lives in a private folder of this
// call, so no stale file from another call can be sent.
class PrintJobSender
{
public:
    // The tag the print-file crypto uses for models without one of their own.
    static constexpr quint32 kDefaultPrintFileTag = 0x464A7250u;

    // 0 sent; -1 missing file, preparation failed, no connection or upload failed.
    // A sent print leaves its parameter record (PrintParameterRecord).
    static int send(const QString &path, int *progress, const PrintJobParameters &job);

    // True when the decrypted text's first "machine=" line (spaces removed)
    // names a model that prints decrypted files.
    static bool printsDecrypted(const QString &decryptedPath, bool *readable);

private:
    static int upload(const QString &path, int *progress);
    // Engraving files and two-colour test jobs leave no record, nor does any
    // print without the user's consent.
    static bool leavesRecord(const QString &path, const PrintJobParameters &job);
};

} // namespace reruz
