// Sending a print from the main window to simulated printers inside a
// private network namespace: the before-print panel, the pre-print checks,
// error codes in words, the colour-ink alerts, the print button with its
// refusals, transfer and cancel, and the rating files of the finished print.

#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "../panel_support/PanelPrinter.h"
#include "../support/AnswerModal.h"
#include "../support/FileDialogAnswer.h"
#include "../support/UnexpectedNotices.h"
#include "app/DeferredScrollContents.h"
#include "app/overlays/TransparentMask.h"
#include "app/RedEzuzaru.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "app/core/WaitBound.h"
#include "controller/interface/RERuzeririzur.h"
#include "dialogs/FeedBack.h"
#include "dialogs/MaskDialog.h"
#include "tests/support/NoticeOverlay.h"
#include "dialogs/MaskDialogForm.h"
#include "dialogs/SettingDialog.h"
#include "dialogs/SettingDialogForm.h"
#include "history/HistoryFilter.h"
#include "history/HistoryFilterForm.h"
#include "history/HistoryParameter.h"
#include "history/HistoryRows.h"
#include "history/PrintRecordCrypto.h"
#include "history/HistoryFilter.h"
#include "history/HistoryParameterForm.h"
#include "history/RatePrintHistory.h"
#include "history/RatePrintHistoryForm.h"
#include "history/RatePrintList.h"
#include "history/RatePrintListForm.h"
#include "history/RatingDialog.h"
#include "ui_RatingDialog.h"
#include "files/core/ModelOpenFlow.h"
#include "modelio/crypto/CryptoLibrary.h"
#include "platform/ZipArchiver.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/openGLGCodeWidget.h"
#include "printer/DashboardComplete.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"
#include "slicing/core/ModelCodeRules.h"
#include "slicing/run/EngineCalls.h"
#include "printer/VidIdodUzeziRForm.h"
#include "scene/ObjectContainer.h"
#include "view/openGLWidget.h"
#include "tests/form/MainWindowFixture.h"
#include "tests/support/TestWindowSize.h"
#include "tests/support/PrintedCube.h"
#include "tests/support/SlicingEngine.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

const QString kMiniW = QStringLiteral("10.213.7.31");    // ts1MW0C000, one nozzle, spools
const QString kColour = QStringLiteral("10.213.7.32");   // ts1CP0A000, four ink cartridges
// Printers listed like the Vorevoz mini w+, that report other models in their status:
// the pre-print checks go by the reported model.
const QString kJade = QStringLiteral("10.213.7.33");     // ts1JPXA000, nozzle diameter checked
const QString kVozo = QStringLiteral("10.213.7.34");     // tsF100A000, numeric error codes
const QString kForma = QStringLiteral("10.213.7.35");    // ts1FPEA000, other makers' filament cards pass
const QString kJadeW = QStringLiteral("10.213.7.36");   // ts1JPWA000, listed as itself: takes G-code
const QString kBox = QStringLiteral("10.213.7.37");     // a Wi-Fi box with a ts1MW0C000 behind it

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

// An upload hook that decrypts what the printer received into target.
SimulatedPrinter::UploadHook decryptUploadInto(QByteArray &target)
{
    return [&target](const UploadReceiver::File &file) {
        const QString in = dataFolder + "/received.3w", out = dataFolder + "/received.gcode";
        QFile f(in);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(file.data);
            f.close();
        }
        if (crypto().decryptFile(QFile::encodeName(in).constData(), QFile::encodeName(out).constData(), nullptr) == 0)
            target = readAll(out);
    };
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

// The dashboard polling every `ms` while a case follows a print through its
// states, in place of the program's five seconds; the interval, a running
// poll's too, is the program's again when the guard goes.
auto pollDashboardEvery(VidIdodUzeziR *board, int ms)
{
    const int interval = board->pollIntervalMs;
    board->pollIntervalMs = ms;
    if (board->isPolling())
        board->pollTimer->setInterval(ms);
    return qScopeGuard([board, interval] {
        board->pollIntervalMs = interval;
        if (board->isPolling())
            board->pollTimer->setInterval(interval);
    });
}

void saveScreenshot(QWidget &w, const QString &name)
{
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    w.grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/%1.png").arg(name));
}

// A binary STL box of `size` mm, each face cut into n x n squares: enough
// triangles that its open takes a few tenths of a second.
QString writeFineBox(const QString &path, const QVector3D &size, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray header(80, ' ');
    file.write(header);
    const quint32 count = quint32(12 * n * n);
    file.write(reinterpret_cast<const char *>(&count), 4);
    const auto triangle = [&file](const QVector3D &a, const QVector3D &b, const QVector3D &c) {
        float values[12] = {0, 0, 0, a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), c.x(), c.y(), c.z()};
        file.write(reinterpret_cast<const char *>(values), sizeof values);
        file.write("\0\0", 2);
    };
    // Each face: its corner and two edges on the lattice of n steps a side,
    // outward by the right hand; corners shared by faces come out equal.
    const auto at = [&size, n](int a, int b, int c) {
        return QVector3D(size.x() * a / n, size.y() * b / n, size.z() * c / n);
    };
    const int faces[6][3][3] = {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, n}, {1, 0, 0}, {0, 1, 0}},
                                {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, n, 0}, {0, 0, 1}, {1, 0, 0}},
                                {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{n, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (const auto &f : faces)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const auto corner = [&](int di, int dj) {
                    return at(f[0][0] + (i + di) * f[1][0] + (j + dj) * f[2][0],
                              f[0][1] + (i + di) * f[1][1] + (j + dj) * f[2][1],
                              f[0][2] + (i + di) * f[1][2] + (j + dj) * f[2][2]);
                };
                triangle(corner(0, 0), corner(1, 0), corner(1, 1));
                triangle(corner(0, 0), corner(1, 1), corner(0, 1));
            }
    return file.error() == QFile::NoError ? path : QString();
}

} // namespace

class PrintFlowTest : public QObject
{
    Q_OBJECT

    SimulatorRig m_rig;
    SimulatedPrinter *m_mini = nullptr;
    SimulatedPrinter *m_colour = nullptr;
    SimulatedPrinter *m_jade = nullptr;
    SimulatedPrinter *m_vozo = nullptr;
    SimulatedPrinter *m_forma = nullptr;
    SimulatedPrinter *m_jadeW = nullptr;
    SimulatedPrinter *m_box = nullptr;
    SimulatedPrinter *m_usb = nullptr;   // on a pseudo-terminal, listed only while plugged in
    QString m_tty;
    QTranslator m_english;
    // The notices shown, each list in order; a function takes off them the
    // notices it expects, having set the answer they get. What is left at
    // its end came unexpected and fails it.
    QList<QPair<int, QStringList>> m_notices;   // colour-ink notices shown, in order
    QList<int> m_noticeOverlays;                // which overlay showed each ink notice
    QList<QPair<int, int>> m_maskNotices;       // other notices: number and overlay
    int m_noticeAnswer = 0;
    QList<QPair<int, int>> m_pages;             // notice pages of the feedback dialog: type and kind
    int m_pageAnswer = 2;
    UnexpectedNotices m_unexpected;             // mesh notices, cartridge advice, size questions
    QList<QPair<int, int>> m_printFileErrors;   // print files the window could not make
    QTemporaryDir m_files;                      // print files the user keeps

    RedEzuzaru &window() { return sharedMainWindow(); }
    SimulatedPrinter *printerAt(const QString &address);
    void choose(const QString &address);
    int printerRow(const QString &address);
    // A new scripted state, one status pass, and the window's record refreshed.
    void scriptPrinter(SimulatedPrinter *printer, const QByteArray &steps, const QByteArray &extra = QByteArray());
    // The job of a print file kept on disk, opened as a user opens it where
    // its colour matters; the header values the cases vary are then set on
    // the window.
    void loadJob(const QString &modelCode, double use1, bool colour);
    // A print file as the program saves one: the encrypted G-code, and for
    // a colour job the package that carries the colour model with it.
    QString keptPrintFile(const QString &modelCode, bool colour, int layers = 2);
    // Import, then Open in the panel it shows (on the plate or on the print
    // side), the file dialog answered with `path`; a shown print or plate is
    // given up without saving.
    void openThroughAddFile(const QString &path);
    // The slicing engine's stand-in, plain and colour: one short G-code text.
    void installSliceEngine();
    // Back to an empty plate the user's way: New file, nothing saved.
    void newPlate();
    // The numbers of the ink notices shown, taken off m_notices.
    QList<int> inkNoticesTaken();
    // The one ink notice on screen in an overlay of its own, beside the
    // window's two; null when none is, or more than one.
    MaskDialog *inkNoticeShown();
    // The interface language chosen in the preferences dialog, as a user does.
    void chooseLanguage(const QString &language);
    // Answers each G-code temperature notice that shows with the next of
    // `answers` ("apply" or "cancel") on its own buttons, while it lives.
    std::unique_ptr<QTimer> answerTemperatureNotices(QStringList &answers);
    QString writePrintFile(int lines = 4000, const QByteArray &machine = "ts1MW0C000");
    // Opens the history window with its button and the detail of the kept
    // print whose record name is `stamp`; `act` acts on the detail once it
    // shows and must close it. The history window stays open.
    RatePrintHistory *openHistoryDetail(const QString &stamp, const std::function<void(HistoryParameter &)> &act);
    // A 20 mm cube sliced by the engine and printed on the Mini W to its end,
    // the end confirmed on the dashboard and the rating skipped, as a user
    // does: the print is kept in the history with the settings it was sliced
    // with. `stamp` gets the record's name; `afterSlice`, when given, runs
    // right after PREPARE, while the panel still shows what was sliced.
    void keepASlicedPrint(QString *stamp, const std::function<void()> &afterSlice = nullptr);
    // Its first half: the cube sliced, the Mini W picked on the before-print
    // page and PRINT pressed; the printer prints it and finishes after two
    // status polls.
    void sendASlicedPrint(QString *stamp, const std::function<void()> &afterSlice = nullptr);
    // The USB printer on the pseudo-terminal plugged in with a product id
    // (empty: unplugged), as the system's port list shows it.
    void plugUsb(const QString &productId);
    // Its row in the printer list once a discovery pass has listed it.
    int usbRow(const QString &name);
    // A printer chosen in the print tab's list has its set-up done.
    bool setUpDone();

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void beforePrintPanel_data();
    void beforePrintPanel();
    void errorCodes_data();
    void errorCodes();
    void preprintDetection_data();
    void preprintDetection();
    void reportedModelMustBeACode();
    void inkChecksGoByThePrinter_data();
    void inkChecksGoByThePrinter();
    void colourInkAlerts();
    void inkNoticesComeOneAfterAnother();
    void dontShowTodayStaysTicked();
    void nozzleCleaningNoticeAtPrint();
    void colourSliceChecksTheCartridges();
    void openedGcodePrintsAsOneGcode();
    void openedGcodeKeepsItsLaterTemperatures_data();
    void openedGcodeKeepsItsLaterTemperatures();
    void printRefusals_data();
    void printRefusals();
    void filamentWarningsInTheChosenLanguage_data();
    void filamentWarningsInTheChosenLanguage();
    void printSendsTheFile();
    void slicedCubePrintsEndToEnd();
    void finishedPrintIsConfirmedRatedAndKept();
    void finishedPrintIsConfirmedOnTheDashboard();
    void historyDetailShowsThePrintsSettings();
    void historyApplyPutsThePrintsSettingsBack();
    void prepareOnTheConnectedPrinter();
    void settingRowsStayAfterPickAndBack();
    void prepareAfterAPickSlicesForThePickedPrinter_data();
    void prepareAfterAPickSlicesForThePickedPrinter();
    void heldPrepareRunsOrSaysWhy_data();
    void heldPrepareRunsOrSaysWhy();
    void failedTransferSaysWhatHappened_data();
    void failedTransferSaysWhatHappened();
    void cancelEndsTheTransfer();
    void transferKeepsItsPage_data();
    void transferKeepsItsPage();
    void dialogOpenedDuringAnUploadLetsItEnd_data();
    void dialogOpenedDuringAnUploadLetsItEnd();
    void missingPrintFileFails();
    void decryptingModelsReceivePlainGcode_data();
    void decryptingModelsReceivePlainGcode();
    void usbPrinterSelectsItsOwnRecord_data();
    void usbPrinterSelectsItsOwnRecord();
    void unpluggedUsbPrinterMovesToItsOfflineRow();
    void wifiBoxRowSelectsThePrinterBehindIt();
    void inkRemovalNoticeForAColourPrinterWithCartridges();
    void historyFilterKeepsTheTickedPrintersPrints();
};

SimulatedPrinter *PrintFlowTest::printerAt(const QString &address)
{
    const QPair<QString, SimulatedPrinter *> printers[] = {
        {kMiniW, m_mini}, {kColour, m_colour}, {kJade, m_jade}, {kVozo, m_vozo}, {kForma, m_forma}, {kJadeW, m_jadeW}};
    for (const auto &p : printers)
        if (p.first == address)
            return p.second;
    return nullptr;
}

// The combo row of the network printer at an address, after discovery
// passes until it is listed (a pass whose reply came late lists nothing new).
int PrintFlowTest::printerRow(const QString &address)
{
    RedEzuzaru &w = window();
    int row = -1;
    const bool listed = QTest::qWaitFor([&] {
        startScheduledDiscovery(0);
        w.showPrinterList();
        for (int i = 0; i < w.printerEntries.size() && row < 0; ++i)
            if (w.printerEntries.at(i).startsWith("1," + address + ","))
                row = i;
        return row >= 0;
    }, 15000);
    if (!listed)
        qWarning() << "no row for" << address << w.printerEntries;
    return row;
}

void PrintFlowTest::choose(const QString &address)
{
    RedEzuzaru &w = window();
    const int row = printerRow(address);
    QVERIFY2(row > 0, qPrintable(address));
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
    // Whether the job prints ink is the opened file's to say: a colour job,
    // and any job for a colour printer, arrives as its print file.
    if (colour || isColourModel(currentModelCode()))
        openThroughAddFile(keptPrintFile(modelCode, colour));
    printFileModelCode = modelCode;
    w.plainGcodeLoaded = false;
    w.nozzleFilamentMetres[0] = use1;
    w.nozzleFilamentMetres[1] = 0;
    w.printFileInfo = PrintFileInfo();
    w.filamentIds[0] = w.filamentIds[1] = QString();
}

// A print file of the model's G-code, of two layers or as many as asked.
QString PrintFlowTest::keptPrintFile(const QString &modelCode, bool colour, int layers)
{
    const QString name = modelCode + (colour ? QStringLiteral("_colour") : QStringLiteral("_plain"))
                         + (layers == 2 ? QString() : QStringLiteral("_%1").arg(layers));
    const QString target = m_files.filePath(name + (colour ? QStringLiteral(".3cp") : QStringLiteral(".3w")));
    if (QFile::exists(target))
        return target;
    const QString folder = m_files.filePath(name + QStringLiteral(".d"));
    QDir().mkpath(folder);
    const QString plain = folder + QStringLiteral("/print.gcode");
    QFile gcode(plain);
    if (!gcode.open(QIODevice::WriteOnly))
        return QString();
    if (layers == 2) {
        gcode.write("; machine = " + modelCode.toLatin1() + "\n; total_layers = 2\nG21\nG1 Z0.2 F600\n"
                    "G1 X60 Y60\nG1 X80 Y60 E1\nG1 X80 Y80 E2\nG1 Z0.4\nG1 X60 Y80 E3\n");
    } else {
        gcode.write("; machine = " + modelCode.toLatin1() + "\n; total_layers = " + QByteArray::number(layers)
                    + "\nG21\n");
        double e = 0;
        for (int layer = 1; layer <= layers; ++layer) {
            QByteArray text = "G1 Z" + QByteArray::number(layer * 0.2, 'f', 2) + " F600\nG1 X60 Y60\n";
            for (int step = 0; step < 50; ++step) {
                const double x = 60 + 20 * (step % 2), y = 60 + 0.4 * step;
                text += "G1 X" + QByteArray::number(x) + " Y" + QByteArray::number(y, 'f', 1) + " E"
                        + QByteArray::number(e += 0.5, 'f', 1) + '\n';
            }
            gcode.write(text);
        }
    }
    gcode.close();
    const QString sealed = colour ? folder + QStringLiteral("/print.3w") : target;
    const int sealedResult = crypto().encryptFile(QFile::encodeName(plain).constData(),
                                                  QFile::encodeName(sealed).constData(), 0x464A7250u);
    QFile::remove(plain);
    if (sealedResult != 0)
        return QString();
    if (!colour)
        return target;
    // The colour model: a red tetrahedron standing 20 mm tall.
    QFile ply(folder + QStringLiteral("/0.ply"));
    if (!ply.open(QIODevice::WriteOnly))
        return QString();
    ply.write("ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\nproperty float z\n"
              "property uchar red\nproperty uchar green\nproperty uchar blue\nelement face 4\n"
              "property list uchar int vertex_indices\nend_header\n"
              "0 0 0 255 0 0\n20 0 0 255 0 0\n0 20 0 255 0 0\n5 5 20 255 0 0\n"
              "3 0 2 1\n3 0 1 3\n3 1 2 3\n3 2 0 3\n");
    ply.close();
    return voz::platform::zipAddFolder(target, folder) == 0 ? target : QString();
}

