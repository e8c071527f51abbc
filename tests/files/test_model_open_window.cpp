// Opening models through the main window's add-file command, the dialog
// answered by the test: STL, OBJ and PLY objects land on the plate, an STL
// object is drawn in its extruder's colour, an AMF object shows its material
// colour, a VRML scene shows its colours and its texture, and a damaged file
// shows the failure page and leaves the plate as it was; an opened sphere
// looks exactly as its reference picture.
#include "../support/FileDialogAnswer.h"
#include "../support/OnceWhileOpening.h"
#include "../modelio/ModelRecordFixtures.h"
#include "../modelio/ThreeMfPackageFixture.h"
#include "../modelio/VrmlSceneFixtures.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ModelToolBuffers.h"
#include "dialogs/FeedBack.h"
#include "dialogs/FeedBackForm.h"
#include "dialogs/MaskDialog.h"
#include "dialogs/MaskDialogForm.h"
#include "tests/support/NoticeOverlay.h"
#include "files/core/ModelOpenFlow.h"
#include "dialogs/PreviewModeFunction.h"
#include "app/core/ProcessState.h"
#include "history/Canlendar.h"
#include "history/HistoryParameter.h"
#include "history/HistoryFilter.h"
#include "history/HistoryFilterForm.h"
#include "history/PrintRecordCrypto.h"
#include "history/RatePrintHistory.h"
#include "history/RatePrintHistoryForm.h"
#include "history/RatePrintList.h"
#include "history/RatePrintListForm.h"
#include "modelio/FileSupport.h"
#include "modelio/MeshLibraryImporter.h"
#include "preview/openGLGCodeWidget.h"
#include "scene/GeometryFunctions.h"
#include "scene/Shape.h"
#include "scene/VertexKey.h"
#include "tests/view/BoxStl.h"
#include "tools/frame_object_list.h"
#include "tests/support/OpenWatchdog.h"
#include "tests/support/ViewPixels.h"
#include "view/openGLWidget.h"

#include <JlCompress.h>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>

#include <sys/stat.h>

using namespace fixtures;

namespace {

// A smooth sphere of 40 mm radius standing above the plate, made of rings of
// quads split in two: its shading shows every normal the view gives it.
std::vector<StlTriangle> sphereTriangles()
{
    constexpr int segments = 48, rings = 25;
    auto point = [](int ring, int segment) {
        const double polar = M_PI * ring / (rings - 1), azimuth = 2 * M_PI * segment / segments;
        return QVector3D(float(40 * std::sin(polar) * std::cos(azimuth)),
                         float(40 * std::sin(polar) * std::sin(azimuth)), float(40 + 40 * std::cos(polar)));
    };
    std::vector<StlTriangle> out;
    for (int r = 0; r < rings - 1; ++r)
        for (int s = 0; s < segments; ++s) {
            const QVector3D a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            out.push_back({a, b, c});
            out.push_back({a, c, d});
        }
    return out;
}

// A 3MF package's content types and its relationship to the model part, in
// the folder `parts` that is zipped into the package.
void writePackageSkeleton(const QString &parts)
{
    writeFile(parts + "/[Content_Types].xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/"
              "package/2006/content-types\"><Default Extension=\"rels\" ContentType=\"application/"
              "vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"model\" ContentType="
              "\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml\"/></Types>");
    writeFile(parts + "/_rels/.rels",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
              "openxmlformats.org/package/2006/relationships\"><Relationship Target=\"/3D/3dmodel.model\" "
              "Id=\"rel0\" Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/>"
              "</Relationships>");
}

// The model exported as a 3MF package by prusa-slicer's command line, as
// its users write them; false when it is not installed or fails.
bool exportedBySlicer(const QString &model, const QString &package)
{
    const QString slicer = QStandardPaths::findExecutable(QStringLiteral("prusa-slicer"));
    if (slicer.isEmpty())
        return false;
    QTemporaryDir data;
    QProcess run;
    run.start(slicer, {QStringLiteral("--datadir"), data.path(), QStringLiteral("--export-3mf"), QStringLiteral("-o"),
                       package, model});
    const bool done = run.waitForFinished(300000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    if (!done)
        qWarning() << "prusa-slicer did not export the package:" << run.readAllStandardError().right(2000);
    return done && QFileInfo(package).isFile();
}

// A 3MF mesh object of the triangles, their equal corners shared.
QByteArray indexedObject(int id, const std::vector<StlTriangle> &triangles)
{
    QHash<QString, int> index;
    QByteArray vertices, faces;
    auto corner = [&](const QVector3D &p) {
        const QString key = QStringLiteral("%1 %2 %3").arg(p.x()).arg(p.y()).arg(p.z());
        if (!index.contains(key)) {
            index.insert(key, index.size());
            vertices += "<vertex x=\"" + QByteArray::number(p.x()) + "\" y=\"" + QByteArray::number(p.y())
                + "\" z=\"" + QByteArray::number(p.z()) + "\"/>";
        }
        return QByteArray::number(index.value(key));
    };
    for (const StlTriangle &t : triangles)
        faces += "<triangle v1=\"" + corner(t.a) + "\" v2=\"" + corner(t.b) + "\" v3=\"" + corner(t.c) + "\"/>";
    return "<object id=\"" + QByteArray::number(id) + "\" type=\"model\"><mesh><vertices>" + vertices
        + "</vertices><triangles>" + faces + "</triangles></mesh></object>";
}

// Triangles as comparable shapes: their corners (three a triangle) moved so
// that the lowest corner of all lies at the origin, in hundredths of a
// millimetre, each triangle begun at its least corner (its winding kept),
// in order. Corners on a grid of whole millimetres round exactly.
std::vector<std::array<int, 9>> triangleShapes(const std::vector<QVector3D> &corners)
{
    QVector3D low(1e9f, 1e9f, 1e9f);
    for (const QVector3D &p : corners)
        for (int a = 0; a < 3; ++a)
            low[a] = std::min(low[a], p[a]);
    std::vector<std::array<int, 9>> shapes;
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        std::array<std::array<int, 3>, 3> c;
        for (int k = 0; k < 3; ++k)
            for (int a = 0; a < 3; ++a)
                c[std::size_t(k)][std::size_t(a)] = int(std::lround((corners[t + std::size_t(k)][a] - low[a]) * 100));
        const auto first = std::min_element(c.begin(), c.end()) - c.begin();
        std::array<int, 9> shape;
        for (int k = 0; k < 3; ++k)
            for (int a = 0; a < 3; ++a)
                shape[std::size_t(3 * k + a)] = c[std::size_t((first + k) % 3)][std::size_t(a)];
        shapes.push_back(shape);
    }
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

} // namespace

class ModelOpenWindowTest : public QObject
{
    Q_OBJECT
    PrinterConnection facade;
    RedEzuzaru *window = nullptr;
    QTemporaryDir dir;
    QString chosen;
    QString lastFilter;
    QList<QPair<int, int>> notices;

    QString modelFile(const QString &name, int type)
    {
        return writeStripModel(dir.filePath(name), type, 25, 10, 7);  // above the plate
    }

    template <typename Match>
    int countPixels(const char *screenshot, Match match)
    {
        return countViewPixels(*window->objectPreview, screenshot, match);
    }

    // Pixels close to the colour in hue and saturation (the lighting changes
    // only their brightness).
    int pixelsOfHue(const QColor &colour, const char *screenshot)
    {
        return countPixels(screenshot, [&colour](const QColor &pixel) {
            const QColor c = pixel.toHsv();
            const int hueGap = std::abs(c.hsvHue() - colour.hsvHue());
            return c.value() > 40 && c.hsvSaturation() > colour.hsvSaturation() / 2
                   && std::min(hueGap, 360 - hueGap) < 15;
        });
    }

