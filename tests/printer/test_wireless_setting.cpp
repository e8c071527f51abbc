// The Wi-Fi box page against simulated boxes in a private network namespace
// (one at the box's fixed access-point address, one at a user-network
// address), with the wireless client's stand-in in place of the PC's Wi-Fi
// and a local update service offering the box a newer firmware.

#include "../support/LanguageSwitch.h"
#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "WirelessTestKit.h"
#include "../platform/FakeWirelessState.h"
#include "app/ScreenDensity.h"
#include "controller/interface/RERuzeririzur.h"
#include "platform/DataFolder.h"
#include "printer/FirmwareUpgrade.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/SwitchAPThread.h"
#include "printer/SwitchSTAThread.h"
#include "app/core/AppVersion.h"
#include "printer/WifiBoxValues.h"
#include "printer/WirelessSetting.h"
#include "printer/WirelessSettingForm.h"
#include "printer/WlanProfile.h"
#include "support/LocalHttpsServer.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// The first two addresses belong to one box in its two modes: the simulated boxes at them carry
// the same name, and a test moves "the box" by letting the other one answer discovery. kPrinterAp
// shares a subnet with kBoxAp, so one broadcast reaches both.
const QString kBoxAp = QStringLiteral("192.168.1.1");
const QString kBoxOnHomeNet = QStringLiteral("10.213.7.77");
// The box's relay name and also the name of its access point in the lists of visible networks.
// Case counts: the data of deviceAccessPointsListed holds a lower-case twin of this prefix that
// must not be listed as a device.
const QString kBoxName = QStringLiteral("ZIDorizuza_77");
// Printers that serve their own access point: one on it, two on the user's network.
const QString kPrinterAp = QStringLiteral("192.168.1.10");
const QString kPrinterPlusOnHomeNet = QStringLiteral("10.213.7.90");
const QString kPrinterEPlusOnHomeNet = QStringLiteral("10.213.7.91");
// The access-point name is what ties a printer's two sides together: m_printerAp and
// m_printerPlusHome both report this one, m_printerEPlusHome reports the other. After a hand-over
// the page has to find the printer whose name fits.
const QString kPrinterPlusSsid = QStringLiteral("VUR-Vu.Zud.X+9");
const QString kPrinterEPlusSsid = QStringLiteral("VUR-Vu.Zud.Xe+5");

} // namespace

class WirelessSettingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void formAtStart();
    void retranslationEmptiesWhatTheFormFills();
    void updateButtonPassesFalse();
    void uptimeAndSerialAsShown_data();
    void uptimeAndSerialAsShown();
    void deviceAccessPointsListed_data();
    void deviceAccessPointsListed();
    void missingWirelessClientIsNamed();
    void networkListAndChoice();
    void nextJoinsTheBoxAndFindsIt();
    void stationSwitchMovesTheBox();
    void accessPointSwitchEndsOnTheApResult();
    void cancelStopsTheAccessPointSwitch();
    void cancelEndsTheJoinOfTheUsersNetwork();
    void homePageFollowsTheBoxMode();
    void informationSheet();
    void boxFirmwareUpdate_data();
    void boxFirmwareUpdate();
    void destroyingThePageStopsTheStationSwitch();
    void deviceModeHandsTheNetworkOver_data();
    void deviceModeHandsTheNetworkOver();
    void textsOutsideLatin1AreRefused();
    void fontsByDensity_data();
    void fontsByDensity();
    void screenshotsOfEveryPage_data();
    void screenshotsOfEveryPage();
    void translatedTextsFitTheirWidgets_data();
    void translatedTextsFitTheirWidgets();

private:
    void installLanguage(const QString &language);
    std::unique_ptr<WirelessSetting> makePage();
    void openBox(const QString &address);
    void shoot(QWidget *page, const QString &name);

    // Hands out the simulated printers by reference. The pointers below are only the addresses of
    // those references, so nothing in this class deletes them, and they are null until
    // initTestCase() has run.
    SimulatorRig m_rig;
    SimulatedPrinter *m_boxAp = nullptr;
    SimulatedPrinter *m_boxHome = nullptr;
    SimulatedPrinter *m_printerAp = nullptr;
    SimulatedPrinter *m_printerPlusHome = nullptr;
    SimulatedPrinter *m_printerEPlusHome = nullptr;
    // The shown parent of each page makePage() builds. QWidget::isVisible() is true only when the
    // ancestors are shown too, so the visibility checks in the tests depend on this window being
    // up.
    QWidget *m_host = nullptr;
    // The installed language outlives a test, as init() does not reset it. Many tests compare
    // English texts, so one that installs another language has to end on English, as
    // fontsByDensity does, or run after them, as the last two tests do.
    LanguageSwitch m_language;
    // Replaced in init(), so the visible networks, profiles, joinable names and noted calls of one
    // test do not carry into the next.
    std::unique_ptr<FakeWirelessState> m_wireless;
    // The update service: names a newer box firmware and serves its image.
    LocalHttpsServer m_server;
    QTemporaryDir m_serverDir;
    QByteArray m_image;
    // The HTTP status of the image download, read by the handler at each request.
    // boxFirmwareUpdate sets it to 404 for a refused image, and its scope guard puts 200 back.
    int m_imageStatus = 200;
};

// Builds what the whole run shares, in an order that matters: the private network is checked
// first, the addresses are added before a simulator is created on each, and the language is
// installed before the first page exists.
void WirelessSettingTest::initTestCase()
{
    // Checked before anything is set up and again once the addresses are in. The tests broadcast
    // discovery and send mode switches and firmware, which must reach the simulated devices alone.
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY2(FakeWirelessState::standInActive(), "tests must run the wireless client stand-in");
    QVERIFY(PrivateTestNetwork::addAddress(kBoxAp));
    QVERIFY(PrivateTestNetwork::addAddress(kBoxOnHomeNet));
    for (const QString &address : {kPrinterAp, kPrinterPlusOnHomeNet, kPrinterEPlusOnHomeNet})
        QVERIFY(PrivateTestNetwork::addAddress(address));
    QVERIFY(PrivateTestNetwork::isSealed());
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    // Shrinks the workers' waits to a hundredth: the five-second pause after the box command takes
    // 50 ms here. destroyingThePageStopsTheStationSwitch goes back to full length for its own run
    // and then restores this value.
    voz::setWaitTimeScale(0.01);
    // One identity serves both boxes. Between the two calls of addNetworkPrinter only the address
    // and the firmware version change, so name, tag and serial number agree, as they must for one
    // box seen on two networks.
    PrinterIdentity box;
    box.address = kBoxAp;
    box.discoveryTag = QStringLiteral("8R1JPP");
    box.relayName = kBoxName;
    box.customerName = QStringLiteral("Printer behind the box");
    box.moduleFirmware = QStringLiteral("2.1.0");
    // The information sheet shows this text whole as the box's serial number and "--" as the
    // printer's. The part after the comma is the ending that uptimeAndSerialAsShown expects to
    // give "--" whatever stands before it.
    box.serialNumber = QStringLiteral("WB0000001,8RWB1");
    m_boxAp = &m_rig.addNetworkPrinter(box);
    box.address = kBoxOnHomeNet;
    box.moduleFirmware = QStringLiteral("2.1.1");
    m_boxHome = &m_rig.addNetworkPrinter(box);
    // A printer's discovery reply carries its access point's name where a box puts its firmware version.
    PrinterIdentity printer;
    printer.customerName = QStringLiteral("Printer by the window");
    printer.address = kPrinterAp;
    printer.moduleFirmware = kPrinterPlusSsid;
    m_printerAp = &m_rig.addNetworkPrinter(printer);
    printer.address = kPrinterPlusOnHomeNet;
    m_printerPlusHome = &m_rig.addNetworkPrinter(printer);
    // The third printer changes its access-point name as well as its address. It keeps the
    // customer name, which the Xe+ row of deviceModeHandsTheNetworkOver expects on the result
    // page.
    printer.address = kPrinterEPlusOnHomeNet;
    printer.moduleFirmware = kPrinterEPlusSsid;
    m_printerEPlusHome = &m_rig.addNetworkPrinter(printer);
    // Discovery is a broadcast for each subnet, so each needs its own answer: this one covers the
    // box and the printer on their access points, the next the devices on the user's network.
    QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QStringLiteral("192.168.1.255"))));
    QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));
    for (SimulatedPrinter *p : {m_boxAp, m_boxHome, m_printerAp, m_printerPlusHome, m_printerEPlusHome})
        p->wifiFeatures().activate();
    installLanguage(QStringLiteral("English"));
    m_host = new QWidget;
    // As wide as the 370 pixels shoot() grabs and taller than its 680, so a page at the host's top
    // left corner fits into the picture.
    m_host->resize(370, 820);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));

    // A box image starts with a 16-byte header naming the box; the box takes what follows.
    m_image = QByteArray("ts1WB0A000").leftJustified(16, '\0');
    // 70,000 bytes that show a shifted or cut upload. Multiplying by 11 alone would repeat every
    // 256 bytes; i / 89 breaks that: byte 0 is 0, while byte 256 is (2816 + 2) & 0xff = 2. With
    // the header the image has 70,016 bytes.
    for (int i = 0; i < 70000; ++i)
        m_image.append(char((i * 11 + i / 89) & 0xff));
    QVERIFY(m_serverDir.isValid());
    QVERIFY(m_server.start(m_serverDir.path()));
    // Answers the image path with the image and any other path with the version entry. It reads
    // m_image and m_imageStatus when a request comes, so a test changes the answer by setting the
    // member, with no restart of the server.
    m_server.handler = [this](const LocalHttpsServer::Request &request) {
        // A refused download still carries the image as its body. Only the status differs, so the
        // page has to go by the status to end on its failure page.
        if (request.path() == QLatin1String("/files/box.bin"))
            return LocalHttpsServer::Response {m_imageStatus, m_image, {}, false};
        // 2.2.0 is above the 2.1.1 that boxFirmwareUpdate gives the box, which brings up the
        // offer, and equal to what the box reports after its restart, which ends it. The
        // fingerprint is the SHA-256 of the whole image, header included, computed from the bytes
        // served so that the two cannot drift apart.
        const QJsonObject entry {{"latest_version", "2.2.0"},
                                 {"download_url", m_server.baseUrl() + "/files/box.bin"},
                                 {"fingerprint", QString::fromLatin1(QCryptographicHash::hash(m_image, QCryptographicHash::Sha256).toHex())},
                                 {"description", ""}};
        // The entry is keyed by the same model name that opens the image's header and that the
        // information sheet shows. Change one and the others have to follow.
        return LocalHttpsServer::Response {200, QJsonDocument(QJsonObject {{"ts1WB0A000", entry}}).toJson(),
                                           {{"Content-Type", "application/json"}}, false};
    };
}

