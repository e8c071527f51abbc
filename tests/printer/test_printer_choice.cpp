// Choosing a printer in the main window with simulated printers: two on the
// network, one more at an address already taken, one on a pseudo-terminal
// listed as a USB printer; all inside a private network namespace.

#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/PrinterCatalogue.h"
#include "app/overlays/Top.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "preview/GcodeDrawer.h"
#include "printer/ManagePrinters.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterList.h"
#include "printer/VidIdodUzeziR.h"
#include "printer/VidIdodUzeziRForm.h"
#include "printer/WirelessSetting.h"
#include "printer/WirelessSetup.h"
#include "tests/form/MainWindowFixture.h"
#include "tests/support/TestWindowSize.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

namespace {

// Drives the one shared main window through its printer picker, the Manage Printers dialog, the
// print and dashboard tabs and the Wi-Fi pages, then checks the labels, the global currentPrinter
// and the stored settings. initTestCase sets up the simulators and the window once; the other
// slots run in declaration order on that same window, settings store and library state, so several
// start from what an earlier one left. The usual path is to seed the settings, run discover(),
// rebuild the list with showPrinterList() and pick a row by looking up its text in printerEntries.
const QString kPrinterA = QStringLiteral("10.213.7.21");
const QString kPrinterB = QStringLiteral("10.213.7.22");
const QString kWired = QStringLiteral("10.213.7.23");
// Neither added to the namespace nor given to a simulator, so a connection to it gets no printer.
// silentPrinterFallsBackToItsOfflineRow puts it in place of B's address.
const QString kGone = QStringLiteral("10.213.7.99");

// The handler that was active before initTestCase installed quietNoise. What quietNoise does not
// drop goes on to it, so other warnings still reach the test log.
QtMessageHandler defaultHandler = nullptr;
void quietNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Debug messages are dropped whatever they say; the two texts are dropped at any severity.
    if (type == QtDebugMsg || message.contains(QLatin1String("QMetaObject::connectSlotsByName"))
        || message.contains(QLatin1String("QCssParser")))
        return;
    defaultHandler(type, context, message);
}

// Opens the store anew for each read. QSettings objects for the same organisation and application
// share their data within a process, so this sees what the window wrote without a sync. An absent
// key gives an invalid QVariant, which reads as an empty string or false; use isStored() where
// that difference matters.
QVariant stored(const char *key)
{
    return QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).value(QLatin1String(key));
}

bool isStored(const char *key)
{
    return QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).contains(QLatin1String(key));
}

// Brings the store back to a first run as far as the remembered printer goes. Other keys stay,
// such as the material colours and the per-model groups that stateAfterSelection reads.
void clearRemembered()
{
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    // Removing "recentlyPrinters" takes the whole group with its P0, P1 and further keys, since
    // QSettings removes the children of a key as well.
    for (const char *key : {"LastPrinterModel", "LastPrinterSN", "LastPrinterConnection", "LastPrinterName",
                            "LastPrinterIP", "LastPrinterPort", "OfflinePrinter", "UserSelectOfflinePrinter",
                            "TORVA", "recentlyPrinters"})
        store.remove(QLatin1String(key));
}

// Writes the codes as P0, P1 and so on in the order given, without checking or deduplicating them,
// so that a test can seed lists the window itself would not write.
void setRecent(const QStringList &codes)
{
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    // Without this a shorter list would keep the tail of a longer one: after ten codes, setting
    // one would still leave P1 to P9.
    store.remove(QStringLiteral("recentlyPrinters"));
    store.beginGroup(QStringLiteral("recentlyPrinters"));
    for (int i = 0; i < codes.size(); ++i)
        store.setValue(QStringLiteral("P%1").arg(i), codes.at(i));
}

// Returns the raw group as "key=value" strings, numbering included, so that a test can tell a
// renumbered list from one with gaps. recentPrinterModels() would not do for that, because calling
// it rewrites the group.
QStringList storedRecent()
{
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    store.beginGroup(QStringLiteral("recentlyPrinters"));
    QStringList pairs;
    QStringList keys = store.childKeys();
    // Sorted as text, so P10 would come before P2. The lists compared through this function have
    // at most three entries with one-digit numbers, where the order is the numeric one.
    keys.sort();
    for (const QString &key : keys)
        pairs << key + '=' + store.value(key).toString();
    return pairs;
}

// The text each row of a printer list shows.
QStringList rowTexts(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        auto *widget = qobject_cast<PrinterList *>(list->itemWidget(list->item(row)));
        texts << (widget && widget->textLabel ? widget->textLabel->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// Gives the first match, or -1 when the entry is absent. Row 0 is a section header in these lists,
// so callers check for a result above 0 before trusting it. The number serves as picker index too,
// because printerEntries and the picker have the same rows.
int rowOf(const QStringList &entries, const QString &entry)
{
    return entries.indexOf(entry);
}

// Looks the wired printer's record up in the catalogue resource by its model code and returns a
// copy made visible and of type Consumer. The catalogue itself is not changed. If the code is not
// found, the result is an empty record, which wiredAddressKind notices by its name.
PrinterModelRecord wiredModel()
{
    QFile file(voz::printerCatalogueResource());
    file.open(QIODevice::ReadOnly);
    for (PrinterModelRecord model : voz::readPrinterCatalogue(file.readAll()))
        if (model.File3wModelName == QLatin1String("zu1DA3V000")) {
            model.IsVisible = true;
            model.PrinterType = QStringLiteral("Consumer");
            return model;
        }
    return {};
}

// Grabs the whole primary screen, as window id 0 stands for the desktop, so an open popup is in
// the picture too. The tests that need one widget alone use its grab() instead.
void saveScreenshot(const QString &name)
{
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    QApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/%1.png").arg(name));
}

} // namespace

class PrinterChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pressListsEveryPrinter();
    void pickNetworkPrinter();
    void restartReselects();
    void silentPrinterFallsBackToItsOfflineRow();
    void rememberedPrinterNotListedLeavesNoBlankPicker();
    void wiredAddressKind();
    void firstRunWaitsForAChoice();
    void recentModels();
    void myPrintersDialog();
    void myPrintersDialogApply();
    void dashboardPolls();
    void tabsReturnToBeforePrint();
    void nozzleSettingFollowsModel_data();
    void nozzleSettingFollowsModel();
    void stateAfterSelection_data();
    void stateAfterSelection();
    void dashboardLookAfterSelection();
    void internetProbe();
    void lostPrinterMovesToItsOfflineRow();
    void wirelessPagesChooseThePrinter();
    // Last: it leaves the dashboard's device search under way.
    void addDeviceMaskKeepsThePageFreeOnResize();

private:
    void discover();

    // Keeps the simulated printers for the whole run. The pointers below refer to objects it
    // handed out by reference and must not be deleted here.
    SimulatorRig m_rig;
    // Printer A, kept at hand because tests change its status script and count the status queries
    // it receives.
    SimulatedPrinter *m_a = nullptr;
    SimulatedPrinter *m_b = nullptr;
    SimulatedPrinter *m_wired = nullptr;
    // Path of the pseudo-terminal, filled in by addSerialPrinter. It goes into
    // RERUZ_TEST_SERIAL_PORTS and is part of the USB row's expected entry and label.
    QString m_tty;
};

// Asks the library for a discovery pass. It does not touch the window: the found printers reach
// the picker when showPrinterList() or a press on the picker rebuilds the list, so a test needs
// both steps.
void PrinterChoiceTest::discover()
{
    startScheduledDiscovery(0);
}

