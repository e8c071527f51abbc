// Opening models through the main window's add-file command, the dialog
// answered by the test: STL, OBJ and PLY objects land on the plate, and a
// damaged file shows the failure page and leaves the plate as it was.
#include "../modelio/ModelRecordFixtures.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "dialogs/FeedBack.h"
#include "files/core/ModelOpenFlow.h"
#include "modelio/FileSupport.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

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
