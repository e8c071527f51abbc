// The dashboard's set-up pages, the camera page and the firmware upgrade
// page against simulated printers (pseudo-terminal and TCP) in a private
// network namespace, and a local HTTPS update service.

#include "../support/LanguageSwitch.h"
#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/FirmwareChoice.h"
#include "printer/FirmwareUpgrade.h"
#include "printer/FirmwareUpgradeForm.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterMonitor.h"
#include "printer/PrinterMonitorForm.h"
#include "printer/SetupCalibrate.h"
#include "printer/SetupCalibrateForm.h"
#include "printer/SetupInfo.h"
#include "printer/SetupInfoForm.h"
#include "printer/SetupJog.h"
#include "printer/SetupJogForm.h"
#include "printer/SetupOthers.h"
#include "printer/SetupOthersForm.h"
#include "printer/SetupZOffset.h"
#include "printer/SetupZOffsetForm.h"
#include "support/LocalHttpsServer.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrlQuery>
#include <QtTest>

#include <unistd.h>

namespace {

// Address given to the private network before the simulated printer is created with it, so that
// useNetwork() reaches the simulator under the same address the program connects to.
const QString kNetworkPrinter = QStringLiteral("10.213.7.52");

// Builds the settings object afresh at each call, with the names the program itself uses.
// QSettings objects of the same names in one process share their values, so a test's setValue() is
// seen by a page at once.
QSettings appSettings()
{
    return QSettings(voz::settingsOrganisation(), voz::settingsApplication());
}

// Compares the end of each command, so a caller may pass the whole command or just its tail:
// "calibratejr:new" matches "DAZe3/action=calibratejr:new". It searches the whole log, which
// init() does not empty; a test that needs an exact number takes a count beforehand.
bool sent(const SimulatedPrinter &printer, const QByteArray &verb)
{
    for (const QByteArray &command : printer.commandsSeen())
        if (command.endsWith(verb))
            return true;
    return false;
}

// Counts over the whole log like sent(), so the result means something only as a difference: tests
// store the count first and then expect, for example, homes + 1.
int countSent(const SimulatedPrinter &printer, const QByteArray &verb)
{
    int n = 0;
    for (const QByteArray &command : printer.commandsSeen())
        n += command.endsWith(verb) ? 1 : 0;
    return n;
}

// The commands of one kind ("autolevel:", "buzzer:") in the order sent.
QList<QByteArray> sentOf(const SimulatedPrinter &printer, const QByteArray &kind)
{
    // Each match is cut to start at the kind itself, so whatever prefix a command carries drops
    // out and the result can be compared as a plain list such as buzzer:off, buzzer:on.
    QList<QByteArray> out;
    for (const QByteArray &command : printer.commandsSeen()) {
        const int at = command.indexOf(kind);
        if (at >= 0)
            out << command.mid(at);
    }
    return out;
}

// Whether this process still holds a descriptor on path (also once it was removed).
bool heldOpen(const QString &path)
{
    // Linux shows each open descriptor as a link under /proc/self/fd whose target is the file's
    // path, so comparing link targets finds a leaked handle even when the file is gone from its
    // folder.
    const QByteArray wanted = QFile::encodeName(path);
    // The link of a removed file points at nothing, and QDir lists such dead links only when the
    // System filter is set.
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        // readlink() writes no terminating zero, so the length it returns decides how much of the
        // buffer is used. A descriptor closed since the listing, such as the one that read the
        // folder, gives -1 and is passed over.
        const ssize_t n = ::readlink(QFile::encodeName(fd.filePath()).constData(), target, sizeof target - 1);
        // Linux appends " (deleted)" to the target of a removed file, which is why the start is
        // compared and not the whole text.
        if (n > 0 && QByteArray(target, int(n)).startsWith(wanted))
            return true;
    }
    return false;
}

// Short name for the static function, so that a test can write its status steps inline as
// script(R"(...)").
constexpr auto script = &StatusScript::fromSteps;

// Records the addresses the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they were opened. init() empties the list, so a test may check it by
    // position.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as the text "open" in initTestCase(). It
    // therefore has to stay a slot with this name and a single QUrl argument.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// Drives real page objects against simulated printers. A test typically sets the simulator's model
// and values, connects with useSerial() or useNetwork(), builds a page with makePage(), calls
// openFromDashboard() or refreshFirmwareInfo() and then clicks buttons. Results are read from the
// page's widgets and from what the simulator or the HTTPS server recorded. The simulators, the
// server and the host window live for the whole run, so state that init() does not reset passes
// from one test to the next.
class SetupPagesTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slots in the order declared here, with this one first and cleanupTestCase()
    // last. Some tests compare whole logs that earlier tests also write to, so the order matters
    // when a test is added or moved.
    void initTestCase();
    // Runs before each data row as well as before each test without data, so rows start from the
    // same defaults.
    void init();

    void jogOpensWithHomeAndFinishOnly();
    void jogSendsHomeAndLengths();
    void jogLengthClamps_data();
    void jogLengthClamps();
    void jogStepButtonsStopAtTheLimits();
    void jogWaitIsBounded();

    void classicCalibrationSucceeds();
    void classicCalibrationLostPrinterFails();
    void levelCheckShowsKnobSteps();
    void levelCheckShortValuesShowNoArrow();
    void levelCheckOutsideItsResultsShowsTheErrorState();
    void troubleShootingNeedsTheHelpHost();

    void zOffsetStepsAndCancel();
    void zOffsetCancelOnInvertedModel();
    void zOffsetDefaultWithoutChangeSendsNothing();

    void switchesFollowTheRequestAndCancelReverts();
    void switchesDefaultThenCancel();

    void infoSheet_data();
    void infoSheet();

    void cameraFramesSnapshotsAndFolders();

    void firmwareDownloadIntoPrinter();
    void firmwareNotesSplitInsideACharacter();
    void firmwareDownloadRefused_data();
    void firmwareDownloadRefused();
    void firmwareBuiltInImagesArePlaceholders();
    void firmwareNetworkPrinterNeedsUsb();
    void firmwareWithoutImageOnlyAChosenFileIsSent_data();
    void firmwareWithoutImageOnlyAChosenFileIsSent();

    void fontsByDensity();
    void cleanupTestCase();

private:
    void useSerial();
    void useNetwork();
    void statusPass();
    void installLanguage(const QString &language);
    void shoot(QWidget *page, const QString &name);
    template <typename Page>
    Page *makePage();

    SimulatorRig m_rig;
    // Points into m_rig, as m_network does. Nothing here deletes either of them.
    SimulatedPrinter *m_serial = nullptr;
    SimulatedPrinter *m_network = nullptr;
    QString m_tty;
    // Visible parent of the pages under test. Without it on screen, isVisible() would be false for
    // the widgets of a page even after show().
    QWidget *m_host = nullptr;
    LanguageSwitch m_language;
    LocalHttpsServer m_server;
    QTemporaryDir m_serverDir;
    // This field and those down to m_splitCheckReply are what the update service answers with. The
    // handler reads them at each request, so a test changes the reply by assigning to them before
    // it clicks.
    QByteArray m_image;
    int m_imageStatus = 200;
    // Length the server announces for the image. Tests of a whole download use -1; 900000 against
    // a body of 300000 bytes looks to the client like a transfer cut short.
    qint64 m_declaredLength = -1;
    QByteArray m_fingerprint;
    // Version the service offers. This, the device key, the image, its status, its declared length
    // and its fingerprint are not reset by init(), so a test that depends on them sets them
    // itself.
    QString m_latest;
    QString m_deviceKey;
    // A path is joined to the server's base address, while a text starting with "http" is sent as
    // it stands. The default leads through a redirect, so ordinary downloads exercise that too.
    QString m_downloadPath = QStringLiteral("/moved/fw.bin");
    QString m_notes = QStringLiteral("1. Faster homing\n2. Quieter fans");
    bool m_splitCheckReply = false;
    UrlCatcher m_urls;
};

