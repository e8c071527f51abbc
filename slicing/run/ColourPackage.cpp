/*
 * Rebuilds the Color3cp folder from scratch and packs the colour slice folders into it. The inner
 * archives, one or two of them, are waited for before the result is judged; the outer archive
 * comes last because it packs their output.
 */
#include "slicing/run/ColourPackage.h"

#include "files/core/RunningArchive.h"
#include "files/core/ZipK01Thread.h"
#include "files/core/ZipThread.h"
#include "files/core/ZipZ01Thread.h"

#include <QDir>
#include <QFile>

#include <memory>

unsigned buildColourPackage(const ColourPackageRequest &r)
{
    const QString out = r.folder + QStringLiteral("/Color3cp");
    // Clearing the folder keeps an earlier 0.3cp from satisfying the existence check at the end.
    QDir(out).removeRecursively();
    QDir().mkpath(out);

    const bool twoLevelTarget = r.twoLevelInk && r.colourInkjetPrint;
    const bool twoLevelParts = r.twoLevelInk && r.colourInkjetOn;
    const QString firstSource = r.folder + (r.syncPrinting ? QStringLiteral("/SyncTemp") : QStringLiteral("/ColorTemp"));
    RunningArchive first(new ZipZ01Thread(out + (twoLevelTarget ? QStringLiteral("/Z01.3cp") : QStringLiteral("/0.3cp")),
                                          firstSource));
    std::unique_ptr<RunningArchive> k01;
    if (twoLevelParts)
        k01 = std::make_unique<RunningArchive>(
            new ZipK01Thread(out + QStringLiteral("/K01.3cp"), r.folder + QStringLiteral("/ColorTempK")));
    bool ok = first.wait();
    // wait() stands left of && so that it runs even when the first archive has failed.
    if (k01)
        ok = k01->wait() && ok;
    if (!ok)
        return 1;
    if (twoLevelParts) {
        RunningArchive outer(new ZipThread(out + QStringLiteral("/0.3cp"), out));
        if (!outer.wait())
            return 1;
    }
    return QFile::exists(out + QStringLiteral("/0.3cp")) ? 0 : 1;
}
