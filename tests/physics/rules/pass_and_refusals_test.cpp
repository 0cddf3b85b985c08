/*
 * Exercises turns that pass without a shot, match states and inputs that must be refused, and
 * hand-built results that disagree with the board. Each test opens a match, bends its state or a
 * result, calls a rules entry point and compares what is left. A refusal shows as an empty
 * optional with the match equal to a copy taken just before. An accepted turn moves the turn on or
 * keeps it, and leaves a record in the match's last entry.
 */
#include <gtest/gtest.h>

#include <limits>

#include "physics/rules/rule_fixtures.h"

namespace {

using namespace CarromEngine;
using namespace rule_fixtures;

using Notes = std::vector<std::string>;

TEST(PassTurn, PassersPendingQueenGoesBack) {
    MatchState s = open_match("classic");
    s.coins[QUEEN_ID].in = true;
    // The queen's state and her coin's flag are two records of one fact, so both are set; seat 0
    // is also the seat about to pass.
    s.queen = {"pending", 0};

    const std::optional<PassResult> out = pass_turn(s);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->notes, (Notes{"time", "queen-back"}));
    EXPECT_EQ(s.queen, (QueenState{"board", -1}));
    EXPECT_FALSE(s.coins[QUEEN_ID].in);
    // The fixture stands the queen at (120, 120), so the centre shows that she was really moved
    // and not just unflagged.
    EXPECT_EQ((Point{s.coins[QUEEN_ID].x, s.coins[QUEEN_ID].y}), (Point{500.0, 500.0}));
    EXPECT_EQ(s.turn, 1);
    EXPECT_EQ(s.n, 1);
    ASSERT_TRUE(s.last);
    EXPECT_TRUE(s.last->pass);
    EXPECT_EQ(s.last->player, 0);
    EXPECT_EQ(s.last->notes, out->notes);
    EXPECT_TRUE(s.last->own.empty() && s.last->opp.empty());
    EXPECT_FALSE(s.last->queen || s.last->foul);
}

TEST(PassTurn, OtherSeatsQueenScoreAndSunkStay) {
    MatchState s = open_match("freestyle");
    s.coins[QUEEN_ID].in = true;
    s.queen = {"pending", 1};
    credit(s, 0, 2);
    // Agrees with the two whites credited above, at 20 points each.
    s.score = {{40, 0}};
    // Copied after the setup, so the comparisons below see only what passing changed.
    const MatchState before = s;

    const std::optional<PassResult> out = pass_turn(s);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->notes, (Notes{"time"}));
    EXPECT_EQ(s.queen, before.queen);
    EXPECT_EQ(s.coins, before.coins);
    EXPECT_EQ(s.sunk, before.sunk);
    EXPECT_EQ(s.score, before.score);
    EXPECT_EQ(s.phase, "aim");
    EXPECT_EQ(s.turn, 1);
}

// States every entry point must refuse without changing anything.
struct Refused {
    const char* name;
    void (*spoil)(MatchState&);
};

// The turn cases sit on the first value outside the range, such as 2 for two seats. ThreeSeats
// uses turn 2, which would fit three seats, so the seat count alone must cause the refusal.
const Refused REFUSED[] = {
    {"Finished", [](MatchState& s) { s.phase = "over", s.winner = 1; }},
    {"UnknownPhase", [](MatchState& s) { s.phase = "paused"; }},
    {"TurnBeyondTwoSeats", [](MatchState& s) { s.turn = 2; }},
    {"NegativeTurn", [](MatchState& s) { s.turn = -1; }},
    {"TurnBeyondFourSeats", [](MatchState& s) { s.seats = 4, s.turn = 4; }},
    {"ThreeSeats", [](MatchState& s) { s.seats = 3, s.turn = 2; }},
};

class Refusals : public testing::TestWithParam<Refused> {};

// All five calls share one match, so a change left by any of them still shows in the single
// comparison at the end.
TEST_P(Refusals, ChangeNothing) {
    MatchState s = open_match("classic");
    GetParam().spoil(s);
    const MatchState before = s;
    EXPECT_FALSE(apply(s, {1, 2}));
    EXPECT_FALSE(apply(s, {}, true));
    EXPECT_FALSE(pass_turn(s));
    EXPECT_FALSE(shoot(s, 500.0, {0.0, -1.0}, 0.5));
    EXPECT_FALSE(begin_shot(s, 500.0, {0.0, -1.0}, 0.5));
    EXPECT_EQ(s, before);
}

INSTANTIATE_TEST_SUITE_P(States, Refusals, testing::ValuesIn(REFUSED),
                         [](const testing::TestParamInfo<Refused>& info) {
                             return std::string(info.param.name);
                         });

