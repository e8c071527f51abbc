/*
 * Checks voz::migrateLegacyDataFolder against real files on disk. Each test builds an old and
 * sometimes a new data tree with write(), runs the migration once, then judges it by its return
 * value and by what read() finds. Every test has a temporary root of its own, so they share no
 * state and can run in any order.
 */
#include "app/core/DataFolderMigration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class DataFolderMigrationTest : public QObject
{
    Q_OBJECT

private:
    // A failed QVERIFY returns from this helper only: the test is marked failed, but its body runs
    // on. The file is flushed and closed when it goes out of scope.
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The marker keeps a file that cannot be opened distinct from an empty one.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void copiesRecordsProfilesAndRecentFiles()
    {
        QTemporaryDir root;
        const QString old = root.path() + "/old";
        const QString data = root.path() + "/new/DIZazivovarIri/VOZazaro"; // parents missing too
        write(old + "/RatePrintingHistory/r1.json", "r1");
        write(old + "/RatePrintingHistory/sub/deep.json", "deep");
        // Profile folders are taken by name length: ts1MW0C000 has 10 characters and is copied,
        // while the next two, with 9 and 11, must be left behind.
        write(old + "/Profiles/ts1MW0C000/p.ini", "profile");
        write(old + "/Profiles/ts1MW0C00/short.ini", "9");
        write(old + "/Profiles/ts1MW0C0000/long.ini", "11");
        write(old + "/Profiles/ts1CP0A000", "a plain file with a 10-character name");
        write(old + "/OpenRecent/1/entry.txt", "e1");
        write(old + "/OpenRecent/x/entry.txt", "e2");

        QVERIFY(voz::migrateLegacyDataFolder(old, data));

        QCOMPARE(read(data + "/RatePrintingHistory/r1.json"), QByteArray("r1"));
        QVERIFY(!QFileInfo::exists(data + "/RatePrintingHistory/sub"));
        QCOMPARE(read(data + "/Profiles/ts1MW0C000/p.ini"), QByteArray("profile"));
        QVERIFY(!QFileInfo::exists(data + "/Profiles/ts1MW0C00"));
        QVERIFY(!QFileInfo::exists(data + "/Profiles/ts1MW0C0000"));
        // The old entry was a plain file, yet a folder stands under its name afterwards.
        QVERIFY(QFileInfo(data + "/Profiles/ts1CP0A000").isDir());
        QCOMPARE(read(data + "/OpenRecent/1/entry.txt"), QByteArray("e1"));
        QCOMPARE(read(data + "/OpenRecent/x/entry.txt"), QByteArray("e2"));
        // Sources stay in place.
        QCOMPARE(read(old + "/Profiles/ts1MW0C000/p.ini"), QByteArray("profile"));
    }

    void neverOverwrites()
    {
        QTemporaryDir root;
        const QString old = root.path() + "/old";
        const QString data = root.path() + "/data";
        write(old + "/RatePrintingHistory/r1.json", "old user");
        write(data + "/RatePrintingHistory/r1.json", "first user");
        // A target that already exists counts as success, not as a failed copy.
        QVERIFY(voz::migrateLegacyDataFolder(old, data));
        QCOMPARE(read(data + "/RatePrintingHistory/r1.json"), QByteArray("first user"));
    }

    void nothingToDoWithoutOldFolder()
    {
        QTemporaryDir root;
        QVERIFY(voz::migrateLegacyDataFolder(root.path() + "/none", root.path() + "/data"));
        QVERIFY(!QFileInfo::exists(root.path() + "/data/Profiles"));
    }

    void failedCopyIsReported()
    {
        QTemporaryDir root;
        const QString old = root.path() + "/old";
        const QString data = root.path() + "/data";
        write(old + "/RatePrintingHistory/r1.json", "r1");
        // A file occupying the folder's path blocks the copy without relying on permissions.
        write(data + "/RatePrintingHistory", "a file where the folder should be");
        QVERIFY(!voz::migrateLegacyDataFolder(old, data));
    }
};

QTEST_GUILESS_MAIN(DataFolderMigrationTest)
#include "test_data_folder_migration.moc"
