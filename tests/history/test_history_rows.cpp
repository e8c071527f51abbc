// The print history's list logic without a widget: record files to row
// texts, the filter test, the column sorts, the page strip and the rating
// write-back.

#include "app/core/PrinterCatalogue.h"
#include "history/HistoryRows.h"
#include "history/PrintRecordCrypto.h"
#include "history/SliceParaHistory.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace HistoryRows;

namespace {

// Encrypts the JSON to hex text and writes that to path, so the tests read real record files. A
// failed QVERIFY returns from this helper alone: the calling test runs on, though it is marked as
// failed.
void writeRecord(const QString &path, const QByteArray &json)
{
    QByteArray hex;
    QVERIFY(PrintRecordCrypto::encrypt(json, &hex));
    QVERIFY(PrintRecordCrypto::writeWhole(path, hex));
}

// The texts are positional and are read by index, so their order here must stay that of the
// HistoryRows indices. The record path is a fixed dummy and the rating field is left empty, as the
// filter and sort tests look at neither.
HistoryEntryTexts row(const QString &name, const QString &printer, const QString &material, const QString &time,
                      const QString &finished, const QString &rating)
{
    return {name, printer, material, time, finished, rating, QStringLiteral("/x.json"), QString()};
}

// Takes one text from each row in row order, so a sort can be checked on the column it sorts by.
QStringList column(const QList<HistoryEntryTexts> &rows, int text)
{
    QStringList out;
    for (const HistoryEntryTexts &r : rows)
        out << r[text];
    return out;
}

} // namespace

// Each slot ending in _data fills the table for the test of the same name. The filter and sort
// tests work on rows made in memory by row(). The reading and write-back tests go through files in
// temporary folders, mostly written by writeRecord(), because encryption, file names and file
// times are part of what they check.
class HistoryRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void recordTexts_data();
    void recordTexts();
    void newestRecordsFirst();
    void criteria_data();
    void criteria();
    void sorts_data();
    void sorts();
    void pageStrip_data();
    void pageStrip();
    void entriesKeepTheirDefaults();
    void writeBackChangesRatingOnly();
    void writeBackLeavesFilesAlone();
};

void HistoryRowsTest::recordTexts_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("expected");   // name, printer, material, time, rating code, rating field
    // The %1 stands where the rating number goes, without quotes, so the record holds a JSON
    // number. Each row below replaces it in a copy, which leaves base fit for the next row.
    const QByteArray base = R"({"r":[{"mf":{"on":"Cube","mm":"ts1MW0C0XYZ","ssn":%1},"p":{"c":"PLA","et":"1h:2m:3s"}}]})";
    // A stored 7 is listed as 999, while -999 and 0 in the next two rows are listed as they are.
    QTest::newRow("7 lists as 999") << QByteArray(base).replace("%1", "7")
                                    << QStringList{"Cube", "Vorevoz mini w+", "PLA", "1h:2m:3s", "999", ""};
    QTest::newRow("-999 stays") << QByteArray(base).replace("%1", "-999")
                                << QStringList{"Cube", "Vorevoz mini w+", "PLA", "1h:2m:3s", "-999", ""};
    QTest::newRow("0 stays") << QByteArray(base).replace("%1", "0")
                             << QStringList{"Cube", "Vorevoz mini w+", "PLA", "1h:2m:3s", "0", ""};
    // Without the "mf" block the name, printer and rating code are empty, but the "p" block is
    // still read.
    QTest::newRow("no mf") << QByteArray(R"({"r":[{"p":{"c":"ABS","et":"--"}}]})")
                           << QStringList{"", "", "ABS", "--", "", ""};
    // This text encrypts and decrypts well and fails as JSON. The row still comes out with its
    // full number of texts, all six compared here being empty.
    QTest::newRow("no JSON") << QByteArray("garbage") << QStringList{"", "", "", "", "", ""};
    // A model that the catalogue does not know gives an empty printer, not the raw model code. The
    // tags in the name are carried through as plain characters.
    QTest::newRow("unknown model") << QByteArray(R"({"r":[{"mf":{"on":"<b>x</b>","mm":"qq1QQ0Q0","ssn":3}}]})")
                                   << QStringList{"<b>x</b>", "", "", "", "3", ""};
}

