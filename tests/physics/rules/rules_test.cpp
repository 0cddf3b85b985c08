/*
 * Checks the outcome of single shots against a table of cases, one row for each rule situation.
 * The one test body opens a match, lets the row's preset alter it, applies a hand-built result and
 * compares the match and the outcome with the row. No physics runs, so a failure points to the
 * rules or to the row. Because the fixture keeps the centre free, the places of returned coins
 * also reveal the order in which they came back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "physics/rules/rule_fixtures.h"

namespace {

using namespace CarromEngine;
using namespace rule_fixtures;

using Notes = std::vector<std::string>;

struct Spot {
    int id;
    double x;
    double y;
};

// Rows fill these fields by position, so the order here is the order of the table's columns, and a
// field put in the middle shifts the values of every row. The fields with defaults stand last so
// that short rows can leave them out.
struct Case {
    const char* name;
    const char* way;
    // May be null, for a shot from the opening position; the test checks before calling it.
    std::function<void(MatchState&)> preset;
    // The order matters on a foul: with 3, 5 and 2 dropped, coin 3 goes back first and takes the
    // centre, and 5 gets the next free spot.
    std::vector<int> fell;  // in drop order
    bool foul;
    // What the rules must leave.
    Notes notes;
    // Counted by team and not by seat. In the first row, white 1 was credited earlier and a foul
    // drops 3, 5 and 2: the two whites return, 1 follows as the penalty, and black 2 stays with
    // team 1, which gives 0 and 1.
    std::array<std::size_t, 2> sunk;
    // The seat is -1 while no seat holds the queen, so a row with her on the board also checks
    // that the old holder was cleared.
    QueenState queen;
    // The seat to play after the shot. It wraps round, from seat 3 to seat 0 with four seats, and
    // stays with the shooter when the match is won.
    int turn;
    const char* phase;
    // Independent of won: the ninth coin with the queen gives both, while the queen after nine in
    // queenlast wins without another turn.
    bool again;
    // True when either side wins. A foul that sinks the opponent's ninth coin in noqueen ends the
    // match with winner 1, though seat 0 shot.
    bool won;
    std::vector<Spot> spots = {};            // returned coins and where they landed
    // The total after the shot, including what the preset gave. A white is worth 20, a black 10
    // and the queen 50, so the queen as last piece takes 60 to 110; a penalty at 5 stops at 0.
    std::array<std::int64_t, 2> score = {};  // freestyle only
    int winner = 0;                          // when won
};

// Sets the flag and the state together, as a real shot would leave them. With the flag set, the
// queen is also left out of the hand-built result. The seat need not be the one to play.
void pend(MatchState& s, int seat) {
    s.coins[QUEEN_ID].in = true;
    s.queen = {"pending", seat};
}

// With a coin on the centre the first ring (29.7 out on club4) overlaps it, so the next returned
// coins go to the second ring, 59.4 out, from its top-left corner along the top.
constexpr double RING2 = 440.6;

// Columns: name, way, preset, what fell (drop order), foul; then notes, sunk list sizes, queen, turn,
// phase, another turn, won; then returned coins' spots, freestyle score, winner.
// clang-format off
const Case CASES[] = {
    {"ClassicFoulReturnsOwnCoinsAndTheLastCredited", "classic", [](MatchState& s) { credit(s, 0, 1); }, {3, 5, 2}, true,
     {"penalty", "foul"}, {0, 1}, {"board", -1}, 1, "aim", false, false,
     {{3, 500.0, 500.0}, {5, RING2, RING2}, {1, 500.0, RING2}}},
    {"ClassicFirstShotFoulOnlyFouls", "classic", nullptr, {}, true,
     {"foul"}, {0, 0}, {"board", -1}, 1, "aim", false, false},
    {"ClassicNinthCoinWithQueenOnBoardComesBack", "classic", [](MatchState& s) { credit(s, 0, 8); }, {16}, false,
     {"last-back"}, {8, 0}, {"board", -1}, 1, "aim", false, false, {{16, 500.0, 500.0}}},
    {"ClassicNinthCoinAndQueenTogetherWin", "classic", [](MatchState& s) { credit(s, 0, 8); }, {16, 0}, false,
     {"queen-covered"}, {9, 0}, {"won", 0}, 0, "over", true, true},
    {"ClassicFoulOnOpponentsNinthCoinTakesItBack", "classic",
     [](MatchState& s) { credit(s, 0, 1); credit(s, 1, 8); }, {18}, true,
     {"penalty", "foul", "last-back"}, {0, 8}, {"board", -1}, 1, "aim", false, false,
     {{1, 500.0, 500.0}, {18, RING2, RING2}}},
    {"ClassicQueenAloneIsPending", "classic", nullptr, {0}, false,
     {"queen-pending"}, {0, 0}, {"pending", 0}, 0, "aim", true, false},
    {"ClassicPendingQueenCoveredByNextOwnCoin", "classic", [](MatchState& s) { pend(s, 0); }, {1}, false,
     {"queen-covered"}, {1, 0}, {"won", 0}, 0, "aim", true, false},
    {"ClassicPendingQueenUncoveredGoesBack", "classic", [](MatchState& s) { pend(s, 0); }, {2}, false,
     {"queen-back"}, {0, 1}, {"board", -1}, 1, "aim", false, false, {{0, 500.0, 500.0}}},
    {"ClassicPendingQueenGoesBackOnFoul", "classic", [](MatchState& s) { pend(s, 0); }, {1}, true,
     {"queen-back", "foul"}, {0, 0}, {"board", -1}, 1, "aim", false, false,
     {{1, 500.0, 500.0}, {0, RING2, RING2}}},
    {"ClassicQueenInAFoulGoesBack", "classic", nullptr, {0, 1}, true,
     {"queen-back", "foul"}, {0, 0}, {"board", -1}, 1, "aim", false, false,
     {{1, 500.0, 500.0}, {0, RING2, RING2}}},
    {"ClassicOtherSeatsPendingQueenIsLeftAlone", "classic", [](MatchState& s) { pend(s, 1); }, {}, true,
     {"foul"}, {0, 0}, {"pending", 1}, 1, "aim", false, false},
    {"QuickWinsAtSixWithoutLastBack", "quick", [](MatchState& s) { credit(s, 0, 5); }, {16}, false,
     {}, {6, 0}, {"none", -1}, 0, "over", true, true},
    {"NoqueenWinsAtNine", "noqueen", [](MatchState& s) { credit(s, 0, 8); }, {16}, false,
     {}, {9, 0}, {"none", -1}, 0, "over", true, true},
    {"NoqueenOpponentsNinthInAFoulWinsForThem", "noqueen", [](MatchState& s) { credit(s, 1, 8); }, {18}, true,
     {"foul"}, {0, 9}, {"none", -1}, 0, "over", false, true, {}, {}, 1},
    {"QueenlastEarlyQueenComesBackAndTurnPasses", "queenlast", [](MatchState& s) { credit(s, 0, 6); }, {12, 15, 0}, false,
     {"queen-early"}, {8, 0}, {"board", -1}, 1, "aim", false, false, {{0, 500.0, 500.0}}},
    {"QueenlastNineCoinsAloneDoNotWin", "queenlast", [](MatchState& s) { credit(s, 0, 8); }, {16}, false,
     {}, {9, 0}, {"board", -1}, 0, "aim", true, false},
    {"QueenlastQueenAfterNineWins", "queenlast", [](MatchState& s) { credit(s, 0, 9); }, {0}, false,
     {"queen-last"}, {9, 0}, {"won", 0}, 0, "over", false, true},
    {"QueenlastFoulReturnsQueenAndPenalty", "queenlast", [](MatchState& s) { credit(s, 0, 9); }, {0}, true,
     {"queen-back", "penalty", "foul"}, {8, 0}, {"board", -1}, 1, "aim", false, false,
     {{0, 500.0, 500.0}, {16, RING2, RING2}}},
    {"FreestyleWhiteAndBlackScoreThirty", "freestyle", nullptr, {1, 2}, false,
     {"points"}, {2, 0}, {"board", -1}, 0, "aim", true, false, {}, {30, 0}},
    {"FreestyleFoulAtFiveLeavesZero", "freestyle", [](MatchState& s) { s.score = {{5, 0}}; }, {1}, true,
     {"foul", "penalty-points"}, {0, 0}, {"board", -1}, 1, "aim", false, false, {{1, 500.0, 500.0}}, {0, 0}},
    {"FreestyleQueenAsLastPieceIsWonAndEndsTheMatch", "freestyle",
     [](MatchState& s) { clear_all_but(s, {}); s.score = {{60, 40}}; }, {0}, false,
     {"queen-covered", "points"}, {9, 9}, {"won", 0}, 0, "over", false, true, {}, {110, 40}},
    {"FreestyleLevelEndGoesToTheShooter", "freestyle",
     [](MatchState& s) { clear_all_but(s, {1}); s.coins[QUEEN_ID].in = true; s.queen = {"won", 1}; s.score = {{100, 120}}; },
     {1}, false,
     {"points"}, {9, 9}, {"won", 1}, 0, "over", false, true, {}, {120, 120}},
    {"FreestyleTieGoesToTheShooterOnSeatOne", "freestyle",
     [](MatchState& s) { clear_all_but(s, {1}); s.coins[QUEEN_ID].in = true; s.queen = {"won", 0}; s.score = {{120, 100}}; s.turn = 1; },
     {1}, false,
     {"points"}, {8, 10}, {"won", 0}, 1, "over", false, true, {}, {120, 120}, 1},
    {"FreestylePendingQueenCoveredByAnyColour", "freestyle", [](MatchState& s) { pend(s, 0); }, {2}, false,
     {"queen-covered", "points"}, {1, 0}, {"won", 0}, 0, "aim", true, false, {}, {60, 0}},
    {"FreestyleQueenAloneWithCoinsLeftIsPending", "freestyle", nullptr, {0}, false,
     {"queen-pending"}, {0, 0}, {"pending", 0}, 0, "aim", true, false, {}, {0, 0}},
    {"FreestyleFoulReturnsTheQueenWithoutANote", "freestyle", nullptr, {0, 1}, true,
     {"foul", "penalty-points"}, {0, 0}, {"board", -1}, 1, "aim", false, false,
     {{0, 500.0, 500.0}, {1, RING2, RING2}}, {0, 0}},
    {"FourSeatsPassFromSeatThreeToSeatZero", "classic", [](MatchState& s) { s.seats = 4; s.turn = 3; }, {2}, true,
     {"foul"}, {0, 0}, {"board", -1}, 0, "aim", false, false, {{2, 500.0, 500.0}}},
    {"FourSeatsTeamOneCreditsBlack", "classic", [](MatchState& s) { s.seats = 4; s.turn = 3; }, {2, 1}, false,
     {}, {1, 1}, {"board", -1}, 3, "aim", true, false},
};
// clang-format on

class Rules : public testing::TestWithParam<Case> {};

TEST_P(Rules, ShotLeavesTheExpectedMatch) {
    const Case& c = GetParam();
    MatchState s = open_match(c.way);
    if (c.preset) c.preset(s);
    const std::int64_t n = s.n;
    // Taken before the shot, which moves the turn on; the record of the shot must name this seat.
    const int shooter = s.turn;

    const std::optional<ShotOutcome> out = apply(s, c.fell, c.foul);
    ASSERT_TRUE(out);
    // The whole list is compared, so the order of the notes is part of what each row fixes.
    EXPECT_EQ(out->notes, c.notes);
    EXPECT_EQ(out->foul, c.foul);
    EXPECT_EQ(s.sunk[0].size(), c.sunk[0]);
    EXPECT_EQ(s.sunk[1].size(), c.sunk[1]);
    EXPECT_EQ(s.queen, c.queen);
    EXPECT_EQ(s.turn, c.turn);
    EXPECT_EQ(s.phase, c.phase);
    EXPECT_EQ(out->again, c.again);
    EXPECT_EQ(out->won, c.won);
    EXPECT_EQ(s.n, n + 1);
    // While the match goes on the winner must be -1, so the row's default of 0 is not looked at.
    EXPECT_EQ(s.winner, c.won ? c.winner : -1);
    for (const Spot& spot : c.spots) {
        const BoardCoin& coin = s.coins[static_cast<std::size_t>(spot.id)];
        EXPECT_FALSE(coin.in) << "coin " << spot.id;
        // Exact equality is meant: a returned coin must land on the very value written in the row.
        EXPECT_EQ(coin.x, spot.x) << "coin " << spot.id;
        EXPECT_EQ(coin.y, spot.y) << "coin " << spot.id;
    }
    // The view makes this a comparison of text; two plain character pointers would be compared by
    // address.
    if (std::string_view(c.way) == "freestyle") {
        // The score is optional and read on the next line, so the test has to stop here if there
        // is none.
        ASSERT_TRUE(s.score);
        EXPECT_EQ(*s.score, c.score);
    }
    ASSERT_TRUE(s.last);
    EXPECT_EQ(s.last->player, shooter);
    EXPECT_EQ(s.last->notes, out->notes);
    EXPECT_EQ(s.last->own, out->own);
    // Tells the record of a shot from the one pass_turn leaves, which sets this flag.
    EXPECT_FALSE(s.last->pass);
}

INSTANTIATE_TEST_SUITE_P(Cases, Rules, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
