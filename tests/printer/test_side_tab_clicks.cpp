// The PRINT and DASHBOARD tabs clicked through the X server, as a user clicks
// them while the window works: a large G-code's open keeps the window's
// thread busy a moment at a time, and clicks made meanwhile wait and are then
// taken one after the other. A switch of the side processes the pending
// events once half-way; a click taken there ran its own switch inside the
// first one, whose rest then undid part of it, so that the page, the bars and
// the dashboard's polls each followed another click. Whatever the clicks,
// the window must end as the click made last alone leaves it.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "printer/VidIdodUzeziR.h"
#include "../support/RealClick.h"
#include "../support/StartAnswered.h"

#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

constexpr int kPrint = 0;
constexpr int kDashboard = 1;

// Long enough for the X server's clicks to reach the window's queue while
// its thread is busy.
constexpr int kBusyMs = 400;

// A few layers of moves, as a slicer writes them.
bool writeSmallGcode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "; machine = ts1MW0A0\nG21\nG90\nM82\nG28\n";
    for (int layer = 1; layer <= 20; ++layer) {
        text += "G1 Z" + QByteArray::number(0.2 * layer, 'f', 2) + " F600\n";
        for (int i = 0; i < 40; ++i)
            text += "G1 X" + QByteArray::number(10 + i % 20) + " Y" + QByteArray::number(10 + i / 2) + " E"
                    + QByteArray::number(layer * 10 + i * 0.05, 'f', 3) + "\n";
    }
    return file.write(text) == text.size();
}

} // namespace

class SideTabClicksTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    QTemporaryDir dir;
    RealClick click;
    // What a single click on each side leaves.
    QString alone[2];

    // The side's look and its timers, in words, as QCOMPARE shows them.
    QString state() const
    {
        const bool polling = w->dashboard.existing() && w->dashboard->isPolling();
        return QStringLiteral("page %1, panel %2, bar page %3, bars %4/%5, follow timer %6, polling %7")
            .arg(w->tabWidget->currentIndex())
            .arg(w->panel->currentIndex())
            .arg(w->stackedWidget_print_dashboard->currentIndex())
            .arg(w->tabSwitchWidget->currentIndex())
            .arg(w->tabSwitchWidget_Print->currentIndex())
            .arg(w->tickTimer->isActive() ? "on" : "off")
            .arg(polling ? "on" : "off");
    }

    // Where the tab is on the screen, on the bar the user sees.
    QPoint tabOnScreen(int tab) const
    {
        QTabWidget *bar =
            w->stackedWidget_print_dashboard->currentIndex() == 1 ? w->tabSwitchWidget_Print : w->tabSwitchWidget;
        const QTabBar *tabs = bar->tabBar();
        return tabs->mapToGlobal(tabs->tabRect(tab).center());
    }

    bool sideShown(int side) const { return w->tabSwitchWidget->currentIndex() == side; }

    // One click, waited for.
    void clickAndWait(int side)
    {
        const QPoint at = tabOnScreen(side);
        QVERIFY(click.at(at.x(), at.y()));
        QTRY_VERIFY_WITH_TIMEOUT(sideShown(side), 30000);
        QTest::qWait(200);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(click.connected());
        QVERIFY(dir.isValid());
        const QString gcode = dir.filePath(QStringLiteral("layers.gcode"));
        QVERIFY(writeSmallGcode(gcode));
        answerStartQuestionsBefore();
        // The print file opens as one named on the command line.
        facade.commandLineFiles = QStringList{gcode};
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        w->noticeAnswer = [](int, int) { return 0; };
        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(w->startupCompleted, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(w->printFileShown, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(w->firstFrameShown, 30000);
        w->activateWindow();
        QTest::qWait(200);

        // The print file shows on the print side, before it is printed.
        QVERIFY(sideShown(kPrint));
        QCOMPARE(w->panel->currentWidget(), w->page_BeforePrint);
        clickAndWait(kDashboard);
        alone[kDashboard] = state();
        clickAndWait(kPrint);
        alone[kPrint] = state();
        QVERIFY(alone[kDashboard] != alone[kPrint]);
        QCOMPARE(w->panel->currentWidget(), w->page_BeforePrint);
    }

    void lastClickHolds_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::newRow("DASHBOARD, PRINT") << QList<int>{kDashboard, kPrint};
        QTest::newRow("PRINT, DASHBOARD") << QList<int>{kPrint, kDashboard};
        QTest::newRow("DASHBOARD, PRINT, DASHBOARD") << QList<int>{kDashboard, kPrint, kDashboard};
        QTest::newRow("PRINT, DASHBOARD, PRINT") << QList<int>{kPrint, kDashboard, kPrint};
    }

    // The clicks made while the window's thread is busy: each on the tab
    // the user means, where the bar shows it.
    void lastClickHolds()
    {
        QFETCH(QList<int>, clicks);
        // From the other side than the first click's.
        if (sideShown(clicks.first()))
            clickAndWait(1 - clicks.first());
        QList<QPoint> targets;
        for (int side : clicks)
            targets << tabOnScreen(side);

        for (const QPoint &at : targets)
            QVERIFY(click.at(at.x(), at.y()));
        QThread::msleep(kBusyMs);

        const QString expected = alone[clicks.last()];
        QTRY_COMPARE_WITH_TIMEOUT(state(), expected, 30000);
        // And stays so once every event has been taken.
        QTest::qWait(500);
        QCOMPARE(state(), expected);
    }
};

QTEST_MAIN(SideTabClicksTest)
#include "test_side_tab_clicks.moc"