// Sets up what the whole run shares. The seal is checked first, so the run stops here before any
// socket is opened if the process is not in its own network namespace.
void SetupPagesTest::initTestCase()
{
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(PrivateTestNetwork::addAddress(kNetworkPrinter));
    // Both scales shorten waits, so the pages' polling loops finish quickly. They are set before
    // any connection is opened or page built.
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    voz::setWaitTimeScale(0.01);
    m_serial = &m_rig.addSerialPrinter(&m_tty);
    QVERIFY(!m_tty.isEmpty());
    // The terminal's path is known only once addSerialPrinter() has filled in m_tty, so the port
    // list given to the library has to be set after that call.
    qputenv("RERUZ_TEST_SERIAL_PORTS", (m_tty + QStringLiteral("|Sim USB printer|28e7|302")).toLocal8Bit());
    PrinterIdentity identity;
    identity.address = kNetworkPrinter;
    m_network = &m_rig.addNetworkPrinter(identity);
    m_serial->setupFeatures().activate();
    m_network->setupFeatures().activate();

    QVERIFY(m_serverDir.isValid());
    QVERIFY(m_server.start(m_serverDir.path()));
    // Everything that is not one of the three image paths gets the version check's JSON. A request
    // to a wrong check address would therefore still be answered, which is why
    // firmwareDownloadIntoPrinter() checks the path itself.
    m_server.handler = [this](const LocalHttpsServer::Request &request) {
        if (request.path() == QLatin1String("/files/fw.bin")) {
            LocalHttpsServer::Response r {m_imageStatus, m_image, {}, false};
            r.declaredLength = m_declaredLength;
            return r;
        }
        // Sends the client on to the image with an absolute address. One download through here
        // counts as two requests, the number most rows of firmwareDownloadRefused_data() expect.
        if (request.path() == QLatin1String("/moved/fw.bin"))
            return LocalHttpsServer::Response {302, {}, {{"Location", (m_server.baseUrl() + "/files/fw.bin").toUtf8()}}, false};
        // Redirects to itself with a relative address, so only the client's own limit on redirects
        // can end the download.
        if (request.path() == QLatin1String("/loop/fw.bin"))
            return LocalHttpsServer::Response {302, {}, {{"Location", "/loop/fw.bin"}}, false};
        // One entry of the reply, placed under m_deviceKey below. The key has to be the connected
        // printer's model code for the page to find its version.
        const QJsonObject entry {{"latest_version", m_latest},
                                 {"download_url", m_downloadPath.startsWith("http") ? m_downloadPath : m_server.baseUrl() + m_downloadPath},
                                 {"fingerprint", QString::fromLatin1(m_fingerprint)},
                                 {"description", m_notes}};
        const QJsonObject reply {{m_deviceKey, entry}};
        // toJson() writes non-ASCII characters as raw UTF-8 and not as escapes, so notes with such
        // characters give the split below a multi-byte sequence to cut. The first byte of U+66F4,
        // for instance, ends the first part and its other two bytes start the second.
        LocalHttpsServer::Response r {200, QJsonDocument(reply).toJson(), {{"Content-Type", "application/json"}}, false};
        // Cut the reply after the first byte of its first non-ASCII character.
        if (m_splitCheckReply)
            for (int i = 0; i < r.body.size() && r.splitAt < 0; ++i)
                if (uchar(r.body.at(i)) >= 0x80)
                    r.splitAt = i + 1;
        return r;
    };
    // Points the program's update service at the local server. The next line names the server's
    // certificate as an extra authority, so that the program's HTTPS connection accepts it.
    appSettings().setValue("Services/WebHost", m_server.baseUrl());
    appSettings().setValue("Services/ExtraCaFile", m_server.certificatePath());
    // With both schemes caught, a click that opens a folder, picture or help page is recorded in
    // m_urls and no desktop program starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");

    installLanguage(QStringLiteral("English"));
    m_host = new QWidget;
    m_host->resize(370, 820);
    // Stands in for a dashboard button. Pages look outside themselves for buttons to watch, and
    // jogOpensWithHomeAndFinishOnly() finds this one by its object name.
    auto *dashboardButton = new QPushButton(m_host);
    dashboardButton->setObjectName(QStringLiteral("btn_DashboardButton"));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void SetupPagesTest::cleanupTestCase()
{
    // The handlers point at m_urls, a member of this object, so they are taken out before it is
    // destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    delete m_host;
}

// Puts both simulators back to an idle printer of model ts1MW0C000 with firmware 3.0.0 and no
// camera. Z offset, switches, calibration steps, customer name and signal strength are not touched
// here, so tests that use them set them first.
void SetupPagesTest::init()
{
    for (SimulatedPrinter *p : {m_serial, m_network}) {
        p->setScript(StatusScript());
        p->setIgnoresControl(false);
        SetupFeatures &f = p->setupFeatures();
        f.setModelCode(QStringLiteral("ts1MW0C000"));
        f.setFirmwareVersion(QStringLiteral("3.0.0"));
        // Empty text clears the version that a test had the simulator report after an upgrade.
        f.setFirmwareAfterUpgrade(QString());
        f.setKValues(QString());
        f.setCameraFitted(false);
    }
    m_urls.opened.clear();
    voz::setScreenLogicalDpiOverride(0);
    m_downloadPath = QStringLiteral("/moved/fw.bin");
    m_notes = QStringLiteral("1. Faster homing\n2. Quieter fans");
    m_splitCheckReply = false;
}

// Makes the USB simulator the library's current printer and takes in its state. Model, version and
// values have to be set on the simulator before this call, because the status pass reads them. A
// failed check here returns from the helper only: the calling test goes on, already marked as
// failed.
void SetupPagesTest::useSerial()
{
    QCOMPARE(openWithSerialPort(m_tty.toLocal8Bit().constData()), 0);
    statusPass();
}

// The result of openWithIP4() is not looked at; a connection that did not work shows up in
// statusPass(), where isConnected stays false.
void SetupPagesTest::useNetwork()
{
    openWithIP4(kNetworkPrinter.toLatin1().constData(), QByteArray::number(m_network->identity().commandPort).constData());
    statusPass();
}

// Has the library fetch one status and then reads it through a PrinterInfo of its own, so a test
// opens its page with the printer known to be connected.
void SetupPagesTest::statusPass()
{
    startScheduledListener(0);
    PrinterInfo probe;
    probe.updatePrinterInfo();
    QVERIFY(probe.isConnected);
}

void SetupPagesTest::installLanguage(const QString &language)
{
    QVERIFY(m_language.install(language));
}

// Saves a picture for people to look at; no test compares it. Pending events are handled first so
// that layout and text changes have arrived. The area is the page's 370 by 560, smaller than the
// host window.
void SetupPagesTest::shoot(QWidget *page, const QString &name)
{
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    QCoreApplication::processEvents();
    page->grab(QRect(0, 0, 370, 560)).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/setup_%1.png").arg(name));
}

template <typename Page>
Page *SetupPagesTest::makePage()
{
    // The page is a child of m_host, yet the tests hold it in a unique_ptr. That works because a
    // widget takes itself off its parent when destroyed, and the page goes at the end of the test
    // while m_host lives on. It stays hidden until the test calls show().
    auto *page = new Page(m_host);
    page->move(0, 0);
    return page;
}

// Jog and home -------------------------------------------------------------

void SetupPagesTest::jogOpensWithHomeAndFinishOnly()
{
    useSerial();
    std::unique_ptr<SetupJog> page(makePage<SetupJog>());
    page->openFromDashboard();
    page->show();
    // Compares each button's state with whether it is one of the two allowed ones, so a button
    // added to the page and left enabled at opening fails here.
    for (QPushButton *b : page->findChildren<QPushButton *>())
        QCOMPARE(b->isEnabled(), b == page->ui->btn_SetupJog_Home || b == page->ui->btn_SetupJog_Finish);
    QVERIFY(!page->ui->lne_SetupJog_XValue->isEnabled());
    // The watched list also reaches outside the page: the host's dashboard button is in it.
    QVERIFY(page->watchedButtons.contains(m_host->findChild<QPushButton *>("btn_DashboardButton")));
    shoot(page.get(), "jog_opened");
}

void SetupPagesTest::jogSendsHomeAndLengths()
{
    useSerial();
    std::unique_ptr<SetupJog> page(makePage<SetupJog>());
    page->openFromDashboard();
    page->show();
    // click() runs the page's handler to its end, including its waits for the printer, so the
    // results can be checked on the next line.
    page->ui->btn_SetupJog_Home->click();
    QVERIFY(sent(*m_serial, "DAZe3/action=home"));
    for (QPushButton *b : page->findChildren<QPushButton *>())
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    // Leading zeros are kept on screen and in the command: the length goes out as the text "007",
    // not as the number 7.
    page->ui->lne_SetupJog_XValue->setText(QStringLiteral("007"));
    QCOMPARE(page->ui->lne_SetupJog_XValue->text(), QStringLiteral("007"));
    page->ui->btn_SetupJog_XUp->click();
    QVERIFY(sent(*m_serial, R"(DAZe3/action=jog:{"axis":"x","dir":"+","len":"007"})"));
    // The Z field was not touched, so this also pins the opening length of 10.
    page->ui->btn_SetupJog_ZDown->click();
    QVERIFY(sent(*m_serial, R"(DAZe3/action=jog:{"axis":"z","dir":"-","len":"10"})"));
    QVERIFY(page->ui->btn_SetupJog_Finish->isEnabled());
    shoot(page.get(), "jog_homed");
    page->ui->btn_SetupJog_Finish->click();
    QVERIFY(page->isHidden());
}

// Pins two different fallbacks. Text with anything but digits gives the default 10, while an empty
// field or zero gives the lower limit 1. The upper limit depends on the model: 150 for ts1MW0C000
// and 120 for ro1RE0R000.
void SetupPagesTest::jogLengthClamps_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const char *plain = "ts1MW0C000";
    const char *head = "ro1RE0R000";
    QTest::newRow("letters") << plain << "abc" << "10";
    QTest::newRow("sign") << plain << "-5" << "10";
    // 2.5 becomes 10 and not 2: a point makes the text invalid as a whole.
    QTest::newRow("point") << plain << "2.5" << "10";
    QTest::newRow("empty") << plain << "" << "1";
    QTest::newRow("zero") << plain << "0" << "1";
    QTest::newRow("above 150") << plain << "151" << "150";
    QTest::newRow("121 allowed on a bed printer") << plain << "121" << "121";
    QTest::newRow("leading zeros kept") << plain << "007" << "007";
    // 99999999999 does not fit in a 32-bit int and ends at the lower limit 1, not at 150 as a
    // readable large number such as 151 does.
    QTest::newRow("huge") << plain << "99999999999" << "1";
    // The same 121 is accepted two rows up, so this row shows that the limit follows the model and
    // is not one fixed number.
    QTest::newRow("121 on a head printer") << head << "121" << "120";
    QTest::newRow("151 on a head printer") << head << "151" << "120";
}

