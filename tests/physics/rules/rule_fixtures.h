#pragma once
// Hand-built boards and simulation results, so that rule cases need no physics.
#include <algorithm>
#include <string_view>
#include <vector>

#include "physics/carrom_engine.h"
#include "physics/rules/rules.h"

namespace rule_fixtures {

using namespace CarromEngine;

inline constexpr int WHITE[9] = {1, 3, 5, 7, 8, 11, 12, 15, 16};
inline constexpr int BLACK[9] = {2, 4, 6, 9, 10, 13, 14, 17, 18};

// A club4 match whose coins on the board stand in two rows near the top and bottom rails, leaving
// the centre and its rings free, so that returned coins land on predictable spots.
inline MatchState open_match(std::string_view way, int seats = 2) {
    MatchOptions o;
    o.size = "club4";
    o.seats = seats;
    MatchState s = create(0, way, o);
    for (BoardCoin& c : s.coins) {
        const int row = c.id / 10;
        const int col = c.id % 10;
        c.x = 120.0 + 60.0 * col;
        c.y = row == 0 ? 120.0 : 880.0;
    }
    return s;
}

// Credits the first n coins of the team's colour that are still on the board.
inline void credit(MatchState& s, int team, int n) {
    for (int id : team == 0 ? WHITE : BLACK) {
        if (n == 0) return;
        BoardCoin& c = s.coins[static_cast<std::size_t>(id)];
        if (c.in) continue;
        c.in = true;
        s.sunk[static_cast<std::size_t>(team)].push_back(id);
        --n;
    }
}

// Takes every coloured coin but `keep` off the board, crediting whites to team 0 and blacks to team 1.
inline void clear_all_but(MatchState& s, std::vector<int> keep) {
    for (int id = 1; id < 19; ++id) {
        BoardCoin& c = s.coins[static_cast<std::size_t>(id)];
        if (c.in || std::find(keep.begin(), keep.end(), id) != keep.end()) continue;
        c.in = true;
        s.sunk[c.k == 'w' ? 0 : 1].push_back(id);
    }
}

// The result of a shot in which the coins `fell` dropped in that order and every other coin stayed
// put; `foul` drops the striker too.
inline SimResult result_of(const MatchState& s, const std::vector<int>& fell, bool foul = false) {
    SimResult r;
    for (const BoardCoin& c : s.coins) {
        if (c.in) continue;
        SimBody b;
        b.id = c.id;
        b.k = c.k;
        b.x = c.x;
        b.y = c.y;
        b.in = std::find(fell.begin(), fell.end(), c.id) != fell.end();
        r.bodies.push_back(b);
    }
    for (int id : fell) {
        r.fell.push_back({id, s.coins[static_cast<std::size_t>(id)].k, 0});
    }
    r.striker.id = STRIKER_ID;
    r.striker.k = STRIKER_KIND;
    r.striker.in = foul;
    if (foul) r.fell.push_back({STRIKER_ID, STRIKER_KIND, 1});
    r.bodies.push_back(r.striker);
    return r;
}

inline std::optional<ShotOutcome> apply(MatchState& s, const std::vector<int>& fell, bool foul = false) {
    return apply_shot(s, 500.0, {0.0, -1.0}, 0.5, result_of(s, fell, foul));
}

}  // namespace rule_fixtures
