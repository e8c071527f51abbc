// The material catalogue: request addresses from the settings, a host that
// fetches the service's replies from a local server, the parsers, the
// look-ups by code, the merges and the encrypted per-model catalogue files.

#include "CatalogueTestServer.h"
#include "controller/catalogue/VURJsonObject.h"
#include "controller/catalogue/host/CatalogueHost.h"
#include "controller/crypto/VEKcrypt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

using reruz::VEKcrypt;

namespace {

// The build supplies a file path, but setLibraryFolder() takes a folder, so only the directory
// part is kept.
const QString standInFolder = QFileInfo(QStringLiteral(VUR3W_STANDIN_FILE)).absolutePath();
const QString fixtureFolder = QStringLiteral(VOZ_SOURCE_DIR "/tests/controller/catalogue_fixtures");

// A fixture that cannot be opened comes back as empty bytes, so the mistake shows up later, as a
// refused reply or a wrong count in the test using it.
QByteArray fixture(const QString &name)
{
    QFile file(fixtureFolder + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A null value removes the key instead of storing an empty one, which is how init() returns a
// setting to unset. The QSettings object ends with the function, so the change is written before a
// catalogue built afterwards reads it.
void setService(const char *key, const QString &value)
{
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    if (value.isNull())
        settings.remove(QStringLiteral("Services/") + QLatin1String(key));
    else
        settings.setValue(QStringLiteral("Services/") + QLatin1String(key), value);
}

// The mere presence of this file switches a newly built catalogue to the test host. Its folder may
// not exist yet, so a test that creates the file has to make the path first.
QString markerPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/VAZoreveDevor/xpyljfxdt.wzq");
}

// Wraps the elements the way the service does: one object whose single key names the array. The
// key varies by kind of reply, for example "getNozzle" or "profile-Printer".
QString reply(const char *arrayKey, const QJsonArray &elements)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject {{QLatin1String(arrayKey), elements}}).toJson());
}

// A missing key or a value that is no array gives an empty array, so callers can check sizes
// without testing for the key first.
QJsonArray list(const QJsonObject &member, const char *key)
{
    return member.value(QLatin1String(key)).toArray();
}

// Turns a catalogue file back into its JSON text. The two bracketed results cannot be mistaken for
// JSON, so a failed comparison tells whether opening or decrypting went wrong.
QString decryptedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    const QString hex = QString::fromLatin1(file.readAll());
    // Two hex digits make one byte, so half the length holds the whole plain text: 224 digits need
    // 112 bytes, and the buffer gets 114. The zero fill guarantees a terminator, because the
    // result is read below as a C string ending at the first zero byte.
    QByteArray plain(hex.size() / 2 + 2, '\0');
    if (VEKcrypt::aesDecrypt(hex, plain.data()) != 0)
        return QStringLiteral("<not decrypted>");
    return QString::fromUtf8(plain.constData());
}

// A catalogue with the fixture lists parsed.
VURJsonObject fixtureCatalogue()
{
    // The profile update reply is left out here, so a test that needs links or updates parses it
    // itself. The filament and ink lists are included because the nozzle and ink look-ups build
    // their records from them.
    VURJsonObject catalogue;
    catalogue.Analyze_printer(QString::fromUtf8(fixture("getPrinter.json")), QStringLiteral("getPrinter"));
    catalogue.Analyze_nozzle(QString::fromUtf8(fixture("getNozzle.json")));
    catalogue.Analyze_inkjet(QString::fromUtf8(fixture("getInkJet.json")));
    catalogue.Analyze_filament(QString::fromUtf8(fixture("getFilament.json")));
    return catalogue;
}

} // namespace

// Checks the catalogue from request addresses to encrypted files, mostly on objects filled from
// fixtures or from small replies built in place. Settings, the marker file and the crypto library
// folder live outside those objects, so init() resets them. Slots ending in _data supply the rows
// for the slot of the same name.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a row never
    // inherits the host, key or marker of the one before. The library folder is set again because
    // noCryptoLibraryWritesNothing() points it elsewhere.
    void init()
    {
        VEKcrypt::setLibraryFolder(standInFolder);
        QFile::remove(markerPath());
        for (const char *key : {"CatalogueHost", "CatalogueTestHost", "CatalogueKey"})
            setService(key, QString());
    }
    void cleanupTestCase() { VEKcrypt::setLibraryFolder(QString()); }

    void requestAddresses_data();
    void requestAddresses();
    void unsetServiceLeavesAddressesEmptyAndTheHostSaysSo();
    void hostFetchesAndParsesTheFiveReplies();
    void listRepliesThatAreNoObjectKeepTheLists_data();
    void listRepliesThatAreNoObjectKeepTheLists();
    void listEntries();
    void profileUpdates_data();
    void profileUpdates();
    void nozzleSearchByCodes_data();
    void nozzleSearchByCodes();
    void nozzleNames_data();
    void nozzleNames();
    void filamentAndInkjetColumns();
    void catalogueFiles();
    void catalogueFileLengths_data();
    void catalogueFileLengths();
    void catalogueFileNamesStayInTheFolder();
    void noCryptoLibraryWritesNothing();
    void combineSixteenthPrinter();
    void copyAndMove();
};