void SetupPagesTest::jogLengthClamps()
{
    QFETCH(QString, model);
    QFETCH(QString, typed);
    m_serial->setupFeatures().setModelCode(model);
    useSerial();
    std::unique_ptr<SetupJog> page(makePage<SetupJog>());
    page->openFromDashboard();
    // The rule is checked twice, once as a plain function and once through the field. setText()
    // emits textChanged but not textEdited, so the field has to correct text set by code as well
    // as typed text.
    QTEST(page->clampStepText(typed), "shown");
    page->ui->lne_SetupJog_YValue->setText(typed);
    QTEST(page->ui->lne_SetupJog_YValue->text(), "shown");
}

void SetupPagesTest::jogStepButtonsStopAtTheLimits()
{
    m_serial->setupFeatures().setModelCode(QStringLiteral("do1VE0D000"));
    useSerial();
    std::unique_ptr<SetupJog> page(makePage<SetupJog>());
    page->openFromDashboard();
    // The flag comes from the model code, so the model is set before useSerial(). Qt 5 returns a
    // null pointer from pixmap() when a label has no picture, hence the two-part check on the next
    // line.
    QVERIFY(page->yMovesHead);
    QVERIFY(page->ui->lbl_SetupJog_YUp->pixmap() && !page->ui->lbl_SetupJog_YUp->pixmap()->isNull());
    // The step buttons are disabled until the printer has been homed. Enabling them directly
    // leaves out the homing, which this test does not need.
    page->setButtonsEnabled(true);
    QLineEdit *z = page->ui->lne_SetupJog_ZValue;
    z->setText(QStringLiteral("120"));
    // Raises X from 10 to 11 while Z sits at its limit of 120. The last check of the test reads
    // the 11, which proves that a step button changes its own axis and no other.
    page->ui->x.valueUp->click();
    page->ui->z.valueUp->click();
    QCOMPARE(z->text(), QStringLiteral("120"));
    page->ui->z.valueDown->click();
    QCOMPARE(z->text(), QStringLiteral("119"));
    z->setText(QStringLiteral("1"));
    // At 1 a further step down changes nothing, so the buttons keep to the same lower limit as
    // typed text.
    page->ui->z.valueDown->click();
    QCOMPARE(z->text(), QStringLiteral("1"));
    QCOMPARE(page->ui->lne_SetupJog_XValue->text(), QStringLiteral("11"));
}

void SetupPagesTest::jogWaitIsBounded()
{
    useSerial();
    // The printer reports that it is printing and, with the next line, ignores the home command,
    // so the state the page waits for does not come.
    m_serial->setScript(script(R"({"phase":"printing","status":"9505","polls":1})"));
    m_serial->setIgnoresControl(true);
    std::unique_ptr<SetupJog> page(makePage<SetupJog>());
    // Set before Home is clicked so that the wait gives up after 12 rounds. The checks below show
    // that the page then hands control back, with its buttons enabled, although the printer still
    // reports 9505.
    page->maxWaitCycles = 12;
    page->openFromDashboard();
    page->ui->btn_SetupJog_Home->click();
    QCOMPARE(page->printerInfo->printerStatus, QStringLiteral("9505"));
    QVERIFY(page->ui->btn_SetupJog_XUp->isEnabled());
    QVERIFY(page->ui->btn_SetupJog_Finish->isEnabled());
}

// Calibration --------------------------------------------------------------

void SetupPagesTest::classicCalibrationSucceeds()
{
    // The list given for a command holds the calibration codes the simulator reports after it. On
    // this page 41 asks for the detection module and brings up Next, and 44 means finished.
    SetupFeatures &f = m_serial->setupFeatures();
    f.setCalibrationSteps("calibratejr:new", {"0", "41"});
    f.setCalibrationSteps("calibratejr:detectorok", {"42", "44"});
    useSerial();
    std::unique_ptr<SetupCalibrate> page(makePage<SetupCalibrate>());
    page->openFromDashboard();
    page->show();
    // Page 0 of the stack is the classic calibration; a ro1RE0R000 printer gets page 1, the level
    // check.
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 0);
    QCOMPARE(page->ui->lbl_SetupCalibrate_SubTitle->text(), QStringLiteral("Press START to begin calibration"));
    shoot(page.get(), "calibrate_start");
    page->ui->btn_SetupCalibrate_Start->click();
    QVERIFY(sent(*m_serial, "calibratejr:new"));
    QVERIFY(page->ui->btn_SetupCalibrate_Next->isVisible());
    QVERIFY(!page->ui->btn_SetupCalibrate_Finish->isVisible());
    QVERIFY(page->ui->lbl_SetupCalibrate_Note->isVisible());
    shoot(page.get(), "calibrate_detect_module");
    page->ui->btn_SetupCalibrate_Next->click();
    QVERIFY(sent(*m_serial, "calibratejr:detectorok"));
    // The page itself sends release once the run has succeeded; no click asks for it.
    QVERIFY(sent(*m_serial, "calibratejr:release"));
    QCOMPARE(page->ui->lbl_SetupCalibrate_SubTitle->text(),
             QStringLiteral("Calibration completed. Press button B on the extruder module to retract the detection module."));
    // The colour is matched as text within the style sheet, spaces included. Writing the same
    // colour with other spacing would fail here.
    QVERIFY(page->ui->lbl_SetupCalibrate_SubTitle->styleSheet().contains("54, 186,154"));
    QVERIFY(page->ui->btn_SetupCalibrate_Finish->isVisible());
    QVERIFY(page->ui->btn_SetupCalibrate_Finish->isEnabled());
    QVERIFY(!page->ui->btn_SetupCalibrate_Trouble->isVisible());
    shoot(page.get(), "calibrate_done");
    // Finish asks the printer for its status exactly once more, so the dashboard gets a fresh
    // state when the page closes.
    const int queries = m_serial->statusQueries();
    page->ui->btn_SetupCalibrate_Finish->click();
    QCOMPARE(m_serial->statusQueries(), queries + 1);
    QVERIFY(page->isHidden());
}

void SetupPagesTest::classicCalibrationLostPrinterFails()
{
    useSerial();
    std::unique_ptr<SetupCalibrate> page(makePage<SetupCalibrate>());
    page->openFromDashboard();
    page->show();
    // The printer is gone: nothing listens where the library now connects.
    openWithIP4("127.0.0.1", "1");
    // With no printer to answer, Start has to end in the failed state, with Finish and the trouble
    // button in view, and not wait without end. The next test gets its printer back through
    // useSerial().
    page->ui->btn_SetupCalibrate_Start->click();
    QVERIFY(page->ui->btn_SetupCalibrate_Finish->isVisible());
    QVERIFY(page->ui->btn_SetupCalibrate_Trouble->isVisible());
    QVERIFY(page->ui->lbl_SetupCalibrate_SubTitle->styleSheet().contains("246,110,82"));
}

