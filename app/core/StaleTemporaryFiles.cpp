#include "app/core/StaleTemporaryFiles.h"

#include "platform/FileRemoval.h"

namespace voz {

QStringList staleTemporaryFileNames()
{
    return {QStringLiteral("/0.3w"), QStringLiteral("/1.3w"), QStringLiteral("/tempPLYpath.VOZuveza.ply")};
}

void removeStaleTemporaryFiles(const QString &folder)
{
    for (const QString &name : staleTemporaryFileNames())
        platform::removeFileEvenIfReadOnly(folder + name);
}

} // namespace voz
