// The program's print-record routines and the words of the settings summary.

#include "history/PrintRecordCrypto.h"
#include "history/PrintSettingWords.h"
#include "history/RatingRecord.h"
#include "records/HexToBytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace PrintSettingWords;

// Checks how print records are stored, rated and put into words, using Qt Test, which runs each
// private slot as a test and feeds it the rows from the slot of the same name ending in _data. The
// record tests go from plain text to lower-case hex and back, in memory and in a temporary folder,
// then merge a rated record. The others compare settings with the exact words shown for them.
// Q_OBJECT in a .cpp file needs the .moc include at the end, or the slots would not link.
class PrintRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void storedFormRoundTrip_data();
    void storedFormRoundTrip();
    void hexToBytesCases_data();
    void hexToBytesCases();
    void recordFilesInPlace();
    void ratedRecordKeepsOneElement();
    void densityWords_data();
    void densityWords();
    void temperatureTexts_data();
    void temperatureTexts();
    void reinforcementRows_data();
    void reinforcementRows();
    void printerNames_data();
    void printerNames();
    void secondMaterialIsNotPetg();
};

// Pins the stored size: text is filled up to whole 16-byte blocks and each byte becomes two hex
// digits. 33 bytes need 48, so 96 digits; 32 bytes fit exactly and stay at 64, with no extra block
// added. Empty text stays empty.
void PrintRecordsTest::storedFormRoundTrip_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("hexDigits");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("32 bytes") << QByteArray(32, 'a') << 64;
    QTest::newRow("33 bytes") << QByteArray(R"({"r":[{"mf":{"on":"Cube.3w12"}}]})") << 96;
    // The size counts bytes, not characters: the umlaut takes two bytes in UTF-8, giving 15 in
    // all, which fill one block of 16 and yield 32 digits.
    QTest::newRow("UTF-8") << QByteArray("{\"sc\":\"gut \xc3\xa4\"}") << 32;
    QTest::newRow("64 bytes") << QByteArray(64, 'b') << 128;
    QTest::newRow("65 bytes") << QByteArray(65, 'c') << 160;
}

void PrintRecordsTest::storedFormRoundTrip()
{
    QFETCH(QByteArray, text);
    QFETCH(int, hexDigits);
    QByteArray hex;
    QVERIFY(PrintRecordCrypto::encrypt(text, &hex));
    QCOMPARE(hex.size(), hexDigits);
    QCOMPARE(hex, hex.toLower());
    QByteArray back;
    QVERIFY(PrintRecordCrypto::decrypt(hex, &back));
    QCOMPARE(back, text);
}

// The length passed must be half the digit count, rounded down: four digits with a length of 1
// give 0 and write nothing, while three digits with 1 succeed. Bytes decoded before a bad digit
// stay in the buffer, so a caller must not read a result of 0 as an untouched output.
void PrintRecordsTest::hexToBytesCases_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<int>("outputLength");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("both cases") << QByteArray("0aFf") << 2 << 1 << QByteArray("\x0a\xff", 2);
    QTest::newRow("bad digit") << QByteArray("0g12") << 2 << 0 << QByteArray("\xee\xee", 2);
    QTest::newRow("bad later digit keeps earlier bytes") << QByteArray("0a1x") << 2 << 0 << QByteArray("\x0a\xee", 2);
    QTest::newRow("odd last digit never read") << QByteArray("0a1") << 1 << 1 << QByteArray("\x0a\xee", 2);
    QTest::newRow("too short") << QByteArray("0a0b") << 1 << 0 << QByteArray("\xee\xee", 2);
    QTest::newRow("empty") << QByteArray() << 0 << 1 << QByteArray("\xee\xee", 2);
}

void PrintRecordsTest::hexToBytesCases()
{
    QFETCH(QByteArray, digits);
    QFETCH(int, outputLength);
    QFETCH(int, result);
    QFETCH(QByteArray, bytes);
    // Filled with 0xee so that a byte the call did not write can be told apart from one it
    // decoded.
    unsigned char out[2] = {0xee, 0xee};
    QCOMPARE(hexToBytes(digits.constData(), digits.size(), out, outputLength), result);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 2), bytes);
}

