// The window's × pressed while the user's save runs, as the user meets it:
// the window stays and says why at once, keeps painting, and the save goes
// on. A save that has written its file and its record (the recent-file
// entry with its picture) then closes the window by itself; a save that
// failed leaves its failure on screen and the window open, says that it
// stays open, and the user decides again (a second × closes it).
//
// The models are large, as a user's may be: a sphere of 1.4 million
// triangles (70 MB of binary STL), saved through the Save dialog answered
// with Return; the × is clicked through the X server 0.4 s later, whatever
// the window's thread is doing then.
//
// A close is once per process: ctest runs each row in a process of its own
// ("closeDuringSave:<row>"). The disk that takes no file is a full tmpfs in
// a mount namespace of the test's own.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "files/core/RecentFileRecord.h"
#include "scene/ObjectContainer.h"
#include "tests/panel_support/PanelPrinter.h"
#include "tests/support/OwnMountNamespace.h"
#include "tests/support/RealClick.h"
#include "tests/support/SlicingEngine.h"
#include "tests/view/BoxStl.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

bool ownMountNamespace = false;

// The recent-file record as the close found it, taken when the window logs
// that it takes the close.
QStringList recordAtClose;
QtMessageHandler passOn = nullptr;

void noteRecordAtClose(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("EXIT APP"))) {
        const RecentFileRecord record(dataFolder);
        recordAtClose = record.paths().mid(0, 1) + record.previewImages().mid(0, 1);
    }
    passOn(type, context, message);
}

// How long the failure is looked at on screen before the user's OK: the
// close a save held back would come at the first turn of its loop.
constexpr qint64 kFailureLookMs = 300;
// The × comes this long after the Return that saves; its refusal is on
// screen, readable, within the second bound of the ×, and the window's
// thread comes back to its event loop (a paint, a click) at least as often
// while the save runs. The window draws a large plate a slice at a time, in
// paints of its own: each bound allows for one such paint, timed on the
// machine as it is just before the save.
constexpr int kCloseAfterReturnMs = 400;
constexpr qint64 kRefusalShownMs = 500;
constexpr qint64 kLongestStillMs = 500;

const QString kRefusal = QStringLiteral("The file is being saved. The program will close when it is done.");

// The screen's pixels where the widget is, against what the widget draws:
// true when they agree (the widget is on screen as it draws itself).
bool onScreenAsDrawn(QWidget &widget, const QString &screenshot)
{
    const QImage drawn = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect where(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    screen.save(screenshot);
    const QImage shown = screen.copy(where);
    if (shown.size() != drawn.size() || drawn.isNull())
        return false;
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = shown.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 48)
                ++differing;
        }
    return differing * 50 < drawn.width() * drawn.height();
}

// Watches the window's close notice as the user sees it: when it is first
// painted with the refusal's text, and whether the screen then shows it so.
class RefusalWatch : public QObject
{
public:
    explicit RefusalWatch(const QElapsedTimer &clock) : m_clock(clock) { qApp->installEventFilter(this); }
    ~RefusalWatch() override { qApp->removeEventFilter(this); }

    qint64 paintedAtMs = -1;
    bool readable = false;
    bool looked = false;
    // A save that ended before the look closed the program, and the notice
    // with it, as the notice says.
    bool goneWithTheClose = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || paintedAtMs >= 0)
            return false;
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || box->text() != kRefusal)
            return false;
        paintedAtMs = m_clock.elapsed();
        // Looked at once the paint is on screen, if the text still stands.
        QPointer<QMessageBox> shown(box);
        QTimer::singleShot(50, this, [this, shown] {
            looked = true;
            goneWithTheClose = voz::programClosing() && !(shown && shown->isVisible());
            readable = shown && shown->isVisible() && shown->text() == kRefusal
                       && onScreenAsDrawn(*shown, QStringLiteral(VOZ_SCREENSHOT_DIR "/refusal_of_a_close_during_a_save_%1.png")
                                                      .arg(QLatin1String(QTest::currentDataTag())));
        });
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

// The longest time the window's thread stayed away from its event loop.
class StillWatch : public QObject
{
public:
    StillWatch()
    {
        connect(&m_tick, &QTimer::timeout, this, [this] {
            if (m_last.isValid())
                longestMs = std::max(longestMs, m_last.elapsed());
            m_last.start();
        });
    }
    void start() { m_tick.start(10); }
    void stop() { m_tick.stop(); }
    qint64 longestMs = 0;

private:
    QTimer m_tick;
    QElapsedTimer m_last;
};

} // namespace

