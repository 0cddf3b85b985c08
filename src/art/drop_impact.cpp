/*
 * Draws the short burst at the pocket that opens a drop look. _impact checks the time, fits the
 * radius to the room, resolves the two colours and packs them into one Impact; the LOOKS table
 * then picks the painter by name, and plain stands in for a name it lacks. The painters combine
 * _flash, _ring and _spray with direct drawing calls, and what they draw first lies underneath. No
 * animation state is kept between frames: positions follow from the time and from hashes of an
 * index, so a burst can be drawn at any t without the frames before it.
 */
#include "art/drop_impact.h"

#include <array>

#include "art/disc.h"
#include "art/glow.h"
#include "art/pictures.h"
#include "art/shapes.h"
#include "content/score/looks.h"

namespace Bazaar {

using art::alpha;
using art::Color;
using art::f;
using art::Vec2;

// fr falls from 1 at k = 0 to 0 at k1. The glow fades in step with it and the whitened disc with
// its square: halfway through, their alphas are 0.425 and 0.225. k must not be negative, or fr
// passes 1.
void _flash(render::CanvasItem& ci, Vec2 c, double s, Color colour, double k, double k1, double size) {
    if (k >= k1) return;
    const double fr = 1.0 - k / k1;
    Shine::glow(ci, c, s * size * (1 + 0.6 * (1 - fr)), alpha(colour, 0.85 * fr));
    Disc::draw(ci, c, f(s * (0.95 + 0.3 * (1 - fr))),
               alpha(art::toward(colour, art::WHITE, 0.6), 0.9 * fr * fr));
}

void _ring(render::CanvasItem& ci, Vec2 c, double s, Color colour, double u, double r1, double w) {
    // Negated so that NaN is turned away too. Callers lean on this check and pass values below 0
    // or above 1 for rings not yet started or already over.
    if (!(u > 0.0 && u < 1.0)) return;
    const double o = 1.0 - std::pow(1.0 - u, 2.2);
    const double r = s * art::lerp(1.0, r1, o);
    const Color col = alpha(colour, 1.0 - u);
    if (const render::Texture* shock = _pic("shock"))
        Shine::sprite(ci, shock, c, 0.5 * u, 2.3 * r, 2.3 * r, col);
    else
        art::circle(ci, c, r, col, s * art::lerp(w, 0.04, o), 64);
}

void _spray(Vec2 c, double s, double t, int n, double reach, double life, double g, double salt,
            const SprayFn& fn) {
    // The exponential term's value at u = 1. Dividing by it lets a particle arrive at its full
    // reach just as its life ends; without it the flight would stop at 95% of the way.
    const double full = 1.0 - std::exp(-3.0);
    for (int i = 0; i < n; ++i) {
        // Angle jitter, life and reach come from salt, salt + 1 and salt + 2, so sprays whose
        // salts lie less than 3 apart would share some of these numbers.
        const double h0 = _h(i, salt), h1 = _h(i, salt + 1), h2 = _h(i, salt + 2);
        const double u = t / (life * (0.7 + 0.3 * h1));
        if (!(u >= 0.0 && u < 1.0)) continue;
        const Vec2 d = art::dir(art::TAU * i / n + 0.7 * h0);
        // The flight starts at 0.8 s, inside the pocket's edge. With reach 4.5 it ends between
        // 3.275 s and 5.3 s, depending on h2.
        const double dist = s * (0.8 + reach * (0.55 + 0.45 * h2) * (1.0 - std::exp(-3.0 * u)) / full);
        fn(c + d * f(dist) + Vec2{0, f(g * s * u * u)}, d, u, i);
    }
}

namespace {

// What a painter gets for one frame. S is the pocket radius after the fit, and k is t / dur, with
// 0 <= k < 1. It refers to the caller's canvas, so it must not outlive the call.
struct Impact {
    render::CanvasItem& ci;
    Vec2 c;
    double S, t, k, dur;
    Color core, colour;