// Each page is a child of m_host but belongs to a unique_ptr in its test, so all pages are gone by
// now and the host deletes none of them a second time.
void WirelessSettingTest::cleanupTestCase()
{
    delete m_host;
}

// Runs before each test function and before each data row. It does not touch the language, the
// wait scale, m_imageStatus or the stored settings: a test that changes one of those restores it
// itself, best with a scope guard so that a failed check, which returns early, restores it too.
void WirelessSettingTest::init()
{
    m_wireless = std::make_unique<FakeWirelessState>();
    // Both boxes get their modes and networks written anew, because an earlier test may have sent
    // either of them a mode switch.
    m_boxAp->wifiFeatures().setBoxModes(true);
    m_boxAp->wifiFeatures().setNetwork(kBoxName, kBoxAp);
    m_boxAp->wifiFeatures().setMode(QStringLiteral("AP"), kBoxName);
    m_boxHome->wifiFeatures().setBoxModes(true);
    m_boxHome->wifiFeatures().setNetwork(QStringLiteral("homenet"), kBoxOnHomeNet);
    m_boxHome->wifiFeatures().setMode(QStringLiteral("station"), kBoxName);
    for (SimulatedPrinter *box : {m_boxAp, m_boxHome}) {
        // An empty version takes back what boxFirmwareUpdate sets; the boxes then report the
        // versions of their identities again, as informationSheet expects with 2.1.0.
        box->wifiFeatures().setBoxFirmware(QString());
        box->wifiFeatures().setBoxFirmwareAfterUpgrade(QString(), 0);
    }
    // One box answers discovery at a time: the box on its access point.
    m_boxAp->wifiFeatures().setAnswersDiscovery(true);
    // With both boxes answering, one name would turn up at two addresses. Tests that start on the
    // user's network swap the two flags before they call openBox().
    m_boxHome->wifiFeatures().setAnswersDiscovery(false);
    // The printers with their own access point answer only where a test wants them.
    for (SimulatedPrinter *p : {m_printerAp, m_printerPlusHome, m_printerEPlusHome}) {
        p->wifiFeatures().setAnswersDiscovery(false);
        // Back to the default status, since the "busy" row of deviceModeHandsTheNetworkOver leaves
        // m_printerAp printing.
        p->setScript(StatusScript());
    }
    // Takes back the density that fontsByDensity sets for its pages.
    voz::setScreenLogicalDpiOverride(0);
    // These globals are shared by the page and its worker threads: the page fills them from its
    // fields and SwitchSTAThread reads them for its command. useDHCP is not among those reset
    // here; stationSwitchMovesTheBox, which turns it off, turns it on again itself.
    new_SSID.clear();
    PasswordValue.clear();
    customSSIDEntered = false;
    staticIPSelected = false;
}

// A failed QVERIFY in a helper returns from the helper only. The failure is recorded, but the
// calling test runs on in the old language.
void WirelessSettingTest::installLanguage(const QString &language)
{
    QVERIFY(m_language.install(language));
}

// The page is a child of m_host and is owned by the returned pointer as well. That is sound in Qt
// as long as the page goes first, because a deleted child takes itself off its parent's list.
// show() is needed since a child added to a window already on screen stays hidden.
std::unique_ptr<WirelessSetting> WirelessSettingTest::makePage()
{
    auto page = std::make_unique<WirelessSetting>(m_host);
    page->move(0, 0);
    page->show();
    return page;
}

// Makes the device at the address the open one, which the page and its workers then talk to.
// Discovery comes first so the list holds the device, then the connection, then the listener. If
// the open fails, the listener is not started, yet the calling test goes on, as after any failed
// check in a helper.
void WirelessSettingTest::openBox(const QString &address)
{
    startScheduledDiscovery(0);
    QCOMPARE(openWithIP4(address.toLatin1().constData(), WifiBox::kBoxPort), 0);
    startScheduledListener(0);
}

// Saves the page under VOZ_SCREENSHOT_DIR, which must be a string literal because it is joined to
// the file name at compile time. The name "page03" gives wireless_box_page03.png.
void WirelessSettingTest::shoot(QWidget *page, const QString &name)
{
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    // Lets pending layout and style changes settle, or the picture would show the widgets as they
    // were before the last change. It also means that timers may fire inside shoot().
    QCoreApplication::processEvents();
    page->grab(QRect(0, 0, 370, 680)).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/wireless_box_%1.png").arg(name));
}

