// Preview pictures of the plate's objects, rendered off-screen on the next
// paint after a request and written into the data folder.

#include "view/openGLWidget.h"

#include "app/core/ProcessState.h"
#include "platform/WholeFileWrite.h"
#include "scene/gl/FrameSlice.h"
#include "scene/gl/ObjectDrawPasses.h"
#include "view/BitmapConverter.h"
#include "view/FBO_MultiSampling.h"
#include "view/ScreenShotBackground.h"

#include <GL/glu.h>
#include <algorithm>
#include <optional>
#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

void openGLWidget::SetScreenShotBackground(QImage image)
{
    if (!m_screenshotBackground)
        return;
    makeCurrent();
    m_screenshotBackground->setImage(image);
    doneCurrent();
}

bool openGLWidget::drawPendingPicture()
{
    if (!screenshotRequest.pending || !isValid())
        return false;
    makeCurrent();
    _processScreenShot_preview();
    screenshotRequest.pending = false;
    doneCurrent();
    return true;
}

void openGLWidget::drawScreenshotScene(const QMatrix4x4 &projection, const QMatrix4x4 &view)
{
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view.constData());
    glLightfv(GL_LIGHT0, GL_POSITION, m_lightPosition);
    if (!m_lightProgram)
        return;
    QOpenGLShaderProgram *p = m_lightProgram.get();
    p->bind();
    p->setUniformValue("qt_ProjectionMatrix", projection);
    p->setUniformValue("qt_ViewMatrix", view);
    p->setUniformValue("diffuse", QVector3D(0.8f, 0.8f, 0.8f));
    p->setUniformValue("specular", QVector3D(1, 1, 1));
    p->setUniformValue("ambient", QVector3D(0.7f, 0.7f, 0.7f));
    p->setUniformValue("Shininess", 180.0f);
    p->setUniformValue("LightPosition", QVector4D(1.0f, 1.5f, 2.0f, 1.0f));
    p->setUniformValue("LightIntensity", QVector3D(0.7f, 0.7f, 0.7f));
    p->setUniformValue("u_EnableClipPlane", 0);
    p->setUniformValue("u_EnableClip_Nozzle", 0);
    p->setUniformValue("u_EnableClipBorder", 0);
    // The request may wait for a paint while the plate changes: draw only the
    // requested objects that are still on it.
    const std::vector<Shape *> onPlate = m_container.expandedObjects();
    std::vector<Shape *> shapes;
    for (Shape *shape : screenshotShapes)
        if (std::find(onPlate.begin(), onPlate.end(), shape) != onPlate.end())
            shapes.push_back(shape);
    ObjectDrawPasses::drawObjectsXray(m_container, p, view, &shapes);
    p->release();
    glDisable(GL_STENCIL_TEST);
    // The x-ray pass leaves back faces culled. The view's frame, drawn next
    // in the same context, takes culling to be off: its plate items are
    // flat and some face away from the camera (the logo), and it would lose
    // them.
    glDisable(GL_CULL_FACE);
}

namespace {

bool sameRequest(const openGLWidget::ScreenshotRequest &a, const openGLWidget::ScreenshotRequest &b)
{
    return a.eye == b.eye && a.target == b.target && a.fieldOfView == b.fieldOfView && a.width == b.width
           && a.height == b.height && a.extension == b.extension;
}

} // namespace

bool openGLWidget::_processScreenShot_preview(bool mayGoOn)
{
    const ScreenshotRequest r = screenshotRequest;
    QMatrix4x4 projection, view;
    projection.perspective(r.fieldOfView, float(r.width) / float(std::max(1, r.height)), 1, 3000);
    view.lookAt(r.eye, r.target, QVector3D(0, 0, 1));

    // A picture of a large model drawn on screen goes on over several
    // paints in a target of its own, as the frame does (see FrameSlice); a
    // new request starts it anew.
    const bool goingOn = mayGoOn && m_pictureTarget && m_pictureDrawnBefore > 0 && sameRequest(r, m_pictureAsked)
                         && screenshotIndex == m_pictureIndex;
    if (!goingOn) {
        m_pictureDrawnBefore = 0;
        m_pictureAsked = r;
        m_pictureIndex = screenshotIndex;
        m_pictureTarget = std::make_unique<FBO_MultiSampling>(context()->extraFunctions());
        if (m_pictureTarget->setup(r.width, r.height, m_screenshotMultisample ? 4 : 0) != 0)
            qDebug() << "openGLWidget::_processScreenShot_preview() : Frame buffer has something wrong...";
    }
    FBO_MultiSampling &fbo = *m_pictureTarget;
    fbo.bind();
    glViewport(0, 0, r.width, r.height);
    if (!goingOn) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        if (m_screenshotBackground)
            m_screenshotBackground->draw();
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_MULTISAMPLE);
    bool cut = false;
    {
        std::optional<FrameSlice> slice;
        if (mayGoOn)
            slice.emplace(m_pictureDrawnBefore, s_frameSliceMs);
        drawScreenshotScene(projection, view);
        cut = slice && slice->cut();
        m_pictureDrawnBefore = cut ? slice->drawnSoFar() : 0;
    }
    fbo.release();
    const qreal ratio = devicePixelRatioF();
    if (cut) {
        glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
        return false;
    }
    QImage wrapped;
    fbo.readPixels(wrapped, false);
    const QImage picture = wrapped.mirrored();  // a deep copy, top row first
    m_pictureTarget.reset();

    const QString folder = dataFolder;
    QString jpeg, raw;
    if (r.width == 86 || r.width == 106) {
        jpeg = folder + QStringLiteral("/preview_small.jpg");
        raw = folder + QStringLiteral("/preview_small") + r.extension;
    } else if (r.width == 220) {
        jpeg = folder + QStringLiteral("/preview") + QString::number(screenshotIndex) + QStringLiteral(".jpg");
        raw = folder + QStringLiteral("/preview") + QString::number(screenshotIndex) + r.extension;
    }
    if (!jpeg.isEmpty()) {
        if (r.extension.contains(QLatin1String(".bmp"))) {
            BitmapConverter converter;
            converter.saveRgb565(picture, raw);
        }
        if (!voz::platform::writeWholeFile(jpeg, [&picture](QIODevice &file) { return picture.save(&file, "JPG"); }))
            QFile::remove(jpeg);
    }
    emit screenShot_preview_done(picture);
    glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
    return true;
}