void SetupPagesTest::levelCheckShowsKnobSteps()
{
    SetupFeatures &f = m_serial->setupFeatures();
    f.setModelCode(QStringLiteral("ro1RE0R000"));
    f.setCalibrationSteps("calibratejr:new", {"42", "46"});
    // The last three of the twelve values belong to the knobs: -2.0 back, 1.5 right and 0.0 left.
    // The labels show 2, 1.5 and 0, without the sign or a trailing zero; the arrows carry the
    // direction.
    f.setKValues(QStringLiteral("0,0,0,0,0,0,0,0,0,-2.0,1.5,0.0"));
    useSerial();
    std::unique_ptr<SetupCalibrate> page(makePage<SetupCalibrate>());
    page->openFromDashboard();
    page->show();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 1);
    page->ui->btn_SetupCalibrate_Start_new->click();
    QVERIFY(page->calibrateStarted);
    QVERIFY(page->ui->btn_SetupCalibrate_AdjustNow->isVisible());
    QVERIFY(page->ui->btn_SetupCalibrate_Cancel_new->isVisible());
    shoot(page.get(), "level_not_level");
    page->ui->btn_SetupCalibrate_AdjustNow->click();
    QCOMPARE(page->ui->lbl_BackKnob->text(), QStringLiteral("2"));
    QCOMPARE(page->ui->lbl_RightKnob->text(), QStringLiteral("1.5"));
    QCOMPARE(page->ui->lbl_LeftKnob->text(), QStringLiteral("0"));
    // The back knob's -2.0 lights the upper left arrow and the right knob's 1.5 lights one lower
    // arrow. The left knob stands at zero, so the other lower arrows stay hidden.
    QVERIFY(page->ui->Img_Upper_Left->isVisible());
    QVERIFY(!page->ui->Img_Upper_Right->isVisible());
    QVERIFY(page->ui->img_Lower_Left_R->isVisible());
    QVERIFY(!page->ui->img_Lower_Right_R->isVisible());
    QVERIFY(!page->ui->img_Lower_Left_L->isVisible());
    QVERIFY(!page->ui->img_Lower_Right_L->isVisible());
    QVERIFY(page->ui->btn_SetupCalibrate_Continue->isVisible());
    shoot(page.get(), "level_knobs");
    // A second check finds the bed level.
    f.setCalibrationSteps("calibratejr:new", {"44"});
    // Continue starts another check with calibratejr:new, so the steps just replaced decide its
    // outcome.
    page->ui->btn_SetupCalibrate_Continue->click();
    QVERIFY(page->ui->btn_SetupCalibrate_Finish_new->isVisible());
    QCOMPARE(page->ui->lbl_SetupCalibrate_SubTitle_new->text(),
             QStringLiteral("Your printer is properly leveled and ready for your next print."));
    shoot(page.get(), "level_done");

    // Not level again, then CANCEL: cancel over USB, then release.
    f.setCalibrationSteps("calibratejr:new", {"46"});
    // The same page object is opened again without being rebuilt, so openFromDashboard() has to
    // clear what the finished run left behind.
    page->openFromDashboard();
    page->ui->btn_SetupCalibrate_Start_new->click();
    // Only commands after this point count. They are then narrowed to the calibration ones, since
    // others may be mixed in, and compared as a list because cancel has to come before release.
    const int before = m_serial->commandsSeen().size();
    page->ui->btn_SetupCalibrate_Cancel_new->click();
    const QList<QByteArray> after = m_serial->commandsSeen().mid(before);
    QList<QByteArray> calibration;
    for (const QByteArray &c : after)
        if (c.contains("calibratejr"))
            calibration << c;
    QCOMPARE(calibration, (QList<QByteArray> {"DAZe3/action=calibratejr:cancel", "DAZe3/action=calibratejr:release"}));
    QVERIFY(page->isHidden());

    // A new opening starts afresh: CANCEL in L0 sends nothing.
    page->openFromDashboard();
    // Counts commands of all kinds, so even a stray release would be noticed.
    const int count = m_serial->commandsSeen().size();
    page->ui->btn_SetupCalibrate_Cancel_new->click();
    QCOMPARE(m_serial->commandsSeen().size(), count);
}

void SetupPagesTest::levelCheckShortValuesShowNoArrow()
{
    SetupFeatures &f = m_serial->setupFeatures();
    f.setModelCode(QStringLiteral("ro1RE0R000"));
    f.setCalibrationSteps("calibratejr:new", {"46"});
    // Ten values, so only the back knob's is there. The two missing ones count as 0: their labels
    // show 0 and no lower arrow appears.
    f.setKValues(QStringLiteral("0,0,0,0,0,0,0,0,0,-1.0"));
    useSerial();
    std::unique_ptr<SetupCalibrate> page(makePage<SetupCalibrate>());
    page->openFromDashboard();
    page->show();
    page->ui->btn_SetupCalibrate_Start_new->click();
    page->ui->btn_SetupCalibrate_AdjustNow->click();
    QCOMPARE(page->ui->lbl_BackKnob->text(), QStringLiteral("1"));
    QCOMPARE(page->ui->lbl_RightKnob->text(), QStringLiteral("0"));
    QCOMPARE(page->ui->lbl_LeftKnob->text(), QStringLiteral("0"));
    QVERIFY(page->ui->Img_Upper_Left->isVisible());
    for (QLabel *arrow : {page->ui->img_Lower_Left_L, page->ui->img_Lower_Right_L, page->ui->img_Lower_Left_R,
                          page->ui->img_Lower_Right_R})
        QVERIFY(!arrow->isVisible());
}

void SetupPagesTest::levelCheckOutsideItsResultsShowsTheErrorState()
{
    SetupFeatures &f = m_serial->setupFeatures();
    f.setModelCode(QStringLiteral("ro1RE0R000"));
    // 41 asks for a detection module on the classic page but is no result of the level check, so
    // the page goes on waiting.
    f.setCalibrationSteps("calibratejr:new", {"41"});
    useSerial();
    std::unique_ptr<SetupCalibrate> page(makePage<SetupCalibrate>());
    // Shortens the time the page allows for a whole run, so that waiting on code 41 ends in the
    // error state within the test. It has to be set before Start.
    page->calibrationLimitMs = 3000;
    page->openFromDashboard();
    page->show();
    page->ui->btn_SetupCalibrate_Start_new->click();
    QVERIFY(page->ui->btn_SetupCalibrate_Trouble_new->isVisible());
    QVERIFY(page->ui->btn_SetupCalibrate_Cancel_new->isVisible());
    QVERIFY(page->ui->lbl_SetupCalibrate_SubTitle_new->styleSheet().contains("246,110,82"));
    shoot(page.get(), "level_error");

    // 45 is the printer's own error.
    f.setCalibrationSteps("calibratejr:new", {"45"});
    page->openFromDashboard();
    page->ui->btn_SetupCalibrate_Start_new->click();
    QVERIFY(page->ui->btn_SetupCalibrate_Trouble_new->isVisible());
}

void SetupPagesTest::troubleShootingNeedsTheHelpHost()
{
    useSerial();
    std::unique_ptr<SetupCalibrate> page(makePage<SetupCalibrate>());
    page->openFromDashboard();
    // With no help host set, the button opens nothing; no built-in address takes its place.
    appSettings().remove("Services/SupportHost");
    page->ui->btn_SetupCalibrate_Trouble_new->click();
    QVERIFY(m_urls.opened.isEmpty());
    appSettings().setValue("Services/SupportHost", "https://support.example.test");
    // The language at the moment of the click chooses the part jp_ja of the address.
    installLanguage(QStringLiteral("Japanese"));
    page->ui->btn_SetupCalibrate_Trouble_new->click();
    // English comes back before the comparison, because a failed comparison leaves the function
    // and later tests compare English texts.
    installLanguage(QStringLiteral("English"));
    QCOMPARE(m_urls.opened, (QList<QUrl> {QUrl("https://support.example.test/jp_ja/Help")}));
    appSettings().remove("Services/SupportHost");
}

// Z offset -----------------------------------------------------------------

