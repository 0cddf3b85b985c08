/*
 * Builds the pieces that frame painters are assembled from: functions giving a plate's colour by
 * row and angle, functions giving its outer edge by direction, and small ornaments drawn straight
 * to the canvas. A painter picks one edge and one colouring and passes both to _plate, which
 * returns the finished outline for further decoration. The returned functions capture by value, so
 * they stay valid after their makers return. Angles are in radians throughout.
 */
#include "art/frame_kit.h"

#include <algorithm>
#include <cmath>

#include "art/glow.h"
#include "art/light.h"
#include "art/mesh.h"
#include "art/rays.h"
#include "art/shapes.h"
#include "art/spark.h"

namespace Frames {

using art::at_alpha;
using art::f;

namespace {
double facing(Vec2 normal) {
    return double(render::dot(normal, Shine::LIGHT));
}
constexpr Color PALE_SHEEN = art::rgb(1, 1, 0.94);
}  // namespace

Color darken(Color c, double k) {
    return {f(c.r * (1 - k)), f(c.g * (1 - k)), f(c.b * (1 - k)), c.a};
}
Color lighten(Color c, double k) {
    return art::toward(c, art::WHITE, k);
}
// floor counts the whole turns to remove, so angles of any size or sign work, such as a sheen
// angle that keeps growing with time: 350 degrees gives floor(530 / 360) = 1 and comes out as -10.
// Exactly pi comes out as -pi.
double wrap_pi(double a) {
    return a - art::TAU * std::floor((a + art::PI) / art::TAU);
}
Color _nc(double x) {
    return art::toward(art::tier(4, x), art::WHITE, 0.08);
}

// The rows pair up with the five entries of METAL_US. Row 1 takes the light with a negative sign
// and row 3 with a positive one, so one slope looks lit where the other is in shade, and the plate
// reads as raised.
Shine::PlateColour _metal(Color base, std::optional<Sheen> sheen) {
    return [=](double, Vec2 n, double angle, int row) {
        const double l = facing(n);
        Color c;
        switch (row) {
            case 0:
                c = Shine::lit(darken(base, 0.45), -0.2);
                break;
            case 1:
                c = Shine::lit(lighten(base, 0.25), -0.45 * l);
                break;
            case 2:
                c = Shine::lit(base, 0.22 * l);
                break;
            case 3:
                c = Shine::lit(lighten(base, 0.15), 0.55 * l);
                break;
            default:
                c = Shine::lit(darken(base, 0.4), 0.4 * l);
                break;
        }
        if (sheen) {
            // The sheen is a bell curve in angle: 0.2 rad from its centre, exp(-0.04 / 0.08)
            // leaves 61 %. Wrapping the difference keeps it whole across the seam at pi, and the
            // cap at 1 stops a strong sheen from overshooting the pale colour.
            const double d = wrap_pi(angle - sheen->angle);
            const double k = std::exp(-d * d / 0.08) * sheen->strength * (row == 0 ? 0.6 : 1.0);
            c = art::toward(c, PALE_SHEEN, std::min(k, 1.0));
        }
        return c;
    };
}

// Rows 0, 1, 5 and 6 are the gold rims and 2 to 4 the enamel, darkened by 35 % on either side of
// row 3. fill is called for the enamel rows and must not be empty, since calling an empty
// std::function throws.
Shine::PlateColour _enamel(Color gold, Fill fill, std::optional<Sheen> sheen) {
    return [=](double u, Vec2 n, double angle, int row) {
        const double l = facing(n);
        Color c;
        if (row == 0 || row == 6)
            c = Shine::lit(darken(gold, 0.4), 0.3 * l);
        else if (row == 1 || row == 5)
            c = Shine::lit(lighten(gold, 0.2), (row == 1 ? -0.5 : 0.5) * l);
        else if (row == 3)
            c = Shine::lit(fill(u, angle), 0.3 * l);
        else
            c = Shine::lit(darken(fill(u, angle), 0.35), 0.2 * l);
        if (sheen && row >= 2 && row <= 4) {
            const double d = wrap_pi(angle - sheen->angle);
            c = art::toward(c, art::WHITE, std::min(1.0, std::exp(-d * d / 0.06) * sheen->strength));
        }
        return c;
    };
}

Shine::PlateColour _nacre_fill(double t) {
    static constexpr std::array<double, 5> PALE{0, 0.45, 0.05, 0.3, 0};
    static constexpr std::array<double, 5> K{-0.6, -0.35, 0.3, 0.45, 0.6};
    return [=](double u, Vec2 n, double angle, int row) {
        // Clamping keeps a plate with more than five rows inside both tables; the extra rows
        // repeat the last entry.
        const auto i = std::size_t(std::clamp(row, 0, 4));
        const Color c = art::toward(_nc(0.6 * t + 4 * angle / art::TAU + u), art::WHITE, PALE[i]);
        const double d = wrap_pi(angle - 1.1 * t);
        return Shine::lit(c, facing(n) * K[i] + 0.4 * std::exp(-d * d / 0.1));
    };
}

Shine::PlateOutline _plate(render::CanvasItem& ci, Rect2 box, double rad, double r,
                           const Shine::PlateOuter& out, std::span<const double> us,
                           const Shine::PlateColour& fn, std::span<const double> extra, double inset) {
    return Shine::plate(ci, box, rad, inset * r, out, us, fn, extra);
}

Shine::PlateOuter _round(double R) {
    return [R](double) { return R; };
}
Shine::PlateOuter _poly_out(std::vector<Vec2> polygon, Vec2 c) {
    return [polygon = std::move(polygon), c](double a) { return Shine::ray_poly(polygon, c, art::dir(a)); };
}
Shine::PlateOuter _grown(Rect2 box, double rad, double d) {
    return [=](double a) { return Shine::ray_rrect(box, rad, d, art::dir(a)); };
}
std::vector<double> _angles(std::span<const Vec2> polygon, Vec2 c) {
    std::vector<double> out;
    for (const Vec2 p : polygon) out.push_back(art::angle_of(p - c));
    return out;
}

// Even rays reach r1 and odd ones 0.68 r1, so n has to be even for long and short to alternate all
// the way round; with n = 7 the first and last rays are neighbours and both long.
void _rays(render::CanvasItem& ci, Vec2 c, int n, double r0, double r1, double rotation, Color colour) {
    for (int i = 0; i < n; ++i) {
        const double a = rotation + art::TAU * i / n;
        const Vec2 d = art::dir(a), side = art::normal_of(d) * f(0.3 * r0);
        const Vec2 base = c + d * f(r0), tip = c + d * f(i % 2 == 0 ? r1 : 0.68 * r1);
        ci.draw_polygon({base - side, tip, base + side}, {colour, at_alpha(colour, 0), colour});
    }
}

void _shard(render::CanvasItem& ci, Vec2 base, Vec2 d, double length, double width, Color tint) {
    const Vec2 side = art::normal_of(d) * f(width / 2);
    const Vec2 tip = base + d * f(length), heel = base - d * f(width / 4);
    const std::vector<Vec2> kite{base + side, tip, base - side, heel};
    ci.draw_polygon(kite, {at_alpha(lighten(tint, 0.3), 0.85), art::WHITE, at_alpha(tint, 0.85),
                           at_alpha(darken(tint, 0.3), 0.8)});
    ci.draw_line(heel, tip, at_alpha(art::WHITE, 0.7), f(std::max(0.8, 0.08 * width)));
    ci.draw_polyline(kite, at_alpha(art::WHITE, 0.5), f(std::max(0.8, 0.06 * width)), true, true);
}

void _wreath_arc(render::CanvasItem& ci, Vec2 c, double R, double from, double to, int n, double l,
                 Color colour, Color rib) {
    const double travel = to > from ? 1.0 : -1.0;
    for (int j = 0; j < n; ++j) {
        const double a = from + (to - from) * (j + 0.5) / n;
        const Vec2 d = art::dir(a), tangent = art::normal_of(d) * f(travel);
        for (const double s : {-1.0, 1.0}) {
            const Vec2 ld = (tangent + d * f(0.55 * s)).normalized();
            Shine::leaf(ci, c + d * f(R + 0.22 * s * l) + ld * f(0.3 * l), ld, l, 0.44 * l, colour, rib);
        }
    }
}

void _twinkles(render::CanvasItem& ci, Vec2 c, double r, double t, int n, double r0, double r1,
               Color colour) {
    for (int i = 0; i < n; ++i) {
        const double tw = Shine::twinkle(t, i, 1.3);
        if (tw < 0.03) continue;
        // Angle and distance depend on i and not on t, so a twinkle brightens and fades in one
        // fixed place.
        const Vec2 p = c + art::dir(art::TAU * Shine::h(i, 2)) * f((r0 + (r1 - r0) * Shine::h(i, 4)) * r);
        Shine::spark(ci, p, (0.14 + 0.18 * tw) * r, at_alpha(colour, tw));
    }
}

void _crescent(render::CanvasItem& ci, Vec2 c, double ro, Vec2 offset, double ri, Color colour, Color edge) {
    const Vec2 ic = c + offset;
    // Angles are measured from the side away from offset, where the crescent is thickest. That
    // puts the jump at pi in the opening, so sorting by angle walks each arc from horn to horn
    // without a break.
    const double back = art::angle_of(-offset);
    std::vector<std::pair<double, Vec2>> outer, inner;
    for (int k = 0; k < 65; ++k) {
        const double a = art::TAU * k / 65;
        const Vec2 po = c + art::dir(a) * f(ro), pi = ic + art::dir(a) * f(ri);
        if ((po - ic).length() > ri) outer.push_back({wrap_pi(art::angle_of(po - c) - back), po});
        if ((pi - c).length() < ro) inner.push_back({wrap_pi(art::angle_of(pi - c) - back), pi});
    }
    std::sort(outer.begin(), outer.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // The inner arc is sorted the other way round, so the outline goes out along one arc and back
    // along the other; with both ascending it would cross itself.
    std::sort(inner.begin(), inner.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<Vec2> pts;
    std::vector<Color> cols;
    for (const auto* side : {&outer, &inner})
        for (const auto& [key, p] : *side) {
            pts.push_back(p);
            cols.push_back(Shine::lit(colour, 0.5 * render::dot((p - c).normalized(), Shine::LIGHT)));
        }
    // An inner disc that covers the whole outer one leaves no points at all.
    if (pts.size() < 3) return;
    ci.draw_polygon(pts, cols);
    ci.draw_polyline(pts, edge, 1.2f, true, true);
}

void _world(render::CanvasItem& ci, Vec2 p, double r, double a) {
    const double w = std::max(1.0, 0.025 * r);
    const Color ring = art::rgb(1, 0.9, 0.7);
    Shine::glow(ci, p, 0.35 * r, art::rgb(0.6, 0.65, 1, 0.4 * a));
    art::arc(ci, p, 0.2 * r, art::PI * 189 / 180, art::PI * 351 / 180, 24, at_alpha(ring, 0.8 * a), w);
    Shine::cabochon(ci, p, 0.12 * r, at_alpha(art::hex("#E08A4A"), a));
    art::arc(ci, p, 0.2 * r, art::PI * 9 / 180, art::PI * 171 / 180, 24, at_alpha(ring, 0.9 * a), w);
}

}  // namespace Frames
