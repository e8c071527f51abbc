// The main window's other ways in: dropped files, files named at start-up,
// STEP and IGES parts through the mesh-tools library, and the recent-file
// record with its two panels of picture tiles.
#include "../support/OnceWhileOpening.h"
#include "../modelio/ModelRecordFixtures.h"
#include "../modelio/OcctBoxFiles.h"
#include "../modelio/VrmlSceneFixtures.h"
#include "../support/FileDialogAnswer.h"
#include "../support/PaintCounter.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/CommandLine.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "dialogs/FeedBackForm.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/RecentFileRecord.h"
#include "modelio/FileSupport.h"
#include "modelio/MeshLibraryImporter.h"
#include "scene/Shape.h"
#include "support/WindowOnScreen.h"
#include "tests/view/BoxStl.h"
#include "view/openGLWidget.h"

#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>

using namespace fixtures;

class RecentAndDropsWindowTest : public QObject
{
    Q_OBJECT
    PrinterConnection facade;
    RedEzuzaru *window = nullptr;
    QTemporaryDir dir;
    QString chosen;
    QList<QPair<int, int>> notices;
    QStringList warnings;

    QString modelFile(const QString &name, int type = FILE_STL)
    {
        return writeStripModel(dir.filePath(name), type, 4, 0, 0);
    }

    std::size_t objectCount() { return window->objectPreview->container().expandedObjects().size(); }

    // The record's two halves as they stand: its paths, and every file of
    // its picture folders.
    QString describeRecord() const
    {
        const RecentFileRecord record(dataFolder);
        QStringList files;
        QDirIterator it(record.folder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(record.folder()).relativeFilePath(it.next());
        files.sort();
        return QStringLiteral("paths: ") + record.paths().join(QLatin1String(", ")) + QStringLiteral("; files: ")
            + files.join(QLatin1String(", "));
    }

    void clearPlate()
    {
        window->objectPreview->makeCurrent();
        window->objectPreview->container().deleteAllObjects();
        window->objectPreview->doneCurrent();
        window->modelOpenFlow().modelRecords.clear();
    }

    bool dragEnterAccepted(const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        return enter.isAccepted();
    }

    void drop(const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }

    // What the display shows: the whole window as the X server holds it,
    // and the panel's part of it (saved with its surroundings, where its
    // shadow falls). Null when other windows kept covering the window.
    QImage screenshot(QWidget *w, const char *name)
    {
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        QTest::qWait(150);
        const QImage whole = windowFromScreen(window);
        if (whole.isNull()) {
            qWarning("the window stayed covered by other windows");
            return {};
        }
        whole.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/window_") + QLatin1String(name));
        const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
        whole.copy(area.adjusted(-30, -30, 30, 30) & whole.rect()).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + QLatin1String(name));
        return whole.copy(area);
    }

    // Each tile's white label band as the screen shows it; where the panel
    // is not painted on screen the view under it shows instead. A loaded
    // machine may paint late: the screen is read again until the bands
    // show, up to 5 s.
    QStringList labelBandsOnScreen(QWidget *panel, const QList<QToolButton *> &shown, const char *name)
    {
        QCursor::setPos(window->mapToGlobal(QPoint(2, 2)));  // off the tiles
        QStringList bands;
        QElapsedTimer waited;
        waited.start();
        do {
            const QImage image = screenshot(panel, name);
            bands.clear();
            for (QToolButton *tile : shown)
                bands << (image.isNull() ? QStringLiteral("covered")
                                         : image.pixelColor(tile->mapTo(panel, QPoint(4, tile->height() - 4))).name());
        } while (bands != whiteBands(shown) && !waited.hasExpired(5000));
        return bands;
    }

    static QStringList whiteBands(const QList<QToolButton *> &shown)
    {
        return QVector<QString>(shown.size(), QStringLiteral("#ffffff")).toList();
    }

    // Mean grey of the screen's row just below a panel, where its shadow falls.
    double rowBelow(QWidget *panel)
    {
        const QImage whole = windowFromScreen(window);
        if (whole.isNull())
            return qQNaN();
        const QPoint corner = panel->mapTo(window, QPoint(0, panel->height() + 3));
        double sum = 0;
        int count = 0;
        for (int x = corner.x() + 40; x < corner.x() + panel->width() - 40; ++x, ++count)
            sum += qGray(whole.pixel(x, corner.y()));
        return count ? sum / count : 0;
    }

