// The build-plate view drawn under a real (Mesa) compatibility context: an STL
// loaded into the main window's view, pixels of the framebuffer, the camera
// after set-up, the too-old-context path, colour-neutral draw passes, buffer
// leaks, and screenshots of two printer models' plates under the build folder.

#include "BoxStl.h"
#include "app/core/PrinterCatalogue.h"
#include "modelio/STLfile.h"
#include "scene/GeometryFunctions.h"
#include "scene/Shape.h"
#include "scene/gl/DrawBacklogLimit.h"
#include "scene/gl/ObjectShader.h"
#include "scene/gl/TextureLoaderManager.h"
#include "tests/form/MainWindowFixture.h"
#include "view/FrameMultisampler.h"
#include "view/openGLWidget.h"

#include <QDir>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <cmath>

namespace {

const QColor kObjectColour(40, 80, 220);

// Loads an STL box into the view as the main window does and paints it.
Shape *loadBox(openGLWidget &view, const QString &folder, const QVector3D &mn, const QVector3D &mx)
{
    const QString path = folder + QStringLiteral("/box.stl");
    if (!writeBinaryStl(path, boxTriangles(mn, mx)))
        return nullptr;
    STLfile file;
    file.loadFile(path);
    view.setFileExtension(QStringLiteral("STL"));
    view.renderFile(&file);
    view.refreshObjectBounds();
    const std::vector<Shape *> objects = view.container().objects();
    return objects.empty() ? nullptr : objects.back();
}

// A box whose bottom and top faces carry a red texture; the other faces
// have no material and show their vertex colour.
ModelVUR3D texturedBox()
{
    ModelVUR3D model;
    std::vector<QVector3D> positions, normals;
    std::vector<QVector2D> texCoords;
    for (const StlTriangle &t : boxTriangles(QVector3D(-20, -20, 0), QVector3D(20, 20, 40)))
        for (const QVector3D &p : {t.a, t.b, t.c}) {
            positions.push_back(p);
            normals.push_back(QVector3D::normal(t.a, t.b, t.c));
            texCoords.push_back(QVector2D(0.5f, 0.5f));
        }
    model.setVertices(positions);
    model.setNormals(normals);
    model.setColors(std::vector<QVector4D>(positions.size(), QVector4D(0.15f, 0.3f, 0.85f, 1)));
    model.setTexCoords(texCoords);
    model.addContentFlags(ContentColors | ContentTexture);
    TextureMaterial red;
    QImage image(8, 8, QImage::Format_RGBA8888);
    image.fill(QColor(230, 20, 20));
    red.texture.setImage(image);
    red.hasTexture = true;
    model.setMaterials({red});
    model.setFaceRanges({FaceRange{0, 3, 0}, FaceRange{4, 11, -1}});
    return model;
}

QPoint pixelOf(openGLWidget &view, const QImage &image, const QVector3D &world)
{
    const QVector3D w = projectToScreen(world, view.projectionMatrix(), view.viewMatrix(), view.viewportRect());
    const double scale = double(image.width()) / view.width();
    return QPoint(int(w.x() * scale), int(image.height() - 1 - w.y() * scale));
}

int countPixels(const QImage &image, const std::function<bool(const QColor &)> &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y));
    return n;
}

// Orange of the selection rim: red well above blue.
int orangePixels(const QImage &image)
{
    return countPixels(image, [](const QColor &c) { return c.red() - c.blue() > 60 && c.green() > 120; });
}

// The form's rgb(r,g,b,a) colours and the scene's debug lines would drown the
// test's own output.
QtMessageHandler defaultHandler = nullptr;
void quietNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || message.startsWith(QLatin1String("QCssParser::parseColorValue")))
        return;
    defaultHandler(type, context, message);
}

void deleteAll(openGLWidget &view)
{
    view.makeCurrent();
    view.container().deleteAllObjects();
    view.doneCurrent();
}

} // namespace

class TestViewRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void stlOnThePlateInTheMainWindow();
    void drawPassesKeepObjectColours();
    void buffersAreReleasedWithTheirObjects();
    void objectBelowThePlateShowsTheClipBand();
    void totalsFollowTheSelection();
    void texturedRangesDrawTheirMaterials();
    void textureCacheOwnsItsTextures();
    void exceededFacesWallsAndZones();
    void tooOldContextReportsAndCarriesOn_data();
    void tooOldContextReportsAndCarriesOn();
    void plateScreenshotsOfTwoPrinterModels();
    void fencedBatchesDrawTheSameObjects();
    void frameDrawnOverSeveralPaintsShowsTheWholeFrame();

private:
    QTemporaryDir m_folder;
};

void TestViewRender::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietNoise);
    QVERIFY(m_folder.isValid());
}

void TestViewRender::cleanup()
{
    deleteAll(*sharedMainWindow().objectPreview);
}

void TestViewRender::stlOnThePlateInTheMainWindow()
{
    RedEzuzaru &window = sharedMainWindow();
    openGLWidget &view = *window.objectPreview;
    view.setAutoScaleSmallModels(false);
    QSignalSpy initialised(&view, &openGLWidget::openGLIsInitialize);
    QImage empty = view.grabFramebuffer();
    QVERIFY(!empty.isNull());
    QCOMPARE(initialised.count(), 1);

    // Camera after set-up: plate centre seen from the front at 350 mm.
    QVERIFY((view.camera().eyePosition() - QVector3D(0, -332.87f, 108.16f)).length() < 0.01f);
    QCOMPARE(view.camera().minDistance, 0.35);

    Shape *box = loadBox(view, m_folder.path(), QVector3D(-20, -20, -20), QVector3D(20, 20, 20));
    QVERIFY(box);
    QVERIFY2(std::fabs(box->bounds().minCorner().z()) < 1e-4f, "the box stands on the plate");
    QVERIFY(view.container().selectedObjects().empty());
    box->setColor(kObjectColour);
    view.refreshView();

    const QImage image = view.grabFramebuffer();
    image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/view_main_window_box.png"));

    // Background above the volume, untouched.
    const QColor corner = image.pixelColor(3, 3);
    QCOMPARE(corner, QColor(237, 237, 237));
    // The object in its colour, lit: blue well above red.
    const QColor face = image.pixelColor(pixelOf(view, image, QVector3D(0, -20, 20)));
    QVERIFY2(face.blue() > face.red() + 80, qPrintable(face.name()));
    // The plate beside the object carries the grid colour.
    const QColor gridLine = image.pixelColor(pixelOf(view, image, QVector3D(-50, -45, 0)));
    QVERIFY2(gridLine.blue() > gridLine.red() + 15 && gridLine != corner, qPrintable(gridLine.name()));
    QCOMPARE(gridLine.alpha(), 255);
    QCOMPARE(orangePixels(image), 0);
    QCOMPARE(view.totalTriangles(), 12);

    // Selected: an orange rim around the silhouette, not over the object.
    view.container().selectAllVisible();
    view.refreshView();
    const QImage selected = view.grabFramebuffer();
    selected.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/view_main_window_box_selected.png"));
    QVERIFY2(orangePixels(selected) > 100, qPrintable(QString::number(orangePixels(selected))));
    // The rim stays outside: the face is still the object's colour, lit at
    // full intensity now that it is selected.
    const QColor selectedFace = selected.pixelColor(pixelOf(view, selected, QVector3D(0, -20, 20)));
    QVERIFY2(selectedFace.blue() > selectedFace.red() + 80, qPrintable(selectedFace.name()));
    QVERIFY(selectedFace.blue() >= face.blue());
    deleteAll(view);
}

