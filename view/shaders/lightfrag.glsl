#version 120
// Lit object shader: texture or vertex colour, clipping at the plate and the
// nozzle zone, and a yellow band along the clip limits.
uniform sampler2D qt_Texture0;
uniform int u_EnableClipPlane;
uniform int u_EnableClip_Nozzle;
uniform int u_EnableClipBorder;
uniform int u_ClipBehavior;

varying vec4 v_Color;
varying vec3 v_Light;
varying vec2 v_TexCoord;
varying float v_LightOn;
varying float v_TextureOn;
varying float v_ClipD_PrintBed;
varying float v_ClipD_Nozzle;

bool inBand(float d) { return d > 0.01 && d <= 0.6; }

void main()
{
    vec4 colour = v_TextureOn > 0.5 ? texture2D(qt_Texture0, v_TexCoord) : v_Color;
    if (u_EnableClipPlane == 1) {
        bool bedOut = v_ClipD_PrintBed < 0.0;
        bool nozzleOut = v_ClipD_Nozzle < 0.0;
        if (u_EnableClip_Nozzle == 1) {
            if (u_ClipBehavior == 1 && (bedOut || nozzleOut))
                discard;
            if (u_ClipBehavior == 0 && bedOut && nozzleOut)
                discard;
        } else if (bedOut) {
            discard;
        }
        if (u_EnableClipBorder == 1) {
            if (u_EnableClip_Nozzle == 1) {
                if ((inBand(v_ClipD_PrintBed) && v_ClipD_Nozzle < 0.01)
                    || (inBand(v_ClipD_Nozzle) && v_ClipD_PrintBed < 0.01))
                    colour = vec4(1.0, 1.0, 0.0, 1.0);
            } else if (inBand(v_ClipD_PrintBed)) {
                colour = vec4(1.0, 1.0, 0.0, 1.0);
            }
        }
    }
    gl_FragColor = v_LightOn > 0.5 ? vec4(v_Light, 1.0) * colour : colour;
}
