// The PRINT and DASHBOARD tabs clicked through the X server, as a user clicks
// them while the window works: a large G-code's open keeps the window's
// thread busy a moment at a time, and clicks made meanwhile wait and are then
// taken one after the other. A switch of the side processes the pending
// events once half-way; a click taken there ran its own switch inside the
// first one, whose rest then undid part of it, so that the page, the bars and
// the dashboard's polls each followed another click. Whatever the clicks,
// the window must end as the click made last alone leaves it. And each
// click's first frame shows its whole page: the tab that half-way flush
// painted came a frame before its page, and the dashboard was made only
// after the frame that showed the first DASHBOARD tab.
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

#include <functional>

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

// Notes the page beside the tab bars when a bar first paints the tab a
// click asks for.
class FirstTabPaint : public QObject
{
public:
    std::function<QString()> page;
    int side = -1;
    QString seen;

    void expect(int clickedSide)
    {
        side = clickedSide;
        seen.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *bar = qobject_cast<QTabBar *>(watched);
        if (event->type() == QEvent::Paint && bar && bar->isVisible() && bar->currentIndex() == side
            && seen.isEmpty())
            seen = page();
        return QObject::eventFilter(watched, event);
    }
};

class SideTabClicksTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    QTemporaryDir dir;
    RealClick click;
    // What a single click on each side leaves.
    QString alone[2];
    // The page the first frame of the first click on each side showed, and
    // the page once it had settled.
    FirstTabPaint firstPaint;
    QString firstFrame[2];
    QString settled[2];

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

    // The side column under the bars, in words.
    QString page() const
    {
        const bool dashboardShown = w->dashboard.existing() && w->dashboard.existing()->isVisible();
        return QStringLiteral("page %1, panel %2, bar page %3, dashboard %4")
            .arg(w->tabWidget->currentIndex())
            .arg(w->panel->currentIndex())
            .arg(w->stackedWidget_print_dashboard->currentIndex())
            .arg(dashboardShown ? "shown" : "not shown");
    }

    // One click, its first frame noted, waited for.
    void clickWatchingFirstFrame(int side)
    {
        firstPaint.expect(side);
        clickAndWait(side);
        QTRY_VERIFY_WITH_TIMEOUT(!firstPaint.seen.isEmpty(), 10000);
        firstFrame[side] = firstPaint.seen;
        settled[side] = page();
    }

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
        firstPaint.page = [this] { return page(); };
        for (QTabWidget *bar : {w->tabSwitchWidget, w->tabSwitchWidget_Print})
            bar->tabBar()->installEventFilter(&firstPaint);
        clickWatchingFirstFrame(kDashboard);
        alone[kDashboard] = state();
        clickWatchingFirstFrame(kPrint);
        alone[kPrint] = state();
        QVERIFY(alone[kDashboard] != alone[kPrint]);
        QCOMPARE(w->panel->currentWidget(), w->page_BeforePrint);
    }

    // The first DASHBOARD click (the dashboard not made yet) and the PRINT
    // click back to the print file: the frame that shows the tab shows its
    // page, whole.
    void eachClickShowsItsWholePageInItsFirstFrame_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("DASHBOARD") << kDashboard;
        QTest::newRow("PRINT") << kPrint;
    }

    void eachClickShowsItsWholePageInItsFirstFrame()
    {
        QFETCH(int, side);
        QCOMPARE(firstFrame[side], settled[side]);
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
