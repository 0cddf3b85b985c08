#version 300 es
// A piece's soft shadow. The sprite is `spread` piece diameters wide. part 2: the contact shadow on
// the board, a little down and right of the piece (light from the upper left); part 1: the lamp's
// wider, softer shadow, cast further the higher the piece stands (the tint's red channel).
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float spread;
uniform int part;
out vec4 frag_color;
void main() {
    vec2 p = (v_uv - 0.5) * 2.0;
    float rn = 1.0 / max(spread, 1.0);
    float a;
    if (part == 1) {
        float h = v_color.r;
        vec2 off = vec2(0.10, 0.16) * (0.4 + h);
        float d = length(p - off);
        a = 0.62 * (1.0 - smoothstep(rn * 0.55, rn * (1.15 + 0.45 * h), d));
    } else {
        float d = length(p - vec2(0.05, 0.08));
        a = 0.5 * (1.0 - smoothstep(rn * 0.82, rn * 1.14, d));
    }
    frag_color = vec4(0.0, 0.0, 0.0, a * v_color.a);
}
