// The planner's choices: reproducible, within the shot's limits, the empty result where there is
// nothing to plan, and the fallback where no cut qualifies.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "physics/planner/cpu_match.h"
#include "physics/planner/planner.h"
#include "physics/rules/rule_fixtures.h"
#include "physics/rules/rules.h"

namespace {

using namespace CarromEngine;

bool is_spot(double x) {
    for (int i = 0; i < PLAN_SPOTS; ++i) {
        if (x == PLAY_X0 + (PLAY_X1 - PLAY_X0) * i / 8.0) return true;
    }
    return false;
}

// A game-like board a few shots into the match.
MatchState mid_game(const char* way, std::int64_t seed) {
    CpuMatchSetup setup;
    setup.way = way;
    setup.seats = {*cpu_level("easy"), *cpu_level("easy")};
    setup.seed = seed;
    setup.max_turns = 6;
    return cpu_match(setup).state;
}

TEST(Plan, SameInputsSamePlanAndTheStateIsUntouched) {
    for (const char* way : {"classic", "freestyle", "queenlast", "quick"}) {
        const MatchState s = mid_game(way, 3);
        ASSERT_EQ(s.phase, "aim") << way;
        const MatchState before = copy_state(s);
        Mulberry32 r1 = seeded(77);
        Mulberry32 r2 = seeded(77);
        const auto a = plan(s, r1, 12, 0.7, 1.05);
        const auto b = plan(s, r2, 12, 0.7, 1.05);
        ASSERT_TRUE(a && b) << way;
        EXPECT_EQ(*a, *b) << way;
        EXPECT_EQ(r1.state(), r2.state()) << way;
        EXPECT_EQ(s, before) << way;
    }
}

TEST(Plan, StaysWithinTheShotsLimits) {
    const MatchState s = game_match("classic", 0);
    for (std::int64_t seed = 0; seed < 12; ++seed) {
        Mulberry32 rnd = seeded(seed);
        const auto p = plan(s, rnd, 6, 0.0);  // skill 0 wobbles the most
        ASSERT_TRUE(p);
        EXPECT_GE(p->power, 0.15);
        EXPECT_LE(p->power, 1.0);
        EXPECT_NEAR(std::hypot(p->aim.x, p->aim.y), 1.0, 1e-12);
        EXPECT_TRUE(is_spot(p->x)) << p->x;
        EXPECT_TRUE(place_ok(s, s.turn, p->x));
    }
}

TEST(Plan, FullSkillKeepsTheChosenCandidateAndStillDrawsForTheWobble) {
    const MatchState s = mid_game("classic", 5);
    const int effort = 5;
    const std::vector<PlanCandidate> list = _candidates(s);
    const auto trials = static_cast<int>(std::min<std::size_t>(list.size(), effort)) * 2;

    Mulberry32 rnd = seeded(9);
    const auto p = plan(s, rnd, effort, 1.0);
    ASSERT_TRUE(p);
    bool found = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(effort) && i < list.size(); ++i) {
        // Only the renormalization of the unturned aim may move its last bit.
        found = found || (list[i].x == p->x && std::abs(list[i].aim.x - p->aim.x) < 1e-15 &&
                          std::abs(list[i].aim.y - p->aim.y) < 1e-15);
    }
    EXPECT_TRUE(found) << "a full-skill plan's aim must be one of the tried candidates'";

    Mulberry32 counted = seeded(9);
    for (int i = 0; i < trials + 2; ++i) counted();
    EXPECT_EQ(rnd.state(), counted.state()) << "one draw per trial, then one each for aim and power";
}

TEST(Plan, EffortOfZeroOrLessMeansTheDefault) {
    const MatchState s = game_match("noqueen", 1);
    Mulberry32 a = seeded(4), b = seeded(4), c = seeded(4);
    EXPECT_EQ(plan(s, a, 0), plan(s, b, PLAN_EFFORT));
    EXPECT_EQ(plan(s, c, -3), plan(s, b = seeded(4), PLAN_EFFORT));
}

TEST(Plan, NothingToPlanGivesTheEmptyResult) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        MatchState s;
        double skill = PLAN_SKILL;
        double force = PLAN_FORCE;
    };
    MatchState over = game_match("classic", 0);
    over.phase = "over";
    over.winner = 0;
    MatchState empty = game_match("freestyle", 0);
    for (BoardCoin& c : empty.coins) c.in = true;
    MatchState broken = game_match("classic", 0);
    broken.coins.pop_back();
    MatchState no_seat = game_match("classic", 0);
    no_seat.turn = 3;
    const Case cases[] = {
        {"a finished match", over},
        {"an empty board", empty},
        {"a state that fails its checks", broken},
        {"a turn no seat has", no_seat},
        {"a skill that is not a number", game_match("classic", 0), nan},
        {"an infinite force", game_match("classic", 0), PLAN_SKILL, inf},
    };
    for (const Case& c : cases) {
        Mulberry32 rnd = seeded(1);
        EXPECT_FALSE(plan(c.s, rnd, 4, c.skill, c.force)) << c.name;
    }
}

