/*
 * Wraps a GL shader program so that drawing code addresses attributes and uniforms by enum slot
 * instead of by name. initShader compiles and links the two sources; the assign calls then look
 * names up and store their locations in two tables, which the bind calls read on the way to GL. A
 * slot holds -1 until its name is found, and binding such a slot only logs. Locations come from a
 * link, so assigning has to follow a successful initShader. The GLSL text of the tube program is
 * supplied here too.
 */
#include "preview/ShaderHandler.h"

#include <QByteArray>
#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QStringList>

QString ShaderHandler::name;

namespace {

// Indexed by ShaderAttrib value for the debug lines, so the order must follow the enum.
const char *const kAttributeNames[] = {"ShaderAttrib::A_Position", "ShaderAttrib::A_Normal", "ShaderAttrib::A_Color",
                                       "ShaderAttrib::A_UV"};
// In ShaderUniform order. A slot added to the enum needs an entry here and a larger table in
// resetLocations, or the message for an unassigned slot reads past the end.
const char *const kUniformNames[] = {"ShaderUniform::U_ColorDiffuse",     "ShaderUniform::U_ColorTexture",
                                     "ShaderUniform::U_ProjectionMatrix", "ShaderUniform::U_ViewMatrix",
                                     "ShaderUniform::U_ViewNormalMatrix", "ShaderUniform::U_ModelMatrix",
                                     "ShaderUniform::U_ModelNormalMatrix"};

void debugAt(const char *where, const QString &text)
{
    qDebug().noquote() << QStringLiteral("[ ") + QLatin1String(where) + QStringLiteral(" ] : ") + text;
}

} // namespace

ShaderHandler::ShaderHandler()
    : QOpenGLShaderProgram(nullptr)
{
    name.clear();
    resetLocations();
}

ShaderHandler::~ShaderHandler()
{
    attributeLocations.clear();
    uniformLocations.clear();
}

void ShaderHandler::resetLocations()
{
    // One entry per enum value: the assign functions index these tables directly, without growing
    // them. -1 marks a slot without a location.
    attributeLocations = QVector<qint32>(4, -1);
    uniformLocations = QVector<qint32>(7, -1);
}

// A failed program is reported here, once, in one warning: the drawables
// skip an unlinked program without a word on every frame.
bool ShaderHandler::initShader(const QString &programName, const QString &vertexSource, const QString &fragmentSource)
{
    name = programName;
    create();
    const char *failedStep = nullptr;
    // The chain stops at the first failure, so failedStep names the earliest broken step and no
    // link is tried with a shader that did not compile.
    if (!addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource.toUtf8()))
        failedStep = "its vertex shader did not compile";
    else if (!addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource.toUtf8()))
        failedStep = "its fragment shader did not compile";
    else if (!link())
        failedStep = "it did not link";
    if (!failedStep)
        return true;
    // One arg() call fills the three markers in a single pass, so a percent sign inside the name
    // or the driver log is not taken for a marker.
    qWarning().noquote() << QStringLiteral("Shader program \"%1\" is unusable, %2; the toolpath preview draws no "
                                           "toolpath. Driver log: %3")
                                .arg(name, QLatin1String(failedStep), log().trimmed());
    return false;
}

int ShaderHandler::getAttributeLocation(const QString &attributeName)
{
    // Returns the same -1 that Qt gives for a name the linked program does not use, so callers
    // have one value to test. A driver may also drop a declared but unused attribute, which then
    // reads as not found.
    if (!isLinked()) {
        debugAt("ShaderHandler::getAttributeLocation", QStringLiteral("Shader program not initialize..."));
        return -1;
    }
    return attributeLocation(attributeName);
}

int ShaderHandler::getUniformLocation(const QString &uniformName)
{
    if (!isLinked()) {
        debugAt("ShaderHandler::getUniformLocation", QStringLiteral("Shader program not initialize..."));
        return -1;
    }
    return uniformLocation(uniformName);
}

void ShaderHandler::assignAttributeLocation(const QString &attributeName, ShaderAttrib slot)
{
    // A failed lookup stores -1 over any earlier location, which turns the slot back into an
    // unassigned one.
    attributeLocations[slot] = getAttributeLocation(attributeName);
}

void ShaderHandler::assignUniformLocation(const QString &uniformName, ShaderUniform slot)
{
    uniformLocations[slot] = getUniformLocation(uniformName);
}

void ShaderHandler::bindAttributeBuffer(const QVector<QVector3D> &values, ShaderAttrib slot)
{
    const int location = attributeLocations.value(slot, -1);
    if (location == -1) {
        debugAt("ShaderHandler::bindAttributeBuffer",
                  QStringLiteral("Attribute location not assigned - ") + QLatin1String(kAttributeNames[slot]));
        return;
    }
    // A GL context must be current here; the pointer is used without a test.
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    // Client-side arrays need no buffer bound to GL_ARRAY_BUFFER.
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glEnableVertexAttribArray(GLuint(location));
    // Three floats a vertex and stride 0, meaning tightly packed, which matches an array of
    // QVector3D. The attribute array is still enabled on return.
    gl->glVertexAttribPointer(GLuint(location), 3, GL_FLOAT, GL_FALSE, 0, values.constData());
}

