#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "printer/ManagePrinters.h"
#include "files/core/ModelOpenFlow.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "scene/ShapeBounds.h"
#include "slicing/SliceRunFlags.h"
#include "support/FileDialogAnswer.h"
#include "support/PlatePoint.h"
#include "support/PrintedCube.h"
#include "support/SlicingEngine.h"
#include "support/UserRoad.h"
#include "view/openGLWidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

// A first start as a new user makes it, on empty data and config folders:
// the program starts as the entry point runs it, the user answers the privacy
// notice, opens the printer picker under the printer-choice mask, picks a
// printer model through Manage Printers and selects it. With ALLOW the road
// goes on to a print: cube20 is opened through Import and Open, the unit
// switched to millimetres, the cube moved on the move page as typed, sliced with PREPARE, and the print file saved with
// Ctrl+S; the slice must print the cube where the plate shows it. Clicks and
// keys go through the windows, so a widget lying over another takes its
// clicks.
//
// A first start happens once in a process: each road runs in a test process
// of its own (the DISABLE road is a ctest case that names its function).
class FirstStartTest : public QObject
{
    Q_OBJECT

private:
    PrinterConnection facade;
    UserRoad road;
    QMap<QString, QStringList> seriesContents;

    RedEzuzaru *window() const { return facade.mainWindow(); }

    static void screenshot(QWidget *widget, const QString &name)
    {
        widget->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    }

    // The row of the open printer list whose descriptor is `entry`.
    QRect printerRow(const QString &entry) const
    {
        const int row = window()->printerEntries.indexOf(entry);
        QListWidget *list = window()->printerListView;
        return row < 0 || !list ? QRect() : list->visualItemRect(list->item(row));
    }

    void clickPrinterRow(const QString &entry)
    {
        const QRect rect = printerRow(entry);
        if (rect.isEmpty())
            road.fail(QStringLiteral("no row ") + entry + QStringLiteral(" in the printer list"));
        else
            UserRoad::click(window()->printerListView->viewport(), rect.center());
    }

    bool printerListOpen() const
    {
        QListWidget *list = window()->printerListView;
        return list && list->isVisible() && window()->cbb_SelectPrinter->view() == list;
    }

    ManagePrinters *dialog() const { return window()->managePrinters; }

    QModelIndex seriesIndex(int series) const { return dialog()->seriesItems.at(series)->index(); }

