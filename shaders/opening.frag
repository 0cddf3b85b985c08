#version 300 es
// The desktop opening's emblem: `lit` brings it up from black, a shine crosses it while `sweep`
// runs from 0 to 1 (-1: none), and `fade` takes it away. Without its picture (`has_tex` 0) it draws
// a plain emblem of rings around a red centre.
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float lit;
uniform float sweep;
uniform float fade;
uniform int has_tex;
out vec4 frag_color;
void main() {
    vec4 c;
    if (has_tex == 1) {
        c = texture(u_texture, v_uv);
    } else {
        vec2 p = (v_uv - 0.5) * 2.0;
        float r = length(p);
        float aa = max(fwidth(r), 0.002);
        vec3 brass = vec3(0.95, 0.87, 0.66);
        float ring = (1.0 - smoothstep(0.03 - aa, 0.03 + aa, abs(r - 0.8))) + (1.0 - smoothstep(0.015 - aa, 0.015 + aa, abs(r - 0.62)));
        float centre = 1.0 - smoothstep(0.22 - aa, 0.22 + aa, r);
        vec3 col = mix(brass, vec3(0.82, 0.12, 0.13), centre);
        c = vec4(col, clamp(ring + centre, 0.0, 1.0));
    }
    c.rgb *= lit;
    if (sweep >= 0.0) {
        float band = (v_uv.x + v_uv.y) * 0.5 - (sweep * 1.6 - 0.3);
        c.rgb += vec3(1.0, 0.96, 0.86) * 0.55 * (1.0 - smoothstep(0.0, 0.08, abs(band))) * c.a;
    }
    frag_color = vec4(c.rgb, c.a * fade) * v_color;
}