void PrintFlowTest::openThroughAddFile(const QString &path)
{
    RedEzuzaru &w = window();
    QVERIFY2(!path.isEmpty(), "the print file was not written");
    const QList<QPair<int, int>> expected = pageBeforeReplacing(w, path);
    const int mark = m_pages.size();
    m_pageAnswer = 1;
    const auto answerAsBefore = qScopeGuard([this] { m_pageAnswer = 2; });
    QPushButton *import = w.btn_ImportFile_2->isVisible() ? w.btn_ImportFile_2 : w.btn_ImportFile;
    QPushButton *open = import == w.btn_ImportFile_2 ? w.btn_OpenRecentlyGcodeV : w.btn_OpenRecently;
    QVERIFY2(import->isVisible() || open->isVisible(), "neither Import button is in sight");
    // The panel with Open may be in sight already; Import would close it.
    if (!open->isVisible())
        QTest::mouseClick(import, Qt::LeftButton);
    QTRY_VERIFY(open->isVisible());
    FileDialogAnswer answer({path});
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(answer.answered() >= 1);
    QCOMPARE(answer.titles.first(), QStringLiteral("Add file"));
    QTRY_VERIFY(!w.modelOpenFlow().busy);
    QCOMPARE(m_pages.mid(mark), expected);
    m_pages.erase(m_pages.begin() + mark, m_pages.end());
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == QLatin1String("3w") || suffix == QLatin1String("3cp") || suffix == QLatin1String("gcode"))
        QCOMPARE(w.lbl_FileNameValue->text(), QFileInfo(path).fileName());
}

void PrintFlowTest::installSliceEngine()
{
    SliceEngineCalls &engine = sliceEngineCalls();
    engine.sliceInitial = [](auto &&...) { return 0; };
    engine.sliceInitialColor = [](auto &&...) { return 0; };
    const auto run = [](int *progress) {
        *progress = 100;
        return 0;
    };
    engine.slice = run;
    engine.sliceColor = run;
    engine.sliceExportMemory = [](int *progress, QString &text, int) {
        *progress = 100;
        text = QStringLiteral("; machine = %1\n; filamentid = 50,50,\n; total_layers = 1\nG1 Z0.2\nG1 X10 Y10 E1\n")
                   .arg(currentModelCode());
        return 0;
    };
}

void PrintFlowTest::newPlate()
{
    RedEzuzaru &w = window();
    const QList<QPair<int, int>> expected = pageBeforeReplacing(w);
    const int mark = m_pages.size();
    m_pageAnswer = 1;
    QPushButton *newFile = w.btn_AddFile_2->isVisible() ? w.btn_AddFile_2 : w.btn_AddFile;
    QTest::mouseClick(newFile, Qt::LeftButton);
    m_pageAnswer = 2;
    QCOMPARE(m_pages.mid(mark), expected);
    m_pages.erase(m_pages.begin() + mark, m_pages.end());
    QVERIFY(w.objectPreview->container().expandedObjects().empty());
}

QList<int> PrintFlowTest::inkNoticesTaken()
{
    QList<int> numbers;
    for (const auto &notice : qAsConst(m_notices))
        numbers << notice.first;
    m_notices.clear();
    m_noticeOverlays.clear();
    return numbers;
}


MaskDialog *PrintFlowTest::inkNoticeShown()
{
    RedEzuzaru &w = window();
    QList<MaskDialog *> up;
    for (MaskDialog *overlay : w.findChildren<MaskDialog *>())
        if (overlay->isVisible() && overlay != w.maskDialog.existing() && overlay != w.maskDialog2.existing())
            up << overlay;
    return up.size() == 1 ? up.first() : nullptr;
}

void PrintFlowTest::chooseLanguage(const QString &language)
{
    RedEzuzaru &w = window();
    const int index = SettingDialog::languageNames().indexOf(language);
    QVERIFY2(index >= 0, qPrintable(language));
    w.settingDialogRunner = [index](SettingDialog &dialog) {
        dialog.show();
        dialog.form()->cbB_Language->setCurrentIndex(index);
        QTest::mouseClick(dialog.form()->btn_Ok, Qt::LeftButton);
        return dialog.result();
    };
    QTest::mouseClick(w.btn_Setting, Qt::LeftButton);
    w.settingDialogRunner = nullptr;
    QCOMPARE(w.tr("current_language"), language);
}

// A print file as the slicing run leaves it: encrypted G-code at dataFolder/0.3w.
QString PrintFlowTest::writePrintFile(int lines, const QByteArray &machine)
{
    const QString plain = dataFolder + QStringLiteral("/job.gcode");
    QFile file(plain);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("; machine = " + machine + "\n");
    for (int i = 0; i < lines; ++i)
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
    for (const QString &address : {kMiniW, kColour, kJade, kVozo, kForma, kJadeW, kBox})
        QVERIFY(PrivateTestNetwork::addAddress(address));
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    // The window's paced waits and bounds (a print request's pause and its
    // wait for the printer to confirm) shortened alike.
    voz::setWaitTimeScale(0.05);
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
    const struct
    {
        SimulatedPrinter **printer;
        QString address, tag, model;
    } others[] = {{&m_jade, kJade, "8RM3WP", "ts1JPXA000"},
                  {&m_vozo, kVozo, "8RM3WP", "tsF100A000"},
                  {&m_forma, kForma, "8RM3WP", "ts1FPEA000"},
                  {&m_jadeW, kJadeW, "8RJPWP", "ts1JPWA000"}};
    for (const auto &o : others) {
        PrinterIdentity id;
        id.address = o.address;
        id.discoveryTag = o.tag;
        id.modelCode = o.model;
        id.serialNumber = QStringLiteral("3DP01PEU00000") + o.address.right(2);
        id.moduleFirmware = QStringLiteral("1.1.") + o.address.right(2);   // one module each
        *o.printer = &m_rig.addNetworkPrinter(id);
    }
    // A Wi-Fi box answers discovery with a relay tag and its own name; its
    // status is that of the printer behind it.
    PrinterIdentity box;
    box.address = kBox;
    box.discoveryTag = QStringLiteral("8R1JPP");
    box.relayName = QStringLiteral("Box in the lab");
    box.modelCode = QStringLiteral("ts1MW0C000");
    box.serialNumber = QStringLiteral("WB0000043,8RWB1");
    box.moduleFirmware = QStringLiteral("1.1.37");
    m_box = &m_rig.addNetworkPrinter(box);
    m_usb = &m_rig.addSerialPrinter(&m_tty);
    QVERIFY(!m_tty.isEmpty());
    QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));

    RedEzuzaru &w = window();
    drawPlateViewPlain(w);
    m_unexpected.install(w);
    w.noticeAnswer = [this](int type, int kind) {
        m_pages.append({type, kind});
        return m_pageAnswer;
    };
    w.inkNoticeAnswer = [this](int notice, const QStringList &texts) {
        m_notices.append({notice, texts});
        m_noticeOverlays.append(overlayShowingNotice(window(), notice));
        return m_noticeAnswer;
    };
    w.maskNoticeAnswer = [this](int notice) {
        m_maskNotices.append({notice, overlayShowingNotice(window(), notice)});
        return 0;
    };
    // The print side's toolbar, wired as the end of start-up wires it.
    w.connectMenuSignals();
    QVERIFY(m_files.isValid());
    w.printFileErrorShown = [this](int message, int code) { m_printFileErrors.append({message, code}); };
    w.resize(testWindowSize());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.startupPromptDone = true;
    initREDezuzarus(w.printerModels);
    QSettings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu")).setValue("FeedBack", true);
}

void PrintFlowTest::init()
{
    m_notices.clear();
    m_noticeOverlays.clear();
    m_maskNotices.clear();
    m_pages.clear();
    m_unexpected.seen.clear();
    m_noticeAnswer = 0;
    m_pageAnswer = 2;
}

void PrintFlowTest::cleanup()
{
    QStringList &seen = m_unexpected.seen;
    for (const auto &notice : qAsConst(m_notices))
        seen << QStringLiteral("ink notice %1").arg(notice.first);
    for (const auto &notice : qAsConst(m_maskNotices))
        seen << QStringLiteral("mask notice %1").arg(notice.first);
    for (const auto &page : qAsConst(m_pages))
        seen << QStringLiteral("notice %1, %2").arg(page.first).arg(page.second);
    QVERIFY2(seen.isEmpty(), qPrintable(m_unexpected.text()));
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
    QTest::addColumn<QList<int>>("openAlerts");  // the ink notices the job's open shows

    const QByteArray allInks = R"("inks":{"K":{"remaining":60},"C":{"remaining":50},"M":{"remaining":50},"Y":{"remaining":50}})";
    QTest::newRow("cyan missing keeps PRINT")
        << kColour << QByteArray(R"({"inks":{"K":{"remaining":60},"M":{"remaining":50},"Y":{"remaining":50}}})")
        << "ts1CP0A000" << 1.0 << true << true
        << QStringList{"lbl_Notice_CurrentInk_C:shown", "lbl_NoticeEstimated_K:shown", "lbl_ink_C:red",
                       "lbl_Notice_CurrentInk_K:hidden", "lbl_CurrentColorInkValue_C=--%",
                       "lbl_CurrentColorInkValue_K=60%"}
        << QList<int>{8};
    QTest::newRow("black missing stops PRINT")
        << kColour << QByteArray(R"({"inks":{"C":{"remaining":50},"M":{"remaining":50},"Y":{"remaining":50}}})")
        << "ts1CP0A000" << 1.0 << true << false << QStringList{"lbl_Notice_CurrentInk_K:shown", "lbl_ink_K:red"}
        << QList<int>{8};
    QTest::newRow("inks 0/0/0/5")
        << kColour
        << QByteArray(R"({"inks":{"K":{"remaining":5},"C":{"remaining":0},"M":{"remaining":0},"Y":{"remaining":0}}})")
        << "ts1CP0A000" << 1.0 << true << true << QStringList{"lbl_CurrentColorInkValue_K=5%"} << QList<int>{8};
    QTest::newRow("inks 0/0/0/0")
        << kColour
        << QByteArray(R"({"inks":{"K":{"remaining":0},"C":{"remaining":0},"M":{"remaining":0},"Y":{"remaining":0}}})")
        << "ts1CP0A000" << 1.0 << true << false << QStringList{"lbl_CurrentColorInkValue_C=0%"} << QList<int>{8};
    QTest::newRow("no colour job shows no levels")
        << kColour << QByteArray("{" + allInks + "}") << "ts1CP0A000" << 1.0 << false << true
        << QStringList{"lbl_CurrentColorInkValue_C=--%", "lbl_CurrentColorInkValue_K=--%"}
        << QList<int>{7};  // the cartridges advised out
    QTest::newRow("15.5 m job on 12.30 m")
        << kMiniW << QByteArray(R"({"spools":[{"serial":"RAP3SIM001","remaining":12300}]})") << "ts1MW0C000" << 15.5
        << false << true
        << QStringList{"lbl_UseCartridge1Value=15.500m", "lbl_CurrentCartridge1Value=12.30m",
                       "lbl_UseCartridge1Value:red", "lbl_CurrentCartridge1Value:red",
                       "lbl_TargetPrinterValue=Vorevoz mini w+", "lbl_ConnectedPrinterWarning:hidden"}
        << QList<int>();
    QTest::newRow("empty spool stops PRINT")
        << kMiniW << QByteArray(R"({"spools":[{"serial":"RAP3SIM001","remaining":0}]})") << "ts1MW0C000" << 15.5
        << false << false << QStringList{"lbl_CurrentCartridge1Value=0m", "lbl_UseCartridge1Value:red"}
        << QList<int>();
    QTest::newRow("file for another printer")
        << kMiniW << QByteArray("{}") << "ts1MWCA000" << 1.0 << false << false
        << QStringList{"lbl_ConnectedPrinterWarning:shown", "lbl_CurrentPrinterValue:red"} << QList<int>();
    QTest::newRow("generic FXX file") << kMiniW << QByteArray("{}") << "FXX" << 1.0 << false << true
                                      << QStringList{"lbl_TargetPrinterValue=All"} << QList<int>();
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
    QFETCH(QList<int>, openAlerts);
    RedEzuzaru &w = window();
    SimulatedPrinter *sim = printer == kMiniW ? m_mini : m_colour;
    sim->setScript(script(state));
    choose(printer);
    // The job is opened against the row's printer state.
    scriptPrinter(sim, state);
    loadJob(fileModel, use1, colourJob);
    QCOMPARE(inkNoticesTaken(), openAlerts);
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
    if (QByteArray(QTest::currentDataTag()) == "cyan missing keeps PRINT") {
        saveScreenshot(w, QStringLiteral("before_print_cyan_missing"));
        // The page itself, with the cartridges, whichever side the window shows;
        // sized by its scroll area even when that was not shown yet.
        if (QWidget *page = DeferredScrollContents::complete(w.BeforePrint_ScrollArea))
            saveScreenshot(*page, QStringLiteral("before_print_page_inks"));
    }
}

// Error codes in words, as the library reads them from the printer's error
// numbers: hexadecimal codes, and the plain numbers of the early models.
void PrintFlowTest::errorCodes_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QByteArray>("errors");    // the numbers the printer sends
    QTest::addColumn<QString>("codes");        // the library's error-code text
    QTest::addColumn<QString>("message");      // empty: nothing blocks
    const QString heating = QStringLiteral(
        "Heating Error. \nPlease turn off the printer and contact service center for support.\nERROR CODE: 0011");
    const QString cartridgeOut = QStringLiteral(
        "Cartridge 1 not installed properly. \nPlease reinstall Cartridge 1 (\"Unload Filament\" then \"Load "
        "Filament\") on your printer. \nIf error persists, please contact service center for further support. ");
    QTest::newRow("heating and top door")
        << kMiniW << QByteArray("1073742081,1025") << "0011,0401"
        << heating + "\r\n\r\nPrinter top door open. Please close the top door.";
    QTest::newRow("printable by") << kMiniW << QByteArray("525") << "020D"
                                  << QStringLiteral("File is printable by :ts1MW0C000");
    QTest::newRow("numeric cartridge code") << kVozo << QByteArray("16") << "16" << cartridgeOut;
    // A "0" among the codes adds nothing and hides nothing.
    QTest::newRow("numeric 0,16") << kVozo << QByteArray("0,16") << "0,16" << cartridgeOut;
    // A zero after a code clears the library's list: nothing is left to show.
    QTest::newRow("numeric 16,0") << kVozo << QByteArray("16,0") << "0" << QString();
    QTest::newRow("hexadecimal numbers on a numeric model") << kVozo << QByteArray("1025") << "0401" << QString();
}

void PrintFlowTest::errorCodes()
{
    QFETCH(QString, printer);
    QFETCH(QByteArray, errors);
    QFETCH(QString, codes);
    QFETCH(QString, message);
    RedEzuzaru &w = window();
    choose(printer);
    loadJob(printer == kVozo ? QStringLiteral("tsF100A000") : QStringLiteral("ts1MW0C000"), 1, false);
    scriptPrinter(printerAt(printer), R"({"errorNumbers":")" + errors + R"("})");
    QCOMPARE(w.printerInfo->errorCode, codes);
    w.btn_Print->setEnabled(true);
    w.DetectErrorCode();
    QCOMPARE(w.printerInfo->numericErrorCodes, printer == kVozo);
    QCOMPARE(w.lbl_BeforePrintError1->text(), message);
    QCOMPARE(w.lbl_BeforePrintError1->textFormat(), Qt::PlainText);
    QCOMPARE(w.btn_Print->isEnabled(), message.isEmpty());
    QCOMPARE(w.BeforePrintErrorWidget->isHidden(), message.isEmpty());

    // No error: the pre-print detection runs and leaves PRINT as it was.
    scriptPrinter(printerAt(printer), R"({"errorNumbers":"0"})");
    w.btn_Print->setEnabled(true);
    w.DetectErrorCode();
    QVERIFY(w.btn_Print->isEnabled());
    QVERIFY(!!w.BeforePrintErrorWidget->isHidden());
}

