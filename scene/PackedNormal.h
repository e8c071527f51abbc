#pragma once
// Unit normals packed into one 32-bit word (three signed normalised 10-bit
// fields, GL_INT_2_10_10_10_REV): a third of the memory of three floats, in
// a GL buffer and in the driver's copy of it, at a precision lighting does
// not show.
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QVector3D>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

#ifndef GL_INT_2_10_10_10_REV
#define GL_INT_2_10_10_10_REV 0x8D9F
#endif

namespace voz {

// One signed normalised 10-bit field.
inline quint32 snorm10(float v)
{
    const int c = int(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f));
    return quint32(c) & 0x3ffu;
}

inline quint32 packNormal(const QVector3D &n)
{
    return snorm10(n.x()) | (snorm10(n.y()) << 10) | (snorm10(n.z()) << 20);
}

// Packed normals are core from GL 3.3 and an extension before; false without
// a current context.
inline bool packedNormalsSupported()
{
    const QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return false;
    return context->format().version() >= qMakePair(3, 3)
           || context->hasExtension(QByteArrayLiteral("GL_ARB_vertex_type_2_10_10_10_rev"));
}

}  // namespace voz
