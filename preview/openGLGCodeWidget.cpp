#include "preview/openGLGCodeWidget.h"

#include "preview/ShaderDrawable.h"
#include "preview/ShaderHandler.h"
#include "preview/TubeBuffer.h"
#include "platform/HeapTrim.h"
#include "scene/GeometryFunctions.h"
#include "view/FrameMultisampler.h"

#include <GL/gl.h>
#include <QDebug>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWheelEvent>
#include <QDataStream>

#include <algorithm>

namespace {

// No more than about a quarter of a second of a software rasteriser's work
// on two cores.
qint64 g_frameTriangles = 300000;

// A slice (its tube-making and drawing) ends in about this time, whatever
// the machine makes and draws in it, or earlier when input waits: the first
// slice of a picture is made with the frame that shows it, the others
// between frames.
constexpr qint64 kPaintSliceMs = 30;
constexpr qint64 kContinuationSliceMs = 80;
// A slice between frames holds the window's thread about this long in all,
// the GL's finishing included: its deadline follows the time the slices
// before it took, down to the least a slice runs.
constexpr qint64 kContinuationHoldMs = 80;
// A picture of at most this share of a frame's triangles is small.
constexpr qint64 kSmallPictureShare = 4;

constexpr double kZoomIn = 1 / 1.1;
constexpr double kZoomOut = 1.1;
constexpr GLenum kMultisampleFilterHint = 0x8534;

} // namespace

openGLGCodeWidget::openGLGCodeWidget(QWidget *parent)
    : QOpenGLWidget(parent)
    , stripVertexSource(ShaderHandler::stripMeshVertexSource())
    , stripFragmentSource(ShaderHandler::stripMeshFragmentSource())
{
    setFocusPolicy(Qt::StrongFocus);
    continuationDeadlineMs = kContinuationSliceMs;
    // A picture drawn over several frames grows in the framebuffer.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

qint64 openGLGCodeWidget::frameTriangles()
{
    return g_frameTriangles;
}

void openGLGCodeWidget::setFrameTriangles(qint64 triangles)
{
    g_frameTriangles = std::max<qint64>(1, triangles);
}

openGLGCodeWidget::~openGLGCodeWidget()
{
    disconnect(contextCleanup);
    if (context()) {
        makeCurrent();
        releaseGlResources();
        doneCurrent();
    }
}

void openGLGCodeWidget::setStripMeshSources(const QString &vertex, const QString &fragment)
{
    stripVertexSource = vertex;
    stripFragmentSource = fragment;
}

QMatrix4x4 openGLGCodeWidget::gcodeModelTransform() const
{
    QMatrix4x4 m;
    m.rotate(180, 0, 0, 1);
    m.translate(-plateHalfWidth, -plateHalfDepth, 0);
    return m;
}

QMatrix4x4 openGLGCodeWidget::lookAt() const
{
    QMatrix4x4 m;
    m.lookAt(camera.eyePosition(), camera.target, QVector3D(0, 0, 1));
    return m;
}

void openGLGCodeWidget::updateView()
{
    view = lookAt();
    update();
}

void openGLGCodeWidget::setToolpathsHeld(bool held)
{
    if (holdToolpaths == held)
        return;
    holdToolpaths = held;
    if (!held)
        update();
}

void openGLGCodeWidget::resetView()
{
    camera.setDefaults();
    camera.reset();
    updateView();
}

void openGLGCodeWidget::setBuildVolume(float halfWidth, float halfDepth, float height)
{
    plateHalfWidth = halfWidth;
    plateHalfDepth = halfDepth;
    plateHeight = height;
}

void openGLGCodeWidget::gridLinesValue(int mode)
{
    gridMode = mode;
    updateView();
}

void openGLGCodeWidget::getCameraVectors(QVector3D &target, QVector3D &homeTarget) const
{
    camera.getTargets(target, homeTarget);
}

void openGLGCodeWidget::getCameraState(double &minDistance, double &homeDistance, double &azimuth,
                                       double &polarAngle, double &fieldOfView, double &distance) const
{
    camera.getState(minDistance, homeDistance, azimuth, polarAngle, fieldOfView, distance);
}

void openGLGCodeWidget::initializeGL()
{
    initializeOpenGLFunctions();
    // A context made again (the widget moved to another window) starts with
    // nothing of the old one; free what was built for the old one first.
    releaseGlResources();
    disconnect(contextCleanup);
    contextCleanup = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
            [this] {
                makeCurrent();
                for (ShaderDrawable *drawable : drawables)
                    if (drawable->renderMode)
                        drawable->keepTubesForNextContext();
                releaseGlResources();
                doneCurrent();
            },
            Qt::DirectConnection);

    camera.target = QVector3D(0, 0, 0);
    camera.minDistance = camera.homeDistance * 0.001;
    createShaderPrograms();
    platePartsDrawn = 0;
    linesDrawn = tubesDrawn = pictureTaken = false;
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_NORMALIZE);
    glEnable(GL_DEPTH_TEST);
    glClearColor(GLfloat(clearColor[0]), GLfloat(clearColor[1]), GLfloat(clearColor[2]), GLfloat(clearColor[3]));
    loadLogoTexture();
    glShadeModel(GL_SMOOTH);
    pass.stale = true;
}