    QModelIndex printerIndex(const QString &name) const
    {
        const QList<QStandardItem *> found =
            dialog()->treeModel->findItems(name, Qt::MatchRecursive | Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.first()->index();
    }

    // Selects a tree row with a click and opens it with the Right key, as a
    // user opens a series.
    void openSeries(int series)
    {
        QTreeView *tree = dialog()->m_treeView;
        UserRoad::click(tree->viewport(), tree->visualRect(seriesIndex(series)).center());
        UserRoad::key(tree, Qt::Key_Right);
    }

    bool onlySeriesOpen(int series) const
    {
        for (int other = 0; other < dialog()->seriesItems.size(); ++other)
            if (dialog()->m_treeView->isExpanded(seriesIndex(other)) != (other == series))
                return false;
        return true;
    }

    // From empty folders to the chosen printer, the consent answered with
    // `consentButton` ("btn_allow" or "btn_disable"); the printer `printer`
    // is added from series `series` of Manage Printers.
    void addFirstStartSteps(const QString &consentButton, const QString &printer = QStringLiteral("Vorevoz mini w+"),
                            int series = 2)
    {
        const QString row = QStringLiteral("3,,") + printer + QLatin1Char(',');
        road.then("the privacy notice",
                  [this, consentButton] {
                      auto *answer = window()->findChild<QPushButton *>(consentButton);
                      return answer && answer->isVisible();
                  },
                  [this, consentButton] {
                      screenshot(window(), QStringLiteral("first_start_privacy"));
                      UserRoad::click(window()->findChild<QPushButton *>(consentButton));
                  });
        road.then("the printer-choice mask", [this] { return window()->btn_PleaseSelectPrinter->isVisible(); },
                  [this] {
                      screenshot(window(), QStringLiteral("first_start_mask"));
                      // The hint button over the picker opens its list too.
                      QComboBox *picker = window()->cbb_SelectPrinter;
                      QWidget *hit = UserRoad::widgetAtCentreOf(picker);
                      if (hit != picker && !picker->isAncestorOf(hit) && hit != window()->btn_PleaseSelectPrinter)
                          road.fail(QStringLiteral("the printer picker lies under ")
                                    + (hit ? hit->objectName() + QLatin1Char('/') + hit->metaObject()->className()
                                           : QStringLiteral("nothing")));
                      UserRoad::click(picker);
                  });
        road.then("the printer list", [this] { return printerListOpen(); },
                  [this] { clickPrinterRow(QStringLiteral("3,,Add Device,")); });

        // Each series opens on its own, closes the one open before, and lists
        // the catalogue's printers of that series.
        road.then("the Manage Printers dialog", [this] { return dialog() && dialog()->isVisible(); },
                  [this] {
                      screenshot(dialog(), QStringLiteral("first_start_manage_printers"));
                      openSeries(0);
                  });
        for (int shown = 0; shown < 4; ++shown) {
            road.then(QStringLiteral("series %1 open alone").arg(shown), [this, shown] { return onlySeriesOpen(shown); },
                      [this, shown, series] {
                          // Painted now, while the view may still animate.
                          screenshot(dialog(), QStringLiteral("first_start_series_%1").arg(shown));
                          QStandardItem *node = dialog()->seriesItems.at(shown);
                          QStringList &names = seriesContents[node->text()];
                          for (int row = 0; row < node->rowCount(); ++row)
                              names << node->child(row)->text();
                          openSeries(shown < 3 ? shown + 1 : series);
                      },
                      // The view takes no clicks while it animates an expansion.
                      1000);
        }
        road.then("the printer's series open again", [this, series] { return onlySeriesOpen(series); },
                  [this, printer] {
                      QTreeView *tree = dialog()->m_treeView;
                      const QModelIndex model = printerIndex(printer);
                      if (!model.isValid())
                          road.fail(QStringLiteral("no ") + printer + QStringLiteral(" in the tree"));
                      else
                          UserRoad::click(tree->viewport(), tree->visualRect(model).center());
                  },
                  1000);
        road.then("+ enabled for the printer", [this] { return dialog()->btn_Add->isEnabled(); },
                  [this] { UserRoad::click(dialog()->btn_Add); });
        road.then("the printer among My Printers",
                  [this, printer] { return !dialog()->m_listWidget->findItems(printer, Qt::MatchExactly).isEmpty(); },
                  [this] {
                      screenshot(dialog(), QStringLiteral("first_start_my_printers"));
                      UserRoad::click(dialog()->btn_apply);
                  });
        // The hint over the picker ignores a press while the printer list is
        // being rebuilt for the printer just added; a loaded machine makes that
        // moment long, so the press waits for it to pass.
        road.then("the dialog closed and the picker free",
                  [this] { return !dialog()->isVisible() && !window()->printerSelectionBusy
                                  && window()->cbb_SelectPrinter->isEnabled(); },
                  [this] { UserRoad::click(window()->cbb_SelectPrinter); });
        road.then("the printer in the printer list",
                  [this, row] { return printerListOpen() && !printerRow(row).isEmpty(); },
                  [this, row] { clickPrinterRow(row); },
                  // The list takes a choice only a moment after it opened.
                  800);
        // With the printer chosen, start-up ends on the print side: the
        // print settings and PREPARE, not the dashboard Add Device opened.
        road.then("the printer chosen and the mask gone",
                  [this, printer] { return currentPrinter.PrinterName == printer
                                  && !window()->btn_PleaseSelectPrinter->isVisible() && window()->startupCompleted; },
                  [this] {
                      screenshot(window(), QStringLiteral("first_start_chosen"));
                      if (window()->tabWidget->currentWidget() != window()->tabExport || !window()->btn_Export->isVisible()
                          || window()->tabSwitchWidget->currentIndex() != 0)
                          road.fail(QStringLiteral("the printer chosen, the window shows the dashboard side"));
                  });
    }

    // cube20 opened, moved to X -40, Y 25 on the move page, sliced and saved.
    void addPrintSteps()
    {
        road.then("the Import button", [this] { return window()->btn_ImportFile->isVisible(); },
                  [this] { UserRoad::click(window()->btn_ImportFile); });
        road.then("the Open button", [this] { return window()->btn_OpenRecently->isVisible(); },
                  [this] {
                      answers = std::make_unique<FileDialogAnswer>(QStringList{writeCube20(folder.path())});
                      UserRoad::click(window()->btn_OpenRecently);
                  });
        road.then("cube20 on the plate",
                  [this] { return objects().size() == 1 && !window()->modelOpenFlow().busy; },
                  [this] {
                      const QRectF landed = plateBox();
                      if (qAbs(landed.center().x()) > 0.01 || qAbs(landed.center().y()) > 0.01)
                          road.fail(QStringLiteral("cube20 landed at %1, %2, not in the middle")
                                        .arg(landed.center().x()).arg(landed.center().y()));
                      // A click on the middle of its top selects it.
                      openGLWidget *view = window()->objectPreview;
                      UserRoad::click(view, widgetPointOf(view, QVector3D(float(landed.center().x()),
                                                                          float(landed.center().y()), 20)));
                  });
        // A first start shows inches; the user switches to millimetres.
        road.then("cube20 selected", [this] { return objects().front()->isSelected(); },
                  [this] { UserRoad::click(window()->btn_SwitchUnit); });
        road.then("millimetres shown", [this] { return window()->inchMode == 0; },
                  [this] { UserRoad::click(window()->btn_move); });
        road.then("the move page", [this] { return moveField(window()->widget_MoveX_Slider)->isVisible(); },
                  [this] { UserRoad::typeInto(moveField(window()->widget_MoveX_Slider), QStringLiteral("-40")); });
        road.then("cube20 at X -40", [this] { return qAbs(objects().front()->position().x() + 40) < 0.01; },
                  [this] { UserRoad::typeInto(moveField(window()->widget_MoveY_Slider), QStringLiteral("25")); });
        road.then("cube20 at Y 25", [this] { return qAbs(objects().front()->position().y() - 25) < 0.01; },
                  [this] {
                      movedBox = plateBox();
                      screenshot(window(), QStringLiteral("first_start_moved"));
                      UserRoad::click(window()->btn_Export);
                  });
        // The preview is up and the run over: the save button takes clicks.
        road.then("the slice shown",
                  [this] {
                      return window()->isSliced && !GcodeTemporary.isEmpty() && window()->showObject->currentIndex() == 1
                             && window()->btn_SaveFile->isEnabled();
                  },
                  [this] {
                      screenshot(window(), QStringLiteral("first_start_sliced"));
                      printed = extrusionsOf(GcodeTemporary.toStringList());
                      answers = std::make_unique<FileDialogAnswer>(QStringList{folder.filePath("cube20.3w")});
                      UserRoad::key(window(), Qt::Key_S, Qt::ControlModifier);
                  });
        road.then("the print file on disk", [this] { return QFile::exists(folder.filePath("cube20.3w")); }, [] {});
    }

    // cube20 opened and sliced with PREPARE as it lies: the slice comes up
    // with no notice that something could not be saved.
    void addPrepareSteps()
    {
        road.then("the Import button", [this] { return window()->btn_ImportFile->isVisible(); },
                  [this] { UserRoad::click(window()->btn_ImportFile); });
        road.then("the Open button", [this] { return window()->btn_OpenRecently->isVisible(); },
                  [this] {
                      answers = std::make_unique<FileDialogAnswer>(QStringList{writeCube20(folder.path())});
                      UserRoad::click(window()->btn_OpenRecently);
                  });
        road.then("cube20 on the plate", [this] { return objects().size() == 1 && !window()->modelOpenFlow().busy; },
                  [this] {
                      notices.clear();
                      UserRoad::click(window()->btn_Export);
                  });
        road.then("the slice shown",
                  [this] {
                      return window()->isSliced && !GcodeTemporary.isEmpty() && window()->showObject->currentIndex() == 1
                             && window()->btn_SaveFile->isEnabled();
                  },
                  [this] { screenshot(window(), QStringLiteral("first_start_colour_sliced")); });
    }

    void runRoad()
    {
        road.start([this](const QString &why) {
            screenshot(window(), QStringLiteral("first_start_failure"));
            qWarning("%s", qPrintable(why));
            // Leaves the start-up's waits so that the test can report.
            QCoreApplication::exit(1);
        }, 120000);
        // Shows the window, asks for consent and waits for the first printer.
        facade.texturedModelDataAvailable();
        QTRY_VERIFY_WITH_TIMEOUT(road.finished() || !road.failure().isEmpty(), 600000);
        QVERIFY2(road.failure().isEmpty(), qPrintable(road.failure()));
    }

    // Checks of a finished first start: the series lists, the printer chosen
    // and remembered, the consent stored as answered.
    void verifyPrinterChosen(bool consent)
    {
        QCOMPARE(seriesContents.value("Color Series"), QStringList({"Vorevoz Color mini", "Vorevoz Color AiO", "ZaviDev200 xTCS", "Vorevoz Color"}));
        QCOMPARE(seriesContents.value("Pro Series"), QStringList({"Vorevoz Jr. WiFi Pro", "Vorevoz 1.0 Pro"}));
        QCOMPARE(seriesContents.value("mini Series"), QStringList({"Vorevoz mini w+"}));
        QCOMPARE(seriesContents.value("nano Series"), QStringList({"Vorevoz nano w"}));

        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        QCOMPARE(settings.value("FeedBack").toBool(), consent);
        QCOMPARE(QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).value("FeedBack").toBool(),
                 consent);
        QCOMPARE(settings.value("recentlyPrinters/P0").toString(), QStringLiteral("ts1MW0C000"));
        QCOMPARE(settings.value("OfflinePrinter").toString(), QStringLiteral("Vorevoz mini w+"));
        QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz mini w+"));
        QCOMPARE(window()->lbl_SelectedPrinterName->text(), QStringLiteral("Vorevoz mini w+"));
        QVERIFY(!window()->btn_PleaseSelectPrinter->isVisible());
        QVERIFY(!window()->awaitingFirstPrinter);
    }

