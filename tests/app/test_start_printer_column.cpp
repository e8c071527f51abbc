#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "support/UserRoad.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

// Starts, as the entry point runs them, on settings a crash, a full disk or a
// damaged file left behind. While the start asks its questions (the notice of
// the damaged file, the consent asked again, the first printer choice) the
// left column shows a printer as a first start does: its name, nozzle,
// print types and materials. The printer remembered comes back once the
// questions are answered, and nothing remembered is lost on the way.
//
// A start happens once in a process: each row runs in a process of its own
// (a ctest case names it).
class StartPrinterColumnTest : public QObject
{
    Q_OBJECT

private:
    PrinterConnection facade;
    UserRoad road;
    bool startTaken = false;
    QStringList columnFaults;  // what the column lacked, at each question

    RedEzuzaru *window() const { return facade.mainWindow(); }

    static void screenshot(QWidget *widget, const QString &name)
    {
        widget->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    }

    static bool writeBytes(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static QString appStorePath() { return QSettings(voz::settingsOrganisation(), voz::settingsApplication()).fileName(); }
    static QString accountStorePath()
    {
        return QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).fileName();
    }

    // What the column lacks of a printer's set-up; empty when it shows one.
    // The form's own texts (a blank name, nozzle "HSS", empty lists, every
    // setting row) mean no printer was set up.
    QString columnFault() const
    {
        RedEzuzaru *w = window();
        QStringList missing;
        if (w->lbl_SelectedPrinterName->text().trimmed().isEmpty())
            missing << QStringLiteral("a printer name");
        if (w->cbb_nozzleType->count() == 0)
            missing << QStringLiteral("nozzle types (the nozzle reads \"%1\")").arg(w->lbl_NozzleSettingName->text());
        if (w->cbb_quality->isVisibleTo(w) && w->cbb_quality->count() == 0)
            missing << QStringLiteral("print types");
        if (w->cbb_materialGeneral->isVisibleTo(w) && w->cbb_materialGeneral->count() == 0)
            missing << QStringLiteral("materials");
        // The basic mode a start begins in shows no speed row.
        if (w->basicMode && w->btn_Speed->isVisibleTo(w))
            missing << QStringLiteral("the rows of the basic mode");
        return missing.join(QStringLiteral(", "));
    }

    void lookAtColumn(const QString &question)
    {
        screenshot(window(), QStringLiteral("start_printer_column_") + question);
        const QString fault = columnFault();
        if (!fault.isEmpty())
            columnFaults << question + QStringLiteral(": the column lacks ") + fault;
    }

    // The row of the open printer list whose descriptor is `entry`.
    QRect printerRow(const QString &entry) const
    {
        const int row = window()->printerEntries.indexOf(entry);
        QListWidget *list = window()->printerListView;
        return row < 0 || !list ? QRect() : list->visualItemRect(list->item(row));
    }

    bool printerListOpen() const
    {
        QListWidget *list = window()->printerListView;
        return list && list->isVisible() && window()->cbb_SelectPrinter->view() == list;
    }

    // The consent asked again: the column is looked at, then ALLOW.
    void addConsentStep()
    {
        road.then("the privacy notice",
                  [this] {
                      auto *allow = window()->findChild<QPushButton *>(QStringLiteral("btn_allow"));
                      return allow && allow->isVisible();
                  },
                  [this] {
                      lookAtColumn(QStringLiteral("consent"));
                      UserRoad::click(window()->findChild<QPushButton *>(QStringLiteral("btn_allow")));
                  });
    }

    void addStartEndStep()
    {
        road.then("start-up completed", [this] { return window()->startupCompleted; }, [] {});
    }

    // The first-start road: the printer-choice mask and its hint, then the
    // printer `printer` chosen from "My Printers" in the picker.
    void addFirstChoiceSteps(const QString &printer)
    {
        const QString row = QStringLiteral("3,,") + printer + QLatin1Char(',');
        road.then("the printer-choice mask", [this] { return window()->btn_PleaseSelectPrinter->isVisible(); },
                  [this] {
                      lookAtColumn(QStringLiteral("first_choice"));
                      UserRoad::click(window()->cbb_SelectPrinter);
                  });
        road.then("the printer in the printer list",
                  [this, row] { return printerListOpen() && !printerRow(row).isEmpty(); },
                  [this, row] { UserRoad::click(window()->printerListView->viewport(), printerRow(row).center()); },
                  // The list takes a choice only a moment after it opened.
                  800);
    }

