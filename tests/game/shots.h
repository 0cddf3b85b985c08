#pragma once
// Shots that the game tests play on purpose.
#include <cmath>

#include "game/game.h"
#include "physics/seats.h"

namespace game::testing {

// From the left end of the player's baseline straight into the bottom-left pocket: the striker goes in.
inline void shoot_into_pocket(Game& g) {
    const double x = CarromEngine::PLAY_X0;
    const CarromEngine::Point from = CarromEngine::striker_at(g.seat, x, *g.s);
    const double dx = g.geo.POCKETS[3][0] - from.x;
    const double dy = g.geo.POCKETS[3][1] - from.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    g._start_shot(x, {dx / d, dy / d}, 0.35);
}

}  // namespace game::testing
