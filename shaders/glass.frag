#version 300 es
// A clear striker: the disc with its body partly see-through, brighter at the rim. The sprite's tint carries three
// per-piece values: red a variation seed, green the picture's turn (a fraction of a turn), blue the
// light; its alpha is the piece's opacity.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int kind;  // 1 striker, 0 coin or queen
uniform vec4 c_center;
uniform vec4 c_mid;
uniform vec4 c_edge;
uniform int print;
uniform vec4 c_ink;
uniform vec4 c_ink2;
uniform vec4 c_t0;
uniform vec4 c_t1;
uniform vec4 c_t2;
uniform vec4 c_t3;
uniform float grooves;
uniform float gloss;
uniform float metal;
uniform float glass;
uniform float lustre;
uniform float amount;
uniform int engrave;
uniform float depth;
uniform float knurl;
uniform int centre;
uniform vec4 c_gem;
uniform vec4 c_gold;
uniform vec4 c_rim;
uniform float finish;
uniform sampler2D face_tex;
uniform float face_on;
uniform int grade;
uniform float anim;
uniform float dim;
uniform float fall_tilt;
uniform vec2 fall_dir;
uniform vec3 fall_clip;
out vec4 frag_color;

const float TAU = 6.2831853;

float band(float r, float a, float b, float aa) {
    return smoothstep(a - aa, a + aa, r) * (1.0 - smoothstep(b - aa, b + aa, r));
}

vec4 pattern_colour(int i) {
    int k = i - 4 * (i / 4);
    if (k == 0) return c_t0;
    if (k == 1) return c_t1;
    if (k == 2) return c_t2;
    return c_t3;
}

