// The printer Wi-Fi set-up page against simulated printers (pseudo-terminal
// and TCP) in a private network namespace, with the wireless client's
// stand-in in place of the PC's own Wi-Fi.

#include "../support/LanguageSwitch.h"
#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "WirelessTestKit.h"
#include "../platform/FakeWirelessState.h"
#include "app/ScreenDensity.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/WificonnThread.h"
#include "printer/WirelessSetup.h"
#include "printer/WirelessSetupForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// The one TCP printer that a test opens directly with openWithIP4. The two access-point addresses
// below are reached through discovery instead.
const QString kNetworkPrinter = QStringLiteral("10.213.7.53");
// A printer of the access-point family: its access point, and where discovery
// finds it once it has joined the user's network, or still at its access-point address.
const QString kPrinterApSsid = QStringLiteral("VUR-Vu.Zud.X+77");
const QString kApPrinterOnHomeNet = QStringLiteral("10.213.7.60");
const QString kApPrinterOnItsAp = QStringLiteral("192.168.1.10");

// Short name for the factory function, so that a test can pass a raw JSON step inline, as
// busyPrinterSendsNothing does.
constexpr auto script = &StatusScript::fromSteps;

} // namespace

class WirelessSetupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void formAtStartAndRetranslation();
    void openingShowsTheWifiState_data();
    void openingShowsTheWifiState();
    void networkListLeavesOutDeviceAccessPoints();
    void scanFillsTheCombo();
    void networkOfManyAccessPointsIsOneRow();
    void connectHandsTheNetworkOver_data();
    void connectHandsTheNetworkOver();
    void refusedJoinEndsAtOnce();
    void accessPointFamilyJoinsAndIsFound_data();
    void accessPointFamilyJoinsAndIsFound();
    void startWifiFromTheFirstRow();
    void busyPrinterSendsNothing();
    void textsOutsideWhatThePrinterTakesAreRefused_data();
    void textsOutsideWhatThePrinterTakesAreRefused();
    void disconnectAndStopWifi();
    void accessPointSwitch();
    void fontsByDensity_data();
    void fontsByDensity();
    void screenshotsOfEveryPage();

private:
    void useSerial();
    void installLanguage(const QString &language);
    std::unique_ptr<WirelessSetup> makePage();
    void shoot(QWidget *page, const QString &name);

    // Creates the simulators and hands out references. The pointers below just refer to them and
    // are not deleted here.
    SimulatorRig m_rig;
    SimulatedPrinter *m_serial = nullptr;
    SimulatedPrinter *m_network = nullptr;
    SimulatedPrinter *m_apPrinterHome = nullptr;
    SimulatedPrinter *m_apPrinterOnAp = nullptr;
    QString m_tty;
    // Parent window of every page. It is shown for the whole run, because a child widget counts as
    // visible and receives paint events only while its window is shown.
    QWidget *m_host = nullptr;
    LanguageSwitch m_language;
    std::unique_ptr<FakeWirelessState> m_wireless;
    int m_serialSeenAtStart = 0;   // the USB printer's command count when the test began
};

// Builds the shared environment. The order matters: the network is checked before anything uses
// it, each address is added before the simulator that goes by it, and the serial port variable
// needs the path that addSerialPrinter reports. If a check fails here, Qt Test runs none of the
// test functions.
void WirelessSetupTest::initTestCase()
{
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY2(FakeWirelessState::standInActive(), "tests must run the wireless client stand-in");
    QVERIFY(PrivateTestNetwork::addAddress(kNetworkPrinter));
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    // A scale separate from the environment variable above. Tests that need slower polling change
    // this one alone and put 0.01 back when they end.
    voz::setWaitTimeScale(0.01);
    m_serial = &m_rig.addSerialPrinter(&m_tty);
    QVERIFY(!m_tty.isEmpty());
    // Built at run time because the pseudo-terminal's path is known only after the simulator has
    // been added.
    qputenv("RERUZ_TEST_SERIAL_PORTS", (m_tty + QStringLiteral("|Sim USB printer|28e7|302")).toLocal8Bit());
    PrinterIdentity identity;
    identity.address = kNetworkPrinter;
    m_network = &m_rig.addNetworkPrinter(identity);
    // These two get the set-up features as well, since tests change their model code. The
    // discovery printers below need just the Wi-Fi part.
    for (SimulatedPrinter *p : {m_serial, m_network}) {
        p->wifiFeatures().activate();
        p->setupFeatures().activate();
    }
    // Discovery answers carry the printer's access-point name where a box puts its firmware version.
    for (const QString &address : {kApPrinterOnHomeNet, kApPrinterOnItsAp}) {
        QVERIFY(PrivateTestNetwork::addAddress(address));
        PrinterIdentity printer;
        printer.address = address;
        printer.moduleFirmware = kPrinterApSsid;
        SimulatedPrinter &p = m_rig.addNetworkPrinter(printer);
        p.wifiFeatures().activate();
        (address == kApPrinterOnItsAp ? m_apPrinterOnAp : m_apPrinterHome) = &p;
    }
    // Checked a second time because addresses have been added since the first check; discovery
    // broadcasts are answered only after this.
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QStringLiteral("192.168.1.255"))));
    QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));
    installLanguage(QStringLiteral("English"));
    m_host = new QWidget;
    m_host->resize(370, 820);
    m_host->show();
    // Waits until the window is really on screen, since later tests rely on isVisible(), on paint
    // events and on grabbed pictures.
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

