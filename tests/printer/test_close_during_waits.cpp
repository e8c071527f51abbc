// Closing the main window while the printer side waits: a print's transfer,
// a printer's choice, a firmware image's write and the printer's restart
// after it. Each case closes the window the user's way, with the close
// button, while the wait runs, against simulated printers in a private
// network namespace; then, once the close's release has run, nothing more
// may have reached the printer and no success may have been shown.
//
// A close ends the program, so each row runs in a process of its own (see
// tests/printer/CMakeLists.txt).

#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "app/RedEzuzaru.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "app/core/WaitBound.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/FirmwareUpgrade.h"
#include "printer/FirmwareUpgradeForm.h"
#include "printer/PrinterInfo.h"
#include "tests/form/MainWindowFixture.h"
#include "tests/support/TestBounds.h"
#include "tests/support/TestWindowSize.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kMiniW = QStringLiteral("10.213.7.41");     // the printer a print is sent to
const QString kChosen = QStringLiteral("10.213.7.42");    // the printer the user picks

FaultPlan fault(const char *text)
{
    FaultPlan plan;
    FaultPlan::parse(QLatin1String(text), &plan, nullptr);
    return plan;
}

// Clicks the window's close button once `due` holds, from inside whatever
// wait then runs; notes when.
class CloseWhen : public QObject
{
public:
    CloseWhen(RedEzuzaru &window, std::function<bool()> due, std::function<void()> atClose)
        : m_window(window), m_due(std::move(due)), m_atClose(std::move(atClose))
    {
        connect(&m_look, &QTimer::timeout, this, [this] {
            if (clicked || !m_due())
                return;
            clicked = true;
            m_look.stop();
            m_atClose();
            clock.start();
            m_window.btn_WindowClose->click();
        });
        m_look.start(0);
    }
    bool clicked = false;
    QElapsedTimer clock;   // started at the click

private:
    RedEzuzaru &m_window;
    std::function<bool()> m_due;
    std::function<void()> m_atClose;
    QTimer m_look;
};

} // namespace

class CloseDuringWaitsTest : public QObject
{
    Q_OBJECT

    SimulatorRig m_rig;
    SimulatedPrinter *m_mini = nullptr;
    SimulatedPrinter *m_chosen = nullptr;
    SimulatedPrinter *m_serial = nullptr;
    QString m_tty;

    RedEzuzaru &window() { return sharedMainWindow(); }
    int printerRow(const QString &address);
    // After the close: its release ran, and the wait under it ended at once.
    void waitForRelease(const CloseWhen &close);

    void printSend();
    void printerChoice();
    void firmware(bool duringWrite);

private slots:
    void initTestCase();
    void closeEndsTheWait_data();
    void closeEndsTheWait();
};

int CloseDuringWaitsTest::printerRow(const QString &address)
{
    RedEzuzaru &w = window();
    int row = -1;
    static_cast<void>(QTest::qWaitFor([&] {
        startScheduledDiscovery(0);
        w.showPrinterList();
        for (int i = 0; i < w.printerEntries.size() && row < 0; ++i)
            if (w.printerEntries.at(i).startsWith("1," + address + ","))
                row = i;
        return row >= 0;
    }, 15000));
    if (row < 0)
        qWarning() << "no row for" << address << w.printerEntries;
    return row;
}

