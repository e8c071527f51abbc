/*
 * Wraps QuaZip for the archive side of AMF handling. Each call opens the archive anew from its
 * path and keeps no state between calls, so the methods can be used in any order. An entry can be
 * copied to disk with a size limit or streamed to a callback, and both ways check the zip status
 * before and after closing the entry.
 */
#include "AMFFileFactoryZipper.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

namespace AMFFileFactory {

// Looks at the leading signature of a zip local file header, not at the suffix. A file shorter
// than four bytes gives a shorter hex string and so counts as not compressed, as does one that
// cannot be opened.
bool Zipper::isCompressed(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "[ZIPPER]" << "AMFFileFactory::Zipper::isCompressed" << 187 << "File: " << path
                 << "Unable to open: " << file.errorString();
        return false;
    }
    // toHex yields lower-case digits, so the literal must stay lower case.
    return file.read(4).toHex() == "504b0304";
}

bool Zipper::compress(QString archivePath, QString filePath)
{
    const bool ok = JlCompress::compressFile(archivePath, filePath);
    if (!ok)
        qDebug() << "File is Compressed";
    return ok;
}

QStringList Zipper::fileList(QString archivePath)
{
    return JlCompress::getFileList(archivePath);
}

// An archive that cannot be opened gives an empty list, the same as one without entries.
QList<Zipper::Entry> Zipper::entries(QString archivePath)
{
    QList<Entry> out;
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return out;
    const QList<QuaZipFileInfo64> infos = zip.getFileInfoList64();
    for (const QuaZipFileInfo64 &info : infos) {
        Entry e;
        e.name = info.name;
        e.size = info.uncompressedSize;
        // Unix mode bits live in the high half of the external attributes.
        e.symlink = ((info.externalAttr >> 16) & 0170000u) == 0120000u;
        out.append(e);
    }
    return out;
}

bool Zipper::extract(QString archivePath, QString entryName, QString target, quint64 maxSize)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entryName))
        return false;
    QuaZipFile in(&zip);
    // The entry is opened before the target, so a missing or unreadable entry leaves an existing
    // target file untouched.
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The stated size may lie: the bytes actually written are counted too.
    quint64 written = 0;
    QByteArray chunk;
    // Works in pieces of at most 1 MiB, so memory use does not grow with the entry. An empty read
    // ends the loop both at the end of the data and on an error, which is why the zip status is
    // tested afterwards.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        written += quint64(chunk.size());
        // The limit is tested before the piece is written. An entry of exactly maxSize bytes
        // passes, one byte more removes the partial file.
        if (written > maxSize || out.write(chunk) != chunk.size()) {
            out.close();
            out.remove();
            return false;
        }
    }
    const bool ok = in.getZipError() == UNZ_OK;
    in.close();
    // The checksum result is known only once the entry is closed, so the status is asked for a
    // second time.
    if (!ok || in.getZipError() != UNZ_OK) {
        out.close();
        out.remove();
        return false;
    }
    qDebug() << "Extracted: " << target;
    return true;
}

bool Zipper::readEntry(const QString &archivePath, const QString &entryName,
                       const std::function<bool(QIODevice &)> &read)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entryName))
        return false;
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    // If read returns false the zip status is not consulted, but the entry is still closed below.
    const bool ok = read(entry) && entry.getZipError() == UNZ_OK;
    entry.close();
    return ok && entry.getZipError() == UNZ_OK;
}

bool Zipper::isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
        return false;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(name).hasMatch())
        return false;
    // Splits at both kinds of slash and compares whole parts: "a/../b" and "a\..\b" are refused,
    // while "a..b" passes.
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    for (const QString &part : parts)
        if (part == QLatin1String(".."))
            return false;
    return true;
}

}  // namespace AMFFileFactory
