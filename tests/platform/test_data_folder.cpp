/*
 * Checks where the data folder lies, that it is created closed to others, and that a read-only
 * file can be removed. The path tests change XDG_DATA_HOME for the whole process, and each sets or
 * clears it before asking, so they do not depend on their order. They also need dataFolderPath()
 * to follow the variable as it changes between calls.
 */
#include "platform/DataFolder.h"
#include "platform/FileRemoval.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class DataFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void followsXdgDataHome()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        QCOMPARE(voz::platform::dataFolderPath(), home.path() + "/DIZazivovarIri/VOZazaro");
    }

    void fallsBackToLocalShareWithoutXdg()
    {
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(voz::platform::dataFolderPath(), QDir::homePath() + "/.local/share/DIZazivovarIri/VOZazaro");
        // A relative XDG path is not a valid setting and is ignored.
        qputenv("XDG_DATA_HOME", "relative/path");
        QCOMPARE(voz::platform::dataFolderPath(), QDir::homePath() + "/.local/share/DIZazivovarIri/VOZazaro");
    }

    void createsFullPathPrivately()
    {
        QTemporaryDir root;
        const QString folder = root.path() + "/a/b/DIZazivovarIri/VOZazaro";
        // Only the temporary root exists, so all four levels below it must be made.
        QVERIFY(voz::platform::ensurePrivateFolder(folder));
        QVERIFY(QFileInfo(folder).isDir());
        // The mask keeps three permission bits, and none may be set: mode 0700 passes, while 0750
        // would leave ReadGroup.
        QCOMPARE(QFile::permissions(folder) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                 QFile::Permissions());
    }

    void removesReadOnlyFiles()
    {
        QTemporaryDir root;
        const QString path = root.path() + "/0.3w";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        QFile::setPermissions(path, QFile::ReadOwner);
        QVERIFY(voz::platform::removeFileEvenIfReadOnly(path));
        QVERIFY(!QFileInfo::exists(path));
        // Missing files are no error.
        QVERIFY(voz::platform::removeFileEvenIfReadOnly(path));
    }
};

QTEST_GUILESS_MAIN(DataFolderTest)
#include "test_data_folder.moc"
