// The trail looks' own layers: ribbons and particles over the smoothed path. Each particle's traits
// come from its stable key, so it keeps them from frame to frame; every size is a multiple of w0.
#include <algorithm>
#include <cmath>

#include "art/disc.h"
#include "art/glow.h"
#include "art/light.h"
#include "art/mesh.h"
#include "art/shapes.h"
#include "art/spark.h"
#include "art/trail_paint.h"

namespace Trails {

using art::alpha;
using art::at_alpha;
using art::f;
using art::rgb;

namespace {

using Fade = std::function<double(double u)>;

// A ribbon over a share of the life, its colour fixed and its alpha fading with age.
void ribbon(const Wake& w, double share, double g, Color c, const Fade& a, bool soft = true) {
    // Ages are measured against w.L * share, so u reaches 1 after that part of the life: with a
    // share of 0.5, a point at half its life has u = 1. _ribbon clamps u there and still lays the
    // older points, so a fade has to end at 0 or the old stretch would stay visible.
    _ribbon(
        w.ci, w.seg, w.now, w.L * share, g * w.w0, [&](std::size_t, double u) { return at_alpha(c, a(u)); },
        soft);
}

// The hue is in turns and wraps through fract, so callers may pass an ever growing value. Scaled
// by six, its whole part picks the sector and its fraction x blends within it: hsv(0.5, 1, 1)
// gives sector 3 with p = 0 and q = 1, hence rgb(0, 1, 1).
Color hsv(double h, double s, double v) {
    h = art::fract(h) * 6;
    const int i = static_cast<int>(h) % 6;
    const double x = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * x), t = v * (1 - s * (1 - x));
    switch (i) {
        case 0:
            return rgb(v, t, p);
        case 1:
            return rgb(q, v, p);
        case 2:
            return rgb(p, v, t);
        case 3:
            return rgb(p, q, v);
        case 4:
            return rgb(t, p, v);
        default:
            return rgb(v, p, q);
    }
}

// Calls fn(e, age, u) for every emission point still alive.
template <class Fn>
void particles(const Wake& w, double gap_w0, Fn fn) {
    // Here u is a share of the whole life, even where the painter's ribbon uses a shorter one. It
    // is held at 0 for a point stamped later than now, while age goes to fn unclamped, in seconds.
    for (const Emission& e : w.emit(gap_w0)) {
        const double age = w.now - e.t, u = age / w.L;
        if (u < 1) fn(e, age, std::max(u, 0.0));
    }
}

// Uses up hash channel 1 of the key. A painter that calls this should draw its other traits from
// different channels, or they would follow the side.
double side_of(std::int64_t k) {
    return _hk(k, 1) > 0.5 ? 1.0 : -1.0;
}

// Builds its own strip of two vertices per point rather than calling _ribbon, with its own
// narrowing and fade. The fractional power needs u to stay at or below 1.
void shadow(const Wake& w) {
    const std::size_t n = w.seg.size();
    std::vector<Vec2> pts;
    std::vector<Color> cols;
    for (std::size_t i = 0; i < n; ++i) {
        const SmoothPoint& sp = w.seg[i];
        const double u = w.age_of(sp.t, w.L);
        const Vec2 side = _normal(w.seg, i) * f(_pinch(w.seg, i, 0.62 * w.w0 * (1 - 0.7 * u)));
        const Color c = rgb(0.05, 0.035, 0.025, 0.22 * std::pow(1 - u, 1.5) * _strength(sp));
        pts.insert(pts.end(), {sp.p + side, sp.p - side});
        cols.insert(cols.end(), {c, c});
    }
    std::vector<std::int32_t> idx;
    // Vertices 2i and 2i + 1 are the two edges at point i, so i = 0 gives triangles 0, 1, 2 and 2,
    // 1, 3, which share the edge 1-2. The signed comparison lets an empty path give no triangles.
    for (std::int32_t i = 0; i + 1 < std::int32_t(n); ++i)
        idx.insert(idx.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3});
    Shine::tris(w.ci, std::move(pts), std::move(cols), std::move(idx));
}

// The white core goes down second so it lies over the warm band, and its higher power makes it die
// away faster: from 1 to about 0.29 at u = 0.5, where the band still has 0.38 of its starting
// alpha.
void comet(const Wake& w) {
    ribbon(w, 1, 1.05, rgb(1.0, 0.93, 0.8), [](double u) { return 0.55 * std::pow(1 - u, 1.4); });
    ribbon(w, 1, 0.45, art::WHITE, [](double u) { return std::pow(1 - u, 1.8); });
}

