// Sending a print from the main window to simulated printers inside a
// private network namespace: the before-print panel, the pre-print checks,
// error codes in words, the colour-ink alerts, the print button with its
// refusals, transfer and cancel, and the rating files of the finished print.

#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "app/RedEzuzaru.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "dialogs/MaskDialog.h"
#include "modelio/crypto/CryptoLibrary.h"
#include "printer/PrinterInfo.h"
#include "tests/form/MainWindowFixture.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

namespace {

const QString kMiniW = QStringLiteral("10.213.7.31");    // ts1MW0C000, one nozzle, spools
const QString kColour = QStringLiteral("10.213.7.32");   // ts1CP0A000, four ink cartridges

QtMessageHandler defaultHandler = nullptr;
void quietNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || message.contains(QLatin1String("QMetaObject::connectSlotsByName"))
        || message.contains(QLatin1String("QCssParser")))
        return;
    defaultHandler(type, context, message);
}

StatusScript script(const QByteArray &steps, const QByteArray &extra = QByteArray())
{
    StatusScript s;
    QString error;
    const bool ok = StatusScript::fromJson("{" + extra + "\"steps\":[" + steps + "]}", &s, &error);
    if (!ok)
        qWarning() << "bad script" << error;
    return s;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString style(QWidget *w) { return w->styleSheet(); }

// The print-file crypto stand-in of the application folder.
const CryptoLibrary &crypto()
{
    static const CryptoLibrary library{QStringLiteral(VOZ_APP_DIR)};
    return library;
}

FaultPlan fault(const char *text)
{
    FaultPlan plan;
    FaultPlan::parse(QLatin1String(text), &plan, nullptr);
    return plan;
}

void dropFaults(SimulatedPrinter *printer)
{
    while (!printer->takeFault().isNone()) {
    }
}

void saveScreenshot(QWidget &w, const QString &name)
{
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    w.grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/%1.png").arg(name));
}

} // namespace

class PrintFlowTest : public QObject
{
    Q_OBJECT

    SimulatorRig m_rig;
    SimulatedPrinter *m_mini = nullptr;
    SimulatedPrinter *m_colour = nullptr;
    QTranslator m_english;
    QList<QPair<int, QStringList>> m_notices;   // colour-ink notices shown, in order
    int m_noticeAnswer = 0;

    RedEzuzaru &window() { return sharedMainWindow(); }
    void choose(const QString &address);
    // A new scripted state, one status pass, and the window's record refreshed.
    void scriptPrinter(SimulatedPrinter *printer, const QByteArray &steps, const QByteArray &extra = QByteArray());
    void loadJob(const QString &modelCode, double use1, bool colour);
    QString writePrintFile();

private slots:
    void initTestCase();
    void beforePrintPanel_data();
    void beforePrintPanel();
    void errorCodes_data();
    void errorCodes();
    void preprintDetection_data();
    void preprintDetection();
    void colourInkAlerts();
    void printRefusals_data();
    void printRefusals();
    void printSendsTheFile();
    void droppedTransferFails();
};

void PrintFlowTest::choose(const QString &address)
{
    RedEzuzaru &w = window();
    startScheduledDiscovery(0);
    w.showPrinterList();
    int row = -1;
    for (int i = 0; i < w.printerEntries.size(); ++i)
        if (w.printerEntries.at(i).startsWith("1," + address + ","))
            row = i;
    QVERIFY2(row > 0, qPrintable(w.printerEntries.join(';')));
    w.cbb_SelectPrinter->setCurrentIndex(row);
    QVERIFY(w.printerInfo->isConnected);
}

void PrintFlowTest::scriptPrinter(SimulatedPrinter *printer, const QByteArray &steps, const QByteArray &extra)
{
    printer->setScript(script(steps, extra));
    startScheduledListener(0);
    window().printerInfo->updatePrinterInfo();
    // The job's material is the loaded spool's unless a case says otherwise.
    if (window().filamentIds[0].isEmpty())
        window().filamentIds[0] = window().printerInfo->filament1MaterialCode;
}

void PrintFlowTest::loadJob(const QString &modelCode, double use1, bool colour)
{
    RedEzuzaru &w = window();
    printFileModelCode = modelCode;
    w.plainGcodeLoaded = false;
    w.nozzleFilamentMetres[0] = use1;
    w.nozzleFilamentMetres[1] = 0;
    w.fullColorPrint = colour;
    colorFileLoaded = colour;
    w.printFileInfo = PrintFileInfo();
    w.filamentIds[0] = w.filamentIds[1] = QString();
}