    // Only the first road of a process meets a first start.
    bool claimFirstStart()
    {
        if (firstStartTaken)
            return false;
        firstStartTaken = true;
        const QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        for (const char *key : {"FeedBack", "OfflinePrinter", "LastPrinterModel"})
            if (settings.contains(key))
                return false;
        return true;
    }

    std::vector<Shape *> objects() const { return window()->objectPreview->container().expandedObjects(); }

    // The cube's box on the plate, plate millimetres from the plate centre.
    QRectF plateBox() const
    {
        Shape *shape = objects().front();
        shape->updateBoundingBox();
        const ShapeBounds b = shape->bounds();
        return QRectF(QPointF(b.minCorner().x(), b.minCorner().y()), QPointF(b.maxCorner().x(), b.maxCorner().y()));
    }

    static QWidget *moveField(PluginDoubleSliderWidget *field) { return field->form()->doubleSpinBox_mainDoubleSpinBox; }

    QTemporaryDir folder;
    std::unique_ptr<FileDialogAnswer> answers;
    QRectF movedBox;
    QStringList notices;  // the notices the program showed, "type/kind: text"
    Extrusions printed;
    bool firstStartTaken = false;

private slots:
    void initTestCase()
    {
        facade.initializePlugin();
        QVERIFY(window());
        // Notices about engine libraries the test machine lacks take the first choice.
        window()->noticeAnswer = [](int, int) { return 0; };
        window()->meshNoticeAnswer = [](int) { return 0; };
        window()->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        facade.LoadPreview();
    }

