#pragma once
// The recent-file record: the ordered list of paths in the settings group
// "recentlyPath" (keys P0 newest to P8 oldest) and, per entry, a numbered
// folder of the record folder holding that entry's preview picture. Both
// halves change together here; the picture itself comes from a hook.
#include "app/core/EventLoopWait.h"

#include <QString>
#include <QStringList>
#include <functional>

class RecentFileRecord
{
public:
    static constexpr int MaxEntries = 9;

    explicit RecentFileRecord(const QString &dataFolder);

    // Adds path as the newest entry, moves a known one to the front, or
    // removes a known one whose file has vanished. index is the caller's
    // position of the entry, -1 when unknown.
    void update(const QString &path, int index);

    // The stored paths, newest first.
    QStringList paths() const;
    int keyCount() const;
    // One picture per record subfolder holding exactly one ".jpg", in
    // ascending folder order.
    QStringList previewImages() const;
    // Removes the settings group and the record folder with all it holds.
    void wipe();

    QString folder() const { return m_folder; }
    QString handOverFile() const { return m_handOver; }

    // Renders the plate's preview into the hand-over file; returns when it
    // is written or given up, or with WaitEnd::Closing when the program
    // closes meanwhile: the record is then left as it was.
    std::function<voz::WaitEnd()> takePreview;

private:
    void writeKeys(const QStringList &list, bool clearGroup) const;
    QStringList listing(bool descending) const;
    void renameEntry(const QString &from, const QString &to) const;
    void shiftAllUp(const QStringList &descendingListing) const;
    void storePreview(const QString &path, bool replace) const;

    QString m_folder;
    QString m_handOver;
};
