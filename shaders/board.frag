#version 300 es
// The carrom board seen from above: the frame (`frame` units wide) around the 1000-unit playing
// surface, the printed baselines, arrows and centre circles, and the four pockets. The picture
// covers `span` units square; board units run from the surface's top-left corner.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float span;
uniform float frame;
uniform float pocket_r;
uniform float striker_r;
uniform float coin_r;
uniform float gild;
uniform vec4 surf0;
uniform vec4 surf1;
uniform vec4 surf2;
uniform vec4 wood0;
uniform vec4 wood1;
uniform vec4 wood2;
uniform vec4 grain;
uniform vec4 gold;
uniform vec4 ink;
uniform vec4 red;
uniform vec4 red_dark;
uniform vec4 cap_c;
uniform int surface;
uniform int frame_kind;
uniform int ink_mode;
uniform int stitch;
uniform float ink_strength;
uniform int motif;
uniform sampler2D surf_tex;
uniform int has_surf;
uniform sampler2D frame_tex;
uniform int has_frame;
out vec4 frag_color;

const float CM = 1000.0 / 74.0;
const float BASE_Y = 1000.0 - (10.15 + 1.59) * CM;
const float BASE_X0 = (13.5 + 1.59) * CM;
const float BASE_X1 = 1000.0 - (13.5 + 1.59) * CM;
const float HALF_BAND = 1.59 * CM;

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
// Coverage of a line of half-width w at distance d.
float line(float d, float w, float aa) {
    return 1.0 - smoothstep(w - aa, w + aa, d);
}
float seg(vec2 p, vec2 a, vec2 b) {
    vec2 ab = b - a;
    float t = clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
    return length(p - a - ab * t);
}

// The printed marks of one baseline, in the frame of the bottom side.
void baseline(vec2 p, float aa, inout float ink_m, inout float red_m) {
    float w = 1.0;
    float y0 = BASE_Y - HALF_BAND, y1 = BASE_Y + HALF_BAND;
    if (p.x > BASE_X0 && p.x < BASE_X1) {
        ink_m = max(ink_m, line(abs(p.y - y0), w, aa));
        ink_m = max(ink_m, line(abs(p.y - y1), w * 1.6, aa));
    }
    for (int i = 0; i < 2; ++i) {
        vec2 c = vec2(i == 0 ? BASE_X0 : BASE_X1, BASE_Y);
        float d = length(p - c);
        ink_m = max(ink_m, line(abs(d - HALF_BAND), w, aa));
        red_m = max(red_m, 1.0 - smoothstep(HALF_BAND - 3.5 - aa, HALF_BAND - 3.5 + aa, d));
    }
}

