// The recent-file record: the path list in the settings and its numbered
// picture folders change together when files are recorded, reopened and
// found missing.
#include "files/core/RecentFileRecord.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class RecentFileRecordTest : public QObject
{
    Q_OBJECT
    QTemporaryDir data;
    QTemporaryDir models;

    // A model file that exists, named after its letter.
    QString model(const QString &letter)
    {
        const QString path = models.filePath(letter + QStringLiteral(".part.stl"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("solid\n");
        return path;
    }

    // The record with a hook that writes a picture holding the file's name,
    // so each folder's picture tells whose it is.
    RecentFileRecord record(const QString &forPath = QString())
    {
        RecentFileRecord r(data.path());
        r.takePreview = [r, forPath] {
            QFile f(r.handOverFile());
            if (f.open(QIODevice::WriteOnly))
                f.write(forPath.toUtf8());
            return voz::WaitEnd::Done;
        };
        return r;
    }

    void add(const QString &path, int index = -1) { record(path).update(path, index); }

    // Whose picture each folder holds, in folder order.
    QStringList folderOwners()
    {
        QStringList owners;
        RecentFileRecord r(data.path());
        for (const QString &picture : r.previewImages()) {
            QFile f(picture);
            f.open(QIODevice::ReadOnly);
            owners << QFileInfo(QString::fromUtf8(f.readAll())).fileName().left(1);
        }
        return owners;
    }

    QStringList letters(const QStringList &paths)
    {
        QStringList out;
        for (const QString &p : paths)
            out << QFileInfo(p).fileName().left(1);
        return out;
    }

    void fill(const QString &letters)
    {
        RecentFileRecord(data.path()).wipe();
        for (const QChar c : letters)
            add(model(QString(c)));
    }

private slots:
    void init() { RecentFileRecord(data.path()).wipe(); }

    void firstRecordAndPictureName()
    {
        const QString a = model("a");
        add(a);
        RecentFileRecord r(data.path());
        QCOMPARE(r.paths(), QStringList{a});
        QCOMPARE(r.previewImages(), QStringList{data.path() + "/OpenRecent/0/a.jpg"});
        QVERIFY(!QFile::exists(r.handOverFile()));
    }

    // The view may make no picture for a file (none of the plate's objects
    // could be shown, or its wait gave up), and may leave one behind from an
    // earlier wait: the entry still gets a picture of its own, so the
    // record stays whole (the panel drops a record whose pictures and
    // entries differ in number).
    void entryWithoutAPictureKeepsTheRecordWhole_data()
    {
        QTest::addColumn<bool>("staleLeft");
        QTest::newRow("no picture made") << false;
        QTest::newRow("an earlier wait's picture left") << true;
    }

    void entryWithoutAPictureKeepsTheRecordWhole()
    {
        QFETCH(bool, staleLeft);
        add(model("a"));
        RecentFileRecord none(data.path());
        if (staleLeft) {
            QFile stale(none.handOverFile());
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write("not b's picture");
        }
        none.takePreview = [] { return voz::WaitEnd::Done; };
        const QString b = model("b");
        none.update(b, -1);
        RecentFileRecord r(data.path());
        QCOMPARE(r.keyCount(), 2);
        QCOMPARE(r.previewImages().size(), 2);
        const QImage picture(r.previewImages().value(0));
        QVERIFY(!picture.isNull());
        QVERIFY(!QFile::exists(r.handOverFile()));
        // Opened again with no picture: it keeps the one it has, or gets a
        // plain one when its own went.
        none.update(b, -1);
        QCOMPARE(RecentFileRecord(data.path()).previewImages().size(), 2);
        QCOMPARE(letters(RecentFileRecord(data.path()).paths()), (QStringList{"b", "a"}));
        const QString aPicture = RecentFileRecord(data.path()).previewImages().value(1);
        QVERIFY(QFile::remove(aPicture));
        none.update(model("a"), -1);
        QCOMPARE(RecentFileRecord(data.path()).previewImages().size(), 2);
        QCOMPARE(letters(RecentFileRecord(data.path()).paths()), (QStringList{"a", "b"}));
    }

    void newestFirstAndTenthDropsOldest()
    {
        fill("abcdefghi");
        QCOMPARE(letters(RecentFileRecord(data.path()).paths()), QString("ihgfedcba").split("", Qt::SkipEmptyParts));
        add(model("j"));
        const QStringList expected = QString("jihgfedcb").split("", Qt::SkipEmptyParts);
        QCOMPARE(letters(RecentFileRecord(data.path()).paths()), expected);
        QCOMPARE(folderOwners(), expected);
        QVERIFY(!QDir(data.path() + "/OpenRecent/9").exists());
    }

    void reopeningMovesToFront_data()
    {
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("reopened");
        QTest::addColumn<QString>("expected");
        // filled "abcdef" lists f e d c b a; entry 3 is c
        QTest::newRow("entry 3 of 6") << "abcdef" << "c" << "cfedba";
        QTest::newRow("newest again") << "abc" << "c" << "cba";
        QTest::newRow("oldest of three") << "abc" << "a" << "acb";
    }

    void reopeningMovesToFront()
    {
        QFETCH(QString, filled);
        QFETCH(QString, reopened);
        QFETCH(QString, expected);
        fill(filled);
        add(model(reopened));
        const QStringList order = expected.split("", Qt::SkipEmptyParts);
        QCOMPARE(letters(RecentFileRecord(data.path()).paths()), order);
        QCOMPARE(folderOwners(), order);
    }

    void vanishedFileLeavesTheRecord()
    {
        fill("abcde");  // e d c b a: entry 2 is c
        const QString c = model("c");
        QFile::remove(c);
        RecentFileRecord(data.path()).update(c, 2);
        const QStringList order = QString("edba").split("", Qt::SkipEmptyParts);
        QCOMPARE(letters(RecentFileRecord(data.path()).paths()), order);
        QCOMPARE(folderOwners(), order);
        QSettings settings("VOZazaro", "dizazevozu");
        settings.beginGroup("recentlyPath");
        QCOMPARE(settings.childKeys(), (QStringList{"P0", "P1", "P2", "P3"}));
        QCOMPARE(QDir(data.path() + "/OpenRecent").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"0", "1", "2", "3"}));
    }

    void pathsDifferingInCaseAreTwoEntries()
    {
        const QString lower = model("x");
        QString upper = lower;
        upper.replace("x.part", "X.part");
        add(lower);
        add(upper);
        QCOMPARE(RecentFileRecord(data.path()).paths().size(), 2);
    }

    // Without a picture a new entry's folder stays empty and the listing
    // skips it; folders with two pictures are skipped too.
    void previewListingSkipsFoldersWithoutOnePicture()
    {
        RecentFileRecord silent(data.path());
        silent.update(model("a"), -1);
        // A folder whose picture went.
        QVERIFY(QFile::remove(silent.previewImages().value(0)));
        QVERIFY(silent.previewImages().isEmpty());
        QCOMPARE(silent.keyCount(), 1);
        add(model("b"));
        QFile extra(data.path() + "/OpenRecent/0/other.jpg");
        QVERIFY(extra.open(QIODevice::WriteOnly));
        extra.close();
        QVERIFY(silent.previewImages().isEmpty());
        silent.wipe();
        QVERIFY(!QDir(silent.folder()).exists());
        QCOMPARE(silent.keyCount(), 0);
    }
};

QTEST_GUILESS_MAIN(RecentFileRecordTest)
#include "test_recent_file_record.moc"
