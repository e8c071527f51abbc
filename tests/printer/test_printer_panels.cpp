// The dashboard's maintenance panels against a simulated network printer in a
// private network namespace: the print-server queue with its job rows and
// owner check, the nozzle-cleaning wizard, the extruder and filament
// information panels and the print-complete page.

#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/core/ServiceSettings.h"
#include "controller/interface/RERuzeririzur.h"
#include "history/PrintRecordCrypto.h"
#include "platform/DataFolder.h"
#include "printer/DashboardComplete.h"
#include "printer/ExtruderClean.h"
#include "printer/ExtruderInfo.h"
#include "printer/FilamentInfo.h"
#include "printer/PacedWait.h"
#include "printer/PrintQueue.h"
#include "printer/PrintQueueList.h"
#include "printer/PrinterInfo.h"
#include "printer/QRoundProgressBar.h"
#include "printer/VerifyDialog.h"
#include "printer/VidIdodUzeziR.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Used both as the simulated printer's identity and as the address to connect to. It has to be
// added to the private network before the printer is created on it.
const QString kPrinter = QStringLiteral("10.213.7.51");

constexpr auto script = &StatusScript::fromSteps;

// A single flat colour identifies the picture. PNG is lossless, so a saved file can be traced back
// to its job by comparing one pixel.
QByteArray png(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Gives an account the encrypted hex form in which a job carries its owner. A failure aborts the
// run, because an empty result would look just like a job without an owner.
QString encodedOwner(const QString &account)
{
    QByteArray hex;
    if (!PrintRecordCrypto::encrypt(account.toUtf8(), &hex))
        qFatal("crypto stand-in missing");
    return QString::fromLatin1(hex);
}

// The size is 3.5 times 1024 * 1024 bytes, which a row shows as "3.50". The hue comes from the id,
// so neighbouring jobs differ: 31 gives 1240 % 360 = 160 and 32 gives 200. Ids nine apart share a
// colour.
SimulatedPrintServer::Job job(int id, int priority, const QString &name)
{
    SimulatedPrintServer::Job j;
    j.jobId = id;
    j.priority = priority;
    j.fileName = name;
    j.fileSize = 3 * 1024 * 1024 + 1024 * 512;
    j.picture = png(QColor::fromHsv((id * 40) % 360, 200, 220));
    return j;
}

// Counts matches in the printer's whole command record, which no test here clears. Tests therefore
// compare with a count taken beforehand, or look for a text that is sent only once, such as one
// with a particular job id.
int commandsWith(const SimulatedPrinter &printer, const QByteArray &part)
{
    int count = 0;
    for (const QByteArray &command : printer.commandsSeen())
        if (command.contains(part))
            ++count;
    return count;
}

QStringList itemTexts(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// An item's text is "priority;jobId", so "10;13" is found under 13. The result is null when the
// job is not listed. A refresh rebuilds the rows, so fetch the row again after an action and don't
// keep the pointer.
PrintQueueList *rowOfJob(QListWidget *list, int jobId)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().section(QLatin1Char(';'), 1, 1).toInt() == jobId)
            return qobject_cast<PrintQueueList *>(list->itemWidget(list->item(i)));
    return nullptr;
}

// Records the addresses the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls its handler by name with a QUrl, so this has to stay a slot named as
    // in the setUrlHandler() call.
    void open(const QUrl &url) { opened << url; }
};

// A made-up language for the queue and the wizard, installed while it
// lives: every text comes back in brackets, and "current_language" names
// the language whose fonts the panels take.
class BracketLanguage : public QTranslator
{
public:
    // Installing a translator makes Qt post a language change to the windows. Processing events
    // here means that the panels have already taken the new texts and fonts when the constructor
    // returns.
    explicit BracketLanguage(const QString &language) : m_language(language)
    {
        QCoreApplication::installTranslator(this);
        QCoreApplication::processEvents();
    }
    // Removal brings a second language change, also handled before the destructor returns, so the
    // source texts are back right after the closing brace of the scope.
    ~BracketLanguage() override
    {
        QCoreApplication::removeTranslator(this);
        QCoreApplication::processEvents();
    }
    // A QTranslator without a loaded file counts as empty, and installing an empty one sends no
    // language change, so the panels would never be asked to translate.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "no translation here", so texts of other contexts stay as they are.
        // Only the queue and the wizard get brackets.
        if (qstrcmp(context, "PrintQueue") != 0 && qstrcmp(context, "ExtruderClean") != 0)
            return QString();
        // The language name goes back without brackets, since the panels choose their fonts by it.
        if (qstrcmp(source, "current_language") == 0)
            return m_language;
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }

private:
    const QString m_language;
};

} // namespace

// One simulated printer and one dashboard serve the whole run, and Qt Test runs the slots in the
// order they are declared. init() resets the script, the form of the empty list and the
// connection, but not the jobs, the storage figures or the widgets. A test therefore has to set
// the jobs it needs and put back what it changes on shared panels.
class PrinterPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Print-server queue.
    void queueOrderStorageAndPictures();
    void refreshDuringAPictureWaitRunsAfterIt();
    void emptyQueue_data();
    void emptyQueue();
    void dragMovesByThePlacesDragged();
    void serverPauseAndResume();
    void ownerCheck();
    void rowStates_data();
    void rowStates();
    void ownerFieldDecoding();

    // Nozzle cleaning.
    void countdownText_data();
    void countdownText();
    void cleaningRun();
    void otherSubStatusNeverCounts();
    void retryRestartsTheWindow();
    void cancelAtRingZeroDoesNotWait();
    void lostPrinterClosesTheWizard();
    void unconfirmedStartThenTheWarningAgain();

    // Language changes of the queue and the wizard.
    void languageFonts_data();
    void languageFonts();
    void languageChangeTranslatesShownTexts();

    // Information panels and the print-complete page.
    void extruderInfo_data();
    void extruderInfo();
    void filamentInfo_data();
    void filamentInfo();
    void completePicture_data();
    void completePicture();
    void completeLinks();

private:
    void useScript(const QByteArray &steps);
    void reconnect();
    void saveScreenshot(QWidget *w, const QString &name);
    // Ticks the wizard by hand until the predicate holds; false after the limit.
    template <typename Predicate>
    bool tickUntil(Predicate done, int limit = 60);

    // Becomes HOME for the run, so the data folder and logs land in it. It is declared before the
    // rig and therefore removed after the rig is gone.
    QTemporaryDir m_home;
    SimulatorRig m_rig;
    // Points at the printer that addNetworkPrinter() returned by reference; it is not deleted
    // here.
    SimulatedPrinter *m_printer = nullptr;
    VidIdodUzeziR *m_dashboard = nullptr;
};

