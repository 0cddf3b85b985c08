// The stroked aura styles: the plain ring, the painted panels, ripples, rain and the default arcs.
#include "art/aura_styles.h"
#include "art/disc.h"
#include "art/glow.h"
#include "art/mesh.h"

namespace Aura {

using art::f;
using art::Vec2;

namespace {
// The 40th power leaves a brief flash at the sine's peak: 0.98 gives about 0.45, 0.9 only about
// 0.015. The sign test matters, since an even power would also flash at the negative peak. One
// flash comes every 4.8 units of m or so.
double lightning(double m) {
    const double s = std::sin(1.3 * m);
    return s > 0.0 ? std::pow(s, 40.0) : 0.0;
}
}  // namespace

// Uses no clock, so this style stands still; the white arc is a glint over 108 degrees of the
// line.
void ring(const StylePaint& p) {
    p.circle(p.rr, p.k(p.c0(), 0.18), 1.6 * p.w);
    p.circle(p.rr, p.k(p.c0(), 0.92), 0.5 * p.w);
    art::arc(p.ci, p.c, p.rr - 0.1 * p.w, art::PI, 1.6 * art::PI, 24, p.k(art::WHITE, 0.55), 0.16 * p.w);
}

void painted(const StylePaint& p) {
    const double w = p.w, rr = p.rr, slice = art::TAU / 8;
    for (double side : {-1.0, 1.0}) p.circle(rr + side * 0.75 * w, p.k(art::WHITE, 0.75), 0.16 * w);
    for (int i = 0; i < 8; ++i) {
        const double a0 = slice * i;
        // The 0.05 radian cut from both ends leaves a gap between panels, where the flower at a0
        // sits. Colours repeat by i % count, so count must be at least 1; with three colours the
        // panels take 0, 1, 2, 0, 1, 2, 0, 1.
        art::arc(p.ci, p.c, rr, a0 + 0.05, a0 + slice - 0.05, 12,
                 p.k(p.colours[static_cast<std::size_t>(i % p.count)], 0.95), 1.1 * w);
        art::arc(p.ci, p.c, rr + 0.3 * w, a0 + 0.1, a0 + slice - 0.1, 10, p.k(art::WHITE, 0.3), 0.2 * w);
        const Vec2 flower = p.at(a0, rr);
        for (int q = 0; q < 4; ++q)
            Disc::draw(p.ci, flower + art::dir(art::TAU * q / 4 + art::PI / 4) * f(0.55 * w), f(0.32 * w),
                       p.k(art::WHITE, 0.95));
        Disc::draw(p.ci, flower, f(0.3 * w), p.k(art::hex("#F6C445")));
    }
}

void ripples(const StylePaint& p) {
    const double w = p.w, rr = p.rr, m = p.m;
    p.halo(rr + 0.6 * w, 1.4 * w, p.c0(), 0.8);
    std::vector<Vec2> pts, crest;
    for (int j = 0; j <= 48; ++j) {
        const double th = art::TAU * j / 48;
        // Nine whole waves fit the circle, so the first and last of the 49 points meet. The crest
        // lies between rr + 0.35w and rr + 1.85w, always outside the inner edge at rr - 0.5w.
        crest.push_back(p.at(th, rr + w * (1.1 + 0.75 * std::sin(9 * th + 1.6 * m))));
        pts.push_back(p.at(th, rr - 0.5 * w));
    }
    // Copied, not moved, because the crest is drawn again as a line below.
    pts.insert(pts.end(), crest.begin(), crest.end());
    std::vector<std::int32_t> idx;
    // The inner points hold indices 0 to 48 and the crest 49 to 97, so j + 49 is the crest point
    // over j. The repeated end point lets the strip close without wrapping an index.
    for (int j = 0; j < 48; ++j) idx.insert(idx.end(), {j, j + 49, j + 50, j, j + 50, j + 1});
    Shine::tris(p.ci, std::move(pts), {p.k(p.c1(), 0.85)}, std::move(idx));
    p.ci.draw_polyline(std::move(crest), p.k(p.col(2, art::WHITE), 0.95), f(0.4 * w), true);
    for (int i = 0; i < 3; ++i) {
        // The three rings are a third of a cycle apart, and each fades to 0 before it starts
        // again.
        const double fr = art::fract(0.4 * m + i / 3.0);
        p.circle(rr * art::lerp(1.02, 1.38, fr), p.k(p.c0(), 0.7 * (1 - fr)), w * art::lerp(0.55, 0.15, fr));
    }
    // The angle solves sin(9 * th + 1.6 * m) = 1 and 1.85w is the wave's greatest height, so the
    // nine dots ride the crests. A change to the wave must be repeated here.
    for (int i = 0; i < 9; ++i)
        Disc::draw(p.ci, p.at((art::PI / 2 - 1.6 * m) / 9 + art::TAU * i / 9, rr + 1.85 * w), f(0.3 * w),
                   p.k(art::WHITE, 0.95));
}

void rain(const StylePaint& p) {
    const double w = p.w, rr = p.rr, m = p.m;
    const art::Color c2 = p.col(2, art::WHITE);
    p.halo(rr, w, p.c1(), 0.55);
    const double flash = lightning(m);
    if (flash > 0.02) Shine::glow(p.ci, p.c, rr + 5 * w, p.k(art::rgb(0.85, 0.92, 1.0), 0.45 * flash));
    p.circle(rr, p.k(p.c1(), 0.75), 1.1 * w);
    p.circle(rr - 0.2 * w, p.k(p.c0(), 0.6), 0.4 * w);
    for (int i = 0; i < 12; ++i) {
        const double th = art::TAU * i / 12 + 0.12 * m;
        const Vec2 at = p.at(th, rr + 0.5 * w);
        Disc::draw(p.ci, at, f(w * (1.2 + 0.3 * std::sin(2.7 * i))), p.k(c2, 0.5));
        Disc::draw(p.ci, at + art::dir(th + 1.2) * f(0.7 * w), f(0.9 * w), p.k(p.c0(), 0.55));
    }
    for (int i = 0; i < 24; ++i) {
        const double k = i / 24.0;
        // Since 7 and 24 share no factor, the 24 drops have different phases and neighbours are
        // 7/24 of a fall apart, so they don't land in a visible sweep.
        const double fall = art::fract(0.9 * m + 7 * k);
        const Vec2 d = art::dir(art::TAU * k + 0.3 * std::sin(31 * k));
        const Vec2 at = p.c + d * f(rr * (1.32 - 0.36 * fall));
        // The streak leans 0.35 radian from the radius, and its alpha is 0 at both ends of the
        // fall, which hides the restart.
        p.ci.draw_line(at + art::turned(d, 0.35) * f(1.6 * w), at, p.k(c2, 0.85 * std::sin(art::PI * fall)),
                       f(0.22 * w));
        if (fall > 0.82) {
            // The last 18% of the fall becomes a splash where the drop lands: at fall = 0.91, sp
            // is 0.5, the radius 0.8w and the alpha 0.4.
            const double sp = (fall - 0.82) / 0.18;
            art::circle(p.ci, p.c + d * f(0.96 * rr), w * (0.3 + sp), p.k(p.c0(), 0.8 * (1 - sp)), 0.14 * w,
                        12);
        }
    }
}

// An arc spans 2 radians from starts spread evenly: with four colours they are 1.57 apart, so each
// overlaps the next, while with three a gap of about 0.09 stays. count may not exceed the four
// entries of colours.
void default_arcs(const StylePaint& p) {
    for (int i = 0; i < p.count; ++i) {
        const double a0 = 2.1 * p.m + art::TAU * i / p.count;
        art::arc(p.ci, p.c, p.rr, a0, a0 + 2.0, 32, p.k(p.colours[static_cast<std::size_t>(i)], 0.95), p.w);
    }
}

}  // namespace Aura
