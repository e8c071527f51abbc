/*
 * Builds and unpacks zip archives through libarchive. Adding a folder loads the existing members
 * into a sorted map, lays the folder's files over them, packs the result in memory and then swaps
 * it in for the old archive in one step. Extraction opens the archive twice: a first pass judges
 * the headers alone, and a second writes the members, each through its own temporary file. The two
 * passes share the path cleaning in safeRelativePath, so a member is judged by the same relative
 * path it is later written to.
 */
#include "platform/ZipArchiver.h"
#include "platform/WholeFileCommit.h"
#include "platform/WholeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <map>
#include <memory>

namespace voz::platform {

namespace {

using Entries = std::map<QString, QByteArray>;

// libarchive frees readers and writers with different calls, hence a deleter for each.
struct ReadDeleter
{
    void operator()(archive *a) const { archive_read_free(a); }
};
struct WriteDeleter
{
    void operator()(archive *a) const { archive_write_free(a); }
};

// Loads every member into memory. A missing archive counts as success with no entries, which is
// how a new one gets started. False means the set may be incomplete, and the caller must then
// stop, or rewriting the archive would lose the members not read. Of two members with one name the
// later wins.
bool readExisting(const QString &path, Entries &entries)
{
    if (!QFile::exists(path))
        return true;
    std::unique_ptr<archive, ReadDeleter> reader(archive_read_new());
    archive_read_support_format_zip(reader.get());
    const QByteArray name = QFile::encodeName(path);
    if (archive_read_open_filename(reader.get(), name.constData(), 64 * 1024) != ARCHIVE_OK)
        return false;
    archive_entry *entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        QByteArray data;
        char buffer[64 * 1024];
        la_ssize_t got = 0;
        while ((got = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0)
            data.append(buffer, int(got));
        if (got < 0)
            return false;
        entries[QString::fromUtf8(archive_entry_pathname(entry))] = data;
    }
    // The loop ends at the first status other than ARCHIVE_OK; only the regular end of the archive
    // counts as fully read.
    return status == ARCHIVE_EOF;
}

// A member's path relative to the target folder, or empty when the member
// could land outside it.
QString safeRelativePath(const char *rawName)
{
    // Backslashes are turned first, so that "a\..\b" is split and refused like "a/../b". A leading
    // slash or a drive such as "C:" is refused as well, while "./x//y" becomes "x/y". An empty
    // result can also come from a harmless "./", so callers look at the entry's type too.
    if (!rawName)
        return QString();
    QString name = QString::fromUtf8(rawName);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return QString();
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return QString();
        if (part != QLatin1String("."))
            parts << part;
    }
    return parts.join(QLatin1Char('/'));
}

// Uses the seekable zip reader, which takes the members from the central directory at the end of
// the file; entry types and sizes are therefore known before any data is read. Null when the file
// can't be opened; otherwise the caller owns the reader.
std::unique_ptr<archive, ReadDeleter> openForReading(const QString &path)
{
    std::unique_ptr<archive, ReadDeleter> reader(archive_read_new());
    archive_read_support_format_zip_seekable(reader.get());
    const QByteArray name = QFile::encodeName(path);
    if (archive_read_open_filename(reader.get(), name.constData(), 64 * 1024) != ARCHIVE_OK)
        return nullptr;
    return reader;
}

// A hard link can be reported with the type of a plain file, so the link fields are tested besides
// the type.
bool isPlainEntry(archive_entry *entry)
{
    const auto type = archive_entry_filetype(entry);
    return archive_entry_hardlink(entry) == nullptr && archive_entry_symlink(entry) == nullptr
        && (type == AE_IFREG || type == AE_IFDIR);
}

// Header pass: every entry must be a plain file or folder inside the target,
// and the declared sizes must stay under the limit.
int checkHeaders(const QString &archivePath, qint64 maxTotalBytes)
{
    auto reader = openForReading(archivePath);
    if (!reader)
        return ZipUnreadable;
    archive_entry *entry = nullptr;
    qint64 declared = 0;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        const QString relative = safeRelativePath(archive_entry_pathname(entry));
        // An empty path is accepted for a folder entry such as "./", which zipExtract skips; a
        // file without a usable path refuses the whole archive.
        if (!isPlainEntry(entry) || (relative.isEmpty() && archive_entry_filetype(entry) != AE_IFDIR))
            return ZipEntryRefused;
        if (archive_entry_size_is_set(entry)) {
            const qint64 size = archive_entry_size(entry);
            // Comparing with what is left avoids adding first and overflowing: with a limit of 100
            // and 70 declared, a size of 40 exceeds the remaining 30. Entries that declare no size
            // pass here and are caught by the byte count while unpacking.
            if (size < 0 || size > maxTotalBytes - declared)
                return ZipTooLarge;
            declared += size;
        }
    }
    return status == ARCHIVE_EOF ? ZipExtracted : ZipUnreadable;
}

// No folder between the target and the file may be a link planted there.
bool staysInside(const QString &targetFolder, const QString &relative)
{
    // Looks at each step below the target: for "a/b" first target/a, then target/a/b, so a link in
    // the file's own place is refused too. The target folder itself may be a link.
    QString path = targetFolder;
    for (const QString &part : relative.split(QLatin1Char('/'))) {
        path += QLatin1Char('/') + part;
        if (QFileInfo(path).isSymLink())
            return false;
    }
    return true;
}

