#version 120
// Lit object shader: per-vertex lighting, smart-landing and analysis colours,
// and world-space distances to the two clip planes.
attribute vec4 qt_Vertex;
attribute vec3 qt_Normal;
attribute vec4 qt_Color;
attribute vec4 qt_MultiTexCoord0;

uniform mat4 qt_ProjectionMatrix;
uniform mat4 qt_ViewMatrix;
uniform mat4 qt_ModelMatrix;
uniform mat3 normalMatrix;
uniform vec4 initialColor;
uniform bool usedSingleColor;
uniform bool invertNormal;
uniform bool enableLight;
uniform bool enableTexture;
uniform bool enableSmartLanding;
uniform bool advanceMode;
uniform vec3 SL_SelectedColor;
uniform vec3 SL_SelectedNorm;
uniform vec3 diffuse;
uniform vec3 specular;
uniform vec3 ambient;
uniform float Shininess;
uniform vec4 LightPosition;
uniform vec3 LightIntensity;
uniform vec4 u_Clip_PrintBed;
uniform vec4 u_Clip_Nozzle;

varying vec4 v_Color;
varying vec3 v_Light;
varying vec2 v_TexCoord;
varying float v_LightOn;
varying float v_TextureOn;
varying float v_ClipD_PrintBed;
varying float v_ClipD_Nozzle;

void main()
{
    vec4 colour = usedSingleColor ? initialColor : qt_Color;
    vec3 normal = invertNormal ? -qt_Normal : qt_Normal;
    vec3 n = normalize(normalMatrix * normal);
    vec4 eyePosition = qt_ViewMatrix * qt_ModelMatrix * qt_Vertex;
    vec3 s = normalize(LightPosition.xyz);
    vec3 v = normalize(-eyePosition.xyz);
    vec3 r = reflect(-s, n);
    v_Light = LightIntensity * (ambient + diffuse * max(dot(s, n), 0.0)
                                + specular * pow(max(dot(r, v), 0.0), Shininess));

    if (enableSmartLanding) {
        vec3 selected = normalize(normalMatrix * SL_SelectedNorm);
        v_Color = dot(n, selected) > 0.99 ? vec4(SL_SelectedColor, 1.0) : vec4(0.7137, 0.7137, 0.7137, 1.0);
    } else if (advanceMode) {
        v_Color = vec4(0.7137, 0.7137, 0.7137, 1.0);
    } else {
        v_Color = colour;
    }
    v_LightOn = enableLight ? 1.0 : 0.0;
    v_TextureOn = (enableTexture && !enableSmartLanding && !advanceMode) ? 1.0 : 0.0;
    v_TexCoord = qt_MultiTexCoord0.xy;

    vec4 world = qt_ModelMatrix * qt_Vertex;
    v_ClipD_PrintBed = dot(world, u_Clip_PrintBed);
    v_ClipD_Nozzle = dot(world, u_Clip_Nozzle);
    gl_Position = qt_ProjectionMatrix * eyePosition;
}
