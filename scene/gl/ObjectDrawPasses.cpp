#include "scene/gl/ObjectDrawPasses.h"

#include "scene/FixedFunctionMatrix.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"

#include <GL/gl.h>
#include <QColor>
#include <QOpenGLShaderProgram>
#include <QVector3D>

namespace ObjectDrawPasses {

namespace {

const QColor kOutlineColour = QColor::fromRgbF(254 / 255.0, 188 / 255.0, 63 / 255.0, 0.5);
const QColor kXrayFill = QColor::fromRgbF(190 / 255.0, 220 / 255.0, 210 / 255.0, 0.5);
const QColor kXrayOutlineFill = QColor::fromRgbF(1, 1, 1, 0.5);
constexpr float kOutlineWidth = 5.0f;
constexpr float kTranslucentAlpha = 0.3f;

// Lends an object a display colour for the length of one scope and gives
// back both its colour and its single-colour switch afterwards.
class BorrowedColour
{
public:
    explicit BorrowedColour(Shape *shape) : m_shape(shape), m_colour(shape->color()), m_single(shape->useSingleColor())
    {
    }
    ~BorrowedColour()
    {
        m_shape->setDisplayColor(m_colour);
        m_shape->setUseSingleColor(m_single);
    }
    BorrowedColour(const BorrowedColour &) = delete;
    BorrowedColour &operator=(const BorrowedColour &) = delete;

private:
    Shape *m_shape;
    QColor m_colour;
    bool m_single;
};

void drawInSingleColour(Shape *shape, QOpenGLShaderProgram *program, const QColor &colour)
{
    shape->setDisplayColor(colour);
    shape->setUseSingleColor(true);
    shape->draw(program);
}

void setIntensity(QOpenGLShaderProgram *program, float value)
{
    program->setUniformValue("LightIntensity", QVector3D(value, value, value));
}

float intensityFor(const ObjectContainer &container, const Shape *shape)
{
    return shape->isSelected() ? 1.0f : float(container.lightIntensity);
}

QColor xrayOutlineColour(const Shape *shape)
{
    QColor c = shape->isXrayOutline() ? QColor(255, 255, 255) : shape->color();
    c.setAlphaF(1.0);
    return c;
}

// Front edges solid, back edges stippled, in the outline colour.
void drawStippledOutline(Shape *shape, QOpenGLShaderProgram *program, const QColor &colour)
{
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonMode(GL_FRONT, GL_LINE);
    glLineWidth(2);
    drawInSingleColour(shape, program, colour);
    glLineWidth(2);
    glCullFace(GL_FRONT);
    glPolygonMode(GL_BACK, GL_LINE);
    glLineStipple(10, 0xAAAA);
    glEnable(GL_LINE_STIPPLE);
    drawInSingleColour(shape, program, colour);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineWidth(0.1f);
}

void drawXrayFill(Shape *shape, QOpenGLShaderProgram *program, const QColor &fill)
{
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDepthMask(GL_FALSE);
    drawInSingleColour(shape, program, fill);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

void enableAlphaBlending()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

void drawPlateObjects(ObjectContainer &container, QOpenGLShaderProgram *program, const QMatrix4x4 &view)
{
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilMask(0xFF);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    enableAlphaBlending();

    for (Shape *shape : container.plateList) {
        if (!shape->isVisible())
            continue;
        shape->setViewMatrix(view);
        shape->setUseSingleColor(false);
        program->setUniformValue("isSelected", shape->isSelected());
        setIntensity(program, intensityFor(container, shape));
        BorrowedColour keep(shape);
        if (shape->isNozzleColorMode()) {
            QColor built;
            bool single = true;
            if (shape->hasNozzleColorAssigned()) {
                built = QColor(shape->color().red(), shape->color().green(), shape->color().blue());
                shape->setNozzleColor(built);
                single = shape->importFormat() != QLatin1String("STL");
            } else {
                const QColor n = shape->nozzleColor();
                built = QColor(n.red(), n.green(), n.blue());
            }
            shape->setDisplayColor(built);
            shape->setUseSingleColor(single);
            shape->draw(program);
            shape->setNozzleColorAssigned(false);
        } else if (shape->isXrayMode()) {
            const QColor outline = xrayOutlineColour(shape);
            if (shape->isXrayOutline())
                drawStippledOutline(shape, program, outline);
            setIntensity(program, float(container.lightIntensity));
            drawXrayFill(shape, program, shape->isXrayOutline() ? kXrayOutlineFill : kXrayFill);
        } else {
            shape->draw(program);
        }
    }
    setIntensity(program, float(container.lightIntensity));
}

void drawCrossingObjects(ObjectContainer &container, QOpenGLShaderProgram *program, const QMatrix4x4 &view)
{
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glCullFace(GL_BACK);
    enableAlphaBlending();

    for (Shape *shape : container.crossingList) {
        if (!shape->isVisible())
            continue;
        shape->setViewMatrix(view);
        BorrowedColour keep(shape);
        if (!shape->isXrayMode()) {
            shape->setLightEnabled(false);
            QColor translucent = shape->color();
            translucent.setAlphaF(kTranslucentAlpha);
            drawInSingleColour(shape, program, translucent);
            shape->setLightEnabled(true);
            continue;
        }
        const QColor outline = xrayOutlineColour(shape);
        setIntensity(program, intensityFor(container, shape));
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        if (shape->isXrayOutline())
            drawStippledOutline(shape, program, outline);
        glDisable(GL_BLEND);
        glPopAttrib();
        setIntensity(program, float(container.lightIntensity));
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glEnable(GL_DEPTH_TEST);
        enableAlphaBlending();
        drawXrayFill(shape, program, shape->isXrayOutline() ? kXrayOutlineFill : kXrayFill);
        glDisable(GL_BLEND);
        glPopAttrib();
    }
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void drawSelectionOutlines(ObjectContainer &container, QOpenGLShaderProgram *program, const QMatrix4x4 &view)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Only back faces, as wide lines, and only where no object was drawn:
    // an orange rim outside the silhouette.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilMask(0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonMode(GL_BACK, GL_LINE);
    for (Shape *shape : container.outlineList) {
        if (!shape->isVisible())
            continue;
        shape->setViewMatrix(view);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        {
            BorrowedColour keep(shape);
            shape->setLightEnabled(false);
            glLineWidth(kOutlineWidth);
            drawInSingleColour(shape, program, kOutlineColour);
            shape->setLightEnabled(true);
        }
        glLineWidth(1);
        glPopAttrib();
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glPopAttrib();
    glDisable(GL_CULL_FACE);
}

void drawObjectsXray(ObjectContainer &container, QOpenGLShaderProgram *program, const QMatrix4x4 &view,
                     const std::vector<Shape *> *list)
{
    const std::vector<Shape *> objects = list ? *list : container.expandedObjects();
    const float base = float(container.lightIntensity);

    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilMask(0xFF);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (Shape *shape : objects) {
        shape->setViewMatrix(view);
        shape->setUseSingleColor(false);
        if (shape->isXrayMode())
            continue;
        program->setUniformValue("isSelected", shape->isSelected());
        setIntensity(program, intensityFor(container, shape));
        shape->draw(program);
    }
    setIntensity(program, base);

    for (Shape *shape : objects) {
        if (!shape->isXrayMode())
            continue;
        shape->setViewMatrix(view);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        setIntensity(program, intensityFor(container, shape));
        glEnable(GL_DEPTH_TEST);
        enableAlphaBlending();
        {
            BorrowedColour keep(shape);
            QColor own = shape->color();
            own.setAlphaF(1.0);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonMode(GL_FRONT, GL_LINE);
            glLineWidth(2);
            shape->setDisplayColor(own);
            shape->draw(program);
            glLineWidth(1);
            glCullFace(GL_FRONT);
            glPolygonMode(GL_BACK, GL_LINE);
            glLineStipple(10, 0xAAAA);
            glEnable(GL_LINE_STIPPLE);
            shape->draw(program);
        }
        glDisable(GL_CULL_FACE);
        glDisable(GL_LINE_STIPPLE);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_BLEND);
        glLineWidth(1);
        glPopAttrib();
        setIntensity(program, base);
    }

    for (Shape *shape : objects) {
        if (!shape->isXrayMode())
            continue;
        shape->setViewMatrix(view);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glEnable(GL_DEPTH_TEST);
        enableAlphaBlending();
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        {
            BorrowedColour keep(shape);
            drawInSingleColour(shape, program, QColor::fromRgbF(1, 1, 1, 0.3));
        }
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glPopAttrib();
    }

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_DEPTH_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilMask(0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (Shape *shape : objects) {
        if (!shape->isSelected())
            continue;
        shape->setViewMatrix(view);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        {
            BorrowedColour keep(shape);
            shape->setLightEnabled(false);
            glDisable(GL_DEPTH_TEST);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            glPolygonMode(GL_BACK, GL_LINE);
            glLineWidth(kOutlineWidth);
            drawInSingleColour(shape, program, kOutlineColour);
            glCullFace(GL_BACK);
            glPolygonMode(GL_FRONT, GL_FILL);
            shape->setLightEnabled(true);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glLineWidth(1);
        glPopAttrib();
    }
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glPopAttrib();
}

void drawObjects(ObjectContainer &container, QOpenGLShaderProgram *program, const std::vector<Shape *> *list)
{
    const std::vector<Shape *> objects = list ? *list : container.expandedObjects();
    for (Shape *shape : objects)
        if (shape->isVisible() && !shape->isXrayMode())
            shape->draw(program);
}

void drawXrayDepth(ObjectContainer &container, QOpenGLShaderProgram *program)
{
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (Shape *shape : container.expandedObjects())
        if (shape->isVisible() && shape->isXrayMode())
            shape->draw(program);
    glPopAttrib();
}

void drawFixedFunction(ObjectContainer &container)
{
    if (!FixedFunctionMatrix::isInstalled())
        FixedFunctionMatrix::install(
            [](const std::array<double, 16> &m) {
                glPushMatrix();
                glMultMatrixd(m.data());
            },
            [] { glPopMatrix(); });
    for (Shape *shape : container.objects())
        if (!shape->isXrayMode())
            shape->drawFixedFunction();
}

} // namespace ObjectDrawPasses