// The order matters: the network check comes before any traffic, an address exists before a
// simulator uses it, and the discovery answers and the serial port list are ready before the
// window and the library start. A failed check here makes Qt Test skip all the other slots.
void PrinterChoiceTest::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietNoise);
    // Discovery works by broadcast, so it has to be certain that nothing sent from here can reach
    // an outside network before the first address is added.
    QVERIFY(PrivateTestNetwork::isSealed());
    for (const QString &address : {kPrinterA, kPrinterB, kWired})
        QVERIFY(PrivateTestNetwork::addAddress(address));
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    // Settings outlive the process; what an earlier run remembered would otherwise decide which
    // printer comes up.
    clearRemembered();

    PrinterIdentity a;
    a.address = kPrinterA;
    a.discoveryTag = QStringLiteral("8RM3WP");   // Vorevoz mini w+
    a.modelCode = QStringLiteral("ts1MW0C000");
    a.customerName = QStringLiteral("Lab");
    // Distinct module firmware: the library takes equal ones for one moved printer.
    a.moduleFirmware = QStringLiteral("1.0.1");
    m_a = &m_rig.addNetworkPrinter(a);
    // Copies A's address, model code and customer name and changes the tag, the serial number and
    // the firmware. pressListsEveryPrinter expects a single row for this address, named after A's
    // tag, so the second printer must not add or replace one.
    PrinterIdentity sameAddress = a;
    sameAddress.discoveryTag = QStringLiteral("8RC1XP");   // Vorevoz Color, at A's address
    sameAddress.serialNumber = QStringLiteral("3DP01PEU0000009");
    sameAddress.moduleFirmware = QStringLiteral("1.0.9");
    m_rig.addNetworkPrinter(sameAddress);
    PrinterIdentity b;
    b.address = kPrinterB;
    b.discoveryTag = QStringLiteral("8RCM1P");   // Vorevoz Color mini
    b.modelCode = QStringLiteral("ts1MWCA000");
    // The name contains a comma, which is also the separator within printerEntries. The expected
    // entry for B therefore has no customer name, while the row's label shows it whole.
    b.customerName = QStringLiteral("Office, 2nd floor");
    b.serialNumber = QStringLiteral("3DP01PEU0000002");
    b.moduleFirmware = QStringLiteral("1.0.2");
    m_b = &m_rig.addNetworkPrinter(b);
    PrinterIdentity wired;
    wired.address = kWired;
    // Setting the Ethernet address is what makes this printer the wired one: wiredAddressKind
    // expects it back as ethernetIp and a connectionKind of 2. A and B leave the field alone. No
    // customer name is set either, and the list is expected to show "Sim printer" for it.
    wired.ethernetAddress = kWired;
    wired.discoveryTag = QStringLiteral("8R3PMP");
    wired.modelCode = QStringLiteral("zu1DA3V000");
    wired.serialNumber = QStringLiteral("3DP01PEU0000003");
    wired.moduleFirmware = QStringLiteral("1.0.3");
    m_wired = &m_rig.addNetworkPrinter(wired);
    // Comes after the network printers have been added. lostPrinterMovesToItsOfflineRow stops
    // these answers and starts them again.
    QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));
    m_rig.addSerialPrinter(&m_tty);
    QVERIFY(!m_tty.isEmpty());
    // Needs the path from addSerialPrinter, hence the order. Later tests set this variable to an
    // empty string, which has the effect of pulling the USB cable.
    qputenv("RERUZ_TEST_SERIAL_PORTS", (m_tty + QStringLiteral("|Sim USB printer|28e7|2532")).toLocal8Bit());

    RedEzuzaru &w = sharedMainWindow();
    drawPlateViewPlain(w);
    w.resize(testWindowSize());
    w.show();
    // Mouse events, popups and screen grabs need the window to be on the screen, so the tests wait
    // for it here once.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.connectSettingSignals();
    w.startupPromptDone = true;
    // The library also knows the wired printer's model, which the program's
    // catalogue does not offer: it is listed by its discovered name.
    initREDezuzarus(w.printerModels + PrinterModelList{wiredModel()});
}

// The press on the picker has to build the list by itself. The entries are cleared before it and
// must be filled right after it, with no call to showPrinterList().
void PrinterChoiceTest::pressListsEveryPrinter()
{
    RedEzuzaru &w = sharedMainWindow();
    // Four remembered codes, of which the first two are expected as rows under "My Printers". The
    // third and the fourth get no row and must survive as codes in myPrinters, as the last check
    // shows.
    setRecent({"ts1MW0C000", "ts1CP0A000", "ts1MX0A000", "unknown0000"});
    discover();
    w.printerEntries.clear();
    QTest::mousePress(w.cbb_SelectPrinter, Qt::LeftButton);
    QVERIFY(!w.printerEntries.isEmpty());
    // A bare press without a release may leave the popup closed, so it is opened by hand in that
    // case; the screenshot needs it open.
    if (!w.cbb_SelectPrinter->view()->isVisible())
        w.cbb_SelectPrinter->showPopup();
    QTRY_VERIFY(w.cbb_SelectPrinter->view()->isVisible());
    QTest::qWait(200);
    saveScreenshot(QStringLiteral("printer_combo_open"));
    w.cbb_SelectPrinter->hidePopup();

    // The leading digit gives the kind of row: "2" is a section header, "0" a USB printer with its
    // port, "1" a network printer with its address, "3" a row with no connection, whose second
    // field is empty. The closing "Add Device" entry also has kind 3, so code that looks for
    // offline models by the prefix "3,," has to leave it out.
    const QStringList expected = {"2",
                                  "0," + m_tty + ",ZaviDev200 xTCS (Color AiO)",
                                  "2",
                                  "1," + kPrinterA + ",Vorevoz mini w+",
                                  "1," + kPrinterB + ",Vorevoz Color mini",
                                  "1," + kWired + ",HexaRig300 xT",
                                  "2",
                                  "3,,Vorevoz mini w+,",
                                  "3,,Vorevoz Color,",
                                  "3,,Add Device,"};
    QCOMPARE(w.printerEntries, expected);
    const QStringList texts = rowTexts(w.printerListView);
    // Row 0 is the header, so the USB printer is row 1. The label puts the port or the address in
    // brackets on a second line, and for a network printer the customer name follows.
    QCOMPARE(texts.mid(1, 1), QStringList{"ZaviDev200 xTCS (Color AiO)\n(" + m_tty + ")"});
    QCOMPARE(texts.mid(3, 3), QStringList({"Vorevoz mini w+\n(" + kPrinterA + ")Lab",
                                           "Vorevoz Color mini\n(" + kPrinterB + ")Office, 2nd floor",
                                           "HexaRig300 xT\n(" + kWired + ")Sim printer"}));
    QCOMPARE(texts.at(6), QStringLiteral("My Printers"));
    QCOMPARE(texts.mid(7), QStringList({"Vorevoz mini w+", "Vorevoz Color", "Manage Printers...  "}));
    QCOMPARE(w.printerListView->item(9)->statusTip(), QStringLiteral("Others"));
    // A header is a row like the others in the list, so it has to be disabled to keep a click from
    // choosing it.
    QVERIFY(!(w.printerListView->item(0)->flags() & Qt::ItemIsEnabled));
    // The before-print list has the found printers only.
    QCOMPARE(w.beforePrintListView->count(), 6);
    // The six rows are two headers, one USB printer and three network printers. The text of row 0
    // is left out of the comparison; rows 1 to 5 must match the picker's.
    QCOMPARE(rowTexts(w.beforePrintListView).mid(1), texts.mid(1, 5));
    QCOMPARE(w.printerListView->minimumHeight(), 300);
    // The remembered codes that got a row are names now; the others stay codes.
    QCOMPARE(w.myPrinters, QStringList({"Vorevoz mini w+", "Vorevoz Color", "ts1MX0A000", "unknown0000"}));
}

