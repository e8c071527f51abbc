// A VRML scene's read in the main window as a returning user meets it: while
// the scene is read, CANCEL stands where PREPARE stood, and pressing it ends
// the read and its reader program at once.
#include "../modelio/ModelRecordFixtures.h"
#include "../modelio/VrmlSceneFixtures.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "files/core/ModelOpenFlow.h"
#include "modelio/MeshLibraryImporter.h"
#include "scene/ObjectContainer.h"
#include "tests/support/OpenWatchdog.h"
#include "view/openGLWidget.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class VrmlOpenWindowTest : public QObject
{
    Q_OBJECT
    PrinterConnection facade;
    RedEzuzaru *window = nullptr;
    QTemporaryDir dir;
    QString chosen;
    QList<QPair<int, int>> notices;

private slots:
    void initTestCase()
    {
        // A returning user: consent given and a printer chosen before, so
        // the plate and its PREPARE button are shown.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings("VOZazaro", "dizazevozu").setValue("OfflinePrinter", "Vorevoz mini w+");
        facade.initializePlugin();
        window = facade.mainWindow();
        QVERIFY(window);
        window->noticeAnswer = [this](int type, int kind) {
            notices.append({type, kind});
            return 0;
        };
        window->meshNoticeAnswer = [](int) { return 0; };
        window->addFileDialogAnswer = [this](const QString &, const QString &) { return chosen; };
        MeshLibraryImporter::libraryFolder() = QStringLiteral(VOZ_APP_DIR);
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // The scene keeps its reader busy for many seconds without making a
    // triangle. CANCEL shows once the read has begun; pressed, the read
    // ends as cancelled (not as a reader that finished or failed) without a
    // notice, no reader is left, the plate stays as it was and PREPARE
    // comes back. So whenever it is pressed: while the reader reads, and
    // the moment the reader has started, before the run has looked at
    // anything (the test hook holds the run there until the run sees the
    // cancel; a cancel the run cannot see leaves it held).
    void cancelEndsTheRead_data()
    {
        QTest::addColumn<bool>("heldAtStart");
        QTest::newRow("while the reader reads") << false;
        QTest::newRow("as the reader starts") << true;
    }

    void cancelEndsTheRead()
    {
        QFETCH(bool, heldAtStart);
        chosen = fixtures::writeFile(dir.filePath(QStringLiteral("busy.wrl")), vrml::busyScene());
        const QString hold = dir.filePath(QStringLiteral("hold"));
        QFile::remove(hold);
        if (heldAtStart)
            qputenv("VEZADAV_VRML_HOLD_AFTER_START", QFile::encodeName(hold));
        const auto unhook = qScopeGuard([] { qunsetenv("VEZADAV_VRML_HOLD_AFTER_START"); });
        QVERIFY(window->btn_Export->isVisible());
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        notices.clear();
        bool pressed = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (pressed || !window->btn_CancelSlice->isVisible() || vrml::readersIn(dir.path()) == 0)
                return;
            if (heldAtStart && vrml::fileText(hold) != "held")
                return;
            pressed = true;
            QVERIFY(!window->btn_Export->isVisible());
            QVERIFY(window->btn_CancelSlice->isEnabled());
            QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
            window->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/open_cancel_while_reading.png"));
            QTest::mouseClick(window->btn_CancelSlice, Qt::LeftButton);
        });
        poll.start(20);
        const OpenWatchdog watchdog(60);
        window->on_btn_OpenRecently_clicked();
        poll.stop();
        QVERIFY(pressed);
        if (heldAtStart)
            QCOMPARE(vrml::fileText(hold), QByteArray("cancelled"));
        QCOMPARE(vrml::readersIn(dir.path()), 0);
        QVERIFY(notices.isEmpty());
        QVERIFY(window->modelOpenFlow().readCancelled);
        QVERIFY(!window->modelOpenFlow().busy);
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before);
        QVERIFY(!window->btn_CancelSlice->isVisible());
        QVERIFY(window->btn_Export->isVisible());
    }
};

QTEST_MAIN(VrmlOpenWindowTest)
#include "test_vrml_open_window.moc"
