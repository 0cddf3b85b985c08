// The fiery aura styles: clay lamps, the ring of phoenix fire and the tiger's ember band.
#include "art/aura_styles.h"
#include "art/disc.h"
#include "art/glow.h"
#include "art/light.h"
#include "art/mesh.h"
#include "art/shapes.h"

namespace Aura {

using art::f;
using art::Vec2;

// The eight lamps stand 45 degrees apart just outside the ring and drift together by 0.08 radian
// per unit of m. The outward direction d and its normal n are the axes of a lamp: bowl, rim line
// and flame are all placed along them, so they turn as one.
void diya(const StylePaint& p) {
    const double w = p.w, rr = p.rr, m = p.m;
    p.circle(rr, p.k(p.col(2, art::hex("#F3C455")), 0.8), 0.25 * w);
    for (int i = 0; i < 8; ++i) {
        const double ang = art::TAU * i / 8 + 0.08 * m;
        const Vec2 d = art::dir(ang), n = art::normal_of(d), at = p.c + d * f(rr + 1.3 * w);
        // The product of two sines with unlike rates flickers unevenly but stays within -1 to 1,
        // so fl stays within 0 to 1 and the flame's length within 3w to 4w.
        const double fl = 0.5 + 0.5 * std::sin(9 * m + 2.3 * i) * std::sin(5.3 * m + i);
        Shine::glow(p.ci, at + d * f(1.8 * w), w * (5.5 + 1.5 * fl), p.k(art::rgb(1.0, 0.62, 0.2), 0.5));
        std::vector<Vec2> bowl;
        for (int j = 0; j <= 8; ++j) {
            // Half an ellipse: u = 0 and u = PI give the two rim ends, 1.7w to either side, which
            // the rim line then joins; u = PI / 2 gives the bottom, 1.05w towards the centre, at
            // rr + 0.25w.
            const double u = art::PI * j / 8;
            bowl.push_back(at + n * f(std::cos(u) * 1.7 * w) - d * f(std::sin(u) * 1.05 * w));
        }
        Shine::fill_convex(p.ci, std::move(bowl), {p.k(p.c1())});
        p.ci.draw_line(at - n * f(1.7 * w), at + n * f(1.7 * w), p.k(p.c0()), f(0.35 * w));
        Shine::flame(p.ci, at + d * f(0.1 * w), d, w * (3 + fl), 1.35 * w,
                     p.k(art::rgb(1.0, 0.55, 0.15), 0.95), p.k(art::rgb(1.0, 0.95, 0.65)),
                     0.5 * std::sin(6 * m + i));
        // TAU / 16 is half the lamp spacing, so a bloom sits midway between two lamps and drifts
        // with them.
        const Vec2 bloom = p.at(ang + art::TAU / 16, rr + 0.2 * w);
        Disc::draw(p.ci, bloom, f(0.5 * w), p.k(art::hex("#F59A1A")));
        Disc::draw(p.ci, bloom, f(0.22 * w), p.k(art::hex("#FFD45A")));
    }
}

void phoenix(const StylePaint& p) {
    const double w = p.w, rr = p.rr, m = p.m;
    Shine::glow(p.ci, p.c, rr + 6 * w, p.k(art::rgb(1.0, 0.45, 0.1), 0.32));
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 18; ++i) {
            // A layer has 18 flames 20 degrees apart. The second starts 10 degrees on, in the
            // gaps, and turns the other way; it is shorter by the factor 0.7 and painted over the
            // first, whose tips show beyond it.
            const double ang = art::TAU * (i + 0.5 * layer) / 18 + m * (layer == 0 ? 0.25 : -0.18);
            const double fl = 0.5 + 0.5 * std::sin(m * (8 + 5 * Shine::h(i, 3)) + 1.9 * i + layer);
            const Vec2 d = art::dir(ang);
            const art::Color outer = layer == 0 ? p.k(p.c1(), 0.85) : p.k(p.c0(), 0.95);
            Shine::flame(p.ci, p.c + d * f(rr + 0.3 * w), art::turned(d, 0.18),
                         w * (2.6 + 2.2 * fl) * (layer == 0 ? 1.0 : 0.7), 1.5 * w, outer,
                         p.k(art::rgb(1.0, 0.95, 0.7)), 0.6 * std::sin(6 * m + i));
        }
    // The ring comes after the flames to cover their roots, which lie at rr + 0.3w.
    p.circle(rr, p.k(p.c1()), 1.1 * w);
    p.circle(rr, p.k(p.col(2, art::hex("#FFE9A0"))), 0.45 * w);
    for (int i = 0; i < 14; ++i) {
        // u is an ember's progress, wrapping every 2.5 units of m. Its radius grows from rr + 1.5w
        // to rr + 7.5w while its alpha falls to 0, so it has faded out before it jumps back.
        const double u = art::fract(0.4 * m + Shine::h(i, 1));
        const Vec2 at = p.at(art::TAU * Shine::h(i, 2) + 1.6 * u, rr + w * (1.5 + 6 * u));
        Shine::glow(p.ci, at, 1.4 * w, p.k(art::rgb(1.0, 0.55, 0.15), 0.6 * (1 - u)));
        Disc::draw(p.ci, at, f(0.22 * w), p.k(art::rgb(1.0, 0.9, 0.55), 1 - u));
    }
}

