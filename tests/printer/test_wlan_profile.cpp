// The device access-point profile and the worker that joins a device's
// access point, against the wireless client's stand-in.

#include "../platform/FakeWirelessState.h"
#include "app/core/AppVersion.h"
#include "printer/PCconnThreadAPMode.h"
#include "printer/PacedWait.h"
#include "printer/WlanProfile.h"

#include <QDomDocument>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Parses the profile copy from disk. If the file can't be opened or parsed, the document comes
// back empty, so textOf returns an empty text and the comparison in the test fails.
QDomDocument readProfile(const QString &path)
{
    QDomDocument document;
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    document.setContent(&f);
    return document;
}

// Takes the first element with this tag in document order. A missing tag gives a null element,
// whose text is empty.
QString textOf(const QDomDocument &d, const char *tag)
{
    return d.elementsByTagName(QLatin1String(tag)).at(0).toElement().text();
}

// Runs the worker on a thread of its own while this thread keeps its event loop turning, then
// returns the result. Quitting and waiting must come before the return, because destroying a
// QThread that is still running aborts the program.
int runWorker(const QString &ssid)
{
    QThread thread;
    PCconnThreadAPMode worker;
    worker.APModeSSID = ssid;
    worker.moveToThread(&thread);
    // The worker already lives in the new thread when started is emitted there, so run executes on
    // that thread and not on the test's.
    QObject::connect(&thread, &QThread::started, &worker, &PCconnThreadAPMode::run);
    thread.start();
    while (!worker.finished)
        QCoreApplication::processEvents();
    thread.quit();
    thread.wait();
    return worker.result;
}

} // namespace

// Checks that profiles are written from the template, that joined networks are remembered, and
// that the worker uses both. The test functions run in declaration order and share the stored
// settings, which matters for the key count in rememberedKeysStayInTheirGroup.
class WlanProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(FakeWirelessState::standInActive());
        voz::setWaitTimeScale(0.001);
    }

    // The accented row pins the encoding: the last character must become the single byte E9, where
    // UTF-8 would give the two bytes C3A9.
    void profileNodes_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("hex");
        QTest::newRow("accent") << QStringLiteral("Caf\u00e9") << "436166E9";
        QTest::newRow("box") << "ZIDorizuza_77" << "5A49446F72697A757A615F3737";
    }
    void profileNodes()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, hex);
        QTemporaryDir dir;
        const QString copy = dir.filePath("ZIDorizuza_.xml");
        QVERIFY(WlanProfile::write(ssid, QStringLiteral(VOZ_SOURCE_DIR "/resources/wlan/ZIDorizuza_.xml"), copy));
        const QDomDocument d = readProfile(copy);
        QCOMPARE(textOf(d, "hex"), hex);
        QCOMPARE(textOf(d, "name"), ssid);
        // A Windows WLAN profile holds two name elements, the profile's own and the one inside the
        // SSID block, and both have to carry the new network name.
        QCOMPARE(d.elementsByTagName("name").at(1).toElement().text(), ssid);
        QCOMPARE(textOf(d, "authentication"), QStringLiteral("open"));   // the template's security stays
    }

    void emptyCopyIsRemadeFromTheTemplate()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath("ZIDorizuza_.xml");
        QFile(copy).open(QIODevice::WriteOnly);   // left empty by an earlier run without template
        // Without a template the write must report failure, and the empty copy must not pass for a
        // usable profile in the next call either.
        QVERIFY(!WlanProfile::write("x", dir.filePath("missing.xml"), copy));
        QVERIFY(WlanProfile::write("ZIDorizuza_1", QStringLiteral(VOZ_SOURCE_DIR "/resources/wlan/ZIDorizuza_.xml"), copy));
        QCOMPARE(textOf(readProfile(copy), "hex"), WlanProfile::hexOf("ZIDorizuza_1"));
    }

    // QSettings treats a slash in a key as a group separator, so a raw "a/b" would create a child
    // group "a". The single key expected at the end also means that no other network may be
    // remembered before this test.
    void rememberedKeysStayInTheirGroup()
    {
        WlanProfile::remember("a/b");
        QVERIFY(WlanProfile::isRemembered("a/b"));
        QVERIFY(!WlanProfile::isRemembered("a"));
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        settings.beginGroup("recentlyDevice");
        QCOMPARE(settings.childGroups(), QStringList());
        QCOMPARE(settings.childKeys().size(), 1);
    }

    void workerJoinsTheAccessPoint()
    {
        FakeWirelessState state;
        state.write("visible", {"ZIDorizuza_77:1", "ZIDorizuza_88:1", "VUR-Vu.Zud.X+5:6"});
        state.write("joinable", {"ZIDorizuza_77", "VUR-Vu.Zud.X+5"});
        // Not in range (case differs): -1 at once, no profile added.
        QCOMPARE(runWorker("zidorizuza_77"), -1);
        QVERIFY(state.read("profiles").isEmpty());
        // First time: profile written and added, joined, remembered.
        QCOMPARE(runWorker("ZIDorizuza_77"), 0);
        QCOMPARE(state.read("profiles"), QStringList {"ZIDorizuza_77"});
        QCOMPARE(state.read("active"), QStringList {"ZIDorizuza_77"});
        QVERIFY(WlanProfile::isRemembered("ZIDorizuza_77"));
        QCOMPARE(textOf(readProfile(WlanProfile::profilePath()), "hex"), WlanProfile::hexOf("ZIDorizuza_77"));
        // A join that never comes: -1 after the checks, not remembered.
        QCOMPARE(runWorker("ZIDorizuza_88"), -1);
        QVERIFY(!WlanProfile::isRemembered("ZIDorizuza_88"));
        // Remembered: joined through the profile already there, nothing added.
        state.write("active", {});
        // The call log keeps growing over the whole test, so its length is noted here and only the
        // entries added by the next run are searched.
        const int calls = state.read("calls").size();
        QCOMPARE(runWorker("ZIDorizuza_77"), 0);
        for (const QString &call : state.read("calls").mid(calls))
            QVERIFY2(!call.startsWith("connection|add"), qPrintable(call));
    }
};

// The guiless main supplies the QCoreApplication whose events runWorker processes.
QTEST_GUILESS_MAIN(WlanProfileTest)
#include "test_wlan_profile.moc"