// Pages are children of this window but belong to a unique_ptr local to each test, so they are
// gone by now and are not deleted twice.
void WirelessSetupTest::cleanupTestCase()
{
    delete m_host;
}

// Undoes what an earlier test left in the shared simulators: a busy script, a joined network,
// access-point mode, a join that yields no address, a long leave delay or another model code. A
// test that changes a further simulator setting needs a matching reset here. The wait-time scale
// is not reset, so tests that change it restore it through a scope guard.
void WirelessSetupTest::init()
{
    m_wireless = std::make_unique<FakeWirelessState>();
    // The simulators live through the whole run: count only this test's commands.
    m_serialSeenAtStart = m_serial->commandsSeen().size();
    for (SimulatedPrinter *p : {m_serial, m_network}) {
        // An empty script replaces the printing state that busyPrinterSendsNothing sets.
        p->setScript(StatusScript());
        WifiFeatures &w = p->wifiFeatures();
        w.setNetwork(QString(), QString());
        w.setMode(QStringLiteral("0"), QString());
        w.setJoinOutcome(QStringLiteral("192.168.5.23"), 2);
        w.setLeaveDelay(0);
        // A model outside the access-point family: the page hides its access-point switch for it.
        // Tests of that family set a ts1JPX code themselves.
        p->setupFeatures().setModelCode(QStringLiteral("ts1MW0C000"));
    }
    // Both printers carry the same access-point name, so they stay silent until a test wakes the
    // one it wants found. Otherwise discovery could answer with either address.
    for (SimulatedPrinter *p : {m_apPrinterHome, m_apPrinterOnAp})
        p->wifiFeatures().setAnswersDiscovery(false);
    // Takes back the density that fontsByDensity forces; a page made afterwards would otherwise
    // get the wrong font sizes.
    voz::setScreenLogicalDpiOverride(0);
}

// Opens the USB simulator and starts the listener. Tests set the simulator's network, mode and
// script before this call, so that the first answers already carry them. Those that change the
// simulator later call startScheduledListener again before going on.
void WirelessSetupTest::useSerial()
{
    QCOMPARE(openWithSerialPort(m_tty.toLocal8Bit().constData()), 0);
    startScheduledListener(0);
}

void WirelessSetupTest::installLanguage(const QString &language)
{
    QVERIFY(m_language.install(language));
}

// The page has m_host as its parent, yet the caller owns it. Destroying a child widget removes it
// from its parent, so the two kinds of ownership do not clash as long as the page goes first.
std::unique_ptr<WirelessSetup> WirelessSetupTest::makePage()
{
    auto page = std::make_unique<WirelessSetup>(m_host);
    page->move(0, 0);
    page->show();
    return page;
}

// Saves the top 370 x 600 part of the widget as a PNG. Pending events are handled first so that
// late layout and text changes are in the picture. The path is joined at compile time, so
// VOZ_SCREENSHOT_DIR has to be a string literal.
void WirelessSetupTest::shoot(QWidget *page, const QString &name)
{
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    QCoreApplication::processEvents();
    page->grab(QRect(0, 0, 370, 600)).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/wireless_setup_%1.png").arg(name));
}

void WirelessSetupTest::formAtStartAndRetranslation()
{
    auto page = makePage();
    Ui::WirelessSetup &ui = *page->ui;
    // Page numbers are used as plain indexes throughout these tests, so inserting a page into the
    // stack shifts them. The form starts on page 10, the one for typing a network;
    // openFromDashboard then moves to page 8.
    QCOMPARE(ui.stackedWidget->count(), 11);
    QCOMPARE(ui.stackedWidget->currentIndex(), 10);
    QCOMPARE(ui.stackedWidget_Connect->currentIndex(), 1);
    // isHidden() is asked here rather than isVisible(), which is false for anything on a page that
    // is not in front and so could not tell a hidden button from a covered one.
    QVERIFY(ui.btn_Info->isHidden() && ui.btn_cancel_2->isHidden());
    // The status tip is used as a state flag, not as help text: accessPointSwitch sees it go from
    // "0" to "1". The count catches a button that loses its starting value in the form.
    int zeroTips = 0;
    for (QPushButton *b : page->findChildren<QPushButton *>())
        zeroTips += b->statusTip() == QLatin1String("0") ? 1 : 0;
    QCOMPARE(zeroTips, 17);
    QCOMPARE(ui.label_14->text(), QStringLiteral("Printer is busy. Please try again later."));
    QCOMPARE(ui.btn_StartWifi->text(), QStringLiteral("Start wireless connection"));
    QCOMPARE(ui.lbl_WIFIName->text(), QStringLiteral("Wi-Fi"));   // no English entry: shown as written

    // A language change puts the form's texts back and empties what the page filled.
    ui.txt_PrinterName->setText("mine");
    ui.txt_SSID_custom->setText("typed");
    ui.txt_PasswordValue->setText("key");
    ui.lbl_SSID->setText("homenet");
    ui.lbl_Choose_ssid->setText("homenet");
    ui.lb_NetworkValue->setText("kept");
    ui.listWidget->addItem("kept item");
    // sendEvent delivers at once, so the results can be checked without running the event loop. It
    // does not take ownership, which is why the event may live on the stack.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &change);
    QCOMPARE(ui.txt_PrinterName->text(), QStringLiteral("Name your printer here"));
    QVERIFY(ui.txt_SSID_custom->text().isEmpty() && ui.txt_PasswordValue->text().isEmpty());
    QVERIFY(ui.lbl_SSID->text().isEmpty());
    // Goes back to the form's own placeholder text, not to an empty label. The two checks below
    // show that the network value and the list items survive the change.
    QCOMPARE(ui.lbl_Choose_ssid->text(), QStringLiteral("XXX WiFi BOX"));
    QCOMPARE(ui.lb_NetworkValue->text(), QStringLiteral("kept"));
    QCOMPARE(ui.listWidget->count(), 1);
}

