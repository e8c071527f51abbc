#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"
#include "app/core/AppVersion.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/PrinterCatalogue.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "platform/DataFolder.h"
#include "scene/ObjectContainer.h"
#include "tools/frame_object_list.h"
#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"

#include <QAbstractButton>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

// Start-up as the entry point runs it, on one facade and one main window
// shared by the test functions (the window is never deleted, as in the
// program).
class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    // A network printer on the test network, which the start-up's first
    // discovery pass finds.
    static constexpr const char *kPrinterAddress = "10.213.7.41";
    SimulatorRig rig;
    PrinterConnection facade;

    static void writeReadOnly(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("stale");
        file.close();
        QFile::setPermissions(path, QFile::ReadOwner);
    }

private slots:
    void initTestCase()
    {
        // A model named on the command line, opened once the view is ready.
        const QString model = QDir::tempPath() + "/command-line-cube.stl";
        QFile stl(model);
        QVERIFY(stl.open(QIODevice::WriteOnly));
        stl.write("solid c\n"
                  "facet normal 0 0 -1\nouter loop\nvertex 0 0 0\nvertex 10 0 0\nvertex 0 10 0\nendloop\nendfacet\n"
                  "facet normal 0 0 1\nouter loop\nvertex 0 0 5\nvertex 10 0 5\nvertex 0 10 5\nendloop\nendfacet\n"
                  "endsolid c\n");
        stl.close();
        facade.commandLineFiles = QStringList{model};
        QVERIFY(PrivateTestNetwork::isSealed());
        QVERIFY(PrivateTestNetwork::addAddress(kPrinterAddress));
        PrinterIdentity printer;
        printer.address = kPrinterAddress;
        printer.discoveryTag = QStringLiteral("8RC1XP");
        printer.modelCode = QStringLiteral("ts1CP0A000");
        rig.addNetworkPrinter(printer);
        QVERIFY(rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast))));
        facade.initializePlugin();
        // The window is built without waiting on the network: the first
        // discovery pass starts once it is shown.
        QVERIFY(!facade.mainWindow()->discoveryThread);
        // Notices (the mesh-tools library is not there) are answered as a
        // user would, with the first choice.
        facade.mainWindow()->noticeAnswer = [](int, int) { return 0; };
        // The test models are open single facets: leave the mesh notice unanswered.
        facade.mainWindow()->meshNoticeAnswer = [](int) { return 0; };
        facade.mainWindow()->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        QVERIFY(facade.mainWindow());
    }

    void dataFolderIsCreatedAndMigrationMarked()
    {
        QCOMPARE(dataFolder, voz::platform::dataFolderPath());
        QVERIFY(QFileInfo(dataFolder).isDir());
        QVERIFY(QFileInfo(dataFolder + "/RatePrinting").isDir());
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        QVERIFY(settings.value("IsDirMoved").toBool());
        QCOMPARE(settings.value("currentVersion").toString(), QStringLiteral("2.1.2"));
    }

    void catalogueIsRead()
    {
        RedEzuzaru *window = facade.mainWindow();
        QCOMPARE(window->printerModels.size(), 8);
        QCOMPARE(window->printerModels.first().PrinterId, QStringLiteral("24"));
        QCOMPARE(window->printerModels.last().File3wModelName, QStringLiteral("ts1MW0C000"));
    }

    void loadPreviewRemovesStaleTemporaryFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("print file") << "/0.3w" << true;
        QTest::newRow("plain text") << "/1.3w" << true;
        QTest::newRow("model export") << "/tempPLYpath.VOZuveza.ply" << true;
        // Temporaries of writes a run was cut off in the middle of.
        QTest::newRow("G-code's write") << "/0.gcode.partial-Ab3dE9" << true;
        QTest::newRow("package's copy") << "/Color3cp/0.3cp.partial-x0Y1z2" << true;
        QTest::newRow("unpacked print file") << "/ColorTemp/print.3w.partial-QQQ111" << true;
        QTest::newRow("second ink part") << "/ColorTempK/header.3w.partial-aaaaaa" << true;
        QTest::newRow("synchronous part") << "/SyncTemp/print2.3w.partial-Z9z9Z9" << true;
        QTest::newRow("colour engine's input") << "/tempOBJpath/output.mtl.partial-m7T2kq" << true;
        QTest::newRow("print record's picture") << "/RatePrinting/2024_05_06.jpg.partial-0a1B2c" << true;
        QTest::newRow("print file being encrypted") << "/.0.3w.k2LmN8" << true;
        QTest::newRow("header being encrypted") << "/.header.3w.Qx81Zs" << true;
        QTest::newRow("decrypted print file") << "/decrypt-Ab3dE9/0_decrypted.3w" << true;
        // Files of the user's or of other programs stay.
        QTest::newRow("hidden file") << "/.hidden" << false;
        QTest::newRow("other hidden name") << "/.notes.txt.Ab3dE9" << false;
        QTest::newRow("no temporary's mark") << "/0.gcode.Ab3dE9" << false;
        QTest::newRow("short mark") << "/0.gcode.partial-Ab3" << false;
        QTest::newRow("saved G-code") << "/0.gcode" << false;
        QTest::newRow("folder of another name") << "/decrypt-notes/0_decrypted.3w" << false;
    }

    void loadPreviewRemovesStaleTemporaryFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        const QString path = dataFolder + name;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeReadOnly(path);
        facade.LoadPreview();
        QCOMPARE(!QFileInfo::exists(path), removed);
        if (removed && name.startsWith(QLatin1String("/decrypt-")))
            QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
        QVERIFY(!facade.mainWindow()->hostPrintFileRequest);
    }

    void windowIsShownWithItsTitleAndForm()
    {
        // Consent given and a printer chosen before: start-up neither asks
        // nor waits.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Vorevoz mini w+");
        QSignalSpy sides(facade.mainWindow()->tabWidget, &QTabWidget::currentChanged);
        facade.texturedModelDataAvailable();
        RedEzuzaru *window = facade.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("VOZazaro V2.1.2(2V15777)"));
        QCOMPARE(window->lbl_WindowTitle->text(), QStringLiteral("VOZazaro Beta"));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->minimumSize(), QSize(1150, 725));
        // The settings panel's start-up pass brings the side panel to its main page.
        QCOMPARE(window->panel->currentIndex(), 0);
        QCOMPARE(window->panel->count(), 7);
        QCOMPARE(window->showObject->currentIndex(), 0);
        QCOMPARE(window->Title_Widget->height(), 67);
        QVERIFY(window->panel->width() >= 330 && window->panel->width() <= 370);
        QVERIFY(window->splash == nullptr);
        QVERIFY(!window->splashTimer->isActive());
        // The window stays on the print side from the settings panel's pass
        // to the model named on the command line, opened at the last step:
        // the dashboard side never shows and its 5 s tick never runs.
        QCOMPARE(window->tickTimer->interval(), 5000);
        // Start-up's last steps follow the first discovery pass.
        QTRY_VERIFY_WITH_TIMEOUT(window->startupCompleted, 30000);
        QCOMPARE(sides.size(), 0);
        QVERIFY(window->pendingStartupFileOpened);
        QVERIFY(!window->tickTimer->isActive());
        QCOMPARE(window->tabWidget->currentIndex(), 0);
        // Then the print record's starting name and the object list collapsed.
        QCOMPARE(window->printRecordName, QStringLiteral("EM"));
        QVERIFY(window->uniformScale[0] && window->uniformScale[1] && window->uniformScale[2]);
        QVERIFY(!window->objectListExpanded);
        QVERIFY(window->objectList->findChild<QWidget *>(QStringLiteral("btn_expand"))->isVisible());
        // The first discovery pass ran behind the shown window, was joined
        // by the end of start-up, and its printer is in the picker.
        QVERIFY(!window->discoveryThread);
        QVERIFY(std::any_of(window->printerEntries.cbegin(), window->printerEntries.cend(), [](const QString &entry) {
            return entry.startsWith(QStringLiteral("1,") + kPrinterAddress + QLatin1Char(','));
        }));
    }

    // Every button a user can see and use takes the clicks at its centre: no
    // other widget lies over it.
    void visibleButtonsTakeClicksAtTheirCentre()
    {
        RedEzuzaru *window = facade.mainWindow();
        QStringList covered;
        auto hitTest = [&](const QString &state) {
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                if (button->window() != window || !button->isVisible() || !button->isEnabled())
                    continue;
                // The printer picker's drop-down lies over this one by design.
                if (button == window->btn_hide_2)
                    continue;
                // Buttons scrolled or clipped out of their parents cannot be clicked.
                bool clipped = false;
                for (QWidget *up = button->parentWidget(); up && up != window && !clipped; up = up->parentWidget())
                    clipped = !up->rect().contains(button->mapTo(up, button->rect().center()));
                if (clipped)
                    continue;
                const QPoint centre = button->mapTo(window, button->rect().center());
                QWidget *hit = window->childAt(centre);
                if (hit != button && !button->isAncestorOf(hit))
                    covered.append(state + QStringLiteral(": ") + button->objectName() + QStringLiteral(" under ")
                                   + (hit ? hit->objectName() + QLatin1Char('/') + hit->metaObject()->className()
                                          : QStringLiteral("nothing")));
            }
        };
        // As the window stands (the command-line model may be on the plate,
        // with the preview-mode switcher shown).
        hitTest(QStringLiteral("as started"));
        // The empty plate: its open panel shown, the switcher hidden.
        const bool openPanelShown = window->widget_OpenRecently->isVisible();
        const bool switcherShown = window->widget_PreviewAllMode_STL->isVisible();
        window->widget_OpenRecently->show();
        window->widget_PreviewAllMode_STL->hide();
        hitTest(QStringLiteral("empty plate"));
        window->widget_OpenRecently->setVisible(openPanelShown);
        window->widget_PreviewAllMode_STL->setVisible(switcherShown);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(", "))));
    }

    void commandLineModelLandsOnThePlate()
    {
        RedEzuzaru *window = facade.mainWindow();
        QCOMPARE(window->commandLineFiles.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(window->objectPreview->container().objects().size(), std::size_t(1), 20000);
        QVERIFY(window->pendingStartupFileOpened);
        QVERIFY(window->pendingStartupFile.isEmpty());
    }

    void commandLinePrinterIsSelected()
    {
        // No printer on the command line leaves the choice start-up made.
        const QString chosenAtStart = currentModelCode();
        facade.printerModelCode = QString();
        facade.selectCommandLinePrinter();
        QCOMPARE(currentModelCode(), chosenAtStart);
        facade.printerModelCode = QStringLiteral("ts1CP0A0");
        facade.selectCommandLinePrinter();
        QCOMPARE(currentModelCode(), QStringLiteral("ts1CP0A000"));
    }

    void pluginInterfaces()
    {
        const QStringList ids = {"VOZuveza.BasePluginInterface/1.0", "VOZuveza.MenuInterface/1.0",
                                 "VOZuveza.LogGeneratorInterface/1.0", "VOZuveza.CrossConnectionInterface/1.0",
                                 "VOZuveza.PrinterInterface/1.0", "VOZuveza.ModelTransferInterface/1.0"};
        for (const QString &id : ids)
            QVERIFY2(facade.qt_metacast(id.toLatin1().constData()) != nullptr, qPrintable(id));
        QCOMPARE(facade.qt_metacast("BasePluginInterface"),
                 static_cast<void *>(static_cast<BasePluginInterface *>(&facade)));
        QCOMPARE(facade.qt_metacast("PrinterConnection"), static_cast<void *>(&facade));
        QCOMPARE(facade.qt_metacast("NoSuchInterface"), nullptr);
        QCOMPARE(facade.version(), QStringLiteral("1.0"));
        QCOMPARE(facade.name(), QStringLiteral("REDEzuzaru"));
    }

    // Last (a close is once per process): the close button raises the stop
    // flags at once, leaves the event loop with 1000 and keeps the window
    // placement; the release follows from the event loop.
    void closeButtonEndsTheEventLoopWith1000()
    {
        RedEzuzaru *window = facade.mainWindow();
        bool flagsRaised = false;
        QTimer::singleShot(0, window->btn_WindowClose, [&] {
            window->btn_WindowClose->click();
            flagsRaised = window->closing && modelToolBuffers.cancelRequested && !window->isVisible();
        });
        QCOMPARE(QCoreApplication::exec(), 1000);
        QVERIFY(flagsRaised);
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        for (const char *key : {"geometry", "windowState", "Resolution", "screenNumber", "screenCount"})
            QVERIFY2(settings.contains(key), key);
        QTRY_VERIFY(voz::programCloseReleased());
    }
};

PRIVATE_NETWORK_GUI_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