void TestViewRender::drawPassesKeepObjectColours()
{
    openGLWidget &view = *sharedMainWindow().objectPreview;
    view.setAutoScaleSmallModels(false);
    Shape *box = loadBox(view, m_folder.path(), QVector3D(-10, -10, -10), QVector3D(10, 10, 10));
    QVERIFY(box);
    box->setColor(kObjectColour);

    struct Mode
    {
        const char *name;
        bool nozzle, xray, outline;
    };
    for (const Mode &mode : {Mode{"nozzle", true, false, false}, Mode{"x-ray", false, true, false},
                             Mode{"x-ray outline", false, true, true}}) {
        box->setNozzleColorMode(mode.nozzle);
        box->setNozzleColor(QColor(255, 255, 0));
        box->setXrayMode(mode.xray);
        box->setXrayOutline(mode.outline);
        view.grabFramebuffer();
        QVERIFY2(box->color() == kObjectColour, mode.name);
    }
    deleteAll(view);
}

void TestViewRender::buffersAreReleasedWithTheirObjects()
{
    openGLWidget &view = *sharedMainWindow().objectPreview;
    view.setAutoScaleSmallModels(false);
    const int before = ObjectShader::liveBufferCount();
    Shape *box = loadBox(view, m_folder.path(), QVector3D(-5, -5, -5), QVector3D(5, 5, 5));
    QVERIFY(box);
    view.grabFramebuffer();
    // Corners and normals at least; a one-colour object has no colour list
    // to upload.
    const int own = ObjectShader::liveBufferCount() - before;
    QVERIFY(own >= 2);
    // A copy shares the buffers: drawing it uploads nothing, and the buffers
    // live until the last sharer is gone.
    view.makeCurrent();
    Shape *copy = box->clone();
    view.doneCurrent();
    view.container().addObject(copy);
    const int shared = ObjectShader::liveBufferCount();
    view.grabFramebuffer();
    QCOMPARE(ObjectShader::liveBufferCount(), shared);
    // Changing the vertices rebuilds into fresh buffers and lets the old go.
    box->setVerticesDirty(true);
    view.grabFramebuffer();
    QCOMPARE(ObjectShader::liveBufferCount(), shared + own);
    deleteAll(view);
    QCOMPARE(ObjectShader::liveBufferCount(), before);
}

void TestViewRender::objectBelowThePlateShowsTheClipBand()
{
    openGLWidget &view = *sharedMainWindow().objectPreview;
    view.setAutoScaleSmallModels(false);
    Shape *box = loadBox(view, m_folder.path(), QVector3D(-20, -20, -20), QVector3D(20, 20, 20));
    QVERIFY(box);
    box->setColor(kObjectColour);
    auto yellowPixels = [](const QImage &image) {
        return countPixels(image, [](const QColor &c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; });
    };
    view.refreshView();
    QCOMPARE(yellowPixels(view.grabFramebuffer()), 0);

    // Half sunk: the part below the plate is drawn translucent with a yellow
    // band just under the plate; above it the object keeps its colour.
    box->setPositionZ(0);
    box->updateBoundingBox();
    view.refreshView();
    const QImage image = view.grabFramebuffer();
    image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/view_main_window_box_sunk.png"));
    QVERIFY2(yellowPixels(image) > 20, qPrintable(QString::number(yellowPixels(image))));
    const QColor above = image.pixelColor(pixelOf(view, image, QVector3D(0, -20, 10)));
    QVERIFY2(above.blue() > above.red() + 80, qPrintable(above.name()));
}

void TestViewRender::totalsFollowTheSelection()
{
    openGLWidget &view = *sharedMainWindow().objectPreview;
    view.setAutoScaleSmallModels(false);
    QVERIFY(loadBox(view, m_folder.path(), QVector3D(-5, -5, -5), QVector3D(5, 5, 5)));
    Shape *second = loadBox(view, m_folder.path(), QVector3D(-5, -5, -5), QVector3D(5, 5, 5));
    QVERIFY(second);
    QSignalSpy totals(&view, &openGLWidget::computeTotalVertex);
    view.grabFramebuffer();
    QCOMPARE(totals.last().at(1).toInt(), 24);
    QCOMPARE(totals.last().at(0).toInt(), 16);  // distinct corners of both boxes
    second->setSelected(true);
    view.grabFramebuffer();
    QCOMPARE(totals.last().at(1).toInt(), 12);
}

