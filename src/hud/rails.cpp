// The striker rails: the player's own under the board, on which the handle slides, and the
// opponent's thinner strip above it that mirrors where the opponent places the striker.
#include <algorithm>

#include "content/pieces/strikers.h"
#include "hud/kit/palette.h"
#include "hud/kit/shapes.h"
#include "hud/kit/surfaces.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Draws both rails by the same steps: take the strip's rect from the layout, draw the groove with
// rail, then put the striker's handle on it at the x the host reports. Each rail lights up on its
// own side's turn and is dimmed otherwise. The handle radii equal half the rail heights of 90 and
// 68 used below, so change them together.
constexpr float HANDLE_R = 45, THEIR_HANDLE = 34;

// Text that cannot be read as a colour gives the fallback, so a handle can still be drawn.
Color colour(std::string_view hex_s, Color fallback) {
    return Color::from_hex(hex_s).value_or(fallback);
}

void rail(Ui& ui, Rect2 r, float hr, bool lit, float appear) {
    if (!ui.cv) return;
    // The groove is 9 smaller on every side, and its corner radius shrinks by the same 9, which
    // keeps the two outlines parallel.
    const Rect2 groove = r.grow(-9);
    if (lit) {
        ui.cv->draw_style_box(box(ui, "rail-shadow", render::TRANSPARENT, render::TRANSPARENT, 0, hr,
                                  {0, 0, 0, 0.45f * appear}, 14),
                              r);
        wood(ui, r, hr);
        const Color g[] = {{0.02f, 0.01f, 0, 0.95f * appear}, {0.1f, 0.06f, 0.03f, 0.85f * appear}};
        const float ga[] = {0, 1};
        vgrad(ui, groove, hr - 9, g, ga);
    } else {
        const Color g[] = {{0.36f, 0.22f, 0.12f, 0.26f * appear}, {0.2f, 0.12f, 0.06f, 0.26f * appear}};
        const float ga[] = {0, 1};
        vgrad(ui, r, hr, g, ga);
        ui.cv->draw_style_box(box(ui, "rail-hair", render::TRANSPARENT, at(BRASS, 0.16f * appear), 1, hr), r);
        const Color d[] = {{0.02f, 0.01f, 0, 0.32f * appear}, {0.1f, 0.06f, 0.03f, 0.24f * appear}};
        vgrad(ui, groove, hr - 9, d, ga);
    }
}

void rail_handle(Ui& ui, Vec2 kc, float hr, const Pieces::StrikerRecord& st, bool lit, float appear) {
    // The parts are measured for a radius of 45. At 34 the scale is about 0.76, and the face's
    // 36.5 becomes 27.6.
    const float k = hr / 45;
    // An unlit handle is both half as opaque and darker, so it reads as out of play.
    const float a = lit ? appear : appear / 2;
    auto dim = [lit](Color c) { return lit ? c : darken(c, 0.42f); };
    const Color rim = dim(colour(st.look.base[2], hex(0xC9CFB8)));
    const Color face =
        dim(mix(colour(st.look.base[0], hex(0xF2F4EA)), colour(st.look.base[1], hex(0xDAD6C4)), 0.5f));
    fill_disc(ui, kc + Vec2{0, 5 * k}, hr + 2, {0, 0, 0, 0.35f * a});
    fill_disc(ui, kc, hr, at(rim, a));
    fill_disc(ui, kc, 36.5f * k, at(face, a));
    if (ui.cv) {
        ui.cv->draw_arc(kc, 36 * k, 0, 6.2831853f, 48, at(dim(BRASS), a), 2.5f * k);
        ui.cv->draw_arc(kc, 27 * k, 0, 6.2831853f, 40, at(dim(BRASS_DEEP), 0.7f * a), 1.5f * k);
    }
    fill_disc(ui, kc, 7.5f * k, at(dim(BRASS_DEEP), a));
    fill_disc(ui, kc + Vec2{-2, -2} * k, 5 * k, {1, 1, 1, (lit ? 0.9f : 0.4f) * a});
}
}  // namespace

void draw_slider(HudFrame& h, float appear) {
    const Rect2 s = h.slider;
    // A slider with no height has no place in the layout and is skipped.
    if (s.size.y <= 0) return;
    const bool lit = h.game->your_aim();
    const float y = s.pos.y + s.size.y / 2;
    // The handle's travel ends 50 inside the strip, and the rail reaches 16 past it. A strip from
    // 0 to 900 gives travel from 50 to 850 and a rail from 34 to 866.
    const float x0 = s.pos.x + 50, x1 = s.end().x - 50;
    rail(h.ui, {{x0 - 16, y - 45}, {x1 - x0 + 32, 90}}, 45, lit, appear);
    rail_handle(h.ui, {float(h.game->slider_x()), y}, HANDLE_R, Pieces::striker(h.game->striker_id()), lit,
                appear);
}

void draw_their_slider(HudFrame& h, float appear) {
    const ScreenRect t = h.play_lay.their_slider;
    // The state is checked because this strip may be asked for before there is a match to read.
    if (t.h <= 0 || !h.game->state()) return;
    const Rect2 s{{float(t.x), float(t.y)}, {float(t.w), float(t.h)}};
    const bool lit = h.ui.screen_name == "play" && h.game->active_side() != h.game->my_team();
    const float y = s.pos.y + s.size.y / 2;
    const float x0 = s.pos.x + 50, x1 = s.end().x - 50;
    rail(h.ui, {{x0 - 16, y - 34}, {x1 - x0 + 32, 68}}, 34, lit, appear);
    // The reported x is held to this strip's own travel, so the handle cannot leave the rail.
    const float x = std::clamp(float(h.game->their_slider_x()), x0, x1);
    rail_handle(h.ui, {x, y}, THEIR_HANDLE, Pieces::striker(h.game->their_striker()), lit, appear);
}

}  // namespace hud
