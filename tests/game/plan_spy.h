#pragma once
// A planner that records what it was asked and can be held back, for the computer-turn tests.
#include <atomic>
#include <mutex>
#include <vector>

#include "game/cpu_planner.h"

namespace game::testing {

struct PlanAsk {
    std::uint32_t seed = 0;
    int effort = 0;
    double skill = 0.0;
    double force = 0.0;
    int turn = 0;
};

struct PlanSpy {
    std::mutex mutex;
    std::vector<PlanAsk> asks;
    std::atomic<bool> hold{false};
    std::atomic<bool> asked{false};
    std::atomic<int> finished{0};
    CpuPlan answer{500.0, {0.0, -1.0}, 0.6};
    bool use_answer = false;

    CpuPlanner planner() {
        return [this](const CarromEngine::MatchState& copy, std::uint32_t seed, int effort, double skill,
                      double force) {
            {
                std::lock_guard lock(mutex);
                asks.push_back({seed, effort, skill, force, copy.turn});
            }
            asked.store(true);
            asked.notify_all();
            hold.wait(true);
            std::optional<CpuPlan> plan = use_answer ? answer : engine_plan(copy, seed, effort, skill, force);
            ++finished;
            return plan;
        };
    }
    void release() {
        hold.store(false);
        hold.notify_all();
    }
    // Blocks until the planner has been called at least once.
    void wait_until_asked() { asked.wait(false); }
    PlanAsk last() {
        std::lock_guard lock(mutex);
        return asks.empty() ? PlanAsk{} : asks.back();
    }
};

}  // namespace game::testing
