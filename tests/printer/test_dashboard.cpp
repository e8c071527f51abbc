// The printer dashboard, its round progress ring, its menus and page openers
// and the filament wizards, against simulated printers (on the network, on
// USB, a Wi-Fi box) inside a private network namespace.

#include "app/core/PrinterCatalogue.h"
#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "../platform/FakeWirelessState.h"
#include "WirelessTestKit.h"
#include "../support/PaintCounter.h"
#include "app/ScreenDensity.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/ExtruderInfo.h"
#include "printer/FilamentInfo.h"
#include "printer/FilamentLoad.h"
#include "printer/FilamentLoadForm.h"
#include "printer/FilamentUnload.h"
#include "printer/FilamentUnloadForm.h"
#include "printer/FirmwareUpgrade.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterMonitor.h"
#include "printer/PrinterMonitorForm.h"
#include "printer/QRoundProgressBar.h"
#include "printer/SetupOthers.h"
#include "printer/SetupOthersForm.h"
#include "printer/VidIdodUzeziR.h"
#include "printer/VidIdodUzeziRForm.h"
#include "printer/WirelessSetting.h"
#include "printer/WirelessSettingForm.h"
#include "printer/WirelessSetup.h"
#include "printer/WirelessSetupForm.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSettings>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

namespace {

// A record of the shipped catalogue, by its model code.
PrinterModelRecord shippedRecord(const char *code)
{
    // The first record whose model code matches wins; the comparison is exact and case-sensitive.
    for (const PrinterModelRecord &record : voz::builtInCatalogue())
        if (record.File3wModelName == QLatin1String(code))
            return record;
    // An unknown code gives a default-constructed record and no failure here, so a mistyped code
    // would show up later, in the test that uses the record.
    return PrinterModelRecord();
}

// The address is added to the test's private network before the simulated printer is created on
// it, and reconnect() brings the library back to it.
const QString kPrinter = QStringLiteral("10.213.7.41");
// A Wi-Fi box in access-point mode with no printer behind it.
const QString kBox = QStringLiteral("10.213.7.43");
// Serves as the box's relay name, as the name of its own network and as an entry in the faked list
// of visible networks. The Wi-Fi test compares page texts with it, so the three must stay one
// string.
const QString kBoxName = QStringLiteral("ZIDorizuza_43");

// Compared as a whole with a button's style sheet, so each space, capital and semicolon must match
// what the dashboard sets. A purely cosmetic edit on either side breaks the menu test.
const char kMenuWhite[] =
    "color:rgb(255, 255, 255);background-color: Transparent;border: 0px;border-radius: 0px;text-align: bottom;";
// The style of the two menu buttons that are not chosen while a submenu is open.
const char kMenuGrey[] =
    "color:Lightgrey;background-color:rgba(205, 205,205,110);border: 0px;border-radius: 0px;text-align: bottom;";

// A short name for the function that turns JSON step text into a printer script; useScript() and
// the USB switches test go through it.
constexpr auto script = &StatusScript::fromSteps;

// Records the addresses the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in the order of the calls, because the help link test compares the whole list.
    QList<QUrl> opened;
public slots:
    // Must remain a slot taking one QUrl: QDesktopServices finds it at run time by the name
    // "open", so a rename would still compile.
    void open(const QUrl &url) { opened << url; }
};

QString styleOf(QWidget *w)
{
    return w->styleSheet();
}

// Looks for the verb at the end of a command, so text in front of it does not matter but text
// after it does. It searches everything commandsSeen() holds; tests that care about the newest
// commands note the list's size first and look at the tail.
bool commandSent(const SimulatedPrinter &printer, const QByteArray &verb)
{
    for (const QByteArray &command : printer.commandsSeen())
        if (command.endsWith(verb))
            return true;
    return false;
}

} // namespace

// One dashboard, one set of simulated printers and one library connection serve the whole class,
// so what a test changes is still there for the next. cleanup() resets the common part after each
// test and data row; a test that switches the connection, the model or the open page puts that
// back itself.
class DashboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // The ring.
    void ringRangeAndValue_data();
    void ringRangeAndValue();
    void ringLabelText_data();
    void ringLabelText();
    void ringDrawsQuarterFromTwelve();
    void ringRepaintsOnlyOnChange();

    // The dashboard against the simulator.
    void statusFollowsThePrinter();
    void timesAndProgress_data();
    void timesAndProgress();
    void impossibleReadingsAreRefused();
    void tickWithoutRefreshDoesNotRedraw();
    void tickSkipsWhileAPageIsOpen();
    void offlinePrinter();
    void pauseWaitsForThePrinter();
    void cancelFlagOnlyOnSuccess();
    void completeEndsHiddenAndEnabled();
    void unconfirmedRequestGivesButtonsBack();
    void errorsAndFilamentButtons();
    void helpLinksNeedTheirHost();
    void menusFollowPrinterAndLink_data();
    void menusFollowPrinterAndLink();
    void firmwareButtonWaitsForAnIdlePrinter_data();
    void firmwareButtonWaitsForAnIdlePrinter();
    void cameraButton_data();
    void cameraButton();
    void switchesButtonAndARefusedSwitch();
    void wirelessPagesOpenAndReportBack();

    // Wizards.
    void loadWizardRun();
    void loadWizardLowFilamentOncePerOpening();
    void cancelBeforeStartSendsNothing();
    void unloadEndsWaitOnInsertedFilament();
    void wizardWaitIsBounded();

    // Fonts by language and density.
    void languageFonts_data();
    void languageFonts();

private:
    void refresh();
    void useScript(const QByteArray &steps);
    void installLanguage(const QString &language);
    void saveScreenshot(const QString &name);
    void keepPolling(bool on);
    void reconnect();

    // Creates the simulated printers; the pointers below are taken from references it returns, so
    // the tests never delete them.
    SimulatorRig m_rig;
    SimulatedPrinter *m_printer = nullptr;
    SimulatedPrinter *m_usb = nullptr;
    SimulatedPrinter *m_box = nullptr;
    // The device path of the simulated USB printer, filled in by the rig and used to open the
    // serial connection.
    QString m_tty;
    VidIdodUzeziR *m_dashboard = nullptr;
    // Null while no language is installed. At most one translator is installed through
    // installLanguage() at a time.
    QTranslator *m_translator = nullptr;
    // Created on the first call of keepPolling() and then reused.
    QTimer *m_keeper = nullptr;
};

// The order matters: the address must exist before a simulated printer listens on it, the library
// must be connected before the dashboard is built, and the translator must be in place before the
// dashboard takes its texts.
void DashboardTest::initTestCase()
{
    // Checked first, because the steps below add fixed addresses and open connections that must
    // stay inside the private namespace.
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(PrivateTestNetwork::addAddress(kPrinter));
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    // Shrinks the program's paced waits to a hundredth: a pause of 100 x 20 ms takes 20 ms instead
    // of two seconds. Tests that measure a wait multiply by the same scale.
    voz::setWaitTimeScale(0.01);
    PrinterIdentity identity;
    identity.address = kPrinter;
    m_printer = &m_rig.addNetworkPrinter(identity);
    openWithIP4(kPrinter.toLatin1().constData(), QByteArray::number(m_printer->identity().commandPort).constData());
    startScheduledListener(0);
    // A separate PrinterInfo, filled from the library's record after one status pass, proves that
    // the connection works before a window depends on it.
    PrinterInfo probe;
    probe.updatePrinterInfo();
    QVERIFY(probe.isConnected);
    m_usb = &m_rig.addSerialPrinter(&m_tty);
    QVERIFY(!m_tty.isEmpty());
    // One port entry of four fields separated by bars. The first is the device path that the USB
    // tests later pass to openWithSerialPort().
    qputenv("RERUZ_TEST_SERIAL_PORTS", (m_tty + QStringLiteral("|Sim USB printer|28e7|302")).toLocal8Bit());
    QVERIFY(PrivateTestNetwork::addAddress(kBox));
    PrinterIdentity box;
    box.address = kBox;
    box.discoveryTag = QStringLiteral("8R1JPP");
    box.relayName = kBoxName;
    box.serialNumber = QStringLiteral("WB0000043,8RWB1");
    m_box = &m_rig.addNetworkPrinter(box);
    // The box features are switched on before they are configured. The end state is a box in AP
    // mode under its own network name with no printer attached, which the Wi-Fi pages test
    // expects.
    m_box->wifiFeatures().activate();
    m_box->wifiFeatures().setBoxModes(true);
    m_box->wifiFeatures().setNetwork(kBoxName, kBox);
    m_box->wifiFeatures().setMode(QStringLiteral("AP"), kBoxName);
    m_box->wifiFeatures().setBoxPrinterAttached(false);

    // The shipped catalogue's Vorevoz mini w+, reached over the network.
    currentPrinter = shippedRecord("ts1MW0C000");
    // 1 stands for the network and 0 for USB, the same values the menu test expects in the
    // connection type read back from the library.
    currentPrinter.connectionKind = 1;

    installLanguage(QStringLiteral("English"));
    m_dashboard = new VidIdodUzeziR();
    // Without this flag a poll tick still asks the printer but leaves the display as it was.
    m_dashboard->refreshEnabled = true;
    m_dashboard->show();
    // Later checks use isVisible(), which for a child widget is true only when its window is shown
    // as well.
    QVERIFY(QTest::qWaitForWindowExposed(m_dashboard));
}

