/*
 * Paints the small pieces that the match screens borrow straight onto the canvas, from the
 * position and size given and with no state kept between calls. Without a canvas nothing is
 * painted, though the foot button still registers its touch area. Where a picture cannot be had,
 * plain shapes take its place. Shapes are layered back to front, so the order of the calls in each
 * painter matters.
 */
#include <cmath>

#include "hud/kit/controls.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/transform.h"
#include "hud_online/online_screens.h"

namespace hud_online {

namespace {
using hud::Color;
using hud::Rect2;
using hud::Vec2;
constexpr float PI = 3.14159265358979f;
constexpr Color TEAL = hud::hex(0x2E8A7C);
}  // namespace

// The player's picture in a rounded square with a shadow and a gold rim; frame looks come with the
// frame painters.
void OnlineScreens::avatar(Vec2 c, float r, const hud::SeatIdentity& who) {
    hud::Ui& ui = _hud.ui;
    if (!ui.cv) return;
    const Rect2 sq{c - Vec2{r, r}, {2 * r, 2 * r}};
    const float rad = 0.3f * r;
    hud::cast(ui, sq, rad, 0.8f);
    std::vector<Vec2> pts = hud::round_pts(ui, sq, rad);
    // "none" skips the lookup and leads to the silhouette below; a named picture that does not
    // come back valid gets the plain teal square without one.
    const render::Texture face = who.avatar == "none" ? render::Texture() : hud::art(ui, "faces", who.avatar);
    if (face.valid()) {
        std::vector<Vec2> uv(pts.size());
        // Maps the square onto 0 to 1 in both directions: the top left corner gives 0, 0 and the
        // centre 0.5, 0.5.
        for (std::size_t i = 0; i < pts.size(); ++i) uv[i] = (pts[i] - sq.pos) * (1.0f / (2 * r));
        ui.cv->draw_polygon(pts, {render::WHITE}, std::move(uv), face);
    } else {
        ui.cv->draw_colored_polygon(pts, TEAL);
        if (who.avatar == "none") {
            // A silhouette: head and shoulders.
            hud::fill_disc(ui, c - Vec2{0, 0.22f * r}, 0.34f * r, hud::hex(0xBFE3DA, 0.9f));
            hud::ellipse(ui, c + Vec2{0, 0.62f * r}, {0.62f * r, 0.4f * r}, hud::hex(0xBFE3DA, 0.9f));
        }
    }
    // Closes the outline for the rim. This has to follow the fills, since the texture coordinates
    // were made one for each point of the open outline.
    pts.push_back(pts.front());
    const Color rim[] = {hud::hex(0xFFE9A8), hud::hex(0xE6B85A), hud::hex(0xA8782A)};
    std::vector<Color> cols(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const float t = std::clamp((pts[i].y - sq.pos.y) / sq.size.y, 0.0f, 1.0f);
        // Three colours blend down the height, with the middle one at half: t = 0.25 is midway
        // between the first two, t = 0.75 midway between the last two.
        cols[i] = t < 0.5f ? hud::mix(rim[0], rim[1], t * 2) : hud::mix(rim[1], rim[2], t * 2 - 1);
    }
    // The width follows the radius but stays at least 2, so the rim survives on small pictures: r
    // = 20 would give 1.6 and gets 2.
    ui.cv->draw_polyline_colors(std::move(pts), std::move(cols), std::max(2.0f, 0.08f * r));
}

// The sizes are all shares of r, so the mark scales as a whole; only the ring's width has a floor,
// of 2, which takes over below r = 20.
void OnlineScreens::chip_mark(Vec2 c, float r) {
    hud::Ui& ui = _hud.ui;
    if (!ui.cv) return;
    hud::glow(ui, c, {3.2f * r, 3.2f * r}, hud::hex(0x5FD0B8, 0.25f));
    hud::fill_disc(ui, c, r, hud::hex(0x0E2A26));
    ui.cv->draw_arc(c, 0.92f * r, 0, 2 * PI, 48, hud::hex(0x5FD0B8), std::max(2.0f, 0.1f * r));
    const float s = 0.36f * r;
    ui.cv->draw_rect({c - Vec2{s, s} * 0.5f, {s, s}}, hud::hex(0x5FD0B8));
}

void OnlineScreens::foot_button(Rect2 r, std::string_view name, std::string_view icon, float alpha) {
    hud::Ui& ui = _hud.ui;
    // Registered before the canvas check, so the button can be touched even on a pass that paints
    // nothing. The area is grown by 8 beyond the drawn rectangle to make it easier to hit.
    hud::add_area(ui, r.grow(8), name, false);
    if (!ui.cv) return;
    const Vec2 c = r.pos + r.size * 0.5f;
    const float rad = std::min(r.size.x, r.size.y) / 2;
    // The test for an empty name keeps a nameless button from looking pressed when ui.down is
    // empty too.
    const bool down = !name.empty() && ui.down == name;
    hud::fill_disc(ui, c + Vec2{0, 3}, rad, {0, 0, 0, 0.35f * alpha});
    hud::fill_disc(ui, c, rad, hud::times_alpha(down ? hud::hex(0x1F7A6C) : hud::hex(0x16655A), alpha));
    ui.cv->draw_arc(c, rad - 1.5f, 0, 2 * PI, 48, hud::times_alpha(hud::hex(0xE6B85A), alpha), 3);
    // The icon picture is enough when ico reports that it drew one; otherwise strokes stand in,
    // three bars for "menu" and a ring with a small tail for any other name.
    if (hud::ico(ui, c, icon, 1.1f * rad, alpha)) return;
    const Color g = hud::times_alpha(hud::ICON_GOLD, alpha);
    if (icon == "menu") {
        for (int i = -1; i <= 1; ++i)
            ui.cv->draw_line(c + Vec2{-0.4f * rad, 0.28f * rad * float(i)},
                             c + Vec2{0.4f * rad, 0.28f * rad * float(i)}, g, 3.5f);
    } else {
        ui.cv->draw_arc(c, 0.42f * rad, 0, 2 * PI, 32, g, 3);
        ui.cv->draw_polyline(
            {c + Vec2{-0.2f, 0.36f} * rad, c + Vec2{-0.3f, 0.6f} * rad, c + Vec2{0.05f, 0.4f} * rad}, g, 3);
    }
}

// The x positions are fixed around 0, from -150 to 150, so the caller needs the origin on the
// centre line. The lines stop 16 short of it, leaving room for the diamond, which reaches 7 each
// way.
void OnlineScreens::ornament(float y) {
    hud::Ui& ui = _hud.ui;
    if (!ui.cv) return;
    const Color brass = hud::at(hud::BRASS, 0.7f);
    ui.cv->draw_line({-150, y}, {-16, y}, brass, 2);
    ui.cv->draw_line({16, y}, {150, y}, brass, 2);
    ui.cv->draw_colored_polygon({{0, y - 7}, {7, y}, {0, y + 7}, {-7, y}}, hud::BRASS);
}

}  // namespace hud_online