// A row without a key leaves CatalogueKey unset and so expects the built-in key. The marker
// changes only the host, not the key.
void TestCatalogue::requestAddresses_data()
{
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expectedBase");
    QTest::addColumn<QString>("expectedKey");
    QTest::newRow("production") << false << QString() << "http://prod.invalid:81" << "quendlmarsh";
    QTest::newRow("test marker") << true << QString() << "http://test.invalid:82" << "quendlmarsh";
    QTest::newRow("own key") << false << "k2" << "http://prod.invalid:81" << "k2";
}

void TestCatalogue::requestAddresses()
{
    QFETCH(bool, marker);
    QFETCH(QString, key);
    QFETCH(QString, expectedBase);
    QFETCH(QString, expectedKey);
    // The trailing slash is deliberate: the expected base has none, so the row fails if joining
    // the host and "/material/getPrinter" leaves a double slash.
    setService("CatalogueHost", QStringLiteral("http://prod.invalid:81/"));
    setService("CatalogueTestHost", QStringLiteral("http://test.invalid:82"));
    if (!key.isEmpty())
        setService("CatalogueKey", key);
    if (marker) {
        // QFile creates the file but not its folders, hence the mkpath. Nothing is written, so an
        // empty marker has to be enough.
        QVERIFY(QDir().mkpath(QFileInfo(markerPath()).absolutePath()));
        QFile file(markerPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // The addresses are worked out during construction, so the settings and the marker have to be
    // in place before this line.
    const VURJsonObject catalogue;
    const QString query = QStringLiteral("?key=") + expectedKey;
    QCOMPARE(catalogue.printerUrl.toString(), expectedBase + "/material/getPrinter" + query);
    QCOMPARE(catalogue.nozzleUrl.toString(), expectedBase + "/material/getNozzle" + query);
    QCOMPARE(catalogue.inkjetUrl.toString(), expectedBase + "/material/getInkJet" + query);
    QCOMPARE(catalogue.filamentUrl.toString(), expectedBase + "/material/getFilament" + query);
    QCOMPARE(catalogue.profileVersionUrl.toString(), expectedBase + "/material/checkVersionProfile" + query);
    // Unlike the other addresses this one is a plain string that ends open after "index=", so a
    // printer index can be appended directly.
    QCOMPARE(catalogue.printerIndexUrlPrefix, expectedBase + "/material/getByPrinterIndex" + query + "&index=");
    // A fresh object has to start with nothing parsed and no spare address set; later tests rely
    // on this when they check what one parse adds.
    for (const QUrl *spare : {&catalogue.spareUrl1, &catalogue.spareUrl2, &catalogue.spareUrl3, &catalogue.spareUrl4})
        QVERIFY(spare->isEmpty());
    QVERIFY(catalogue.updatedPrinterIndexes.isEmpty());
    for (const QJsonObject *member : {&catalogue.printerListJson, &catalogue.nozzleListJson,
                                      &catalogue.inkjetListJson, &catalogue.filamentListJson})
        QVERIFY(member->isEmpty());
    QVERIFY(catalogue.profileReferenceTime.isNull());

    // The marker counts only while an object is built.
    QFile::remove(markerPath());
    QCOMPARE(catalogue.printerUrl.toString().startsWith(expectedBase), true);
}

void TestCatalogue::unsetServiceLeavesAddressesEmptyAndTheHostSaysSo()
{
    // init() has removed the host setting, so the addresses cannot be built and remain empty.
    VURJsonObject catalogue;
    QVERIFY(catalogue.printerUrl.isEmpty());
    QVERIFY(catalogue.profileVersionUrl.isEmpty());
    QVERIFY(catalogue.printerIndexUrlPrefix.isEmpty());
    QString error;
    // The refusal has to name the setting to fill in, so that a user can tell a missing
    // configuration from a network failure.
    QVERIFY(!CatalogueHost(2000).loadCatalogue(catalogue, QStringLiteral("getPrinter"), &error));
    QVERIFY2(error.contains(QLatin1String("Services/CatalogueHost")), qPrintable(error));
}

void TestCatalogue::hostFetchesAndParsesTheFiveReplies()
{
    // Server and client share this thread. The server replies from signals, so the fetch works
    // only if loadCatalogue() keeps the event loop turning while it waits.
    CatalogueTestServer server;
    QVERIFY(server.start());
    // The fixture files carry the names of the service's endpoints, so one name gives both path
    // and body. The server drops the query before its look-up, so the paths are registered without
    // a key.
    for (const char *name : {"getPrinter", "getNozzle", "getInkJet", "getFilament", "checkVersionProfile"})
        server.serve(QStringLiteral("/material/") + QLatin1String(name),
                     fixture(QLatin1String(name) + QStringLiteral(".json")));
    // The port is known only once the server listens, and the address has to be stored before the
    // catalogue below is built, since that is when it is read.
    setService("CatalogueHost", server.baseAddress());

    VURJsonObject catalogue;
    QString error;
    QVERIFY2(CatalogueHost(5000).loadCatalogue(catalogue, QStringLiteral("getPrinter"), &error), qPrintable(error));
    // One request per list, and the loop below checks that each carries the key as its whole
    // query.
    QCOMPARE(server.requests().size(), 5);
    for (const QString &target : server.requests())
        QVERIFY2(target.endsWith(QLatin1String("?key=quendlmarsh")), qPrintable(target));

    const QJsonArray printers = list(catalogue.printerListJson, "PrinterList");
    QCOMPARE(printers.size(), 3);
    QCOMPARE(printers.at(0).toObject().value("ModelName").toString(), QStringLiteral("ts1J00A000"));
    QCOMPARE(list(catalogue.nozzleListJson, "NozzleList").size(), 2);
    QCOMPARE(list(catalogue.inkjetListJson, "InkjetList").size(), 2);
    QCOMPARE(list(catalogue.filamentListJson, "FlimentList").size(), 2);
    // Links and updates are counted separately: all five elements became links, but only three
    // passed as updates. Those three also appear in the index text, which ends every index with a
    // comma.
    QCOMPARE(list(catalogue.profileLinkJson, "ProfileLinkList").size(), 5);
    QCOMPARE(list(catalogue.profileUpdateJson, "ProfileUpdateList").size(), 3);
    QCOMPARE(catalogue.updatedPrinterIndexes, QStringLiteral("3,0,9,"));

    // A failed request is the host's error, not an empty catalogue.
    server.serve(QStringLiteral("/material/getNozzle"), QByteArray());
    // The extra path segment makes the target "/elsewhere/material/getPrinter", which the server
    // does not know, so the request ends in 404 and the error has to name the request.
    setService("CatalogueHost", server.baseAddress() + "/elsewhere");
    VURJsonObject missing;
    QVERIFY(!CatalogueHost(5000).loadCatalogue(missing, QStringLiteral("getPrinter"), &error));
    QVERIFY2(error.contains(QLatin1String("getPrinter")), qPrintable(error));
}

// An empty object is refused just like text that does not parse, and so is an array at the top
// level, even when an element inside it has the right key.
void TestCatalogue::listRepliesThatAreNoObjectKeepTheLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty object") << "{}";
    QTest::newRow("top-level array") << "[{\"getNozzle\":[]}]";
    QTest::newRow("not JSON") << "getNozzle";
    QTest::newRow("empty text") << "";
}

void TestCatalogue::listRepliesThatAreNoObjectKeepTheLists()
{
    QFETCH(QString, text);
    VURJsonObject catalogue = fixtureCatalogue();
    catalogue.Analyze_profileUpdate(QString::fromUtf8(fixture("checkVersionProfile.json")));
    // This copy is the reference for the comparisons below. It works because a later parse into
    // one object does not reach a copy, which copyAndMove() checks.
    const VURJsonObject before = catalogue;
    QVERIFY(!catalogue.Analyze_printer(text, QStringLiteral("getPrinter")));
    QVERIFY(!catalogue.Analyze_nozzle(text));
    QVERIFY(!catalogue.Analyze_inkjet(text));
    QVERIFY(!catalogue.Analyze_filament(text));
    QVERIFY(!catalogue.Analyze_profileUpdate(text));
    QCOMPARE(catalogue.printerListJson, before.printerListJson);
    QCOMPARE(catalogue.nozzleListJson, before.nozzleListJson);
    QCOMPARE(catalogue.inkjetListJson, before.inkjetListJson);
    QCOMPARE(catalogue.filamentListJson, before.filamentListJson);
    QCOMPARE(catalogue.profileLinkJson, before.profileLinkJson);
    QCOMPARE(catalogue.profileUpdateJson, before.profileUpdateJson);
    // The index text is the exception: it describes the latest parse only, so a refused reply
    // clears it although the stored lists stay. Otherwise old printers would look freshly updated.
    QVERIFY(catalogue.updatedPrinterIndexes.isEmpty());
}

void TestCatalogue::listEntries()
{
    VURJsonObject catalogue = fixtureCatalogue();
    const QJsonArray printers = list(catalogue.printerListJson, "PrinterList");
    // The number in the middle is an empty entry in its place.
    QCOMPARE(printers.size(), 3);
    QCOMPARE(printers.at(1).toObject(), QJsonObject());
    QCOMPARE(printers.at(2).toObject().value("ModelName").toString(), QStringLiteral("ts1CP0A000"));
    // Extra keys are dropped, missing keys stay missing, types are kept.
    const QJsonObject first = printers.at(0).toObject();
    // Only known keys are taken over; the exact count in the next check catches an unknown key
    // slipping through as well as a known one getting lost.
    QVERIFY(!first.contains("cSerial"));
    QCOMPARE(first.size(), 18);
    QCOMPARE(first.value("cHeatedBed"), QJsonValue(false));
    QVERIFY(!printers.at(2).toObject().contains("cOpenFilament"));
    QVERIFY(!list(catalogue.nozzleListJson, "NozzleList").at(0).toObject().contains("cExtra"));

    // A reply without the named array stores an empty list and succeeds.
    QVERIFY(catalogue.Analyze_printer(QString::fromUtf8(fixture("getPrinter.json")), QStringLiteral("printers")));
    // The array's key is the second argument, so the same valid reply yields nothing when asked
    // for "printers". This counts as success and overwrites the three entries stored before.
    QCOMPARE(catalogue.printerListJson, QJsonObject({{"PrinterList", QJsonArray()}}));
    // The same kind parsed again keeps only the second reply's entries.
    QVERIFY(catalogue.Analyze_nozzle(reply("getNozzle", {QJsonObject {{"cNZCode", "NC"}}})));
    QCOMPARE(list(catalogue.nozzleListJson, "NozzleList"), QJsonArray({QJsonObject {{"cNZCode", "NC"}}}));
    // An array that is present but empty is a valid answer and clears the list, in contrast to the
    // bare empty object, which is refused and changes nothing.
    QVERIFY(catalogue.Analyze_filament(reply("getFilament", QJsonArray {})));
    QCOMPARE(catalogue.filamentListJson, QJsonObject({{"FlimentList", QJsonArray()}}));
}

// The links column counts all elements of the reply, while indexes lists only those accepted as
// updates. The result is true when at least one was accepted.
void TestCatalogue::profileUpdates_data()
{
    QTest::addColumn<QJsonArray>("elements");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("indexes");
    QTest::addColumn<int>("links");
    // The index is a QJsonValue so that a row can also pass text or a fraction in its place.
    auto element = [](const QJsonValue &index, const QString &date) {
        return QJsonObject {{"cPLIndex", index}, {"cModelName", "m"}, {"cDate", date}};
    };
    QTest::newRow("three valid")
        << QJsonArray {element(3, "2026-01-01 00:00:00"), element(7, "2026-01-02 00:00:00"), element(9, "2026-01-03 00:00:00")}
        << true << "3,7,9," << 3;
    // Date and time have to be separated by a blank. With a T the element is no update, yet it
    // still counts as a link.
    QTest::newRow("joined by T") << QJsonArray {element(4, "2026-01-01T00:00:00")} << false << "" << 1;
    // An index that is not a whole number does not drop the element; it is read as 0, here for the
    // text "12" and below for 2.5.
    QTest::newRow("text index") << QJsonArray {element("12", "2026-01-01 00:00:00")} << true << "0," << 1;
    QTest::newRow("fraction of an index") << QJsonArray {element(2.5, "2026-01-01 00:00:00")} << true << "0," << 1;
    QTest::newRow("fractional seconds") << QJsonArray {element(5, "2026-01-01 00:00:00.250Z")} << true << "5," << 1;
    QTest::newRow("impossible date") << QJsonArray {element(6, "2026-02-30 00:00:00")} << false << "" << 1;
    // The bare 7 adds a link but no update, hence two links against the single index 8.
    QTest::newRow("number among elements") << QJsonArray {7, element(8, "2026-01-01 00:00:00")} << true << "8," << 2;
}

void TestCatalogue::profileUpdates()
{
    QFETCH(QJsonArray, elements);
    QFETCH(bool, result);
    QFETCH(QString, indexes);
    QFETCH(int, links);
    VURJsonObject catalogue;
    // A first, valid reply gives the object some earlier state, so that the rows that fail can
    // show whether it survives.
    QVERIFY(catalogue.Analyze_profileUpdate(reply("profile-Printer", {QJsonObject {{"cPLIndex", 1}, {"cDate", "2020-05-06 07:08:09"}}})));
    const QJsonObject earlierUpdates = catalogue.profileUpdateJson;
    // The date is not stored as received: it is read as UTC and kept in Qt's text form, so the
    // expected value is built the same way.
    QCOMPARE(list(earlierUpdates, "ProfileUpdateList").at(0).toObject().value("cDate").toString(),
             QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::UTC).toString(Qt::TextDate));

    QCOMPARE(catalogue.Analyze_profileUpdate(reply("profile-Printer", elements)), result);
    QCOMPARE(catalogue.updatedPrinterIndexes, indexes);
    // The count covers the second reply alone. Links are replaced even when the parse reports
    // failure, whereas the update list then keeps its earlier content, as the last branch checks.
    QCOMPARE(list(catalogue.profileLinkJson, "ProfileLinkList").size(), links);
    // Every accepted index ends with a comma, so counting commas counts updates: "3,7,9," means
    // three.
    if (result)
        QCOMPARE(list(catalogue.profileUpdateJson, "ProfileUpdateList").size(), indexes.count(QLatin1Char(',')));
    else
        QCOMPARE(catalogue.profileUpdateJson, earlierUpdates);
}