// Runs after each test function and each data row, also when a check failed halfway, so a failure
// does not leave the printer deaf to commands or the timers running for the next test.
void DashboardTest::cleanup()
{
    m_printer->setIgnoresControl(false);
    keepPolling(false);
    m_dashboard->stopPolling();
    m_dashboard->hideAllPages();
    voz::setScreenLogicalDpiOverride(0);
}

// Points the library back at the network printer but redraws nothing; a caller that needs the
// display to follow calls refresh() afterwards.
void DashboardTest::reconnect()
{
    openWithIP4(kPrinter.toLatin1().constData(), QByteArray::number(m_printer->identity().commandPort).constData());
}

// Replaces the current translator with the one for the given language. An empty name only removes
// the old one, so the source texts show; the "unknown" font rows use that.
void DashboardTest::installLanguage(const QString &language)
{
    if (m_translator) {
        // Taken out of the application before it is deleted, so no text lookup can reach a dead
        // translator.
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    if (language.isEmpty())
        return;
    m_translator = new QTranslator();
    // A failed check leaves only this function; the calling test runs on with the failure
    // recorded.
    QVERIFY(m_translator->load(QStringLiteral(":/lang/translation/%1.qm").arg(language)));
    QCoreApplication::installTranslator(m_translator);
    // QApplication posts the language change to its top-level windows, so events are processed
    // here to have the dashboard retranslated before the caller goes on.
    QCoreApplication::processEvents();
}

// Scripts the network printer only; the USB printer gets its script directly. Tests count on a new
// script starting statusQueries() from zero, as when they expect exactly one query after one tick.
void DashboardTest::useScript(const QByteArray &steps)
{
    m_printer->setScript(script(steps));
}

// One status pass and a redraw, as a poll tick does.
void DashboardTest::refresh()
{
    // The order carries the data: the library asks the printer, printerInfo takes over the
    // library's record, and the redraw reads printerInfo. Its result then decides how the
    // connection is shown. Swapping the first two would draw the previous reading.
    startScheduledListener(0);
    m_dashboard->printerInfo->updatePrinterInfo();
    m_dashboard->showConnectionState(m_dashboard->refreshDashboard());
}

// While a request waits for the printer's confirmation, the poll keeps the
// library's record fresh; here a fast timer stands in for it.
void DashboardTest::keepPolling(bool on)
{
    if (!m_keeper) {
        m_keeper = new QTimer(this);
        connect(m_keeper, &QTimer::timeout, this, [] { startScheduledListener(0); });
    }
    if (on)
        m_keeper->start(100);
    else
        m_keeper->stop();
}

void DashboardTest::saveScreenshot(const QString &name)
{
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    // Lets pending layout and paint work finish, so the picture shows the state just checked. A
    // picture of the same name is overwritten.
    QApplication::processEvents();
    QVERIFY(m_dashboard->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/dashboard_%1.png").arg(name)));
}

// ---------------------------------------------------------------- ring

void DashboardTest::ringRangeAndValue_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("arc");
    QTest::newRow("new ring") << "" << 0.0 << 100.0 << 25.0 << 90.0;
    // Bounds given in reverse are exchanged, so the range is again 0 to 100 and the value 25 still
    // lies in it.
    QTest::newRow("reversed range") << "range 100 0" << 0.0 << 100.0 << 25.0 << 90.0;
    // A minimum of 150 over a maximum of 100 yields the range 100 to 150. The value 25 is raised
    // to the new minimum of 100, which is a share of zero and so no arc.
    QTest::newRow("minimum above maximum") << "min 150" << 100.0 << 150.0 << 100.0 << 0.0;
    // The mirror case: the range becomes -10 to 0, the value 25 is lowered to 0, the new maximum,
    // and the arc is a full circle.
    QTest::newRow("maximum below minimum") << "max -10" << -10.0 << 0.0 << 0.0 << 360.0;
    // 300 is cut to the maximum of 240, so the arc stops at 360 degrees and never runs past a full
    // turn.
    QTest::newRow("value above range") << "range 0 240; value 300" << 0.0 << 240.0 << 240.0 << 360.0;
    // The share counts from the minimum, not from zero: (150 - 100) / (200 - 100) is one half, so
    // 180 degrees.
    QTest::newRow("share from a raised minimum") << "range 100 200; value 150" << 100.0 << 200.0 << 150.0 << 180.0;
    // A range without width has no share to work out; the expected arc is 0 rather than the result
    // of a division by zero.
    QTest::newRow("empty range draws no arc") << "range 50 50" << 50.0 << 50.0 << 50.0 << 0.0;
}

void DashboardTest::ringRangeAndValue()
{
    QFETCH(QString, operation);
    QRoundProgressBar ring;
    // Empty parts are skipped, so the empty operation of the first row leaves the ring as
    // constructed.
    for (const QString &step : operation.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Trimmed because a step after a semicolon begins with a space, which would otherwise
        // become an empty first word and be taken for a value step.
        const QStringList parts = step.trimmed().split(QLatin1Char(' '));
        if (parts[0] == QLatin1String("range"))
            ring.setRange(parts[1].toDouble(), parts[2].toDouble());
        else if (parts[0] == QLatin1String("min"))
            ring.setMinimum(parts[1].toDouble());
        else if (parts[0] == QLatin1String("max"))
            ring.setMaximum(parts[1].toDouble());
        else
            ring.setValue(parts[1].toDouble());
    }
    QTEST(ring.minimum(), "minimum");
    QTEST(ring.maximum(), "maximum");
    QTEST(ring.value(), "value");
    QTEST(ring.arcLength(), "arc");
    ring.resize(120, 120);
    QVERIFY(!ring.grab().isNull());   // paints without trouble, even without a range
}

// The ring runs from 0 to 240, so 60 reads as 25.0%. The pixel sizes fit 35 less 8 per decimal
// place for a disc of 100: 35, 27 and 11 for none, one and three decimals. They depend on the
// number of decimals, not on the length of the text.
void DashboardTest::ringLabelText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");   // for an inner disc of 100
    QTest::newRow("default") << "%p%" << 1 << 60.0 << "25.0%" << 27;
    QTest::newRow("wizard temperature") << "%v" << 0 << 215.0 << "215" << 35;
    QTest::newRow("three decimals") << "%v" << 3 << 2.5 << "2.500" << 11;
    // Four decimals would give 35 - 32 = 3 pixels, but the size does not fall below 5.
    QTest::newRow("floor of the size") << "%v" << 4 << 2.5 << "2.5000" << 5;
    // A count of -1 is refused and the default of one decimal stays, which shows in both the text
    // and the size.
    QTest::newRow("negative decimals ignored") << "%p%" << -1 << 120.0 << "50.0%" << 27;
    QTest::newRow("no placeholder") << "temp" << 1 << 10.0 << "temp" << 27;
    // The first percent sign is no part of a placeholder and stays; the "%v" behind it is
    // replaced.
    QTest::newRow("percent before value") << "%%v" << 0 << 7.0 << "%7" << 35;
    // "%m" gives 241 for the range 0 to 240, which is maximum - minimum + 1, whereas "%p" is 120
    // of 240, so 50.
    QTest::newRow("all three") << "%v/%m:%p" << 0 << 120.0 << "120/241:50" << 35;
}

