/*
 * Checks the lookups that turn raw printer values into codes, sizes and identifiers, and the map
 * of material names that a format table builds. Each lookup test is a pair: a _data slot fills
 * rows, and the slot of the same name runs once per row and compares the lookup's result with the
 * expected columns. The last test has no rows; it builds a format in memory and reads the map
 * back.
 */
#include "controller/format/PrinterFormatTable.h"
#include "controller/protocol/ReplyCodeTables.h"

#include <QtTest>

class ReplyCodeTablesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name, so a rename must change both; a test without its _data slot
    // gets no rows and its QFETCH fails.
    void errorCodes_data();
    void errorCodes();
    void nozzleTypes_data();
    void nozzleTypes();
    void spoolSerials_data();
    void spoolSerials();
    void cartridgeCapacity_data();
    void cartridgeCapacity();
    void materialIdentifiers();
};

void ReplyCodeTablesTest::errorCodes_data()
{
    QTest::addColumn<qint64>("reported");
    QTest::addColumn<QString>("code");
    // The cast is needed because columns are typed: a plain int would not match the qint64 column.
    // 264 is 0x108, the base of the next rows.
    QTest::newRow("264") << qint64(264) << "0030";
    // 4360 is 0x1108 and 61704 is 0xF108; bits 12 to 15 do not affect the lookup.
    QTest::newRow("264 bit 12") << qint64(4360) << "0030";
    QTest::newRow("264 bits 12-15") << qint64(61704) << "0030";
    // Bit 29 stands for the second extruder and bit 30 for the first: 0x20000000 + 264 =
    // 536871176. With both set the result is empty.
    QTest::newRow("264 second extruder") << qint64(536871176) << "0030_2";
    QTest::newRow("264 first extruder") << qint64(1073742088) << "0030_1";
    QTest::newRow("264 both extruders") << qint64(0x60000108) << "";
    // For 259 the extruder bit picks a different code instead of adding a suffix, and without that
    // bit there is none.
    QTest::newRow("259 plain has none") << qint64(259) << "";
    QTest::newRow("259 second") << qint64(536871171) << "0015";
    QTest::newRow("259 first") << qint64(1073742083) << "0014";
    QTest::newRow("0x405 first") << qint64(0x40000405) << "0063_1";
    QTest::newRow("0x224") << qint64(0x224) << "0224";
    // Bit 16 is not among the ignored bits, so this value is not reduced to 0x108.
    QTest::newRow("high bit") << qint64(0x10108) << "";
    QTest::newRow("unknown") << qint64(999) << "";
}

void ReplyCodeTablesTest::errorCodes()
{
    QFETCH(qint64, reported);
    QFETCH(QString, code);
    QCOMPARE(ReplyCodeTables::errorCodeText(reported), code);
}

void ReplyCodeTablesTest::nozzleTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<bool>("laser");
    QTest::newRow("71") << "71" << 0.3 << false;
    QTest::newRow("8876") << "8876" << 0.6 << false;
    QTest::newRow("166") << "166" << 0.8 << false;
    QTest::newRow("H") << "H" << 0.4 << true;
    QTest::newRow("9086") << "9086" << 0.4 << true;
    QTest::newRow("42") << "42" << 0.4 << false;
    QTest::newRow("65") << "65" << 0.4 << false;
}

void ReplyCodeTablesTest::nozzleTypes()
{
    QFETCH(QString, type);
    QFETCH(double, diameter);
    QFETCH(bool, laser);
    QCOMPARE(ReplyCodeTables::nozzleDiameter(type), diameter);
    QCOMPARE(ReplyCodeTables::isLaserHead(type), laser);
}