void TestCatalogue::nozzleSearchByCodes_data()
{
    // Codes are split at commas and compared exactly. Results follow the order asked for, not the
    // order of the list, repeats are kept, and a blank after the comma belongs to the code, so "
    // NB" finds nothing.
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("order of the codes") << "NB,NA" << QStringList {"NB", "NA"};
    QTest::newRow("unknown code skipped") << "NB,NZ,NA" << QStringList {"NB", "NA"};
    QTest::newRow("case matters") << "na" << QStringList {};
    QTest::newRow("twice") << "NA,NA" << QStringList {"NA", "NA"};
    QTest::newRow("blank after comma") << "NA, NB" << QStringList {"NA"};
    QTest::newRow("empty code matches a missing code") << "" << QStringList {"<none>"};
}

void TestCatalogue::nozzleSearchByCodes()
{
    QFETCH(QString, codes);
    QFETCH(QStringList, found);
    VURJsonObject catalogue;
    QVERIFY(catalogue.Searching4NozzleList(codes).isEmpty()); // nothing parsed yet
    // The third entry has a number as its code, so it cannot be found under "5"; its product name
    // marks it in the results.
    catalogue.Analyze_nozzle(reply("getNozzle", {QJsonObject {{"cNZCode", "NA"}, {"cProductName", "a"}},
                                                 QJsonObject {{"cNZCode", "NB"}, {"cProductName", "b"}},
                                                 QJsonObject {{"cNZCode", 5}, {"cProductName", "<none>"}}}));
    QStringList names;
    const QJsonArray records = catalogue.Searching4NozzleList(codes);
    for (const QJsonValue record : records)
        names << (record.toObject().contains("ZipCode") && record.toObject().value("ZipCode").isString()
                      ? record.toObject().value("ZipCode").toString()
                      : record.toObject().value("Name").toString());
    QCOMPARE(names, found);
    if (found.size() == 2 && found.first() == found.last())
        QCOMPARE(records.at(0), records.at(1));
}

