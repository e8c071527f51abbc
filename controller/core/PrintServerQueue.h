#pragma once

#include <QString>

namespace reruz {

// The job queue of a printer that runs a print server, and the material data
// exchange: one action, upload or query on the selected connection each.
// Results: 0 done, -1 failed or nothing sent (no USB or network printer).
class PrintServerQueue
{
public:
    // Sends "DAZe3/action=" + verb and waits for the printer's "ok".
    static int runVerb(const QString &verb);
    // {"jobId":N}, compact.
    static QString jobIdObject(int jobId);
    // {"ID":"...","PW":"...","jobId":N}, compact, texts escaped as JSON requires.
    static QString jobAccessObject(int jobId, const QString &accountId, const QString &password);
    // 1 busy, -1 ready ("9511") with nothing queued.
    static int checkStatus(int first, int second, const QString &status);

    static int upload(const QString &path, qint32 previewSize, const QString &fileTime, const QString &accountId,
                      const QString &password, int *progress);

    static int sendMaterial(const QString &path);
    // Hands the printer's answer for name to the reply parser. -1 when the
    // name is no safe command value or no printer is selected, else 0.
    static int queryMaterial(const QString &name);
};

} // namespace reruz
