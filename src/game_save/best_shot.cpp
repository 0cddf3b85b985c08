/*
 * Scores each finished shot and keeps the best one with its own copy of the table before it, from
 * which replays get further copies.
 */
#include "game_save/best_shot.h"

#include <algorithm>

namespace Save {

std::int64_t replay_score(std::int64_t own, bool queen, bool precise, std::int64_t clean) {
    // Two own coins with the queen and one dead-centre pot, not precise, make 200 + 80 + 30 = 310.
    return std::max<std::int64_t>(0, own) * 100 + (queen ? 80 : 0) + (precise ? 40 : 0) +
           30 * std::max<std::int64_t>(0, clean);
}

bool keep_best(std::optional<BestShot>& best, const ShotTaken& shot, const CarromEngine::ShotOutcome& res,
               int player_seat) {
    // The null test also protects the dereference of shot.before below.
    if (shot.who != player_seat || shot.before == nullptr || res.foul || res.own.empty()) return false;
    const std::int64_t score =
        replay_score(static_cast<std::int64_t>(res.own.size()), res.queen, shot.precise, shot.clean);
    if (best && score < best->score) return false;
    best =
        BestShot{score, CarromEngine::copy_state(*shot.before), shot.x, shot.aim, shot.power, shot.precise};
    return true;
}

CarromEngine::MatchState replay_state(const BestShot& best) {
    return CarromEngine::copy_state(best.before);
}

}  // namespace Save
