#pragma once
// The object container's draw passes for the build-plate view: each pass
// draws one of the container's draw lists (filled by classifyForDrawing) with
// its own GL state. Passes lend objects a colour for one draw and give their
// own colours back afterwards, so drawing never changes model state. Needs a
// compatibility context (attribute stack, line stipple) that is current.
#include <QMatrix4x4>
#include <vector>

class ObjectContainer;
class QOpenGLShaderProgram;
class Shape;

namespace ObjectDrawPasses {

void drawPlateObjects(ObjectContainer &container, QOpenGLShaderProgram *program, const QMatrix4x4 &view);
void drawCrossingObjects(ObjectContainer &container, QOpenGLShaderProgram *program, const QMatrix4x4 &view);
void drawSelectionOutlines(ObjectContainer &container, QOpenGLShaderProgram *program, const QMatrix4x4 &view);
// All-in-one pass with x-ray rendering; null list means the expanded objects.
void drawObjectsXray(ObjectContainer &container, QOpenGLShaderProgram *program, const QMatrix4x4 &view,
                     const std::vector<Shape *> *list = nullptr);
// Visible objects that are not in x-ray mode, as they are.
void drawObjects(ObjectContainer &container, QOpenGLShaderProgram *program,
                 const std::vector<Shape *> *list = nullptr);
// The depth of the visible x-ray objects, without colour: their see-through
// fill writes none, yet lines drawn after it must stay hidden inside and
// behind them.
void drawXrayDepth(ObjectContainer &container, QOpenGLShaderProgram *program);
void drawFixedFunction(ObjectContainer &container);

} // namespace ObjectDrawPasses