void WirelessSettingTest::formAtStart()
{
    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    QCOMPARE(page->objectName(), QStringLiteral("WirelessSetting"));
    // The tests name pages by number, so the count and order are part of what they rely on: 0
    // home, 1 searching, 2 the list, 3 the key, 6 failure, 7 result, 8 information, 9 firmware
    // updated, 10 firmware offer, 13 update under way. A page inserted in the middle shifts them.
    QCOMPARE(ui.stackedWidget->count(), 14);
    const QList<QPair<QStackedWidget *, int>> starts {{ui.stackedWidget, 0}, {ui.stackedWidget_Connecting, 2},
                                                      {ui.stackedWidget_error, 0}, {ui.stackedWidget_setupok, 2}};
    for (const auto &start : starts)
        QCOMPARE(start.first->currentIndex(), start.second);
    QCOMPARE(ui.stackedWidget_Connecting->count(), 3);
    QCOMPARE(ui.stackedWidget_error->count(), 2);
    QCOMPARE(ui.stackedWidget_setupok->count(), 3);
    QCOMPARE(ui.listWidget->count(), 0);
    QCOMPARE(ui.listWidget->currentRow(), -1);

    // Only the eight DNS fields are disabled.
    QStringList disabled;
    // The upgrade page's own children are left out, but isAncestorOf() is false for a widget and
    // itself, so the upgrade page as a whole still counts. The names are sorted because
    // findChildren() follows the order of creation.
    for (QWidget *w : page->findChildren<QWidget *>())
        if (!w->isEnabled() && !page->firmwareUpgradePage->isAncestorOf(w))
            disabled << w->objectName();
    disabled.sort();
    QCOMPARE(disabled, (QStringList {"txt_DNS1_advanced_settings_1", "txt_DNS1_advanced_settings_2",
                                     "txt_DNS1_advanced_settings_3", "txt_DNS1_advanced_settings_4",
                                     "txt_DNS2_advanced_settings_1", "txt_DNS2_advanced_settings_2",
                                     "txt_DNS2_advanced_settings_3", "txt_DNS2_advanced_settings_4"}));

    // What the page hides at once; the rest of the home page shows.
    for (QWidget *w : QList<QWidget *> {ui.scrollArea, ui.lb_ShowSettings_2, ui.cbb_advanced_settings,
                                        static_cast<QWidget *>(page->firmwareUpgradePage), ui.btn_enterPrinterName, ui.lb_ShowSettings,
                                        ui.btn_Show_advanced_settings, ui.btn_enterPrinterName_2, ui.pushButton})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    // isHidden() in the loop above reads a widget's own flag and so works for widgets on stacked
    // pages that are not current. isVisible() also asks the ancestors, which suits these two as
    // the home page is in front.
    QVERIFY(ui.btn_Info->isVisible() && ui.btn_main_back->isVisible());

    // The texts: translated ones through the page's catalogue, samples as written, the caption pair reversed.
    QCOMPARE(ui.lb_SelectNetwork->text(), QStringLiteral("Select a Network"));
    QCOMPARE(ui.lbl_DNS->text(), QStringLiteral("DNS"));
    QVERIFY(ui.lbl_DNS_title->text().isEmpty());
    QCOMPARE(ui.lbl_Uptime->text(), QStringLiteral("--"));
    QCOMPARE(ui.lb_TaskFileName->text(), QStringLiteral("My whale (3D model)"));
    QCOMPARE(ui.txt_PasswordValue->echoMode(), QLineEdit::Password);
    QCOMPARE(ui.scrollArea_2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(ui.scrollArea_2->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(ui.scrollAreaWidgetContents->height(), 1010);
    // Overlaps: the later widget lies on top.
    const QList<QObject *> keyChildren = ui.page_KeyPassword->children();
    QVERIFY(keyChildren.indexOf(ui.lbl_Choose_ssid) > keyChildren.indexOf(ui.txt_CustomerSSID));
    const QList<QObject *> modeChildren = ui.page_Switch_which_Mode->children();
    QVERIFY(modeChildren.indexOf(ui.btn_Switch_to_AP_mode) > modeChildren.indexOf(ui.btn_Connect_2));
}

// Pins what a language change costs the user. It writes over the fields whose text the form itself
// sets, among them the typed key, the network name and the list's title, and leaves the others
// alone. A field added to the form falls into one of the two groups, depending on whether its text
// is set there.
void WirelessSettingTest::retranslationEmptiesWhatTheFormFills()
{
    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    ui.txt_PasswordValue->setText("secret");
    // A mix of both kinds on purpose: the two IP fields and the DNS1 field are emptied by the
    // event, the gateway, netmask and DNS2 fields keep their "7".
    for (QLineEdit *e : {ui.txt_IP_advanced_settings_1, ui.txt_IP_advanced_settings_4, ui.txt_Gateway_advanced_settings_1,
                         ui.txt_Netmask_advanced_settings_2, ui.txt_DNS1_advanced_settings_1,
                         ui.txt_DNS2_advanced_settings_1})
        e->setText("7");
    ui.lbl_SSID->setText("homenet");
    ui.lbl_Uptime->setText("5:7:9");
    ui.lb_SelectNetwork->setText("Select a device");
    ui.lb_NetworkValue->setText("kept");
    ui.lb_wifissid->setText("kept too");
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the checks can follow at once. No other
    // catalogue is installed, which keeps the expected texts English.
    QCoreApplication::sendEvent(page.get(), &change);
    for (QLineEdit *e : {ui.txt_PasswordValue, ui.txt_IP_advanced_settings_1, ui.txt_IP_advanced_settings_4,
                         ui.txt_DNS1_advanced_settings_1})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    for (QLineEdit *e : {ui.txt_Gateway_advanced_settings_1, ui.txt_Netmask_advanced_settings_2,
                         ui.txt_DNS2_advanced_settings_1})
        QCOMPARE(e->text(), QStringLiteral("7"));
    QVERIFY(ui.lbl_SSID->text().isEmpty());
    QCOMPARE(ui.lbl_Uptime->text(), QStringLiteral("--"));
    QCOMPARE(ui.lb_SelectNetwork->text(), QStringLiteral("Select a Network"));
    QCOMPARE(ui.lb_NetworkValue->text(), QStringLiteral("kept"));
    QCOMPARE(ui.lb_wifissid->text(), QStringLiteral("kept too"));
}

void WirelessSettingTest::updateButtonPassesFalse()
{
    // The form's click reaches the slot with false, like a direct call of it.
    Ui::WirelessSetting ui;
    // The form is set up on a plain QWidget, which has none of the page's slots. The click is
    // therefore seen by the spy and starts no update.
    QWidget bare;
    ui.setupUi(&bare);
    QSignalSpy clicks(ui.btn_fw_update, &QPushButton::clicked);
    ui.btn_fw_update->click();
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().first().toBool(), false);
    QVERIFY(!ui.btn_fw_update->isCheckable());
    // indexOfSlot() takes the normalized signature as text and gives -1 for an unknown one. The
    // slot has a bool parameter, so asking without "(bool)" would not find it.
    const int slot = WirelessSetting::staticMetaObject.indexOfSlot("on_btn_fw_update_clicked(bool)");
    QVERIFY(slot >= 0);
    // Buttons without a slot of their own, and a slot without a button.
    QCOMPARE(WirelessSetting::staticMetaObject.indexOfSlot("on_btn_AddOthers_5_clicked()"), -1);
    QCOMPARE(WirelessSetting::staticMetaObject.indexOfSlot("on_btn_enterPrinterName_2_clicked()"), -1);
    QVERIFY(bare.findChild<QWidget *>("btn_wifi_switch_device_OK") == nullptr);
}

// Uptime arrives as days, hours, minutes and seconds between commas and is shown without leading
// zeros; the days appear only when they are not 0. Of a serial text the part before the comma is
// shown, or "--" when that part is empty or the text ends with the box's own serial.
void WirelessSettingTest::uptimeAndSerialAsShown_data()
{
    QTest::addColumn<QString>("uptime");
    QTest::addColumn<QString>("shownUptime");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("shownSerial");
    // Traced: "0,5,7,9" has 0 days, which are dropped, and leaves 5:7:9. "12345,ABCDE" keeps what
    // stands before the comma.
    QTest::newRow("under a day") << "0,5,7,9" << "5:7:9" << "12345,ABCDE" << "12345";
    QTest::newRow("days") << "2,1,0,3" << "2 days 1:0:3" << ",8RWB1" << "--";
    // An empty text is not read as zero days. The missing parts stay empty and only the fixed
    // pieces are left, hence the leading blank in " days ::".
    QTest::newRow("empty") << "" << " days ::" << "" << "--";
    QTest::newRow("no comma") << "9,0,0,1" << "9 days 0:0:1" << "PLAIN42" << "PLAIN42";
    // The box's ending outweighs a number before the comma: 77 is not shown.
    QTest::newRow("box serial at the end") << "0,0,0,0" << "0:0:0" << "77,8RWB1" << "--";
}

// Both functions are static, so the rows run without a page and without an open device.
void WirelessSettingTest::uptimeAndSerialAsShown()
{
    QFETCH(QString, uptime);
    QFETCH(QString, shownUptime);
    QFETCH(QString, serial);
    QFETCH(QString, shownSerial);
    QCOMPARE(WirelessSetting::uptimeText(uptime), shownUptime);
    QCOMPARE(WirelessSetting::printerSerialText(serial), shownSerial);
}

// Each visible entry is a name and its channel, with a third number in some rows. A single device
// leads to page 1, where it is announced as found; none or several lead to the list on page 2.
// Ordinary networks such as homenet are left out.
void WirelessSettingTest::deviceAccessPointsListed_data()
{
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("one box") << QStringList {"homenet:6", "ZIDorizuza_77:1", "zidorizuza_2:1"} << 1
                             << QStringList {"ZIDorizuza_77"};
    // Heard by two adapters, or on two channels: still the one box, found.
    QTest::newRow("the same box twice") << QStringList {"ZIDorizuza_77:1:70", "ZIDorizuza_77:6:40"} << 1
                                        << QStringList {"ZIDorizuza_77"};
    // Boxes and printers share one list, in the order in which they were seen.
    QTest::newRow("printers and a box")
        << QStringList {"VUR-Vu.Zud.X+9:1", "VUR-Vu.Zud.Xe+2:1", "ZIDorizuza_1:3", "homenet:6"} << 2
        << QStringList {"VUR-Vu.Zud.X+9", "VUR-Vu.Zud.Xe+2", "ZIDorizuza_1"};
    QTest::newRow("none") << QStringList {"homenet:6"} << 2 << QStringList {};
}

void WirelessSettingTest::deviceAccessPointsListed()
{
    QFETCH(QStringList, visible);
    QFETCH(int, page);
    QFETCH(QStringList, listed);
    m_wireless->write("visible", visible);
    auto p = makePage();
    p->listDeviceAccessPoints();
    QCOMPARE(p->ui->stackedWidget->currentIndex(), page);
    QCOMPARE(itemsOf(p->ui->listWidget), listed);
    QCOMPARE(p->ui->lb_SelectNetwork->text(), QStringLiteral("Select a device"));
    // NEXT stays off until a row is chosen. With a single device the user goes on with
    // btn_NextFound1Device instead, checked below.
    QVERIFY(!p->ui->btn_Next->isEnabled());
    if (page == 1) {
        QCOMPARE(p->ui->stackedWidget_Connecting->currentIndex(), 1);
        QCOMPARE(p->ui->lbl_ConnectingAPmodeSSIDTitle->text(), QStringLiteral("ZIDorizuza_77 found"));
        QCOMPARE(p->current_ApModeSSID, QStringLiteral("ZIDorizuza_77"));
        QVERIFY(p->ui->btn_NextFound1Device->isVisible());
    }
}

// Without NetworkManager's client the device list says so, naming the piece.
void WirelessSettingTest::missingWirelessClientIsNamed()
{
    const QByteArray client = qgetenv("VOZ_NMCLI");
    const auto restore = qScopeGuard([&] { qputenv("VOZ_NMCLI", client); });
    qputenv("VOZ_NMCLI", "/nonexistent/nmcli");
    auto p = makePage();
    p->listDeviceAccessPoints();
    QCOMPARE(p->ui->stackedWidget->currentIndex(), 2);
    // The page adds this label inside the list widget at run time, so the test looks it up by
    // object name.
    auto *note = p->ui->listWidget->findChild<QLabel *>(QStringLiteral("lbl_ClientMissing"));
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QCoreApplication::translate("WirelessSetting",
                                                       "The PC's Wi-Fi cannot be used: NetworkManager's command-line tool "
                                                       "nmcli (Debian package network-manager) is not installed."));
    shoot(p.get(), QStringLiteral("client_missing"));
    qputenv("VOZ_NMCLI", client);
    // With the client back, a new listing hides the note. It has to be hidden rather than deleted,
    // as the test reads it through the same pointer.
    p->listNetworks();
    QVERIFY(note->isHidden());
}

