// A whole headless match with the computer in both seats on the manual clock: its wall time, and the
// planner's time per computer turn.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "game/auto_match.h"

namespace {

// Swallows the text auto_match writes, so no terminal or file output enters the measured time.
class NullBuffer final : public std::streambuf {
  protected:
    // Returning the character reports success; an end-of-file result would set the stream's bad
    // bit.
    int overflow(int c) override { return c; }
    // Claims all n characters as written, since a smaller count would also mark the stream bad.
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void match(benchmark::State& state, const char* way, const char* level) {
    NullBuffer sink;
    std::ostream out(&sink);
    double planner_ms = 0.0;
    std::int64_t plans = 0;
    std::int64_t shots = 0;
    // Restarts at 1 on each call of match, so runs with equal iteration counts play the same
    // seeds.
    std::uint64_t seed = 1;
    for (auto _ : state) {
        game::AutoMatchOptions o;
        o.way = way;
        o.level = level;
        o.seed = seed++;
        o.dt = 1.0 / 60.0;
        const game::AutoMatchResult r = game::auto_match(o, out);
        planner_ms += r.planner_ms;
        plans += r.plans;
        shots += r.shots;
    }
    // Total time over total plans, so long matches weigh more: 300 ms over 20 plans gives 15. Zero
    // plans report 0 instead of dividing by zero.
    state.counters["planner_ms_per_turn"] = plans > 0 ? planner_ms / static_cast<double>(plans) : 0.0;
    // kAvgIterations divides the sum by the iterations: 120 shots in 4 matches report 30.
    state.counters["shots_per_match"] =
        benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(match, quick_easy, "quick", "easy")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(match, classic_adaptive, "classic", "adaptive")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(match, classic_hard, "classic", "hard")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(match, freestyle_hard, "freestyle", "hard")->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
