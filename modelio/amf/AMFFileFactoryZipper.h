#pragma once
// Zip handling of AMF files: recognising, listing, safely extracting one
// entry, and compressing one file into an archive.
#include <QObject>
#include <QStringList>
#include <functional>

class QIODevice;

namespace AMFFileFactory {

class Zipper : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        QString name;
        quint64 size = 0;  // uncompressed, as the archive states it
        bool symlink = false;
    };

    // Largest entry that is extracted.
    static constexpr quint64 MaxEntrySize = quint64(2) << 30;

    bool isCompressed(QString path);
    // Writes an archive at archivePath holding the file under its file name.
    bool compress(QString archivePath, QString filePath);
    QStringList fileList(QString archivePath);
    QList<Entry> entries(QString archivePath);
    // Writes the named entry's bytes to target (never to a path taken from
    // the archive); false when it is missing, larger than maxSize or unreadable.
    bool extract(QString archivePath, QString entryName, QString target, quint64 maxSize = MaxEntrySize);
    // Hands the named entry to `read` as a device while it inflates, with no
    // copy on disk: true when read returns true and the entry's bytes match
    // the archive's checksum (tested as an entry read to its end closes).
    bool readEntry(const QString &archivePath, const QString &entryName, const std::function<bool(QIODevice &)> &read);

    // An entry name that stays inside the folder it is extracted to: not
    // absolute, no "..", no drive, not a folder.
    static bool isSafeEntryName(const QString &name);
};

}  // namespace AMFFileFactory
