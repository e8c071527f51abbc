#include "platform/ZipArchiver.h"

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

struct ReadDeleter
{
    void operator()(archive *a) const { archive_read_free(a); }
};
struct WriteDeleter
{
    void operator()(archive *a) const { archive_write_free(a); }
};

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
    return status == ARCHIVE_EOF;
}

} // namespace

int zipAddFolder(const QString &archivePath, const QString &sourceFolder)
{
    Entries entries;
    if (!readExisting(archivePath, entries))
        return 2;
    const QString self = QFileInfo(archivePath).absoluteFilePath();
    const QFileInfoList files = QDir(sourceFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &file : files) {
        if (file.absoluteFilePath() == self)
            continue;
        QFile in(file.absoluteFilePath());
        if (!in.open(QIODevice::ReadOnly))
            return 2;
        entries[file.fileName()] = in.readAll();
    }

    QSaveFile out(archivePath);
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    std::unique_ptr<archive, WriteDeleter> writer(archive_write_new());
    archive_write_set_format_zip(writer.get());
    QByteArray zipped;
    auto append = [](archive *, void *client, const void *buffer, size_t length) -> la_ssize_t {
        static_cast<QByteArray *>(client)->append(static_cast<const char *>(buffer), int(length));
        return la_ssize_t(length);
    };
    if (archive_write_open(writer.get(), &zipped, nullptr, append, nullptr) != ARCHIVE_OK)
        return 2;
    for (const auto &[name, data] : entries) {
        std::unique_ptr<archive_entry, void (*)(archive_entry *)> entry(archive_entry_new(), archive_entry_free);
        const QByteArray utf8 = name.toUtf8();
        archive_entry_set_pathname(entry.get(), utf8.constData());
        archive_entry_set_size(entry.get(), data.size());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK
            || archive_write_data(writer.get(), data.constData(), size_t(data.size())) != data.size())
            return 2;
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return 2;
    if (out.write(zipped) != zipped.size() || !out.commit())
        return 2;
    return 0;
}

} // namespace voz::platform