// The address decides which panel is shown, not the name: the third row has no name but still
// expects panel 0, the connected one, with a substitute name. Without an address, panel 1 shows
// "--" and 0.0.0.0.
void WirelessSetupTest::openingShowsTheWifiState_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("shownAddress");
    QTest::newRow("off Wi-Fi") << "" << "" << 1 << "--" << "0.0.0.0";
    QTest::newRow("on a network") << "homenet" << "192.168.5.23" << 0 << "homenet" << "192.168.5.23";
    QTest::newRow("address, no name") << "" << "192.168.5.24" << 0 << "VUR Guest Access Point 5G" << "192.168.5.24";
}

void WirelessSetupTest::openingShowsTheWifiState()
{
    QFETCH(QString, ssid);
    QFETCH(QString, address);
    QFETCH(int, panel);
    QFETCH(QString, network);
    QFETCH(QString, shownAddress);
    m_serial->wifiFeatures().setNetwork(ssid, address);
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 8);
    QCOMPARE(page->ui->stackedWidget_Connect->currentIndex(), panel);
    QCOMPARE(page->ui->lb_NetworkValue->text(), network);
    QCOMPARE(page->ui->lb_PrinterIPValue->text(), shownAddress);
    QCOMPARE(page->ui->btn_disconnect->isEnabled(), true);
    QVERIFY(page->ui->btn_SwitchAPMode->isHidden());   // not a printer of the access-point family
    // Opening again appends the network to the first-row combo again.
    page->openFromDashboard(0);
    // With "homenet" the combo holds it twice after two openings. With an empty name nothing is
    // added, even in the row where the label shows the substitute name, because the count goes by
    // what the printer reported.
    QCOMPARE(page->ui->cbo_WIFIName->count(), ssid.isEmpty() ? 0 : 2);
}

void WirelessSetupTest::networkListLeavesOutDeviceAccessPoints()
{
    // Entries are name:channel, with signal strength as an optional third field. Of these seven,
    // the nameless one, both VUR ones and "ZIDorizuza_1" are left out and the second homenet
    // merges with the first, which leaves two rows. The lower-case "zidorizuza_1" stays, so the
    // comparison respects case.
    m_wireless->write("visible", {"homenet:6", "ZIDorizuza_1:1", "zidorizuza_1:1", ":4", "VUR-Vu.Zud.X+9:1",
                                  "VUR-Vu.Zud.Xe+2:1", "homenet:11"});
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    page->ui->btn_TurnWifiBeckOn->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 2);
    QStringList names;
    for (int i = 0; i < page->ui->listWidget->count(); ++i)
        names << page->ui->listWidget->item(i)->text();
    QCOMPARE(names, (QStringList {"homenet", "zidorizuza_1"}));
    QVERIFY(page->ui->btn_Refrash_list->isEnabled());
    // Emits the list's signal directly instead of aiming a mouse double-click at the row. The page
    // must carry the row's text over to page 3.
    emit page->ui->listWidget->itemDoubleClicked(page->ui->listWidget->item(0));
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 3);
    QCOMPARE(page->ui->lbl_Choose_ssid->text(), QStringLiteral("homenet"));

    // Without NetworkManager's client the list says so, naming the piece.
    const QByteArray client = qgetenv("VOZ_NMCLI");
    qputenv("VOZ_NMCLI", "/nonexistent/nmcli");
    page->ui->btn_Back->click();
    qputenv("VOZ_NMCLI", client);
    // Looked up by object name as a child of the list. isVisible() also proves that the Back
    // button has brought the list page to the front.
    auto *note = page->ui->listWidget->findChild<QLabel *>(QStringLiteral("lbl_ClientMissing"));
    QVERIFY(note && note->isVisible());
    QVERIFY(note->text().contains(QLatin1String("nmcli")) && note->text().contains(QLatin1String("network-manager")));
    shoot(page.get(), QStringLiteral("page2_client_missing"));
    // With the client available again, one refresh must clear the note.
    page->ui->btn_Refrash_list->click();
    QVERIFY(note->isHidden());
}

void WirelessSetupTest::scanFillsTheCombo()
{
    // The scan is pressed on a fresh page without opening a printer first, since the list comes
    // from the PC's wireless client. The network that already has a profile is listed once, like
    // the others.
    m_wireless->write("visible", {"homenet:6", "homenet:11", "known:1"});
    m_wireless->write("profiles", {"known"});
    auto page = makePage();
    page->ui->btn_Scan->click();
    QStringList names;
    for (int i = 0; i < page->ui->cbo_WIFIName->count(); ++i)
        names << page->ui->cbo_WIFIName->itemText(i);
    QCOMPARE(names, (QStringList {"homenet", "known"}));
    QVERIFY(page->ui->btn_StartWifi->isEnabled());
}