void DashboardTest::ringLabelText()
{
    QFETCH(QString, format);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QRoundProgressBar ring;
    ring.setRange(0, 240);
    ring.setLabelFormat(format);
    ring.setDecimalPlaces(decimals);
    ring.setValue(value);
    // The value is read back from the ring, so the label is made from the number the ring
    // accepted.
    QTEST(ring.labelText(ring.value()), "text");
    QTEST(ring.labelPixelSize(100), "pixelSize");
}

// Uses the starting value of a new ring, 25 of 100, which should colour a quarter turn clockwise
// from twelve o'clock. The palette gives arc, track and inner disc different colours, so one pixel
// tells which part was painted there.
void DashboardTest::ringDrawsQuarterFromTwelve()
{
    QRoundProgressBar ring;
    QPalette palette = ring.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::gray);
    palette.setColor(QPalette::Highlight, Qt::red);
    palette.setColor(QPalette::AlternateBase, Qt::white);
    ring.setPalette(palette);
    ring.resize(200, 200);
    const QImage image = ring.grab().toImage();
    // The ring's centre is (96, 100), its radius 90; the disc covers 75 around (100, 100).
    auto at = [&](double degrees) {
        const double r = qDegreesToRadians(degrees);
        return image.pixelColor(int(96 + 84 * std::cos(r)), int(100 - 84 * std::sin(r)));
    };
    QCOMPARE(at(45), QColor(Qt::red));     // between twelve and three o'clock
    QCOMPARE(at(135), QColor(Qt::gray));   // before twelve
    QCOMPARE(at(-45), QColor(Qt::gray));   // past three
}

void DashboardTest::ringRepaintsOnlyOnChange()
{
    QRoundProgressBar ring;
    ring.resize(100, 100);
    ring.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ring));
    PaintCounter counter;
    ring.installEventFilter(&counter);
    // Uses up the paint events from showing the window before the count restarts, so that they are
    // not taken for repaints caused by the setters.
    QApplication::processEvents();
    counter.paints = 0;
    // 25 is the value a new ring already has, and the next two calls also set what is there, so
    // none of them may schedule a paint.
    ring.setValue(25.0);
    ring.setRingStyle(ring.ringStyle());
    ring.setLabelFormat(ring.labelFormat());
    QApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    ring.setValue(40);
    // A widget update is only scheduled, so the test waits for the paint to arrive; one change
    // must lead to exactly one paint.
    QTRY_COMPARE(counter.paints, 1);
}

// ---------------------------------------------------------------- dashboard

void DashboardTest::statusFollowsThePrinter()
{
    useScript("{\"phase\":\"idle\",\"nozzle1\":31}");
    refresh();
    Ui::VidIdodUzeziR *ui = m_dashboard->ui;
    QCOMPARE(ui->lbl_PrinterStatus->text(), QStringLiteral("Ready..."));
    QCOMPARE(ui->lbl_Extruder_Value->text(), QStringLiteral("31"));
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    QVERIFY(ui->btn_Filament_Load_Image->isEnabled());   // a compact model gets the maintenance menus
    saveScreenshot(QStringLiteral("ready"));

    useScript("{\"phase\":\"printing\",\"percent\":37,\"percentTo\":37,\"elapsed\":65,\"estimated\":10000}");
    refresh();
    QCOMPARE(ui->lbl_PrinterStatus->text(), QStringLiteral("Printing(37%)..."));
    QVERIFY(styleOf(ui->lbl_PrinterStatusBack).contains(QLatin1String("rgb(55, 186, 154)")));
    // The progress bar is 250 pixels wide at 100 %: 37 x 250 / 100 is 92.5, cut to 92.
    QCOMPARE(ui->lbl_PrinterPersent->width(), 92);
    // Visibility is asked relative to the dashboard, so the answer depends on the widgets in
    // between and not on whether the window itself is on screen.
    QVERIFY(ui->page_PrintControl->isVisibleTo(m_dashboard));
    QVERIFY(ui->btn_Pause->isEnabled() && !ui->btn_Resume->isVisibleTo(m_dashboard));
    saveScreenshot(QStringLiteral("printing"));

    useScript("{\"phase\":\"paused\",\"percent\":37,\"percentTo\":37,\"elapsed\":65,\"estimated\":120}");
    refresh();
    QCOMPARE(ui->lbl_PrinterStatus->text(), QStringLiteral("Paused(37%)..."));
    QCOMPARE(ui->lbl_Warning->text(), QStringLiteral("Job will be cancelled if paused over 3 minutes."));
    QVERIFY(ui->TopStackedWidget->isVisibleTo(m_dashboard));
    QVERIFY(ui->btn_Resume->isEnabled() && ui->btn_Cancel->isEnabled());
}

// The printer reports minutes. 65 becomes "1h : 5m", hours appear from 60 on, and below that only
// minutes are shown. The "left" text is the reported estimate as it stands, without the elapsed
// time taken off: 120 reads "2h : 0m" although 65 minutes have passed.
void DashboardTest::timesAndProgress_data()
{
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("caption");
    QTest::newRow("hours and minutes") << QByteArray("\"elapsed\":65,\"estimated\":120") << "1h : 5m" << "2h : 0m" << true;
    // An estimate of 10000 means that none is known yet: the word "Calculating" replaces the
    // elapsed time and the time left is blank.
    QTest::newRow("estimate not known yet") << QByteArray("\"elapsed\":65,\"estimated\":10000") << "Calculating" << "" << true;
    // 9999 is the largest estimate still shown as a time, one below the mark for an unknown one:
    // 166 x 60 = 9960, leaving 39 minutes.
    QTest::newRow("longest estimate") << QByteArray("\"elapsed\":59,\"estimated\":9999") << "59m" << "166h : 39m" << true;
    QTest::newRow("one hour") << QByteArray("\"elapsed\":60,\"estimated\":1") << "1h : 0m" << "1m" << true;
}

void DashboardTest::timesAndProgress()
{
    QFETCH(QByteArray, step);
    // The row's text is pasted into the JSON object after a comma, so it must be bare members
    // without braces. The status 9505, the code a printing printer reports, is given outright
    // because the phase is idle.
    useScript("{\"phase\":\"idle\",\"status\":\"9505\",\"percent\":50," + step + "}");
    refresh();
    QTEST(m_dashboard->ui->lbl_TimeCaculate->text(), "elapsed");
    QTEST(m_dashboard->ui->lbl_TimeLeft->text(), "left");
    QTEST(m_dashboard->ui->lbl_EstimatedTimeLeft->isVisibleTo(m_dashboard), "caption");
}

// A printer that reports what none can, 250 % done at -273 degrees with 300
// nozzles: the dashboard keeps the last readings a printer could give, and
// the library keeps the two nozzles a printer can have.
void DashboardTest::impossibleReadingsAreRefused()
{
    // Believable readings come first, so that there is something for the dashboard to keep when
    // the impossible ones follow.
    useScript(R"({"phase":"idle","status":"9505","percent":40,"nozzle1":210,"bed":60})");
    refresh();
    Ui::VidIdodUzeziR *ui = m_dashboard->ui;
    const QString printing = ui->lbl_PrinterStatus->text();
    QVERIFY2(printing.contains(QLatin1String("(40%)")), qPrintable(printing));

    // Starts with one nozzle entry, and the loop adds 299 more, which makes the 300 of the test.
    QByteArray nozzles = "N1-A2-B3-C4-D5-E6-1500";
    for (int k = 1; k < 300; ++k)
        nozzles += ",42,N1-A2-B3-C4-D5-E6-1500";
    useScript(R"({"phase":"idle","status":"9505","percent":250,"nozzle1":-273,"bed":-273,"nozzleSerial":")"
              + nozzles + "\"}");
    refresh();
    QCOMPARE(ui->lbl_PrinterStatus->text(), printing);
    // Still the width for 40 %, 100 pixels; a bar drawn for 250 % would be 625.
    QCOMPARE(ui->lbl_PrinterPersent->width(), 40 * 250 / 100);
    QCOMPARE(ui->lbl_Extruder_Value->text(), QStringLiteral("210"));
    QCOMPARE(ui->lbl_PrintBed_Value_2->text(), QStringLiteral("60"));
    // Starts as null so that the check below notices a call that returned nothing. The text handed
    // back belongs to the caller.
    char *json = nullptr;
    getPrinterInfo(&json);
    QVERIFY(json);
    const QJsonObject info = QJsonDocument::fromJson(QByteArray(json)).object();
    // Released as soon as it is parsed and before the comparison, since a failing QCOMPARE leaves
    // the function at once.
    delete[] json;
    QCOMPARE(info.value(QLatin1String("Nozzles")).toArray().size(), 2);
}