void ShaderHandler::bindUniformValue(const QMatrix4x4 &value, ShaderUniform slot)
{
    const int location = uniformLocations.value(slot, -1);
    if (location == -1) {
        debugAt("ShaderHandler::bindUniformValue - mat",
                  QStringLiteral("Attribute location not assigned - ") + QLatin1String(kUniformNames[slot]));
        return;
    }
    // GL writes a uniform into the program in use, so with another program bound the value would
    // go to that one's location of the same number.
    setUniformValue(location, value);
}

void ShaderHandler::bindUniformValue(const QVector4D &value, ShaderUniform slot)
{
    const int location = uniformLocations.value(slot, -1);
    if (location == -1) {
        debugAt("ShaderHandler::bindUniformValue - vec4",
                  QStringLiteral("Attribute location not assigned - ") + QLatin1String(kUniformNames[slot]));
        return;
    }
    setUniformValue(location, value);
}

QString ShaderHandler::stripMeshVertexSource()
{
    // Joined with newlines because each preprocessor directive needs a line of its own. The text
    // defines neither ATTRIBUTE_COLOR nor ATTRIBUTE_UV, so as it stands the colour is
    // u_ColorDiffuse for the whole draw call. Positions go through the view and projection
    // matrices only; the model matrix slots have no uniform here.
    return QStringList{
        QStringLiteral("attribute vec3 a_Position;"),
        QStringLiteral("attribute vec3 a_Normal;"),
        QStringLiteral("#ifdef ATTRIBUTE_COLOR"),
        QStringLiteral("attribute vec3 a_Color;"),
        QStringLiteral("#endif"),
        QStringLiteral("#ifdef ATTRIBUTE_UV"),
        QStringLiteral("attribute vec2 a_UV;"),
        QStringLiteral("varying vec2 v_UV;"),
        QStringLiteral("#endif"),
        QStringLiteral("uniform vec4 u_ColorDiffuse;"),
        QStringLiteral("uniform mat4 u_ProjectionMatrix;"),
        QStringLiteral("uniform mat4 u_ViewMatrix;"),
        QStringLiteral("uniform mat4 u_ViewNormalMatrix;"),
        QStringLiteral("varying vec4 v_Color;"),
        QStringLiteral("varying vec3 v_Normal;"),
        QStringLiteral("void main()"),
        QStringLiteral("{"),
        QStringLiteral("#ifdef ATTRIBUTE_COLOR"),
        QStringLiteral("    v_Color = vec4(a_Color, 1.0);"),
        QStringLiteral("#else"),
        QStringLiteral("    v_Color = u_ColorDiffuse;"),
        QStringLiteral("#endif"),
        QStringLiteral("#ifdef ATTRIBUTE_UV"),
        QStringLiteral("    v_UV = a_UV;"),
        QStringLiteral("#endif"),
        QStringLiteral("    v_Normal = normalize((u_ViewNormalMatrix * vec4(a_Normal, 1.0)).xyz);"),
        QStringLiteral("    gl_Position = u_ProjectionMatrix * u_ViewMatrix * vec4(a_Position, 1.0);"),
        QStringLiteral("}"),
    }.join(QLatin1Char('\n'));
}

QString ShaderHandler::stripMeshFragmentSource()
{
    // The light points along +z in view space, so the diffuse term is the normal's z, cut off at 0
    // for faces turned away. It adds up to 0.6 to each channel: a base of 0.2 becomes 0.8 on a
    // face turned to the viewer, 0.5 on one tilted by 60 degrees (cosine 0.5), and stays 0.2
    // edge-on. Alpha passes through unchanged.
    return QStringList{
        QStringLiteral("varying vec4 v_Color;"),
        QStringLiteral("varying vec3 v_Normal;"),
        QStringLiteral("#ifdef ATTRIBUTE_UV"),
        QStringLiteral("varying vec2 v_UV;"),
        QStringLiteral("#endif"),
        QStringLiteral("#ifdef COLOR_TEXTURE"),
        QStringLiteral("uniform sampler2D u_ColorTexture;"),
        QStringLiteral("#endif"),
        QStringLiteral("void main()"),
        QStringLiteral("{"),
        QStringLiteral("    vec4 base = v_Color;"),
        QStringLiteral("#if defined(COLOR_TEXTURE) && defined(ATTRIBUTE_UV)"),
        QStringLiteral("    base = texture2D(u_ColorTexture, v_UV);"),
        QStringLiteral("#endif"),
        QStringLiteral("    vec3 lightDirection = vec3(0.0, 0.0, 1.0);"),
        QStringLiteral("    float diffuse = clamp(dot(v_Normal, lightDirection), 0.0, 1.0);"),
        QStringLiteral("    gl_FragColor = vec4(base.rgb + vec3(0.6, 0.6, 0.6) * diffuse, base.a);"),
        QStringLiteral("}"),
    }.join(QLatin1Char('\n'));
}
