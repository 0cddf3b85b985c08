/*
 * Keeps a list of small particles and paints them under the table with one soft glow texture. The
 * scene number stored by setup picks the branch taken in _make, step and draw, so a field that one
 * branch reads must be filled by the _make branch of the same number. setup fills the list, step
 * ages, moves and replaces the particles, and draw only reads them. The random places and sizes
 * come from one shared generator, so adding, removing or reordering a draw from it changes every
 * later particle.
 */
#include "art/venue_life_layer.h"

#include <array>
#include <cmath>

#include "art/disc.h"
#include "art/paint.h"
#include "platform/image/generate.h"

namespace art {

namespace {

// White throughout, with only the alpha falling from 255 through 140 at 35 % of the radius to 0 at
// the rim, so the colour passed when drawing sets the tint. If the gradient can't be made, the
// texture stays empty and soft() skips it.
render::Texture make_glow() {
    const std::array<platform::ColourStop, 3> stops = {
        {{0.0f, {255, 255, 255, 255}}, {0.35f, {255, 255, 255, 140}}, {1.0f, {255, 255, 255, 0}}}};
    const auto image = platform::radial_gradient(VenueLifeLayer::GLOW_SIDE, VenueLifeLayer::GLOW_SIDE, stops,
                                                 0.5f, 0.5f, 0.5f);
    return image ? render::Texture::from_image(*image, true) : render::Texture{};
}

// Half a sine wave over the life: 0 at birth, 1 at mid-life, 0 at the end, so replacing an expired
// particle shows no jump. At age 2 of a life of 8 it gives sin(PI / 4), about 0.71. The floor of
// 0.001 keeps a zero life from dividing by zero.
double fade_of(const VenueLifeLayer::Particle& p) {
    return std::sin(PI * std::clamp(p.age / std::max(p.life, 0.001), 0.0, 1.0));
}

// A glow stretched over a rectangle centred on (x, y).
void soft(render::CanvasItem& ci, const render::Texture& tex, double x, double y, double w, double h,
          Color c) {
    if (c.a <= 0.0f || !tex.valid()) return;
    ci.draw_texture_rect(tex, {{f(x - w / 2), f(y - h / 2)}, {f(w), f(h)}}, c);
}

// Anti-aliased strokes as one triangle list: a core and a fading fringe of half a point each side.
struct Strokes {
    std::vector<Vec2> pts;
    std::vector<Color> cols;
    std::vector<std::int32_t> idx;

