// The window's × pressed while the user's save runs, as the user meets it:
// the window stays and says why, and the save goes on. A save that has
// written its file and its record (the recent-file entry with its picture)
// then closes the window by itself; a save that failed leaves its failure on
// screen and the window open, says that it stays open, and the user decides
// again (a second × closes it).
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
#include "tests/support/SlicingEngine.h"
#include "tests/view/BoxStl.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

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
            w->printSaveDialogAnswer = [&](const QStringList &, const QString &) { return destination; };
            save = w->btn_SaveFile_2;
        } else {
            // Some 480,000 triangles: the save's worker writes for a while.
            QVERIFY(openModel(QStringLiteral("box.stl"),
                              gridBoxTriangles(QVector3D(0, 0, 0), QVector3D(40, 40, 40), 200)));
            destination = folder + QStringLiteral("/saved.stl");
            w->modelSaveDialogAnswer = [&](QString &selected, const QString &) {
                selected = QStringLiteral("STL Files (*.stl)");
                return destination;
            };
            save = w->btn_SaveFile;
        }

        passOn = qInstallMessageHandler(noteRecordAtClose);
        // The × as soon as the save has begun; the notice it brings.
        bool pressed = false, refused = false;
        QString said;
        auto *press = new QTimer(this);
        connect(press, &QTimer::timeout, this, [&, press] {
            if (!voz::uncuttableWorkRunning())
                return;
            press->stop();
            pressed = true;
            w->btn_WindowClose->click();
            refused = w->isVisible() && !voz::programClosing();
            if (QMessageBox *notice = w->closeWaitNotice.data())
                said = notice->isVisible() ? notice->text() : QString();
        });
        press->start(0);

        // The failure, looked at while it is on screen, then answered.
        QString failure;
        bool closedUnderFailure = false, failureStayed = false;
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
        press->stop();
        look->stop();
        QVERIFY2(pressed, "the save ended before the × came");
        QVERIFY2(refused, "the × closed the window in the middle of the save");
        QCOMPARE(said, QStringLiteral("The file is being saved. The program will close when it is done."));

        if (fits) {
            QVERIFY(w->modelSaveCompleted);
            QVERIFY(QFileInfo(destination).size() > 1000000);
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
