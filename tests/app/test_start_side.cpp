#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "printer/VidIdodUzeziR.h"
#include "../support/PaintWatch.h"
#include "../support/StartAnswered.h"

#include <QSettings>
#include <QWidget>
#include <QtTest>

#include <functional>

// A start with no file, as the entry point runs it, on a machine where the
// consent is given and a printer remembered: once the window is up and its
// first frame drawn, the user looks at the print side, with the print
// settings and PREPARE, not at the printer dashboard.
class StartSideTest : public QObject
{
    Q_OBJECT

private:
    PrinterConnection facade;

private slots:
    void aStartWithNoFileShowsThePrintSide()
    {
        answerStartQuestionsBefore();
        facade.initializePlugin();
        RedEzuzaru *window = facade.mainWindow();
        QVERIFY(window);
        window->noticeAnswer = [](int, int) { return 0; };
        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(window->startupCompleted, 30000);
        // The first frame is what the user first sees; whatever start-up left
        // for it has run by then.
        QTRY_VERIFY_WITH_TIMEOUT(window->firstFrameShown, 30000);
        QCoreApplication::processEvents();
        window->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/start_side.png"));

        // The remembered printer is the one picked, with its profiles.
        QCOMPARE(window->printerEntries.value(window->cbb_SelectPrinter->currentIndex()),
                 QStringLiteral("3,,Vorevoz mini w+,"));
        QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz mini w+"));
        QVERIFY(window->cbb_profiles->count() > 0);

        QCOMPARE(window->tabWidget->currentWidget(), window->tabExport);
        QVERIFY(window->btn_Export->isVisible());
        QVERIFY(window->tabWidget_2->isVisible());
        QCOMPARE(window->tabSwitchWidget->currentIndex(), 0);
        // Nothing of the dashboard side runs behind the print side.
        QVERIFY(!window->tickTimer->isActive());
        QVERIFY(!window->dashboard || !window->dashboard->isPolling());

        // DASHBOARD still brings the dashboard, polling, and PRINT takes the
        // user back. The dashboard, made on this first use, is in the first
        // frame that shows the click: no frame shows the side without it.
        bool paintedBeforeMade = false;
        PaintWatch watch(window->WDashboard, [&] {
            if (!window->dashboard.existing())
                paintedBeforeMade = true;
        });
        QTest::mouseClick(window->tabSwitchWidget->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          window->tabSwitchWidget->tabBar()->tabRect(1).center());
        QCOMPARE(window->tabWidget->currentWidget(), window->tabDashboard);
        QTRY_VERIFY(window->dashboard.existing());
        QVERIFY(!paintedBeforeMade);
        QTRY_VERIFY(window->dashboard->isVisible());
        QVERIFY(window->dashboard->isPolling());
        QVERIFY(!window->btn_Export->isVisible());
        QTest::mouseClick(window->tabSwitchWidget->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          window->tabSwitchWidget->tabBar()->tabRect(0).center());
        QCOMPARE(window->tabWidget->currentWidget(), window->tabExport);
        QVERIFY(window->btn_Export->isVisible());
        QVERIFY(!window->dashboard->isPolling());
    }
};

QTEST_MAIN(StartSideTest)
#include "test_start_side.moc"