void CloseDuringWaitsTest::initTestCase()
{
    QVERIFY(PrivateTestNetwork::isSealed());
    QGuiApplication::setQuitOnLastWindowClosed(false);
    for (const QString &address : {kMiniW, kChosen})
        QVERIFY(PrivateTestNetwork::addAddress(address));
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    voz::setWaitTimeScale(0.05);

    PrinterIdentity mini;
    mini.address = kMiniW;
    mini.discoveryTag = QStringLiteral("8RM3WP");
    mini.modelCode = QStringLiteral("ts1MW0C000");
    mini.moduleFirmware = QStringLiteral("1.0.1");
    m_mini = &m_rig.addNetworkPrinter(mini);
    PrinterIdentity chosen;
    chosen.address = kChosen;
    chosen.discoveryTag = QStringLiteral("8RM3WP");
    chosen.modelCode = QStringLiteral("ts1MW0C000");
    chosen.serialNumber = QStringLiteral("3DP01PEU0000042");
    chosen.moduleFirmware = QStringLiteral("1.0.2");
    m_chosen = &m_rig.addNetworkPrinter(chosen);
    QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));
    m_serial = &m_rig.addSerialPrinter(&m_tty);
    QVERIFY(!m_tty.isEmpty());
    qputenv("RERUZ_TEST_SERIAL_PORTS", (m_tty + QStringLiteral("|Sim USB printer|28e7|302")).toLocal8Bit());
    m_serial->setupFeatures().activate();

    RedEzuzaru &w = window();
    drawPlateViewPlain(w);
    w.maskNoticeAnswer = [](int) { return 0; };
    w.resize(testWindowSize());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.startupPromptDone = true;
    initREDezuzarus(w.printerModels);
    QSettings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu")).setValue("FeedBack", true);
}

void CloseDuringWaitsTest::closeEndsTheWait_data()
{
    QTest::addColumn<QString>("wait");
    QTest::newRow("print") << "print transfer";
    QTest::newRow("choice") << "printer choice";
    QTest::newRow("firmware_write") << "firmware write";
    QTest::newRow("firmware_restart") << "printer restart after a firmware write";
}

void CloseDuringWaitsTest::closeEndsTheWait()
{
    QFETCH(QString, wait);
    if (wait == QLatin1String("print transfer"))
        printSend();
    else if (wait == QLatin1String("printer choice"))
        printerChoice();
    else
        firmware(wait == QLatin1String("firmware write"));
}

void CloseDuringWaitsTest::waitForRelease(const CloseWhen &close)
{
    QVERIFY2(close.clicked, "the close came after the wait");
    // The wait ended with the close, not with its own end.
    QVERIFY2(close.clock.elapsed() < voz::test::testBoundMs(voz::kCloseEndBoundMs),
             qPrintable(QStringLiteral("the wait went on %1 ms after the close").arg(close.clock.elapsed())));
    QVERIFY2(!voz::programCloseReleased(), "the close released the window's state under the wait");
    QTRY_VERIFY_WITH_TIMEOUT(voz::programCloseReleased(), 5000);
}

// PRINT, and the close while the file is on its way: the transfer is neither
// sent nor failed on screen, nothing more is asked of the printer, and the
// rating copies are left alone.
void CloseDuringWaitsTest::printSend()
{
    RedEzuzaru &w = window();
    const int row = printerRow(kMiniW);
    QVERIFY(row > 0);
    w.cbb_SelectPrinter->setCurrentIndex(row);
    QVERIFY(w.printerInfo->isConnected);
    printJobParameters.fileFormat = QStringLiteral(".3w");
    QFile file(dataFolder + "/0.3w");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(600000, 'p'));
    file.close();
    QDir().mkpath(dataFolder + "/RatePrinting");
    QFile older(dataFolder + "/RatePrinting/2020_01_01_00_00_00.txt");
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.close();
    // The printer stops reading in the middle of the file, as on a slow link.
    for (int i = 0; i < 8; ++i)
        m_mini->queueFault(fault("stall=20000"));
    const QString shownBefore = w.lbl_BeforePrintError1->text();

    int commandsAtClose = -1;
    int highestValue = 0;
    CloseWhen close(w, [&] {
        highestValue = qMax(highestValue, w.Slider_progressbar_Print->value());
        return !w.btn_CancelPrint->isHidden() && modelToolBuffers.progress > 0;
    }, [&] { commandsAtClose = m_mini->commandsSeen().size(); });
    QObject watch;
    connect(w.Slider_progressbar_Print, &QSlider::valueChanged, &watch,
            [&](int value) { highestValue = qMax(highestValue, value); });
    // PRINT's own slot, as the print flow's tests press it: the print page
    // with its button shows only over a loaded print file.
    w.on_btn_Print_clicked();
    waitForRelease(close);
    QCOMPARE(m_mini->commandsSeen().size(), commandsAtClose);
    QVERIFY(m_mini->uploads().isEmpty());
    QVERIFY2(highestValue < 100, "the transfer was shown as sent");
    QVERIFY2(older.exists(), "the rating copies were pruned as after a sent print");
    QCOMPARE(w.lbl_BeforePrintError1->text(), shownBefore);
}