// Puts a bad number into the baseline position, the aim and the power in turn, so a check on one
// argument cannot hide a gap in another.
TEST(Refusals, ShotInputsThatAreNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    MatchState s = open_match("classic");
    const MatchState before = s;
    EXPECT_FALSE(shoot(s, nan, {0.0, -1.0}, 0.5));
    EXPECT_FALSE(shoot(s, 500.0, {inf, -1.0}, 0.5));
    EXPECT_FALSE(shoot(s, 500.0, {0.0, -1.0}, nan));
    EXPECT_FALSE(begin_shot(s, 500.0, {nan, 0.0}, 0.5));
    EXPECT_EQ(s, before);
}

// A zero aim is finite and therefore accepted, unlike the inputs above: it uses up the turn, and
// with nothing pocketed the other seat is next.
TEST(Shoot, AZeroAimIsATurnInWhichNothingMoves) {
    MatchState s = open_match("classic");
    const std::vector<BoardCoin> coins = s.coins;
    const std::optional<ShotOutcome> out = shoot(s, 500.0, {0.0, 0.0}, 0.5);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->own.empty() && out->opp.empty() && !out->foul);
    EXPECT_EQ(s.coins, coins);
    EXPECT_EQ(s.n, 1);
    EXPECT_EQ(s.turn, 1);
}

TEST(UnknownWay, PlaysClassic) {
    MatchState s = open_match("classic");
    s.mode = "sideways";
    credit(s, 0, 8);
    // Coin 16 is the ninth white while the queen is on the board; only the classic rule answers
    // that with last-back, leaving eight credited.
    const std::optional<ShotOutcome> out = apply(s, {16});
    ASSERT_TRUE(out);
    EXPECT_EQ(out->notes, (Notes{"last-back"}));
    EXPECT_EQ(s.sunk[0].size(), 8u);
    EXPECT_EQ(s.turn, 1);
}

TEST(HandBuiltResults, IdsTheMatchLacksAreIgnoredAndKindsComeFromTheBoard) {
    MatchState s = open_match("classic");
    SimResult r = result_of(s, {1, 3});
    r.fell[1].k = 'q';  // coin 3 is white on this board, whatever the result claims
    SimBody stray;
    stray.id = 40;
    stray.x = 1.0e9;
    r.bodies.push_back(stray);
    r.fell.push_back({99, 'w', 0});
    r.fell.push_back({-7, 'b', 0});
    r.fell.push_back({1, 'w', 0});  // the same coin twice counts once

    const std::optional<ShotOutcome> out = apply_shot(s, 500.0, {0.0, -1.0}, 0.5, r);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->own, (std::vector<int>{1, 3}));
    EXPECT_FALSE(out->queen);
    EXPECT_EQ(s.sunk[0], (std::vector<int>{1, 3}));
    // The stray body with id 40 must not make the coin list grow.
    EXPECT_EQ(s.coins.size(), 19u);
}

TEST(HandBuiltResults, CoinsOffTheBoardBeforeTheShotCannotFall) {
    MatchState s = open_match("quick");
    SimResult r = result_of(s, {});
    // The fixture leaves pocketed coins out of a result, so coin 7 has to be added by hand, both
    // as fallen and as a body.
    r.fell.push_back({7, 'w', 0});  // out of play in quick
    SimBody ghost;
    ghost.id = 7;
    ghost.x = 500.0;
    ghost.y = 500.0;
    r.bodies.push_back(ghost);

    const std::optional<ShotOutcome> out = apply_shot(s, 500.0, {0.0, -1.0}, 0.5, r);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->own.empty());
    EXPECT_TRUE(s.sunk[0].empty());
    EXPECT_TRUE(s.coins[7].in);
}

TEST(HandBuiltResults, NonFinitePositionsAreRefused) {
    MatchState s = open_match("classic");
    const MatchState before = s;
    SimResult r = result_of(s, {});
    r.bodies[3].x = std::numeric_limits<double>::quiet_NaN();
    // One bad coordinate refuses the whole shot; the other coins are not written either.
    EXPECT_FALSE(apply_shot(s, 500.0, {0.0, -1.0}, 0.5, r));
    EXPECT_EQ(s, before);
}

TEST(ApplyShot, WritesPositionsRoundedAndRecordsTheClampedBaseline) {
    MatchState s = open_match("classic");
    SimResult r = result_of(s, {});
    r.bodies[2].x = 1.2345;
    r.bodies[2].y = 841.3513513513514;
    const std::optional<ShotOutcome> out = apply_shot(s, 10.0, {0.3, -0.7}, 0.25, r);
    ASSERT_TRUE(out);
    EXPECT_EQ(s.coins[2].x, 1.235);
    EXPECT_EQ(s.coins[2].y, 841.351);
    ASSERT_TRUE(s.last);
    // The 10.0 passed in lies left of the baseline, so its left end is recorded, while aim and
    // power are kept as given.
    EXPECT_EQ(s.last->x, BASE_X0);
    EXPECT_EQ(s.last->aim, (Point{0.3, -0.7}));
    EXPECT_EQ(s.last->power, 0.25);
    EXPECT_TRUE(out->notes.empty());
    EXPECT_FALSE(out->again);
    EXPECT_EQ(s.turn, 1);
}

}  // namespace