void TestCatalogue::nozzleNames_data()
{
    // The name is the part of the product name before the underscore, so "0.4mm_Standard" gives
    // "0.4mm". A value that is not text passes unchanged, and a missing one stays missing.
    QTest::addColumn<QJsonValue>("productName");
    QTest::addColumn<QJsonValue>("name");
    QTest::newRow("type after underscore") << QJsonValue("0.4mm_Standard") << QJsonValue("0.4mm");
    QTest::newRow("no underscore") << QJsonValue("Standard") << QJsonValue("Standard");
    QTest::newRow("leading underscore") << QJsonValue("_Standard") << QJsonValue("");
    QTest::newRow("number") << QJsonValue(4) << QJsonValue(4);
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined);
}

void TestCatalogue::nozzleNames()
{
    QFETCH(QJsonValue, productName);
    QFETCH(QJsonValue, name);
    QJsonObject entry {{"cNZCode", "N"}, {"cFLZCode", ""}};
    // An undefined product name means the key is absent from the reply. On the way back, value()
    // also gives undefined for an absent key, so one comparison covers this row too.
    if (!productName.isUndefined())
        entry.insert("cProductName", productName);
    VURJsonObject catalogue;
    // Puts a leftover entry into the shared array, so the last check can tell whether a look-up
    // clears it instead of appending to it.
    catalogue.filamentArray = QJsonArray {1};
    catalogue.Analyze_nozzle(reply("getNozzle", {entry}));
    const QJsonObject record = catalogue.Searching4NozzleList(QStringLiteral("N")).at(0).toObject();
    QCOMPARE(record.value("Name"), name);
    QCOMPARE(record.value("SupportFilament"), QJsonValue(QJsonArray()));
    QVERIFY(catalogue.filamentArray.isEmpty());
}

