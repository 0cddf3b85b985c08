/*
 * Exercises the checks that stand between outside input and the engine: shots, seat and coin
 * indices, points and whole states. The shot and state tests are tables in which a refused case
 * spoils a valid input in one respect, so that a failure points at one rule. A Check reads as true
 * when it passes and carries a reason in `why` when it does not. The state cases start from
 * create(), whose results must themselves pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "physics/carrom_engine.h"
#include "physics/core/fixtures.h"

namespace {

using namespace CarromEngine;
using namespace fixtures;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The aim need not have unit length, since (3, 4) and (-1e-3, -2e-3) both pass, but its squared
// length must be finite and above zero. 1e200 squared overflows to infinity and 1e-200 squared
// underflows to 0, so testing the components alone would let both through.
TEST(CheckShot, RefusesNonFiniteAndOutOfRangeInputs) {
    struct Case {
        const char* name;
        double x;
        Point aim;
        double power;
        bool ok;
    };
    const Case cases[] = {
        {"plain", 500.0, {0.0, -1.0}, 0.5, true},
        {"edges", 0.0, {3.0, 4.0}, 1.0, true},
        {"unnormalised aim", 1000.0, {-1e-3, -2e-3}, 0.0, true},
        {"NaN x", NaN, {0.0, -1.0}, 0.5, false},
        {"infinite x", INF, {0.0, -1.0}, 0.5, false},
        {"x off the board", -0.5, {0.0, -1.0}, 0.5, false},
        {"x past the board", 1000.5, {0.0, -1.0}, 0.5, false},
        {"zero aim", 500.0, {0.0, 0.0}, 0.5, false},
        {"NaN aim", 500.0, {NaN, 1.0}, 0.5, false},
        {"infinite aim", 500.0, {0.0, -INF}, 0.5, false},
        {"aim whose square overflows", 500.0, {1e200, 1e200}, 0.5, false},
        {"aim whose square underflows", 500.0, {1e-200, 0.0}, 0.5, false},
        {"negative power", 500.0, {0.0, -1.0}, -0.01, false},
        {"power above 1", 500.0, {0.0, -1.0}, 1.01, false},
        {"NaN power", 500.0, {0.0, -1.0}, NaN, false},
    };
    const MatchState s = create(0, "classic", Opts("club4"));
    for (const Case& c : cases) {
        const Check got = check_shot(s, c.x, c.aim, c.power);
        EXPECT_EQ(got.ok(), c.ok) << c.name << ": " << got.why;
        // The reason must be empty exactly when the shot is accepted.
        EXPECT_EQ(got.why.empty(), c.ok) << c.name;
    }
    // The shot is good here; it is the state's turn, seat 2 of a two-seat match, that must be
    // refused.
    MatchState bad_turn = s;
    bad_turn.turn = 2;
    EXPECT_FALSE(check_shot(bad_turn, 500.0, {0.0, -1.0}, 0.5));
}

// Seats run from 0 to one below the match's own count, so 3 is valid with four seats and not with
// two. Coin ids run from 0 to 18, and a point may lie on the board's edge.
TEST(CheckIndices, SeatsAndCoins) {
    const MatchState two = create();
    const MatchState four = create(0, "classic", Opts().seats(4));
    EXPECT_TRUE(check_seat(two, 1));
    EXPECT_FALSE(check_seat(two, 2));
    EXPECT_FALSE(check_seat(two, -1));
    EXPECT_TRUE(check_seat(four, 3));
    EXPECT_FALSE(check_seat(four, 4));
    EXPECT_TRUE(check_coin(two, 0));
    EXPECT_TRUE(check_coin(two, 18));
    EXPECT_FALSE(check_coin(two, 19));
    EXPECT_FALSE(check_coin(two, -1));
    EXPECT_TRUE(check_point({0.0, 1000.0}, "p"));
    EXPECT_FALSE(check_point({NaN, 1.0}, "p"));
    EXPECT_FALSE(check_point({1.0, -1.0}, "p"));
}

TEST(CheckState, AcceptsEveryFreshMatch) {
    // Looping over MODES brings a newly added way under this test without an edit here.
    for (std::string_view way : MODES) {
        for (const char* size : {"icf", "club", "club4"}) {
            const MatchState s = create(1, way, Opts(size).real().air().big());
            EXPECT_TRUE(check_state(s)) << way << " " << size << ": " << check_state(s).why;
        }
    }
}

TEST(CheckState, RefusesBrokenStates) {
    struct Case {
        const char* name;
        std::function<void(MatchState&)> spoil;
    };
    // The swapped coins 1 and 3 are both white, so their kinds still fit the rack and the ids give
    // the disorder away.
    const Case cases[] = {
        {"unknown size", [](MatchState& s) { s.size = "club5"; }},
        {"unknown way", [](MatchState& s) { s.mode = "snooker"; }},
        {"three seats", [](MatchState& s) { s.seats = 3; }},
        {"eighteen coins", [](MatchState& s) { s.coins.pop_back(); }},
        {"coins out of order", [](MatchState& s) { std::swap(s.coins[1], s.coins[3]); }},
        {"wrong kind", [](MatchState& s) { s.coins[1].k = 'b'; }},
        {"NaN coin", [](MatchState& s) { s.coins[4].y = NaN; }},
        {"coin off the surface", [](MatchState& s) { s.coins[4].x = 1200.0; }},
        {"turn past the seats", [](MatchState& s) { s.turn = 2; }},
        {"unknown queen state", [](MatchState& s) { s.queen.state = "lost"; }},
        {"queen by no seat", [](MatchState& s) { s.queen.by = 7; }},
        {"sunk id past the coins", [](MatchState& s) { s.sunk[0] = {19}; }},
        {"sunk coin still on the board", [](MatchState& s) { s.sunk[1] = {2}; }},
        {"coin credited twice",
         [](MatchState& s) {
             // The coin is marked as in first; otherwise the state would already be refused for a
             // sunk coin still on the board, and the double credit would go untested.
             s.coins[2].in = true;
             s.sunk = {std::vector<int>{2}, std::vector<int>{2}};
         }},
        {"unknown phase", [](MatchState& s) { s.phase = "done"; }},
        {"winner no team", [](MatchState& s) { s.winner = 2; }},
        {"negative turn count", [](MatchState& s) { s.n = -1; }},
        {"per zero", [](MatchState& s) { s.per = 0; }},
        {"negative score",
         [](MatchState& s) {
             // A classic match holds no score, so the whole array is assigned rather than one
             // element.
             s.score = std::array<std::int64_t, 2>{-1, 0};
         }},
        {"zero target", [](MatchState& s) { s.target = 0; }},
        {"infinite striker", [](MatchState& s) { s.rs = INF; }},
        {"massless coins",
         [](MatchState& s) {
             // create() leaves the table empty. Filling it from TABLE first makes the mass the one
             // bad value.
             s.table = TABLE;
             s.table->coin.mass = 0.0;
         }},
        {"NaN friction",
         [](MatchState& s) {
             s.table = TABLE;
             s.table->board.mu = NaN;
         }},
        {"last by no seat", [](MatchState& s) { s.last = passed(3); }},
        {"last with NaN power",
         [](MatchState& s) {
             s.last = shot(0, 500.0, {0, -1}, NaN);
         }},
        {"last with unknown note",
         [](MatchState& s) {
             // The turn by seat 0 is valid until its note is replaced with an unknown one.
             s.last = passed(0);
             s.last->notes = {"bonus"};
         }},
    };
    for (const Case& c : cases) {
        // `spoil` edits the state in place, so each case needs a fresh one or earlier damage would
        // carry over.
        MatchState s = create(0, "classic", Opts("club4"));
        c.spoil(s);
        const Check got = check_state(s);
        EXPECT_FALSE(got.ok()) << c.name;
        EXPECT_FALSE(got.why.empty()) << c.name;
    }
}

}  // namespace