// A print file as the slicing run leaves it: encrypted G-code at dataFolder/0.3w.
QString PrintFlowTest::writePrintFile()
{
    const QString plain = dataFolder + QStringLiteral("/job.gcode");
    QFile file(plain);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("; machine = ts1MW0C000\n");
    for (int i = 0; i < 4000; ++i)
        file.write(QStringLiteral("G1 X%1 Y%2 E%3\n").arg(i % 20).arg(i % 17).arg(i * 0.01).toLatin1());
    file.close();
    const QString sealed = dataFolder + QStringLiteral("/0.3w");
    QFile::remove(sealed);
    if (crypto().encryptFile(QFile::encodeName(plain).constData(), QFile::encodeName(sealed).constData(),
                             0x464A7250u)
        != 0)
        return QString();
    return plain;
}

void PrintFlowTest::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietNoise);
    QVERIFY(PrivateTestNetwork::isSealed());
    for (const QString &address : {kMiniW, kColour})
        QVERIFY(PrivateTestNetwork::addAddress(address));
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    QVERIFY(m_english.load(QStringLiteral(":/lang/translation/English.qm")));
    QCoreApplication::installTranslator(&m_english);

    PrinterIdentity mini;
    mini.address = kMiniW;
    mini.discoveryTag = QStringLiteral("8RM3WP");
    mini.modelCode = QStringLiteral("ts1MW0C000");
    mini.moduleFirmware = QStringLiteral("1.0.1");
    m_mini = &m_rig.addNetworkPrinter(mini);
    PrinterIdentity colour;
    colour.address = kColour;
    colour.discoveryTag = QStringLiteral("8RC1XP");
    colour.modelCode = QStringLiteral("ts1CP0A000");
    colour.serialNumber = QStringLiteral("3DP01PEU0000007");
    colour.moduleFirmware = QStringLiteral("1.0.7");
    m_colour = &m_rig.addNetworkPrinter(colour);
    QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));

    RedEzuzaru &w = window();
    w.inkNoticeAnswer = [this](int notice, const QStringList &texts) {
        m_notices.append({notice, texts});
        return m_noticeAnswer;
    };
    w.maskNoticeAnswer = [](int) { return 0; };
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.startupPromptDone = true;
    initREDezuzarus(w.printerModels);
    QSettings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu")).setValue("FeedBack", true);
}

// The panel against the printer's ink and spools: which colours warn, the
// filament texts and colours, the printer names and whether PRINT is offered.
void PrintFlowTest::beforePrintPanel_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("fileModel");
    QTest::addColumn<double>("use1");
    QTest::addColumn<bool>("colourJob");
    QTest::addColumn<bool>("printOffered");
    QTest::addColumn<QStringList>("expected");   // "widget=text" or "widget:red" / "widget:shown" / "widget:hidden"

    const QByteArray allInks = R"("inks":{"K":{"remaining":60},"C":{"remaining":50},"M":{"remaining":50},"Y":{"remaining":50}})";
    QTest::newRow("cyan missing keeps PRINT")
        << kColour << QByteArray(R"({"inks":{"K":{"remaining":60},"M":{"remaining":50},"Y":{"remaining":50}}})")
        << "ts1CP0A000" << 1.0 << true << true
        << QStringList{"lbl_Notice_CurrentInk_C:shown", "lbl_NoticeEstimated_K:shown", "lbl_ink_C:red",
                       "lbl_Notice_CurrentInk_K:hidden", "lbl_CurrentColorInkValue_C=--%",
                       "lbl_CurrentColorInkValue_K=60%"};
    QTest::newRow("black missing stops PRINT")
        << kColour << QByteArray(R"({"inks":{"C":{"remaining":50},"M":{"remaining":50},"Y":{"remaining":50}}})")
        << "ts1CP0A000" << 1.0 << true << false << QStringList{"lbl_Notice_CurrentInk_K:shown", "lbl_ink_K:red"};
    QTest::newRow("inks 0/0/0/5")
        << kColour
        << QByteArray(R"({"inks":{"K":{"remaining":5},"C":{"remaining":0},"M":{"remaining":0},"Y":{"remaining":0}}})")
        << "ts1CP0A000" << 1.0 << true << true << QStringList{"lbl_CurrentColorInkValue_K=5%"};
    QTest::newRow("inks 0/0/0/0")
        << kColour
        << QByteArray(R"({"inks":{"K":{"remaining":0},"C":{"remaining":0},"M":{"remaining":0},"Y":{"remaining":0}}})")
        << "ts1CP0A000" << 1.0 << true << false << QStringList{"lbl_CurrentColorInkValue_C=0%"};
    QTest::newRow("no colour job shows no levels")
        << kColour << QByteArray("{" + allInks + "}") << "ts1CP0A000" << 1.0 << false << true
        << QStringList{"lbl_CurrentColorInkValue_C=--%", "lbl_CurrentColorInkValue_K=--%"};
    QTest::newRow("15.5 m job on 12.30 m")
        << kMiniW << QByteArray(R"({"spools":[{"serial":"RAP3SIM001","remaining":12300}]})") << "ts1MW0C000" << 15.5
        << false << true
        << QStringList{"lbl_UseCartridge1Value=15.500m", "lbl_CurrentCartridge1Value=12.30m",
                       "lbl_UseCartridge1Value:red", "lbl_CurrentCartridge1Value:red",
                       "lbl_TargetPrinterValue=Mini W C", "lbl_ConnectedPrinterWarning:hidden"};
    QTest::newRow("empty spool stops PRINT")
        << kMiniW << QByteArray(R"({"spools":[{"serial":"RAP3SIM001","remaining":0}]})") << "ts1MW0C000" << 15.5
        << false << false << QStringList{"lbl_CurrentCartridge1Value=0m", "lbl_UseCartridge1Value:red"};
    QTest::newRow("file for another printer")
        << kMiniW << QByteArray("{}") << "ts1MWCA000" << 1.0 << false << false
        << QStringList{"lbl_ConnectedPrinterWarning:shown", "lbl_CurrentPrinterValue:red"};
    QTest::newRow("generic FXX file") << kMiniW << QByteArray("{}") << "FXX" << 1.0 << false << true
                                      << QStringList{"lbl_TargetPrinterValue=All"};
}

