#version 300 es
// Concentric bands over the item's texture, for the canvas demo: u_bands rings between
// u_inner and u_outer tints, turned by u_phase.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_bands;
uniform float u_phase;
uniform vec4 u_inner;
uniform vec4 u_outer;
out vec4 frag_color;
void main() {
    vec2 d = v_uv - vec2(0.5);
    float r = length(d) * 2.0;
    float wave = 0.5 + 0.5 * cos(6.2831853 * (r * u_bands - u_phase));
    vec4 tint = mix(u_inner, u_outer, clamp(r, 0.0, 1.0)) * (0.55 + 0.45 * wave);
    frag_color = texture(u_texture, v_uv) * v_color * tint;
}
