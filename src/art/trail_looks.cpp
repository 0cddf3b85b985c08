// The trail looks' table, the entry point, and the layers every look may carry: the streak picture,
// sprites and the glitter of twinkles.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/disc.h"
#include "art/light.h"
#include "art/pictures.h"
#include "art/trail_paint.h"

namespace Trails {

using art::f;

// The lookups below go by id, and tex refuses a look's picture without a row here, so a new look
// starts in this table. The second number is its life, the third its streak's half-width in units
// of w0; at 0 draw lays no streak.
const std::array<TrailSpec, 15> SPEC = {{{"shadow", 0.32, 0, false},
                                         {"comet", 0.45, 1.5, false},
                                         {"bubbles", 0.9, 0, false},
                                         {"silk", 0.5, 1.15, false},
                                         {"kantha", 0.6, 1.6, false},
                                         {"sparkler", 0.6, 1.6, false},
                                         {"neon", 0.5, 1.5, false},
                                         {"petaltrail", 0.9, 0, false},
                                         {"monsoon", 0.65, 1.7, false},
                                         {"flame", 0.5, 2.0, false},
                                         {"lightning", 0.35, 1.7, false},
                                         {"stardust", 0.85, 1.8, false},
                                         {"borealis", 0.8, 2.0, false},
                                         {"nacrecomet", 0.7, 1.8, true},
                                         {"phoenixfire", 0.65, 2.1, true}}};

namespace {

constexpr double DEFAULT_LIFE = 0.32;

const TrailSpec* spec(std::string_view id) {
    const auto it = std::find_if(SPEC.begin(), SPEC.end(), [&](const TrailSpec& s) { return s.id == id; });
    return it == SPEC.end() ? nullptr : &*it;
}

// How a look's streak sways and swells, and how strong its running glint is.
struct Move {
    std::string_view id;
    // swing is a share of the streak's half-width, waves the number of sways over a whole life,
    // and the speeds are radians per unit of time. band scales the glint's alpha, and 0 leaves out
    // that second pass; swell_speed moves the glint as well as the swell.
    double swing, waves, swing_speed, swell, swell_speed, band;
};
// With swing, swell and band at 0 the streak follows the path, keeps its plain taper and gets no
// glint.
constexpr Move STILL{"", 0, 1, 0, 0, 0, 0};
constexpr std::array<Move, 12> MOVE = {{{"comet", 0.1, 1.5, 5.0, 0.1, 6.0, 0.25},
                                        {"silk", 0.32, 1.6, 3.5, 0.22, 3.0, 0.0},
                                        {"kantha", 0.18, 2.5, 4.0, 0.1, 4.0, 0.15},
                                        {"sparkler", 0.14, 3.0, 12.0, 0.25, 14.0, 0.45},
                                        {"neon", 0.06, 1.2, 4.0, 0.14, 9.0, 0.5},
                                        {"monsoon", 0.16, 2.2, 6.0, 0.18, 8.0, 0.2},
                                        {"flame", 0.26, 2.4, 9.0, 0.3, 12.0, 0.4},
                                        {"lightning", 0.36, 5.0, 26.0, 0.35, 30.0, 0.6},
                                        {"stardust", 0.16, 1.8, 3.2, 0.16, 5.0, 0.35},
                                        {"borealis", 0.36, 1.4, 2.2, 0.3, 2.6, 0.3},
                                        {"nacrecomet", 0.14, 1.6, 3.6, 0.16, 5.0, 0.35},
                                        {"phoenixfire", 0.28, 2.2, 8.0, 0.3, 11.0, 0.45}}};

const Move& move_of(std::string_view id) {
    const auto it = std::find_if(MOVE.begin(), MOVE.end(), [&](const Move& m) { return m.id == id; });
    return it == MOVE.end() ? STILL : *it;
}

struct Glint {
    std::string_view id;
    std::array<std::string_view, 3> colours;  // empty names end the list
};
constexpr std::array<Glint, 14> GLINT = {{{"comet", {"#FFFFFF", "#CFE6FF"}},
                                          {"bubbles", {"#BFF6FF", "#FFFFFF"}},
                                          {"silk", {"#FF6F8E", "#FFD27A"}},
                                          {"kantha", {"#FFD36B", "#FF8A5C", "#7FE0C6"}},
                                          {"sparkler", {"#FFE08A", "#FFB347", "#FFFFFF"}},
                                          {"neon", {"#FF5BD8", "#5BF2FF"}},
                                          {"petaltrail", {"#FFB3D1", "#FFFFFF"}},
                                          {"monsoon", {"#9FDCFF", "#E6F7FF"}},
                                          {"flame", {"#FFB040", "#FF6A2A", "#FFE38A"}},
                                          {"lightning", {"#B8E4FF", "#FFFFFF"}},
                                          {"stardust", {"#FFE9A8", "#FFFFFF", "#C9B5FF"}},
                                          {"borealis", {"#7DFFC4", "#B48CFF", "#7FD8FF"}},
                                          {"nacrecomet", {"#FFE3F2", "#D9F2FF", "#FFF6D6"}},
                                          {"phoenixfire", {"#FFC24A", "#FF7A2E", "#FFF0B0"}}}};

// These names are pictures but not looks, so known alone would turn them away.
bool is_sprite(std::string_view name) {
    return name == "bubble" || name == "petal" || name == "feather";
}

}  // namespace

double life(std::string_view id) {
    const TrailSpec* s = spec(id);
    return s ? s->life : DEFAULT_LIFE;
}

double streak_w(std::string_view id) {
    const TrailSpec* s = spec(id);
    return s ? s->streak : 0.0;
}

bool known(std::string_view id) {
    return spec(id) != nullptr;
}

const render::Texture* tex(std::string_view name) {
    if (!known(name) && !is_sprite(name)) return nullptr;
    // Asked once a particle, so the path is built in one kept buffer rather than afresh.
    static thread_local std::string path;
    // assign reuses the buffer's storage, and the text lasts only until the next tex call on this
    // thread.
    path.assign("assets/trails/").append(name).append(".webp");
    return Shine::pic(path);
}

void release() {
    Shine::release_pics();
}

double _hk(std::int64_t key, int salt) {
    return Shine::h(double(key), salt);
}

// Prepares the true path and its smoothed form once, then lays down the streak, the look's own
// layers and the glitter in that order. The Wake only refers to path and seg, which are locals, so
// it must not be kept after draw returns.
void draw(render::CanvasItem& ci, std::string_view id, std::span<const WakePoint> points, double now,
          double w0) {
    if (points.size() < 2) return;
    const double L = life(id);
    const std::vector<WakePoint> path = _true_path(points);
    const Smooth seg = _smooth(path, w0, now, L);
    const Wake w{ci, id, points, path, seg, now, L, w0};
    if (streak_w(id) > 0) _streak(w, w0 * streak_w(id));
    _paint_look(w);
    _glitter(w);
}

// Builds a ribbon with one pair of vertices per smoothed point, mapped by age rather than by
// length, so the picture's right edge belongs to age 0 and its left edge to the end of life. The
// result tells whether the picture exists: a trail too short to draw still gives true.
bool _streak(const Wake& w, double hw, double a) {
    const render::Texture* picture = tex(w.id);
    if (!picture) return false;
    const std::size_t n = w.seg.size();
    if (n < 2) return true;
    const Move& m = move_of(w.id);
    const bool lightning = w.id == "lightning";
    std::vector<Vec2> pts, glints, uvs;
    std::vector<Color> cols, glint_cols;
    for (std::size_t i = 0; i < n; ++i) {
        const SmoothPoint& sp = w.seg[i];
        const double u = w.age_of(sp.t, w.L), st = _strength(sp);
        const Vec2 nm = _normal(w.seg, i);
        // The lightning's streak jumps 22 times a second in 14 bands, whatever the frame rate.
        const double s = lightning ? 2 * (Shine::h(std::floor(14 * u) + 31 * std::floor(22 * w.now), 5) - 0.5)
                                   : std::sin(art::TAU * m.waves * u - m.swing_speed * w.now);
        // The power of u pins the streak to the path at age 0 and lets the sway grow with age.
        const Vec2 p = sp.p + nm * f(hw * m.swing * std::pow(u, 0.8) * s * st);
        // The swell fades in over the first quarter of the life, so the width at the head is left
        // alone: at u = 0.1 only 0.4 of it applies.
        const double swell =
            1 + m.swell * std::min(1.0, 4 * u) * std::sin(art::TAU * 2 * m.waves * u - m.swell_speed * w.now);
        const double wd = _pinch(w.seg, i, hw * (1 - 0.35 * u)) * swell;
        const Color c = art::at_alpha(art::WHITE, a * (1 - u * u) * st);
        pts.insert(pts.end(), {p + nm * f(wd), p - nm * f(wd)});
        cols.insert(cols.end(), {c, c});
        uvs.insert(uvs.end(), {Vec2{f(1 - u), 0}, Vec2{f(1 - u), 1}});
        if (m.band > 0) {
            // Only the positive half of the sine counts, and cubing it narrows the bright band;
            // subtracting the time term moves it towards the tail.
            const Color g = art::at_alpha(
                art::WHITE, a * m.band * std::pow(std::max(0.0, std::sin(7 * u - m.swell_speed * w.now)), 3) *
                                (1 - u) * st);
            glints.insert(glints.end(), {p + nm * f(1.3 * wd), p - nm * f(1.3 * wd)});
            glint_cols.insert(glint_cols.end(), {g, g});
        }
    }
    std::vector<std::int32_t> idx;
    for (std::int32_t i = 0; i + 1 < std::int32_t(n); ++i)
        idx.insert(idx.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3});
    // band is one value for the whole look, so glints has either no points or as many as pts. That
    // lets both passes share uvs and idx, which the first pass copies because the second still
    // needs them.
    if (glints.empty()) {
        w.ci.draw_triangles(std::move(pts), std::move(cols), std::move(uvs), std::move(idx), *picture);
        return true;
    }
    w.ci.draw_triangles(std::move(pts), std::move(cols), uvs, idx, *picture);
    w.ci.draw_triangles(std::move(glints), std::move(glint_cols), std::move(uvs), std::move(idx), *picture);
    return true;
}

