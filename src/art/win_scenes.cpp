/*
 * Paints each win scene as a function of the time t alone: a particle's place, size and colour
 * follow from its index, t and the numbers _h gives for that index. draw_win first lets painted
 * try the picture version and falls back to the procedural function of the same look. Both
 * versions take their motion from falling, rising and _burst, so a change there moves both. The
 * last two functions hand the frame looks on to Frames.
 */
#include "art/win_scenes.h"

#include <array>
#include <cmath>
#include <string>

#include "art/disc.h"
#include "art/effect_kit.h"
#include "art/glow.h"
#include "art/mesh.h"
#include "art/pictures.h"

namespace Bazaar {

using art::at_alpha;
using art::Color;
using art::f;
using art::hex;
using art::Vec2;

namespace {

// Five bursts 0.44 s apart fill the 2.2 s cycle evenly. Each is lit for 75 % of it, 1.65 s, so
// three or four show at a time.
constexpr double CYCLE = 2.2, STAGGER = 0.44;

// For a positive y the result lies from 0 up to y even when x is negative: fposmod(-0.5, 2.2) is
// 1.7, where std::fmod would give -0.5.
double fposmod(double x, double y) {
    return x - y * std::floor(x / y);
}
const render::Texture* win_pic(std::string_view name) {
    return Shine::pic("assets/wins/" + std::string(name) + ".webp");
}
// Wraps the index in both directions, so -1 of six colours gives the last one; a burst's cycle
// number is negative when t is. The list must not be empty, as its size is the divisor.
Color pick(std::span<const std::string_view> colours, long i) {
    const long n = long(colours.size());
    return hex(colours[std::size_t(((i % n) + n) % n)]);
}

// The confetti's and the lanterns' places in the band 2.2 reach tall, wrapping at its ends.
Vec2 falling(int i, Vec2 c, double reach, double t, double k) {
    return {f(c.x + (_h(i, 1) - 0.5) * 2.2 * reach + 18 * k * std::sin(1.3 * t + i)),
            f(c.y - 1.1 * reach + fposmod(t * (90 + 60 * _h(i, 2)) + 2.2 * reach * _h(i, 3), 2.2 * reach))};
}
Vec2 rising(int i, Vec2 c, double reach, double t, double k) {
    // The wrapped distance is taken away from the bottom edge, so the lanterns climb, at 28 to 50
    // points a second against the confetti's 90 to 150, with _h running from 0 to 1. The _h(i, 6)
    // term spreads their starting heights over the band.
    return {f(c.x + (_h(i, 4) - 0.5) * 2.2 * reach + 14 * k * std::sin(0.8 * t + i)),
            f(c.y + 1.1 * reach - fposmod(t * (28 + 22 * _h(i, 5)) + 2.2 * reach * _h(i, 6), 2.2 * reach))};
}
// Full within 0.8 reach of the centre's height and 0 at 1.1 reach, which hides the jump where a
// lantern wraps. With a reach of 100, a lantern 95 away gets (110 - 95) / 30 = 0.5.
double lantern_alpha(Vec2 p, Vec2 c, double reach) {
    return std::clamp((1.1 * reach - std::abs(p.y - c.y)) / (0.3 * reach), 0.0, 1.0);
}

// Each look checks its pictures before drawing anything, so false means the canvas is untouched
// and the caller can draw the other version without mixing the two.
bool painted(render::CanvasItem& ci, std::string_view look, Vec2 c, double reach, double t, double k) {
    if (look == "rays") {
        const render::Texture* sun = win_pic("sunburst");
        if (!sun) return false;
        // Two copies turn in opposite directions, the smaller one fainter, so their rays keep
        // crossing.
        Shine::sprite(ci, sun, c, 0.12 * t, 1.9 * reach, 1.9 * reach, at_alpha(art::WHITE, 0.75));
        Shine::sprite(ci, sun, c, -0.08 * t + 0.3, 1.5 * reach, 1.5 * reach, at_alpha(art::WHITE, 0.35));
        return true;
    }
    if (look == "confetti") {
        const std::array<const render::Texture*, 3> pics{win_pic("curl"), win_pic("star"), win_pic("slip")};
        if (!pics[0] || !pics[1] || !pics[2]) return false;
        static constexpr std::array<std::string_view, 6> TINTS{"#F3D58A", "#6FA8FF", "#B88CFF",
                                                               "#FF8AC8", "#6FE8D8", "#FFFFFF"};
        for (int i = 0; i < 40; ++i) {
            const render::Texture* p = pics[std::size_t(i % 3)];
            const double sz = (16 + 10 * _h(i, 4)) * k * (1 + reach / 300);
            // Narrows and widens the sprite as if the paper were turning; the floor of 0.15 keeps
            // it from vanishing edge-on.
            const double flutter = std::max(std::abs(std::sin(3 * t + i)), 0.15);
            // _ar serves as height over width in this file, so dividing the height by it gives the
            // width that keeps the picture's shape.
            Shine::sprite(ci, p, falling(i, c, reach, t, k), t * (1 + _h(i, 5)) + i, sz / _ar(p) * flutter,
                          sz, at_alpha(pick(TINTS, i), 0.95));
        }
        return true;
    }
    if (look == "lanterns") {
        const render::Texture* lantern = win_pic("lantern");
        if (!lantern) return false;
        for (int i = 0; i < 12; ++i) {
            const Vec2 p = rising(i, c, reach, t, k);
            const double s = (26 + 18 * _h(i, 7)) * k * (1 + reach / 420), a = lantern_alpha(p, c, reach);
            Shine::glow(ci, p, 1.4 * s, art::rgb(1.0, 0.6, 0.2, 0.35 * a));
            Shine::sprite(ci, lantern, p, 0.08 * std::sin(0.8 * t + i), 0.83 * s, s, at_alpha(art::WHITE, a));
        }
        return true;
    }
    if (look == "fireworks") {
        const render::Texture* burst = win_pic("burst");
        if (!burst) return false;
        static constexpr std::array<std::string_view, 5> COLOURS{"#FFE39A", "#FF8AC8", "#6FE8D8", "#C79BFF",
                                                                 "#FFFFFF"};
        for (int b = 0; b < 5; ++b) {
            const auto fw = _burst(b, t, c, reach);
            if (!fw) continue;
            // Fast at first, then slowing: half-way through its life a burst has already opened to
            // 1 - 0.25 = 75 %.
            const double u0 = fw->u0, out = 1 - (1 - u0) * (1 - u0);
            const Vec2 at = fw->at + Vec2{0, f(0.08 * reach * u0 * u0)};
            const Color col = pick(COLOURS, b + fw->n);
            // A white flash during the first 12 % of the life, fading to nothing by its end.
            if (u0 < 0.12) Shine::glow(ci, at, 0.18 * reach * k, at_alpha(art::WHITE, 0.8 * (1 - u0 / 0.12)));
            const double z = 0.95 * reach * out * (0.8 + 0.4 * _h(double(b + fw->n), 3));
            Shine::glow(ci, at, 0.6 * z, at_alpha(col, 0.25 * (1 - u0)));
            Shine::glow(ci, at, 0.35 * z, art::rgb(1.0, 0.95, 0.8, 0.3 * (1 - u0)));
            Shine::sprite(ci, burst, at, 0.7 * b, z, z * _ar(burst),
                          at_alpha(art::toward(col, art::WHITE, 0.72), 1 - u0 * u0));
        }
        return true;
    }
    if (look == "aurora") {
        const render::Texture* aurora = win_pic("aurora");
        if (!aurora) return false;
        // From the first layer to the third, the sheets get narrower (2.8, 2.4, 2.0 reach), lower
        // and fainter, and each sways and pulses at its own rate.
        for (int L = 0; L < 3; ++L) {
            const double w = reach * (2.8 - 0.4 * L), h = w * _ar(aurora) * (1.3 + 0.3 * L);
            const Vec2 at{f(c.x + 0.3 * reach * std::sin(t * (0.15 + 0.07 * L) + 2 * L)),
                          f(c.y - reach * (0.7 - 0.25 * L))};
            const double a = (0.55 - 0.12 * L) * (0.75 + 0.25 * std::sin(t * (0.6 + 0.2 * L) + L));
            Shine::sprite(ci, aurora, at, 0.05 * std::sin(0.2 * t + L), w, h, at_alpha(art::WHITE, a));
        }
        return true;
    }
    return false;
}

void confetti(render::CanvasItem& ci, Vec2 c, double reach, double t, double k) {
    static constexpr std::array<std::string_view, 6> TINTS{"#F3D58A", "#4A90FF", "#A665FF",
                                                           "#FF7AC0", "#5BE3D3", "#FFFFFF"};
    for (int i = 0; i < 46; ++i) {
        const Vec2 p = falling(i, c, reach, t, k);
        const Vec2 along = art::dir(2 * t + i) * f(6 * k);
        // Half the thickness swings between 0.5 k and 4 k, so a slip seen edge-on still leaves a
        // thin line.
        const Vec2 across =
            art::normal_of(art::dir(2 * t + i)) * f((7 * std::abs(std::sin(3 * t + i)) + 1) * k / 2);
        Shine::fill_convex(ci,
                           {p - along - across, p + along - across, p + along + across, p - along + across},
                           {at_alpha(pick(TINTS, i), 0.85)});
    }
}

void lanterns(render::CanvasItem& ci, Vec2 c, double reach, double t, double k) {
    for (int i = 0; i < 14; ++i) {
        const Vec2 p = rising(i, c, reach, t, k);
        const double s = (12 + 10 * _h(i, 7)) * k, a = lantern_alpha(p, c, reach);
        _dot(ci, p, 0.9 * s, art::rgb(1.0, 0.62, 0.25, 0.35 * a));
        const auto at = [&](double x, double y) { return p + Vec2{f(x * s), f(y * s)}; };
        // The body is a quad wider at the top than at the bottom, in units of s with y pointing
        // down; the small bright disc sits near its lower end.
        Shine::fill_convex(ci, {at(-0.55, -0.7), at(0.55, -0.7), at(0.4, 0.6), at(-0.4, 0.6)},
                           {art::rgb(1.0, 0.72, 0.36, 0.9 * a)});
        Disc::draw(ci, at(0, 0.4), f(0.18 * s), art::rgb(1.0, 0.95, 0.7, a));
    }
}

void fireworks(render::CanvasItem& ci, Vec2 c, double reach, double t, double k) {
    static constexpr std::array<std::string_view, 5> COLOURS{"#FFE39A", "#FF7AC0", "#5BE3D3", "#B47CFF",
                                                             "#FFFFFF"};
    for (int b = 0; b < 5; ++b) {
        const auto fw = _burst(b, t, c, reach);
        if (!fw) continue;
        const double u0 = fw->u0, out = 1 - (1 - u0) * (1 - u0);
        const Color col = pick(COLOURS, b + fw->n);
        if (u0 < 0.12)
            _dot(ci, fw->at, 0.05 * reach * k * (1 - u0 / 0.12), at_alpha(art::WHITE, 0.8 * (1 - u0 / 0.12)));
        const Vec2 drop{0, f(0.12 * reach * u0 * u0)};
        for (int i = 0; i < 26; ++i) {
            // Spreads 26 sparks around the circle. Adding b turns each burst by a different angle,
            // and the length factor makes the rim uneven.
            const Vec2 d = art::dir(art::TAU * i / 26 + b) * f(0.85 + 0.3 * _h(i, double(b + fw->n)));
            const Vec2 head = fw->at + d * f(0.42 * reach * out) + drop;
            // The tail starts where the spark was 0.12 of the spread earlier, held at the centre
            // while the burst is younger than that. It takes only 0.8 of the drop, so the streaks
            // bend downwards.
            ci.draw_line(fw->at + d * f(0.42 * reach * std::max(0.0, out - 0.12)) + drop * 0.8f, head,
                         at_alpha(col, 0.55 * (1 - u0)), f(2 * k));
            _dot(ci, head, (3.2 * (1 - u0) + 1) * k, at_alpha(art::toward(col, art::WHITE, 0.3), 1 - u0));
        }
    }
}

// Three curtains, each a strip from a clear top edge down to a glowing bottom edge.
void aurora(render::CanvasItem& ci, Vec2 c, double reach, double t) {
    constexpr int N = 25;
    for (int L = 0; L < 3; ++L) {
        std::vector<Vec2> pts;
        std::vector<Color> cols;
        for (int i = 0; i < N; ++i) {
            const double x = c.x - 1.3 * reach + 2.6 * reach * i / (N - 1);
            const double y = c.y - reach * (0.75 - 0.22 * L) +
                             0.12 * reach * std::sin(0.012 * x + t * (0.6 + 0.2 * L) + L);
            // The colour shifts with time, column and curtain.
            const Color col = _nacre(0.5 * t + 0.25 * i + 2 * L);
            pts.push_back({f(x), f(y)});
            cols.push_back(at_alpha(col, 0));
            pts.push_back({f(x), f(y + reach * (0.28 + 0.1 * std::sin(t + 0.5 * i)))});
            // The sine brings the lower edge to zero alpha at both side ends, so a curtain has no
            // hard side.
            cols.push_back(at_alpha(col, 0.26 * std::sin(art::PI * i / (N - 1))));
        }
        std::vector<std::int32_t> idx;
        // Columns alternate top (even) and bottom (odd) points, so the first pair of columns gives
        // the triangles 0 1 2 and 2 1 3. The push order above must stay as it is for this to hold.
        for (std::int32_t i = 0; i + 1 < N; ++i)
            idx.insert(idx.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3});
        Shine::tris(ci, std::move(pts), std::move(cols), std::move(idx));
    }
}

}  // namespace

