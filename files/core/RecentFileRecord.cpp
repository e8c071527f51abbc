#include "RecentFileRecord.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>

namespace {

QSettings recentSettings()
{
    return QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
}

const QString Group = QStringLiteral("recentlyPath");

// The side of the pictures the view makes for the record.
constexpr int kPlainPictureSide = 220;

QString key(int i) { return QStringLiteral("P") + QString::number(i); }

// The file name up to its first dot, as the preview picture is named.
QString previewName(const QString &path)
{
    return QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0) + QStringLiteral(".jpg");
}

}  // namespace

RecentFileRecord::RecentFileRecord(const QString &dataFolder)
    : m_folder(dataFolder + QStringLiteral("/OpenRecent"))
    , m_handOver(dataFolder + QStringLiteral("/preview9.jpg"))
{
}

QStringList RecentFileRecord::paths() const
{
    QSettings settings = recentSettings();
    settings.beginGroup(Group);
    const int n = settings.childKeys().size();
    QStringList list;
    for (int i = 0; i < n; ++i)
        if (settings.contains(key(i)))
            list.append(settings.value(key(i)).toString());
    return list;
}

int RecentFileRecord::keyCount() const
{
    QSettings settings = recentSettings();
    settings.beginGroup(Group);
    return settings.childKeys().size();
}

void RecentFileRecord::writeKeys(const QStringList &list, bool clearGroup) const
{
    QSettings settings = recentSettings();
    if (clearGroup)
        settings.remove(Group);
    settings.beginGroup(Group);
    for (int i = 0; i < list.size(); ++i)
        settings.setValue(key(i), list.at(i));
    settings.endGroup();
}

QStringList RecentFileRecord::listing(bool descending) const
{
    QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
    if (descending)
        order |= QDir::Reversed;
    return QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, order);
}

void RecentFileRecord::renameEntry(const QString &from, const QString &to) const
{
    QDir(m_folder).rename(from, to);
}

void RecentFileRecord::shiftAllUp(const QStringList &descendingListing) const
{
    for (const QString &name : descendingListing) {
        bool ok = false;
        const int number = name.toInt(&ok);
        if (ok)
            renameEntry(name, QString::number(number + 1));
    }
}

void RecentFileRecord::storePreview(const QString &path, bool replace) const
{
    QDir(m_folder).mkpath(QStringLiteral("0"));
    const QString target = m_folder + QStringLiteral("/0/") + previewName(path);
    if (!QFileInfo::exists(m_handOver)) {
        // No picture came (none of the plate's objects could be shown, or
        // the view gave up): a new entry gets a plain one all the same. An
        // entry without one would make the record look broken, and the
        // panel would drop every entry the next time it opens. A moved one
        // keeps its own, if it has one.
        if (!replace || !QFileInfo::exists(target)) {
            QImage plain(kPlainPictureSide, kPlainPictureSide, QImage::Format_RGB32);
            plain.fill(QColor(240, 240, 240));
            plain.save(target, "JPG");
        }
        return;
    }
    if (replace)
        QFile::remove(target);
    QFile::copy(m_handOver, target);
    QFile::remove(m_handOver);
}

void RecentFileRecord::update(const QString &path, int index)
{
    QDir().mkpath(m_folder);
    QStringList list = paths();
    const int found = list.lastIndexOf(path);
    if (found >= 0)
        index = found;
    const bool isNew = index == -1 && found < 0;
    // The picture is taken before the record changes: a close during its
    // wait leaves the record whole as it was, not an entry without one.
    const bool known = !isNew && index >= 0 && index < list.size();
    // A picture left by an earlier wait that gave up is not this file's.
    QFile::remove(m_handOver);
    if ((isNew || (known && QFileInfo::exists(path))) && takePreview
        && takePreview() == voz::WaitEnd::Closing)
        return;
    const QStringList descending = listing(true);

    if (isNew) {
        if (list.size() >= MaxEntries)
            list.removeLast();
        list.prepend(path);
        writeKeys(list, false);
        shiftAllUp(descending);
        QDir().mkpath(m_folder);
        QDir(m_folder + QStringLiteral("/9")).removeRecursively();
        storePreview(path, false);
        return;
    }
    if (!known)
        return;  // a position the record does not hold

    if (QFileInfo::exists(path)) {
        shiftAllUp(descending);
        renameEntry(QString::number(index + 1), QStringLiteral("0"));
        const QStringList ascending = listing(false);
        for (int i = index + 1; i < ascending.size(); ++i) {
            bool ok = false;
            const int number = ascending.at(i).toInt(&ok);
            if (ok)
                renameEntry(ascending.at(i), QString::number(number - 1));
        }
        list.move(index, 0);
        writeKeys(list, false);
        storePreview(path, true);
        return;
    }

    // The file has vanished: its entry and folder go, the later ones move down.
    list.removeAt(index);
    QDir(m_folder + QLatin1Char('/') + QString::number(index)).removeRecursively();
    const QStringList ascending = listing(false);
    writeKeys(list, true);
    for (int i = 0; i < list.size() && i < ascending.size(); ++i) {
        bool ok = false;
        const int number = ascending.at(i).toInt(&ok);
        if (ok && number != i)
            renameEntry(ascending.at(i), QString::number(number - 1));
    }
}

QStringList RecentFileRecord::previewImages() const
{
    QStringList pictures;
    const QDir record(m_folder);
    const QStringList folders = record.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : folders) {
        const QDir sub(record.filePath(name));
        const QStringList jpegs =
            sub.entryList(QStringList{QStringLiteral("*.jpg")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
        if (jpegs.size() == 1)
            pictures.append(sub.path() + QLatin1Char('/') + jpegs.first());
    }
    return pictures;
}

void RecentFileRecord::wipe()
{
    {
        QSettings settings = recentSettings();
        settings.remove(Group);
    }
    if (!QFileInfo::exists(m_folder))
        return;
    for (const QString &name : listing(true)) {
        const QString entry = m_folder + QLatin1Char('/') + name;
        if (QFileInfo(entry).isDir() && !QFileInfo(entry).isSymLink())
            QDir(entry).removeRecursively();
        else
            QFile::remove(entry);
    }
    QDir().rmdir(m_folder);
}