bool _sprite(render::CanvasItem& ci, std::string_view name, Vec2 p, Vec2 d, double size, Color colour,
             double slim) {
    const render::Texture* picture = tex(name);
    if (!picture) return false;
    const Vec2 up = d.normalized() * f(size / 2);
    const double aspect = picture->height() > 0 ? double(picture->width()) / picture->height() : 1.0;
    // right is a quarter turn from up, scaled by the picture's shape: 64 x 128 texels, size 40 and
    // slim 0.42 give half-extents of 20 along d and 4.2 across.
    const Vec2 right = Vec2{-up.y, up.x} * f(aspect * slim);
    ci.draw_quad(*picture, {p + up - right, p + up + right, p - up + right, p - up - right},
                 {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, {colour, colour, colour, colour});
    return true;
}

void _twinkle(render::CanvasItem& ci, Vec2 p, double r, Color c, double turn) {
    Disc::draw(ci, p, f(0.9 * r), art::alpha(c, 0.22));
    for (int q = 0; q < 2; ++q) {
        // Two thin diamonds a quarter turn apart, each running 1.6 r both ways through p, make the
        // four points.
        const Vec2 e = art::dir(0.4 * turn + q * art::PI / 2), o = art::normal_of(e);
        ci.draw_colored_polygon(
            {p - e * f(1.6 * r), p + o * f(0.22 * r), p + e * f(1.6 * r), p - o * f(0.22 * r)}, c);
    }
    Disc::draw(ci, p, f(0.32 * r), art::at_alpha(art::WHITE, c.a));
}

// Nothing is stored per particle: the choice to show it, its lifetime, side, base size and colour
// all come from the emission's id, so a twinkle keeps its character from frame to frame while age
// and time move it.
void _glitter(const Wake& w) {
    const auto it = std::find_if(GLINT.begin(), GLINT.end(), [&](const Glint& g) { return g.id == w.id; });
    if (it == GLINT.end()) return;
    const auto count = static_cast<std::int64_t>(
        std::count_if(it->colours.begin(), it->colours.end(), [](std::string_view c) { return !c.empty(); }));
    for (const Emission& e : w.emit(0.5)) {
        const std::int64_t k = e.id;
        // Each property has its own salt; sharing one would tie, say, the size to the side.
        if (_hk(k, 21) > 0.6) continue;
        const double span = w.L * (0.9 + 0.8 * _hk(k, 22));
        const double v = (w.now - e.t) / span;
        if (v < 0 || v >= 1) continue;
        const double side = 2 * (_hk(k, 23) - 0.5);
        // The sideways drift grows from 0.5 to 2.2 times side * w0 over the life, while y falls by
        // up to 0.5 w0.
        const Vec2 p = e.p + e.n * f(side * w.w0 * (0.5 + 1.7 * v)) + Vec2{0, f(-0.5 * w.w0 * v)};
        const double t = 0.5 + 0.5 * std::sin(17 * w.now + 1.7 * double(k));
        const double r = w.w0 * (0.14 + 0.24 * _hk(k, 24)) * (1 - 0.55 * v) * (0.65 + 0.55 * t);
        // % keeps the sign of k, so a negative id needs the second step: k = -1 with three colours
        // gives -1, then 2.
        const Color c = art::hex(it->colours[std::size_t(((k % count) + count) % count)]);
        _twinkle(w.ci, p, r, art::at_alpha(c, (1 - v * v) * (0.55 + 0.45 * t)), 0.6 * w.now + double(k));
    }
}

}  // namespace Trails
