// Firmware versions, the choice among built-in images and downloads, the
// name a download is stored under and the update-check query.

#include "printer/FirmwareChoice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using voz::firmware::BundledChoice;
using voz::firmware::DeviceFacts;

// Lets the enumeration travel through QVariant, which the "kind" column, QFETCH and QTEST rely on.
// It has to stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(BundledChoice::Kind)

class FirmwareChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the one of the same name ending in _data: the data slot fills a
    // table, then the plain slot runs once per row. Both names must change together, or the check
    // runs without its rows and its fetches fail.
    void versionIntegers_data();
    void versionIntegers();
    void wifiBoxSerials_data();
    void wifiBoxSerials();
    void choice_data();
    void choice();
    void downloadNames_data();
    void downloadNames();
    void queryKeysInOrder();
    void deviceKeys();
    void realImagesRecognised_data();
    void realImagesRecognised();
};

void FirmwareChoiceTest::versionIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Each part weighs a hundred times the next one: 1 * 10000 + 2 * 100 + 5 = 10205.
    QTest::newRow("three parts") << "1.2.5" << 10205;
    QTest::newRow("program") << "2.1.2" << 20102;
    // A single letter counts on from 9, so a is 10, d is 13, e is 14 and p is 25: 130000 + 1400 +
    // 25 = 131425. That puts the demo version above ordinary ones such as 9.9.9, which is 90909.
    QTest::newRow("letters") << "d.e.p" << 131425;
    QTest::newRow("upper-case letter") << "1.2.A" << 10210;
    QTest::newRow("four parts") << "17.2.6.27" << 17020627;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("dashes") << "--" << 0;
    QTest::newRow("letter part") << "1.2.a" << 10210;
    // The same value as "1.2.a" above, so two different texts can compare as equal.
    QTest::newRow("wide part overlaps") << "1.2.10" << 10210;
    // A part mixing digits and letters counts as 0 without spoiling the rest: 0 * 100 + 1 = 1.
    QTest::newRow("not a number counts 0") << "8b.1" << 1;
    QTest::newRow("four-part app version") << "2.1.2.0" << 2010200;
    // Five two-digit parts run past 32 bits and wrap like an unsigned number.
    QTest::newRow("wraps") << "99.99.99.99.99" << int(quint32(9999999999ULL % 4294967296ULL));
}

void FirmwareChoiceTest::versionIntegers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(compareVersion(text), value);
    // Passing 3 must not cut longer versions: the four-part and five-part rows expect the same
    // value either way.
    QCOMPARE(compareVersion(text, 3), value);
}

void FirmwareChoiceTest::wifiBoxSerials_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("box");
    QTest::newRow("ends with tag") << "ABC123,8RWB1" << true;
    // The tag need not end the serial; what counts here is that it directly follows the comma.
    QTest::newRow("tag at first comma") << "ABC,8RWB1,X" << true;
    QTest::newRow("tag alone") << ",8RWB1" << true;
    QTest::newRow("printer") << "3DP01PEU0000001" << false;
    QTest::newRow("other tag") << "ABC,8RWB2" << false;
    QTest::newRow("empty") << "" << false;
}

void FirmwareChoiceTest::wifiBoxSerials()
{
    QFETCH(QString, serial);
    QFETCH(bool, box);
    QCOMPARE(voz::firmware::isWifiBoxSerial(serial), box);
}

