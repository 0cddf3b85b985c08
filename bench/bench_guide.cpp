// One guided guide build, as the aim overlay runs it every frame: into the rack, at a lone coin
// that drops into a pocket (the dip integration's worst stretch), and off a rail.
#include <benchmark/benchmark.h>

#include <cmath>

#include "physics/aim/guide.h"
#include "physics/carrom_engine.h"

namespace {

using namespace CarromEngine;

MatchState game_state() {
    MatchOptions o;
    o.size = "club4";
    o.exact = o.real = o.air = true;
    return create(0, "classic", o);
}

void run(benchmark::State& state, const MatchState& s, Point from, Point aim, double power) {
    Guide::GuideView view;
    view.reach = Feel::reach(table_of(s), power);
    view.help = Guide::Help::GUIDED;
    for (auto _ : state) {
        Guide::GuideOutput out =
            Guide::build(s, geo_of(s), rs_of(s), from.x, from.y, aim.x, aim.y, power, view);
        benchmark::DoNotOptimize(out.segs.data());
    }
}

void BM_GuideIntoRack(benchmark::State& state) {
    const MatchState s = game_state();
    run(state, s, striker_at(0, 430.0, s), {0.15, -0.99}, 0.8);
}

void BM_GuideCoinToPocket(benchmark::State& state) {
    MatchState s = game_state();
    for (BoardCoin& c : s.coins) c.in = true;
    s.coins[4] = {4, s.coins[4].k, 150.0, 150.0, false};
    const double k = 1.0 / std::sqrt(2.0);
    run(state, s, {150.0 + 100.0 * k, 150.0 + 100.0 * k}, {-k, -k}, 0.3);
}

void BM_GuideOffRail(benchmark::State& state) {
    const MatchState s = game_state();
    run(state, s, striker_at(0, 300.0, s), {0.8, -0.6}, 1.0);
}

BENCHMARK(BM_GuideIntoRack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuideCoinToPocket)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuideOffRail)->Unit(benchmark::kMicrosecond);

}  // namespace