void WirelessSettingTest::networkListAndChoice()
{
    m_wireless->write("visible", {"homenet:6", "ZIDorizuza_77:1", "other:11"});
    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    // The title is more than a caption: the page compares it with its known wordings, so it is put
    // to the network wording before NEXT is used. Here "network" has a small n, while the form
    // starts with a capital; fontsByDensity checks that both translate alike.
    ui.lb_SelectNetwork->setText(QCoreApplication::translate("WirelessSetting", "Select a network"));
    page->listNetworks();
    QCOMPARE(ui.stackedWidget->currentIndex(), 2);
    // The box's access point is visible too but is no network to put a box on, so it is missing
    // from this list.
    QCOMPARE(itemsOf(ui.listWidget), (QStringList {"homenet", "other"}));

    // NEXT with nothing chosen changes nothing.
    ui.btn_Next->setEnabled(true);
    // click() does nothing on a disabled button, and NEXT is disabled without a choice. It is
    // enabled by hand so that the click reaches the slot and tests the slot's own check for an
    // empty choice.
    ui.btn_Next->click();
    QCOMPARE(ui.stackedWidget->currentIndex(), 2);

    ui.listWidget->item(0)->setSelected(true);
    // Selecting a row in code does not emit itemPressed, which comes from the mouse, so the slot
    // is called directly. It is what enables NEXT.
    page->on_listWidget_itemPressed(ui.listWidget->item(0));
    QVERIFY(ui.btn_Next->isEnabled());
    ui.btn_Next->click();
    QCOMPARE(ui.stackedWidget->currentIndex(), 3);
    // The choice goes into the global that the switching worker reads, as well as into the label.
    // A name typed by hand is marked by customSSIDEntered, which stays false here.
    QCOMPARE(new_SSID, QStringLiteral("homenet"));
    QCOMPARE(ui.lbl_Choose_ssid->text(), QStringLiteral("homenet"));
    QVERIFY(ui.txt_CustomerSSID->isHidden());
    QVERIFY(!customSSIDEntered);
    QCOMPARE(ui.cbb_advanced_settings->count(), 2);
    QVERIFY(ui.scrollArea->isHidden());

    // The eye shows and hides the key.
    ui.btn_Password_Iamge->click();
    QCOMPARE(ui.txt_PasswordValue->echoMode(), QLineEdit::Normal);
    QCOMPARE(missingPictures(page.get()), QStringList());   // the open eye
    ui.btn_Password_Iamge->click();
    QCOMPARE(ui.txt_PasswordValue->echoMode(), QLineEdit::Password);

    // A static address shows the grid.
    ui.cbb_advanced_settings->setCurrentIndex(1);
    // Entry 0 is DHCP and entry 1 the static address. The choice sets the global flag and shows
    // the grid of address fields, hidden until then.
    QVERIFY(staticIPSelected);
    QVERIFY(!ui.scrollArea->isHidden());
    ui.cbb_advanced_settings->setCurrentIndex(0);
    QVERIFY(!staticIPSelected);

    // ADD OTHERS: a typed name.
    page->listNetworks();
    ui.btn_AddOthers->click();
    QVERIFY(customSSIDEntered);
    QCOMPARE(ui.stackedWidget->currentIndex(), 3);
    QVERIFY(ui.lbl_Choose_ssid->isHidden());
}

void WirelessSettingTest::nextJoinsTheBoxAndFindsIt()
{
    m_wireless->write("visible", {"homenet:6", "ZIDorizuza_77:1"});
    m_wireless->write("joinable", {"ZIDorizuza_77"});
    // Removes the profile file of an earlier run, so that isRemembered() below proves that this
    // join wrote it.
    QFile::remove(WlanProfile::profilePath());
    startScheduledDiscovery(0);   // the list the library's background discovery would keep
    auto page = makePage();
    page->listDeviceAccessPoints();
    QSignalSpy addresses(page.get(), &WirelessSetting::callbackIP);
    // The click returns only when the join is over, so the checks below read the result without
    // waiting.
    page->ui->btn_NextFound1Device->click();
    QCOMPARE(addresses.size(), 1);
    QCOMPARE(addresses.first().first().toString(), kBoxAp);
    QVERIFY(WlanProfile::isRemembered(kBoxName));
    QFile profile(WlanProfile::profilePath());
    QVERIFY(profile.open(QIODevice::ReadOnly));
    QVERIFY(profile.readAll().contains(WlanProfile::hexOf(kBoxName).toLatin1()));
    QVERIFY(m_wireless->read("calls").join('\n').contains("connection|up|id|ZIDorizuza_77"));
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 2);
    QCOMPARE(page->ui->lb_SelectNetwork->text(), QStringLiteral("Select a Network"));
    // The PC now sits on the box's access point and the page asks for the user's network, so the
    // box has dropped out of the list.
    QCOMPARE(itemsOf(page->ui->listWidget), QStringList {"homenet"});
    QVERIFY(page->ui->btn_DirectToApMode->isVisible());
    QCOMPARE(page->ui->lb_wifissid->text(), kBoxName);

    // An access point the PC cannot join ends on the lost-connection page.
    m_wireless->write("visible", {"ZIDorizuza_78:1"});
    // This name is visible but not among the joinable ones, so the join fails. The spy still holds
    // the one address of the first join: a failure reports none.
    page->listDeviceAccessPoints();
    page->ui->btn_NextFound1Device->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 6);
    QCOMPARE(page->ui->stackedWidget_error->currentIndex(), 1);
    QCOMPARE(addresses.size(), 1);
}

// The whole road from access point to station mode: the page sends the command, the worker waits
// for the box on the other network, and the PC follows it there. The second half runs the worker
// by itself for the empty key and the static address.
void WirelessSettingTest::stationSwitchMovesTheBox()
{
    m_wireless->write("visible", {"homenet:6", kBoxName + ":1"});
    m_wireless->write("profiles", {"homenet"});
    m_wireless->write("joinable", {"homenet"});
    openBox(kBoxAp);
    // The simulators keep their commands across tests, so sentOf() counts from this index. Without
    // it a switchSTA from an earlier test would be taken for this one's.
    const int seen = m_boxAp->commandsSeen().size();
    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    page->refreshBoxInfo();
    QVERIFY(page->isAPMode);
    ui.lb_SelectNetwork->setText(QCoreApplication::translate("WirelessSetting", "Select a network"));
    page->listNetworks();
    ui.listWidget->item(0)->setSelected(true);
    ui.btn_Next->setEnabled(true);
    ui.btn_Next->click();
    ui.txt_PasswordValue->setText("k");
    QSignalSpy addresses(page.get(), &WirelessSetting::callbackIP);
    // The box leaves its access point at the command; the next discovery finds it on the user's network.
    QObject context;
    // Timer and connection both hang on `context`, which goes out of scope with the test. The
    // lambda, which holds references to locals, therefore cannot run after they are gone.
    auto *rediscover = new QTimer(&context);
    QObject::connect(rediscover, &QTimer::timeout, &context, [&] {
        if (!sentOf(*m_boxAp, "switchSTA", seen).isEmpty()) {
            // Stopped before the new discovery starts, so the move to the user's network happens
            // once even if discovery lets the timer fire again.
            rediscover->stop();
            m_boxHome->wifiFeatures().setAnswersDiscovery(true);
            startScheduledDiscovery(0);
        }
    });
    rediscover->start(5);
    // The click does not return until the switch has ended, yet events are handled meanwhile; that
    // is how the 5 ms timer can play the box's part. If the page blocked its thread here, the box
    // would never turn up.
    ui.btn_Connect->click();
    // The command holds the address mode, the network and the key, parted by commas. DHCPopen goes
    // without further fields; DHCPclose, further down, is followed by address, netmask and
    // gateway.
    QCOMPARE(sentOf(*m_boxAp, "switchSTA", seen), QList<QByteArray> {"switchSTA,DHCPopen,homenet,k"});
    QCOMPARE(addresses.size(), 1);
    QCOMPARE(addresses.first().first().toString(), kBoxOnHomeNet);
    QCOMPARE(ui.stackedWidget->currentIndex(), 7);
    // The result page has its own stack: 0 is the station result and 2 the access-point result,
    // which accessPointSwitchEndsOnTheApResult expects.
    QCOMPARE(ui.stackedWidget_setupok->currentIndex(), 0);
    QCOMPARE(ui.lb_wifibox_ip->text(), kBoxOnHomeNet);
    QCOMPARE(ui.lb_wifissid->text(), QStringLiteral("homenet"));
    QVERIFY(!page->isAPMode);
    QCOMPARE(m_wireless->read("active"), QStringList {"homenet"});

    // An empty key goes as the setting's text, by default the box's own; static addresses as typed.
    const int homeSeen = m_boxHome->commandsSeen().size();
    // The worker needs no page: the network name is still in the globals from the click above.
    // wait() ends each run before the globals are changed for the next, so the two threads do not
    // touch them at once.
    PasswordValue.clear();
    SwitchSTAThread worker;
    worker.start();
    worker.wait();
    // Written between the two runs: the first finds no such setting and sends the default text,
    // the second sends OPENNET in the key's place.
    QSettings(voz::settingsOrganisation(), voz::settingsApplication())
        .setValue(QStringLiteral("WifiBox/EmptyKeyText"), QStringLiteral("OPENNET"));
    useDHCP = false;
    staticIP = QStringLiteral("10.0..4");
    staticNetmask = QStringLiteral("255.255.255.0");
    staticGateway = QStringLiteral("10.0.0.");
    worker.start();
    worker.wait();
    // Removes the stored group, as it would outlast this program and change the default text for
    // later runs.
    QSettings(voz::settingsOrganisation(), voz::settingsApplication()).remove(QStringLiteral("WifiBox"));
    useDHCP = true;
    QCOMPARE(sentOf(*m_boxHome, "switchSTA", homeSeen),
             (QList<QByteArray> {"switchSTA,DHCPopen,homenet,VPGCZCAHW",
                                 "switchSTA,DHCPclose,homenet,OPENNET,10.0..4,255.255.255.0,10.0.0."}));
}

