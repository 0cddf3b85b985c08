// The band between the player cards: what the game is played for (the pot, or "vs" when no gold is
// at stake) and the orbels it can bring.
#include <algorithm>

#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Centres icon, 8-point gap and figure as one group about c.x, which is why the text is measured
// before anything is drawn. Equal bounds show as a single number.
void orbel_range(HudFrame& h, Vec2 c, const StakesPreview& st, float appear, int ts) {
    Ui& ui = h.ui;
    const std::string s = st.lo == st.hi ? num(st.hi) : std::to_string(st.lo) + "–" + std::to_string(st.hi);
    const float ic = 1.35f * float(ts);
    const float tw = float(measure(ui, Face::SANS_BOLD, s, ts).x);
    const float x0 = c.x - (ic + 8 + tw) / 2;
    if (!ico(ui, {x0 + ic / 2, c.y}, "orbel", ic, appear))
        fill_disc(ui, {x0 + ic / 2, c.y}, 0.4f * ic, hex(0xDDEBE6, appear));
    // The baseline sits 0.36 of the drawn size below the centre, so the digits look level with the
    // icon. The drawn size is needed because text enlarges ts: 26 is drawn at 29, giving about 10
    // points.
    text(ui, Face::SANS_BOLD, {x0 + ic + 8, c.y + 0.36f * float(drawn_size(Face::SANS_BOLD, ts))}, s, ts,
         hex(0xEEF2F0, 0.95f * appear));
}
void watch_badge(HudFrame& h, Vec2 c, int n) {
    Ui& ui = h.ui;
    if (!ui.cv) return;
    const Rect2 r{c - Vec2{46, 22}, {92, 44}};
    // The radius is half the 44-point height, so the ends are full half circles.
    ui.cv->draw_style_box(box(ui, "watch-badge", {0.02f, 0.06f, 0.06f, 0.85f}, at(BRASS, 0.5f), 1.5f, 22), r);
    const Vec2 ic{r.pos.x + 24, c.y};
    if (!ico(ui, ic, "watch", 32)) ui.cv->draw_arc(ic, 9, 0, 6.2831853f, 24, BRASS, 2);
    text(ui, Face::SANS_BOLD, {r.pos.x + 44, c.y + 8}, std::to_string(n), 22, CREAM);
}
}  // namespace

void draw_middle(HudFrame& h, float appear) {
    Ui& ui = h.ui;
    const bool compact = h.play_lay.compact;
    const StakesPreview st = h.game->stakes();
    // The band slides down with the left card's top as its anchor: it starts 60 points higher at
    // appear 0 and settles at 1.
    const float top = h.card_rect(0).pos.y - 60 * (1 - appear);
    const float art_sz = compact ? 86 : 112;
    const Vec2 c{ui.screen.x / 2, top + art_sz / 2 + (compact ? 4 : 14)};
    float y = c.y + art_sz / 2;
    if (st.gold > 0) {
        glow(ui, c, {2.2f * art_sz, 2.2f * art_sz}, {1, 0.8f, 0.4f, 0.22f * appear});
        if (!ico(ui, c, "gold", art_sz, appear)) gold_coin(ui, c, 0.4f * art_sz, 0);
        const int from = compact ? 38 : 54;
        const int size = fit(ui, Face::SERIF, num(st.gold), from, 330);
        // gold takes the size to draw, not the asked one, hence drawn_size. The 340-point box is
        // centred on c.x and leaves 5 points each side of the fitted 330.
        gold(ui, Face::SERIF, {c.x - 170, y + 0.9f * float(size)}, num(st.gold),
             float(drawn_size(Face::SERIF, size)), Align::CENTER, 340, 0);
        // Advances by the starting size rather than the fitted one, so a long figure that shrinks
        // does not pull the lines below upward: 54 always gives about 62 points.
        y += 1.15f * float(from);
    } else {
        glow(ui, c, {2.2f * art_sz, 2.2f * art_sz}, {1, 0.8f, 0.4f, 0.18f * appear});
        const float rad = art_sz / 2;
        fill_disc(ui, c, rad, hex(0x0E2A26, appear));
        if (ui.cv) {
            ui.cv->draw_arc(c, rad - 1.5f, 0, 6.2831853f, 48, at(BRASS, 0.85f * appear), 3);
            ui.cv->draw_arc(c, rad - 7, 0, 6.2831853f, 48, at(BRASS, 0.25f * appear), 1.5f);
        }
        gold(ui, Face::SERIF, {c.x - rad, c.y + 0.32f * rad}, "vs", rad, Align::CENTER, 2 * rad, 0.6f);
        y += 10;
    }
    const float range_y = y + (compact ? 18 : 24);
    if (st.hi > 0) {
        // In a live compact game the range moves 66 points left of centre.
        const float dx = compact && h.game->live() ? -66 : 0;
        orbel_range(h, {c.x + dx, range_y}, st, appear, compact ? 21 : 26);
    }
    // The connection chip belongs to the online layer; the spectators' badge stands beside its place.
    const int n = h.game->live() ? h.game->watchers() : 0;
    // n is zero outside a live game, so the badge needs both a live game with watchers and the
    // "play" screen.
    if (n > 0 && ui.screen_name == "play")
        watch_badge(h, compact ? Vec2{c.x, range_y + 40} : Vec2{c.x + 80, y + 66}, n);
}

}  // namespace hud
