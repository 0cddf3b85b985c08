// A frame picture drawn lit and animated: a moving highlight with a trailing shade carried by the
// vertex colours of a mesh over the picture, and effects anchored on the window's edge behind and in
// front of it.
#include "art/frame_light.h"

#include <algorithm>
#include <cmath>

#include "art/disc.h"
#include "art/glow.h"
#include "art/light.h"
#include "art/shapes.h"
#include "art/spark.h"
#include "platform/numeric/stable_hash.h"

namespace Frames {

using art::at_alpha;
using art::Color;
using art::f;

namespace {

// The 24.0 that _relief divides by to get its texture coordinates is GRID - 1, so the two have to
// change together.
constexpr int GRID = 25;

double rad(double degrees) {
    return degrees * art::PI / 180.0;
}
// Into [-pi, pi]: a light at 350 degrees is 20 degrees from a vertex at 10.
double wrap_pi(double a) {
    return a - art::TAU * std::floor((a + art::PI) / art::TAU);
}
bool follows(Light k) {
    return k == Light::ORBIT || k == Light::ARC;
}
double start_of(Light k) {
    return k == Light::RISE ? art::PI / 2 : 3 * art::PI / 2;
}
double cap(double a) {
    return std::min(a, 1.0);
}

// The values shared by the effect painters for a single drawing. _draw_art fills it once, with the
// look's time offset already added to t. It holds references, one of them to a local of _draw_art,
// so it must not be kept past that call.
struct Scene {
    render::CanvasItem& ci;
    const FrameAnimSpec& spec;
    const FrameWindow& band;
    Rect2 at;
    Vec2 c;
    double r, t, pos, strength;
    Color hc;
};

void glows(const Scene& s) {
    if (!s.spec.glow) return;
    const GlowFx& g = *s.spec.glow;
    if (g.n == 0) {
        // With no fixed angles the glow rides on the light, which needs pos to be an angle. For
        // the other kinds pos is progress from 0 to 1, and nothing is drawn.
        if (follows(s.spec.hl.kind))
            Shine::glow(s.ci, _on_band(s.c, s.r, s.band, s.pos, 0.1), 2.2 * g.size * s.r,
                        at_alpha(_cols(g.colours, 0), cap(0.5 * FX * s.strength)));
        return;
    }
    for (int i = 0; i < g.n; ++i) {
        // Period 0 means steady and is tested before the division. Otherwise the phases spread
        // evenly: three glows breathe a third of a cycle apart.
        const double k =
            g.period == 0 ? 1 : 0.5 + 0.5 * std::sin(art::TAU * s.t / g.period + art::TAU * i / g.n);
        Shine::glow(s.ci, _on_band(s.c, s.r, s.band, rad(g.angles[std::size_t(i)]), 0.08), 2.4 * g.size * s.r,
                    at_alpha(_cols(g.colours, double(i) / g.n), cap(0.55 * FX * k)));
    }
}

void rays(const Scene& s) {
    if (!s.spec.rays) return;
    const RaysFx& ry = *s.spec.rays;
    for (int i = 0; i < ry.n; ++i) {
        const double u = art::fract(s.t / ry.period - double(i) / ry.n);
        // A ray lives in the first half of its cycle: full at u = 0.25, back to nothing at 0.5,
        // and held there by the min until the next cycle.
        const double a = std::sin(art::PI * std::min(u / 0.5, 1.0));
        if (a <= 0.01) continue;
        const double ang = rad(ry.angles[std::size_t(i)]);
        const Vec2 p0 = _on_band(s.c, s.r, s.band, ang, 0), d = art::dir(ang),
                   side = art::normal_of(d) * f(0.05 * s.r);
        const Color col = _cols(ry.colours, double(i) / ry.n);
        s.ci.draw_colored_polygon({p0 + side, p0 + d * f(1.6 * ry.length * s.r), p0 - side},
                                  at_alpha(col, cap(0.55 * FX * a)));
        Shine::glow(s.ci, p0, 0.25 * s.r, at_alpha(col, 0.3 * a));
    }
}

void flames(const Scene& s) {
    if (!s.spec.flames) return;
    const FlamesFx& fl = *s.spec.flames;
    for (int i = 0; i < fl.count; ++i) {
        const double ang = rad(fl.from + (fl.to - fl.from) * (i + 0.5) / fl.count);
        const double period = fl.period * (0.8 + 0.4 * Shine::h(i, 7));
        const double u = art::fract(s.t / period + Shine::h(i, 3)), up = std::sin(art::PI * u);
        // The added upward pull bends the flames: one at angle 0 points about 39 degrees above the
        // horizontal, while one at the very bottom still points down.
        const Vec2 d = (art::dir(ang) + Vec2{0, -0.8f}).normalized();
        const double ln = 2.2 * fl.length * s.r * (0.55 + 0.45 * up);
        Shine::flame(s.ci, _on_band(s.c, s.r, s.band, ang, 0.02), d, ln, 0.42 * ln,
                     at_alpha(art::hex(fl.outer), 0.85 * up), at_alpha(art::hex(fl.inner), 0.9 * up),
                     0.4 * std::sin(5 * s.t + i));
    }
}

void glint(const Scene& s) {
    const Light k = s.spec.hl.kind;
    if (k == Light::SWEEP || s.strength <= 0.03) return;
    const double tw = 0.8 + 0.2 * std::sin(7 * s.t);
    // RISE and DESCEND have two fronts that part at the start and meet on the opposite side: RISE
    // at pos 0.25 gives 135 and 45 degrees.
    std::vector<double> anchors;
    if (follows(k))
        anchors = {s.pos};
    else
        anchors = {start_of(k) + s.pos * art::PI, start_of(k) - s.pos * art::PI};
    for (const double a : anchors) {
        const Vec2 p = _on_band(s.c, s.r, s.band, a, 0.13);
        Shine::glow(s.ci, p, 0.13 * s.r, at_alpha(s.hc, 0.35 * s.strength));
        Shine::glow(s.ci, p, 0.05 * s.r, at_alpha(art::WHITE, 0.85 * s.strength));
        Shine::spark(s.ci, p, 0.15 * s.r * tw, at_alpha(art::WHITE, 0.95 * s.strength));
    }
}

// Each spark jumps five bright spots on with every cycle.
void sparks(const Scene& s, const FrameArtRow& row) {
    if (!s.spec.spark || row.glints <= 0) return;
    const SparkFx& sp = *s.spec.spark;
    const Color col = art::hex(sp.colour);
    for (int i = 0; i < sp.count; ++i) {
        const double x = s.t / sp.period + double(i) / sp.count;
        const double u = art::fract(x);
        // The whole part of x numbers the cycle and picks the spot; the fraction times the flash.
        // With 8 spots, spark 1 in cycle 2 has 2 * 5 + 3 = 13, which is spot 5, and in the next
        // cycle 18, spot 2. The second modulo below brings a negative remainder back into range.
        const auto spot = static_cast<std::int64_t>(std::floor(x)) * 5 + 3 * i;
        const int which = int(((spot % row.glints) + row.glints) % row.glints);
        const double a = std::sin(art::PI * std::min(u / 0.18, 1.0));
        if (a <= 0.02) continue;
        const Vec2 p = s.at.pos + glint(row, which) * s.at.size;
        if ((p - s.c).length() < 0.95 * s.r) continue;
        Shine::glow(s.ci, p, 4 * sp.size * s.r, at_alpha(col, cap(0.5 * FX * a)));
        Shine::spark(s.ci, p, 5 * sp.size * s.r, at_alpha(col, a));
    }
}

void embers(const Scene& s) {
    if (!s.spec.ember) return;
    const SparkFx& em = *s.spec.ember;
    const Color col = art::hex(em.colour);
    for (int i = 0; i < em.count; ++i) {
        const double period = em.period * (0.8 + 0.4 * Shine::h(i, 11));
        const double u = art::fract(s.t / period + Shine::h(i, 12)), up = std::sin(art::PI * u);
        const Vec2 p = _on_band(s.c, s.r, s.band, rad(140 + 90 * Shine::h(i, 13)), 0.2) +
                       Vec2{f(0.06 * s.r * std::sin(2 * s.t + i)), f(-1.2 * s.r * u)};
        Shine::glow(s.ci, p, 4 * em.size * s.r, at_alpha(col, 0.6 * up));
        Disc::draw(s.ci, p, f(em.size * s.r), at_alpha(col, up));
    }
}

void drift(const Scene& s) {
    if (!s.spec.drift) return;
    const DriftFx& dr = *s.spec.drift;
    for (int i = 0; i < dr.count; ++i) {
        const double u = art::fract(s.t / dr.period + double(i) / dr.count + 0.3 * Shine::h(i, 21));
        const double ang = dr.angle < 0 ? rad(200 + 140 * Shine::h(i, 22)) : rad(dr.angle);
        const Vec2 p = _on_band(s.c, s.r, s.band, ang, 0.22) +
                       Vec2{f(0.05 * s.r * std::sin(1.3 * s.t + i)), f((dr.down ? 0.9 : -0.9) * s.r * u)};
        if ((p - s.c).length() < 1.02 * s.r) continue;
        Disc::draw(s.ci, p, f(dr.size * s.r), at_alpha(art::hex(dr.colour), 0.9 * std::sin(art::PI * u)));
    }
}

// Hidden behind the frame for the far part of its orbit.
void planet(const Scene& s) {
    if (!s.spec.planet) return;
    const PlanetFx& pl = *s.spec.planet;
    const double a = art::TAU * art::fract(s.t / pl.period);
    // The planet is drawn after the picture, which therefore cannot cover it, so the far part is
    // left out instead: from about 189 to 351 degrees, some 45 % of the turn.
    if (std::sin(a) <= -0.15) return;
    const Vec2 p = s.c + art::turned({f(1.5 * s.r * std::cos(a)), f(0.42 * s.r * std::sin(a))}, -0.35);
    Shine::glow(s.ci, p, 5 * pl.size * s.r, at_alpha(art::hex(pl.colour), 0.45));
    Shine::orbel(s.ci, p, pl.size * s.r, art::hex(pl.colour));
}

}  // namespace

// ORBIT circles at constant strength. The other kinds finish in the first three quarters of the
// period and then rest: with a period of 4 the run ends at 3, and the strength stays at about 0
// until 4. The period is a divisor and must not be 0.
std::pair<double, double> _hl_at(const Highlight& hl, double t) {
    const double u = art::fract(t / hl.period);
    if (hl.kind == Light::ORBIT) return {rad(hl.from) + art::TAU * u, 1.0};
    const double e = std::min(u / 0.75, 1.0);
    if (hl.kind == Light::ARC) return {rad(hl.from + (hl.to - hl.from) * e), std::sin(art::PI * e)};
    return {e, std::sin(art::PI * e)};
}

Color _cols(const Palette& colours, double u) {
    if (colours.n <= 1) return art::hex(colours.hex[0]);
    const double x = art::fract(u) * colours.n;
    // With three colours, u = 0.5 gives x = 1.5, halfway from colour 1 to colour 2. The last
    // colour blends back into the first, so the cycle has no jump. The min guards the index should
    // the product round up to n.
    const int i = std::min(int(x), colours.n - 1);
    return art::toward(art::hex(colours.hex[std::size_t(i)]),
                       art::hex(colours.hex[std::size_t((i + 1) % colours.n)]), x - i);
}

// Takes only the distance of the band point whose direction is closest to angle, and applies it
// along angle itself. The result lies exactly in the direction asked for, though its distance
// changes in steps from one band point to the next.
Vec2 _on_band(Vec2 c, double r, const FrameWindow& band, double angle, double out) {
    const Vec2 d = art::dir(angle);
    double dist = r;
    if (!band.empty()) {
        double best = -2;
        for (const Vec2 p : band) {
            const double k = render::dot((p - c).normalized(), d);
            if (k > best) best = k, dist = (p - c).length();
        }
    }
    return c + d * f(dist + out * r);
}

void _relief(render::CanvasItem& ci, const render::Texture& picture, Rect2 at, Vec2 c, double r,
             const Highlight& hl, double t, double lum) {
    const auto [pos, strength] = _hl_at(hl, t);
    const double w = std::max(0.15, hl.width);
    // Darker pictures get a stronger highlight, within limits. With hl.peak 1.5 the range is 1.5
    // to 2.2: lum 0.5 gives 1.96, and lum 0.8 stays at 1.5. hl.peak must not be below 1, or the
    // bounds of clamp cross, which is undefined behaviour.
    const double peak = std::clamp(0.98 / lum, hl.peak, 1 + (hl.peak - 1) * LIFT);
    // Goes from 0 at lum 0.55 to 1 at 0.8 and raises the least shade from 0.14 to 0.30, so a
    // bright picture, with little room to brighten, shows the light by contrast.
    const double pale = std::clamp((lum - 0.55) / 0.25, 0.0, 1.0);
    const double shade = std::max(0.14 + 0.16 * pale, 1.4 * hl.shade), tint = 0.25 * pale;
    const Color hc = _cols(hl.colours, t / hl.period);
    Color lit{f(hc.r * peak), f(hc.g * peak), f(hc.b * peak), 1};
    if (tint > 0) lit = art::toward(lit, Color{f(hc.r * 0.92), f(hc.g * 0.92), f(hc.b * 0.92), 1}, tint);
    const auto G = [&](double x) { return std::exp(-x * x / (w * w)); };
    std::vector<Vec2> pts, uvs;
    std::vector<Color> cols;
    pts.reserve(GRID * GRID);
    uvs.reserve(GRID * GRID);
    cols.reserve(GRID * GRID);
    for (int j = 0; j < GRID; ++j)
        for (int i = 0; i < GRID; ++i) {
            const Vec2 uv{f(i / 24.0), f(j / 24.0)};
            const Vec2 p = at.pos + uv * at.size, d = p - c;
            // Only the frame is lit, never the window.
            const double on = std::clamp((d.length() / r - 0.7) / 0.5, 0.0, 1.0);
            const double ang = std::atan2(d.y, d.x);
            double b = 0, s = 0;
            if (follows(hl.kind)) {
                b = G(wrap_pi(ang - pos)) * strength;
                // For a light moving toward larger angles the shade peaks 1.6 widths behind it,
                // where the light itself is down to exp(-2.56), about 8 %.
                s = G(wrap_pi(ang - pos + 1.6 * w)) * strength;
            } else if (hl.kind == Light::SWEEP) {
                // The stripe's centre runs from -0.3 to 1.3 along a diagonal measure that spans 0
                // to 1 across the picture, so it starts and ends outside.
                const double x = (0.55 * uv.x + 0.45 * uv.y) - (-0.3 + 1.6 * pos);
                b = std::exp(-x * x / 0.01) * strength;
            } else {
                const double off = std::abs(wrap_pi(ang - start_of(hl.kind)));
                b = G(off - pos * art::PI) * strength;
                s = G(off - pos * art::PI + 1.6 * w) * strength;
            }
            b *= on;
            const double dim = 1 - shade * s * on;
            pts.push_back(p);
            uvs.push_back(uv);
            cols.push_back({f(art::lerp(1, lit.r, b) * dim), f(art::lerp(1, lit.g, b) * dim),
                            f(art::lerp(1, lit.b, b) * dim), 1});
        }
    std::vector<std::int32_t> idx;
    idx.reserve((GRID - 1) * (GRID - 1) * 6);
    for (int j = 0; j + 1 < GRID; ++j)
        for (int i = 0; i + 1 < GRID; ++i) {
            // The vertices were added row by row, so the one below a is a + GRID; a change to the
            // loop order above has to be matched here.
            const std::int32_t a = GRID * j + i;
            idx.insert(idx.end(), {a, a + 1, a + GRID + 1, a, a + GRID + 1, a + GRID});
        }
    ci.draw_triangles(std::move(pts), std::move(cols), std::move(uvs), std::move(idx), picture);
}

void _draw_art(render::CanvasItem& ci, std::string_view look, const render::Texture& picture, Rect2 box,
               double, double r, double t) {
    const Rect2 at = placed(look, picture, box);
    const FrameAnimSpec* spec = anim(look);
    if (!spec) {
        ci.draw_texture_rect(picture, at);
        return;
    }
    // Looks side by side on one screen do not pulse together.
    t += double(platform::stable_hash32(look) % 97u) * 0.37;
    const FrameWindow band = window_pts(look, box);
    const Vec2 c = box.pos + box.size * 0.5f;
    const auto [pos, strength] = _hl_at(spec->hl, t);
    const Scene s{ci, *spec, band, at, c, r, t, pos, strength, _cols(spec->hl.colours, t / spec->hl.period)};
    // The order of calls is the depth: what comes before _relief lies behind the picture, and what
    // follows lies in front.
    glows(s);
    rays(s);
    flames(s);
    _relief(ci, picture, at, c, r, spec->hl, t, _lum_of(picture));
    glint(s);
    sparks(s, meta(look));
    embers(s);
    drift(s);
    planet(s);
}

}  // namespace Frames
