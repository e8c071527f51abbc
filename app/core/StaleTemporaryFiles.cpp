#include "app/core/StaleTemporaryFiles.h"

#include "platform/WholeFileWrite.h"

#include <QDir>
#include <QRegularExpression>

namespace voz {

namespace {

// The crypto library writes a print file under a hidden name beside it,
// ".<name>.XXXXXX", and renames it once whole.
bool isCryptoWorkFileName(const QString &fileName)
{
    static const QRegularExpression work(QStringLiteral("^\\..+\\.3w\\.[A-Za-z0-9]{6}$"));
    return work.match(fileName).hasMatch();
}

// A print file is decrypted into a private folder "decrypt-XXXXXX" that
// goes once its text is read; a run cut off meanwhile leaves it behind.
bool isDecryptFolderName(const QString &name)
{
    static const QRegularExpression folder(QStringLiteral("^decrypt-[A-Za-z0-9]{6}$"));
    return folder.match(name).hasMatch();
}

} // namespace

QStringList staleWorkFiles(const QString &dataFolder)
{
    QStringList stale;
    for (const char *name : {"/0.3w", "/1.3w", "/tempPLYpath.VOZuveza.ply"})
        stale << dataFolder + QLatin1String(name);
    // The folders work files are written and copied into.
    for (const char *folder : {"", "/Color3cp", "/ColorTemp", "/ColorTempK", "/SyncTemp", "/tempOBJpath", "/RatePrinting"}) {
        const QDir dir(dataFolder + QLatin1String(folder));
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (platform::isPartialFileName(name) || isCryptoWorkFileName(name))
                stale << dir.filePath(name);
    }
    const QDir data(dataFolder);
    for (const QString &name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (isDecryptFolderName(name))
            stale << data.filePath(name);
    return stale;
}

} // namespace voz