    // A 30 mm cube whose volume uses a red material.
    QString writeRedCubeAmf(const QString &name)
    {
        QByteArray vertices, triangles;
        for (int i = 0; i < 8; ++i)
            vertices += QByteArray("<vertex><coordinates><x>") + (i & 1 ? "15" : "-15") + "</x><y>"
                + (i & 2 ? "15" : "-15") + "</y><z>" + (i & 4 ? "30" : "0") + "</z></coordinates></vertex>";
        const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                  {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        for (const auto &f : faces)
            triangles += "<triangle><v1>" + QByteArray::number(f[0]) + "</v1><v2>" + QByteArray::number(f[1])
                + "</v2><v3>" + QByteArray::number(f[2]) + "</v3></triangle>";
        return writeFile(dir.filePath(name),
                         "<?xml version=\"1.0\"?><amf unit=\"millimeter\"><object id=\"0\"><mesh><vertices>" + vertices
                             + "</vertices><volume materialid=\"2\">" + triangles
                             + "</volume></mesh></object><material id=\"2\"><color><r>1</r><g>0</g><b>0</b>"
                               "</color></material></amf>");
    }

    // A closed cube with one facet turned inside out: the mesh check flags it.
    QString writeFlippedCube()
    {
        const float c[8][3] = {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0},
                               {0, 0, 20}, {20, 0, 20}, {20, 20, 20}, {0, 20, 20}};
        int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                            {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
        std::swap(faces[5][1], faces[5][2]);
        QByteArray text("solid flipped\n");
        for (const auto &f : faces) {
            text += "facet normal 0 0 0\nouter loop\n";
            for (int k : f)
                text += QByteArray("vertex ") + QByteArray::number(c[k][0]) + ' ' + QByteArray::number(c[k][1])
                    + ' ' + QByteArray::number(c[k][2]) + '\n';
            text += "endloop\nendfacet\n";
        }
        text += "endsolid flipped\n";
        return writeFile(dir.filePath("flipped.stl"), text);
    }

    int redPixels(const char *screenshot)
    {
        return countPixels(screenshot, [](const QColor &c) {
            return c.red() > c.green() + 80 && c.red() > c.blue() + 80;
        });
    }

    // A print record in the history folder, so that the history window
    // lists a row and its header.
    void writeHistoryRecord()
    {
        const QString folder = dataFolder + QStringLiteral("/RatePrintingHistory");
        QVERIFY(QDir().mkpath(folder));
        const QJsonObject mf{{"on", "kept"}, {"of", ".3w"}, {"mm", "ts1JA0A0XX"}, {"ssn", 3}, {"sc", ""}, {"m", 0}};
        const QJsonObject p{{"c", "PLA"}, {"et", "1h:20m:0s"}, {"m", "ts1JA0A0XX"}, {"n", 0.4}};
        const QJsonObject g{{"id", 0.2}, {"it", 1}, {"s", 2}, {"l", 0.2}, {"fl", 0.3}, {"scp", ""}};
        const QJsonObject entry{{"mf", mf}, {"p", p}, {"g", g}, {"su", QJsonObject{{"s", "N"}, {"bw", 999}}},
                                {"t", QJsonObject{{"n", 210}, {"f", 999}}}};
        QByteArray hex;
        QVERIFY(PrintRecordCrypto::encrypt(
            QJsonDocument(QJsonObject{{"r", QJsonArray{entry}}}).toJson(QJsonDocument::Compact), &hex));
        const QString base = folder + QStringLiteral("/2024_05_01_13_45_10");
        QCOMPARE(QFileInfo(writeFile(base + QStringLiteral(".json"), hex)).size(), qint64(hex.size()));
        writeFile(base + QStringLiteral(".txt"), "{}");
        QImage picture(60, 60, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(base + QStringLiteral(".jpg"), "JPG"));
    }

    // The print-history window opened with its button, its rows listed.
    RatePrintHistory *openHistory()
    {
        QTest::mouseClick(window->btn_History, Qt::LeftButton);
        QPointer<RatePrintHistory> &history = window->historyWindow;
        if (!QTest::qWaitFor([&] { return history && history->isVisible() && !history->isLoading(); }, 10000)
            || !history->headerRow() || history->form()->listWidget_Preview->count() == 0)
            return nullptr;
        return history;
    }

    // How the user reaches a dialog (or the plate's menu) from the window:
    // what is set up before the open, the control clicked while the open
    // waits, what the click brings up once it is up, and the tidying after.
    struct DialogReach
    {
        std::function<void()> before = [] {};
        std::function<QWidget *()> control;
        Qt::MouseButton button = Qt::LeftButton;
        std::function<QWidget *()> shown;
        std::function<void()> after = [] {};
    };

    DialogReach reachOf(const QString &way)
    {
        DialogReach reach;
        const auto modalDialog = [this]() -> QWidget * {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible() ? dialog : nullptr;
        };
        const auto closeHistory = [this] {
            if (RatePrintHistory *history = window->historyWindow) {
                history->filter()->reject();
                history->close();
            }
            QTRY_VERIFY(!window->historyWindow);
        };
        if (way.startsWith(QLatin1String("btn_"))) {
            reach.control = [this, way] { return window->findChild<QPushButton *>(way); };
            reach.shown = modalDialog;
            // The profile buttons stand on the slicing panel's main page.
            if (way == QLatin1String("btn_materialProfile1Plus"))
                reach.before = [this] { window->panel->setCurrentWidget(window->page_Main); };
        } else if (way == QLatin1String("history filter") || way == QLatin1String("history detail")
                   || way == QLatin1String("history date")) {
            reach.before = [this, way] {
                writeHistoryRecord();
                QVERIFY(openHistory());
                if (way == QLatin1String("history date")) {
                    QTest::mouseClick(window->historyWindow->headerRow()->form()->btn_Filter, Qt::LeftButton);
                    QTRY_VERIFY(window->historyWindow->filter()->isVisible());
                }
            };
            reach.control = [this, way]() -> QWidget * {
                RatePrintHistory *history = window->historyWindow;
                if (way == QLatin1String("history filter"))
                    return history->headerRow()->form()->btn_Filter;
                if (way == QLatin1String("history date"))
                    return history->filter()->form()->btn_Finish_First;
                QListWidget *rows = history->form()->listWidget_Preview;
                return qobject_cast<RatePrintList *>(rows->itemWidget(rows->item(0)))->form()->btn_Detail;
            };
            reach.shown = [this, way]() -> QWidget * {
                QWidget *up = nullptr;
                if (way == QLatin1String("history filter"))
                    up = window->historyWindow->filter();
                else if (way == QLatin1String("history detail"))
                    up = window->historyWindow->openDetail();
                else
                    up = qobject_cast<Canlendar *>(QApplication::activeModalWidget());
                return up && up->isVisible() ? up : nullptr;
            };
            reach.after = closeHistory;
        } else if (way == QLatin1String("palette")) {
            reach.before = [this] {
                // Objects on the plate in the geometry view, whose palette button shows.
                if (window->objectPreview->container().expandedObjects().empty()) {
                    chosen = modelFile(QStringLiteral("under the palette.stl"), FILE_STL);
                    window->on_btn_OpenRecently_clicked();
                }
                window->widget_PreviewAllMode_STL->setModeFlags(false, false, false, false, false);
                window->TurnToPreviewModeByType(GeometryMode);
            };
            reach.control = [this] {
                return window->widget_PreviewAllMode_STL->findChild<QPushButton *>(QStringLiteral("btn_GeometryPallete"));
            };
            reach.shown = modalDialog;
        } else if (way == QLatin1String("plate menu")) {
            // The view takes the click's focus in the active window.
            reach.before = [this] {
                QApplication::setActiveWindow(window);
                QTRY_VERIFY(window->isActiveWindow());
            };
            reach.control = [this] { return window->objectPreview; };
            reach.button = Qt::RightButton;
            reach.shown = []() -> QWidget * {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                return menu && menu->isVisible() ? menu : nullptr;
            };
        }
        return reach;
    }

private slots:
    void initTestCase()
    {
        facade.initializePlugin();
        window = facade.mainWindow();
        QVERIFY(window);
        // Some test models are open meshes: the mesh notice is answered No.
        window->meshNoticeAnswer = [](int) { return 0; };
        window->noticeAnswer = [this](int type, int kind) {
            notices.append({type, kind});
            return 0;
        };
        window->addFileDialogAnswer = [this](const QString &filter, const QString &) {
            lastFilter = filter;
            return chosen;
        };
        window->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        // VRML scenes are read by the program's own mesh-tools library.
        MeshLibraryImporter::libraryFolder() = QStringLiteral(VOZ_APP_DIR);
        // On screen, as the user opens models: an open records the plate's
        // picture for the recent files, which a view never shown never draws
        // (the open would wait out the picture's time limit). Application-
        // modal, as the program's window turns once its printer picker has
        // shown.
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(QApplication::activeModalWidget(), window);
    }

    // Once an opened model is on the plate and the window is idle, the
    // slice result's toolpath view is made behind the plate at the size it
    // will be shown at, so the first PREPARE does not make it.
    void resultViewIsMadeWhileTheWindowIsIdleAfterAnOpen()
    {
        const openGLGCodeWidget &toolpaths = *window->glwVisualizer;
        const QWidget &plate = *window->showObject->currentWidget();
        QVERIFY(&plate != window->GLView);
        QVERIFY(window->GLView->size() != plate.size());
        chosen = dir.filePath(QStringLiteral("idle.stl"));
        QVERIFY(writeBinaryStl(chosen, sphereTriangles()));
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), std::size_t(1));
        QTRY_COMPARE_WITH_TIMEOUT(window->GLView->size(), plate.size(), 15000);
        QVERIFY(toolpaths.isValid());
        QCOMPARE(toolpaths.size(), window->glwVisualizer->parentWidget()->contentsRect().size());
        QCOMPARE(window->showObject->currentWidget(), &plate);
        QVERIFY(!toolpaths.isVisible());
        window->objectPreview->makeCurrent();
        window->objectPreview->removeAllObjects();
        window->objectPreview->doneCurrent();
        window->modelOpenFlow().modelRecords.clear();
    }

