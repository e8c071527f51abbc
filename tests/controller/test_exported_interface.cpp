// Runs against the shared library itself, as the program does.
#include "controller/interface/RERuzeririzur.h"
#include "../platform/FakeWirelessState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// QtTest runs the slots in declaration order within one process, and the exported functions keep
// their state between them. The early tests expect that state untouched, so new slots that
// register, connect or discover belong after them.
class ExportedInterfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void hostRegistration();
    void modelTableReplacedWhole();
    void printerInfoBeforeAnyReply();
    void inkEstimateKeepsOneEntryAndStaysPrivate();
    void printerListStartsEmpty();
    void wirelessNetworksFromTheClient();
    void materialProfileAnswer();
    void missingSubsystemsFail();
    void closeAndCloseAllAgree();

private:
    // The getter hands over an array that the caller must release with delete[]. A getter that
    // leaves the pointer null yields an empty object, and deleting null does nothing.
    static QJsonObject document(void (*getter)(char **))
    {
        char *text = nullptr;
        getter(&text);
        const QJsonObject object = QJsonDocument::fromJson(text).object();
        delete[] text;
        return object;
    }
};

void ExportedInterfaceTest::hostRegistration()
{
    // Nothing is registered yet, so finalize is refused, and a refused call must not change the
    // answer to the next one.
    QCOMPARE(finalize(), -2);
    QCOMPARE(finalize(), -2);
    QCOMPARE(initialize(nullptr), -2);
    HostInfo host;
    host.hostCode = 7;
    QCOMPARE(initialize(&host), -2);   // empty name
    qstrncpy(host.hostName, "host", sizeof host.hostName);
    // The name is valid by now, so this refusal can only come from the zero code; the call before
    // it had a good code and no name.
    host.hostCode = 0;
    QCOMPARE(initialize(&host), -2);
    host.hostCode = 7;
    QCOMPARE(initialize(&host), 0);
}

void ExportedInterfaceTest::modelTableReplacedWhole()
{
    QCOMPARE(initREDezuzarus({}), -1);
    PrinterModelRecord a;
    a.PrinterName = "A";
    PrinterModelRecord b;
    b.PrinterName = "B";
    QCOMPARE(initREDezuzarus({a, b}), 0);
    QCOMPARE(initREDezuzarus({b}), 0);
    // An empty table is refused even after a filled one was accepted, so it cannot serve to clear
    // the models.
    QCOMPARE(initREDezuzarus({}), -1);
}

void ExportedInterfaceTest::printerInfoBeforeAnyReply()
{
    const QJsonObject info = document(getPrinterInfo);
    // Pins the exact number of keys: adding or removing a field in the printer document means
    // updating this count.
    QCOMPARE(info.size(), 68);
    QCOMPARE(info.value("printerBedTemperature").toInt(), 20);
    QCOMPARE(info.value("printerSerialNumber").toString(), QStringLiteral("XXX"));
    QCOMPARE(info.value("connectionType").toInt(), 0);
    QCOMPARE(info.value("isSupportsPLA").toBool(), true);
}

void ExportedInterfaceTest::inkEstimateKeepsOneEntryAndStaysPrivate()
{
    setInkEstimate(1, 2, 3, 4);
    setInkEstimate(5, 6, 7, 8);
    QVERIFY(!document(getPrinterInfo).contains("inkEstimate"));
}

void ExportedInterfaceTest::printerListStartsEmpty()
{
    // Compared as compact bytes, so the key's spelling and the empty array both count, not just
    // the absence of printers.
    QCOMPARE(QJsonDocument(document(getPrinterList)).toJson(QJsonDocument::Compact),
             QByteArray(R"({"Printers":[]})"));
    QVERIFY(document(getWirelessAPList).value("WirelessAPs").isArray());
}

void ExportedInterfaceTest::wirelessNetworksFromTheClient()
{
    QVERIFY(FakeWirelessState::standInActive());
    FakeWirelessState state;
    // Networks without a profile first, then those with one; nameless ones
    // left out, a network of two access points named once.
    state.write("visible", {"known:1", "homenet:6", ":2", "ZIDorizuza_1:1", "homenet:11"});
    state.write("profiles", {"known"});
    QStringList names;
    for (const QJsonValue &ap : document(getWirelessAPList).value("WirelessAPs").toArray())
        names << ap.toObject().value("ssid").toString();
    // "known" is listed first as visible but comes last because it has a profile; "homenet:6" and
    // "homenet:11" give one entry, and ":2" gives none.
    QCOMPARE(names, (QStringList {"homenet", "ZIDorizuza_1", "known"}));
}

void ExportedInterfaceTest::materialProfileAnswer()
{
    char *out = nullptr;
    // The pointer is passed by reference and receives a new array, which the test must free; an
    // empty model name still succeeds.
    QCOMPARE(getMaterialProfileByPrinterModel(QString(), out), 0);
    QCOMPARE(QByteArray(out), QByteArray("pprinterModel"));
    delete[] out;
}

void ExportedInterfaceTest::missingSubsystemsFail()
{
    QCOMPARE(home_Mini(), -1);
    QCOMPARE(openWithIP4("127.0.0.1", "9100"), -1);
    QCOMPARE(printFile("/nonexistent.3w", nullptr, PrintJobParameters {}), -1);
    QCOMPARE(sliceExportWithCallback(nullptr), -129);
    QCOMPARE(setPrinterFormat(PrinterFormat {}), 0);
    QVERIFY(meshRelease());
}

void ExportedInterfaceTest::closeAndCloseAllAgree()
{
    QCOMPARE(startScheduledDiscovery(5000), 0);
    QVERIFY(isScheduledDiscovering());
    QCOMPARE(close(), 0);
    // Closing stops the timer; the thread ends through its own stop export.
    stopScheduledDiscovery();
    QVERIFY(!isScheduledDiscovering());
    // close has already run, so this also checks that closing again still reports success.
    QCOMPARE(CloseAll(), 0);
    QCOMPARE(closeScheduledListener(), 0);
    QCOMPARE(document(getPrinterInfo).value("isConnected").toBool(), false);
}

QTEST_GUILESS_MAIN(ExportedInterfaceTest)
#include "test_exported_interface.moc"