void PrintFlowTest::beforePrintPanel()
{
    QFETCH(QString, printer);
    QFETCH(QByteArray, state);
    QFETCH(QString, fileModel);
    QFETCH(double, use1);
    QFETCH(bool, colourJob);
    QFETCH(bool, printOffered);
    QFETCH(QStringList, expected);
    RedEzuzaru &w = window();
    SimulatedPrinter *sim = printer == kMiniW ? m_mini : m_colour;
    sim->setScript(script(state));
    choose(printer);
    loadJob(fileModel, use1, colourJob);
    scriptPrinter(sim, state);
    w.BeforePrintStatusCheck();
    QCOMPARE(w.btn_Print->isEnabled(), printOffered);
    for (const QString &e : expected) {
        const bool isText = e.contains('=');
        const QString name = e.section(isText ? '=' : ':', 0, 0);
        const QString want = e.section(isText ? '=' : ':', 1);
        QWidget *widget = w.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        if (isText)
            QCOMPARE(widget->property("text").toString(), want);
        else if (want == QLatin1String("red"))
            QVERIFY2(style(widget).contains("color:red") || style(widget).contains("color: red"), qPrintable(name));
        else
            QVERIFY2(widget->isHidden() != (want == QLatin1String("shown")), qPrintable(name));
    }
    if (QByteArray(QTest::currentDataTag()) == "cyan missing keeps PRINT")
        saveScreenshot(w, QStringLiteral("before_print_cyan_missing"));
}

// Error codes in words; a disconnected printer shows its state instead.
void PrintFlowTest::errorCodes_data()
{
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<QString>("message");
    const QString heating = QStringLiteral(
        "Heating Error. \nPlease turn off the printer and contact service center for support.\nERROR CODE: 0011");
    QTest::newRow("heating and top door") << QByteArray("1073742081,1025")
                                          << heating + "\r\n\r\nPrinter top door open. Please close the top door.";
    QTest::newRow("printable by") << QByteArray("525") << QStringLiteral("File is printable by :ts1MW0C000");
}

void PrintFlowTest::errorCodes()
{
    QFETCH(QByteArray, errors);
    QFETCH(QString, message);
    RedEzuzaru &w = window();
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    scriptPrinter(m_mini, R"({"errorNumbers":")" + errors + R"("})");
    w.btn_Print->setEnabled(true);
    w.DetectErrorCode();
    QCOMPARE(w.lbl_BeforePrintError1->text(), message);
    QCOMPARE(w.lbl_BeforePrintError1->textFormat(), Qt::PlainText);
    QVERIFY(!w.btn_Print->isEnabled());
    QVERIFY(!w.BeforePrintErrorWidget->isHidden());

    // No error: the pre-print detection runs and leaves PRINT as it was.
    scriptPrinter(m_mini, R"({"errorNumbers":"0"})");
    w.btn_Print->setEnabled(true);
    w.DetectErrorCode();
    QVERIFY(w.btn_Print->isEnabled());
    QVERIFY(!!w.BeforePrintErrorWidget->isHidden());
}