void TestViewRender::texturedRangesDrawTheirMaterials()
{
    const ModelVUR3D model = texturedBox();
    Shape source;
    source.setModelData(model);

    openGLWidget &view = *sharedMainWindow().objectPreview;
    view.setAutoScaleSmallModels(false);
    view.addRenderedShapes({&source});
    QCOMPARE(view.container().objects().size(), std::size_t(1));
    QCOMPARE(view.container().objects().front()->shapeType(), int(Shape::PlacedModel));
    view.refreshView();
    const QImage image2 = view.grabFramebuffer();
    image2.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/view_textured_box.png"));
    const QColor top = image2.pixelColor(pixelOf(view, image2, QVector3D(0, 0, 40)));
    const QColor front = image2.pixelColor(pixelOf(view, image2, QVector3D(0, -20, 20)));
    QVERIFY2(top.red() > top.blue() + 80, qPrintable(top.name()));
    QVERIFY2(front.blue() > front.red() + 80, qPrintable(front.name()));
}

void TestViewRender::textureCacheOwnsItsTextures()
{
    openGLWidget &view = *sharedMainWindow().objectPreview;
    view.grabFramebuffer();
    view.makeCurrent();
    QOpenGLFunctions *gl = view.context()->functions();
    QImage image(4, 4, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    std::vector<unsigned> ids;
    {
        TextureLoaderManager cache;
        QCOMPARE(cache.textureId(QStringLiteral("7")), 0u);
        QVERIFY(!cache.contains(QStringLiteral("7")));
        QVERIFY(cache.loadFromImage(image, QStringLiteral("0")));
        const unsigned first = cache.textureId(QStringLiteral("0"));
        // The same key again: one entry holding the second texture, and the
        // first one is not left behind.
        QVERIFY(cache.loadFromImage(image, QStringLiteral("0")));
        QVERIFY(cache.textureId(QStringLiteral("0")) != first);
        QVERIFY(!gl->glIsTexture(first));
        QVERIFY(cache.loadFromImage(image, QStringLiteral("1")));
        QVERIFY(cache.loadFromImage(image, QStringLiteral("2")));
        QVERIFY(!cache.loadFromFile(m_folder.path() + QStringLiteral("/missing.png"), QStringLiteral("3")));
        for (const char *key : {"0", "1", "2"})
            ids.push_back(cache.textureId(QString::fromLatin1(key)));
        QVERIFY(cache.deleteTexture(QStringLiteral("2")));
        QVERIFY(!cache.deleteTexture(QStringLiteral("2")));  // its id is 0 now
        QVERIFY(cache.contains(QStringLiteral("2")));
    }
    for (unsigned id : ids)
        QVERIFY(!gl->glIsTexture(id));
    view.doneCurrent();
}

void TestViewRender::exceededFacesWallsAndZones()
{
    openGLWidget &view = *sharedMainWindow().objectPreview;
    view.setPlateSize(100, 100, 150);
    view.gridLinesValue(2);
    view.setExceedXPlus(true);
    view.setCleaningWallVisible(0, -60, -60, 50, 50, false, 0, 9);
    view.setDualDisableZone(0, 0, 0, 200, 200, 0, false, 1);
    const QImage image = view.grabFramebuffer();
    image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/view_exceeded_wall_zone_inch.png"));
    view.setExceedXPlus(false);
    view.setCleaningWallVisible(1, 0, 0, 0, 0, false, 0, 1);
    view.setDualDisableZone(1, 0, 0, 0, 0, 0, false, 0);
    view.gridLinesValue(0);
    view.setPlateSize(75, 75, 150);

    // The +X face in the warning colour, the wall in blue over the plate.
    const QColor face = image.pixelColor(pixelOf(view, image, QVector3D(100, 0, 100)));
    QVERIFY2(face.red() > 200 && face.green() < 120 && face.blue() < 100, qPrintable(face.name()));
    const QColor wall = image.pixelColor(pixelOf(view, image, QVector3D(-60 + 16, -60, 0)));
    QVERIFY2(wall.blue() > wall.red() + 60 && wall.green() < 200, qPrintable(wall.name()));
}

void TestViewRender::tooOldContextReportsAndCarriesOn_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("errors");
    QTest::newRow("1.5") << 1 << 5 << 1;
    QTest::newRow("2.0") << 2 << 0 << 1;
    QTest::newRow("2.1") << 2 << 1 << 0;
}