void openGLGCodeWidget::releaseGlResources()
{
    delete quadProgram;
    quadProgram = nullptr;
    delete shaderHandler;
    shaderHandler = nullptr;
    if (logoTexture) {
        glDeleteTextures(1, &logoTexture);
        logoTexture = 0;
    }
    // Plain drawables must upload again into the next context.
    for (ShaderDrawable *drawable : drawables)
        if (!drawable->renderMode)
            drawable->markDirty();
}

void openGLGCodeWidget::createShaderPrograms()
{
    quadProgram = new QOpenGLShaderProgram();
    const bool quadBuilt =
        quadProgram->addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/GCodeShader/Shader/QuadShader.vert"))
        && quadProgram->addShaderFromSourceFile(QOpenGLShader::Fragment,
                                                QStringLiteral(":/GCodeShader/Shader/QuadShader.frag"))
        && quadProgram->link();
    if (quadBuilt)
        qDebug() << "quad shader program created for gcode is success";
    else
        qWarning().noquote() << "Shader program of the preview's plate items is unusable; they are not drawn. Driver log: "
                                    + quadProgram->log().trimmed();

    shaderHandler = new ShaderHandler();
    // A failed program has warned once; its location look-ups would each log again.
    if (!shaderHandler->initShader(QStringLiteral("New GCode Render Method"), stripVertexSource, stripFragmentSource))
        return;
    shaderHandler->assignAttributeLocation(QStringLiteral("a_Position"), A_Position);
    shaderHandler->assignAttributeLocation(QStringLiteral("a_Normal"), A_Normal);
    shaderHandler->assignUniformLocation(QStringLiteral("u_ColorDiffuse"), U_ColorDiffuse);
    shaderHandler->assignUniformLocation(QStringLiteral("u_ProjectionMatrix"), U_ProjectionMatrix);
    shaderHandler->assignUniformLocation(QStringLiteral("u_ViewMatrix"), U_ViewMatrix);
    shaderHandler->assignUniformLocation(QStringLiteral("u_ViewNormalMatrix"), U_ViewNormalMatrix);
}

void openGLGCodeWidget::loadLogoTexture()
{
    QImage image;
    if (!image.load(QStringLiteral(":/DashBoard/DEZadiderarText.png")))
        QMessageBox::information(this, QStringLiteral("Error"), QStringLiteral("Could not load image"), QMessageBox::Ok);
    const QImage glImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    glGenTextures(1, &logoTexture);
    glBindTexture(GL_TEXTURE_2D, logoTexture);
    if (!glImage.isNull())
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, glImage.width(), glImage.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     glImage.constBits());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void openGLGCodeWidget::setPerspective(int w, int h)
{
    projection.setToIdentity();
    projection.perspective(45.0f, float(w) / float(std::max(h, 1)), 1.0f, 3000.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.constData());
    glMatrixMode(GL_MODELVIEW);
}

void openGLGCodeWidget::resizeGL(int w, int h)
{
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, GLsizei(w * ratio), GLsizei(h * ratio));
    setPerspective(w, h);
    view.setToIdentity();
    view.translate(-panOffset[0], -panOffset[1], -panOffset[2]);
    view *= lookAt();
    pass.stale = true;
}

void openGLGCodeWidget::paintEvent(QPaintEvent *event)
{
    paintingForScreen = true;
    QOpenGLWidget::paintEvent(event);
    paintingForScreen = false;
    // The window takes the picture of a view it shows for the screen.
    pictureTaken = pictureTaken || (isValid() && isVisible());
}

