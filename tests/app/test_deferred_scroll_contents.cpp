#include "app/DeferredScrollContents.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with two pages in a stack, each holding a resizable scroll area
// beside a label in a layout, the way the main form builds its panels: the
// contents are made inside the viewport and carry their own style sheet.
// Both share the page's width by their size hints, so an area that kept the
// hint it had without contents would get a different width.
struct Panel
{
    QWidget window;
    QStackedWidget *stack = new QStackedWidget(&window);
    QScrollArea *areas[2];
    QWidget *contents[2];
    QLabel *lines[2];

    explicit Panel(bool deferred)
    {
        (new QVBoxLayout(&window))->addWidget(stack);
        window.resize(600, 200);
        for (int i = 0; i < 2; ++i) {
            auto *page = new QWidget(stack);
            auto *pageLayout = new QHBoxLayout(page);
            pageLayout->addWidget(new QLabel(QStringLiteral("heading"), page));
            areas[i] = new QScrollArea(page);
            areas[i]->setWidgetResizable(true);
            areas[i]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            pageLayout->addWidget(areas[i]);
            contents[i] = new QWidget(areas[i]->viewport());
            contents[i]->setStyleSheet(QStringLiteral("QLabel { color: rgb(10, 20, 30); }"));
            auto *column = new QVBoxLayout(contents[i]);
            for (int row = 0; row < 30; ++row)
                column->addWidget(lines[i] = new QLabel(QStringLiteral("row %1").arg(row), contents[i]));
            if (deferred)
                DeferredScrollContents::defer(areas[i], contents[i]);
            else
                areas[i]->setWidget(contents[i]);
            stack->addWidget(page);
        }
    }

    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
};

} // namespace

class DeferredScrollContentsTest : public QObject
{
    Q_OBJECT

private slots:
    // Until the area is shown it has no widget and nothing inside a hidden
    // page is polished (an eager hand-over polishes it); at the window's show
    // the start page's area gets its contents, the hidden one keeps waiting.
    void handsOverOnFirstShow()
    {
        Panel eager(false), deferred(true);
        QVERIFY(eager.lines[1]->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!deferred.lines[1]->testAttribute(Qt::WA_WState_Polished));
        QCOMPARE(deferred.areas[0]->widget(), nullptr);
        QCOMPARE(deferred.areas[1]->widget(), nullptr);
        // Widgets inside count as shown within the area, as handed-over ones do.
        QVERIFY(deferred.lines[1]->isVisibleTo(deferred.areas[1]));

        deferred.show();
        QCOMPARE(deferred.areas[0]->widget(), deferred.contents[0]);
        QVERIFY(deferred.lines[0]->isVisible());
        QCOMPARE(deferred.areas[1]->widget(), nullptr);

        deferred.stack->setCurrentIndex(1);
        QCOMPARE(deferred.areas[1]->widget(), deferred.contents[1]);
        QVERIFY(deferred.lines[1]->isVisible());
    }

    // Shown, a deferred area looks exactly like one given its contents when
    // built: same sizes, same scroll range, on the start page and on the
    // page shown later.
    void shownLikeEagerHandOver()
    {
        Panel eager(false), deferred(true);
        eager.show();
        deferred.show();
        for (int page : {0, 1}) {
            eager.stack->setCurrentIndex(page);
            deferred.stack->setCurrentIndex(page);
            QCoreApplication::processEvents();
            QCOMPARE(deferred.areas[page]->geometry(), eager.areas[page]->geometry());
            QCOMPARE(deferred.contents[page]->geometry(), eager.contents[page]->geometry());
            QCOMPARE(deferred.lines[page]->geometry(), eager.lines[page]->geometry());
            QCOMPARE(deferred.areas[page]->verticalScrollBar()->maximum(),
                     eager.areas[page]->verticalScrollBar()->maximum());
            QVERIFY(deferred.areas[page]->verticalScrollBar()->maximum() > 0);
        }
    }

    // Code that needs widget() before the area was shown completes the
    // hand-over itself; completing twice, or after the contents are gone,
    // is harmless.
    void completeOnDemand()
    {
        Panel deferred(true);
        QCOMPARE(DeferredScrollContents::complete(deferred.areas[0]), deferred.contents[0]);
        QCOMPARE(deferred.areas[0]->widget(), deferred.contents[0]);
        QCOMPARE(DeferredScrollContents::complete(deferred.areas[0]), deferred.contents[0]);

        delete deferred.contents[1];
        QCOMPARE(DeferredScrollContents::complete(deferred.areas[1]), nullptr);
        deferred.show();
        QCOMPARE(deferred.areas[1]->widget(), nullptr);
    }
};

QTEST_MAIN(DeferredScrollContentsTest)
#include "test_deferred_scroll_contents.moc"