// The client's list as a PC with two adapters in reach of a dual-band mesh
// network gives it: each adapter's access points, strongest first. The
// page's list and its first row's combo name each network once, and a typed
// network goes to the printer with the channel of its strongest access point.
void WirelessSetupTest::networkOfManyAccessPointsIsOneRow()
{
    // Merging runs across both adapters. homenet's strongest entry is 82 on channel 36 and
    // Nachbar's is 61 on channel 11, from the second adapter, so the order is homenet, Nachbar.
    // The nameless entry at 30 gives no row.
    m_wireless->write("visible", {// the built-in adapter
                                  "homenet:36:82", "homenet:6:74", "Nachbar:11:57", "homenet:1:45", ":11:30",
                                  "Nachbar:44:22",
                                  // a USB adapter, 2.4 GHz only
                                  "Nachbar:11:61", "homenet:6:68", "homenet:1:40"});
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    page->ui->btn_TurnWifiBeckOn->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 2);
    QCOMPARE(itemsOf(page->ui->listWidget), (QStringList {"homenet", "Nachbar"}));
    shoot(page.get(), QStringLiteral("page2_one_row_per_network"));
    // A refresh must replace the rows; appending them would give four.
    page->ui->btn_Refrash_list->click();
    QCOMPARE(itemsOf(page->ui->listWidget), (QStringList {"homenet", "Nachbar"}));

    // Emptied first, so that the comparison sees only what the scan adds.
    page->ui->cbo_WIFIName->clear();
    page->ui->btn_Scan->click();
    QStringList combo;
    for (int i = 0; i < page->ui->cbo_WIFIName->count(); ++i)
        combo << page->ui->cbo_WIFIName->itemText(i);
    QCOMPARE(combo, (QStringList {"homenet", "Nachbar"}));

    m_serial->wifiFeatures().setJoinOutcome(QStringLiteral("192.168.5.40"), 3);
    // Leads to the page for typed networks, the path on which the channel is looked up. homenet is
    // seen on channels 36, 6 and 1; the entry with 82 wins, so the command ends in 36.
    page->ui->btn_AddOthers->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 10);
    page->ui->txt_SSID_custom->setText("homenet");
    page->ui->txt_PasswordValue_custom->setText("k");
    page->ui->btn_Connect_custom->click();
    QCOMPARE(sentOf(*m_serial, "ssid:[", m_serialSeenAtStart), QList<QByteArray> {"ssid:[homenet,k,36]"});
}

// homenet is visible on channel 6 in both rows. That the first still expects 1 shows that the list
// path does not look the channel up.
void WirelessSetupTest::connectHandsTheNetworkOver_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QByteArray>("command");
    // A chosen network goes with channel 1; a typed one with the channel the PC sees.
    QTest::newRow("from the list") << false << QByteArray("ssid:[homenet,k,1]");
    QTest::newRow("typed") << true << QByteArray("ssid:[homenet,k,6]");
}

void WirelessSetupTest::connectHandsTheNetworkOver()
{
    QFETCH(bool, typed);
    QFETCH(QByteArray, command);
    // Another network comes first, so a lookup that merely took the first entry would send channel
    // 3 and fail.
    m_wireless->write("visible", {"other:3", "homenet:6"});
    m_serial->wifiFeatures().setJoinOutcome(QStringLiteral("192.168.5.40"), 3);
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    QCOMPARE(page->ui->lb_PrinterIPValue->text(), QStringLiteral("0.0.0.0"));
    if (typed) {
        page->ui->btn_TurnWifiBeckOn->click();
        page->ui->btn_AddOthers->click();
        QCOMPARE(page->ui->stackedWidget->currentIndex(), 10);
        page->ui->txt_SSID_custom->setText("homenet");
        page->ui->txt_PasswordValue_custom->setText("k");
        page->ui->btn_Connect_custom->click();
    } else {
        // Fills the page's label directly, as a double-click in the list would, and so skips pages
        // 2 and 3.
        page->ui->lbl_Choose_ssid->setText("homenet");
        page->ui->txt_PasswordValue->setText("k");
        page->ui->btn_Connect->click();
    }
    QCOMPARE(sentOf(*m_serial, "ssid:[", m_serialSeenAtStart), QList<QByteArray> {command});
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 0);
    QCOMPARE(page->ui->lb_WiFiBox_main_tile->text(), QStringLiteral("Setup completed"));
    QCOMPARE(page->ui->lb_PrinterIPValue->text(), QStringLiteral("192.168.5.40"));
    QCOMPARE(page->ui->lb_NetworkValue->text(), QStringLiteral("homenet"));
    QVERIFY(page->ui->btn_StartWifi->isEnabled());
    QVERIFY(!page->ui->btn_Cancel->isEnabled());   // the first row's CANCEL stays as the procedure set it
}

// Three ways for a join to fail, each ending on page 7: the printer refuses, it accepts but
// reports no address, or it does not let go of its old network.
void WirelessSetupTest::refusedJoinEndsAtOnce()
{
    // Applies to the next join alone; the second attempt below is accepted.
    m_serial->wifiFeatures().refuseNextJoin();
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    page->ui->lbl_Choose_ssid->setText("homenet");
    QElapsedTimer clock;
    clock.start();
    page->ui->btn_Connect->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 7);
    QVERIFY(page->ui->btn_Scan->isEnabled());
    QVERIFY2(clock.elapsed() < 1000, "the refusal ends the wait, not the time limit");   // limit: 1.2 s scaled

    // A printer that never reports an address: page 7 once the bounded wait ends.
    m_serial->wifiFeatures().setJoinOutcome(QString(), 1000);
    page->ui->btn_Connect->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 7);

    // A printer that keeps its old address after "disconnectap": the wait for it is bounded too.
    m_serial->wifiFeatures().setNetwork("old", "192.168.5.9");
    m_serial->wifiFeatures().setLeaveDelay(100000);
    startScheduledListener(0);
    // The joins above have already sent their commands, so the last attempt is measured against
    // this count. The page must ask the printer to leave once and then give up without sending the
    // new network.
    const int before = sentOf(*m_serial, "ssid:[", m_serialSeenAtStart).size();
    page->ui->btn_Connect->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 7);
    QCOMPARE(sentOf(*m_serial, "disconnectap", m_serialSeenAtStart).size(), 1);
    QCOMPARE(sentOf(*m_serial, "ssid:[", m_serialSeenAtStart).size(), before);
}

