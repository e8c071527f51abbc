/*
 * Turns the error state of a save file into one failure kind with the system's text, testing the
 * specific causes before the general one.
 */
#include "FileWriteFailure.h"

#include <QFileInfo>
#include <QSaveFile>

FileWriteFailure FileWriteFailure::of(QSaveFile &file)
{
    if (file.isOpen() && file.error() == QFileDevice::NoError) {
        file.write("", 1);
        file.flush();
    }
    FileWriteFailure failure;
    const QFileInfo folder(QFileInfo(file.fileName()).absolutePath());
    // Tested first, because Other would also match a full disk.
    if (file.error() == QFileDevice::ResourceError)
        failure.kind = DiskFull;
    else if (!file.isOpen() && folder.isDir() && !folder.isWritable())
        failure.kind = FolderNotWritable;
    else if (file.error() != QFileDevice::NoError)
        failure.kind = Other;
    else
        return failure;
    failure.detail = file.errorString();
    return failure;
}
