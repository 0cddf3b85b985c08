// How long the computer thinks: one plan at each level's effort, on the opening rack and on boards
// from the middle of a match, on one core. Reported as the median of repeated runs, with max_ms the
// slowest single plan of all of them in CPU time.
//
// bench_planner --count opening|mid-game K makes the hard plan K of the benchmark (its board and
// seed) inside counted_plan and nothing else, for tools/sim_instructions to count under callgrind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>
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

const std::vector<MatchState>& opening() {
    static const std::vector<MatchState> rack{game_match("classic", 0)};
    return rack;
}

// This thread's CPU time in milliseconds, which a busy machine's other work does not add to.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void run_plans(benchmark::State& state, const std::vector<MatchState>& boards) {
    const CpuLevel& level = CPU_LEVELS[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(level.id));
    std::int64_t seed = 0;
    double slowest = 0.0;
    for (auto _ : state) {
        const MatchState& s = boards[static_cast<std::size_t>(seed) % boards.size()];
        Mulberry32 rnd = seeded(seed++);
        const double t0 = cpu_ms();
        benchmark::DoNotOptimize(plan(s, rnd, level.effort, level.skill));
        slowest = std::max(slowest, cpu_ms() - t0);
    }
    state.counters["max_ms"] = slowest;
}

void BM_PlanOpening(benchmark::State& state) {
    run_plans(state, opening());
}

void BM_PlanMidGame(benchmark::State& state) {
    run_plans(state, mid_games());
}

// The hard plan K of the benchmark's boards, and nothing else: what the instruction counts cover.
[[gnu::noinline]] bool counted_plan(const std::vector<MatchState>& boards, std::int64_t k) {
    const CpuLevel& hard = CPU_LEVELS[2];
    Mulberry32 rnd = seeded(k);
    return plan(boards[static_cast<std::size_t>(k) % boards.size()], rnd, hard.effort, hard.skill)
        .has_value();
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

int main(int argc, char** argv) {
    if (argc >= 4 && std::string_view(argv[1]) == "--count") {
        const std::vector<MatchState>& boards =
            std::string_view(argv[2]) == "opening" ? opening() : mid_games();
        return counted_plan(boards, std::atoll(argv[3])) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