    QList<QToolButton *> tiles(QWidget *host) { return host->findChildren<QToolButton *>(); }

private slots:
    void initTestCase()
    {
        facade.initializePlugin();
        window = facade.mainWindow();
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Some test models are open meshes: the mesh notice is answered No.
        window->meshNoticeAnswer = [](int) { return 0; };
        window->noticeAnswer = [this](int type, int kind) {
            notices.append({type, kind});
            return 0;
        };
        window->addFileDialogAnswer = [this](const QString &, const QString &) { return chosen; };
        window->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        window->modelOpenFlow();  // binds the importer's warning handler, replaced here
        MeshLibraryImporter::warningHandler() = [this](const QString &text) { warnings << text; };
        MeshLibraryImporter::libraryFolder() = QStringLiteral(VOZ_APP_DIR);
    }

    void droppedFiles()
    {
        clearPlate();
        const QString cube = modelFile("CUBE.STL");
        const QString strip = modelFile("b.obj", FILE_OBJ);
        const QString text = writeFile(dir.filePath("notes.txt"), "hello");
        QVERIFY(dragEnterAccepted({QUrl::fromLocalFile(cube)}));
        drop({QUrl::fromLocalFile(cube), QUrl::fromLocalFile(strip)});
        const std::vector<Shape *> objects = window->objectPreview->container().expandedObjects();
        QCOMPARE(objects.size(), std::size_t(2));
        QCOMPARE(objects[0]->name(), QString("CUBE.STL"));
        QCOMPARE(objects[1]->name(), QString("b.obj"));
        QVERIFY(!window->droppedFilePending && window->droppedFilePath.isEmpty());

        drop({QUrl::fromLocalFile(text), QUrl::fromLocalFile(cube)});  // stops at the text file
        QCOMPARE(objectCount(), std::size_t(2));
        drop({QUrl(QStringLiteral("https://example.invalid/a.stl"))});
        QCOMPARE(objectCount(), std::size_t(2));

        window->modelOpenFlow().busy = true;
        QVERIFY(!dragEnterAccepted({QUrl::fromLocalFile(cube)}));
        window->modelOpenFlow().busy = false;
        window->smartLandingActive = true;
        QVERIFY(!dragEnterAccepted({QUrl::fromLocalFile(cube)}));
        window->smartLandingActive = false;
        QMimeData plain;
        plain.setText(cube);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QVERIFY(!enter.isAccepted());

        // After a drop the add-file button asks again.
        chosen.clear();
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(objectCount(), std::size_t(2));
    }

    // A dropped VRML scene opens like a chosen one, in its own colour.
    void droppedVrmlScene()
    {
        clearPlate();
        const QString scene = writeFile(dir.filePath("dropped.WRL"),
                                        vrml::scene(vrml::colouredBox(QVector3D(0, 0, 5), 10, QVector3D(1, 0, 0))));
        warnings.clear();
        QVERIFY(dragEnterAccepted({QUrl::fromLocalFile(scene)}));
        drop({QUrl::fromLocalFile(scene)});
        QVERIFY(warnings.isEmpty());
        QCOMPARE(objectCount(), std::size_t(1));
        QCOMPARE(window->objectPreview->container().expandedObjects()[0]->name(), QString("dropped.WRL"));
        QCOMPARE(window->modelOpenFlow().modelRecords.back()->colorOfCorner(0), QVector4D(1, 0, 0, 1));
    }

    void startupOpensTheLastFileOnly()
    {
        clearPlate();
        window->commandLineFiles = QStringList{modelFile("first.stl"), modelFile("second.stl")};
        window->pendingStartupFileOpened = false;
        window->startupCompleted = true;
        QVERIFY(QMetaObject::invokeMethod(window, "checkAndRenderModelByInitializeInput", Qt::DirectConnection));
        const std::vector<Shape *> objects = window->objectPreview->container().expandedObjects();
        QCOMPARE(objects.size(), std::size_t(1));
        QCOMPARE(objects[0]->name(), QString("second.stl"));
        window->commandLineFiles.clear();
    }