void PrintFlowTest::preprintDetection_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("fileDiameter");
    QTest::addColumn<QString>("fileMaterial");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("printOffered");
    QTest::newRow("spool 51 fits file 50")
        << QByteArray(R"({"spools":[{"materialCode":"51","remaining":90000}]})") << "" << "50" << "" << true;
    QTest::newRow("laser head") << QByteArray(R"({"laserHead":true})") << "" << ""
                                << "Please install/reinstall your printer nozzle" << false;
}

void PrintFlowTest::preprintDetection()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, fileDiameter);
    QFETCH(QString, fileMaterial);
    QFETCH(QString, message);
    QFETCH(bool, printOffered);
    RedEzuzaru &w = window();
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    w.printFileInfo.nozzleDiameter = fileDiameter;
    w.filamentIds[0] = fileMaterial;
    scriptPrinter(m_mini, state);
    w.btn_Print->setEnabled(true);
    w.DetectBeforePrint();
    QCOMPARE(w.lbl_BeforePrintError1->text(), message);
    QCOMPARE(w.btn_Print->isEnabled(), printOffered);
}

void PrintFlowTest::colourInkAlerts()
{
    RedEzuzaru &w = window();
    // Spool 1 at 25 %: the shopping notice with "Buy Now" and "CANCEL".
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    scriptPrinter(m_mini, R"({"spools":[{"serial":"RAP3SIM001","remaining":25000}]})");
    QCOMPARE(w.printerInfo->filament1TotalLength, 100);
    m_notices.clear();
    w.showColorInkAlert();
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).first, 8);
    QCOMPARE(m_notices.at(0).second, QStringList{"Cartridge 1 is low on filament.(25%)"});
    saveScreenshot(*w.maskDialog2, QStringLiteral("ink_alert_spool_low"));

    // A tag-less spool at 5 % warns of nothing.
    scriptPrinter(m_mini, R"({"spools":[{"serial":"--------------","remaining":5000}]})");
    m_notices.clear();
    w.showColorInkAlert();
    QVERIFY(m_notices.isEmpty());

    // Black at 15 on a colour job.
    choose(kColour);
    loadJob(QStringLiteral("ts1CP0A000"), 1, true);
    scriptPrinter(m_colour, R"({"inks":{"K":{"remaining":15},"C":{"remaining":50},"M":{"remaining":50},"Y":{"remaining":50}}})");
    m_notices.clear();
    w.showColorInkAlert();
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).second, QStringList{"Insufficient ink, please replace (K) ink cartridges."});

    // All inks fine: the ink-care page, at most once a day after "Don't show me today".
    scriptPrinter(m_colour, R"({"inks":{"K":{"serial":"SIMINKKK0000","remaining":60},"C":{"serial":"SIMINKCK0000","remaining":50},
        "M":{"remaining":50},"Y":{"remaining":50}}})");
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    store.remove(QStringLiteral("ColorInkCHKDate"));
    m_notices.clear();
    w.showColorInkAlert();
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).first, 5);
    store.setValue(QStringLiteral("ColorInkCHKDate"), QDate::currentDate());
    m_notices.clear();
    w.showColorInkAlert();
    QVERIFY(m_notices.isEmpty());
}

// Refusals by printer state: nothing is sent.
void PrintFlowTest::printRefusals_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("printOffered");
    QTest::newRow("no SD card") << QByteArray(R"({"sdCard":false})")
                                << "SD card not found; the printing task has been canceled. Please insert the SD card "
                                   "bundles with the printer and try again."
                                << true;
    QTest::newRow("no filament") << QByteArray(R"({"filamentInserted":false})")
                                 << "Unable to detect loaded filament, please load filament before printing." << false;
    QTest::newRow("busy printing") << QByteArray(R"({"phase":"printing"})")
                                   << "Printer is busy. Please try again later." << true;
    QTest::newRow("laser head") << QByteArray(R"({"laserHead":true})")
                                << "Please install/reinstall your printer nozzle" << false;
}

