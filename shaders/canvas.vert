#version 300 es
// Every canvas draw: positions in target pixels, mapped to clip space by u_ndc (scale, offset).
// a_source says what the plain shader samples: 0 nothing, 1 u_texture, 2 the glyph atlas.
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_source;
uniform vec4 u_ndc;
out vec2 v_uv;
out vec4 v_color;
out float v_source;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_source = a_source;
    gl_Position = vec4(a_pos * u_ndc.xy + u_ndc.zw, 0.0, 1.0);
}