// Separates the two halves of a tick, asking the printer and drawing the answer: with
// refreshEnabled off the first still happens and the second does not.
void DashboardTest::tickWithoutRefreshDoesNotRedraw()
{
    useScript("{\"phase\":\"idle\"}");
    refresh();
    useScript("{\"phase\":\"printing\",\"percent\":10,\"percentTo\":10}");
    m_dashboard->refreshEnabled = false;
    // The tick is called directly instead of waiting for the timer, so the query count is exact.
    m_dashboard->timerMenuTick();
    QCOMPARE(m_printer->statusQueries(), 1);   // the pass ran
    QCOMPARE(m_dashboard->ui->lbl_PrinterStatus->text(), QStringLiteral("Ready..."));
    m_dashboard->refreshEnabled = true;
    m_dashboard->timerMenuTick();
    QCOMPARE(m_dashboard->ui->lbl_PrinterStatus->text(), QStringLiteral("Printing(10%)..."));
    QCOMPARE(m_dashboard->printerStatusCode(), 9505);
}

void DashboardTest::tickSkipsWhileAPageIsOpen()
{
    useScript("{\"phase\":\"idle\"}");
    m_dashboard->ui->btn_SetUp_Jog_Image->click();
    // The poll timer keeps running behind an open page; the skipping happens inside the tick,
    // which is why no query arrives while the page is open and one does once it is closed.
    QVERIFY(m_dashboard->isPolling());
    m_dashboard->timerMenuTick();
    QCOMPARE(m_printer->statusQueries(), 0);
    m_dashboard->hideAllPages();
    m_dashboard->timerMenuTick();
    QCOMPARE(m_printer->statusQueries(), 1);
}

void DashboardTest::offlinePrinter()
{
    useScript("{\"phase\":\"idle\"}");
    refresh();
    // The printer no longer answers at its address.
    openWithIP4(kPrinter.toLatin1().constData(), "1");
    refresh();
    Ui::VidIdodUzeziR *ui = m_dashboard->ui;
    QCOMPARE(ui->lbl_PrinterStatus->text(), QStringLiteral("Offline"));
    QCOMPARE(ui->stackedWidget->currentIndex(), 1);
    QCOMPARE(ui->lbl_Extruder_Value->text(), QStringLiteral("--"));
    QCOMPARE(ui->lbl_Filament_TotalLength->text(), QStringLiteral("/--m"));
    // Offline disables the three menu buttons and greys them as well; both are checked because
    // they are set separately from each other.
    for (QPushButton *menu : {ui->btn_Extruder_Image, ui->btn_Filament_Image, ui->btn_SetUp_Image}) {
        QVERIFY(!menu->isEnabled());
        QVERIFY(styleOf(menu).contains(QLatin1String("Lightgrey")));
    }
    saveScreenshot(QStringLiteral("offline"));
    reconnect();
    refresh();   // the printer answers again
    QCOMPARE(ui->lbl_PrinterStatus->text(), QStringLiteral("Ready..."));
}

void DashboardTest::pauseWaitsForThePrinter()
{
    // Has to be on before the click: the handler returns only after the printer's state has
    // changed or the wait has run out, and without fresh records it would never see the change.
    keepPolling(true);
    useScript("{\"phase\":\"printing\",\"percent\":20,\"percentTo\":20}");
    refresh();
    QElapsedTimer clock;
    clock.start();
    m_dashboard->ui->btn_Pause->click();
    QVERIFY(commandSent(*m_printer, "print:[pause]"));
    // Over the network the request goes after the paced pause of 100 x 20 ms (scaled here).
    QVERIFY(clock.elapsed() >= 100 * 20 * voz::waitTimeScale());
    // Read without a refresh in between, so the handler itself must have brought the paused status
    // into printerInfo.
    QCOMPARE(m_dashboard->printerInfo->printerStatus, QStringLiteral("9601"));
    QVERIFY(!m_dashboard->ui->btn_Pause->isEnabled());   // until the next redraw
    refresh();
    QVERIFY(m_dashboard->ui->btn_Resume->isEnabled());
    QVERIFY(m_dashboard->ui->btn_Cancel->isEnabled());
}

// The first half cancels over a dead connection, the second over a working one. Together they show
// that cancelRequested follows a delivered request and not the click.
void DashboardTest::cancelFlagOnlyOnSuccess()
{
    useScript("{\"phase\":\"printing\",\"percent\":20,\"percentTo\":20}");
    refresh();
    // Set after the refresh, so the dashboard still shows a running job and its Cancel button can
    // be clicked.
    openWithIP4(kPrinter.toLatin1().constData(), "1");   // the request cannot be delivered
    m_dashboard->ui->btn_Cancel->click();
    reconnect();
    QVERIFY(!m_dashboard->cancelRequested);
    QVERIFY(m_dashboard->ui->btn_Cancel->isEnabled());   // a refused request gives the buttons back
    QVERIFY(m_dashboard->ui->btn_Pause->isEnabled());

    // Not needed for the first click, which fails before there is anything to confirm; the second
    // waits for the printer.
    keepPolling(true);
    m_dashboard->ui->btn_Cancel->click();
    QVERIFY(commandSent(*m_printer, "print:[cancel]"));
    QVERIFY(m_dashboard->cancelRequested);
    refresh();
    QVERIFY(!m_dashboard->ui->page_PrintControl->isVisibleTo(m_dashboard));
}

void DashboardTest::completeEndsHiddenAndEnabled()
{
    keepPolling(true);
    useScript("{\"phase\":\"finished\",\"status\":\"9509\"}");
    refresh();
    QPushButton *complete = m_dashboard->ui->btn_Complete;
    QVERIFY(complete->isVisibleTo(m_dashboard));
    complete->click();
    QVERIFY(commandSent(*m_printer, "print:[complete]"));
    QVERIFY(!complete->isVisibleTo(m_dashboard));
    // The button is hidden but left enabled, so that it works at once when the next finished job
    // shows it again.
    QVERIFY(complete->isEnabled());
}

// The printer receives the request but does not act on it. The click must then return after a
// bounded wait, give the buttons back and tell the user, rather than hang or leave the controls
// dead.
void DashboardTest::unconfirmedRequestGivesButtonsBack()
{
    keepPolling(true);
    useScript("{\"phase\":\"paused\",\"percent\":30,\"percentTo\":30}");
    refresh();
    m_printer->setIgnoresControl(true);
    QElapsedTimer clock;
    clock.start();
    m_dashboard->ui->btn_Resume->click();
    QVERIFY(commandSent(*m_printer, "print:[resume]"));
    // The wait has to run to its full limit before the dashboard gives up, scaled like the other
    // waits.
    QVERIFY(clock.elapsed() >= VidIdodUzeziR::kConfirmationBoundMs * voz::waitTimeScale());
    QVERIFY(m_dashboard->ui->btn_Resume->isEnabled());
    QVERIFY(m_dashboard->ui->btn_Cancel->isEnabled());
    QVERIFY(m_dashboard->ui->lbl_Warning->text().contains(QLatin1String("did not confirm")));
}