// An empty joinTakes writes no delay for the client. The printer at foundAt answers discovery in
// the cancelled row as well, so the missing result there comes from CANCEL and not from a failed
// search.
void WirelessSetupTest::accessPointFamilyJoinsAndIsFound_data()
{
    QTest::addColumn<QString>("joinTakes");   // the wireless client's join: "full" wait, seconds, or at once
    QTest::addColumn<QString>("foundAt");     // where discovery finds the printer afterwards
    QTest::addColumn<bool>("cancel");         // CANCEL pressed while the PC joins
    QTest::newRow("found on the user's network") << "full" << kApPrinterOnHomeNet << false;
    // The main search passes over the access-point address; the last search takes it.
    QTest::newRow("found only at its access-point address") << "" << kApPrinterOnItsAp << false;
    // The test allows 10 seconds, far less than the join takes, so it passes only if CANCEL really
    // ends the join.
    QTest::newRow("cancelled during a 30-second join") << "30" << kApPrinterOnHomeNet << true;
}

// A USB printer that serves its own access point: the network goes over USB,
// the PC follows it on a worker, and discovery finds the printer again by its
// access-point name.
void WirelessSetupTest::accessPointFamilyJoinsAndIsFound()
{
    QFETCH(QString, joinTakes);
    QFETCH(QString, foundAt);
    QFETCH(bool, cancel);
    // The page's polls come less often than at the usual scale, so that they
    // seldom meet the network command on the USB link.
    voz::setWaitTimeScale(0.03);
    // Runs on every way out, including the early return after CANCEL and the return that a failed
    // check makes.
    const auto restoreScale = qScopeGuard([] { voz::setWaitTimeScale(0.01); });
    m_wireless->write("visible", {"homenet:6"});
    m_wireless->write("profiles", {"homenet"});
    m_wireless->write("joinable", {"homenet"});
    if (!joinTakes.isEmpty())
        m_wireless->write("joindelay", {joinTakes});
    m_serial->setupFeatures().setModelCode(QStringLiteral("ts1JPXA0AA"));
    // Mode "0" with an access-point name: the page later recognises the printer by this name,
    // which the discovery simulators carry as their moduleFirmware.
    m_serial->wifiFeatures().setMode(QStringLiteral("0"), kPrinterApSsid);
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    Ui::WirelessSetup &ui = *page->ui;
    QVERIFY(!ui.btn_SwitchAPMode->isHidden());
    ui.lbl_Choose_ssid->setText("homenet");
    ui.txt_PasswordValue->setText("k");
    // Must exist before the click, because the address is signalled while the click is still
    // running.
    QSignalSpy addresses(page.get(), &WirelessSetup::callbackIP);

    // While the PC joins: the window answers, paints the join's progress, and CANCEL is there.
    struct Painted : QObject
    {
        // Counts paint events on the progress label. Returning false lets each event go on to the
        // label, so that watching does not stop the painting.
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } painted;
    ui.lb_LookingNetwork_2->installEventFilter(&painted);
    int ticksWhileJoining = 0;
    QStringList progress;
    QTimer watch;
    // These ticks can run only while the click on btn_Connect is still in progress and the page
    // keeps the event loop going, so counting them shows that the window stays responsive. Other
    // phases use other texts and are skipped. A failed check in here leaves the lambda, not the
    // test.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString text = ui.lb_LookingNetwork_2->text();
        if (!text.startsWith(QLatin1String("The PC is joining")))
            return;
        if (!progress.contains(text)) {
            progress << text;
            if (progress.size() == 1)
                shoot(page.get(), QStringLiteral("page6_joining"));
        }
        QVERIFY(!ui.btn_cancel_2->isHidden() && ui.btn_cancel_2->isEnabled());
        // Equality makes the press happen once, on the 20th tick. At 10 ms a tick that is about
        // 0.2 s into the join, when the worker is surely busy.
        if (++ticksWhileJoining == 20 && cancel)
            ui.btn_cancel_2->click();
    });
    watch.start(10);
    if (!foundAt.isEmpty())
        (foundAt == kApPrinterOnItsAp ? m_apPrinterOnAp : m_apPrinterHome)->wifiFeatures().setAnswersDiscovery(true);
    const int paintsBefore = painted.count;
    QElapsedTimer clock;
    clock.start();
    ui.btn_Connect->click();
    watch.stop();

    // Holds in the cancelled row too: the printer has its network before the PC starts to join.
    // The channel is 1 although homenet is visible on 6, because the network was chosen and not
    // typed.
    QCOMPARE(sentOf(*m_serial, "ssid:[", m_serialSeenAtStart), QList<QByteArray> {"ssid:[homenet,k,1]"});
    // A cancelled run must leave nothing behind: the page is closed, no address is signalled and
    // the PC has joined no network.
    if (cancel) {
        QVERIFY2(clock.elapsed() < 10000, "CANCEL ends the 30-second join at once");
        QVERIFY(page->isHidden());
        QVERIFY(addresses.isEmpty());
        QVERIFY(m_wireless->read("active").isEmpty());   // the join's client was ended
        QVERIFY(ui.btn_cancel_2->isHidden());
        return;
    }
    QCOMPARE(addresses.size(), 1);
    QCOMPARE(addresses.first().first().toString(), foundAt);
    QCOMPARE(ui.stackedWidget->currentIndex(), 0);
    QCOMPARE(ui.lb_NetworkValue->text(), QStringLiteral("homenet"));
    QCOMPARE(ui.lb_PrinterIPValue->text(), foundAt);
    QCOMPARE(m_wireless->read("active"), QStringList {"homenet"});   // the PC followed the printer
    QVERIFY(ui.btn_cancel_2->isHidden());
    QCOMPARE(ui.lb_LookingNetwork_2->text(), QStringLiteral("Attempting connection..."));
    // A second of 10 ms ticks is nominally 100; asking for 30 leaves room for a slow machine and
    // still fails if the window freezes.
    if (joinTakes == QLatin1String("full")) {
        // The join took its whole second; the event loop ran all along.
        QVERIFY2(ticksWhileJoining >= 30, qPrintable(QString::number(ticksWhileJoining)));
        QVERIFY(progress.contains(QStringLiteral("The PC is joining homenet... 0 s")));
        QVERIFY(painted.count > paintsBefore);
    }
}

