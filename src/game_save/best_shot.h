#pragma once
// The player's best shot of a match, kept for the replay before the game-over card. The replay
// itself plays on a copy of the state and never resolves, so it cannot change the match or its
// counters.
#include <cstdint>
#include <optional>

#include "physics/match_state.h"
#include "physics/rules/rules.h"

namespace Save {

struct BestShot {
    std::int64_t score = 0;
    CarromEngine::MatchState before;  // the table before the shot
    double x = 0.0;                   // the striker's place on the baseline
    CarromEngine::Point aim;          // unit vector
    double power = 0.0;               // 0 to 1
    bool precise = false;             // released from the precision stage
};

// A finished shot as the resolution sees it.
struct ShotTaken {
    int who = 0;  // the seat that shot
    const CarromEngine::MatchState* before = nullptr;
    double x = 0.0;
    CarromEngine::Point aim;
    double power = 0.0;
    bool precise = false;
    std::int64_t clean = 0;  // dead-centre pots of the shot
};

// Own coins x 100, + 80 for the queen, + 40 for a precise shot, + 30 per dead-centre pot.
std::int64_t replay_score(std::int64_t own, bool queen, bool precise, std::int64_t clean);

// Keeps the shot when it is the player's, has a `before` copy, is no foul and pocketed an own coin,
// and scores at least the kept one: a tie goes to the later shot. Returns whether it was kept.
bool keep_best(std::optional<BestShot>& best, const ShotTaken& shot, const CarromEngine::ShotOutcome& res,
               int player_seat);

// The state to replay on: a deep copy of the kept `before`, so the final state stays untouched.
CarromEngine::MatchState replay_state(const BestShot& best);

}  // namespace Save
