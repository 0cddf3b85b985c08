// The jewelled frames: silver, jade, sapphire, amethyst, ruby and peacock.
#include <cmath>

#include "art/bands.h"
#include "art/disc.h"
#include "art/frame_painters.h"
#include "art/glow.h"
#include "art/light.h"
#include "art/shapes.h"
#include "art/spark.h"

namespace Frames {

using art::at_alpha;
using art::f;
using art::hex;

namespace {
double deg(double d) {
    return d * art::PI / 180;
}
Shine::PlateOuter grown(const Avatar& a, double d) {
    return _grown(a.box, a.rad, d * a.r);
}
}  // namespace

// Cuts the corners off a square and uses the resulting vertices three times: as the plate's edge,
// as extra angles handed to the plate, and as places for the studs. The list has to stay in order
// round the outline.
void _silver(const Avatar& a) {
    const double s = 1.14, cut = 0.4;
    // With s = 1.14 and cut = 0.4 the top side runs from x = -0.74 to 0.74, and the next vertex
    // lies at (1.14, -0.74).
    std::vector<Vec2> oct{a.at(-s + cut, -s), a.at(s - cut, -s), a.at(s, -s + cut), a.at(s, s - cut),
                          a.at(s - cut, s),   a.at(-s + cut, s), a.at(-s, s - cut), a.at(-s, -s + cut)};
    const auto extra = _angles(oct, a.c);
    const auto out =
        _plate(a.ci, a.box, a.rad, a.r, _poly_out(oct, a.c), METAL_US, _metal(hex("#C3CBD4")), extra);
    Shine::outline_rim(a.ci, out, std::max(1.0, 0.02 * a.r), hex("#EEF2F6"), 0.08 * a.r);
    for (const Vec2 p : oct) Shine::orbel(a.ci, a.c + (p - a.c) * 0.9f, 0.05 * a.r, hex("#E6EBF1"));
}

void _jade(const Avatar& a) {
    const Color dark = hex("#2E8F62"), light = hex("#7FDDB0");
    const Fill veined = [=](double u, double ang) {
        // The angle enters only as 3 * ang and 5 * ang, so the veins join up where it wraps from
        // pi to -pi; a fractional factor would leave a seam. v stays in 0..1, and the 0.35 applied
        // to it keeps the stone within 35 % of the way to the light green.
        const double v = 0.5 + 0.5 * std::sin(5 * ang + 7 * u + 2 * std::sin(3 * ang));
        return art::toward(dark, light, 0.35 * v);
    };
    const auto out =
        _plate(a.ci, a.box, a.rad, a.r, _round(1.36 * a.r), ENAMEL_US, _enamel(hex("#E2C066"), veined));
    Shine::outline_rim(a.ci, out, std::max(1.0, 0.025 * a.r), hex("#F3D58A"));
    for (const double d : {45.0, 135.0, 225.0, 315.0}) {
        const Vec2 p = a.c + art::dir(deg(d)) * f(1.3 * a.r);
        Shine::orbel(a.ci, p, 0.1 * a.r, hex("#F2D27C"));
        Shine::cabochon(a.ci, p, 0.06 * a.r, hex("#3DB37E"));
    }
}

// The enamel shows only on the top-left and bottom-right corners; the sides between show the gold band.
void _sapphire(const Avatar& a) {
    Shine::band(a.ci, a.box, a.rad, -0.05 * a.r, -0.005 * a.r, Shine::metal_rows(hex("#E8C36A")));
    const auto enamel = _enamel(hex("#E8C36A"), [](double, double) { return hex("#2F66DA"); });
    const auto masked = [=](double u, Vec2 n, double ang, int row) {
        double m = 0;
        for (const double centre : {deg(225), deg(45)}) {
            // Distance from the corner's direction in quarter turns. The enamel is full up to 0.42
            // (about 38 degrees) and gone from 0.62 (about 56). wrap_pi makes -135 and 225 degrees
            // the same direction, so the top-left corner matches whichever form the angle arrives
            // in.
            const double off = std::abs(wrap_pi(ang - centre)) / (art::PI / 2);
            m = std::max(m, 1 - art::smoothstep(0.42, 0.62, off));
        }
        return art::alpha(enamel(u, n, ang, row), m);
    };
    _plate(a.ci, a.box, a.rad, a.r, grown(a, 0.22), ENAMEL_US, masked, {}, -0.04);
    Shine::orbel(a.ci, a.at(-0.98, -0.98), 0.19 * a.r, hex("#EBC468"));
    Shine::gem(a.ci, a.at(-0.98, -0.98), 0.15 * a.r, hex("#2F6BFF"));
    Shine::orbel(a.ci, a.at(0.98, 0.98), 0.12 * a.r, hex("#EBC468"));
    Shine::gem(a.ci, a.at(0.98, 0.98), 0.09 * a.r, hex("#2F6BFF"));
}

void _amethyst(const Avatar& a) {
    const double m = a.t;
    const Vec2 root = a.at(0.86, 0.86);
    Shine::glow(a.ci, root, a.r, at_alpha(hex("#B07CFF"), 0.42 + 0.12 * std::sin(1.8 * m)));
    const auto out =
        _plate(a.ci, a.box, a.rad, a.r, grown(a, 0.1), ENAMEL_US,
               _enamel(
                   hex("#E8D3A0"), [](double, double) { return hex("#8E52E8"); }, Sheen{1.4 * m, 0.4}));
    Shine::outline_glow(a.ci, out, 0.3 * a.r, at_alpha(hex("#A86BFF"), 0.35));
    _wreath_arc(a.ci, a.c, 1.24 * a.r, 0.7 * art::PI, 1.62 * art::PI, 11, 0.3 * a.r, hex("#EADFFB"),
                hex("#9A78C8"));
    static constexpr std::array<std::array<double, 2>, 7> SHARDS{
        {{0, 0.62}, {0.32, 0.5}, {-0.3, 0.46}, {0.62, 0.34}, {-0.6, 0.38}, {0.15, 0.28}, {-0.15, 0.3}}};
    // The longest shard comes first and the short ones last, so the short ones overlap its foot. k
    // scales the length alone: 0.62 gives about 0.9 r, while the width stays 0.22 r.
    for (const auto& [off, k] : SHARDS)
        _shard(a.ci, root, art::dir(deg(45) + off), 1.45 * a.r * k, 0.22 * a.r, hex("#9B5CF0"));
    Shine::gem(a.ci, root, 0.11 * a.r, hex("#C79BFF"), Shine::twinkle(m, 1, 1.4));
    for (int i = 0; i < 3; ++i) {
        const double tw = Shine::twinkle(m, i + 4, 1.6);
        if (tw > 0.03)
            Shine::spark(a.ci, root + art::dir(deg(45) + (i - 1) * 0.5) * f(0.5 * a.r), 0.3 * a.r * tw,
                         at_alpha(art::WHITE, tw));
    }
}

void _ruby(const Avatar& a) {
    const double m = a.t;
    const Color red = hex("#C0182E"), bright = hex("#F04058");
    // The edge reaches 1.6 r straight up, down, left and right and falls to 1.28 r on the
    // diagonals. The cube narrows the lobes: 22.5 degrees off an axis the edge is already down to
    // about 1.39 r.
    const auto lobes = [=](double ang) {
        return a.r * (1.28 + 0.32 * std::pow(std::abs(std::cos(2 * ang)), 3));
    };
    const auto out =
        _plate(a.ci, a.box, a.rad, a.r, lobes, ENAMEL_US,
               _enamel(
                   hex("#F0C55A"),
                   [=](double u, double) { return art::toward(red, bright, 0.5 + 0.5 * std::sin(6 * u)); },
                   Sheen{1.3 * m, 0.5}));
    Shine::outline_glow(a.ci, out, 0.32 * a.r, at_alpha(hex("#FF3D5E"), 0.3 + 0.1 * std::sin(2 * m)));
    Shine::outline_rim(a.ci, out, std::max(1.0, 0.03 * a.r), hex("#F7D27A"));
    for (int i = 0; i < 36; ++i) {
        const auto [p, n] = Shine::on_outline(out, a.c, deg(10 * i));
        Disc::draw(a.ci, p - n * f(0.05 * a.r), f(0.022 * a.r), hex("#FFE39A"));
    }
    for (int i = 0; i < 4; ++i) {
        // Starts at the top and goes round in quarter turns, which puts each gem inside a lobe
        // whose tip is at 1.6 r. The i == 0 test below makes the top one the largest.
        const Vec2 p = a.c + art::dir(deg(-90 + 90 * i)) * f(1.44 * a.r);
        Shine::orbel(a.ci, p, 0.15 * a.r, hex("#F2CC6A"));
        Shine::gem(a.ci, p, (i == 0 ? 0.13 : 0.1) * a.r, hex("#E0203C"), Shine::twinkle(m, i, 1.1));
    }
}

void _peacock(const Avatar& a) {
    const double m = a.t;
    const Vec2 root = a.at(0.82, -0.82);
    Shine::glow(a.ci, root + Vec2{f(0.3 * a.r), f(-0.3 * a.r)}, 1.2 * a.r,
                at_alpha(hex("#2FD6C8"), 0.3 + 0.1 * std::sin(1.6 * m)));
    // Drawn before the plate, so that the plate can cover the feet, which start 0.1 r behind root.
    // Apart from the sway, the fan spans about 57 degrees to either side of the up-right diagonal,
    // and the length falls from 1.35 r in the middle to 1.08 r at the ends.
    for (int i = 0; i < 7; ++i) {
        const Vec2 d = art::dir(deg(-45) + (i - 3) * 0.33 + 0.05 * std::sin(1.5 * m + i));
        Shine::feather(a.ci, root - d * f(0.1 * a.r), d, (1.35 - 0.09 * std::abs(i - 3)) * a.r, 0.4 * a.r,
                       hex("#1F7A55"), hex("#E8C25A"), 1.0, m + i);
    }
    const Color teal = hex("#16A39A"), blue = hex("#2556C9"), green = hex("#2FA84E");
    const auto out = _plate(
        a.ci, a.box, a.rad, a.r, grown(a, 0.1), ENAMEL_US, _enamel(hex("#E6C25A"), [=](double u, double ang) {
            // Whole multiples of the angle keep both mixes seamless round the frame. The time
            // terms have opposite signs, so the two patterns drift round in opposite directions.
            const Color c = art::toward(teal, blue, 0.5 + 0.5 * std::sin(2 * ang + 1.3 * m));
            return art::toward(c, green, 0.5 + 0.5 * std::sin(3 * ang - m + 4 * u));
        }));
    Shine::outline_rim(a.ci, out, std::max(1.0, 0.02 * a.r), hex("#F0D27A"));
    for (int i = 0; i < 2; ++i) {
        const Vec2 d = art::dir(deg(135) + (i - 0.5) * 0.45);
        Shine::feather(a.ci, a.at(-0.86, 0.86), d, 0.42 * a.r, 0.2 * a.r, hex("#1F7A55"), hex("#E8C25A"), 0.9,
                       m + 3 + i);
    }
    Shine::gem(a.ci, root, 0.1 * a.r, hex("#1EB3A6"), Shine::twinkle(m, 2, 1.2));
}

}  // namespace Frames