void TestCatalogue::filamentAndInkjetColumns()
{
    VURJsonObject catalogue = fixtureCatalogue();

    // The look-up joins two lists: it finds the nozzle by code and puts the records of its
    // filaments into "SupportFilament". QJsonObject returns its keys sorted, so the expected names
    // below are in alphabetical order.
    const QJsonObject nozzle = catalogue.Searching4NozzleList(QStringLiteral("NA")).at(0).toObject();
    // Keys whose source the fixture entry lacks are left out.
    QCOMPARE(nozzle.keys(), QStringList({"DualHead", "Index", "MaxTemperature", "MinTemperature", "Name",
                                         "NozzleDiameter", "NozzleType", "SupportFilament", "ZipCode"}));
    const QJsonArray filaments = nozzle.value("SupportFilament").toArray();
    QCOMPARE(filaments.size(), 2);
    // The member array holds the filaments of the latest look-up, so its content changes with the
    // next nozzle search.
    QCOMPARE(catalogue.filamentArray, filaments);

    const QJsonObject pla = filaments.at(0).toObject();
    QCOMPARE(pla.value("ZipCode").toString(), QStringLiteral("F1"));
    const QJsonArray weights = pla.value("WeightList").toArray();
    // Whole entries are compared, so a figure of 0 has to be present as a number; leaving the key
    // out would fail.
    QCOMPARE(weights, QJsonArray({QJsonObject {{"WeightCode", "A"}, {"Weight", 1}, {"TotalLength", 0}, {"Price", 0}},
                                  QJsonObject {{"WeightCode", "B"}, {"Weight", 0}, {"TotalLength", 0}, {"Price", 0}}}));
    const QJsonArray colours = pla.value("ColorList").toArray();
    QCOMPARE(colours.size(), 3);
    QCOMPARE(colours.at(0).toObject().value("NozzleTemperature"), QJsonValue("210"));
    QCOMPARE(colours.at(1).toObject().value("Name"), QJsonValue("Blue"));
    // The nozzle temperature is the number 0 here but the text "210" in the first colour, so a
    // reader of these records has to accept both types.
    QCOMPARE(colours.at(2).toObject(), QJsonObject({{"ColorCode", "C3"}, {"Name", "--"}, {"NozzleTemperature", 0},
                                                    {"BedTemperature", 0}, {"RetractLength", 0}, {"RetractSpeed", 0}}));
    // A filament without weight or colour codes has both lists, empty.
    const QJsonObject abs = filaments.at(1).toObject();
    QCOMPARE(abs.value("WeightList"), QJsonValue(QJsonArray()));
    QCOMPARE(abs.value("ColorList"), QJsonValue(QJsonArray()));

    // Both codes exist, so the records come back in the order asked for, and the checks below rely
    // on the positions.
    const QJsonArray inks = catalogue.Searching4InkjetList(QStringLiteral("INK1,INK2"));
    QCOMPARE(inks.size(), 2);
    const QJsonObject colourInk = inks.at(0).toObject();
    QCOMPARE(colourInk.value("SupportColor"), QJsonValue(QJsonObject {{"C", "C"}, {"M", "M"}, {"Y", "Y"}, {"K", "K"}}));
    QCOMPARE(colourInk.value("WeightList"), QJsonValue(QJsonArray {QJsonObject {{"WeightCode", "W1"}, {"Weight", 10}, {"Price", 5}},
                                                                   QJsonObject {{"WeightCode", "W2"}, {"Weight", 20.5}, {"Price", 0}}}));
    QCOMPARE(colourInk.value("NeedFan"), QJsonValue(1));
    // Either spelling of the colour name reaches the record.
    QCOMPARE(colourInk.value("ColorName"), QJsonValue("CMYK"));
    const QJsonObject plainInk = inks.at(1).toObject();
    QCOMPARE(plainInk.value("ColorName"), QJsonValue("Black"));
    // Inks differ from filaments here: without weights the list is left out altogether, while
    // "SupportColor" is present as an empty object.
    QVERIFY(!plainInk.contains("WeightList"));
    QCOMPARE(plainInk.value("SupportColor"), QJsonValue(QJsonObject()));
}

