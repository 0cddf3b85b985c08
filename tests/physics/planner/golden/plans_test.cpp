// The computer's plans and the trick boards for a fixed set of seeds, hashed over every bit. Every
// compiler and optimisation level must give the committed value, or the same seed would play
// different matches on different builds.
#include "support/fnv64.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "physics/planner/cpu_match.h"
#include "physics/planner/planner.h"
#include "physics/planner/trick.h"

namespace {

using namespace CarromEngine;

void add_plan(Fnv64& h, const MatchState& s, std::int64_t seed, const CpuLevel& level) {
    Mulberry32 rnd = seeded(seed);
    const std::optional<CpuPlan> p = plan(s, rnd, level.effort, level.skill);
    ASSERT_TRUE(p) << "seed " << seed;
    for (double v : {p->x, p->aim.x, p->aim.y, p->power}) h.add(v);
    h.add(rnd.state());
}

void add_board(Fnv64& h, const MatchState& s) {
    h.add(s.n);
    h.add(static_cast<std::int64_t>(s.winner));
    for (const BoardCoin& c : s.coins) {
        h.add(c.x);
        h.add(c.y);
        h.add(static_cast<std::int64_t>(c.in));
    }
}

std::string plans_hash() {
    Fnv64 h;
    // The opening rack of every way, at every level.
    for (const char* way : {"classic", "noqueen", "queenlast", "freestyle", "quick"}) {
        for (const CpuLevel& level : CPU_LEVELS) add_plan(h, game_match(way, 0), 11, level);
    }
    // A plain board without real rails or air, and the big striker from the top seat.
    MatchOptions plain;
    plain.size = "icf";
    add_plan(h, create(1, "classic", plain), 12, CPU_LEVELS[2]);
    MatchOptions big;
    big.size = "club4";
    big.big = big.real = big.air = true;
    add_plan(h, create(1, "freestyle", big), 13, CPU_LEVELS[1]);
    // Short matches of the computer against itself: every plan feeds the next board.
    for (std::int64_t seed = 1; seed <= 3; ++seed) {
        CpuMatchSetup setup;
        setup.way = seed == 2 ? "queenlast" : "classic";
        setup.seats = {CPU_LEVELS[0], CPU_LEVELS[2]};
        setup.first = static_cast<int>(seed % 2);
        setup.seed = seed;
        setup.max_turns = 8;
        add_board(h, cpu_match(setup).state);
    }
    for (std::int64_t day = TRICK_FIRST; day < TRICK_FIRST + 20; ++day) {
        for (const TrickCoin& c : trick_board(day).coins) {
            h.add(c.x);
            h.add(c.y);
            h.add(static_cast<std::int64_t>(c.mark));
        }
    }
    return h.hex();
}

TEST(GoldenPlans, HashMatchesTheCommittedValue) {
    std::ifstream in(CARROM_SOURCE_DIR "/tests/physics/planner/golden/plans_hash.txt");
    std::string want;
    in >> want;
    EXPECT_EQ(plans_hash(), want) << "the committed hash is in tests/physics/planner/golden/plans_hash.txt";
}

}  // namespace