void PrintFlowTest::preprintDetection_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("fileDiameter");
    QTest::addColumn<QString>("fileMaterial");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("printOffered");
    QTest::addColumn<bool>("spoolShown");   // the spool's remaining length on the panel
    QTest::newRow("spool 51 fits file 50")
        << kMiniW << QByteArray(R"({"spools":[{"materialCode":"51","remaining":90000}]})") << "" << "50" << ""
        << true << true;
    QTest::newRow("laser head") << kMiniW << QByteArray(R"({"laserHead":true})") << "" << ""
                                << "Please install/reinstall your printer nozzle" << false << true;
    const QString otherNozzle = QStringLiteral("You need a different nozzle (0.6mm diameter) to print this file.");
    QTest::newRow("0.6 mm file on a 0.4 mm nozzle")
        << kJade << QByteArray(R"({"nozzleDiameter":0.4})") << "0.6" << "" << otherNozzle << false << true;
    QTest::newRow("0.6 mm file on a 0.6 mm nozzle")
        << kJade << QByteArray(R"({"nozzleDiameter":0.6})") << "0.6" << "" << "" << true << true;
    // Files of two-nozzle printers name one diameter per nozzle: the first counts.
    QTest::newRow("two diameters, the first fits")
        << kJade << QByteArray(R"({"nozzleDiameter":0.4})") << "0.4,0.6" << "" << "" << true << true;
    QTest::newRow("two diameters, the first differs")
        << kJade << QByteArray(R"({"nozzleDiameter":0.4})") << "0.6,0.4" << "" << otherNozzle << false << true;
    QTest::newRow("diameter not checked on this model")
        << kMiniW << QByteArray(R"({"nozzleDiameter":0.4})") << "0.6" << "" << "" << true << true;
    // Another maker's filament card passes the material check on this model;
    // the spool's remaining length is not shown for it.
    QTest::newRow("other maker's card")
        << kForma << QByteArray(R"({"spools":[{"serial":"GB9XZ00000P0001","remaining":90000}]})") << "" << "50"
        << "" << true << false;
    QTest::newRow("own card of another material")
        << kForma << QByteArray(R"({"spools":[{"serial":"RAT3SIM0000001","remaining":90000}]})") << "" << "50"
        << "You do not have proper printing material to print this file.(Tough PLA is installed; PLA is required)"
        << false << true;
}

void PrintFlowTest::preprintDetection()
{
    QFETCH(QString, printer);
    QFETCH(QByteArray, state);
    QFETCH(QString, fileDiameter);
    QFETCH(QString, fileMaterial);
    QFETCH(QString, message);
    QFETCH(bool, printOffered);
    QFETCH(bool, spoolShown);
    RedEzuzaru &w = window();
    choose(printer);
    loadJob(printerAt(printer)->identity().modelCode, 1, false);
    w.printFileInfo.nozzleDiameter = fileDiameter;
    w.filamentIds[0] = fileMaterial;
    scriptPrinter(printerAt(printer), state);
    w.btn_Print->setEnabled(true);
    w.DetectBeforePrint();
    QCOMPARE(w.lbl_BeforePrintError1->text(), message);
    QCOMPARE(w.btn_Print->isEnabled(), printOffered);
    QCOMPARE(w.lbl_CurrentCartridge1Value->isHidden(), !spoolShown);
}

// A printer whose reported model is no model code (too long to be one) but
// begins with a code the nozzle check covers: the checks go by the last code
// it reported, whether or not a spool comes with the text.
void PrintFlowTest::reportedModelMustBeACode()
{
    RedEzuzaru &w = window();
    choose(kMiniW);
    QCOMPARE(w.printerInfo->printerModelName, QStringLiteral("ts1MW0C000"));
    m_mini->setModelCode(QStringLiteral("ts1JPXA0") + QString(40, QLatin1Char('Z')));
    const auto restore = qScopeGuard([this] { m_mini->setModelCode(QStringLiteral("ts1MW0C000")); });
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    w.printFileInfo.nozzleDiameter = QStringLiteral("0.6");
    scriptPrinter(m_mini, R"({"nozzleDiameter":0.4,"spools":[{"materialCode":"50","remaining":90000}]})");
    w.btn_Print->setEnabled(true);
    w.DetectBeforePrint();
    QCOMPARE(w.printerInfo->printerModelName, QStringLiteral("ts1MW0C000"));
    QCOMPARE(w.lbl_BeforePrintError1->text(), QString());
    QVERIFY(w.btn_Print->isEnabled());
}

// The ink check of a colour job goes by the printer: black is checked
// wherever the printer has a black cartridge, and the low-ink notice is
// given only by the printers that give it, whichever printer the file was
// made for.
void PrintFlowTest::inkChecksGoByThePrinter_data()
{
    QTest::addColumn<QString>("printerModel");
    QTest::addColumn<QString>("fileModel");
    QTest::addColumn<QString>("inkNeeded");   // C, M, Y, K
    QTest::addColumn<bool>("notice");
    QTest::addColumn<bool>("blackRed");
    QTest::newRow("ts1JCXA0 printer, single-set file, cyan short")
        << "ts1JCXA000" << "ts1MWCA000" << "30%,10%,10%,10%" << false << false;
    QTest::newRow("ts1CP0A0 printer, single-set file, black short")
        << "ts1CP0A000" << "ts1MWCA000" << "10%,10%,10%,30%" << true << true;
    QTest::newRow("ts1CP0A0 printer, its own file, cyan short")
        << "ts1CP0A000" << "ts1CP0A000" << "30%,10%,10%,10%" << true << false;
}

void PrintFlowTest::inkChecksGoByThePrinter()
{
    QFETCH(QString, printerModel);
    QFETCH(QString, fileModel);
    QFETCH(QString, inkNeeded);
    QFETCH(bool, notice);
    QFETCH(bool, blackRed);
    RedEzuzaru &w = window();
    choose(kColour);
    m_colour->setModelCode(printerModel);
    const auto restore = qScopeGuard([this] { m_colour->setModelCode(QStringLiteral("ts1CP0A000")); });
    // Every ink at 20 %, which counts as low: the job's open names them on
    // the shopping notice.
    const QByteArray state = R"({"spools":[{"materialCode":"50","remaining":90000}],
        "inks":{"K":{"remaining":20},"C":{"remaining":20},"M":{"remaining":20},"Y":{"remaining":20}}})";
    scriptPrinter(m_colour, state);
    loadJob(fileModel, 1, true);
    QCOMPARE(inkNoticesTaken(), QList<int>{8});
    scriptPrinter(m_colour, state);
    QCOMPARE(w.printerInfo->printerModelName, printerModel);
    // The job's ink use, as the loaded file shows it.
    const QStringList needed = inkNeeded.split(QLatin1Char(','));
    QLabel *const labels[4] = {w.lbl_UseColorInkValue_C, w.lbl_UseColorInkValue_M, w.lbl_UseColorInkValue_Y,
                               w.lbl_UseColorInkValue_K};
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(needed.at(i));
    w.btn_Print->setEnabled(true);
    w.DetectBeforePrint();
    const QString shown = w.lbl_BeforePrintError1->text();
    QVERIFY2(shown.contains(QLatin1String("not be enough ink")) == notice, qPrintable(shown));
    QCOMPARE(style(w.lbl_UseColorInkValue_K).contains(QLatin1String("red")), blackRed);
    QVERIFY(w.btn_Print->isEnabled());
}

void PrintFlowTest::colourInkAlerts()
{
    RedEzuzaru &w = window();
    m_noticeOverlays.clear();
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
    saveScreenshot(*w.maskDialog, QStringLiteral("ink_alert_spool_low"));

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
    // The ink notices are the first overlay's (those the job's opening
    // raised too); the second stays for model loading and failed slicing.
    QVERIFY(m_noticeOverlays.size() >= 3);
    QCOMPARE(m_noticeOverlays.count(1), m_noticeOverlays.size());
}

// Without the test's answers the ink notices come as the user sees them:
// one overlay at a time, the next once the one before is closed, a notice
// already waiting not queued again. They run no loop of their own: the
// check returns while they are shown.
void PrintFlowTest::inkNoticesComeOneAfterAnother()
{
    RedEzuzaru &w = window();
    choose(kColour);
    loadJob(QStringLiteral("ts1CP0A000"), 1, true);
    // The inks fine, the spool low: the ink-care page, then the shopping notice.
    scriptPrinter(m_colour, R"({"spools":[{"serial":"RAP3SIM001","remaining":25000}],
        "inks":{"K":{"serial":"SIMINKKK0000","remaining":60},"C":{"serial":"SIMINKCK0000","remaining":50},
        "M":{"remaining":50},"Y":{"remaining":50}}})");
    QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).remove(QStringLiteral("ColorInkCHKDate"));
    const auto answers = std::exchange(w.inkNoticeAnswer, nullptr);
    const auto answerAgain = qScopeGuard([&w, answers] { w.inkNoticeAnswer = answers; });
    // Each in an overlay of its own in the window, beside the window's two.
    const auto shown = [this] { return inkNoticeShown(); };
    w.showColorInkAlert();
    w.showColorInkAlert();   // again while the first notice is up
    QTRY_VERIFY(shown());
    QCOMPARE(shown()->form()->stackedWidget->currentIndex(), noticePage(5));
    saveScreenshot(w, QStringLiteral("ink_care_notice"));
    QTest::mouseClick(shown()->form()->btn_OK_ColorInk, Qt::LeftButton);
    QTRY_VERIFY(shown());
    QCOMPARE(shown()->form()->stackedWidget->currentIndex(), noticePage(8));
    QCOMPARE(shown()->form()->lbl_ColorInkEmpty_Title->text(), QStringLiteral("Cartridge 1 is low on filament.(25%)"));
    QTest::mouseClick(shown()->form()->btn_ColorInk_Cancel, Qt::LeftButton);
    QVERIFY(!shown());
}

// "Don't show me today", ticked on the ink-care page that the open of a
// colour job shows, is still ticked when the page comes again the next day.
void PrintFlowTest::dontShowTodayStaysTicked()
{
    RedEzuzaru &w = window();
    choose(kColour);
    scriptPrinter(m_colour, R"({"inks":{"K":{"serial":"SIMINKKK0000","remaining":60},"C":{"serial":"SIMINKCK0000","remaining":50},
        "M":{"remaining":50},"Y":{"remaining":50}}})");
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    const QVariant storedBefore = store.value(QStringLiteral("ColorInkCHKDate"));
    store.remove(QStringLiteral("ColorInkCHKDate"));
    const auto answers = std::exchange(w.inkNoticeAnswer, nullptr);
    const auto answerAgain = qScopeGuard([&w, answers, &store, storedBefore] {
        w.inkNoticeAnswer = answers;
        if (storedBefore.isValid())
            store.setValue(QStringLiteral("ColorInkCHKDate"), storedBefore);
        else
            store.remove(QStringLiteral("ColorInkCHKDate"));
    });

    loadJob(QStringLiteral("ts1CP0A000"), 1, true);
    QTRY_VERIFY(inkNoticeShown());
    MaskDialog *notice = inkNoticeShown();
    QCOMPARE(notice->form()->stackedWidget->currentIndex(), noticePage(5));
    QCheckBox *box = notice->form()->chk_DontShow;
    QVERIFY(box->isVisible());
    QVERIFY(!box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(box->isChecked());
    QTest::mouseClick(notice->form()->btn_OK_ColorInk, Qt::LeftButton);
    QTRY_VERIFY(!inkNoticeShown());
    QCOMPARE(store.value(QStringLiteral("ColorInkCHKDate")).toDate(), QDate::currentDate());

    // The next day it comes again, its box as the user left it.
    store.setValue(QStringLiteral("ColorInkCHKDate"), QDate::currentDate().addDays(-1));
    loadJob(QStringLiteral("ts1CP0A000"), 1, true);
    QTRY_VERIFY(inkNoticeShown());
    notice = inkNoticeShown();
    QCOMPARE(notice->form()->stackedWidget->currentIndex(), noticePage(5));
    QVERIFY(notice->form()->chk_DontShow->isChecked());
    saveScreenshot(w, QStringLiteral("ink_care_notice_still_ticked"));
    QTest::mouseClick(notice->form()->btn_OK_ColorInk, Qt::LeftButton);
    QTRY_VERIFY(!inkNoticeShown());
    QCOMPARE(store.value(QStringLiteral("ColorInkCHKDate")).toDate(), QDate::currentDate());
}

// A Mini W whose nozzle has printed 50 hours since the last reminder: PRINT
// asks first to clean the nozzle, on the first overlay; declined, the print
// goes on to the printer's checks (here its missing SD card). The reminder
// comes again only after the next 25 hours.
void PrintFlowTest::nozzleCleaningNoticeAtPrint()
{
    RedEzuzaru &w = window();
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    QVERIFY(!writePrintFile().isEmpty());
    m_mini->setScript(script(R"({"nozzleSerial":"N1-A2-B3-C4-D5-E6-3000","sdCard":false})"));
    m_maskNotices.clear();
    w.on_btn_Print_clicked();
    QCOMPARE(m_maskNotices, (QList<QPair<int, int>>{{3, 1}}));
    QVERIFY(w.lbl_BeforePrintError1->text().startsWith(QLatin1String("SD card not found")));
    m_maskNotices.clear();
    w.on_btn_Print_clicked();
    QVERIFY(m_maskNotices.isEmpty());
}

// The cartridge checks follow the job the user made: after PREPARE with
// colour inkjet on, a low cartridge is named and fitted cartridges are
// welcome; after a plain slice (a colour package opened before it) no
// cartridge is named, and fitted cartridges are advised out.
void PrintFlowTest::colourSliceChecksTheCartridges()
{
    RedEzuzaru &w = window();
    const QByteArray lowBlack = R"({"spools":[{"materialCode":"50","remaining":90000}],
        "inks":{"K":{"serial":"SIMINKK0K000","remaining":15},"C":{"serial":"SIMINKC0K000","remaining":50},
        "M":{"serial":"SIMINKM0K000","remaining":50},"Y":{"serial":"SIMINKY0K000","remaining":50}}})";
    const QByteArray allFine = R"({"spools":[{"materialCode":"50","remaining":90000}],
        "inks":{"K":{"serial":"SIMINKK0K000","remaining":60},"C":{"serial":"SIMINKC0K000","remaining":50},
        "M":{"serial":"SIMINKM0K000","remaining":50},"Y":{"serial":"SIMINKY0K000","remaining":50}}})";
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    store.remove(QStringLiteral("ColorInkCHKDate"));
    installSliceEngine();
    const auto engineBack = qScopeGuard([] { resetEngineCalls(); });
    choose(kColour);
    scriptPrinter(m_colour, lowBlack);
    QVERIFY(currentModelCode().startsWith(QLatin1String("ts1CP0A0")));
    const QString cube20 = writeCube20(m_files.path());
    // No question of the window may come.
    const auto slice = [&](bool colour) {
        newPlate();
        QVERIFY(setColourSwitch(w, colour));
        openThroughAddFile(cube20);
        QCOMPARE(w.objectPreview->container().expandedObjects().size(), std::size_t(1));
        QCOMPARE(w.fullColorEnabled, colour);
        QVERIFY(w.btn_Export->isEnabled());
        QTest::mouseClick(w.btn_Export, Qt::LeftButton);
        QCOMPARE(m_pages, (QList<QPair<int, int>>{}));
        QVERIFY(w.isSliced);
    };

    // Black at 15 %: named on the shopping notice.
    slice(true);
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).first, 8);
    QCOMPARE(m_notices.at(0).second, QStringList{"Insufficient ink, please replace (K) ink cartridges."});
    m_notices.clear();
    QVERIFY(!w.lbl_Notice_CurrentInk_K->isHidden());

    // All four fitted and full: the ink-care page, never the advice to take
    // the cartridges out, and PRINT stays offered.
    scriptPrinter(m_colour, allFine);
    slice(true);
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).first, 5);
    m_notices.clear();
    QVERIFY2(w.btn_Print->isEnabled(), qPrintable(w.lbl_BeforePrintError1->text()));

    // A colour package opened from the disk is a colour job too.
    scriptPrinter(m_colour, lowBlack);
    openThroughAddFile(keptPrintFile(QStringLiteral("ts1CP0A000"), true));
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).second, QStringList{"Insufficient ink, please replace (K) ink cartridges."});
    m_notices.clear();

    // Then a plain slice: no ink to check, and the fitted cartridges are
    // advised out.
    slice(false);
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).first, 7);
    m_notices.clear();
    QVERIFY(w.lbl_Notice_CurrentInk_K->isHidden());
    newPlate();
}