void SetupPagesTest::zOffsetStepsAndCancel()
{
    // The numbers are hundredths: 15 shows as 0.15, and a step of 5 turns it into 0.2 and then
    // 0.25.
    m_serial->setupFeatures().setZOffset(15, 5);
    useSerial();
    // Earlier tests also send home commands to this simulator, so the counts at the start are the
    // base for the checks below.
    const int homes = countSent(*m_serial, "DAZe3/action=home");
    const int ups = countSent(*m_serial, "zoffset:up");
    std::unique_ptr<SetupZOffset> page(makePage<SetupZOffset>());
    page->openFromDashboard();
    page->show();
    QCOMPARE(page->ui->lne_SetupZOffset_BeforeValue->text(), QStringLiteral("0.15"));
    QCOMPARE(page->ui->lne_SetupZOffset_AfterValue->text(), QStringLiteral("0.15"));
    // Default is pointless while the value is unchanged, so it stays disabled until the first
    // step.
    QVERIFY(!page->ui->btn_SetupZOffset_Default->isEnabled());
    QVERIFY(!page->watchedButtons.contains(page->ui->btn_SetupZOffset_After));
    // The first step homes the printer before it moves the offset; the page notes this in homed,
    // so later steps go without it.
    page->ui->btn_SetupZOffset_Up->click();
    QCOMPARE(countSent(*m_serial, "DAZe3/action=home"), homes + 1);
    QCOMPARE(page->ui->lne_SetupZOffset_AfterValue->text(), QStringLiteral("0.2"));
    page->ui->btn_SetupZOffset_Up->click();   // within 1.5 s: ignored
    QCOMPARE(countSent(*m_serial, "zoffset:up"), ups + 1);
    QVERIFY(page->ui->btn_SetupZOffset_Default->isEnabled());
    shoot(page.get(), "zoffset_after_step");
    // stepAllowed turns true again once the pause after a step is over. Clicking before that would
    // be ignored like the click above.
    QTRY_VERIFY_WITH_TIMEOUT(page->stepAllowed, 3000);
    page->ui->btn_SetupZOffset_Up->click();   // homed already: no second home
    QCOMPARE(countSent(*m_serial, "DAZe3/action=home"), homes + 1);
    QCOMPARE(page->ui->lne_SetupZOffset_AfterValue->text(), QStringLiteral("0.25"));
    page->ui->btn_SetupZOffset_Cancel->click();
    // Cancel sends the value found at opening as an absolute setting; it does not step back. It
    // also homes once more, which makes two homes in all.
    QVERIFY(sent(*m_serial, "zoffset:set:[15]"));
    QCOMPARE(countSent(*m_serial, "DAZe3/action=home"), homes + 2);
    QCOMPARE(m_serial->setupFeatures().zOffset(), 15);
    QVERIFY(page->isHidden());
    // Closing forgets the homing, so the next opening homes again before its first step.
    QVERIFY(!page->homed);
}

void SetupPagesTest::zOffsetCancelOnInvertedModel()
{
    m_serial->setupFeatures().setModelCode(QStringLiteral("ro1RE0R000"));
    m_serial->setupFeatures().setZOffset(15, 5);
    useSerial();
    std::unique_ptr<SetupZOffset> page(makePage<SetupZOffset>());
    page->openFromDashboard();
    page->ui->btn_SetupZOffset_Down->click();
    QCOMPARE(page->ui->lne_SetupZOffset_AfterValue->text(), QStringLiteral("0.1"));
    page->ui->btn_SetupZOffset_Cancel->click();
    // On this model the sign is turned round in the command: the value at opening, 15, goes out as
    // -15. The page still shows the offset unturned, here 0.1 after one step down.
    QVERIFY(sent(*m_serial, "zoffset:set:[-15]"));
}

void SetupPagesTest::zOffsetDefaultWithoutChangeSendsNothing()
{
    m_serial->setupFeatures().setZOffset(-30, 5);
    useSerial();
    std::unique_ptr<SetupZOffset> page(makePage<SetupZOffset>());
    page->openFromDashboard();
    QCOMPARE(page->ui->lne_SetupZOffset_BeforeValue->text(), QStringLiteral("-0.3"));
    // Called directly to enable the buttons without a step having been made, so Default can be
    // clicked while the value is still the one from opening. The result tells how the wait inside
    // it ended.
    QCOMPARE(page->setButtonsEnabled(true), voz::WaitEnd::Done);
    const int count = m_serial->commandsSeen().size();
    page->ui->btn_SetupZOffset_Default->click();
    // The whole command count is compared: an unchanged value must cause neither a home nor a
    // zoffset command.
    QCOMPARE(m_serial->commandsSeen().size(), count);
    QVERIFY(!page->ui->btn_SetupZOffset_Default->isEnabled());
    QVERIFY(page->ui->btn_SetupZOffset_Accept->isEnabled());
    page->ui->btn_SetupZOffset_Accept->click();
    QVERIFY(page->isHidden());
}

// Switches -----------------------------------------------------------------

void SetupPagesTest::switchesFollowTheRequestAndCancelReverts()
{
    m_serial->setupFeatures().setSwitches(true, true);
    useSerial();
    std::unique_ptr<SetupOthers> page(makePage<SetupOthers>());
    page->openFromDashboard();
    page->show();
    QVERIFY(page->autoLevelOn);
    QVERIFY(page->buzzerOn);
    shoot(page.get(), "switches_opened");
    page->ui->btn_SetupOthers_AutoLevel->click();
    // The list is compared whole, so no test that runs before this one may send autolevel commands
    // to the USB simulator; the same holds for buzzer: below.
    QCOMPARE(sentOf(*m_serial, "autolevel:"), (QList<QByteArray> {"autolevel:off"}));
    QVERIFY(!page->autoLevelOn);
    page->ui->btn_SetupOthers_Buzzer->click();
    QCOMPARE(sentOf(*m_serial, "buzzer:"), (QList<QByteArray> {"buzzer:off"}));
    shoot(page.get(), "switches_changed");
    // Cancel compares each switch with its state at opening and sends a command for those that
    // differ, so both get an "on" here.
    page->ui->btn_SetupOthers_Cancel->click();
    QCOMPARE(sentOf(*m_serial, "buzzer:"), (QList<QByteArray> {"buzzer:off", "buzzer:on"}));
    QCOMPARE(sentOf(*m_serial, "autolevel:"), (QList<QByteArray> {"autolevel:off", "autolevel:on"}));
    QVERIFY(page->isHidden());
    QVERIFY(m_serial->setupFeatures().autoLevel());
    QVERIFY(m_serial->setupFeatures().buzzer());

    // Two clicks cancel each other: CANCEL then sends nothing for the buzzer.
    page->openFromDashboard();
    page->ui->btn_SetupOthers_Buzzer->click();
    page->ui->btn_SetupOthers_Buzzer->click();
    const int buzzers = sentOf(*m_serial, "buzzer:").size();
    page->ui->btn_SetupOthers_Cancel->click();
    QCOMPARE(sentOf(*m_serial, "buzzer:").size(), buzzers);
}

void SetupPagesTest::switchesDefaultThenCancel()
{
    m_serial->setupFeatures().setSwitches(false, false);
    useSerial();
    std::unique_ptr<SetupOthers> page(makePage<SetupOthers>());
    page->openFromDashboard();
    QVERIFY(!page->autoLevelOn);
    page->ui->btn_SetupOthers_Restore->click();
    QVERIFY(sent(*m_serial, "restoredefault:on"));
    // Restore turns both switches on and the page follows, but the states noted at opening stay
    // off. That is what lets Cancel switch both off again.
    QVERIFY(page->autoLevelOn);
    QVERIFY(page->buzzerOn);
    QVERIFY(!page->autoLevelAtOpening);
    page->ui->btn_SetupOthers_Cancel->click();
    QVERIFY(!m_serial->setupFeatures().autoLevel());
    QVERIFY(!m_serial->setupFeatures().buzzer());
}

// Information sheet --------------------------------------------------------

void SetupPagesTest::infoSheet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rssi");
    QTest::addColumn<QString>("kvalues");
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("cell1");
    QTest::addColumn<QString>("connectionShown");
    // A name of just "Ok" is shown as "--", not taken as a name. The single calibration value
    // leaves the first cell at N/A, while the nine values of the next row fill the cells.
    QTest::newRow("name reading Ok") << "Ok" << "30" << "5" << 3 << "--" << "Poor" << "N/A" << "USB";
    QTest::newRow("trimmed name") << "  Lab one " << "31" << "1,2,3,4,5,6,7,8,9" << 1 << "Lab one" << "Moderate" << "1" << "WiFi";
    QTest::newRow("good signal") << "A" << "41" << "ok,2" << 2 << "A" << "Good" << "N/A" << "Ethernet";
    QTest::newRow("not a number") << "A" << "x" << "" << 0 << "A" << "Poor" << "N/A" << "USB";
    // A name can neither turn the window's text around nor run past the sheet.
    QTest::newRow("override, overlong") << QString(QChar(0x202E)) + "Lab\u2066 " + QString(5000, 'x') << "41" << ""
                                        << 1 << "Lab " + QString(59, 'x') + QChar(0x2026) << "Good" << "N/A"
                                        << "WiFi";
}

