#pragma once

#include <QString>

// One job of a print-server printer's queue.
struct PrintQueueJob
{
    int JobId = 0;
    QString FileName;
    int FileSize = 0;
    int Priority = 0;
    int JobStatus = 0;
    QString FileTime;
    QString Account;
    int HasPassword = 0;
    QString PrintSize;
    QString PrintTime;
    QString PrintFilament;
};
