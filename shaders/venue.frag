#version 300 es
// A venue's backdrop behind the table: its picture when it has one, else a painted room whose
// colours follow the venue's scene number, with a pool of lamp light around the board. `size` is
// the picture in pixels and `board` the board's rectangle in it.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec2 size;
uniform vec4 board;
uniform int scene;
uniform sampler2D art;
uniform int has_art;
out vec4 frag_color;

vec3 hue(float h) {
    return clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}
float hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
    vec2 px = v_uv * size;
    if (has_art == 1) {
        frag_color = vec4(texture(art, v_uv).rgb, 1.0);
        return;
    }
    float h = fract(0.47 + float(scene) * 0.137);
    vec3 deep = mix(vec3(0.03, 0.05, 0.06), hue(h) * 0.22, 0.6);
    vec3 warm = mix(vec3(0.32, 0.24, 0.16), hue(h + 0.08) * 0.55, 0.35);
    vec3 col = mix(warm, deep, smoothstep(0.0, 1.0, v_uv.y * 0.8 + 0.1));
    int style = scene - 3 * (scene / 3);
    vec2 cell = px / max(size.x, 1.0) * 14.0;
    if (style == 0) col *= 0.93 + 0.07 * step(0.5, fract(cell.x + cell.y));
    else if (style == 1) col *= 0.94 + 0.06 * step(0.92, fract(cell.y));
    else col *= 0.95 + 0.05 * hash(floor(cell));
    vec2 bc = board.xy + board.zw * 0.5;
    float d = length((px - bc) / max(board.z, 1.0));
    col += vec3(0.30, 0.25, 0.17) * (1.0 - smoothstep(0.3, 1.25, d));
    col *= 1.0 - 0.45 * smoothstep(0.6, 1.3, length(v_uv - 0.5) * 1.6);
    frag_color = vec4(col, 1.0);
}