// Two runs on one page: the first is ended by the progress box's cross, the second succeeds.
// Together they show that a cancelled run does not block the next one.
void WirelessSetupTest::startWifiFromTheFirstRow()
{
    m_wireless->write("visible", {"other:3", "homenet:11"});
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    Ui::WirelessSetup &ui = *page->ui;
    // Off Wi-Fi the combo opens empty. The first item added to an empty combo becomes the current
    // one, so this also selects the network.
    ui.cbo_WIFIName->addItem("homenet");
    ui.txt_Password->setText("k");
    // This path shows its progress in a box over the page, so the stack must still be on the same
    // page at the end.
    const int pageShown = ui.stackedWidget->currentIndex();

    // A printer that never reports an address: the progress box's cross ends
    // the wait at once, long before its limit (3 s at this scale).
    voz::setWaitTimeScale(0.1);
    // The guard covers the later change to 0.03 as well, since it sets a fixed value.
    const auto restoreScale = qScopeGuard([] { voz::setWaitTimeScale(0.01); });
    m_serial->wifiFeatures().setJoinOutcome(QString(), 1000);
    QElapsedTimer sinceCross;
    QTimer cross;
    // Presses the cross the first time the box is seen. The started clock doubles as the flag
    // against a second press, and it measures from the press until the click on btn_StartWifi has
    // returned.
    QObject::connect(&cross, &QTimer::timeout, [&] {
        if (ui.widgetProgress->isVisible() && !sinceCross.isValid()) {
            sinceCross.start();
            ui.btnCancelPrint->click();
        }
    });
    cross.start(5);
    ui.btn_StartWifi->click();
    cross.stop();
    QVERIFY(sinceCross.isValid());
    QVERIFY(sinceCross.elapsed() < 1500);
    // Lets the first run's worker finish before the second starts and before the scale changes.
    // The pointer may be null, so that is asked first.
    QTRY_VERIFY(!page->wificonnThread || page->wificonnThread->isFinished());
    voz::setWaitTimeScale(0.03);
    QVERIFY(ui.widgetProgress->isHidden());
    QVERIFY(ui.txt_PrinterIP->text().isEmpty());

    m_serial->wifiFeatures().setJoinOutcome(QStringLiteral("192.168.5.41"), 1);
    // The first run had sent its command before the cross was pressed, so two identical commands
    // are expected. Channel 11 comes from the visible list, unlike in a join from page 3.
    ui.btn_StartWifi->click();
    // The channel is the one the PC sees the network on.
    QCOMPARE(sentOf(*m_serial, "ssid:[", m_serialSeenAtStart),
             (QList<QByteArray> {"ssid:[homenet,k,11]", "ssid:[homenet,k,11]"}));
    QVERIFY(ui.widgetProgress->isHidden());
    QCOMPARE(ui.stackedWidget->currentIndex(), pageShown);
    for (QPushButton *b : {ui.btn_StartWifi, ui.btn_Update, ui.btn_Cancel})
        QVERIFY(b->isEnabled());
    // The worker's "ok" may end the wait before a poll brings the address; no address is made up.
    if (ui.txt_PrinterIP->text().isEmpty()) {
        QVERIFY(ui.btn_Scan->isEnabled());
    } else {
        QCOMPARE(ui.txt_PrinterIP->text(), QStringLiteral("192.168.5.41"));
        QVERIFY(ui.btn_StartWifi->isHidden() && !ui.btn_StopWifi->isHidden());
    }
}