void DashboardTest::errorsAndFilamentButtons()
{
    Ui::VidIdodUzeziR *ui = m_dashboard->ui;
    // A missing cartridge sends the load button to the error page; unloading still opens.
    useScript("{\"phase\":\"idle\",\"errorNumbers\":\"1073742342\"}");
    refresh();
    // Goes back to the status page first, so that the move to page 3, the error page, is caused by
    // the click on the load button.
    ui->stackedWidget->setCurrentIndex(0);
    ui->btn_Filament_Load_Image->click();
    QCOMPARE(ui->stackedWidget->currentIndex(), 3);
    QVERIFY(m_dashboard->filamentLoad->isHidden());
    QCOMPARE(ui->lbl_ErrorCode->text(), QStringLiteral("0028_1"));
    saveScreenshot(QStringLiteral("error"));
    ui->btn_Filament_UnLoad_Image->click();
    QVERIFY(!m_dashboard->filamentUnload->isHidden());
    // Closed here so that no wizard lies open over the dashboard during the next refreshes.
    m_dashboard->filamentUnload->hide();

    // A low spool keeps the status display.
    useScript("{\"phase\":\"idle\",\"errorNumbers\":\"1073742851\"}");
    refresh();
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    QCOMPARE(ui->lbl_PrinterStatus->text(), QStringLiteral("Ready..."));

    // Of two codes the first is shown; the printer's text stays plain.
    useScript("{\"phase\":\"idle\",\"errorNumbers\":\"1073742345,274\"}");
    refresh();
    QCOMPARE(ui->lbl_ErrorCode->text(), QStringLiteral("0008_1"));
    // The text comes from the printer, so it must be shown literally and not be read as rich text.
    QCOMPARE(ui->lbl_ErrorCode->textFormat(), Qt::PlainText);
    QCOMPARE(ui->stackedWidget->currentIndex(), 3);
    ui->btn_ErrorDetailBack->click();
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    // The same button switches both ways between the status page and the error page while an error
    // stands.
    ui->btn_ErrorDetailBack->click();
    QCOMPARE(ui->stackedWidget->currentIndex(), 3);
    // Clears the error, so the next test starts from a healthy printer.
    useScript("{\"phase\":\"idle\"}");
    refresh();
}

void DashboardTest::helpLinksNeedTheirHost()
{
    UrlCatcher catcher;
    // Links with this scheme now go to the catcher's slot, so a click opens no browser and the
    // addresses can be compared.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    // Without a configured host the button must open nothing and explain itself in its tooltip
    // instead.
    settings.remove(QStringLiteral("Services/SupportHost"));
    m_dashboard->ui->btn_NeedHelp->click();
    QVERIFY(catcher.opened.isEmpty());
    QVERIFY(m_dashboard->ui->btn_NeedHelp->toolTip().contains(QLatin1String("not set")));
    settings.setValue(QStringLiteral("Services/SupportHost"), QStringLiteral("https://127.0.0.1:8443"));
    settings.setValue(QStringLiteral("Services/GalleryHost"), QStringLiteral("https://127.0.0.1:8444"));
    // Writes the hosts out before the buttons look them up.
    settings.sync();
    m_dashboard->ui->btn_NeedHelp->click();
    m_dashboard->ui->btn_OnlineGallery->click();
    // The program adds the path to the configured host. The order of the list is the order of the
    // clicks.
    QCOMPARE(catcher.opened, (QList<QUrl> {QUrl(QStringLiteral("https://127.0.0.1:8443/support/en/")),
                                           QUrl(QStringLiteral("https://127.0.0.1:8444/gallery/en/"))}));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// ---------------------------------------------------------------- menus and page openers

void DashboardTest::menusFollowPrinterAndLink_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("supportWiFi");
    QTest::addColumn<bool>("subMenus");       // Extruder and Filament open stack pages 0 and 1, else their pages
    QTest::addColumn<int>("setUpPage");       // 2 the full set-up menu, 5 the short one
    QTest::addColumn<bool>("wireless");       // the Wi-Fi set-up item is offered
    QTest::addColumn<QPoint>("infoAt");       // where the information item sits
    QTest::addColumn<int>("backgroundHeight"); // of the full menu
    QTest::newRow("Wi-Fi, full menu") << false << "ts1MW0C000" << true << true << 2 << false << QPoint(236, 148) << 265;
    QTest::newRow("USB, full menu with Wi-Fi") << true << "ts1MW0C000" << true << true << 2 << true << QPoint(12, 260) << 375;
    QTest::newRow("USB, full menu without Wi-Fi") << true << "ts1MW0C000" << false << true << 2 << false << QPoint(236, 148) << 265;
    // This model is the exception among the rows: it is offered Wi-Fi set-up even though it is
    // already reached over Wi-Fi.
    QTest::newRow("Wi-Fi, short menu of a Pro X") << false << "ts1JPXB000" << true << false << 5 << true << QPoint(236, 36) << -1;
    // A height of -1 marks a short menu row, for which the background is not checked.
    QTest::newRow("Wi-Fi, short menu") << false << "ts1JW0A000" << true << false << 5 << false << QPoint(124, 36) << -1;
    QTest::newRow("USB, short menu with Wi-Fi") << true << "ts1JW0A000" << true << false << 5 << true << QPoint(236, 36) << -1;
}

// The three menu buttons, clicked on a printer that reports its model over
// the link it is reached by.
void DashboardTest::menusFollowPrinterAndLink()
{
    QFETCH(bool, usb);
    QFETCH(QString, model);
    QFETCH(bool, supportWiFi);
    QFETCH(bool, subMenus);
    QFETCH(int, setUpPage);
    QFETCH(bool, wireless);
    QFETCH(QPoint, infoAt);
    QFETCH(int, backgroundHeight);
    const PrinterModelRecord kept = currentPrinter;
    // Runs on each way out, also when a check fails and returns early, so neither the changed
    // model nor the USB connection reaches the next row.
    const auto restore = qScopeGuard([&] {
        currentPrinter = kept;
        m_printer->setModelCode(QStringLiteral("ts1MW0C0"));
        m_usb->setModelCode(QStringLiteral("ts1MW0C0"));
        reconnect();
        m_dashboard->ui->stkW_SubMenu->hide();
        m_dashboard->ui->stackedWidget_SingleDual->setCurrentIndex(0);
    });
    currentPrinter.File3wModelName = model;
    // The list of models holds the first eight characters of the code and a semicolon:
    // "ts1MW0C000" gives "ts1MW0C0;".
    currentPrinter.PrinterModels = model.left(8) + QLatin1Char(';');
    currentPrinter.SupportWiFi = supportWiFi;
    currentPrinter.connectionKind = usb ? 0 : 1;
    useScript("{\"phase\":\"idle\"}");
    (usb ? m_usb : m_printer)->setModelCode(model);
    if (usb)
        QCOMPARE(openWithSerialPort(m_tty.toLocal8Bit().constData()), 0);
    refresh();
    Ui::VidIdodUzeziR *ui = m_dashboard->ui;
    QCOMPARE(m_dashboard->printerInfo->connectionType, usb ? 0 : 1);
    QWidget *stack = ui->stkW_SubMenu;
    // True when the given button is white and the other two are grey. Null stands for no open
    // submenu, when the three must all be white.
    const auto stylesAre = [&](QPushButton *white) {
        for (QPushButton *b : {ui->btn_Extruder_Image, ui->btn_Filament_Image, ui->btn_SetUp_Image})
            if (b->styleSheet() != QLatin1String(!white || b == white ? kMenuWhite : kMenuGrey))
                return false;
        return true;
    };

    ui->btn_Extruder_Image->click();
    if (subMenus) {
        QVERIFY(stack->isVisibleTo(m_dashboard));
        QCOMPARE(ui->stkW_SubMenu->currentIndex(), 0);
        QCOMPARE(stack->pos(), QPoint(4, 126));
        QVERIFY(stylesAre(ui->btn_Extruder_Image));
        ui->btn_Filament_Image->click();
        QCOMPARE(ui->stkW_SubMenu->currentIndex(), 1);
        QVERIFY(stylesAre(ui->btn_Filament_Image));
    } else {
        // The information pages open at once.
        QVERIFY(!stack->isVisibleTo(m_dashboard));
        QVERIFY(stylesAre(nullptr));
        QVERIFY(m_dashboard->extruderInfo->isVisible());
        // Closes the extruder page before the second button is tried, so that the filament page is
        // judged on its own.
        m_dashboard->hideAllPages();
        ui->btn_Filament_Image->click();
        QVERIFY(m_dashboard->filamentInfo->isVisible());
        m_dashboard->hideAllPages();
    }

    ui->btn_SetUp_Image->click();
    QVERIFY(stack->isVisibleTo(m_dashboard));
    QCOMPARE(ui->stkW_SubMenu->currentIndex(), setUpPage);
    QVERIFY(stylesAre(ui->btn_SetUp_Image));
    if (setUpPage == 2) {
        QCOMPARE(ui->btn_WirelessSetup_Info_Image->isVisibleTo(m_dashboard), wireless);
        QCOMPARE(ui->lbl_WirelessSetup_Image->isVisibleTo(m_dashboard), wireless);
        QCOMPARE(ui->btn_SetUp_Info_Image->pos(), infoAt);
        QCOMPARE(ui->lbl_SetUp_Info_Image->pos(), infoAt);
        QCOMPARE(ui->lbl_SetUp_SubMenu_Image_2->size(), QSize(350, backgroundHeight));
        // Rows with the plain menu share one file name, so the last of them leaves the picture.
        saveScreenshot(QStringLiteral("setup_menu_%1").arg(usb && wireless ? "usb_wifi" : "plain"));
        ui->btn_SubMenu_Close_2->click();
    } else {
        QCOMPARE(ui->btn_WirelessSetup_Info_Image_2->isVisibleTo(m_dashboard), wireless);
        if (wireless)
            QCOMPARE(ui->btn_WirelessSetup_Info_Image_2->pos(), QPoint(124, 36));
        QCOMPARE(ui->btn_SetUp_Info_Image_2->pos(), infoAt);
        QCOMPARE(ui->lbl_SetUp_Info_Image_2->pos(), infoAt);
        ui->btn_SubMenu_Close_5->click();
    }
    QVERIFY(!stack->isVisibleTo(m_dashboard));
    QVERIFY(stylesAre(nullptr));

    // The dual layout's set-up button: the short menu lower down, Wi-Fi set-up unless reached over Wi-Fi.
    ui->stackedWidget_SingleDual->setCurrentIndex(1);
    ui->btn_SetUp_Image_Dual->click();
    QCOMPARE(stack->pos(), QPoint(4, 346));
    QCOMPARE(ui->stkW_SubMenu->currentIndex(), 5);
    QCOMPARE(ui->btn_WirelessSetup_Info_Image_2->isVisibleTo(m_dashboard), usb);
    QCOMPARE(ui->btn_SetUp_Info_Image_2->pos(), usb ? QPoint(236, 36) : QPoint(124, 36));
}