// A printer picked in the list, and the close at the choice's first pause:
// the printer is not opened, asked for its state or set up.
void CloseDuringWaitsTest::printerChoice()
{
    RedEzuzaru &w = window();
    const int row = printerRow(kChosen);
    QVERIFY(row > 0);
    int commandsAtClose = -1;
    bool choosing = false;
    CloseWhen close(w, [&] { return choosing; }, [&] { commandsAtClose = m_chosen->commandsSeen().size(); });
    choosing = true;
    w.cbb_SelectPrinter->setCurrentIndex(row);
    waitForRelease(close);
    QCOMPARE(m_chosen->commandsSeen().size(), commandsAtClose);
}

// UPGRADE NOW with an image file the user picks, over USB. A close during
// the image's write is refused (the printer would be left without working
// firmware) and done once the write has ended; a close while the printer
// restarts ends the wait, and nothing more is asked of the printer.
void CloseDuringWaitsTest::firmware(bool duringWrite)
{
    RedEzuzaru &w = window();
    SetupFeatures &f = m_serial->setupFeatures();
    f.setModelCode(QStringLiteral("ts1MW0A000"));
    f.setFirmwareVersion(QStringLiteral("1.0.5"));
    f.setFirmwareAfterUpgrade(QStringLiteral("1.0.6"));
    QCOMPARE(openWithSerialPort(m_tty.toLocal8Bit().constData()), 0);
    startScheduledListener(0);
    const auto page = std::make_unique<FirmwareUpgrade>(&w);
    page->refreshFirmwareInfo();
    QCOMPARE(page->prepareBundledFirmware(), 3);
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("maker.bin"));
    QByteArray image;
    for (int i = 0; i < 70000; ++i)
        image.append(char((i * 13 + i / 97) & 0xff));
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();
    page->imageDialogAnswer = [&](QFileDialog &) { return chosen; };
    page->show();
    if (duringWrite) {
        // Slow answers to the image's blocks: the write takes a while.
        for (int i = 0; i < 6; ++i)
            m_serial->queueFault(fault("delay=150"));
    }

    Ui::FirmwareUpgrade &ui = *page->ui;
    int queriesAtClose = -1;
    const auto writing = [&] { return ui.progressBar->isVisible() && ui.progressBar->maximum() == 100; };
    const auto restarting = [&] { return ui.progressBar->maximum() == 0; };
    CloseWhen close(w, duringWrite ? std::function<bool()>(writing) : std::function<bool()>(restarting),
                    [&] { queriesAtClose = m_serial->statusQueries(); });
    const int uploads = m_serial->uploads().size();
    ui.btn_FirmwareUpgrade_Upgrade->click();
    QVERIFY(close.clicked);
    if (duringWrite) {
        // The whole image reached the printer before the window went.
        QCOMPARE(m_serial->uploads().size(), uploads + 1);
        // Over USB the image goes without its 16-byte header.
        QVERIFY(m_serial->uploads().last().data == image.mid(16));
    }
    QTRY_VERIFY_WITH_TIMEOUT(voz::programCloseReleased(), 5000);
    if (!duringWrite)
        QVERIFY(close.clock.elapsed() < voz::test::testBoundMs(voz::kCloseEndBoundMs));
    QVERIFY2(ui.stackedWidget->currentIndex() != 2, "the upgrade was shown as done after the close");
    if (!duringWrite)
        QCOMPARE(m_serial->statusQueries(), queriesAtClose);
}

PRIVATE_NETWORK_GUI_TEST_MAIN(CloseDuringWaitsTest)
#include "test_close_during_waits.moc"