// The opposite road to stationSwitchMovesTheBox: the box is opened on the user's network, told
// once to switch, and found again on its access point. Here the PC's list of profiles and joinable
// names holds the box itself, because the PC has to follow it there.
void WirelessSettingTest::accessPointSwitchEndsOnTheApResult()
{
    m_wireless->write("visible", {"homenet:6", kBoxName + ":1"});
    m_wireless->write("profiles", {kBoxName});
    m_wireless->write("joinable", {kBoxName});
    // The box on the user's network; its access-point twin is silent until the switch.
    m_boxAp->wifiFeatures().setAnswersDiscovery(false);
    m_boxHome->wifiFeatures().setAnswersDiscovery(true);
    openBox(kBoxOnHomeNet);
    const int seen = m_boxHome->commandsSeen().size();
    auto page = makePage();
    page->refreshBoxInfo();
    QVERIFY(!page->isAPMode);
    QSignalSpy addresses(page.get(), &WirelessSetting::callbackIP);
    QObject context;
    auto *rediscover = new QTimer(&context);
    QObject::connect(rediscover, &QTimer::timeout, &context, [&] {
        if (!sentOf(*m_boxHome, "switchAP", seen).isEmpty()) {
            rediscover->stop();
            m_boxAp->wifiFeatures().setAnswersDiscovery(true);   // back on its access point
            startScheduledDiscovery(0);
        }
    });
    rediscover->start(5);
    page->ui->btn_Switch_to_AP_mode->click();
    QCOMPARE(sentOf(*m_boxHome, "switchAP", seen).size(), 1);
    // The worker leaves its result in this global: 0 for a finished switch, -1 after one that was
    // stopped, as destroyingThePageStopsTheStationSwitch checks.
    QCOMPARE(wifiBoxConnectResult.load(), 0);
    QCOMPARE(m_wireless->read("active"), QStringList {kBoxName});
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 7);
    QCOMPARE(page->ui->stackedWidget_setupok->currentIndex(), 2);
    QCOMPARE(addresses.size(), 1);
    QCOMPARE(addresses.first().first().toString(), kBoxAp);
}

void WirelessSettingTest::cancelStopsTheAccessPointSwitch()
{
    // The box's access point never shows: the worker would look for it ten times.
    m_wireless->write("visible", {"homenet:6"});
    m_boxAp->wifiFeatures().setAnswersDiscovery(false);
    m_boxHome->wifiFeatures().setAnswersDiscovery(true);
    openBox(kBoxOnHomeNet);
    auto page = makePage();
    QSignalSpy addresses(page.get(), &WirelessSetting::callbackIP);
    QObject context;
    // CANCEL has to fall while the worker runs, and the click that starts the worker does not
    // return before it ends. A 1 ms timer therefore watches for the running thread and clicks from
    // within that wait; wasRunning proves that it did.
    auto *cancel = new QTimer(&context);
    bool wasRunning = false;
    QObject::connect(cancel, &QTimer::timeout, &context, [&] {
        if (page->switchAPThread->isRunning()) {
            cancel->stop();
            wasRunning = true;
            page->ui->btn_search_back->click();
        }
    });
    cancel->start(1);
    page->ui->btn_Switch_to_AP_mode->click();
    QVERIFY(wasRunning);
    // When the click returns the worker has finished, so a cancelled switch cannot go on in the
    // background and join a network later.
    QVERIFY(page->switchAPThread->isFinished());
    QVERIFY(!addresses.isEmpty());
    // The signal that carries a found address also carries this word after a cancel. Whoever
    // receives callbackIP has to tell the two apart before using the text as an address.
    QCOMPARE(addresses.first().first().toString(), QStringLiteral("showPrinterList"));
    QVERIFY(m_wireless->read("active").isEmpty());   // no network was joined
}

// The PC follows a printer onto the user's network on a worker: during a
// 30-second join the window keeps answering, shows the join's progress, and
// CANCEL ends it at once.
void WirelessSettingTest::cancelEndsTheJoinOfTheUsersNetwork()
{
    m_wireless->write("visible", {"homenet:6", kPrinterPlusSsid + ":1"});
    m_wireless->write("profiles", {"homenet"});
    m_wireless->write("joinable", {"homenet"});
    // In seconds, and far longer than the test may take: only a working CANCEL gets it below the
    // ten-second limit further down.
    m_wireless->write("joindelay", {"30"});
    m_boxAp->wifiFeatures().setAnswersDiscovery(false);
    m_printerAp->wifiFeatures().setAnswersDiscovery(true);
    openBox(kPrinterAp);
    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    // The test does not list the access points first, so it puts in by hand what a choice there
    // leaves: the printer's name here, the network in the label and the key page in front.
    page->current_ApModeSSID = kPrinterPlusSsid;
    ui.lbl_Choose_ssid->setText(QStringLiteral("homenet"));
    ui.txt_PasswordValue->setText(QStringLiteral("k"));
    ui.stackedWidget->setCurrentIndex(3);
    QSignalSpy addresses(page.get(), &WirelessSetting::callbackIP);
    int ticksWhileJoining = 0;
    QString progress;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Ticks count only while the joining text is up, so the looking-for-the-printer phase
        // before it does not add to them.
        if (!ui.lbl_ConnectingText->text().startsWith(QLatin1String("The PC is joining")))
            return;
        progress = ui.lbl_ConnectingText->text();
        QVERIFY(ui.btn_search_back->isEnabled());
        if (++ticksWhileJoining == 1)
            shoot(page.get(), QStringLiteral("device_mode_joining"));
        // Thirty ticks of a 10 ms timer mean the event loop kept turning for about 0.3 seconds of
        // the join. A join made on the window's own thread would let none through.
        if (ticksWhileJoining == 30)
            ui.btn_search_back->click();
    });
    watch.start(10);
    QElapsedTimer clock;
    clock.start();
    ui.btn_Connect->click();
    watch.stop();
    QVERIFY2(clock.elapsed() < 10000, "CANCEL ends the 30-second join at once");
    QVERIFY(ticksWhileJoining >= 30);
    QVERIFY2(progress.startsWith(QLatin1String("The PC is joining homenet... ")), qPrintable(progress));
    QVERIFY(m_wireless->read("active").isEmpty());   // the join's client was ended
    QCOMPARE(addresses.size(), 1);
    QCOMPARE(addresses.first().first().toString(), QStringLiteral("showPrinterList"));
    QVERIFY(page->isHidden());
    QCOMPARE(ui.stackedWidget->currentIndex(), 1);   // no failure page after a cancel
}

void WirelessSettingTest::homePageFollowsTheBoxMode()
{
    openBox(kBoxAp);
    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    // Starts from another page, so that being on page 0 afterwards shows that refreshBoxInfo()
    // went there.
    ui.stackedWidget->setCurrentIndex(3);
    page->refreshBoxInfo();
    QCOMPARE(ui.stackedWidget->currentIndex(), 0);
    QCOMPARE(ui.lbl_WFIBOX_Mode_Off->text(), QStringLiteral("On"));
    QCOMPARE(ui.lb_NetworkValue->text(), kBoxName);
    QCOMPARE(ui.lb_WiFiBoxIPValue->text(), kBoxAp);
    QVERIFY(ui.btn_ManageTask_2->isHidden() && ui.btn_fw_update->isHidden() && ui.pushButton->isHidden());

    // The test marker shows the firmware test button.
    const QString marker = voz::platform::dataFolderPath() + QStringLiteral("/wwoqbhpxy.zn");
    QDir().mkpath(voz::platform::dataFolderPath());
    // The temporary QFile creates the file and closes it at the end of the statement. The file
    // stays empty: its being there is what counts.
    QFile(marker).open(QIODevice::WriteOnly);
    page->refreshBoxInfo();
    QVERIFY(!ui.pushButton->isHidden());
    QFile::remove(marker);

    // The same page is then pointed at the box in station mode. refreshBoxInfo() works from the
    // open device, so the new openBox() has to come first.
    m_boxAp->wifiFeatures().setAnswersDiscovery(false);
    m_boxHome->wifiFeatures().setAnswersDiscovery(true);
    openBox(kBoxOnHomeNet);
    page->refreshBoxInfo();
    QVERIFY(!page->isAPMode);
    QCOMPARE(ui.lbl_WFIBOX_Mode_Off->text(), QStringLiteral("Off"));
    QCOMPARE(ui.lb_Network->text(), QStringLiteral("Connected Network (SSID)"));
    QVERIFY(!ui.btn_ManageTask_2->isHidden());
    QCOMPARE(ui.stackedWidget->currentIndex(), 0);   // no update ready
    QVERIFY(ui.btn_fw_update->isHidden());
    QCOMPARE(missingPictures(page.get()), QStringList());   // the toggle's "off" picture

    // A newer box firmware known: the page opens on the update offer.
    page->firmwareUpgradePage->latestVersion = QStringLiteral("9.9.9");
    // The newer version was put straight into the upgrade page: 9.9.9 is above the box's 2.1.1, so
    // the refresh ends on the offer instead of the home page.
    page->refreshBoxInfo();
    QCOMPARE(ui.stackedWidget->currentIndex(), 10);
    QVERIFY(!ui.btn_fw_update->isHidden() && ui.btn_fw_update->isEnabled());
    QVERIFY(!ui.lb_notice->isHidden());
    ui.btn_CheckFW_Cancel->click();   // NEXT TIME: the offer comes again, then home
    QCOMPARE(ui.stackedWidget->currentIndex(), 0);

    // The toggle in access-point mode opens the network list.
    page->isAPMode = true;
    // The open box is still the one in station mode. The toggle goes by the page's isAPMode as it
    // stands, which is why setting the flag is enough to test it.
    ui.btn_WifiBox_Switch_Mode->click();
    QCOMPARE(ui.stackedWidget->currentIndex(), 2);
    QVERIFY(ui.btn_DirectToApMode->isHidden());
}

