// Opening models through the main window's add-file command, the dialog
// answered by the test: STL, OBJ and PLY objects land on the plate, an AMF
// object shows its material colour, and a damaged file shows the failure page
// and leaves the plate as it was.
#include "../modelio/ModelRecordFixtures.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "dialogs/FeedBack.h"
#include "files/core/ModelOpenFlow.h"
#include "modelio/FileSupport.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace fixtures;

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

private slots:
    void initTestCase()
    {
        facade.initializePlugin();
        window = facade.mainWindow();
        QVERIFY(window);
        window->noticeAnswer = [this](int type, int kind) {
            notices.append({type, kind});
            return 0;
        };
        window->addFileDialogAnswer = [this](const QString &filter, const QString &) {
            lastFilter = filter;
            return chosen;
        };
        window->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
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
        QVERIFY(!window->modelOpenFlow().busy);
        QCOMPARE(QSettings("VOZazaro", "dizazevozu").value("lastpath").toString(), dir.path());
    }

    void materialColouredAmfShowsRed()
    {
        // A 30 mm cube whose volume uses a red material.
        QByteArray vertices, triangles;
        for (int i = 0; i < 8; ++i)
            vertices += QByteArray("<vertex><coordinates><x>") + (i & 1 ? "15" : "-15") + "</x><y>"
                + (i & 2 ? "15" : "-15") + "</y><z>" + (i & 4 ? "30" : "0") + "</z></coordinates></vertex>";
        const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                  {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        for (const auto &f : faces)
            triangles += "<triangle><v1>" + QByteArray::number(f[0]) + "</v1><v2>" + QByteArray::number(f[1])
                + "</v2><v3>" + QByteArray::number(f[2]) + "</v3></triangle>";
        chosen = writeFile(dir.filePath("red.amf"),
                           "<?xml version=\"1.0\"?><amf unit=\"millimeter\"><object id=\"0\"><mesh><vertices>" + vertices
                               + "</vertices><volume materialid=\"2\">" + triangles
                               + "</volume></mesh></object><material id=\"2\"><color><r>1</r><g>0</g><b>0</b>"
                                 "</color></material></amf>");
        auto redPixels = [this](const char *screenshot) {
            window->objectPreview->refreshView();
            const QImage image = window->objectPreview->grabFramebuffer();
            QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
            image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + QLatin1String(screenshot));
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.red() > c.green() + 80 && c.red() > c.blue() + 80;
                }
            return n;
        };
        const int redBefore = redPixels("open_amf_before.png");
        notices.clear();
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        window->on_btn_OpenRecently_clicked();
        QVERIFY(notices.isEmpty());
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before + 1);
        const int redAfter = redPixels("open_amf_material_red.png");
        QVERIFY2(redAfter > redBefore + 500, qPrintable(QStringLiteral("%1 -> %2").arg(redBefore).arg(redAfter)));
    }

    void damagedFileShowsFailurePage()
    {
        chosen = writeFile(dir.filePath("bad.obj"), "v 1 2\n");
        notices.clear();
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(notices, (QList<QPair<int, int>>{{3, 1}}));
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before);
        QVERIFY(window->modelOpenFlow().loadFailed);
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

    void newProjectKeepsPlateUnlessDiscarded()
    {
        QVERIFY(!window->objectPreview->container().expandedObjects().empty());
        window->noticeAnswer = [](int, int) { return 2; };  // Cancel
        window->on_btn_AddFile_clicked();
        QVERIFY(!window->objectPreview->container().expandedObjects().empty());
        window->noticeAnswer = [](int, int) { return 1; };  // No: discard without saving
        window->on_btn_AddFile_clicked();
        QVERIFY(window->objectPreview->container().expandedObjects().empty());
        QVERIFY(window->modelOpenFlow().modelRecords.empty());
    }
};

QTEST_MAIN(ModelOpenWindowTest)
#include "test_model_open_window.moc"
