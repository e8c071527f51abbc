/*
 * Draws the plate, its zones and the objects with fixed-function GL and shader programs, and
 * spreads a heavy frame over several paints. Many setters store a value and call refreshView(),
 * which rebuilds the view matrix, marks the frame as not begun and asks for a paint. paintGL()
 * then draws the build volume, shadows, objects and tool previews in that order.
 * m_frameDrawnBefore carries the progress between paints: zero means clear and start over, more
 * means go on with what the target already holds.
 */
#include "view/openGLWidget.h"

#include "dialogs/FeedBack.h"
#include "scene/GeometryFunctions.h"
#include "scene/Shape.h"
#include "scene/gl/GenerateTex.h"
#include "scene/gl/FrameSlice.h"
#include "scene/gl/ObjectDrawPasses.h"
#include "slicing/core/EngineModelData.h"
#include "view/FBO_MultiSampling.h"
#include "view/FrameMultisampler.h"
#include "view/PlateGeometry.h"
#include "view/ScreenShotBackground.h"

#include <GL/glu.h>
#include <QAction>
#include <QDebug>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <cmath>
#include <optional>

namespace {

// Replaces the top of whichever matrix stack is selected, so glMatrixMode() has to be set first.
void loadMatrix(const QMatrix4x4 &m)
{
    const std::array<double, 16> d = matrixToGlDoubles(m);
    glLoadMatrixd(d.data());
}

} // namespace

openGLWidget::openGLWidget(QWidget *parent)
    : QOpenGLWidget(parent)
{
    buildActions();
}

// A seventh of a second of drawing beside what every paint costs: the
// window answers within half a second while a large model is drawn.
int openGLWidget::s_frameSliceMs = 150;

openGLWidget::~openGLWidget()
{
    // GL objects of the scene, the programs and the logo go while the
    // context they were made in is current.
    makeCurrent();
    // The clipboard's shapes belong to the view, apart from those in the container, and are
    // deleted here one by one.
    for (Shape *shape : m_clipboard)
        delete shape;
    m_clipboard.clear();
    m_container.deleteAllObjects();
    m_container.setUndoObject(nullptr);
    m_container.takeSnapshot(nullptr, true);  // an empty plate leaves an empty snapshot
    m_lightProgram.reset();
    m_shadowProgram.reset();
    m_screenshotBackground.reset();
    m_pictureTarget.reset();
    if (FrameMultisampler *sampler = FrameMultisampler::of(this))
        sampler->releaseTarget();
    // A view that was never initialised may have no context, and then no GL call may be made.
    if (m_logoTexture && QOpenGLContext::currentContext())
        glDeleteTextures(1, &m_logoTexture);
    doneCurrent();
}

// The position in the text table is the action's index in m_actions, so a new entry in the middle
// would shift the meaning of the later indices.
void openGLWidget::buildActions()
{
    m_contextMenu = new QMenu(this);
    const QString extruder = tr("&%1 1").arg(tr("Extruder")) + tr("(%1)").arg(tr("Left"));
    const QString extruder2 = tr("&%1 2").arg(tr("Extruder")) + tr("(%1)").arg(tr("Right"));
    const QString texts[9] = {extruder,     extruder2,   tr("&Land"),          tr("&Delete"),       tr("&Clone"),
                              tr("&Center"), tr("&Reset"), tr("&New Workspace"), tr("&Auto Placement")};
    for (int i = 0; i < 9; ++i)
        m_actions[i] = new QAction(texts[i], this);
}

// ------------------------------------------------------------------ setters

void openGLWidget::setPlateSize(float halfWidth, float halfDepth, float height)
{
    // Half extents, because plate coordinates start at the centre: a plate 300 wide is held as
    // 150. No repaint is asked for here; the new size shows with the next frame.
    m_plateHalfWidth = halfWidth;
    m_plateHalfDepth = halfDepth;
    m_plateHeight = height;
}

void openGLWidget::setBuildVolume(int x, int y, int z)
{
    m_buildVolume[0] = x;
    m_buildVolume[1] = y;
    m_buildVolume[2] = z;
}

void openGLWidget::gridLinesValue(int grid)
{
    m_gridStyle = grid;
    refreshView();
}

void openGLWidget::gridVisibleValue(int gridVisi)
{
    // Modes 0 and 1 draw the plate, and 1 adds the synchronous-printing zones; other values draw
    // neither.
    m_plateMode = gridVisi;
    refreshView();
}

