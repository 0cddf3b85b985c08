#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in float v_source;
uniform sampler2D u_texture;
uniform sampler2D u_glyphs;
out vec4 frag_color;
void main() {
    // Both are sampled outside any branch so mipmap selection stays well defined.
    vec4 own = texture(u_texture, v_uv);
    vec4 glyph = texture(u_glyphs, v_uv);
    vec4 texel = v_source < 0.5 ? vec4(1.0) : (v_source < 1.5 ? own : glyph);
    frag_color = texel * v_color;
}
