#include "OpenFailureNotice.h"

#include "GcodeFileCheck.h"
#include "modelio/FileSupport.h"
#include "modelio/ModelDataRecord.h"
#include "platform/ZipArchiver.h"

#include <QFile>
#include <QFileInfo>

namespace {

const NoticePage damaged{3, 1};
const NoticePage unsupportedFormat{10, 1};
const NoticePage unreadable{10, 2};
const NoticePage unsupportedContent{10, 3};
const NoticePage missingModelPart{10, 4};
const NoticePage notGcode{10, 5};
const NoticePage notVrml97{10, 7};
const NoticePage sceneTooLarge{10, 8};
const NoticePage sceneTooSlow{10, 9};
const NoticePage sceneNestedTooDeep{10, 11};
const NoticePage notAFile{10, 12};
const NoticePage inlinesNotAFile{10, 13};
const NoticePage inlinesUnnamedNotAFile{10, 14};
const NoticePage missingImage{0, 4};
const NoticePage missingMaterialFile{0, 5};
const NoticePage missingSceneImage{0, 6};

bool readable(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

// A whole zip package: it starts with a local header and its end record
// (within the last 64 KiB and 22 bytes) is there. A package cut short or
// overwritten is damaged, not of an unknown kind.
bool wholeZipPackage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != QByteArray("PK\x03\x04", 4))
        return false;
    const qint64 tail = qMin<qint64>(file.size(), 65536 + 22);
    if (!file.seek(file.size() - tail))
        return false;
    return file.read(tail).contains(QByteArray("PK\x05\x06", 4));
}

// A 3MF package keeps its model in a part whose name ends in ".model"
// (normally "3D/3dmodel.model"); a package without one has nothing to read.
bool hasModelPart(const QString &path)
{
    for (const QString &entry : voz::platform::zipEntryNames(path))
        if (entry.endsWith(QLatin1String(".model"), Qt::CaseInsensitive))
            return true;
    return false;
}

NoticePage failurePage(const QString &path, int fileType, int readResult, const QString &notAFileName)
{
    // The chosen path itself is a device, a pipe or a socket.
    if (readResult == FileReadNotAFile && !notAFileName.isEmpty() && QFileInfo(notAFileName) == QFileInfo(path))
        return notAFile;
    if (!readable(path))
        return unreadable;
    if (readResult == FileReadNotVrml97)
        return notVrml97;
    if (readResult == FileReadTooLarge)
        return sceneTooLarge;
    if (readResult == FileReadTooSlow)
        return sceneTooSlow;
    if (readResult == FileReadNestedTooDeep)
        return sceneNestedTooDeep;
    // The scene is a readable file by now: the file that is none is one it
    // inlines, named where the reader named it.
    if (readResult == FileReadNotAFile)
        return notAFileName.isEmpty() ? inlinesUnnamedNotAFile : inlinesNotAFile;
    if (fileType == FILE_NONE)
        return unsupportedFormat;
    // A 3MF package other programs wrote may use parts of the format the
    // reader does not know; a broken package is damaged.
    if (fileType == FILE_3MF && wholeZipPackage(path))
        return hasModelPart(path) ? unsupportedContent : missingModelPart;
    return damaged;
}

}  // namespace

bool printFileRefused(const QString &path, NoticePage *page)
{
    if (!path.endsWith(QLatin1String(".gcode"), Qt::CaseInsensitive))
        return false;
    if (!readable(path))
        *page = unreadable;
    else if (!looksLikeGcode(path))
        *page = notGcode;
    else
        return false;
    return true;
}

NoticePage openFailureNotice(const QString &path, int fileType, int readResult, const QString &notAFileName)
{
    NoticePage page = failurePage(path, fileType, readResult, notAFileName);
    page.named = page == inlinesNotAFile ? notAFileName : path;
    return page;
}

NoticePage openWarningNotice(int result, int fileType)
{
    // A scene's images are named in the scene itself, not in a material file.
    if (fileType == FILE_VRML)
        return missingSceneImage;
    // 53021: the material library named by the OBJ could not be loaded;
    // otherwise a texture image was not found.
    return result == 53021 ? missingMaterialFile : missingImage;
}