// Another slicer's G-code opened through the add-file dialog on a printer
// that takes G-code: PRINT asks about the temperatures the printer does not
// take. Answered with "Apply modified setting", the printer receives
// "1.gcode" with the program's header, the nozzle type the printer reports
// and the nozzle held to its 230 °C; answered with Cancel, nothing is sent
// and PRINT is offered again.
void PrintFlowTest::openedGcodePrintsAsOneGcode()
{
    RedEzuzaru &w = window();
    m_jadeW->setScript(script(R"({"filamentInsertedFm":true,"nozzleType":"5",)"
                              R"("spools":[{"materialCode":"50","remaining":90000}]})",
                              R"("uploadHeatingPolls":0,"uploadPrintingPolls":1,)"));
    choose(kJadeW);
    QVERIFY(currentPrinter.GCodeSave);
    QTRY_COMPARE(w.cbb_nozzleType->currentText(), QStringLiteral("Hardened Steel"));
    const QString path = m_files.filePath(QStringLiteral("other_slicer.gcode"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(";FLAVOR:Marlin\r\n;TIME:5400\r\n;Filament used: 2.5m\r\n;Generated with Cura_SteamEngine 4.8\r\n"
               "M104 S275 ; hot\r\nM190 S95\r\nG28\r\nG1 Z0.2 F600\r\nG1 X60 Y60\r\nG1 X80 Y60 E1\r\n");
    file.close();
    openThroughAddFile(path);
    QVERIFY(w.plainGcodeLoaded);
    QCOMPARE(w.lbl_FileFormatValue->text(), QStringLiteral(".gcode"));

    // The notice answered on its own buttons.
    QStringList answers;
    const auto answering = answerTemperatureNotices(answers);

    answers = QStringList{QStringLiteral("cancel")};
    const int uploads = m_jadeW->uploads().size();
    QVERIFY(w.btn_Print->isEnabled());
    QTest::mouseClick(w.btn_Print, Qt::LeftButton);
    QVERIFY(answers.isEmpty());
    QCOMPARE(m_jadeW->uploads().size(), uploads);
    QVERIFY(w.btn_Print->isEnabled());
    QVERIFY(!w.btn_Print->isHidden());
    QVERIFY(w.btn_CancelPrint->isHidden());

    answers = QStringList{QStringLiteral("apply")};
    QByteArray received;
    m_jadeW->setUploadHook(decryptUploadInto(received));
    QTest::mouseClick(w.btn_Print, Qt::LeftButton);
    m_jadeW->setUploadHook({});
    QVERIFY(answers.isEmpty());
    QCOMPARE(m_jadeW->uploads().size(), uploads + 1);
    QCOMPARE(m_jadeW->uploads().last().name, QStringLiteral("1.gcode"));
    QVERIFY2(received.startsWith("; filename = 1.gcode\r\n"), received.left(80).constData());
    QVERIFY2(received.contains("; nozzle_type = 5\r\n"), received.left(400).constData());
    QVERIFY(received.contains("M104 S230 ; hot\r\n"));
    QVERIFY(!received.contains("S275"));
    QCOMPARE(m_jadeW->printingUpload(), QStringLiteral("1.gcode"));
    QVERIFY(w.btn_Print->isEnabled());
    newPlate();
}

std::unique_ptr<QTimer> PrintFlowTest::answerTemperatureNotices(QStringList &answers)
{
    RedEzuzaru &w = window();
    auto answering = std::make_unique<QTimer>();
    connect(answering.get(), &QTimer::timeout, answering.get(), [&w, &answers] {
        MaskDialog *notice = w.maskDialog.existing();
        if (!notice || !notice->form()->btn_ApplyModiSet->isVisible() || answers.isEmpty())
            return;
        QTest::mouseClick(answers.takeFirst() == QLatin1String("apply") ? notice->form()->btn_ApplyModiSet
                                                                       : notice->form()->btn_Cancel,
                          Qt::LeftButton);
    });
    answering->start(20);
    return answering;
}

// Another slicer's G-code that heats up at its start, changes the nozzle
// temperature later on and turns its heaters off at its end, printed on a
// printer that takes G-code. Its start-up temperatures are within the
// printer's limits: a later cooler nozzle is the file's own choice and is
// sent as it stands, with no notice; a later value above the printer's
// maximum is held to it after the notice. "M191" follows the start-up
// temperatures, never the heaters turned off at the end.
void PrintFlowTest::openedGcodeKeepsItsLaterTemperatures_data()
{
    QTest::addColumn<QByteArray>("later");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("asked");
    QTest::newRow("cooler standby") << QByteArray("M104 S150\r\n") << QByteArray("M104 S150\r\n") << false;
    QTest::newRow("too hot") << QByteArray("M104 S250\r\n") << QByteArray("M104 S230\r\n") << true;
}

void PrintFlowTest::openedGcodeKeepsItsLaterTemperatures()
{
    QFETCH(QByteArray, later);
    QFETCH(QByteArray, sent);
    QFETCH(bool, asked);
    RedEzuzaru &w = window();
    m_jadeW->setScript(script(R"({"filamentInsertedFm":true,"spools":[{"materialCode":"50","remaining":90000}]})",
                              R"("uploadHeatingPolls":0,"uploadPrintingPolls":1,)"));
    choose(kJadeW);
    QVERIFY(currentPrinter.GCodeSave);

    QByteArray moves;
    for (int i = 0; i < 200; ++i)
        moves += "G1 X" + QByteArray::number(60 + i % 40) + " Y60 E" + QByteArray::number(i) + "\r\n";
    const QByteArray startUp = "M104 S200\r\nM109 S200\r\nM190 S60\r\nG28\r\nG1 Z0.2 F600\r\n";
    const QByteArray ending = "M140 S0\r\nM104 S0\r\nM84\r\n";
    const QString path = m_files.filePath(QStringLiteral("later_temperatures.gcode"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(";FLAVOR:Marlin\r\n;Generated with Cura_SteamEngine 4.8\r\n" + startUp + moves + later + moves + ending);
    file.close();
    QVERIFY(file.size() > 5000);
    openThroughAddFile(path);
    QVERIFY(w.plainGcodeLoaded);

    QStringList answers{QStringLiteral("apply")};
    const auto answering = answerTemperatureNotices(answers);
    const int uploads = m_jadeW->uploads().size();
    QByteArray received;
    m_jadeW->setUploadHook(decryptUploadInto(received));
    QTest::mouseClick(w.btn_Print, Qt::LeftButton);
    m_jadeW->setUploadHook({});
    QCOMPARE(answers.isEmpty(), asked);
    QCOMPARE(m_jadeW->uploads().size(), uploads + 1);
    QVERIFY2(received.contains("M109 S200\r\nM191\r\nM190 S60\r\n"), received.left(600).constData());
    QCOMPARE(received.count("M191"), 1);
    QVERIFY(received.contains(moves + sent + moves + ending));
    QVERIFY(received.endsWith(ending));
    newPlate();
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

// The two filament warnings before a print read in the language chosen in
// the preferences: the notice for a tag-less spool, shown again by the
// language change, and the refusal of PRINT with no filament loaded.
void PrintFlowTest::filamentWarningsInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("otherMakersFilament");
    QTest::addColumn<QString>("noFilament");
    QTest::newRow("German") << "German" << "Die Druckqualität kann bei Filament von Drittanbietern abweichen"
                            << "Kein eingelegtes Filament erkannt. Bitte legen Sie vor dem Drucken Filament ein.";
    QTest::newRow("Japanese") << "Japanese" << "サードパーティ製フィラメントでは印刷品質が異なる場合があります"
                              << "フィラメントが検出されません。印刷前にフィラメントを装填してください。";
    QTest::newRow("Russian") << "Russian"
                             << "При использовании прутка сторонних производителей качество печати может отличаться"
                             << "Загруженный пруток не обнаружен; загрузите пруток перед печатью.";
}

void PrintFlowTest::filamentWarningsInTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, otherMakersFilament);
    QFETCH(QString, noFilament);
    RedEzuzaru &w = window();
    const auto english = qScopeGuard([this] { chooseLanguage(QStringLiteral("English")); });
    QWidget *page = DeferredScrollContents::complete(w.BeforePrint_ScrollArea);
    QVERIFY(page);
    QList<QPixmap> shots;

    choose(kJade);
    loadJob(QStringLiteral("ts1JPXA000"), 1, false);
    scriptPrinter(m_jade, R"({"spools":[{"serial":"--------------","remaining":90000}]})");
    chooseLanguage(language);
    QCOMPARE(w.lbl_BeforePrintError1->text(), otherMakersFilament);
    QVERIFY(!w.BeforePrintErrorWidget->isHidden());
    shots << page->grab();

    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    QVERIFY(!writePrintFile().isEmpty());
    scriptPrinter(m_mini, "{}");
    w.BeforePrintStatusCheck();   // the page as a finished slice opens it
    QVERIFY(w.btn_Print->isEnabled());
    // The filament is taken out before PRINT is pressed.
    m_mini->setScript(script(R"({"filamentInserted":false})"));
    QTest::mouseClick(w.btn_Print, Qt::LeftButton);
    QCOMPARE(w.lbl_BeforePrintError1->text(), noFilament);
    QVERIFY(!w.btn_Print->isEnabled());
    shots << page->grab();

    QPixmap both(shots[0].width() + shots[1].width(), qMax(shots[0].height(), shots[1].height()));
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, shots[0]);
    painter.drawPixmap(shots[0].width(), 0, shots[1]);
    painter.end();
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    QVERIFY(both.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/filament_warnings_%1.png").arg(language)));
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
    m_mini->setUploadHook(decryptUploadInto(decrypted));
    const int uploads = m_mini->uploads().size();
    w.on_btn_Print_clicked();
    m_mini->setUploadHook({});
    QCOMPARE(m_mini->uploads().size(), uploads + 1);
    QCOMPARE(decrypted, readAll(plain));
    const QString stamp = w.printRecordName;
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

void PrintFlowTest::failedTransferSaysWhatHappened_data()
{
    QTest::addColumn<QString>("faultText");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fileKept");   // the printer holds the whole file
    const QString check = QStringLiteral(" Check that it is switched on and connected, then try again.");
    QTest::newRow("refused") << "refuse-blocks" << "Printer is busy. Please try again later." << false;
    QTest::newRow("hung up mid-transfer")
        << "drop=9000" << "The connection to the printer was lost while the file was being sent." + check << false;
    QTest::newRow("silent mid-transfer")
        << "stall=20000" << "The printer stopped answering while the file was being sent." + check << false;
    const QString mayHold = QStringLiteral(
        "The connection to the printer was lost after the whole file was sent. The printer may have received the "
        "file and start printing it: check the printer before you print again.");
    QTest::newRow("silent at the last block") << "silent-after-upload" << mayHold << true;
    QTest::newRow("hung up after the last block") << "gone-after-upload" << mayHold << true;
}

// A transfer that fails never counts as sent, and says what happened: the
// busy printer that refused, a link that went mid-transfer, or one that went
// once the whole file was out, when the printer may print it all the same.
void PrintFlowTest::failedTransferSaysWhatHappened()
{
    QFETCH(QString, faultText);
    QFETCH(QString, message);
    QFETCH(bool, fileKept);
    RedEzuzaru &w = window();
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    QVERIFY(!writePrintFile().isEmpty());
    m_mini->setScript(script("{}"));
    // The status polls before the transfer take some; the transfer takes one.
    for (int i = 0; i < 8; ++i)
        m_mini->queueFault(fault(faultText.toLatin1().constData()));
    const int uploads = m_mini->uploads().size();
    w.on_btn_Print_clicked();
    dropFaults(m_mini);
    QCOMPARE(w.lbl_BeforePrintError1->text(), message);
    QVERIFY(!w.BeforePrintErrorWidget->isHidden());
    QVERIFY(w.btn_Print->isEnabled());
    QCOMPARE(w.Slider_progressbar_Print->value(), 0);
    QCOMPARE(m_mini->uploads().size(), uploads + (fileKept ? 1 : 0));
    QVERIFY(!QFile::exists(dataFolder + "/" + w.printRecordName + ".3w"));
    if (QWidget *page = DeferredScrollContents::complete(w.BeforePrint_ScrollArea))
        saveScreenshot(*page, QStringLiteral("failed-transfer-") + QString::fromLatin1(QTest::currentDataTag()));
}

// The whole way a user takes: a 20 mm cube sliced by the engine, the printer
// picked on the before-print page, PRINT. The printer receives the print
// file intact and prints it.
void PrintFlowTest::slicedCubePrintsEndToEnd()
{
    VOZ_REQUIRE_SLICING_ENGINE();
    RedEzuzaru &w = window();
    m_mini->setScript(script("{}"));
    choose(kMiniW);
    QVERIFY(currentModelCode().startsWith(QLatin1String("ts1MW0C0")));
    clearPlate(w);
    QVERIFY(placeBox(w, QVector3D(20, 20, 20), QPointF(0, 0), 0, QStringLiteral("cube.stl")));
    QVERIFY(w.btn_Export->isEnabled());
    m_printFileErrors.clear();
    w.btn_Export->click();
    QVERIFY(w.isSliced);
    // The engine's estimate of the job, never a zero time.
    const int seconds = w.printFileInfo.printTimeSeconds.toInt();
    QVERIFY2(seconds > 60, qPrintable(w.printFileInfo.printTimeSeconds));
    QCOMPARE(w.lbl_PrintTimeValue->text(), PrintFileInfo::formatPrintTime(seconds));
    QCOMPARE(w.lbl_FileFormatValue->text(), QStringLiteral(".3w"));
    QVERIFY(w.nozzleFilamentMetres[0] > 0);

    // The printer holds the job's material; the user picks it on the before-print page.
    const QString material = w.filamentIds[0];
    QVERIFY(!material.isEmpty());
    m_mini->setScript(script(R"({"spools":[{"materialCode":")" + material.toLatin1() + R"(","remaining":150000}]})",
                             R"("uploadHeatingPolls":0,"uploadPrintingPolls":2,)"));
    const int row = printerRow(kMiniW);
    QVERIFY(row > 0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(row);
    QCOMPARE(w.lbl_BeforePrintError1->text(), QString());
    QCOMPARE(w.lbl_TargetPrinterValue->text(), QStringLiteral("Vorevoz mini w+"));
    QVERIFY(w.lbl_ConnectedPrinterWarning->isHidden());
    QVERIFY2(w.btn_Print->isEnabled(), "the before-print checks refuse the sliced job");
    // The page is on the print side: its bar shows PRINT and nothing polls the dashboard.
    QCOMPARE(w.tabSwitchWidget_Print->currentIndex(), 0);
    QVERIFY(!w.dashboard->isPolling());
    saveScreenshot(w, QStringLiteral("before_print_sliced_cube"));

    QByteArray received;
    m_mini->setUploadHook(decryptUploadInto(received));
    const int uploads = m_mini->uploads().size();
    w.btn_Print->click();
    m_mini->setUploadHook({});
    QCOMPARE(m_printFileErrors, (QList<QPair<int, int>>{}));
    QCOMPARE(m_mini->uploads().size(), uploads + 1);
    QCOMPARE(w.lbl_BeforePrintError1->text(), QString());

    // Byte for byte the print file the slice made.
    const QString sealed = dataFolder + "/0.3w", opened = dataFolder + "/sent.gcode";
    QVERIFY(QFile::exists(sealed));
    QFile::remove(opened);
    QCOMPARE(crypto().decryptFile(QFile::encodeName(sealed).constData(), QFile::encodeName(opened).constData(),
                                  nullptr),
             0);
    const QByteArray printFile = readAll(opened);
    QVERIFY(printFile.contains("G1 "));
    QCOMPARE(received, printFile);

    const QString stamp = w.printRecordName;
    QCOMPARE(m_mini->printingUpload(), stamp + ".3w");
    QVERIFY(!QFile::exists(dataFolder + "/" + stamp + ".3w"));
    for (const char *suffix : {".txt", ".json"})
        QVERIFY2(QFile::exists(dataFolder + "/RatePrinting/" + stamp + suffix), suffix);
    QVERIFY(w.btn_Print->isEnabled());
    QVERIFY(!w.btn_Print->isHidden());
    QVERIFY(w.btn_CancelPrint->isHidden());
    startScheduledListener(0);
    w.printerInfo->updatePrinterInfo();
    QCOMPARE(w.printerInfo->printerStatus, QStringLiteral("9505"));
}

// A sliced print sent to the Mini W ends by itself while the user watches
// the dashboard: it shows the job completed with a button to confirm it;
// confirmed, the printer is ready and the rating of the print follows by
// itself. Its answer puts the print into the history.
void PrintFlowTest::finishedPrintIsConfirmedRatedAndKept()
{
    VOZ_REQUIRE_SLICING_ENGINE();
    RedEzuzaru &w = window();
    QString stamp;
    sendASlicedPrint(&stamp);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!stamp.isEmpty());
    QSettings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu")).setValue("FeedBack", true);
    QVERIFY(currentPrinter.RateHistory);

    VidIdodUzeziR *board = w.dashboard.get();
    Ui::VidIdodUzeziR *ui = board->ui;
    QStringList shown;
    for (int tick = 0; tick < 8 && !shown.contains(QStringLiteral("Completed...")); ++tick) {
        board->timerMenuTick();
        shown << ui->lbl_PrinterStatus->text();
    }
    QVERIFY2(shown.contains(QStringLiteral("Completed...")), qPrintable(shown.join(", ")));
    QVERIFY(!board->dashboardComplete->isHidden());
    QVERIFY(ui->btn_Complete->isVisibleTo(board));
    QVERIFY(ui->btn_Complete->isEnabled());
    saveScreenshot(*board, QStringLiteral("print_completed_dashboard"));

    // The rating is answered when it comes: Skip keeps the print.
    bool offered = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, &answer, [&] {
        if (offered || !w.ratingDialog->isVisible())
            return;
        offered = true;
        saveScreenshot(w, QStringLiteral("print_rating_offered"));
        w.ratingDialog->form()->btn_successNo->click();
        w.ratingDialog->form()->btn_Skip->click();
    });
    answer.start(50);
    // The confirmation is waited for until a poll of the dashboard reads it.
    const auto programsInterval = pollDashboardEvery(board, 300);
    ui->btn_Complete->click();
    const QList<QByteArray> commands = m_mini->commandsSeen();
    QVERIFY(std::any_of(commands.begin(), commands.end(),
                        [](const QByteArray &c) { return c.contains("print:[complete]"); }));
    QVERIFY(!ui->lbl_Warning->text().contains(QLatin1String("did not confirm")));
    board->timerMenuTick();
    QCOMPARE(ui->lbl_PrinterStatus->text(), QStringLiteral("Ready..."));
    QVERIFY(board->dashboardComplete->isHidden());
    QVERIFY(ui->btn_Extruder_Image->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(offered, 10000);
    QTRY_VERIFY(!w.ratingDialog->isVisible());
    answer.stop();
    for (const char *suffix : {".jpg", ".txt", ".json"}) {
        QVERIFY2(QFile::exists(dataFolder + "/RatePrintingHistory/" + stamp + suffix), suffix);
        QVERIFY2(!QFile::exists(dataFolder + "/RatePrinting/" + stamp + suffix), suffix);
    }
}

// A print followed on the dashboard until it finishes: the finished panel
// leaves the status strip with its confirm button in sight, the button
// confirms the job on the printer, and the rating of that print follows
// without the printer being picked again.
void PrintFlowTest::finishedPrintIsConfirmedOnTheDashboard()
{
    RedEzuzaru &w = window();
    // The window the user works in, with its dashboard placed.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    printJobParameters.fileFormat = QStringLiteral(".3w");
    QVERIFY(!writePrintFile().isEmpty());
    QFile setting(dataFolder + "/LastSetting.txt");
    QVERIFY(setting.open(QIODevice::WriteOnly));
    setting.write("{}");
    setting.close();
    w.printPicturePath = dataFolder + "/plate.jpg";
    QImage(8, 8, QImage::Format_RGB32).save(w.printPicturePath);
    m_mini->setScript(script("{}", R"("uploadHeatingPolls":0,"uploadPrintingPolls":1,)"));
    // Sent as the print-sending case does; the slice that enables PRINT is
    // the end-to-end case's.
    const int uploads = m_mini->uploads().size();
    w.on_btn_Print_clicked();
    QCOMPARE(m_mini->uploads().size(), uploads + 1);
    const QString stamp = w.printRecordName;
    QVERIFY(QFile::exists(dataFolder + "/RatePrinting/" + stamp + ".json"));

    // Anyone answering the rating: it must come by itself.
    bool offered = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, &answer, [&] {
        if (offered || !w.ratingDialog->isVisible())
            return;
        offered = true;
        w.ratingDialog->form()->btn_successNo->click();
        w.ratingDialog->form()->btn_Skip->click();
    });
    answer.start(50);

    // The user follows the print on the dashboard, which polls by itself.
    VidIdodUzeziR *board = w.dashboard.get();
    Ui::VidIdodUzeziR *ui = board->ui;
    const auto programsInterval = pollDashboardEvery(board, 300);
    QTabBar *bar = w.tabSwitchWidget_Print->findChild<QTabBar *>();
    QVERIFY(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QTRY_VERIFY(board->isPolling());
    QTRY_COMPARE_WITH_TIMEOUT(ui->lbl_PrinterStatus->text(), QStringLiteral("Completed..."), 60000);
    QVERIFY(board->dashboardComplete->isVisible());
    QVERIFY(ui->btn_Complete->isVisible());
    QVERIFY(ui->btn_Complete->isEnabled());
    QCOMPARE(ui->btn_Complete->text(), QStringLiteral("Job completed"));
    // In sight: what the window shows at the button's middle is the button,
    // and the status text above it too.
    const QPoint middle = ui->btn_Complete->rect().center();
    QTRY_COMPARE(w.childAt(ui->btn_Complete->mapTo(&w, middle)), static_cast<QWidget *>(ui->btn_Complete));
    QCOMPARE(w.childAt(ui->lbl_PrinterStatus->mapTo(&w, ui->lbl_PrinterStatus->rect().center())),
             static_cast<QWidget *>(ui->lbl_PrinterStatus));
    saveScreenshot(*board, QStringLiteral("print_finished_panel"));
    QVERIFY(!offered);

    QTest::mouseClick(ui->btn_Complete, Qt::LeftButton, {}, middle);
    const QList<QByteArray> commands = m_mini->commandsSeen();
    QVERIFY(std::any_of(commands.begin(), commands.end(),
                        [](const QByteArray &c) { return c.contains("print:[complete]"); }));
    QTRY_VERIFY_WITH_TIMEOUT(offered, 30000);
    QTRY_VERIFY(!w.ratingDialog->isVisible());
    answer.stop();
    QTRY_COMPARE_WITH_TIMEOUT(ui->lbl_PrinterStatus->text(), QStringLiteral("Ready..."), 20000);
    QVERIFY(board->dashboardComplete->isHidden());
    QVERIFY(QFile::exists(dataFolder + "/RatePrintingHistory/" + stamp + ".json"));
    QVERIFY(!QFile::exists(dataFolder + "/RatePrinting/" + stamp + ".json"));

    // Back to the print side for the cases that follow.
    QTabBar *mainBar = w.tabSwitchWidget->findChild<QTabBar *>();
    QTest::mouseClick(mainBar, Qt::LeftButton, {}, mainBar->tabRect(0).center());
    QTRY_VERIFY(!board->isPolling());
}

// A print of its own, sliced, printed and kept, picked in the history
// window: its record detail shows the settings the print was sliced with, as
// the panel and OBJECT INFORMATION showed them for the slice, and a speed in
// its words.
void PrintFlowTest::historyDetailShowsThePrintsSettings()
{
    VOZ_REQUIRE_SLICING_ENGINE();
    RedEzuzaru &w = window();
    QString supports, speed, raftGap;
    bool raft = false;
    QString stamp;
    keepASlicedPrint(&stamp, [&] {
        QVERIFY(w.basicMode);
        supports = QLatin1String(w.supportsEnabled ? "Yes" : "No");
        QCOMPARE(w.cbb_Shells->currentIndex(), 1);
        speed = w.lbl_SpeedValue->text();
        raft = w.raftEnabled;
        raftGap = QString::number(w.lne_RaftGapValue->value(), 'g', 6) + QStringLiteral(" mm");
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFile::exists(dataFolder + "/RatePrintingHistory/" + stamp + ".json"));
    const QString shells = QStringLiteral("Normal");

    QStringList shown;
    RatePrintHistory *history = openHistoryDetail(stamp, [&](HistoryParameter &detail) {
        Ui::HistoryParameter *f = detail.form();
        for (const char *name : {"lbl_SupportsValue", "lbl_ShellsValue", "lbl_SpeedValue", "lbl_RaftGapValue"})
            shown << f->label(name)->text();
        shown << (f->label("lbl_RaftGapValue")->isVisibleTo(&detail) ? "raft gap shown" : "raft gap hidden");
        saveScreenshot(detail, QStringLiteral("history_record_detail"));
        f->btn_ok->click();
    });
    QVERIFY(history);
    history->close();
    QTRY_VERIFY(!w.historyWindow);

    QCOMPARE(shown.value(0), supports);
    QCOMPARE(shown.value(1), shells);
    // This window's slice may carry no print speed (the information shows
    // N/A); a speed it has is named in the same words.
    if (speed != QLatin1String("N/A"))
        QCOMPARE(shown.value(2), speed);
    if (raft) {
        QCOMPARE(shown.value(3), raftGap);
        QCOMPARE(shown.value(4), QStringLiteral("raft gap shown"));
    }
}

// A kept print's APPLY TO NEXT PRINT: once the history window closes, the
// slicing panel holds what the print was sliced with again.
void PrintFlowTest::historyApplyPutsThePrintsSettingsBack()
{
    VOZ_REQUIRE_SLICING_ENGINE();
    RedEzuzaru &w = window();
    QString stamp;
    keepASlicedPrint(&stamp);
    if (QTest::currentTestFailed())
        return;
    QFile settings(dataFolder + "/RatePrintingHistory/" + stamp + ".txt");
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(settings.readAll()).object();
    QVERIFY2(record.contains(QStringLiteral("record_RaftGap")), "the kept print has no settings");
    const double raftGap = record.value(QStringLiteral("record_RaftGap")).toDouble();
    const double retraction = record.value(QStringLiteral("record_RetractLength_General")).toDouble();
    w.lne_RaftGapValue->setValue(raftGap == 0.5 ? 0.6 : 0.5);
    w.lne_RetractLength_general->setValue(retraction == 2.0 ? 3.0 : 2.0);

    RatePrintHistory *history = openHistoryDetail(stamp, [](HistoryParameter &detail) {
        QTest::mouseClick(detail.form()->btn_copy, Qt::LeftButton);
        QTest::mouseClick(detail.form()->btn_ok, Qt::LeftButton);
    });
    QVERIFY(history);
    // Applied only when the window goes.
    QVERIFY(w.lne_RaftGapValue->value() != raftGap);
    QTest::mouseClick(history->form()->btn_Close, Qt::LeftButton);
    QTRY_VERIFY(!w.historyWindow);
    QCOMPARE(w.lne_RaftGapValue->value(), raftGap);
    QCOMPARE(w.lne_RetractLength_general->value(), retraction);
    QVERIFY(!w.transparentMask || w.transparentMask->isHidden());
}

void PrintFlowTest::sendASlicedPrint(QString *stamp, const std::function<void()> &afterSlice)
{
    RedEzuzaru &w = window();
    m_mini->setScript(script("{}"));
    choose(kMiniW);
    if (QTest::currentTestFailed())
        return;
    clearPlate(w);
    QVERIFY(placeBox(w, QVector3D(20, 20, 20), QPointF(0, 0), 0, QStringLiteral("cube.stl")));
    QVERIFY(w.btn_Export->isEnabled());
    w.btn_Export->click();
    QVERIFY(w.isSliced);
    if (afterSlice) {
        afterSlice();
        if (QTest::currentTestFailed())
            return;
    }

    const QString material = w.filamentIds[0];
    m_mini->setScript(script(R"({"spools":[{"materialCode":")" + material.toLatin1() + R"(","remaining":150000}]})",
                             R"("uploadHeatingPolls":0,"uploadPrintingPolls":2,)"));
    const int row = printerRow(kMiniW);
    QVERIFY(row > 0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(row);
    QVERIFY2(w.btn_Print->isEnabled(), "the before-print checks refuse the sliced job");
    w.btn_Print->click();
    *stamp = w.printRecordName;
    QCOMPARE(m_mini->printingUpload(), *stamp + ".3w");
}

void PrintFlowTest::keepASlicedPrint(QString *stamp, const std::function<void()> &afterSlice)
{
    RedEzuzaru &w = window();
    sendASlicedPrint(stamp, afterSlice);
    if (QTest::currentTestFailed())
        return;

    // The end of the print, confirmed on the dashboard; the rating that
    // follows is skipped.
    QSettings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu")).setValue("FeedBack", true);
    VidIdodUzeziR *board = w.dashboard.get();
    Ui::VidIdodUzeziR *ui = board->ui;
    for (int tick = 0; tick < 8 && ui->lbl_PrinterStatus->text() != QLatin1String("Completed..."); ++tick)
        board->timerMenuTick();
    QCOMPARE(ui->lbl_PrinterStatus->text(), QStringLiteral("Completed..."));
    bool offered = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, &answer, [&] {
        if (offered || !w.ratingDialog->isVisible())
            return;
        offered = true;
        w.ratingDialog->form()->btn_successNo->click();
        w.ratingDialog->form()->btn_Skip->click();
    });
    answer.start(50);
    const auto programsInterval = pollDashboardEvery(board, 300);
    ui->btn_Complete->click();
    QTRY_VERIFY_WITH_TIMEOUT(offered, 10000);
    QTRY_VERIFY(!w.ratingDialog->isVisible());
    QVERIFY(QFile::exists(dataFolder + "/RatePrintingHistory/" + *stamp + ".txt"));
}

RatePrintHistory *PrintFlowTest::openHistoryDetail(const QString &stamp,
                                                    const std::function<void(HistoryParameter &)> &act)
{
    RedEzuzaru &w = window();
    QTest::mouseClick(w.btn_History, Qt::LeftButton);
    if (!QTest::qWaitFor([&w] { return w.historyWindow && w.historyWindow->isVisible(); }, 10000))
        return nullptr;
    RatePrintHistory *history = w.historyWindow;
    QListWidget *list = history->form()->listWidget_Preview;
    RatePrintList *row = nullptr;
    const bool listed = QTest::qWaitFor(
        [&] {
            const QList<HistoryEntryTexts> &rows = history->listedRows();
            for (int i = 0; i < rows.size() && i < list->count() && !row; ++i)
                if (rows.at(i)[HistoryRows::RecordPath].contains(stamp))
                    row = qobject_cast<RatePrintList *>(list->itemWidget(list->item(i)));
            return row != nullptr;
        },
        10000);
    if (!listed) {
        qWarning("the kept print %s is not listed", qPrintable(stamp));
        return nullptr;
    }

    QTimer poll;
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *detail = qobject_cast<HistoryParameter *>(QApplication::activeModalWidget());
        if (!detail || !detail->isVisible())
            return;
        poll.stop();
        act(*detail);
    });
    poll.start(50);
    QTest::mouseClick(row->form()->btn_Detail, Qt::LeftButton);
    if (!QTest::qWaitFor([&poll] { return !poll.isActive(); }, 10000)) {
        qWarning("the print's detail did not show");
        return nullptr;
    }
    return history;
}

// PREPARE for a connected printer: its own nozzle code reaches the slice
// parameters, and the message of a refused PRINT goes with the old result:
// a language change afterwards neither shows it nor offers PRINT by it.
void PrintFlowTest::prepareOnTheConnectedPrinter()
{
    RedEzuzaru &w = window();
    // The user's nozzle colour of an earlier session: the printer's spool
    // report hands it to the preview panel of the slice.
    QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"))
        .setValue(QStringLiteral("UserNozzle1Color"), QStringLiteral("200, 40, 120, 255"));
    const auto forget = qScopeGuard([] {
        QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).remove(QStringLiteral("UserNozzle1Color"));
    });
    m_mini->setScript(script(R"({"phase":"printing","nozzleType":"5"})"));
    choose(kMiniW);
    QTRY_COMPARE(w.cbb_nozzleType->currentText(), QStringLiteral("Hardened Steel"));
    QCOMPARE(w.printerInfo->nozzles[0].nozzleType, QStringLiteral("5"));

    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    QVERIFY(!writePrintFile().isEmpty());
    w.on_btn_Print_clicked();
    QCOMPARE(w.lbl_BeforePrintError1->text(), QStringLiteral("Printer is busy. Please try again later."));

    // The engine stand-in: one short G-code text.
    SliceEngineCalls &engine = sliceEngineCalls();
    engine.sliceInitial = [](auto &&...) { return 0; };
    engine.slice = [](int *progress) {
        *progress = 100;
        return 0;
    };
    engine.sliceExportMemory = [](int *progress, QString &text, int) {
        *progress = 100;
        text = QStringLiteral("; machine = ts1MW0C000\n; total_layers = 1\nG1 Z0.2\nG1 X10 Y10 E1\n");
        return 0;
    };
    m_mini->setScript(script(R"({"phase":"idle","nozzleType":"5"})"));
    clearPlate(w);
    QVERIFY(placeBox(w, QVector3D(20, 20, 20), QPointF(0, 0)));
    w.toolbarChecker();
    w.btn_Export->click();
    resetEngineCalls();
    QVERIFY(w.isSliced);
    QTRY_COMPARE(w.widget_AdvancedGcodeView_GL->form()->pb_Nozzle1->styleSheet(),
                 QStringLiteral("background-color: #c82878; border-style:none;"));
    QFile parameters(dataFolder + QStringLiteral("/slicePara.txt"));
    QVERIFY(parameters.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(parameters.readAll()).object().value("NozzleType").toString(),
             QStringLiteral("5"));

    // The language change checks the printer again and shows what it finds
    // now; the refused PRINT's message went with the old result.
    const QString busy = QStringLiteral("Printer is busy. Please try again later.");
    QVERIFY(w.lbl_BeforePrintError1->text() != busy);
    chooseLanguage(QStringLiteral("English"));
    QVERIFY(w.lbl_BeforePrintError1->text() != busy);
    QVERIFY(w.preCheckMessageKey != QLatin1String("(M_MACHINE_BUSY)"));
    w.on_btn_Cancel_clicked();
}

// The settings column's category rows are the same whatever road led to
// the panel: after the printer is chosen, after PREPARE, after the printer is
// picked again in the preview's "Connected to" box and after BACK. The
// basic form shows General and Supports.
void PrintFlowTest::settingRowsStayAfterPickAndBack()
{
    RedEzuzaru &w = window();
    m_mini->setScript(script(R"({"phase":"idle"})"));
    choose(kMiniW);
    QVERIFY(w.basicMode);
    const auto rows = [&w] {
        QStringList shown;
        for (QPushButton *row : {w.btn_General, w.btn_Speed, w.btn_Supports, w.btn_Retraction, w.btn_ExtrusionRatio,
                                 w.btn_Ironing, w.btn_Reinforcement, w.btn_Others, w.btn_ColorPrinting})
            if (!row->isHidden())
                shown << row->text();
        return shown;
    };
    const QStringList basic = {QStringLiteral("General"), QStringLiteral("Supports")};
    QCOMPARE(rows(), basic);

    SliceEngineCalls &engine = sliceEngineCalls();
    engine.sliceInitial = [](auto &&...) { return 0; };
    engine.slice = [](int *progress) {
        *progress = 100;
        return 0;
    };
    engine.sliceExportMemory = [](int *progress, QString &text, int) {
        *progress = 100;
        text = QStringLiteral("; machine = ts1MW0C000\n; total_layers = 1\nG1 Z0.2\nG1 X10 Y10 E1\n");
        return 0;
    };
    const auto realEngine = qScopeGuard([] { resetEngineCalls(); });
    clearPlate(w);
    QVERIFY(placeBox(w, QVector3D(20, 20, 20), QPointF(0, 0)));
    w.toolbarChecker();
    w.btn_Export->click();
    QVERIFY(w.isSliced);
    QCOMPARE(rows(), basic);

    const int row = printerRow(kMiniW);
    QVERIFY(row > 0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(row);
    QCOMPARE(rows(), basic);
    QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
    QVERIFY(!w.isSliced);
    QCOMPARE(rows(), basic);
    saveScreenshot(w, QStringLiteral("setting_rows_after_back"));
}

// PREPARE pressed the moment the Vorevoz mini w+ is picked after the Vorevoz Color:
// inside the pick's waits (the button is lit while the printer is asked for
// its state) or as the pick returns. The slice has the settings the Vorevoz mini w+
// has when it is picked over itself, nothing of the printer before.
void PrintFlowTest::prepareAfterAPickSlicesForThePickedPrinter_data()
{
    QTest::addColumn<bool>("duringThePick");
    QTest::newRow("inside the pick's waits") << true;
    QTest::newRow("as the pick returns") << false;
}

void PrintFlowTest::prepareAfterAPickSlicesForThePickedPrinter()
{
    QFETCH(bool, duringThePick);
    RedEzuzaru &w = window();
    installSliceEngine();
    const auto realEngine = qScopeGuard([] { resetEngineCalls(); });
    m_mini->setScript(script(R"({"phase":"idle"})"));
    m_colour->setScript(script(R"({"phase":"idle"})"));
    if (w.isSliced)
        QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
    // The set-up a pick starts is over once its follow-up has run too.
    const auto setUpDone = [&w] {
        return !w.printerSetUpUnderWay() && !(w.printerFollowUpTimer && w.printerFollowUpTimer->isActive());
    };
    // What the engine is given, less the file names.
    const auto sliced = [] {
        QFile file(dataFolder + QStringLiteral("/slicePara.txt"));
        QVariantMap values;
        if (file.open(QIODevice::ReadOnly))
            values = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
        for (const char *key : {"FileSource", "SaveTo"})
            values.remove(QLatin1String(key));
        return values;
    };
    const auto cubeOnPlate = [&w] {
        clearPlate(w);
        QVERIFY(placeBox(w, QVector3D(20, 20, 20), QPointF(0, 0)));
        w.toolbarChecker();
    };

    // The Vorevoz mini w+ picked over itself.
    choose(kMiniW);
    QTRY_VERIFY(setUpDone());
    const int row = printerRow(kMiniW);
    QVERIFY(row > 0);
    w.cbb_SelectPrinter->setCurrentIndex(0);
    w.cbb_SelectPrinter->setCurrentIndex(row);
    QTRY_VERIFY(setUpDone());
    cubeOnPlate();
    QFile::remove(dataFolder + QStringLiteral("/slicePara.txt"));
    QTest::mouseClick(w.btn_Export, Qt::LeftButton);
    QTRY_VERIFY(w.isSliced);
    const QVariantMap expected = sliced();
    QVERIFY(!expected.isEmpty());
    QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
    QVERIFY(!w.isSliced);

    // The Vorevoz Color, settled, then the Vorevoz mini w+ and PREPARE at once.
    choose(kColour);
    QTRY_VERIFY(setUpDone());
    QCOMPARE(currentModelCode(), QStringLiteral("ts1CP0A000"));
    cubeOnPlate();
    const int miniRow = printerRow(kMiniW);
    QVERIFY(miniRow > 0);
    QFile::remove(dataFolder + QStringLiteral("/slicePara.txt"));
    bool pressed = false;
    QTimer presser;
    connect(&presser, &QTimer::timeout, &w, [&] {
        if (!pressed && duringThePick && w.printerSelectionBusy && w.btn_Export->isVisible()
            && w.btn_Export->isEnabled()) {
            pressed = true;
            QTest::mouseClick(w.btn_Export, Qt::LeftButton);
        }
    });
    presser.start(0);
    w.cbb_SelectPrinter->setCurrentIndex(miniRow);
    presser.stop();
    if (!duringThePick) {
        QVERIFY(w.btn_Export->isEnabled());
        QTest::mouseClick(w.btn_Export, Qt::LeftButton);
        pressed = true;
    }
    QVERIFY2(pressed, "PREPARE was never lit during the pick");
    QTRY_VERIFY(w.isSliced);
    QCOMPARE(currentModelCode(), QStringLiteral("ts1MW0C000"));
    const QVariantMap got = sliced();
    QStringList differing;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (got.value(it.key()) != it.value())
            differing << QStringLiteral("%1: %2 instead of %3")
                             .arg(it.key(), got.value(it.key()).toString(), it.value().toString());
    for (auto it = got.cbegin(); it != got.cend(); ++it)
        if (!expected.contains(it.key()))
            differing << it.key() + QStringLiteral(" given too");
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
}

// PREPARE pressed inside a printer pick's waits is held until the pick's
// set-up ends. When that end comes while a model is being opened, PREPARE is
// off: the press waits for the open and then slices the opened plate for the
// picked printer, or, when the opened model lies outside the picked
// printer's plate, the status line says why nothing was sliced.
void PrintFlowTest::heldPrepareRunsOrSaysWhy_data()
{
    QTest::addColumn<bool>("dashboardFirst");   // a slice, a look at the dashboard, BACK
    QTest::addColumn<QVector3D>("size");        // of the box opened, mm
    QTest::addColumn<QString>("status");        // empty: the press slices
    QTest::addColumn<bool>("printFile");        // a print file opened instead of the box
    QTest::newRow("the opened model fits") << false << QVector3D(20, 20, 20) << QString() << false;
    QTest::newRow("after a look at the dashboard") << true << QVector3D(20, 20, 20) << QString() << false;
    QTest::newRow("the opened model lies outside")
        << false << QVector3D(400, 400, 20) << QStringLiteral("Not sliced: a model lies outside the print area.")
        << false;
    QTest::newRow("a print file opened") << false << QVector3D() << QString() << true;
}

void PrintFlowTest::heldPrepareRunsOrSaysWhy()
{
    QFETCH(bool, dashboardFirst);
    QFETCH(QVector3D, size);
    QFETCH(QString, status);
    QFETCH(bool, printFile);
    RedEzuzaru &w = window();
    installSliceEngine();
    // The plate the engine is given: how many objects, for which printer.
    int objectsSliced = -1;
    QString modelSliced;
    SliceEngineCalls &engine = sliceEngineCalls();
    const auto exportText = engine.sliceExportMemory;
    engine.sliceExportMemory = [&, exportText](int *progress, QString &text, int part) {
        objectsSliced = int(w.objectPreview->container().expandedObjects().size());
        modelSliced = currentModelCode();
        return exportText(progress, text, part);
    };
    const auto realEngine = qScopeGuard([] { resetEngineCalls(); });
    m_mini->setScript(script(R"({"phase":"idle"})"));
    m_colour->setScript(script(R"({"phase":"idle"})"));
    if (w.isSliced)
        QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
    const auto setUpDone = [&w] {
        return !w.printerSetUpUnderWay() && !(w.printerFollowUpTimer && w.printerFollowUpTimer->isActive());
    };
    // The window here skipped the start-up pass that shows the panel's main
    // page; the back arrow of the settings page leads there.
    const auto cubeOnPlate = [&w] {
        if (w.panel->currentWidget() != w.page_Main)
            QTest::mouseClick(w.btn_headMaterialSetting1, Qt::LeftButton);
        clearPlate(w);
        QVERIFY(placeBox(w, QVector3D(20, 20, 20), QPointF(0, 0)));
        w.checkIfObjectIsOutofBounds();
        w.toolbarChecker();
        QVERIFY(w.btn_Export->isVisible() && w.btn_Export->isEnabled());
    };
    if (dashboardFirst) {
        // The slice given up by BACK takes the way back to its print page
        // with it.
        choose(kMiniW);
        QTRY_VERIFY(setUpDone());
        cubeOnPlate();
        QTest::mouseClick(w.btn_Export, Qt::LeftButton);
        QTRY_VERIFY(w.isSliced);
        QTabBar *printBar = w.tabSwitchWidget_Print->findChild<QTabBar *>();
        QTabBar *mainBar = w.tabSwitchWidget->findChild<QTabBar *>();
        QVERIFY(printBar && mainBar);
        QTest::mouseClick(printBar, Qt::LeftButton, {}, printBar->tabRect(1).center());
        QTest::mouseClick(mainBar, Qt::LeftButton, {}, mainBar->tabRect(0).center());
        QCOMPARE(w.panel->currentWidget(), w.page_BeforePrint);
        QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
        QVERIFY(!w.isSliced);
    }
    choose(kColour);
    QTRY_VERIFY(setUpDone());
    cubeOnPlate();
    const int runs = w.sliceRuns;
    // Either read outlasts the pick's follow-up.
    const QString model = printFile ? keptPrintFile(QStringLiteral("ts1MW0C000"), false, 3000)
                                    : writeFineBox(m_files.filePath(QStringLiteral("fine box.stl")), size, 160);
    QVERIFY(!model.isEmpty());
    const int row = printerRow(kMiniW);
    QVERIFY(row > 0);
    // A print file opened over the cube asks about the plate, a box larger
    // than the plate whether to scale it: both answered No.
    const QList<QPair<int, int>> expectedPages = pageBeforeReplacing(w, model);
    const int mark = m_pages.size();
    m_pageAnswer = 1;
    QList<int> sizeQuestions;
    const auto unexpectedSizeQuestion = w.objectPreview->scalePromptRunner();
    w.objectPreview->setScalePromptRunner([&sizeQuestions](FeedBack &prompt) {
        sizeQuestions << prompt.pageType();
        return 1;
    });
    const auto answerAsBefore = qScopeGuard([this, &w, unexpectedSizeQuestion] {
        m_pageAnswer = 2;
        w.objectPreview->setScalePromptRunner(unexpectedSizeQuestion);
    });

    // The Vorevoz mini w+ picked, and PREPARE pressed inside the pick's waits.
    bool pressed = false;
    QTimer presser;
    connect(&presser, &QTimer::timeout, &w, [&] {
        if (!pressed && w.printerSelectionBusy && w.btn_Export->isVisible() && w.btn_Export->isEnabled()) {
            pressed = true;
            QTest::mouseClick(w.btn_Export, Qt::LeftButton);
        }
    });
    presser.start(0);
    w.cbb_SelectPrinter->setCurrentIndex(row);
    presser.stop();
    QVERIFY2(pressed, "PREPARE was never lit during the pick");
    QVERIFY(w.preparePressHeld);
    // The pick returns with its follow-up due; Import and Open at once, with
    // no event run between, so that the follow-up can end only inside the
    // open, whose read outlasts it.
    QVERIFY2(w.printerFollowUpTimer && w.printerFollowUpTimer->isActive(), "the pick's follow-up is not due");
    bool followUpInOpen = false, opening = false;
    QObject watch;
    connect(w.printerFollowUpTimer, &QTimer::timeout, &watch, [&] { followUpInOpen = opening; });
    // The file is chosen without a dialog's loop, in which the follow-up,
    // due in a tenth of a second, would end before the open on a slow machine.
    int chosen = 0;
    w.addFileDialogAnswer = [&model, &chosen](const QString &, const QString &) {
        ++chosen;
        return model;
    };
    const auto dialogAsBefore = qScopeGuard([&w] { w.addFileDialogAnswer = nullptr; });
    QTest::mouseClick(w.btn_ImportFile, Qt::LeftButton);
    QVERIFY2(w.btn_OpenRecently->isVisible(), "Open is not in sight after Import");
    opening = true;
    QTest::mouseClick(w.btn_OpenRecently, Qt::LeftButton);
    opening = false;
    QCOMPARE(chosen, 1);
    QTRY_VERIFY(setUpDone() && !w.modelOpenFlow().busy);
    QVERIFY2(followUpInOpen, "the pick's follow-up did not end inside the open");
    QCOMPARE(m_pages.mid(mark), expectedPages);
    m_pages.erase(m_pages.begin() + mark, m_pages.end());
    QCOMPARE(sizeQuestions, status.isEmpty() ? QList<int>() : QList<int>{6});
    if (printFile) {
        // The print file shown is what the user moved on to: the press
        // neither waits on nor slices the plate under it.
        QTRY_VERIFY2(!w.preparePressHeld, "the press is still held after the print file's load");
        QVERIFY(w.printFileShown);
        QCOMPARE(w.sliceRuns, runs);
        QVERIFY2(!w.lbl_busyProgress->text().startsWith(QLatin1String("Not sliced")),
                 qPrintable(w.lbl_busyProgress->text()));
        QCOMPARE(w.lbl_FileNameValue->text(), QFileInfo(model).fileName());
    } else if (status.isEmpty()) {
        QTRY_VERIFY2(w.sliceRuns > runs, "the held press was lost");
        QTRY_VERIFY(w.isSliced);
        QCOMPARE(objectsSliced, 2);
        QCOMPARE(modelSliced, QStringLiteral("ts1MW0C000"));
        QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
    } else {
        QTRY_COMPARE(w.lbl_busyProgress->text(), status);
        QVERIFY(!w.preparePressHeld);
        QCOMPARE(w.sliceRuns, runs);
    }
}

// CANCEL while the printer has stopped answering mid-transfer: the transfer
// ends, nothing is printed, and the decrypted copy and the sent copy go.
void PrintFlowTest::cancelEndsTheTransfer()
{
    RedEzuzaru &w = window();
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    QVERIFY(!writePrintFile().isEmpty());
    m_mini->setScript(script("{}"));
    for (int i = 0; i < 8; ++i)
        m_mini->queueFault(fault("stall=20000"));
    const QString decrypted = dataFolder + "/0_decrypted.3w";
    QFile leftover(decrypted);
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    QObject scope;
    QTimer press;
    bool pressed = false;
    QString copyDuringTransfer;
    connect(&press, &QTimer::timeout, &scope, [&] {
        if (pressed || w.btn_CancelPrint->isHidden() || !w.btn_CancelPrint->isEnabled()
            || modelToolBuffers.progress <= 0)
            return;
        pressed = true;
        copyDuringTransfer = w.printCopyPath;
        w.btn_CancelPrint->click();
    });
    press.start(5);
    const int uploads = m_mini->uploads().size();
    QElapsedTimer clock;
    clock.start();
    w.on_btn_Print_clicked();
    press.stop();
    QVERIFY(pressed);
    QVERIFY2(clock.elapsed() < 20000, "the transfer did not end on CANCEL");
    QCOMPARE(m_mini->uploads().size(), uploads);
    QVERIFY(m_mini->printingUpload().isEmpty());
    QVERIFY(!QFile::exists(decrypted));
    QVERIFY(!copyDuringTransfer.isEmpty());
    QVERIFY(!QFile::exists(copyDuringTransfer));
    QVERIFY(QFile::exists(dataFolder + "/0.3w"));
    QVERIFY(w.btn_Print->isEnabled());
    QVERIFY(!w.btn_Print->isHidden());
    QVERIFY(w.btn_CancelPrint->isHidden());
    dropFaults(m_mini);
}

// While a sliced cube is being sent (and the printer then stops answering),
// the user tries to leave its print page: BACK, New File, Import then Open,
// or models dropped on the window, or saves it. Each try is refused at once,
// with one notice and before any question or file dialog, and nothing of the
// page goes: once the transfer has failed, it says so over the toolpaths,
// the estimate, PRINT and BACK as they were. A try while PRINT's checks run
// (the printer slow to answer) is told that the print is being prepared: it
// cannot be cancelled yet. A notice the user leaves up goes with the
// transfer's end, which it would hide.
void PrintFlowTest::transferKeepsItsPage_data()
{
    QTest::addColumn<QString>("leave");   // the user's way off the page
    QTest::addColumn<int>("tries");
    QTest::addColumn<bool>("preparing");  // the tries come before the transfer
    QTest::addColumn<bool>("leftUp");     // the last notice is not answered
    QTest::newRow("BACK, twice") << "BACK" << 2 << false << false;
    QTest::newRow("BACK while the print is prepared") << "BACK" << 1 << true << false;
    QTest::newRow("BACK, its notice left up") << "BACK" << 1 << false << true;
    QTest::newRow("New File") << "New File" << 1 << false << false;
    QTest::newRow("Import then Open") << "Open" << 1 << false << false;
    QTest::newRow("two models dropped") << "Drop" << 1 << false << false;
    QTest::newRow("Save") << "Save" << 1 << false << false;
    QTest::newRow("Save while the print is prepared") << "Save" << 1 << true << false;
}

void PrintFlowTest::transferKeepsItsPage()
{
    QFETCH(QString, leave);
    QFETCH(int, tries);
    QFETCH(bool, preparing);
    QFETCH(bool, leftUp);
    const QString told = preparing
                             ? QStringLiteral("A print is being prepared for the printer. Wait until it has been sent.")
                             : QStringLiteral("A print is being sent to the printer. Wait until it has been sent, or "
                                              "cancel it.");
    RedEzuzaru &w = window();
    installSliceEngine();
    // A print file of some 80 kB: the printer stops answering part-way.
    sliceEngineCalls().sliceExportMemory = [](int *progress, QString &text, int) {
        *progress = 100;
        text = QStringLiteral("; machine = %1\n; filamentid = 50,50,\n; total_layers = 40\n").arg(currentModelCode());
        for (int layer = 1; layer <= 40; ++layer) {
            text += QStringLiteral("G1 Z%1 F600\n").arg(layer * 0.2, 0, 'f', 1);
            for (int step = 0; step < 100; ++step)
                text += QStringLiteral("G1 X%1 Y%2 E%3\n").arg(10 + step % 20).arg(10 + step / 5).arg(layer + step * 0.01);
        }
        return 0;
    };
    const auto realEngine = qScopeGuard([] { resetEngineCalls(); });
    m_mini->setScript(script("{}"));
    choose(kMiniW);
    // From a plate of its own: a print shown by the case before goes.
    newPlate();
    QVERIFY(!w.printFileShown);
    QVERIFY(placeBox(w, QVector3D(20, 20, 20), QPointF(0, 0)));
    w.modelOpenFlow().modelFileName = QStringLiteral("cube.stl");
    w.toolbarChecker();
    QTest::mouseClick(w.btn_Export, Qt::LeftButton);
    QTRY_VERIFY(w.isSliced);
    m_mini->setScript(script(R"({"spools":[{"materialCode":")" + w.filamentIds[0].toLatin1()
                             + R"(","remaining":150000}]})"));
    const int row = printerRow(kMiniW);
    QVERIFY(row > 0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(row);
    QVERIFY2(w.btn_Print->isEnabled(), qPrintable(w.lbl_BeforePrintError1->text()));
    QCOMPARE(w.panel->currentWidget(), w.page_BeforePrint);
    // The toolpath view drawn as the user sees it, and what it drew.
    const auto toolpathVertices = [&w] {
        w.glwVisualizer->grabFramebuffer();
        int vertices = 0;
        for (GcodeDrawer *drawer : qAsConst(w.gcodeDrawers))
            for (const auto &tube : drawer->tubes())
                vertices += tube->vertexCount();
        return vertices;
    };
    const int vertices = toolpathVertices();
    QVERIFY(vertices > 0);
    const QString estimate = w.lbl_PrintTimeValue->text();
    const QString model = writeFineBox(m_files.filePath(QStringLiteral("other box.stl")), QVector3D(10, 10, 10), 2);

    // Every question and file dialog is answered as one that goes on: the
    // reset Yes, the save No.
    int questions = 0;
    const auto previous = w.noticeAnswer;
    w.noticeAnswer = [&questions](int type, int) {
        ++questions;
        return type == 1 ? 1 : 0;
    };
    const auto answerAsBefore = qScopeGuard([&w, previous] { w.noticeAnswer = previous; });
    FileDialogAnswer fileDialogs({model});
    const auto refusalShown = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top))
                if (box->isVisible() && box->text().startsWith(QLatin1String("A print is being")))
                    return box;
        return static_cast<QMessageBox *>(nullptr);
    };
    // Each try once the file is on its way, or while PRINT's checks run, and
    // no notice is up; each notice counted and answered OK, but one left up.
    int tried = 0, refusals = 0;
    QStringList said;
    QObject scope;
    QTimer user;
    // A refusal is counted with its text as it first shows: the transfer's
    // start updates the text of one still up.
    const auto countRefusal = [&](QMessageBox *box) {
        if (box->property("counted").toBool())
            return;
        box->setProperty("counted", true);
        ++refusals;
        said << box->text();
        if (refusals == 1)
            saveScreenshot(*box, QStringLiteral("transfer-refuses-") + leave);
    };
    connect(&user, &QTimer::timeout, &scope, [&] {
        if (QMessageBox *box = refusalShown()) {
            countRefusal(box);
            if (!leftUp)
                box->button(QMessageBox::Ok)->click();
            return;
        }
        const bool checking = w.printUnderWay && w.btn_CancelPrint->isHidden();
        const bool sending = !w.btn_CancelPrint->isHidden() && modelToolBuffers.progress > 0;
        if (tried == tries || !(preparing ? checking : sending))
            return;
        ++tried;
        if (leave == QLatin1String("BACK")) {
            QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
        } else if (leave == QLatin1String("New File")) {
            QTest::mouseClick(w.btn_AddFile_2->isVisible() ? w.btn_AddFile_2 : w.btn_AddFile, Qt::LeftButton);
        } else if (leave == QLatin1String("Drop")) {
            // A drop goes where the drag's entry was taken.
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(model), QUrl::fromLocalFile(model)});
            QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &drop);
        } else if (leave == QLatin1String("Save")) {
            QPushButton *save = w.btn_SaveFile_2->isVisible() ? w.btn_SaveFile_2 : w.btn_SaveFile;
            QVERIFY(save->isEnabled());
            QTest::mouseClick(save, Qt::LeftButton);
        } else {
            QPushButton *import = w.btn_ImportFile_2->isVisible() ? w.btn_ImportFile_2 : w.btn_ImportFile;
            QPushButton *open = import == w.btn_ImportFile_2 ? w.btn_OpenRecentlyGcodeV : w.btn_OpenRecently;
            if (!open->isVisible())
                QTest::mouseClick(import, Qt::LeftButton);
            QVERIFY(open->isVisible());
            QTest::mouseClick(open, Qt::LeftButton);
        }
        if (QMessageBox *box = refusalShown())
            countRefusal(box);
    });
    user.start(5);
    // PRINT's status look at the printer first is slow to come back.
    m_mini->queueFault(fault(preparing ? "delay=100;stall=20000" : "stall=20000"));
    for (int i = 1; i < 8; ++i)
        m_mini->queueFault(fault("stall=20000"));
    w.btn_Print->click();
    dropFaults(m_mini);
    user.stop();
    QVERIFY2(!refusalShown(), "a notice stood over the transfer's end");

    // The transfer's end is on show over the page as it was.
    QVERIFY2(w.lbl_BeforePrintError1->text().startsWith(QLatin1String("The printer stopped answering")),
             qPrintable(w.lbl_BeforePrintError1->text()));
    QCOMPARE(w.panel->currentWidget(), w.page_BeforePrint);
    QVERIFY(w.isSliced);
    QCOMPARE(toolpathVertices(), vertices);
    QCOMPARE(w.objectPreview->container().expandedObjects().size(), std::size_t(1));
    QCOMPARE(w.lbl_PrintTimeValue->text(), estimate);
    QVERIFY(w.btn_Print->isVisible() && w.btn_Print->isEnabled());
    QVERIFY(w.btn_Cancel->isVisible() && w.btn_Cancel->isEnabled());
    saveScreenshot(w, QStringLiteral("transfer-failed-after-") + leave);
    // Each try was told, once, and asked nothing.
    QCOMPARE(tried, tries);
    QCOMPARE(refusals, tries);
    QCOMPARE(said, QVector<QString>(tries, told).toList());
    QCOMPARE(questions, 0);
    QCOMPARE(fileDialogs.answered(), 0);
    // Once the transfer is over, BACK leaves the page.
    QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
    QVERIFY(!w.isSliced);
}

