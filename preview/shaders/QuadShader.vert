#ifdef GL_ES
precision mediump int;
precision mediump float;
#endif

uniform mat4 ProjectionMatrix;
uniform mat4 ModelViewMatrix;
uniform mat4 NormalMatrix_ModelView;
uniform float point_size;

attribute vec4 a_position;
attribute vec4 a_color;
attribute vec4 a_start;
attribute vec4 a_normal;

varying vec4 v_color;

void main()
{
    gl_Position = ProjectionMatrix * ModelViewMatrix * a_position;
    vec4 eyePosition = ModelViewMatrix * a_position;
    // A point light 1000 mm above the origin, carried into eye space.
    vec3 lightPosition = (ModelViewMatrix * vec4(0.0, 0.0, 1000.0, 1.0)).xyz;
    vec3 lightDirection = normalize(lightPosition - eyePosition.xyz);
    vec3 normal = (NormalMatrix_ModelView * a_normal).xyz;
    // Lines carry no normal: they get the plain colour instead of an
    // undefined shading term.
    float factor = 0.0;
    if (dot(normal, normal) > 0.0)
        factor = clamp(dot(normalize(normal), lightDirection), 0.0, 1.0);
    v_color = vec4(a_color.rgb + vec3(0.5, 0.5, 0.5) * factor, 1.0);
    gl_PointSize = point_size;
}