// Opens the sheet on the box at its access point and compares each value with the identity given
// in initTestCase().
void WirelessSettingTest::informationSheet()
{
    openBox(kBoxAp);
    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    ui.btn_Info->click();
    QCOMPARE(ui.stackedWidget->currentIndex(), 8);
    QCOMPARE(ui.lbl_WiFiBoxMode->text(), QStringLiteral("ts1WB0A000"));
    QCOMPARE(ui.lbl_SSID->text(), kBoxName);
    QCOMPARE(ui.lbl_WiFiBox_Ip->text(), kBoxAp);
    QCOMPARE(ui.lbl_Network_Mode->text(), QStringLiteral("AP Mode"));
    QCOMPARE(ui.lbl_WiFiBoxName->text(), kBoxName);
    QCOMPARE(ui.lbl_Serial_Number->text(), QStringLiteral("WB0000001,8RWB1"));
    QCOMPARE(ui.lbl_PrinterSN->text(), QStringLiteral("--"));   // the box reports no printer of its own
    QCOMPARE(ui.lbl_FW_version->text(), QStringLiteral("2.1.0"));
    // The time moves on during the test, so only its format is checked: a text that does not parse
    // gives an invalid QDateTime.
    QVERIFY(QDateTime::fromString(ui.lbl_SystemTime->text(), QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid());
    ui.pushButton_2->click();
    QCOMPARE(ui.stackedWidget->currentIndex(), 0);
}

void WirelessSettingTest::boxFirmwareUpdate_data()
{
    QTest::addColumn<QString>("button");    // UPDATE on the information page, UPDATE NOW on the offer, the test button
    QTest::addColumn<QString>("outcome");   // restarts, keeps running, image refused, no image chosen
    QTest::addColumn<QList<int>>("road");   // the pages shown from the click on
    QTest::addColumn<bool>("uploaded");
    // Page 13 shows while the update runs and 9 reports success. From the information page the
    // road ends on 9 and waits for OK; the two other buttons go on to the home page by themselves.
    QTest::newRow("UPDATE, the box comes back") << "UPDATE" << "restarts" << QList<int> {13, 9} << true;
    QTest::newRow("UPDATE NOW, the box comes back") << "UPDATE NOW" << "restarts" << QList<int> {13, 9, 0} << true;
    QTest::newRow("test button, a chosen image") << "test" << "restarts" << QList<int> {13, 9, 0} << true;
    // The upload went through, but the box never reports the new version. The page then returns
    // home without claiming an update, so 9 is missing from the road.
    QTest::newRow("UPDATE, the box never restarts") << "UPDATE" << "keeps running" << QList<int> {13, 0} << true;
    // Both failing rows end before anything is sent to the box, so no upload is expected and the
    // failure page follows 13 directly.
    QTest::newRow("UPDATE NOW, the image is refused") << "UPDATE NOW" << "image refused" << QList<int> {13, 6} << false;
    QTest::newRow("test button, no image chosen") << "test" << "no image chosen" << QList<int> {13, 6} << false;
}

// The box in station mode hears of a newer firmware from the update service;
// the user starts the update from one of the page's three buttons.
void WirelessSettingTest::boxFirmwareUpdate()
{
    QFETCH(QString, button);
    QFETCH(QString, outcome);
    QFETCH(QList<int>, road);
    QFETCH(bool, uploaded);
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    // Points the page's update service at the local server. The server's certificate goes along,
    // as no public authority vouches for it.
    settings.setValue(QStringLiteral("Services/WebHost"), m_server.baseUrl());
    settings.setValue(QStringLiteral("Services/ExtraCaFile"), m_server.certificatePath());
    const QString marker = voz::platform::dataFolderPath() + QStringLiteral("/wwoqbhpxy.zn");
    // Settings and marker file outlast the test and even the program, so they are removed on any
    // way out, failed checks included.
    const auto restore = qScopeGuard([&] {
        settings.remove(QStringLiteral("Services"));
        QFile::remove(marker);
        m_imageStatus = 200;
    });
    // Nothing downloaded on this PC before.
    QDir(voz::platform::dataFolderPath() + QStringLiteral("/firmware")).removeRecursively();
    if (button == QLatin1String("test")) {
        QDir().mkpath(voz::platform::dataFolderPath());
        QFile(marker).open(QIODevice::WriteOnly);
    }
    m_imageStatus = outcome == QLatin1String("image refused") ? 404 : 200;
    m_boxAp->wifiFeatures().setAnswersDiscovery(false);
    m_boxHome->wifiFeatures().setAnswersDiscovery(true);
    m_boxHome->wifiFeatures().setBoxFirmware(QStringLiteral("2.1.1"));
    // An empty version stands for a box that takes the image and keeps running the old firmware.
    m_boxHome->wifiFeatures().setBoxFirmwareAfterUpgrade(outcome == QLatin1String("restarts") ? QStringLiteral("2.2.0")
                                                                                             : QString(), 1);
    openBox(kBoxOnHomeNet);
    const int uploadsBefore = m_boxHome->uploads().size();

    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    QTemporaryDir chosenDir;
    const QString chosen = chosenDir.filePath(QStringLiteral("box.bin"));
    {
        // The inner block closes the file before the page reads it, so that all of the image is on
        // disk.
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_image);
    }
    // Stands in for the user in the file dialog. An empty path is the dialog left without a
    // choice.
    page->firmwareUpgradePage->imageDialogAnswer = [&](QFileDialog &) {
        return outcome == QLatin1String("no image chosen") ? QString() : chosen;
    };
    page->refreshBoxInfo();   // as the dashboard's box button opens the page
    QCOMPARE(ui.stackedWidget->currentIndex(), 10);
    QList<int> shown;
    bool backWhenUpdatedShown = false;
    // currentChanged comes only when the page really changes, so `shown` is the road the user
    // sees, without repeats.
    QObject::connect(ui.stackedWidget, &QStackedWidget::currentChanged, page.get(), [&](int index) {
        shown << index;
        // Noted at the moment page 9 comes up, since by the time the click returns the box would
        // be back in either case.
        if (index == 9)
            backWhenUpdatedShown = !m_boxHome->isRestarting();
    });
    if (button == QLatin1String("UPDATE NOW")) {
        ui.btn_CheckFW_Start->click();
    } else {
        ui.btn_CheckFW_Cancel->click();   // NEXT TIME
        QCOMPARE(ui.stackedWidget->currentIndex(), 0);
        // The way to the button is not part of the road: NEXT TIME added 0 to the list, and the
        // information page below adds 8.
        shown.clear();
        if (button == QLatin1String("test")) {
            QVERIFY(ui.pushButton->isVisible());
            ui.pushButton->click();
        } else {
            ui.btn_Info->click();
            QCOMPARE(ui.stackedWidget->currentIndex(), 8);
            QVERIFY(ui.btn_fw_update->isVisible());
            shown.clear();
            ui.btn_fw_update->click();
        }
    }
    QCOMPARE(shown, road);
    QCOMPARE(m_boxHome->uploads().size(), uploadsBefore + (uploaded ? 1 : 0));
    if (uploaded) {
        const UploadReceiver::File file = m_boxHome->uploads().last();
        QCOMPARE(file.kind, QStringLiteral("firmware"));
        // The box receives the image without its 16-byte header: of 70,016 bytes downloaded, the
        // last 70,000 are sent.
        QVERIFY(file.data == m_image.mid(16));
    }
    if (road.contains(9))
        QVERIFY2(backWhenUpdatedShown, "\"updated\" shows only once the box answers again after its restart");
    if (road.last() == 6) {
        QCOMPARE(ui.stackedWidget_error->currentIndex(), 1);
        shoot(page.get(), QStringLiteral("firmware_failed"));
        return;
    }
    if (road.last() == 9) {
        shoot(page.get(), QStringLiteral("firmware_updated"));
        ui.btn_FWupdated_ok->click();
        QCOMPARE(ui.stackedWidget->currentIndex(), 0);
        QVERIFY(ui.lb_notice->isHidden() && ui.btn_fw_update->isHidden());
    }
    // With the new firmware installed nothing more is offered.
    if (outcome == QLatin1String("restarts") && button != QLatin1String("UPDATE"))
        QVERIFY(ui.lb_notice->isHidden() && ui.btn_fw_update->isHidden());
}

