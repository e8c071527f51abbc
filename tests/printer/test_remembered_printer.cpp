// A returning user's remembered printer over several starts of the program,
// each start in a process of its own as the user's are: the settings file is
// written as an earlier session (or an earlier version) left it, the window
// starts on it, the user looks at the printer column and closes the window,
// and the file is read back. A start that cannot show the remembered printer
// shows another one, with its print settings, and stores nothing of it: the
// remembered printer comes back once it is seen again. No start stores an
// empty printer name or model code.
//
// The network printer is the simulator, in the test's private network; the
// starts run in that network too.

#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "../support/UserRoad.h"
#include "app/PrinterConnection.h"
#include "printer/ListenThread_UDP.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "printer/PrinterInfo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Set in the environment of a start the test runs: that process joins the
// test's network instead of making one of its own.
const char kStartRoad[] = "VOZ_REMEMBERED_PRINTER_START";
const char kStartReport[] = "VOZ_REMEMBERED_PRINTER_REPORT";

const QString kPrinterAddress = QStringLiteral("10.213.7.21");
const char kFirstStartDuringPass[] = "first start, discovery going on";

QString appStorePath()
{
    return QSettings(voz::settingsOrganisation(), voz::settingsApplication()).fileName();
}

QString accountStorePath()
{
    return QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).fileName();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every key of the application's settings file with its text, groups as
// "group/key".
QMap<QString, QString> storedKeys()
{
    QSettings store(appStorePath(), QSettings::IniFormat);
    QMap<QString, QString> keys;
    for (const QString &key : store.allKeys())
        keys.insert(key, store.value(key).toString());
    return keys;
}

// The keys that hold a printer's name or model code.
bool holdsPrinter(const QString &key)
{
    return key.startsWith(QLatin1String("recentlyPrinters/"))
           || QStringList{"OfflinePrinter", "LastPrinterModel", "LastPrinterName", "printerType", "TORVA"}.contains(key);
}

// The remembered printer: what a start must keep unless it is the user's
// own choice or the printer itself that changes it.
QMap<QString, QString> rememberedKeys(const QMap<QString, QString> &all)
{
    QMap<QString, QString> kept;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (holdsPrinter(it.key()) || it.key().startsWith(QLatin1String("LastPrinter"))
            || it.key() == QLatin1String("UserSelectOfflinePrinter"))
            kept.insert(it.key(), it.value());
    return kept;
}

QString emptyPrinterKeys(const QMap<QString, QString> &all)
{
    QStringList empty;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (holdsPrinter(it.key()) && it.value().trimmed().isEmpty())
            empty << it.key();
    return empty.join(QLatin1String(", "));
}

QString describe(const QMap<QString, QString> &keys)
{
    QStringList lines;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value();
    return lines.join(QLatin1String("; "));
}

} // namespace

class RememberedPrinterTest : public QObject
{
    Q_OBJECT

private:
    // --- the test, in the test's network ---------------------------------
    std::unique_ptr<SimulatorRig> printer;
    int startCount = 0;

