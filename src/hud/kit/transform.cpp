/*
 * Keeps its own record of the offset and scale set on a canvas, and maps local points through that
 * record and then the canvas's global transform. Culling and pixel snapping both build on this
 * mapping.
 */
#include "hud/kit/transform.h"

#include <cmath>

namespace hud {

void xform(Ui& ui, Vec2 at, float rot, Vec2 sc) {
    if (ui.cv)
        ui.cv->draw_set_transform(render::Transform2D::make(ui.xb_o + at * ui.xb_s, rot, sc * ui.xb_s));
    // Rotation and the y scale are not recorded, so the mapping is exact only for upright, evenly
    // scaled frames.
    ui.xo = at;
    ui.xs = sc.x;
    ui.xcv = ui.cv;
}

void xreset(Ui& ui) {
    ui.xo = {};
    ui.xs = 1;
}

Vec2 xpoint(const Ui& ui, Vec2 p) {
    // The record counts only on the canvas it was made for; elsewhere points pass unchanged.
    const Vec2 q = ui.cv && ui.cv == ui.xcv ? ui.xo + p * ui.xs : p;
    if (ui.baking || !ui.cv) return q;
    return ui.cv->global_transform().xform(q);
}

float xscale(const Ui& ui) {
    const float s = ui.cv && ui.cv == ui.xcv ? ui.xs : 1.0f;
    if (ui.baking || !ui.cv) return s;
    const render::Transform2D g = ui.cv->global_transform();
    return s * std::sqrt(g.a * g.a + g.b * g.b);
}

bool off(const Ui& ui, Rect2 r) {
    if (ui.text_check) return false;
    const Vec2 p = xpoint(ui, r.pos);
    const float s = xscale(ui);
    const Rect2 room = (ui.baking ? ui.vis : Rect2{{0, 0}, ui.screen}).grow(60);
    const Vec2 e = p + r.size * s;
    return e.x < room.pos.x || e.y < room.pos.y || p.x > room.end().x || p.y > room.end().y;
}

float px_ratio(const Ui& ui) {
    return ui.screen.x > 0 ? ui.window_px / ui.screen.x : 1.0f;
}

Vec2 snap(const Ui& ui, Vec2 p) {
    const float k = ui.baking ? ui.xb_s : px_ratio(ui);
    const float s = xscale(ui);
    if (!(k > 0) || !(s > 0)) return p;
    const Vec2 q = xpoint(ui, p) * k;
    const Vec2 d{std::floor(q.x) - q.x, std::floor(q.y) - q.y};
    // Turns the device-pixel shift back into local units: at k 0.5 and s 1, 101 lands on 50.5 and
    // moves to 100.
    return p + d * (1.0f / (k * s));
}

}  // namespace hud