void FirmwareChoiceTest::choice_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("revisionB");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("boxSn");
    QTest::addColumn<QString>("boxFirmware");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<BundledChoice::Kind>("kind");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("shown");
    const QString sn = QStringLiteral("3DP01");
    // Fills the three box columns with empty strings, so these rows describe plain printers. The
    // values go in the order of the addColumn calls, which is why latest, though the last
    // parameter, is streamed before kind.
    const auto row = [&](const char *name, const char *model, bool b, const char *fw, BundledChoice::Kind kind,
                         const char *image = "", const char *shown = "", const char *latest = "") {
        QTest::newRow(name) << model << b << fw << sn << QString() << QString() << QString() << latest << kind << image << shown;
    };
    // This pair brackets the limit: 10205 still needs the upgrade and 10206 does not. There is no
    // built-in image to offer, so both image and version stay empty.
    row("old A10 at 1.2.5 must upgrade without image", "VozovezA10", false, "1.2.5", BundledChoice::MandatoryWithoutImage);
    row("old A10 at 1.2.6 nothing", "VozovezA10", false, "1.2.6", BundledChoice::None);
    row("Pro below 1.3.2", "ZezovorUZ10", false, "1.3.1", BundledChoice::Mandatory, "firmwarelastForPro.bin", "1.3.2");
    row("Pro3in1 below 1.1.3", "DudidarER10", false, "1.1.2", BundledChoice::Mandatory, "firmwarelastForPro3in1.bin", "1.1.3");
    row("JR10 below 2.2.6", "ts1J00A000", false, "2.2.5", BundledChoice::Mandatory, "firmwarelastForJR10.bin", "2.2.6");
    row("JR10W below 2.2.9", "ts1JW0A000", false, "2.2.8", BundledChoice::Mandatory, "firmwarelastForJR10W.bin", "2.2.9");
    row("Mini W at 1.0.5", "ts1MW0A000", false, "1.0.5", BundledChoice::Mandatory, "firmwarelastForMiniW.bin", "1.0.6");
    // Same model and version as the row before; only the revision flag differs, and it alone
    // suppresses the built-in image.
    row("Mini W revision B is left alone", "ts1MW0A000", true, "1.0.5", BundledChoice::None);
    row("JR10A Pro below 1.1.0", "ts1JA0A000", false, "1.0.9", BundledChoice::Mandatory, "firmwarelastForJR10APro.bin", "1.1.0");
    // As a number, d.e.p is far above 1.2.0, so a plain "older than" test would pass this printer
    // by. The demo version has to be recognised as such.
    row("demo Vorevoz mini w+", "ts1MW0C000", false, "d.e.p", BundledChoice::Mandatory, "firmwareForDemoMiniw+.bin", "1.2.0");
    row("demo Vorevoz wispTrail", "ts1MX0A000", false, "d.e.p", BundledChoice::Mandatory, "firmwareForDemowispTrail.bin", "1.2.0");
    row("demo other model never downloads", "ts1CP0A000", false, "d.e.p", BundledChoice::None, "", "", "9.9.9");
    row("Vorevoz Color below 3.4.8", "ts1CP0A000", false, "3.4.7", BundledChoice::Mandatory, "8RC1X_FW_V3_4_8.bin", "3.4.8");
    // At 3.4.8 the built-in image no longer applies and the latest version decides: 30408 is below
    // 30500. A download leaves image and shown version empty.
    row("Vorevoz Color at 3.4.8 offered newer", "ts1CP0A000", false, "3.4.8", BundledChoice::Download, "", "", "3.5.0");
    // The built-in image for this model has a lower bound as well. Version 1.1.9 is under it and
    // gets the download, while 1.2.0 in the next row gets the image.
    row("Vorevoz mini w+ at 1.1.9 falls through", "ts1MW0C000", false, "1.1.9", BundledChoice::Download, "", "", "3.3.0");
    row("Vorevoz mini w+ at 1.2.0", "ts1MW0C000", false, "1.2.0", BundledChoice::Mandatory, "8RM3W_00_FW_V3_2_7.bin", "3.2.7");
    row("Vorevoz mini w+ 10", "ts1MW0C010", false, "1.0.0", BundledChoice::Mandatory, "8RM3W_10_FW_V3_2_7.bin", "3.2.7");
    // Also under a lower bound, but with no latest version given there is nothing to fall through
    // to.
    row("Vorevoz nano w at 1.1.3 falls through", "do1VE0D000", false, "1.1.3", BundledChoice::None);
    row("Vorevoz nano w at 1.1.4", "do1VE0D000", false, "1.1.4", BundledChoice::Mandatory, "8RNAW_FW_V3_1_7.bin", "3.1.7");
    row("Vorevoz Color mini", "ts1MWCA000", false, "3.0.7", BundledChoice::Mandatory, "8RCM1_FW_V3_0_8.bin", "3.0.8");
    row("ZaviDev200 xTCS (Color AiO)", "ts1CPSA000", false, "3.1.4", BundledChoice::Mandatory, "8RC1S_FW_V3_1_5.bin", "3.1.5");
    // The latest version must be strictly newer; an equal one offers nothing.
    row("up to date", "ts1CP0A000", false, "3.5.0", BundledChoice::None, "", "", "3.5.0");
    row("no latest version", "ts1CP0A000", false, "3.4.8", BundledChoice::None);
    // The dashes count as version 0, lower than any image, yet a missing printer must not be told
    // to upgrade.
    row("printer gone", "--", false, "--", BundledChoice::None);
    // Boxes skip the built-in images.
    QTest::newRow("box in station mode, older") << "ts1MW0A000" << false << "1.0.0" << "X,8RWB1" << "" << "1.0" << "station"
                                                << "1.1" << BundledChoice::Download << "" << "";
    QTest::newRow("box not in station mode") << "ts1MW0A000" << false << "1.0.0" << "X,8RWB1" << "" << "1.0" << "ap"
                                             << "1.1" << BundledChoice::None << "" << "";
    // The box is known here by wifiBoxSn and not by its serial, and the download is offered
    // although the mode is empty. Version 1.0.5 gives 10005, below 10100. The Mini W row above
    // gets a built-in image at this same model and version.
    QTest::newRow("box by its own serial compares the printer's version")
        << "ts1MW0A000" << false << "1.0.5" << "3DP01" << "BOX1" << "9.9" << "" << "1.1.0" << BundledChoice::Download << "" << "";
}

