#pragma once

// The archiver the colour and print packages are built with: adds every
// plain file of a folder to a zip archive, the way "a -tzip archive
// folder/*.*" does; an existing archive keeps its entries (an entry of the
// same name is replaced). The archive itself is never added to itself.

#include <QString>
#include <QStringList>

namespace voz::platform {

// 0 when the archive was written; otherwise a non-zero code and nothing
// replaced.
int zipAddFolder(const QString &archivePath, const QString &sourceFolder);

// Results of zipExtract.
enum ZipExtractResult {
    ZipExtracted = 0,
    ZipUnreadable = 3, // missing, not a zip archive, or damaged
    ZipEntryRefused = 4, // absolute path, "..", link, device or other special entry
    ZipTooLarge = 5, // the unpacked size would pass the limit
    ZipWriteFailed = 6,
};

// The largest total an archive may unpack to.
constexpr qint64 kZipExtractLimit = qint64(2) * 1024 * 1024 * 1024;

// Unpacks an archive into a folder with the members' relative paths, the way
// "x archive -ofolder" does, leaving out members whose file name matches one
// of the wildcard patterns (such as "*.jbg"), and members under a folder
// whose name matches, folder members included; existing files are replaced.
// Every header is checked before anything is written: an archive with an
// entry that could land outside the folder, or whose declared sizes pass
// maxTotalBytes, writes nothing. The bytes actually unpacked are counted too;
// when they pass the limit the file being written is removed. Nothing is ever
// written outside targetFolder.
int zipExtract(const QString &archivePath, const QString &targetFolder, const QStringList &excludedNames = {},
               qint64 maxTotalBytes = kZipExtractLimit);

// The file names of an archive's members in archive order; empty when it
// can't be read.
QStringList zipEntryNames(const QString &archivePath);

} // namespace voz::platform