    void flash(Color col, double kk, double k1, double size = 1.6, double radius = -1) const {
        _flash(ci, c, radius < 0 ? S : radius, col, kk, k1, size);
    }
    void ring(Color col, double u, double r1, double w = 0.3) const { _ring(ci, c, S, col, u, r1, w); }
};

// Hue runs from 0 to 1. The channels read one curve at different offsets: for h = 0, s = 0.7, v =
// 1, red has k = 5 and stays at 1, while green (3) and blue (1) drop to 0.3.
Color hsv(double h, double s, double v) {
    auto channel = [&](double n) {
        const double k = std::fmod(n + h * 6, 6.0);
        return v - v * s * std::clamp(std::min(k, 4 - k), 0.0, 1.0);
    };
    return art::rgb(channel(5), channel(3), channel(1));
}

void gildring(const Impact& m) {
    const double o = 1 - std::pow(1 - m.k, 2.4), R = m.S * art::lerp(1.02, 1.9, o), a = 1 - m.k;
    art::circle(m.ci, m.c, R, alpha(art::hex("#8A5A12"), 0.6 * a), 0.2 * m.S * (1 - 0.6 * m.k) + 1.5);
    art::circle(m.ci, m.c, R, alpha(m.colour, 0.95 * a), 0.13 * m.S * (1 - 0.6 * m.k) + 1);
    // The highlight's leading end starts at the top and completes one turn by k = 0.8, then rests
    // there while it fades.
    const double end = -art::PI / 2 + art::TAU * art::smoothstep(0, 0.8, m.k);
    art::arc(m.ci, m.c, R, end - 0.7, end, 16, alpha(m.core, a), 0.09 * m.S + 1);
    m.flash(m.core, m.k, 0.22, 1.3);
}

void orbelsplash(const Impact& m) {
    m.flash(m.core, m.k, 0.18, 1.2);
    for (int i = 0; i < 10; ++i) {
        // Each bead goes out and comes back. The hash delays it by up to 0.1 and the factor 1.15
        // makes up for that, so even the latest is back at 1.05 S by k = 0.96.
        const double hop = std::sin(art::PI * std::clamp(1.15 * m.k - 0.1 * _h(i, 7), 0.0, 1.0));
        const Vec2 p = m.c + art::dir(art::TAU * i / 10 + 0.3) * f(m.S * (1.05 + 0.9 * hop));
        const double pr = m.S * (0.16 + 0.04 * _h(i, 9)) * (1 - 0.4 * m.k);
        Disc::draw(m.ci, p + Vec2{0, f(0.3 * pr)}, f(pr), art::rgb(0, 0, 0, 0.25 * (1 - m.k)));
        Disc::draw(m.ci, p, f(pr), alpha(art::hex("#E9E2EA"), 1 - m.k * m.k));
        Disc::draw(m.ci, p + Vec2{f(-0.3 * pr), f(-0.3 * pr)}, f(0.42 * pr),
                   alpha(art::WHITE, 1 - m.k * m.k));
    }
}

void neonpulse(const Impact& m) {
    const std::array<Color, 2> rings = {art::hex("#3BE8FF"), art::hex("#FF4FD8")};
    for (int j = 0; j < 2; ++j) {
        // These rings close in on the pocket instead of spreading. The second starts 0.12 later,
        // so they end at k = 0.7 and 0.82.
        const double u = std::clamp((m.k - 0.12 * j) / 0.7, 0.0, 1.0);
        if (!(u > 0 && u < 1)) continue;
        const double e = 1 - std::pow(1 - u, 3), r = m.S * art::lerp(2.4, 1.06, e),
                     strength = std::sin(art::PI * u);
        art::circle(m.ci, m.c, r, alpha(rings[j], 0.35 * strength), 0.32 * m.S);
        art::circle(m.ci, m.c, r, alpha(art::toward(rings[j], art::WHITE, 0.55), strength), 0.07 * m.S + 1);
    }
    m.flash(art::hex("#C8FFFF"), std::clamp(m.k - 0.55, 0.0, 1.0), 0.25, 1.4);
}

void ripple(const Impact& m) {
    for (int j = 0; j < 3; ++j) {
        const double u = std::clamp((m.t - 0.16 * j) / (0.75 * m.dur), 0.0, 1.0);
        if (u > 0 && u < 1)
            art::circle(m.ci, m.c, m.S * art::lerp(1, 2.6, u), alpha(m.core, 0.7 * (1 - u)),
                        0.08 * m.S * (1 - u) + 1, 56);
    }
    _spray(m.c, m.S, m.t, 8, 1.4, 0.5, 2.5, 3, [&](Vec2 p, Vec2, double u, int) {
        Disc::draw(m.ci, p, f(0.07 * m.S * (1 - u)), alpha(m.core, 0.85 * (1 - u)));
    });
}

void petals(const Impact& m) {
    // A bubble swells to 1.5 S by k = 0.35, then fades as pop rises and is gone at 0.45, where the
    // flash takes over.
    const double grow = art::smoothstep(0, 0.35, m.k), pop = art::smoothstep(0.35, 0.45, m.k);
    if (m.k < 0.45) {
        const double R = m.S * (0.6 + 0.9 * grow);
        Disc::draw(m.ci, m.c, f(R), alpha(m.colour, 0.35 * (1 - pop)));
        art::circle(m.ci, m.c, R, alpha(m.core, 0.8 * (1 - pop)), 0.07 * m.S, 48);
        Disc::draw(m.ci, m.c + Vec2{f(-0.3 * R), f(-0.35 * R)}, f(0.15 * m.S),
                   alpha(art::WHITE, 0.6 * (1 - pop)));
    } else {
        m.flash(m.colour, m.k - 0.45, 0.3, 2.2, 1.4 * m.S);
    }
}

void sparks(const Impact& m) {
    m.flash(m.core, m.k, 0.18);
    _spray(m.c, m.S, m.t, 22, 4.5, 0.65, 3.5, 11, [&](Vec2 p, Vec2 d, double u, int i) {
        m.ci.draw_line(p - d * f(0.5 * m.S * (1 - u)), p, alpha(i % 3 == 0 ? m.colour : m.core, 1 - u),
                       f(std::max(1.0, 0.07 * m.S)));
    });
}

void starfall(const Impact& m) {
    m.flash(m.core, m.k, 0.15);
    const Color star = art::toward(m.colour, m.core, 0.3);
    _spray(m.c, m.S, m.t, 10, 3.0, 1.0, 5.0, 21, [&](Vec2 p, Vec2, double u, int i) {
        Shine::star(m.ci, p, 0.3 * m.S * (1 - 0.4 * u), 0.12 * m.S * (1 - 0.4 * u), 5, 3 * u + i,
                    alpha(star, (1 - u) * (0.6 + 0.4 * std::sin(30 * m.t + 2.1 * i))));
    });
}

void fireflies(const Impact& m) {
    for (int j = 0; j < 2; ++j) {
        const double u = std::clamp((m.t - 0.3 * j) / (0.7 * m.dur), 0.0, 1.0);
        if (u > 0 && u < 1)
            Shine::glow(m.ci, m.c, m.S * art::lerp(1, 3, u), alpha(m.colour, 0.35 * std::sin(art::PI * u)));
    }
}

void prism(const Impact& m) {
    m.flash(art::WHITE, m.k, 0.2);
    for (int i = 0; i < 7; ++i) {
        const Vec2 d = art::dir(2.2 * m.k + art::TAU * i / 7), n = art::normal_of(d);
        const double len = m.S * (1.2 + 3 * std::sin(art::PI * m.k)), hw = 0.18 * m.S * (1 - m.k);
        const Color shard = alpha(hsv(i / 7.0, 0.7, 1.0), 0.55 * (1 - m.k));
        if (shard.a > 0)
            m.ci.draw_colored_polygon({m.c + n * f(hw), m.c + d * f(len), m.c - n * f(hw)}, shard);
    }
}

void halo(const Impact& m) {
    // Column, glow and sparkles fade in and out with u, which peaks halfway; the ring runs on k.
    const double u = std::sin(art::PI * m.k);
    // The column stands 6 S tall like the rest of the layer's reach (S already holds the fit).
    const Color column = alpha(m.core, 0.25 * u);
    if (column.a > 0)
        m.ci.draw_rect({{f(m.c.x - m.S * u / 2), f(m.c.y - 6 * m.S)}, {f(m.S * u), f(6 * m.S)}}, column);
    Shine::glow(m.ci, m.c, 2 * m.S, alpha(m.colour, 0.45 * u));
    m.ring(m.colour, m.k, 2.8, 0.15);
    for (int i = 0; i < 6; ++i)
        Shine::star(m.ci, m.c + Vec2{f((_h(i, 61) - 0.5) * 2.4 * m.S), f(-3 * m.S * (1 - m.k) * _h(i, 63))},
                    0.16 * m.S, 0.05 * m.S, 4, 0, alpha(m.core, u));
}

void inferno(const Impact& m) {
    m.flash(art::hex("#FFB040"), m.k, 0.25, 2.4, 1.2 * m.S);
    m.ring(m.colour, 1.3 * m.k, 3.4);
    const Color ember = art::hex("#FFE080");
    _spray(m.c, m.S, m.t, 26, 4.0, 0.85, -1.5, 31, [&](Vec2 p, Vec2, double u, int) {
        Disc::draw(m.ci, p, f(m.S * (0.11 - 0.06 * u)), alpha(art::toward(ember, m.colour, u), 1 - u));
    });
}

void goldrain(const Impact& m) {
    m.flash(art::hex("#FFE38A"), m.k, 0.3, 2.0);
    m.ring(m.colour, 1.2 * m.k, 2.6, 0.2);
}

void thunder(const Impact& m) {
    // One 50 ms slot in three is dark, the first from 0.05 to 0.1 s. The arcs below change on
    // their own 18 Hz tick and only dim in dark slots.
    const bool on = static_cast<long long>(std::floor(20 * m.t)) % 3 != 1;
    const Color bolt = art::rgb(0.85, 0.97, 1.0);
    if (on && m.k < 0.7) {
        Shine::glow(m.ci, m.c, 3.2 * m.S, alpha(m.colour, 0.4 * (1 - m.k)));
        Disc::draw(m.ci, m.c, f(1.05 * m.S), alpha(bolt, 0.5 * (1 - m.k)));
    }
    const double tick = std::floor(18 * m.t);
    for (int i = 0; i < 10; ++i) {
        const double a0 = art::TAU * i / 10 + 0.7 * tick;
        m.ci.draw_line(m.c + art::dir(a0) * f(m.S),
                       m.c + art::dir(a0 + 0.5) * f(m.S * (1 + 0.25 * _h(i + tick, 71))),
                       alpha(bolt, (1 - m.k) * (on ? 0.6 : 0.2)), f(std::max(1.0, 0.05 * m.S)));
    }
}

void nacrebloom(const Impact& m) {
    for (int j = 0; j < 3; ++j) {
        const double u = std::clamp((m.t - 0.18 * j) / (0.8 * m.dur), 0.0, 1.0);
        if (u > 0 && u < 1)
            art::circle(m.ci, m.c, m.S * art::lerp(1, 3, u), alpha(_nacre(2 * m.t + j), 0.7 * (1 - u)),
                        0.25 * m.S * (1 - u) + 1, 64);
    }
    Shine::glow(m.ci, m.c, 2.2 * m.S, alpha(_nacre(m.t), 0.4 * (1 - m.k)));
}

void supernova(const Impact& m) {
    // The collapse: rings starting at 3.2, 2.6 and 2 S all close on S. The return keeps the
    // explosion out of this phase, and its own clock u then starts from 0.
    if (m.k < 0.22) {
        const double u = m.k / 0.22;
        for (int j = 0; j < 3; ++j)
            art::circle(m.ci, m.c, art::lerp(m.S * (3.2 - 0.6 * j), m.S, u),
                        alpha(_nacre(4 * m.t + j), 0.5 * u), 0.08 * m.S, 56);
        Disc::draw(m.ci, m.c, f(0.9 * m.S * (1 - 0.6 * u)), alpha(art::WHITE, 0.6 * u));
        return;
    }
    const double u = (m.k - 0.22) / 0.78;
    m.flash(art::WHITE, u, 0.25, 3.0, 1.6 * m.S);
    if (const render::Texture* flare = _pic("flare")) {
        const double z = m.S * (3 + 4 * std::min(1.0, 3 * u));
        Shine::sprite(m.ci, flare, m.c, u, z, z, alpha(_nacre(3 * m.t), 1 - art::smoothstep(0.2, 0.8, u)));
    }
    // The rings start at u = 0, 0.1 and 0.2; _ring skips the negative progress before that.
    for (int j = 0; j < 3; ++j) m.ring(_nacre(2 * m.t + 2 * j), 1.2 * u - 0.12 * j, 4 + 0.6 * j);
}

void plain(const Impact& m) {
    m.flash(m.core, m.k, 0.25);
    m.ring(m.colour, m.k, 3.0);
}

struct Look {
    std::string_view id;
    void (*draw)(const Impact&);
};

// The size must match the entries: a missing one would leave a Look with an empty id and a null
// draw.
constexpr std::array<Look, 15> LOOKS = {{{"gildring", gildring},
                                         {"orbelsplash", orbelsplash},
                                         {"neonpulse", neonpulse},
                                         {"ripple", ripple},
                                         {"petals", petals},
                                         {"sparks", sparks},
                                         {"starfall", starfall},
                                         {"fireflies", fireflies},
                                         {"prism", prism},
                                         {"halo", halo},
                                         {"inferno", inferno},
                                         {"goldrain", goldrain},
                                         {"thunder", thunder},
                                         {"nacrebloom", nacrebloom},
                                         {"supernova", supernova}}};

Color resolve(std::string_view colour, double t) {
    return colour == NACRE ? _nacre(3 * t) : art::hex(colour);
}

}  // namespace

void _impact(render::CanvasItem& ci, std::string_view look, Vec2 c, double s, double t, double room) {
    const double dur = impact_s(look);
    // Passing this check also proves dur > 0, so the division below cannot be by zero.
    if (!(t >= 0.0) || t >= dur || !(s > 0.0)) return;
    const auto [core, colour] = drop_colours(look);
    // With room 90 and s 40 this gives 90 / 180 = 0.5; an unlimited room gives 1.
    const double fit = std::min(1.0, room / (4.5 * s));
    if (!(fit > 0.0)) return;
    const Impact m{ci, c, s * fit, t, t / dur, dur, resolve(core, t), resolve(colour, t)};
    for (const Look& l : LOOKS)
        if (l.id == look) return l.draw(m);
    plain(m);
}

}  // namespace Bazaar