void FirmwareChoiceTest::choice()
{
    QFETCH(QString, model);
    QFETCH(bool, revisionB);
    QFETCH(QString, firmware);
    QFETCH(QString, serial);
    QFETCH(QString, boxSn);
    QFETCH(QString, boxFirmware);
    QFETCH(QString, mode);
    QFETCH(QString, latest);
    DeviceFacts device;
    device.modelName = model;
    device.revisionB = revisionB;
    device.firmwareVersion = firmware;
    device.serial = serial;
    device.wifiBoxSn = boxSn;
    device.wifiBoxFirmwareVersion = boxFirmware;
    device.modeName = mode;
    // The choice depends only on the device facts and the latest version passed in, so no printer
    // or network is needed.
    const BundledChoice choice = voz::firmware::chooseFirmware(device, latest);
    QTEST(choice.kind, "kind");
    QTEST(choice.image, "image");
    QTEST(choice.version, "shown");
}

void FirmwareChoiceTest::downloadNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    for (const char *large : {"ts1CP0A000", "ts1SW0B000", "ts1MWCA000", "de1ZE1Z000", "ts1FPEA000"})
        QTest::newRow(large) << large << "firmware_256.bin";
    // The dashes of a missing printer get the plain name too, so the larger name goes to listed
    // models and is not the default.
    for (const char *small : {"ts1MW0A000", "zu1DA3V000", "--"})
        QTest::newRow(small) << small << "firmware.bin";
}

void FirmwareChoiceTest::downloadNames()
{
    QFETCH(QString, model);
    QTEST(voz::firmware::downloadTargetName(model), "name");
}

