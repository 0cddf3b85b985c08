/*
 * Chooses the look of the striker's wake from the seat on turn and draws the live wake and its
 * ghost in it. At each draw the game works out the look from the player's bought trail or the
 * rival's, then draw_wake trims both point lists by that look's life before drawing. Trimming
 * changes the stored wake, so drawing is also what keeps the lists short.
 */
#include "game/wake_trails.h"

#include <algorithm>
#include <vector>

#include "art/trails.h"
#include "content/score/looks.h"
#include "content/score/season.h"
#include "game/game.h"
#include "physics/sim/sim.h"

namespace game {

std::string their_trail(std::string_view rival_trail) {
    return Trails::known(rival_trail) ? std::string(rival_trail) : "shadow";
}

std::string trail_now(const CarromEngine::MatchState* s, int seat, std::string_view mine,
                      std::string_view rival_trail) {
    if (!s) return "shadow";
    return s->turn == seat ? std::string(mine) : their_trail(rival_trail);
}

void trim_wake(table_view::StrikerWake& wake, double life) {
    const auto fresh = [&](const Trails::WakePoint& p) { return wake.t - p.t <= life; };
    // Stops at the first fresh point, so it relies on points being stored oldest first. At t 2.0
    // with a life of 0.5, points stamped before 1.5 go; if none is fresh, the list empties.
    for (auto* points : {&wake.wake, &wake.ghost})
        points->erase(points->begin(), std::find_if(points->begin(), points->end(), fresh));
    if (wake.wake.empty()) wake.head.reset();
}

void draw_wake(render::CanvasItem& ci, table_view::StrikerWake& wake, std::string_view id, double w0) {
    trim_wake(wake, Trails::life(id));
    if (wake.ghost.size() >= 2) Trails::draw(ci, id, wake.ghost, wake.t, w0);
    if (!wake.head) {
        Trails::draw(ci, id, wake.wake, wake.t, w0);
        return;
    }
    // The head is joined to a copy, because adding it to the stored wake would leave one more
    // point there at every draw.
    std::vector<Trails::WakePoint> way = wake.wake;
    way.push_back(*wake.head);
    Trails::draw(ci, id, way, wake.t, w0);
}

std::string Game::trail_now() const {
    const int season = Score::season_of(static_cast<double>(_clock.unix_ms()) / 1000.0);
    const auto it = data.kit.looks_bought.find("trail");
    const std::string_view chosen = it == data.kit.looks_bought.end() ? "" : std::string_view(it->second);
    return game::trail_now(s ? &*s : nullptr, seat, Bazaar::in_use("trail", chosen, progress, season),
                           rival_trail);
}

std::string Game::their_trail() const {
    return game::their_trail(rival_trail);
}

void Game::_draw_wake(render::CanvasItem& ci) {
    if (!s) return;
    draw_wake(ci, _poses.wake, trail_now(), CarromEngine::rs_of(*s) * k);
}

}  // namespace game