    // The picture of an opened model, pixel for pixel: how the view uploads
    // and draws a mesh may change, what it shows may not. The reference is
    // the object's screen box on the plate, written anew when
    // VOZ_UPDATE_REFERENCES is set.
    void openedSphereLooksAsItsReference()
    {
        QSettings("VOZazaro", "dizazevozu").remove("MaterialColor1");
        openGLWidget &view = *window->objectPreview;
        chosen = dir.filePath(QStringLiteral("sphere.stl"));
        QVERIFY(writeBinaryStl(chosen, sphereTriangles()));
        window->on_btn_OpenRecently_clicked();
        const std::vector<Shape *> objects = view.container().expandedObjects();
        QCOMPARE(objects.size(), std::size_t(1));
        view.refreshView();
        const QImage frame = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);

        objects.front()->updateBoundingBox();
        const ShapeBounds bounds = objects.front()->bounds();
        QRect box;
        const double scale = double(frame.width()) / view.width();
        for (int corner = 0; corner < 8; ++corner) {
            const QVector3D p((corner & 1 ? bounds.maxCorner() : bounds.minCorner()).x(),
                              (corner & 2 ? bounds.maxCorner() : bounds.minCorner()).y(),
                              (corner & 4 ? bounds.maxCorner() : bounds.minCorner()).z());
            const QVector3D s = projectToScreen(p, view.projectionMatrix(), view.viewMatrix(), view.viewportRect());
            box |= QRect(int(s.x() * scale), int(frame.height() - 1 - s.y() * scale), 1, 1);
        }
        const QImage actual = frame.copy(box.adjusted(-4, -4, 4, 4));
        QVERIFY(actual.width() > 100 && actual.height() > 100);
        const QString reference = QStringLiteral(VOZ_REFERENCE_DIR "/opened_sphere.png");
        if (qEnvironmentVariableIsSet("VOZ_UPDATE_REFERENCES"))
            QVERIFY(actual.save(reference));
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        actual.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/opened_sphere.png"));
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(actual.size(), expected.size());
        int differing = 0, largest = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x) {
                const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
                const int gap = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                          std::abs(qBlue(a) - qBlue(e))});
                differing += gap > 0;
                largest = std::max(largest, gap);
            }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));

        view.makeCurrent();
        view.removeAllObjects();
        view.doneCurrent();
        window->modelOpenFlow().modelRecords.clear();
    }

    void opensEachKindOntoThePlate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("stl") << "a.stl" << int(FILE_STL);
        QTest::newRow("obj") << "b.obj" << int(FILE_OBJ);
        QTest::newRow("ply") << "c.ply" << int(FILE_PLY);
    }

    void opensEachKindOntoThePlate()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        chosen = modelFile(name, type);
        notices.clear();
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        window->on_btn_OpenRecently_clicked();
        QVERIFY(notices.isEmpty());
        QVERIFY2(lastFilter.startsWith("All(*.stl;"), qPrintable(lastFilter));
        const std::vector<Shape *> objects = window->objectPreview->container().expandedObjects();
        QCOMPARE(objects.size(), before + 1);
        Shape *added = objects.back();
        added->updateBoundingBox();
        QVERIFY2(std::fabs(added->bounds().minCorner().z()) < 1e-3f, "landed on the plate");
        // Placing it sets the size fields' ranges: the object keeps its size.
        const QVector3D size = added->bounds().maxCorner() - added->bounds().minCorner();
        QVERIFY2(std::fabs(size.x() - 25) < 1e-3f && std::fabs(size.y() - 1) < 1e-3f && std::fabs(size.z() - 1) < 1e-3f,
                 qPrintable(QStringLiteral("%1 x %2 x %3").arg(size.x()).arg(size.y()).arg(size.z())));
        // An STL's corners were counted with the load, as the object holds
        // them: the first frame need not count them.
        if (type == FILE_STL)
            QVERIFY(added->knownVertexCount() >= 0);
        if (added->knownVertexCount() >= 0)
            QCOMPARE(added->knownVertexCount(), countDistinctVertices(added->modelDataRef().flatVertices()));
        QVERIFY(!window->modelOpenFlow().busy);
        QCOMPARE(QSettings("VOZazaro", "dizazevozu").value("lastpath").toString(), dir.path());
    }

    // The mesh check's notice shows its own page: the repair offer for an
    // STL (as an open of an open mesh asks it), the damaged-mesh page for a
    // format that cannot be repaired. Model loading has the second overlay.
    void meshNoticeShowsItsPage()
    {
        QList<int> kinds, overlays;
        QString shownPage, shownText;
        const auto answerLater = qScopeGuard([this] { window->meshNoticeAnswer = [](int) { return 0; }; });
        window->meshNoticeAnswer = [&](int kind) {
            kinds << kind;
            overlays << overlayShowingNotice(*window, kind);
            const QWidget *current = window->maskDialog2->form()->stackedWidget->currentWidget();
            shownPage = current->objectName();
            const auto *text = current->findChild<QLabel *>(kind == 0 ? "lbl_RepairMsg" : "lbl_RepairMsg_color");
            shownText = text ? text->text() : QString();
            return 0;
        };
        chosen = modelFile("open.stl", FILE_STL);
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(kinds, QList<int>{0});
        QCOMPARE(shownPage, QStringLiteral("page_Repair"));
        QVERIFY2(shownText.startsWith("Problem found with the model."), qPrintable(shownText));

        window->modelOpenFlow().hooks.askMeshNotice(9);
        QCOMPARE(kinds, QList<int>({0, 9}));
        QCOMPARE(overlays, QList<int>({2, 2}));
        QCOMPARE(shownPage, QStringLiteral("page_4"));
        QVERIFY2(shownText.contains("hole in your model"), qPrintable(shownText));
    }

    void stlTakesItsExtruderColour_data()
    {
        QTest::addColumn<QString>("storedCode");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("stored filament colour") << "G" << QColor(30, 200, 60);
        QTest::newRow("filament colour not in the table") << "?" << QColor(182, 182, 182);
        QTest::newRow("nothing stored") << QString() << QColor(182, 182, 182);
    }

    void stlTakesItsExtruderColour()
    {
        QFETCH(QString, storedCode);
        QFETCH(QColor, expected);
        window->materialColorTable.insert(QStringLiteral("G"), QColor(30, 200, 60));
        QSettings settings("VOZazaro", "dizazevozu");
        if (storedCode.isEmpty())
            settings.remove("MaterialColor1");
        else
            settings.setValue("MaterialColor1", storedCode);
        settings.sync();
        const QColor green(30, 200, 60);
        const int greenBefore = pixelsOfHue(green, "open_stl_before.png");
        chosen = modelFile(QStringLiteral("colour.stl"), int(FILE_STL));
        window->on_btn_OpenRecently_clicked();
        Shape *added = window->objectPreview->container().expandedObjects().back();
        QCOMPARE(added->color(), expected);
        QCOMPARE(window->objectPreview->nozzle1Color(), expected);
        const int greenAfter = pixelsOfHue(green, "open_stl_extruder_colour.png");
        if (expected == green)
            QVERIFY2(greenAfter > greenBefore + 10,  // the strip is small in the view
                      qPrintable(QStringLiteral("%1 -> %2").arg(greenBefore).arg(greenAfter)));
        else
            QVERIFY2(greenAfter < 5, qPrintable(QString::number(greenAfter)));
        // Never drawn black: the object's pixels are lit in the extruder colour.
        const int black = countPixels("open_stl_extruder_colour.png",
                                      [](const QColor &pixel) { return qGray(pixel.rgb()) < 20; });
        QVERIFY2(black < 200, qPrintable(QString::number(black)));
        settings.remove("MaterialColor1");
    }

    void materialColouredAmfShowsRed()
    {
        chosen = writeRedCubeAmf(QStringLiteral("red.amf"));
        const int redBefore = redPixels("open_amf_before.png");
        notices.clear();
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        window->on_btn_OpenRecently_clicked();
        QVERIFY(notices.isEmpty());
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before + 1);
        const int redAfter = redPixels("open_amf_material_red.png");
        QVERIFY2(redAfter > redBefore + 500, qPrintable(QStringLiteral("%1 -> %2").arg(redBefore).arg(redAfter)));
    }

    // An OBJ cube and its material file written with tabs, as modelling
    // tools write them: the material's colour reaches the plate.
    void tabWrittenObjShowsItsMaterialColour()
    {
        window->objectPreview->container().deleteAllObjects();
        window->checkAllObjectsStl();
        writeFile(dir.filePath(QStringLiteral("tabbed.mtl")), "newmtl red\r\nKd\t1\t0 \t0\r\n");
        QByteArray obj("mtllib tabbed.mtl\nusemtl red\n");
        for (const StlTriangle &t : boxTriangles(QVector3D(-15, -15, 0), QVector3D(15, 15, 30)))
            for (const QVector3D &corner : {t.a, t.b, t.c})
                obj += "v\t" + QByteArray::number(corner.x()) + '\t' + QByteArray::number(corner.y()) + "\t\t"
                    + QByteArray::number(corner.z()) + '\n';
        for (int f = 0; f < 12; ++f)
            obj += "f\t" + QByteArray::number(3 * f + 1) + '\t' + QByteArray::number(3 * f + 2) + '\t'
                + QByteArray::number(3 * f + 3) + '\n';
        chosen = writeFile(dir.filePath(QStringLiteral("tabbed.obj")), obj);
        notices.clear();
        window->on_btn_OpenRecently_clicked();
        QVERIFY(notices.isEmpty());
        const std::vector<Shape *> objects = window->objectPreview->container().expandedObjects();
        QCOMPARE(objects.size(), std::size_t(1));
        const std::vector<TextureMaterial> materials = objects.front()->modelDataRef().materials();
        QCOMPARE(materials.size(), std::size_t(1));
        QVERIFY(materials.front().hasColor);
        QCOMPARE(materials.front().color, QVector4D(1, 0, 0, 1));
        const int red = redPixels("open_obj_tabbed_material.png");
        QVERIFY2(red > 500, qPrintable(QString::number(red)));
    }

    // An OBJ whose last face line ends in a backslash, as a line continued
    // onto a line the file no longer has, opens whole and without a notice.
    void objEndingInAContinuationOpens_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::newRow("at the end of the file") << QByteArray(" \\");
        QTest::newRow("before the last line end") << QByteArray("\\\n");
    }

    void objEndingInAContinuationOpens()
    {
        QFETCH(QByteArray, ending);
        window->objectPreview->container().deleteAllObjects();
        window->checkAllObjectsStl();
        QByteArray obj;
        for (const StlTriangle &t : boxTriangles(QVector3D(-10, -10, 0), QVector3D(10, 10, 20)))
            for (const QVector3D &corner : {t.a, t.b, t.c})
                obj += "v " + QByteArray::number(corner.x()) + ' ' + QByteArray::number(corner.y()) + ' '
                    + QByteArray::number(corner.z()) + '\n';
        for (int f = 0; f < 12; ++f)
            obj += "\nf " + QByteArray::number(3 * f + 1) + ' ' + QByteArray::number(3 * f + 2) + ' '
                + QByteArray::number(3 * f + 3);
        chosen = writeFile(dir.filePath(QStringLiteral("continued.obj")), obj + ending);
        notices.clear();
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(notices, (QList<QPair<int, int>>{}));
        QVERIFY(!window->modelOpenFlow().loadFailed);
        const std::vector<Shape *> objects = window->objectPreview->container().expandedObjects();
        QCOMPARE(objects.size(), std::size_t(1));
        QCOMPARE(objects.front()->modelDataRef().positionCount(), std::size_t(3 * 12));
    }

    // A plate of plain STL objects is drawn in extruder colours with the
    // texture button hidden; a coloured model joining it is drawn in its own
    // colours, and the STL objects keep their extruder colour.
    void colourModelJoiningAnStlPlateShowsItsColours()
    {
        window->objectPreview->container().deleteAllObjects();
        window->checkAllObjectsStl();
        QSettings settings("VOZazaro", "dizazevozu");
        settings.setValue("MaterialColor1", "G");
        settings.sync();
        window->materialColorTable.insert(QStringLiteral("G"), QColor(30, 200, 60));
        const QColor green(30, 200, 60);
        auto *textureButton = window->widget_PreviewAllMode_STL->findChild<QPushButton *>("btn_TextureModeSwitch");

        chosen = modelFile(QStringLiteral("plain.stl"), int(FILE_STL));
        window->on_btn_OpenRecently_clicked();
        QVERIFY(window->allObjectsStl);
        QVERIFY(textureButton->isHidden());
        Shape *stl = window->objectPreview->container().expandedObjects().back();
        const int greenStl = pixelsOfHue(green, "open_mixed_stl_only.png");
        QVERIFY2(greenStl > 10, qPrintable(QString::number(greenStl)));
        QCOMPARE(redPixels("open_mixed_stl_only.png"), 0);

        chosen = writeRedCubeAmf(QStringLiteral("joining.amf"));
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), std::size_t(2));
        QVERIFY(!window->allObjectsStl);
        QVERIFY(!textureButton->isHidden());
        const int red = redPixels("open_mixed_stl_and_amf.png");
        QVERIFY2(red > 500, qPrintable(QString::number(red)));
        QCOMPARE(stl->color(), green);
        // The cube hides most of the strip; what shows of it stays green.
        const int greenMixed = pixelsOfHue(green, "open_mixed_stl_and_amf.png");
        QVERIFY2(greenMixed > 0, qPrintable(QString::number(greenMixed)));
        settings.remove("MaterialColor1");
    }

    // A VRML scene opens as the user opens any model: a red and a blue box
    // and, above them, a square showing a green picture. The plate object
    // holds the boxes' colours and the picture, and the view draws them.
    void vrmlSceneShowsItsColoursAndTexture()
    {
        window->objectPreview->container().deleteAllObjects();
        window->checkAllObjectsStl();
        const QColor grass(20, 200, 20);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(grass);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("grass.png"))));
        chosen = writeFile(dir.filePath(QStringLiteral("coloured scene.wrl")),
                           vrml::scene(vrml::colouredBox(QVector3D(15, 15, 15), 30, QVector3D(1, 0, 0))
                                       + vrml::colouredBox(QVector3D(55, 15, 15), 30, QVector3D(0, 0, 1))
                                       + vrml::texturedSquare(0, 40, 30, 70, "grass.png")));
        notices.clear();
        window->on_btn_OpenRecently_clicked();
        QVERIFY2(lastFilter.contains(QStringLiteral("*.wrl;")), qPrintable(lastFilter));
        QVERIFY(notices.isEmpty());
        QVERIFY(!window->modelOpenFlow().loadFailed);
        const std::vector<Shape *> objects = window->objectPreview->container().expandedObjects();
        QCOMPARE(objects.size(), std::size_t(1));
        const ModelVUR3D &mesh = objects.front()->modelDataRef();
        QCOMPARE(mesh.positionCount(), std::size_t(3 * (12 + 12 + 2)));
        const std::vector<QVector4D> colours = mesh.colors();
        for (const QVector4D &expected : {QVector4D(1, 0, 0, 1), QVector4D(0, 0, 1, 1)})
            QCOMPARE(std::count(colours.begin(), colours.end(), expected), std::ptrdiff_t(36));
        QVERIFY(mesh.hasTexture());
        const std::vector<TextureMaterial> materials = mesh.materials();
        QCOMPARE(materials.size(), std::size_t(1));
        QVERIFY(materials.front().hasTexture);
        QCOMPARE(materials.front().texture.path(), QStringLiteral("grass.png"));
        QCOMPARE(materials.front().texture.image().pixelColor(0, 0), grass);

        const int red = redPixels("open_vrml_colours_and_texture.png");
        const int blue = countPixels("open_vrml_colours_and_texture.png", [](const QColor &c) {
            return c.blue() > c.red() + 80 && c.blue() > c.green() + 80;
        });
        const int green = pixelsOfHue(grass, "open_vrml_colours_and_texture.png");
        QVERIFY2(red > 500 && blue > 500 && green > 500,
                 qPrintable(QStringLiteral("red %1, blue %2, green %3").arg(red).arg(blue).arg(green)));
    }

    void damagedFileShowsFailurePage()
    {
        chosen = writeFile(dir.filePath("bad.obj"), "v 1 2\n");
        // The real dialog runs: read the page as shown, then press its button.
        const auto answer = window->noticeAnswer;
        window->noticeAnswer = nullptr;
        FeedBack *dialog = window->feedBackDialog;
        QString shownText, shownButton;
        bool shown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!dialog->isVisible() || shown)
                return;
            shown = true;
            const Ui::FeedBack *ui = dialog->form();
            QCOMPARE(ui->stackedWidget->currentIndex(), 0);
            shownText = ui->lbl_content->isVisible() ? ui->lbl_content->text() : QString();
            shownButton = ui->btn_Yes->isVisible() ? ui->btn_Yes->text() : QString();
            QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
            dialog->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/open_damaged_file_notice.png"));
            QTest::mouseClick(ui->btn_Yes, Qt::LeftButton);
        });
        poll.start(20);
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        window->on_btn_OpenRecently_clicked();
        poll.stop();
        window->noticeAnswer = answer;
        QVERIFY(shown);
        QCOMPARE(shownText, QStringLiteral("Cannot render the selected file/nThe file has missing or damaged file contents."));
        QCOMPARE(shownButton, QStringLiteral("OK"));
        QCOMPARE(dialog->choice(), 0);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before);
        QVERIFY(window->modelOpenFlow().loadFailed);
        // The status of the plate: a plate with models is still ready to slice.
        QCOMPARE(window->lbl_busyProgress->text(),
                 before == 0 ? QStringLiteral("Please load a model...") : QStringLiteral("Ready to slice"));
        QVERIFY(!window->modelOpenFlow().busy);
    }

    // A package as a slicer's command line writes it (prusa-slicer's own
    // when it is installed, else one of the same shape): its relationships
    // name a thumbnail it does not hold, and the 3MF library refuses it.
    // Nothing of the model is lost, so it opens with no notice to answer,
    // with the triangles of the STL it was made of.
    void slicerPackageOpensWithoutANotice()
    {
        const std::vector<StlTriangle> box = gridBoxTriangles(QVector3D(-10, -15, -5), QVector3D(10, 15, 20), 5);
        const QString stl = dir.filePath(QStringLiteral("box for a slicer.stl"));
        QVERIFY(writeBinaryStl(stl, box));
        chosen = dir.filePath(QStringLiteral("box from a slicer.3mf"));
        if (!exportedBySlicer(stl, chosen)) {
            qInfo("prusa-slicer is not installed: the package is written here");
            writeThreeMfPackage(chosen, indexedObject(1, box),
                                "<item objectid=\"1\" transform=\"1 0 0 0 1 0 0 0 1 0 0 5\"/>", true);
        }
        notices.clear();
        int meshNotices = 0;
        const auto meshAnswer = window->meshNoticeAnswer;
        window->meshNoticeAnswer = [&meshNotices](int) {
            ++meshNotices;
            return 0;
        };
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        window->on_btn_OpenRecently_clicked();
        window->meshNoticeAnswer = meshAnswer;
        QCOMPARE(notices, (QList<QPair<int, int>>{}));
        QCOMPARE(meshNotices, 0);
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before + 1);
        QVERIFY(!window->modelOpenFlow().loadFailed);
        std::vector<QVector3D> corners;
        for (const StlTriangle &t : box)
            corners.insert(corners.end(), {t.a, t.b, t.c});
        QCOMPARE(triangleShapes(window->modelOpenFlow().modelRecords.front()->positions), triangleShapes(corners));
    }

    // A package the 3MF library refuses whose model part uses base
    // materials: their colours are lost, and the notice, here in German,
    // says so.
    void packageThatLosesColoursSaysSo()
    {
        chosen = dir.filePath(QStringLiteral("coloured cube from a slicer.3mf"));
        writeThreeMfPackage(chosen,
                            "<basematerials id=\"7\"><base name=\"red\" displaycolor=\"#FF0000\"/></basematerials>"
                                + boxObject(1, QVector3D(20, 20, 20), " pid=\"7\" p1=\"0\""),
                            "<item objectid=\"1\" transform=\"1 0 0 0 1 0 0 0 1 100 100 10\"/>", true);
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/lang/translation/German.qm")));
        QCoreApplication::installTranslator(&german);
        const auto answer = window->noticeAnswer;
        window->noticeAnswer = nullptr;
        FeedBack *dialog = window->feedBackDialog;
        QString shownText;
        int shownPage = -1;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!dialog->isVisible() || shownPage >= 0)
                return;
            const Ui::FeedBack *ui = dialog->form();
            shownPage = ui->stackedWidget->currentIndex();
            shownText = ui->lbl_contentOBJ->text();
            QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
            dialog->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/open_3mf_read_directly_notice.png"));
            QTest::mouseClick(ui->btn_OK, Qt::LeftButton);
        });
        poll.start(20);
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        window->on_btn_OpenRecently_clicked();
        poll.stop();
        window->noticeAnswer = answer;
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(shownPage, 2);
        QVERIFY2(shownText.contains(QStringLiteral("die Farben der Grundmaterialien")), qPrintable(shownText));
        QVERIFY2(shownText.contains(QStringLiteral("Could not create OPC Part")), qPrintable(shownText));
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before + 1);
        QVERIFY(!window->modelOpenFlow().loadFailed);
        QCOMPARE(window->modelOpenFlow().modelRecords.front()->positions.size(), std::size_t(36));
    }

    // A file that does not open says why: a format the program does not
    // read, a file that cannot be read, a package using parts of the 3MF
    // format the reader does not know; only broken content is "damaged".
    // An OBJ whose material file is missing loads, saying the material file
    // (not an image) is missing.
    void openProblemsSayWhatIsWrong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("loads");
        const QString unsupported = QStringLiteral("Cannot open the selected file/nThis file format is not supported.");
        const QString unreadable = QStringLiteral("Cannot open the selected file/nThe file cannot be read. Check "
                                                  "that it exists and that you are allowed to read it.");
        QTest::newRow("OFF mesh") << "cube.off" << QByteArray("OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n") << 10
                                  << 1 << unsupported << false;
        QTest::newRow("file gone") << "gone.stl" << QByteArray() << 10 << 2 << unreadable << false;
        QTest::newRow("folder") << "folder.stl" << QByteArray() << 10 << 2 << unreadable << false;
        // A pipe named as a model would hold the read in its open, where no
        // CANCEL reaches it: it is refused before the read, as a device is.
        for (const char *fifo : {"pipe.stl", "pipe.obj", "pipe.ply", "pipe.3mf", "pipe.amf"})
            QTest::newRow(fifo) << fifo << QByteArray("fifo") << 10 << 12
                                << QStringLiteral("Cannot open %1/nThis is a device, a pipe or a socket, not a file.")
                                       .arg(QDir::toNativeSeparators(dir.filePath(fifo)))
                                << false;
        QTest::newRow("3MF needing an extension the reader lacks")
            << "other.3mf" << QByteArray("package") << 10 << 3
            << "Cannot open the selected file/nThe file uses parts of its format that are not supported." << false;
        QTest::newRow("3MF without its model part")
            << "nomodel.3mf" << QByteArray("package without model") << 10 << 4
            << "Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D "
               "model is missing."
            << false;
        QTest::newRow("3MF cut short") << "cut.3mf" << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) << 3 << 1
                                       << "Cannot render the selected file/nThe file has missing or damaged file contents."
                                       << false;
        // VRML scenes: an older format says which is read; a device, a FIFO
        // as an Inline made the reader read for ever, and now are told as
        // what they are at once, on the page a scene that is one gets;
        // scenes that expand past any printable model from
        // a few kilobytes say so, also through files that each inline the
        // next many times; files nested too deep, or inlining themselves,
        // say so; a missing image is told as the scene's own.
        const QString tooLarge = QStringLiteral("Cannot open the selected file/nThe scene is too large: it makes "
                                                "more than 5,000,000 triangles, or its files hold more than 512 MB.");
        QTest::newRow("VRML 1.0 scene")
            << "admesh.wrl"
            << QByteArray("#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 10 0 0, 0 10 0 ] }\n"
                          "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\n")
            << 10 << 7
            << "Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, "
               "Inventor, or uses nodes VRML97 does not have."
            << false;
        // The page names the file the scene inlines, not the scene, which is
        // a file.
        const auto inlinesNotAFile = [](const QString &inlined) {
            return QStringLiteral("Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or "
                                  "a socket, not a file.")
                .arg(QDir::toNativeSeparators(inlined));
        };
        QTest::newRow("VRML scene inlining /dev/zero") << "zeros.wrl" << vrml::boxInlining("/dev/zero") << 10 << 13
                                                       << inlinesNotAFile("/dev/zero") << false;
        QTest::newRow("VRML scene inlining /dev/urandom") << "random.wrl" << vrml::boxInlining("/dev/urandom") << 10
                                                          << 13 << inlinesNotAFile("/dev/urandom") << false;
        QTest::newRow("VRML scene inlining a FIFO") << "fifo.wrl" << vrml::boxInlining("pipe") << 10 << 13
                                                    << inlinesNotAFile(dir.filePath("pipe")) << false;
        QTest::newRow("VRML scene inlining a FIFO through a file it inlines")
            << "fifo twice.wrl" << vrml::boxInlining("inlines pipe.wrl") << 10 << 13
            << inlinesNotAFile(dir.filePath("pipe")) << false;
        QTest::newRow("VRML Extrusion of 3,001 x 3,000 points")
            << "extrusion.wrl" << vrml::extrusion(3001, 3000) << 10 << 8 << tooLarge << false;
        QTest::newRow("VRML Text of 100,000 letters")
            << "text.wrl" << vrml::longText(100000) << 10 << 8 << tooLarge << false;
        // Its reader's time limit shortened to a second through the test hook.
        QTest::newRow("VRML scene that keeps its reader busy")
            << "slow.wrl" << vrml::busyScene() << 10 << 9
            << "Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped."
            << false;
        // Its reader's time limit shortened to 20 s through the test hook:
        // read once a file, the scene is refused at its graph check at once.
        QTest::newRow("VRML scene of files inlining the next twenty times")
            << "levels.wrl" << vrml::inlineLevels(dir.path(), QStringLiteral("level"), 7, 20) << 10 << 8 << tooLarge
            << false;
        const QString nestedTooDeep = QStringLiteral("Cannot open the selected file/nThe scene's files inline one "
                                                     "another more than 8 levels deep, or a file inlines itself.");
        QTest::newRow("VRML scene of files nested nine deep")
            << "deep.wrl" << vrml::inlineLevels(dir.path(), QStringLiteral("deep"), 9, 1) << 10 << 11
            << nestedTooDeep << false;
        QTest::newRow("VRML scene inlining itself")
            << "itself.wrl" << vrml::scene("Inline { url \"itself.wrl\" }\n") << 10 << 11 << nestedTooDeep
            << false;
        QTest::newRow("VRML scene whose image is missing")
            << "no image.wrl" << vrml::scene(vrml::texturedSquare(0, 0, 0, 20, "missing picture.png")) << 0 << 6
            << "Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that "
               "image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, "
               "relative to the scene's own folder."
            << true;
        QTest::newRow("OBJ without its material file")
            << "nomtl.obj" << QByteArray("mtllib missing.mtl\nv 0 0 0\nv 10 0 0\nv 0 10 0\nv 0 0 10\nusemtl red\n"
                                         "f 1 3 2\nf 1 2 4\nf 2 3 4\nf 1 4 3\n")
            << 0 << 5
            << "Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its "
               "colours. Please check that the material file named in the model file (.obj) is in the same folder "
               "as the model file."
            << true;
    }

    void openProblemsSayWhatIsWrong()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, loads);
        chosen = dir.filePath(name);
        if (name == QLatin1String("folder.stl")) {
            QVERIFY(QDir().mkpath(chosen));
        } else if (content == "fifo") {
            QVERIFY(mkfifo(QFile::encodeName(chosen).constData(), 0600) == 0);
        } else if (content == "package without model") {
            // Content types and the relationship to the model, but no model.
            const QString parts = dir.filePath(QStringLiteral("nomodel_parts"));
            QVERIFY(QDir().mkpath(parts + "/_rels"));
            writePackageSkeleton(parts);
            QVERIFY(JlCompress::compressDir(chosen, parts));
        } else if (content == "package") {
            // A whole package whose model requires an extension unknown to
            // the reader.
            const QString parts = dir.filePath(QStringLiteral("package_parts"));
            QVERIFY(QDir().mkpath(parts + "/_rels") && QDir().mkpath(parts + "/3D"));
            writePackageSkeleton(parts);
            writeFile(parts + "/3D/3dmodel.model",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><model unit=\"millimeter\" xmlns=\"http://schemas."
                      "microsoft.com/3dmanufacturing/core/2015/02\" xmlns:q=\"http://example.com/3mf/quantum/2030\" "
                      "requiredextensions=\"q\"><resources><object id=\"1\" type=\"model\"><mesh><vertices>"
                      "<vertex x=\"0\" y=\"0\" z=\"0\"/><vertex x=\"10\" y=\"0\" z=\"0\"/><vertex x=\"0\" y=\"10\" "
                      "z=\"0\"/></vertices><triangles><triangle v1=\"0\" v2=\"1\" v3=\"2\"/></triangles></mesh>"
                      "</object></resources><build><item objectid=\"1\"/></build></model>");
            QVERIFY(JlCompress::compressDir(chosen, parts));
        } else if (!content.isEmpty()) {
            writeFile(chosen, content);
        }
        if (content.contains("inlines pipe.wrl"))
            writeFile(dir.filePath(QStringLiteral("inlines pipe.wrl")), vrml::boxInlining("pipe"));
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        if (!QFileInfo::exists(pipe))
            QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const OpenWatchdog watchdog(60);
        if (name == QLatin1String("slow.wrl"))
            qputenv("VEZADAV_VRML_TIME_LIMIT_MS", "1000");
        else if (name == QLatin1String("levels.wrl"))
            qputenv("VEZADAV_VRML_TIME_LIMIT_MS", "20000");
        const auto timeLimit = qScopeGuard([] { qunsetenv("VEZADAV_VRML_TIME_LIMIT_MS"); });
        QList<QPair<int, int>> asked;
        QString shownText;
        const auto answer = window->noticeAnswer;
        window->noticeAnswer = [&](int t, int k) {
            asked.append({t, k});
            // The page as prepared for the user.
            const Ui::FeedBack *ui = window->feedBackDialog->form();
            shownText = ui->stackedWidget->currentIndex() == 2 ? ui->lbl_contentOBJ->text() : ui->lbl_content->text();
            QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
            window->feedBackDialog->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/open_problem_%1.png")
                                                    .arg(QFileInfo(name).completeBaseName()));
            return 0;
        };
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        window->on_btn_OpenRecently_clicked();
        window->noticeAnswer = answer;
        QCOMPARE(asked, (QList<QPair<int, int>>{{type, kind}}));
        QCOMPARE(shownText, text);
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before + (loads ? 1 : 0));
        QCOMPARE(window->modelOpenFlow().loadFailed, !loads);
        QCOMPARE(vrml::readersIn(dir.path()), 0);
    }


    // A ".gcode" that holds no G-code (random bytes, or nothing at all) says
    // so and leaves the window as it was: the plate, the side panel and the
    // view stay, and no print is shown.
    void notGcodeLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray noise(200 * 1024, '\0');
        quint32 state = 12345;
        for (char &c : noise) {
            state = state * 1664525u + 1013904223u;
            c = char(state >> 24);
        }
        QTest::newRow("random bytes") << noise;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text without commands") << QByteArray("Dear printer,\nplease print a cube.\n");
    }

    void notGcodeLeavesTheWindowAsItWas()
    {
        QFETCH(QByteArray, content);
        chosen = dir.filePath(QStringLiteral("print.gcode"));
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        const std::size_t objects = window->objectPreview->container().expandedObjects().size();
        const int panelPage = window->panel->currentIndex();
        const int viewPage = window->showObject->currentIndex();
        const bool printShown = window->printFileShown;
        const QString fileName = window->lbl_FileNameValue->text();
        QList<QPair<int, int>> asked;
        QString shownText;
        const auto answer = window->noticeAnswer;
        window->noticeAnswer = [&](int t, int k) {
            asked.append({t, k});
            shownText = window->feedBackDialog->form()->lbl_content->text();
            return 0;
        };
        window->on_btn_OpenRecently_clicked();
        // The same file again from the recent-file and start-up road.
        window->OpenRODIzezIzavozirIzivoTFile(chosen, 0, -1);
        window->noticeAnswer = answer;
        QCOMPARE(asked, (QList<QPair<int, int>>{{10, 5}, {10, 5}}));
        QCOMPARE(shownText, QStringLiteral("Cannot open the selected file/nThis file is not a G-code file."));
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), objects);
        QCOMPARE(window->panel->currentIndex(), panelPage);
        QCOMPARE(window->showObject->currentIndex(), viewPage);
        QCOMPARE(window->printFileShown, printShown);
        QCOMPARE(window->lbl_FileNameValue->text(), fileName);
    }

    // The missing-image page keeps its own text after another error page.
    void missingImagePageKeepsItsText()
    {
        FeedBack *dialog = window->feedBackDialog;
        dialog->preparePage(0, 5, QString());
        dialog->preparePage(0, 4, QString());
        QVERIFY2(dialog->form()->lbl_contentOBJ->text().startsWith("Unable to find the image file"),
                 qPrintable(dialog->form()->lbl_contentOBJ->text()));
    }

    void cancelledDialogChangesNothing()
    {
        chosen.clear();
        notices.clear();
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before);
        QVERIFY(notices.isEmpty());
    }

    // New File: Cancel keeps the plate; No empties the plate, its object
    // list and what PREPARE would slice.
    void newProjectKeepsPlateUnlessDiscarded()
    {
        QVERIFY(!window->objectPreview->container().expandedObjects().empty());
        QVERIFY(window->objectList->listWidget_objectList->count() > 0);
        window->noticeAnswer = [](int, int) { return 2; };  // Cancel
        QTest::mouseClick(window->btn_AddFile, Qt::LeftButton);
        QVERIFY(!window->objectPreview->container().expandedObjects().empty());
        window->noticeAnswer = [](int, int) { return 1; };  // No: discard without saving
        QTest::mouseClick(window->btn_AddFile, Qt::LeftButton);
        QVERIFY(window->objectPreview->container().expandedObjects().empty());
        QVERIFY(window->modelOpenFlow().modelRecords.empty());
        QCOMPARE(window->objectList->listWidget_objectList->count(), 0);
        QCOMPARE(window->objectList->lbl_totalObjects->text().remove(QRegularExpression("\\D")), QStringLiteral("0"));
        QVERIFY2(!window->btn_Export->isEnabled(), "PREPARE with nothing to slice");
    }

    // Every object deleted, a model opened takes a place an earlier object
    // held: it is still drawn lit in its extruder's colour, not black.
    void modelOpenedAfterDeletingAllShowsItsColour()
    {
        const QColor green(30, 200, 60);
        window->materialColorTable.insert(QStringLiteral("G"), green);
        QSettings settings("VOZazaro", "dizazevozu");
        settings.setValue("MaterialColor1", "G");
        settings.sync();
        window->noticeAnswer = [](int, int) { return 0; };
        chosen = modelFile(QStringLiteral("first.stl"), int(FILE_STL));
        window->on_btn_OpenRecently_clicked();
        window->objectPreview->selectAllObjects();
        window->on_btn_DeleteFile_clicked();
        QVERIFY(window->objectPreview->container().expandedObjects().empty());
        chosen = modelFile(QStringLiteral("again.stl"), int(FILE_STL));
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(int(window->objectPreview->container().expandedObjects().size()), 1);
        const int greenPixels = pixelsOfHue(green, "open_after_delete.png");
        QVERIFY2(greenPixels > 3, qPrintable(QString::number(greenPixels)));  // the strip is small in the view
        const int black = countPixels("open_after_delete.png",
                                      [](const QColor &pixel) { return qGray(pixel.rgb()) < 20; });
        QVERIFY2(black < 20, qPrintable(QString::number(black)));
        settings.remove("MaterialColor1");
    }

    // A dialog the user opens from the window while a model opens does not
    // hold the open: the model lands on the plate, and the window is ready,
    // while the dialog is still shown. So also for the plate's menu.
    void dialogOpenedDuringAnOpenLetsItEnd_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("preferences") << "btn_Setting";
        QTest::newRow("about") << "btn_About";
        QTest::newRow("shortcut keys") << "btn_Hotkeys";
        QTest::newRow("print history's filter") << "history filter";
        QTest::newRow("print history's record detail") << "history detail";
        QTest::newRow("print history filter's date picker") << "history date";
        QTest::newRow("new slicing profile") << "btn_materialProfile1Plus";
        QTest::newRow("plate's colour palette") << "palette";
        QTest::newRow("plate's menu") << "plate menu";
    }

    void dialogOpenedDuringAnOpenLetsItEnd()
    {
        QFETCH(QString, way);
        DialogReach reach = reachOf(way);
        reach.before();
        const auto tidy = qScopeGuard([&reach] { reach.after(); });
        QWidget *control = reach.control();
        QVERIFY(control);
        const ModelOpenFlow &flow = window->modelOpenFlow();
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        chosen = dir.filePath(QStringLiteral("under a dialog.stl"));
        QVERIFY(writeBinaryStl(chosen, sphereTriangles()));
        // The click comes in the open's own wait: the open lets events in
        // nowhere else.
        QObject scope;
        OnceWhileOpening click(flow, [&] {
            QVERIFY(control->isVisible() && control->isEnabled());
            // Away from the middle of the plate, where the sphere lands.
            const QPoint at = reach.button == Qt::RightButton ? QPoint(20, 20) : control->rect().center();
            QTest::mouseClick(control, reach.button, {}, at);
        });
        // What the click brought up is closed once the open has ended under
        // it, or when it has stood long past any open of this sphere (the
        // open held).
        bool endedUnderDialog = false;
        QElapsedTimer shown;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &scope, [&] {
            QWidget *up = click.done() ? reach.shown() : nullptr;
            if (!up)
                return;
            if (!shown.isValid())
                shown.start();
            const bool ended = !flow.busy && window->objectPreview->container().expandedObjects().size() == before + 1;
            if (ended)
                endedUnderDialog = true;
            if (ended || shown.hasExpired(30000)) {
                if (auto *dialog = qobject_cast<QDialog *>(up))
                    dialog->reject();
                else
                    up->close();
            }
        });
        watch.start(20);
        window->on_btn_OpenRecently_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(click.done() && shown.isValid() && !reach.shown(), 40000);
        QVERIFY(endedUnderDialog);
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before + 1);
        QVERIFY(!flow.busy);
    }

    // Save, or Ctrl+S, while a model is being opened is refused and says
    // why, as the other file commands are: no Save dialog comes up (it
    // offered the very file being read, to be written over, and held the
    // open while it stood), the file stays as it was, the open goes on to
    // its end, and the notice goes with it.
    void saveDuringAnOpenIsRefused_data()
    {
        QTest::addColumn<bool>("key");
        QTest::newRow("Save") << false;
        QTest::newRow("Ctrl+S") << true;
    }

    void saveDuringAnOpenIsRefused()
    {
        QFETCH(bool, key);
        const ModelOpenFlow &flow = window->modelOpenFlow();
        // Something on the plate to save.
        if (window->objectPreview->container().expandedObjects().empty()) {
            chosen = dir.filePath(QStringLiteral("cube20.stl"));
            QVERIFY(writeBinaryStl(chosen, boxTriangles(QVector3D(0, 0, 0), QVector3D(20, 20, 20))));
            window->on_btn_OpenRecently_clicked();
        }
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        QVERIFY(before > 0);
        chosen = dir.filePath(QStringLiteral("being opened.stl"));
        QVERIFY(writeBinaryStl(chosen, sphereTriangles()));
        QFile opened(chosen);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        const QByteArray contents = opened.readAll();
        opened.close();
        // A Save dialog, were one to come up, would be cancelled.
        FileDialogAnswer saveDialogs({QString()});
        const auto refusal = [] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(top))
                    if (box->isVisible() && box->text().startsWith(QLatin1String("A file is being opened")))
                        return box;
            return static_cast<QMessageBox *>(nullptr);
        };
        QString said;
        OnceWhileOpening press(flow, [&] {
            QVERIFY(window->btn_SaveFile->isVisible() && window->btn_SaveFile->isEnabled());
            if (key)
                QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
            else
                QTest::mouseClick(window->btn_SaveFile, Qt::LeftButton);
            if (QMessageBox *box = refusal())
                said = box->text();
        });
        window->on_btn_OpenRecently_clicked();
        QTRY_VERIFY(press.done() && !flow.busy);
        QCOMPARE(said, QStringLiteral("A file is being opened. Wait until it has been opened."));
        QCOMPARE(saveDialogs.answered(), 0);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QVERIFY2(opened.readAll() == contents, "the file being opened was written over");
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before + 1);
        QVERIFY2(!refusal(), "the notice stayed after the open");
        QVERIFY(!window->modelSaveCompleted);
    }

    // Accepting the repair offer repairs the mesh before it reaches the
    // plate: a 20 mm cube with one facet turned inside out opens with every
    // facet facing outwards, and the check's copy of the mesh is gone.
    void acceptedRepairPutsTheRepairedMeshOnThePlate()
    {
        chosen = writeFlippedCube();
        QList<int> kinds;
        window->meshNoticeAnswer = [&](int kind) {
            kinds << kind;
            return 1;
        };
        const std::size_t objectsBefore = window->objectPreview->container().objects().size();
        window->on_btn_OpenRecently_clicked();
        window->meshNoticeAnswer = [](int) { return 0; };
        QCOMPARE(kinds, QList<int>{0});
        QVERIFY(window->modelOpenFlow().modelRepaired);
        QVERIFY(modelToolBuffers.triangleBuffer.empty());
        const std::vector<QVector3D> corners = window->modelOpenFlow().modelRecords.front()->positions;
        QCOMPARE(corners.size(), std::size_t(36));
        QVector3D centre;
        for (const QVector3D &p : corners)
            centre += p / float(corners.size());
        for (std::size_t t = 0; t < corners.size(); t += 3) {
            const QVector3D normal =
                QVector3D::crossProduct(corners[t + 1] - corners[t], corners[t + 2] - corners[t]);
            const QVector3D outwards = (corners[t] + corners[t + 1] + corners[t + 2]) / 3 - centre;
            QVERIFY2(QVector3D::dotProduct(normal, outwards) > 0, qPrintable(QString::number(t / 3)));
        }
        QCOMPARE(window->objectPreview->container().objects().size(), objectsBefore + 1);
    }

    // The window closing while the repair question is open cancels the
    // open: nothing is repaired or put on the plate, and the window is
    // left usable, not busy.
    void cancelAtTheRepairQuestionEndsTheOpen()
    {
        chosen = writeFlippedCube();
        window->tabSwitchWidget->setEnabled(false);
        window->meshNoticeAnswer = [](int) {
            modelToolBuffers.cancelRequested = true;
            return 1;
        };
        const std::size_t objectsBefore = window->objectPreview->container().objects().size();
        window->on_btn_OpenRecently_clicked();
        window->meshNoticeAnswer = [](int) { return 0; };
        modelToolBuffers.cancelRequested = false;
        ModelOpenFlow &flow = window->modelOpenFlow();
        QVERIFY(flow.loadCancelled);
        QVERIFY(!flow.modelRepaired);
        QVERIFY(!flow.busy);
        QVERIFY(flow.modelRecords.empty());
        QVERIFY(modelToolBuffers.triangleBuffer.empty());
        QVERIFY(window->tabSwitchWidget->isEnabled());
        QCOMPARE(window->objectPreview->container().objects().size(), objectsBefore);
    }
};

QTEST_MAIN(ModelOpenWindowTest)
#include "test_model_open_window.moc"