void openGLGCodeWidget::paintGL()
{
    if (framebufferOnly) {
        pass.stale = true;
        return;
    }
    view.setToIdentity();
    view.translate(-panOffset[0], -panOffset[1], -panOffset[2]);
    view *= lookAt();
    // A widget grabbed before it was ever shown gets no resize call.
    setPerspective(width(), height());
    const QMatrix4x4 modelView = view * gcodeModelTransform();
    FrameMultisampler *sampler = FrameMultisampler::of(this);
    // A large picture with tubes in it is not drawn again for a target made
    // meanwhile: the next picture is drawn into it. A small one is, whole.
    if (sampler)
        sampler->beginFrame(!pass.drewTubes || pictureOutdated() || pictureSmall());
    // The picture kept so far is in the target the last frame drew into.
    const bool multisampled = sampler && sampler->frameBound();
    if ((sampler && sampler->targetNew()) || multisampled != drawnMultisampled)
        pass.stale = true;
    drawnMultisampled = multisampled;

    // Rebuilds first: a rebuilt drawable changes the picture.
    bool rebuilt = false;
    for (ShaderDrawable *drawable : QList<ShaderDrawable *>(drawables)) {
        if (!drawable->visible || (drawable->renderMode && holdToolpaths) || !drawable->isDirty())
            continue;
        if (drawable->renderMode)
            drawable->refreshRenderData();
        else if (quadProgram)
            drawable->uploadGeometry(quadProgram);
        rebuilt = true;
    }

    // A frame on the screen shows the picture as far as it has grown, and
    // grows it only when it begins: the growth goes on between frames, where
    // it gives way to the user's input, and the frame that shows a click
    // waits for no slice of it.
    const bool begins = pass.stale || rebuilt || pictureSignature() != pass.signature;
    const bool grows = begins || !paintingForScreen;
    // The slice's tube-making and drawing end together.
    const SliceEnd end = paintingForScreen ? SliceEnd(kPaintSliceMs) : SliceEnd();
    // Tubes are made before the picture's signature is taken: the first
    // slice sets up the buffers the signature names.
    if (grows)
        makeMoreTubes(end);
    const quint64 signature = pictureSignature();
    if (begins || signature != pass.signature) {
        pass = Picture();
        pass.signature = signature;
        pass.stale = false;
        beginPicture();
    }
    // A small picture is drawn whole by the frame that begins it: the
    // frame's triangle budget bounds it already, and cut at the slice's end
    // (a first drawing waits for the renderer to build its programs) it
    // would cost a continuation and another frame of the window more than
    // it saves.
    if (grows)
        drawMoreTubes(modelView, begins && paintingForScreen && pictureSmall() ? SliceEnd() : end);
    sinceShown.start();
    if (!pass.complete) {
        scheduleContinuation();
    } else if (paintingForScreen && pass.drewTubes && !pass.shownWhole) {
        pass.shownWhole = true;
        ++shownPictures;
    }
    if (sampler)
        sampler->endFrame();
}

// The next slice of the tubes still to make.
void openGLGCodeWidget::makeMoreTubes(const SliceEnd &end)
{
    if (holdToolpaths || !shaderHandler)
        return;
    for (ShaderDrawable *drawable : QList<ShaderDrawable *>(drawables))
        if (drawable->visible && drawable->renderMode && drawable->tubesInProgress()) {
            drawable->makeMoreTubes(paintingForScreen ? TubeBuffer::slicePoints() : -1, end);
            if (paintingForScreen)
                break;
        }
}

void openGLGCodeWidget::scheduleContinuation()
{
    if (continuationPending)
        return;
    continuationPending = true;
    // A moment later, so that input and timers waiting meanwhile go first.
    constexpr int kPauseMs = 5;
    QTimer::singleShot(kPauseMs, this, [this] { continuePicture(); });
}

void openGLGCodeWidget::continuePicture()
{
    continuationPending = false;
    // A hidden view goes on at its next paint.
    if (pass.complete || !isValid() || !isVisible())
        return;
    makeCurrent();
    if (FrameMultisampler *sampler = FrameMultisampler::of(this); sampler && drawnMultisampled)
        sampler->bindTarget();
    const bool changed = pictureOutdated();
    if (!changed) {
        // The picture under way on screen grows by a bounded slice.
        const QScopedValueRollback<bool> forScreen(paintingForScreen, true);
        QElapsedTimer held;
        held.start();
        const SliceEnd end(continuationDeadlineMs);
        makeMoreTubes(end);
        drawMoreTubes(view * gcodeModelTransform(), end);
        const qint64 took = std::max<qint64>(1, held.elapsed());
        continuationDeadlineMs = std::clamp<qint64>(continuationDeadlineMs * kContinuationHoldMs / took,
                                                    SliceEnd::kMinimumMs, kContinuationSliceMs);
    }
    doneCurrent();
    constexpr qint64 kShowEveryMs = 1000;
    if (changed || pass.complete || !sinceShown.isValid() || sinceShown.elapsed() >= kShowEveryMs)
        update();
    else
        scheduleContinuation();
}

