// The coins that fly from a pocket into a player card's tray, each aiming at the next free place of
// its tray as the tray fills.
#include <algorithm>

#include "hud/kit/pictures.h"
#include "hud/kit/springs.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
constexpr int SLOTS = 9;
}  // namespace

Vec2 tray_slot(const HudFrame& h, int side, int i) {
    const bool own = side == (h.game ? h.game->my_team() : 0);
    const Rect2 card = h.card_rect(own ? 0 : 1);
    const float j = float(std::min(i, SLOTS - 1));
    const float x = own ? card.pos.x + 182 + 29 * j : card.end().x - 182 - 29 * j;
    return {x, card.pos.y + 136};
}

void draw_flyers(HudFrame& h) {
    for (const HudFlyer& f : h.flyers) {
        const float k = float(cubic_out(f.t / FLY_S));
        const Vec2 to = tray_slot(h, f.side, h.shown[f.side & 1]);
        const Vec2 ctrl = (f.from + to) * 0.5f - Vec2{0, 220};
        const float u = 1 - k;
        const Vec2 p = f.from * (u * u) + ctrl * (2 * u * k) + to * (k * k);
        coin(h.ui, p, float(f.size) + (11 - float(f.size)) * k, f.kind, h.game->coin_colors(f.kind));
    }
}

}  // namespace hud
