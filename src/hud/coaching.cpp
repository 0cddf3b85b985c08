// The coaching hints of a new player's first three shots: a finger that slides the striker along the
// rail and one that pulls back and lets go, with a caption.
#include <algorithm>
#include <cmath>

#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Draws a looping finger over the match and a caption pill for it. Both the finger's path and the
// caption come from slide_hint, fed with the same screen clock and striker position, so they
// change together. Nothing is stored between drawings.
constexpr double CYCLE_S = 2.6;
constexpr float PI_F = 3.14159265f;

bool slide_hint(double screen_t, double sx) {
    // The hints take turns of 2.6 s: with the striker within 1 of 500, a clock of 1.0 gives the
    // pull and 3.0 the slide. Once the striker has been moved away, only the pull is shown.
    return std::abs(sx - 500) <= 1 && std::fmod(screen_t, 2 * CYCLE_S) >= CYCLE_S;
}

float caption_top(const HudFrame& h) {
    const float rail_bottom = h.slider.end().y, rail_top = h.slider.pos.y;
    float top = std::min(rail_bottom + 40, h.ui.screen.y - float(h.safe_bottom) - 70);
    const float cells = float(h.play_lay.pow[0].y);
    const bool has_cells = h.play_lay.pow[0].h > 0;
    // The pill is 46 high, hence the 23: a rail ending at 1000 with cells at 1080 puts it at 1017
    // to 1063. Cells above the rail leave the space below it free, so the first choice stands.
    if (has_cells && cells > rail_bottom && cells - rail_bottom < 96)
        top = (rail_bottom + cells) / 2 - 23;
    else if (has_cells && cells < rail_top)
        ;
    else if (rail_top - h.board.end().y >= 58)
        top = (h.board.end().y + rail_top) / 2 - 23;
    return top;
}
}  // namespace

std::string coach_caption(double screen_t, double sx) {
    return slide_hint(screen_t, sx) ? "SLIDE TO PLACE" : "PULL BACK, THEN LET GO";
}

void draw_coach(HudFrame& h) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    if (g.coached() >= 3 || !g.your_aim() || g.dragging() || ui.screen_name != "play") return;
    if (h.intro_t() < h.intro_len() || g.replaying() || !ui.cv) return;
    const double st = ui.screen_t;
    const double t = std::fmod(st, CYCLE_S);
    Vec2 p;
    if (slide_hint(st, g.striker_sx())) {
        const double u = 0.5 - 0.5 * std::cos(2 * PI_F * t / CYCLE_S);
        const Rect2 s = h.slider;
        p = {s.pos.x + s.size.x * float(0.32 + 0.36 * u), s.pos.y + s.size.y / 2};
    } else {
        const CarromEngine::Point sp = g.striker_point();
        const Vec2 striker{float(sp.x), float(sp.y)};
        const double u = std::clamp(t / 1.6, 0.0, 1.0);
        // The finger eases from 30 to 180 below the striker in 1.6 s, passing 105 halfway, then
        // rests; the line vanishes at 1.7 s, which shows the release.
        p = striker + Vec2{0, 30 + 150 * float(u * u * (3 - 2 * u))};
        if (t < 1.7) ui.cv->draw_line(striker + Vec2{0, 26}, p, {1, 1, 1, 0.35f}, 3);
    }
    const float pulse = float(1.5 * t - std::floor(1.5 * t));
    ui.cv->draw_arc(p, 22 + 30 * pulse, 0, 2 * PI_F, 40, {1, 1, 1, 0.5f * (1 - pulse)}, 3);
    fill_disc(ui, p, 20, {1, 1, 1, 0.22f});
    fill_disc(ui, p, 12, {1, 1, 1, 0.75f});
    ico(ui, p + Vec2{6, -46}, "hand_point", 100);
    // A toast hides the caption only; the finger above is already drawn.
    if (h.toast_now) return;
    const std::string cap = coach_caption(st, g.striker_sx());
    const float w = float(measure(ui, Face::CAPS, cap, 15).x) + 40;
    const Rect2 pill{{ui.screen.x / 2 - w / 2, caption_top(h)}, {w, 46}};
    ui.cv->draw_style_box(box(ui, "coach", {0.02f, 0.06f, 0.06f, 0.85f}, at(BRASS, 0.5f), 2, 23), pill);
    text(ui, Face::CAPS, {pill.pos.x, pill.pos.y + 30}, cap, 15, hex(0xF3D58A), Align::CENTER, w);
}

}  // namespace hud
