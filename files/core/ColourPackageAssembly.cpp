#include "files/core/ColourPackageAssembly.h"

#include "platform/FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void copy(const QString &from, const QString &to)
{
    if (QFile::exists(from))
        voz::platform::copyFileNoReplace(from, to);
}

void makeEmptyFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

} // namespace

bool ColourPackageAssembly::carriesColourModel() const
{
    if (!fullColor)
        return false;
    for (const char *code : {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"})
        if (modelCode.contains(QLatin1String(code)))
            return true;
    return false;
}

void ColourPackageAssembly::placeColourModel(const QString &folder) const
{
    if (!colourModelAsObj) {
        copy(path("/tempOBJpath/tempPLYpath.VOZuveza.ply"), folder + QStringLiteral("/0.ply"));
    } else {
        for (const QFileInfo &file : QDir(path("/tempOBJpath")).entryInfoList(QDir::Files)) {
            const QString target = folder + QLatin1Char('/') + file.fileName();
            if (file.completeSuffix().contains(QLatin1String("png"), Qt::CaseInsensitive) && convertTexture) {
                if (!QFile::exists(target))
                    convertTexture(file.absoluteFilePath(), target);
            } else {
                copy(file.absoluteFilePath(), target);
            }
        }
    }
    for (const QFileInfo &file : QDir(dataFolder).entryInfoList(QDir::Files))
        if (file.completeSuffix() == QLatin1String("jbg"))
            QFile::rename(file.absoluteFilePath(), folder + QLatin1Char('/') + file.fileName());
}

void ColourPackageAssembly::copySnapshots(bool firstPass) const
{
    const QString pass = firstPass ? path("/ColorTemp") : path("/ColorTempK");
    const QString f = snapshotFormat;
    if (f.contains(QLatin1String(".bmp"))) {
        QString t = syncPrinting ? path("/SyncTemp") : path("/ColorTemp");
        const QString into = firstPass ? t : pass;
        if (takesTwoInkTypes()) {
            for (int i = 1; i <= 8; ++i)
                copy(path("/preview") + QString::number(i) + f, into + QStringLiteral("/snapshot%1.bmp").arg(i));
            copy(path("/preview_small") + f, into + QStringLiteral("/snapshot_small") + f);
            copy(path("/preview_small.jpg"), pass + QStringLiteral("/snapshot_small.jpg"));
            t = path("/Color3cp");
        }
        const QString target = firstPass ? t : pass;
        for (int i = 1; i <= 8; ++i)
            copy(path("/preview") + QString::number(i) + f, target + QStringLiteral("/snapshot") + QString::number(i) + f);
        copy(path("/preview_small") + f, target + QStringLiteral("/snapshot_small") + f);
        copy(path("/preview1.jpg"), pass + QStringLiteral("/snapshot_small.jpg"));
    } else {
        for (int i = 1; i <= 8; ++i)
            copy(path("/preview") + QString::number(i) + QStringLiteral(".jpg"),
                 pass + QStringLiteral("/snapshot%1.jpg").arg(i));
        copy(path("/preview1.jpg"), pass + QStringLiteral("/snapshot_small.jpg"));
    }
}

void ColourPackageAssembly::assemblePass() const
{
    if (!makesPackage())
        return;
    preparePass();
    copySnapshots(passIndex == 0);
}

void ColourPackageAssembly::preparePass() const
{
    if (!makesPackage())
        return;
    const bool firstPass = passIndex == 0;
    if (!firstPass) {
        makeEmptyFolder(path("/ColorTempK"));
    } else {
        makeEmptyFolder(path("/ColorTemp"));
        QDir(path("/ColorTempK")).removeRecursively();
        QDir(path("/Color3cp")).removeRecursively();
    }
    if (carriesColourModel())
        placeColourModel(firstPass ? path("/ColorTemp") : path("/ColorTempK"));
}

QString ColourPackageAssembly::assembleWhole() const
{
    const QString temp = path("/ColorTemp");
    makeEmptyFolder(temp);
    if (!QDir(temp).exists())
        QDir().mkpath(temp);
    if (passIndex == 0)
        makeEmptyFolder(path("/Color3cp"));
    else
        QDir().mkpath(path("/Color3cp"));
    if (syncPrinting) {
        copy(path("/SyncTemp/print.3w"), temp + QStringLiteral("/print.3w"));
        copy(path("/SyncTemp/print2.3w"), temp + QStringLiteral("/print2.3w"));
        copy(path("/SyncTemp/header.3w"), temp + QStringLiteral("/header.3w"));
    } else {
        copy(path("/0.3w"), temp + QStringLiteral("/print.3w"));
    }
    copy(path("/header.3w"), temp + QStringLiteral("/header.3w"));
    if (carriesColourModel())
        placeColourModel(temp);
    copySnapshots(true);
    if (takesTwoInkTypes() && fullColor)
        return path(passIndex == 0 ? "/Color3cp/Z01.3cp" : "/Color3cp/K01.3cp");
    return path("/Color3cp/0.3cp");
}
