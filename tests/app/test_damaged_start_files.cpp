// A start on damaged files of the program's own: both settings stores and
// the remembered-account database. Each damaged file is kept beside under a
// name of its own, the program starts from defaults, and the user is told
// once, before the consent question a fresh settings store asks again.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/DamagedFiles.h"
#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kSettings = "[General]\nFeedBack=true\nOfflinePrinter=Vorevoz mini w\ncurrentVersion=2.1.2\n"
                             "lastpath=/home/user/models\n";

} // namespace

class DamagedStartFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // The settings file as the store writes it, and damaged as disks and
    // copies damage it.
    void damagedSettingsFileIsRecognised_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("whole") << kSettings << false;
        QTest::newRow("cut in a line") << kSettings.left(40) << true;
        QTest::newRow("cut in the header") << kSettings.left(5) << true;
        QTest::newRow("random bytes") << QByteArray::fromHex("8be1c3047a9f00d2e55b3c1f9a70c6e4ffee0a") << true;
        QTest::newRow("not text") << QByteArray("[General]\nk=\xff\xfe\x80\n") << true;
        QTest::newRow("empty") << QByteArray() << true;
    }

    void damagedSettingsFileIsRecognised()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.conf"));
        QVERIFY(!voz::settingsFileIsDamaged(path));  // none yet: a first start
        QVERIFY(writeBytes(path, bytes));
        QCOMPARE(voz::settingsFileIsDamaged(path), damaged);
    }

    // Runs last: the window of the start stays.
    void startOnDamagedFilesKeepsThemAndSaysSoOnce()
    {
        const QString appSettings = voz::appSettings().fileName();
        const QString accountSettings =
            QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).fileName();
        const QString database = voz::platform::dataFolderPath() + QStringLiteral("/my_userinfo.db");
        const QByteArray cut = kSettings.left(40), random = QByteArray::fromHex("8be1c3047a9f00d2e55b3c1f9a70c6e4");
        const QByteArray notADatabase = QByteArray(4096, '\x5a');
        QVERIFY(writeBytes(appSettings, cut));
        QVERIFY(writeBytes(accountSettings, random));
        QVERIFY(writeBytes(database, notADatabase));

        PrinterConnection facade;
        facade.initializePlugin();
        RedEzuzaru *w = facade.mainWindow();
        QVERIFY(w);
        QStringList notices;
        w->damagedFilesNoticeShown = [&notices](const QString &text) { notices << text; };
        // The fresh store's first-start questions answered as before.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        voz::appSettings().setValue("OfflinePrinter", "Vorevoz mini w");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->renderPreview();

        const QString keptApp = appSettings + QStringLiteral(".damaged");
        const QString keptAccount = accountSettings + QStringLiteral(".damaged");
        const QString keptDatabase = database + QStringLiteral(".damaged");
        QCOMPARE(readBytes(keptApp), cut);
        QCOMPARE(readBytes(keptAccount), random);
        QCOMPARE(readBytes(keptDatabase), notADatabase);
        QCOMPARE(notices.size(), 1);
        const QString kept = QStringLiteral("The settings could not be read and start from their defaults. "
                                            "The damaged file was kept as %1.");
        QCOMPARE(notices.first(),
                 QStringList({kept.arg(QDir::toNativeSeparators(keptApp)), kept.arg(QDir::toNativeSeparators(keptAccount)),
                              QStringLiteral("The remembered accounts could not be read and start empty. "
                                             "The damaged file was kept as %1.")
                                  .arg(QDir::toNativeSeparators(keptDatabase))})
                     .join(QStringLiteral("\n\n")));

        // The new stores work: the settings are written whole, the account
        // database answers.
        QCOMPARE(voz::appSettings().value("currentVersion").toString(), voz::appVersion());
        QVERIFY(!voz::settingsFileIsDamaged(appSettings));
        QSqlQuery query(w->database);
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")));
        QVERIFY(!voz::settingsFileIsDamaged(accountSettings));

        // A later look finds nothing more to say.
        w->reportDamagedFiles();
        QCOMPARE(notices.size(), 1);
    }
};

QTEST_MAIN(DamagedStartFilesTest)
#include "test_damaged_start_files.moc"