void FirmwareChoiceTest::queryKeysInOrder()
{
    // The model is passed with spaces around it and must come out trimmed, as the endsWith check
    // below shows. The region is the part of the locale after the underscore.
    const QUrlQuery query = voz::firmware::checkQuery("com.app", "w,6.1", " ts1CP0A000 ", "en_US", "A,8RWB1");
    QStringList keys;
    for (const auto &item : query.queryItems())
        keys << item.first;
    // QUrlQuery keeps the order in which items were added, so this pins the order of the keys as
    // well as their presence.
    QCOMPARE(keys, (QStringList {"app", "os", "model", "region", "sn"}));
    QCOMPARE(query.queryItemValue("region"), QStringLiteral("US"));
    QCOMPARE(query.queryItemValue("sn"), QStringLiteral("A,8RWB1"));
    const QString models = query.queryItemValue("model");
    QVERIFY(models.startsWith("vozoveza10_V2,vorevozf20_V2,"));
    QVERIFY(models.endsWith(",ts1SW0B000_V2,ts1CP0A000_V2"));
    // The count pins the whole list, so adding or dropping a model means changing this number.
    QCOMPARE(models.split(',').size(), 40);

    const QUrlQuery bare = voz::firmware::checkQuery("com.app", "w,6.1", "ts1MW0A000", "C", "");
    // A locale without a country part, such as "C", falls back to TW.
    QCOMPARE(bare.queryItemValue("region"), QStringLiteral("TW"));
    // An empty serial leaves the key out altogether instead of sending it without a value.
    QVERIFY(!bare.hasQueryItem("sn"));
}

void FirmwareChoiceTest::deviceKeys()
{
    // The facts build up from step to step. At the end the serial is still that of a box, so the
    // last result shows that revision B takes precedence over the box key.
    DeviceFacts d;
    d.modelName = QStringLiteral("ts1MW0A000");
    QCOMPARE(voz::firmware::replyDeviceKey(d), QStringLiteral("ts1MW0A000"));
    d.serial = QStringLiteral("X,8RWB1");
    QCOMPARE(voz::firmware::replyDeviceKey(d), QStringLiteral("ts1WB0A000"));
    d.revisionB = true;
    QCOMPARE(voz::firmware::replyDeviceKey(d), QStringLiteral("ts1MW0B000"));
}

void FirmwareChoiceTest::realImagesRecognised_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("placeholderMark");
    QTest::addColumn<bool>("real");
    QTest::newRow("the maker's image") << "firmwarelastForMiniW.bin" << qint64(305104) << false << true;
    // Name and size both match here, so only the mark can turn the file down.
    QTest::newRow("a placeholder of the same size") << "firmwarelastForMiniW.bin" << qint64(305104) << true << false;
    QTest::newRow("a cut-down placeholder") << "8RC1X_FW_V3_4_8.bin" << qint64(65536) << true << false;
    // One byte short and without the mark, so the size check alone has to reject it.
    QTest::newRow("the wrong size") << "firmwarelastForMiniW.bin" << qint64(305103) << false << false;
    QTest::newRow("a name not built in") << "other.bin" << qint64(305104) << false << false;
}

// A built-in image counts as the maker's only at its own size and without our
// placeholder mark; a file from elsewhere (downloaded, or picked) goes as it is.
void FirmwareChoiceTest::realImagesRecognised()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(bool, placeholderMark);
    QFETCH(bool, real);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray content(int(size), '\x5a');
    if (placeholderMark)
        content.replace(0, int(qstrlen(voz::firmware::kPlaceholderMark)), voz::firmware::kPlaceholderMark);
    file.write(content);
    // Closing writes out buffered bytes; the checks below look at the file on disk and need its
    // full size.
    file.close();
    QCOMPARE(voz::firmware::isRealBundledImage(path, name), real);
    // This holds for every row, even the placeholders, because the temporary folder lies outside
    // the built-in one. An empty path and an absent file are refused wherever they point.
    QVERIFY(voz::firmware::isSendableImage(path));
    QVERIFY(!voz::firmware::isSendableImage(QString()));
    QVERIFY(!voz::firmware::isSendableImage(folder.filePath(QStringLiteral("absent.bin"))));
    // Under the built-in folder only the maker's own image may go.
    QVERIFY(!voz::firmware::isSendableImage(QLatin1String(voz::firmware::kBundledFolder) + QStringLiteral("absent.bin")));
}

// No application object is created, which is enough as long as these checks need no event loop or
// widgets.
QTEST_APPLESS_MAIN(FirmwareChoiceTest)
#include "test_firmware_choice.moc"
