// The computer's plans and the trick boards for a fixed set of seeds, hashed over every bit. Every
// compiler and optimisation level must give the committed value, or the same seed would play
// different matches on different builds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "physics/planner/cpu_match.h"
#include "physics/planner/planner.h"
#include "physics/planner/trick.h"
#include "support/fnv64.h"
#include "support/golden_file.h"

namespace {

using namespace CarromEngine;

void add_plan(Fnv64& h, const MatchState& s, std::int64_t seed, const CpuLevel& level) {
    Mulberry32 rnd = seeded(seed);
    const std::optional<CpuPlan> p = plan(s, rnd, level.effort, level.skill);
    ASSERT_TRUE(p) << "seed " << seed;
    for (double v : {p->x, p->aim.x, p->aim.y, p->power}) h.add(v);
    h.add(rnd.state());
}

// The board is rounded after every shot, so the last shot's inputs and the longest shot's time,
// which are not, carry the bits that a rounded board would hide.
void add_match(Fnv64& h, const CpuMatch& m) {
    const MatchState& s = m.state;
    h.add(s.n);
    h.add(static_cast<std::int64_t>(s.winner));
    for (const BoardCoin& c : s.coins) {
        h.add(c.x);
        h.add(c.y);
        h.add(static_cast<std::int64_t>(c.in));
    }
    if (s.last) {
        for (double v : {s.last->x, s.last->aim.x, s.last->aim.y, s.last->power}) h.add(v);
    }
    h.add(m.longest_shot);
    h.add(m.moved);
    h.add(m.finished);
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
        add_match(h, cpu_match(setup));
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
    constexpr const char* FILE = "tests/physics/planner/golden/plans_hash.txt";
    const std::string hash = plans_hash() + "\n";
    const std::string want = golden::read_text(FILE);
    if (hash == want) {
        golden::forget_fresh(FILE);
    } else {
        ADD_FAILURE() << "plans hash " << hash << "committed " << want << golden::write_fresh(FILE, hash);
    }
}

}  // namespace
