// The floral aura styles: water-lily petals, henna paisleys and the stitched lotus mandala.
#include "art/aura_styles.h"
#include "art/disc.h"
#include "art/glow.h"
#include "art/mesh.h"
#include "art/shapes.h"

namespace Aura {

using art::f;
using art::Vec2;

namespace {

// A 16-point lens along dir(theta), centred r from the centre, l long and hw wide at its middle.
void lens(const StylePaint& p, double theta, double r, double l, double hw, art::Color colour) {
    // Nine points run along one side from tip to tip and seven come back along the other. The
    // tips, where the sine is zero, are not repeated, which makes 16.
    const Vec2 d = art::dir(theta), n = art::normal_of(d), mid = p.c + d * f(r);
    std::vector<Vec2> pts;
    for (int j = 0; j <= 8; ++j) {
        const double u = j / 8.0;
        pts.push_back(mid + d * f(art::lerp(-l / 2, l / 2, u)) + n * f(hw * std::sin(art::PI * u)));
    }
    for (int j = 7; j >= 1; --j) {
        const double u = j / 8.0;
        pts.push_back(mid + d * f(art::lerp(-l / 2, l / 2, u)) - n * f(hw * std::sin(art::PI * u)));
    }
    // The half sine on each side bulges outwards, so the outline is convex as the fill needs.
    Shine::fill_convex(p.ci, std::move(pts), {colour});
}

}  // namespace

// Eight outer leaves stand 45 degrees apart, and eight smaller ones with a bead each fill the
// gaps, turned by half a step. The style does not read the clock, so it stands still at every
// tier.
void petals(const StylePaint& p) {
    const double w = p.w, rr = p.rr;
    const art::Color gold = p.col(2, art::hex("#F3D27A"));
    p.circle(rr, p.k(gold, 0.8), 0.22 * w);
    for (int i = 0; i < 8; ++i) {
        const Vec2 d = art::dir(art::TAU * i / 8), d2 = art::dir(art::TAU * i / 8 + art::TAU / 16);
        Shine::leaf(p.ci, p.c + d * f(rr + 1.3 * w), d, 3.8 * w, 3.0 * w, p.k(p.c1(), 0.92),
                    p.k(art::WHITE, 0.35));
        Shine::leaf(p.ci, p.c + d2 * f(rr + 0.9 * w), d2, 2.8 * w, 2.2 * w, p.k(p.c0(), 0.96),
                    p.k(p.c1(), 0.4));
        Shine::orbel(p.ci, p.c + d2 * f(rr + 2.35 * w), 0.36 * w, gold, p.a);
    }
}

// Ten paisleys between two thin rings, each a leaf with a dot at its base and a curl near its tip.
// This style does not move either.
void henna(const StylePaint& p) {
    const double w = p.w, rr = p.rr;
    for (double r : {rr - 0.7 * w, rr + 1.7 * w}) p.circle(r, p.k(p.c1(), 0.85), 0.2 * w);
    const art::Color dots = p.col(2, art::hex("#F6C445"));
    for (int i = 0; i < 10; ++i) {
        const double ang = art::TAU * i / 10;
        const Vec2 d = art::dir(ang), tg = art::turned(d, art::PI / 2), at = p.c + d * f(rr + 0.5 * w);
        // The leaf leans about 37 degrees outwards from the tangent, which gives the ring its
        // sense of turning.
        const Vec2 e = (tg * 0.8f + d * 0.6f).normalized();
        Shine::leaf(p.ci, at, e, 3.6 * w, 2.2 * w, p.k(p.c0(), 0.97), p.k(p.c1(), 0.6));
        Disc::draw(p.ci, at - e * f(0.45 * w), f(0.55 * w), p.k(p.c1(), 0.95));
        art::arc(p.ci, at + e * f(1.8 * w) + d * f(0.35 * w), 0.55 * w, ang - 1.2, ang + 2.2, 8,
                 p.k(p.c0(), 0.9), 0.2 * w);
        // Three dots halfway between two paisleys: the outer two sit at 1.25 w and the middle one
        // at 0.9 w, forming a small V that opens outwards.
        for (int q = 0; q < 3; ++q)
            Disc::draw(p.ci,
                       p.at(ang + art::TAU / 20 + 0.07 * (q - 1), rr + w * (0.9 + 0.35 * std::abs(q - 1))),
                       f(0.24 * w), p.k(dots, 0.95));
    }
}

// Layers are painted from back to front: glow, rays, petals, two dashed rings, then jewels.
// Everything that turns takes its angle from the clock m, so the mandala rests when m is held at
// zero.
void stitch(const StylePaint& p) {
    const double w = p.w, rr = p.rr, m = p.m;
    const art::Color nacre = art::toward(art::rgb(0.97, 0.95, 0.99), art::tier(4, m), 0.55);
    Shine::glow(p.ci, p.c, rr + 8 * w, p.k(nacre, 0.3));
    p.halo(rr + 2.3 * w, 1.8 * w, nacre, 0.9);
    for (int i = 0; i < 16; ++i) {
        const Vec2 d = art::dir(0.12 * m + art::TAU * i / 16);
        // One value between 0 and 1 drives both the length and the opacity of a ray: at 1 it
        // reaches 6.8 w, at 0 it is invisible.
        const double br = 0.5 + 0.5 * std::sin(1.4 * m + 0.8 * i);
        p.ci.draw_line(p.c + d * f(rr + 4.6 * w), p.c + d * f(rr + w * (5.8 + br)), p.k(nacre, 0.6 * br),
                       f(0.2 * w));
    }
    const art::Color cream = p.col(2, art::hex("#FFF4E0"));
    for (int i = 0; i < 8; ++i) {
        const double ang = 0.2 * m + art::TAU * i / 8;
        // The lenses shrink from one to the next, so each leaves the one below showing as a rim.
        // The order must stay from large to small.
        lens(p, ang, rr + 2.3 * w, 5 * w, 1.75 * w, p.k(p.c0(), 0.95));
        lens(p, ang, rr + 2.3 * w, 4.2 * w, 1.3 * w, p.k(cream, 0.95));
        lens(p, ang, rr + 2.4 * w, 2.8 * w, 0.7 * w, p.k(nacre, 0.85));
        lens(p, ang + art::TAU / 16, rr + 1.3 * w, 3 * w, 0.95 * w, p.k(p.c0(), 0.95));
        lens(p, ang + art::TAU / 16, rr + 1.35 * w, 2 * w, 0.5 * w, p.k(p.c1(), 0.85));
    }
    for (int i = 0; i < 32; ++i) {
        // A dash covers half of its 1/32 step, leaving an equal gap. The inner ring below turns
        // the other way, and faster.
        const double a0 = 0.4 * m + art::TAU * i / 32;
        art::arc(p.ci, p.c, rr - 0.2 * w, a0, a0 + art::TAU / 64, 4, p.k(p.c0(), 0.95), 0.4 * w);
    }
    for (int i = 0; i < 24; ++i) {
        const double a0 = -0.55 * m + art::TAU * i / 24;
        art::arc(p.ci, p.c, rr - 0.95 * w, a0, a0 + art::TAU / 52, 4, p.k(p.c1(), 0.9), 0.32 * w);
    }
    const art::Color jewel = p.col(3, art::hex("#5BE3D3"));
    for (int i = 0; i < 4; ++i) {
        // The jewels share the petals' speed of 0.2 m and sit over every second small lens, so
        // they never drift off the flower.
        const Vec2 at = p.at(0.2 * m + art::TAU * i / 4 + art::TAU / 16, rr + 2.6 * w);
        const double s = std::sin(1.7 * m + 1.6 * i);
        Shine::orbel(p.ci, at, 0.95 * w, p.c0(), p.a);
        // The sixth power keeps the sparkle brief, and cutting negative values leaves one flash in
        // each period instead of two.
        Shine::gem(p.ci, at, 0.7 * w, p.k(jewel), s > 0.0 ? std::pow(s, 6.0) : 0.0);
    }
}

}  // namespace Aura