void WirelessSettingTest::destroyingThePageStopsTheStationSwitch()
{
    // Waits at their real length: after the box command the worker pauses for five seconds.
    voz::setWaitTimeScale(1.0);
    // The other tests count on short waits, and this guard gives them back even if a check here
    // fails.
    const auto restoreScale = qScopeGuard([] { voz::setWaitTimeScale(0.01); });
    openBox(kBoxAp);
    const int seen = m_boxAp->commandsSeen().size();
    // Fills the globals as the page's CONNECT would, because the thread is started directly: a
    // click would not return until the switch was over.
    new_SSID = QStringLiteral("homenet");
    PasswordValue = QStringLiteral("k");
    useDHCP = true;
    auto page = makePage();
    page->switchSTAThread->start();
    // Waits until the command has reached the box. The worker is then in its long pause, which is
    // where the page is to be destroyed.
    QTRY_VERIFY(!sentOf(*m_boxAp, "switchSTA", seen).isEmpty());
    QVERIFY(page->switchSTAThread->isRunning());
    QElapsedTimer clock;
    clock.start();
    // The page's destruction has to stop the worker and wait for it, as a QThread destroyed while
    // running ends the program. The one-second limit tells a worker stopped within its five-second
    // pause from one that sat it out.
    page.reset();
    QVERIFY2(clock.elapsed() < 1000, "the worker ends at its next wait step, not after the whole switch");
    QCOMPARE(wifiBoxConnectResult.load(), -1);
}

void WirelessSettingTest::deviceModeHandsTheNetworkOver_data()
{
    QTest::addColumn<QString>("accessPoint");
    QTest::addColumn<QString>("outcome");   // found, refused, lost or busy
    QTest::addColumn<QString>("address");   // where the page finds the printer afterwards
    QTest::addColumn<bool>("modelNameShown");   // the listed model name, or the name the printer was given
    QTest::newRow("X+ found on the user's network") << kPrinterPlusSsid << "found" << kPrinterPlusOnHomeNet << true;
    // For this printer the result page shows the customer name; for the X+ above it shows the
    // model name from the printer list.
    QTest::newRow("Xe+ shows the name it was given") << kPrinterEPlusSsid << "found" << kPrinterEPlusOnHomeNet << false;
    QTest::newRow("refused") << kPrinterPlusSsid << "refused" << QString() << false;
    // The printer takes the network but answers nowhere afterwards, unlike "refused", where its
    // answer already ends the set-up.
    QTest::newRow("never seen again") << kPrinterPlusSsid << "lost" << QString() << false;
    QTest::newRow("busy") << kPrinterPlusSsid << "busy" << QString() << false;
}

// Instead of a box's switch command, a printer gets the network in an "ssid:[...]" text. The test
// then plays its move to the user's network from a timer, while the click on CONNECT is still
// waiting, and checks the result page, the failure page or the busy message.
void WirelessSettingTest::deviceModeHandsTheNetworkOver()
{
    QFETCH(QString, accessPoint);
    QFETCH(QString, outcome);
    QFETCH(QString, address);
    QFETCH(bool, modelNameShown);
    m_wireless->write("visible", {"homenet:6", accessPoint + ":1"});
    m_wireless->write("profiles", {"homenet"});
    m_wireless->write("joinable", {"homenet"});
    m_boxAp->wifiFeatures().setAnswersDiscovery(false);
    m_printerAp->wifiFeatures().setAnswersDiscovery(true);
    openBox(kPrinterAp);
    const int seen = m_printerAp->commandsSeen().size();
    if (outcome == QLatin1String("refused"))
        m_printerAp->wifiFeatures().refuseNextJoin();
    if (outcome == QLatin1String("busy"))
        m_printerAp->setScript(StatusScript::fromSteps(R"({"phase":"printing","status":"9505"})"));

    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    page->current_ApModeSSID = accessPoint;
    ui.lbl_Choose_ssid->setText(QStringLiteral("homenet"));   // chosen from the list
    ui.txt_PasswordValue->setText(QStringLiteral("k"));
    ui.stackedWidget->setCurrentIndex(3);
    QSignalSpy addresses(page.get(), &WirelessSetting::callbackIP);
    MessageCatcher catcher;
    // Once the printer has the network it leaves its access point and answers on the user's network.
    QObject context;
    bool animated = false;
    int passes = 0;
    auto *follow = new QTimer(&context);
    QObject::connect(follow, &QTimer::timeout, &context, [&] {
        // Nothing happens until the command has arrived, so the rows "busy" and, if its set-up is
        // over quickly enough, "refused" may never get past this line.
        if (sentOf(*m_printerAp, "ssid:[", seen).isEmpty())
            return;
        if (!animated) {
            const QImage frame = ui.lbl_ConnectingImage->grab().toImage();
            for (int y = 0; y < frame.height() && !animated; ++y)
                for (int x = 0; x < frame.width() && !animated; ++x) {
                    // Looks for one clearly blue pixel: blue 200 and red 30 pass, as 200 > 90,
                    // while any grey fails because its blue equals its red. Until one is found,
                    // each tick tries again with a new frame.
                    const QColor c = frame.pixelColor(x, y);
                    animated = c.blue() > c.red() + 60;   // the animation's blue
                }
            shoot(page.get(), QStringLiteral("device_mode_connecting"));
            QVERIFY(ui.btn_NextFound1Device->isHidden());
        }
        // Only the "found" row moves the printer, and four discovery passes are enough; the other
        // rows leave the page waiting in vain.
        if (outcome != QLatin1String("found") || passes == 4)
            return;
        // Both printers on the user's network begin to answer, whichever row runs. The page has to
        // pick the one with the chosen access-point name, and the expected address shows whether
        // it did.
        m_printerAp->wifiFeatures().setAnswersDiscovery(false);
        m_printerPlusHome->wifiFeatures().setAnswersDiscovery(true);
        m_printerEPlusHome->wifiFeatures().setAnswersDiscovery(true);
        // What the library's background discovery does: the first pass retires the
        // entry on the access point, a later one lists the printer at its new address.
        startScheduledDiscovery(0);
        ++passes;
    });
    follow->start(5);
    ui.btn_Connect->click();

    const QList<QByteArray> sent = sentOf(*m_printerAp, "ssid:[", seen);
    if (outcome == QLatin1String("busy")) {
        QVERIFY(sent.isEmpty());
        // The message may come up just after the click has returned, hence the retry. The key page
        // stays in front so the user can try again.
        QTRY_COMPARE(catcher.texts, QStringList {QCoreApplication::translate("WirelessSetting", "M_MACHINE_BUSY")});
        QCOMPARE(ui.stackedWidget->currentIndex(), 3);
        QVERIFY(addresses.isEmpty());
        return;
    }
    // The channel is the one the PC sees the network on.
    QCOMPARE(sent, QList<QByteArray> {"ssid:[homenet,k,6]"});
    // While the page waits for the printer to turn up it plays the connecting animation.
    QVERIFY2(animated || outcome == QLatin1String("refused"), "the connecting animation shows");
    QCOMPARE(missingPictures(page.get()), QStringList());
    QVERIFY(ui.btn_search_back->isEnabled());
    if (outcome == QLatin1String("found")) {
        QCOMPARE(addresses.size(), 1);
        QCOMPARE(addresses.first().first().toString(), address);
        QCOMPARE(ui.stackedWidget->currentIndex(), 7);
        QCOMPARE(ui.stackedWidget_setupok->currentIndex(), 0);
        QCOMPARE(ui.lb_wifissid->text(), QStringLiteral("homenet"));
        QCOMPARE(ui.lb_wifibox_ip->text(), address);
        PrinterInfo listed;
        listed.updatePrinterList();
        const auto entry = std::find_if(listed.printerList.cbegin(), listed.printerList.cend(),
                                        [&](const PrinterListEntry &e) { return e.ipv4 == address; });
        QVERIFY(entry != listed.printerList.cend());
        // Makes the next check mean something: if the model name and the given name were equal,
        // either would pass.
        QVERIFY(!entry->PrinterName.isEmpty() && entry->PrinterName != entry->WiFiBoxPrinterName);
        QCOMPARE(ui.lb_customerName->text(), modelNameShown ? entry->PrinterName : QStringLiteral("Printer by the window"));
        QCOMPARE(m_wireless->read("active"), QStringList {"homenet"});   // the PC followed the printer
        return;
    }
    QVERIFY(addresses.isEmpty());
    QCOMPARE(ui.stackedWidget->currentIndex(), 6);
    // 0 is the failed set-up, with its text naming printer and network; 1 is the lost connection
    // seen in nextJoinsTheBoxAndFindsIt.
    QCOMPARE(ui.stackedWidget_error->currentIndex(), 0);
    QVERIFY(ui.btn_Next->isEnabled());
    QVERIFY(!ui.lb_setupfailed->isHidden());
    QCOMPARE(ui.lb_setupfailed->text(), QCoreApplication::translate("WirelessSetting", "%1 could not connect to %2")
                                            .arg(accessPoint, QStringLiteral("homenet")));
    // A refusal ends the set-up at once: the PC stays where it was.
    if (outcome == QLatin1String("refused"))
        QVERIFY(m_wireless->read("active").isEmpty());
}