std::optional<Burst> _burst(int b, double t, Vec2 c, double reach) {
    const double shifted = t + STAGGER * b;
    const double u = fposmod(shifted, CYCLE) / CYCLE;
    // The dark last quarter comes just before the cycle number changes, so the jump to a new place
    // is never seen.
    if (u >= 0.75) return std::nullopt;
    const long n = long(std::floor(shifted / CYCLE));
    // With b from 0 to 4, a step of 7 per cycle keeps seeds from repeating. For b = 1 and t = 2.0
    // the shifted time is 2.44, so n is 1, the seed is 8, u is about 0.109 and u0 about 0.145.
    const double seed = double(b + 7 * n);
    return Burst{c + Vec2{f((_h(seed, 8) - 0.5) * 1.8 * reach), f(-reach * (0.2 + 0.6 * _h(seed, 9)))},
                 std::clamp(u / 0.75, 0.0, 1.0), n};
}

bool draw_win_painted(render::CanvasItem& ci, std::string_view look, Vec2 c, double reach, double t) {
    return painted(ci, look, c, reach, t, 1);
}

void draw_win(render::CanvasItem& ci, std::string_view look, Vec2 c, double reach, double t, double k) {
    // A true result ends the call; otherwise at most one of the names below matches, and "rays"
    // matches none.
    if (painted(ci, look, c, reach, t, k)) return;
    if (look == "confetti") confetti(ci, c, reach, t, k);
    if (look == "lanterns") lanterns(ci, c, reach, t, k);
    if (look == "fireworks") fireworks(ci, c, reach, t, k);
    if (look == "aurora") aurora(ci, c, reach, t);
}

void draw_frame(render::CanvasItem& ci, std::string_view look, render::Rect2 box, double rad, double t) {
    Frames::draw(ci, look, box, rad, t);
}

Frames::FrameWindow frame_window(std::string_view look, render::Rect2 box) {
    // These two ids are answered here, without asking Frames.
    if (look.empty() || look == "plain") return {};
    return Frames::window_pts(look, box);
}

}  // namespace Bazaar
