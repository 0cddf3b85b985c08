/*
 * Runs the title card from one clock, t, and two marks, ready_at and end_at, which are negative
 * until set. The constructor builds the layer and takes a zero-length step so that the first
 * picture is already right. After that step() advances the clock, sets the marks and derives
 * light, shine and fade from them, while press() can set end_at early. The parent must outlive the
 * card, whose destructor removes the layer from it.
 */
#include "table_view/opening.h"

#include <algorithm>
#include <cstdio>

#include "table_view/table_view.h"

namespace table_view {

namespace {
constexpr float EMBLEM_SIDE = 1152;  // the splash picture's side, and the plain emblem's
constexpr double EMBLEM_SHARE = 0.62;
constexpr double GROW = 0.08;

double smoothstep(double a, double b, double x) {
    const double u = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return 3 * u * u - 2 * u * u * u;
}
}  // namespace

bool Opening::wanted(Build build, const std::vector<std::string>& args, std::string_view vm_opening) {
    if (build != Build::DESKTOP) return false;
    if (vm_opening == "1") return true;
    return std::find(args.begin(), args.end(), "--script") == args.end();
}

Opening::Opening(render::CanvasItem& parent, ShaderLib& lib, render::Texture splash, render::Vec2 screen,
                 render::Vec2 win)
    : _parent(parent) {
    _layer = &parent.add_child("opening");
    _layer->z_index = DEPTH;
    _bg = &_layer->add_child("night");
    // Captures the size by value, since the callback outlives the constructor's arguments.
    _bg->set_draw([screen](render::CanvasItem& ci) { ci.draw_rect({{0, 0}, screen}, NIGHT); });
    _mat = lib.material("opening");
    _mat->set("has_tex", splash.valid() ? 1 : 0);
    // Without the picture the shader paints the emblem from the texture's coordinates alone.
    if (!splash.valid()) splash = white_texture();
    _emblem = &_layer->add_child("emblem");
    _emblem->material = _mat;
    _emblem->set_draw([splash](render::CanvasItem& ci) {
        const float h = EMBLEM_SIDE / 2;
        ci.draw_texture_rect(splash, {{-h, -h}, {EMBLEM_SIDE, EMBLEM_SIDE}});
    });
    // The emblem's width in window pixels, turned into points of the visible screen.
    const double px_per_point = screen.x > 0 ? win.x / screen.x : 1.0;
    const double width_px = EMBLEM_SHARE * std::min(win.x, win.y);
    // For a 1920 x 1080 pixel window shown as 960 x 540 points, the width is 669.6 pixels or 334.8
    // points, a scale of about 0.29.
    _base_scale = static_cast<float>(width_px / std::max(px_per_point, 1e-6) / EMBLEM_SIDE);
    _centre = screen * 0.5f;
    step(0, true);
}

Opening::~Opening() {
    if (_layer) _parent.remove_child(*_layer);
}

bool Opening::press() {
    // Once end_at is set the close is already scheduled, so presses during the shine or fade are
    // not taken.
    if (_gone || t <= PRESS_AFTER || end_at >= 0) return false;
    end_at = t;
    return true;
}

bool Opening::step(double delta, bool animated) {
    if (_gone) return false;
    t += delta;
    // One slow frame starts the count again, so loading hitches keep the card up until HOLD_MAX.
    quick = delta <= QUICK ? quick + 1 : 0;
    if (ready_at < 0 && end_at < 0 && t >= HOLD_MIN && (quick >= QUICK_N || t >= HOLD_MAX)) {
        ready_at = t;
        // When animated, the fade waits for the shine: ready at 0.5 s means fading from 0.85 s and
        // gone at 1.10 s. Otherwise it begins at once.
        end_at = animated ? t + SHINE : t;
    }
    lit = smoothstep(0.05, LIGHT, t);
    sweep = -1;
    if (ready_at >= 0) {
        const double w = std::clamp((t - ready_at) / SHINE, 0.0, 1.0);
        lit *= 1 - 0.35 * w;
        if (w < 1) sweep = w;
    }
    // While end_at lies ahead the quotient is negative and clamps to 0, which keeps the card
    // opaque during the shine.
    const double u = end_at >= 0 ? std::clamp((t - end_at) / OPEN, 0.0, 1.0) : 0.0;
    const double e = 3 * u * u - 2 * u * u * u;
    fade = 1 - e;
    _mat->set("lit", static_cast<float>(lit));
    _mat->set("sweep", static_cast<float>(sweep));
    _mat->set("fade", static_cast<float>(fade));
    _bg->modulate.a = static_cast<float>(fade);
    const float s = _base_scale * static_cast<float>(1 + GROW * e);
    _emblem->transform = render::Transform2D::make(_centre, 0, {s, s});
    if (u >= 1) {
        _gone = true;
        _layer->visible = false;
        return false;
    }
    return true;
}

std::string Opening::log_line() const {
    char line[128];
    std::snprintf(line, sizeof line, "opening: held %.2f s while the game got ready, gone at %.2f s",
                  ready_at, t);
    return line;
}

}  // namespace table_view
