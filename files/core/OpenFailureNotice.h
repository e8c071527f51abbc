#pragma once
// Which notice page tells the user why a model file did not open: a file
// that cannot be read and a format the program does not read are not
// damaged content, and saying so sends the user looking for the wrong fault.
#include <QString>

struct NoticePage
{
    int type;
    int kind;
    // The file a page that names one names (its %1).
    QString named = QString();
    bool operator==(const NoticePage &other) const { return type == other.type && kind == other.kind; }
};

// The page for a failed read of path with the worker's format code and
// result (a VRML scene refused for a reason of its own has a page of its own).
// notAFile: the worker's, for a scene refused as FileReadNotAFile: the page
// names the file the scene inlines that is none, where known.
NoticePage openFailureNotice(const QString &path, int fileType, int readResult = -1,
                             const QString &notAFile = QString());

// Whether a print file must not be opened, and the page that says why: a
// plain G-code file that cannot be read or holds no G-code leaves the window
// as it was, rather than opening as an empty print.
bool printFileRefused(const QString &path, NoticePage *page);

// The page after a read that succeeded with a warning (worker result and
// format code): it names the files of the model's own kind.
NoticePage openWarningNotice(int result, int fileType);