    void add(Vec2 a, Vec2 b, double width, Color c) {
        const Vec2 n = normal_of((b - a).normalized());
        // A width of 1.2 gives a core out to 0.1 and a fringe out to 1.1. At width 1.0 or less the
        // core has no width and the two fringes meet in the middle.
        const float inner = f(std::max(width / 2 - 0.5, 0.0)), outer = f(width / 2 + 0.5);
        const auto base = static_cast<std::int32_t>(pts.size());
        for (Vec2 end : {a, b}) {
            pts.insert(pts.end(), {end + n * outer, end + n * inner, end - n * inner, end - n * outer});
            cols.insert(cols.end(), {at_alpha(c, 0), c, c, at_alpha(c, 0)});
        }
        // Each end adds four points, so point i + 4 is the same rail at the other end. The three
        // quads are fringe, core and fringe.
        for (int q = 0; q < 3; ++q) {
            const int i = base + q;
            idx.insert(idx.end(), {i, i + 4, i + 5, i, i + 5, i + 1});
        }
    }
    void draw(render::CanvasItem& ci) {
        // The lists are moved out, so a Strokes is filled once and drawn once.
        if (!idx.empty()) ci.draw_triangles(std::move(pts), std::move(cols), {}, std::move(idx));
    }
};

}  // namespace

VenueLifeLayer::VenueLifeLayer() : _glow(make_glow()) {}

int VenueLifeLayer::count_of(int scene) {
    static constexpr int COUNTS[4] = {26, 34, 6, 34};
    // The table covers scenes 0 to 3; scene 4 takes the 28 along with the unknown ones.
    return scene >= 0 && scene < 4 ? COUNTS[scene] : 28;
}

// Visibility and opacity set before this call are kept in the members and applied here. The
// callback holds this, so the layer must live for as long as the child item may draw.
void VenueLifeLayer::attach(render::CanvasItem& parent) {
    _item = &parent.add_child("venue life");
    _item->visible = _visible;
    _item->modulate.a = f(_opacity);
    _item->set_draw([this](render::CanvasItem& ci) { draw(ci); });
    _item->queue_redraw();
}

void VenueLifeLayer::_redraw() {
    if (_item) _item->queue_redraw();
}

void VenueLifeLayer::set_visible(bool visible) {
    _visible = visible;
    if (_item) _item->visible = visible;
}

void VenueLifeLayer::set_opacity(double opacity) {
    // Clamping would let a NaN through, so a non-finite opacity counts as fully opaque.
    _opacity = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
    if (_item) _item->modulate.a = f(_opacity);
}

void VenueLifeLayer::setup(int scene, CarromEngine::Point screen_size, ScreenRect board) {
    _scene = scene;
    _screen = {std::isfinite(screen_size.x) && screen_size.x > 0 ? screen_size.x : 1080.0,
               std::isfinite(screen_size.y) && screen_size.y > 0 ? screen_size.y : 2340.0};
    // _board stays empty when there is no board, which switches off the exclusion in _free_point,
    // while _ref still gives a size to measure by. A 1080 x 2340 screen without a board gets a
    // 1080 square starting at y 630.
    _board = board.empty() ? ScreenRect{} : board;
    _ref = board.empty() ? ScreenRect{0, (_screen.y - _screen.x) / 2, _screen.x, _screen.x} : board;
    _particles.clear();
    _cloud_next = true;
    for (int i = 0; i < count_of(scene); ++i) {
        Particle p = _make();
        // Random starting ages keep the first batch from fading in and out together. Neither the
        // clock nor the generator is reset here, so a second setup carries on from where they
        // stand.
        p.age = _rng.uniform() * p.life;
        _particles.push_back(p);
    }
    _redraw();
}

std::pair<double, double> VenueLifeLayer::_free_point(double reach) {
    const double cx = _ref.x + _ref.w / 2, cy = _ref.y + _ref.h / 2, limit = reach * _ref.w;
    // Tries random screen points and keeps the first that is off the board and near enough. Points
    // up to 4 inside the board's edge still count as off it.
    for (int i = 0; i < 24; ++i) {
        const double x = _rng.uniform(0, _screen.x), y = _rng.uniform(0, _screen.y);
        const bool on_board = !_board.empty() && x > _board.x + 4 && x < _board.x + _board.w - 4 &&
                              y > _board.y + 4 && y < _board.y + _board.h - 4;
        if (!on_board && std::hypot(x - cx, y - cy) < limit) return {x, y};
    }
    // After 24 misses it settles for a point in the strip above the board, at least 1 high,
    // without checking the reach.
    return {_rng.uniform(0, _screen.x), _rng.uniform(0, std::max(_ref.y, 1.0))};
}

VenueLifeLayer::Particle VenueLifeLayer::_make() {
    // Lengths are given for a reference square 1076 wide and scaled by k to the actual one.
    const double k = _k();
    Particle p;
    switch (_scene) {
        case 1: {
            std::tie(p.x, p.y) = _free_point(0.95);
            p.life = _rng.uniform(6, 12);
            p.size = _rng.uniform(1.2, 2.6) * k;
            p.phase = _rng.uniform(0, TAU);
            p.rise = _rng.uniform(4, 11) * k;
            break;
        }
        case 2: {
            // Only the first particle after setup becomes the cloud. The life of 1e9 seconds keeps
            // these particles from being replaced in practice, since a replacement would come back
            // as a plain bank.
            p.cloud = _cloud_next;
            _cloud_next = false;
            p.w = (p.cloud ? _rng.uniform(900, 1300) : _rng.uniform(500, 900)) * k;
            p.h = p.cloud ? 0.55 * p.w : _rng.uniform(0.35, 0.5) * p.w;
            p.drift = p.cloud ? 18 * k : _rng.uniform(6, 14) * k;
            p.a = _rng.uniform(0.05, 0.09);
            p.x = _rng.uniform(-p.w / 2, _screen.x + p.w / 2);
            p.y = _rng.uniform(0, _screen.y);
            p.life = 1e9;
            break;
        }
        case 3: {
            p.x = _screen.x / 2 - 0.05 * _ref.w + _rng.normal(0, 0.26 * _ref.w);
            // On a 1080 x 2340 screen without a board this spans 0 to 630 - 172.8 = 457.2. The
            // floor of 1 keeps the range from turning over when the square sits near the top.
            p.y = _rng.uniform(0, std::max(_ref.y - 0.16 * _ref.w, 1.0));
            p.life = _rng.uniform(0.25, 0.8);
            p.size = _rng.uniform(2.5, 6) * k;
            p.drift = _rng.uniform(-3, 3) * k;
            break;
        }
        case 4: {
            std::tie(p.home_x, p.home_y) = _free_point(1.2);
            p.x = p.home_x;
            p.y = p.home_y;
            p.life = _rng.uniform(8, 16);
            p.size = _rng.uniform(1.4, 2.2) * k;
            p.phase = _rng.uniform(0, TAU);
            p.blink = _rng.uniform(2.2, 4.8);
            break;
        }
        default: {
            std::tie(p.x, p.y) = _free_point(1.0);
            p.life = _rng.uniform(2, 5);
            p.size = _rng.uniform(5, 15) * k;
            p.drift = _rng.uniform(-4, 4) * k;
            break;
        }
    }
    return p;
}

void VenueLifeLayer::step(double seconds) {
    // A NaN added to the clock would stay there and spoil every later position.
    if (!std::isfinite(seconds) || seconds < 0) return;
    _t += seconds;
    const double k = _k();
    for (Particle& p : _particles) {
        p.age += seconds;
        if (p.age >= p.life) {
            // Replaced in its own slot, so the count holds; the newcomer starts at age 0 and first
            // moves on the next step.
            p = _make();
            continue;
        }
        switch (_scene) {
            case 1:
                p.x += 4 * std::sin(0.7 * _t + p.phase) * seconds;
                p.y -= p.rise * seconds;
                break;
            case 2:
                p.x += p.drift * seconds;
                // Drift is positive in this scene, so only the right edge needs a check: a bank
                // wholly past it returns just beyond the left one.
                if (p.x - p.w / 2 > _screen.x) p.x = -p.w / 2;
                break;
            case 4: {
                const double ph = p.phase;
                // Worked out from the clock rather than added up, so the step size doesn't bend
                // the path. It strays at most 37 k sideways and 31 k up or down from home.
                p.x = p.home_x + (26 * std::sin(0.31 * _t + ph) + 11 * std::sin(0.73 * _t + 2 * ph)) * k;
                p.y = p.home_y + (22 * std::cos(0.27 * _t + 1.3 * ph) + 9 * std::sin(0.61 * _t + ph)) * k;
                break;
            }
            default:
                p.x += p.drift * seconds;
                break;
        }
    }
    _redraw();
}

void VenueLifeLayer::draw(render::CanvasItem& ci) const {
    const double t = _t;
    switch (_scene) {
        case 1: {
            const double half = 1.25 * _ref.w;
            soft(ci, _glow, _ref.x + _ref.w / 2, _ref.y + _ref.h / 2, 2 * half, 2 * half,
                 rgb(1.0, 0.78, 0.5, 0.03 + 0.012 * std::sin(1.7 * t) + 0.008 * std::sin(4.3 * t + 1)));
            for (const Particle& p : _particles)
                soft(ci, _glow, p.x, p.y, 4 * p.size, 4 * p.size,
                     rgb(1.0, 0.86, 0.62, 0.42 * fade_of(p) * (0.55 + 0.45 * std::sin(2.3 * t + p.phase))));
            break;
        }
        case 2:
            for (const Particle& p : _particles)
                soft(ci, _glow, p.x, p.y, p.w, p.h,
                     p.cloud ? rgb(0, 0.03, 0, 0.1) : rgb(0.85, 0.9, 0.85, p.a));
            break;
        case 3: {
            // All strokes of one direction go into a single triangle list, so the scene needs two
            // stroke draws however many glints there are; the glows then go on top.
            Strokes across, up;
            for (const Particle& p : _particles) {
                const double a = fade_of(p), s = p.size * (0.6 + 0.4 * a);
                const Color c = rgb(1.0, 0.82, 0.5, 0.7 * a);
                const Vec2 at{f(p.x), f(p.y)};
                across.add(at - Vec2{f(s), 0}, at + Vec2{f(s), 0}, 1.2, c);
                up.add(at - Vec2{0, f(0.6 * s)}, at + Vec2{0, f(0.6 * s)}, 1.0, c);
            }
            across.draw(ci);
            up.draw(ci);
            for (const Particle& p : _particles) {
                const double a = fade_of(p), s = p.size * (0.6 + 0.4 * a);
                soft(ci, _glow, p.x, p.y, 2 * s, 2 * s, rgb(1.0, 0.75, 0.4, 0.3 * a));
            }
            break;
        }
        case 4: {
            std::vector<std::pair<const Particle*, double>> lit;
            for (const Particle& p : _particles) {
                const double ph = fract(t / p.blink + p.phase / TAU);
                // Brightens over the first 18 % of a blink, holds to 42 %, and is dark from 70 %
                // on. With a blink of 3 s the light is gone after 2.1 s.
                const double on = smoothstep(0, 0.18, ph) * (1 - smoothstep(0.42, 0.7, ph)) * fade_of(p);
                if (on > 0.01) lit.emplace_back(&p, on);
            }
            // All halos come before the discs, so no halo washes over a neighbour's bright core.
            for (const auto& [p, on] : lit)
                soft(ci, _glow, p->x, p->y, 14 * p->size, 14 * p->size, rgb(0.75, 0.95, 0.45, 0.16 * on));
            for (const auto& [p, on] : lit)
                Disc::draw(ci, {f(p->x), f(p->y)}, f(p->size), rgb(0.92, 1.0, 0.7, 0.9 * on));
            break;
        }
        default:
            for (const Particle& p : _particles)
                soft(ci, _glow, p.x, p.y, 2 * p.size, 0.44 * p.size, rgb(0.6, 1.0, 0.9, 0.13 * fade_of(p)));
            break;
    }
}

}  // namespace art
