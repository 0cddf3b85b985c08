#version 300 es
// The precision stage's light over the table: everything but the lanes of the predicted paths and
// the pools at the struck coin and its pocket darkens by `dim`. Points are screen points; `at` is
// the rectangle's corner and `size` its size.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec2 at;
uniform vec2 size;
uniform float dim;
uniform vec2 s0;
uniform vec2 s1;
uniform vec2 c0;
uniform vec2 c1;
uniform vec2 pk;
uniform float w_striker;
uniform float w_coin;
uniform float pool_coin;
uniform float pool_pocket;
uniform float strength;
uniform float reveal;
uniform float soft;
uniform float breath;
uniform int has_coin;
uniform int has_path;
uniform int has_pocket;
out vec4 frag_color;

float lane(vec2 p, vec2 a, vec2 b, float w, float lit_len) {
    vec2 ab = b - a;
    float len = max(length(ab), 1e-3);
    float t = clamp(dot(p - a, ab) / (len * len), 0.0, 1.0);
    float d = length(p - a - ab * t);
    float shown = 1.0 - smoothstep(lit_len, lit_len + soft, t * len);
    return (1.0 - smoothstep(w * 0.5, w, d)) * shown;
}

void main() {
    vec2 p = at + v_uv * size;
    float light = lane(p, s0, s1, w_striker, reveal);
    if (has_coin == 1) light = max(light, 1.0 - smoothstep(pool_coin * 0.5, pool_coin, length(p - c0)));
    if (has_path == 1) light = max(light, lane(p, c0, c1, w_coin, max(0.0, reveal - length(s1 - s0))));
    if (has_pocket == 1) light = max(light, 1.0 - smoothstep(pool_pocket * 0.5, pool_pocket, length(p - pk)));
    light *= strength * (0.85 + 0.15 * breath);
    frag_color = vec4(0.01, 0.03, 0.035, dim * (1.0 - clamp(light, 0.0, 1.0))) * v_color;
}