// A dialog the user opens while a print is sent to the printer does not hold
// the transfer: it ends, PRINT comes back, while the dialog is still shown.
void PrintFlowTest::dialogOpenedDuringAnUploadLetsItEnd_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("preferences") << "preferences";
    QTest::newRow("print history's filter") << "history filter";
}

void PrintFlowTest::dialogOpenedDuringAnUploadLetsItEnd()
{
    QFETCH(QString, way);
    RedEzuzaru &w = window();
    choose(kMiniW);
    loadJob(QStringLiteral("ts1MW0C000"), 1, false);
    printJobParameters.fileFormat = QStringLiteral(".3w");
    QVERIFY(!writePrintFile().isEmpty());
    m_mini->setScript(script("{}", R"("uploadHeatingPolls":0,"uploadPrintingPolls":2,)"));

    QWidget *control = w.btn_Setting;
    std::function<QWidget *()> shown = [] {
        auto *dialog = qobject_cast<SettingDialog *>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    if (way == QLatin1String("history filter")) {
        // A kept print of its own, so that the window lists a row and its header.
        const QString folder = dataFolder + QStringLiteral("/RatePrintingHistory");
        QVERIFY(QDir().mkpath(folder));
        const QJsonObject mf{{"on", "kept"}, {"of", ".3w"}, {"mm", "ts1MW0C0XX"}, {"ssn", 3}, {"sc", ""}, {"m", 0}};
        const QJsonObject entry{{"mf", mf}, {"p", QJsonObject{{"c", "PLA"}, {"et", "1h:0m:0s"}, {"m", "ts1MW0C0XX"}}}};
        QByteArray hex;
        QVERIFY(PrintRecordCrypto::encrypt(
            QJsonDocument(QJsonObject{{"r", QJsonArray{entry}}}).toJson(QJsonDocument::Compact), &hex));
        QFile record(folder + QStringLiteral("/2024_05_01_13_45_10.json"));
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write(hex);
        record.close();
        QTest::mouseClick(w.btn_History, Qt::LeftButton);
        QTRY_VERIFY(w.historyWindow && w.historyWindow->isVisible() && !w.historyWindow->isLoading());
        QVERIFY(w.historyWindow->headerRow());
        control = w.historyWindow->headerRow()->form()->btn_Filter;
        shown = [&w]() -> QWidget * {
            QWidget *filter = w.historyWindow ? w.historyWindow->filter() : nullptr;
            return filter && filter->isVisible() ? filter : nullptr;
        };
    }
    const auto closeHistory = qScopeGuard([&w] {
        if (w.historyWindow)
            w.historyWindow->close();
    });
    const int uploads = m_mini->uploads().size();
    // The click comes while the print is on its way, in the transfer's waits.
    bool clicked = false;
    QObject scope;
    QTimer user;
    connect(&user, &QTimer::timeout, &scope, [&] {
        if (clicked || w.btn_CancelPrint->isHidden())
            return;
        clicked = true;
        QVERIFY(control->isVisible() && control->isEnabled());
        QTest::mouseClick(control, Qt::LeftButton);
    });
    // The dialog is closed once the transfer has ended under it, or when it
    // has stood long past any transfer of this file (the transfer held).
    bool endedUnderDialog = false;
    QElapsedTimer up;
    QTimer watch;
    connect(&watch, &QTimer::timeout, &scope, [&] {
        auto *dialog = clicked ? qobject_cast<QDialog *>(shown()) : nullptr;
        if (!dialog)
            return;
        if (!up.isValid())
            up.start();
        const bool ended = w.btn_CancelPrint->isHidden() && !w.printUnderWay && m_mini->uploads().size() == uploads + 1;
        if (ended)
            endedUnderDialog = true;
        if (ended || up.hasExpired(30000))
            dialog->reject();
    });
    user.start(5);
    watch.start(20);
    w.on_btn_Print_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(clicked && up.isValid() && !shown(), 40000);
    QVERIFY(endedUnderDialog);
    QCOMPARE(m_mini->uploads().size(), uploads + 1);
    QVERIFY(!w.btn_Print->isHidden() && w.btn_Print->isEnabled());
}

// A print file that is not there when the transfer starts fails like a
// dropped transfer: the busy text, PRINT offered again, nothing sent.
void PrintFlowTest::missingPrintFileFails()
{
    RedEzuzaru &w = window();
    choose(kColour);
    QVERIFY(currentPrinter.SlicingOutput == QLatin1String(".3cp"));
    // Inks that are fine: the job's open shows the ink-care page, not
    // silenced for today.
    QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).remove(QStringLiteral("ColorInkCHKDate"));
    scriptPrinter(m_colour, R"({"inks":{"K":{"remaining":60},"C":{"remaining":50},"M":{"remaining":50},"Y":{"remaining":50}}})");
    loadJob(QStringLiteral("ts1CP0A000"), 1, true);
    QCOMPARE(inkNoticesTaken(), QList<int>{5});
    // A colour package whose printer part is missing.
    QDir().mkpath(dataFolder + "/Color3cp");
    QFile package(dataFolder + "/Color3cp/0.3cp");
    QVERIFY(package.open(QIODevice::WriteOnly));
    package.write("package");
    package.close();
    QFile::remove(dataFolder + "/Color3cp/K01.3cp");
    QFile::remove(dataFolder + "/Color3cp/Z01.3cp");
    w.colorPackageLoaded = true;
    const int uploads = m_colour->uploads().size();
    w.on_btn_Print_clicked();
    w.colorPackageLoaded = false;
    QCOMPARE(w.lbl_BeforePrintError1->text(), QStringLiteral("Printer is busy. Please try again later."));
    QVERIFY(!w.BeforePrintErrorWidget->isHidden());
    QVERIFY(w.btn_Print->isEnabled());
    QCOMPARE(m_colour->uploads().size(), uploads);
    QVERIFY(m_colour->printingUpload().isEmpty());
    QFile::remove(dataFolder + "/Color3cp/0.3cp");
}

