#version 300 es
// A piece on the turning showcase: the disc turned by `spin` about its upright axis, so that it
// narrows to its edge, which shows the piece's thickness `thick` (mm) in its edge colour.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 c_center;
uniform vec4 c_mid;
uniform vec4 c_edge;
uniform vec4 c_rim;
uniform float spin;
uniform float thick;
uniform float gloss;
uniform float anim;
out vec4 frag_color;
void main() {
    vec2 p = (v_uv - 0.5) * 2.0;
    float w = max(abs(cos(spin)), 0.06);
    vec2 q = vec2(p.x / w, p.y);
    float r = length(q);
    float aa = max(fwidth(r), 0.004);
    float cover = 1.0 - smoothstep(1.0 - 1.5 * aa, 1.0, r);
    float side = (1.0 - w) * step(r, 1.0 + thick * 0.02);
    vec3 col = mix(c_center.rgb, c_mid.rgb, smoothstep(0.0, 0.6, r));
    col = mix(col, c_edge.rgb, smoothstep(0.6, 1.0, r));
    col = mix(col, c_rim.rgb, smoothstep(0.86, 0.9, r) * 0.7);
    col *= 0.8 + 0.25 * (1.0 - r) + 0.2 * gloss * pow(max(0.0, 1.0 - length(q - vec2(-0.35, -0.4))), 6.0);
    col = mix(col, c_edge.rgb * 0.7, side * 0.4);
    frag_color = vec4(col, cover * v_color.a);
}