void PrinterPanelsTest::initTestCase()
{
    // The check for a sealed network comes before any address is added. A failed QVERIFY returns
    // at once, and Qt Test then runs none of the test slots.
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(PrivateTestNetwork::addAddress(kPrinter));
    // HOME has to change before the data folder is asked for below, or the path would still lead
    // to the user's own folder.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    // cleaningRun() lowers this scale for a while and then puts back the same 0.01, so change both
    // places together.
    voz::setWaitTimeScale(0.01);
    dataFolder = voz::platform::dataFolderPath();
    QDir().mkpath(dataFolder);
    PrinterIdentity identity;
    identity.address = kPrinter;
    m_printer = &m_rig.addNetworkPrinter(identity);
    reconnect();
    currentPrinter = PrinterModelRecord();
    currentPrinter.PrinterName = QStringLiteral("Mini W Plus");
    currentPrinter.PrinterModels = QStringLiteral("ts1MW0C0;");
    currentPrinter.File3wModelName = QStringLiteral("ts1MW0C000");
    m_dashboard = new VidIdodUzeziR();
    m_dashboard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dashboard));
}

// Runs before each test and each data row. Reconnecting matters after
// lostPrinterClosesTheWizard(), which points the connection at a port where nobody listens.
void PrinterPanelsTest::init()
{
    m_printer->setScript(StatusScript());
    m_printer->printServer().setBareEmptyList(false);
    reconnect();
}

void PrinterPanelsTest::reconnect()
{
    // Both arguments point into temporary byte arrays, which live until the end of this statement.
    // That covers the call, but the pointers must not be kept in a variable.
    openWithIP4(kPrinter.toLatin1().constData(), QByteArray::number(m_printer->identity().commandPort).constData());
    startScheduledListener(0);
}

// Changes what the printer reports without opening the connection again; the listener is then
// started as in reconnect(), before a panel reads the new state.
void PrinterPanelsTest::useScript(const QByteArray &steps)
{
    m_printer->setScript(script(steps));
    startScheduledListener(0);
}