// Whether any folder or the file of a member's relative path matches one of
// the left-out names.
bool hasExcludedPart(const QString &relative, const QStringList &excludedNames)
{
    if (excludedNames.isEmpty())
        return false;
    // QDir::match ignores case, so "*.jbg" also leaves out "A.JBG", and a pattern matching a
    // folder leaves out what lies under it.
    for (const QString &part : relative.split(QLatin1Char('/')))
        if (QDir::match(excludedNames, part))
            return true;
    return false;
}

} // namespace

// The header pass must succeed before even the target folder is made. A failure in the second pass
// stops at once, and members already completed stay in the folder.
int zipExtract(const QString &archivePath, const QString &targetFolder, const QStringList &excludedNames,
               qint64 maxTotalBytes)
{
    const int checked = checkHeaders(archivePath, maxTotalBytes);
    if (checked != ZipExtracted)
        return checked;
    auto reader = openForReading(archivePath);
    if (!reader)
        return ZipUnreadable;
    const QString target = QDir(targetFolder).absolutePath();
    if (!QDir().mkpath(target))
        return ZipWriteFailed;
    archive_entry *entry = nullptr;
    qint64 written = 0;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        const QString relative = safeRelativePath(archive_entry_pathname(entry));
        if (relative.isEmpty())
            continue;
        // Tested for each member just before it is written, and ahead of the exclusion test, so a
        // link in the way ends the extraction even for a member that would be left out.
        if (!staysInside(target, relative))
            return ZipEntryRefused;
        // Folders too: a folder under a left-out name would stand where the
        // file of that name goes later.
        if (hasExcludedPart(relative, excludedNames))
            continue;
        const QString path = target + QLatin1Char('/') + relative;
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            if (!QDir().mkpath(path))
                return ZipWriteFailed;
            continue;
        }
        // An archive need not list a folder before the files in it, or at all.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return ZipWriteFailed;
        // The files are read as whole later: each is written whole or not
        // at all, and none of an earlier unpacking stands in for it.
        if (QFileInfo::exists(path))
            QFile::remove(path);
        WholeFileWrite out(path);
        if (!out.isOpen())
            return ZipWriteFailed;
        char buffer[64 * 1024];
        la_ssize_t got = 0;
        while ((got = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0) {
            // Counts real bytes over all members together, because declared sizes can be absent or
            // wrong. Returning from here destroys the uncommitted `out`, which removes its
            // temporary.
            written += got;
            if (written > maxTotalBytes)
                return ZipTooLarge;
            if (out.file().write(buffer, got) != got)
                return ZipWriteFailed;
        }
        // A read error must be caught before the commit, or a cut-off member would take the final
        // name.
        if (got < 0)
            return ZipUnreadable;
        if (!out.commit())
            return ZipWriteFailed;
    }
    return status == ARCHIVE_EOF ? ZipExtracted : ZipUnreadable;
}

// Reads headers only and returns the names as stored, folders included, without the cleaning that
// zipExtract applies.
QStringList zipEntryNames(const QString &archivePath)
{
    QStringList names;
    auto reader = openForReading(archivePath);
    if (!reader)
        return names;
    archive_entry *entry = nullptr;
    while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK)
        names << QString::fromUtf8(archive_entry_pathname(entry));
    return names;
}

int zipAddFolder(const QString &archivePath, const QString &sourceFolder)
{
    Entries entries;
    if (!readExisting(archivePath, entries))
        return 2;
    // The archive may lie in the very folder being packed; comparing absolute paths keeps it out
    // of itself.
    const QString self = QFileInfo(archivePath).absoluteFilePath();
    const QFileInfoList files = QDir(sourceFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &file : files) {
        if (file.absoluteFilePath() == self)
            continue;
        QFile in(file.absoluteFilePath());
        if (!in.open(QIODevice::ReadOnly))
            return 2;
        // Members are keyed by bare file name, so a folder's file replaces an existing member at
        // the top level, while "sub/x" stays beside a new "x". Subfolders of the source are not
        // entered.
        entries[file.fileName()] = in.readAll();
    }

    // The old archive stays in place until the commit at the end; each earlier return drops the
    // new content.
    QSaveFile out(archivePath);
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    std::unique_ptr<archive, WriteDeleter> writer(archive_write_new());
    archive_write_set_format_zip(writer.get());
    QByteArray zipped;
    // libarchive hands over the packed bytes in pieces and takes the returned count as the number
    // stored.
    auto append = [](archive *, void *client, const void *buffer, size_t length) -> la_ssize_t {
        static_cast<QByteArray *>(client)->append(static_cast<const char *>(buffer), int(length));
        return la_ssize_t(length);
    };
    if (archive_write_open(writer.get(), &zipped, nullptr, append, nullptr) != ARCHIVE_OK)
        return 2;
    // The map is sorted, so members are written in name order, whatever their order in the old
    // archive.
    for (const auto &[name, data] : entries) {
        std::unique_ptr<archive_entry, void (*)(archive_entry *)> entry(archive_entry_new(), archive_entry_free);
        const QByteArray utf8 = name.toUtf8();
        archive_entry_set_pathname(entry.get(), utf8.constData());
        // The size has to be set before the header is written, since it tells libarchive how much
        // data belongs to the entry.
        archive_entry_set_size(entry.get(), data.size());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK
            || archive_write_data(writer.get(), data.constData(), size_t(data.size())) != data.size())
            return 2;
    }
    // Closing writes the zip's central directory, so `zipped` is complete only after this call.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return 2;
    if (out.write(zipped) != zipped.size() || !commitWholeFile(out))
        return 2;
    return 0;
}

} // namespace voz::platform
