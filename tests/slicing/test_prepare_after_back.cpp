// PREPARE pressed the moment a model shows, on a plate emptied after BACK,
// with the plate sliced ahead as the shipped program does: a model on the
// plate, PREPARE, BACK, Ctrl+A and Delete, the cube opened through Import and
// Open in the file dialog, and PREPARE pressed and let go as a hand does (a
// moment between the two) at once and a little after the model shows. Every
// press brings the slice up; none is lost.
#include "../panel_support/PanelPrinter.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "files/core/ModelOpenFlow.h"
#include "scene/ObjectContainer.h"
#include "slicing/run/SliceAhead.h"
#include "tests/support/FileDialogAnswer.h"
#include "tests/support/PrintedCube.h"
#include "tests/support/SlicingEngine.h"
#include "tests/support/StartAnswered.h"
#include "tests/support/UserRoad.h"
#include "view/openGLWidget.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class PrepareAfterBackTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    QTemporaryDir dir;
    QString cube;
    std::unique_ptr<FileDialogAnswer> answers;

    std::size_t objects() const { return w->objectPreview->container().expandedObjects().size(); }

    // The road's steps to a cube on the plate through Import and Open.
    void openCubeSteps(UserRoad &road)
    {
        road.then("the Import button", [this] { return w->btn_ImportFile->isVisible() && !w->modelOpenFlow().busy; },
                  [this] { UserRoad::click(w->btn_ImportFile); }, 100);
        road.then("the Open button", [this] { return w->btn_OpenRecently->isVisible(); },
                  [this] {
                      answers = std::make_unique<FileDialogAnswer>(QStringList{cube});
                      UserRoad::click(w->btn_OpenRecently);
                  },
                  100);
    }

    // PREPARE clicked where it shows; the road fails when something else
    // lies over it there.
    void clickPrepare(UserRoad &road)
    {
        QWidget *at = UserRoad::widgetAtCentreOf(w->btn_Export);
        if (at != w->btn_Export)
            return road.fail(QStringLiteral("PREPARE's place holds %1").arg(at ? at->objectName() : QStringLiteral("nothing")));
        UserRoad::click(w->btn_Export);
    }

    // A press of the left button on PREPARE, let go after holdMs: the button
    // takes the click only if it kept it down all that while.
    static void pressAndHold(UserRoad &road, RedEzuzaru *w, int delayMs, int holdMs)
    {
        road.then("the cube shown",
                  [w] {
                      return w->objectPreview->container().expandedObjects().size() == 1
                          && w->objectPreview->objectsShownWhole() > 0;
                  },
                  [w] {
                      QWidget *top = w->window();
                      const QPoint at = w->btn_Export->mapTo(top, w->btn_Export->rect().center());
                      QTest::mouseMove(top->windowHandle(), at);
                      QTest::mousePress(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
                  },
                  delayMs);
        road.then("the button held down", [] { return true; },
                  [w] {
                      QWidget *top = w->window();
                      const QPoint at = w->btn_Export->mapTo(top, w->btn_Export->rect().center());
                      QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
                  },
                  holdMs);
    }

    void runRoad(UserRoad &road)
    {
        road.start(
            [this](const QString &why) {
                qWarning("%s; runs %d, running %d/%d, held %d, PREPARE enabled %d shown %d, status \"%s\", ahead %d",
                         qPrintable(why), w->sliceRuns, w->prepareRunning, w->sliceRunActive, w->preparePressHeld,
                         w->btn_Export->isEnabled(), w->btn_Export->isVisible(),
                         qPrintable(w->lbl_busyProgress->text()), SliceAhead::instance().running());
            },
            60000);
        QTRY_VERIFY_WITH_TIMEOUT(road.finished() || !road.failure().isEmpty(), 300000);
        QVERIFY2(road.failure().isEmpty(), qPrintable(road.failure()));
    }

private slots:
    void initTestCase()
    {
        qputenv("VOZ_SLICE_AHEAD", "on");
        cube = writeCube20(dir.path());
        answerStartQuestionsBefore();
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        w->maskNoticeAnswer = [](int) { return 1; };
        w->noticeAnswer = [](int, int) { return 0; };
        // Started as the program starts: the window shown by its own last
        // start-up step, which brings the side panel to PREPARE's page.
        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(w->startupCompleted, 30000);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanupTestCase() { SliceAhead::instance().stop(); }

    void pressTheMomentTheModelShows_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("holdMs");
        for (int delay : {0, 50, 100, 200, 400})
            QTest::addRow("%d ms after", delay) << delay << 120;
    }

    void pressTheMomentTheModelShows()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QFETCH(int, delayMs);
        QFETCH(int, holdMs);
        if (currentModelCode().isEmpty() || !currentModelCode().startsWith(QLatin1String("ts1MW0A0")))
            QVERIFY(choosePrinterInPicker(*w, QStringLiteral("ts1MW0A0")));

        UserRoad road;
        // A model on the plate, sliced, and BACK.
        if (w->isSliced)
            road.then("the result", [this] { return w->btn_Cancel->isVisible(); },
                      [this] { UserRoad::click(w->btn_Cancel); });
        if (objects() == 0) {
            openCubeSteps(road);
            road.then("the cube on the plate and PREPARE lit",
                      [this] { return objects() == 1 && !w->modelOpenFlow().busy && w->btn_Export->isEnabled(); },
                      [this, &road] { clickPrepare(road); });
        } else {
            road.then("PREPARE", [this] { return !w->isSliced && w->btn_Export->isEnabled(); },
                      [this, &road] { clickPrepare(road); });
        }
        road.then("the result", [this] { return w->isSliced && w->btn_Cancel->isVisible(); },
                  [this] { UserRoad::click(w->btn_Cancel); });
        // The plate emptied with the keys while its slice is made ahead.
        road.then("the plate again", [this] { return !w->isSliced && w->showObject->currentIndex() == 0; },
                  [this] { UserRoad::key(w, Qt::Key_A, Qt::ControlModifier); }, 500);
        road.then("all selected", [this] { return w->btn_DeleteFile->isEnabled(); },
                  [this] { UserRoad::key(w, Qt::Key_Delete); }, 100);
        openCubeSteps(road);
        const int runs = w->sliceRuns;
        pressAndHold(road, w, delayMs, holdMs);
        runRoad(road);

        QTRY_VERIFY2_WITH_TIMEOUT(w->sliceRuns > runs || w->isSliced, "the PREPARE press was lost", 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w->isSliced, 60000);
        QCOMPARE(objects(), std::size_t(1));
    }
};

QTEST_MAIN(PrepareAfterBackTest)
#include "test_prepare_after_back.moc"