    // ALLOW, a printer from Manage Printers, then cube20 from opening to a
    // saved print file.
    void firstStartAllowsAndSavesAPrint()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        QVERIFY(claimFirstStart());
        addFirstStartSteps(QStringLiteral("btn_allow"));
        addPrintSteps();
        runRoad();
        verifyPrinterChosen(true);

        // The slice prints the cube where the plate shows it: the plate's
        // centre is the bed's, and plate X and Y run against the machine's.
        const double halfWidth = currentPrinter.PrintAreaWidth.toDouble() / 2;
        const double halfDepth = currentPrinter.PrintAreaDepth.toDouble() / 2;
        QCOMPARE(movedBox.center(), QPointF(-40, 25));
        const QRectF onBed(QPointF(halfWidth - movedBox.right(), halfDepth - movedBox.bottom()),
                           QPointF(halfWidth - movedBox.left(), halfDepth - movedBox.top()));
        QVERIFY(!printed.object.isEmpty());
        QVERIFY2(printed.all.left() >= 0 && printed.all.top() >= 0 && printed.all.right() <= 2 * halfWidth
                     && printed.all.bottom() <= 2 * halfDepth,
                 "the print leaves the bed");
        QRectF reached;
        const double slack = 0.6;  // half a line width
        for (const QPointF &g : qAsConst(printed.object)) {
            QVERIFY2(onBed.adjusted(-slack, -slack, slack, slack).contains(g),
                     qPrintable(QStringLiteral("extruded at %1, %2, outside the cube's %3..%4, %5..%6 on the bed")
                                    .arg(g.x()).arg(g.y()).arg(onBed.left()).arg(onBed.right())
                                    .arg(onBed.top()).arg(onBed.bottom())));
            reached |= QRectF(g, QSizeF(1e-6, 1e-6));
        }
        QVERIFY2(reached.contains(onBed.adjusted(1.2, 1.2, -1.2, -1.2)),
                 qPrintable(QStringLiteral("the cube printed only over %1..%2, %3..%4")
                                .arg(reached.left()).arg(reached.right()).arg(reached.top()).arg(reached.bottom())));

