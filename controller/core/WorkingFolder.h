#pragma once

#include <QString>

// The library's working folder: the program's own data folder, so the two
// share their work files. Computed on each use, not created here.
class WorkingFolder
{
public:
    static QString path();
    static QString filePath(const QString &name);
};
