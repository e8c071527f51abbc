// Files the main window opens, saves and removes.

#include "app/RedEzuzaru.h"

#include "platform/FileRemoval.h"

void RedEzuzaru::DeleteRealonlyFile(const QString &path)
{
    voz::platform::removeFileEvenIfReadOnly(path);
}

void RedEzuzaru::LoadThreeWFile(const QString &path)
{
    Q_UNUSED(path)
}