void WirelessSettingTest::textsOutsideLatin1AreRefused()
{
    openBox(kBoxAp);
    const int seen = m_boxAp->commandsSeen().size();
    auto page = makePage();
    Ui::WirelessSetting &ui = *page->ui;
    MessageCatcher catcher;
    // A network name the box cannot take.
    customSSIDEntered = true;
    // With customSSIDEntered set, the name comes from this field and not from the label. Its
    // characters have no place in Latin-1 and would reach the box as other ones.
    ui.txt_CustomerSSID->setText(QStringLiteral("网络"));
    ui.txt_PasswordValue->setText("k");
    ui.btn_Connect->click();
    // The refusal runs no loop of its own: it is on screen once the click returns.
    QTRY_COMPARE(catcher.texts.size(), 1);
    QVERIFY(sentOf(*m_boxAp, "switchSTA", seen).isEmpty());
    // A printer name outside plain ASCII.
    ui.txt_changePrinterName->setPlainText(QStringLiteral("Café"));
    m_boxAp->setScript(StatusScript());
    // The name in the field has an é, which Latin-1 holds but ASCII does not: the rule for printer
    // names is tighter than the one for networks. The catcher's count goes from 1 to 2, as it
    // still holds the first message.
    ui.btn_changePrinterName->click();
    QTRY_COMPARE(catcher.texts.size(), 2);
    QVERIFY(sentOf(*m_boxAp, "name:[", seen).isEmpty());
}

void WirelessSettingTest::fontsByDensity_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("foundPoints");
    QTest::addColumn<int>("nextPoints");
    // The sizes fall as the density rises, which keeps the text near 12 pixels: 9 pt at 96 dpi is
    // 9 * 96 / 72 = 12, 7 pt at 120 is 11.7 and 6 pt at 144 is 12.
    QTest::newRow("96") << 96 << 9 << 10;
    QTest::newRow("120") << 120 << 7 << 7;
    QTest::newRow("144") << 144 << 6 << 6;
}

void WirelessSettingTest::fontsByDensity()
{
    QFETCH(int, dpi);
    QFETCH(int, foundPoints);
    QFETCH(int, nextPoints);
    // Set before the page is made. The language is installed after it, so that the page gets the
    // change and picks its fonts.
    voz::setScreenLogicalDpiOverride(dpi);
    auto page = makePage();
    // The spelling is that of the catalogue's file name, loaded further down, so it must stay as
    // it is.
    installLanguage(QStringLiteral("Ukranian"));
    QCOMPARE(page->ui->btn_NextFound1Device->font().pointSize(), foundPoints);
    QCOMPARE(page->ui->btn_Next->font().pointSize(), nextPoints);
    QCOMPARE(page->ui->lb_SureAPmode_Title_2->font().pointSize(), 14);
    // Another language puts the two buttons back to 11 pt.
    installLanguage(QStringLiteral("English"));
    QCOMPARE(page->ui->btn_Next->font().pointSize(), 11);
    // Both titles the page compares translate alike in every catalogue.
    for (const char *language : {"English", "Chinese_Traditional", "Chinese_Simplified", "Japanese", "Korean",
                                 "Spanish", "German", "French", "Italian", "Thai", "Russian", "Portuguese", "Ukranian"}) {
        QTranslator t;
        // Each catalogue is loaded without being installed, so the running language does not
        // change. An empty translation means the catalogue lacks the text.
        QVERIFY(t.load(QStringLiteral(":/lang/translation/%1.qm").arg(QLatin1String(language))));
        const QString upper = t.translate("WirelessSetting", "Select a Network");
        QVERIFY2(!upper.isEmpty(), language);
        QCOMPARE(t.translate("WirelessSetting", "Select a network"), upper);
    }
}

void WirelessSettingTest::screenshotsOfEveryPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("prefix");
    // An empty language installs nothing and counts on English being active. This row therefore
    // has to come first, before the others leave their own language behind.
    QTest::newRow("English") << QString() << QString();
    // The languages whose texts run longest or need their own script.
    for (const char *language : {"German", "Russian", "Thai"})
        QTest::newRow(language) << QString::fromLatin1(language) << QString::fromLatin1(language).toLower() + '_';
}

void WirelessSettingTest::screenshotsOfEveryPage()
{
    QFETCH(QString, language);
    QFETCH(QString, prefix);
    auto page = makePage();
    // Installed before the sample texts go in, because a language change empties some of these
    // fields, lbl_SSID among them.
    if (!language.isEmpty())
        installLanguage(language);
    Ui::WirelessSetting &ui = *page->ui;
    ui.listWidget->addItems({"homenet", "other network", "ZIDorizuza_77"});
    ui.lb_setupfailed->setText(QStringLiteral("ZIDorizuza_77 could not connect to homenet"));
    for (QLabel *v : {ui.lbl_WiFiBoxMode, ui.lbl_WiFiBoxName, ui.lbl_SSID, ui.lbl_Serial_Number, ui.lbl_FW_version,
                      ui.lbl_SystemTime})
        v->setText(QStringLiteral("sample value"));
    ui.txt_CustomerSSID->hide();   // a network chosen from the list: its name in the label
    ui.lbl_Choose_ssid->setText(QStringLiteral("homenet"));
    for (int i = 0; i < ui.stackedWidget->count(); ++i) {
        ui.stackedWidget->setCurrentIndex(i);
        // The number is padded to two digits, so page 3 in German is saved as german_page03 and
        // the files sort in page order.
        shoot(page.get(), prefix + QStringLiteral("page%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    const QList<QPair<QStackedWidget *, QString>> inner {{ui.stackedWidget_Connecting, "search"},
                                                         {ui.stackedWidget_error, "failure"},
                                                         {ui.stackedWidget_setupok, "result"}};
    // The outer pages that hold the inner stacks, in the order of `inner`. An inner page can be
    // photographed only while its outer page is in front.
    const QList<int> outer {1, 6, 7};
    for (int k = 0; k < inner.size(); ++k) {
        ui.stackedWidget->setCurrentIndex(outer[k]);
        for (int i = 0; i < inner[k].first->count(); ++i) {
            inner[k].first->setCurrentIndex(i);
            shoot(page.get(), prefix + QStringLiteral("%1_%2").arg(inner[k].second).arg(i));
        }
    }
    ui.stackedWidget->setCurrentIndex(3);
    ui.cbb_advanced_settings->show();
    ui.lb_ShowSettings_2->show();
    // On the normal road NEXT fills this box; here the key page is opened directly, so the two
    // entries are added by hand. Entry 1 opens the address grid for the picture.
    ui.cbb_advanced_settings->addItems({"DHCP", "Static IP"});
    ui.cbb_advanced_settings->setCurrentIndex(1);
    shoot(page.get(), prefix + QStringLiteral("key_static"));
    QVERIFY(QFile::exists(QStringLiteral(VOZ_SCREENSHOT_DIR "/wireless_box_%1page13.png").arg(prefix)));
    QCOMPARE(missingPictures(page.get()), QStringList());
}

void WirelessSettingTest::translatedTextsFitTheirWidgets_data()
{
    // The same languages as in fontsByDensity; a new catalogue belongs in both lists.
    QTest::addColumn<QString>("language");
    for (const char *language : {"English", "Chinese_Traditional", "Chinese_Simplified", "Japanese", "Korean",
                                 "Spanish", "German", "French", "Italian", "Thai", "Russian", "Portuguese", "Ukranian"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// A translation wider than its button or one-line label is cut off on screen.
// Wrapped and rich-text labels are left to the screenshots: their heights
// depend on the fonts a script falls back to.
void WirelessSettingTest::translatedTextsFitTheirWidgets()
{
    QFETCH(QString, language);
    auto page = makePage();
    installLanguage(language);
    Ui::WirelessSetting &ui = *page->ui;
    QStringList cut;
    for (int i = 0; i < ui.stackedWidget->count(); ++i) {
        ui.stackedWidget->setCurrentIndex(i);
        // Lets the layout of the page just brought to the front settle, so that contentsRect()
        // below gives the widths on screen.
        QCoreApplication::processEvents();
        for (QWidget *w : ui.stackedWidget->widget(i)->findChildren<QWidget *>()) {
            // Skips widgets hidden themselves or lying on an inner stack's page that is not
            // current. isVisibleTo() asks only up to the page and does not depend on the window's
            // own state.
            if (!w->isVisibleTo(page.get()))
                continue;
            QString text;
            if (auto *button = qobject_cast<QPushButton *>(w)) {
                text = button->text();
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                if (label->wordWrap() || Qt::mightBeRichText(label->text()))
                    continue;
                text = label->text();
            }
            // Measured in the widget's own font, since the page changes some of them with language
            // and density. For widgets that are neither button nor label the text is empty, its
            // width 0, and nothing is reported.
            const QFontMetrics metrics(w->font());
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (metrics.horizontalAdvance(line) > w->contentsRect().width())
                    cut << QStringLiteral("%1: \"%2\" needs %3 px of %4")
                               .arg(w->objectName(), line)
                               .arg(metrics.horizontalAdvance(line))
                               .arg(w->contentsRect().width());
        }
    }
    // Checked once at the end, so that one run names all the texts that are cut in this language
    // and not just the first.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// A main of its own kind rather than QTEST_MAIN, as the test needs a private network around it;
// initTestCase() refuses to go on without one.
PRIVATE_NETWORK_GUI_TEST_MAIN(WirelessSettingTest)
#include "test_wireless_setting.moc"
