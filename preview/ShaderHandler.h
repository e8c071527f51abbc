#pragma once

#include <QMatrix4x4>
#include <QOpenGLShaderProgram>
#include <QString>
#include <QVector3D>
#include <QVector4D>
#include <QVector>

// Attribute and uniform slots of a ShaderHandler program.
enum ShaderAttrib { A_Position = 0, A_Normal = 1, A_Color = 2, A_UV = 3 };
enum ShaderUniform {
    U_ColorDiffuse = 0,
    U_ColorTexture = 1,
    U_ProjectionMatrix = 2,
    U_ViewMatrix = 3,
    U_ViewNormalMatrix = 4,
    U_ModelMatrix = 5,
    U_ModelNormalMatrix = 6
};

// A shader program whose attributes and uniforms are looked up once by name
// and then addressed by slot. Binding a slot that has no location writes a
// debug line and does nothing else, so a broken program keeps the view alive.
// The caller binds and releases the program around the bind calls.
class ShaderHandler : public QOpenGLShaderProgram
{
public:
    ShaderHandler();
    ~ShaderHandler() override;

    void resetLocations();
    bool initShader(const QString &name, const QString &vertexSource, const QString &fragmentSource);

    int getAttributeLocation(const QString &name);
    int getUniformLocation(const QString &name);
    void assignAttributeLocation(const QString &name, ShaderAttrib slot);
    void assignUniformLocation(const QString &name, ShaderUniform slot);

    // The vector's data is read by the draw calls that follow: it must stay
    // alive and unchanged until they have been issued.
    void bindAttributeBuffer(const QVector<QVector3D> &values, ShaderAttrib slot);
    void bindUniformValue(const QMatrix4x4 &value, ShaderUniform slot);
    void bindUniformValue(const QVector4D &value, ShaderUniform slot);

    int attributeLocationOf(ShaderAttrib slot) const { return attributeLocations.value(slot, -1); }
    int uniformLocationOf(ShaderUniform slot) const { return uniformLocations.value(slot, -1); }

    // Source texts of the tube program: lit by a light at the viewer, the
    // type colour plus a diffuse term that saturates on faces turned to it.
    static QString stripMeshVertexSource();
    static QString stripMeshFragmentSource();

    static QString name;

private:
    QVector<qint32> attributeLocations;
    QVector<qint32> uniformLocations;
};
