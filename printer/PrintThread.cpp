/*
 * Runs one print job as a blocking call, either as an upload to the print queue or as a direct
 * print. setPrintRequest fills plain members, so it has to finish before run starts; results go
 * out through modelToolBuffers, failure and done.
 */
#include "printer/PrintThread.h"

#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"

#include <QFile>
#include <QFileInfo>

static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free,
              "the library writes the progress counter as a plain int");

void PrintThread::setPrintRequest(const QString &path, int pictureSize, const QString &time, bool queueJob)
{
    filePath = path;
    jpgSize = pictureSize;
    fileTime = time;
    toPrintServer = queueJob;
}

void PrintThread::run()
{
    const QFileInfo file(filePath);
    if (file.exists() && file.isFile()) {
        modelToolBuffers.progress = 0;
        int *progress = reinterpret_cast<int *>(&modelToolBuffers.progress);
        // The call gets a local copy, not the shared parameters themselves.
        const PrintJobParameters job = printJobParameters;
        if (toPrintServer)
            modelToolBuffers.workerResult = PrintServerUpload(filePath.toUtf8().constData(), jpgSize,
                                                              fileTime.toUtf8().constData(), "", "", progress, job);
        else
            modelToolBuffers.workerResult = printFile(QFile::encodeName(filePath).constData(), progress, job);
        failure = lastUploadFailure();
    } else {
        // Nothing was sent: a missing file is a failure, never a sent job.
        modelToolBuffers.workerResult = -1;
    }
    // Set last, so a poller that sees it also finds the result and failure already written.
    done = true;
}
