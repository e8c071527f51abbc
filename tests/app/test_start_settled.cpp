#include "../controller/PrivateTestNetwork.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "../support/PaintWatch.h"
#include "../support/StartAnswered.h"

#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <utility>

// Counts a widget's showing and hiding.
class VisibilityWatch : public QObject
{
public:
    explicit VisibilityWatch(QWidget *widget) { widget->installEventFilter(this); }
    int changes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            ++changes;
        return false;
    }
};

// Calls back whenever the event loop hands a widget a paint or a queued
// call, before the widget handles it: the moments a frame can show between
// two steps of the program.
class LoopTurnWatch : public QObject
{
public:
    LoopTurnWatch(QWidget *widget, std::function<void()> seen) : m_seen(std::move(seen))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest
            || event->type() == QEvent::MetaCall)
            m_seen();
        return false;
    }

private:
    std::function<void()> m_seen;
};

// A start with nothing to ask (consent given, an offline printer remembered)
// on a machine with a network beside loopback, where the first discovery
// pass waits a second for printers to answer. The window's first frame is
// already the started window: the account button usable and the plate in its
// unit. When the pass ends without a printer, the remembered printer that
// stood in is the one chosen: it is remembered as used, and its column is not
// set up a second time (that redrew the rows through the states between, a
// colour-printing row showing and going).
class StartSettledTest : public QObject
{
    Q_OBJECT

private:
    PrinterConnection facade;

private slots:
    void firstFrameShowsTheStartedWindow()
    {
        QVERIFY(PrivateTestNetwork::isSealed());
        answerStartQuestionsBefore();
        facade.initializePlugin();
        RedEzuzaru *window = facade.mainWindow();
        QVERIFY(window);
        window->noticeAnswer = [](int, int) { return 0; };
        const QString modelCode = window->findPrinterValueByName(QStringLiteral("Vorevoz mini w+"));
        QVERIFY(!modelCode.isEmpty());
        QVERIFY(!window->recentPrinterModels().contains(modelCode));
        VisibilityWatch colourRow(window->btn_ColorPrinting);
        // What the first frame shows.
        bool painted = false, loginUsable = false, unitShown = false;
        QString unitText, shownEntry;
        int colourRowChangesBefore = 0;
        PaintWatch firstPaint(window, [&] {
            if (std::exchange(painted, true))
                return;
            loginUsable = window->btn_UserLogin->isEnabled();
            unitShown = window->btn_SwitchUnit->isVisible();
            unitText = window->btn_SwitchUnit->text();
            shownEntry = window->printerEntries.value(window->cbb_SelectPrinter->currentIndex());
            colourRowChangesBefore = colourRow.changes;
        });

        // Between the first discovery pass's end, which rebuilds the rows,
        // and the reselection (a queued call), a frame would show what the
        // picker holds then.
        QSet<QString> shownAfterPass;
        LoopTurnWatch afterPass(window, [&] {
            if (window->firstDiscoveryPassStarted && !window->discoveryThread && !window->startupCompleted)
                shownAfterPass << window->printerEntries.value(window->cbb_SelectPrinter->currentIndex());
        });

        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        QTRY_VERIFY_WITH_TIMEOUT(painted, 30000);
        QVERIFY(loginUsable);
        QVERIFY(unitShown);
        QCOMPARE(unitText, QStringLiteral("inch"));
        QCOMPARE(shownEntry, QStringLiteral("3,,Vorevoz mini w+,"));

        QTRY_VERIFY_WITH_TIMEOUT(window->startupCompleted, 30000);
        QVERIFY(!window->discoveryThread);
        QVERIFY2(shownAfterPass == QSet<QString>{shownEntry}, qPrintable(QStringList(shownAfterPass.values()).join(QLatin1String(" | "))));
        QCOMPARE(window->printerEntries.value(window->cbb_SelectPrinter->currentIndex()), shownEntry);
        QCOMPARE(window->lbl_SelectedPrinterName->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Vorevoz mini w+"));
        // The choice's follow-up counts it among the printers used.
        QTRY_VERIFY_WITH_TIMEOUT(window->recentPrinterModels().contains(modelCode), 30000);
        QCOMPARE(QSettings(voz::settingsOrganisation(), voz::settingsApplication()).value("OfflinePrinter").toString(),
                 QStringLiteral("Vorevoz mini w+"));
        QCOMPARE(colourRow.changes, colourRowChangesBefore);
    }
};

PRIVATE_NETWORK_GUI_TEST_MAIN(StartSettledTest)
#include "test_start_settled.moc"