void TestCatalogue::catalogueFiles()
{
    QTemporaryDir dir;
    VURJsonObject catalogue = fixtureCatalogue();
    QJsonArray printers = list(catalogue.printerListJson, "PrinterList");
    // A later printer of the same model replaces the earlier one's file.
    QJsonObject again = printers.at(0).toObject();
    // The changed index shows which of the two entries with the same model name ended up in the
    // file, and the number in "cNLStandard" tests a code list that is not text.
    again.insert("cPLIndex", 42);
    again.insert("cNLStandard", 7);
    printers.append(again);
    catalogue.printerListJson.insert("PrinterList", printers);

    const QString folder = dir.path() + "/catalogue";
    catalogue.CombineFinal_ToJson(folder);
    // Four entries give three files. The empty middle entry has no model name and becomes ".json",
    // which is listed only because of QDir::Hidden, and the appended printer shares its name with
    // the first.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({".json", "ts1CP0A000.json", "ts1J00A000.json"}));
    // The member keeps the record merged last, which is the appended printer; the file comparison
    // below depends on that.
    QCOMPARE(catalogue.finalPrinterJson.value("PLIndex"), QJsonValue(42));

    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder + "/" + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // AES works on 16-byte blocks, which are 32 hex digits each, so any other length or an
        // upper-case digit means the file is not in the expected form.
        QVERIFY2(QRegularExpression("^([0-9a-f]{32})+$").match(QString::fromLatin1(file.readAll())).hasMatch(),
                 qPrintable(name));
    }
    const QJsonObject record =
        QJsonDocument::fromJson(decryptedFile(folder + "/ts1J00A000.json").toUtf8()).object();
    QCOMPARE(record, catalogue.finalPrinterJson);
    // Comparing the parsed objects would hide differences in layout, so the text is compared too:
    // it has to be compact JSON with nothing after it.
    QCOMPARE(decryptedFile(folder + "/ts1J00A000.json").toUtf8(),
             QJsonDocument(record).toJson(QJsonDocument::Compact));
    // The number in "cNLStandard" gives no standard nozzles.
    QCOMPARE(record.value("NLStandardList"), QJsonValue(QJsonArray()));
    QCOMPARE(record.value("NLOptionalList").toArray().size(), 1);
    QCOMPARE(record.value("SupportOpenFilament"), QJsonValue(true));

    const QJsonObject colour = QJsonDocument::fromJson(decryptedFile(folder + "/ts1CP0A000.json").toUtf8()).object();
    QCOMPARE(colour.value("InkList").toArray().size(), 1);
    QCOMPARE(colour.value("NLStandardList").toArray().at(0).toObject().value("ZipCode"), QJsonValue("NB"));
    // A key missing from the printer's entry stays missing in the merged file instead of turning
    // into false.
    QVERIFY(!colour.contains("SupportOpenFilament"));
}