// Picks a printer that answers and checks the three places the choice has to reach: the window's
// labels, the global currentPrinter and the settings. restartReselects depends on the settings
// left here.
void PrinterChoiceTest::pickNetworkPrinter()
{
    RedEzuzaru &w = sharedMainWindow();
    clearRemembered();
    // Both models get an offline row this way. The tests that follow move the picker to the one of
    // "Vorevoz Color mini".
    setRecent({"ts1MW0C000", "ts1MWCA000"});
    discover();
    w.showPrinterList();
    const int row = rowOf(w.printerEntries, "1," + kPrinterA + ",Vorevoz mini w+");
    QVERIFY(row > 0);
    // Counted before the pick, so that a rise proves the choice talked to the printer and did not
    // just take the list's word for it.
    const int queriesBefore = m_a->statusQueries();
    // The whole selection runs inside this call through the picker's signal. The checks below
    // follow without a wait, so a selection made asynchronous would break them.
    w.cbb_SelectPrinter->setCurrentIndex(row);
    QVERIFY(!w.printerSelectionBusy);
    QVERIFY(m_a->statusQueries() > queriesBefore);

    QVERIFY(w.printerInfo->isConnected);
    QCOMPARE(w.printerInfo->printerIp, kPrinterA);
    QCOMPARE(w.lbl_SelectedPrinterName->text(), QStringLiteral("Vorevoz mini w+"));
    QCOMPARE(w.lbl_SelectedPrinterNameSub->text(), kPrinterA);
    QCOMPARE(w.lbl_SelectedPrinterName_2->text(), QStringLiteral("Vorevoz mini w+"));
    QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz mini w+"));
    QCOMPARE(currentModelCode(), QStringLiteral("ts1MW0C000"));
    // 1 for a printer reached over the network without an Ethernet address of its own; the wired
    // one gives 2.
    QCOMPARE(currentPrinter.connectionKind, 1);
    QVERIFY(w.cbb_SelectPrinter->isEnabled());

    QCOMPARE(stored("LastPrinterModel").toString(), w.printerInfo->printerModelName);
    QCOMPARE(stored("LastPrinterIP").toString(), kPrinterA);
    QCOMPARE(stored("LastPrinterName").toString(), QStringLiteral("Vorevoz mini w+"));
    QCOMPARE(stored("OfflinePrinter").toString(), QStringLiteral("Vorevoz mini w+"));
    // The name is stored under OfflinePrinter for a connected printer too. It is this flag that
    // tells the cases apart: false here, true after an offline row was chosen.
    QCOMPARE(stored("UserSelectOfflinePrinter").toBool(), false);
    // The serial number is read from a second store with another organisation name, not from the
    // one stored() opens.
    QSettings suite(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu"));
    QCOMPARE(suite.value("LastPrinterSN").toString(), m_a->identity().serialNumber);
}

// Imitates a restart within the process: the remembered entry in memory is cleared and
// restoreLastPrinter() rebuilds it from the settings. That works only after pickNetworkPrinter has
// stored printer A.
void PrinterChoiceTest::restartReselects()
{
    RedEzuzaru &w = sharedMainWindow();
    w.lastPrinterEntry.clear();
    w.restoreLastPrinter();
    QCOMPARE(w.lastPrinterEntry, QStringList({"1", kPrinterA, "Vorevoz mini w+", "Vorevoz mini w+"}));

    // A connected USB printer wins over the remembered network printer.
    discover();
    w.showPrinterList();
    // Moves the picker away first; otherwise a reselect that did nothing could pass for one that
    // worked.
    w.cbb_SelectPrinter->setCurrentIndex(rowOf(w.printerEntries, "3,,Vorevoz Color mini,"));
    w.reselectLastPrinter();
    QCOMPARE(w.cbb_SelectPrinter->currentIndex(), 1);
    QCOMPARE(w.printerEntries.at(1).left(2), QStringLiteral("0,"));

    // Without it the remembered network printer comes back.
    qputenv("RERUZ_TEST_SERIAL_PORTS", "");
    QTest::qWait(600);
    discover();
    w.showPrinterList();
    QVERIFY(!w.printerEntries.join(';').contains(m_tty));
    w.cbb_SelectPrinter->setCurrentIndex(rowOf(w.printerEntries, "3,,Vorevoz Color mini,"));
    QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz Color mini"));
    w.reselectLastPrinter();
    // value() returns an empty string for an index of -1, so a picker without a selection fails
    // this comparison instead of hitting an out-of-range access.
    QCOMPARE(w.printerEntries.value(w.cbb_SelectPrinter->currentIndex()), "1," + kPrinterA + ",Vorevoz mini w+");
    QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz mini w+"));
    QVERIFY(w.printerInfo->isConnected);
}

// A listed printer that no longer answers is taken as its offline row.
void PrinterChoiceTest::silentPrinterFallsBackToItsOfflineRow()
{
    // Uses the printers found by the discovery in the test before, and relies on the recent list
    // still holding B's model: without that there would be no offline row to fall back to.
    RedEzuzaru &w = sharedMainWindow();
    w.showPrinterList();
    QSettings before(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    // Known start values that differ from the expected end values, "Vorevoz mini w+" against
    // "Vorevoz Color mini" and false against true, so both writes can be seen.
    before.setValue("OfflinePrinter", "Vorevoz mini w+");
    before.setValue("UserSelectOfflinePrinter", false);
    // Snapshot of the whole store. After the fallback every key in it except the two written above
    // must be unchanged: a failed connection must not overwrite the last printer that worked. Keys
    // that are newly added are not noticed by this comparison.
    QMap<QString, QVariant> kept;
    for (const QString &key : before.allKeys())
        kept.insert(key, before.value(key));
    const int row = rowOf(w.printerEntries, "1," + kPrinterB + ",Vorevoz Color mini");
    QVERIFY(row > 0);
    // Changes the address in the entry behind the row while the picker looks the same. The
    // selection takes the address from printerEntries, so it now tries one where no printer is.
    w.printerEntries[row] = "1," + kGone + ",Vorevoz Color mini";
    w.cbb_SelectPrinter->setCurrentIndex(row);

    const int offline = rowOf(w.printerEntries, "3,,Vorevoz Color mini,");
    QCOMPARE(w.cbb_SelectPrinter->currentIndex(), offline);
    QVERIFY(!w.printerSelectionBusy);
    QVERIFY(!w.printerInfo->isConnected);
    QCOMPARE(w.lbl_SelectedPrinterName->text(), QStringLiteral("Vorevoz Color mini"));
    QCOMPARE(w.lbl_SelectedPrinterNameSub->text(), QStringLiteral("(Offline)"));
    // The two labels differ on purpose of the state: the first still names the chosen model and
    // marks it offline, the second says in red that nothing is connected.
    QCOMPARE(w.lbl_SelectedPrinterName_2->text(), QStringLiteral("No printer connected"));
    QVERIFY(w.lbl_SelectedPrinterName_2->styleSheet().contains(QLatin1String("color:red")));
    QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz Color mini"));

    QSettings after(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    QCOMPARE(after.value("OfflinePrinter").toString(), QStringLiteral("Vorevoz Color mini"));
    QCOMPARE(after.value("UserSelectOfflinePrinter").toBool(), true);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        if (it.key() != QLatin1String("OfflinePrinter") && it.key() != QLatin1String("UserSelectOfflinePrinter"))
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    w.grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/printer_offline_fallback.png"));
}

// A remembered printer that the list no longer has (a model listed only
// while connected) leaves no empty picker: with no printer set up yet, as at
// a start, the first printer of "My Printers" stands in, and nothing of it is
// remembered; a printer already shown stays.
void PrinterChoiceTest::rememberedPrinterNotListedLeavesNoBlankPicker()
{
    RedEzuzaru &w = sharedMainWindow();
    const QStringList kept = w.lastPrinterEntry;
    // A failed check returns from the slot at once. The guard puts the remembered entry back on
    // that path as well; it holds its own copy of the list.
    const auto restore = qScopeGuard([&w, kept] { w.lastPrinterEntry = kept; });
    w.lastPrinterEntry = QStringList{"1", "10.213.250.250", "Gone Model", "Gone Model"};
    w.showPrinterList();
    {
        // With the signals blocked the picker moves to the header without starting a selection,
        // which gives the blank state the test needs.
        const QSignalBlocker quiet(w.cbb_SelectPrinter);
        w.cbb_SelectPrinter->setCurrentIndex(0);
    }
    QCOMPARE(w.printerEntries.at(0), QStringLiteral("2"));
    const QString storedBefore = stored("OfflinePrinter").toString();
    currentPrinter = PrinterModelRecord();   // no printer set up yet, as at a start
    w.reselectLastPrinter();
    int firstOffline = -1;
    // Runs from the end to the start, so the last assignment is the topmost offline row. With the
    // list in pressListsEveryPrinter, row 9 is skipped as "Add Device", row 8 is taken first and
    // row 7 then replaces it.
    for (int row = w.printerEntries.size() - 1; row > 0; --row)
        if (w.printerEntries.at(row).startsWith(QLatin1String("3,,")) && w.printerEntries.at(row) != QLatin1String("3,,Add Device,"))
            firstOffline = row;
    QVERIFY(firstOffline > 1);
    QCOMPARE(w.cbb_SelectPrinter->currentIndex(), firstOffline);
    QVERIFY(!w.lbl_SelectedPrinterName->text().isEmpty());
    QVERIFY(!currentModelCode().isEmpty());
    QCOMPARE(stored("OfflinePrinter").toString(), storedBefore);

    const int shown = rowOf(w.printerEntries, "3,,Vorevoz Color mini,");
    QVERIFY(shown > 1);
    // The second half of the rule: a model chosen and set up is now showing, and the same unlisted
    // entry must not move the picker away from it.
    w.cbb_SelectPrinter->setCurrentIndex(shown);
    w.reselectLastPrinter();
    QCOMPARE(w.cbb_SelectPrinter->currentIndex(), shown);
}

// Adds the wired model to the window's own catalogue for a while, so that the row can be picked
// and set up as a known model. Before this the list could only show it by its discovered name.
void PrinterChoiceTest::wiredAddressKind()
{
    RedEzuzaru &w = sharedMainWindow();
    const PrinterModelList visible = w.printerModels;
    const PrinterModelRecord zuda = wiredModel();
    // Catches the empty record that wiredModel() returns when the code is not in the resource.
    QCOMPARE(zuda.PrinterName, QStringLiteral("HexaRig300 xT"));
    w.printerModels << zuda;
    discover();
    w.showPrinterList();
    const int row = rowOf(w.printerEntries, "1," + kWired + ",HexaRig300 xT");
    QVERIFY2(row > 0, qPrintable(w.printerEntries.join(';')));
    w.cbb_SelectPrinter->setCurrentIndex(row);
    QCOMPARE(w.printerInfo->ethernetIp, kWired);
    QVERIFY(currentModelCode().startsWith(QLatin1String("zu1DA3V0")));
    QCOMPARE(currentPrinter.connectionKind, 2);

    // Back to the catalogue the program knows.
    w.printerModels = visible;
    // Picking A again shows that the kind is worked out anew for each choice and does not stay at
    // 2.
    w.cbb_SelectPrinter->setCurrentIndex(rowOf(w.printerEntries, "1," + kPrinterA + ",Vorevoz mini w+"));
    QCOMPARE(currentPrinter.connectionKind, 1);
}

// First run: the mask and the hint stay until a printer is remembered; an
// offline model is enough.
void PrinterChoiceTest::firstRunWaitsForAChoice()
{
    // waitForFirstPrinterChoice() does not return until a choice is made, so the user's part is
    // played by timers that are started before the call and fire in the event loop it runs.
    RedEzuzaru &w = sharedMainWindow();
    clearRemembered();
    setRecent({"ts1MWCA000"});
    w.showPrinterList();
    w.awaitingFirstPrinter = true;
    bool maskShown = false;
    bool hintShown = false;
    int pickedRow = -1;
    QTimer::singleShot(300, [&] {
        maskShown = w.tipOverlays[0]->isVisible();
        hintShown = w.btn_PleaseSelectPrinter->isVisible();
        // A section header is no choice: the wait goes on.
        w.cbb_SelectPrinter->setCurrentIndex(rowOf(w.printerEntries, "2"));
        QTimer::singleShot(200, [&] {
            maskShown = maskShown && w.tipOverlays[0]->isVisible();
            // Results are kept in variables and checked after the wait. A QVERIFY inside the
            // lambda would return from the lambda only, and the wait would go on.
            pickedRow = rowOf(w.printerEntries, "3,,Vorevoz Color mini,");
            w.cbb_SelectPrinter->setCurrentIndex(pickedRow);
        });
    });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(w.waitForFirstPrinterChoice() == voz::WaitEnd::Done);
    // The valid choice comes 300 + 200 = 500 ms after the first timer was started, slightly less
    // on this clock, which starts later. Had the header ended the wait, the time would be near 300
    // ms.
    QVERIFY(clock.elapsed() >= 450);
    QVERIFY(maskShown);
    QVERIFY(hintShown);
    QVERIFY(pickedRow > 0);
    QVERIFY(!w.tipOverlays[0]->isVisible());
    QVERIFY(!w.btn_PleaseSelectPrinter->isVisible());
    QVERIFY(!w.awaitingFirstPrinter);
    QCOMPARE(stored("OfflinePrinter").toString(), QStringLiteral("Vorevoz Color mini"));
    QCOMPARE(stored("UserSelectOfflinePrinter").toBool(), true);
    // An offline model is remembered by name and flag alone. LastPrinterModel goes with a printer
    // that was connected, as in pickNetworkPrinter.
    QVERIFY(!isStored("LastPrinterModel"));

    // Remembered already: no wait at all.
    QVERIFY(w.waitForFirstPrinterChoice() == voz::WaitEnd::Done);
}

// First run, "Add Device (AP mode)" clicked in the printer list (listed when
// a printer's own network is in reach): the Wi-Fi set-up page opens beside the
// mask that leaves the left column free, and a resize of the window keeps that
// mask rather than the one that covers the page.
void PrinterChoiceTest::addDeviceMaskKeepsThePageFreeOnResize()
{
    RedEzuzaru &w = sharedMainWindow();
    clearRemembered();
    QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
    setRecent({"ts1MWCA000"});
    w.showPrinterList();
    // The row the list adds when a printer's access point is in reach.
    auto *addDevice = new QListWidgetItem(QStringLiteral("Add Device (AP mode)"), w.printerListView);
    addDevice->setStatusTip(QStringLiteral("Add Device"));
    w.awaitingFirstPrinter = true;
    const QSize before = w.size();
    QRect maskAfterResize;
    bool pageFree = false;
    int pickedRow = -1;
    // Three nested timers play the user inside the wait: click the row after 200 ms, enlarge the
    // window 300 ms later, look at the result after another 200 ms. The pauses give the window
    // time to open the page and to lay itself out again.
    QTimer::singleShot(200, [&] {
        // The click goes to a position in the viewport, so the row has to be scrolled into view
        // first or the click would miss it.
        w.printerListView->scrollToItem(addDevice);
        QTest::mouseClick(w.printerListView->viewport(), Qt::LeftButton, {},
                          w.printerListView->visualItemRect(addDevice).center());
        QTimer::singleShot(300, [&] {
            w.resize(before + QSize(60, 40));
            QTimer::singleShot(200, [&] {
                maskAfterResize = w.tipOverlays[1]->geometry();
                // The page lies in the left column, under no part of the mask.
                QWidget *page = w.dashboard->wirelessSetting;
                const QPoint centre = page->mapTo(&w, page->rect().center());
                QWidget *hit = w.childAt(centre);
                // childAt() reports just the topmost child at the point, which must exist and be
                // no overlay. The loop below then also compares the geometry of every visible
                // overlay, so that the page is free of all of them.
                pageFree = !page->isHidden() && hit && !qobject_cast<Top *>(hit);
                for (Top *overlay : w.tipOverlays)
                    pageFree = pageFree && !(overlay->isVisible() && overlay->geometry().contains(centre));
                // A printer chosen ends the wait.
                w.showPrinterList();
                pickedRow = rowOf(w.printerEntries, "3,,Vorevoz Color mini,");
                // Without a choice at this point the wait would have nothing to end it.
                w.cbb_SelectPrinter->setCurrentIndex(pickedRow);
            });
        });
    });
    QVERIFY(w.waitForFirstPrinterChoice() == voz::WaitEnd::Done);
    // The window is shared, so its size is restored before the checks, where a failure would leave
    // the slot early.
    w.resize(before);
    QVERIFY(pickedRow > 0);
    // The window grew by 60 by 40, yet the mask must still begin at this corner, to the right of
    // the left column where the page lies.
    QCOMPARE(maskAfterResize.topLeft(), QPoint(375, 84));
    QVERIFY(pageFree);
}

// Covers the rules of the recent list: at most ten codes, no duplicates, wired-model codes left
// out, numbering without gaps after a read. recentPrinterModels() cleans the stored group while
// reading it, which is why storedRecent() is compared afterwards.
void PrinterChoiceTest::recentModels()
{
    RedEzuzaru &w = sharedMainWindow();
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("code%1").arg(i);
    setRecent(ten);
    // A full list turns the new code away; the oldest one is not pushed out. Below, a code that is
    // already there changes neither the content nor the order.
    w.updateRecentPrinters(QStringLiteral("eleventh"));
    QCOMPARE(w.recentPrinterModels(), ten);
    w.updateRecentPrinters(QStringLiteral("code3"));
    QCOMPARE(w.recentPrinterModels(), ten);

    // Three stored codes shrink to one: the second ts1MW0C000 is a duplicate and zu1DA3V000 is
    // filtered out. Being unknown is not the reason, as the made-up codes above were kept.
    setRecent({"ts1MW0C000", "zu1DA3V000", "ts1MW0C000"});
    QCOMPARE(w.recentPrinterModels(), QStringList({"ts1MW0C000"}));
    QCOMPARE(storedRecent(), QStringList({"P0=ts1MW0C000"}));

    // Gaps in the numbering, as APPLY can leave them, lose no model.
    {
        // The numbers are compared as numbers: P11 has to come after P2, although as text it would
        // come before it. The expected result is P0, P2, P11 renumbered to P0, P1, P2.
        QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
        store.remove(QStringLiteral("recentlyPrinters"));
        store.setValue(QStringLiteral("recentlyPrinters/P0"), "ts1CP0A000");
        store.setValue(QStringLiteral("recentlyPrinters/P2"), "do1VE0D000");
        store.setValue(QStringLiteral("recentlyPrinters/P11"), "ts1MWCA000");
    }
    QCOMPARE(w.recentPrinterModels(), QStringList({"ts1CP0A000", "do1VE0D000", "ts1MWCA000"}));
    QCOMPARE(storedRecent(), QStringList({"P0=ts1CP0A000", "P1=do1VE0D000", "P2=ts1MWCA000"}));

    // The update cleans the list before it adds: zu1DA3V0xx goes, ts1MW0C000 moves up to P0 and
    // the new code becomes P1. The filter thus goes by the beginning of the code, not by the full
    // zu1DA3V000.
    setRecent({"zu1DA3V0xx", "ts1MW0C000"});
    w.updateRecentPrinters(QStringLiteral("ts1JPXA000"));
    QCOMPARE(storedRecent(), QStringList({"P0=ts1MW0C000", "P1=ts1JPXA000"}));

    // Three names lead to one new code, ts1JPXB000. ts1JPXA000 was in the list already and must
    // not appear twice.
    w.AutoAddPrinter_ProX({"DEZadiderar Jr. Pro Xe+", "Jr. Pro X+ lab", "other"});
    QCOMPARE(w.recentPrinterModels(), QStringList({"ts1MW0C000", "ts1JPXA000", "ts1JPXB000"}));
}

namespace {

// Searches all levels of the tree for the exact name, so "Vorevoz Color" does not match "Vorevoz
// Color mini". A null result is how the tests check that a printer is not offered.
QStandardItem *treeItem(ManagePrinters &dialog, const QString &name)
{
    const QList<QStandardItem *> found = dialog.treeModel->findItems(name, Qt::MatchRecursive | Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Names in the dialog's chosen list from top to bottom, so comparing the result also checks the
// order after a move.
QStringList chosen(ManagePrinters &dialog)
{
    QStringList names;
    for (int row = 0; row < dialog.m_listWidget->count(); ++row)
        names << dialog.m_listWidget->item(row)->text();
    return names;
}

} // namespace

// Calls the dialog's slots directly instead of sending clicks, so the dialog can stay hidden until
// the screenshot at the end. The steps build on one another: the list goes from one entry to two,
// is reordered and shrinks to one again.
void PrinterChoiceTest::myPrintersDialog()
{
    RedEzuzaru &w = sharedMainWindow();
    ManagePrinters dialog(&w);
    // The shipped catalogue's printers under the series its names place them in.
    dialog.buildPrinterTree(w.printerModels, {"Vorevoz nano w"}, QStringLiteral("Vorevoz nano w"));
    QVERIFY(!treeItem(dialog, "WiFi Box"));
    // The combined model is offered under two tree names, "Vorevoz Color AiO" and "ZaviDev200
    // xTCS", never under the full name that the chosen list shows.
    QVERIFY(!treeItem(dialog, "ZaviDev200 xTCS (Color AiO)"));
    QCOMPARE(treeItem(dialog, "Vorevoz Color")->parent()->text(), QStringLiteral("Color Series"));
    QCOMPARE(treeItem(dialog, "Vorevoz Color mini")->parent()->text(), QStringLiteral("Color Series"));
    QCOMPARE(treeItem(dialog, "Vorevoz Color AiO")->parent()->text(), QStringLiteral("Color Series"));
    QCOMPARE(treeItem(dialog, "Vorevoz Jr. WiFi Pro")->parent()->text(), QStringLiteral("Pro Series"));
    QCOMPARE(treeItem(dialog, "Vorevoz 1.0 Pro")->parent()->text(), QStringLiteral("Pro Series"));
    QCOMPARE(treeItem(dialog, "Vorevoz mini w+")->parent()->text(), QStringLiteral("mini Series"));
    QCOMPARE(treeItem(dialog, "Vorevoz nano w")->parent()->text(), QStringLiteral("nano Series"));
    // A printer already in the chosen list is disabled in the tree, so it cannot be added twice.
    QVERIFY(!treeItem(dialog, "Vorevoz nano w")->isEnabled());

    // The combined colour model is added by either of its tree names.
    dialog.on_m_treeView_clicked(treeItem(dialog, "Vorevoz Color AiO")->index());
    QVERIFY(dialog.btn_Add->isEnabled());
    dialog.on_btn_Add_clicked();
    QCOMPARE(chosen(dialog), QStringList({"Vorevoz nano w", "ZaviDev200 xTCS (Color AiO)"}));
    // Adding by one of the names has to disable both, since they stand for the same model.
    QVERIFY(!treeItem(dialog, "Vorevoz Color AiO")->isEnabled());
    QVERIFY(!treeItem(dialog, "ZaviDev200 xTCS")->isEnabled());

    // The selected printer's entry moves but cannot be removed.
    dialog.on_m_listWidget_itemClicked(dialog.m_listWidget->item(0));
    QVERIFY(!dialog.btn_remove->isEnabled());
    // The first row can only move down. After the move it is the last row, and the two buttons
    // change places.
    QVERIFY(dialog.btn_down->isEnabled() && !dialog.btn_up->isEnabled());
    dialog.on_btn_down_clicked();
    QCOMPARE(chosen(dialog), QStringList({"ZaviDev200 xTCS (Color AiO)", "Vorevoz nano w"}));
    QVERIFY(dialog.btn_up->isEnabled() && !dialog.btn_down->isEnabled());

    // Removing the last row selects the new last row; the only row, nothing.
    dialog.on_m_listWidget_itemClicked(dialog.m_listWidget->item(0));
    dialog.on_btn_remove_clicked();
    QCOMPARE(chosen(dialog), QStringList({"Vorevoz nano w"}));
    // The row that is left takes the selection. It is the selected printer's own entry, so Remove
    // is disabled again.
    QCOMPARE(dialog.m_listWidget->currentRow(), 0);
    QVERIFY(!dialog.btn_remove->isEnabled());

    // At most ten: a click leaves Add disabled and a double click adds nothing.
    ManagePrinters full(&w);
    QStringList ten;
    // The names are made up and match nothing in the tree, so "Vorevoz Color" itself is still free
    // and the limit of ten is what blocks it.
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("model %1").arg(i);
    full.buildPrinterTree(w.printerModels, ten, QString());
    full.on_m_treeView_clicked(treeItem(full, "Vorevoz Color")->index());
    QVERIFY(!full.btn_Add->isEnabled());
    full.on_m_treeView_doubleClicked(treeItem(full, "Vorevoz Color")->index());
    QCOMPARE(full.m_listWidget->count(), 10);

    // One series open at a time.
    const QModelIndex color = full.seriesItems.at(0)->index();
    const QModelIndex pro = full.seriesItems.at(1)->index();
    full.m_treeView->expand(color);
    full.m_treeView->expand(pro);
    QVERIFY(full.m_treeView->isExpanded(pro));
    // Checked with retries, because the other series may close only after events have been
    // processed.
    QTRY_VERIFY(!full.m_treeView->isExpanded(color));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/my_printers_dialog.png"));
}

// Follows the whole path of a change: the click on the Manage row, the dialog, the numbering APPLY
// stores and the list built from it.
void PrinterChoiceTest::myPrintersDialogApply()
{
    RedEzuzaru &w = sharedMainWindow();
    // A printer chosen by the tests before records itself as used 100 ms
    // after its choice: that comes before the list is set, not after APPLY.
    QTest::qWait(250);
    setRecent({"ts1CPSA000"});
    w.showPrinterList();
    // The stored code has turned into the model's name while the list was built, because it got a
    // row.
    QCOMPARE(w.myPrinters, QStringList({"ZaviDev200 xTCS (Color AiO)"}));

    int dialogs = 0;
    // Stands in for showing the dialog: the window hands it over and the lambda acts as the user.
    // It is counted first, so that a failed comparison, which leaves the lambda early, does not
    // also look like a dialog that never opened.
    w.managePrintersRun = [&](ManagePrinters *dialog) {
        ++dialogs;
        QCOMPARE(chosen(*dialog), QStringList({"ZaviDev200 xTCS (Color AiO)"}));
        const QRect window = w.geometry();
        // The dialog is centred over the main window, with halves rounded as integer division does
        // it.
        QCOMPARE(dialog->pos(), QPoint(window.x() + (window.width() - dialog->width()) / 2,
                                       window.y() + (window.height() - dialog->height()) / 2));
        dialog->m_listWidget->clear();
        // The middle name belongs to no model. It shows how APPLY numbers its entries: by row,
        // with unknown names left out.
        for (const char *name : {"Vorevoz Color", "No Such Printer", "Vorevoz nano w"})
            dialog->m_listWidget->addItem(QLatin1String(name));
        dialog->on_btn_apply_clicked();
    };
    // The Manage row's click opens it.
    QListWidget *list = w.printerListView;
    QListWidgetItem *manage = list->item(list->count() - 1);
    QVERIFY(manage);
    // The dialog opens once the click has been handled.
    w.clickedaction(manage);
    QTRY_COMPARE(dialogs, 1);
    // The lambda refers to a local counter, so the hook must not outlive this slot.
    w.managePrintersRun = nullptr;
    // Rows 0 and 2 were stored and row 1 had no code, hence the gap at P1. recentModels checks
    // that such a list is read back without a loss.
    QCOMPARE(storedRecent(), QStringList({"P0=ts1CP0A000", "P2=do1VE0D000"}));

    w.showPrinterList();
    QCOMPARE(w.myPrinters, QStringList({"Vorevoz Color", "Vorevoz nano w"}));
    QVERIFY(w.printerEntries.contains("3,,Vorevoz Color,"));
    QVERIFY(w.printerEntries.contains("3,,Vorevoz nano w,"));
    w.showPrinterList();
}

// DASHBOARD starts the polls, PRINT stops them and the library's too.
void PrinterChoiceTest::dashboardPolls()
{
    // Printer A has to be connected here, since its query counter is what shows at the end that
    // the polling has really stopped.
    RedEzuzaru &w = sharedMainWindow();
    w.showPrinterList();
    w.cbb_SelectPrinter->setCurrentIndex(rowOf(w.printerEntries, "1," + kPrinterA + ",Vorevoz mini w+"));
    QVERIFY(w.printerInfo->isConnected);
    // The drawer belongs to the test; the window just gets the pointer. Its layer state is set to
    // 12 so that the reset done by PRINT can be seen.
    auto *drawer = new GcodeDrawer();
    drawer->lowerLayers = true;
    drawer->setCurrentLayer(12);
    w.gcodeDrawers << drawer;

    w.on_tabSwitchWidget_tabBarClicked(1);
    QCOMPARE(w.tabWidget->currentIndex(), 1);
    // Both bars show the side that is shown.
    QCOMPARE(w.tabSwitchWidget->currentIndex(), 1);
    QCOMPARE(w.tabSwitchWidget_Print->currentIndex(), 1);
    QVERIFY(w.dashboard->isPolling());
    QVERIFY(w.tickTimer->isActive());
    QCOMPARE(w.tickTimer->interval(), 5000);
    QCOMPARE(w.printFollowLayer, 0);
    // The test starts the library's own listener itself, so that PRINT has one to stop.
    startScheduledListener(3000);
    QVERIFY(isScheduledListening());

    w.on_tabSwitchWidget_tabBarClicked(0);
    QCOMPARE(w.tabWidget->currentIndex(), 0);
    QCOMPARE(w.tabSwitchWidget->currentIndex(), 0);
    QCOMPARE(w.tabSwitchWidget_Print->currentIndex(), 0);
    // The tab of the side that is shown is disabled and the other one is left free.
    QVERIFY(!w.tabSwitchWidget->isTabEnabled(0));
    QVERIFY(w.tabSwitchWidget->isTabEnabled(1));
    QVERIFY(!w.dashboard->isPolling());
    QVERIFY(!w.tickTimer->isActive());
    QVERIFY(!isScheduledListening());
    QVERIFY(!isWifiTimering());
    QVERIFY(!isSerialTimering());
    QVERIFY(!drawer->lowerLayers);
    QCOMPARE(drawer->getCurrentLayer(), 0);
    // Taken out of the window's list before it is deleted, so that the window is not left with a
    // dangling pointer.
    w.gcodeDrawers.removeOne(drawer);
    delete drawer;
    const int queries = m_a->statusQueries();
    // Waits longer than the 3000 given to startScheduledListener(), so a listener still running
    // would show up in the count. The tick timer of 5000 ms is covered by the isActive() check
    // above.
    QTest::qWait(3500);
    QCOMPARE(m_a->statusQueries(), queries);
}

// Going to the dashboard from the before-print page has to remember that page, and PRINT has to
// return there. Both tab bars are driven, since each has its own slot and they have to agree on
// the side shown.
void PrinterChoiceTest::tabsReturnToBeforePrint()
{
    RedEzuzaru &w = sharedMainWindow();
    // Puts the window on the before-print page by hand, without slicing a model first.
    w.panel->setCurrentIndex(1);
    w.stackedWidget_print_dashboard->setCurrentIndex(1);
    w.on_tabSwitchWidget_Print_tabBarClicked(1);
    QVERIFY(w.returnToBeforePrint);
    QCOMPARE(w.panel->currentIndex(), 0);
    QCOMPARE(w.tabSwitchWidget->currentIndex(), 1);
    QCOMPARE(w.tabSwitchWidget_Print->currentIndex(), 1);
    QVERIFY(w.dashboard->isPolling());
    w.on_tabSwitchWidget_tabBarClicked(0);
    QCOMPARE(w.panel->currentWidget(), w.page_BeforePrint);
    QCOMPARE(w.stackedWidget_print_dashboard->currentIndex(), 1);
    // The before-print page's bar shows PRINT, not DASHBOARD, and nothing polls.
    QCOMPARE(w.tabSwitchWidget_Print->currentIndex(), 0);
    QVERIFY(!w.tabSwitchWidget_Print->isTabEnabled(0));
    QVERIFY(!w.dashboard->isPolling());
    // The same round trip made entirely on the before-print page's own bar.
    w.on_tabSwitchWidget_Print_tabBarClicked(1);
    w.on_tabSwitchWidget_Print_tabBarClicked(0);
    QCOMPARE(w.tabSwitchWidget_Print->currentIndex(), 0);
    QVERIFY(!w.dashboard->isPolling());
    w.panel->setCurrentIndex(1);
    w.stackedWidget_print_dashboard->setCurrentIndex(1);

    // Once the slice is dropped, PRINT lands on the export page.
    w.returnToBeforePrint = false;
    w.on_tabSwitchWidget_tabBarClicked(1);
    w.on_tabSwitchWidget_tabBarClicked(0);
    QCOMPARE(w.tabWidget->currentIndex(), 0);

    // There is no tab 7; such an index must leave the page as it is.
    w.on_tabSwitchWidget_tabBarClicked(7);
    QCOMPARE(w.tabWidget->currentIndex(), 0);
    w.setProgressbarText(42);
    QCOMPARE(w.lbl_ProgressValue->text(), QStringLiteral("42%"));
    // Puts both page stacks back to their first page for the tests that follow.
    w.stackedWidget_print_dashboard->setCurrentIndex(0);
    w.panel->setCurrentIndex(0);
}

// Gives the model code and whether the nozzle button shows on the print side. On the dashboard it
// is hidden for both.
void PrinterChoiceTest::nozzleSettingFollowsModel_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("shown");
    QTest::newRow("fixed nozzle") << "tsF1WSA000" << false;
    QTest::newRow("changeable nozzle") << "ts1MW0C000" << true;
}

void PrinterChoiceTest::nozzleSettingFollowsModel()
{
    QFETCH(QString, code);
    QFETCH(bool, shown);
    RedEzuzaru &w = sharedMainWindow();
    // currentPrinter is global and shared by all the slots, so it is copied here and put back at
    // the end.
    const PrinterModelRecord kept = currentPrinter;
    currentPrinter.File3wModelName = code;
    w.on_tabSwitchWidget_tabBarClicked(1);
    // isVisibleTo() asks whether the button would show together with the window, whatever the
    // state of the window itself.
    QVERIFY(!w.btn_NozzleSetting->isVisibleTo(&w));
    w.on_tabSwitchWidget_tabBarClicked(0);
    QCOMPARE(w.btn_NozzleSetting->isVisibleTo(&w), shown);
    currentPrinter = kept;
}

// One printer state carried into the window: the script step the simulated
// printer reports, the model chosen, and what the panel shows after it.
void PrinterChoiceTest::stateAfterSelection_data()
{
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<double>("diameter");   // 0: as reported
    QTest::addColumn<bool>("changeableNozzle");   // the model offers more than 0.4
    QTest::addColumn<QString>("material1");
    QTest::addColumn<QString>("material2");  // "#0": index 0
    QTest::addColumn<int>("qualities");
    QTest::addColumn<QString>("nozzleDiameter");
    // Both spools report material 88, but the expected results differ: the first picker takes "PET
    // CF15", the second falls back to index 0, which is "PLA".
    QTest::newRow("engineering material only on nozzle 1")
        << QByteArray(R"("nozzleType":"4","spools":[{"materialCode":"88"},{"materialCode":"88"}])") << "zu1DA3V000"
        << true << 0.0 << false << "PET CF15" << "#0" << 4 << "0.4";
    // Spool order is 41 then 47, yet PETG, which is material 47, is expected in the first picker
    // and ABS in the second. The nozzle-to-filament numbers 3 and 2 cause the exchange.
    QTest::newRow("copper nozzle swaps the spools")
        << QByteArray(R"("nozzle1Filament":"3","nozzle2Filament":"2",)"
                      R"("spools":[{"materialCode":"41"},{"materialCode":"47"}])")
        << "zu1DA3V000" << true << 0.0 << false << "PETG" << "ABS" << 3 << "0.4";
    QTest::newRow("no colour ink") << QByteArray(R"("spools":[{"materialCode":"52"}])") << "ts1MWCA000" << false << 0.0 << false
                                   << "Color Inkjet PLA" << "" << 4 << "0.4";
    // Same spool and model as the row above; the ink flag alone takes the number of qualities from
    // 4 to 3.
    QTest::newRow("colour ink available") << QByteArray(R"("spools":[{"materialCode":"52"}],"inkAvailable":1)")
                                          << "ts1MWCA000" << false << 0.0 << false << "Color Inkjet PLA" << "" << 3 << "0.4";
    // 0.5 is not among the picker's diameters, so another one has to be chosen: 0.3 for PLA on a
    // model with changeable nozzles, 0.4 in the PETG row below, where the model has none.
    QTest::newRow("odd diameter with PLA") << QByteArray(R"("spools":[{"materialCode":"50"}])") << "ts1JP0A000" << false
                                           << 0.5 << true << "PLA" << "" << 4 << "0.3";
    QTest::newRow("odd diameter with PETG") << QByteArray(R"("spools":[{"materialCode":"47"}])") << "ts1MW0C000" << false
                                            << 0.5 << false << "PETG" << "" << 4 << "0.4";
}

// Follows one state along its whole way: the script goes to simulated printer A, the library reads
// it over the network, updatePrinterInfo() copies it into printerInfo, and animateTimeout()
// carries it into the pickers, the settings and the colour label.
void PrinterChoiceTest::stateAfterSelection()
{
    QFETCH(QByteArray, step);
    QFETCH(QString, model);
    QFETCH(bool, dual);
    QFETCH(double, diameter);
    QFETCH(bool, changeableNozzle);
    RedEzuzaru &w = sharedMainWindow();
    const PrinterModelRecord kept = currentPrinter;
    StatusScript script;
    QString error;
    // The step is a piece of a JSON object and is joined in behind the phase, giving for example
    // {"steps":[{"phase":"idle","spools":[{"materialCode":"52"}]}]}. A malformed row stops here
    // with the parser's message.
    QVERIFY2(StatusScript::fromJson("{\"steps\":[{\"phase\":\"idle\"," + step + "}]}", &script, &error),
             qPrintable(error));
    m_a->setScript(script);
    // Opens A by address and port without the picker, so that the model set below is not replaced
    // by a selection.
    openWithIP4(kPrinterA.toLatin1().constData(), QByteArray::number(m_a->identity().commandPort).constData());
    startScheduledListener(0);
    w.printerInfo->updatePrinterInfo();
    QVERIFY(w.printerInfo->isConnected);
    // Comes after updatePrinterInfo(), which would otherwise put the reported diameter back. The
    // value 0 keeps what the printer reported.
    if (diameter > 0)
        w.printerInfo->nozzles[0].diameter = diameter;
    currentPrinter.File3wModelName = model;
    // The first eight characters with a semicolon: "zu1DA3V000" becomes "zu1DA3V0;".
    currentPrinter.PrinterModels = model.left(8) + ";";
    currentPrinter.IsDoubleHead = dual;
    currentPrinter.NozzleDiameterSetting = changeableNozzle;
    const QStringList materials {"PLA", "ABS", "PETG", "Color Inkjet PLA", "PET CF15"};
    for (QComboBox *combo : {w.cbb_materialProfile1, w.cbb_materialProfile2}) {
        combo->clear();
        combo->addItems(materials);
        // Starts both pickers at index 1, "ABS", so that a fall back to index 0 can be told from a
        // picker nobody touched.
        combo->setCurrentIndex(1);
    }
    w.cbb_nozzelDiameter->clear();
    w.cbb_nozzelDiameter->addItems({"0.3", "0.4", "0.6", "0.8"});
    // Calls the timer's slot directly, so the test does not depend on when the timer fires.
    w.animateTimeout();

    QTEST(w.cbb_materialProfile1->currentText(), "material1");
    QFETCH(QString, material2);
    // "#0" checks the index and not the text. An empty value checks nothing: those rows are
    // single-head models without a second material.
    if (material2 == QLatin1String("#0"))
        QCOMPARE(w.cbb_materialProfile2->currentIndex(), 0);
    else if (!material2.isEmpty())
        QCOMPARE(w.cbb_materialProfile2->currentText(), material2);
    QTEST(w.cbb_quality->count(), "qualities");
    QCOMPARE(w.cbb_quality->currentIndex(), 1);
    QTEST(w.cbb_nozzelDiameter->currentText(), "nozzleDiameter");
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    // The connection is remembered per printer, in a group named after the model name the printer
    // reported, not after the model set on currentPrinter. A network printer stores its address
    // and no port.
    store.beginGroup(w.printerInfo->printerModelName);
    QCOMPARE(store.value("ConnectionType").toInt(), 1);
    QCOMPARE(store.value("DefaultIP").toString(), kPrinterA);
    QVERIFY(!store.contains("DefaultPort"));
    store.endGroup();
    // The spool's colour character is remembered and shown.
    QCOMPARE(stored("MaterialColor1").toString(), w.printerInfo->filament1Serial.mid(4, 1));
    QVERIFY(w.lbl_NozzleSettingColor1->styleSheet().startsWith(
        "background-color: " + w.materialColor(stored("MaterialColor1").toString()).name()));
    currentPrinter = kept;
    // An empty script puts A back into its plain state for the tests that follow.
    m_a->setScript(StatusScript());
}

// The printer counts as not connected in both passes, so the text under its name alone decides the
// look: an address means the search goes on, "Offline" means it has been given up.
void PrinterChoiceTest::dashboardLookAfterSelection()
{
    RedEzuzaru &w = sharedMainWindow();
    const PrinterModelRecord kept = currentPrinter;
    const QString keptSub = w.lbl_SelectedPrinterNameSub->text();
    // The dashboard shortens "Junior" to "Jr.", so the label is expected to read "Jr. Pro".
    currentPrinter.PrinterName = QStringLiteral("Junior Pro");
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    for (const QString &sub : {QStringLiteral("10.0.0.1"), QStringLiteral("Offline")}) {
        // With no remembered colours the labels must show their defaults, grey #b6b6b6 and yellow
        // #ffff00. They are cleared in both passes, so the second does not depend on the first.
        store.remove("MaterialColor1");
        store.remove("MaterialColor2");
        w.printerInfo->isConnected = false;
        w.lbl_SelectedPrinterNameSub->setText(sub);
        w.animateTimeout();
        const bool offline = sub == QLatin1String("Offline");
        QCOMPARE(w.dashboard->ui->lbl_PrinterStatus->text(), offline ? QStringLiteral("Offline") : QStringLiteral("Detecting..."));
        QCOMPARE(w.dashboard->ui->stackedWidget->currentIndex(), offline ? 1 : 0);
        QCOMPARE(w.dashboard->ui->lbl_PrinterName->text(), QStringLiteral("Jr. Pro"));
        QVERIFY(!w.dashboard->ui->btn_PrintQueue->isEnabled());
        QVERIFY(w.dashboard->ui->TopStackedWidget->isHidden());
        QCOMPARE(w.dashboard->ui->lbl_PrinterPersent->width(), 0);
        QVERIFY(w.lbl_NozzleSettingColor1->styleSheet().startsWith("background-color: #b6b6b6;"));
        QVERIFY(w.lbl_NozzleSettingColor2->styleSheet().startsWith("background-color: #ffff00;"));
    }
    w.on_tabSwitchWidget_tabBarClicked(1);
    // Stops the polling the tab switch has just started, so that no update changes the page before
    // the screenshot.
    w.dashboard->stopPolling();
    QApplication::processEvents();
    saveScreenshot(QStringLiteral("dashboard_after_selection"));
    w.on_tabSwitchWidget_tabBarClicked(0);
    w.lbl_SelectedPrinterNameSub->setText(keptSub);
    currentPrinter = kept;
}

// The probe fetches the configured page from a local HTTP server; unset, it
// sends nothing; a silent server lets the caller go after the bound.
void PrinterChoiceTest::internetProbe()
{
    // The server runs in the same thread as the window, so checkInternetAccess() has to process
    // events while it waits; otherwise the server could neither accept nor answer.
    RedEzuzaru &w = sharedMainWindow();
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int requests = 0;
    bool answer = true;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        ++requests;
        // Captures the flag by reference and reads it when the request arrives, so setting it to
        // false later silences the server for the third probe.
        connect(socket, &QTcpSocket::readyRead, socket, [socket, &answer] {
            socket->readAll();
            if (answer)
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        });
    });
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    store.remove("Services/InternetProbePage");
    store.sync();
    w.checkInternetAccess();
    // Gives a connection that should not have been made the chance to reach the server before the
    // count is checked.
    QApplication::processEvents();
    QCOMPARE(requests, 0);

    store.setValue("Services/InternetProbePage", QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
    store.sync();
    // Set to false beforehand, so that true can come only from this probe.
    w.internetReachable = false;
    w.checkInternetAccess();
    QCOMPARE(requests, 1);
    QVERIFY(w.internetReachable);

    answer = false;
    QElapsedTimer clock;
    clock.start();
    w.checkInternetAccess();
    // The time must lie between 4 and 8 seconds: the call really waits for an answer, and it gives
    // up by itself.
    QVERIFY(clock.elapsed() < 8000);
    QVERIFY(clock.elapsed() >= 4000);
    QVERIFY(!w.internetReachable);
    // The server's port closes with this slot, so the setting must not remain for later probes.
    store.remove("Services/InternetProbePage");
}

// Every printer gone (the USB cable out, the network printers off): a press
// on the picker finds none and takes the printer it showed by its address as
// its offline row, choosing it whole, as a click on that row would.
void PrinterChoiceTest::lostPrinterMovesToItsOfflineRow()
{
    RedEzuzaru &w = sharedMainWindow();
    // A returning user: a printer was chosen in an earlier session.
    clearRemembered();
    QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).setValue("OfflinePrinter", "Vorevoz mini w+");
    // B's model has to be among the recent ones, or there would be no offline row for the picker
    // to move to.
    setRecent({"ts1MW0C000", "ts1MWCA000"});
    discover();
    w.showPrinterList();
    w.cbb_SelectPrinter->setCurrentIndex(rowOf(w.printerEntries, "1," + kPrinterB + ",Vorevoz Color mini"));
    QVERIFY(!w.awaitingFirstPrinter);
    QCOMPARE(w.lbl_SelectedPrinterNameSub->text(), kPrinterB);

    qputenv("RERUZ_TEST_SERIAL_PORTS", "");
    m_rig.stopAnsweringDiscovery();
    // Later slots discover the printers again, so the answers are switched back on however this
    // one ends.
    const auto back = qScopeGuard([this] {
        QVERIFY(m_rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));
    });
    // The library forgets a silent network printer after its lifetime.
    QTRY_VERIFY_WITH_TIMEOUT((discover(), w.printerInfo->updatePrinterList(), w.printerInfo->printerList.isEmpty()),
                             60000);

    // The USB port list is empty and the library has forgotten the network printers by now, so the
    // list this click builds holds no connected printer. The popup is closed again because the
    // checks concern the selection, not the open list.
    QTest::mouseClick(w.cbb_SelectPrinter, Qt::LeftButton);
    w.cbb_SelectPrinter->hidePopup();
    QCOMPARE(w.lbl_CurrentPrinterValue->text(), QStringLiteral("No printer connected"));
    const int offline = rowOf(w.printerEntries, "3,,Vorevoz Color mini,");
    QVERIFY(offline > 0);
    QCOMPARE(w.cbb_SelectPrinter->currentIndex(), offline);
    // The print tab names the printer offline, not by its old address.
    QCOMPARE(w.lbl_SelectedPrinterName->text(), QStringLiteral("Vorevoz Color mini"));
    QCOMPARE(w.lbl_SelectedPrinterNameSub->text(), QStringLiteral("(Offline)"));
    QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz Color mini"));
    QVERIFY(!w.printerSelectionBusy);
    QVERIFY(w.cbb_SelectPrinter->isEnabled());
    // The dashboard follows the offline choice.
    QTRY_COMPARE(w.dashboard->ui->lbl_PrinterStatus->text(), QStringLiteral("Offline"));
    saveScreenshot(QStringLiteral("printer_lost_offline_row"));
}

// The Wi-Fi pages of the dashboard report through it: an address a set-up
// flow reached selects that printer, a switch to access-point mode takes the
// printer's offline row, and "showPrinterList" brings the printer list back.
void PrinterChoiceTest::wirelessPagesChooseThePrinter()
{
    // The pages' signals are emitted directly, which stands in for a finished set-up flow and
    // checks how the window is wired to them. USB is switched off so that no serial printer is in
    // the list.
    RedEzuzaru &w = sharedMainWindow();
    clearRemembered();
    setRecent({"ts1MW0C000", "ts1MWCA000"});
    qputenv("RERUZ_TEST_SERIAL_PORTS", "");
    discover();
    w.showPrinterList();
    // Begins at an offline row of another model, so that both the row and the connection have to
    // change.
    w.cbb_SelectPrinter->setCurrentIndex(rowOf(w.printerEntries, "3,,Vorevoz Color mini,"));
    QVERIFY(!w.printerInfo->isConnected);
    VidIdodUzeziR *board = w.dashboard;

    // The row, the connection and the labels are checked right after the signal, so the selection
    // must be complete when emit returns.
    emit board->wirelessSetting->callbackIP(kPrinterA);
    QCOMPARE(w.printerEntries.value(w.cbb_SelectPrinter->currentIndex()), "1," + kPrinterA + ",Vorevoz mini w+");
    QVERIFY(w.printerInfo->isConnected);
    QCOMPARE(w.printerInfo->printerIp, kPrinterA);
    QCOMPARE(w.lbl_SelectedPrinterNameSub->text(), kPrinterA);

    // A still answers and its network row is still listed; the switch must take the offline row of
    // the same model all the same, found by the model code.
    emit board->wirelessSetup->switchToApMode1(QStringLiteral("ts1MW0C000"));
    QCOMPARE(w.printerEntries.value(w.cbb_SelectPrinter->currentIndex()), QStringLiteral("3,,Vorevoz mini w+,"));
    QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz mini w+"));

    // Hidden by hand, so that the signal has something to bring back. The same signal carries
    // either an address or this word, and the word must leave the selection as it is.
    w.widgetSelectPrinter->hide();
    emit board->wirelessSetting->callbackIP(QStringLiteral("showPrinterList"));
    QVERIFY(!w.widgetSelectPrinter->isHidden());
    QCOMPARE(w.printerEntries.value(w.cbb_SelectPrinter->currentIndex()), QStringLiteral("3,,Vorevoz mini w+,"));
}

// The class with Q_OBJECT is declared in this .cpp, so its generated .moc has to be included here
// at the end, after the class.
PRIVATE_NETWORK_GUI_TEST_MAIN(PrinterChoiceTest)
#include "test_printer_choice.moc"