TEST(Plan, WithoutATargetAimsFromTheMiddleAtTheCentre) {
    // The queen waits for a cover, but every white is already credited: nothing may be aimed at.
    MatchState s = game_match("classic", 0);
    rule_fixtures::credit(s, 0, 9);
    s.coins[QUEEN_ID].in = true;
    s.queen = {"pending", 0};
    ASSERT_TRUE(_targets(s).empty());
    Mulberry32 rnd = seeded(2);
    const auto p = plan(s, rnd, PLAN_EFFORT, 1.0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 500.0);
    EXPECT_EQ(p->aim, (Point{0.0, -1.0}));
    EXPECT_GE(p->power, 0.15);
}

TEST(Plan, WhenNoCutQualifiesItStrikesTheNearestTargetFromTheMiddle) {
    // The last white sits behind seat 0's baseline by the bottom-left pocket, where no cut from the
    // baseline reaches it; aiming at the empty centre would leave it there for ever, and two computers
    // in this position would never end the match.
    MatchState s = game_match("classic", 0);
    rule_fixtures::clear_all_but(s, {3, 9});
    s.coins[QUEEN_ID].in = true;
    s.queen = {"won", 1};
    s.coins[3] = {3, 'w', 57.724, 882.865, false};
    s.coins[9] = {9, 'b', 963.81, 238.588, false};  // out of seat 1's reach the same way
    ASSERT_TRUE(check_state(s).ok()) << check_state(s).why;
    ASSERT_EQ(_targets(s), std::vector<int>{3});
    const std::vector<PlanCandidate> list = _candidates(s);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].target, 3);

    Mulberry32 rnd = seeded(6);
    const auto p = plan(s, rnd, PLAN_EFFORT, 1.0);
    ASSERT_TRUE(p);
    const Point st = striker_at(0, 500.0, s);
    const double len = std::hypot(57.724 - st.x, 882.865 - st.y);
    EXPECT_EQ(p->x, 500.0);
    EXPECT_NEAR(p->aim.x, (57.724 - st.x) / len, 1e-15);
    EXPECT_NEAR(p->aim.y, (882.865 - st.y) / len, 1e-15);
}

TEST(Plan, TakesTheWinningShotWhenOneIsEasy) {
    struct Case {
        const char* way;
        std::vector<int> keep;  // the coins left on the board, the first of them the winning one
    };
    const Case cases[] = {{"classic", {1, 2}}, {"queenlast", {0, 2}}, {"noqueen", {1, 2}}};
    for (const Case& c : cases) {
        MatchState s = game_match(c.way, 0);
        rule_fixtures::clear_all_but(s, c.keep);
        if (c.keep[0] != QUEEN_ID && s.queen.state == "board") {
            s.coins[QUEEN_ID].in = true;
            s.queen = {"won", 1};
        }
        s.coins[static_cast<std::size_t>(c.keep[0])].x = 160.0;
        s.coins[static_cast<std::size_t>(c.keep[0])].y = 170.0;
        s.coins[static_cast<std::size_t>(c.keep[1])].x = 850.0;
        s.coins[static_cast<std::size_t>(c.keep[1])].y = 500.0;
        ASSERT_TRUE(check_state(s).ok()) << c.way << ": " << check_state(s).why;
        Mulberry32 rnd = seeded(1);
        const auto p = plan(s, rnd, PLAN_EFFORT, 0.92);
        ASSERT_TRUE(p) << c.way;
        const auto o = shoot(s, p->x, p->aim, p->power);
        ASSERT_TRUE(o) << c.way;
        EXPECT_TRUE(o->won) << c.way;
        EXPECT_EQ(s.winner, 0) << c.way;
    }
}

TEST(Plan, WorkerThreadsPlanAsOneThreadDoes) {
    // The game plans on a worker while the main thread goes on; nothing may be shared between plans.
    const MatchState s = mid_game("classic", 2);
    constexpr int PLANS = 4;
    std::vector<std::optional<CpuPlan>> serial(PLANS), parallel(PLANS);
    for (int i = 0; i < PLANS; ++i) {
        Mulberry32 rnd = seeded(i);
        serial[static_cast<std::size_t>(i)] = plan(s, rnd, 8);
    }
    std::vector<std::thread> workers;
    for (int i = 0; i < PLANS; ++i) {
        workers.emplace_back([&s, &parallel, i] {
            const MatchState copy = copy_state(s);
            Mulberry32 rnd = seeded(i);
            parallel[static_cast<std::size_t>(i)] = plan(copy, rnd, 8);
        });
    }
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(parallel, serial);
}

}  // namespace
