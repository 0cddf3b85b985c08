// The crowned and animated frames: the wreath, the shield, the phoenix, frost, the two nacre frames,
// the celestial frame and the royal arch; and the painters' dispatch.
#include <algorithm>
#include <cmath>

#include "art/disc.h"
#include "art/frame_painters.h"
#include "art/glow.h"
#include "art/light.h"
#include "art/rays.h"
#include "art/shapes.h"
#include "art/spark.h"

namespace Frames {

using art::at_alpha;
using art::f;
using art::hex;
using art::rgb;

namespace {

// Paints frames as vector art around an avatar, with _paint() choosing the painter for a look and
// handing it an Avatar that holds the canvas, box, radii, clock and centre. The eight painters
// here work from back to front: a glow first, then whatever belongs behind, the _plate() band, and
// last the rims, stones and twinkles, so the order of calls is the stacking order. Lengths are
// multiples of a.r, which lets a frame scale with its avatar. Motion is computed from a.t alone
// and no painter keeps state between frames.
double deg(double d) {
    return d * art::PI / 180;
}
// d is a fraction of a.r: 0.1 at a radius of 50 asks for an outline 5 units out from the avatar's
// rounded box.
Shine::PlateOuter grown(const Avatar& a, double d) {
    return _grown(a.box, a.rad, d * a.r);
}
// Keeps the given order and any duplicates, so the order of the ids is the order in which the
// crown receives its colours.
std::vector<Color> stones(std::initializer_list<std::string_view> ids) {
    std::vector<Color> out;
    for (const auto id : ids) out.push_back(hex(id));
    return out;
}

}  // namespace

// Draws a round gold band with two leaf branches, a ribbon at the foot and a star above. T and F
// are the anchors for top and foot; y grows downward, hence the minus sign for the top.
void _wreath(const Avatar& a) {
    const double R = 1.32 * a.r, t = a.t;
    // The sine makes the glow breathe: its alpha moves between 0.16 and 0.28.
    Shine::glow(a.ci, a.c, 1.9 * R, at_alpha(hex("#FFC845"), 0.22 + 0.06 * std::sin(2 * t)));
    const Vec2 T = a.c + Vec2{0, f(-R - 0.12 * a.r)}, F = a.c + Vec2{0, f(R)};
    // The rays share the star's centre T and come before the plate, so the band covers those that
    // reach down over it.
    _rays(a.ci, T, 14, 0.12 * a.r, 0.62 * a.r, 0.35 * t, rgb(1, 0.86, 0.45, 0.42));
    const auto out =
        _plate(a.ci, a.box, a.rad, a.r, _round(R), METAL_US, _metal(hex("#F4C553"), Sheen{1.6 * t, 0.7}));
    Shine::outline_glow(a.ci, out, 0.3 * a.r, at_alpha(hex("#FFD36A"), 0.32));
    // The two arcs mirror each other about the vertical axis. With 0.5 pi at the bottom, they
    // start 0.06 pi to either side of the foot and stop 0.12 pi short of the top, which leaves
    // room for the ribbon and the star.
    for (const auto& [from, to] : {std::pair{0.56, 1.38}, std::pair{0.44, -0.38}})
        _wreath_arc(a.ci, a.c, R + 0.04 * a.r, from * art::PI, to * art::PI, 12, 0.3 * a.r, hex("#FFDB7A"),
                    hex("#B8862E"));
    // s flips x alone, so one set of points gives both ribbon tails. The polygon's colours go with
    // its corners one for one, so the two lists must stay the same length.
    for (const double s : {-1.0, 1.0}) {
        const auto p = [&](double x, double y) { return F + Vec2{f(x * s * a.r), f(y * a.r)}; };
        a.ci.draw_polygon({p(0.04, 0), p(0.3, 0.26), p(0.22, 0.32), p(0.24, 0.38), p(0.08, 0.14)},
                          {hex("#E0364A"), hex("#B01E30"), hex("#8E1426"), hex("#B01E30"), hex("#C8243A")});
        Shine::leaf(a.ci, p(0.11, -0.02), Vec2{f(s), -0.25f}.normalized(), 0.24 * a.r, 0.12 * a.r,
                    hex("#D42A40"));
    }
    // Drawn after the tails, which begin 0.04 r to either side of F, so this stone of 0.07 r hides
    // the gap between them.
    Shine::cabochon(a.ci, F, 0.07 * a.r, hex("#C8243A"));
    // The star rocks by up to 0.12 rad each way; the gem on the next line has to follow it to sit
    // on top.
    Shine::star(a.ci, T, 0.3 * a.r, 0.12 * a.r, 5, 0.12 * std::sin(0.8 * t), hex("#FFDF85"), hex("#8A5A18"));
    Shine::gem(a.ci, T + Vec2{0, f(0.01 * a.r)}, 0.08 * a.r, art::WHITE, Shine::twinkle(t, 2, 1.1));
    _twinkles(a.ci, a.c, a.r, t, 6, 1.3, 1.65);
}

// Draws an enamelled shield. The outline is listed clockwise on screen from the top left corner,
// in units of a.r around the centre.
void _shield(const Avatar& a) {
    const double w = 1.2, t = a.t;
    std::vector<Vec2> pts{a.at(-w, -w),         a.at(-0.4, -w - 0.08), a.at(0, -w),
                          a.at(0.4, -w - 0.08), a.at(w, -w),           a.at(w, 0.45)};
    // The right flank narrows as 1 - u * u while y grows evenly: j = 6 gives x = 0.9 and y = 1.1.
    // The last step, u = 11/12, ends at x = 0.19 and y = 1.64, so the foot closes with a short
    // flat edge instead of a point.
    for (int j = 1; j <= 11; ++j) {
        const double u = j / 12.0;
        pts.push_back(a.at(w * (1 - u * u), 0.45 + 1.3 * u));
    }
    // The left flank runs the same steps backwards, from the foot up, so the outline continues
    // without crossing itself.
    for (int j = 11; j >= 1; --j) {
        const double u = j / 12.0;
        pts.push_back(a.at(-w * (1 - u * u), 0.45 + 1.3 * u));
    }
    pts.push_back(a.at(-w, 0.45));
    Shine::glow(a.ci, a.c, 2.4 * a.r, at_alpha(hex("#FFC845"), 0.24 + 0.06 * std::sin(2 * t)));
    _rays(a.ci, a.at(0, -w - 0.22), 12, 0.12 * a.r, 0.55 * a.r, 0.35 * t, rgb(1, 0.86, 0.45, 0.4));
    const Color blue = hex("#173A86"), bright = hex("#2C5FD0");
    // The polygon is turned into a distance for each angle around the centre. The corners' own
    // angles go along as the last argument, since evenly spaced angles could step over a corner
    // and blunt it.
    const auto out = _plate(a.ci, a.box, a.rad, a.r, _poly_out(pts, a.c), ENAMEL_US,
                            _enamel(
                                hex("#F4C553"),
                                [=](double u, double ang) {
                                    // The mix stays between 0.1 and 0.9, so the enamel shimmers
                                    // without reaching either pure colour.
                                    return art::toward(blue, bright, 0.5 + 0.4 * std::sin(4 * u + ang));
                                },
                                Sheen{1.5 * t, 0.45}),
                            _angles(pts, a.c));
    Shine::outline_glow(a.ci, out, 0.28 * a.r, at_alpha(hex("#FFD36A"), 0.35));
    Shine::outline_rim(a.ci, out, std::max(1.2, 0.035 * a.r), hex("#FFE08A"));
    // A mirrored pair as in _wreath(), but shorter: each branch spans 0.5 pi and stops a little
    // above the middle of its side.
    for (const auto& [from, to] : {std::pair{0.62, 1.12}, std::pair{0.38, -0.12}})
        _wreath_arc(a.ci, a.c, 1.45 * a.r, from * art::PI, to * art::PI, 6, 0.26 * a.r, hex("#FFDB7A"),
                    hex("#B8862E"));
    Shine::star(a.ci, a.at(0, -w - 0.2), 0.28 * a.r, 0.11 * a.r, 5, 0, hex("#FFDF85"), hex("#8A5A18"));
    // At y = 1.62 the gem sits on the shield's flat foot, which lies at about 1.64.
    Shine::gem(a.ci, a.at(0, 1.62), 0.08 * a.r, hex("#2F6BFF"), Shine::twinkle(t, 3, 1.1));
    _twinkles(a.ci, a.c, a.r, t, 6, 1.3, 1.7);
}

// Hottest at the upper left and at the top.
double heat(double ang) {
    // Wrapping gives the shorter way round, so angles close to +pi still count as near the hot
    // spot at -0.8 pi.
    const double d1 = wrap_pi(ang + 0.8 * art::PI), d2 = wrap_pi(ang + 0.5 * art::PI);
    // At -0.8 pi the sum is about 1.01, at the top about 0.69. The last term takes the base of
    // 0.15 away on the lower right and below, down to about 0 there. It uses ang unwrapped, so ang
    // has to lie between -pi and pi.
    return 0.15 + 0.85 * std::exp(-d1 * d1 / 0.5) + 0.4 * std::exp(-d2 * d2 / 0.25) -
           0.15 * art::smoothstep(0.2, 1.2, ang);
}

// Draws a burning band with a wing on its right side. The wing and the flames come before the
// plate, which hides their roots.
void _phoenix(const Avatar& a) {
    const double t = a.t;
    Shine::glow(a.ci, a.at(-0.6, -0.4), 1.6 * a.r, rgb(1, 0.45, 0.1, 0.38 + 0.1 * std::sin(3 * t)));
    const Vec2 W = a.at(1.04, -0.2);
    const double flap = 0.1 * std::sin(2.6 * t);
    for (int j = 0; j < 7; ++j) {
        // Feathers fan from just above horizontal to about straight up. The flap grows with j, so
        // the last feather swings 2.2 times as far as the first and the wing bends instead of
        // turning stiffly.
        const Vec2 d = art::dir(-0.12 * art::PI - 0.2 * j - flap * (1 + 0.2 * j));
        const double l = (0.78 - 0.05 * j) * a.r;
        // Each leaf is centred half its length out, which keeps its root on W while the lengths
        // shrink from 0.78 r to 0.48 r.
        Shine::leaf(a.ci, W + d * f(l / 2), d, l, 0.17 * a.r,
                    art::toward(hex("#FFD45A"), hex("#FF4A16"), j / 6.0), rgb(1, 0.95, 0.75, 0.7));
    }
    // Forty tongues stand 9 degrees apart. Starting at -180 and ending at 171 keeps ang in the
    // range that heat() needs.
    for (int i = 0; i < 40; ++i) {
        const double ang = deg(-180 + 9 * i), hh = heat(ang);
        // Cold directions get no flame: at 45 degrees below the right side heat() gives about
        // 0.06, so that part of the band stays bare.
        if (hh < 0.12) continue;
        const Vec2 d = art::dir(ang);
        // Flames start 0.08 r outside the avatar's box and the plate reaches 0.1 r, so their bases
        // end up under the band.
        const Vec2 base = a.c + d * f(Shine::ray_rrect(a.box, a.rad, 0.08 * a.r, d));
        // Each tongue has its own rate and phase, so they do not flicker in step. This relies on
        // Shine::h() giving the same value for the same arguments in each frame.
        const double fl = 0.5 + 0.5 * std::sin(t * (7 + 4 * Shine::h(i, 3)) + 1.7 * i);
        // Adding 0.9 upward bends the flames toward the top. As 0.9 is less than the unit length
        // of d, the sum cannot be zero and normalizing stays valid.
        Shine::flame(a.ci, base, (d + Vec2{0, -0.9f}).normalized(),
                     a.r * (0.12 + 0.62 * hh) * (0.75 + 0.35 * fl), a.r * (0.1 + 0.1 * hh),
                     at_alpha(hex("#FF4A16"), 0.85), at_alpha(hex("#FFD45A"), 0.95),
                     0.6 * std::sin(5 * t + i));
    }
    const auto out = _plate(a.ci, a.box, a.rad, a.r, grown(a, 0.1), METAL_US,
                            _metal(hex("#F59A2A"), Sheen{2.2 * t, 0.75}));
    Shine::outline_rim(a.ci, out, std::max(1.0, 0.025 * a.r), hex("#FFE08A"));
    Shine::glow(a.ci, W, 0.35 * a.r, rgb(1, 0.6, 0.2, 0.6));
    Shine::gem(a.ci, W, 0.1 * a.r, hex("#FF6A2A"), Shine::twinkle(t, 4, 1.6));
    // Embers loop by fract(): u runs from 0 to 1 while the ember climbs 0.9 r. Alpha falls as 1 -
    // u, so the jump back to the start happens when it is invisible.
    for (int i = 0; i < 14; ++i) {
        const double u = art::fract(t * (0.35 + 0.15 * Shine::h(i, 1)) + Shine::h(i, 2));
        const Vec2 p = a.c + art::dir(-0.8 * art::PI + 1.6 * (Shine::h(i, 5) - 0.5)) * f(1.15 * a.r) +
                       Vec2{f(0.08 * a.r * std::sin(2 * t + i)), f(-0.9 * a.r * u)};
        Shine::glow(a.ci, p, 0.08 * a.r, rgb(1, 0.6, 0.2, 0.55 * (1 - u)));
        Disc::draw(a.ci, p, f(0.022 * a.r), rgb(1, 0.85, 0.45, 1 - u));
    }
}

// Draws a six-sided ice band with shards at its corners, a turning snowflake above and falling
// snow around it.
void _frost(const Avatar& a) {
    const double R = 1.5 * a.r, t = a.t;
    std::vector<Vec2> hex6;
    // Corner 0 is the top one. The longer shard, the snowflake and the gem below rely on that.
    for (int i = 0; i < 6; ++i) hex6.push_back(a.c + art::dir(deg(-90 + 60 * i)) * f(R));
    // These are the band's row positions across its width, and ice() picks colours by their index:
    // 0, 1 and 4 are edge rows, 2 and 3 the streaked body. Adding or moving a row means changing
    // ice() too.
    static constexpr std::array<double, 5> ROWS{0, 0.08, 0.4, 0.75, 1};
    const auto ice = [=](double u, Vec2 n, double ang, int row) {
        // The factor 9 on ang is a whole number, so the streaks meet without a seam where the band
        // closes.
        const double streak = 0.5 + 0.5 * std::sin(9 * ang + 6 * u + 0.6 * t);
        Color c = row == 0   ? hex("#5FA8D8")
                  : row == 1 ? hex("#F2FCFF")
                  : row == 4 ? hex("#E8FBFF")
                             : art::toward(hex("#BFEFFF"), art::WHITE, 0.4 * streak);
        // The normal's angle to the light brightens or darkens the colour, and an alpha of 0.82
        // lets the glow behind show through the ice.
        return at_alpha(Shine::lit(c, 0.35 * render::dot(n, Shine::LIGHT)), 0.82);
    };
    Shine::glow(a.ci, a.c, 1.6 * R, at_alpha(hex("#8FE3FF"), 0.22 + 0.06 * std::sin(1.5 * t)));
    const auto out = _plate(a.ci, a.box, a.rad, a.r, _poly_out(hex6, a.c), ROWS, ice, _angles(hex6, a.c));
    Shine::outline_glow(a.ci, out, 0.3 * a.r, at_alpha(hex("#9FE8FF"), 0.4));
    Shine::outline_rim(a.ci, out, std::max(1.0, 0.03 * a.r), art::WHITE);
    for (int i = 0; i < 6; ++i) {
        const Vec2 d = (hex6[std::size_t(i)] - a.c).normalized();
        // The shard's root is pulled 0.06 r inward so that it overlaps the band and no gap shows
        // at the corner.
        _shard(a.ci, hex6[std::size_t(i)] - d * f(0.06 * a.r), d, (i == 0 ? 0.5 : 0.28) * a.r, 0.13 * a.r,
               hex("#8FD8F8"));
        for (const double s : {-0.45, 0.45})
            _shard(a.ci, hex6[std::size_t(i)] - d * f(0.03 * a.r), art::turned(d, s), 0.16 * a.r, 0.08 * a.r,
                   hex("#8FD8F8"));
    }
    // The flake's arms are 0.16 r long, so at 0.62 r above the corner their lowest reach is 0.46
    // r, just clear of the top shard, which ends near 0.44 r.
    const Vec2 flake = hex6[0] + Vec2{0, f(-0.62 * a.r)};
    const Color snow = at_alpha(art::WHITE, 0.95);
    const float fw = f(std::max(1.0, 0.025 * a.r));
    for (int k = 0; k < 6; ++k) {
        const Vec2 d = art::dir(0.3 * t + art::TAU * k / 6);
        a.ci.draw_line(flake, flake + d * f(0.16 * a.r), snow, fw);
        // The two barbs branch off 0.09 r along the arm, a little past its middle, and turn 0.8
        // rad to either side.
        const Vec2 b = flake + d * f(0.09 * a.r);
        for (const double s : {-0.8, 0.8}) a.ci.draw_line(b, b + art::turned(d, s) * f(0.06 * a.r), snow, fw);
    }
    Shine::gem(a.ci, hex6[0] + Vec2{0, f(0.1 * a.r)}, 0.08 * a.r, hex("#9FE8FF"), Shine::twinkle(t, 6, 1.2));
    for (int i = 0; i < 16; ++i) {
        // Each snowflake falls from 1.7 r above the centre to 1.7 r below as u goes from 0 to 1,
        // then starts again at the top.
        const double u = art::fract(t * (0.12 + 0.06 * Shine::h(i, 1)) + Shine::h(i, 2));
        const Vec2 p = a.c + Vec2{f((Shine::h(i, 3) - 0.5) * 3.4 * a.r + 0.05 * a.r * std::sin(1.3 * t + i)),
                                  f((u - 0.5) * 3.4 * a.r)};
        // Snow within the circle through the hexagon's corners is skipped, which keeps it off the
        // avatar and the band.
        if ((p - a.c).length() < R) continue;
        // sin(pi * u) is zero at both ends of the fall, so flakes fade in and out and the restart
        // does not show.
        Disc::draw(a.ci, p, f(a.r * (0.018 + 0.014 * Shine::h(i, 4))),
                   at_alpha(art::WHITE, 0.85 * std::sin(art::PI * u)));
        const double tw = Shine::twinkle(t, i, 0.9);
        if (tw > 0.05) Shine::spark(a.ci, p, 0.13 * a.r * tw, at_alpha(art::WHITE, tw));
    }
}

// Draws a scalloped nacre band in front of slowly turning rays, with a crown on top.
void _rosette(const Avatar& a) {
    const double t = a.t;
    Shine::glow(a.ci, a.c, 2.6 * a.r, at_alpha(_nc(t), 0.3 + 0.08 * std::sin(1.7 * t)));
    for (int i = 0; i < 16; ++i) {
        const double ang = 0.25 * t + art::TAU * i / 16;
        const Vec2 d = art::dir(ang), side = art::normal_of(d) * f(0.12 * a.r);
        // Rays start at 1.38 r, under the plate's scallops, and alternate between tips at 1.85 r
        // and 1.65 r. Their tips get alpha 0, so they fade out.
        const Vec2 base = a.c + d * f(1.38 * a.r), tip = a.c + d * f((i % 2 == 0 ? 1.85 : 1.65) * a.r);
        const Color c = at_alpha(_nc(t + 0.3 * i), 0.5);
        a.ci.draw_polygon({base - side, tip, base + side}, {c, at_alpha(c, 0), c});
    }
    // The absolute cosine gives 16 scallops, one each 22.5 degrees, with the radius between 1.32 r
    // and 1.42 r. The pearls below use the same step and so sit on the peaks.
    const auto out = _plate(
        a.ci, a.box, a.rad, a.r, [&](double ang) { return a.r * (1.32 + 0.1 * std::abs(std::cos(8 * ang))); },
        METAL_US, _nacre_fill(t));
    Shine::outline_rim(a.ci, out, std::max(1.0, 0.025 * a.r), art::WHITE);
    for (int i = 0; i < 16; ++i) {
        // Wrapping matters because the top is reached as 270 degrees, not -90. The limit of 0.5
        // rad drops the pearl at the top and its neighbours 0.39 rad away; the next ones, at 0.79
        // rad, stay, so 13 of 16 are drawn.
        const double ang = deg(22.5 * i);
        // The crown stands on the top of the band.
        if (std::abs(wrap_pi(ang + art::PI / 2)) < 0.5) continue;
        Shine::orbel(a.ci, a.c + art::dir(ang) * f(1.33 * a.r), 0.06 * a.r,
                     art::toward(_nc(t + 0.3 * i), art::WHITE, 0.55));
    }
    Shine::glow(a.ci, a.at(0, -1.58), 0.55 * a.r, at_alpha(_nc(t), 0.5));
    const auto gems = stones({"#E8F6FF", "#D21E3C", "#1E6BFF", "#18A060"});
    Shine::crown(a.ci, a.at(0, -1.32), 0.42 * a.r, hex("#F7D27A"), gems, t, Shine::twinkle(t, 3, 1.2));
    Shine::gem(a.ci, a.at(0, 1.38), 0.1 * a.r, _nc(t + 1.5), Shine::twinkle(t, 5, 1.0));
    _twinkles(a.ci, a.c, a.r, t, 8, 1.35, 1.8);
}

// Draws an eight-pointed nacre star with a pearl in each point and a pennant at the top.
void _nacre_star(const Avatar& a) {
    const double t = a.t;
    Shine::glow(a.ci, a.c, 2.6 * a.r, at_alpha(_nc(t + 2), 0.3));
    _rays(a.ci, a.c, 16, 1.4 * a.r, 2.0 * a.r, 0.2 * t, at_alpha(_nc(t + 1), 0.3));
    // The points lie at multiples of 45 degrees. Passing these angles to the plate makes sure that
    // the narrow tips are sampled.
    std::vector<double> extra;
    for (int i = 0; i < 8; ++i) extra.push_back(deg(45 * i));
    // The sixth power narrows the points: the radius is 1.6 r at a tip but already 1.34 r only
    // 11.25 degrees to the side, and 1.3 r between tips.
    const auto out = _plate(
        a.ci, a.box, a.rad, a.r,
        [&](double ang) { return a.r * (1.3 + 0.3 * std::pow(std::abs(std::cos(4 * ang)), 6)); }, METAL_US,
        _nacre_fill(t), extra);
    Shine::outline_glow(a.ci, out, 0.3 * a.r, at_alpha(_nc(t), 0.4));
    Shine::outline_rim(a.ci, out, std::max(1.0, 0.025 * a.r), art::WHITE);
    // At 1.5 r the pearls stay just inside the tips at 1.6 r.
    for (int i = 0; i < 8; ++i)
        Shine::orbel(a.ci, a.c + art::dir(deg(45 * i)) * f(1.5 * a.r), 0.07 * a.r,
                     art::toward(_nc(t + 0.4 * i), art::WHITE, 0.5));
    const Vec2 T = a.at(0, -1.65);
    // Five corners, offset from T in units of a.r, make a flat top and a point below; fill and
    // outline share them.
    std::vector<Vec2> pennant;
    for (const auto& [x, y] : {std::pair{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.05}, {0.0, 0.25}, {-0.2, 0.05}})
        pennant.push_back(T + Vec2{f(x * a.r), f(y * a.r)});
    a.ci.draw_colored_polygon(pennant, art::toward(_nc(t), art::WHITE, 0.3));
    a.ci.draw_polyline(pennant, hex("#7A5A9A"), f(std::max(1.0, 0.02 * a.r)), true, true);
    Shine::orbel(a.ci, T, 0.09 * a.r);
    _twinkles(a.ci, a.c, a.r, t, 8, 1.4, 1.85);
}

// Draws a night-blue band with a planet circling it. The orbit is drawn in two halves, one before
// the plate and one after, so that it seems to pass behind the band and then in front.
void _celestial(const Avatar& a) {
    const double t = a.t, R = 1.32 * a.r;
    Shine::glow(a.ci, a.at(0.7, -0.3), 1.5 * a.r, at_alpha(hex("#7B4DFF"), 0.38 + 0.1 * std::sin(1.3 * t)));
    Shine::glow(a.ci, a.at(0.5, 0.7), 1.1 * a.r,
                at_alpha(hex("#2FD6E0"), 0.2 + 0.08 * std::sin(0.9 * t + 1)));
    // A tilted ellipse with half axes of 1.85 r and 0.48 r; u from 0 to pi is the near half, from
    // pi to 2 pi the far one.
    const auto orbit = [&](double u) {
        return a.c + art::turned({f(1.85 * a.r * std::cos(u)), f(0.48 * a.r * std::sin(u))}, -0.35);
    };
    // 49 points make 48 segments, so the halves meet exactly at their ends.
    const auto half = [&](double from, double alpha) {
        std::vector<Vec2> pts;
        for (int k = 0; k < 49; ++k) pts.push_back(orbit(from + art::PI * k / 48));
        a.ci.draw_polyline(pts, rgb(0.8, 0.85, 1, alpha), f(std::max(1.0, 0.016 * a.r)));
    };
    // A negative sine means the far half, so the planet goes under the plate, and with a smaller
    // last argument. The switch falls at the ends of the ellipse, 1.85 r out and clear of the band
    // at 1.32 r, so the change of layer does not cut across it.
    const bool behind = std::sin(0.5 * t) < 0;
    half(art::PI, 0.3);
    if (behind) _world(a.ci, orbit(0.5 * t), a.r, 0.6);
    const Color night = hex("#070B30"), blue = hex("#2A2F8A");
    const auto out =
        _plate(a.ci, a.box, a.rad, a.r, _round(R), ENAMEL_US,
               _enamel(
                   hex("#F0CF7A"),
                   [=](double u, double ang) {
                       return art::toward(night, blue, 0.35 + 0.35 * std::sin(2 * ang + 3 * u + 0.4 * t));
                   },
                   Sheen{0.9 * t, 0.4}));
    Shine::outline_glow(a.ci, out, 0.32 * a.r, at_alpha(hex("#8A7CFF"), 0.4));
    for (int i = 0; i < 26; ++i) {
        const Vec2 d = art::dir(art::TAU * Shine::h(i, 1));
        // The inner limit follows the avatar's rounded box in this direction, so stars keep to the
        // band, between 0.05 r outside the box and 0.08 r inside the outer edge.
        const double inner = Shine::ray_rrect(a.box, a.rad, 0, d) + 0.05 * a.r;
        const Vec2 p = a.c + d * f(art::lerp(inner, R - 0.08 * a.r, Shine::h(i, 2)));
        const double tw = Shine::twinkle(t, i, 0.8);
        Disc::draw(a.ci, p, f(a.r * (0.012 + 0.012 * Shine::h(i, 3))), rgb(1, 0.95, 0.85, 0.6 + 0.4 * tw));
        if (tw > 0.08) Shine::spark(a.ci, p, 0.12 * a.r * tw, at_alpha(art::WHITE, tw));
    }
    Shine::glow(a.ci, a.at(-1.2, 0), a.r, rgb(1, 0.88, 0.55, 0.4));
    _crescent(a.ci, a.c, 1.62 * a.r, {f(0.3 * a.r), 0}, 1.45 * a.r, hex("#FFE39A"), rgb(1, 0.98, 0.85, 0.8));
    // The near half must follow the plate, or the band would cover it.
    half(0, 0.45);
    if (!behind) _world(a.ci, orbit(0.5 * t), a.r, 1);
    Shine::orbel(a.ci, orbit(-0.8 * t + 2), 0.05 * a.r, rgb(0.9, 0.93, 1));
    Shine::star(a.ci, a.at(1.15, -1.0), 0.13 * a.r, 0.05 * a.r, 4, 0, hex("#FFF6D8"));
    Shine::star(a.ci, a.at(1.45, -0.55), 0.08 * a.r, 0.03 * a.r, 4, 0.3, hex("#FFF6D8"));
    _twinkles(a.ci, a.at(0.4, 0), a.r, t, 7, 1.2, 1.7, rgb(0.9, 0.92, 1));
}

// Draws a pointed arch with beads along the band, a crown on its tip and a hanging jewel at each
// shoulder.
void _arch(const Avatar& a) {
    const double t = a.t, w = 1.16, y0 = -0.3;
    // Each side of the arch is a circle arc whose centre lies 0.15 w beyond the middle. At angle 0
    // it meets the wall at x = w, since -0.15 + 1.15 = 1; at apex, about 1.44 rad, it reaches x =
    // 0, some 1.62 r above the avatar's centre.
    const double ar = 1.15 * w, apex = std::acos(0.15 * w / ar);
    std::vector<Vec2> pts{a.at(-w, w), a.at(w, w), a.at(w, y0)};
    std::vector<Vec2> right;
    // Starts at 1 because the wall's top corner is already in pts. The added sine swells the curve
    // by up to 0.06 and vanishes at the tip, so both sides still meet there.
    for (int j = 1; j <= 16; ++j) {
        const double u = j / 16.0, ang = apex * u;
        right.push_back(
            a.at(-0.15 * w + ar * std::cos(ang) + 0.06 * std::sin(art::PI * u), y0 - ar * std::sin(ang)));
    }
    pts.insert(pts.end(), right.begin(), right.end());
    // The left side mirrors the right about a.c.x from the tip down. It starts at 15 because the
    // tip, step 16, belongs to both sides and must not appear twice.
    for (int j = 15; j >= 1; --j)
        pts.push_back({2 * a.c.x - right[std::size_t(j - 1)].x, right[std::size_t(j - 1)].y});
    pts.push_back(a.at(-w, y0));
    const Vec2 top = right.back();
    Shine::glow(a.ci, a.at(0, -0.4), 2.3 * a.r, at_alpha(hex("#FFB347"), 0.24 + 0.06 * std::sin(1.7 * t)));
    _rays(a.ci, top, 18, 0.16 * a.r, 0.8 * a.r, -0.25 * t, rgb(1, 0.82, 0.4, 0.42));
    const Color wine = hex("#7A0A20"), crimson = hex("#C0183A");
    // Kept in a variable because the plate and the beads below need the same outer edge.
    const auto edge = _poly_out(pts, a.c);
    const auto out =
        _plate(a.ci, a.box, a.rad, a.r, edge, ENAMEL_US,
               _enamel(
                   hex("#F5C24E"),
                   [=](double u, double) { return art::toward(wine, crimson, 0.5 + 0.4 * std::sin(5 * u)); },
                   Sheen{1.4 * t, 0.35}),
               _angles(pts, a.c));
    Shine::outline_glow(a.ci, out, 0.3 * a.r, at_alpha(hex("#FFC860"), 0.4));
    Shine::outline_rim(a.ci, out, std::max(1.2, 0.035 * a.r), hex("#FFE08A"));
    for (int i = 0; i < 34; ++i) {
        const double ang = deg(-180 + 360 * (i + 0.5) / 34);
        const Vec2 d = art::dir(ang);
        // Beads sit halfway between the inner and outer edge. Where the outer edge comes close to
        // the avatar's box, ro is held 0.08 r beyond ri, so the midpoint stays outside ri.
        const double ri = Shine::ray_rrect(a.box, a.rad, -0.05 * a.r, d),
                     ro = std::max(edge(ang), ri + 0.08 * a.r);
        Shine::orbel(a.ci, a.c + d * f((ri + ro) / 2), 0.032 * a.r);
    }
    for (const double s : {-1.0, 1.0}) {
        const Vec2 sh = a.at(s * w, y0);
        Shine::orbel(a.ci, sh + Vec2{0, f(-0.08 * a.r)}, 0.1 * a.r, hex("#F5C24E"));
        Shine::star(a.ci, sh + Vec2{0, f(-0.22 * a.r)}, 0.07 * a.r, 0.03 * a.r, 4, 0, hex("#FFE39A"));
        // Adding s shifts the phase, so the two jewels do not swing in unison.
        const double sway = 0.06 * std::sin(1.4 * t + s);
        const Vec2 drop = sh + Vec2{f((s * 0.12 + sway) * a.r), f(0.45 * a.r)};
        // The thread is drawn before the gem, which then covers its end.
        a.ci.draw_line(sh + Vec2{f(s * 0.1 * a.r), 0}, drop, at_alpha(hex("#F3D58A"), 0.9),
                       f(std::max(1.0, 0.02 * a.r)));
        // 7 + int(s) gives 6 on the left and 8 on the right, so the two gems twinkle separately.
        Shine::gem(a.ci, drop, 0.08 * a.r, hex("#18B070"), Shine::twinkle(t, 7 + int(s), 1.3));
        Shine::orbel(a.ci, drop + Vec2{0, f(0.13 * a.r)}, 0.045 * a.r);
    }
    Shine::glow(a.ci, top + Vec2{0, f(-0.1 * a.r)}, 0.6 * a.r, rgb(1, 0.8, 0.4, 0.5));
    Shine::crown(a.ci, top + Vec2{0, f(0.08 * a.r)}, 0.34 * a.r, hex("#F7CB55"),
                 stones({"#E8F6FF", "#D21E3C", "#18A060", "#1E6BFF"}), t, Shine::twinkle(t, 2, 1.0));
    _twinkles(a.ci, a.c, a.r, t, 7, 1.3, 1.75);
}

// Finds the painter by exact id and runs it. False means that the look has no painter and nothing
// was drawn.
bool _paint(render::CanvasItem& ci, std::string_view look, Rect2 box, double rad, double r, double t) {
    struct Painter {
        std::string_view id;
        void (*paint)(const Avatar&);
        double rate;  // of the caller's clock; 0: a still frame
    };
    // To add a painter, raise the array size along with the row, since the size is fixed at 14.
    // The pointers expect functions that take a const Avatar&.
    static constexpr std::array<Painter, 14> PAINTERS = {{{"silver", _silver, 0},
                                                          {"jade", _jade, 0},
                                                          {"sapphire", _sapphire, 0},
                                                          {"amethyst", _amethyst, 0.6},
                                                          {"ruby", _ruby, 0.6},
                                                          {"peacock", _peacock, 0.6},
                                                          {"goldlaurel", _wreath, 1},
                                                          {"goldseason", _shield, 1},
                                                          {"phoenix", _phoenix, 1},
                                                          {"frost", _frost, 1},
                                                          {"nacrecrown", _rosette, 1},
                                                          {"nacreseason", _nacre_star, 1},
                                                          {"celestial", _celestial, 1},
                                                          {"royal", _arch, 1}}};
    const auto it =
        std::find_if(PAINTERS.begin(), PAINTERS.end(), [&](const Painter& p) { return p.id == look; });
    if (it == PAINTERS.end()) return false;
    // The Avatar is filled by position, so the order must match its fields. The rate scales the
    // clock: at t = 10, ruby sees 6 and royal 10, while silver stays at 0 for the whole time.
    it->paint({ci, box, rad, r, t * it->rate, box.pos + box.size * 0.5f});
    return true;
}

}  // namespace Frames
