// The print-file records: their layout, start values and the two derived
// texts of PrintFileInfo.

#include "RecordFields.h"

#include <QtTest>

// Pins the field layout and start values of the two print-file records, and the texts that
// PrintFileInfo derives for print time and infill expansion. The layout tests turn a default
// record into one letter per field and compare that with a written-out pattern, so a field that
// changes its type or moves among fields of another kind fails the test. The derived texts are
// checked by data tables, each row naming the input and the exact text expected.
class PrintFileRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void printFileInfoLayoutAndStart();
    void printJobParametersLayoutAndStart();
    void printTime_data();
    void printTime();
    void infillExpansion_data();
    void infillExpansion();
};

void PrintFileRecordsTest::printFileInfoLayoutAndStart()
{
    // 123 fields: texts, except two lists and six flag groups.
    QString expected(123, QLatin1Char('T'));
    // Positions count from zero, so index 53 stands for the field bound to f53 in RecordFields.h.
    expected[53] = expected[75] = expected[121] = QLatin1Char('b');
    expected[80] = QLatin1Char('M');
    expected[84] = QLatin1Char('F');
    expected[87] = QLatin1Char('i');
    expected[99] = expected[100] = QLatin1Char('L');

    const PrintFileInfo info;
    QCOMPARE(fieldKinds(info), expected);
    // Guards the pattern itself: eight positions are overwritten above, which leaves 123 - 8 = 115
    // texts.
    QCOMPARE(expected.count(QLatin1Char('T')), 115);
    QCOMPARE(nonBlankFields(info), QList<int>());
}

void PrintFileRecordsTest::printJobParametersLayoutAndStart()
{
    // The layout both sides of the printer-control library rely on, ten
    // fields to a group.
    const QString expected = QStringLiteral("TTTTTLdTTT" "TTTTTTTddL" "TTiTTiiiii" "TiiiididTi"
                                            "ididTTiiii" "iiiiiiiTTd" "dTiiiTTddi" "ddTTddiiii"
                                            "idiiiiiiii" "didddTddid" "dTddidiTTiT");
    const PrintJobParameters parameters;
    QCOMPARE(fieldKinds(parameters), expected);
    QCOMPARE(nonBlankFields(parameters), QList<int>());

    // A copy is independent of its source.
    PrintJobParameters copy = parameters;
    copy.bridgeSpeed = 40;
    copy.fileName = QStringLiteral("cube.3w");
    QCOMPARE(parameters.bridgeSpeed, 0);
    QVERIFY(parameters.fileName.isEmpty());
}

// A part above zero is printed without padding, so 3725 = 1 * 3600 + 2 * 60 + 5 gives "1h:2m:5s".
// Zero hours or minutes become "00", but zero seconds stay "0". Hours don't roll over into days:
// 90061 s gives 25h. A negative time reads like zero.
void PrintFileRecordsTest::printTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("hours, minutes, seconds") << qint64(3725) << "1h:2m:5s";
    QTest::newRow("under a minute") << qint64(59) << "00h:00m:59s";
    QTest::newRow("whole hour") << qint64(3600) << "1h:00m:0s";
    QTest::newRow("whole minute") << qint64(60) << "00h:1m:0s";
    QTest::newRow("zero") << qint64(0) << "00h:00m:0s";
    QTest::newRow("over a day") << qint64(90061) << "25h:1m:1s";
    QTest::newRow("negative") << qint64(-5) << "00h:00m:0s";
}

void PrintFileRecordsTest::printTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(PrintFileInfo::formatPrintTime(seconds), text);
}

// The percentage is expand / diameter * 100. For 0.6 and 0.8 the results 16.67 and 12.5 are
// expected as the whole numbers 17 and 13, yet 0.35 keeps its decimals as 28.5714.
void PrintFileRecordsTest::infillExpansion_data()
{
    QTest::addColumn<double>("expand");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QString>("percent");
    QTest::newRow("0.1 on 0.3") << 0.1 << 0.3 << "33";
    QTest::newRow("0.1 on 0.4") << 0.1 << 0.4 << "25";
    QTest::newRow("0.1 on 0.6") << 0.1 << 0.6 << "17";
    QTest::newRow("0.1 on 0.8") << 0.1 << 0.8 << "13";
    QTest::newRow("0.1 on 0.5") << 0.1 << 0.5 << "20";
    QTest::newRow("0.1 on 0.35") << 0.1 << 0.35 << "28.5714";
    QTest::newRow("0.2 on 0.4") << 0.2 << 0.4 << "50";
    // A diameter of zero can't be divided by, so the text stays empty.
    QTest::newRow("no nozzle diameter") << 0.1 << 0.0 << "";
}

void PrintFileRecordsTest::infillExpansion()
{
    QFETCH(double, expand);
    QFETCH(double, diameter);
    QFETCH(QString, percent);
    QCOMPARE(PrintFileInfo::infillExpansionPercent(expand, diameter), percent);
}

QTEST_APPLESS_MAIN(PrintFileRecordsTest)
#include "tst_PrintFileRecords.moc"
