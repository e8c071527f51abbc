#pragma once
// Qt 5's QSaveFile::commit() checks only the errors of write() itself: when
// the last buffered bytes fail to reach the disk (a full disk) in the flush
// that commit makes, it still renames the cut-off file over the old one and
// returns true. Flushing first turns that into a failed save that leaves
// the old file as it was.
#include <QSaveFile>

inline bool commitWholeFile(QSaveFile &file)
{
    return file.flush() && file.commit();
}