void HistoryRowsTest::recordTexts()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    // The finish time is taken from the file name: 2020_01_02_03_04_05 is listed as 2020/01/02
    // 03:04, with the seconds dropped.
    const QString path = folder.filePath(QStringLiteral("2020_01_02_03_04_05.json"));
    writeRecord(path, json);
    // Named from the shipped catalogue, as the history window does.
    const HistoryEntryTexts texts = entryFromRecord(decryptJsonFile(path), path, voz::loadBuiltInPrinterModels());
    // Checked before the texts are indexed: QCOMPARE returns on a mismatch, so a short list is not
    // read past its end.
    QCOMPARE(texts.size(), int(TextCount));
    QCOMPARE((QStringList{texts[Name], texts[Printer], texts[Material], texts[PrintTime], texts[RatingCode],
                          texts[RatingField]}),
             expected);
    QCOMPARE(texts[FinishedAt], QStringLiteral("2020/01/02 03:04"));
    QCOMPARE(texts[RecordPath], path);
}

// Checks order, limit and name filter of recordFiles() on one folder, then the order of equal
// times on a second one.
void HistoryRowsTest::newestRecordsFirst()
{
    QTemporaryDir folder;
    // The files are dated 10 seconds apart from a day ago, so the last, 5990 seconds on, still
    // lies in the past.
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < 600; ++i) {
        QFile file(folder.filePath(QStringLiteral("r%1.json").arg(i, 3, 10, QLatin1Char('0'))));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The time can be set only while the file is open. Nothing is written afterwards, so the
        // time stays as set.
        QVERIFY(file.setFileTime(start.addSecs(i * 10), QFileDevice::FileModificationTime));
    }
    // Created now, this file is newer than the 600 records. It would come first in the list if the
    // name filter let it through.
    QFile other(folder.filePath(QStringLiteral("note.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    const QStringList files = recordFiles(folder.path());
    // The list stops at 501 names. Newest first, that runs from r599 down to r099: 599 - 99 + 1 =
    // 501.
    QCOMPARE(files.size(), 501);
    QCOMPARE(files.first(), QStringLiteral("r599.json"));
    QCOMPARE(files.last(), QStringLiteral("r099.json"));

    // Equal times keep the order the folder's own time sort gives.
    QTemporaryDir ties;
    // Four files share one time and are created out of alphabetical order, with two names that
    // differ only in case. d.json is a minute newer and must come first, which shows that time
    // goes before name.
    for (const char *name : {"b.json", "a.json", "c.json", "B.json", "d.json"}) {
        QFile file(ties.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const bool newest = QLatin1String(name) == QLatin1String("d.json");
        QVERIFY(file.setFileTime(start.addSecs(newest ? 60 : 0), QFileDevice::FileModificationTime));
    }
    // The expected order is asked of QDir and not spelled out, so the test holds whatever tie
    // order QDir gives on the platform.
    const QStringList byTime = QDir(ties.path()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Time);
    QCOMPARE(recordFiles(ties.path()), byTime);
    QCOMPARE(byTime.first(), QStringLiteral("d.json"));
}

// In these rows an empty list leaves its criterion out. A list of hours holds the lower and the
// upper bound, and a list of ratings or printers holds the values that may pass.
void HistoryRowsTest::criteria_data()
{
    QTest::addColumn<HistoryEntryTexts>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ratings");
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<QList<int>>("hours");
    QTest::addColumn<bool>("passes");
    // Dated today, the rows lie within the week that criteria() sets, so the date does not decide
    // the result except in the last row.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" 10:00");
    const HistoryEntryTexts part = row("My ABC part", "Vorevoz nano", "PLA", "2h:59m:59s", today, "5");
    QTest::newRow("text ignores case") << part << "abc" << QStringList() << QStringList() << QList<int>() << true;
    QTest::newRow("text missing") << part << "xyz" << QStringList() << QStringList() << QList<int>() << false;
    // The name has blanks in it, so a search for a single blank finds it.
    QTest::newRow("blank text is searched") << part << " " << QStringList() << QStringList() << QList<int>() << true;
    // 2h:59m:59s counts as 2 hours, not as nearly 3. It passes 0 to 2, so the upper bound is
    // included, and fails 3 to 24 in the next row.
    QTest::newRow("hours count whole") << part << "" << QStringList() << QStringList() << QList<int>{0, 2} << true;
    QTest::newRow("hours above") << part << "" << QStringList() << QStringList() << QList<int>{3, 24} << false;
    // A time of two parts has no hour part: 59m:10s counts as 0 hours and so passes the range 0 to
    // 0.
    QTest::newRow("two parts in minutes")
        << row("a", "p", "PLA", "59m:10s", today, "5") << "" << QStringList() << QStringList() << QList<int>{0, 0}
        << true;
    // A record without a time fails once hours are given, even with the widest range of 0 to 24.
    QTest::newRow("no time fails") << row("a", "p", "PLA", "--", today, "5") << "" << QStringList() << QStringList()
                                   << QList<int>{0, 24} << false;
    // Ratings are matched by code. The Unrated choice stands for 999 and 6, so 999 passes here,
    // while -999 in the next row is neither of them and is dropped.
    QTest::newRow("unrated keeps 999") << row("a", "p", "PLA", "1h:0m:0s", today, "999") << ""
                                       << QStringList{"999", "6"} << QStringList() << QList<int>() << true;
    QTest::newRow("unrated drops -999") << row("a", "p", "PLA", "1h:0m:0s", today, "-999") << ""
                                        << QStringList{"999", "6"} << QStringList() << QList<int>() << false;
    // An empty rating code is treated as 0, so choosing the failed prints keeps it.
    QTest::newRow("empty code counts as fail") << row("a", "p", "PLA", "1h:0m:0s", today, "") << ""
                                               << QStringList{"0"} << QStringList() << QList<int>() << true;
    // "All" anywhere in the list switches the printer criterion off: the row's printer is not
    // "Other" and still passes.
    QTest::newRow("All among printers") << part << "" << QStringList() << QStringList{"Other", "All"} << QList<int>()
                                        << true;
    // Printers are compared letter for letter, unlike the text search above, which ignores case.
    QTest::newRow("printer exact case") << part << "" << QStringList() << QStringList{"vorevoz nano"} << QList<int>()
                                        << false;
    // One printer name can end in a blank. As the comparison is exact, the list holds both
    // spellings.
    QTest::newRow("trailing blank printer")
        << row("a", "Vorevoz wispTrail ", "PLA", "1h:0m:0s", today, "5") << "" << QStringList()
        << QStringList{"Vorevoz wispTrail ", "Vorevoz wispTrail"} << QList<int>() << true;
    // No other criterion is set in this row, so the unreadable date alone makes it fail.
    QTest::newRow("unreadable date fails") << row("a", "p", "PLA", "1h:0m:0s", "2020_01 x", "5") << ""
                                           << QStringList() << QStringList() << QList<int>() << false;
}

void HistoryRowsTest::criteria()
{
    QFETCH(HistoryEntryTexts, entry);
    QFETCH(QString, text);
    QFETCH(QStringList, ratings);
    QFETCH(QStringList, printers);
    QFETCH(QList<int>, hours);
    QFETCH(bool, passes);
    Criteria c;
    c.text = text;
    c.ratings = ratings;
    c.printers = printers;
    c.hours = hours;
    // The date criterion is always given: the default week ending today.
    c.dates = {QDate::currentDate().addDays(-7), QDate::currentDate()};
    // The range includes its last day, since rows dated today pass against a range that ends
    // today.
    QCOMPARE(c.passes(entry), passes);
}

// The code is the number a header button sends. In the rows here odd codes sort upwards and even
// ones downwards, for example 11 and 10 for the rating.
void HistoryRowsTest::sorts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("text");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");
    // The codes are sorted as they stand, with no place of their own for unrated records: -999
    // comes before 0, and 999 after 5.
    QTest::newRow("rating ascending") << 11 << int(RatingCode) << QStringList{"5", "-999", "999", "0"}
                                      << QStringList{"-999", "0", "5", "999"};
    QTest::newRow("rating descending") << 10 << int(RatingCode) << QStringList{"5", "-999", "999", "0"}
                                       << QStringList{"999", "5", "0", "-999"};
    QTest::newRow("name ascending") << 1 << int(Name) << QStringList{"beta", "Alpha", "alpha2"}
                                    << QStringList{"Alpha", "alpha2", "beta"};
    // Rows without a time go last when sorting upwards and also when sorting downwards, so they
    // never stand before a real time.
    QTest::newRow("time ascending") << 9 << int(PrintTime) << QStringList{"--", "1h:0m:0s", "", "0h:5m:0s"}
                                    << QStringList{"0h:5m:0s", "1h:0m:0s", "--", ""};
    QTest::newRow("time descending") << 8 << int(PrintTime) << QStringList{"--", "0h:5m:0s", "1h:0m:0s"}
                                     << QStringList{"1h:0m:0s", "0h:5m:0s", "--"};
    // An unknown code leaves the rows alone. A sort by name would have turned "b", "a" round.
    QTest::newRow("unknown code") << 12 << int(Name) << QStringList{"b", "a"} << QStringList{"b", "a"};
}

void HistoryRowsTest::sorts()
{
    QFETCH(int, code);
    QFETCH(int, text);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    QList<HistoryEntryTexts> rows;
    for (const QString &v : values) {
        HistoryEntryTexts r = row("n", "p", "m", "1h:0m:0s", "2020/01/01 00:00", "1");
        // The rows are alike except for the text under test, so nothing else can decide their
        // order.
        r[text] = v;
        rows << r;
    }
    sortRows(rows, code);
    QStringList got = column(rows, text);
    // Sorting the tail downwards puts "--" before the empty text, as the expected list has it. The
    // one table row that gets here has four values, so two remain from index 2 on.
    if (text == PrintTime && code == 9)   // the two untimed rows may come in either order
        std::sort(got.begin() + 2, got.end(), std::greater<QString>());
    QCOMPARE(got, expected);
}

// The strip has one cell for each page, and a dot here stands for an empty cell. With 8 pages on
// page 1, cells 1 to 5 are numbered, cell 6 is empty, cell 7 shows "..." and cell 8 the last page.
void HistoryRowsTest::pageStrip_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("strip");
    const QString e;
    QTest::newRow("20 on 1") << 20 << 1 << "1 2 3 4 5 . . . . . . . . . . . . . ... 20";
    QTest::newRow("20 on 3") << 20 << 3 << "1 2 3 4 5 . . . . . . . . . . . . . ... 20";
    // In the middle the five numbers centre on the current page, 8 to 12 for page 10. Cells 2 and
    // 19 then mark the gaps to the first and last page.
    QTest::newRow("20 on 10") << 20 << 10 << "1 ... . . . . . 8 9 10 11 12 . . . . . . ... 20";
    QTest::newRow("20 on 19") << 20 << 19 << "1 ... . . . . . . . . . . . . 15 16 17 18 19 20";
    QTest::newRow("20 on 20") << 20 << 20 << "1 ... . . . . . . . . . . . . . 16 17 18 19 20";
    QTest::newRow("8 on 1") << 8 << 1 << "1 2 3 4 5 . ... 8";
    // The five numbers around page 4 are 2 to 6. With pages 1 and 7 nothing is left out, so no gap
    // mark appears.
    QTest::newRow("7 on 4") << 7 << 4 << "1 2 3 4 5 6 7";
}

void HistoryRowsTest::pageStrip()
{
    QFETCH(int, pages);
    QFETCH(int, page);
    QFETCH(QString, strip);
    QStringList texts = pageStripTexts(pages, page);
    // Empty cells become dots, so that the joined text shows how many there are and where.
    for (QString &t : texts)
        if (t.isEmpty())
            t = QStringLiteral(".");
    QCOMPARE(texts.join(QLatin1Char(' ')), strip);
    // A started page counts as a whole one: 35 rows at 11 a page fill three pages and leave two
    // rows for a fourth. No rows at all still make one page.
    QCOMPARE(pageCount(35, 11), 4);
    QCOMPARE(pageCount(11, 11), 1);
    QCOMPARE(pageCount(0, 11), 1);
}

void HistoryRowsTest::entriesKeepTheirDefaults()
{
    // The string literal keeps the two zero characters and the text after them. parseRecord() must
    // still find both entries in the JSON before them.
    const QVector<_SliceParaHistory_t> entries = SliceParaHistory::parseRecord(QStringLiteral(
        R"({"r":[{"mf":{"on":"a","ssn":null},"g":{"id":0.2}},{"mf":{"on":"b","ssn":4,"sc":"ok"},"n2":{"id":0.3}}]})"
        "\u0000\u0000junk"));
    QCOMPARE(entries.size(), 2);
    // A null counts as present but without a value, so the rating reads 0.
    QCOMPARE(entries[0].mf.ssn, 0);
    // The first entry has no "n2" block, so its fields keep their default of 999.
    QCOMPARE(entries[0].n2.id, 999.0);
    QCOMPARE(entries[0].n2.it, 999);
    QCOMPARE(entries[0].g.id, 0.2);
    QCOMPARE(entries[1].mf.sc, QStringLiteral("ok"));
    QCOMPARE(entries[1].n2.id, 0.3);
    QCOMPARE(entries[1].n2.it, 0);   // a present block without the key reads 0
    // Valid JSON whose top level is an array and not an object gives no entries.
    QVERIFY(SliceParaHistory::parseRecord(QStringLiteral("[1,2]")).isEmpty());
}

// Reads a record, writes it back with a new rating and compares the parts, then writes once more
// with a long note that is not Latin text.
void HistoryRowsTest::writeBackChangesRatingOnly()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("2021_05_06_07_08_09.json"));
    // Besides the rating the record holds a top-level "v", a "g" block and an "others" block.
    // After the write-back "v" and "g" must be there, while "others" is dropped from the entry.
    writeRecord(path, R"({"v":2,"r":[{"mf":{"on":"Cube","ssn":4,"sc":"first try"},"p":{"c":"PLA"},)"
                      R"("g":{"id":0.2},"others":{"x":1}}]})");
    const QString before = decryptJsonFile(path);
    QVERIFY(writeRatingBack(before, path, QStringLiteral("first try"), 2));
    const QString after = decryptJsonFile(path);
    QVERIFY(!after.contains(QLatin1Char(' ')) || after.contains(QStringLiteral("first try")));
    // The record is written back as compact JSON, without line breaks.
    QVERIFY(!after.contains(QLatin1Char('\n')));
    const QJsonObject record = QJsonDocument::fromJson(after.toUtf8()).object();
    QCOMPARE(record.value("v").toInt(), 2);
    const QJsonObject entry = record.value("r").toArray().first().toObject();
    QCOMPARE(entry.value("mf").toObject().value("ssn").toInt(), 2);
    QCOMPARE(entry.value("mf").toObject().value("sc").toString(), QStringLiteral("first try"));
    QCOMPARE(entry.value("g").toObject().value("id").toDouble(), 0.2);
    QVERIFY(!entry.contains("others"));

    // A long note and a Thai note go in whole, as UTF-8.
    const QString thai = QString::fromUtf8("\xe0\xb8\x94\xe0\xb8\xb5").repeated(130);
    // The note is two Thai characters repeated 130 times: 260 characters, or 780 bytes in UTF-8.
    // It comes back whole, so the 200 characters that limit typing in the dialog are no limit
    // here.
    QVERIFY(writeRatingBack(after, path, thai, 5));
    QCOMPARE(SliceParaHistory::parseRecord(decryptJsonFile(path)).first().mf.sc, thai);
}

// The write-back must report failure and leave the disk as it was, both when the old text is no
// record and when the file does not exist.
void HistoryRowsTest::writeBackLeavesFilesAlone()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.json"));
    writeRecord(path, R"({"r":[{"mf":{"on":"Cube","ssn":4}}]})");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw hex text is kept, not its decrypted content, so that even a new encryption of the
    // same record would show up as a change.
    const QByteArray stored = file.readAll();
    file.close();
    QVERIFY(!writeRatingBack(QString(), path, QStringLiteral("n"), 2));
    QVERIFY(!writeRatingBack(QStringLiteral("not json"), path, QStringLiteral("n"), 2));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    const QString absent = folder.filePath(QStringLiteral("gone.json"));
    // The text is valid JSON this time, but the file is absent. The call must fail without
    // creating it.
    QVERIFY(!writeRatingBack(QStringLiteral(R"({"r":[]})"), absent, QString(), 1));
    QVERIFY(!QFile::exists(absent));
}

// The tests need no widget, so this main makes do with a core application and runs without a
// display. The moc file is included below because the class with Q_OBJECT is declared in this
// source file.
QTEST_GUILESS_MAIN(HistoryRowsTest)
#include "test_history_rows.moc"
