#include "game/cpu_planner.h"

#include "physics/rules/random_shots.h"

namespace game {

CpuPlan plain_plan(const CarromEngine::MatchState& copy, std::uint32_t seed, int, double, double) {
    CarromEngine::ShotDice dice(seed);
    const CarromEngine::RandomShot shot = CarromEngine::random_shot(copy, dice);
    return CpuPlan{shot.x, shot.aim, shot.power, 0.0};
}

}  // namespace game
