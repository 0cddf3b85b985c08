#pragma once
// The computer's shot choice as the game calls it on a worker: a pure function of a copied match
// state, a 32-bit seed for its own generator, an effort, a skill and the striker's force.
#include <cstdint>
#include <functional>

#include "physics/match_state.h"

namespace game {

struct CpuPlan {
    double x = 500.0;
    CarromEngine::Point aim{0.0, -1.0};
    double power = 0.5;
    double swing = 0.0;  // radians; the game adds it for the aiming animation

    bool operator==(const CpuPlan&) const = default;
};

using CpuPlanner = std::function<CpuPlan(const CarromEngine::MatchState& copy, std::uint32_t seed, int effort,
                                         double skill, double force)>;

// A planner that cuts a coin the shooter wants toward a pocket from a free baseline place, drawn from
// the seed. The game uses it until the engine's own planner is handed in.
CpuPlan plain_plan(const CarromEngine::MatchState& copy, std::uint32_t seed, int effort, double skill,
                   double force);

}  // namespace game
