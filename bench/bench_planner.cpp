// How long the computer thinks: one plan at each level's effort, on the opening rack and on boards
// from the middle of a match, on one core. Reported as the median of repeated runs, with max_ms the
// slowest single plan of all of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "physics/planner/cpu_match.h"
#include "physics/planner/planner.h"

namespace {

using namespace CarromEngine;

// Boards some turns into computer matches, so that coins are spread and the striker meets walls.
const std::vector<MatchState>& mid_games() {
    static const std::vector<MatchState> boards = [] {
        std::vector<MatchState> out;
        for (std::int64_t seed = 1; seed <= 6; ++seed) {
            CpuMatchSetup setup;
            setup.seats = {CPU_LEVELS[1], CPU_LEVELS[1]};
            setup.seed = seed;
            setup.max_turns = 4 + seed;
            CpuMatch m = cpu_match(setup);
            if (m.state.phase == "aim") out.push_back(m.state);
        }
        return out;
    }();
    return boards;
}

void run_plans(benchmark::State& state, const std::vector<MatchState>& boards) {
    using Clock = std::chrono::steady_clock;
    const CpuLevel& level = CPU_LEVELS[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(level.id));
    std::int64_t seed = 0;
    double slowest = 0.0;
    for (auto _ : state) {
        const MatchState& s = boards[static_cast<std::size_t>(seed) % boards.size()];
        Mulberry32 rnd = seeded(seed++);
        const Clock::time_point t0 = Clock::now();
        benchmark::DoNotOptimize(plan(s, rnd, level.effort, level.skill));
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    state.counters["max_ms"] = slowest;
}

void BM_PlanOpening(benchmark::State& state) {
    static const std::vector<MatchState> rack{game_match("classic", 0)};
    run_plans(state, rack);
}

void BM_PlanMidGame(benchmark::State& state) {
    run_plans(state, mid_games());
}

double slowest(const std::vector<double>& runs) {
    return *std::max_element(runs.begin(), runs.end());
}

// Arguments index CPU_LEVELS: easy, adaptive, hard.
BENCHMARK(BM_PlanOpening)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ComputeStatistics("max", slowest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlanMidGame)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ComputeStatistics("max", slowest)
    ->ReportAggregatesOnly(true);

}  // namespace