    // The printer switched on: it answers discovery and commands.
    void switchPrinterOn()
    {
        printer = std::make_unique<SimulatorRig>();
        PrinterIdentity identity;
        identity.address = kPrinterAddress;   // a Vorevoz mini w+, as its discovery tag says
        printer->addNetworkPrinter(identity);
        QVERIFY(printer->answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));
    }

    // The program started as the user starts it, on the settings as they
    // are, walked through `road` and closed; what the window showed.
    QJsonObject start(const QString &road)
    {
        // Named by the test, its row and the start's number: the start's
        // screenshots take the name.
        const QString tag = QString::fromLatin1(QTest::currentDataTag() ? QTest::currentDataTag() : "");
        const QString report = QDir::temp().filePath(QStringLiteral("%1%2_%3.json")
                                                         .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                              tag.isEmpty() ? QString() : QLatin1Char('_') + tag)
                                                         .arg(++startCount));
        QFile::remove(report);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kStartRoad), road);
        environment.insert(QLatin1String(kStartReport), report);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("oneStart")});
        if (!program.waitForFinished(240000)) {
            program.kill();
            program.waitForFinished();
            qWarning("the start did not end");
            return {};
        }
        QFile file(report);
        if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0 || !file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // --- one start, in a process of its own ------------------------------
    PrinterConnection facade;
    UserRoad road;

    RedEzuzaru *window() const { return facade.mainWindow(); }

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

    // Datagrams on the discovery port that are no printer's reply: a busy
    // network, where the first discovery pass, which reads until the network
    // has been quiet for a second, goes on while they come.
    std::unique_ptr<QUdpSocket> chatter;
    QTimer chatterTimer;
    bool maskClicked = false;

    void startChatter()
    {
        chatter = std::make_unique<QUdpSocket>();
        QObject::connect(&chatterTimer, &QTimer::timeout, [this] {
            if (chatter)
                chatter->writeDatagram("chatter", QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast)),
                                       18500);
        });
        chatterTimer.start(200);
    }

    bool firstPassGoesOn() const
    {
        return window()->discoveryThread && window()->discoveryThread->isRunning();
    }

    // A first start: ALLOW, then the network printer chosen in the picker
    // under the printer-choice mask. `duringPass`: the mask is clicked while
    // the first discovery pass still goes on, and the network goes quiet
    // after the click.
    void addFirstStartSteps(bool duringPass)
    {
        const QString row = QStringLiteral("1,") + kPrinterAddress + QStringLiteral(",Vorevoz mini w+");
        road.then("the privacy notice",
                  [this] {
                      auto *allow = window()->findChild<QPushButton *>(QStringLiteral("btn_allow"));
                      return allow && allow->isVisible();
                  },
                  [this] { UserRoad::click(window()->findChild<QPushButton *>(QStringLiteral("btn_allow"))); });
        road.then("the printer-choice mask",
                  [this, duringPass] {
                      return window()->btn_PleaseSelectPrinter->isVisible() && (!duringPass || firstPassGoesOn());
                  },
                  [this] {
                      // Set first: the click may wait for the pass.
                      maskClicked = true;
                      UserRoad::click(window()->cbb_SelectPrinter);
                  });
        if (duringPass)
            road.then("the mask clicked", [this] { return maskClicked; }, [this] { chatter.reset(); });
        road.then("the network printer in the printer list",
                  [this, row] { return printerListOpen() && !printerRow(row).isEmpty(); },
                  [this, row] { UserRoad::click(window()->printerListView->viewport(), printerRow(row).center()); },
                  800);
    }

    // The start is over and the chosen printer set up, its follow-up too.
    bool settled() const
    {
        const RedEzuzaru *w = window();
        return w->startupCompleted && !w->printerSetUpUnderWay()
               && !(w->printerFollowUpTimer && w->printerFollowUpTimer->isActive())
               && !w->btn_PleaseSelectPrinter->isVisible();
    }

    QJsonObject whatTheWindowShows() const
    {
        const RedEzuzaru *w = window();
        QJsonObject shown;
        shown[QStringLiteral("entry")] = w->printerEntries.value(w->cbb_SelectPrinter->currentIndex());
        shown[QStringLiteral("name")] = w->lbl_SelectedPrinterName->text();
        shown[QStringLiteral("detail")] = w->lbl_SelectedPrinterNameSub->text();
        shown[QStringLiteral("printer")] = currentPrinter.PrinterName;
        shown[QStringLiteral("model")] = currentModelCode();
        shown[QStringLiteral("profiles")] = w->cbb_profiles->count();
        shown[QStringLiteral("connected")] = w->printerInfo->isConnected;
        return shown;
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet(kStartRoad))
            return;
        QVERIFY(PrivateTestNetwork::isSealed());
        QVERIFY(PrivateTestNetwork::addAddress(kPrinterAddress));
    }

    // Settings an earlier version or session left, naming a printer that the
    // list of offline printers does not show, or the Wi-Fi box: the start
    // shows a printer with its print settings, and the remembered printer
    // stays stored as it was (under its current name), none of it emptied.
    // The printer behind a remembered box, where the settings know it, is
    // the one chosen; the next start changes nothing more.
    void unlistedPrinterStaysRemembered_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("shownName");   // the picker's name label
        QTest::addColumn<QString>("printer");     // the printer model set up
        QTest::addColumn<QString>("offline");     // OfflinePrinter after the start
        QTest::addColumn<bool>("standIn");        // the printer shown stands in: nothing of it is stored

        const QByteArray head = "[General]\nIsDirMoved=true\nFeedBack=true\nUserSelectOfflinePrinter=true\n";
        // Earlier names of models the offline list no longer shows.
        QTest::newRow("mini_x_a") << head + "OfflinePrinter=Mini X A\n\n[recentlyPrinters]\nP0=ts1MX0A000\n"
                                  << "Vorevoz Color mini" << "Vorevoz Color mini" << "Vorevoz wispTrail" << true;
        QTest::newRow("mini_w_a_nano_w_used")
            << head + "OfflinePrinter=Mini W A\n\n[recentlyPrinters]\nP0=ts1MW0A000\nP1=do1VE0D000\n"
            << "Vorevoz nano w" << "Vorevoz nano w" << "Vorevoz mini w" << true;
        // The current name of such a model.
        QTest::newRow("wisptrail") << head + "OfflinePrinter=Vorevoz wispTrail\nPrinterNamesCurrent=true\n"
                                   << "Vorevoz Color mini" << "Vorevoz Color mini" << "Vorevoz wispTrail" << true;
        // The box alone: nothing says which printer stands behind it.
        QTest::newRow("wifi_box") << head + "OfflinePrinter=Wi-Fi Box\n"
                                  << "Vorevoz Color mini" << "Vorevoz Color mini" << "WiFi Box" << true;
        // The box, and the printer it reported behind it.
        QTest::newRow("wifi_box_printer_known")
            << head + "OfflinePrinter=Wi-Fi Box\nLastPrinterModel=ts1MW0C000\n\n[recentlyPrinters]\nP0=ts1WB0A000\n"
            << "WiFi Box" << "Vorevoz mini w+" << "Vorevoz mini w+" << false;
        QTest::newRow("wifi_box_printer_known_no_recent")
            << head + "OfflinePrinter=Wi-Fi Box\nLastPrinterModel=ts1MW0C000\n"
            << "Vorevoz mini w+" << "Vorevoz mini w+" << "Vorevoz mini w+" << false;
        // The network printer, chosen by a session that listed no recent
        // printer, is off; it reported its model by the family code.
        QTest::newRow("network_printer_off_no_recent")
            << QByteArray("[General]\nIsDirMoved=true\nFeedBack=true\nLastPrinterConnection=1\n"
                          "LastPrinterIP=10.213.7.21\nLastPrinterModel=ts1MW0C0\nLastPrinterName=Vorevoz mini w+\n"
                          "LastPrinterSN=3DP01PEU0000001\nOfflinePrinter=Vorevoz mini w+\nUserSelectOfflinePrinter=false\n"
                          "PrinterNamesCurrent=true\n")
            << "Vorevoz mini w+" << "Vorevoz mini w+" << "Vorevoz mini w+" << false;
        // Empty codes and names an earlier version stored go.
        QTest::newRow("emptied_before")
            << head + "OfflinePrinter=\nLastPrinterModel=ts1MW0C0\nPrinterNamesCurrent=true\n\n"
                      "[recentlyPrinters]\nP0=\nP1=do1VE0D000\nP2=\n"
            << "Vorevoz nano w" << "Vorevoz nano w" << "Vorevoz nano w" << false;
    }

    void unlistedPrinterStaysRemembered()
    {
        if (qEnvironmentVariableIsSet(kStartRoad))
            QSKIP("the test's own part");
        QFETCH(QByteArray, store);
        QFETCH(QString, shownName);
        QFETCH(QString, printer);
        QFETCH(QString, offline);
        QFETCH(bool, standIn);
        QVERIFY(writeFile(appStorePath(), store));
        QVERIFY(writeFile(accountStorePath(), "[General]\nFeedBack=true\n"));

        for (int again = 0; again < 2; ++again) {
            QMap<QString, QString> before = rememberedKeys(storedKeys());
            const QJsonObject shown = start(QStringLiteral("look"));
            QVERIFY2(!shown.isEmpty(), "the start failed");
            const QString seen = QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact));
            QVERIFY2(again == 1 || shown.value("name").toString() == shownName, qPrintable(seen));
            QVERIFY2(shown.value("detail").toString() == QLatin1String("(Offline)"), qPrintable(seen));
            QVERIFY2(shown.value("printer").toString() == printer, qPrintable(seen));
            QVERIFY2(shown.value("profiles").toInt() > 0, qPrintable(seen));

            const QMap<QString, QString> all = storedKeys();
            QVERIFY2(emptyPrinterKeys(all).isEmpty(), qPrintable(describe(all)));
            QVERIFY2(all.value("OfflinePrinter") == offline, qPrintable(describe(all)));
            // A stand-in stores nothing, the name's update aside; the second
            // start finds what the first left, and changes nothing.
            const QMap<QString, QString> after = rememberedKeys(all);
            if (again == 0 && standIn && before.contains("OfflinePrinter"))
                before.insert("OfflinePrinter", offline);
            if (again == 1 || standIn)
                QVERIFY2(after == before, qPrintable(describe(before) + " became " + describe(after)));
        }
    }

    // A printer standing in is no choice: the user's own pick in the picker,
    // whichever printer it is, is remembered as a choice always is.
    void usersPickAfterAStandInIsRemembered()
    {
        if (qEnvironmentVariableIsSet(kStartRoad))
            QSKIP("the test's own part");
        QVERIFY(writeFile(appStorePath(), "[General]\nIsDirMoved=true\nFeedBack=true\nUserSelectOfflinePrinter=true\n"
                                          "OfflinePrinter=Mini W A\n\n[recentlyPrinters]\nP0=ts1MW0A000\n"
                                          "P1=do1VE0D000\nP2=ts1CP0A000\n"));
        QVERIFY(writeFile(accountStorePath(), "[General]\nFeedBack=true\n"));
        const QJsonObject shown = start(QStringLiteral("pick 3,,Vorevoz Color,"));
        const QString seen = QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact));
        const QJsonObject standIn = shown.value("before").toObject();
        QVERIFY2(standIn.value("printer").toString() == QLatin1String("Vorevoz nano w"), qPrintable(seen));
        QVERIFY2(shown.value("printer").toString() == QLatin1String("Vorevoz Color")
                     && shown.value("name").toString() == QLatin1String("Vorevoz Color")
                     && shown.value("profiles").toInt() > 0,
                 qPrintable(seen));
        const QMap<QString, QString> after = storedKeys();
        QVERIFY2(emptyPrinterKeys(after).isEmpty(), qPrintable(describe(after)));
        QCOMPARE(after.value("OfflinePrinter"), QStringLiteral("Vorevoz Color"));
        QCOMPARE(after.value("UserSelectOfflinePrinter"), QStringLiteral("true"));
        // The printer standing in was never counted as used; the pick was.
        QCOMPARE(after.value("recentlyPrinters/P0"), QStringLiteral("ts1MW0A000"));
        QCOMPARE(after.value("recentlyPrinters/P1"), QStringLiteral("do1VE0D000"));
        QCOMPARE(after.value("recentlyPrinters/P2"), QStringLiteral("ts1CP0A000"));
        QVERIFY(!after.contains("recentlyPrinters/P3"));
    }

    // A first start on empty folders chooses the network printer; the
    // printer is then off for a start, and on again for the next.
    void networkPrinterOffAtStartComesBack()
    {
        if (qEnvironmentVariableIsSet(kStartRoad))
            QSKIP("the test's own part");
        QFile::remove(appStorePath());
        QFile::remove(accountStorePath());
        switchPrinterOn();

        QJsonObject shown = start(QStringLiteral("first start"));
        QVERIFY2(shown.value("name").toString() == QLatin1String("Vorevoz mini w+")
                     && shown.value("detail").toString() == kPrinterAddress && shown.value("connected").toBool(),
                 QJsonDocument(shown).toJson());
        const QMap<QString, QString> chosen = storedKeys();
        QVERIFY2(emptyPrinterKeys(chosen).isEmpty(), qPrintable(describe(chosen)));
        QCOMPARE(chosen.value("OfflinePrinter"), QStringLiteral("Vorevoz mini w+"));
        QCOMPARE(chosen.value("LastPrinterIP"), kPrinterAddress);

        // Off: it shows as its offline row, and what was remembered stays.
        printer.reset();
        for (int again = 0; again < 2; ++again) {
            shown = start(QStringLiteral("look"));
            QVERIFY2(shown.value("name").toString() == QLatin1String("Vorevoz mini w+")
                         && shown.value("detail").toString() == QLatin1String("(Offline)")
                         && shown.value("printer").toString() == QLatin1String("Vorevoz mini w+")
                         && shown.value("profiles").toInt() > 0,
                     QJsonDocument(shown).toJson());
            const QMap<QString, QString> after = storedKeys();
            QVERIFY2(emptyPrinterKeys(after).isEmpty(), qPrintable(describe(after)));
            QVERIFY2(rememberedKeys(after) == rememberedKeys(chosen),
                     qPrintable(describe(rememberedKeys(chosen)) + " became " + describe(rememberedKeys(after))));
        }

        // On again: the network printer itself is chosen.
        switchPrinterOn();
        shown = start(QStringLiteral("look"));
        QVERIFY2(shown.value("name").toString() == QLatin1String("Vorevoz mini w+")
                     && shown.value("detail").toString() == kPrinterAddress && shown.value("connected").toBool()
                     && shown.value("profiles").toInt() > 0,
                 QJsonDocument(shown).toJson());
        const QMap<QString, QString> back = storedKeys();
        QVERIFY2(emptyPrinterKeys(back).isEmpty(), qPrintable(describe(back)));
        QCOMPARE(back.value("OfflinePrinter"), QStringLiteral("Vorevoz mini w+"));
        QCOMPARE(back.value("LastPrinterIP"), kPrinterAddress);
        QCOMPARE(back.value("UserSelectOfflinePrinter"), QStringLiteral("false"));
    }

    // A first start where the user clicks the printer-choice mask while the
    // first discovery pass still goes on (a busy network, a slow machine):
    // the list that opens holds the printers that pass finds.
    void firstChoiceWhileDiscoveryGoesOn()
    {
        if (qEnvironmentVariableIsSet(kStartRoad))
            QSKIP("the test's own part");
        QFile::remove(appStorePath());
        QFile::remove(accountStorePath());
        switchPrinterOn();
        const QJsonObject shown = start(QLatin1String(kFirstStartDuringPass));
        QVERIFY2(shown.value("name").toString() == QLatin1String("Vorevoz mini w+")
                     && shown.value("detail").toString() == kPrinterAddress && shown.value("connected").toBool(),
                 QJsonDocument(shown).toJson());
        QCOMPARE(storedKeys().value("LastPrinterIP"), kPrinterAddress);
    }

    // One start of the program, run by the tests above: the road its
    // environment names, a look at the printer column, the close.
    void oneStart()
    {
        const QString roadName = qEnvironmentVariable(kStartRoad);
        if (roadName.isEmpty())
            QSKIP("run by the tests above, in a process of its own");
        facade.initializePlugin();
        QVERIFY(window());
        window()->noticeAnswer = [](int, int) { return 0; };
        facade.LoadPreview();
        if (roadName == QLatin1String("first start") || roadName == QLatin1String(kFirstStartDuringPass))
            addFirstStartSteps(roadName == QLatin1String(kFirstStartDuringPass));
        if (roadName == QLatin1String(kFirstStartDuringPass))
            startChatter();
        QJsonObject shown;
        const QString reportPath = qEnvironmentVariable(kStartReport);
        const QString shot = QStringLiteral(VOZ_SCREENSHOT_DIR "/remembered_printer_") + QFileInfo(reportPath).baseName();
        if (roadName.startsWith(QLatin1String("pick "))) {
            // The user looks at the printer standing in, then picks a row.
            const QString row = roadName.mid(5);
            road.then("the start over, a printer standing in", [this] { return settled(); },
                      [this, &shown, shot] {
                          shown[QStringLiteral("before")] = whatTheWindowShows();
                          window()->grab().save(shot + QStringLiteral("_stand_in.png"));
                          UserRoad::click(window()->cbb_SelectPrinter);
                      },
                      1000);
            road.then("the row in the printer list", [this, row] { return printerListOpen() && !printerRow(row).isEmpty(); },
                      [this, row] { UserRoad::click(window()->printerListView->viewport(), printerRow(row).center()); },
                      800);
        }
        road.then("the start over and its printer set up", [this] { return settled(); },
                  [this, &shown, shot] {
                      const QJsonObject before = shown.value(QStringLiteral("before")).toObject();
                      shown = whatTheWindowShows();
                      if (!before.isEmpty())
                          shown[QStringLiteral("before")] = before;
                      window()->grab().save(shot + QStringLiteral(".png"));
                  },
                  1000);
        road.start([](const QString &why) {
            qWarning("%s", qPrintable(why));
            QCoreApplication::exit(1);
        }, 60000);
        facade.texturedModelDataAvailable();
        QTRY_VERIFY_WITH_TIMEOUT(road.finished() || !road.failure().isEmpty(), 120000);
        QVERIFY2(road.failure().isEmpty(), qPrintable(road.failure()));
        QVERIFY(window()->close());
        QTRY_VERIFY_WITH_TIMEOUT(voz::programCloseReleased(), 10000);
        QFile report(reportPath);
        QVERIFY(report.open(QIODevice::WriteOnly));
        report.write(QJsonDocument(shown).toJson());
    }
};

int main(int argc, char **argv)
{
    // A start the test runs joins the test's network; the test makes its own.
    if (qEnvironmentVariableIsSet(kStartRoad)) {
        // A start ends with the test that runs it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (!PrivateTestNetwork::isSealed()) {
            fprintf(stderr, "refusing to run outside the test's private network\n");
            return 1;
        }
    } else {
        QString reason;
        if (!PrivateTestNetwork::enter(&reason)) {
            fprintf(stderr, "refusing to run outside a private network: %s\n", qPrintable(reason));
            return 1;
        }
    }
    QApplication app(argc, argv);
    RememberedPrinterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_remembered_printer.moc"