    void runRoad()
    {
        road.start([this](const QString &why) {
            screenshot(window(), QStringLiteral("start_printer_column_failure"));
            qWarning("%s", qPrintable(why));
            // Leaves the start-up's waits so that the test can report.
            QCoreApplication::exit(1);
        }, 60000);
        facade.texturedModelDataAvailable();
        QTRY_VERIFY_WITH_TIMEOUT(road.finished() || !road.failure().isEmpty(), 300000);
        QVERIFY2(road.failure().isEmpty(), qPrintable(road.failure()));
    }

private slots:
    void startShowsAPrinterWhileItAsks_data()
    {
        // The stores as the program writes them after a session with the
        // network printer Vorevoz mini w+, Vorevoz nano w and Vorevoz mini w+ among the recent
        // printers, and what became of them.
        const QByteArray remembered = "[General]\nFeedBack=true\nIsDirMoved=true\nLastPrinterConnection=1\n"
                                      "LastPrinterIP=127.0.0.77\nLastPrinterModel=ts1MW0C000\n"
                                      "LastPrinterName=Vorevoz mini w+\nLastPrinterSN=3F10XB000001\n"
                                      "OfflinePrinter=Vorevoz mini w+\nUserSelectOfflinePrinter=false\n"
                                      "currentVersion=2.1.2\n\n"
                                      "[recentlyPrinters]\nP0=do1VE0D000\nP1=ts1MW0C000\n";
        const QByteArray account = "[General]\nFeedBack=true\nLastPrinterModel=ts1MW0C000\n"
                                   "LastPrinterSN=3F10XB000001\n";
        QTest::addColumn<QByteArray>("appStore");
        QTest::addColumn<QByteArray>("accountStore");
        // The printer the start ends on.
        QTest::addColumn<QString>("printer");

        // Set aside: the notice, then the consent the new store asks again;
        // the application store still remembers the printer.
        QTest::newRow("account store damaged")
            << remembered << QByteArray::fromHex("8be1c3047a9f00d2e55b3c1f9a70c6e4ffee0a") << QStringLiteral("Vorevoz mini w+");
        // Declined before: the consent comes at every start. The two-nozzle
        // Vorevoz 1.0 Pro was the printer.
        const auto declinedOnZezo = [](QByteArray store) {
            return store.replace("FeedBack=true", "FeedBack=false")
                .replace("Vorevoz mini w+", "Vorevoz 1.0 Pro")
                .replace("ts1MW0C000", "ZezovorUZ10");
        };
        QTest::newRow("consent declined")
            << declinedOnZezo(remembered) << declinedOnZezo(account) << QStringLiteral("Vorevoz 1.0 Pro");
        // A file that reads whole but lost the remembered printer's model and
        // offline name: nothing is remembered, so the start is a first start,
        // and the user's first choice stays.
        QTest::newRow("printer model lost")
            << QByteArray("[General]\nFeedBack=true\nIsDirMoved=true\nLastPrinterConnection=1\n"
                          "LastPrinterIP=127.0.0.77\nLastPrinterName=Vorevoz mini w+\n\n"
                          "[recentlyPrinters]\nP0=ts1MW0C000\nP1=do1VE0D000\n")
            << account << QStringLiteral("Vorevoz nano w");
    }

    void startShowsAPrinterWhileItAsks()
    {
        QFETCH(QByteArray, appStore);
        QFETCH(QByteArray, accountStore);
        QFETCH(QString, printer);
        if (std::exchange(startTaken, true))
            QSKIP("a start happens once in a process; each row runs in a process of its own");
        QVERIFY(writeBytes(appStorePath(), appStore));
        QVERIFY(writeBytes(accountStorePath(), accountStore));

        facade.initializePlugin();
        QVERIFY(window());
        window()->noticeAnswer = [](int, int) { return 0; };
        window()->damagedFilesNoticeShown = [this](const QString &) { lookAtColumn(QStringLiteral("notice")); };
        facade.LoadPreview();

        const QSettings before(appStorePath(), QSettings::IniFormat);
        const bool remembered = before.contains("OfflinePrinter");
        const bool consentAsked = !QSettings(accountStorePath(), QSettings::IniFormat).value("FeedBack").toBool();
        if (consentAsked)
            addConsentStep();
        if (!remembered)
            addFirstChoiceSteps(printer);
        addStartEndStep();
        runRoad();

        QVERIFY2(columnFaults.isEmpty(), qPrintable(columnFaults.join(QStringLiteral("; "))));
        QCOMPARE(currentPrinter.PrinterName, printer);
        QCOMPARE(window()->lbl_SelectedPrinterName->text(), printer);
        QVERIFY2(columnFault().isEmpty(), qPrintable(columnFault()));
        QVERIFY(!window()->btn_PleaseSelectPrinter->isVisible());

        // What was remembered is remembered still; a first choice is.
        const QSettings after(voz::settingsOrganisation(), voz::settingsApplication());
        if (remembered) {
            for (const char *key : {"OfflinePrinter", "UserSelectOfflinePrinter", "LastPrinterConnection",
                                    "LastPrinterIP", "LastPrinterModel", "LastPrinterName", "recentlyPrinters/P0",
                                    "recentlyPrinters/P1"})
                QCOMPARE(after.value(key).toString(), before.value(key).toString());
        } else {
            QCOMPARE(after.value("OfflinePrinter").toString(), printer);
        }
    }
};

QTEST_MAIN(StartPrinterColumnTest)
#include "test_start_printer_column.moc"