void DashboardTest::firmwareButtonWaitsForAnIdlePrinter_data()
{
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<bool>("opens");
    QTest::newRow("printing") << QByteArray("{\"phase\":\"printing\",\"status\":\"9505\"}") << false;
    QTest::newRow("status 10") << QByteArray("{\"phase\":\"idle\",\"status\":\"10\"}") << true;
    QTest::newRow("ready") << QByteArray("{\"phase\":\"idle\"}") << true;
}

void DashboardTest::firmwareButtonWaitsForAnIdlePrinter()
{
    QFETCH(QByteArray, step);
    QFETCH(bool, opens);
    useScript(step);
    refresh();
    Ui::VidIdodUzeziR *ui = m_dashboard->ui;
    // Enabled by hand because click() does nothing on a disabled button, and the point is the
    // check the handler makes itself when the printer is busy.
    ui->btn_FwUpgrade_Image->setEnabled(true);
    ui->btn_FwUpgrade_Image_2->setEnabled(true);
    // Set up before the click, so that it is already there when the busy message appears.
    MessageCatcher catcher;
    ui->btn_FwUpgrade_Image->click();
    QCOMPARE(m_dashboard->firmwareUpgrade->isVisible(), opens);
    // A busy printer leaves both firmware buttons disabled, although only one of them was clicked.
    QCOMPARE(ui->btn_FwUpgrade_Image->isEnabled(), opens);
    QCOMPARE(ui->btn_FwUpgrade_Image_2->isEnabled(), opens);
    // The message may arrive after the click has returned, so the comparison is repeated until it
    // fits or times out.
    QTRY_COMPARE(catcher.texts, opens ? QStringList() : QStringList {QStringLiteral("Printer is busy. Please try again later.")});
    if (opens)
        QCOMPARE(m_dashboard->firmwareUpgrade->pos(), QPoint(0, 0));
    m_dashboard->hideAllPages();
}

void DashboardTest::cameraButton_data()
{
    QTest::addColumn<bool>("cameraAnswers");
    QTest::newRow("camera on") << true;
    QTest::newRow("camera refused") << false;
}

void DashboardTest::cameraButton()
{
    QFETCH(bool, cameraAnswers);
    useScript("{\"phase\":\"idle\"}");
    refresh();
    // Marks where this row's commands begin, so that camera commands of an earlier row are not
    // counted.
    const int before = m_printer->commandsSeen().size();
    // A refused command never reaches the printer's own handling.
    if (!cameraAnswers) {
        // Makes the simulator answer the next command with an error, which stands for a camera
        // that cannot be switched on.
        FaultPlan refusal;
        QVERIFY(FaultPlan::parse(QStringLiteral("reply=E0"), &refusal, nullptr));
        m_printer->queueFault(refusal);
    }
    QSignalSpy shown(m_dashboard, &VidIdodUzeziR::dashboardfuncShow);
    m_dashboard->ui->stkW_SubMenu->show();
    m_dashboard->ui->btn_Camera_Image->click();
    QCOMPARE(sentOf(*m_printer, "webcam[", before), cameraAnswers ? QList<QByteArray> {"webcam[on]"} : QList<QByteArray>());
    PrinterMonitor *monitor = m_dashboard->printerMonitor;
    QCOMPARE(monitor->isVisible(), cameraAnswers);
    QVERIFY(!m_dashboard->ui->stkW_SubMenu->isVisibleTo(m_dashboard));
    // The dashboard closes the submenu, sends this signal and keeps polling whether or not the
    // camera answered; only the monitor page depends on the answer.
    QCOMPARE(shown.count(), 1);
    QVERIFY(m_dashboard->pollTimer->isActive());
    QCOMPARE(m_dashboard->pollTimer->interval(), 5000);
    if (cameraAnswers) {
        QCOMPARE(monitor->pos(), QPoint(0, 0));
        monitor->ui->btn_back->click();   // the page switches the camera off as it goes
        QVERIFY(monitor->isHidden());
        QCOMPARE(sentOf(*m_printer, "webcam[", before).last(), QByteArray("webcam[off]"));
    }
}