void ReplyCodeTablesTest::spoolSerials_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("material");
    // The material code is the third character's code plus 128: P is 80, giving 208, and X is 88,
    // giving 216. Length and weight also depend on the fourth character.
    QTest::newRow("unknown spool") << "XXX" << 0 << 3000 << "216";
    QTest::newRow("P small") << "RAP3abc" << 100000 << 600 << "208";
    QTest::newRow("G small") << "RAG3abc" << 195000 << 600 << "199";
    QTest::newRow("A large") << "RAAAabc" << 404000 << 1000 << "193";
    QTest::newRow("B huge") << "RABXabc" << 1002000 << 3000 << "194";
    QTest::newRow("W small") << "RAW3abc" << 0 << 600 << "215";
    QTest::newRow("X size 7") << "RAX7abc" << 228000 << 300 << "216";
    QTest::newRow("other size 5") << "RAZ5abc" << 185000 << 300 << "218";
    QTest::newRow("other size 6") << "RAZ6abc" << 240000 << 300 << "218";
    QTest::newRow("other size 3") << "RAZ3abc" << 120000 << 600 << "218";
    QTest::newRow("other size A") << "RAZAabc" << 0 << 1000 << "218";
    QTest::newRow("digit 6") << "RA6Qabc" << 270000 << 300 << "182";
}

void ReplyCodeTablesTest::spoolSerials()
{
    QFETCH(QString, serial);
    QFETCH(int, length);
    QFETCH(int, weight);
    QFETCH(QString, material);
    QCOMPARE(ReplyCodeTables::filamentLengthForSerial(serial), length);
    QCOMPARE(ReplyCodeTables::filamentWeightForSerial(serial), weight);
    QCOMPARE(ReplyCodeTables::materialCodeForSerial(serial), material);
}

void ReplyCodeTablesTest::cartridgeCapacity_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("capacity");
    QTest::newRow("A") << "123456789A" << 20;
    QTest::newRow("B") << "123456789B" << 42;
    QTest::newRow("C") << "123456789C" << 40;
    // A serial too short to carry the deciding tenth character falls back to 40.
    QTest::newRow("short") << "1234" << 40;
}

void ReplyCodeTablesTest::cartridgeCapacity()
{
    QFETCH(QString, serial);
    QFETCH(int, capacity);
    QCOMPARE(ReplyCodeTables::inkCapacityForSerial(serial), capacity);
}

void ReplyCodeTablesTest::materialIdentifiers()
{
    const auto material = [](const char *name, const QString &codes) {
        FormatMaterial m;
        m.name = QString::fromLatin1(name);
        m.codes = codes;
        return m;
    };
    const auto group = [](QVector<FormatMaterial> materials) {
        FormatGroup g;
        g.materials = materials;
        return g;
    };
    PrinterFormat format;
    format.secondGroups = {group({material("PLA", "A-B"), material("ABS", "Q")}),
                           group({material("ABS", "R")})};
    // QChar(200) exercises the wrap at 256: 200 + 128 = 328, which becomes 72. An empty code list
    // counts as 0 and gives 128.
    format.firstGroups = {group({material("PLA", "Z"), material("TPU", QString(QChar(200))),
                                 material("TPU", "T"), material("NONE", "")})};
    PrinterFormatTable table;
    table.replace(format);
    // Only the first code of "A-B" counts: A is 65, so 193. The Z of the first list would have
    // given 218.
    QCOMPARE(table.materialIds().value("PLA"), QStringLiteral("193"));   // second list wins
    QCOMPARE(table.materialIds().value("ABS"), QStringLiteral("210"));   // later group wins
    QCOMPARE(table.materialIds().value("TPU"), QStringLiteral("72"));    // first occurrence
    QCOMPARE(table.materialIds().value("NONE"), QStringLiteral("128"));
    // Filling the table through replace() does not mark it as loaded.
    QVERIFY(!table.isLoaded());

    // Replacing must drop the old map, not merge into it.
    table.replace(PrinterFormat {});
    QVERIFY(table.materialIds().isEmpty());
}

QTEST_GUILESS_MAIN(ReplyCodeTablesTest)
#include "test_reply_code_tables.moc"