        // Ctrl+S after the slice is the print file's save.
        QCOMPARE(answers->answered(), 1);
        QCOMPARE(answers->titles.first(), QStringLiteral("Save As (*3w)"));
        QFile saved(folder.filePath("cube20.3w"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.size() > 1000);
        screenshot(window(), QStringLiteral("first_start_saved"));
    }

    // A colour printer from Manage Printers prepares cube20 without a word
    // about a file format it could not save.
    void firstStartColourPrinterPrepares_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::newRow("Vorevoz Color mini") << QStringLiteral("Vorevoz Color mini");
        QTest::newRow("Vorevoz Color") << QStringLiteral("Vorevoz Color");
    }

    void firstStartColourPrinterPrepares()
    {
        QFETCH(QString, printer);
        if (!claimFirstStart())
            QSKIP("a first start happens once in a process; each colour road runs in a process of its own");
        VOZ_REQUIRE_SLICING_ENGINE();
        window()->noticeAnswer = [this](int type, int kind) {
            notices << QStringLiteral("%1/%2: %3").arg(type).arg(kind).arg(
                window()->feedBackDialog->findChild<QLabel *>(QStringLiteral("lbl_content"))->text());
            return 0;
        };
        addFirstStartSteps(QStringLiteral("btn_allow"), printer, 0);
        addPrepareSteps();
        runRoad();
        QCOMPARE(currentPrinter.PrinterName, printer);
        QVERIFY(colorInkjetPrint);
        for (const QString &notice : qAsConst(notices))
            QVERIFY2(!notice.startsWith(QLatin1String("4/")), qPrintable(notice));
        // The colour engine's input is a whole PLY file of the cube.
        QFile ply(dataFolder + QStringLiteral("/tempOBJpath/tempPLYpath.VOZuveza.ply"));
        QVERIFY(ply.open(QIODevice::ReadOnly));
        const QByteArray header = ply.read(400);
        QVERIFY2(header.contains("element vertex 36\n") && header.contains("element face 12\n"), header.constData());
    }

    // DISABLE is an answer too: it is stored, and the first start goes on
    // to the printer choice as with ALLOW.
    void firstStartDisabled()
    {
        if (!claimFirstStart())
            QSKIP("a first start happens once in a process; the DISABLE road runs in a process of its own");
        addFirstStartSteps(QStringLiteral("btn_disable"));
        runRoad();
        verifyPrinterChosen(false);
    }
};

QTEST_MAIN(FirstStartTest)
#include "test_first_start.moc"
