// The PC's wireless networks through the client stand-in with a scripted state.

#include "FakeWirelessState.h"
#include "platform/WirelessNetworks.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using voz::WirelessNetworks;

// Each test that scripts the client makes its own FakeWirelessState, so it starts from an empty
// folder. Files are written there before the calls they are to affect, and the files "calls" and
// "key" are read back to see what the client was given.
class WirelessNetworksTest : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test runs none of the test functions, so a real client is never
    // asked to join or leave a network.
    void initTestCase() { QVERIFY2(FakeWirelessState::standInActive(), "tests must run the client stand-in"); }

    void terseFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        // A plain colon parts the fields and a backslash escapes the character after it. With the
        // C++ escapes undone, the second row is a\:b:11, which gives "a:b" and "11".
        QTest::newRow("plain") << "homenet:6" << QStringList {"homenet", "6"};
        QTest::newRow("colon in name") << "a\\:b:11" << QStringList {"a:b", "11"};
        QTest::newRow("backslash") << "x\\\\y:1" << QStringList {"x\\y", "1"};
        QTest::newRow("empty name") << ":3" << QStringList {"", "3"};
    }
    void terseFields()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(WirelessNetworks::terseFields(line), fields);
    }

    // One entry per name, in the order the client first names it, with the
    // channel and signal of its strongest access point.
    void visibleNetworksAndChannels()
    {
        FakeWirelessState state;
        // Each line is name, channel and signal. homenet appears with signals 74, 82 and 45, so
        // its entry takes channel 36 from the 82. The nameless network is dropped although its 90
        // is the strongest of all.
        state.write("visible", {"homenet:6:74", ":1:90", "a\\:b:11:60", "homenet:36:82", "Café:3:30",
                                "homenet:1:45", "twin:1:50", "twin:6:50", "late:9:20"});
        state.write("appear", {"late 3"});
        const QVector<voz::VisibleNetwork> first = WirelessNetworks::visible();
        QStringList names;
        for (const auto &n : first)
            names << QStringLiteral("%1 %2 %3").arg(n.ssid).arg(n.channel).arg(n.signal);
        QCOMPARE(names, (QStringList {"homenet 36 82", "a:b 11 60", "Café 3 30", "twin 1 50"}));
        QCOMPARE(state.read("calls").first(), QStringLiteral("-t|-f|SSID,CHAN,SIGNAL|device|wifi|list"));
        QCOMPARE(WirelessNetworks::channelOf("homenet"), 36);   // the strongest access point
        QCOMPARE(WirelessNetworks::channelOf("twin"), 1);       // of equals, the first
        QCOMPARE(WirelessNetworks::channelOf("late"), 9);       // third list: now in range
        // Channel 0 stands for a network that was not found.
        QCOMPARE(WirelessNetworks::channelOf("absent"), 0);
    }

    void joinLeaveAndProfiles()
    {
        FakeWirelessState state;
        state.write("joinable", {"ZIDorizuza_77", "homenet"});
        QVERIFY(!WirelessNetworks::join("ZIDorizuza_77"));   // no profile yet
        QVERIFY(WirelessNetworks::addProfile("ZIDorizuza_77"));
        QVERIFY(WirelessNetworks::addProfile("ZIDorizuza_77"));   // replaced, not doubled
        QCOMPARE(WirelessNetworks::profiles(), QStringList {"ZIDorizuza_77"});
        QVERIFY(WirelessNetworks::join("ZIDorizuza_77"));
        QCOMPARE(WirelessNetworks::activeWlanSSID(), QStringLiteral("ZIDorizuza_77"));
        // Leaving a network that is not the active one fails and must not drop the active one,
        // which the next line still leaves with success.
        QVERIFY(!WirelessNetworks::leave("homenet"));
        QVERIFY(WirelessNetworks::leave("ZIDorizuza_77"));
        QCOMPARE(WirelessNetworks::activeWlanSSID(), QString());

        // A key goes through a file, never on the command line.
        QVERIFY(WirelessNetworks::addProfile("homenet", "s3cret;rm -rf"));
        QVERIFY(WirelessNetworks::join("homenet", "s3cret;rm -rf"));
        // The semicolon and spaces would split the key if a shell read it, so it has to arrive as
        // one unbroken line.
        QCOMPARE(state.read("key"), QStringList {"s3cret;rm -rf"});
        for (const QString &call : state.read("calls"))
            QVERIFY2(!call.contains("s3cret"), qPrintable(call));
        QVERIFY(!WirelessNetworks::join(QString()));

        // A slow join ends, unjoined, soon after it is cancelled.
        state.write("joindelay", {"30"});
        // The network is left first, so that the empty active name at the end shows the cancelled
        // join connected nothing.
        WirelessNetworks::leave("homenet");
        std::atomic<bool> cancel {false};
        // join() blocks its caller, so the flag has to be set from a second thread.
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            cancel = true;
        });
        QElapsedTimer clock;
        clock.start();
        const bool joined = WirelessNetworks::join("homenet", QString(), 30000, &cancel);
        // The thread is joined before any check: a failing QVERIFY returns from the function, and
        // destroying a std::thread that is still joinable ends the program.
        canceller.join();
        QVERIFY(!joined);
        // 5000 ms is far below the 30000 ms limit passed to join(), so running out of time cannot
        // be what ended it.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(WirelessNetworks::activeWlanSSID(), QString());
    }

    void onlineState()
    {
        FakeWirelessState state;
        // With no "online" file written the PC counts as offline; later "full" counts as online
        // and "limited" does not.
        QVERIFY(!WirelessNetworks::online());
        state.write("online", {"full"});
        QVERIFY(WirelessNetworks::online());
        state.write("online", {"limited"});
        QVERIFY(!WirelessNetworks::online());
    }

    void missingClientGivesNothing()
    {
        const QByteArray kept = qgetenv("VOZ_NMCLI");
        qputenv("VOZ_NMCLI", "/nonexistent/nmcli");
        QVERIFY(WirelessNetworks::visible().isEmpty());
        QVERIFY(!WirelessNetworks::join("x"));
        QVERIFY(WirelessNetworks::clientMissing());
        qputenv("VOZ_NMCLI", kept);
        QVERIFY(!WirelessNetworks::clientMissing());
    }
};

QTEST_GUILESS_MAIN(WirelessNetworksTest)
#include "test_wireless_networks.moc"
