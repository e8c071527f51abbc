// FAV voxel models opened through the main window's add-file command (the
// dialog answered by the test) and by a drop: the file's objects come onto
// the plate as one group in the file's colours, keep their places relative
// to each other and are left where they are by the automatic placement; a
// file the library refuses shows the failure page and leaves the plate as
// it was.
#include "../modelio/FavFixture.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "files/core/ModelOpenFlow.h"
#include "modelio/MeshLibraryImporter.h"
#include "scene/GroupObject.h"
#include "scene/Shape.h"
#include "tests/support/ViewPixels.h"
#include "tests/support/WindowOnScreen.h"
#include "view/openGLWidget.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace fixtures;

class FavOpenWindowTest : public QObject
{
    Q_OBJECT
    PrinterConnection facade;
    RedEzuzaru *window = nullptr;
    QTemporaryDir dir;
    QString chosen;
    QString lastFilter;
    QList<QPair<int, int>> notices;

    QString writeFav(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }

    template <typename Match>
    int countPixels(const char *screenshot, Match match)
    {
        return countViewPixels(*window->objectPreview, screenshot, match);
    }

    static bool reddish(const QColor &c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; }
    static bool bluish(const QColor &c) { return c.blue() > c.red() + 80 && c.blue() > c.green() + 80; }

    static QVector3D boxSize(Shape *s)
    {
        s->updateBoundingBox();
        return s->bounds().maxCorner() - s->bounds().minCorner();
    }

private slots:
    void initTestCase()
    {
        QSettings settings("VOZazaro", "dizazevozu");
        settings.setValue("AutoPosition", true);
        // A returning user: consent given and a printer chosen before, so the
        // window shows that printer's settings beside the opened model.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        settings.setValue("OfflinePrinter", "Vorevoz mini w+");
        facade.initializePlugin();
        window = facade.mainWindow();
        QVERIFY(window);
        window->noticeAnswer = [this](int type, int kind) {
            notices.append({type, kind});
            return 0;
        };
        window->meshNoticeAnswer = [](int) { return 0; };
        window->addFileDialogAnswer = [this](const QString &filter, const QString &) {
            lastFilter = filter;
            return chosen;
        };
        window->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        MeshLibraryImporter::libraryFolder() = QStringLiteral(VOZ_APP_DIR);
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Two objects: a red block (zlib layers and colours) and a blue one
    // (base64), 5 mm voxels, the blue one 30 mm along x and 5 mm higher.
    void favOpensAsOneGroupInItsColours()
    {
        FavObject red = favBlock(4, 3, 2, 5.0, QByteArray("\xff\x00\x00", 3));
        red.origin[2] = 10;
        red.compression = red.colourCompression = "zlib";
        FavObject blue = favBlock(2, 2, 4, 5.0, QByteArray("\x00\x00\xff", 3));
        blue.origin[0] = 30;
        blue.origin[2] = 15;
        blue.compression = blue.colourCompression = "base64";
        chosen = writeFav("blocks.fav", favDocument({red, blue}));
        QVERIFY(!chosen.isEmpty());

        const int redBefore = countPixels("open_fav_before.png", reddish);
        const int blueBefore = countPixels("open_fav_before_blue.png", bluish);
        const std::size_t before = window->objectPreview->container().objects().size();
        notices.clear();
        window->on_btn_OpenRecently_clicked();
        QVERIFY2(notices.isEmpty(), qPrintable(QStringLiteral("notice %1,%2").arg(notices.value(0).first)
                                                   .arg(notices.value(0).second)));
        QVERIFY2(lastFilter.contains("*.fav;"), qPrintable(lastFilter));
        QVERIFY(!window->modelOpenFlow().busy);

        const std::vector<Shape *> objects = window->objectPreview->container().objects();
        QCOMPARE(objects.size(), before + 1);
        auto *group = dynamic_cast<GroupObject *>(objects.back());
        QVERIFY2(group, "the file's objects are one group");
        QCOMPARE(group->importFormat(), QString("FAV"));
        const std::vector<Shape *> members = group->members();
        QCOMPARE(members.size(), std::size_t(2));
        QCOMPARE(boxSize(members[0]), QVector3D(20, 15, 10));
        QCOMPARE(boxSize(members[1]), QVector3D(10, 10, 20));
        // Their places relative to each other are the file's.
        const QVector3D offset = members[1]->bounds().minCorner() - members[0]->bounds().minCorner();
        QVERIFY2((offset - QVector3D(30, 0, 5)).length() < 1e-3f,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(offset.x()).arg(offset.y()).arg(offset.z())));

        const int redAfter = countPixels("open_fav.png", reddish);
        const int blueAfter = countPixels("open_fav_blue.png", bluish);
        QVERIFY2(redAfter > redBefore + 500, qPrintable(QStringLiteral("%1 -> %2").arg(redBefore).arg(redAfter)));
        QVERIFY2(blueAfter > blueBefore + 300,
                 qPrintable(QStringLiteral("%1 -> %2").arg(blueBefore).arg(blueAfter)));
        // The whole window as the display shows it, object list and all.
        QTest::qWait(300);
        const QImage shown = windowFromScreen(window);
        if (!shown.isNull())
            shown.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/window_open_fav.png"));
    }