void TestViewRender::tooOldContextReportsAndCarriesOn()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, errors);
    openGLWidget view;
    view.resize(200, 150);
    view.setContextVersionOverride(major, minor);
    QSignalSpy error(&view, &openGLWidget::errorMessageToCloseApp);
    QSignalSpy initialised(&view, &openGLWidget::openGLIsInitialize);
    const QImage image = view.grabFramebuffer();
    QVERIFY(!image.isNull());
    QCOMPARE(error.count(), errors);
    QCOMPARE(initialised.count(), 1);
    if (errors) {
        const QString text = error.first().first().toString();
        QVERIFY(text.contains(QLatin1String("not compatible with VOZuveza")));
        QVERIFY(text.endsWith(QStringLiteral("OpenGL Version %1.%2").arg(major).arg(minor)));
    }
}

void TestViewRender::plateScreenshotsOfTwoPrinterModels()
{
    // The visible models with the smallest and the largest plate.
    PrinterModelList models;
    for (const PrinterModelRecord &m : voz::loadBuiltInPrinterModels())
        if (m.PrintAreaWidth.toInt() > 0)
            models.append(m);
    QVERIFY(models.size() >= 2);
    std::sort(models.begin(), models.end(), [](const PrinterModelRecord &a, const PrinterModelRecord &b) {
        return a.PrintAreaWidth.toInt() < b.PrintAreaWidth.toInt();
    });
    QVERIFY(models.front().PrintAreaWidth != models.back().PrintAreaWidth);

    openGLWidget &view = *sharedMainWindow().objectPreview;
    view.setAutoScaleSmallModels(false);
    int previousPlatePixels = 0;
    for (const PrinterModelRecord &model : {models.front(), models.back()}) {
        const float w = model.PrintAreaWidth.toFloat(), d = model.PrintAreaDepth.toFloat(),
                    h = model.PrintAreaHeight.toFloat();
        view.setPlateSize(w / 2, d / 2, h);
        view.setBuildVolume(int(w), int(d), int(h));
        Shape *box = loadBox(view, m_folder.path(), QVector3D(-15, -10, 0), QVector3D(15, 10, 30));
        QVERIFY(box);
        box->setColor(kObjectColour);
        view.refreshView();
        const QImage image = view.grabFramebuffer();
        const QString name = model.PrinterName;
        QVERIFY(image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/view_plate_%1.png").arg(QString(name).replace(' ', '_'))));

        // A plate corner lies on the outline; the larger plate covers more.
        const QColor edge = image.pixelColor(pixelOf(view, image, QVector3D(-w / 2, -d / 2, 0)));
        QVERIFY2(edge.blue() > edge.red(), qPrintable(name + edge.name()));
        const int platePixels = countPixels(
            image, [](const QColor &c) { return c.blue() > c.red() + 10 && c.green() > c.red(); });
        QVERIFY(platePixels > previousPlatePixels);
        previousPlatePixels = platePixels;
        deleteAll(view);
    }
}

// A large model is handed to the driver in fenced batches; plain and
// textured meshes must look the same whatever the batch size.
void TestViewRender::fencedBatchesDrawTheSameObjects()
{
    const qint64 usual = DrawBacklogLimit::defaultBatch();
    const auto restore = qScopeGuard([usual] { DrawBacklogLimit::setDefaultBatch(usual); });
    openGLWidget &view = *sharedMainWindow().objectPreview;
    view.setAutoScaleSmallModels(false);
    Shape *plain = loadBox(view, m_folder.path(), QVector3D(-60, -20, 0), QVector3D(-30, 20, 30));
    QVERIFY(plain);
    plain->setColor(kObjectColour);
    const ModelVUR3D model = texturedBox();
    Shape source;
    source.setModelData(model);
    view.addRenderedShapes({&source});
    QCOMPARE(view.container().objects().size(), std::size_t(2));
    view.refreshView();
    const QImage whole = view.grabFramebuffer();
    for (const qint64 batch : {qint64(1), qint64(5)}) {
        DrawBacklogLimit::setDefaultBatch(batch);
        view.refreshView();
        QCOMPARE(view.grabFramebuffer(), whole);
    }
}

// On screen, a frame whose meshes take longer than a paint may spend is
// drawn over several paints; once drawn to its end, the screen shows what
// one paint drawing it whole shows: no shadow darkened twice, nothing left
// out or drawn over.
void TestViewRender::frameDrawnOverSeveralPaintsShowsTheWholeFrame()
{
    const qint64 usualBatch = DrawBacklogLimit::defaultBatch();
    const int usualSlice = openGLWidget::frameSliceMs();
    const auto restore = qScopeGuard([=] {
        DrawBacklogLimit::setDefaultBatch(usualBatch);
        openGLWidget::setFrameSliceMs(usualSlice);
    });
    // A view of its own on screen, its frames multisampled as the main
    // window's are.
    openGLWidget view;
    new FrameMultisampler(&view, 4);
    view.resize(640, 480);
    view.setAutoScaleSmallModels(false);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget &window = view;
    // A pyramid standing on its tip: its shadow on the plate lies outside
    // it, each plate pixel under several of its triangles.
    const QVector3D tip(0, 0, 0), a(-30, -30, 40), b(30, -30, 40), c(30, 30, 40), d(-30, 30, 40);
    const QString path = m_folder.filePath(QStringLiteral("pyramid.stl"));
    QVERIFY(writeBinaryStl(path, {{tip, b, a}, {tip, c, b}, {tip, d, c}, {tip, a, d}, {a, b, c}, {a, c, d}}));
    STLfile file;
    file.loadFile(path);
    view.setFileExtension(QStringLiteral("STL"));
    view.renderFile(&file);
    QCOMPARE(view.container().objects().size(), std::size_t(1));
    view.container().objects().front()->setColor(kObjectColour);
    const QPoint at = view.mapTo(&window, QPoint(0, 0));
    // Draws the frame anew and waits for its end; whether a paint left some
    // of it to the next, and what the screen then shows.
    bool underWay = false;
    QImage shown;
    auto drawOnScreen = [&] {
        const int before = view.completedFrames();
        underWay = false;
        view.refreshView();
        QTRY_VERIFY_WITH_TIMEOUT((underWay = underWay || view.frameUnderWay(), view.completedFrames() > before),
                                 60000);
        shown = view.screen()
                    ->grabWindow(window.winId(), at.x(), at.y(), view.width(), view.height())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
    };

    openGLWidget::setFrameSliceMs(600000);
    drawOnScreen();
    QVERIFY(!underWay);
    const QImage whole = shown;
    // One triangle a paint.
    DrawBacklogLimit::setDefaultBatch(1);
    openGLWidget::setFrameSliceMs(0);
    drawOnScreen();
    QVERIFY(underWay);
    shown.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/view_frame_over_several_paints.png"));
    QCOMPARE(shown, whole);
    deleteAll(view);
}

QTEST_MAIN(TestViewRender)
#include "test_view_render.moc"
