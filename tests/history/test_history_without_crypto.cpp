// Without the crypto library a rating write-back leaves the record file as
// it was, byte for byte.

#include "history/HistoryRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Stores a text of hex digits as a record file, asks writeRatingBack() to put a new rating and
// note into it, and expects false together with unchanged bytes. The old text handed over is a
// valid record, so bad JSON cannot be the cause of the refusal.
class HistoryWithoutCryptoTest : public QObject
{
    Q_OBJECT

private slots:
    void recordStaysAsItWas()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("2021_01_01_00_00_00.json"));
        const QByteArray stored = "00112233445566778899aabbccddeeff";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
        file.close();
        QVERIFY(!HistoryRows::writeRatingBack(QStringLiteral(R"({"r":[{"mf":{"ssn":1}}]})"), path,
                                              QStringLiteral("note"), 3));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
    }
};

QTEST_GUILESS_MAIN(HistoryWithoutCryptoTest)
#include "test_history_without_crypto.moc"