void main() {
    vec2 p = (v_uv - 0.5) * 2.0;
    // A piece tipping into a pocket shows foreshortened along the way it falls.
    float tilt = fall_tilt > 0.0 ? clamp(fall_tilt, 0.05, 1.0) : 1.0;
    if (tilt < 1.0 && dot(fall_dir, fall_dir) > 0.0) {
        vec2 d = normalize(fall_dir);
        float along = dot(p, d);
        p = p - d * along + d * (along / tilt);
    }
    float r = length(p);
    float aa = max(fwidth(r), 0.004);
    float cover = 1.0 - smoothstep(1.0 - 1.5 * aa, 1.0, r);
    // A piece going down a pocket shows only inside the pocket's mouth: a circle in the sprite's
    // unit square (an unset clip has no radius and clips nothing).
    if (fall_clip.z > 0.0) {
        float out_by = length(v_uv - fall_clip.xy) - fall_clip.z;
        float uv_aa = max(fwidth(v_uv.x), 0.002);
        cover *= 1.0 - smoothstep(-uv_aa, uv_aa, out_by);
    }
    if (cover <= 0.0) discard;

    float turn = v_color.g * TAU;
    float cs = cos(turn), sn = sin(turn);
    vec2 q = vec2(cs * p.x - sn * p.y, sn * p.x + cs * p.y);
    float ang = atan(q.y, q.x);

    vec3 col = mix(c_center.rgb, c_mid.rgb, smoothstep(0.0, 0.6, r));
    col = mix(col, c_edge.rgb, smoothstep(0.6, 1.0, r));

    // The printed pattern, turned with the picture.
    float amt = clamp(amount, 0.0, 1.0);
    if (print > 0) {
        int style = print - 6 * ((print - 1) / 6);
        float m = 0.0;
        vec3 ink = c_ink.rgb;
        if (style == 1) {
            m = band(r, 0.56, 0.64, aa) + band(r, 0.30, 0.34, aa);
        } else if (style == 2) {
            float petals = 0.5 + 0.5 * cos(ang * 6.0);
            m = step(r, 0.25 + 0.45 * petals) * step(0.18, r) * 0.9;
            ink = mix(c_ink.rgb, c_ink2.rgb, petals);
        } else if (style == 3) {
            m = step(0.5, fract(q.x * 3.0)) * step(r, 0.72) * 0.8;
            ink = pattern_colour(int(floor(q.x * 3.0 + 3.0))).rgb;
        } else if (style == 4) {
            float seg = floor((ang / TAU + 0.5) * 8.0);
            vec2 c = 0.5 * vec2(cos((seg + 0.5) / 8.0 * TAU - 3.14159), sin((seg + 0.5) / 8.0 * TAU - 3.14159));
            m = 1.0 - smoothstep(0.09 - aa, 0.09 + aa, length(q - c));
            ink = pattern_colour(int(seg)).rgb;
        } else if (style == 5) {
            m = step(0.5, fract(ang / TAU * 5.0 + r * 2.0)) * step(r, 0.7) * 0.75;
            ink = mix(c_ink.rgb, c_ink2.rgb, step(0.5, fract(r * 4.0)));
        } else {
            m = band(r, 0.40, 0.48, aa) + step(r, 0.12);
            ink = c_ink2.rgb;
        }
        col = mix(col, ink, clamp(m, 0.0, 1.0) * amt);
    }
    if (grooves > 0.5) col *= 1.0 - 0.06 * (0.5 + 0.5 * sin(r * 90.0));
    if (engrave > 0) col = mix(col, c_gold.rgb, band(r, 0.74, 0.78, aa) * 0.9 * clamp(depth, 0.2, 1.5));
    if (centre > 0) {
        float dot_r = 0.14 + 0.02 * float(centre - 3 * ((centre - 1) / 3));
        col = mix(col, centre > 1 ? c_gem.rgb : c_gold.rgb, 1.0 - smoothstep(dot_r - aa, dot_r + aa, r));
    }
    if (face_on > 0.5 && r < 0.82) {
        vec4 face = texture(face_tex, q / 1.64 + 0.5);
        col = mix(col, face.rgb, face.a);
    }
    // The rim: a striker's collar in its rim colour, a coin's edge a little darker.
    float rim = smoothstep(0.86 - aa, 0.88 + aa, r);
    col = mix(col, kind == 1 ? c_rim.rgb : col * 0.82, rim * (kind == 1 ? 0.85 : 1.0));
    if (knurl > 0.0) col *= 1.0 - 0.18 * knurl * rim * step(0.5, fract(ang / TAU * 72.0));

    // Light from the upper left on a low dome.
    vec3 n = normalize(vec3(p * 0.55, 1.0));
    vec3 l = normalize(vec3(-0.45, -0.6, 0.66));
    float diffuse = 0.72 + 0.38 * dot(n, l);
    float shine = clamp(gloss * (1.0 + 0.6 * finish), 0.0, 1.6);
    vec3 h = normalize(l + vec3(0.0, 0.0, 1.0));
    float spec = pow(max(dot(n, h), 0.0), 24.0 + 40.0 * max(finish, 0.0)) * shine * 0.55;
    vec3 spec_col = mix(vec3(1.0), col * 1.6, clamp(metal, 0.0, 1.0)) * clamp(lustre, 0.0, 2.0);
    col = col * diffuse + spec_col * spec;
    // A thin bright edge on the lit side and a dark one opposite.
    float edge = band(r, 0.93, 0.99, aa);
    col += edge * 0.12 * clamp(dot(normalize(p + 1e-5), -l.xy), 0.0, 1.0);
    col -= edge * 0.1 * clamp(dot(normalize(p + 1e-5), l.xy), 0.0, 1.0);
    col *= 1.0 + 0.04 * (v_color.r - 0.5);
    col *= mix(0.55, 1.0, clamp(v_color.b, 0.0, 1.0));
    if (dim > 0.5) col = mix(col, vec3(0.75, 0.25, 0.22) * dot(col, vec3(0.33)), 0.55);
    float alpha = cover * v_color.a;
    if (glass > 0.0) alpha *= mix(1.0, 0.62 + 0.38 * smoothstep(0.5, 1.0, r), clamp(glass, 0.0, 1.0));
    frag_color = vec4(clamp(col, 0.0, 1.0), alpha);
}