// While the printer is printing, connect, disconnect and rename must each lead to page 9 and send
// nothing that changes the printer.
void WirelessSetupTest::busyPrinterSendsNothing()
{
    m_serial->setScript(script(R"({"phase":"printing","status":"9505"})"));
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    // Taken after the page has opened, so that what opening sends is not counted against the
    // buttons.
    const int sentBefore = m_serial->commandsSeen().size();
    page->ui->lbl_Choose_ssid->setText("homenet");
    for (QPushButton *b : {page->ui->btn_Connect, page->ui->btn_disconnect, page->ui->btn_Update}) {
        // Every button starts from page 3, because the previous press has left the stack on page
        // 9. It is also the page to which btn_tryAgain must return.
        page->ui->stackedWidget->setCurrentIndex(3);
        b->click();
        QCOMPARE(page->ui->stackedWidget->currentIndex(), 9);
    }
    // The listener goes on asking for the status during the clicks, so queries are allowed and any
    // other command fails the test.
    for (const QByteArray &command : m_serial->commandsSeen().mid(sentBefore))
        QVERIFY2(command.startsWith("DAZe3/query="), command.constData());
    QVERIFY(page->ui->btn_StartWifi->isEnabled() || page->ui->cbo_WIFIName->count() == 0);
    page->ui->btn_tryAgain->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 3);
}

// The limits differ by field. The accented letter U+00E9 lies within Latin-1 and is still refused
// as a printer name, while the network and key rows use U+0174 and U+20AC, both above U+00FF.
void WirelessSetupTest::textsOutsideWhatThePrinterTakesAreRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("printer name with an accent") << "name" << QStringLiteral("Caf\u00e9") << QByteArray("name:[");
    QTest::newRow("network outside Latin-1") << "ssid" << QStringLiteral("\u0174ifi") << QByteArray("ssid:[");
    QTest::newRow("key outside Latin-1") << "key" << QStringLiteral("\u20ac100") << QByteArray("ssid:[");
}

void WirelessSetupTest::textsOutsideWhatThePrinterTakesAreRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, kind);
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    const int before = sentOf(*m_serial, kind, m_serialSeenAtStart).size();
    // Has to be in place before the click, so that the refusal's message box is caught when it
    // opens.
    MessageCatcher messages;
    if (field == QLatin1String("name")) {
        page->ui->txt_PrinterName->setText(text);
        page->ui->btn_Update->click();
    } else {
        // The field that is not under test gets a plain value, so that the refusal can only come
        // from the other.
        page->ui->lbl_Choose_ssid->setText(field == QLatin1String("ssid") ? text : QStringLiteral("homenet"));
        page->ui->txt_PasswordValue->setText(field == QLatin1String("key") ? text : QStringLiteral("k"));
        page->ui->btn_Connect->click();
    }
    QTRY_COMPARE(messages.texts.size(), 1);
    QCOMPARE(sentOf(*m_serial, kind, m_serialSeenAtStart).size(), before);

    // A plain name goes through.
    if (field == QLatin1String("name")) {
        // Contains a space and a digit, which the name check must let through. The same page is
        // used again, so a refusal must not leave it blocked.
        page->ui->txt_PrinterName->setText("Lab 2");
        page->ui->btn_Update->click();
        QCOMPARE(m_serial->wifiFeatures().customerName(), QStringLiteral("Lab 2"));
    }
}

// Covers the way back from connected to disconnected. init has set the leave delay to 0, so the
// address goes at once and the page's wait ends quickly.
void WirelessSetupTest::disconnectAndStopWifi()
{
    m_serial->wifiFeatures().setNetwork("homenet", "192.168.5.23");
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    QCOMPARE(page->ui->stackedWidget_Connect->currentIndex(), 0);
    QVERIFY(!page->ui->btn_StopWifi->isHidden());
    page->ui->btn_disconnect->click();
    QCOMPARE(sentOf(*m_serial, "disconnectap", m_serialSeenAtStart).size(), 1);
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 8);
    QCOMPARE(page->ui->stackedWidget_Connect->currentIndex(), 1);
    QVERIFY(page->ui->btn_StopWifi->isHidden());
    // Start stays disabled because the combo has been emptied and there is no network left to
    // start with.
    QVERIFY(!page->ui->btn_StartWifi->isEnabled());
    QCOMPARE(page->ui->cbo_WIFIName->count(), 0);
    QVERIFY(page->ui->txt_PrinterIP->text().isEmpty());
}