class CloseDuringSaveTest : public QObject
{
    Q_OBJECT
    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    QTemporaryDir dir;
    QString fullFolder;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        if (!ownMountNamespace)
            QSKIP("no mount namespace of the test's own here");
        fullFolder = dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(fullFolder));
        QVERIFY(voz::test::mountSmallDisk(fullFolder, "256k"));
        voz::test::fillDisk(fullFolder);

        QGuiApplication::setQuitOnLastWindowClosed(false);
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        // No at the repair question.
        w->meshNoticeAnswer = [](int) { return 0; };
        w->noticeAnswer = [](int, int) { return 0; };
        // Consent given and a printer chosen before: the start asks nothing.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Mini W A");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->renderPreview();
    }

    void cleanupTestCase()
    {
        if (!fullFolder.isEmpty())
            voz::test::unmountDisk(fullFolder);
    }

    void closeDuringSave_data()
    {
        QTest::addColumn<bool>("printFile");
        QTest::addColumn<bool>("fits");
        QTest::newRow("model_saved") << false << true;
        QTest::newRow("model_failed") << false << false;
        QTest::newRow("print_file_failed") << true << false;
    }

    void closeDuringSave()
    {
        QFETCH(bool, printFile);
        QFETCH(bool, fits);
        const QString folder = fits ? dir.path() : fullFolder;
        QString destination;
        QPushButton *save = nullptr;
        if (printFile) {
            VOZ_REQUIRE_SLICING_ENGINE();
            QVERIFY(openModel(QStringLiteral("ball.stl"), sphereTriangles(20, 48, 25)));
            QVERIFY(selectCataloguePrinter(QStringLiteral("ts1MW0A0")));
            w->initialDefault();
            w->toolbarChecker();
            QVERIFY(w->btn_Export->isEnabled());
            w->btn_Export->click();  // PREPARE
            QVERIFY(w->isSliced);
            destination = folder + QStringLiteral("/ball.3w");
            save = w->btn_SaveFile_2;
        } else {
            // 2 x 1000 x 700 triangles.
            QVERIFY(openModel(QStringLiteral("sphere1400k.stl"), sphereTriangles(40, 1000, 701)));
            destination = folder + QStringLiteral("/saved.stl");
            save = w->btn_SaveFile;
        }
        QVERIFY(save->isVisible() && save->isEnabled());
        const QPoint closeButton =
            w->btn_WindowClose->mapToGlobal(w->btn_WindowClose->rect().center());
        QElapsedTimer paint;
        paint.start();
        w->objectPreview->repaint();
        const qint64 platePaintMs = paint.elapsed();

        QElapsedTimer clock;
        clock.start();
        RefusalWatch refusal(clock);
        StillWatch still;
        // The Save dialog answered as the user does: the name, then Return.
        // A model's × comes through the X server 0.4 s after the Return; a
        // small print's, sooner saved, as soon as its save has begun.
        std::atomic<qint64> closedAtMs {-1};
        std::thread lateClose;
        bool answered = false;
        auto *answer = new QTimer(this);
        connect(answer, &QTimer::timeout, this, [&, answer] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *field = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!field || !dialog->isVisible())
                return;
            answer->stop();
            answered = true;
            field->setFocus();
            field->setText(destination);
            still.start();
            if (!printFile)
                lateClose = std::thread([&closedAtMs, &clock, closeButton] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(kCloseAfterReturnMs));
                    RealClick click;
                    if (click.at(closeButton.x(), closeButton.y()))
                        closedAtMs = clock.elapsed();
                });
            QTest::keyClick(field, Qt::Key_Return);
        });
        answer->start(20);

        passOn = qInstallMessageHandler(noteRecordAtClose);
        bool pressed = false, refused = false;
        QString said;
        auto *press = new QTimer(this);
        if (printFile) {
            connect(press, &QTimer::timeout, this, [&, press] {
                if (!voz::uncuttableWorkRunning())
                    return;
                press->stop();
                pressed = true;
                closedAtMs = clock.elapsed();
                w->btn_WindowClose->click();
                refused = w->isVisible() && !voz::programClosing();
                if (QMessageBox *notice = w->closeWaitNotice.data())
                    said = notice->isVisible() ? notice->text() : QString();
            });
            press->start(0);
        }

        // The failure, looked at while it is on screen, then answered.
        QString failure;
        bool closedUnderFailure = false, failureStayed = false;
        int failureLoops = -1;  // event loops the failure's box runs beneath the test's own wait
        QElapsedTimer failureShown;
        auto *look = new QTimer(this);
        connect(look, &QTimer::timeout, this, [&, look] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->text().contains(QLatin1String("could not be saved"))) {
                if (failureShown.isValid())  // it went before the user answered
                    look->stop();
                return;
            }
            if (!failureShown.isValid()) {
                still.stop();
                failureLoops = QThread::currentThread()->loopLevel();
                failure = box->text();
                failureShown.start();
            }
            closedUnderFailure = closedUnderFailure || voz::programClosing();
            if (failureShown.elapsed() < kFailureLookMs)
                return;
            look->stop();
            failureStayed = box->isVisible();
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QStringLiteral(VOZ_SCREENSHOT_DIR "/failed_save_under_a_held_close.png"));
            box->button(QMessageBox::Ok)->click();
        });
        look->start(10);

        save->click();
        // The Save dialog runs no loop of its own: the click is back while it is up.
        const bool backWhileAsked = !answered;
        const bool ended = fits ? QTest::qWaitFor([] { return voz::programClosing(); }, 120000)
                                : QTest::qWaitFor([&] { return failureShown.isValid() && !look->isActive(); }, 120000);
        still.stop();
        if (lateClose.joinable())
            lateClose.join();
        press->stop();
        look->stop();
        QVERIFY(answered);
        QVERIFY2(backWhileAsked, "the Save dialog ran a loop of its own");
        QVERIFY2(ended, "the save did not end");
        if (!printFile) {
            QVERIFY2(closedAtMs >= 0, "the × was not clicked");
            QVERIFY2(refusal.paintedAtMs >= 0, "the window never said why it stays");
        } else {
            QVERIFY2(pressed, "the save ended before the × came");
            QVERIFY2(refused, "the × closed the window in the middle of the save");
            QCOMPARE(said, kRefusal);
        }
        qInfo("the refusal came %lld ms after the ×; the window stood still for %lld ms at most; a paint of the "
              "plate took %lld ms",
              refusal.paintedAtMs - closedAtMs, still.longestMs, platePaintMs);
        // The refusal is on screen, readable, at once; the window painted
        // all through the save.
        QVERIFY2(refusal.paintedAtMs >= 0 && refusal.paintedAtMs - closedAtMs <= kRefusalShownMs + platePaintMs,
                 qPrintable(QStringLiteral("the refusal came %1 ms after the × (a paint of the plate: %2 ms)")
                                .arg(refusal.paintedAtMs - closedAtMs)
                                .arg(platePaintMs)));
        QTRY_VERIFY(refusal.looked);
        QVERIFY2(refusal.readable || (fits && refusal.goneWithTheClose),
                 "the refusal was not on screen as it reads");
        if (!printFile)
            QVERIFY2(still.longestMs <= kLongestStillMs + platePaintMs,
                     qPrintable(QStringLiteral("the window stood still for %1 ms during the save (a paint of the "
                                               "plate: %2 ms)")
                                    .arg(still.longestMs)
                                    .arg(platePaintMs)));

        if (fits) {
            QVERIFY(w->modelSaveCompleted);
            // The file is whole: its header's triangles, and a million and more.
            QFile saved(destination);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            quint32 triangles = 0;
            QVERIFY(saved.seek(80));
            QCOMPARE(saved.read(reinterpret_cast<char *>(&triangles), 4), qint64(4));
            QVERIFY(triangles > 1000000);
            QCOMPARE(saved.size(), qint64(84) + qint64(50) * triangles);
            // The window closes by itself, once the save's record is made
            // with its picture.
            QTRY_VERIFY_WITH_TIMEOUT(voz::programCloseReleased(), 10000);
            QVERIFY(!w->isVisible());
            const RecentFileRecord record(dataFolder);
            const QStringList made = {QFileInfo(destination).absoluteFilePath(),
                                      record.folder() + QStringLiteral("/0/saved.jpg")};
            QCOMPARE(recordAtClose, made);
            QCOMPARE(record.paths().mid(0, 1) + record.previewImages().mid(0, 1), made);
            return;
        }

        const QString where = QDir::toNativeSeparators(destination);
        QCOMPARE(failure, QStringLiteral("The %1 could not be saved to %2: the disk is full.")
                              .arg(printFile ? QStringLiteral("print file") : QStringLiteral("model"), where));
        QVERIFY2(!closedUnderFailure && failureStayed, "the window closed over the save's failure");
        QVERIFY2(failureLoops == 0, "the failure's box ran a loop of its own");
        QVERIFY(!QFile::exists(destination));
        // The window stays, and says that the × it held back is dropped.
        QTest::qWait(100);
        QVERIFY(!voz::programClosing());
        QVERIFY(w->isVisible());
        QMessageBox *notice = w->closeWaitNotice.data();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("The file was not saved. The program stays open."));
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QStringLiteral(VOZ_SCREENSHOT_DIR "/close_held_back_by_a_failed_save.png"));
        QVERIFY(save->isEnabled());
        // The user decides again: a second × closes the window.
        w->btn_WindowClose->click();
        QVERIFY(voz::programClosing());
        QTRY_VERIFY_WITH_TIMEOUT(voz::programCloseReleased(), 10000);
        QVERIFY(!w->isVisible());
    }

private:
    // Opens the model as the add-file command does; true when it is on the plate.
    bool openModel(const QString &name, const std::vector<StlTriangle> &triangles)
    {
        const QString model = dir.filePath(name);
        if (!writeBinaryStl(model, triangles))
            return false;
        w->addFileDialogAnswer = [model](const QString &, const QString &) { return model; };
        w->on_btn_OpenRecently_clicked();
        return w->objectPreview->container().expandedObjects().size() == 1;
    }
};

int main(int argc, char **argv)
{
    ownMountNamespace = voz::test::enterOwnMountNamespace();
    QApplication app(argc, argv);
    CloseDuringSaveTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_close_during_save.moc"
