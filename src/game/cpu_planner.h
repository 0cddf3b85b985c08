#pragma once
// The computer's shot choice as the game calls it on a worker: a pure function of a copied match
// state, a 32-bit seed for its own generator, an effort, a skill and the striker's force. Tests hand
// in their own.
#include <cstdint>
#include <functional>
#include <optional>

#include "physics/match_state.h"
#include "physics/planner/planner.h"

namespace game {

using CarromEngine::CpuPlan;

using CpuPlanner = std::function<std::optional<CpuPlan>(
    const CarromEngine::MatchState& copy, std::uint32_t seed, int effort, double skill, double force)>;

// The engine's planner with a generator seeded from `seed`.
std::optional<CpuPlan> engine_plan(const CarromEngine::MatchState& copy, std::uint32_t seed, int effort,
                                   double skill, double force);

}  // namespace game
