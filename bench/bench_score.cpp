// The cost of the balances over a long-time player's counters: a few hundred keys across every
// counter family, with many finished seasons and a good part of the collection owned.
#include <benchmark/benchmark.h>

#include <string>

#include "content/pieces/strikers.h"
#include "content/pieces/venues.h"
#include "content/score/balance.h"
#include "content/score/looks.h"
#include "content/score/medals.h"
#include "content/score/season.h"

namespace {

// Fills every counter family with fixed values, so that each run measures the same work. The
// running number n is never reset, which gives the keys of the first loops different counts: the
// first stat gets 40 + 37 * 1 = 77, the second 114.
Pieces::ProgressCounters veteran() {
    Pieces::ProgressCounters c;
    std::int64_t n = 1;
    for (std::string_view stat : Pieces::STATS) c.set(stat, 40 + 37 * n++);
    for (std::string_view key : Score::COUNTS) c.set(key, 3 * n++);
    c.set("points", 184'250);
    c.set("spent", 2'400);
    for (const char* way : {"quick", "classic", "queenlast", "freestyle", "noqueen"}) {
        c.set(std::string("w:") + way, 25);
    }
    for (const auto& s : Pieces::STRIKERS) c.set("m:" + std::string(s.id), 120 + n++);
    for (const auto& v : Pieces::VENUES) {
        const std::string id(v.id);
        for (const char* prefix : {"v:", "f:", "fw:", "r:"}) c.set(prefix + id, 7);
    }
    // Every second item counts as bought, so a lookup meets both owned and missing keys.
    for (std::size_t i = 0; i < Bazaar::ITEMS.size(); i += 2)
        c.set(Bazaar::bought_key(Bazaar::ITEMS[i].id), 1);
    c.set("s:1", 6'400);
    c.set("s:2", 2'600);
    // Eighteen seasons with seven keys each add 126 keys, all below the season 21 that the
    // benchmarks pass.
    for (int season = 3; season <= 20; ++season) {
        c.set(Score::rk("rn", season), 60);
        c.set(Score::rk("rl", season), 1'800);
        c.set(Score::rk("rg", season), 58);
        c.set(Score::rk("rw", season), 4'200);
        c.set(Score::rk("rp", season), 2'500);
        c.set(Score::rk("rk", season), 9);
        c.set(Score::rk("sz", season), 1 + season % 5);
    }
    for (const auto& s : Pieces::STRIKERS) c.owned.emplace("striker:" + std::string(s.id), "2027-01-01");
    return c;
}

// The counters are built before the timed loop, so only the balance itself is measured.
// DoNotOptimize keeps the unused result from being dropped along with the call.
void orbels_uncached(benchmark::State& state) {
    const Pieces::ProgressCounters c = veteran();
    state.counters["keys"] = static_cast<double>(c.counts.size());
    for (auto _ : state) benchmark::DoNotOptimize(Score::orbels(c, 21));
}
BENCHMARK(orbels_uncached);

// The cache outlives the iterations and gets the same arguments each time, so the loop measures
// repeated calls and not the first one.
void orbels_cached(benchmark::State& state) {
    const Pieces::ProgressCounters c = veteran();
    Score::BalanceCache cache;
    for (auto _ : state) benchmark::DoNotOptimize(cache.orbels(c, 21, 7));
}
BENCHMARK(orbels_cached);

void gold_uncached(benchmark::State& state) {
    const Pieces::ProgressCounters c = veteran();
    for (auto _ : state) benchmark::DoNotOptimize(Score::gold(c));
}
BENCHMARK(gold_uncached);

}  // namespace