    // The automatic placement packs the other objects and leaves a FAV
    // group where it is.
    void placementLeavesTheFavGroupWhereItIs()
    {
        const std::vector<Shape *> objects = window->objectPreview->container().objects();
        QVERIFY(!objects.empty());
        Shape *group = objects.back();
        QCOMPARE(group->importFormat(), QString("FAV"));
        group->setPositionX(group->position().x() + 37);
        group->updateBoundingBox();
        const QVector3D placed = group->position();
        window->objectPreview->autoPlaceObjects();
        QCOMPARE(group->position(), placed);
    }

    // Dropped on the window, a FAV file opens as one chosen in the dialog;
    // a file of one object is that object, marked as read from a FAV file.
    void droppedFavOpens()
    {
        const QString path = writeFav("dropped.fav", favDocument({favBlock(2, 2, 2, 5.0, QByteArray("\xff\0\0", 3))}));
        const std::size_t before = window->objectPreview->container().objects().size();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        notices.clear();
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QVERIFY(notices.isEmpty());
        const std::vector<Shape *> objects = window->objectPreview->container().objects();
        QCOMPARE(objects.size(), before + 1);
        QCOMPARE(objects.back()->importFormat(), QString("FAV"));
        QCOMPARE(boxSize(objects.back()), QVector3D(10, 10, 10));
    }

    // Files the library refuses: the failure page, nothing added.
    void refusedFileShowsFailurePage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("version 2.0") << favDocument({favBlock(1, 1, 1, 5.0)}, "2.0");
        QByteArray shortLayer = favDocument({favBlock(2, 1, 1, 5.0)});
        shortLayer.replace("<![CDATA[0101]]>", "<![CDATA[01]]>");
        QTest::newRow("layer too short") << shortLayer;
        QByteArray huge = favDocument({favBlock(1, 1, 1, 5.0)});
        huge.replace("<dimension><x>1</x><y>1</y>", "<dimension><x>3000000000</x><y>3000000000</y>");
        QTest::newRow("more memory than the machine has") << huge;
        QByteArray zlib = favDocument({favBlock(1, 1, 1, 5.0)});
        zlib.replace("compression=\"none\"", "compression=\"zlib\"");
        QTest::newRow("zlib layer not zlib") << zlib;
    }

    void refusedFileShowsFailurePage()
    {
        QFETCH(QByteArray, content);
        chosen = writeFav("refused.fav", content);
        const std::size_t before = window->objectPreview->container().expandedObjects().size();
        notices.clear();
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(notices, (QList<QPair<int, int>>{{3, 1}}));
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), before);
        QVERIFY(!window->modelOpenFlow().busy);
    }
};

QTEST_MAIN(FavOpenWindowTest)
#include "test_fav_open_window.moc"