// The switches page through the dashboard's switches button, a printer on
// USB: it shows the printer's switches. A switch the printer refuses keeps
// its picture and state, so the page never shows a setting the printer does
// not have; the next click, taken, turns it.
void DashboardTest::switchesButtonAndARefusedSwitch()
{
    const auto backToTheNetworkPrinter = qScopeGuard([this] { reconnect(); });
    SetupFeatures &features = m_usb->setupFeatures();
    features.activate();
    // The first value is automatic levelling and the second the buzzer, as the page's flags show
    // below. They differ so that a mix-up of the two would be noticed.
    features.setSwitches(false, true);
    // Set on the USB printer directly, since useScript() reaches only the network printer.
    m_usb->setScript(script("{\"phase\":\"idle\"}"));
    QCOMPARE(openWithSerialPort(m_tty.toLocal8Bit().constData()), 0);
    refresh();
    // Compares the picture pixel by pixel with the one in the resources, because a label does not
    // remember which file its picture came from. A label without a picture counts as showing
    // neither state.
    const auto shows = [](QLabel *picture, bool on) {
        const QPixmap *shown = picture->pixmap();
        const QString path = on ? QStringLiteral(":/DashBoard/Resource/btn_switcher_on@2x.png")
                                : QStringLiteral(":/DashBoard/Resource/btn_switcher_off@2x.png");
        return shown && shown->toImage() == QPixmap(path).toImage();
    };
    m_dashboard->ui->stkW_SubMenu->show();
    QTest::mouseClick(m_dashboard->ui->btn_SetUp_Others_Image, Qt::LeftButton);
    SetupOthers *page = m_dashboard->setupOthers;
    QVERIFY(page->isVisible());
    QCOMPARE(page->pos(), QPoint(0, 0));
    QVERIFY(m_dashboard->pollTimer->isActive());
    QCOMPARE(m_dashboard->pollTimer->interval(), 5000);
    Ui::SetupOthers *ui = page->ui;
    QVERIFY(page->buzzerOn && !page->autoLevelOn);
    QVERIFY(shows(ui->lbl_SetupOthers_Buzzer_image, true));
    QVERIFY(shows(ui->lbl_SetupOthers_AutoLevel_image, false));

    // Refused, and refused again when the library repeats it.
    FaultPlan refusal;
    QVERIFY(FaultPlan::parse(QStringLiteral("reply=E0"), &refusal, nullptr));
    // Queued twice because the library sends a refused command once more; with a single fault the
    // repeat would succeed and turn the switch.
    m_usb->queueFault(refusal);
    m_usb->queueFault(refusal);
    QTest::mouseClick(ui->btn_SetupOthers_Buzzer, Qt::LeftButton);
    // The first check asks the simulated printer and the next two ask the page, so the test sees
    // that both sides still agree.
    QVERIFY(features.buzzer());
    QVERIFY(page->buzzerOn);
    QVERIFY(shows(ui->lbl_SetupOthers_Buzzer_image, true));
    QVERIFY(ui->btn_SetupOthers_Buzzer->isEnabled());
    saveScreenshot(QStringLiteral("switches_refused"));

    QTest::mouseClick(ui->btn_SetupOthers_Buzzer, Qt::LeftButton);
    QVERIFY(!features.buzzer());
    QVERIFY(!page->buzzerOn);
    QVERIFY(shows(ui->lbl_SetupOthers_Buzzer_image, false));
    QTest::mouseClick(ui->btn_SetupOthers_OK, Qt::LeftButton);
    QVERIFY(page->isHidden());
    // OK only closes the page; the setting was already sent by the click on the switch.
    QVERIFY(!features.buzzer());
}

// The dashboard's three ways into the Wi-Fi pages, and what those pages
// report back to the main window through it.
void DashboardTest::wirelessPagesOpenAndReportBack()
{
    const PrinterModelRecord kept = currentPrinter;
    const auto restore = qScopeGuard([&] {
        currentPrinter = kept;
        reconnect();
        refresh();
    });
    FakeWirelessState wireless;
    // One ordinary network and one from a box, so the search further down has something to leave
    // out.
    wireless.write("visible", {"homenet:6", kBoxName + ":1"});
    Ui::VidIdodUzeziR *ui = m_dashboard->ui;
    // Both spies watch the dashboard and not the pages: the main window listens to the dashboard,
    // which has to pass on what its pages report.
    QSignalSpy addresses(m_dashboard, &VidIdodUzeziR::SelectPrinterbyIP);
    QSignalSpy offline(m_dashboard, &VidIdodUzeziR::switchToApMode);

    // The printer's Wi-Fi set-up from the set-up menu, which offers it over USB.
    useScript("{\"phase\":\"idle\"}");
    currentPrinter.connectionKind = 0;
    QCOMPARE(openWithSerialPort(m_tty.toLocal8Bit().constData()), 0);
    refresh();
    WirelessSetup *setup = m_dashboard->wirelessSetup;
    ui->btn_SetUp_Image->click();
    QVERIFY(ui->btn_WirelessSetup_Info_Image->isVisible());
    ui->btn_WirelessSetup_Info_Image->click();
    QVERIFY(setup->isVisible());
    QCOMPARE(setup->pos(), QPoint(0, 0));
    QCOMPARE(setup->ui->stackedWidget->currentIndex(), 8);
    QVERIFY(m_dashboard->pollTimer->isActive());
    QCOMPARE(m_dashboard->pollTimer->interval(), 5000);
    ui->btn_SubMenu_Close_2->click();
    // A switch to access-point mode takes the printer off the network: the main window is told its model.
    emit setup->switchToApMode1(QStringLiteral("ts1MW0C000"));
    QCOMPARE(offline.count(), 1);
    QCOMPARE(offline.first().first().toString(), QStringLiteral("ts1MW0C000"));
    m_dashboard->hideAllPages();

    // A Wi-Fi box without a printer behind it: the dashboard offers the box's page.
    currentPrinter = shippedRecord("ts1WB0A000");
    currentPrinter.connectionKind = 1;
    // Connects to the box itself; together with the box record in currentPrinter this makes the
    // dashboard offer the box button after the refresh.
    openWithIP4(kBox.toLatin1().constData(), QByteArray::number(m_box->identity().commandPort).constData());
    refresh();
    QVERIFY(ui->btn_WifiBox_Image->isVisibleTo(m_dashboard) && ui->btn_WifiBox_Image->isEnabled());
    WirelessSetting *boxPage = m_dashboard->wirelessSetting;
    ui->btn_WifiBox_Image->click();
    QVERIFY(boxPage->isVisible());
    QCOMPARE(boxPage->pos(), QPoint(0, 0));
    QCOMPARE(boxPage->ui->stackedWidget->currentIndex(), 0);
    QCOMPARE(boxPage->ui->lb_NetworkValue->text(), kBoxName);
    QCOMPARE(boxPage->ui->lb_WiFiBoxIPValue->text(), kBox);
    // The label has "Off" in its name but carries the current state as text, here "On" for a box
    // in AP mode.
    QCOMPARE(boxPage->ui->lbl_WFIBOX_Mode_Off->text(), QStringLiteral("On"));
    QVERIFY(m_dashboard->pollTimer->isActive());
    saveScreenshot(QStringLiteral("wifi_box_page"));
    m_dashboard->hideAllPages();

    // "ADD WiFi Box (AP MODE)" lists the device access points the PC sees.
    // Nothing in the program selects the page that holds it; it is shown here.
    ui->stackedWidget->setCurrentIndex(4);
    QCOMPARE(ui->btn_Connecting_WB->text(), QCoreApplication::translate("VidIdodUzeziR", "ADD WiFi Box (AP MODE)"));
    ui->btn_Connecting_WB->click();
    QVERIFY(boxPage->isVisible());
    QCOMPARE(boxPage->ui->stackedWidget->currentIndex(), 1);
    QCOMPARE(boxPage->ui->stackedWidget_Connecting->currentIndex(), 1);
    QCOMPARE(boxPage->ui->lbl_ConnectingAPmodeSSIDTitle->text(), kBoxName + QStringLiteral(" found"));
    // CANCEL hands the main window back its printer list.
    QVERIFY(addresses.isEmpty());
    boxPage->ui->btn_search_back->click();
    QVERIFY(boxPage->isHidden());
    QCOMPARE(addresses.count(), 1);
    // The signal normally carries an address. This fixed word travels the same way and asks for
    // the printer list, so a receiver must test for it before treating the text as an address.
    QCOMPARE(addresses.first().first().toString(), QStringLiteral("showPrinterList"));
    // An address a set-up flow reached goes the same way.
    emit boxPage->callbackIP(kBox);
    emit setup->callbackIP(kPrinter);
    QCOMPARE(addresses.count(), 3);
    QCOMPARE(addresses.at(1).first().toString(), kBox);
    QCOMPARE(addresses.at(2).first().toString(), kPrinter);
    // Back to the status page, because the page was chosen by hand and closing the other pages
    // does not change it.
    ui->stackedWidget->setCurrentIndex(0);
}

// ---------------------------------------------------------------- wizards