void bubbles(const Wake& w) {
    ribbon(w, 0.5, 0.7, rgb(0.75, 0.92, 1.0), [](double u) { return 0.22 * (1 - u); });
    particles(w, 0.75, [&](const Emission& e, double, double u) {
        const std::int64_t k = e.id;
        const double off = _hk(k, 1) - 0.5;
        // The sign of off sets the side, and ageing pushes the bubble further out on that same
        // side. A hash of 0.8 gives off = 0.3, which is 0.33 w0 from the path at birth and 0.83 w0
        // at u = 1.
        const Vec2 c = e.p + e.n * f(off * 1.1 * w.w0 + (off < 0 ? -1 : 1) * 0.5 * w.w0 * u);
        const double br = w.w0 * (0.12 + 0.2 * _hk(k, 2)) * (0.7 + 0.6 * u);
        // Full strength for three quarters of the life, then a smooth fall to 0, so a bubble does
        // not vanish abruptly when particles() drops it at u = 1.
        const double a = 0.9 * (1 - art::smoothstep(0.75, 1, u));
        // A true result ends the work for this bubble. Otherwise it is built from shapes, in
        // order: rim, faint filling, then a small highlight up and to the left.
        if (_sprite(w.ci, "bubble", c, {0, -1}, 2.2 * br, at_alpha(art::WHITE, a))) return;
        art::circle(w.ci, c, br, rgb(0.85, 0.96, 1.0, a), std::max(1.0, 0.14 * br), 16);
        Disc::draw(w.ci, c, f(0.92 * br), rgb(0.7, 0.9, 1.0, 0.12 * a));
        Disc::draw(w.ci, c + Vec2{-0.35f, -0.38f} * f(br), f(0.22 * br), at_alpha(art::WHITE, a));
    });
}

// A ribbon that twists, thinning where it turns edge-on.
void silk(const Wake& w) {
    // When tex finds a silk picture this painter lays nothing; the ribbon below is for when there
    // is none.
    if (tex("silk")) return;
    // The cosine of the twist angle: its sign says which face shows and its size how squarely. It
    // depends on the sequence number and not on the time, so a twist stays with its stretch of
    // path; a full turn takes about 19.6 numbers.
    auto face = [&](std::size_t i) { return std::cos(0.32 * w.seg[i].seq); };
    const Color red = art::hex("#D42A4A"), gold = art::hex("#F2C55C");
    _ribbon(
        w.ci, w.seg, w.now, w.L, 0.62 * w.w0,
        [&](std::size_t i, double u) {
            // The colour flips from red to gold where fc changes sign, which is also where the
            // width factor is down to 0.25 and the shade darkest, so the hard change falls on the
            // thinnest part of the ribbon.
            const double fc = face(i);
            return at_alpha(Shine::lit(fc > 0 ? red : gold, 0.25 * std::abs(fc) - 0.15), 0.9 * (1 - u));
        },
        false, [&](std::size_t i) { return 0.25 + 0.75 * std::abs(face(i)); });
}

void sparkler(const Wake& w) {
    ribbon(w, 0.6, 0.9, rgb(1.0, 0.72, 0.3), [](double u) { return 0.45 * (1 - u); });
    particles(w, 0.5, [&](const Emission& e, double age, double u) {
        // Two sparks leave each emission point. Doubling the id keeps their keys apart from the
        // neighbours': id 5 uses 10 and 11, id 6 uses 12 and 13.
        for (const std::int64_t k : {2 * e.id, 2 * e.id + 1}) {
            const Vec2 v = art::dir(art::TAU * _hk(k, 1)) * f(w.w0 * (2 + 4 * _hk(k, 2)));
            // The position is worked out afresh from the age, so no spark state is stored. The
            // tail is where the spark was 0.05 s earlier, held at the emission point for younger
            // ones so that the streak does not start behind it.
            const Vec2 p = e.p + v * f(age), tail = e.p + v * f(std::max(age - 0.05, 0.0));
            Shine::glow(w.ci, p, 0.3 * w.w0, rgb(1.0, 0.7, 0.25, 0.5 * (1 - u)));
            w.ci.draw_line(tail, p, rgb(1.0, 0.82 + 0.18 * _hk(k, 3), 0.45, 1 - u),
                           f(std::max(1.2, 0.11 * w.w0 * (1 - u))));
            if (_hk(k, 4) > 0.6) Shine::spark(w.ci, p, 0.6 * w.w0 * (1 - u), rgb(1.0, 0.95, 0.7, 1 - u));
        }
    });
}