// The index must be 0 to 2 and is not checked. The printer type is shared by the three walls, so
// the latest call decides it for all of them.
void openGLWidget::setWall(int index, const CleaningWall &wall, int printerType)
{
    m_walls[index] = wall;
    m_wallPrinterType = printerType;
    refreshView();
}

void openGLWidget::setCleaningWallVisible(int wallVisible, double x, double y, double w, double h, bool red,
                                         int direction, int pType)
{
    setWall(0, CleaningWall{wallVisible, x, y, w, h, red, direction}, pType);
}

void openGLWidget::setCleaningWallVisible_N1(int wallVisible, double x, double y, double w, double h, bool red,
                                            int direction, int pType)
{
    setWall(1, CleaningWall{wallVisible, x, y, w, h, red, direction}, pType);
}

void openGLWidget::setCleaningWallVisible_N2(int wallVisible, double x, double y, double w, double h, bool red,
                                            int direction, int pType)
{
    setWall(2, CleaningWall{wallVisible, x, y, w, h, red, direction}, pType);
}

// The first argument is a code rather than a flag: 0 and 2 each draw their own zone and other
// values none. It also feeds the nozzle clip plane, so it changes how objects are drawn.
void openGLWidget::setDualDisableZone(int zoneVisible, double x, double y, double w, double h, double d, bool red,
                                      int pType)
{
    m_disableZoneCode = zoneVisible;
    m_disableZone = Zone{x, y, w, h, d};
    m_zoneRed = red;
    m_zonePrinterType = pType;
    refreshView();
}

void openGLWidget::setSyncPrintingZone(int zoneVisible, double x, double y, double w, double h, double d, bool red,
                                       int pType)
{
    Q_UNUSED(zoneVisible)  // the plate mode decides whether it is drawn
    m_syncZone = Zone{x, y, w, h, d};
    m_syncZoneRed = red;
    // Shared with setDualDisableZone(); whichever of the two is called last sets the type.
    m_zonePrinterType = pType;
    refreshView();
}

void openGLWidget::updatePrinterGuide(int guideLine, float, float, float)
{
    // Only the first argument is used; 0 shows the guide.
    m_guideLine = guideLine;
    refreshView();
}

void openGLWidget::slot_ShowWeakness(bool isShow)
{
    m_showWeakness = isShow;
    refreshView();
}

void openGLWidget::slot_IsShowLampShadePreview(bool isShow)
{
    m_showLampShadePreview = isShow;
    refreshView();
}

void openGLWidget::slot_IsShowDecompositionPreview(bool isShow)
{
    m_showDecompositionPreview = isShow;
    // Hidden as the page ends: its object is no later page's.
    if (!isShow)
        m_decompositionShape = nullptr;
    refreshView();
}

void openGLWidget::setCameraTargets(const QVector3D &target, const QVector3D &homeTarget)
{
    m_camera.setTargets(target, homeTarget);
}

void openGLWidget::setCameraState(double minDistance, double homeDistance, double azimuth, double polarAngle,
                                  double fieldOfView, double distance)
{
    m_camera.setState(minDistance, homeDistance, azimuth, polarAngle, fieldOfView, distance);
}

// Takes effect in initializeGL(), so it has to be called before the context is initialised. A
// negative major keeps the context's own version.
void openGLWidget::setContextVersionOverride(int major, int minor)
{
    m_versionOverrideMajor = major;
    m_versionOverrideMinor = minor;
}

// ------------------------------------------------------------------ refresh

void openGLWidget::refreshView()
{
    // The camera may have moved since the last call, so the matrix is rebuilt here; paintGL() only
    // reads it.
    m_view = plate::viewMatrix(m_camera.eyePosition(), m_camera.target);
    const std::vector<Shape *> selected = m_container.selectedObjects();
    if (selected.size() == 1 && selected.front()->isSelected()) {
        ShapeBounds &bounds = selected.front()->boundsRef();
        // Scaling the handles with the distance keeps their size on screen roughly constant: at
        // half the home distance the factor is 0.5. The floor of 0.05 stops them from vanishing
        // close up.
        bounds.setHandleScale(std::max(0.05, m_camera.distance / m_camera.homeDistance));
        bounds.setEyePosition(m_camera.eyePosition());
    }
    // What the frame shows changed: the next paint starts it anew.
    if (!m_inPaint)
        m_frameDrawnBefore = 0;
    update();
}