void PrintFlowTest::decryptingModelsReceivePlainGcode_data()
{
    QTest::addColumn<QByteArray>("machine");  // the print file's machine line
    QTest::addColumn<bool>("decrypted");
    QTest::newRow("A10a") << QByteArray("VozovezA10a") << true;
    QTest::newRow("F100") << QByteArray("tsF100A000") << true;
    QTest::newRow("another machine") << QByteArray("ts1MW0C000") << false;
}

// The machines of the A10 family print plain G-code: PRINT sends them the
// print file decrypted, as "0_decrypted.3w"; other machines get the print
// file itself under its time-stamped name. Either way the decrypted copy
// is gone afterwards, and the print's record keeps the print's own name,
// beside its picture and setting copy.
void PrintFlowTest::decryptingModelsReceivePlainGcode()
{
    QFETCH(QByteArray, machine);
    QFETCH(bool, decrypted);
    RedEzuzaru &w = window();
    choose(kVozo);
    loadJob(QStringLiteral("tsF100A000"), 1, false);
    printJobParameters.fileFormat = QStringLiteral(".3w");
    const QString plain = writePrintFile(400, machine);
    QVERIFY(!plain.isEmpty());
    m_vozo->setScript(script("{}", R"("uploadHeatingPolls":0,"uploadPrintingPolls":2,)"));
    QFile setting(dataFolder + "/LastSetting.txt");
    QVERIFY(setting.open(QIODevice::WriteOnly));
    setting.write("{}");
    setting.close();
    w.printPicturePath = dataFolder + "/plate.jpg";
    QImage(8, 8, QImage::Format_RGB32).save(w.printPicturePath);
    QFile::remove(dataFolder + "/RatePrinting/0_decrypted.json");

    QByteArray received, receivedDecrypted;
    const SimulatedPrinter::UploadHook decrypt = decryptUploadInto(receivedDecrypted);
    m_vozo->setUploadHook([&](const UploadReceiver::File &file) {
        received = file.data;
        decrypt(file);
    });
    const int uploads = m_vozo->uploads().size();
    w.on_btn_Print_clicked();
    m_vozo->setUploadHook({});
    QCOMPARE(m_vozo->uploads().size(), uploads + 1);
    const QString stamp = w.printRecordName;
    if (decrypted) {
        QCOMPARE(m_vozo->printingUpload(), QStringLiteral("0_decrypted.3w"));
        QCOMPARE(received, readAll(plain));
    } else {
        QCOMPARE(m_vozo->printingUpload(), stamp + ".3w");
        QVERIFY(received != readAll(plain));
        QCOMPARE(receivedDecrypted, readAll(plain));
    }
    QVERIFY(QDir(dataFolder).entryList({QStringLiteral("print-*")}, QDir::Dirs).isEmpty());
    QVERIFY(!QFile::exists(dataFolder + "/0_decrypted.3w"));
    for (const char *suffix : {".jpg", ".txt", ".json"})
        QVERIFY2(QFile::exists(dataFolder + "/RatePrinting/" + stamp + suffix), suffix);
    QVERIFY(!QFile::exists(dataFolder + "/RatePrinting/0_decrypted.json"));
    QVERIFY(w.btn_Print->isEnabled());
}