void SetupPagesTest::infoSheet()
{
    QFETCH(QString, name);
    QFETCH(QString, rssi);
    QFETCH(QString, kvalues);
    QFETCH(int, connection);
    SetupFeatures &f = m_network->setupFeatures();
    f.setCustomerName(name);
    f.setRssi(rssi);
    f.setKValues(kvalues);
    useNetwork();
    std::unique_ptr<SetupInfo> page(makePage<SetupInfo>());
    // The connection kind is handed in by the caller and not read from the printer, so rows can
    // claim USB or Ethernet although the simulator is on the network. It changes the connection
    // type shown; the WiFi version stays visible in every row.
    page->openFromDashboard(connection);
    page->show();
    QTEST(page->ui->lbl_SetupInfo_PrinterName_Value->text(), "nameShown");
    QTEST(page->ui->lbl_SetupInfo_WIFISignalStrength_Value->text(), "signal");
    QTEST(page->ui->calibrateCells[0]->text(), "cell1");
    QTEST(page->ui->lbl_SetupInfo_ConnectionType_Value->text(), "connectionShown");
    QCOMPARE(page->ui->lbl_SetupInfo_PrinterType_Value->text(), QStringLiteral("Vorevoz mini w+"));
    QVERIFY(page->ui->lbl_SetupInfo_Calibrate->isVisible());
    QVERIFY(page->ui->lbl_SetupInfo_WIFIVersion->isVisible());
    QVERIFY(!page->ui->lbl_SetupInfo_EthernetIP->isVisible());
    QCOMPARE(page->ui->lbl_SetupInfo_FWVersion_Value->text(), QStringLiteral("3.0.0"));
    if (QByteArray(QTest::currentDataTag()) == "trimmed name") {
        // Nine values fill cells 0 to 8, so this checks that the last one lands in the last cell.
        QCOMPARE(page->ui->calibrateCells[8]->text(), QStringLiteral("9"));
        shoot(page.get(), "info");
    }
    // init() does not reset these, so the row puts ordinary values back for the tests that follow.
    f.setCustomerName(QStringLiteral("Sim printer"));
    f.setRssi(QString());
    f.setKValues(QString());
}

// Camera -------------------------------------------------------------------

void SetupPagesTest::cameraFramesSnapshotsAndFolders()
{
    // Has to come before useNetwork(), whose status pass tells the library about the camera.
    m_network->setupFeatures().setCameraFitted(true);
    useNetwork();
    QTemporaryDir shots;
    // The page takes its picture folder from this setting when it opens. A temporary folder keeps
    // the snapshots out of the user's own.
    appSettings().setValue("SaveMonitorImagePath", shots.path());
    std::unique_ptr<PrinterMonitor> page(makePage<PrinterMonitor>());
    QCOMPARE(setWebCamOnOff(0), 0);
    page->openFromDashboard();
    page->show();
    QCOMPARE(page->ui->lbl_path->text(), shots.path());
    // Open Image before any snapshot shows the folder.
    page->ui->btn_openImage->click();
    // value(0) gives an empty address when nothing was opened, so a missing call fails the
    // comparison where indexing would go out of range.
    QCOMPARE(m_urls.opened.value(0), QUrl::fromLocalFile(shots.path()));
    // Two frames show that the page keeps asking; one alone could come from a single request. The
    // picture is awaited separately, since a served frame still has to be decoded.
    QTRY_VERIFY_WITH_TIMEOUT(m_network->setupFeatures().framesServed() >= 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(page->ui->lbl_modelPreview->pixmap() && !page->ui->lbl_modelPreview->pixmap()->isNull(), 10000);
    shoot(page.get(), "camera");
    page->ui->btn_capture->click();
    QFileInfo snapshot(page->lastImagePath);
    QVERIFY(snapshot.exists());
    QCOMPARE(snapshot.absolutePath(), shots.path());
    // The name is a year-like group of four digits and five groups of two. Loading the file as a
    // picture afterwards shows that it was written completely.
    QVERIFY(QRegularExpression("^\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.jpg$").match(snapshot.fileName()).hasMatch());
    QVERIFY(!QImage(snapshot.filePath()).isNull());
    // After a capture the same button opens the picture itself, while Open Folder still opens the
    // folder.
    page->ui->btn_openImage->click();
    QCOMPARE(m_urls.opened.last(), QUrl::fromLocalFile(snapshot.filePath()));
    page->ui->btn_openFolder->click();
    QCOMPARE(m_urls.opened.last(), QUrl::fromLocalFile(shots.path()));
    QSignalSpy left(page.get(), &PrinterMonitor::leavePrinterMonitor);
    page->ui->btn_back->click();
    QCOMPARE(left.count(), 1);
    QVERIFY(page->isHidden());
    QVERIFY(sent(*m_network, "webcam[off]"));
    appSettings().remove("SaveMonitorImagePath");
}

// Firmware -----------------------------------------------------------------

void SetupPagesTest::firmwareDownloadIntoPrinter()
{
    SetupFeatures &f = m_serial->setupFeatures();
    f.setModelCode(QStringLiteral("ts1CP0A000"));
    f.setFirmwareVersion(QStringLiteral("3.4.8"));
    f.setFirmwareAfterUpgrade(QStringLiteral("3.5.0"));
    useSerial();
    // 525288 bytes: two blocks of 262144 and 1000 more. The pattern shifts along the way, so a
    // lost, doubled or swapped block changes the data.
    m_image = QByteArray();
    for (int i = 0; i < 262144 * 2 + 1000; ++i)
        m_image.append(char((i * 7 + i / 251) & 0xff));
    m_imageStatus = 200;
    m_declaredLength = -1;
    // The fingerprint is the SHA-256 of the whole file in hexadecimal, including the header that
    // is left out later when the image is sent.
    m_fingerprint = QCryptographicHash::hash(m_image, QCryptographicHash::Sha256).toHex();
    m_latest = QStringLiteral("3.5.0");
    m_deviceKey = QStringLiteral("ts1CP0A000");
    // Emptied so that the next check can insist on exactly one request for a refresh.
    m_server.requests.clear();

    std::unique_ptr<FirmwareUpgrade> page(makePage<FirmwareUpgrade>());
    page->refreshFirmwareInfo();
    QCOMPARE(m_server.requests.size(), 1);
    const LocalHttpsServer::Request check = m_server.requests.first();
    QCOMPARE(check.path(), QStringLiteral("/DEZAdiderar/Members/api2/CheckForUpdates"));
    QUrlQuery query(QUrl(check.target).query());
    QStringList keys;
    for (const auto &item : query.queryItems())
        keys << item.first;
    // Fixes both the names and the order of the query's parts.
    QCOMPARE(keys, (QStringList {"app", "os", "model", "region", "sn"}));
    QVERIFY(query.queryItemValue("model").endsWith(",ts1CP0A000_V2"));
    QCOMPARE(query.queryItemValue("sn"), m_serial->identity().serialNumber);
    // The region is the second half of the system locale, US for en_US. A locale without one, such
    // as C, gives TW.
    const QStringList locale = QLocale::system().name().split('_');
    QCOMPARE(query.queryItemValue("region"), locale.size() > 1 ? locale.at(1) : QStringLiteral("TW"));
    QCOMPARE(page->ui->lbl_NewVersion_Value->text(), QStringLiteral("3.5.0"));
    QVERIFY(page->ui->ReleaseNoteScrollArea->isVisibleTo(page.get()));

    // 1 means that a newer version can be fetched, 0 that the printer is up to date, and 3 that
    // the program has no image to offer.
    QCOMPARE(page->prepareBundledFirmware(), 1);
    QCOMPARE(page->upgradeState(), 1);
    QVERIFY(page->imagePath.endsWith("/firmware/firmware_256.bin"));
    page->show();
    shoot(page.get(), "firmware_offer");
    const int uploads = m_serial->uploads().size();
    // One click covers the redirect, the download, the fingerprint check, the transfer and the
    // wait for the printer's new version. Stack page 2 is success, 3 failure, 4 the request for a
    // USB cable and 0 the starting page.
    page->ui->btn_FirmwareUpgrade_Upgrade->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 2);
    QCOMPARE(page->ui->lbl_CurrentVersion_Value_After->text(), QStringLiteral("3.5.0"));
    QCOMPARE(m_serial->uploads().size(), uploads + 1);
    const UploadReceiver::File file = m_serial->uploads().last();
    QCOMPARE(file.kind, QStringLiteral("firmware"));
    // Over USB the image goes without its 16-byte header.
    QCOMPARE(file.data.size(), m_image.size() - 16);
    QVERIFY(file.data == m_image.mid(16));
    // 525288 less 16 is 525272, which is 2 x 262144 + 984.
    QCOMPARE(file.blockSizes, (QList<int> {262144, 262144, 984}));
    // A finished upgrade clears the key of the last check. Otherwise the refresh below could reuse
    // the old answer without asking the service.
    QVERIFY(page->lastCheckedKey.isEmpty());
    shoot(page.get(), "firmware_done");
    QSignalSpy left(page.get(), &FirmwareUpgrade::leaveFWUpgrade);
    page->ui->btn_FirmwareUpgrade_OK->click();
    QCOMPARE(left.count(), 1);
    QVERIFY(page->isHidden());

    // The next refresh asks the service again and sees the new version.
    page->refreshFirmwareInfo();
    QCOMPARE(m_server.requests.last().path(), QStringLiteral("/DEZAdiderar/Members/api2/CheckForUpdates"));
    QCOMPARE(page->prepareBundledFirmware(), 0);
}

