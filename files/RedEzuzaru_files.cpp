// Files the main window opens, saves and removes.

#include "app/RedEzuzaru.h"

#include "platform/FileRemoval.h"

void RedEzuzaru::DeleteRealonlyFile(const QString &path)
{
    voz::platform::removeFileEvenIfReadOnly(path);
}
