/*
 * Runs the engine's planner with a random generator made afresh from the seed, so calls share no
 * random state.
 */
#include "game/cpu_planner.h"

#include "physics/planner/seeded.h"

namespace game {

std::optional<CpuPlan> engine_plan(const CarromEngine::MatchState& copy, std::uint32_t seed, int effort,
                                   double skill, double force) {
    CarromEngine::Mulberry32 rnd = CarromEngine::seeded(seed);
    return CarromEngine::plan(copy, rnd, effort, skill, force);
}

}  // namespace game