void PrintRecordsTest::recordFilesInPlace()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("2024_05_01_13_45_10.json");
    QVERIFY(PrintRecordCrypto::writeWhole(path, R"({"r":[]})"));
    encryptJsonFile(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The eight bytes of text fill one block of 16, stored as 32 hex digits, which shows that the
    // file itself was replaced.
    QCOMPARE(file.readAll().size(), 32);
    file.close();
    QCOMPARE(decryptJson(path), QStringLiteral(R"({"r":[]})"));
    // QCOMPARE treats a null and an empty QString as equal, so this accepts either for a missing
    // file.
    QCOMPARE(decryptJson(folder.filePath("missing.json")), QString());

    const QString empty = folder.filePath("empty.json");
    QVERIFY(PrintRecordCrypto::writeWhole(empty, QByteArray()));
    encryptJsonFile(empty);
    QCOMPARE(QFileInfo(empty).size(), 0);
    QCOMPARE(decryptJsonFile(empty), QString());
}

// Two elements become one: where both have a member, the later element's value is expected ("b",
// PETG), and "su", found only in the first, is carried over. The rating and the comment land in
// "mf" as "ssn" and "sc", replacing the -999 and "null" that came before. Members outside the
// list, such as "v", survive.
void PrintRecordsTest::ratedRecordKeepsOneElement()
{
    const QJsonObject record = QJsonDocument::fromJson(R"({"v":1,"r":[
        {"mf":{"on":"a","ssn":-999,"sc":"null"},"p":{"c":"PLA"},"su":{"s":"Y"}},
        {"mf":{"on":"b"},"p":{"c":"PETG"},"others":{"x":1}}]})").object();
    const QJsonObject rated = RatingRecord::rated(record, RatingRecord::ratingValue(RatingRecord::Ok, 4),
                                                  QStringLiteral("good"));
    QCOMPARE(rated.value("v").toInt(), 1);
    const QJsonArray elements = rated.value("r").toArray();
    QCOMPARE(elements.size(), 1);
    const QJsonObject element = elements.first().toObject();
    QCOMPARE(element.value("mf").toObject().value("on").toString(), QStringLiteral("b"));
    QCOMPARE(element.value("mf").toObject().value("ssn").toInt(), 4);
    QCOMPARE(element.value("mf").toObject().value("sc").toString(), QStringLiteral("good"));
    QCOMPARE(element.value("p").toObject().value("c").toString(), QStringLiteral("PETG"));
    QCOMPARE(element.value("su").toObject().value("s").toString(), QStringLiteral("Y"));
    QVERIFY(element.contains("others"));
    // The number given counts only for Ok: with the same 4, Skip yields 0 and Close yields 6.
    QCOMPARE(RatingRecord::ratingValue(RatingRecord::Skip, 4), 0);
    QCOMPARE(RatingRecord::ratingValue(RatingRecord::Close, 4), 6);
}

void PrintRecordsTest::densityWords_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("words");
    QTest::newRow("0.25") << 0.25 << "FILL_DENSITY_MEDIUM (25%)";
    // The percentage is rounded, not cut off: 0.199 is 19.9 percent and shows as 20, while 0.004
    // shows as 0.
    QTest::newRow("0.199") << 0.199 << "FILL_DENSITY_SMALL (20%)";
    QTest::newRow("0.004") << 0.004 << "FILL_DENSITY_HOLLOW (0%)";
    QTest::newRow("0.9") << 0.9 << "FILL_DENSITY_SOLID (90%)";
    QTest::newRow("0.5") << 0.5 << "FILL_DENSITY_LARGE (50%)";
    QTest::newRow("negative: unchanged") << -0.1 << QString();
}

void PrintRecordsTest::densityWords()
{
    QFETCH(double, fraction);
    QFETCH(QString, words);
    // The namespace must be spelled out, because inside this class the plain name finds the test
    // slot of the same name first.
    QCOMPARE(PrintSettingWords::densityWords(fraction), words);
    QCOMPARE(shortForm(-0.1), QStringLiteral("-0.1"));
    QCOMPARE(shortForm(0.00001), QStringLiteral("1e-05"));
    QCOMPARE(shortForm(2.0), QStringLiteral("2"));
}