void PrintFlowTest::plugUsb(const QString &productId)
{
    qputenv("RERUZ_TEST_SERIAL_PORTS",
             productId.isEmpty() ? QByteArray()
                                 : (m_tty + QStringLiteral("|Sim USB printer|28e7|") + productId).toLocal8Bit());
}

int PrintFlowTest::usbRow(const QString &name)
{
    RedEzuzaru &w = window();
    const QString entry = QStringLiteral("0,") + m_tty + QLatin1Char(',') + name;
    int row = -1;
    const bool listed = QTest::qWaitFor([&] {
        startScheduledDiscovery(0);
        w.showPrinterList();
        row = w.printerEntries.indexOf(entry);
        return row > 0;
    }, 15000);
    if (!listed)
        qWarning() << "no row" << entry << "in" << w.printerEntries;
    return row;
}

bool PrintFlowTest::setUpDone()
{
    RedEzuzaru &w = window();
    return !w.printerSetUpUnderWay() && !(w.printerFollowUpTimer && w.printerFollowUpTimer->isActive());
}

namespace {

QString plateOf(const PrinterModelRecord &printer)
{
    return printer.PrintAreaWidth + 'x' + printer.PrintAreaDepth + 'x' + printer.PrintAreaHeight;
}

void rememberOnly(const QStringList &codes)
{
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    store.remove(QStringLiteral("recentlyPrinters"));
    store.beginGroup(QStringLiteral("recentlyPrinters"));
    for (int i = 0; i < codes.size(); ++i)
        store.setValue(QStringLiteral("P%1").arg(i), codes.at(i));
}

QString storedOffline()
{
    return QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).value("OfflinePrinter").toString();
}

} // namespace

