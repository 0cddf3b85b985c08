/*
 * Keeps three lists of timed effects and draws them from their age. Requests with finite positions
 * and sizes are appended at age 0, step ages the lists and removes what has run out, and the item
 * made by attach calls draw back on each redraw. Each stored length is at least MIN_SECONDS, so
 * draw can divide age by length unchecked.
 */
#include "art/fx_layer.h"

#include <algorithm>
#include <cmath>

#include "art/drop_looks.h"
#include "art/paint.h"
#include "art/spark.h"
#include "content/score/looks.h"

namespace art {

namespace {

Color colour_of(const Rgba& c) {
    return rgb(c.r, c.g, c.b, c.a);
}
Vec2 point(ScreenPoint p) {
    return {f(p.x), f(p.y)};
}
bool finite(ScreenPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
double length_of(double seconds) {
    // Finiteness is tested first because std::max(NaN, MIN_SECONDS) would return the NaN.
    return std::isfinite(seconds) ? std::max(seconds, FxLayer::MIN_SECONDS) : FxLayer::MIN_SECONDS;
}

// Ages every record and drops those whose age reached their length, keeping the order of the rest.
template <class T>
void age(std::vector<T>& list, double delta) {
    for (T& r : list) r.t += delta;
    std::erase_if(list, [](const T& r) { return r.t >= r.dur; });
}

}  // namespace

FxLayer::FxLayer(std::uint64_t seed) : _rng(seed) {}

void FxLayer::attach(render::CanvasItem& parent, int z_index) {
    _item = &parent.add_child("effects");
    _item->z_index = z_index;
    // The callback holds this, so the layer must stay alive for as long as the item can be drawn.
    _item->set_draw([this](render::CanvasItem& ci) { draw(ci); });
    _item->queue_redraw();
}

void FxLayer::_redraw() {
    if (_item) _item->queue_redraw();
}

void FxLayer::clear() {
    _rings.clear();
    _glints.clear();
    _drops.clear();
    _redraw();
}

void FxLayer::step(double seconds) {
    // An idle layer asks for no redraw. The step that removes the last effect still gets past this
    // test, and its redraw wipes that effect from the canvas.
    if (!active()) return;
    // A negative or non-finite frame time counts as 0, so ages never run backwards or turn into
    // NaN.
    const double delta = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    age(_rings, delta);
    age(_glints, delta);
    age(_drops, delta);
    _redraw();
}

void FxLayer::ring(ScreenPoint at, Rgba colour, double r0, double r1, double seconds, double width) {
    if (!finite(at) || !std::isfinite(r0) || !std::isfinite(r1) || !std::isfinite(width)) return;
    _rings.push_back({at, colour, r0, r1, 0.0, length_of(seconds), width});
}

void FxLayer::glint(ScreenPoint at, Rgba colour, double size, double seconds) {
    if (finite(at) && std::isfinite(size)) _glints.push_back({at, colour, size, 0.0, length_of(seconds)});
    _redraw();
}

// The seed is drawn only for an accepted drop; a refused one leaves the generator's sequence where
// it was.
void FxLayer::drop(std::string_view look_id, ScreenPoint at, double size) {
    if (_drops.size() < MAX_DROPS && finite(at) && std::isfinite(size))
        _drops.push_back(
            {std::string(look_id), at, size, 0.0, length_of(Bazaar::drop_length(look_id)), _rng.below(997)});
    _redraw();
}

void FxLayer::draw(render::CanvasItem& ci) const {
    for (const Drop& d : _drops) Bazaar::draw_drop(ci, d.look, point(d.p), d.s, d.t, d.seed);
    for (const Ring& r : _rings) {
        // Cubic ease-out: halfway through its life (k = 0.5) a ring has covered 0.875 of the way
        // from r0 to r1 at half its alpha.
        const double k = r.t / r.dur, ease = 1 - std::pow(1 - k, 3);
        circle(ci, point(r.p), lerp(r.r0, r.r1, ease), alpha(colour_of(r.colour), 1 - k),
               r.width * (1 - 0.6 * k), 64);
    }
    for (const Glint& g : _glints) {
        const double k = g.t / g.dur;
        // The glint peaks at k = 0.3125, where 1.6 k is 0.5. At k = 0.62 the sine has reached
        // sin(0.992 PI), about 0.025; the linear tail starts from that same value, so the
        // brightness does not jump, and reaches 0 at k = 1.
        const double tail = std::sin(0.992 * PI);
        const double open = k < 0.62 ? std::sin(PI * std::min(1.0, 1.6 * k)) : (1 - (k - 0.62) / 0.38) * tail;
        const Color c = colour_of(g.colour);
        const Color tint = at_alpha(toward(c, WHITE, 0.4), c.a * open);
        if (tint.a <= 0.0f) continue;
        const float side = f(2 * 1.3 * g.size * (0.4 + 0.6 * open));
        ci.draw_texture_quad(Shine::spark_tex(), point(g.p), {side, side}, f(0.35 * k), tint);
    }
}

}  // namespace art
