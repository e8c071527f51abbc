// The toolpath preview in the main window under a real (Mesa) context: a
// sliced cube drawn as tubes on its printer's plate, the layer slider and the
// single-layer switch, the camera's mouse and keys, the plate of the file's
// printer, the print-time estimate, a broken tube program, the nozzle
// marker's geometry, the tubes kept across a new context, and a file of
// joined copies whose height goes back down.

#include "app/core/PrinterCatalogue.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "preview/GcodeAdvancedView.h"
#include "scene/gl/DrawBacklogLimit.h"
#include "preview/GcodeDrawer.h"
#include "preview/OriginDrawer.h"
#include "preview/PluginSliderWidget.h"
#include "preview/QxtSpanSlider.h"
#include "preview/ShaderHandler.h"
#include "preview/ToolDrawer.h"
#include "preview/TubeBuffer.h"
#include "preview/gcode/GcodeLineStore.h"
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeTypeColors.h"
#include "preview/gcode/GcodeViewParse.h"
#include "preview/openGLGCodeWidget.h"
#include "tests/form/MainWindowFixture.h"
#include "tests/slicing/SliceMeshes.h"
#include "tests/support/SlicingEngine.h"

#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

namespace {

// One G-code text for the preview, from its lines.
QList<GcodeLineStore> oneText(const QStringList &lines)
{
    return {GcodeLineStore::fromLines(lines)};
}

QtMessageHandler defaultHandler = nullptr;
QStringList warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
    if (type == QtDebugMsg || message.startsWith(QLatin1String("QCssParser::parseColorValue"))
        || message.startsWith(QLatin1String("QMetaObject::connectSlotsByName")))
        return;
    defaultHandler(type, context, message);
}

// A tube pixel: the blue of nozzle 1's types, lit or plain; neither the grey
// background nor the sky-blue grid (whose green stands well above its red).
bool isTube(const QColor &c)
{
    return c.blue() > 200 && std::abs(c.red() - c.green()) < 30 && c.blue() - c.red() > 60;
}

QPoint pixelOf(openGLGCodeWidget &view, const QImage &image, const QVector3D &gcodePoint)
{
    const QVector3D clip = (view.projectionMatrix() * view.viewMatrix() * view.gcodeModelTransform())
                               .map(gcodePoint);
    const double scale = double(image.width()) / view.width();
    const double x = (clip.x() + 1) / 2 * view.width() * scale;
    const double y = (1 - (clip.y() + 1) / 2) * view.height() * scale;
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

// Whether any pixel within r of p passes the test.
bool anyNear(const QImage &image, const QPoint &p, int r, const std::function<bool(const QColor &)> &test)
{
    for (int y = p.y() - r; y <= p.y() + r; ++y)
        for (int x = p.x() - r; x <= p.x() + r; ++x)
            if (image.rect().contains(x, y) && test(image.pixelColor(x, y)))
                return true;
    return false;
}

int countPixels(const QImage &image, const std::function<bool(const QColor &)> &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y));
    return n;
}

void sendWheel(QWidget *w, int delta)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent event(at, w->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &event);
}

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The cube's walls from its moves above the first layer, where the skirt
// no longer runs.
QPair<float, float> cubeExtent(const QString &gcode, int axis)
{
    float z = 0, lo = 1e9f, hi = -1e9f;
    for (const QString &line : gcode.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("G1 ")))
            continue;
        const QStringList words = line.section(QLatin1Char(';'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool extruding = false;
        float value = NAN;
        for (const QString &w : words) {
            if (w.startsWith(QLatin1Char('Z')))
                z = w.mid(1).toFloat();
            if (w.startsWith(QLatin1Char('E')))
                extruding = true;
            if (w.startsWith(QLatin1Char(axis == 0 ? 'X' : 'Y')))
                value = w.mid(1).toFloat();
        }
        if (extruding && z > 1.0f && !std::isnan(value)) {
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    }
    return {lo, hi};
}

float cubeFrontY(const QString &gcode)
{
    return cubeExtent(gcode, 1).second;
}

float cubeCentreX(const QString &gcode)
{
    const QPair<float, float> x = cubeExtent(gcode, 0);
    return (x.first + x.second) / 2;
}

QStringList textLines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

// Tube pixels by the colour they were given, lit or plain: the side panel's
// default shell red (237, 28, 36), its infill orange (246, 142, 86) and the
// picked green (10, 200, 30).
bool isShellRed(const QColor &c)
{
    return c.red() > 150 && c.red() - c.green() > 90 && std::abs(c.green() - c.blue()) < 30;
}
bool isInfillOrange(const QColor &c)
{
    return c.red() > 180 && c.green() - c.blue() > 30 && c.red() - c.green() > 50;
}
bool isPickedGreen(const QColor &c)
{
    return c.green() > 150 && c.green() - c.red() > 80 && c.green() - c.blue() > 80;
}

void typeInto(QSpinBox *box, int value)
{
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Enter);
}

std::optional<QColor> pickedColour;
std::optional<QColor> answerColourDialog(const QColor &)
{
    return pickedColour;
}

// What the user sees: the preview's frame with the side panel over it.
QImage previewWithPanel(openGLGCodeWidget &view, QWidget *panel)
{
    QImage shot = view.grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&shot);
    // As a child of the view the panel fills no background of its own.
    panel->render(&painter, panel->pos(), QRegion(), QWidget::DrawChildren);
    return shot;
}

// A G-code text's tubes alone in a preview of their own, 400 x 300.
struct TubesOnlyPreview
{
    explicit TubesOnlyPreview(const QString &text)
    {
        GcodeParser gcode;
        for (const QString &line : textLines(text)) {
            const QByteArray bytes = line.toUtf8();
            gcode.processLine(bytes.constData(), bytes.constData() + bytes.size());
        }
        lines.buildLines(gcode, 5.0, true);
        view.resize(400, 300);
        drawer.setViewParser(&lines);
        drawer.renderMode = true;
        view.addDrawable(&drawer);
    }
    ~TubesOnlyPreview() { view.clearDrawables(); }

    GcodeViewParse lines;
    openGLGCodeWidget view;
    GcodeDrawer drawer;
};

} // namespace