void stripes(const StylePaint& p) {
    const double w = p.w, rr = p.rr, m = p.m, rb = rr + 0.6 * w;
    const art::Color gold = p.col(2, art::hex("#FFD36A"));
    p.halo(rr, w, p.c0(), 0.7);
    p.circle(rb, p.k(p.c0(), 0.97), 2.6 * w, 96);
    p.circle(rb + 0.2 * w, p.k(gold, 0.5), 0.9 * w, 96);
    for (int i = 0; i < 16; ++i) {
        const double a0 = 0.5 * m + art::TAU * i / 16;
        const bool outside = i % 2 == 0;
        // Even stripes run inward from the band's outer edge to rb - w, odd ones outward from its
        // inner edge to rb + 0.6w, so the two sets interlock. The 1.3w is half the band's 2.6w
        // width; the two must change together.
        const double e0 = outside ? rb + 1.3 * w : rb - 1.3 * w;
        const double span = outside ? -2.3 * w : 1.9 * w;
        std::vector<Vec2> one, other;
        for (int k = 0; k <= 5; ++k) {
            const double u = k / 5.0, r = e0 + span * u;
            const double ang = a0 + 0.08 * u + 0.05 * std::sin(art::PI * u);
            // Half the stripe's width as an angle. Dividing by r keeps it a fixed length at any
            // radius: 1.05w to each side at the root, 0.105w at the tip.
            const double half = 1.05 * w * (1 - 0.9 * u) / r;
            one.push_back(p.at(ang + half, r));
            other.push_back(p.at(ang - half, r));
        }
        Shine::fill_strip(p.ci, std::move(one), std::move(other), p.k(p.c1(), 0.93));
    }
    // 1.42w less half the line's 0.24w is 1.3w, so the gold lines start where the band ends.
    for (double side : {-1.0, 1.0}) p.circle(rb + side * 1.42 * w, p.k(gold, 0.95), 0.24 * w, 96);
    for (int i = 0; i < 10; ++i) {
        const double u = art::fract(0.35 * m + Shine::h(i, 1));
        const Vec2 at = p.at(art::TAU * Shine::h(i, 2) + 0.6 * u, rb + w * (1.6 + 3.5 * u));
        Shine::glow(p.ci, at, 1.3 * w, p.k(art::rgb(1.0, 0.6, 0.2), 0.5 * (1 - u)));
        Disc::draw(p.ci, at, f(0.2 * w), p.k(art::rgb(1.0, 0.85, 0.5), 1 - u));
    }
}

}  // namespace Aura
