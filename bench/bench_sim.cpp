// Whole shots of the game's set-up: the break from the rack, and a shot on a board that three
// earlier shots left. Steps per second are reported as a rate.
#include <benchmark/benchmark.h>

#include "physics/carrom_engine.h"
#include "physics/sim/sim.h"

namespace {

using namespace CarromEngine;

MatchState game_state() {
    MatchOptions o;
    o.size = "club4";
    o.exact = o.real = o.air = true;
    return create(0, "classic", o);
}

struct Shot {
    double x;
    Point aim;
    double power;
};

void play(MatchState& s, const Shot& shot) {
    const SimResult r = simulate(s.coins, striker_at(s.turn, shot.x, s), shot.aim, shot.power, _sim_opts(s));
    for (const SimBody& b : r.bodies) {
        if (b.id < 0) continue;
        BoardCoin& c = s.coins[static_cast<std::size_t>(b.id)];
        c.x = round3(b.x);
        c.y = round3(b.y);
        c.in = b.in;
    }
    s.turn = next_of(s, s.turn);
}

void run_shot(benchmark::State& state, const MatchState& s, const Shot& shot, bool with_events) {
    std::vector<SimEvent> events;
    std::int64_t steps = 0;
    for (auto _ : state) {
        events.clear();
        ShotOptions so;
        if (with_events) so.events = &events;
        Sim sim = start_sim(s.coins, striker_at(s.turn, shot.x, s), shot.aim, shot.power, _sim_opts(s, so));
        sim.advance(100000);
        steps += sim.steps;
        benchmark::DoNotOptimize(sim.x.data());
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations()));
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

void BM_BreakShot(benchmark::State& state) {
    run_shot(state, game_state(), {500.0, {0.0, -1.0}, 1.0}, state.range(0) != 0);
}

void BM_MidGameShot(benchmark::State& state) {
    MatchState s = game_state();
    play(s, {500.0, {0.0, -1.0}, 1.0});
    play(s, {350.0, {0.2, 1.0}, 0.7});
    play(s, {620.0, {-0.3, -1.0}, 0.8});
    run_shot(state, s, {420.0, {0.25, -1.0}, 0.75}, state.range(0) != 0);
}

BENCHMARK(BM_BreakShot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MidGameShot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