void PrintFlowTest::printRefusals()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, message);
    QFETCH(bool, printOffered);
    RedEzuzaru &w = window();
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    QVERIFY(!writePrintFile().isEmpty());
    m_mini->setScript(script(state));
    const int uploads = m_mini->uploads().size();
    w.on_btn_Print_clicked();
    QCOMPARE(w.lbl_BeforePrintError1->text(), message);
    QCOMPARE(w.btn_Print->isEnabled(), printOffered);
    QVERIFY(!w.BeforePrintErrorWidget->isHidden());
    QCOMPARE(m_mini->uploads().size(), uploads);
}

// PRINT sends the print file intact; the printer prints it, the rating
// copies stay and the time-stamped copy goes; the finished print's rating
// files are found.
void PrintFlowTest::printSendsTheFile()
{
    RedEzuzaru &w = window();
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    printJobParameters.fileFormat = QStringLiteral(".3w");
    const QString plain = writePrintFile();
    QVERIFY(!plain.isEmpty());
    m_mini->setScript(script("{}", R"("uploadHeatingPolls":0,"uploadPrintingPolls":2,)"));
    QFile::remove(dataFolder + "/LastSetting.txt");
    QFile setting(dataFolder + "/LastSetting.txt");
    QVERIFY(setting.open(QIODevice::WriteOnly));
    setting.write("{}");
    setting.close();
    w.printPicturePath = dataFolder + "/plate.jpg";
    QImage(8, 8, QImage::Format_RGB32).save(w.printPicturePath);
    // Older rating files go; this print's own stay.
    QDir().mkpath(dataFolder + "/RatePrinting");
    QFile old(dataFolder + "/RatePrinting/2020_01_01_00_00_00.txt");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();

    QByteArray decrypted;
    m_mini->setUploadHook([&decrypted](const UploadReceiver::File &file) {
        const QString in = dataFolder + "/received.3w", out = dataFolder + "/received.gcode";
        QFile f(in);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(file.data);
            f.close();
        }
        if (crypto().decryptFile(QFile::encodeName(in).constData(), QFile::encodeName(out).constData(), nullptr) == 0)
            decrypted = readAll(out);
    });
    const int uploads = m_mini->uploads().size();
    w.on_btn_Print_clicked();
    m_mini->setUploadHook({});
    QCOMPARE(m_mini->uploads().size(), uploads + 1);
    QCOMPARE(decrypted, readAll(plain));
    const QString stamp = w.printStamp;
    QCOMPARE(m_mini->printingUpload(), stamp + ".3w");
    QVERIFY(w.btn_Print->isEnabled());
    QVERIFY(!w.btn_Print->isHidden());
    QVERIFY(!QFile::exists(dataFolder + "/" + stamp + ".3w"));
    QVERIFY(QFile::exists(dataFolder + "/0.3w"));
    for (const char *suffix : {".jpg", ".txt", ".json"})
        QVERIFY2(QFile::exists(dataFolder + "/RatePrinting/" + stamp + suffix), suffix);
    QVERIFY(!old.exists());

    startScheduledListener(0);
    w.printerInfo->updatePrinterInfo();
    QCOMPARE(w.printerInfo->printerStatus, QStringLiteral("9505"));

    // Finished: the rating files of that print are found by the file the printer names.
    for (int i = 0; i < 3; ++i)
        startScheduledListener(0);
    w.collectRatingFiles();
    QVERIFY(w.ratingDue);
    QCOMPARE(w.ratingRecordPath, dataFolder + "/RatePrinting/" + stamp + ".json");
    QCOMPARE(w.ratingPicturePath, dataFolder + "/RatePrinting/" + stamp + ".jpg");
    const QStringList p = stamp.split('_');
    QCOMPARE(w.ratingDateTimeText, p[0] + "/" + p[1] + "/" + p[2] + ", " + p[3] + ":" + p[4] + ":" + p[5]);
}

// A transfer the printer drops never counts as sent.
void PrintFlowTest::droppedTransferFails()
{
    RedEzuzaru &w = window();
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    QVERIFY(!writePrintFile().isEmpty());
    m_mini->setScript(script("{}"));
    for (int i = 0; i < 8; ++i)
        m_mini->queueFault(fault("drop=9000"));
    w.on_btn_Print_clicked();
    QCOMPARE(w.lbl_BeforePrintError1->text(), QStringLiteral("Printer is busy. Please try again later."));
    QVERIFY(w.btn_Print->isEnabled());
    QVERIFY(m_mini->printingUpload().isEmpty());
    dropFaults(m_mini);
    QVERIFY(!QFile::exists(dataFolder + "/" + w.printStamp + ".3w"));
}

PRIVATE_NETWORK_GUI_TEST_MAIN(PrintFlowTest)
#include "test_print_flow.moc"
