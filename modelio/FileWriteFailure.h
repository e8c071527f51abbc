#pragma once
// Why a model file could not be written, in terms the user can act on: the
// disk is full, the folder takes no files, or the system's own words.
#include <QString>

class QSaveFile;

struct FileWriteFailure
{
    enum Kind { None, DiskFull, FolderNotWritable, Other };
    Kind kind = None;
    // The system's text ("No space left on device"), for the log and for Other.
    QString detail;

    bool failed() const { return kind != None; }

    // Why the unfinished save file failed to open, take bytes or commit. A
    // short count alone leaves the device without an error, so one more byte
    // goes into the file (which is never committed after this) to have the
    // system name the cause. None when the device names none.
    static FileWriteFailure of(QSaveFile &file);
};
