#include "app/core/StaleTemporaryFiles.h"

#include "platform/FileCopy.h"

#include <QDir>

namespace voz {

QStringList staleTemporaryFileNames()
{
    return {QStringLiteral("/0.3w"), QStringLiteral("/1.3w"), QStringLiteral("/tempPLYpath.VOZuveza.ply")};
}

QStringList stalePartialCopies(const QString &dataFolder)
{
    QStringList stale;
    // The folders print-file opens copy their work files into.
    for (const QString &folder : {dataFolder, dataFolder + QStringLiteral("/Color3cp"),
                                  dataFolder + QStringLiteral("/SyncTemp")}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (platform::isPartialCopyName(name))
                stale << dir.filePath(name);
    }
    return stale;
}

} // namespace voz