bool openGLGCodeWidget::pictureSmall() const
{
    // A tube's quads join its rings: about two triangles a vertex.
    qint64 triangles = 0;
    for (const ShaderDrawable *drawable : drawables) {
        if (!drawable->visible || !drawable->renderMode)
            continue;
        if (drawable->tubesInProgress())
            return false;
        for (const std::unique_ptr<TubeBuffer> &tubes : drawable->tubes())
            triangles += 2 * qint64(tubes->vertexCount());
    }
    return triangles <= frameTriangles() / kSmallPictureShare;
}

bool openGLGCodeWidget::pictureOutdated() const
{
    bool outdated = pass.stale || pictureSignature() != pass.signature;
    for (const ShaderDrawable *drawable : drawables)
        outdated = outdated || (drawable->visible && drawable->isDirty() && !(drawable->renderMode && holdToolpaths));
    return outdated;
}

bool openGLGCodeWidget::toolpathsComplete() const
{
    return pass.complete && !pictureOutdated();
}

quint64 openGLGCodeWidget::pictureSignature() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << width() << height() << devicePixelRatioF() << projection << view << plateHalfWidth << plateHalfDepth
        << plateHeight << gridMode << holdToolpaths << bool(quadProgram) << bool(shaderHandler);
    for (const ShaderDrawable *drawable : drawables) {
        out << quintptr(drawable) << drawable->visible << drawable->renderMode;
        if (drawable->renderMode && !holdToolpaths)
            out << drawable->renderSignature();
    }
    return qHash(bytes);
}

// The plate, and the drawables drawn whole: everything but the tubes.
void openGLGCodeWidget::beginPicture()
{
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
    glEnable(GL_DEPTH_TEST);
    glClearColor(GLfloat(clearColor[0]), GLfloat(clearColor[1]), GLfloat(clearColor[2]), GLfloat(clearColor[3]));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glLoadIdentity();
    glMultMatrixd(matrixToGlDoubles(view).data());

    drawPlate();
    platePartsDrawn = std::max(platePartsDrawn, std::min(platePartsShown, kPlateParts));

    glEnable(GL_MULTISAMPLE);
    if (context()->hasExtension(QByteArrayLiteral("GL_NV_multisample_filter_hint")))
        glHint(kMultisampleFilterHint, GL_NICEST);
    glDisable(GL_LIGHTING);

    // Nothing of the plate may hide a drawable.
    glPushAttrib(GL_DEPTH_BUFFER_BIT);
    glClear(GL_DEPTH_BUFFER_BIT);
    glPopAttrib();

    // The plain drawables are drawn now, before the tubes; under the depth
    // test the order does not change the picture.
    drawDrawables(projection, view * gcodeModelTransform());
}

void openGLGCodeWidget::drawMoreTubes(const QMatrix4x4 &modelView, const SliceEnd &end)
{
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_MULTISAMPLE);
    const bool drawing = !holdToolpaths && shaderHandler;
    qint64 budget = paintingForScreen ? frameTriangles() : -1;
    bool drewNow = false;
    bool stepsLeft = false;
    while (drawing && pass.drawable < drawables.size()) {
        ShaderDrawable *drawable = drawables.at(pass.drawable);
        if (drawable->visible && drawable->renderMode) {
            bool drawableComplete = false;
            const int from = pass.step;
            pass.step =
                drawable->drawSteps(shaderHandler, projection, modelView, from, budget, drawableComplete, end);
            drewNow = drewNow || pass.step > from;
            if (!drawableComplete) {
                stepsLeft = true;
                break;
            }
        }
        ++pass.drawable;
        pass.step = 0;
    }
    bool making = false;
    for (const ShaderDrawable *drawable : drawables)
        making = making || (drawing && drawable->visible && drawable->renderMode && drawable->tubesInProgress());
    pass.complete = !stepsLeft && !making;
    tubesDrawn = tubesDrawn || drewNow;
    if (drewNow && !pass.drewTubes) {
        pass.drewTubes = true;
        ++toolpathFrames;
    }
    // The slice's drawing is done before the next event is handled.
    if (drewNow)
        glFinish();
    if (pass.complete && drewNow && !pictureSmall()) {
        // A software rasteriser's working memory for the frames of millions
        // of quads is freed once it has drawn them: hand it back (of a small
        // picture's there is little, and the hand-back walks the whole heap).
        voz::platform::returnFreedHeapToSystem();
    }
}

