// The maker's name lies on the floor in front of the plate's right corner,
// and the screen must show it after a model is opened: the open takes the
// model's picture for the recent files in a paint of the view, and the
// screen then keeps what that paint drew.

#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "scene/GeometryFunctions.h"
#include "tests/view/BoxStl.h"
#include "view/openGLWidget.h"

#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class PlateLogoOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void logoShownAfterAModelIsOpened();
};

void PlateLogoOnScreenTest::logoShownAfterAModelIsOpened()
{
    PrinterConnection facade;
    facade.initializePlugin();
    RedEzuzaru *window = facade.mainWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTemporaryDir dir;
    const QString cube = dir.filePath(QStringLiteral("cube.stl"));
    QVERIFY(writeBinaryStl(cube, boxTriangles(QVector3D(0, 0, 0), QVector3D(20, 20, 20))));
    window->meshNoticeAnswer = [](int) { return 0; };
    window->noticeAnswer = [](int, int) { return 0; };
    window->addFileDialogAnswer = [&cube](const QString &, const QString &) { return cube; };
    openGLWidget &view = *window->objectPreview;
    view.setScalePromptRunner([](FeedBack &) { return 1; });

    // The frame of the paint that took the picture, and any after it.
    int framesBeforePicture = -1;
    connect(&view, &openGLWidget::screenShot_preview_done, this,
            [&] { framesBeforePicture = view.completedFrames(); });
    // The open panel of the toolbar's open button, shown as the window
    // starts; its open button asks for the file.
    if (!window->btn_OpenRecently->isVisible())
        window->btn_ImportFile->click();
    QVERIFY(window->btn_OpenRecently->isVisible());
    window->btn_OpenRecently->click();
    QCOMPARE(view.container().expandedObjects().size(), std::size_t(1));
    QTRY_VERIFY_WITH_TIMEOUT(framesBeforePicture >= 0 && view.completedFrames() > framesBeforePicture
                                 && !view.frameUnderWay(),
                             60000);

    const QPoint at = view.mapTo(window, QPoint(0, 0));
    const QImage shown = view.screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), view.width(), view.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), view.size());
    QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
    shown.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/view_plate_logo_on_screen.png"));

    // The logo's strip on the floor: its width in front of the plate's right
    // half, from 2.5 to 15 mm before the front edge. Its text is dark grey
    // on the light background.
    const float a = view.plateHalfWidth(), b = view.plateHalfDepth();
    QRect strip;
    for (const QVector3D &corner : {QVector3D(a - 50, -b - 15, 0), QVector3D(a, -b - 15, 0),
                                    QVector3D(a - 50, -b - 2.5f, 0), QVector3D(a, -b - 2.5f, 0)}) {
        const QVector3D p = projectToScreen(corner, view.projectionMatrix(), view.viewMatrix(), view.viewportRect());
        strip |= QRect(int(p.x()), int(view.height() - 1 - p.y()), 1, 1);
    }
    strip &= shown.rect();
    QVERIFY2(strip.width() > 50 && strip.height() > 5,
             qPrintable(QStringLiteral("strip of %1 x %2").arg(strip.width()).arg(strip.height())));
    int dark = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            dark += qGray(shown.pixel(x, y)) < 140;
    QVERIFY2(dark > 100, qPrintable(QStringLiteral("%1 dark pixels in the logo's strip").arg(dark)));
}

QTEST_MAIN(PlateLogoOnScreenTest)
#include "test_plate_logo_on_screen.moc"