class TestGcodePreviewView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void slicedCubeOnThePlate();
    void layerSliderPicksTheLayersDrawn();
    void sidePanelDrivesTheTubes();
    void sidePanelColoursAndLayouts();
    void cameraFollowsMouseAndKeys();
    void headerMachineSetsThePlate_data();
    void headerMachineSetsThePlate();
    void plainGcodeGetsAPrintTime();
    void brokenTubeProgramKeepsPainting_data();
    void brokenTubeProgramKeepsPainting();
    void toolMarkerGeometry();
    void tubesSurviveANewContext_data();
    void tubesSurviveANewContext();
    void fencedBatchesDrawTheSamePicture();
    void tubesCutIntoDrawCallsDrawTheSamePicture_data();
    void tubesCutIntoDrawCallsDrawTheSamePicture();
    void joinedCopiesDrawInBoundedParts();

private:
    QString sliceCube();
    QString m_cube;   // G-code of a 20 mm cube at 0.2 mm layers
};

QString TestGcodePreviewView::sliceCube()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/DIZazivovarIri/VOZazaro");
    QDir().mkpath(folder);
    const QString para = folder + QStringLiteral("/slicePara.txt");
    QFile file(para);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(QStringLiteral(R"({"PrinterModel":"ts1MX0A000","Material":"PLA","NozzleDiameter":"0.4",
        "Quality":"Standard","LayerHeight":"0.2","FirstLayerHeight":"0.2","Infill3DDensity":"0.10",
        "InfillType":"0","CallFromAPP":"VOZazaro test","SaveTo":"%1","FileSource":"cube.stl",
        "ColorDpiX":"600"})")
                   .arg(folder + QStringLiteral("/1.3w"))
                   .toUtf8());
    file.close();
    // On the plate (origin at its centre) the cube's corners are (10, 20)
    // and (30, 40).
    const std::vector<double> cube = slice_meshes::box(10, 20, 20, 20, 20);
    const int counts[1] = {int(cube.size() / 9)};
    if (sliceInitial(cube.data(), counts, 1, 1, para.toLocal8Bit().constData(), "") != 0)
        return QString();
    int progress = 0;
    if (slice(&progress) != 0)
        return QString();
    QString gcode;
    int writeProgress = 0;
    if (sliceExportMemory(&writeProgress, gcode, 1) != 0)
        return QString();
    return gcode;
}

void TestGcodePreviewView::initTestCase()
{
    defaultHandler = qInstallMessageHandler(collectWarnings);
    VOZ_REQUIRE_SLICING_ENGINE();
    m_cube = sliceCube();
    QVERIFY(!m_cube.isEmpty());
    RedEzuzaru &window = sharedMainWindow();
    window.showObject->setCurrentIndex(1);
    window.glwVisualizer->resize(900, 700);
}

void TestGcodePreviewView::slicedCubeOnThePlate()
{
    RedEzuzaru &window = sharedMainWindow();
    openGLGCodeWidget &view = *window.glwVisualizer;
    // The plate of the sliced printer (150 mm square), as its choice sets it.
    view.setBuildVolume(75, 75, 150);
    window.showGcodeInPreview(oneText(textLines(m_cube)), false);
    QCOMPARE(window.lastLayerCount, 100);
    // The preview draws the cube's walls where the plate held the cube.
    const QPair<float, float> xs = cubeExtent(m_cube, 0), ys = cubeExtent(m_cube, 1);
    const QVector3D wallsA = view.gcodeModelTransform().map(QVector3D(xs.first, ys.first, 0));
    const QVector3D wallsB = view.gcodeModelTransform().map(QVector3D(xs.second, ys.second, 0));
    const QString walls = QStringLiteral("%1..%2 %3..%4").arg(wallsA.x()).arg(wallsB.x()).arg(wallsA.y()).arg(wallsB.y());
    QVERIFY2(std::fabs(std::min(wallsA.x(), wallsB.x()) - 10) < 0.5f && std::fabs(std::max(wallsA.x(), wallsB.x()) - 30) < 0.5f,
             qPrintable(walls));
    QVERIFY2(std::fabs(std::min(wallsA.y(), wallsB.y()) - 20) < 0.5f && std::fabs(std::max(wallsA.y(), wallsB.y()) - 40) < 0.5f,
             qPrintable(walls));
    for (PluginSliderWidget *slider : {window.widget_Slider, window.widget_Slider_2}) {
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->upperValue(), 100);
        QCOMPARE(slider->lowerValue(), 0);
    }
    QCOMPARE(printFileModelCode, QStringLiteral("ts1MX0A000"));
    QCOMPARE(window.gcodeDrawers.size(), 1);
    GcodeDrawer *drawer = window.gcodeDrawers.first();
    // The view parser holds the lines until the first paint builds the tubes.
    const QVector3D mn = drawer->boundsMin();
    const QVector3D mx = drawer->boundsMax();
    QVERIFY2(std::fabs(mx.z() - 20) < 0.3f, qPrintable(QString::number(mx.z())));
    const QVector3D centre = (mn + mx) / 2;
    // Drawables in registration order: origin, tubes, marker.
    QCOMPARE(view.drawableList().size(), 3);
    QCOMPARE(view.drawableList().at(1), static_cast<ShaderDrawable *>(drawer));

    const QImage image = view.grabFramebuffer();
    QVERIFY(!image.isNull());
    image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_cube_plate_150.png"));
    QVERIFY(drawer->renderData.meshData[0]);
    QVERIFY(!drawer->hasVertexBuffer());
    // The tubes live in GL; the meshes keep no vertex or index of them.
    QCOMPARE(int(drawer->tubes().size()), 1);
    QVERIFY(drawer->tubes().front()->vertexCount() > 1000);
    for (const ModelStripMesh *mesh : drawer->renderData.meshData[0]->meshes) {
        QVERIFY(mesh->positions.isEmpty() && mesh->normals.isEmpty());
        for (const ModelStripMesh::LayerMap &lists : mesh->layerLists)
            for (const LayerIndexList *list : lists)
                QVERIFY(list->indices.isEmpty());
    }
    QCOMPARE(drawer->renderData.layerTo, 99);

    // The wall facing the viewer (G-code +Y lies towards the front): lit
    // lighter than the plain shell colour (0, 0, 255).
    const QPoint wall = pixelOf(view, image, QVector3D(centre.x(), mx.y(), 10));
    QVERIFY(anyNear(image, wall, 2, [](const QColor &c) {
        return isTube(c) && c.red() > 60 && c.green() > 60;
    }));
    // Axes at the plate corner: X runs along the back edge in red, Y towards
    // the viewer in green.
    QVERIFY(anyNear(image, pixelOf(view, image, QVector3D(5, 0, 0)), 3,
                    [](const QColor &c) { return c.red() > 180 && c.green() < 120 && c.blue() < 120; }));
    QVERIFY(anyNear(image, pixelOf(view, image, QVector3D(0, 5, 0)), 3,
                    [](const QColor &c) { return c.green() > 150 && c.red() < 120 && c.blue() < 120; }));
    // Grid lines on the background colour.
    QCOMPARE(image.pixelColor(3, 3), QColor(237, 237, 237));
    const int gridPixels = countPixels(image, [](const QColor &c) {
        return std::abs(c.red() - 135) < 8 && std::abs(c.green() - 206) < 8 && std::abs(c.blue() - 235) < 8;
    });
    QVERIFY2(gridPixels > 200, qPrintable(QString::number(gridPixels)));

    // A larger plate for the second screenshot; the corner moves with it.
    view.setBuildVolume(557.5f, 235, 200);
    for (int i = 0; i < 12; ++i)
        sendWheel(&view, -120);
    const QImage large = view.grabFramebuffer();
    large.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_cube_plate_557.png"));
    QVERIFY(anyNear(large, pixelOf(view, large, QVector3D(2, 0, 0)), 2,
                    [](const QColor &c) { return c.red() > 150 && c.green() < 140 && c.blue() < 140; }));
    for (int i = 0; i < 12; ++i)
        sendWheel(&view, 120);
    view.setBuildVolume(150, 150, 150);
}

