#pragma once

#include <QObject>
#include <QString>

#include <atomic>

// Sends one print file to the selected printer on its own thread: one
// blocking library call whose progress, result and end the waiting GUI
// thread polls.
class PrintThread : public QObject
{
    Q_OBJECT

public:
    PrintThread() = default;

    void setPrintRequest(const QString &path, int pictureSize, const QString &time, bool queueJob);

    QString filePath;
    bool toPrintServer = false;
    int jpgSize = 0;
    QString fileTime;
    std::atomic<bool> done {false};
    // Why the upload failed (an UploadFailure value), read once done is set.
    std::atomic<int> failure {0};

public slots:
    void run();
};