void openGLWidget::refreshViewAndSelection()
{
    refreshView();
    const std::vector<Shape *> selected = m_container.selectedObjects();
    // Sent for exactly one selected object. With none or several nothing is emitted, unlike
    // deselectAll(), which sends a null pointer.
    if (selected.size() == 1)
        emit transferObject(selected.front());
}

void openGLWidget::deselectAll()
{
    m_container.deselectAll();
    emit transferObject(nullptr);
    refreshView();
}

// ------------------------------------------------------------------ GL set-up

std::unique_ptr<QOpenGLShaderProgram> openGLWidget::buildProgram(const QString &vertexPath,
                                                                 const QString &fragmentPath)
{
    // Cacheable: a later start loads the linked program from Qt's disk cache
    // instead of compiling it again.
    auto program = std::make_unique<QOpenGLShaderProgram>();
    program->addCacheableShaderFromSourceFile(QOpenGLShader::Vertex, vertexPath);
    program->addCacheableShaderFromSourceFile(QOpenGLShader::Fragment, fragmentPath);
    // A program that fails to link draws nothing; say so once, with the
    // driver's reason, instead of leaving an empty view unexplained.
    if (!program->link())
        qWarning().noquote() << QStringLiteral("Shader program from \"%1\" and \"%2\" is unusable; the model view "
                                               "draws nothing with it. Driver log: %3")
                                    .arg(vertexPath, fragmentPath, program->log());
    // Left bound on return; the shadow and object passes bind their own program before they set
    // uniforms.
    program->bind();
    return program;
}

void openGLWidget::initializeGL()
{
    // Resolves the GL entry points, so it has to come before the gl calls below.
    initializeOpenGLFunctions();
    const QSurfaceFormat format = context()->format();
    const int major = m_versionOverrideMajor >= 0 ? m_versionOverrideMajor : format.majorVersion();
    const int minor = m_versionOverrideMajor >= 0 ? m_versionOverrideMinor : format.minorVersion();
    QString versionText = QString::fromLatin1(reinterpret_cast<const char *>(glGetString(GL_VERSION)));
    if (m_versionOverrideMajor >= 0)
        versionText = QStringLiteral("%1.%2").arg(major).arg(minor);
    // Versions 1.x and 2.0 are reported; 2.1 is the lowest that passes. The set-up below still
    // runs after the signal.
    if (major < 2 || (major == 2 && minor == 0)) {
        emit errorMessageToCloseApp(
            tr("<qt><font size=3><b>The existing OpenGL or graphic card in your system is not compatible with "
               "VOZuveza.</b></font><br><br>It's recommended for you to update your graphic card driver to the "
               "newest version or change to another graphic card supporting that OpenGL 2.1 & "
               "above.</font><br><br>Detected OpenGL Version: </qt>")
            + tr("OpenGL Version ") + versionText);
    }

    m_camera.target = QVector3D(0, 0, 0);
    // Replaces any minimum given earlier through setCameraState(): a home distance of 500 allows
    // the eye to come as near as 0.5.
    m_camera.minDistance = 0.001 * m_camera.homeDistance;

    // With shaders off both programs stay null, and the shadow and object passes return at once.
    if (m_enableShader) {
        m_lightProgram = buildProgram(QStringLiteral(":/MainShader/Shader/lightvert.glsl"),
                                      QStringLiteral(":/MainShader/Shader/lightfrag.glsl"));
        m_shadowProgram = buildProgram(QStringLiteral(":/MainShader/Shader/shadowVert.glsl"),
                                       QStringLiteral(":/MainShader/Shader/shadowFrag.glsl"));
    }

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_DEPTH_TEST);
    glClearColor(GLclampf(m_backgroundColour[0]), GLclampf(m_backgroundColour[1]), GLclampf(m_backgroundColour[2]),
                 GLclampf(m_backgroundColour[3]));
    loadLogoTexture();
    // Judged by the first character alone: "2.1" turns multisampling off, "4.6" leaves it on, and
    // so does a text that is empty or does not begin with a digit.
    m_screenshotMultisample = !(!versionText.isEmpty() && versionText.at(0).isDigit() && versionText.at(0) < QLatin1Char('3'));
    m_screenshotBackground = std::make_unique<ScreenShotBackground>(context()->functions());
    QImage background(QStringLiteral(":/DashBoard/Resource/screenShot_preview_background.png"));
    if (background.isNull()) {
        // Without its picture the preview stands on the view's own light grey.
        background = QImage(4, 4, QImage::Format_RGB32);
        background.fill(QColor(237, 237, 237));
    }
    m_screenshotBackground->setImage(background);
    glShadeModel(GL_SMOOTH);
    refreshView();
    // Sent after the programs, textures and first view matrix exist, so a connected slot can rely
    // on them.
    emit openGLIsInitialize();
    if (!versionText.isEmpty() && versionText.at(0) < QLatin1Char('3'))
        qDebug() << "OpenGL below 3: preview pictures without multisampling";
}