void PrinterPanelsTest::saveScreenshot(QWidget *w, const QString &name)
{
    // Events are processed after this so that pending layout and painting are in the picture. A
    // QVERIFY failing in this helper leaves only the helper: the failure is recorded, but the
    // calling test goes on.
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    QApplication::processEvents();
    QVERIFY(w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/panel_%1.png").arg(name)));
}

// ---------------------------------------------------------------- queue

void PrinterPanelsTest::queueOrderStorageAndPictures()
{
    SimulatedPrintServer &server = m_printer->printServer();
    // The jobs are given out of order, with priorities chosen so that sorting them as text would
    // fail: "10" and "11" would come before "2". The name with <b> shows whether markup in a file
    // name is left alone.
    QList<SimulatedPrintServer::Job> jobs {job(14, 11, "vase.gcode"), job(11, 1, "bracket <b>.gcode"),
                                           job(13, 10, "gear.gcode"), job(12, 2, "hook.gcode")};
    jobs[1].printTime = QStringLiteral("02:10:00");
    jobs[1].printFilament = QStringLiteral("42");
    server.setJobs(jobs);
    server.setStorage(100LL << 20, 40LL << 20);
    // A picture file already on disk saves the query for that job, so the folder is removed to
    // make the counts below start from nothing.
    QDir(dataFolder + "/PrintServer").removeRecursively();

    PrintQueue *queue = m_dashboard->printQueue;
    QMetaObject::invokeMethod(m_dashboard, "on_btn_PrintQueue_clicked");
    QVERIFY(queue->isVisible());
    // Opening reads the head of the queue only.
    QCOMPARE(server.pictureQueries(11), 1);
    QCOMPARE(server.pictureQueries(12), 0);
    QCOMPARE(queue->ui->lbl_printName->text(), QStringLiteral("bracket <b>.gcode"));
    // With automatic detection, a label could take the <b> in the name for markup and not show it.
    // Plain text keeps the name as the printer reports it.
    QCOMPARE(queue->ui->lbl_printName->textFormat(), Qt::PlainText);
    QCOMPARE(queue->ui->lbl_jobId->text(), QStringLiteral("11"));
    QCOMPARE(queue->ui->lbl_printTimeValue->text(), QStringLiteral("02:10:00"));
    QCOMPARE(queue->ui->lbl_filamentUsageValue->text(), QStringLiteral("42 m"));
    QVERIFY(!queue->ui->lbl_modelPreview->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(queue->ui->lbl_queneCount->text(), QStringLiteral("4"));
    QCOMPARE(queue->ui->lbl_freeValue->text(), QStringLiteral("40MB"));
    saveScreenshot(queue, "queue_overview");

    QTest::mouseClick(queue->ui->btn_manage, Qt::LeftButton);
    QCOMPARE(queue->ui->stackedWidget->currentWidget(), queue->ui->page_2);
    QCOMPARE(itemTexts(queue->ui->listWidget_queue), QStringList({"1;11", "2;12", "10;13", "11;14"}));
    QCOMPARE(queue->ui->lbl_remainStorage->text(), QStringLiteral("60"));
    QCOMPARE(queue->ui->lbl_totalStorage_2->text(), QStringLiteral("/100MB Free"));
    QCOMPARE(queue->ui->progressBar_storage->maximum(), 100);
    QCOMPARE(queue->ui->progressBar_storage->value(), 60);
    QCOMPARE(queue->ui->lbl_queneCount_small->text(), QStringLiteral("4"));
    PrintQueueList *row = rowOfJob(queue->ui->listWidget_queue, 13);
    QVERIFY(row);
    QCOMPARE(row->lbl_printSizValue->text(), QStringLiteral("3.50"));
    QCOMPARE(row->lbl_printName->text(), QStringLiteral("gear.gcode"));
    // The job was given no encoded owner, and a row without an owner shows no lock.
    QVERIFY(row->btn_lock->isHidden());
    saveScreenshot(queue, "queue_manage");

    // Each picture crossed the connection once; files stand for their jobs.
    QTest::mouseClick(queue->ui->btn_Refresh, Qt::LeftButton);
    // By now the overview, the manage page and a further refresh have all needed these pictures,
    // and the count is still one each.
    for (int id : {11, 12, 13, 14}) {
        QCOMPARE(server.pictureQueries(id), 1);
        QVERIFY(QFile::exists(QStringLiteral("%1/PrintServer/%2.png").arg(dataFolder).arg(id)));
    }
    // Another suffix or a further dotted part does not stand for the job.
    QFile::remove(dataFolder + "/PrintServer/12.png");
    for (const char *name : {"12.jpg", "12.x.png"}) {
        QFile other(dataFolder + "/PrintServer/" + name);
        QVERIFY(other.open(QIODevice::WriteOnly));
    }
    QTest::mouseClick(queue->ui->btn_Refresh, Qt::LeftButton);
    // One query from the first listing and one because 12.png is gone. The two decoy files must
    // not be accepted in its place.
    QCOMPARE(server.pictureQueries(12), 2);
    QTest::mouseClick(queue->ui->btn_backList, Qt::LeftButton);
    QTest::mouseClick(queue->ui->btn_back, Qt::LeftButton);
    QVERIFY(!queue->isVisible());
}

// A refresh asked for while another waits for a picture runs after it: the
// rows are listed once and every picture lies under its own job.
void PrinterPanelsTest::refreshDuringAPictureWaitRunsAfterIt()
{
    SimulatedPrintServer &server = m_printer->printServer();
    const QList<int> ids {31, 32, 33};
    server.setJobs({job(31, 1, "a.gcode"), job(32, 2, "b.gcode"), job(33, 3, "c.gcode")});
    QDir(dataFolder + "/PrintServer").removeRecursively();
    PrintQueue *queue = m_dashboard->printQueue;
    int asked = 0;
    QTimer nested;
    // A timer with zero interval fires whenever the event loop turns. While the outer
    // RefreshList() waits for a picture, its loop runs this and asks for another refresh from
    // inside the first.
    connect(&nested, &QTimer::timeout, queue, [&] {
        ++asked;
        queue->RefreshList(0);
    });
    nested.start(0);
    queue->RefreshList(0);
    nested.stop();
    // Shows that the refresh really was re-entered. Without this the test could pass without ever
    // meeting the case it is for.
    QVERIFY(asked > 0);
    QCOMPARE(itemTexts(queue->ui->listWidget_queue), QStringList({"1;31", "2;32", "3;33"}));
    for (int id : ids) {
        QCOMPARE(server.pictureQueries(id), 1);
        const QImage saved(QStringLiteral("%1/PrintServer/%2.png").arg(dataFolder).arg(id));
        // Compares the saved colour with the one job() derives from the id, so a picture filed
        // under a neighbouring job is caught even though every file exists.
        QCOMPARE(saved.pixel(0, 0), QColor::fromHsv((id * 40) % 360, 200, 220).rgb());
    }
}

// Printers report an empty queue with or without the braces.
void PrinterPanelsTest::emptyQueue_data()
{
    QTest::addColumn<bool>("bare");
    QTest::newRow("F:{}") << false;
    QTest::newRow("F:") << true;
}

void PrinterPanelsTest::emptyQueue()
{
    QFETCH(bool, bare);
    SimulatedPrintServer &server = m_printer->printServer();
    server.setBareEmptyList(bare);
    server.setJobs({job(21, 1, "a.gcode"), job(22, 2, "b.gcode")});
    PrintQueue *queue = m_dashboard->printQueue;
    queue->RefreshList(0);
    QCOMPARE(queue->ui->listWidget_queue->count(), 2);
    // Both data rows talk to the same printer, so the test looks for one more command than before
    // and not for a fixed total.
    const int before = commandsWith(*m_printer, "EmptyPrintQueue");
    QTest::mouseClick(queue->ui->btn_Empty, Qt::LeftButton);
    QCOMPARE(commandsWith(*m_printer, "EmptyPrintQueue"), before + 1);
    QCOMPARE(queue->ui->listWidget_queue->count(), 0);
    QCOMPARE(queue->ui->lbl_printName->text(), QStringLiteral("--"));
    QCOMPARE(queue->ui->lbl_jobId->text(), QStringLiteral("0"));
    QCOMPARE(queue->ui->lbl_printTimeValue->text(), QStringLiteral("--"));
    QCOMPARE(queue->ui->lbl_filamentUsageValue->text(), QStringLiteral("--"));
    QCOMPARE(queue->ui->lbl_queneCount->text(), QStringLiteral("0"));
    QCOMPARE(queue->ui->lbl_queneCount_small->text(), QStringLiteral("0"));
    QVERIFY(queue->ui->lbl_modelPreview->pixmap(Qt::ReturnByValue).isNull());
    // The button has to be usable again once the command and the refresh are done.
    QVERIFY(queue->ui->btn_Empty->isEnabled());
}

void PrinterPanelsTest::dragMovesByThePlacesDragged()
{
    SimulatedPrintServer &server = m_printer->printServer();
    server.setJobs({job(31, 1, "a"), job(32, 2, "b"), job(33, 10, "c"), job(34, 11, "d")});
    PrintQueue *queue = m_dashboard->printQueue;
    queue->RefreshList(0);
    QListWidget *list = queue->ui->listWidget_queue;

    // from and to are list rows, count is how many commands of the verb the drag must send, one
    // for each place moved, and order is the server's queue afterwards.
    struct Move { int from, to; const char *verb; int count; QList<int> order; };
    // The second move starts from the result of the first. Job 34 goes from row 3 to row 1, two
    // places up; then job 31 goes from row 0 to row 2, two places down.
    const Move moves[] = {
        {3, 1, "PriorityUP:{\"jobId\":34}", 2, {31, 34, 32, 33}},
        {0, 2, "PriorityDOWN:{\"jobId\":31}", 2, {34, 32, 31, 33}},
    };
    for (const Move &move : moves) {
        const int before = commandsWith(*m_printer, move.verb);
        // moveRow() wants the row to insert before, counted while the moved row is still in its
        // old place. Moving down from 0 to 2 therefore passes 3, while moving up passes the target
        // itself.
        list->setCurrentRow(move.from);
        // Dropping a row: the model moves it, the current row follows it.
        QVERIFY(list->model()->moveRow(QModelIndex(), move.from, QModelIndex(), move.to > move.from ? move.to + 1 : move.to));
        // The checks on the panel are retried because the commands and the rebuilding of the list
        // may need further turns of the event loop.
        QTRY_COMPARE(commandsWith(*m_printer, move.verb), before + move.count);
        QList<int> order;
        QTRY_COMPARE(list->count(), 4);
        for (const auto &j : server.jobs())
            order << j.jobId;
        QCOMPARE(order, move.order);
        // order[to] is the dragged job: 34 in the first move and 31 in the second. It must have a
        // row widget again, at the place where it was dropped.
        QTRY_COMPARE(rowOfJob(list, move.order[move.to]) != nullptr, true);
        QTRY_COMPARE(list->item(move.to)->text().section(';', 1, 1).toInt(), move.order[move.to]);
    }
    // The row's move-to-top.
    PrintQueueList *row = rowOfJob(list, 33);
    // After both moves job 33 is last, so reaching the top is a real change.
    QVERIFY(row);
    QTest::mouseClick(row->btn_orderTop, Qt::LeftButton);
    QCOMPARE(server.jobs().first().jobId, 33);
    QCOMPARE(list->item(0)->text().section(';', 1, 1).toInt(), 33);
}

void PrinterPanelsTest::serverPauseAndResume()
{
    m_printer->printServer().setJobs({job(41, 1, "a")});
    PrintQueue *queue = m_dashboard->printQueue;
    // isVisible() on the buttons is true only while the panel around them is shown, so the queue
    // is shown first and hidden again at the end.
    queue->show();
    queue->RefreshList(1);
    QVERIFY(queue->ui->btn_ServerPause->isVisible());
    QVERIFY(!queue->ui->btn_ServerResume->isVisible());
    QTest::mouseClick(queue->ui->btn_ServerPause, Qt::LeftButton);
    QCOMPARE(m_printer->printServer().serverStatus(), 1);
    QVERIFY(queue->ui->btn_ServerResume->isVisible());
    // Pausing the server swaps only the server's own pair of buttons. The job's pause and resume
    // buttons are a separate pair and stay as they were.
    QVERIFY(queue->ui->btn_pause->isVisible());
    QVERIFY(!queue->ui->btn_resume->isVisible());
    QTest::mouseClick(queue->ui->btn_ServerResume, Qt::LeftButton);
    QCOMPARE(m_printer->printServer().serverStatus(), 0);
    QVERIFY(queue->ui->btn_ServerPause->isVisible());
    queue->hide();
}

void PrinterPanelsTest::ownerCheck()
{
    // Three kinds of job: 51 has an owner with a password, 52 has no owner and 53 has an owner
    // without a password. The encoded owner is what the row turns back into an account; the plain
    // account and password are given to the simulated server.
    SimulatedPrintServer::Job owned = job(51, 1, "owned");
    owned.ownerAccount = QStringLiteral("owner@example.com");
    owned.ownerPassword = QStringLiteral("s3cret");
    owned.encodedOwner = encodedOwner(owned.ownerAccount);
    // An owner who set no password: the printer takes the account alone.
    SimulatedPrintServer::Job open = job(53, 3, "open");
    open.ownerAccount = QStringLiteral("maker@example.com");
    open.encodedOwner = encodedOwner(open.ownerAccount);
    m_printer->printServer().setJobs({owned, job(52, 2, "free"), open});
    PrintQueue *queue = m_dashboard->printQueue;
    // The rows are on the manage page, which must be the current one for them to be visible. The
    // end of the test puts page_3 back, because later code meets the same queue panel.
    queue->ui->stackedWidget->setCurrentWidget(queue->ui->page_2);
    queue->show();
    queue->RefreshList(0);
    QListWidget *list = queue->ui->listWidget_queue;
    PrintQueueList *row = rowOfJob(list, 51);
    QVERIFY(row && !row->btn_lock->isHidden());
    QVERIFY(rowOfJob(list, 52)->btn_lock->isHidden());
    // Reads the state from the server and not from the row, so it tells whether the printer
    // accepted a command. A job that no longer exists gives -1.
    auto statusOf = [this](int jobId) {
        for (const SimulatedPrintServer::Job &j : m_printer->printServer().jobs())
            if (j.jobId == jobId)
                return j.jobStatus;
        return -1;
    };

    // The owner's account with an empty password: the printer lets the
    // owner who set no password pause and delete from the row at once.
    QTest::mouseClick(rowOfJob(list, 53)->btn_pause, Qt::LeftButton);
    // The whole command is matched, including the empty password, so a change in the order of its
    // fields fails here too.
    QCOMPARE(commandsWith(*m_printer, "QueueJobPause:{\"ID\":\"maker@example.com\",\"PW\":\"\",\"jobId\":53}"), 1);
    QCOMPARE(statusOf(53), 1);
    QTest::mouseClick(rowOfJob(list, 53)->btn_delete, Qt::LeftButton);
    QCOMPARE(statusOf(53), -1);

    // A password-protected job: the printer refuses the account alone.
    row = rowOfJob(list, 51);
    QCOMPARE(row->account(), QStringLiteral("owner@example.com"));
    QTest::mouseClick(row->btn_pause, Qt::LeftButton);
    // The command does go out once, but the state stays 0: the refusal comes from the printer and
    // not from the row.
    QCOMPARE(commandsWith(*m_printer, "QueueJobPause:{\"ID\":\"owner@example.com\",\"PW\":\"\",\"jobId\":51}"), 1);
    QCOMPARE(statusOf(51), 0);

    // Verify with the owner's account and password, then the pause goes.
    // The dialog runs no loop of its own: it is answered once it shows.
    row = rowOfJob(list, 51);
    QTest::mouseClick(row->btn_lock, Qt::LeftButton);
    VerifyDialog *dialog = row->verifyDialog();
    QTRY_VERIFY(dialog->isVisible());
    dialog->txt_account->setText(QStringLiteral("owner@example.com"));
    dialog->txt_passWord->setText(QStringLiteral("s3cret"));
    QTest::mouseClick(dialog->btn_verify, Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(row->account(), QStringLiteral("owner@example.com"));
    // The row holds the typed password only until the next action, which is the pause below.
    QVERIFY(row->hasPassword());
    QTest::mouseClick(row->btn_pause, Qt::LeftButton);
    QCOMPARE(statusOf(51), 1);
    // The typed password left the row and its dialog with the action.
    QVERIFY(!row->hasPassword());
    QVERIFY(dialog->txt_passWord->text().isEmpty());
    QVERIFY(dialog->password().isEmpty());

    // Rows are rebuilt: the next action carries the owner's account and an empty password again.
    QApplication::processEvents();
    row = rowOfJob(list, 51);
    QVERIFY(row->btn_resume->isVisible() || !row->btn_resume->isHidden());
    QCOMPARE(row->lbl_printingStatus_p->isHidden(), false);
    QTest::mouseClick(row->btn_resume, Qt::LeftButton);
    QCOMPARE(commandsWith(*m_printer, "QueueJobResume:{\"ID\":\"owner@example.com\",\"PW\":\"\",\"jobId\":51}"), 1);
    // The resume carries an empty password, because the typed one was dropped after the pause. The
    // printer refuses it and the job stays paused.
    QCOMPARE(statusOf(51), 1);

    // Closing the dialog with the cross keeps the credentials.
    row = rowOfJob(list, 51);
    QTest::mouseClick(row->btn_lock, Qt::LeftButton);
    QTRY_VERIFY(row->verifyDialog()->isVisible());
    QTest::mouseClick(row->verifyDialog()->btn_CancelVerify, Qt::LeftButton);
    QTRY_VERIFY(!row->verifyDialog()->isVisible());
    QCOMPARE(row->account(), QStringLiteral("owner@example.com"));
    QVERIFY(!row->hasPassword());
    // A job without an owner sends empty credentials and is deleted at once.
    QTest::mouseClick(rowOfJob(list, 52)->btn_delete, Qt::LeftButton);
    QCOMPARE(commandsWith(*m_printer, "Delete:{\"ID\":\"\",\"PW\":\"\",\"jobId\":52}"), 1);
    // Jobs 53 and 52 have been deleted, so only the protected job 51 is left of the three.
    QCOMPARE(m_printer->printServer().jobs().size(), 1);
    queue->hide();
    queue->ui->stackedWidget->setCurrentWidget(queue->ui->page_3);
}

void PrinterPanelsTest::rowStates_data()
{
    // States 0 and 1 show one marker and one button each. State 2 keeps both buttons, and a value
    // outside 0 to 2, here 7, hides none of the markers or buttons.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("incompatible");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<bool>("resume");
    QTest::newRow("waiting") << 0 << true << false << false << true << false;
    QTest::newRow("paused") << 1 << false << true << false << false << true;
    QTest::newRow("incompatible") << 2 << false << false << true << true << true;
    QTest::newRow("unknown") << 7 << true << true << true << true << true;
}

void PrinterPanelsTest::rowStates()
{
    QFETCH(int, state);
    // This row is never shown, so isVisible() would be false for all its children. isHidden()
    // gives each child's own state and works here.
    PrintQueueList row;
    row.setJob("5", "x", "1.00", state, "01:00", QString(), QString());
    QTEST(!row.lbl_printingStatus_w->isHidden(), "waiting");
    QTEST(!row.lbl_printingStatus_p->isHidden(), "paused");
    QTEST(!row.lbl_printingStatus_e->isHidden(), "incompatible");
    QTEST(!row.btn_pause->isHidden(), "pause");
    QTEST(!row.btn_resume->isHidden(), "resume");
    // The overlay opens from the corner and closes from its strip.
    QVERIFY(row.widget_mask->isHidden());
    QTest::mouseClick(row.btn_printEditor_mask, Qt::LeftButton);
    QVERIFY(!row.widget_mask->isHidden());
    QTest::mouseClick(row.btn_printEditor_mask_in, Qt::LeftButton);
    QVERIFY(row.widget_mask->isHidden());
}

void PrinterPanelsTest::ownerFieldDecoding()
{
    QCOMPARE(PrintQueue::decryptHexString(QString()), QString());
    // Encrypts and decodes the same text, so the two sides are checked against each other and not
    // against a fixed hex string.
    QCOMPARE(PrintQueue::decryptHexString(encodedOwner("someone@example.com")), QStringLiteral("someone@example.com"));
    // An odd last digit is not read.
    QCOMPARE(PrintQueue::decryptHexString(encodedOwner("a@b.c") + "f"), QStringLiteral("a@b.c"));
}

// ---------------------------------------------------------------- cleaning

void PrinterPanelsTest::countdownText_data()
{
    // The argument is the seconds already counted; the text is what is left of 300. 57 leaves 243
    // seconds, 4 * 60 + 3, and the 3 is padded to give "04:03".
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 1 << "04:59";
    QTest::newRow("single-digit seconds") << 57 << "04:03";
    QTest::newRow("minute") << 240 << "01:00";
    QTest::newRow("last") << 300 << "00:00";
}

void PrinterPanelsTest::countdownText()
{
    QFETCH(int, seconds);
    QTEST(ExtruderClean::countdownText(seconds), "text");
}

// Calls the wizard's tick slot directly, so no real seconds pass. The condition is tested before
// each tick and once more after the last, so ticking stops as soon as it holds. A test that needs
// an exact count stops the wizard's timer first, or its own ticks would add to these.
template <typename Predicate>
bool PrinterPanelsTest::tickUntil(Predicate done, int limit)
{
    ExtruderClean *wizard = m_dashboard->extruderClean;
    for (int i = 0; i < limit; ++i) {
        if (done())
            return true;
        QMetaObject::invokeMethod(wizard, "timerCleanTick");
    }
    return done();
}

void PrinterPanelsTest::cleaningRun()
{
    ExtruderClean *wizard = m_dashboard->extruderClean;
    // A small number of heating polls lets the heating phase be seen and still end within the
    // default limit of 60 ticks.
    m_printer->nozzleCleaning().heatingPolls = 2;
    wizard->openFromDashboard();
    wizard->move(0, 0);
    wizard->show();
    QCOMPARE(wizard->stackedWidget->currentIndex(), 0);
    QVERIFY(wizard->btn_ExtruderClean_Start->isVisible());
    QVERIFY(wizard->btn_ExtruderClean_Cancel->isVisible());
    QVERIFY(wizard->lbl_CoolDownAfterValue->text().isEmpty());
    QCOMPARE(wizard->RoundBar->value(), double(wizard->Slider->value()));
    saveScreenshot(wizard, "cleaning_ready");

    QTest::mouseClick(wizard->btn_ExtruderClean_Start, Qt::LeftButton);
    QVERIFY(commandsWith(*m_printer, "cleannozzle:new") > 0);
    wizard->cleanTimer->stop();   // ticks by hand from here
    // The ring rising while the page index is still 0 is the heating phase. Page 1 appears only
    // when the counted window begins.
    QVERIFY(tickUntil([&] { return wizard->RoundBar->value() > 20; }));
    QCOMPARE(wizard->stackedWidget->currentIndex(), 0);
    saveScreenshot(wizard, "cleaning_heating");
    QVERIFY(tickUntil([&] { return wizard->stackedWidget->currentIndex() == 1; }));
    // The first counted second; the ring stops at its slider's maximum.
    QCOMPARE(wizard->lbl_CoolDownAfterValue->text(), QStringLiteral("04:59"));
    QCOMPARE(wizard->RoundBar->value(), 240.0);
    QVERIFY(wizard->btn_ExtruderClean_Retry->isVisible());
    saveScreenshot(wizard, "cleaning_window");
    {
        // The five minutes' ticks without the window's pause between each
        // poll and its reading: the count is what this follows.
        voz::setWaitTimeScale(0.001);
        // A failing QVERIFY returns from the function, so the scale is restored by a guard;
        // otherwise the faster one would stay on for the tests that follow.
        const auto restore = qScopeGuard([] { voz::setWaitTimeScale(0.01); });
        // The count goes up to 300, so the default limit of 60 ticks would stop too early. 400
        // leaves room for ticks that add no second.
        QVERIFY(tickUntil([&] { return wizard->cleanSeconds == 300; }, 400));
    }
    QCOMPARE(wizard->lbl_CoolDownAfterValue->text(), QStringLiteral("00:00"));
    QVERIFY(wizard->isVisible());
    // At 300 the wizard still shows "00:00" and stays open. It takes one more tick to close it and
    // reset its controls.
    QMetaObject::invokeMethod(wizard, "timerCleanTick");
    QVERIFY(!wizard->isVisible());
    QVERIFY(!wizard->cleaningStarted);
    QVERIFY(wizard->btn_ExtruderClean_Start->isEnabled());
    // Gives the cancel to the simulated printer directly, since the wizard is already closed, so
    // that the next test does not begin in the middle of a cleaning.
    m_printer->reply("DAZe3/action=cleannozzle:cancel");
}

void PrinterPanelsTest::otherSubStatusNeverCounts()
{
    ExtruderClean *wizard = m_dashboard->extruderClean;
    // With 1000 heating polls the nine ticks below never get past the heating phase, so no second
    // may be counted.
    m_printer->nozzleCleaning().heatingPolls = 1000;
    wizard->openFromDashboard();
    wizard->show();
    QTest::mouseClick(wizard->btn_ExtruderClean_Start, Qt::LeftButton);
    wizard->cleanTimer->stop();
    for (int i = 0; i < 9; ++i)
        QMetaObject::invokeMethod(wizard, "timerCleanTick");
    QCOMPARE(wizard->stackedWidget->currentIndex(), 0);
    QCOMPARE(wizard->cleanSeconds, 0);
    QCOMPARE(wizard->lbl_CoolDownAfterValue->text(), QStringLiteral("00:00"));
    QTest::mouseClick(wizard->btn_ExtruderClean_Cancel, Qt::LeftButton);   // hidden page: by slot
    QMetaObject::invokeMethod(wizard, "on_btn_ExtruderClean_Cancel_clicked");
    QVERIFY(!wizard->isVisible());
    // The simulated printer is shared. With 1000 heating polls left in place, the tests after this
    // one would use up their tick limits before the window opens.
    m_printer->nozzleCleaning().heatingPolls = 2;
}

void PrinterPanelsTest::retryRestartsTheWindow()
{
    ExtruderClean *wizard = m_dashboard->extruderClean;
    wizard->openFromDashboard();
    wizard->show();
    QTest::mouseClick(wizard->btn_ExtruderClean_Start, Qt::LeftButton);
    wizard->cleanTimer->stop();
    // Lets some seconds be counted first, so that the return to 0 after the retry can be told from
    // a count that never started.
    QVERIFY(tickUntil([&] { return wizard->cleanSeconds >= 5; }));
    const int cancels = commandsWith(*m_printer, "cleannozzle:cancel");
    QTest::mouseClick(wizard->btn_ExtruderClean_Retry, Qt::LeftButton);
    QCOMPARE(commandsWith(*m_printer, "cleannozzle:cancel"), cancels + 1);
    QCOMPARE(wizard->cleanSeconds, 0);
    // The retry starts the timer again by itself, so it has to be stopped once more before ticking
    // by hand.
    QVERIFY(wizard->cleanTimer->isActive());
    wizard->cleanTimer->stop();
    QVERIFY(tickUntil([&] { return wizard->cleanSeconds == 1; }));
    QCOMPARE(wizard->lbl_CoolDownAfterValue->text(), QStringLiteral("04:59"));
    // Finish sends the cancel and waits for the printer to be ready.
    QTest::mouseClick(wizard->btn_ExtruderClean_Finish, Qt::LeftButton);
    QVERIFY(!wizard->isVisible());
    // Checked without retrying, because the click returns only after the wizard has finished
    // waiting for the printer.
    QCOMPARE(m_printer->currentStatus(), QStringLiteral("9511"));
    QCOMPARE(wizard->Slider->value(), 0);
}

void PrinterPanelsTest::cancelAtRingZeroDoesNotWait()
{
    ExtruderClean *wizard = m_dashboard->extruderClean;
    // The dashboard's own status pass may run once the wizard hides; keep it out of the count.
    const bool polling = m_dashboard->isPolling();
    m_dashboard->stopPolling();
    // The guard runs on every way out of the test and starts polling only if it was on before.
    auto restorePolling = qScopeGuard([&] {
        if (polling)
            m_dashboard->startPolling();
    });
    // Cancel before Start only closes.
    wizard->openFromDashboard();
    wizard->show();
    int cancels = commandsWith(*m_printer, "cleannozzle:cancel");
    QTest::mouseClick(wizard->btn_ExtruderClean_Cancel, Qt::LeftButton);
    QVERIFY(!wizard->isVisible());
    // Nothing had been started, so there is nothing to cancel on the printer and no command may go
    // out.
    QCOMPARE(commandsWith(*m_printer, "cleannozzle:cancel"), cancels);

    // The ring takes its value from the slider, so the slider is set to 0 before the wizard opens.
    // With the ring at 0, Cancel still sends its command but skips the wait, which the unchanged
    // number of status queries shows.
    wizard->Slider->setValue(0);
    wizard->openFromDashboard();
    wizard->show();
    QTest::mouseClick(wizard->btn_ExtruderClean_Start, Qt::LeftButton);
    wizard->cleanTimer->stop();
    QCOMPARE(wizard->RoundBar->value(), 0.0);
    const int queries = m_printer->statusQueries();
    QMetaObject::invokeMethod(wizard, "on_btn_ExtruderClean_Cancel_clicked");
    QCOMPARE(commandsWith(*m_printer, "cleannozzle:cancel"), cancels + 1);
    QCOMPARE(m_printer->statusQueries(), queries);   // no wait for the printer
    QVERIFY(!wizard->isVisible());
    QVERIFY(!wizard->cleanTimer->isActive());
    QVERIFY(wizard->btn_ExtruderClean_Start->isEnabled());
}

void PrinterPanelsTest::lostPrinterClosesTheWizard()
{
    ExtruderClean *wizard = m_dashboard->extruderClean;
    wizard->openFromDashboard();
    wizard->show();
    QTest::mouseClick(wizard->btn_ExtruderClean_Start, Qt::LeftButton);
    QVERIFY(tickUntil([&] { return wizard->stackedWidget->currentIndex() == 1; }));
    wizard->cleanTimer->stop();
    // Running again with an interval of 100 seconds, the timer is active but will not tick by
    // itself. If it is found stopped afterwards, it was the wizard that stopped it.
    wizard->cleanTimer->start(100000);
    openWithIP4(kPrinter.toLatin1().constData(), "1");   // nobody listens there
    wizard->tickCount = 3;
    QMetaObject::invokeMethod(wizard, "timerCleanTick");
    QVERIFY(!wizard->isVisible());
    QVERIFY(!wizard->cleanTimer->isActive());
    QCOMPARE(wizard->stackedWidget->currentIndex(), 0);
    QCOMPARE(wizard->stackedWidget_Button->currentIndex(), 0);
    QVERIFY(wizard->btn_ExtruderClean_Start->isEnabled());
    QVERIFY(wizard->btn_ExtruderClean_Retry->isHidden());
    // The connection is put back here, before the printer gets the cancel that ends the cleaning
    // begun above.
    reconnect();
    m_printer->reply("DAZe3/action=cleannozzle:cancel");
}

// A printer that never takes the cleaning up: the controls come back with a
// message, and the next opening shows the heating warning again.
void PrinterPanelsTest::unconfirmedStartThenTheWarningAgain()
{
    ExtruderClean *wizard = m_dashboard->extruderClean;
    wizard->openFromDashboard();
    wizard->show();
    // Kept so that the reopened wizard can be compared with the exact text and not only with a
    // word from it.
    const QString warning = wizard->lbl_ExtruderClean_Alert->text();
    QVERIFY(warning.contains(QLatin1String("heating")));
    // The printer ignores control commands only during the click. The slot returns once the wizard
    // has given up waiting, so the setting can be taken back straight away.
    m_printer->setIgnoresControl(true);
    QTest::mouseClick(wizard->btn_ExtruderClean_Start, Qt::LeftButton);
    m_printer->setIgnoresControl(false);
    QVERIFY(!wizard->cleanTimer->isActive());
    QVERIFY(wizard->lbl_ExtruderClean_Alert->text().contains(QLatin1String("did not confirm")));
    QVERIFY(wizard->btn_ExtruderClean_Start->isEnabled());
    QCOMPARE(wizard->stackedWidget_Button->currentIndex(), 0);
    QMetaObject::invokeMethod(wizard, "on_btn_ExtruderClean_Cancel_clicked");
    wizard->openFromDashboard();
    QCOMPARE(wizard->lbl_ExtruderClean_Alert->text(), warning);
    wizard->hide();
}

// ---------------------------------------------------------------- languages

// Point sizes after a change to the language at the screen resolution, on
// fresh panels: queue filament usage, total storage and free; wizard alert,
// guide and countdown caption. The form's sizes are 11, 14, 11 and 12, 11, 12.
void PrinterPanelsTest::languageFonts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QList<int>>("queue");
    QTest::addColumn<QList<int>>("wizard");
    // English leaves the form's sizes alone and serves as the base line. In the other rows, a
    // number that differs is one the language changes: German only takes the filament usage from
    // 11 to 9, for example.
    QTest::newRow("English") << "English" << 96 << QList<int> {11, 14, 11} << QList<int> {12, 11, 12};
    QTest::newRow("German") << "German" << 96 << QList<int> {9, 14, 11} << QList<int> {12, 11, 12};
    QTest::newRow("Russian") << "Russian" << 96 << QList<int> {9, 10, 11} << QList<int> {12, 11, 12};
    // The name is handed to the panels exactly as spelled here, so it has to match the spelling
    // they look for.
    QTest::newRow("Ukranian") << "Ukranian" << 96 << QList<int> {9, 10, 11} << QList<int> {12, 11, 12};
    QTest::newRow("Thai") << "Thai" << 96 << QList<int> {10, 14, 11} << QList<int> {12, 11, 12};
    QTest::newRow("Japanese") << "Japanese" << 96 << QList<int> {11, 14, 10} << QList<int> {10, 11, 12};
    QTest::newRow("French") << "French" << 96 << QList<int> {11, 12, 11} << QList<int> {12, 11, 12};
    QTest::newRow("Spanish") << "Spanish" << 96 << QList<int> {11, 12, 11} << QList<int> {12, 9, 12};
    // Above 96 dpi the wizard sizes only its countdown, whatever the language.
    QTest::newRow("Spanish 120 dpi") << "Spanish" << 120 << QList<int> {11, 12, 11} << QList<int> {12, 11, 11};
    QTest::newRow("Japanese 144 dpi") << "Japanese" << 144 << QList<int> {11, 14, 10} << QList<int> {12, 11, 10};
}

void PrinterPanelsTest::languageFonts()
{
    QFETCH(QString, language);
    QFETCH(int, dpi);
    // Set before the panels are built, so that construction and the language change see the same
    // resolution.
    voz::setScreenLogicalDpiOverride(dpi);
    // New panels for every row, because a font size set by one language could otherwise still be
    // there when the next row is checked.
    PrintQueue queue;
    ExtruderClean wizard;
    {
        BracketLanguage change(language);
        // The sizes are copied out before anything is compared. QTEST returns from the function on
        // a failure, and the resolution override has to be off by then or it would reach the next
        // test.
        const QList<int> queueSizes {queue.ui->lbl_filamentUsage->font().pointSize(),
                                     queue.ui->lbl_totalStorage_2->font().pointSize(),
                                     queue.ui->lbl_free->font().pointSize()};
        const QList<int> wizardSizes {wizard.lbl_ExtruderClean_Alert->font().pointSize(),
                                      wizard.lbl_ExtruderClean_Guide->font().pointSize(),
                                      wizard.lbl_CoolDownAfter->font().pointSize()};
        voz::setScreenLogicalDpiOverride(0);
        QTEST(queueSizes, "queue");
        QTEST(wizardSizes, "wizard");
        QVERIFY(wizard.lbl_ExtruderClean_Alert->font().bold());
        // The countdown and its caption must keep the same size in every row, including those
        // above 96 dpi.
        QCOMPARE(wizard.lbl_CoolDownAfterValue->font().pointSize(), wizard.lbl_CoolDownAfter->font().pointSize());
    }
}

// What the panels show is given again in the new language: the storage
// figure of the last refresh, the form texts, and the wizard's time-out
// message rather than the warning it replaced.
void PrinterPanelsTest::languageChangeTranslatesShownTexts()
{
    // The figures are set before the refresh, since the label is made up of the last storage
    // report and a translated unit.
    m_printer->printServer().setStorage(100LL << 20, 40LL << 20);
    m_printer->printServer().setJobs({});
    PrintQueue queue;
    queue.RefreshList(1);
    QCOMPARE(queue.ui->lbl_totalStorage_2->text(), QStringLiteral("/100MB Free"));

    ExtruderClean wizard;
    wizard.openFromDashboard();
    m_printer->setIgnoresControl(true);
    // The slot is called by name because the wizard is never shown here. As the printer ignores
    // the start, the call returns with the time-out message in place.
    QMetaObject::invokeMethod(&wizard, "on_btn_ExtruderClean_Start_clicked");
    m_printer->setIgnoresControl(false);
    const QString timedOut = wizard.lbl_ExtruderClean_Alert->text();
    QVERIFY(timedOut.contains(QLatin1String("did not confirm")));

    {
        BracketLanguage change(QStringLiteral("English"));
        // Only the words go through the translator; the number stays outside the brackets. This
        // shows that the label is put together again and not translated as one text.
        QCOMPARE(queue.ui->lbl_totalStorage_2->text(), QStringLiteral("/100[MB Free]"));
        QCOMPARE(queue.ui->btn_manage->text(), QStringLiteral("[MANAGE]"));
        QCOMPARE(queue.ui->lbl_printqueueTitle->text(), QStringLiteral("[Print Queue]"));
        QCOMPARE(wizard.lbl_ExtruderClean_Alert->text(), QLatin1Char('[') + timedOut + QLatin1Char(']'));
        QCOMPARE(wizard.btn_ExtruderClean_Start->text(), QStringLiteral("[START]"));
        QCOMPARE(wizard.lbl_CoolDownAfter->text(), QStringLiteral("[Time remaining :]"));
        // Opening again replaces the time-out message with the heating warning, now in the
        // installed language.
        wizard.openFromDashboard();
        QVERIFY(wizard.lbl_ExtruderClean_Alert->text().startsWith(QLatin1String("[The extruder is heating now")));
    }
    // The translator went away with the scope above, and the panels must have returned to their
    // source texts without another refresh or opening.
    QCOMPARE(queue.ui->btn_manage->text(), QStringLiteral("MANAGE"));
    QVERIFY(wizard.lbl_ExtruderClean_Alert->text().startsWith(QLatin1String("The extruder is heating now")));
}

// ---------------------------------------------------------------- panels

void PrinterPanelsTest::extruderInfo_data()
{
    // The last part of the nozzle serial is the print time in minutes: 135 is 2 * 60 + 15 and
    // gives "2h:15m". Minutes are not padded, so 60 gives "1h:0m".
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("lifeTime");
    QTest::newRow("one extruder") << QByteArray(R"("nozzle1":215,"nozzleSerial":"N1-A2-B3-C4-D5-E6-135")") << 0
                                  << "Extruder" << "215\u00b0C" << "2h:15m";
    QTest::newRow("an hour") << QByteArray(R"("nozzleSerial":"N1-A2-B3-C4-D5-E6-60")") << 1 << "Extruder1" << "20\u00b0C"
                             << "1h:0m";
    QTest::newRow("laser head") << QByteArray(R"("laserHead":true,"nozzleSerial":"N1-A2-B3-C4-D5-E6-59")") << 2
                                << "Laser Engraver" << "0\u00b0C" << "0h:59m";
}

void PrinterPanelsTest::extruderInfo()
{
    QFETCH(QByteArray, step);
    QFETCH(int, index);
    // The step is pasted into the status object after the phase, so it must be a list of members
    // without braces.
    useScript("{\"phase\":\"idle\"," + step + "}");
    ExtruderInfo *panel = m_dashboard->extruderInfo;
    panel->showExtruder(index);
    QTEST(panel->lbl_ExtruderInfo_Type_Value->text(), "type");
    QTEST(panel->lbl_ExtruderInfo_TotalPrintTime_Value->text(), "lifeTime");
    QCOMPARE(panel->lbl_ExtruderInfo_NozzleDiameter_Value->text(), QStringLiteral("0.4mm"));
    QCOMPARE(panel->lbl_ExtruderInfo_NozzleType_Value->text(),
             QStringLiteral("Copper"));
    // The temperature and the screenshot are checked for index 0 only; the temperature column is
    // not compared in the other two rows.
    if (index == 0) {
        QTEST(panel->lbl_ExtruderInfo_Temperature_Value->text(), "temperature");
        panel->move(0, 0);
        panel->show();
        saveScreenshot(panel, "extruder_info");
        QTest::mouseClick(panel->btn_ExtruderInfo_OK, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
    }
}

void PrinterPanelsTest::filamentInfo_data()
{
    QTest::addColumn<QByteArray>("spools");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("remaining");
    // Lengths from the spool table: material "Q" or "P" in size "3" is 100 m;
    // a spool of unknown length ("X" in size "3") leaves the last figures shown.
    QTest::newRow("aqua green PLA") << QByteArray(R"([{"serial":"RAQ34SIM01","remaining":24000}])") << "PLA"
                                    << "Aqua Green" << "24 m/100 m (24 %)";
    // 120000 against a length of 100 m gives 120 %, so the percentage is not capped at 100.
    QTest::newRow("bottle green PLA") << QByteArray(R"([{"serial":"RAP34SIM01","remaining":120000}])") << "PLA"
                                      << "Bottle Green" << "120 m/100 m (120 %)";
    QTest::newRow("PET CF15, unknown length") << QByteArray(R"([{"serial":"RAX3KSIM01","remaining":0}])") << "PET CF15"
                                              << "Black" << QString();
}

void PrinterPanelsTest::filamentInfo()
{
    QFETCH(QByteArray, spools);
    useScript("{\"phase\":\"idle\",\"spools\":" + spools + "}");
    FilamentInfo *panel = m_dashboard->filamentInfo;
    // The log folder is emptied first, so that the file found below was written by this row and
    // not by the one before.
    QDir(WriteFWLogThread::logFolder()).removeRecursively();
    // The row with an unknown spool length expects the figure to stay as it was, so the text is
    // saved before the slot is shown. An empty "remaining" column selects this comparison.
    const QString shownBefore = panel->lbl_FilamentInfo_RemainMaterial_Value->text();
    panel->showSlot(1);
    QTEST(panel->lbl_FilamentInfo_PrintMaterial_Value->text(), "material");
    QTEST(panel->lbl_FilamentInfo_Color_Value->text(), "colour");
    QFETCH(QString, remaining);
    QCOMPARE(panel->lbl_FilamentInfo_RemainMaterial_Value->text(), remaining.isEmpty() ? shownBefore : remaining);
    // The colour is the fifth character of the serial: mid(4, 1) of "RAQ34SIM01" is "4". It is
    // kept in the settings under the number of the spool.
    QCOMPARE(QSettings(voz::settingsOrganisation(), voz::settingsApplication()).value("MaterialColor1").toString(),
             panel->printerInfo->filament1Serial.mid(4, 1));
    // The log is written on another thread, so the test waits for that thread, up to ten seconds,
    // before looking for the file.
    QVERIFY(panel->logThread->wait(10000));
    QVERIFY(QFile::exists(WriteFWLogThread::logFolder() + "/filamentInfo.txt"));
    QVERIFY(WriteFWLogThread::logFolder().startsWith(m_home.path()));
    panel->move(0, 0);
    panel->show();
    saveScreenshot(panel, "filament_info");
    panel->hide();
}

void PrinterPanelsTest::completePicture_data()
{
    QTest::addColumn<QString>("models");
    QTest::addColumn<QString>("picture");
    QTest::newRow("nano") << "ro1RE0R000;" << "nano";
    QTest::newRow("jr") << "ts1JPXB000;" << "jr";
    // The spaces around the code must not keep it from being recognised.
    QTest::newRow("family") << " tsF1W0A000; " << "Vorevoz";
    // The page's own order of groups decides, not the order in the text: ts1JPXB000 comes first
    // and alone would give "jr", but the ts1MW0C000 after it gives "mini".
    QTest::newRow("earlier group wins") << "ts1JPXB000;ts1MW0C000;" << "mini";
    QTest::newRow("unknown") << "xx1XX0X000;" << "panel";
    QTest::newRow("empty") << "" << "panel";
}

void PrinterPanelsTest::completePicture()
{
    QFETCH(QString, models);
    QFETCH(QString, picture);
    DashboardComplete *page = m_dashboard->dashboardComplete;
    page->setPrinterImage(models);
    QCOMPARE(page->printerImage, QStringLiteral(":/DashBoard/Resource/img_status_completed_%1_2x.png").arg(picture));
    // A path alone would also compare equal for a picture that is missing from the resources; a
    // pixmap that is not null shows that it was loaded.
    QVERIFY(!page->lbl_CompletePrinter->pixmap(Qt::ReturnByValue).isNull());
}

void PrinterPanelsTest::completeLinks()
{
    DashboardComplete *page = m_dashboard->dashboardComplete;
    page->move(0, 0);
    page->show();
    saveScreenshot(page, "print_complete");
    UrlCatcher catcher;
    // From here on, https addresses go to the catcher and no browser is started.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    // Without a configured host the button must open nothing and explain itself in its tool tip.
    settings.remove(QStringLiteral("Services"));
    settings.sync();
    QTest::mouseClick(page->btn_OnlineGallery, Qt::LeftButton);
    QVERIFY(catcher.opened.isEmpty());
    QVERIFY(!page->btn_OnlineGallery->toolTip().isEmpty());
    // The page is not built again after this change, so the hosts have to be read when a button is
    // clicked.
    settings.setValue(QStringLiteral("Services/GalleryHost"), QStringLiteral("https://gallery.example.test"));
    settings.setValue(QStringLiteral("Services/SupportHost"), QStringLiteral("https://support.example.test"));
    settings.sync();
    QTest::mouseClick(page->btn_OnlineGallery, Qt::LeftButton);
    QTest::mouseClick(page->btn_FindMoreTips, Qt::LeftButton);
    // The handler is removed before the comparisons, because a failing one returns at once and the
    // catcher is a local object that the desktop service must not call afterwards.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.opened.size(), 2);
    QVERIFY(catcher.opened[0].toString().startsWith("https://gallery.example.test"));
    QVERIFY(catcher.opened[1].toString().startsWith("https://support.example.test"));
    settings.remove(QStringLiteral("Services"));
    page->hide();
}

PRIVATE_NETWORK_GUI_TEST_MAIN(PrinterPanelsTest)

#include "test_printer_panels.moc"
