#version 120
// Grey shadow for the parts above the plate; parts below leave no trace.
varying vec4 v_World;

void main()
{
    if (v_World.z >= 0.0)
        gl_FragColor = vec4(169.0 / 255.0, 169.0 / 255.0, 169.0 / 255.0, 0.6);
    else
        gl_FragColor = vec4(1.0, 1.0, 1.0, 0.0);
}
