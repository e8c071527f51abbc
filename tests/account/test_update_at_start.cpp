// The update check of a program start: started as the entry point starts the
// program, on a machine where the consent is given and a printer remembered,
// against a local HTTPS update service. Each start runs in a process of its
// own (a ctest case names the function).

#include "account/AccountKeyring.h"
#include "account/CenterDialog.h"
#include "account/CenterDialogForm.h"
#include "account/DetectSWNewVersion.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "platform/ProgramLauncher.h"
#include "support/LocalHttpsServer.h"

#include <QCryptographicHash>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QSettings appSettings() { return QSettings(voz::settingsOrganisation(), voz::settingsApplication()); }

CenterDialog *shownUpdateDialog()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<CenterDialog *>(top);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

class UpdateAtStartTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    QTemporaryDir temp;
    LocalHttpsServer server;
    bool started = false;
    // What the window showed when the check's request arrived.
    bool windowUpAtRequest = false;
    // The installer the service offers, announced with its digest.
    const QByteArray installer = QByteArray(200000, 'i');

    RedEzuzaru *window() const { return facade.mainWindow(); }

    int checkRequests() const
    {
        int count = 0;
        for (const auto &request : server.requests)
            count += request.path().endsWith(QLatin1String("/CheckForUpdates")) ? 1 : 0;
        return count;
    }

    // The program's start as its entry point runs it; false when this process
    // has started it before.
    // Lets the timers the program has started by now run first.
    static void afterQueuedWork()
    {
        bool reached = false;
        QTimer::singleShot(0, [&reached] { reached = true; });
        QTRY_VERIFY_WITH_TIMEOUT(reached, 30000);
    }

    bool startTheProgram()
    {
        if (started)
            return false;
        started = true;
        facade.initializePlugin();
        window()->noticeAnswer = [](int, int) { return 0; };
        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(temp.isValid());
        voz::AccountKeyring::setFileStoreOnly(true);
        QVERIFY(server.start(temp.path()));
        server.handler = [this](const LocalHttpsServer::Request &request) {
            if (request.path().endsWith(QLatin1String("/installer.exe")))
                return LocalHttpsServer::Response{200, installer, {}, false};
            if (!request.path().endsWith(QLatin1String("/CheckForUpdates")))
                return LocalHttpsServer::Response{404, "{}", {}, false};
            windowUpAtRequest = window() && window()->isVisible() && window()->startupCompleted;
            const QJsonObject entry{{"latest_version", "2.1.3"},
                                    {"download_url", server.baseUrl() + "/installer.exe"},
                                    {"fingerprint", QString::fromLatin1(QCryptographicHash::hash(
                                                        installer, QCryptographicHash::Sha256).toHex())},
                                    {"description", "Faster slicing§§TW§§CN§§JP"}};
            const QByteArray body = QJsonDocument(QJsonObject{{DetectSWNewVersion::applicationId(), entry}}).toJson();
            return LocalHttpsServer::Response{200, body, {{"Content-Type", "application/json"}}, false};
        };
        QSettings settings = appSettings();
        settings.setValue("Services/ExtraCaFile", server.certificatePath());
        settings.setValue("OfflinePrinter", "Vorevoz mini w+");
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
    }

    // Once the window is up and start-up has completed, the update service
    // is asked once, and a newer version is offered over the window.
    void aStartAsksTheUpdateServiceOnce()
    {
        appSettings().setValue("Services/WebHost", server.baseUrl());
        QString offeredNote;
        QRect offeredAt;
        // The user looks at the offer and declines it with Escape.
        QTimer lookForOffer;
        connect(&lookForOffer, &QTimer::timeout, [&] {
            CenterDialog *dialog = shownUpdateDialog();
            if (!dialog || dialog->form()->stackedWidget->currentIndex() != 0)
                return;
            lookForOffer.stop();
            offeredNote = dialog->form()->lbl_1_ReleaseNote->text();
            offeredAt = dialog->frameGeometry();
            dialog->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/update_offered_at_start.png"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        lookForOffer.start(50);
        if (!startTheProgram())
            QSKIP("a program start happens once in a process; each start runs in a process of its own");
        QTRY_VERIFY_WITH_TIMEOUT(window()->startupCompleted, 30000);

        QTRY_VERIFY_WITH_TIMEOUT(!offeredNote.isEmpty(), 60000);
        QCOMPARE(offeredNote, QStringLiteral("Faster slicing"));
        QCOMPARE(checkRequests(), 1);
        // Nothing is asked while start-up runs: the one request came with the
        // window up and start-up completed.
        QVERIFY(windowUpAtRequest);
        // Over the middle of the window.
        const QRect main = window()->geometry();
        QVERIFY2(qAbs(offeredAt.center().x() - main.center().x()) <= 2,
                 qPrintable(QStringLiteral("offer at x %1, window centre %2").arg(offeredAt.center().x()).arg(main.center().x())));
        QTRY_VERIFY(!shownUpdateDialog());

        // A second pass of the start-up's last step asks nothing more.
        window()->renderPreview();
        afterQueuedWork();
        QCOMPARE(checkRequests(), 1);
    }

    // YES to the offer: the installer is downloaded and started, and the
    // program ends as its close ends it (the printer connection released,
    // the end bounded), with the close button's exit code.
    void anAcceptedUpdateLeavesThroughTheClose()
    {
        appSettings().setValue("Services/WebHost", server.baseUrl());
        QString started;
        voz::platform::setProgramLauncher([&started](const QString &path) {
            started = path;
            return true;
        });
        QTimer acceptOffer;
        connect(&acceptOffer, &QTimer::timeout, [&] {
            CenterDialog *dialog = shownUpdateDialog();
            if (!dialog || dialog->form()->stackedWidget->currentIndex() != 0)
                return;
            acceptOffer.stop();
            QTest::mouseClick(dialog->form()->btn_1_YES, Qt::LeftButton);
        });
        acceptOffer.start(50);
        if (!startTheProgram())
            QSKIP("a program start happens once in a process; each start runs in a process of its own");
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 60000);
        QVERIFY(started.endsWith(QLatin1String("/VOZazaro.exe")));
        QVERIFY(window()->closing);
        QCOMPARE(voz::requestedProgramExit(), std::optional<int>(voz::kExitCodeClose));
        QTRY_VERIFY_WITH_TIMEOUT(voz::programCloseReleased(), 10000);
        QVERIFY(!window()->isVisible());
        voz::platform::setProgramLauncher({});
    }

    // Without an update service address nothing is sent.
    void withoutAnUpdateServiceNothingIsAsked()
    {
        appSettings().remove("Services/WebHost");
        if (!startTheProgram())
            QSKIP("a program start happens once in a process; each start runs in a process of its own");
        afterQueuedWork();
        QVERIFY(!window()->updateCheckStarted);
        QCOMPARE(server.requests.size(), 0);
    }
};

QTEST_MAIN(UpdateAtStartTest)
#include "test_update_at_start.moc"