void neon(const Wake& w) {
    // One flicker value between 0.76 and 1 is shared by the three tubes, so they dim together.
    const double fl = 0.88 + 0.12 * std::sin(47 * w.now);
    auto mix = [&](std::size_t i) { return 0.5 + 0.5 * std::sin(0.12 * w.seg[i].seq + 2 * w.now); };
    // One layer of the tube: the two colours it swings between, its half-width g in w0, its peak
    // alpha a, and whether its edges fade.
    struct Tube {
        Color from, to;
        double g, a;
        bool soft;
    };
    // Laid from widest to narrowest, because later layers cover earlier ones. The last is a thin
    // white line with hard edges.
    for (const Tube& t : {Tube{art::hex("#2FF3E0"), art::hex("#FF4FD8"), 1.05, 0.62, true},
                          Tube{art::hex("#9FFFF6"), art::hex("#FFB0F0"), 0.3, 0.9, true},
                          Tube{art::WHITE, art::WHITE, 0.1, 1.0, false}})
        _ribbon(
            w.ci, w.seg, w.now, w.L, t.g * w.w0,
            [&](std::size_t i, double u) {
                return at_alpha(art::toward(t.from, t.to, mix(i)), t.a * fl * (1 - u));
            },
            t.soft);
}

void petaltrail(const Wake& w) {
    ribbon(w, 0.5, 0.7, rgb(1.0, 0.7, 0.85), [](double u) { return 0.22 * (1 - u); });
    particles(w, 0.85, [&](const Emission& e, double age, double u) {
        const std::int64_t k = e.id;
        const double sg = side_of(k);
        // The drift runs on seconds, not on the share of life: 0.3 w0 at birth and 0.7 w0 after
        // 0.25 s. The spin below takes the same sign, so petals on opposite sides turn opposite
        // ways.
        const Vec2 c = e.p + e.n * f(sg * w.w0 * (0.3 + 1.6 * age));
        const Vec2 d = art::dir(art::TAU * _hk(k, 2) + 4 * age * sg);
        const double a = 1 - u * u;
        // The leaf is drawn only if the sprite was not; the yellow dot that follows goes on top in
        // both cases.
        if (!_sprite(w.ci, "petal", c, d, 0.8 * w.w0, at_alpha(art::WHITE, 0.95 * a)))
            Shine::leaf(w.ci, c, d, 0.62 * w.w0, 0.34 * w.w0, rgb(1.0, 0.6 + 0.25 * _hk(k, 3), 0.8, 0.95 * a),
                        at_alpha(art::WHITE, 0.5 * a));
        if (_hk(k, 4) > 0.7) Disc::draw(w.ci, c, f(0.07 * w.w0), rgb(1.0, 0.85, 0.4, a));
    });
}

void flame(const Wake& w) {
    ribbon(w, 1, 1.25, rgb(1.0, 0.4, 0.08), [](double u) { return 0.42 * (1 - u); });
    particles(w, 0.55, [&](const Emission& e, double, double u) {
        const std::int64_t k = e.id;
        const double kd = double(k);
        // The tongue points back along the path with a small tilt fixed by its key. The length
        // factor swings between 0.2 and 1, so a tongue shortens but does not flip over, and kd
        // shifts the phase so that neighbours do not flicker in step.
        Shine::flame(w.ci, e.p, art::turned(-e.d, (_hk(k, 1) - 0.5) * 0.9),
                     1.5 * w.w0 * (1 - u) * (0.6 + 0.4 * std::sin(23 * w.now + 1.7 * kd)),
                     0.9 * w.w0 * (1 - u), rgb(1.0, 0.35 + 0.2 * _hk(k, 2), 0.08, 0.8 * (1 - u)),
                     rgb(1.0, 0.92, 0.55, 0.9 * (1 - u)), 0.7 * std::sin(9 * w.now + kd));
    });
    // The bright core comes after the tongues so that it covers their roots; the embers of the
    // second, sparser pass then lie over both.
    ribbon(w, 0.6, 0.42, rgb(1.0, 0.95, 0.75), [](double u) { return 0.8 * (1 - u); });
    particles(w, 1.2, [&](const Emission& e, double age, double u) {
        const Vec2 p =
            e.p + art::dir(art::TAU * _hk(e.id, 3)) * f(2.2 * w.w0 * age) + Vec2{0, f(-1.5 * w.w0 * age)};
        Shine::glow(w.ci, p, 0.35 * w.w0, rgb(1.0, 0.55, 0.15, 0.6 * (1 - u)));
        Disc::draw(w.ci, p, f(0.06 * w.w0), rgb(1.0, 0.9, 0.6, 1 - u));
    });
}

