// The best shot's replay: two dark bands slide in above and below the board, so the shot is seen on
// the real table between them, and a tap anywhere skips it.
#include <algorithm>

#include "hud/kit/controls.h"
#include "hud/kit/palette.h"
#include "hud/kit/springs.h"
#include "hud/kit/text.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
constexpr Color BAND{0.03f, 0.12f, 0.11f, 0.97f};
}  // namespace

void draw_replay(HudFrame& h) {
    Ui& ui = h.ui;
    const double t = ui.screen_t;
    add_area(ui, {{0, 0}, ui.screen}, "skip", false);
    if (!ui.cv) return;
    const float e = float(cubic_out(t / 0.5));
    const float top_h = std::max(0.0f, h.board.pos.y - 8);
    const float bottom_y = h.board.end().y + 8;
    const float bottom_h = std::max(0.0f, ui.screen.y - bottom_y);
    const float top_y = -top_h * (1 - e);
    ui.cv->draw_rect({{0, top_y}, {ui.screen.x, top_h}}, BAND);
    const float by = bottom_y + bottom_h * (1 - e);
    ui.cv->draw_rect({{0, by}, {ui.screen.x, bottom_h}}, BAND);
    const float a = float(std::clamp((t - 0.25) / 0.4, 0.0, 1.0));
    if (a <= 0) return;
    const float ty = top_y + top_h / 2 + float(h.safe_top) / 2;
    const float w = ui.screen.x;
    text(ui, Face::SANS, {0, ty - 34}, "YOUR", 24, at(BRASS, 0.55f * a), Align::CENTER, w);
    text(ui, Face::SERIF, {0, ty + 40}, "Shot of the game", 84, at(BRASS, a), Align::CENTER, w);
    ui.cv->draw_line({w / 2 - 120, ty + 66}, {w / 2 + 120, ty + 66}, at(BRASS, 0.35f * a), 1.5f);
    text(ui, Face::SANS, {0, by + 0.42f * bottom_h}, "Tap to skip", 28, at(MUTED, 0.6f * MUTED.a * a),
         Align::CENTER, w);
}

}  // namespace hud