void SetupPagesTest::firmwareNotesSplitInsideACharacter()
{
    m_serial->setupFeatures().setModelCode(QStringLiteral("ts1CP0A000"));
    m_serial->setupFeatures().setFirmwareVersion(QStringLiteral("3.4.8"));
    useSerial();
    m_latest = QStringLiteral("3.5.0");
    m_deviceKey = QStringLiteral("ts1CP0A000");
    // The first non-ASCII character takes three bytes in UTF-8, and the server sends only its
    // first byte in the first part. Decoding each part by itself would damage it, so the page has
    // to join the bytes before reading them as text.
    const QString notes = QStringLiteral("1. \u66f4\u65b0 r\u00e9glage\n2. \u6e29\u5ea6 \u2014 stable");
    m_notes = notes;
    m_splitCheckReply = true;
    std::unique_ptr<FirmwareUpgrade> page(makePage<FirmwareUpgrade>());
    page->refreshFirmwareInfo();
    // The check's wait may end before the second half; the reply is read when it arrives.
    QTRY_COMPARE_WITH_TIMEOUT(page->releaseNotes, notes, 10000);
    QCOMPARE(page->latestVersion, QStringLiteral("3.5.0"));
}

void SetupPagesTest::firmwareDownloadRefused_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("declared");
    QTest::addColumn<bool>("wrongFingerprint");
    QTest::addColumn<QString>("downloadPath");
    // Requests for the image: the redirect and its target, or the first
    // request and at most five redirects after it, or none for plain HTTP.
    QTest::addColumn<int>("fetches");
    QTest::newRow("not found") << 404 << qint64(-1) << false << "/moved/fw.bin" << 2;
    // The body is 300000 bytes while 900000 are announced, so the fetch counts as incomplete even
    // with status 200.
    QTest::newRow("cut off") << 200 << qint64(900000) << false << "/moved/fw.bin" << 2;
    QTest::newRow("wrong fingerprint") << 200 << qint64(-1) << true << "/moved/fw.bin" << 2;
    QTest::newRow("redirect loop") << 200 << qint64(-1) << false << "/loop/fw.bin" << 6;
    // QtTest calls this function after initTestCase(), so the server's address is already known
    // here. Host and port stay the same; only the scheme decides that nothing is fetched.
    QTest::newRow("plain http") << 200 << qint64(-1) << false
                                << QString(m_server.baseUrl()).replace("https://", "http://") + "/files/fw.bin" << 0;
}

void SetupPagesTest::firmwareDownloadRefused()
{
    QFETCH(int, status);
    QFETCH(qint64, declared);
    QFETCH(bool, wrongFingerprint);
    QFETCH(QString, downloadPath);
    QFETCH(int, fetches);
    m_downloadPath = downloadPath;
    SetupFeatures &f = m_serial->setupFeatures();
    f.setModelCode(QStringLiteral("ts1CP0A000"));
    f.setFirmwareVersion(QStringLiteral("3.4.8"));
    useSerial();
    m_image = QByteArray(300000, 'f');
    m_imageStatus = status;
    m_declaredLength = declared;
    // For the wrong fingerprint a valid SHA-256 of other data is used, so the download fails on
    // the comparison and not on a malformed value.
    m_fingerprint = QCryptographicHash::hash(wrongFingerprint ? QByteArray("other") : m_image, QCryptographicHash::Sha256).toHex();
    m_latest = QStringLiteral("3.5.0");
    m_deviceKey = QStringLiteral("ts1CP0A000");
    std::unique_ptr<FirmwareUpgrade> page(makePage<FirmwareUpgrade>());
    // Every row ends on the server's answer, none on a stall: a busy machine's
    // slow handshakes must not end a download early.
    page->downloadStallMs = 3000000;
    page->refreshFirmwareInfo();
    QCOMPARE(page->prepareBundledFirmware(), 1);
    page->show();
    const int uploads = m_serial->uploads().size();
    // Drops the version check from the record, so what follows belongs to the download alone.
    m_server.requests.clear();
    page->ui->btn_FirmwareUpgrade_Upgrade->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 3);
    // In each of these cases the printer must receive nothing, and neither the partial file nor an
    // open handle on it may remain.
    QCOMPARE(m_serial->uploads().size(), uploads);
    QVERIFY(!QFile::exists(page->imagePath));
    QVERIFY(!heldOpen(page->imagePath));
    int imageRequests = 0;
    // /moved/fw.bin, /loop/fw.bin and /files/fw.bin all end this way, so a redirect and its target
    // are counted as separate requests.
    for (const LocalHttpsServer::Request &request : m_server.requests)
        imageRequests += request.path().endsWith(QLatin1String("/fw.bin"));
    QCOMPARE(imageRequests, fetches);
    QVERIFY(page->ui->btn_FirmwareUpgrade_Upgrade->isEnabled());
    if (wrongFingerprint)
        shoot(page.get(), "firmware_failed");
    page->ui->btn_FirmwareUpgrade_Cancel_2->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 0);
    QVERIFY(page->isHidden());
    // init() leaves the length alone, so it is set back for later tests.
    m_declaredLength = -1;
}

// This build carries placeholders of ours for the printers' own images: each
// is there under its name and recognised as not the maker's.
void SetupPagesTest::firmwareBuiltInImagesArePlaceholders()
{
    const QString folder = QLatin1String(voz::firmware::kBundledFolder);
    const QStringList names = QDir(folder).entryList(QDir::Files);
    // Adding or removing a bundled image means changing this number.
    QCOMPARE(names.size(), 14);
    for (const QString &name : names) {
        // The size comes from the program's own table, so a file whose name is unknown there fails
        // here. The folder constant has to end in a slash, because names are joined to it
        // directly.
        QVERIFY2(voz::firmware::bundledImageSize(name) > 0, qPrintable(name));
        QVERIFY2(!voz::firmware::isRealBundledImage(folder + name, name), qPrintable(name));
        QVERIFY(!voz::firmware::isSendableImage(folder + name));
    }
}

void SetupPagesTest::firmwareNetworkPrinterNeedsUsb()
{
    m_network->setupFeatures().setFirmwareVersion(QStringLiteral("3.3.0"));
    useNetwork();
    m_latest = QStringLiteral("9.0.0");
    m_deviceKey = QStringLiteral("ts1MW0C000");
    std::unique_ptr<FirmwareUpgrade> page(makePage<FirmwareUpgrade>());
    page->refreshFirmwareInfo();
    QCOMPARE(page->prepareBundledFirmware(), 1);
    page->show();
    const int uploads = m_network->uploads().size();
    // Counted after the refresh, so that the click alone is judged: over the network the upgrade
    // stops at the cable page before it fetches or sends anything.
    const int requests = m_server.requests.size();
    page->ui->btn_FirmwareUpgrade_Upgrade->click();
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 4);
    QCOMPARE(m_network->uploads().size(), uploads);
    QCOMPARE(m_server.requests.size(), requests);
    shoot(page.get(), "firmware_usb_needed");
    page->ui->btn_FirmwareUpgrade_CancelViaUSB->click();
    QVERIFY(page->isHidden());
}

void SetupPagesTest::firmwareWithoutImageOnlyAChosenFileIsSent_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    // An empty text means that the row does not check the version label.
    QTest::addColumn<QString>("version");   // the version the page names
    QTest::addColumn<bool>("downloadFirst");
    QTest::newRow("built-in placeholder") << "ts1MW0A000" << "1.0.5" << "1.0.6" << false;
    QTest::newRow("no image known") << "VozovezA10" << "1.2.5" << "" << false;
    // Uses one page for two printers in turn, so an image path left from the first printer's
    // download would show up for the second.
    QTest::newRow("no image known, after a download on the same page") << "VozovezA10" << "1.2.5" << "" << true;
}