void WirelessSetupTest::accessPointSwitch()
{
    // A printer of the access-point family reached over Wi-Fi: the library's
    // waits on that link are cancelled and the window is told to go offline.
    m_network->setupFeatures().setModelCode(QStringLiteral("ts1JPXB0AA"));
    // The printer reports the address it is reached on, as one on Wi-Fi would. Both temporary byte
    // arrays in the next call live until that call returns, so their pointers stay valid for it.
    m_network->wifiFeatures().setNetwork("homenet", kNetworkPrinter);
    openWithIP4(kNetworkPrinter.toLatin1().constData(), QByteArray::number(m_network->identity().commandPort).constData());
    startScheduledListener(0);
    auto page = makePage();
    // The argument is 1 for the network link, where the USB tests pass 0. Over this link the page
    // shows the second switch button and disables disconnect, which stays enabled over USB.
    page->openFromDashboard(1);
    QVERIFY(!page->ui->btn_SwitchAPMode_2->isHidden());
    QCOMPARE(page->ui->btn_SwitchAPMode_2->statusTip(), QStringLiteral("0"));
    QVERIFY(!page->ui->btn_disconnect->isEnabled());
    // The signal carries the model code, and the page hides itself, since the switch takes away
    // the link it was using.
    QSignalSpy offline(page.get(), &WirelessSetup::switchToApMode1);
    page->ui->btn_SwitchAPMode_2->click();
    QCOMPARE(offline.count(), 1);
    QCOMPARE(offline.at(0).at(0).toString(), QStringLiteral("ts1JPXB0AA"));
    QVERIFY(page->isHidden());
    QCOMPARE(m_network->wifiFeatures().mode(), QStringLiteral("1"));

    // Over USB the page follows the printer into access-point mode; the
    // toggle in that mode only offers the network list.
    m_serial->setupFeatures().setModelCode(QStringLiteral("ts1JPXA0AA"));
    m_serial->wifiFeatures().setMode("1", "VUR-Vu.Zud.X+77");
    useSerial();
    // Needed because the switch over Wi-Fi has hidden the page.
    page->show();
    page->openFromDashboard(0);
    QCOMPARE(page->ui->btn_SwitchAPMode->statusTip(), QStringLiteral("1"));
    QCOMPARE(page->ui->lb_NetworkValue_2->text(), QStringLiteral("VUR-Vu.Zud.X+77"));
    // In access-point mode the toggle opens page 2 without any command, so the count must not
    // move.
    const int sent = m_serial->commandsSeen().size();
    page->ui->btn_SwitchAPMode->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 2);
    QCOMPARE(m_serial->commandsSeen().size(), sent);
    // Puts the printer back to mode "0". The listener is restarted and the page opened again so
    // that both start from the new mode; this time the toggle does send switchAP, once.
    m_serial->wifiFeatures().setMode("0", QString());
    startScheduledListener(0);
    page->openFromDashboard(0);
    page->ui->btn_SwitchAPMode->click();
    QCOMPARE(sentOf(*m_serial, "switchAP", m_serialSeenAtStart).size(), 1);
    QCOMPARE(page->ui->btn_SwitchAPMode->statusTip(), QStringLiteral("1"));
    QCOMPARE(page->ui->stackedWidget_Connect->currentIndex(), 1);
    QVERIFY(page->ui->btn_SwitchAPMode->isEnabled());
    QCOMPARE(missingPictures(page.get()), QStringList());   // the toggle's "on" picture
}

// Point sizes fall as the density rises: the start button goes from 12 at 96 dpi to 9 at 120 and 5
// at 144. The password field shrinks less, from 9 to 7, as it skips the extra reduction.
void WirelessSetupTest::fontsByDensity_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("startButton");   // font A, bold, then the label and button reduction
    QTest::addColumn<int>("progressTitle"); // font B, reduced as a label
    QTest::addColumn<int>("passwordField"); // font C; fields are not reduced
    QTest::newRow("96") << 96 << 12 << 10 << 9;
    QTest::newRow("120") << 120 << 9 << 8 << 8;
    QTest::newRow("144") << 144 << 5 << 5 << 7;
}

void WirelessSetupTest::fontsByDensity()
{
    QFETCH(int, dpi);
    QFETCH(int, startButton);
    QFETCH(int, progressTitle);
    QFETCH(int, passwordField);
    // Must come before makePage: the page gets its fonts while it is being made, and nothing here
    // asks it to choose them again.
    voz::setScreenLogicalDpiOverride(dpi);
    auto page = makePage();
    QCOMPARE(page->ui->btn_StartWifi->font().pointSize(), startButton);
    QVERIFY(page->ui->btn_StartWifi->font().bold());
    QCOMPARE(page->ui->lbl_msgTitle->font().pointSize(), progressTitle);
    QCOMPARE(page->ui->txt_Password->font().pointSize(), passwordField);
}

void WirelessSetupTest::screenshotsOfEveryPage()
{
    m_wireless->write("visible", {"homenet:6", "office:11", "zidorizuza_1:1"});
    useSerial();
    auto page = makePage();
    page->openFromDashboard(0);
    page->refreshNetworkList();
    // Both value pairs: the first page's and the connected panel's.
    for (QLabel *network : {page->ui->lb_NetworkValue, page->ui->lb_NetworkValue_2})
        network->setText("homenet");
    for (QLabel *address : {page->ui->lb_PrinterIPValue, page->ui->lb_PrinterIPValue_2})
        address->setText("192.168.5.40");
    // Goes through the pages by index instead of by clicks, so a page added to the form is
    // pictured without a change here.
    for (int index = 0; index < page->ui->stackedWidget->count(); ++index) {
        page->ui->stackedWidget->setCurrentIndex(index);
        shoot(page.get(), QStringLiteral("page%1").arg(index));
    }
    // The loop took page 8 with the panel for a printer off Wi-Fi, so the connected panel gets a
    // picture of its own.
    page->ui->stackedWidget->setCurrentIndex(8);
    page->ui->stackedWidget_Connect->setCurrentIndex(0);
    shoot(page.get(), QStringLiteral("page8_connected"));
    // Every picture of the form loads, and so do the shown-key eyes the page switches to.
    QCOMPARE(missingPictures(page.get()), QStringList());
    // Called directly as slots. They swap in pictures that the form does not use at the start, so
    // the check for missing ones has to run again.
    page->on_btn_Password_Iamge_clicked();
    page->on_btn_Password_Iamge_custom_clicked();
    QCOMPARE(missingPictures(page.get()), QStringList());
}

// The moc file is included after the class because Q_OBJECT stands in a .cpp file, whose generated
// code must see the full class definition.
PRIVATE_NETWORK_GUI_TEST_MAIN(WirelessSetupTest)
#include "test_wireless_setup.moc"