void TestCatalogue::catalogueFileLengths_data()
{
    QTest::addColumn<int>("recordBytes");
    QTest::addColumn<int>("hexCharacters");
    // 100 bytes are filled up to seven blocks of 16, which is 112 bytes or 224 digits. The next
    // row's 96 bytes fill six blocks exactly, and no further block is added, so 192 digits remain.
    QTest::newRow("100 bytes") << 100 << 224;
    QTest::newRow("96 bytes") << 96 << 192;
}

void TestCatalogue::catalogueFileLengths()
{
    QFETCH(int, recordBytes);
    QFETCH(int, hexCharacters);
    // This is the record expected for a printer with only a model name and no parsed lists. Its
    // length is measured, not assumed, and the name then fills the rest up to recordBytes.
    const QByteArray frame = QJsonDocument(QJsonObject {{"InkList", QJsonArray()}, {"ModelName", ""},
                                                        {"NLOptionalList", QJsonArray()}, {"NLStandardList", QJsonArray()}})
                                 .toJson(QJsonDocument::Compact);
    const QString name(recordBytes - frame.size(), QLatin1Char('m'));
    VURJsonObject catalogue;
    catalogue.Analyze_printer(reply("p", {QJsonObject {{"ModelName", name}}}), QStringLiteral("p"));
    QTemporaryDir dir;
    catalogue.CombineFinal_ToJson(dir.path());
    QFile file(dir.path() + "/" + name + ".json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(hexCharacters));
    // This counts characters, which equals bytes only because the whole record is ASCII. It also
    // shows that the padding does not end up in the text.
    QCOMPARE(decryptedFile(file.fileName()).size(), recordBytes);
}

void TestCatalogue::catalogueFileNamesStayInTheFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/inner";
    QVERIFY(QDir().mkpath(folder));
    VURJsonObject catalogue;
    // Three names that would lead out of the folder or into a subfolder come before a plain one,
    // so the test also shows that a skipped printer does not stop those after it.
    catalogue.Analyze_printer(reply("p", {QJsonObject {{"ModelName", "../evil"}}, QJsonObject {{"ModelName", "a/b"}},
                                          QJsonObject {{"ModelName", ".."}}, QJsonObject {{"ModelName", "good"}}}),
                              QStringLiteral("p"));
    catalogue.CombineFinal_ToJson(folder);
    // Folders are listed along with files, because "a/b" could leave behind a folder named "a".
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"good.json"}));
    // The parent is checked as well: "../evil" would have put its file here, next to "inner".
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"inner"}));
}