// A printer whose mandatory image the program lacks: the page says so, a
// placeholder is never sent, CANCEL lets the user go on, and an image file
// the user picks is written as it is.
void SetupPagesTest::firmwareWithoutImageOnlyAChosenFileIsSent()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(QString, version);
    QFETCH(bool, downloadFirst);
    SetupFeatures &f = m_serial->setupFeatures();
    // Built before a printer is connected, because the downloadFirst row needs the same page
    // object for both printers.
    std::unique_ptr<FirmwareUpgrade> page(makePage<FirmwareUpgrade>());
    if (downloadFirst) {
        f.setModelCode(QStringLiteral("ts1CP0A000"));
        f.setFirmwareVersion(QStringLiteral("3.4.8"));
        f.setFirmwareAfterUpgrade(QStringLiteral("3.5.0"));
        useSerial();
        m_image = QByteArray(4096, 'i');
        m_imageStatus = 200;
        m_declaredLength = -1;
        m_fingerprint = QCryptographicHash::hash(m_image, QCryptographicHash::Sha256).toHex();
        m_latest = QStringLiteral("3.5.0");
        m_deviceKey = QStringLiteral("ts1CP0A000");
        page->refreshFirmwareInfo();
        QCOMPARE(page->prepareBundledFirmware(), 1);
        page->ui->btn_FirmwareUpgrade_Upgrade->click();
        QCOMPARE(page->ui->stackedWidget->currentIndex(), 2);
        // Unlike a refused download, a successful one leaves its file in place. The path must
        // nevertheless be empty once the other printer is connected.
        QVERIFY(QFile::exists(page->imagePath));
        page->ui->btn_FirmwareUpgrade_OK->click();
        f.setFirmwareAfterUpgrade(QString());
    }
    // The service now offers no version, so nothing can be downloaded in place of the missing
    // image.
    m_latest.clear();
    f.setModelCode(model);
    f.setFirmwareVersion(firmware);
    useSerial();
    page->refreshFirmwareInfo();
    QCOMPARE(page->prepareBundledFirmware(), 3);
    QCOMPARE(page->upgradeState(), 3);
    QVERIFY(page->imagePath.isEmpty());
    Ui::FirmwareUpgrade &ui = *page->ui;
    QVERIFY(ui.btn_FirmwareUpgrade_Cancel->isEnabled());
    // The page has not been shown yet, so isVisible() would be false. isVisibleTo() tells whether
    // the label would appear together with the page.
    QVERIFY(ui.lbl_ImageMissing->isVisibleTo(page.get()));
    QVERIFY(!ui.lbl_FirmwareAutoUpgrade->isVisibleTo(page.get()));
    QCOMPARE(ui.lbl_ImageMissing->text(),
             QCoreApplication::translate("FirmwareUpgrade",
                                         "This program does not include the firmware image for this printer. Press "
                                         "UPGRADE NOW to choose an image file from the printer's maker, or CANCEL to "
                                         "keep the current firmware."));
    if (!version.isEmpty())
        QCOMPARE(ui.lbl_NewVersion_Value->text(), version);
    // The dashboard shows the page by itself once for this printer, then only offers it.
    QVERIFY(page->takeMissingImageNotice());
    QVERIFY(!page->takeMissingImageNotice());
    page->show();
    if (!downloadFirst)
        shoot(page.get(), QStringLiteral("firmware_image_missing_%1").arg(model));

    // UPGRADE NOW asks for an image file; without one nothing is sent.
    QStringList answers {QString()};
    int asked = 0;
    page->imageDialogAnswer = [&](QFileDialog &dialog) {
        ++asked;
        // QCOMPARE leaves its function with a plain return, which does not compile in a lambda
        // that returns a QString. The inner lambda returns nothing and so can hold it.
        [&] { QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a Bin")); }();
        return answers.isEmpty() ? QString() : answers.takeFirst();
    };
    const int uploads = m_serial->uploads().size();
    ui.btn_FirmwareUpgrade_Upgrade->click();
    QCOMPARE(asked, 1);
    QCOMPARE(m_serial->uploads().size(), uploads);
    QCOMPARE(ui.stackedWidget->currentIndex(), 0);
    QVERIFY(ui.btn_FirmwareUpgrade_Upgrade->isEnabled());
    // CANCEL lets the user go on without upgrading.
    ui.btn_FirmwareUpgrade_Cancel->click();
    QVERIFY(page->isHidden());

    // The dashboard's button opens the page again; it still says what it lacks.
    page->refreshFirmwareInfo();
    QVERIFY(ui.lbl_ImageMissing->isVisibleTo(page.get()));
    page->show();
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("maker.bin"));
    QByteArray image;
    // A pattern that drifts, so data sent in the wrong order or from the wrong offset would not
    // match.
    for (int i = 0; i < 70000; ++i)
        image.append(char((i * 13 + i / 97) & 0xff));
    {
        // The block closes the file, which writes out buffered data before the page reads it.
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
    }
    // The second click gets a real path. Of the 70000 bytes the printer should receive 69984.
    answers = QStringList {chosen};
    ui.btn_FirmwareUpgrade_Upgrade->click();
    QCOMPARE(asked, 2);
    QCOMPARE(m_serial->uploads().size(), uploads + 1);
    const UploadReceiver::File file = m_serial->uploads().last();
    QCOMPARE(file.kind, QStringLiteral("firmware"));
    // Over USB the image goes without its 16-byte header.
    QVERIFY(file.data == image.mid(16));
    QCOMPARE(ui.stackedWidget->currentIndex(), 2);
}

// Fonts --------------------------------------------------------------------

void SetupPagesTest::fontsByDensity()
{
    // The pages are built before a density is chosen. They set their fonts when the language
    // changes, so each check below follows an installLanguage() call, and the density has to be
    // set before that call.
    std::unique_ptr<SetupOthers> others(makePage<SetupOthers>());
    std::unique_ptr<SetupJog> jog(makePage<SetupJog>());
    std::unique_ptr<SetupZOffset> zoffset(makePage<SetupZOffset>());
    std::unique_ptr<FirmwareUpgrade> firmware(makePage<FirmwareUpgrade>());
    std::unique_ptr<PrinterMonitor> monitor(makePage<PrinterMonitor>());

    voz::setScreenLogicalDpiOverride(96);
    installLanguage(QStringLiteral("Spanish"));
    QCOMPARE(others->ui->btn_SetupOthers_Restore->font().pointSize(), 9);
    QVERIFY(others->ui->btn_SetupOthers_Restore->font().bold());
    QCOMPARE(others->ui->lbl_SetupOthers_Buzzer_On->font().pointSize(), 10);
    QCOMPARE(zoffset->ui->btn_SetupZOffset_Default->font().pointSize(), 9);
    QCOMPARE(firmware->ui->btn_FirmwareUpgrade_Upgrade->font().pointSize(), 12);
    installLanguage(QStringLiteral("Japanese"));
    QCOMPARE(monitor->ui->btn_capture->font().pointSize(), 9);
    QCOMPARE(jog->ui->lbl_SetupJog_XUnit->font().pointSize(), 8);
    QCOMPARE(zoffset->ui->lbl_SetupZOffset_AfterUnit->font().pointSize(), 8);
    QCOMPARE(firmware->ui->lbl_NewVersion->font().pointSize(), 10);
    installLanguage(QStringLiteral("Russian"));
    QCOMPARE(monitor->ui->btn_openImage->font().pointSize(), 7);
    QCOMPARE(jog->ui->btn_SetupJog_Home->font().pointSize(), 10);

    voz::setScreenLogicalDpiOverride(120);
    installLanguage(QStringLiteral("Spanish"));
    QCOMPARE(jog->ui->lne_SetupJog_ZValue->font().pointSize(), 15);
    QCOMPARE(firmware->ui->lbl_FirmwareAutoUpgrade->font().pointSize(), 11);
    // Spanish at this density gives the button no size of its own, so the 9 points from the first
    // Spanish pass remain. This holds only because the 96 dpi part ran earlier on the same page
    // object.
    QCOMPARE(others->ui->btn_SetupOthers_Restore->font().pointSize(), 9);   // kept from before

    voz::setScreenLogicalDpiOverride(144);
    installLanguage(QStringLiteral("English"));
    // The same field had 15 points at 120 dpi in Spanish, so here a size that was set before is
    // replaced and not kept.
    QCOMPARE(jog->ui->lne_SetupJog_ZValue->font().pointSize(), 14);
    QCOMPARE(zoffset->ui->lne_SetupZOffset_BeforeValue->font().pointSize(), 18);
    QCOMPARE(firmware->ui->btn_FirmwareUpgrade_Upgrade->font().pointSize(), 10);
}

// The macro supplies main() for this program. The include after it is needed because classes with
// Q_OBJECT are defined in this .cpp and not in a header, so their generated code has to be
// compiled here.
PRIVATE_NETWORK_GUI_TEST_MAIN(SetupPagesTest)

#include "test_setup_pages.moc"
