#version 300 es
// The venue picture behind the table, made quieter during a match: with `calm` at 1 the room away
// from the board darkens and loses colour. `screen` is the screen in points and `board` the board's
// rectangle (x, y, width, height) on it.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float calm;
uniform vec2 screen;
uniform vec4 board;
out vec4 frag_color;
void main() {
    vec3 col = texture(u_texture, v_uv).rgb;
    vec2 p = v_uv * screen;
    vec2 lo = board.xy, hi = board.xy + board.zw;
    vec2 out_d = max(max(lo - p, p - hi), vec2(0.0));
    float away = smoothstep(0.0, 320.0, length(out_d));
    float k = clamp(calm, 0.0, 1.0) * (0.35 + 0.35 * away);
    float grey = dot(col, vec3(0.299, 0.587, 0.114));
    col = mix(col, vec3(grey) * 0.7, k);
    frag_color = vec4(col, 1.0) * v_color;
}
