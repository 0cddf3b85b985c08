#pragma once
// A match one pot from the computer's win: the seat on turn's side has one coin left, on the line
// from its baseline into the top-left pocket, and a search on copies finds the shot that pockets
// it without a foul.
#include <cmath>
#include <optional>

#include "game/cpu_planner.h"
#include "game_save/best_shot.h"
#include "physics/rules/rules.h"
#include "physics/seats.h"

namespace last_pot {

// Sinks all but one of the coins `team` needs (of `colour`) into its tray and lays the next one by
// the top-left pocket, on the line from `seat`'s baseline place x = 300; its id.
inline int lay(CarromEngine::MatchState& s, int seat, char colour, int team) {
    const CarromEngine::BoardGeo geo = CarromEngine::geo_of(s);
    const CarromEngine::Point from = CarromEngine::striker_at(seat, 300.0, s);
    const CarromEngine::Point pocket{geo.POCKETS[0][0], geo.POCKETS[0][1]};
    const double span = std::hypot(from.x - pocket.x, from.y - pocket.y);
    const double gap = geo.PR + geo.R + 12.0;
    const int need = CarromEngine::per_of(s);
    int sunk = 0;
    int last = -1;
    for (auto& c : s.coins) {
        if (c.k != colour || c.in || last >= 0) continue;
        if (sunk < need - 1) {
            c.in = true;
            s.sunk[team].push_back(c.id);
            ++sunk;
            continue;
        }
        last = c.id;
        c.x = pocket.x + (from.x - pocket.x) / span * gap;
        c.y = pocket.y + (from.y - pocket.y) / span * gap;
    }
    return last;
}

// A shot of the seat on turn that pockets coin id and wins without a foul.
inline std::optional<game::CpuPlan> winning_shot(const CarromEngine::MatchState& s, int id) {
    for (double x = 300.0; x <= 600.0; x += 25.0) {
        const CarromEngine::Point from = CarromEngine::striker_at(s.turn, x, s);
        const double dx = s.coins[id].x - from.x, dy = s.coins[id].y - from.y;
        const double d = std::hypot(dx, dy);
        for (double turn = -0.05; turn <= 0.05; turn += 0.01)
            for (double power : {0.2, 0.3, 0.45, 0.6}) {
                const CarromEngine::Point aim{(dx * std::cos(turn) - dy * std::sin(turn)) / d,
                                              (dx * std::sin(turn) + dy * std::cos(turn)) / d};
                CarromEngine::MatchState copy = CarromEngine::copy_state(s);
                auto sim = CarromEngine::begin_shot(copy, x, aim, power);
                if (!sim) continue;
                while (!sim->done) sim->advance(240);
                const auto res = CarromEngine::finish_shot(copy, x, aim, power, *sim);
                if (res && res->won && !res->foul) return game::CpuPlan{x, aim, power};
            }
    }
    return std::nullopt;
}

// A plain shot of the player's from the table as it stands, kept as the shot of the game, so that
// the match's end replays it first.
inline Save::BestShot kept_shot(const CarromEngine::MatchState& s) {
    Save::BestShot best;
    best.before = CarromEngine::copy_state(s);
    best.x = 380.0;
    best.aim = {0.0, -1.0};
    best.power = 0.3;
    return best;
}

}  // namespace last_pot