// The bolt re-forms 20 times a second, whatever the frame rate; older parts jag more.
void lightning(const Wake& w) {
    // The number of the current strike, the same for 0.05 s: from now = 1.00 up to 1.05 it is 20.
    // It enters every hash in this function, so offsets, brightness and forks all hold still until
    // the next strike.
    const double strike = std::floor(20 * w.now);
    const std::size_t n = w.seg.size();
    std::vector<Vec2> pts(n);
    for (std::size_t i = 0; i < n; ++i) {
        const SmoothPoint& sp = w.seg[i];
        // Smoothed points between the same two whole sequence numbers share one offset, so the
        // bolt breaks into straight runs instead of trembling at each point.
        const double jag = Shine::h(7 * std::floor(sp.seq) + strike, 1) - 0.5;
        pts[i] = sp.p + _normal(w.seg, i) * f(jag * 1.1 * w.w0 * (0.3 + (w.now - sp.t) / w.L));
    }
    // A piece takes the age of its newer end, point i, and drops out once that has outlived L. The
    // offsets above were computed for all points, so pts[i - 1] is there whatever its age.
    for (std::size_t i = 1; i < n; ++i) {
        const double u = w.age_of(w.seg[i].t, w.L);
        if (u >= 1) continue;
        const double di = double(i);
        const double a = (1 - u) * (0.75 + 0.25 * Shine::h(strike, di));
        // Wide faint halo, narrower body, then white core on top; the core keeps at least 1 px so
        // that it shows at small sizes.
        w.ci.draw_line(pts[i - 1], pts[i], rgb(0.35, 0.8, 1.0, 0.3 * a), f(0.7 * w.w0));
        w.ci.draw_line(pts[i - 1], pts[i], rgb(0.7, 0.92, 1.0, 0.8 * a), f(0.22 * w.w0));
        w.ci.draw_line(pts[i - 1], pts[i], at_alpha(art::WHITE, a), f(std::max(1.0, 0.08 * w.w0)));
        // Forks can start at every third point, and there only if the hash of this strike is above
        // 0.35. Each leaves the bolt at 0.7 to 1.2 radians to one side and bends once on its way.
        if (i % 3 != 0 || Shine::h(strike + di, 2) <= 0.35) continue;
        const double turn = (0.7 + 0.5 * Shine::h(strike, di + 3)) * (Shine::h(strike, di) > 0.5 ? 1 : -1);
        const Vec2 d = art::turned((pts[i] - pts[i - 1]).normalized(), turn);
        const Vec2 f1 = pts[i] + d * f(0.9 * w.w0);
        const Vec2 f2 = f1 + art::turned(d, 0.6 * (Shine::h(strike, di + 5) - 0.5)) * f(0.7 * w.w0);
        w.ci.draw_polyline({pts[i], f1, f2}, rgb(0.75, 0.92, 1.0, 0.75 * a), f(std::max(1.0, 0.07 * w.w0)));
    }
    // Reads the last point, so the smoothed path must not be empty. The glow sits on the displaced
    // end of the bolt, not on the path itself.
    const double head_age = (w.now - w.seg.back().t) / w.L;
    if (head_age < 1) Shine::glow(w.ci, pts.back(), 2.4 * w.w0, rgb(0.4, 0.8, 1.0, 0.5 * (1 - head_age)));
}

void stardust(const Wake& w) {
    _ribbon(
        w.ci, w.seg, w.now, 0.6 * w.L, 0.8 * w.w0,
        [&](std::size_t i, double u) {
            // The hue goes once round in 50 sequence numbers and also shifts with time; hsv wraps
            // it.
            return at_alpha(hsv(0.02 * w.seg[i].seq + 0.3 * w.now, 0.55, 1), 0.45 * (1 - u));
        },
        true);
    particles(w, 0.42, [&](const Emission& e, double age, double u) {
        const std::int64_t k = e.id;
        const Vec2 p = e.p + e.n * f((_hk(k, 1) - 0.5) * 1.6 * w.w0 * (1 + 1.5 * age));
        // Twinkle between 0.1 and 1. The key shifts the phase, so the stars do not pulse together.
        const double t = 0.55 + 0.45 * std::sin(14 * w.now + 2.3 * double(k));
        Shine::spark(w.ci, p, w.w0 * (0.55 + 0.6 * _hk(k, 3)) * (1 - 0.6 * u) * t,
                     at_alpha(hsv(_hk(k, 2), 0.35, 1), 1 - u));
        Disc::draw(w.ci, p, f(0.07 * w.w0), at_alpha(art::WHITE, 1 - u));
    });
}

