/*
 * Draws a whole pocket-drop look for one moment. draw_drop first lets _impact paint the burst,
 * then sets up a Layer with the look's own progress and passes it to the big picture, the bolts,
 * the look's own picture and the procedural painter, each lying over the one before. The stages
 * pick their work by comparing the look's name, and a name they do not know draws nothing there.
 * Scatter comes from hashes of an index with the seed or a time tick, so particles need no stored
 * state.
 */
#include "art/drop_looks.h"

#include "art/disc.h"
#include "art/drop_impact.h"
#include "art/glow.h"
#include "art/mesh.h"
#include "art/pictures.h"
#include "art/spark.h"
#include "content/score/looks.h"

namespace Bazaar {

using art::alpha;
using art::Color;
using art::f;
using art::Vec2;

namespace {

// One frame's input for the stages after the impact. out eases outwards and fade falls evenly: at
// k = 0.5 they are 0.875 and 0.5. s is the full pocket radius, since room shrinks only the impact.
struct Layer {
    render::CanvasItem& ci;
    std::string_view look;
    Vec2 c;
    double s, t, k, out, fade;
    int seed;
};

// These six have no branch in own_picture or procedural. If their picture is missing, only the
// impact is left, plus the bolts for thunder.
bool has_big_picture(std::string_view look) {
    for (std::string_view id : {"inferno", "thunder", "supernova", "prism", "starfall", "halo"})
        if (id == look) return true;
    return false;
}

void big_picture(const Layer& l) {
    const render::Texture* picture = _pic(l.look);
    if (!picture) return;
    const bool nova = l.look == "supernova";
    const double z = l.s * art::lerp(1, nova ? 5.6 : 4.6, l.out);
    // The turn in radians over the whole look, added to the seed as the starting angle. The sign
    // sets the direction.
    const double rate = l.look == "inferno" ? 0.5 : nova ? -0.4 : 0.15;
    const double fl =
        l.look == "thunder" ? 0.7 + 0.3 * (static_cast<long long>(std::floor(24 * l.t)) % 2) : 1.0;
    Shine::sprite(l.ci, picture, l.c, l.seed + l.k * rate, z, z, alpha(art::WHITE, l.fade * fl));
    // A smaller second copy turns the same way as the first but faster, 1.1 radians against 0.4,
    // so the two drift apart.
    if (nova)
        Shine::sprite(l.ci, picture, l.c, -l.seed - 1.1 * l.k, 0.6 * z, 0.6 * z,
                      alpha(art::WHITE, 0.8 * l.fade));
}

void bolts(const Layer& l) {
    const double tick = std::floor(18 * l.t);
    const Color light = art::rgb(0.85, 0.97, 1.0, l.fade);
    for (int i = 0; i < 7; ++i) {
        // Seven indices are set aside for each tick, so a bolt gets a fresh direction and length
        // 18 times a second: bolt 3 at tick 2 reads index 17, which no other bolt or tick uses.
        const double a0 = art::TAU * _h(i + 7 * tick, 41);
        const double len = l.s * (2 + 2.4 * _h(i + 7 * tick, 43)) * (0.4 + 0.6 * l.out);
        Vec2 from = l.c;
        for (int j = 0; j < 5; ++j) {
            // Each step strays up to 0.55 radians from the bolt's main direction a0, not from the
            // step before, so the bolt zigzags but never curls back.
            const Vec2 to = from + art::dir(a0 + (_h(5 * i + j + tick, 47) - 0.5) * 1.1) * f(len / 5);
            l.ci.draw_line(from, to, light, f(std::max(1.0, 0.07 * l.s * (1 - j / 6.0))));
            from = to;
        }
    }
}

// The pictures for petals and nacrebloom also fade in, reaching full strength at k = 1/6 and 1/5,
// so they do not pop up at once. _ar keeps a picture's proportions where it need not be square.
void own_picture(const Layer& l) {
    if (l.look == "ripple") {
        if (const render::Texture* p = _pic("ripple")) {
            const double side = l.s * art::lerp(2.0, 3.4, l.out);
            Shine::sprite(l.ci, p, l.c, 0, side, side, alpha(art::WHITE, 0.85 * l.fade));
        }
    } else if (l.look == "petals") {
        if (const render::Texture* p = _pic("bloom")) {
            const double side = l.s * art::lerp(0.6, 3.0, l.out);
            Shine::sprite(l.ci, p, l.c, 0.8 * l.k + l.seed, side, side,
                          alpha(art::WHITE, l.fade * std::min(1.0, 6 * l.k)));
        }
    } else if (l.look == "sparks") {
        if (const render::Texture* p = _pic("burst")) {
            const double z = l.s * art::lerp(0.8, 4.2, l.out);
            Shine::sprite(l.ci, p, l.c, l.seed, z, z * _ar(p), alpha(art::WHITE, l.fade));
        }
    } else if (l.look == "nacrebloom") {
        if (const render::Texture* p = _pic("lotus")) {
            const double z = l.s * art::lerp(0.6, 3.6, l.out);
            Shine::glow(l.ci, l.c, 0.8 * z, alpha(_nacre(2 * l.t), 0.4 * l.fade));
            Shine::sprite(l.ci, p, l.c, 1.2 * l.k, z, z * _ar(p),
                          alpha(art::WHITE, l.fade * std::min(1.0, 5 * l.k)));
        }
    }
}

void ripple(const Layer& l) {
    art::circle(l.ci, l.c, art::lerp(0.92 * l.s, 1.3 * l.s, l.out), art::rgb(1.0, 0.96, 0.88, 0.32 * l.fade),
                3 * (1 - 0.6 * l.k), 48);
}

void petals(const Layer& l) {
    art::circle(l.ci, l.c, art::lerp(0.9 * l.s, 1.4 * l.s, l.out), art::rgb(1.0, 0.85, 0.9, 0.3 * l.fade),
                2.5, 48);
    const render::Texture* petal = _pic("trails/petal");
    for (int i = 0; i < 8; ++i) {
        const double a = art::TAU * i / 8 + 0.3 * _h(i, l.seed) + 0.6 * l.k;
        const Vec2 p = l.c + art::dir(a) * f(l.s * art::lerp(0.4, 1.9, l.out));
        const Vec2 d = art::dir(a + 1.5 * l.k), n = art::normal_of(d);
        const double len = 0.5 * l.s * (1 - 0.3 * l.k);
        _dot(l.ci, p, 0.3 * len, art::rgb(1.0, 0.7, 0.85, 0.35 * l.fade));
        if (petal) {
            // The picture's long side is its height, so the extra quarter turn lays that side
            // along d.
            Shine::sprite(l.ci, petal, p, art::angle_of(d) + art::PI / 2, 0.7 * len, 1.2 * len,
                          alpha(art::WHITE, 0.95 * l.fade));
            continue;
        }
        // Without the picture the petal is a lens whose half width, 0.42 len (1 - u * u), is 0 at
        // both tips. The second side is appended backwards so that the points run once around the
        // outline.
        std::vector<Vec2> one, other;
        for (int q = 0; q <= 8; ++q) {
            const double u = -1 + 0.25 * q;
            one.push_back(p + d * f(len * u) + n * f(0.42 * len * (1 - u * u)));
            other.push_back(p + d * f(len * u) - n * f(0.42 * len * (1 - u * u)));
        }
        // Both sides share the tips, so the lens has 16 points.
        one.insert(one.end(), other.rbegin() + 1, other.rend() - 1);
        Shine::fill_convex(l.ci, std::move(one),
                           {art::rgb(1.0, 0.62 + 0.2 * _h(i, l.seed + 1), 0.8, 0.92 * l.fade)});
        l.ci.draw_line(p - d * f(0.7 * len), p + d * f(0.7 * len), art::rgb(1.0, 0.92, 0.95, 0.6 * l.fade),
                       1.2f);
    }
}

void sparks(const Layer& l) {
    _dot(l.ci, l.c, 0.25 * l.s * l.fade, art::rgb(1.0, 0.85, 0.5, 0.6 * l.fade));
    for (int i = 0; i < 16; ++i) {
        const Vec2 v = art::dir(art::TAU * _h(i, l.seed)) * f(l.s * (2 + 2.2 * _h(i, l.seed + 3)));
        const Vec2 head = l.c + v * f(l.out) + Vec2{0, f(1.4 * l.s * l.k * l.k)};
        // The tail is the same path a little earlier. Both lags stop at 0, so a young streak is
        // still rooted at the pocket's centre instead of starting behind it.
        const double back = std::max(0.0, l.k - 0.1);
        const Vec2 tail = l.c + v * f(std::max(0.0, l.out - 0.18)) + Vec2{0, f(1.4 * l.s * back * back)};
        l.ci.draw_line(tail, head, art::rgb(1.0, 0.8 + 0.2 * _h(i, l.seed + 5), 0.45, 0.9 * l.fade),
                       f(2.2 * (1 - 0.5 * l.k)));
    }
}

void fireflies(const Layer& l) {
    const render::Texture* fly = _pic("firefly");
    for (int i = 0; i < 10; ++i) {
        // The hash holds a firefly back until as late as k = 0.2. The factor 1.25 makes up for the
        // longest delay, so u reaches 1 and life reaches 0 for all of them by the end.
        const double u = std::clamp(1.25 * l.k - 0.25 * _h(i, l.seed), 0.0, 1.0);
        if (u <= 0) continue;
        const double x = (_h(i, l.seed + 2) - 0.5) * 3 * l.s + 0.3 * l.s * std::sin(5 * l.t + i);
        const Vec2 p = l.c + Vec2{f(x * u), f(-3 * l.s * u * (0.6 + 0.4 * _h(i, l.seed + 4)))};
        const double blink = 0.55 + 0.45 * std::sin(11 * l.t + 2.1 * i), life = 1 - u * u;
        if (fly) {
            Shine::glow(l.ci, p, 0.45 * l.s, art::rgb(0.85, 1.0, 0.45, 0.45 * blink * life));
            Shine::sprite(l.ci, fly, p, 0.3 * std::sin(4 * l.t + i), 0.32 * l.s, 0.32 * 0.84 * l.s,
                          alpha(art::WHITE, 0.95 * blink * life));
        } else {
            _dot(l.ci, p, 0.1 * l.s, art::rgb(0.92, 1.0, 0.55, 0.95 * blink * life));
        }
    }
}

void goldrain(const Layer& l) {
    art::circle(l.ci, l.c, art::lerp(l.s, 1.6 * l.s, l.out), art::rgb(1.0, 0.85, 0.45, 0.45 * l.fade), 3, 48);
    const render::Texture* coin = _pic("coin");
    for (int i = 0; i < 9; ++i) {
        const Vec2 v =
            art::dir(-art::PI / 2 + (_h(i, l.seed) - 0.5) * 2.2) * f(l.s * (3.2 + 1.6 * _h(i, l.seed + 1)));
        // A thrown coin's path, with k as the clock. One flung straight up at 4 s peaks about 0.62
        // s above the centre near k = 0.31, and is 2.5 s below it at k = 1.
        const Vec2 p = l.c + v * f(l.k) + Vec2{0, f(6.5 * l.s * l.k * l.k)};
        // The spin is faked by width alone: w runs from 0.05 s edge-on to 0.29 s face-on, and the
        // glint shows only near face-on.
        const double face = std::fabs(std::cos(9 * l.t + i));
        const double w = 0.24 * l.s * face + 0.05 * l.s;
        if (coin) {
            Shine::sprite(l.ci, coin, p, 0, 2.6 * w, 0.58 * l.s, alpha(art::WHITE, l.fade));
            if (face > 0.92)
                Shine::spark(l.ci, p + Vec2{f(-0.1 * l.s), f(-0.12 * l.s)}, 0.35 * l.s, art::rgb(1, 1, 0.9));
        } else {
            _ellipse(l.ci, p, w + 1, 0.25 * l.s, art::rgb(0.6, 0.4, 0.1, 0.9 * l.fade));
            _ellipse(l.ci, p, w, 0.22 * l.s, art::rgb(1.0, 0.84, 0.4, 0.95 * l.fade));
            Disc::draw(l.ci, p, f(0.07 * l.s), art::rgb(1, 1, 0.92, l.fade));
        }
    }
}

void nacrebloom(const Layer& l) {
    for (int L = 0; L < 2; ++L) {
        const double r = art::lerp(0.9 * l.s, l.s * (1.6 + 0.5 * L), l.out);
        // Each ring is cut into 24 arcs because a stroke takes one colour; the step of 0.37 per
        // arc spreads the cycle around it. The two rings turn opposite ways.
        for (int j = 0; j < 24; ++j) {
            const double a0 = art::TAU * j / 24 + l.t * (L == 0 ? 1.2 : -0.8);
            art::arc(l.ci, l.c, r, a0, a0 + art::TAU / 24, 3,
                     alpha(_nacre(2 * l.t + 0.37 * j + 3 * L), 0.6 * l.fade), 3);
        }
    }
    for (int i = 0; i < 10; ++i) {
        const double a = art::TAU * i / 10 + 1.2 * l.k;
        const Vec2 d = art::dir(a), n = art::normal_of(d);
        const Vec2 p = l.c + d * f(l.s * art::lerp(0.5, 2.1, l.out));
        const float along = f(0.36 * l.s), across = f(0.45 * 0.36 * l.s);
        Shine::fill_convex(
            l.ci, {p + d * along, p + n * across, p - d * along, p - n * across},
            {alpha(art::toward(_nacre(1.5 * l.t + 0.9 * i), art::WHITE, 0.15), 0.95 * l.fade)});
    }
    for (int i = 0; i < 4; ++i)
        _dot(l.ci, l.c + art::dir(1.7 * i + l.seed) * f(1.4 * l.s * l.out), 0.08 * l.s,
             alpha(art::WHITE, l.fade));
}

void procedural(const Layer& l) {
    if (l.look == "ripple")
        ripple(l);
    else if (l.look == "petals")
        petals(l);
    else if (l.look == "sparks")
        sparks(l);
    else if (l.look == "fireflies")
        fireflies(l);
    else if (l.look == "goldrain")
        goldrain(l);
    else if (l.look == "nacrebloom")
        nacrebloom(l);
}

}  // namespace

void draw_drop(render::CanvasItem& ci, std::string_view look, Vec2 c, double s, double t, int seed,
               double room) {
    // Called ahead of the checks below because the impact has its own length and its own guards.
    _impact(ci, look, c, s, t, room);
    const double dur = drop_s(look);
    if (!(t >= 0.0) || !(s > 0.0) || t >= dur) return;
    const double k = std::clamp(t / dur, 0.0, 1.0);
    // The order of the calls below is the stacking order, so the procedural particles end up on
    // top of the pictures.
    const Layer l{ci, look, c, s, t, k, 1 - std::pow(1 - k, 3), 1 - k, seed};
    if (has_big_picture(look)) big_picture(l);
    if (look == "thunder") bolts(l);
    own_picture(l);
    procedural(l);
}

}  // namespace Bazaar
