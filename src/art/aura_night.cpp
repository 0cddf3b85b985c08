// The night aura styles: the celestial orrery, the peacock's fan and the fireflies.
#include "art/aura_styles.h"
#include "art/disc.h"
#include "art/glow.h"
#include "art/light.h"
#include "art/shapes.h"
#include "art/spark.h"

namespace Aura {

using art::f;
using art::Vec2;

void celestial(const StylePaint& p) {
    const double w = p.w, rr = p.rr, m = p.m;
    // Three wide glows, 120 degrees apart and centred outside the ring, overlap into a cloud; the
    // 1.7 * i phase keeps their shifting colours apart.
    for (int i = 0; i < 3; ++i)
        Shine::glow(p.ci, p.at(0.25 * m + art::TAU * i / 3, rr + 2.5 * w), rr + 3.5 * w,
                    p.k(art::tier(4, 0.5 * m + 1.7 * i), 0.5));
    p.circle(rr + 0.8 * w, p.k(art::rgb(0.1, 0.08, 0.3), 0.55), 1.9 * w, 96);
    p.circle(rr + 0.2 * w, p.k(p.c0(), 0.95), 0.4 * w, 96);
    p.circle(rr + 1.6 * w, p.k(p.c0(), 0.7), 0.18 * w, 96);
    const art::Color star = p.col(2, art::WHITE);
    for (int i = 0; i < 36; ++i) {
        const Vec2 d = art::dir(0.15 * m + art::TAU * i / 36);
        // Every third of the 36 ticks is long, reaching rr + 1.3w instead of rr + 0.85w, and
        // carries a star on the outer gold line at rr + 1.6w.
        const bool major = i % 3 == 0;
        p.ci.draw_line(p.c + d * f(rr + 0.4 * w), p.c + d * f(rr + w * (0.4 + (major ? 0.9 : 0.45))),
                       p.k(p.c0(), 0.9), f(0.16 * w));
        if (major) Disc::draw(p.ci, p.c + d * f(rr + 1.6 * w), f(0.26 * w), p.k(star));
    }
    static constexpr double SPEED[3] = {0.9, -0.6, 0.42};
    for (int k = 0; k < 3; ++k) {
        const double orb = rr + w * (3 + 1.6 * k), speed = SPEED[k];
        p.circle(orb, p.k(p.c1(), 0.18), 0.12 * w);
        // The place tr steps behind world k on its orbit. The step is 0.06 radian whatever the
        // speed, and its sign follows the speed's: at -0.6 the angle falls with time, so the trail
        // is moved to larger angles and still lags.
        auto at = [&](int tr) { return p.at(m * speed - 0.06 * tr * (speed > 0 ? 1 : -1) + 2.1 * k, orb); };
        // The trail first, so that the world passes over it.
        for (int tr = 5; tr >= 1; --tr)
            Disc::draw(p.ci, at(tr), f(0.3 * w * (1 - tr / 6.0)), p.k(art::WHITE, 0.4 * (1 - tr / 6.0)));
        Shine::glow(p.ci, at(0), 3 * w, p.k(art::tier(4, m + k), 0.6));
        // The opacity goes in as its own argument here, because this colour has not been through
        // p.k.
        Shine::orbel(p.ci, at(0), w * (1.15 - 0.2 * k),
                     art::toward(art::tier(4, 0.7 * m + 2 * k), art::WHITE, 0.3), p.a);
    }
    for (int i = 0; i < 9; ++i) {
        const double tw = Shine::twinkle(m, i, 1.2);
        // tw is also the spark's alpha, so at 0.03 or less there is next to nothing to see and the
        // draw is skipped.
        if (tw <= 0.03) continue;
        Shine::spark(p.ci, p.at(art::TAU * Shine::h(i, 5), rr + w * (1 + 6.5 * Shine::h(i, 6))),
                     w * (1.5 + 2.5 * tw), p.k(art::WHITE, tw));
    }
}

void peacock(const StylePaint& p) {
    const double w = p.w, rr = p.rr, m = p.m;
    const art::Color gold = p.col(2, art::hex("#E8C25A"));
    Shine::glow(p.ci, p.c, rr + 7 * w, p.k(p.c0(), 0.3));
    // A slow breath between 0.84 and 1 that scales the feathers' length but not their width: a
    // long one goes from about 5.4w to 6.4w.
    const double br = 0.92 + 0.08 * std::sin(1.2 * m);
    for (int i = 0; i < 16; ++i) {
        const Vec2 d = art::dir(art::TAU * i / 16 + 0.05 * m);
        Shine::feather(p.ci, p.c + d * f(rr), d, w * (i % 2 == 0 ? 6.4 : 5.2) * br, 2.3 * w,
                       p.k(p.c1(), 0.95), p.k(gold), 1.0, m + 0.4 * i);
    }
    // These two lines follow the feathers so that they cover the roots, which start at rr.
    p.circle(rr, p.k(gold), 0.5 * w);
    p.circle(rr - 0.4 * w, p.k(p.c0(), 0.8), 0.25 * w);
    for (int i = 0; i < 8; ++i) {
        const double tw = Shine::twinkle(m, i, 1.4);
        if (tw <= 0.03) continue;
        Shine::spark(p.ci, p.at(art::TAU * i / 8 + 0.2, rr + 5 * w), w * (1.5 + 2 * tw),
                     p.k(art::rgb(1, 0.97, 0.85), tw));
    }
}

void fireflies(const StylePaint& p) {
    const double w = p.w, rr = p.rr, m = p.m;
    const art::Color gold = p.col(2, art::hex("#F7E08A"));
    p.halo(rr, w, p.c1(), 0.75);
    p.circle(rr, p.k(gold, 0.9), 0.3 * w);
    p.circle(rr + 1.6 * w, p.k(gold, 0.55), 0.16 * w);
    for (int i = 0; i < 28; ++i) {
        // Each bead has its own rate and phase, so the beads drift out of step. Cubing the
        // positive half of the wave makes short flashes over a steady 0.35: s = 0.5 gives only
        // 0.43, s = 1 gives 1.
        const double s = std::sin(m * (1.1 + 0.05 * i) + 2.3 * i);
        const double gl = 0.35 + 0.65 * (s > 0.0 ? s * s * s : 0.0);
        Disc::draw(p.ci, p.at(art::TAU * i / 28 + 0.05 * m, rr + 1.6 * w), f(0.22 * w), p.k(gold, gl));
    }
    for (int i = 0; i < 14; ++i) {
        // Speeds run from 0.34 to 0.43, and odd flies circle against even ones.
        const double sp = (0.34 + 0.03 * (i % 4)) * (i % 2 == 0 ? 1 : -1);
        // The two thresholds give a fly real dark and lit spells: below 0.15 of the wave it is
        // off, above 0.6 fully on, with a soft change between.
        const double on = art::smoothstep(0.15, 0.6, 0.5 + 0.5 * std::sin(m * (1.6 + 0.23 * i) + 1.9 * i));
        auto at = [&](int tr) {
            // A trail point is the same path taken 0.07 earlier per step, so it follows the bends
            // in radius as well as the angle. The path spans 0.86 to 1.26 of rr, so flies cross
            // the ring.
            const double tt = m - 0.07 * tr;
            return p.at(tt * sp + art::TAU * i / 14, rr * (1.06 + 0.2 * std::sin(tt * (0.9 + 0.07 * i) + i)));
        };
        const Vec2 head = at(0);
        Shine::glow(p.ci, head, 4.2 * w, p.k(p.c1(), 0.45 * on));
        Disc::draw(p.ci, head, f(w), p.k(p.c0(), on));
        Disc::draw(p.ci, head, f(0.45 * w), p.k(art::rgb(1, 1, 0.92), on));
        for (int tr = 1; tr <= 3; ++tr)
            Disc::draw(p.ci, at(tr), f(w * (0.55 - 0.1 * tr)), p.k(p.c0(), 0.45 * on / tr));
    }
}

}  // namespace Aura