// Works from the raw wake, whose last point is the newest sample, not from the smoothed path. The
// test on a also protects raw.back(), since _head_halo gives 0 for an empty wake.
void head_of(const Wake& w) {
    const double a = _head_halo(w.raw, w.now);
    if (a > 0) head(w.ci, w.id, w.raw.back().p, _head_dir(w.raw), w.w0, w.now, a);
}

void nacrecomet(const Wake& w) {
    // Time raises the phase and the sequence number lowers it, so a given colour moves towards the
    // head at 1.5 / 0.08, about 19 numbers a second.
    auto nacre = [&](std::size_t i) { return art::tier(4, 1.5 * w.now - 0.08 * w.seg[i].seq); };
    _ribbon(
        w.ci, w.seg, w.now, w.L, 1.15 * w.w0,
        [&](std::size_t i, double u) { return at_alpha(nacre(i), 0.42 * std::pow(1 - u, 1.2)); }, true);
    _ribbon(
        w.ci, w.seg, w.now, 0.8 * w.L, 0.45 * w.w0,
        [&](std::size_t i, double u) {
            return at_alpha(art::toward(nacre(i), art::WHITE, 0.6), 0.9 * (1 - u));
        },
        true);
    particles(w, 0.6, [&](const Emission& e, double age, double u) {
        const std::int64_t k = e.id;
        // Each pearl weaves across the path, in a phase set by its key and with a swing that grows
        // from 0.5 w0 by 1.2 w0 a second.
        const Vec2 p = e.p + e.n * f(std::sin(9 * age + double(k)) * w.w0 * (0.5 + 1.2 * age));
        Shine::glow(w.ci, p, 0.45 * w.w0, at_alpha(art::tier(4, w.now + 0.3 * double(k)), 0.6 * (1 - u)));
        Shine::orbel(w.ci, p, 0.09 * w.w0, rgb(1.0, 0.97, 0.95), 1 - u);
        if (_hk(k, 5) > 0.75) Shine::spark(w.ci, p, 0.6 * w.w0 * (1 - u), art::WHITE);
    });
    // Drawn last so that the ornament covers the ribbons and pearls.
    head_of(w);
}

void phoenixfire(const Wake& w) {
    ribbon(w, 1, 1.3, rgb(1.0, 0.45, 0.1), [](double u) { return 0.4 * (1 - u); });
    ribbon(w, 0.7, 0.5, rgb(1.0, 0.9, 0.55), [](double u) { return 0.85 * (1 - u); });
    const Color gold = art::hex("#FFD45A"), red = art::hex("#FF3A12");
    particles(w, 0.9, [&](const Emission& e, double age, double u) {
        const double sg = side_of(e.id);
        const Vec2 p = e.p + e.n * f(sg * w.w0 * (0.8 + 2.4 * age));
        // The feather trails backwards and swings further open with age, from 0.6 radians at birth
        // to 1.1 after 0.25 s.
        const Vec2 d = art::turned(-e.d, sg * (0.6 + 2 * age));
        if (_sprite(w.ci, "feather", p, d, 1.3 * w.w0 * (1 - 0.4 * u), at_alpha(art::WHITE, 0.9 * (1 - u)),
                    0.5))
            return;
        // Without the picture a leaf takes its place, turning from gold to red over the life.
        Shine::leaf(w.ci, p, d, 0.9 * w.w0 * (1 - 0.4 * u), 0.3 * w.w0,
                    at_alpha(art::toward(gold, red, u), 0.9 * (1 - u)), rgb(1.0, 0.95, 0.7, 0.5 * (1 - u)));
    });
    head_of(w);
}

}  // namespace

void _paint_look(const Wake& w) {
    using Painter = void (*)(const Wake&);
    // Ties a look's id to the function that paints it.
    struct Look {
        std::string_view id;
        Painter paint;
    };
    // The count has to match the rows: a larger one would leave entries whose painter is null.
    static constexpr std::array<Look, 11> LOOKS = {{{"comet", comet},
                                                    {"bubbles", bubbles},
                                                    {"silk", silk},
                                                    {"sparkler", sparkler},
                                                    {"neon", neon},
                                                    {"petaltrail", petaltrail},
                                                    {"flame", flame},
                                                    {"lightning", lightning},
                                                    {"stardust", stardust},
                                                    {"nacrecomet", nacrecomet},
                                                    {"phoenixfire", phoenixfire}}};
    const auto it = std::find_if(LOOKS.begin(), LOOKS.end(), [&](const Look& l) { return l.id == w.id; });
    // Every other look, known or not, lays the dark band: kantha, monsoon and borealis over their streak.
    (it == LOOKS.end() ? shadow : it->paint)(w);
}

}  // namespace Trails