// The texts are built here, while the rows are being made, so the test slot only compares two
// strings. The rows fix the edges: a bed at 40 shows N/A but 41 shows its value, and an adjustment
// of 999 reads as 0.
void PrintRecordsTest::temperatureTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bed 40") << bedTemperature(40) << "N/A";
    QTest::newRow("bed 41") << bedTemperature(41) << "41 \u00b0C";
    QTest::newRow("adjust 999") << temperatureAdjustment(999) << "0 (\u00b1\u00b0C)";
    QTest::newRow("adjust 0") << temperatureAdjustment(0) << "0 (\u00b1\u00b0C)";
    QTest::newRow("adjust -5") << temperatureAdjustment(-5) << "-5 (\u00b1\u00b0C)";
    QTest::newRow("shells 2") << shellWords(2) << "SHELLS_NORMAL";
    QTest::newRow("shells 5") << shellWords(5) << "5 Layers";
    QTest::newRow("material pair") << materialText("PETG", "PLA") << "PETG,PLA";
}

void PrintRecordsTest::temperatureTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// The list is split at commas: the first part is the layer count for nozzle 1, the third the type
// and the fourth the count for nozzle 2. The second part shows up in none of the texts. One part
// alone means not enabled; from two parts on, details appear and a part left out reads "--". A
// type that is present but unknown gives an empty text instead.
void PrintRecordsTest::reinforcementRows_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("details");
    QTest::addColumn<QStringList>("texts");   // enabled, type, layers by nozzle 1, by nozzle 2
    QTest::newRow("empty") << "" << false << false << QStringList {QString(), QString(), QString(), QString()};
    QTest::newRow("one part") << "3" << true << false << QStringList {"B_NO", QString(), QString(), QString()};
    QTest::newRow("four parts") << "3,0,1,5" << true << true << QStringList {"B_YES", "Shell Only", "3 Layers", "5 Layers"};
    QTest::newRow("unknown type") << "3,0,7,5" << true << true << QStringList {"B_YES", QString(), "3 Layers", "5 Layers"};
    QTest::newRow("two parts") << "3,0" << true << true << QStringList {"B_YES", "--", "3 Layers", "--"};
    QTest::newRow("three parts") << "3,0,2" << true << true << QStringList {"B_YES", "Infill Only", "3 Layers", "--"};
}

void PrintRecordsTest::reinforcementRows()
{
    QFETCH(QString, list);
    QFETCH(bool, shown);
    QFETCH(bool, details);
    QFETCH(QStringList, texts);
    const Reinforcement r = reinforcement(list);
    QCOMPARE(r.anyShown, shown);
    QCOMPARE(r.detailsShown, details);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE((QStringList {r.enabled, r.type, r.normalLayers, r.reinforcedLayers}), texts);
}

void PrintRecordsTest::printerNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("all") << "FXX" << "All";
    QTest::newRow("none") << "" << "--";
    // This code and the model name in the test record share their first nine characters and differ
    // from the tenth on, so a match must not demand full equality.
    QTest::newRow("long code, Junior shortened") << "ts1JA0A0XYZ" << "Vorevoz Jr. 2";
    // A code that matches no record comes back as it was given.
    QTest::newRow("unknown") << "zz9ZZ9Z9Q" << "zz9ZZ9Z9Q";
}

void PrintRecordsTest::printerNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    PrinterModelRecord junior;
    junior.PrinterName = QStringLiteral("Vorevoz Junior 2");
    junior.File3wModelName = QStringLiteral("ts1JA0A0XX");
    QCOMPARE(printerDisplayName(code, {junior}), name);
}

// The same inputs are changed step by step, so each check depends on the ones before. With PETG
// alone, 30 gets a speed word; with the pair "PETG,PLA" the material no longer equals PETG and the
// plain figure is shown.
void PrintRecordsTest::secondMaterialIsNotPetg()
{
    SpeedInputs in;
    in.advanced = true;
    in.modelCode = QStringLiteral("zz1ZZ0A0");
    in.layerHeight = 0.2;
    in.nozzleDiameter = 0.4;
    in.infillSpeed = 30;
    in.material = QStringLiteral("PETG");
    QCOMPARE(speedWords(in), QStringLiteral("SPEED1_MEDIUM"));
    in.material = materialText(QStringLiteral("PETG"), QStringLiteral("PLA"));
    QCOMPARE(speedWords(in), QStringLiteral("30 mm/s"));
    // Advanced four-nozzle models with another nozzle leave the label as it is.
    in.modelCode = QStringLiteral("ts1MW0A0");
    in.nozzleDiameter = 0.6;
    // Tests for null, not just empty: null is how the result says that no new text is to be set.
    QVERIFY(speedWords(in).isNull());
}

// Runs the slots under a QCoreApplication, so no display is needed; code under test that requires
// a GUI application would not work here.
QTEST_GUILESS_MAIN(PrintRecordsTest)
#include "test_print_records.moc"