    // Names on the command line that are no file, a missing path, a folder
    // named like a model, a FIFO or a link to a device named like a scene,
    // are told to the user once start-up is done, each as what it is; none
    // is queued, and the file named beside them still opens.
    void startupSaysWhichNamesAreNoFiles()
    {
        clearPlate();
        const QString missing = dir.filePath(QStringLiteral("no such cube.stl"));
        const QString folder = dir.filePath(QStringLiteral("x.stl"));
        QVERIFY(QDir().mkpath(folder));
        const QString fifo = dir.filePath(QStringLiteral("piped.wrl"));
        if (!QFileInfo::exists(fifo))
            QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString device = dir.filePath(QStringLiteral("device.wrl"));
        if (!QFileInfo(device).isSymLink())
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), device));
        const QString model = modelFile(QStringLiteral("named.stl"));
        const voz::CommandLineRequest request = voz::parseCommandLine(
            {missing.toLocal8Bit(), folder.toLocal8Bit(), fifo.toLocal8Bit(), device.toLocal8Bit(), model.toLocal8Bit()});
        // What the facade hands the window from the command line.
        window->commandLineFiles = request.files;
        window->unopenableStartupArguments = request.unopenable;
        window->pendingStartupFileOpened = false;
        window->startupCompleted = true;
        notices.clear();
        QStringList told;
        const auto answer = window->noticeAnswer;
        window->noticeAnswer = [&](int type, int kind) {
            notices.append({type, kind});
            told << window->feedBackDialog->form()->lbl_content->text();
            return 0;
        };
        QVERIFY(QMetaObject::invokeMethod(window, "checkAndRenderModelByInitializeInput", Qt::DirectConnection));
        window->noticeAnswer = answer;
        QCOMPARE(request.files, QStringList{model});
        QCOMPARE(notices, (QList<QPair<int, int>>{{10, 6}, {10, 10}, {10, 12}, {10, 12}}));
        const QString notAFile = QStringLiteral("Cannot open %1/nThis is a device, a pipe or a socket, not a file.");
        QCOMPARE(told, (QStringList{QStringLiteral("Cannot open %1/nThere is no file of this name.").arg(missing),
                                    QStringLiteral("Cannot open %1/nThis is a folder, not a file.").arg(folder),
                                    notAFile.arg(fifo), notAFile.arg(device)}));
        QCOMPARE(objectCount(), std::size_t(1));
        QCOMPARE(window->objectPreview->container().expandedObjects()[0]->name(), QString("named.stl"));
        window->commandLineFiles.clear();
    }

    void partsThroughTheMeshLibrary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("step") << "box.step";
        QTest::newRow("iges") << "box.igs";
    }

    void partsThroughTheMeshLibrary()
    {
        QFETCH(QString, name);
        clearPlate();
        chosen = dir.filePath(name);
        QVERIFY(name.endsWith("step") ? writeBoxStep(chosen, 20) : writeBoxIges(chosen, 20));
        warnings.clear();
        window->on_btn_OpenRecently_clicked();
        QVERIFY(warnings.isEmpty());
        const std::vector<Shape *> objects = window->objectPreview->container().expandedObjects();
        QCOMPARE(objects.size(), std::size_t(1));
        objects[0]->updateBoundingBox();
        const QVector3D size = objects[0]->bounds().maxCorner() - objects[0]->bounds().minCorner();
        QVERIFY2(qAbs(size.x() - 20) < 0.01f && qAbs(size.z() - 20) < 0.01f,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.x()).arg(size.z())));
        QVERIFY(!window->modelOpenFlow().modelRecords.empty());
        const RODIzezIzavozirIzivo *record = window->modelOpenFlow().modelRecords.back().get();
        QCOMPARE(record->colorOfCorner(0), QVector4D(0.7f, 0.7f, 0.7f, 1));
    }

    void partWithoutTheLibrary()
    {
        clearPlate();
        QTemporaryDir empty;
        MeshLibraryImporter::libraryFolder() = empty.path();
        chosen = dir.filePath("box.step");
        warnings.clear();
        notices.clear();
        window->on_btn_OpenRecently_clicked();
        MeshLibraryImporter::libraryFolder() = QStringLiteral(VOZ_APP_DIR);
        QCOMPARE(warnings, QStringList{"<b>Can't load VEZadav_64.dll .</b>"});
        QCOMPARE(notices, (QList<QPair<int, int>>{{3, 1}}));
        QCOMPARE(objectCount(), std::size_t(0));
    }

    void recentPanels()
    {
        clearPlate();
        window->on_btn_OpenRecentlyClear_clicked();
        notices.clear();
        window->on_btn_ImportFile_clicked();
        QVERIFY(window->widget_OpenRecently->isVisible());
        QCOMPARE(window->stackedWidget_OpenRecently->currentIndex(), 0);
        QVERIFY(window->btn_OpenRecentlyClear->isHidden());
        screenshot(window->widget_OpenRecently, "recent_panel_empty.png");
        window->on_btn_ImportFile_clicked();
        QVERIFY(!window->widget_OpenRecently->isVisible());

        const QStringList names = {"bracket.rev2.stl", "a_rather_long_model_file_name_for_a_tile.stl", "plain.stl",
                                   "fourth.stl"};
        for (const QString &name : names) {
            chosen = modelFile(name);
            window->on_btn_OpenRecently_clicked();
        }
        // The last open's record follows once the event loop turns.
        RecentFileRecord record(dataFolder);
        QTRY_COMPARE(record.keyCount(), 4);
        QCOMPARE(record.previewImages().size(), 4);
        QCOMPARE(QImage(record.previewImages().first()).size(), QSize(220, 220));
        QVERIFY(!QFile::exists(record.handOverFile()));

        window->on_btn_ImportFile_clicked();
        QCOMPARE(window->stackedWidget_OpenRecently->currentIndex(), 1);
        QVERIFY(!window->btn_OpenRecentlyClear->isHidden());
        QList<QToolButton *> shown = tiles(window->widget_OpenRecentButton);
        QCOMPARE(shown.size(), 4);
        QVERIFY(shown[0]->isVisible() && !shown[0]->icon().isNull());
        QCOMPARE(window->widget_OpenRecentButton->findChildren<QLabel *>().size(), 5);  // fillers
        QCOMPARE(shown[3]->text(), QString("bracket.rev2.stl"));  // oldest last
        QCOMPARE(shown[3]->statusTip(), dir.filePath("bracket.rev2.stl"));
        QVERIFY(shown[2]->text().endsWith("..."));
        QCOMPARE(shown[2]->toolTip(), names[1]);
        auto *grid = qobject_cast<QGridLayout *>(window->widget_OpenRecentButton->layout());
        QVERIFY(grid);
        int row = -1, column = -1, rs, cs;
        grid->getItemPosition(grid->indexOf(shown[3]), &row, &column, &rs, &cs);
        QCOMPARE(row, 1);
        QCOMPARE(column, 0);
        // On screen, not only in the widget tree, over the 3D view, with the
        // panel's shadow darkening the view below it.
        QCOMPARE(labelBandsOnScreen(window->widget_OpenRecently, shown, "recent_panel_tiles.png"), whiteBands(shown));
        const double shaded = rowBelow(window->widget_OpenRecently);
        window->widget_OpenRecently->hide();
        // On a busy machine the 3D view takes its time to repaint the strip.
        double bare = shaded;
        QElapsedTimer waited;
        waited.start();
        do {
            QTest::qWait(100);
            bare = rowBelow(window->widget_OpenRecently);
        } while (!(shaded < bare - 1) && waited.elapsed() < 5000);
        window->widget_OpenRecently->show();
        QVERIFY2(shaded < bare - 1, qPrintable(QStringLiteral("%1 against %2").arg(shaded).arg(bare)));
        // Events to the window's other watched widgets, paints among them,
        // leave the tiles' pictures alone: a tile repainted for each of them
        // feeds a repaint loop over the 3D view.
        PaintCounter counter;
        shown[0]->installEventFilter(&counter);
        for (int i = 0; i < 10; ++i) {
            QHoverEvent move(QEvent::HoverMove, QPointF(3, 3), QPointF(2, 2));
            QCoreApplication::sendEvent(window->widget_ToolBar, &move);
            QCoreApplication::processEvents();
        }
        QTest::qWait(100);
        shown[0]->removeEventFilter(&counter);
        QVERIFY2(counter.paints < 3, qPrintable(QString::number(counter.paints)));
        // Hover: the tile takes its hover picture, the others their normal one.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(shown[1], &enter);
        QCOMPARE(shown[1]->icon().cacheKey(), window->recentFileIcons.at(3).cacheKey());
        QCOMPARE(shown[0]->icon().cacheKey(), window->recentFileIcons.at(0).cacheKey());
        screenshot(window->widget_OpenRecently, "recent_panel_hover.png");
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(shown[1], &leave);
        QCOMPARE(shown[1]->icon().cacheKey(), window->recentFileIcons.at(2).cacheKey());

        // Reopening the oldest entry moves it to the front.
        const std::size_t before = objectCount();
        shown[3]->click();
        QCOMPARE(objectCount(), before + 1);
        QTRY_COMPARE(RecentFileRecord(dataFolder).paths().first(), dir.filePath("bracket.rev2.stl"));

        // The G-code view's panel labels tiles by base name.
        window->widget_OpenRecently->hide();
        window->showObject->setCurrentIndex(1);
        window->on_btn_ImportFile_2_clicked();
        QVERIFY(window->widget_OpenRecently_GcodeV->isVisible());
        shown = tiles(window->widget_OpenRecentButtonGcodeV);
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0]->text(), QString("bracket"));
        QVERIFY(shown[0]->toolTip().isEmpty());
        QCOMPARE(labelBandsOnScreen(window->widget_OpenRecently_GcodeV, shown, "recent_panel_gcode_view.png"),
                 whiteBands(shown));
        window->on_btn_ImportFile_2_clicked();
        QVERIFY(!window->widget_OpenRecently_GcodeV->isVisible());
        window->showObject->setCurrentIndex(0);

        // A vanished file: notice, entry removed, the panel rebuilt without it.
        QVERIFY(QFile::remove(dir.filePath("plain.stl")));
        window->on_btn_ImportFile_clicked();
        shown = tiles(window->widget_OpenRecentButton);
        QToolButton *vanished = nullptr;
        for (QToolButton *t : shown)
            if (t->statusTip().endsWith("plain.stl"))
                vanished = t;
        QVERIFY(vanished);
        notices.clear();
        vanished->click();
        QCOMPARE(notices, (QList<QPair<int, int>>{{9, 1}}));
        QCOMPARE(RecentFileRecord(dataFolder).keyCount(), 3);
        QVERIFY(window->widget_OpenRecently->isVisible());
        QCOMPARE(tiles(window->widget_OpenRecentButton).size(), 3);

        // A record whose halves disagree is wiped when the panel opens.
        QDir(dataFolder + "/OpenRecent/1").removeRecursively();
        window->widget_OpenRecently->hide();
        window->on_btn_ImportFile_clicked();
        QCOMPARE(window->stackedWidget_OpenRecently->currentIndex(), 0);
        QCOMPARE(RecentFileRecord(dataFolder).keyCount(), 0);
        window->widget_OpenRecently->hide();
    }

    // A recent file's tile clicked while a model opens (the panel opened
    // again with Import meanwhile) starts no second open inside the first
    // and asks nothing under it: the open ends with its own model alone.
    void recentTileDuringAnOpenStartsNothing()
    {
        clearPlate();
        chosen = modelFile("recorded.stl");
        window->on_btn_OpenRecently_clicked();
        QTRY_VERIFY(RecentFileRecord(dataFolder).paths().contains(chosen));
        clearPlate();
        chosen = dir.filePath(QStringLiteral("opening.stl"));
        QVERIFY(writeBinaryStl(chosen, gridBoxTriangles({0, 0, 0}, {20, 20, 20}, 40)));
        const ModelOpenFlow &flow = window->modelOpenFlow();
        QObject scope;
        OnceWhileOpening click(flow, [&] {
            QTest::mouseClick(window->btn_ImportFile, Qt::LeftButton);
            QVERIFY(window->widget_OpenRecently->isVisible());
            const QList<QToolButton *> shown = tiles(window->widget_OpenRecentButton);
            QVERIFY(!shown.isEmpty());
            QTest::mouseClick(shown.first(), Qt::LeftButton);
        });
        notices.clear();
        window->on_btn_OpenRecently_clicked();
        QVERIFY(click.done());
        QCOMPARE(objectCount(), std::size_t(1));
        QCOMPARE(window->objectPreview->container().expandedObjects().front()->name(), QStringLiteral("opening.stl"));
        QVERIFY(notices.isEmpty());
        window->widget_OpenRecently->hide();
        // The open's own record is made after it: let it land here.
        QTRY_VERIFY(RecentFileRecord(dataFolder).paths().value(0) == chosen);
    }

    // A saved plate is recorded with a picture of the whole plate, whatever
    // the last open brought, and the record stays whole when the panel
    // opens again: after two opens, and after two opens and a delete.
    void savedPlateIsRecordedWithItsPicture_data()
    {
        QTest::addColumn<bool>("deleteSecond");
        QTest::newRow("two opened") << false;
        QTest::newRow("second deleted") << true;
    }

    void savedPlateIsRecordedWithItsPicture()
    {
        QFETCH(bool, deleteSecond);
        clearPlate();
        window->on_btn_OpenRecentlyClear_clicked();
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        const QString cube = dir.filePath(tag + "_cube.stl"), tower = dir.filePath(tag + "_tower.stl");
        QVERIFY(writeBinaryStl(cube, boxTriangles({0, 0, 0}, {30, 30, 30})));
        QVERIFY(writeBinaryStl(tower, boxTriangles({0, 0, 0}, {8, 8, 50})));
        for (const QString &model : {cube, tower}) {
            chosen = model;
            window->on_btn_OpenRecently_clicked();
        }
        RecentFileRecord record(dataFolder);
        QTRY_COMPARE(record.keyCount(), 2);
        QCOMPARE(objectCount(), std::size_t(2));
        const QImage towerAlone(record.previewImages().value(0));
        QVERIFY(!towerAlone.isNull());
        if (deleteSecond) {
            // Selected as a click on it in the view selects it and reports
            // it, which is what enables the delete key.
            window->objectPreview->container().deselectAll();
            Shape *towerShape = window->objectPreview->container().expandedObjects().back();
            towerShape->setSelected(true);
            emit window->objectPreview->signal_ChangeAMStatus(true, towerShape);
            emit window->objectPreview->transferObject(towerShape);
            QVERIFY(window->btn_DeleteFile->isEnabled());
            QTest::keyClick(window, Qt::Key_Delete);
            QCOMPARE(objectCount(), std::size_t(1));
        }

        const QString saved = dir.filePath(tag + "_plate.stl");
        FileDialogAnswer answer({saved});
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        // The dialog runs no loop of its own: the save goes on with its answer.
        QTRY_COMPARE(answer.titles, QStringList{"Save as"});
        QVERIFY(window->modelSaveCompleted);
        QVERIFY(QFile::exists(saved));

        QCOMPARE(record.paths(), (QStringList{saved, tower, cube}));
        const QString picturePath = dataFolder + "/OpenRecent/0/" + tag + "_plate.jpg";
        QCOMPARE(record.previewImages().value(0), picturePath);
        const QImage plate(picturePath);
        QCOMPARE(plate.size(), QSize(220, 220));
        QVERIFY(plate != towerAlone);
        // Against the picture of the plate as it stands, framed afresh.
        QCOMPARE(window->takeRecentPreview(), voz::WaitEnd::Done);
        QCOMPARE(QImage(record.handOverFile()), plate);
        QFile::remove(record.handOverFile());
        plate.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/recent_saved_plate_%1.png").arg(tag));

        // Opening the panel keeps the whole record: one picture for each path.
        QVERIFY2(record.previewImages().size() == record.keyCount(), qPrintable(describeRecord()));
        window->on_btn_ImportFile_clicked();
        QVERIFY(window->widget_OpenRecently->isVisible());
        QVERIFY2(window->stackedWidget_OpenRecently->currentIndex() == 1, qPrintable(describeRecord()));
        QCOMPARE(tiles(window->widget_OpenRecentButton).size(), 3);
        QCOMPARE(RecentFileRecord(dataFolder).keyCount(), 3);
        window->widget_OpenRecently->hide();
    }

    void clearRecordsAndShortcut()
    {
        // From an empty record, whatever the cases before left.
        window->on_btn_OpenRecentlyClear_clicked();
        chosen = modelFile("again.stl");
        window->on_btn_OpenRecently_clicked();
        QTRY_COMPARE(RecentFileRecord(dataFolder).keyCount(), 1);
        window->showObject->setCurrentIndex(0);
        QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(window->widget_OpenRecently->isVisible());
        QCOMPARE(tiles(window->widget_OpenRecentButton).size(), 1);
        QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!window->widget_OpenRecently->isVisible());

        window->showObject->setCurrentIndex(1);
        window->on_btn_ImportFile_2_clicked();
        window->btn_OpenRecentlyClearGcodeV->click();
        QCOMPARE(window->stackedWidget_OpenRecentlyGcodeV->currentIndex(), 0);
        QCOMPARE(window->stackedWidget_OpenRecently->currentIndex(), 0);
        QVERIFY(tiles(window->widget_OpenRecentButtonGcodeV).isEmpty());
        QCOMPARE(RecentFileRecord(dataFolder).keyCount(), 0);
        QVERIFY(!QDir(dataFolder + "/OpenRecent").exists());
        screenshot(window->widget_OpenRecently_GcodeV, "recent_panel_cleared.png");
        window->showObject->setCurrentIndex(0);
    }
};

QTEST_MAIN(RecentAndDropsWindowTest)
#include "test_recent_and_drops_window.moc"