void openGLWidget::loadLogoTexture()
{
    QImage image;
    if (!image.load(QStringLiteral(":/DashBoard/DEZadiderarText.png")))
        QMessageBox::information(this, QStringLiteral("Error"), QStringLiteral("Could not load image"));
    GenerateTex maker;  // the view owns the texture and deletes it on teardown
    maker.createFromImage(image);
    // The id is kept because drawLogo() binds it and the destructor deletes it.
    m_logoTexture = maker.textureId();
    glBindTexture(GL_TEXTURE_2D, 0);
}

void openGLWidget::resizeGL(int w, int h)
{
    // A frame begun at the old size cannot be continued at the new one.
    m_frameDrawnBefore = 0;
    m_width = w;
    m_height = h;
    const qreal ratio = devicePixelRatioF();
    // GL counts device pixels while m_viewport keeps logical ones: at a ratio of 1.5, a widget of
    // 800 x 600 gets a viewport of 1200 x 900.
    glViewport(0, 0, GLsizei(w * ratio), GLsizei(h * ratio));
    m_viewport = QRect(0, 0, w, h);
    m_projection = plate::viewProjection(w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Must match the angle and near and far planes of plate::viewProjection(), or fixed-function
    // and shader drawing would not line up. A height of 0 counts as 1 to avoid dividing by zero.
    gluPerspective(45.0, double(w) / double(h > 0 ? h : 1), 1.0, 3000.0);
    glMatrixMode(GL_MODELVIEW);
}

// ------------------------------------------------------------------ painting

void openGLWidget::paintEvent(QPaintEvent *event)
{
    // Tells paintGL() that it was reached through a paint event. A call from elsewhere, such as a
    // grab, finds the flag false and draws a whole frame.
    m_paintingForScreen = true;
    QOpenGLWidget::paintEvent(event);
    m_paintingForScreen = false;
}

void openGLWidget::paintGL()
{
    // A widget rendered before it was ever resized (a grab while hidden)
    // has had no resizeGL yet.
    if (m_width != width() || m_height != height())
        resizeGL(width(), height());
    // A paint on screen shares its time between a picture under way and
    // the frame.
    QElapsedTimer paintClock;
    // Started before the picture work, whose time is taken off the frame's share: after 60 ms of
    // picture, a slice of 150 ms leaves 90, and it never falls below 0.
    paintClock.start();
    // The request stays pending while the call returns false; the end of this function then asks
    // for another paint to carry on.
    if (screenshotRequest.pending && _processScreenShot_preview(m_paintingForScreen))
        screenshotRequest.pending = false;
    // While this is set, refreshView() leaves m_frameDrawnBefore alone; the paint stores the
    // progress itself when it ends.
    m_inPaint = true;
    FrameMultisampler *sampler = FrameMultisampler::of(this);
    if (sampler) {
        sampler->beginFrame();
        // A target made meanwhile holds nothing of the frame under way.
        if (sampler->targetNew())
            m_frameDrawnBefore = 0;
    }
    // Only a paint on screen into the multisampled target, which keeps what
    // earlier paints drew, may leave the rest of its frame to the next
    // paints; a grab draws the frame whole.
    std::optional<FrameSlice> slice;
    if (m_paintingForScreen && sampler && sampler->frameBound())
        slice.emplace(m_frameDrawnBefore, int(qMax<qint64>(0, s_frameSliceMs - paintClock.elapsed())));
    else
        m_frameDrawnBefore = 0;
    const bool goingOn = m_frameDrawnBefore > 0;
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
    // A resumed frame must not be cleared, or the objects drawn by earlier paints would be lost.
    // The colour is set each time because the alpha pass at the end of a frame changes it.
    if (!goingOn) {
        glClearColor(GLclampf(m_backgroundColour[0]), GLclampf(m_backgroundColour[1]),
                     GLclampf(m_backgroundColour[2]), GLclampf(m_backgroundColour[3]));
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    // The immediate-mode drawing mirrors the shader matrices; the projection
    // is loaded again so that an off-screen pass cannot leave its own behind.
    glMatrixMode(GL_PROJECTION);
    loadMatrix(m_projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    loadMatrix(m_view);

    // What lies under the objects was drawn by the paint that began the
    // frame.
    if (!goingOn && m_showWeakness)
        drawWeaknessContours();
    // GL transforms a light position by the matrix current at the call. Set after the view is
    // loaded, the light stays fixed relative to the plate and not to the camera.
    glLightfv(GL_LIGHT0, GL_POSITION, m_lightPosition);
    if (!goingOn)
        drawBuildVolume();

    glEnable(GL_MULTISAMPLE);
    glHint(GL_MULTISAMPLE_FILTER_HINT_NV, GL_NICEST);

    // From below the plate, the shadows on its upper side are skipped.
    if (m_camera.eyePosition().z() >= 0)
        drawPlateShadows();
    drawObjectPass();
    // Tool previews wait until no objects remain to be drawn, so they are skipped in a paint that
    // was cut short.
    if (!slice || !slice->cut())
        drawToolPreviews();
    const bool cut = slice && slice->cut();
    countTotals();

    // Blended lines and translucent passes leave alpha below 1 in places;
    // the view is opaque, so the frame is made so before it is composed or
    // grabbed.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    // Only alpha is unmasked, so this clear leaves colours and depth as they are.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (sampler)
        sampler->endFrame();
    m_inPaint = false;
    // Shown as far as it is drawn; the next paint goes on with it.
    m_frameDrawnBefore = cut ? slice->drawnSoFar() : 0;
    if (!cut)
        ++m_completedFrames;
    // Stays 0 until the screen shows a complete frame, so a reader can tell a partial one from a
    // finished one.
    if (m_paintingForScreen)
        m_objectsShownWhole = cut ? 0 : int(m_container.objects().size());
    // Each unfinished paint schedules the next, until both the frame and a requested picture are
    // done.
    if (cut || screenshotRequest.pending)
        update();
}

void openGLWidget::drawPlateShadows()
{
    if (!m_shadowProgram)
        return;
    const float a = m_plateHalfWidth, b = m_plateHalfDepth;
    // A frame going on from an earlier paint keeps the stencil that paint
    // left: the plate marked, and the pixels already darkened counted.
    const FrameSlice *slice = FrameSlice::current();
    // A new frame writes 1 into the stencil over the plate's rectangle, with colour and depth
    // writes off so that nothing becomes visible.
    if (!slice || !slice->resuming()) {
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // REPLACE in all three cases marks the plate even where something nearer fails the depth
        // test.
        glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
        glBegin(GL_QUADS);
        glVertex3f(-a, -b, 0);
        glVertex3f(a, -b, 0);
        glVertex3f(a, b, 0);
        glVertex3f(-a, b, 0);
        glEnd();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
    }
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);

    // Each plate pixel is darkened once, however many shadows overlap.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    // The first shadow on a plate pixel raises its stencil from 1 to 2, so a second fails the test
    // for 1. Pixels off the plate hold 0 and take no shadow.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_shadowProgram->bind();
    m_shadowProgram->setUniformValue("qt_ProjectionMatrix", m_projection);
    m_shadowProgram->setUniformValue("qt_ViewMatrix", m_view);
    // The shadows lie in the plate's plane, where a depth test would make them flicker against it.
    // With the test off no depth is written either, so objects drawn later cover them.
    glDisable(GL_DEPTH_TEST);
    ObjectDrawPasses::drawObjects(m_container, m_shadowProgram.get());
    glEnable(GL_DEPTH_TEST);
    m_shadowProgram->release();
    glDisable(GL_BLEND);
    // The stencil test is still enabled here; leaving EQUAL in force would confine the following
    // passes to pixels that hold 1.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    // The stencil stays while the next paint goes on with these shadows, or
    // when an earlier paint already drew past them.
    if (!slice || (!slice->cut() && !slice->resuming()))
        glClear(GL_STENCIL_BUFFER_BIT);
}

void openGLWidget::drawObjectPass()
{
    if (!m_lightProgram)
        return;
    QOpenGLShaderProgram *p = m_lightProgram.get();
    // Uniforms go to the bound program, so this precedes them all. They are sent afresh each paint
    // because the second half of this pass changes several.
    p->bind();
    p->setUniformValue("qt_ProjectionMatrix", m_projection);
    p->setUniformValue("qt_ViewMatrix", m_view);
    p->setUniformValue("diffuse", QVector3D(0.8f, 0.8f, 0.8f));
    p->setUniformValue("specular", QVector3D(1, 1, 1));
    p->setUniformValue("ambient", QVector3D(0.7f, 0.7f, 0.7f));
    p->setUniformValue("Shininess", 180.0f);
    p->setUniformValue("LightPosition", QVector4D(1.0f, 1.5f, 2.0f, 1.0f));
    p->setUniformValue("LightIntensity", QVector3D(0.7f, 0.7f, 0.7f));
    p->setUniformValue("enableSmartLanding", m_enableSmartLanding);
    p->setUniformValue("advanceMode", m_advanceMode);
    p->setUniformValue("SL_SelectedColor", QVector3D(15 / 255.0f, 243 / 255.0f, 100 / 255.0f));
    p->setUniformValue("SL_SelectedNorm", m_smartLandingNormal);
    p->setUniformValue("u_EnableClipPlane", m_clipPlaneEnabled);
    p->setUniformValue("u_EnableClip_Nozzle", m_nozzleClipEnabled);
    p->setUniformValue("u_EnableClipBorder", m_clipBorderEnabled);
    p->setUniformValue("u_ClipBehavior", m_clipBehaviour);
    p->setUniformValue("u_Clip_PrintBed", m_printBedClipPlane);
    // The nozzle plane was computed by drawBuildVolume(), which runs earlier in the frame; a
    // resumed frame reuses the value from its first paint.
    p->setUniformValue("u_Clip_Nozzle", m_nozzleClipPlane);

    m_container.classifyForDrawing(m_nozzleClipEnabled ? &m_nozzleClipPlane : nullptr);
    ObjectDrawPasses::drawPlateObjects(m_container, p, m_view);

    // Below the plate or outside the nozzle zone: negated planes and the
    // union rule keep only those parts, with a yellow band at each limit.
    glEnable(GL_MULTISAMPLE);
    m_clipBorderEnabled = 1;
    p->setUniformValue("u_EnableClipBorder", m_clipBorderEnabled);
    m_clipBehaviour = 0;
    p->setUniformValue("u_ClipBehavior", m_clipBehaviour);
    // Negating all four components swaps the sides: for a plane (0, 0, 1, 0), a point at z = -2
    // gives -2 before and 2 after, so it changes from cut to kept.
    p->setUniformValue("u_Clip_PrintBed", -m_printBedClipPlane);
    if (m_nozzleClipEnabled)
        p->setUniformValue("u_Clip_Nozzle", -m_nozzleClipPlane);
    ObjectDrawPasses::drawCrossingObjects(m_container, p, m_view);

    // These members are what the next frame's first pass sends, so they go back to their starting
    // values here.
    m_clipBorderEnabled = 0;
    m_clipBehaviour = 1;
    // Turns clipping off for the outlines through the uniform alone; m_clipPlaneEnabled keeps its
    // value and is sent again at the next pass.
    p->setUniformValue("u_EnableClipPlane", 0);
    ObjectDrawPasses::drawSelectionOutlines(m_container, p, m_view);
    p->release();
}

void openGLWidget::countTotals()
{
    int vertices = 0, triangles = 0;
    std::vector<Shape *> objects;
    const std::vector<Shape *> selected = m_container.selectedObjects();
    // With a selection the totals cover only the selected objects, otherwise the whole plate.
    if (!selected.empty()) {
        ObjectContainer temporary;
        temporary.setObjects(selected);
        objects = temporary.expandedObjects();
        // The temporary container only borrows the plate's shapes. Emptying its list before it
        // goes out of scope keeps its destruction from touching them.
        temporary.clearObjectList();
    } else {
        objects = m_container.expandedObjects();
    }
    // A group counts its members' meshes; it has none of its own.
    for (const EngineModelData::PlateMesh &mesh : EngineModelData::plateMeshes(objects)) {
        vertices += mesh.leaf->vertexCount();
        triangles += mesh.leaf->faceCount();
    }
    m_totalVertices = vertices;
    m_totalTriangles = triangles;
    emit computeTotalVertex(vertices, triangles);
}

void openGLWidget::drawWeaknessContours()
{
    if (m_weaknessContourCounts.empty())
        return;
    glPushMatrix();
    glLineWidth(3);
    const std::vector<Shape *> objects = m_container.expandedObjects();
    // The weakness lists run parallel to the expanded objects, by index. They may be shorter than
    // the object list, so each is checked before use.
    for (std::size_t k = 0; k < objects.size() && k < m_weaknessContourCounts.size(); ++k) {
        Shape *shape = objects[k];
        if (!shape->isVisible() || k >= m_weaknessPoints.size() || k >= m_weaknessLevels.size()
            || k >= m_weaknessPointCounts.size())
            continue;
        const QMatrix4x4 model = shape->modelMatrix();
        const std::vector<QVector3D> &points = m_weaknessPoints[k];
        // One running index goes through all contours of the object, whose points lie end to end:
        // with counts 4 and 3, the first loop takes points 0 to 3 and the second 4 to 6.
        std::size_t next = 0;
        for (int j = 0; j < m_weaknessContourCounts[k] && std::size_t(j) < m_weaknessPointCounts[k].size(); ++j) {
            // Levels are rounded up, so 2.3 counts as 3 and gets a green share of 0.6. A contour
            // without a level counts as 0.
            const int level = std::size_t(j) < m_weaknessLevels[k].size() ? int(std::ceil(m_weaknessLevels[k][j])) : 0;
            float g = 1.0f;
            switch (level) {
            case 2: g = 0.8f; break;
            case 3: g = 0.6f; break;
            case 4: g = 0.4f; break;
            case 5: g = 0.2f; break;
            case 6: g = 0.0f; break;
            default: break;
            }
            // Higher levels lose green, so the lines run from yellow at level 1 or below to red at
            // 6.
            glColor3f(1, g, 0);
            glBegin(GL_LINE_LOOP);
            // The second condition ends the loop early if the counts promise more points than
            // there are.
            for (int i = 0; i < m_weaknessPointCounts[k][std::size_t(j)] && next < points.size(); ++i, ++next) {
                const QVector3D p = transformPoint(points[next], model);
                glVertex3f(p.x(), p.y(), p.z());
            }
            glEnd();
        }
    }
    glPopMatrix();
    update();
}

// ------------------------------------------------------------------ build volume

void openGLWidget::wrapped(const std::function<void()> &draw, bool offset)
{
    // The drawing gets its own matrix and a fill offset, both undone afterwards, so a callback may
    // move the matrix freely.
    glPushMatrix();
    glDisable(GL_MULTISAMPLE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the faces towards the viewer, ahead of coplanar plate drawing. Without
    // the flag the amounts last set stay in force.
    if (offset)
        glPolygonOffset(-10, -10);
    draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_MULTISAMPLE);
    glPopMatrix();
}

void openGLWidget::drawBuildVolume()
{
    const float a = m_plateHalfWidth, b = m_plateHalfDepth, c = m_plateHeight;
    const int t = m_zoneLayout;
    if (m_exceedXPlus) m_grid.drawExceedXPlus(a, b, c, t);
    if (m_exceedXMinus) m_grid.drawExceedXMinus(a, b, c, t);
    if (m_exceedYPlus) m_grid.drawExceedYPlus(a, b, c, t);
    if (m_exceedYMinus) m_grid.drawExceedYMinus(a, b, c, t);
    if (m_exceedTop) m_grid.drawExceedTop(a, b, c);
    if (m_exceedBottom) m_grid.drawExceedBottom(a, b);
    if (m_exceedXPlus_2) m_grid.drawExceedXPlus_2(a, b, c, t);
    if (m_exceedXMinus_2) m_grid.drawExceedXMinus_2(a, b, c, t);
    if (m_exceedYPlus_2) m_grid.drawExceedYPlus_2(a, b, c, t);
    if (m_exceedYMinus_2) m_grid.drawExceedYMinus_2(a, b, c, t);
    if (m_exceedTop_2) m_grid.drawExceedTop(a, b, c);
    if (m_exceedBottom_2) m_grid.drawExceedBottom(a, b);

    if (m_plateMode == 0 || m_plateMode == 1)
        drawPlate();
    if (m_plateMode == 1)
        wrapped([&] { m_grid.drawSyncZones(m_syncZone.w, m_syncZone.h, m_syncZoneRed); }, false);

    for (int i = 0; i < 3; ++i) {
        const CleaningWall &w = m_walls[i];
        // Zero means shown here; other values skip the wall.
        if (w.hidden != 0)
            continue;
        wrapped(
            [&] {
                // Wall 0 has its own drawing; walls 1 and 2 are the extruder walls. They share one
                // printer type.
                if (i == 0)
                    m_grid.drawCleaningWall(w.x, w.y, w.w, w.red, w.direction, m_wallPrinterType);
                else
                    m_grid.drawExtruderCleaningWall(w.x, w.y, w.w, w.red, w.direction, m_wallPrinterType);
            },
            true);
    }
    if (m_disableZoneCode == 0)
        wrapped([&] { m_grid.drawDisableZone50(m_disableZone.w, m_disableZone.h, m_zoneRed, m_zonePrinterType); },
                false);
    else if (m_disableZoneCode == 2)
        wrapped([&] { m_grid.drawDisableZone115(m_disableZone.w, m_disableZone.h, m_zoneRed, m_zonePrinterType); },
                false);

    // Worked out after the zones and before drawObjectPass() needs it. Codes other than 0 give a
    // zero plane that clips nothing, which is why the flag can stay on.
    m_nozzleClipPlane = plate::nozzleClipPlane(m_disableZoneCode, m_disableZone.w, m_zonePrinterType);
    m_nozzleClipEnabled = 1;
}

void openGLWidget::drawPlate()
{
    const float a = m_plateHalfWidth, b = m_plateHalfDepth, c = m_plateHeight;
    glDisable(GL_MULTISAMPLE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A slight pull towards the viewer, much weaker than the one used for the walls, which
    // therefore come out on top.
    glPolygonOffset(-1, -1);
    m_grid.drawPlateOutline(a, b);
    // Style 0 draws centimetre and millimetre lines, 1 centimetre lines only, and the rest inches.
    if (m_gridStyle == 0) {
        // The three distances must rise: a half width of 150 gives 140, 145 and 150, all inside
        // the plate's edge.
        m_grid.drawCentimetreRulerTicks(a - 10, a - 5, a, b - 10, b - 5, b);
        m_grid.drawCentimetreGrid(a, b);
        m_grid.drawMillimetreGrid(a, b);
    } else if (m_gridStyle == 1) {
        m_grid.drawCentimetreRulerTicks(a - 10, a - 5, a, b - 10, b - 5, b);
        m_grid.drawCentimetreGrid(a, b);
    } else {
        m_grid.drawInchRulerTicks(a - 25, a - 5, a, b - 25, b - 5, b);
        m_grid.drawInchGrid(a, b);
        m_grid.drawFineInchGrid(a, b);
    }
    m_grid.drawVolumeFrame(a, b, c, devicePixelRatioF());
    // With half sizes of 150 the logo's origin lands at (135, -160). Its quad then covers x 100 to
    // 150 and y -165 to -152.5, just in front of the plate and flush with its right edge.
    drawLogo(a - 15, b + 10);
    if (m_guideLine == 0)
        m_grid.drawPrinterGuide(a, b);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_MULTISAMPLE);
}

void openGLWidget::drawLogo(float u, float v)
{
    // Saves the whole attribute state, since texturing, binding and the current colour all change
    // below and the plate drawing goes on afterwards.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_TEXTURE_2D);
    // REPLACE shows the texture's own colours and ignores lighting.
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBindTexture(GL_TEXTURE_2D, m_logoTexture);
    glPushMatrix();
    // The second argument is a distance towards the front, hence the minus sign.
    glTranslatef(u, -v, 0);
    glColor4f(1, 1, 1, 0);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex3f(-35, -5, 0);
    glTexCoord2f(0, 1); glVertex3f(-35, 7.5f, 0);
    glTexCoord2f(1, 1); glVertex3f(15, 7.5f, 0);
    glTexCoord2f(1, 0); glVertex3f(15, -5, 0);
    glEnd();
    glPopMatrix();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glPopAttrib();
}