void openGLGCodeWidget::drawPlate()
{
    const float hw = plateHalfWidth;
    const float hd = plateHalfDepth;
    const float h = plateHeight;
    const bool metric = gridMode == 0 || gridMode == 1;
    for (int part = 0; part < std::min(platePartsShown, kPlateParts); ++part) {
        switch (part) {
        case 0:
            grid.drawPlateOutline(hw, hd);
            break;
        case 1:
            if (metric)
                grid.drawCentimetreRulerTicks(hw - 10, hw - 5, hw, hd - 10, hd - 5, hd);
            else
                grid.drawInchRulerTicks(hw - 25, hw - 5, hw, hd - 25, hd - 5, hd);
            break;
        case 2:
            if (metric)
                grid.drawCentimetreGrid(hw, hd);
            else
                grid.drawInchGrid(hw, hd);
            break;
        case 3:
            if (gridMode == 0)
                grid.drawMillimetreGrid(hw, hd);
            else if (!metric)
                grid.drawFineInchGrid(hw, hd);
            break;
        case 4:
            grid.drawVolumeFrame(hw, hd, h, devicePixelRatioF());
            break;
        default:
            glPushMatrix();
            drawLogo(hw - 15, hd + 10);
            glPopMatrix();
            break;
        }
    }
}

void openGLGCodeWidget::drawLogo(float x, float y)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBindTexture(GL_TEXTURE_2D, logoTexture);
    glTranslatef(x, -y, 0);
    glColor4f(1, 1, 1, 0);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(-35, -5, 0);
    glTexCoord2f(0, 1);
    glVertex3f(-35, 7.5f, 0);
    glTexCoord2f(1, 1);
    glVertex3f(15, 7.5f, 0);
    glTexCoord2f(1, 0);
    glVertex3f(15, -5, 0);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glPopAttrib();
}

void openGLGCodeWidget::drawDrawables(const QMatrix4x4 &projectionMatrix, const QMatrix4x4 &modelView)
{
    if (!quadProgram || !quadProgram->isLinked())
        return;
    for (ShaderDrawable *drawable : QList<ShaderDrawable *>(drawables))
        if (drawable->visible && !drawable->renderMode) {
            drawable->draw(quadProgram, projectionMatrix, modelView);
            linesDrawn = linesDrawn || !drawable->lines().isEmpty();
        }
}

void openGLGCodeWidget::mousePressEvent(QMouseEvent *event)
{
    emit CloseOpenRecentUI();
    pressPos = lastPos = event->pos();
    if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)
        camera.beginDrag();
    updateView();
}

void openGLGCodeWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->pos();
    if (event->buttons() & Qt::RightButton) {
        const float s = std::min(width(), height()) / 3.0f;
        camera.rotateFromDrag(-(p.x() - pressPos.x()) / s * 0.9, (p.y() - pressPos.y()) / s * 0.9);
    }
    if (event->buttons() & Qt::MiddleButton) {
        const QPoint d = p - lastPos;
        panOffset[0] -= d.x() * 0.2f;
        panOffset[1] += d.y() * 0.2f;
    }
    lastPos = p;
    updateView();
}

void openGLGCodeWidget::zoomStep(double factor)
{
    camera.beginDrag();
    camera.zoomFromDrag(factor);
}

void openGLGCodeWidget::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta > 0)
        zoomStep(kZoomIn);
    else if (delta < 0)
        zoomStep(kZoomOut);
    updateView();
}

void openGLGCodeWidget::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    bool zoomed = false;
    if (ctrl && key == Qt::Key_Equal) {
        zoomStep(kZoomIn);
        zoomed = true;
    }
    if (ctrl && key == Qt::Key_Plus) {
        zoomStep(kZoomIn);
        zoomed = true;
    }
    if (ctrl && key == Qt::Key_Minus) {
        zoomStep(kZoomOut);
        zoomed = true;
    }
    if (ctrl && (key == Qt::Key_Q || key == Qt::Key_P || key == Qt::Key_I || key == Qt::Key_N || key == Qt::Key_S))
        emit Signal_ToHotkeys(event);
    if (zoomed)
        updateView();
}