void TestCatalogue::noCryptoLibraryWritesNothing()
{
    QTemporaryDir dir;
    QTemporaryDir empty;
    // A folder without the library makes encryption impossible. The setting outlives this test,
    // and init() puts the usual folder back before the next one.
    VEKcrypt::setLibraryFolder(empty.path());
    VURJsonObject catalogue = fixtureCatalogue();
    catalogue.CombineFinal_ToJson(dir.path() + "/new");
    // Not even the output folder may appear, so a failed run leaves no trace.
    QVERIFY(!QFileInfo::exists(dir.path() + "/new"));

    // Existing files stay as they were.
    QFile old(dir.path() + "/ts1J00A000.json");
    // The name matches a printer in the fixtures, so this is a file the run would normally
    // replace. Its two bytes have to survive, which rules out opening it for writing before the
    // encryption has worked.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("00");
    old.close();
    catalogue.CombineFinal_ToJson(dir.path());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"ts1J00A000.json"}));
    QCOMPARE(QFileInfo(old.fileName()).size(), qint64(2));
}

void TestCatalogue::combineSixteenthPrinter()
{
    VURJsonObject catalogue = fixtureCatalogue();
    QJsonArray printers;
    // Ten printers are too few on purpose: CombineFinal_Json() merges the entry at position 15,
    // which does not exist yet.
    for (int i = 0; i < 10; ++i)
        printers.append(QJsonObject {{"ModelName", QString::number(i)}, {"cNLStandard", "NA"}});
    catalogue.printerListJson = QJsonObject {{"PrinterList", printers}};
    // With ten printers an empty sixteenth is merged: only the three lists,
    // each the search for empty text.
    QVERIFY(catalogue.CombineFinal_Json());
    QCOMPARE(catalogue.finalPrinterJson.keys(), QStringList({"InkList", "NLOptionalList", "NLStandardList"}));
    QCOMPARE(catalogue.finalPrinterJson.value("NLStandardList").toArray(),
             catalogue.Searching4NozzleList(QString()));
    QCOMPARE(catalogue.finalPrinterJson.value("InkList").toArray(), catalogue.Searching4InkjetList(QString()));

    // Extends the list to sixteen entries, so that position 15 now holds the printer named "15",
    // the only one whose name should reach the record.
    for (int i = 10; i < 16; ++i)
        printers.append(QJsonObject {{"ModelName", QString::number(i)}, {"cILZCode", "INK1"}, {"cNLStandard", "NA"}});
    catalogue.printerListJson = QJsonObject {{"PrinterList", printers}};
    QVERIFY(catalogue.CombineFinal_Json());
    const QJsonArray inks = catalogue.finalPrinterJson.value("InkList").toArray();
    QCOMPARE(inks.size(), 1);
    QCOMPARE(catalogue.finalPrinterJson.value("ModelName"), QJsonValue("15"));

    // The null ink code leaves the ink list of the previous merge in place, while the nozzle list
    // is looked up anew. The merged record thus carries over between calls, and the order of the
    // merges in this test matters.
    printers.replace(15, QJsonObject {{"ModelName", "15b"}, {"cILZCode", QJsonValue::Null}, {"cNLStandard", "NB"}});
    catalogue.printerListJson = QJsonObject {{"PrinterList", printers}};
    QVERIFY(catalogue.CombineFinal_Json());
    QCOMPARE(catalogue.finalPrinterJson.value("InkList").toArray(), inks);
    QCOMPARE(catalogue.finalPrinterJson.value("NLStandardList").toArray().at(0).toObject().value("ZipCode"),
             QJsonValue("NB"));
}

void TestCatalogue::copyAndMove()
{
    VURJsonObject source = fixtureCatalogue();
    VURJsonObject copy(source);
    QCOMPARE(copy.nozzleListJson, source.nozzleListJson);
    // Parsing an empty array into the copy clears its nozzles; the source has to keep both of its
    // own, so the two objects share no visible state.
    QVERIFY(copy.Analyze_nozzle(reply("getNozzle", QJsonArray {})));
    QCOMPARE(list(source.nozzleListJson, "NozzleList").size(), 2);
    QCOMPARE(list(copy.nozzleListJson, "NozzleList").size(), 0);

    VURJsonObject moved(std::move(source));
    QCOMPARE(list(moved.nozzleListJson, "NozzleList").size(), 2);
    source = copy; // a moved-from object can be assigned to
    QCOMPARE(source.nozzleListJson, copy.nozzleListJson);
    VURJsonObject target;
    target = std::move(moved);
    QCOMPARE(list(target.printerListJson, "PrinterList").size(), 3);
    // The moved-from object is given a fresh value before it is read, as its content after the
    // move is not relied on.
    moved = VURJsonObject();
    QVERIFY(moved.printerListJson.isEmpty());
}

// The guiless variant creates a QCoreApplication, which gives the local server its event loop
// without needing a display. The moc include below is required because the Q_OBJECT class is
// defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