void main() {
    vec2 b = v_uv * span - vec2(frame);
    float aa = max(fwidth(b.x), 0.05) * 0.75;
    vec3 col;
    bool on_surface = b.x >= 0.0 && b.y >= 0.0 && b.x <= 1000.0 && b.y <= 1000.0;
    if (!on_surface) {
        // The frame: wood grain along its length, darker toward the outer edge.
        float out_d = min(min(b.x + frame, b.y + frame), min(1000.0 + frame - b.x, 1000.0 + frame - b.y));
        bool along_x = b.y < 0.0 || b.y > 1000.0;
        float g = noise(vec2(along_x ? b.x * 0.02 : b.y * 0.02, (along_x ? b.y : b.x) * 0.6));
        col = mix(wood0.rgb, wood1.rgb, g);
        col = mix(col, grain.rgb, 0.25 * smoothstep(0.55, 0.9, noise(vec2(along_x ? b.x : b.y, 0.0) * 0.05 + g)));
        col = mix(wood2.rgb, col, smoothstep(0.0, frame * 0.6, out_d));
        if (frame_kind == 1) col += 0.12 * smoothstep(frame * 0.3, frame * 0.5, out_d) * (1.0 - smoothstep(frame * 0.5, frame * 0.7, out_d));
        float inner = frame - out_d;
        col = mix(col, gold.rgb, gild * line(abs(inner - 3.0), 1.6, aa));
        col *= 0.92 + 0.08 * smoothstep(0.0, 2.0, out_d);
    } else {
        vec2 c = b - vec2(500.0);
        float r = length(c) / 500.0;
        col = mix(surf0.rgb, surf1.rgb, smoothstep(0.0, 0.9, r));
        float edge = max(abs(c.x), abs(c.y)) / 500.0;
        col = mix(col, surf2.rgb, smoothstep(0.75, 1.0, edge));
        if (has_surf == 1) col = texture(surf_tex, b / 1000.0).rgb;
        if (surface == 0 || surface == 3) col = mix(col, grain.rgb, 0.08 * noise(vec2(b.x * 0.01, b.y * 0.35)));
        else if (surface == 1) col *= 0.95 + 0.1 * noise(b * 0.05);
        else if (surface == 2) col *= 0.97 + 0.06 * noise(b * 0.9);

        float ink_m = 0.0, red_m = 0.0;
        baseline(b, aa, ink_m, red_m);
        baseline(vec2(1000.0 - b.x, 1000.0 - b.y), aa, ink_m, red_m);
        baseline(vec2(b.y, 1000.0 - b.x), aa, ink_m, red_m);
        baseline(vec2(1000.0 - b.y, b.x), aa, ink_m, red_m);
        // The arrows toward the pockets, each ending in a small ring.
        for (int i = 0; i < 4; ++i) {
            vec2 k = vec2(i == 1 || i == 2 ? 1000.0 : 0.0, i >= 2 ? 1000.0 : 0.0);
            vec2 dir = normalize(vec2(500.0) - k);
            vec2 a0 = k + dir * (pocket_r * 2.6), a1 = k + dir * 360.0;
            ink_m = max(ink_m, line(seg(b, a0, a1), 1.1, aa));
            ink_m = max(ink_m, line(abs(length(b - a1) - 9.0), 1.1, aa));
        }
        float d = length(c);
        ink_m = max(ink_m, line(abs(d - 115.0), 1.3, aa));
        ink_m = max(ink_m, line(abs(d - 128.0), 0.9, aa));
        ink_m = max(ink_m, line(abs(d - 21.5), 1.0, aa));
        red_m = max(red_m, 1.0 - smoothstep(18.0 - aa, 18.0 + aa, d));
        if (motif > 0) {
            float petals = 0.5 + 0.5 * cos(atan(c.y, c.x) * float(4 + 2 * motif));
            ink_m = max(ink_m, 0.55 * line(abs(d - (60.0 + 30.0 * petals)), 0.9, aa));
        }
        float strength = ink_strength > 0.0 ? ink_strength : 0.8;
        col = mix(col, ink.rgb, ink_m * strength);
        col = mix(col, mix(red.rgb, red_dark.rgb, smoothstep(0.0, 18.0, d > 40.0 ? 0.0 : d)), red_m * 0.92);

        // The pockets: dark holes with a worn lip.
        for (int i = 0; i < 4; ++i) {
            vec2 pc = vec2(i == 1 || i == 2 ? 1000.0 - pocket_r : pocket_r, i >= 2 ? 1000.0 - pocket_r : pocket_r);
            float pd = length(b - pc);
            float lip = line(abs(pd - pocket_r - 1.5), 2.0, aa);
            col = mix(col, col * 0.55, lip);
            float hole = 1.0 - smoothstep(pocket_r - aa, pocket_r + aa, pd);
            vec3 depth_col = mix(vec3(0.02, 0.02, 0.025), vec3(0.09, 0.08, 0.07), smoothstep(0.0, pocket_r, pd));
            col = mix(col, depth_col, hole);
        }
        // The frame's cushion casts a thin shade onto the surface.
        float in_d = min(min(b.x, b.y), min(1000.0 - b.x, 1000.0 - b.y));
        col *= 0.82 + 0.18 * smoothstep(0.0, 10.0, in_d);
    }
    frag_color = vec4(col, 1.0);
}