void DashboardTest::loadWizardRun()
{
    useScript("{\"phase\":\"idle\",\"nozzle1\":215}");
    refresh();
    m_dashboard->ui->btn_Filament_Load_Image->click();
    FilamentLoad *wizard = m_dashboard->filamentLoad;
    QVERIFY(!wizard->isHidden());
    QCOMPARE(wizard->ui->stackedWidget->currentIndex(), 0);
    wizard->ui->btn_FilamentLoad_Start->click();
    QVERIFY(commandSent(*m_printer, "load:new"));
    // The wizard's ring shows the nozzle temperature from the script, written without decimals.
    QCOMPARE(wizard->ui->RoundBar->value(), 215.0);
    QCOMPARE(wizard->ui->RoundBar->labelText(wizard->ui->RoundBar->value()), QStringLiteral("215"));
    QVERIFY(wizard->pollTimer->isActive());

    // The printer feeds (9530, "12"): the confirm page with FINISH.
    wizard->tickCount = 3;
    wizard->timerloadTick();
    QCOMPARE(wizard->ui->stackedWidget->currentIndex(), 2);
    QCOMPARE(wizard->ui->btn_FilamentLoad_Start->text(), QStringLiteral("FINISH"));
    // The confirm page does not end the request: the flag stays set until the printer reports
    // ready.
    QVERIFY(wizard->requestRunning);

    // Ready again: the first report clears the request, the second ends the run.
    useScript("{\"phase\":\"idle\",\"nozzle1\":215}");
    wizard->tickCount = 3;
    wizard->timerloadTick();
    QVERIFY(!wizard->requestRunning);
    // One ready report is not enough to stop polling; it only clears the request, and the run ends
    // with the next one.
    QVERIFY(wizard->pollTimer->isActive());
    wizard->tickCount = 3;
    wizard->timerloadTick();
    QVERIFY(!wizard->pollTimer->isActive());
    QVERIFY(wizard->ui->btn_FilamentLoad_Retry->isEnabled());
    QCOMPARE(wizard->ui->stackedWidget->currentIndex(), 2);
    wizard->ui->btn_FilamentLoad_Start->click();   // FINISH after the run only closes
    QVERIFY(wizard->isHidden());
}

void DashboardTest::loadWizardLowFilamentOncePerOpening()
{
    useScript("{\"phase\":\"idle\",\"spools\":[{\"serial\":\"RAP3SIM001\",\"remaining\":0}]}");
    refresh();
    const int before = m_printer->commandsSeen().size();
    FilamentLoad *wizard = m_dashboard->filamentLoad;
    // Opens the wizard twice to show that the low filament page comes up again on a new opening
    // and that the first visit leaves nothing behind that lets a load through.
    for (int opening = 0; opening < 2; ++opening) {
        m_dashboard->ui->btn_Filament_Load_Image->click();
        wizard->ui->btn_FilamentLoad_Start->click();
        QCOMPARE(wizard->ui->stackedWidget->currentIndex(), 3);
        QVERIFY(!wizard->ui->btn_FilamentLoad_Start->isVisibleTo(wizard));
        wizard->ui->btn_FilamentLoad_Cancel->click();
        QVERIFY(wizard->isHidden());
    }
    // Looks only at commands sent since the start of this test, since an earlier one did send a
    // load.
    for (const QByteArray &command : m_printer->commandsSeen().mid(before))
        QVERIFY2(!command.contains("load:new"), command.constData());
}

void DashboardTest::cancelBeforeStartSendsNothing()
{
    useScript("{\"phase\":\"idle\"}");
    refresh();
    const int before = m_printer->commandsSeen().size();
    m_dashboard->ui->btn_Filament_Load_Image->click();
    m_dashboard->filamentLoad->ui->btn_FilamentLoad_Cancel->click();
    m_dashboard->ui->btn_Filament_UnLoad_Image->click();
    m_dashboard->filamentUnload->ui->btn_FilamentUnload_Cancel->click();
    // Checks for "action=" in general, so a stray cancel request would fail the test just as a
    // load or unload would.
    for (const QByteArray &command : m_printer->commandsSeen().mid(before))
        QVERIFY2(!command.contains("action="), command.constData());
    QVERIFY(m_dashboard->filamentLoad->isHidden() && m_dashboard->filamentUnload->isHidden());
}

void DashboardTest::unloadEndsWaitOnInsertedFilament()
{
    // The printer stays ready; the simulated model, ts1MW0C0, reports a filament inserted.
    useScript("{\"phase\":\"idle\",\"filamentInserted\":true}");
    // The printer never begins to unload, so the inserted filament is the only thing left that can
    // end the wait.
    m_printer->setIgnoresControl(true);
    refresh();
    m_dashboard->ui->btn_Filament_UnLoad_Image->click();
    FilamentUnload *wizard = m_dashboard->filamentUnload;
    // Taken after the refresh, whose own status pass would otherwise be counted.
    const int before = m_printer->statusQueries();
    wizard->ui->btn_FilamentUnload_Start->click();
    QVERIFY(commandSent(*m_printer, "unload:new"));
    QCOMPARE(m_printer->statusQueries() - before, 2);   // the pass before the call, one wait pass
    QVERIFY(wizard->pollTimer->isActive());
    // The printer will never finish this unload, so the run is ended by hand; otherwise the
    // wizard's timer would go on into the next test.
    wizard->pollTimer->stop();
    wizard->requestRunning = false;
    wizard->hide();
}

void DashboardTest::wizardWaitIsBounded()
{
    // A printer that never takes the request up: the controls come back.
    useScript("{\"phase\":\"idle\",\"filamentInserted\":false}");
    m_printer->setIgnoresControl(true);
    refresh();
    m_dashboard->ui->btn_Filament_Load_Image->click();
    FilamentLoad *wizard = m_dashboard->filamentLoad;
    wizard->ui->btn_FilamentLoad_Start->click();
    QVERIFY(!wizard->pollTimer->isActive());
    QVERIFY(wizard->ui->btn_FilamentLoad_Cancel->isEnabled());
    QCOMPARE(wizard->ui->stackedWidget_Button->currentIndex(), 0);
    QVERIFY(wizard->ui->lbl_FilamentLoad_Guide->text().contains(QLatin1String("did not confirm")));
    // Cleared by hand so that the Cancel click finds no request in progress and simply closes the
    // wizard.
    wizard->requestRunning = false;
    wizard->ui->btn_FilamentLoad_Cancel->click();
    QVERIFY(wizard->isHidden());
}

// ---------------------------------------------------------------- fonts

void DashboardTest::languageFonts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("points");
    QTest::addColumn<QRect>("complete");
    // The wide button starts further left and ends at almost the same right edge, 342 against 343,
    // which makes room for longer text.
    const QRect narrow(223, 145, 120, 25), wide(192, 145, 150, 25);
    QTest::newRow("Spanish 96") << "Spanish" << 96 << "btn_PrintQueue" << 8 << narrow;
    QTest::newRow("Spanish 120") << "Spanish" << 120 << "btn_PrintQueue" << 7 << narrow;
    QTest::newRow("Spanish 144") << "Spanish" << 144 << "btn_PrintQueue" << 8 << narrow;
    QTest::newRow("Ukranian 96") << "Ukranian" << 96 << "btn_SetUp_Image" << 10 << wide;
    QTest::newRow("Ukranian 120") << "Ukranian" << 120 << "btn_SetUp_Image" << 9 << wide;
    QTest::newRow("Ukranian 144") << "Ukranian" << 144 << "btn_SetUp_Image" << 7 << wide;
    QTest::newRow("unknown 96") << "" << 96 << "btn_Extruder_Image" << 14 << narrow;
    QTest::newRow("unknown 144") << "" << 144 << "btn_Extruder_CleanNozzle_Image" << 8 << narrow;
}

void DashboardTest::languageFonts()
{
    QFETCH(QString, language);
    QFETCH(int, dpi);
    QFETCH(QString, object);
    // Set before the language, because the language change is what makes the dashboard choose its
    // fonts, and it needs the density by then.
    voz::setScreenLogicalDpiOverride(dpi);
    installLanguage(language);
    QEvent change(QEvent::LanguageChange);
    // Sent directly because installLanguage() returns early for an empty language, before the
    // posted events are processed; this way the rows without a translation are laid out before the
    // checks too.
    QCoreApplication::sendEvent(m_dashboard, &change);
    // Looked up by object name, so renaming one of these buttons in the form makes the row fail at
    // the next check.
    auto *target = m_dashboard->findChild<QWidget *>(object);
    QVERIFY(target);
    QTEST(target->font().pointSize(), "points");
    QTEST(m_dashboard->ui->btn_Complete->geometry(), "complete");
    QCOMPARE(m_dashboard->ui->btn_Connecting_WB_Image->x(),
             language == QLatin1String("Ukranian") ? 20 : language == QLatin1String("Spanish") ? 50 : 80);
    // Gives the dashboard its English texts back; the density override is dropped by cleanup().
    installLanguage(QStringLiteral("English"));
}

PRIVATE_NETWORK_GUI_TEST_MAIN(DashboardTest)

#include "test_dashboard.moc"
