#version 300 es
// Every canvas draw: positions in target pixels, mapped to clip space by u_ndc (scale, offset).
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_ndc;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_pos * u_ndc.xy + u_ndc.zw, 0.0, 1.0);
}
