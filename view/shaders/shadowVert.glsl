#version 120
// Flattens an object onto the plate plane for its shadow.
attribute vec4 qt_Vertex;
uniform mat4 qt_ProjectionMatrix;
uniform mat4 qt_ViewMatrix;
uniform mat4 qt_ModelMatrix;
uniform mat4 qt_shadowProjectionMatrix;
varying vec4 v_World;

void main()
{
    v_World = qt_ModelMatrix * qt_Vertex;
    gl_Position = qt_ProjectionMatrix * qt_ViewMatrix * qt_shadowProjectionMatrix * v_World;
}
