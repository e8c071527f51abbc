/*
 * Checks how voz::parseCommandLine sorts raw local 8-bit arguments into files to open and a single
 * printer model code, with rows of arguments run against a fresh temporary folder.
 */
#include "app/core/CommandLine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "@" stands for an existing model file
        QTest::addColumn<int>("fileCount");
        QTest::addColumn<QString>("code");
        QTest::newRow("nothing") << QStringList() << 0 << QString();
        QTest::newRow("file") << QStringList{"@"} << 1 << QString();
        QTest::newRow("file and code") << QStringList{"@", "ts1MWCA0"} << 1 << "ts1MWCA0";
        // No such file exists, so it counts as a code only, its trailing 000xyz kept.
        QTest::newRow("prefix keeps whole text") << QStringList{"ts1CP0A000xyz"} << 0 << "ts1CP0A000xyz";
        QTest::newRow("capitals are no code") << QStringList{"TS1CP0A0"} << 0 << QString();
        QTest::newRow("last code wins") << QStringList{"ts1CPSA0", "ts1JCXA0"} << 0 << "ts1JCXA0";
        // Starting with ts1 is not enough: this one leaves the code empty.
        QTest::newRow("other printer codes ignored") << QStringList{"ts1MW0C000"} << 0 << QString();
        QTest::newRow("missing file ignored") << QStringList{"/no/such/file.stl"} << 0 << QString();
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, fileCount);
        QFETCH(QString, code);
        QTemporaryDir dir;
        const QString model = dir.path() + "/cube.stl";
        QFile file(model);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Nothing is written: an empty file that exists is enough to be listed.
        file.close();

        QList<QByteArray> raw;
        // The folder's path differs on each run, so "@" becomes the real path only here.
        for (const QString &a : arguments)
            raw << (a == "@" ? model : a).toLocal8Bit();
        const voz::CommandLineRequest request = voz::parseCommandLine(raw);
        QCOMPARE(request.files.size(), fileCount);
        // first() needs a non-empty list, so rows expecting no file skip it.
        if (fileCount)
            QCOMPARE(request.files.first(), model);
        QCOMPARE(request.printerModelCode, code);
    }

    void folderIsNoFile()
    {
        QTemporaryDir dir;
        // The folder exists, so existence alone does not get a path listed.
        QVERIFY(voz::parseCommandLine({dir.path().toLocal8Bit()}).files.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