void TestGcodePreviewView::layerSliderPicksTheLayersDrawn()
{
    RedEzuzaru &window = sharedMainWindow();
    openGLGCodeWidget &view = *window.glwVisualizer;
    window.showGcodeInPreview(oneText(textLines(m_cube)), false);
    GcodeDrawer *drawer = window.gcodeDrawers.first();
    view.grabFramebuffer();
    // The cube's own front wall (the skirt lies further out), brought to the
    // middle of the view by a middle drag and zoomed in on.
    const float front = cubeFrontY(m_cube);
    const float cx = cubeCentreX(m_cube);
    const QVector3D eye = view.viewMatrix().map(view.gcodeModelTransform().map(QVector3D(cx, front, 2)));
    const QPoint from(view.width() / 2, view.height() / 2);
    sendMouse(&view, QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(&view, QEvent::MouseMove, from + QPoint(qRound(-eye.x() / 0.2f), qRound(eye.y() / 0.2f)), Qt::NoButton,
              Qt::MiddleButton);
    sendMouse(&view, QEvent::MouseButtonRelease, from, Qt::MiddleButton, Qt::NoButton);
    for (int i = 0; i < 12; ++i)
        sendWheel(&view, 120);
    const QVector3D mx(cx, front, 0);
    // Tube pixels on screen above the cube's back top edge at a height, over
    // the cube's width.
    const QPair<float, float> xs = cubeExtent(m_cube, 0);
    const float back = cubeExtent(m_cube, 1).first;
    auto tubesAbove = [&](const QImage &image, float z) {
        const QPoint left = pixelOf(view, image, QVector3D(xs.first, back, z));
        const QPoint right = pixelOf(view, image, QVector3D(xs.second, back, z));
        int n = 0;
        for (int y = 0; y < std::min(left.y(), right.y()) - 2; ++y)
            for (int x = std::min(left.x(), right.x()); x <= std::max(left.x(), right.x()); ++x)
                n += isTube(image.pixelColor(x, y));
        return n;
    };
    QVERIFY(tubesAbove(view.grabFramebuffer(), 2.0f) > 100);

    PluginSliderWidget *slider = window.widget_Slider_2;
    // All layers: the end box at the top of the slider, the start box at its foot.
    QCOMPARE(slider->form().spinBox_mainSpinBox_End->y(), 4);
    QCOMPARE(slider->form().spinBox_mainSpinBox_Start->y(), 211);
    typeInto(slider->form().spinBox_mainSpinBox_End, 10);
    typeInto(slider->form().spinBox_mainSpinBox_Start, 3);
    QCOMPARE(slider->upperValue(), 10);
    QCOMPARE(slider->lowerValue(), 3);
    QCOMPARE(drawer->renderData.layerFrom, 2);
    QCOMPARE(drawer->renderData.layerTo, 9);
    QImage image = view.grabFramebuffer();
    image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_cube_layers_3_to_10.png"));
    QVERIFY(anyNear(image, pixelOf(view, image, QVector3D(cx, mx.y(), 1.4f)), 2, isTube));
    QCOMPARE(tubesAbove(image, 2.0f), 0);

    // Single layer, ticked as the user does: only index 9, the top of the range.
    window.chk_SingleLayer_2->click();
    QVERIFY(window.chk_SingleLayer_2->isChecked());
    QCOMPARE(drawer->renderData.layerFrom, 9);
    QCOMPARE(drawer->renderData.layerTo, 9);
    QVERIFY(!slider->form().spinBox_mainSpinBox_Start->isVisibleTo(slider));
    image = view.grabFramebuffer();
    image.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_cube_single_layer_10.png"));
    QVERIFY(!anyNear(image, pixelOf(view, image, QVector3D(cx, mx.y(), 1.0f)), 1, isTube));
    QVERIFY(anyNear(image, pixelOf(view, image, QVector3D(cx, mx.y(), 1.9f)), 2, isTube));
    window.chk_SingleLayer_2->click();
    QVERIFY(!window.chk_SingleLayer_2->isChecked());
    QVERIFY(slider->form().spinBox_mainSpinBox_Start->isVisibleTo(slider));

    // Upper 0 hides the drawer; lower values 0 and 1 both start at layer 0.
    slider->setValue(0);
    QVERIFY(!drawer->visible);
    image = view.grabFramebuffer();
    QCOMPARE(tubesAbove(image, 0.0f), 0);
    for (float z : {0.3f, 1.0f, 1.9f})
        QVERIFY(!anyNear(image, pixelOf(view, image, QVector3D(cx, mx.y(), z)), 2, isTube));
    slider->setValue(100);
    QVERIFY(drawer->visible);
    slider->form().verticalSlider_mainSlider->setLowerValue(1);
    QCOMPARE(drawer->renderData.layerFrom, 0);

    // Another page shown: the slider leaves the drawer alone.
    window.showObject->setCurrentIndex(0);
    slider->setValue(50);
    QCOMPARE(drawer->renderData.layerTo, 99);
    window.showObject->setCurrentIndex(1);

    // No drawer at all: the slider only asks for a repaint.
    QList<GcodeDrawer *> loaded;
    loaded.swap(window.gcodeDrawers);
    slider->setValue(0);
    slider->setValue(100);
    loaded.swap(window.gcodeDrawers);

    // A file of comments only.
    window.showGcodeInPreview(oneText({QStringLiteral("; a comment"), QStringLiteral(";perimeter_start")}), false);
    QCOMPARE(window.lastLayerCount, 0);
    QCOMPARE(slider->maximum(), 0);
    QCOMPARE(slider->upperValue(), 0);
    QCOMPARE(slider->form().spinBox_mainSpinBox_End->pos(), slider->spinBoxPoint(0));
    view.grabFramebuffer();
}

void TestGcodePreviewView::sidePanelDrivesTheTubes()
{
    RedEzuzaru &window = sharedMainWindow();
    openGLGCodeWidget &view = *window.glwVisualizer;
    GcodeAdvancedView *panel = window.widget_AdvancedGcodeView_GL;
    auto *f = panel->form();
    window.showGcodeInPreview(oneText(textLines(m_cube)), false);
    window.showAdvancedPreviewOfPrintFile();
    GcodeRenderData &record = window.gcodeDrawers.first()->renderData;
    QCOMPARE(GcodeAdvancedView::registeredRenderData(), QList<GcodeRenderData *>{&record});
    QVERIFY(panel->isVisibleTo(&window));
    QCOMPARE(panel->geometry(), QRect(10, 0, 196, 520));
    QVERIFY(!window.gcodeAdvancedView->isVisibleTo(&window));
    // The window's panel keeps the loader's range 0..layers; the hidden
    // registry panel took the records' 1..layers.
    QxtSpanSlider *span = f->verticalSlider_mainSlider;
    QCOMPARE(span->minimum(), 0);
    QCOMPARE(span->maximum(), 100);
    QCOMPARE(window.gcodeAdvancedView->maximum(), 100);
    QCOMPARE(record.layerFrom, 0);
    QCOMPARE(record.layerTo, 99);

    // The camera still looks at the cube's front wall (previous test).
    const float front = cubeFrontY(m_cube);
    const float cx = cubeCentreX(m_cube);
    QImage image;
    auto wallAt = [&](float z, int r, bool (*test)(const QColor &)) {
        return anyNear(image, pixelOf(view, image, QVector3D(cx, front, z)), r, test);
    };
    // The records hold one layer, and the wall shows tubes at its height
    // only, not below or above it.
    auto expectOnlyLayer = [&](int index, float inside, float below, float above) {
        QCOMPARE(record.layerFrom, index);
        QCOMPARE(record.layerTo, index);
        image = view.grabFramebuffer();
        QVERIFY(wallAt(inside, 2, isShellRed));
        QVERIFY(!wallAt(below, 1, isShellRed));
        QVERIFY(!wallAt(above, 1, isShellRed));
    };
    // Structure mode: the shell in the panel's red, no longer nozzle blue.
    image = view.grabFramebuffer();
    QVERIFY(wallAt(1.0f, 2, isShellRed));
    QVERIFY(!wallAt(1.0f, 2, isTube));
    const QImage shot = previewWithPanel(view, panel);
    shot.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_side_panel_structure.png"));
    // The panel is drawn: its slider's cyan and its grey texts over the frame.
    const QRect panelArea = panel->geometry();
    QVERIFY(countPixels(shot.copy(panelArea), [](const QColor &c) {
                return c.red() < 110 && c.green() > 170 && c.blue() > 185;
            }) > 300);
    QVERIFY(countPixels(shot.copy(panelArea), [](const QColor &c) {
                return c.red() < 140 && std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12;
            }) > 100);

    // Single layer, then the upper handle dragged to layer 10: the lower
    // handle and the start box come along, and only that layer is drawn.
    f->checkBox_SingleLayer->click();
    span->setUpperPosition(10);
    QCOMPARE(span->lowerPosition(), 10);
    QCOMPARE(f->spinBox_mainSpinBox_Start->value(), 10);
    QCOMPARE(f->spinBox_mainSpinBox_Start->y(), f->spinBox_mainSpinBox_End->y());
    expectOnlyLayer(9, 1.9f, 1.0f, 3.0f);
    previewWithPanel(view, panel).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_side_panel_single_layer.png"));

    // Single layer off: an end typed below the start draws exactly the start layer.
    f->checkBox_SingleLayer->click();
    typeInto(f->spinBox_mainSpinBox_Start, 5);
    typeInto(f->spinBox_mainSpinBox_End, 3);
    QCOMPARE(f->spinBox_mainSpinBox_End->value(), 5);
    expectOnlyLayer(4, 0.9f, 0.3f, 1.9f);

    // All layers; the shell unticked stays hidden in structure mode and
    // shows, in the nozzle's blue, in nozzle mode.
    typeInto(f->spinBox_mainSpinBox_End, 100);
    typeInto(f->spinBox_mainSpinBox_Start, 1);
    QCOMPARE(record.layerFrom, 0);
    QCOMPARE(record.layerTo, 99);
    f->checkBox_Shell->click();
    image = view.grabFramebuffer();
    QVERIFY(!wallAt(1.0f, 2, isShellRed));
    f->pb_NozzleExtension->click();
    QVERIFY(panel->isNozzleMode());
    image = view.grabFramebuffer();
    QVERIFY(wallAt(1.0f, 2, isTube));
    QVERIFY(!wallAt(1.0f, 2, isShellRed));
    previewWithPanel(view, panel).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_side_panel_nozzle.png"));
    f->pb_StructrueExtension->click();
    QVERIFY(!panel->isNozzleMode());
    QCOMPARE(record.layerTo, 99);
    image = view.grabFramebuffer();
    QVERIFY(!wallAt(1.0f, 2, isShellRed));
    QVERIFY(!wallAt(1.0f, 2, isTube));
    f->checkBox_Shell->click();
    image = view.grabFramebuffer();
    QVERIFY(wallAt(1.0f, 2, isShellRed));
}

void TestGcodePreviewView::sidePanelColoursAndLayouts()
{
    RedEzuzaru &window = sharedMainWindow();
    openGLGCodeWidget &view = *window.glwVisualizer;
    GcodeAdvancedView *panel = window.widget_AdvancedGcodeView_GL;
    auto *f = panel->form();
    GcodeAdvancedView::setColorDialogHook(&answerColourDialog);
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    auto showCube = [&] {
        window.showGcodeInPreview(oneText(textLines(m_cube)), false);
        window.showAdvancedPreviewOfPrintFile();
        // One layer seen from above shows its infill.
        f->checkBox_SingleLayer->click();
        f->verticalSlider_mainSlider->setUpperPosition(10);
        return view.grabFramebuffer();
    };
    QImage image = showCube();
    // Lit shell edges can look orange too: the infill is most of them.
    const int orange = countPixels(image, isInfillOrange);
    QVERIFY2(orange > 200, qPrintable(QString::number(orange)));

    // A picked infill colour is stored, shown on its swatch and drawn.
    pickedColour = QColor(10, 200, 30);
    f->pb_Infill->click();
    QCOMPARE(settings.value(QStringLiteral("UserInfillColor")).toString(), QStringLiteral("10, 200, 30, 255"));
    QCOMPARE(f->pb_Infill->styleSheet(), QStringLiteral("background-color: #0ac81e; border-style:none;"));
    image = view.grabFramebuffer();
    QVERIFY(countPixels(image, isPickedGreen) > orange / 2);
    QVERIFY(countPixels(image, isInfillOrange) < orange / 2);
    // A cancelled dialog changes nothing.
    pickedColour.reset();
    f->pb_Shell->click();
    QVERIFY(!settings.contains(QStringLiteral("UserShellColor")));
    QVERIFY(countPixels(view.grabFramebuffer(), isPickedGreen) > 50);

    // A restart on the same settings: the panel's colour comes back from
    // the settings through the window, and infill draws green again.
    panel->setUserColor(3, QColor(246, 142, 86));
    window.applyLoadingExtruderColours();
    window.applyUserPreviewColors(0);
    image = showCube();
    QVERIFY(countPixels(image, isPickedGreen) > orange / 2);
    QVERIFY(countPixels(image, isInfillOrange) < orange / 2);
    settings.remove(QStringLiteral("UserInfillColor"));
    const QVector4D infill = defaultGcodeTypeColor(0, GCode_Infill);
    setGcodeTypeColor(0, GCode_Infill, QColor::fromRgbF(infill.x(), infill.y(), infill.z()), false);

    // A colour printer gets the colour-mode strip; its toggle goes to the
    // colour view, and the twin strip over the build plate comes back.
    window.fullColorPrint = true;
    showCube();
    QVERIFY(f->widget_ColorModeSwitch->isVisibleTo(panel));
    QCOMPARE(f->widget_LayerControl->y(), 40);
    previewWithPanel(view, panel).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_side_panel_colour_printer.png"));
    f->pb_ColorModeSwitch->click();
    QCOMPARE(window.showObject->currentIndex(), 0);
    QVERIFY(!panel->isVisibleTo(&window));
    GcodeAdvancedView *strip = window.widget_AdvancedGcodeView_STL;
    QVERIFY(strip->isVisibleTo(&window));
    QCOMPARE(strip->geometry(), QRect(10, 6, 196, 37));
    strip->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_side_panel_plate_strip.png"));
    strip->form()->pb_ColorModeSwitch->click();
    QCOMPARE(window.showObject->currentIndex(), 1);
    QVERIFY(panel->isVisibleTo(&window));
    QVERIFY(!strip->isVisibleTo(&window));
    window.fullColorPrint = false;

    // G-code without structure markers: the layer controls only.
    window.showGcodeInPreview(oneText({QStringLiteral("G1 Z0.2 F600"), QStringLiteral("G1 X10 Y10 E1"),
                                QStringLiteral("G1 Z0.4"), QStringLiteral("G1 X20 Y10 E2")}),
                              false);
    window.showAdvancedPreviewOfPrintFile();
    QVERIFY(!f->widget_ColorModeSwitch->isVisibleTo(panel));
    // Cut 10 pixels below the single-layer box: the mode rows are out of sight.
    QCOMPARE(f->widget_AdanceGcodeView->height(), f->checkBox_SingleLayer->geometry().bottom() + 11);
    QVERIFY(f->widget_AdanceGcodeView->height() < f->widget_Structure->y() + f->rb_Structure->height());
    previewWithPanel(view, panel).save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_side_panel_layers_only.png"));
    GcodeAdvancedView::setColorDialogHook(nullptr);
}

void TestGcodePreviewView::cameraFollowsMouseAndKeys()
{
    RedEzuzaru &window = sharedMainWindow();
    openGLGCodeWidget &view = *window.glwVisualizer;
    view.grabFramebuffer();
    QSignalSpy closeRecent(&view, &openGLGCodeWidget::CloseOpenRecentUI);
    QSignalSpy hotkeys(&view, &openGLGCodeWidget::Signal_ToHotkeys);

    // Zoom limits: 0.35 mm after start-up, 10 mm after a reset, 1575 mm out.
    QCOMPARE(view.orbitCamera().minDistance, 0.35);
    for (int i = 0; i < 100; ++i)
        sendWheel(&view, 120);
    QCOMPARE(view.orbitCamera().distance, 0.35);
    const double before = view.orbitCamera().distance;
    sendWheel(&view, 0);
    QCOMPARE(view.orbitCamera().distance, before);
    view.resetView();
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(view.orbitCamera().distance, 10.0);
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view.orbitCamera().distance, 1575.0);
    QTest::keyClick(&view, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(std::fabs(view.orbitCamera().distance - 1575 / 1.1) < 1e-6);
    view.resetView();

    // A right drag of a third of the smaller side turns 0.9 rad.
    const double azimuth = view.orbitCamera().azimuth;
    const int third = std::min(view.width(), view.height()) / 3;
    const QPoint start(view.width() / 2 - third / 2, view.height() / 2);
    sendMouse(&view, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    sendMouse(&view, QEvent::MouseMove, start + QPoint(third, 0), Qt::NoButton, Qt::RightButton);
    sendMouse(&view, QEvent::MouseButtonRelease, start + QPoint(third, 0), Qt::RightButton, Qt::NoButton);
    const double expected = -0.9 * third / (std::min(view.width(), view.height()) / 3.0f);
    QVERIFY2(std::fabs(view.orbitCamera().azimuth - (azimuth + expected)) < 1e-5,
             qPrintable(QString::number(view.orbitCamera().azimuth)));
    QCOMPARE(closeRecent.count(), 1);

    // A middle drag pans 0.2 mm per pixel and a reset keeps the pan.
    const QVector3D panBefore = view.pan();
    sendMouse(&view, QEvent::MouseButtonPress, start, Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(&view, QEvent::MouseMove, start + QPoint(10, 5), Qt::NoButton, Qt::MiddleButton);
    QVERIFY((view.pan() - panBefore - QVector3D(-2, 1, 0)).length() < 1e-4f);
    view.resetView();
    QVERIFY((view.pan() - panBefore - QVector3D(-2, 1, 0)).length() < 1e-4f);

    // The left button moves nothing, but still closes the recent-file lists.
    const QMatrix4x4 viewBefore = view.viewMatrix();
    sendMouse(&view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&view, QEvent::MouseMove, start + QPoint(80, 40), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(view.viewMatrix(), viewBefore);
    QCOMPARE(closeRecent.count(), 3);

    // The view only forwards the keys; the window's own handling of them
    // (Ctrl+Q closes the program, Ctrl+S saves) is not this test's.
    QVERIFY(QObject::disconnect(&view, &openGLGCodeWidget::Signal_ToHotkeys, &window,
                                &RedEzuzaru::execHotKeysfromOpenGl));
    const auto reconnect = qScopeGuard([&] {
        QObject::connect(&view, &openGLGCodeWidget::Signal_ToHotkeys, &window, &RedEzuzaru::execHotKeysfromOpenGl);
    });
    QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(hotkeys.count(), 1);
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_S);
    QCOMPARE(hotkeys.count(), 1);
    for (Qt::Key key : {Qt::Key_Q, Qt::Key_P, Qt::Key_I, Qt::Key_N})
        QTest::keyClick(&view, key, Qt::ControlModifier);
    QCOMPARE(hotkeys.count(), 5);
}

void TestGcodePreviewView::headerMachineSetsThePlate_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<bool>("dual");
    // The half sizes are the print centre the file was sliced for, to the
    // half millimetre.
    QTest::addColumn<float>("halfWidth");
    QTest::addColumn<float>("halfDepth");
    QTest::newRow("large dual head") << "de1ZE1Z0" << false << 557.5f << 235.0f;
    QTest::newRow("dual nozzle model") << "zu1DA3V0" << false << 147.5f << 150.0f;
    QTest::newRow("dual nozzle model printing with both") << "zu1DA3V0" << true << 145.0f << 135.0f;
    QTest::newRow("odd bed width") << "ts1JPXB0" << false << 87.5f << 87.5f;
    QTest::newRow("unknown code keeps the plate") << "zz9ZZ9Z0" << false << 111.9f << 99.0f;
    QTest::newRow("no code keeps the plate") << "" << false << 111.9f << 99.0f;
}

void TestGcodePreviewView::headerMachineSetsThePlate()
{
    QFETCH(QString, machine);
    QFETCH(bool, dual);
    QFETCH(float, halfWidth);
    QFETCH(float, halfDepth);
    RedEzuzaru &window = sharedMainWindow();
    // The whole catalogue: files may come from models this window hides.
    QFile catalogue(voz::printerCatalogueResource());
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    const PrinterModelList shown = window.printerModels;
    window.printerModels = voz::readPrinterCatalogue(catalogue.readAll());
    window.glwVisualizer->setBuildVolume(111.9f, 99, 150);
    dualNozzleMode = dual;
    QStringList lines{QStringLiteral("; machine = ") + machine, QStringLiteral("G1 X10 Y10 F600")};
    if (machine.isEmpty())
        lines.removeFirst();
    window.showGcodeInPreview(oneText(lines), false);
    dualNozzleMode = false;
    window.printerModels = shown;
    QCOMPARE(window.glwVisualizer->plateWidthHalf(), halfWidth);
    QCOMPARE(window.glwVisualizer->plateDepthHalf(), halfDepth);
    window.glwVisualizer->setBuildVolume(150, 150, 150);
}

void TestGcodePreviewView::plainGcodeGetsAPrintTime()
{
    RedEzuzaru &window = sharedMainWindow();
    window.showGcodeInPreview(oneText({QStringLiteral("G1 X10 F600")}), true);
    QCOMPARE(window.printTimeSeconds, 1.0);
    QCOMPARE(window.lbl_PrintTimeValue->text(), QStringLiteral("00h:00m:1s"));

    // No feed rate yet: 1000 mm/min; then it carries over.
    window.showGcodeInPreview(oneText({QStringLiteral("G1 X50"), QStringLiteral("G1 X100")}), true);
    QVERIFY(std::fabs(window.printTimeSeconds - 100 * 60 / 1000.0) < 1e-9);

    // An M205 line, comment or not, never reaches the parser: no section
    // marker opens and no move is made.
    window.showGcodeInPreview(oneText({QStringLiteral(";infill_start M205"), QStringLiteral("G1 X20 F600 ; M205"),
                                QStringLiteral("G1 X30 F600")}), true);
    QVERIFY(!window.gcodeParser.inInfill());
    QCOMPARE(window.printTimeSeconds, 3.0);

    // Printed times of the Part's table, through the header-less estimate.
    struct Case
    {
        double seconds;
        const char *text;
    };
    for (const Case &c : {Case{3725, "1h:7m:3s"}, Case{50, "00h:00m:54s"}, Case{3000, "00h:54m:0s"}}) {
        window.printTimeSeconds = c.seconds;
        window.setPrintTime();
        QCOMPARE(window.lbl_PrintTimeValue->text(), QString::fromLatin1(c.text));
    }
    // Encrypted print files show the header's time only.
    window.showGcodeInPreview(oneText({QStringLiteral("G1 X10 F600")}), false);
    QCOMPARE(window.lbl_PrintTimeValue->text(), QString());
}

void TestGcodePreviewView::brokenTubeProgramKeepsPainting_data()
{
    QTest::addColumn<QString>("vertexSource");
    QTest::addColumn<QString>("failure");
    QTest::newRow("compile") << QStringLiteral("this is not a shader") << "its vertex shader did not compile";
    // Compiles, but a program without main() does not link.
    QTest::newRow("link") << QStringLiteral("attribute vec3 a_Position;\nvoid notMain() {}")
                          << "it did not link";
}

void TestGcodePreviewView::brokenTubeProgramKeepsPainting()
{
    QFETCH(QString, vertexSource);
    QFETCH(QString, failure);
    openGLGCodeWidget view;
    view.resize(320, 240);
    view.setStripMeshSources(vertexSource, ShaderHandler::stripMeshFragmentSource());
    OriginDrawer origin;
    GcodeDrawer drawer;
    GcodeViewParse parser;
    drawer.setViewParser(&parser);
    drawer.renderMode = true;
    view.addDrawable(&origin);
    view.addDrawable(&drawer);
    warnings.clear();
    const QImage image = view.grabFramebuffer();
    view.grabFramebuffer();
    QVERIFY(!image.isNull());
    // One warning in words, however often the view paints.
    const QString expected = QStringLiteral("Shader program \"New GCode Render Method\" is unusable, %1;").arg(failure);
    QCOMPARE(warnings.filter(QStringLiteral("New GCode Render Method")).size(), 1);
    QVERIFY2(warnings.join('\n').contains(expected), qPrintable(warnings.join('\n')));
    QCOMPARE(view.stripMeshProgram()->uniformLocationOf(U_ViewMatrix), -1);
    // The plate and the origin axes are still drawn.
    QCOMPARE(image.pixelColor(3, 3), QColor(237, 237, 237));
    QVERIFY(countPixels(image, [](const QColor &c) { return c.red() > 180 && c.green() < 120 && c.blue() < 120; })
            > 0);
    view.clearDrawables();
}

void TestGcodePreviewView::toolMarkerGeometry()
{
    ToolDrawer tool;
    tool.setDiameter(3);
    tool.setLength(30);
    tool.setTipAngle(15);
    QVERIFY(std::fabs(tool.getConeHeight() - 11.393631169087728) < 1e-12);
    QCOMPARE(tool.getLength(), 30.0);
    tool.updateData();
    QCOMPARE(tool.lines().size(), 2 * (16 + 40));
    tool.setTipAngle(2);
    QVERIFY(std::fabs(tool.getConeHeight() - 85.94) < 0.01);
    QCOMPARE(tool.getLength(), tool.getConeHeight());
    tool.setTipAngle(15);
    QVERIFY(std::fabs(tool.getLength() - 85.94) < 0.01);
    tool.setTipAngle(180);
    QCOMPARE(tool.getConeHeight(), 0.0);
    tool.updateData();
    QCOMPARE(tool.lines().size(), 2 * (16 + 60));   // the plate circle too

    // Setting the same position again does not mark it dirty.
    tool.refreshRenderData();
    tool.setToolPosition(QVector3D(1, 2, 3));
    QVERIFY(tool.isDirty());
    tool.refreshRenderData();
    tool.setToolPosition(QVector3D(1, 2, 3));
    QVERIFY(!tool.isDirty());

    OriginDrawer origin;
    origin.updateData();
    QCOMPARE(origin.lines().size(), 32);
}

// The view moved into another window gets a new context: the tubes built in
// the old one are drawn the same from the new one, in one GL buffer or in
// several.
void TestGcodePreviewView::tubesSurviveANewContext_data()
{
    QTest::addColumn<qint64>("bufferBytes");
    QTest::addColumn<bool>("split");
    QTest::newRow("one buffer") << TubeBuffer::bufferBytes() << false;
    QTest::newRow("several buffers") << qint64(16 * 1024) << true;
}

void TestGcodePreviewView::tubesSurviveANewContext()
{
    QFETCH(qint64, bufferBytes);
    QFETCH(bool, split);
    const qint64 usual = TubeBuffer::bufferBytes();
    TubeBuffer::setBufferBytes(bufferBytes);
    const auto restore = qScopeGuard([usual] { TubeBuffer::setBufferBytes(usual); });
    QWidget otherWindow;
    TubesOnlyPreview preview(m_cube);
    openGLGCodeWidget &view = preview.view;
    GcodeDrawer &drawer = preview.drawer;
    const QImage before = view.grabFramebuffer();
    QCOMPARE(int(drawer.tubes().size()), 1);
    QCOMPARE(drawer.tubes().front()->bufferCount() > 1, split);
    drawer.visible = false;
    QVERIFY(view.grabFramebuffer() != before);
    drawer.visible = true;

    QSignalSpy contextGone(view.context(), &QOpenGLContext::aboutToBeDestroyed);
    view.setParent(&otherWindow);
    const QImage after = view.grabFramebuffer();
    QCOMPARE(contextGone.count(), 1);
    QCOMPARE(after, before);
}

// Large previews are drawn in fenced batches so the driver never queues a
// whole frame; waiting for a batch must not change or lose any of it.
void TestGcodePreviewView::fencedBatchesDrawTheSamePicture()
{
    const qint64 usual = DrawBacklogLimit::defaultBatch();
    const auto restore = qScopeGuard([usual] { DrawBacklogLimit::setDefaultBatch(usual); });
    TubesOnlyPreview preview(m_cube);
    openGLGCodeWidget &view = preview.view;
    GcodeDrawer &drawer = preview.drawer;
    const QImage whole = view.grabFramebuffer();
    drawer.visible = false;
    QVERIFY(view.grabFramebuffer() != whole);
    drawer.visible = true;
    for (const qint64 batch : {qint64(1), qint64(7), qint64(500)}) {
        DrawBacklogLimit::setDefaultBatch(batch);
        QCOMPARE(view.grabFramebuffer(), whole);
    }
}

// A draw call holds a bounded number of quads: tubes longer than that are
// cut between two rings, over several calls, and a call may begin inside a
// tube and end inside another. The calls together draw the same picture.
void TestGcodePreviewView::tubesCutIntoDrawCallsDrawTheSamePicture_data()
{
    QTest::addColumn<qint64>("drawQuads");
    QTest::newRow("a band a call") << qint64(1);
    QTest::newRow("three bands a call") << qint64(12);
    QTest::newRow("calls across tubes") << qint64(50);
}

void TestGcodePreviewView::tubesCutIntoDrawCallsDrawTheSamePicture()
{
    QFETCH(qint64, drawQuads);
    const auto calls = [](const TubeBuffer &tubes) {
        qint64 count = 0;
        for (int type = 0; type < GCODE_TYPE_NUM; ++type)
            for (int layer = 0; layer < 1000; ++layer)
                count += tubes.layerParts(type, layer);
        return count;
    };
    QImage whole;
    qint64 wholeCalls = 0;
    {
        TubesOnlyPreview preview(m_cube);
        whole = preview.view.grabFramebuffer();
        wholeCalls = calls(*preview.drawer.tubes().front());
    }
    const qint64 usual = TubeBuffer::drawQuads();
    TubeBuffer::setDrawQuads(drawQuads);
    const auto restore = qScopeGuard([usual] { TubeBuffer::setDrawQuads(usual); });
    TubesOnlyPreview preview(m_cube);
    openGLGCodeWidget &view = preview.view;
    GcodeDrawer &drawer = preview.drawer;
    const QImage cut = view.grabFramebuffer();
    const TubeBuffer &tubes = *drawer.tubes().front();
    QVERIFY2(calls(tubes) > wholeCalls, qPrintable(QStringLiteral("%1 calls").arg(calls(tubes))));
    // Whole bands of four quads: two triangles a quad.
    QVERIFY(tubes.largestPartTriangles() <= 2 * std::max<qint64>(drawQuads, 4));
    drawer.visible = false;
    QVERIFY(view.grabFramebuffer() != cut);
    drawer.visible = true;
    QCOMPARE(cut, whole);
}

// Copies of one print joined into one file: the height goes back to the
// first layer five times, and all that follows the first copy is filed into
// its top layer. Each copy's tubes are kept once, and that large layer is
// made and drawn in bounded parts that together show all of it.
void TestGcodePreviewView::joinedCopiesDrawInBoundedParts()
{
    // Parts of a few cube layers, so that the top layer of a few copies of
    // a small cube takes many.
    const qint64 usual = TubeBuffer::partPoints();
    TubeBuffer::setPartPoints(2000);
    const auto restore = qScopeGuard([usual] { TubeBuffer::setPartPoints(usual); });
    RedEzuzaru &window = sharedMainWindow();
    openGLGCodeWidget &view = *window.glwVisualizer;
    const QStringList cube = textLines(m_cube);
    window.showGcodeInPreview(oneText(cube), false);
    const QImage oneCopy = view.grabFramebuffer();
    QCOMPARE(window.gcodeDrawers.first()->tubes().size(), std::size_t(1));
    const int oneCopyVertices = window.gcodeDrawers.first()->tubes().front()->vertexCount();

    constexpr int copies = 6;
    QStringList joined;
    for (int i = 0; i < copies; ++i)
        joined += cube;
    window.showGcodeInPreview(oneText(joined), false);
    QCOMPARE(window.lastLayerCount, 100);
    QCOMPARE(window.widget_Slider_2->maximum(), 100);
    GcodeDrawer *drawer = window.gcodeDrawers.first();
    // The copies lie on one another: the picture is the single copy's.
    QCOMPARE(view.grabFramebuffer(), oneCopy);
    QCOMPARE(drawer->tubes().size(), std::size_t(1));
    const TubeBuffer &tubes = *drawer->tubes().front();
    QCOMPARE(tubes.vertexCount(), copies * oneCopyVertices);

    // The top layer holds five copies: many parts' worth, drawn in parts
    // none larger than a part's points make.
    qint64 topTriangles = 0;
    int topParts = 0;
    for (int type = 0; type < GCODE_TYPE_NUM; ++type) {
        topParts += tubes.layerParts(type, 99);
        for (int part = 0; part < tubes.layerParts(type, 99); ++part)
            topTriangles += tubes.partTriangles(type, 99, part);
    }
    const qint64 partBound = 8 * TubeBuffer::partPoints();   // two triangles a side of each segment
    QVERIFY2(topTriangles > partBound, qPrintable(QString::number(topTriangles)));
    QVERIFY2(topParts >= topTriangles / partBound, qPrintable(QString::number(topParts)));
    QVERIFY2(tubes.largestPartTriangles() <= partBound, qPrintable(QString::number(tubes.largestPartTriangles())));

    // The top layer alone shows whole copies: the cube as one copy drew it.
    window.chk_SingleLayer_2->click();
    QCOMPARE(drawer->renderData.layerFrom, 99);
    QCOMPARE(drawer->renderData.layerTo, 99);
    const QImage topLayer = view.grabFramebuffer();
    topLayer.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_joined_copies_top_layer.png"));
    QCOMPARE(topLayer, oneCopy);
    window.chk_SingleLayer_2->click();
    QVERIFY(!window.chk_SingleLayer_2->isChecked());
}

QTEST_MAIN(TestGcodePreviewView)
#include "test_gcode_preview_view.moc"