// Every supported USB printer, picked in the print tab's list after another
// printer, becomes the selected printer with its own catalogue record: PREPARE
// slices for its model and the before-print check finds the job made for the
// printer it is connected to.
void PrintFlowTest::usbPrinterSelectsItsOwnRecord_data()
{
    QTest::addColumn<QString>("productId");
    QTest::addColumn<QString>("reported");   // the model code the printer reports
    QTest::addColumn<QString>("name");       // the name it is listed under, its record's
    QTest::addColumn<QString>("recordCode");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("output");
    QTest::newRow("2520") << "2520" << "tsF1W0A000" << "Vorevoz 1.0 Pro" << "ZezovorUZ10" << "200x200x200" << ".3w";
    QTest::newRow("251F") << "251F" << "ts1JPWA000" << "Vorevoz Jr. WiFi Pro" << "ts1JPWA000" << "150x150x150"
                          << ".3w";
    QTest::newRow("251D") << "251D" << "ts1MW0C000" << "Vorevoz mini w+" << "ts1MW0C000" << "150x150x150" << ".3w";
    QTest::newRow("251C") << "251C" << "do1VE0D000" << "Vorevoz nano w" << "do1VE0D000" << "120x120x120" << ".3w";
    QTest::newRow("2523") << "2523" << "ts1CP0A000" << "Vorevoz Color" << "ts1CP0A000" << "200x200x150" << ".3cp";
    QTest::newRow("2533") << "2533" << "ts1MWCA000" << "Vorevoz Color mini" << "ts1MWCA000" << "130x130x130"
                          << ".3cp";
    QTest::newRow("2532") << "2532" << "ts1CPSA000" << "ZaviDev200 xTCS (Color AiO)" << "ts1CPSA000"
                          << "200x200x150" << ".3cp";
}

void PrintFlowTest::usbPrinterSelectsItsOwnRecord()
{
    QFETCH(QString, productId);
    QFETCH(QString, reported);
    QFETCH(QString, name);
    QFETCH(QString, recordCode);
    QFETCH(QString, plate);
    QFETCH(QString, output);
    RedEzuzaru &w = window();
    installSliceEngine();
    const auto realEngine = qScopeGuard([] { resetEngineCalls(); });
    // No question or cartridge advice may come.
    const auto unplug = qScopeGuard([this] { plugUsb(QString()); });
    if (w.isSliced)
        QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
    newPlate();

    // Another printer first: the Vorevoz mini w+ on the network (the Vorevoz
    // Color for the USB mini w+).
    m_mini->setScript(script(R"({"phase":"idle"})"));
    m_colour->setScript(script(R"({"phase":"idle"})"));
    choose(reported == QLatin1String("ts1MW0C000") ? kColour : kMiniW);
    QTRY_VERIFY(setUpDone());
    QVERIFY(currentModelCode() != recordCode);

    m_usb->setModelCode(reported);
    // A colour printer reports its cartridges, none fitted in this one: the
    // cartridges an earlier printer reported do not count for it.
    m_usb->setScript(script(isColourModel(reported) ? R"({"phase":"idle","inks":{"K":{"serial":"XXX"}}})"
                                                    : R"({"phase":"idle"})"));
    plugUsb(productId);
    const int row = usbRow(name);
    QVERIFY(row > 0);
    w.cbb_SelectPrinter->setCurrentIndex(row);
    QTRY_VERIFY(setUpDone());
    QVERIFY(w.printerInfo->isConnected);
    QCOMPARE(w.lbl_SelectedPrinterName->text(), name);
    QCOMPARE(currentPrinter.PrinterName, name);
    QCOMPARE(currentModelCode(), recordCode);
    QCOMPARE(plateOf(currentPrinter), plate);
    QCOMPARE(currentPrinter.SlicingOutput, output);
    QCOMPARE(currentPrinter.connectionKind, 0);
    QCOMPARE(storedOffline(), name);

    // PREPARE slices for it; picked again on the before-print page, the
    // printer matches the job.
    clearPlate(w);
    QVERIFY(placeBox(w, QVector3D(20, 20, 20), QPointF(0, 0)));
    w.toolbarChecker();
    QVERIFY(w.btn_Export->isEnabled());
    QTest::mouseClick(w.btn_Export, Qt::LeftButton);
    QTRY_VERIFY(w.isSliced);
    QCOMPARE(m_pages, (QList<QPair<int, int>>{}));
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(row);
    QCOMPARE(w.lbl_TargetPrinterValue->text(), name);
    QCOMPARE(w.lbl_CurrentPrinterValue->text(), name);
    QVERIFY(w.lbl_ConnectedPrinterWarning->isHidden());
    QVERIFY2(!w.lbl_CurrentPrinterValue->styleSheet().contains(QLatin1String("red")),
             qPrintable(w.lbl_CurrentPrinterValue->styleSheet()));
    QCOMPARE(w.cbb_SelectPrinter_BeforPrint->toolTip(), QString());
    if (productId == QLatin1String("2523"))
        saveScreenshot(w, QStringLiteral("before_print_usb_colour"));
    QCOMPARE(m_unexpected.seen, QStringList());
    QTest::mouseClick(w.btn_Cancel, Qt::LeftButton);
}

// A USB printer unplugged between the list's showing and the user's pick:
// its row in My Printers is chosen in its place, under the same name.
void PrintFlowTest::unpluggedUsbPrinterMovesToItsOfflineRow()
{
    RedEzuzaru &w = window();
    const auto unplug = qScopeGuard([this] { plugUsb(QString()); });
    rememberOnly({QStringLiteral("ts1CP0A000")});
    m_mini->setScript(script(R"({"phase":"idle"})"));
    choose(kMiniW);
    QTRY_VERIFY(setUpDone());
    m_usb->setModelCode(QStringLiteral("ts1CP0A000"));
    plugUsb(QStringLiteral("2523"));
    const int row = usbRow(QStringLiteral("Vorevoz Color"));
    QVERIFY(row > 0);
    const int offline = w.printerEntries.indexOf(QStringLiteral("3,,Vorevoz Color,"));
    QVERIFY(offline > 0);

    plugUsb(QString());
    const auto listedOnUsb = [&w] {
        for (const PrinterListEntry &printer : w.printerInfo->printerList)
            if (printer.connectionType == 0)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT((startScheduledDiscovery(0), w.printerInfo->updatePrinterList(), !listedOnUsb()), 15000);
    w.cbb_SelectPrinter->setCurrentIndex(row);
    QCOMPARE(w.cbb_SelectPrinter->currentIndex(), offline);
    QVERIFY(!w.printerSelectionBusy);
    QVERIFY(!w.printerInfo->isConnected);
    QCOMPARE(w.lbl_SelectedPrinterName->text(), QStringLiteral("Vorevoz Color"));
    QCOMPARE(w.lbl_SelectedPrinterNameSub->text(), QStringLiteral("(Offline)"));
    QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz Color"));
    QCOMPARE(currentModelCode(), QStringLiteral("ts1CP0A000"));
    QTRY_VERIFY(setUpDone());
}

// The Wi-Fi box's row selects the printer behind the box, reached through it;
// the library lists the box as its latest reply says.
void PrintFlowTest::wifiBoxRowSelectsThePrinterBehindIt()
{
    RedEzuzaru &w = window();
    rememberOnly({});
    // Another printer was connected last: the pick is remembered anew.
    QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).setValue("LastPrinterModel", "ts1CP0A000");
    const int row = printerRow(kBox);
    QVERIFY(row > 0);
    QCOMPARE(w.printerEntries.at(row), "1," + kBox + ",WiFi Box");
    w.cbb_SelectPrinter->setCurrentIndex(row);
    QTRY_VERIFY(setUpDone());
    QVERIFY(w.printerInfo->isConnected);
    QCOMPARE(w.lbl_SelectedPrinterName->text(), QStringLiteral("WiFi Box"));
    QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz mini w+"));
    QCOMPARE(currentModelCode(), QStringLiteral("ts1MW0C000"));
    QCOMPARE(plateOf(currentPrinter), QStringLiteral("150x150x150"));
    QCOMPARE(currentPrinter.SlicingOutput, QStringLiteral(".3w"));
    // Its model codes mark it as reached through the box.
    QCOMPARE(currentPrinter.PrinterModels, QStringLiteral("ts1WB0A000;8RWB1"));
    QCOMPARE(storedOffline(), QStringLiteral("Vorevoz mini w+"));
    QVERIFY(!w.recentPrinterModels().contains(QStringLiteral("ts1WB0A000")));

    // The box renamed: its next reply is what the list shows.
    const auto boxEntry = [&w] {
        for (const PrinterListEntry &printer : w.printerInfo->printerList)
            if (printer.ipv4 == kBox)
                return printer;
        return PrinterListEntry();
    };
    QCOMPARE(boxEntry().CusName, QStringLiteral("Box in the lab"));
    m_box->setRelayName(QStringLiteral("Box upstairs"));
    const auto restore = qScopeGuard([this] { m_box->setRelayName(QStringLiteral("Box in the lab")); });
    QTRY_VERIFY_WITH_TIMEOUT((startScheduledDiscovery(0), w.printerInfo->updatePrinterList(),
                              boxEntry().CusName == QLatin1String("Box upstairs")),
                             15000);
    QCOMPARE(boxEntry().PrinterName, QStringLiteral("WiFi Box"));
}

// A colour printer with its cartridges in, picked on the before-print page for
// a job made for it that prints no ink: PRINT waits and the notice advises
// taking the cartridges out, once, as the job's open did.
void PrintFlowTest::inkRemovalNoticeForAColourPrinterWithCartridges()
{
    RedEzuzaru &w = window();
    int removalNotices = 0;
    const auto unexpectedAdvice = std::exchange(w.inkRemovalNoticeShown, [&] {
        ++removalNotices;
        QVERIFY(!w.btn_Print->isEnabled());
        QCOMPARE(w.maskDialog->pos(), QPoint(0, 29));
    });
    const auto unhook = qScopeGuard([&w, unexpectedAdvice] { w.inkRemovalNoticeShown = unexpectedAdvice; });
    // The advice comes as the ink alert's page 7 or as the pick's own.
    const auto advicesTaken = [&] {
        const int advices = inkNoticesTaken().count(7) + removalNotices;
        removalNotices = 0;
        return advices;
    };
    m_colour->setScript(script(R"({"phase":"idle","inks":{"K":{"remaining":60},"C":{"remaining":50},
        "M":{"remaining":50},"Y":{"remaining":50}}})"));
    choose(kColour);
    QTRY_VERIFY(setUpDone());
    openThroughAddFile(keptPrintFile(QStringLiteral("ts1CP0A000"), false));
    QCOMPARE(advicesTaken(), 1);
    QVERIFY(!w.widget_ColorEstimatedInk->isVisibleTo(&w));
    const int row = printerRow(kColour);
    QVERIFY(row > 0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(row);
    QCOMPARE(w.lbl_TargetPrinterValue->text(), QStringLiteral("Vorevoz Color"));
    QCOMPARE(advicesTaken(), 1);
    QVERIFY(!w.btn_Print->isEnabled());
    QCOMPARE(w.maskDialog->pos(), QPoint(0, 29));

    // Without cartridges there is nothing to take out.
    m_colour->setScript(script(R"({"phase":"idle","inks":{"K":{"serial":"XXX"},"C":{"serial":"XXX"},
        "M":{"serial":"XXX"},"Y":{"serial":"XXX"}}})"));
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(0);
    w.cbb_SelectPrinter_BeforPrint->setCurrentIndex(row);
    QCOMPARE(advicesTaken(), 0);
    newPlate();
}

namespace {

void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

} // namespace

// A print made on the simulated printer stays listed when the user filters the
// history by its printer, and goes when another printer is ticked.
void PrintFlowTest::historyFilterKeepsTheTickedPrintersPrints()
{
    VOZ_REQUIRE_SLICING_ENGINE();
    RedEzuzaru &w = window();
    QString stamp;
    keepASlicedPrint(&stamp);
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(w.btn_History, Qt::LeftButton);
    QTRY_VERIFY(w.historyWindow && w.historyWindow->isVisible());
    RatePrintHistory *history = w.historyWindow;
    const auto listed = [history, &stamp] {
        for (const HistoryEntryTexts &row : history->listedRows())
            if (row[HistoryRows::RecordPath].contains(stamp))
                return row[HistoryRows::Printer];
        return QString();
    };
    QTRY_COMPARE(listed(), QStringLiteral("Vorevoz mini w+"));

    const auto filterBy = [history](const QString &printer) {
        return answerModal<HistoryFilter>([history] { QTest::mouseClick(history->headerRow()->form()->btn_Filter, Qt::LeftButton); },
                                          [printer](HistoryFilter *filter) {
            Ui::HistoryFilter *f = filter->form();
            if (f->widget_printer->isHidden())
                f->btn_Printer->click();
            if (f->p_checkBox_all->isChecked())
                clickBox(f->p_checkBox_all);
            for (QCheckBox *box : f->widget_printer->findChildren<QCheckBox *>())
                if (box != f->p_checkBox_all && (box->text() == printer) != box->isChecked())
                    clickBox(box);
            QCOMPARE(filter->getPrinters(), QStringList{printer});
            f->btn_ok->click();
        });
    };
    const auto matching = [history, &stamp] {
        for (const HistoryEntryTexts &row : history->matchingRows())
            if (row[HistoryRows::RecordPath].contains(stamp))
                return true;
        return false;
    };
    QVERIFY(filterBy(QStringLiteral("Vorevoz mini w+")));
    QVERIFY(matching());
    QCOMPARE(listed(), QStringLiteral("Vorevoz mini w+"));
    QVERIFY(filterBy(QStringLiteral("Vorevoz Color")));
    QVERIFY(!matching());
    history->close();
}

PRIVATE_NETWORK_GUI_TEST_MAIN(PrintFlowTest)
#include "test_print_flow.moc"
