#version 300 es
// An off-screen picture of the table: its colours are already multiplied by their coverage, so
// the tint's opacity scales all four channels (drawn with premultiplied blending).
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 frag_color;
void main() {
    frag_color = texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
}
